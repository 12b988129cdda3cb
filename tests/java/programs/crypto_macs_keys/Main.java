import java.nio.ByteBuffer;
import java.security.Key;
import java.security.MessageDigest;
import java.security.Provider;
import java.security.Security;
import java.security.spec.KeySpec;
import javax.crypto.KeyGenerator;
import javax.crypto.Mac;
import javax.crypto.SecretKey;
import javax.crypto.SecretKeyFactory;
import javax.crypto.interfaces.PBEKey;
import javax.crypto.spec.GCMParameterSpec;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.PBEKeySpec;
import javax.crypto.spec.SecretKeySpec;

/** HMACs, key generators, PBKDF2 and the key and parameter specifications. */
public class Main {
    interface Action {
        Object run() throws Exception;
    }

    static final String[] MACS = {"HmacMD5", "HmacSHA1", "HmacSHA224", "HmacSHA256", "HmacSHA384", "HmacSHA512"};

    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return sb.toString();
    }

    static byte[] bytes(int n, int seed) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) {
            b[i] = (byte) (i * 29 + seed * 7 + (i >> 4));
        }
        return b;
    }

    static byte[] fill(int n, int value) {
        byte[] b = new byte[n];
        java.util.Arrays.fill(b, (byte) value);
        return b;
    }

    static void attempt(String label, Action action) {
        try {
            Object r = action.run();
            System.out.println(label + " -> " + (r instanceof byte[] ? hex((byte[]) r) : String.valueOf(r)));
        } catch (Exception e) {
            System.out.println(label + " !! " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        macVectors();
        macTable();
        macUse();
        keyGenerators();
        pbkdf2();
        specs();
        lookups();
    }

    static void macVectors() throws Exception {
        // the HMAC documents' cases: short key, "Jefe", 0xaa keys with 0xdd data, keys longer than a block
        Object[][] cases = {
            {fill(20, 0x0b), "Hi There".getBytes("US-ASCII")},
            {"Jefe".getBytes("US-ASCII"), "what do ya want for nothing?".getBytes("US-ASCII")},
            {fill(20, 0xaa), fill(50, 0xdd)},
            {bytes(25, 1), fill(50, 0xcd)},
            {fill(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First".getBytes("US-ASCII")},
            {fill(80, 0xaa), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data".getBytes("US-ASCII")},
        };
        for (String alg : MACS) {
            Mac mac = Mac.getInstance(alg);
            for (Object[] c : cases) {
                mac.init(new SecretKeySpec((byte[]) c[0], alg));
                System.out.println(alg + " " + hex(mac.doFinal((byte[]) c[1])));
            }
        }
    }

    static void macTable() throws Exception {
        int[] keyLengths = {1, 64, 65, 128, 129, 200};
        int[] lengths = {0, 1, 15, 16, 17, 1000};
        for (String alg : MACS) {
            StringBuilder line = new StringBuilder(alg);
            for (int k : keyLengths) {
                Mac mac = Mac.getInstance(alg);
                mac.init(new SecretKeySpec(bytes(k, k), "RAW"));
                line.append(" k").append(k).append(':');
                for (int n : lengths) {
                    line.append(hex(mac.doFinal(bytes(n, 3))).substring(0, 8)).append(',');
                }
            }
            System.out.println(line);
        }
    }

    static void macUse() throws Exception {
        byte[] data = bytes(300, 5);
        for (String alg : new String[] {"HmacSHA1", "hmacsha256", "HMACSHA512"}) {
            Mac mac = Mac.getInstance(alg);
            mac.init(new SecretKeySpec(bytes(32, 2), "HmacSHA256"));
            byte[] whole = mac.doFinal(data);
            // pieces: single bytes, ranges, heap and direct buffers
            mac.update(data[0]);
            mac.update(data, 1, 99);
            mac.update(ByteBuffer.wrap(data, 100, 100));
            ByteBuffer direct = ByteBuffer.allocateDirect(100);
            direct.put(data, 200, 100);
            direct.flip();
            mac.update(direct);
            byte[] pieces = mac.doFinal();
            // clone in the middle, reset, output into an array at an offset
            mac.update(data, 0, 150);
            Mac copy = (Mac) mac.clone();
            mac.update(data, 150, 150);
            copy.update(data, 150, 150);
            byte[] a = mac.doFinal();
            byte[] b = copy.doFinal();
            mac.update(data, 0, 10);
            mac.reset();
            mac.update(data);
            byte[] out = new byte[mac.getMacLength() + 5];
            mac.doFinal(out, 5);
            System.out.println("mac " + mac.getAlgorithm() + " len " + mac.getMacLength() + " direct-buffer-left " + direct.remaining()
                    + " pieces " + MessageDigest.isEqual(whole, pieces) + " clone " + (MessageDigest.isEqual(a, whole) && MessageDigest.isEqual(b, whole))
                    + " reset+offset " + hex(out).endsWith(hex(whole)) + " null-update " + nullUpdate(mac, whole, data));
        }
        SecretKeySpec k = new SecretKeySpec(new byte[16], "HmacSHA256");
        attempt("not initialized", () -> Mac.getInstance("HmacSHA256").doFinal());
        attempt("not initialized update", () -> {
            Mac.getInstance("HmacSHA256").update((byte) 1);
            return null;
        });
        attempt("reset before init", () -> {
            Mac m = Mac.getInstance("HmacSHA1");
            m.reset();
            return m.getMacLength();
        });
        attempt("short output", () -> {
            Mac m = Mac.getInstance("HmacSHA256");
            m.init(k);
            m.doFinal(new byte[40], 10);
            return null;
        });
        attempt("bad arguments", () -> {
            Mac m = Mac.getInstance("HmacSHA256");
            m.init(k);
            m.update(new byte[4], 2, 3);
            return null;
        });
        attempt("null key", () -> {
            Mac.getInstance("HmacSHA256").init(null);
            return null;
        });
        attempt("parameters", () -> {
            Mac.getInstance("HmacSHA256").init(k, new IvParameterSpec(new byte[16]));
            return null;
        });
        attempt("reinit with new key", () -> {
            Mac m = Mac.getInstance("HmacMD5");
            m.init(k);
            m.update(bytes(10, 1));
            m.init(new SecretKeySpec(bytes(16, 4), "x"));
            return m.doFinal(bytes(10, 1));
        });
    }

    static boolean nullUpdate(Mac mac, byte[] whole, byte[] data) {
        mac.update((byte[]) null);
        mac.update(null, 0, 5);
        return MessageDigest.isEqual(mac.doFinal(data), whole);
    }

    static void keyGenerators() throws Exception {
        String[] names = {"AES", "aes", "HmacMD5", "HmacSHA1", "HmacSHA224", "HmacSHA256", "HmacSHA384", "HmacSHA512"};
        for (String n : names) {
            KeyGenerator g = KeyGenerator.getInstance(n);
            SecretKey a = g.generateKey();
            SecretKey b = g.generateKey();
            System.out.println("keygen " + g.getAlgorithm() + " " + a.getAlgorithm() + " " + a.getFormat() + " "
                    + a.getEncoded().length + " distinct " + !a.equals(b) + " spec " + (a instanceof SecretKeySpec));
        }
        for (int size : new int[] {128, 192, 256, 64, 100, 512}) {
            attempt("AES keysize " + size, () -> {
                KeyGenerator g = KeyGenerator.getInstance("AES");
                g.init(size);
                return g.generateKey().getEncoded().length;
            });
        }
        for (int size : new int[] {20, 40, 41, 300}) {
            attempt("HmacSHA256 keysize " + size, () -> {
                KeyGenerator g = KeyGenerator.getInstance("HmacSHA256");
                g.init(size, new java.security.SecureRandom());
                return g.generateKey().getEncoded().length;
            });
        }
        attempt("AES with parameters", () -> {
            KeyGenerator.getInstance("AES").init(new IvParameterSpec(new byte[16]));
            return null;
        });
        // a key from the generator encrypts
        KeyGenerator g = KeyGenerator.getInstance("AES");
        g.init(256);
        SecretKey key = g.generateKey();
        javax.crypto.Cipher c = javax.crypto.Cipher.getInstance("AES/ECB/PKCS5Padding");
        c.init(javax.crypto.Cipher.ENCRYPT_MODE, key);
        byte[] ct = c.doFinal(bytes(40, 1));
        c.init(javax.crypto.Cipher.DECRYPT_MODE, key);
        System.out.println("generated key round trip " + MessageDigest.isEqual(c.doFinal(ct), bytes(40, 1)));
    }

    static void pbkdf2() throws Exception {
        Object[][] cases = {
            {"password", "salt", 1, 160},
            {"password", "salt", 2, 160},
            {"password", "salt", 300, 160},
            {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 50, 200},
            {"pass\0word", "sa\0lt", 3, 128},
            {"", "salt", 2, 256},
            {"gr\u00fc\u00dfe \u20ac\ud83d\ude00", "salt", 5, 512},
            {"password", "salt", 1, 100},
        };
        for (String alg : new String[] {"PBKDF2WithHmacSHA1", "PBKDF2WithHmacSHA256", "pbkdf2withhmacsha256",
                "PBKDF2WithHmacSHA224", "PBKDF2WithHmacSHA384", "PBKDF2WithHmacSHA512"}) {
            SecretKeyFactory f = SecretKeyFactory.getInstance(alg);
            boolean full = alg.equals("PBKDF2WithHmacSHA1") || alg.equals("PBKDF2WithHmacSHA256");
            for (Object[] c : full ? cases : java.util.Arrays.copyOf(cases, 2)) {
                char[] pw = ((String) c[0]).toCharArray();
                byte[] salt = ((String) c[1]).getBytes("UTF-8");
                SecretKey k = f.generateSecret(new PBEKeySpec(pw, salt, (Integer) c[2], (Integer) c[3]));
                System.out.println(f.getAlgorithm() + " " + c[2] + " " + c[3] + " " + hex(k.getEncoded()));
            }
        }
        SecretKeyFactory f = SecretKeyFactory.getInstance("PBKDF2WithHmacSHA256");
        PBEKeySpec spec = new PBEKeySpec("secret".toCharArray(), "NaCl".getBytes("US-ASCII"), 7, 192);
        SecretKey k = f.generateSecret(spec);
        spec.clearPassword();
        PBEKey pbe = (PBEKey) k;
        System.out.println("key " + k.getAlgorithm() + " " + k.getFormat() + " " + new String(pbe.getPassword()) + " "
                + new String(pbe.getSalt(), "US-ASCII") + " " + pbe.getIterationCount() + " " + k.getEncoded().length);
        PBEKeySpec back = (PBEKeySpec) f.getKeySpec(k, PBEKeySpec.class);
        System.out.println("key spec " + new String(back.getPassword()) + " " + back.getIterationCount() + " " + back.getKeyLength()
                + " same key " + k.equals(f.generateSecret(back)) + " hash " + (k.hashCode() == f.generateSecret(back).hashCode())
                + " translated " + f.translateKey(k).equals(k)
                + " equals-raw " + k.equals(new SecretKeySpec(k.getEncoded(), "PBKDF2WithHmacSHA256")));
        // the derived bytes as an AES key
        SecretKeySpec aes = new SecretKeySpec(f.generateSecret(new PBEKeySpec("pw".toCharArray(), bytes(8, 1), 10, 128)).getEncoded(), "AES");
        System.out.println("aes from password " + hex(aes.getEncoded()));
        attempt("no salt", () -> f.generateSecret(new PBEKeySpec("pw".toCharArray())));
        attempt("no key length", () -> f.generateSecret(new PBEKeySpec("pw".toCharArray(), new byte[4], 5)));
        attempt("other spec", () -> f.generateSecret(new SecretKeySpec(new byte[16], "AES")));
        attempt("spec of other key", () -> f.getKeySpec(new SecretKeySpec(new byte[16], "AES"), PBEKeySpec.class));
        attempt("translate other key", () -> f.translateKey(new SecretKeySpec(new byte[16], "AES")));
    }

    static void specs() throws Exception {
        byte[][] keys = {{1, 2, 3, -4}, {9}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, bytes(32, 3)};
        String[] algs = {"AES", "aes", "HmacSHA1", "TripleDES", "DESede", "RC4"};
        for (byte[] k : keys) {
            StringBuilder line = new StringBuilder("hash");
            for (String a : algs) {
                line.append(' ').append(new SecretKeySpec(k, a).hashCode());
            }
            System.out.println(line);
        }
        SecretKeySpec a = new SecretKeySpec(new byte[] {1, 2, 3}, "AES");
        Object[] others = {new SecretKeySpec(new byte[] {1, 2, 3}, "aes"), new SecretKeySpec(new byte[] {1, 2, 4}, "AES"),
            new SecretKeySpec(new byte[] {1, 2, 3}, "DES"), new SecretKeySpec(new byte[] {0, 1, 2, 3, 4}, 1, 3, "AES"), "AES", null,
            new SecretKeySpec(new byte[] {1, 2, 3, 0}, "AES")};
        StringBuilder eq = new StringBuilder("equals");
        for (Object o : others) {
            eq.append(' ').append(a.equals(o));
        }
        System.out.println(eq + " tripledes " + new SecretKeySpec(new byte[] {5}, "TripleDES").equals(new SecretKeySpec(new byte[] {5}, "desede")));
        System.out.println("spec " + a.getAlgorithm() + " " + a.getFormat() + " " + hex(a.getEncoded())
                + " copied " + (a.getEncoded() != a.getEncoded()));
        attempt("key null", () -> new SecretKeySpec(null, "AES"));
        attempt("algorithm null", () -> new SecretKeySpec(new byte[1], null));
        attempt("key empty", () -> new SecretKeySpec(new byte[0], "AES"));
        attempt("key range", () -> new SecretKeySpec(new byte[16], 10, 10, "AES"));
        attempt("key negative length", () -> new SecretKeySpec(new byte[16], 1, -1, "AES"));
        attempt("key negative offset", () -> new SecretKeySpec(new byte[16], -1, 2, "AES").getEncoded());
        attempt("iv range", () -> new IvParameterSpec(new byte[4], 2, 3));
        attempt("iv null", () -> new IvParameterSpec(null, 0, 1));
        attempt("iv negative length", () -> new IvParameterSpec(new byte[4], 2, -1));
        attempt("iv negative offset", () -> new IvParameterSpec(new byte[4], -1, 2).getIV());
        attempt("iv slice", () -> new IvParameterSpec(new byte[] {1, 2, 3, 4, 5}, 1, 3).getIV());
        attempt("gcm negative", () -> new GCMParameterSpec(-1, new byte[4]));
        attempt("gcm null", () -> new GCMParameterSpec(128, null));
        attempt("gcm range", () -> new GCMParameterSpec(128, new byte[4], 3, 2));
        attempt("gcm slice", () -> {
            GCMParameterSpec s = new GCMParameterSpec(104, new byte[] {1, 2, 3, 4, 5}, 2, 2);
            return s.getTLen() + " " + hex(s.getIV());
        });
        attempt("pbe salt null", () -> new PBEKeySpec("a".toCharArray(), null, 1));
        attempt("pbe salt empty", () -> new PBEKeySpec("a".toCharArray(), new byte[0], 1));
        attempt("pbe iterations", () -> new PBEKeySpec("a".toCharArray(), new byte[1], 0));
        attempt("pbe key length", () -> new PBEKeySpec("a".toCharArray(), new byte[1], 1, -8));
        attempt("pbe cleared", () -> {
            PBEKeySpec s = new PBEKeySpec("a".toCharArray());
            s.clearPassword();
            return s.getPassword();
        });
        attempt("pbe null password", () -> new PBEKeySpec(null).getPassword().length + " " + new PBEKeySpec(null).getSalt()
                + " " + new PBEKeySpec(null).getIterationCount() + " " + new PBEKeySpec(null).getKeyLength());
        attempt("pbe password copied", () -> {
            char[] pw = "abc".toCharArray();
            PBEKeySpec s = new PBEKeySpec(pw);
            pw[0] = 'X';
            return new String(s.getPassword());
        });
    }

    static void lookups() throws Exception {
        Provider ours = Mac.getInstance("HmacSHA1").getProvider();
        System.out.println("same provider " + (KeyGenerator.getInstance("AES").getProvider() == ours)
                + " " + (SecretKeyFactory.getInstance("PBKDF2WithHmacSHA1").getProvider() == ours)
                + " installed " + (Security.getProvider(ours.getName()) == ours)
                + " by name " + Mac.getInstance("HmacSHA1", ours.getName()).getAlgorithm()
                + " by provider " + KeyGenerator.getInstance("HmacSHA1", ours).getAlgorithm());
        Provider digests = java.security.MessageDigest.getInstance("SHA-256").getProvider();
        attempt("mac unknown", () -> Mac.getInstance("HmacSHA3"));
        attempt("mac null", () -> Mac.getInstance(null));
        attempt("mac unknown provider", () -> Mac.getInstance("HmacSHA1", "Foo"));
        attempt("mac empty provider", () -> Mac.getInstance("HmacSHA1", ""));
        attempt("mac null provider", () -> Mac.getInstance("HmacSHA1", (Provider) null));
        try {
            Mac.getInstance("HmacSHA1", digests);
            System.out.println("mac provider without it: found");
        } catch (java.security.NoSuchAlgorithmException e) {
            System.out.println("mac provider without it !! " + e.getMessage().replace(digests.getName(), "<digests>"));
        }
        attempt("keygen unknown", () -> KeyGenerator.getInstance("DES3"));
        attempt("factory unknown", () -> SecretKeyFactory.getInstance("PBKDF2WithHmacMD5"));
    }
}
