import java.nio.charset.StandardCharsets;
import java.security.AlgorithmParameters;
import java.security.GeneralSecurityException;
import java.util.Arrays;
import javax.crypto.Cipher;
import javax.crypto.KeyGenerator;
import javax.crypto.SecretKey;
import javax.crypto.SecretKeyFactory;
import javax.crypto.spec.DESKeySpec;
import javax.crypto.spec.DESedeKeySpec;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.PBEKeySpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * DES, triple DES, Blowfish and ARCFOUR: published known answers, every mode and padding over a
 * text of fixed key and IV in pieces and whole, round trips, key generators, the DES key factories
 * with their parity, and the texts of wrong keys, IVs, lengths and paddings.
 */
public class Main {

    /** The shared attempt, printing a byte array result in hex. */
    static void attempt(String what, Attempt.Step step) {
        Attempt.attempt(what, () -> {
            Object r = step.run();
            return r instanceof byte[] ? Hex.hex((byte[]) r) : r;
        });
    }

    static byte[] concat(byte[]... parts) {
        int n = 0;
        for (byte[] p : parts) n += p == null ? 0 : p.length;
        byte[] all = new byte[n];
        int at = 0;
        for (byte[] p : parts) if (p != null) { System.arraycopy(p, 0, all, at, p.length); at += p.length; }
        return all;
    }

    public static void main(String[] args) throws Exception {
        knownAnswers();
        modes();
        arcfour();
        errors();
        keyGenerators();
        keyFactories();
    }

    /** Transformation, key algorithm, key, IV (or "" for none), plain text, published cipher text. */
    static final String[][] KNOWN = {
        // DES: the textbook example and variable-text rows of the NIST validation tables
        {"DES/ECB/NoPadding", "DES", "133457799bbcdff1", "", "0123456789abcdef", "85e813540f0ab405"},
        {"DES/ECB/NoPadding", "DES", "0123456789abcdef", "", "4e6f772069732074", "3fa40e8a984d4815"},
        {"DES/ECB/NoPadding", "DES", "0101010101010101", "", "8000000000000000", "95f8a5e5dd31d900"},
        {"DES/ECB/NoPadding", "DES", "0101010101010101", "", "0000000000000001", "166b40b44aba4bd6"},
        {"DES/ECB/NoPadding", "DES", "8001010101010101", "", "0000000000000000", "95a8d72813daa94d"},
        // triple DES with three distinct keys (the TDEA example text)
        {"DESede/ECB/NoPadding", "DESede", "0123456789abcdef23456789abcdef01456789abcdef0123", "",
            "5468652071756663" + "6b2062726f776e20" + "666f78206a756d70",
            "a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900"},
        // a triple DES key of one DES key three times is DES
        {"DESede/ECB/NoPadding", "TripleDES", "133457799bbcdff1133457799bbcdff1133457799bbcdff1", "",
            "0123456789abcdef", "85e813540f0ab405"},
        // Blowfish: the designer's vectors, one of a 24-byte key, and his CBC example
        {"Blowfish/ECB/NoPadding", "Blowfish", "0000000000000000", "", "0000000000000000", "4ef997456198dd78"},
        {"Blowfish/ECB/NoPadding", "Blowfish", "ffffffffffffffff", "", "ffffffffffffffff", "51866fd5b85ecb8a"},
        {"Blowfish/ECB/NoPadding", "Blowfish", "3000000000000000", "", "1000000000000001", "7d856f9a613063f2"},
        {"Blowfish/ECB/NoPadding", "Blowfish", "0123456789abcdef", "", "1111111111111111", "61f9c3802281b096"},
        {"Blowfish/ECB/NoPadding", "Blowfish", "f0e1d2c3b4a5968778695a4b3c2d1e0f0011223344556677", "",
            "fedcba9876543210", "05044b62fa52d080"},
        {"Blowfish/CBC/NoPadding", "Blowfish", "0123456789abcdeff0e1d2c3b4a59687", "fedcba9876543210",
            "37363534333231204e6f77206973207468652074696d6520666f722000000000",
            "6b77b4d63006dee605b156e27403979358deb9e7154616d959f1652bd5ff92cc"},
        // ARCFOUR: the 40- and 128-bit keys' first 32 bytes of key stream, and three short texts
        {"RC4", "RC4", "0102030405", "", "0000000000000000000000000000000000000000000000000000000000000000",
            "b2396305f03dc027ccc3524a0a1118a86982944f18fc82d589c403a47a0d0919"},
        {"ARCFOUR", "ARCFOUR", "0102030405060708090a0b0c0d0e0f10", "", "00000000000000000000000000000000",
            "9ac7cc9a609d1ef7b2932899cde41b97"},
        {"RC4", "RC4", Hex.hex("Key".getBytes()) + "0000", "", Hex.hex("Plaintext".getBytes()), ""},
        {"RC4/ECB/NoPadding", "ARCFOUR", Hex.hex("Secret".getBytes()), "", Hex.hex("Attack at dawn".getBytes()),
            "45a01f645fc35b383552544b9bf5"},
    };

    static void knownAnswers() throws Exception {
        System.out.println("== known answers");
        for (String[] k : KNOWN) {
            Cipher c = Cipher.getInstance(k[0]);
            SecretKeySpec key = new SecretKeySpec(Hex.unhex(k[2]), k[1]);
            IvParameterSpec iv = k[3].isEmpty() ? null : new IvParameterSpec(Hex.unhex(k[3]));
            c.init(Cipher.ENCRYPT_MODE, key, iv);
            byte[] ct = c.doFinal(Hex.unhex(k[4]));
            c.init(Cipher.DECRYPT_MODE, key, iv);
            boolean back = Arrays.equals(c.doFinal(ct), Hex.unhex(k[4]));
            System.out.println(k[0] + " " + k[2] + " -> " + Hex.hex(ct)
                    + (k[5].isEmpty() || Hex.hex(ct).equals(k[5]) ? "" : " differs from the published " + k[5])
                    + " back " + back);
        }
    }

    static final String[][] KEYS = {
        {"DES", "0123456789abcdef"},
        {"DESede", "0123456789abcdeffedcba987654321089abcdef01234567"},
        {"Blowfish", "00112233445566778899aabbccddeeff0f1e2d3c"},
    };

    static void modes() throws Exception {
        System.out.println("== modes");
        byte[] text = "Twenty-nine bytes of a secret".getBytes(StandardCharsets.UTF_8);
        IvParameterSpec iv = new IvParameterSpec(Hex.unhex("f0e1d2c3b4a59687"));
        for (String[] k : KEYS) {
            SecretKeySpec key = new SecretKeySpec(Hex.unhex(k[1]), k[0]);
            for (String mode : new String[] {"ECB", "CBC", "CFB", "OFB", "CTR"}) {
                for (String padding : new String[] {"NoPadding", "PKCS5Padding"}) {
                    String t = k[0] + "/" + mode + "/" + padding;
                    Cipher c;
                    try {
                        c = Cipher.getInstance(t);
                    } catch (GeneralSecurityException e) {
                        System.out.println(t + ": " + e.getMessage());
                        continue;
                    }
                    IvParameterSpec p = mode.equals("ECB") ? null : iv;
                    c.init(Cipher.ENCRYPT_MODE, key, p);
                    byte[] whole;
                    try {
                        whole = c.doFinal(text);
                    } catch (GeneralSecurityException e) {
                        System.out.println(t + ": " + e.getClass().getName() + ": " + e.getMessage());
                        whole = c.doFinal(text, 0, 24);
                    }
                    System.out.println(t + " block " + c.getBlockSize() + " " + Hex.hex(whole) + " iv " + Hex.hex(c.getIV())
                            + " outputSize(13) " + c.getOutputSize(13));
                    int n = whole.length == text.length || padding.equals("PKCS5Padding") ? text.length : 24;
                    c.init(Cipher.ENCRYPT_MODE, key, p);
                    byte[] a = c.update(text, 0, 5), b = c.update(text, 5, 11);
                    byte[] f = c.doFinal(text, 16, n - 16);
                    System.out.println("  pieces " + (a == null ? "null" : a.length) + " " + b.length + " " + f.length
                            + " same " + Arrays.equals(concat(a, b, f), whole));
                    c.init(Cipher.DECRYPT_MODE, key, p);
                    byte[] d1 = c.update(whole, 0, 9);
                    byte[] d2 = c.doFinal(whole, 9, whole.length - 9);
                    System.out.println("  decrypted " + (d1 == null ? "null" : d1.length) + "+" + d2.length + " "
                            + new String(concat(d1, d2), StandardCharsets.UTF_8));
                    byte[] out = new byte[64];
                    c.init(Cipher.ENCRYPT_MODE, key, p);
                    int m = c.doFinal(text, 0, 8, out, 3);
                    System.out.println("  into a buffer " + m + " " + Hex.hex(Arrays.copyOfRange(out, 3, 3 + m)));
                    AlgorithmParameters params = c.getParameters();
                    if (params != null) {
                        System.out.println("  parameters " + params.getAlgorithm() + " " + Hex.hex(params.getEncoded()));
                        Cipher again = Cipher.getInstance(t);
                        again.init(Cipher.DECRYPT_MODE, key, params);
                        System.out.println("  by the parameters " + new String(again.doFinal(whole), StandardCharsets.UTF_8));
                    }
                }
            }
            Cipher byName = Cipher.getInstance(k[0]);
            byName.init(Cipher.ENCRYPT_MODE, key);
            System.out.println(k[0] + " alone " + byName.getAlgorithm() + " " + Hex.hex(byName.doFinal(text)) + " "
                    + byName.getParameters() + " same provider as AES "
                    + (byName.getProvider() == Cipher.getInstance("AES").getProvider()));
            // the cipher's own key wrapped and unwrapped
            Cipher wrap = Cipher.getInstance(k[0] + "/CBC/PKCS5Padding");
            wrap.init(Cipher.WRAP_MODE, key, iv);
            byte[] wrapped = wrap.wrap(key);
            wrap.init(Cipher.UNWRAP_MODE, key, iv);
            SecretKey unwrapped = (SecretKey) wrap.unwrap(wrapped, k[0], Cipher.SECRET_KEY);
            System.out.println("  wrapped " + Hex.hex(wrapped) + " unwrapped " + unwrapped.equals(key));
        }
        // a long text through CBC in uneven pieces equals one call
        byte[] big = new byte[5000];
        for (int i = 0; i < big.length; i++) big[i] = (byte) (i * 7 + (i >> 8));
        for (String[] k : KEYS) {
            Cipher c = Cipher.getInstance(k[0] + "/CBC/PKCS5Padding");
            SecretKeySpec key = new SecretKeySpec(Hex.unhex(k[1]), k[0]);
            c.init(Cipher.ENCRYPT_MODE, key, iv);
            byte[] once = c.doFinal(big);
            c.init(Cipher.ENCRYPT_MODE, key, iv);
            byte[] pieces = concat(c.update(big, 0, 1001), c.update(big, 1001, 7), c.update(big, 1008, 2999),
                    c.doFinal(big, 4007, 993));
            java.security.MessageDigest md = java.security.MessageDigest.getInstance("SHA-256");
            System.out.println(k[0] + " 5000 bytes " + once.length + " " + Arrays.equals(once, pieces) + " "
                    + Hex.hex(md.digest(once)));
        }
    }

    static void arcfour() throws Exception {
        System.out.println("== arcfour");
        SecretKeySpec key = new SecretKeySpec("Wiki".getBytes(StandardCharsets.UTF_8), "RC4");
        attempt("short key", () -> { Cipher c = Cipher.getInstance("RC4"); c.init(Cipher.ENCRYPT_MODE, key); return "ok"; });
        SecretKeySpec k5 = new SecretKeySpec(Hex.unhex("0102030405"), "ARCFOUR");
        Cipher c = Cipher.getInstance("RC4");
        c.init(Cipher.ENCRYPT_MODE, k5);
        byte[] zeros = new byte[40];
        byte[] a = c.update(zeros, 0, 3), b = c.update(zeros, 3, 20), f = c.doFinal(zeros, 23, 17);
        System.out.println("stream in pieces " + Hex.hex(concat(a, b, f)));
        System.out.println("after doFinal the stream starts again " + Hex.hex(c.doFinal(zeros, 0, 8)));
        System.out.println("block " + c.getBlockSize() + " iv " + Hex.hex(c.getIV()) + " params " + c.getParameters()
                + " outputSize " + c.getOutputSize(13) + " algorithm " + c.getAlgorithm());
        byte[] out = new byte[10];
        System.out.println("into a buffer " + c.update(zeros, 0, 4, out, 6) + " " + Hex.hex(out));
        c.init(Cipher.DECRYPT_MODE, k5);
        System.out.println("decrypts " + Hex.hex(c.doFinal(Hex.unhex("b2396305f03dc027"))));
        attempt("RC4/CBC/NoPadding", () -> Cipher.getInstance("RC4/CBC/NoPadding"));
        attempt("RC4/ECB/PKCS5Padding", () -> Cipher.getInstance("RC4/ECB/PKCS5Padding"));
        attempt("long key", () -> { Cipher x = Cipher.getInstance("RC4"); x.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[129], "RC4")); return "ok"; });
        attempt("longest key", () -> { Cipher x = Cipher.getInstance("RC4"); x.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[128], "RC4")); return x.doFinal(new byte[4]); });
        attempt("other key", () -> { Cipher x = Cipher.getInstance("RC4"); x.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[16], "AES")); return "ok"; });
        attempt("with an IV", () -> { Cipher x = Cipher.getInstance("RC4"); x.init(Cipher.ENCRYPT_MODE, k5, new IvParameterSpec(new byte[8])); return "ok"; });
    }

    static void errors() {
        System.out.println("== errors");
        byte[] k8 = Hex.unhex("0123456789abcdef");
        IvParameterSpec iv = new IvParameterSpec(new byte[8]);
        String[][] wrongKeys = {
            {"DES", "AES", "8"}, {"DES", "DES", "7"}, {"DES", "DES", "16"}, {"DESede", "DES", "24"},
            {"DESede", "DESede", "16"}, {"DESede", "TripleDES", "23"}, {"DESede", "desede", "24"},
            {"Blowfish", "DES", "8"}, {"Blowfish", "Blowfish", "57"}, {"Blowfish", "blowfish", "56"},
            {"Blowfish", "Blowfish", "1"},
        };
        for (String[] w : wrongKeys) {
            attempt(w[0] + " with a " + w[1] + " key of " + w[2] + " bytes", () -> {
                Cipher c = Cipher.getInstance(w[0]);
                c.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[Integer.parseInt(w[2])], w[1]));
                return c.doFinal(new byte[3]);
            });
        }
        SecretKeySpec des = new SecretKeySpec(k8, "DES");
        attempt("IV of 16 bytes", () -> { Cipher c = Cipher.getInstance("DES/CBC/NoPadding"); c.init(Cipher.ENCRYPT_MODE, des, new IvParameterSpec(new byte[16])); return "ok"; });
        attempt("ECB with an IV", () -> { Cipher c = Cipher.getInstance("Blowfish/ECB/NoPadding"); c.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(k8, "Blowfish"), iv); return "ok"; });
        attempt("decryption without an IV", () -> { Cipher c = Cipher.getInstance("DES/CBC/PKCS5Padding"); c.init(Cipher.DECRYPT_MODE, des); return "ok"; });
        attempt("unpadded length", () -> { Cipher c = Cipher.getInstance("DES/CBC/NoPadding"); c.init(Cipher.ENCRYPT_MODE, des, iv); return c.doFinal(new byte[12]); });
        attempt("padded decryption length", () -> { Cipher c = Cipher.getInstance("DES/CBC/PKCS5Padding"); c.init(Cipher.DECRYPT_MODE, des, iv); return c.doFinal(new byte[12]); });
        attempt("bad padding", () -> { Cipher c = Cipher.getInstance("DES/CBC/PKCS5Padding"); c.init(Cipher.DECRYPT_MODE, des, iv); return c.doFinal(new byte[16]); });
        attempt("wrong key's padding", () -> {
            Cipher c = Cipher.getInstance("DESede/ECB/PKCS5Padding");
            c.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(Hex.unhex(KEYS[1][1]), "DESede"));
            byte[] ct = c.doFinal("attack at dawn".getBytes(StandardCharsets.UTF_8));
            byte[] other = Hex.unhex(KEYS[1][1]);
            other[20] ^= 0x10;
            c.init(Cipher.DECRYPT_MODE, new SecretKeySpec(other, "DESede"));
            return c.doFinal(ct);
        });
        for (String t : new String[] {"DES/GCM/NoPadding", "DES/CTR/PKCS5Padding", "Blowfish/XYZ/NoPadding", "RC4/CTR/NoPadding"}) {
            attempt(t, () -> Cipher.getInstance(t).getAlgorithm());
        }
    }

    static boolean oddParity(byte[] key) {
        for (byte b : key) if (Integer.bitCount(b & 0xFF) % 2 == 0) return false;
        return true;
    }

    static void keyGenerators() throws Exception {
        System.out.println("== key generators");
        for (String alg : new String[] {"DES", "DESede", "TripleDES", "Blowfish", "RC4", "ARCFOUR"}) {
            KeyGenerator g = KeyGenerator.getInstance(alg);
            SecretKey k = g.generateKey();
            String parity = alg.startsWith("DES") || alg.startsWith("Triple") ? " odd parity " + oddParity(k.getEncoded()) : "";
            Cipher c = Cipher.getInstance(k.getAlgorithm());
            c.init(Cipher.ENCRYPT_MODE, k);
            byte[] ct = c.doFinal(new byte[20]);
            c.init(Cipher.DECRYPT_MODE, k, c.getParameters());
            System.out.println(alg + " " + g.getAlgorithm() + " " + k.getAlgorithm() + " " + k.getFormat() + " "
                    + k.getEncoded().length + parity + " round trip " + Arrays.equals(c.doFinal(ct), new byte[20])
                    + " two keys differ " + !Arrays.equals(k.getEncoded(), g.generateKey().getEncoded()));
        }
        Object[][] sizes = {{"DES", 56}, {"DES", 64}, {"DESede", 112}, {"DESede", 168}, {"DESede", 128}, {"DESede", 192},
            {"Blowfish", 32}, {"Blowfish", 31}, {"Blowfish", 36}, {"Blowfish", 448}, {"Blowfish", 456},
            {"RC4", 39}, {"RC4", 40}, {"RC4", 41}, {"RC4", 1024}, {"RC4", 1025}};
        for (Object[] s : sizes) {
            attempt("init " + s[0] + " " + s[1], () -> {
                KeyGenerator g = KeyGenerator.getInstance((String) s[0]);
                g.init((Integer) s[1]);
                byte[] k = g.generateKey().getEncoded();
                boolean thirdIsFirst = k.length == 24 && Arrays.equals(Arrays.copyOf(k, 8), Arrays.copyOfRange(k, 16, 24));
                return k.length + (k.length == 24 ? " third key is the first " + thirdIsFirst : "");
            });
        }
        attempt("DES with parameters", () -> { KeyGenerator.getInstance("DES").init(iv8()); return "ok"; });
    }

    static IvParameterSpec iv8() { return new IvParameterSpec(new byte[8]); }

    static void keyFactories() throws Exception {
        System.out.println("== key factories");
        SecretKeyFactory des = SecretKeyFactory.getInstance("DES");
        SecretKey k = des.generateSecret(new DESKeySpec(Hex.unhex("0102030405060708ff")));
        System.out.println("DES " + des.getAlgorithm() + " " + k.getAlgorithm() + " " + k.getFormat() + " " + Hex.hex(k.getEncoded())
                + " hash " + k.hashCode() + " equals a spec " + k.equals(new SecretKeySpec(k.getEncoded(), "des")));
        System.out.println("  spec " + Hex.hex(((DESKeySpec) des.getKeySpec(k, DESKeySpec.class)).getKey())
                + " parity " + DESKeySpec.isParityAdjusted(k.getEncoded(), 0));
        System.out.println("  from a secret key spec " + Hex.hex(des.generateSecret(new SecretKeySpec(Hex.unhex("fefefefefefefefe"), "DES")).getEncoded()));
        System.out.println("  translated " + Hex.hex(des.translateKey(new SecretKeySpec(Hex.unhex("1f1f1f1f0e0e0e0f"), "DES")).getEncoded()));
        SecretKeyFactory ede = SecretKeyFactory.getInstance("TripleDES");
        SecretKey k3 = ede.generateSecret(new DESedeKeySpec(Hex.unhex("000102030405060708090a0b0c0d0e0f101112131415161718")));
        System.out.println("DESede " + ede.getAlgorithm() + " " + k3.getAlgorithm() + " " + Hex.hex(k3.getEncoded())
                + " hash " + k3.hashCode());
        System.out.println("  spec " + Hex.hex(((DESedeKeySpec) ede.getKeySpec(k3, DESedeKeySpec.class)).getKey()));
        System.out.println("  from a secret key spec " + Hex.hex(ede.generateSecret(new SecretKeySpec(new byte[24], "DESede")).getEncoded()));
        attempt("DES from a password", () -> des.generateSecret(new PBEKeySpec("pw".toCharArray())));
        attempt("DES spec as a secret key spec", () -> des.getKeySpec(k, SecretKeySpec.class));
        attempt("DES spec as a triple DES spec", () -> des.getKeySpec(k, DESedeKeySpec.class));
        attempt("DES translating an AES key", () -> des.translateKey(new SecretKeySpec(new byte[8], "AES")));
        attempt("DESede from a DES spec", () -> ede.generateSecret(new DESKeySpec(new byte[8])));
        attempt("DESede from a DES secret key spec of 32 bytes", () -> ede.generateSecret(new SecretKeySpec(new byte[32], "DES")).getEncoded());
        attempt("DESede from 23 bytes", () -> ede.generateSecret(new SecretKeySpec(new byte[23], "DESede")));
        attempt("DES from an AES secret key spec", () -> des.generateSecret(new SecretKeySpec(Hex.unhex("fe02030405060708090a"), "AES")).getEncoded());
        attempt("DES translating 16 bytes", () -> des.translateKey(new SecretKeySpec(Hex.unhex("00000000000000003333"), "des")).getEncoded());
        attempt("DES translating 7 bytes", () -> des.translateKey(new SecretKeySpec(new byte[7], "DES")));
        attempt("DES spec of 16 bytes as a key spec", () -> ((DESKeySpec) des.getKeySpec(new SecretKeySpec(Hex.unhex("0203040506070809aaaa"), "DES"), java.security.spec.KeySpec.class)).getKey());
        attempt("DES spec of an AES key", () -> des.getKeySpec(new SecretKeySpec(new byte[8], "AES"), DESKeySpec.class));
        attempt("Blowfish factory", () -> SecretKeyFactory.getInstance("Blowfish"));
        attempt("RC4 factory", () -> SecretKeyFactory.getInstance("RC4"));
    }
}
