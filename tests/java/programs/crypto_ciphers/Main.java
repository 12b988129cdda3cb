import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.security.AlgorithmParameters;
import java.security.Key;
import java.security.MessageDigest;
import java.security.Security;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.Cipher;
import javax.crypto.CipherInputStream;
import javax.crypto.CipherOutputStream;
import javax.crypto.spec.GCMParameterSpec;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/** AES in every mode and padding: standard vectors, lengths around the block, overloads, errors, streams. */
public class Main {
    interface Action {
        Object run() throws Exception;
    }

    static String hex(byte[] b) {
        return Hex.hex(b);
    }

    static byte[] unhex(String s) {
        return Hex.unhex(s);
    }

    /** Long results shortened to their length and a digest prefix. */
    static String show(byte[] b) throws Exception {
        if (b == null || b.length <= 48) {
            return hex(b);
        }
        return b.length + "B:" + hex(MessageDigest.getInstance("SHA-256").digest(b)).substring(0, 24);
    }

    static byte[] bytes(int n, int seed) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) {
            b[i] = (byte) (i * 37 + seed * 11 + (i >> 3));
        }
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

    /** Only the exception's class, where Java releases word the message differently. */
    static void attemptClass(String label, Action action) {
        try {
            Object r = action.run();
            System.out.println(label + " -> " + (r instanceof byte[] ? hex((byte[]) r) : String.valueOf(r)));
        } catch (Exception e) {
            System.out.println(label + " !! " + e.getClass().getName());
        }
    }

    static AlgorithmParameterSpec params(String mode, int variant) {
        if (mode.equals("GCM")) {
            return new GCMParameterSpec(variant == 0 ? 128 : 96, bytes(variant == 0 ? 12 : 20, 5));
        }
        return mode.equals("ECB") ? null : new IvParameterSpec(bytes(16, 3));
    }

    static Cipher cipher(String t, int opmode, SecretKeySpec key, AlgorithmParameterSpec p) throws Exception {
        Cipher c = Cipher.getInstance(t);
        if (p == null) {
            c.init(opmode, key);
        } else {
            c.init(opmode, key, p);
        }
        return c;
    }

    public static void main(String[] args) throws Exception {
        standardVectors();
        table();
        pieces();
        overloads();
        parametersAndState();
        errors();
        streams();
        wrapping();
        sealing();
    }

    /** Objects sealed under a cipher, opened by key, by cipher and after serializing the sealed object. */
    static void sealing() throws Exception {
        SecretKeySpec key = new SecretKeySpec(bytes(16, 5), "AES");
        java.util.TreeMap<String, Integer> value = new java.util.TreeMap<String, Integer>();
        value.put("one", 1);
        value.put("two", 2);
        for (String t : new String[] {"AES/ECB/PKCS5Padding", "AES/CBC/PKCS5Padding", "AES/GCM/NoPadding"}) {
            String mode = t.split("/")[1];
            javax.crypto.SealedObject sealed = new javax.crypto.SealedObject(value, cipher(t, Cipher.ENCRYPT_MODE, key, params(mode, 0)));
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            java.io.ObjectOutputStream out = new java.io.ObjectOutputStream(bytes);
            out.writeObject(sealed);
            out.close();
            javax.crypto.SealedObject copy = (javax.crypto.SealedObject) new java.io.ObjectInputStream(
                    new ByteArrayInputStream(bytes.toByteArray())).readObject();
            System.out.println("sealed " + sealed.getAlgorithm() + " by key " + sealed.getObject(key)
                    + " by cipher " + copy.getObject(cipher(t, Cipher.DECRYPT_MODE, key, params(mode, 0)))
                    + " copy by key " + copy.getObject(key));
        }
        javax.crypto.SealedObject sealed = new javax.crypto.SealedObject("text", cipher("AES/CBC/PKCS5Padding", Cipher.ENCRYPT_MODE, key, params("CBC", 0)));
        attempt("sealed, wrong key", () -> sealed.getObject(new SecretKeySpec(bytes(16, 6), "AES")));
        attempt("sealed, null key", () -> sealed.getObject((Key) null));
        attempt("sealed, empty provider", () -> sealed.getObject(key, ""));
    }

    static void standardVectors() throws Exception {
        // the block cipher's examples: 128-, 192- and 256-bit keys over one block
        byte[] plain = unhex("00112233445566778899aabbccddeeff");
        for (int n : new int[] {16, 24, 32}) {
            byte[] k = new byte[n];
            for (int i = 0; i < n; i++) {
                k[i] = (byte) i;
            }
            Cipher c = Cipher.getInstance("AES/ECB/NoPadding");
            c.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(k, "AES"));
            byte[] ct = c.doFinal(plain);
            c.init(Cipher.DECRYPT_MODE, new SecretKeySpec(k, "AES"));
            System.out.println("block " + n * 8 + " " + hex(ct) + " back " + hex(c.doFinal(ct)));
        }
        // Galois/Counter mode examples: zero key and IV; the feffe992 key with and without AAD; short and long IVs
        String k1 = "feffe9928665731c6d6a8f9467308308";
        String p1 = "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
                + "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255";
        String aad = "feedfacedeadbeeffeedfacedeadbeefabaddad2";
        String[][] gcm = {
            {"00000000000000000000000000000000", "000000000000000000000000", "", ""},
            {"00000000000000000000000000000000", "000000000000000000000000", "00000000000000000000000000000000", ""},
            {k1, "cafebabefacedbaddecaf888", p1, ""},
            {k1, "cafebabefacedbaddecaf888", p1.substring(0, 120), aad},
            {k1, "cafebabefacedbad", p1.substring(0, 120), aad},
            {k1, "9313225df88406e555909c5aff5269aa6a7a9538534f7da1e4c303d2a318a728"
                + "c3c0c95156809539fcf0e2429a6b525416aedbf5a0de6a57a637b39b", p1.substring(0, 120), aad},
            {k1 + "feffe9928665731c", "cafebabefacedbaddecaf888", p1.substring(0, 120), aad},
            {k1 + k1, "cafebabefacedbaddecaf888", p1.substring(0, 120), aad},
        };
        for (String[] v : gcm) {
            SecretKeySpec key = new SecretKeySpec(unhex(v[0]), "AES");
            GCMParameterSpec spec = new GCMParameterSpec(128, unhex(v[1]));
            Cipher c = Cipher.getInstance("AES/GCM/NoPadding");
            c.init(Cipher.ENCRYPT_MODE, key, spec);
            c.updateAAD(unhex(v[3]));
            byte[] sealed = c.doFinal(unhex(v[2]));
            c.init(Cipher.DECRYPT_MODE, key, spec);
            c.updateAAD(unhex(v[3]));
            System.out.println("gcm " + hex(sealed) + " back " + hex(c.doFinal(sealed)).equals(v[2]));
        }
    }

    static void table() throws Exception {
        String[] transformations = {"AES/ECB/NoPadding", "AES/ECB/PKCS5Padding", "AES/CBC/NoPadding",
            "AES/CBC/PKCS5Padding", "AES/CTR/NoPadding", "AES/GCM/NoPadding", "AES", "aes/cbc/pkcs5padding"};
        int[] lengths = {0, 1, 15, 16, 17, 1000};
        for (String t : transformations) {
            String mode = t.indexOf('/') < 0 ? "ECB" : t.split("/")[1].toUpperCase();
            for (int keyBytes : new int[] {16, 24, 32}) {
                SecretKeySpec key = new SecretKeySpec(bytes(keyBytes, keyBytes), "AES");
                AlgorithmParameterSpec p = params(mode, keyBytes == 24 ? 1 : 0);
                StringBuilder line = new StringBuilder(t + " " + keyBytes * 8);
                for (int len : lengths) {
                    byte[] plain = bytes(len, 1);
                    line.append(" | ").append(len).append(':');
                    try {
                        Cipher enc = cipher(t, Cipher.ENCRYPT_MODE, key, p);
                        if (mode.equals("GCM") && len % 2 == 1) {
                            enc.updateAAD(bytes(len % 40, 9));
                        }
                        byte[] ct = enc.doFinal(plain);
                        Cipher dec = cipher(t, Cipher.DECRYPT_MODE, key, p);
                        if (mode.equals("GCM") && len % 2 == 1) {
                            dec.updateAAD(bytes(len % 40, 9));
                        }
                        byte[] back = dec.doFinal(ct);
                        line.append(show(ct)).append(MessageDigest.isEqual(back, plain) ? " ok" : " DIFFERS");
                    } catch (Exception e) {
                        line.append(e.getClass().getSimpleName()).append(' ').append(e.getMessage());
                    }
                }
                System.out.println(line);
            }
        }
    }

    /** Uneven pieces through update: the sizes update hands out, and the same result as one call. */
    static void pieces() throws Exception {
        String[] transformations = {"AES/ECB/PKCS5Padding", "AES/CBC/NoPadding", "AES/CBC/PKCS5Padding",
            "AES/CTR/NoPadding", "AES/GCM/NoPadding"};
        int[] cuts = {1, 15, 16, 17, 3, 0, 31, 13};
        byte[] plain = bytes(96, 2);
        for (String t : transformations) {
            String mode = t.split("/")[1];
            SecretKeySpec key = new SecretKeySpec(bytes(16, 7), "AES");
            for (int opmode : new int[] {Cipher.ENCRYPT_MODE, Cipher.DECRYPT_MODE}) {
                byte[] input = plain;
                if (opmode == Cipher.DECRYPT_MODE) {
                    input = cipher(t, Cipher.ENCRYPT_MODE, key, params(mode, 0)).doFinal(plain);
                }
                Cipher c = cipher(t, opmode, key, params(mode, 0));
                ByteArrayOutputStream out = new ByteArrayOutputStream();
                StringBuilder sizes = new StringBuilder();
                int pos = 0;
                for (int cut : cuts) {
                    int n = Math.min(cut, input.length - pos);
                    byte[] r = c.update(input, pos, n);
                    sizes.append(r == null ? "null" : String.valueOf(r.length)).append(',');
                    if (r != null) {
                        out.write(r);
                    }
                    pos += n;
                }
                sizes.append("out=").append(c.getOutputSize(input.length - pos));
                byte[] last = c.doFinal(input, pos, input.length - pos);
                sizes.append(",final=").append(last.length);
                out.write(last);
                byte[] whole = cipher(t, opmode, key, params(mode, 0)).doFinal(input);
                System.out.println("pieces " + t + " " + opmode + " " + sizes + " "
                        + (MessageDigest.isEqual(out.toByteArray(), whole) ? "same" : "DIFFERS"));
            }
        }
    }

    static void overloads() throws Exception {
        SecretKeySpec key = new SecretKeySpec(bytes(32, 4), "AES");
        byte[] plain = bytes(50, 6);
        for (String t : new String[] {"AES/CBC/PKCS5Padding", "AES/CTR/NoPadding", "AES/GCM/NoPadding"}) {
            String mode = t.split("/")[1];
            byte[] expect = cipher(t, Cipher.ENCRYPT_MODE, key, params(mode, 0)).doFinal(plain);
            // arrays with offsets
            Cipher c = cipher(t, Cipher.ENCRYPT_MODE, key, params(mode, 0));
            byte[] out = new byte[100];
            int n = c.update(plain, 0, 20, out, 3);
            n += c.update(plain, 20, 10, out, 3 + n);
            n += c.doFinal(plain, 30, 20, out, 3 + n);
            String arrays = hex(java.util.Arrays.copyOfRange(out, 3, 3 + n)).equals(hex(expect)) ? "same" : "DIFFERS";
            c = cipher(t, Cipher.ENCRYPT_MODE, key, params(mode, 0));
            byte[] first = c.update(plain, 0, 33);
            byte[] tail = new byte[80];
            int m = c.update(plain, 33, 17, tail);
            m += c.doFinal(tail, m);
            String split = (hex(first) + hex(java.util.Arrays.copyOf(tail, m))).equals(hex(expect)) ? "same" : "DIFFERS";
            // in place: input and output the same array
            byte[] place = java.util.Arrays.copyOf(plain, 80);
            c = cipher(t, Cipher.ENCRYPT_MODE, key, params(mode, 0));
            int k = c.doFinal(place, 0, 50, place, 0);
            String inPlace = hex(java.util.Arrays.copyOf(place, k)).equals(hex(expect)) ? "same" : "DIFFERS";
            // byte buffers: heap, direct and read from an offset
            StringBuilder buffers = new StringBuilder();
            for (int kind = 0; kind < 3; kind++) {
                c = cipher(t, Cipher.ENCRYPT_MODE, key, params(mode, 0));
                ByteBuffer in = kind == 1 ? ByteBuffer.allocateDirect(60) : ByteBuffer.allocate(60);
                in.position(5);
                in.put(plain);
                in.flip();
                in.position(5);
                if (kind == 2) {
                    in = in.slice();
                }
                ByteBuffer dst = kind == 0 ? ByteBuffer.allocate(90) : ByteBuffer.allocateDirect(90);
                ByteBuffer part = in.duplicate();
                part.limit(part.position() + 21);
                int u = c.update(part, dst);
                in.position(part.position());
                int f = c.doFinal(in, dst);
                dst.flip();
                byte[] got = new byte[dst.remaining()];
                dst.get(got);
                buffers.append(u).append('+').append(f).append(' ').append(in.remaining()).append(' ')
                        .append(hex(got).equals(hex(expect)) ? "same" : "DIFFERS").append("; ");
            }
            System.out.println("overloads " + t + " arrays " + arrays + " split " + split + " in-place " + inPlace
                    + " buffers " + buffers);
            // decryption the same ways
            c = cipher(t, Cipher.DECRYPT_MODE, key, params(mode, 0));
            ByteBuffer dst = ByteBuffer.allocate(80);
            c.doFinal(ByteBuffer.wrap(expect), dst);
            System.out.println("  decrypt buffer " + dst.position() + " " + hex(java.util.Arrays.copyOf(dst.array(), dst.position())).equals(hex(plain)));
        }
        // AAD as a byte buffer and in pieces gives the tag of AAD in one piece
        GCMParameterSpec g = new GCMParameterSpec(120, bytes(12, 8));
        byte[] aad = bytes(45, 3);
        Cipher one = cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, g);
        one.updateAAD(aad);
        Cipher split = cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, g);
        split.updateAAD(aad, 0, 7);
        split.updateAAD(ByteBuffer.wrap(aad, 7, 38));
        System.out.println("aad " + hex(one.doFinal(plain)) + " " + hex(split.doFinal(plain)));
    }

    static void parametersAndState() throws Exception {
        SecretKeySpec key = new SecretKeySpec(bytes(16, 2), "AES");
        for (String t : new String[] {"AES/ECB/PKCS5Padding", "AES/CBC/NoPadding", "AES/CTR/NoPadding", "AES/GCM/NoPadding"}) {
            String mode = t.split("/")[1];
            Cipher c = Cipher.getInstance(t);
            StringBuilder line = new StringBuilder(t + " block " + c.getBlockSize() + " alg " + c.getAlgorithm()
                    + " provider-installed " + (Security.getProvider(c.getProvider().getName()) == c.getProvider()));
            c.init(Cipher.ENCRYPT_MODE, key, params(mode, 0));
            line.append(" iv ").append(hex(c.getIV()));
            AlgorithmParameters ap = c.getParameters();
            if (ap != null) {
                line.append(" params ").append(ap.getAlgorithm()).append(' ').append(hex(ap.getEncoded()));
                Cipher d = Cipher.getInstance(t);
                d.init(Cipher.DECRYPT_MODE, key, ap);
                line.append(" via-params ").append(hex(d.doFinal(c.doFinal(bytes(32, 1)))).equals(hex(bytes(32, 1))));
                AlgorithmParameters copy = AlgorithmParameters.getInstance(ap.getAlgorithm());
                copy.init(ap.getEncoded());
                line.append(" reencoded ").append(hex(copy.getEncoded()).equals(hex(ap.getEncoded())));
            }
            System.out.println(line);
            StringBuilder sizes = new StringBuilder("  output sizes");
            for (int opmode : new int[] {Cipher.ENCRYPT_MODE, Cipher.DECRYPT_MODE}) {
                c.init(opmode, key, params(mode, 1));
                for (int n : new int[] {0, 1, 16, 17, 40}) {
                    sizes.append(' ').append(c.getOutputSize(n));
                }
                c.update(new byte[5]);
                sizes.append(" after5 ").append(c.getOutputSize(11)).append(';');
            }
            System.out.println(sizes);
        }
        // an IV the cipher draws itself when encrypting without parameters
        for (String t : new String[] {"AES/CBC/PKCS5Padding", "AES/CTR/NoPadding", "AES/GCM/NoPadding"}) {
            Cipher c = Cipher.getInstance(t);
            c.init(Cipher.ENCRYPT_MODE, key);
            byte[] iv = c.getIV();
            byte[] ct = c.doFinal(bytes(20, 1));
            Cipher d = Cipher.getInstance(t);
            d.init(Cipher.DECRYPT_MODE, key, c.getParameters());
            System.out.println("drawn iv " + t + " " + iv.length + " " + hex(d.doFinal(ct)).equals(hex(bytes(20, 1))));
        }
        // a cipher is reusable after doFinal, with the IV init gave it
        Cipher c = cipher("AES/CBC/PKCS5Padding", Cipher.ENCRYPT_MODE, key, params("CBC", 0));
        c.update(bytes(7, 1));
        System.out.println("reuse " + hex(c.doFinal(bytes(9, 2))) + " " + hex(c.doFinal(bytes(9, 2))));
        System.out.println("max key length " + Cipher.getMaxAllowedKeyLength("AES/CBC/PKCS5Padding"));
    }

    static void errors() throws Exception {
        SecretKeySpec key = new SecretKeySpec(new byte[16], "AES");
        IvParameterSpec iv = new IvParameterSpec(new byte[16]);
        GCMParameterSpec gcm = new GCMParameterSpec(128, new byte[12]);
        attempt("unknown algorithm", () -> Cipher.getInstance("Foo"));
        attempt("mode without padding", () -> Cipher.getInstance("AES/CBC"));
        attempt("no algorithm", () -> Cipher.getInstance("/CBC/NoPadding"));
        attempt("unknown mode", () -> Cipher.getInstance("AES/XYZ/NoPadding"));
        attempt("unknown padding", () -> Cipher.getInstance("AES/CBC/FooPadding"));
        attempt("CTR with padding", () -> Cipher.getInstance("AES/CTR/PKCS5Padding"));
        attempt("GCM with padding", () -> Cipher.getInstance("AES/GCM/PKCS5Padding"));
        String ours = Cipher.getInstance("AES").getProvider().getName();
        attempt("unknown padding, provider named", () -> Cipher.getInstance("AES/CBC/FooPadding", ours));
        attempt("unknown mode, provider named", () -> Cipher.getInstance("AES/XYZ/NoPadding", ours));
        attempt("unknown algorithm, provider named", () -> Cipher.getInstance("Foo", ours));
        attempt("unknown provider", () -> Cipher.getInstance("AES", "Foo"));
        attempt("empty provider", () -> Cipher.getInstance("AES", ""));
        attempt("null provider", () -> Cipher.getInstance("AES", (java.security.Provider) null));
        attempt("not initialized", () -> Cipher.getInstance("AES").update(new byte[3]));
        attempt("not initialized size", () -> Cipher.getInstance("AES").getOutputSize(3));
        attempt("bad operation mode", () -> cipher("AES", 7, key, null));
        attempt("wrap mode update", () -> cipher("AES", Cipher.WRAP_MODE, key, null).update(new byte[3]));
        attempt("encrypt mode wrap", () -> cipher("AES", Cipher.ENCRYPT_MODE, key, null).wrap(key));
        attempt("null key", () -> cipher("AES", Cipher.ENCRYPT_MODE, null, null));
        for (int n : new int[] {5, 15, 17, 31, 33, 64}) {
            attempt("key of " + n + " bytes", () -> cipher("AES", Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[n], "AES"), null));
        }
        attempt("key of another algorithm", () -> cipher("AES", Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[16], "DES"), null));
        attempt("Rijndael key", () -> cipher("AES", Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[16], "Rijndael"), null).getBlockSize());
        attempt("CBC decrypt without IV", () -> cipher("AES/CBC/NoPadding", Cipher.DECRYPT_MODE, key, null));
        attempt("CBC decrypt null spec", () -> {
            Cipher c = Cipher.getInstance("AES/CBC/NoPadding");
            c.init(Cipher.DECRYPT_MODE, key, (AlgorithmParameterSpec) null);
            return c;
        });
        attempt("GCM decrypt without spec", () -> cipher("AES/GCM/NoPadding", Cipher.DECRYPT_MODE, key, null));
        attempt("CBC short IV", () -> cipher("AES/CBC/NoPadding", Cipher.ENCRYPT_MODE, key, new IvParameterSpec(new byte[8])));
        attempt("CTR long IV", () -> cipher("AES/CTR/NoPadding", Cipher.ENCRYPT_MODE, key, new IvParameterSpec(new byte[17])));
        attempt("ECB with IV", () -> cipher("AES/ECB/NoPadding", Cipher.ENCRYPT_MODE, key, iv));
        attempt("GCM with IV spec", () -> cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, iv));
        for (int bits : new int[] {32, 64, 88, 100, 136}) {
            attempt("GCM tag " + bits, () -> cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, new GCMParameterSpec(bits, new byte[12])));
        }
        attempt("GCM empty IV", () -> cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, new GCMParameterSpec(128, new byte[0])));
        attempt("GCM IV reused", () -> {
            Cipher c = cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, gcm);
            c.doFinal();
            c.init(Cipher.ENCRYPT_MODE, key, gcm);
            return c;
        });
        attemptClass("GCM encrypt after doFinal", () -> {
            Cipher c = cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, new GCMParameterSpec(128, new byte[13]));
            c.doFinal();
            return c.doFinal();
        });
        attempt("GCM decrypt twice", () -> {
            byte[] sealed = cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, new GCMParameterSpec(128, new byte[14])).doFinal(new byte[5]);
            Cipher c = cipher("AES/GCM/NoPadding", Cipher.DECRYPT_MODE, key, new GCMParameterSpec(128, new byte[14]));
            return hex(c.doFinal(sealed)) + " " + hex(c.doFinal(sealed));
        });
        attempt("GCM AAD after update", () -> {
            Cipher c = cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, new GCMParameterSpec(128, new byte[15]));
            c.update(new byte[20]);
            c.updateAAD(new byte[3]);
            return c;
        });
        attempt("AAD in CBC", () -> {
            cipher("AES/CBC/NoPadding", Cipher.ENCRYPT_MODE, key, iv).updateAAD(new byte[3]);
            return null;
        });
        attempt("GCM tag mismatch", () -> cipher("AES/GCM/NoPadding", Cipher.DECRYPT_MODE, key, gcm).doFinal(new byte[20]));
        attempt("GCM changed ciphertext", () -> {
            byte[] sealed = cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, new GCMParameterSpec(128, new byte[16])).doFinal(new byte[30]);
            sealed[3] ^= 1;
            return cipher("AES/GCM/NoPadding", Cipher.DECRYPT_MODE, key, new GCMParameterSpec(128, new byte[16])).doFinal(sealed);
        });
        attempt("GCM wrong AAD", () -> {
            Cipher c = cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, new GCMParameterSpec(96, new byte[17]));
            c.updateAAD(new byte[4]);
            byte[] sealed = c.doFinal(new byte[30]);
            return cipher("AES/GCM/NoPadding", Cipher.DECRYPT_MODE, key, new GCMParameterSpec(96, new byte[17])).doFinal(sealed);
        });
        attempt("GCM decrypt update", () -> cipher("AES/GCM/NoPadding", Cipher.DECRYPT_MODE, key, gcm).update(new byte[20]));
        attempt("NoPadding 17 bytes", () -> cipher("AES/CBC/NoPadding", Cipher.ENCRYPT_MODE, key, iv).doFinal(new byte[17]));
        attempt("padded decrypt 17 bytes", () -> cipher("AES/CBC/PKCS5Padding", Cipher.DECRYPT_MODE, key, iv).doFinal(new byte[17]));
        attempt("padded decrypt 0 bytes", () -> cipher("AES/CBC/PKCS5Padding", Cipher.DECRYPT_MODE, key, iv).doFinal(new byte[0]));
        attempt("bad padding", () -> cipher("AES/CBC/PKCS5Padding", Cipher.DECRYPT_MODE, key, iv).doFinal(new byte[16]));
        attempt("wrong key", () -> {
            byte[] ct = cipher("AES/ECB/PKCS5Padding", Cipher.ENCRYPT_MODE, key, null).doFinal(bytes(40, 1));
            return cipher("AES/ECB/PKCS5Padding", Cipher.DECRYPT_MODE, new SecretKeySpec(bytes(16, 1), "AES"), null).doFinal(ct);
        });
        attempt("usable after bad padding", () -> {
            Cipher c = cipher("AES/CBC/PKCS5Padding", Cipher.DECRYPT_MODE, key, iv);
            try {
                c.doFinal(new byte[16]);
            } catch (javax.crypto.BadPaddingException expected) {
                // then the cipher starts afresh
            }
            return c.doFinal(cipher("AES/CBC/PKCS5Padding", Cipher.ENCRYPT_MODE, key, iv).doFinal(bytes(5, 1)));
        });
        attempt("short update output", () -> cipher("AES/CBC/NoPadding", Cipher.ENCRYPT_MODE, key, iv).update(new byte[32], 0, 32, new byte[20]));
        attempt("short final output", () -> cipher("AES/CBC/PKCS5Padding", Cipher.ENCRYPT_MODE, key, iv).doFinal(new byte[20], 0, 20, new byte[20]));
        attempt("retry after short output", () -> {
            Cipher c = cipher("AES/CBC/PKCS5Padding", Cipher.DECRYPT_MODE, key, iv);
            byte[] ct = cipher("AES/CBC/PKCS5Padding", Cipher.ENCRYPT_MODE, key, iv).doFinal(bytes(20, 3));
            try {
                c.doFinal(ct, 0, ct.length, new byte[10]);
            } catch (javax.crypto.ShortBufferException expected) {
                // the cipher keeps its state
            }
            byte[] out = new byte[20];
            return c.doFinal(ct, 0, ct.length, out) + " " + hex(out).equals(hex(bytes(20, 3)));
        });
        attemptClass("GCM short output", () -> cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, gcm).doFinal(new byte[20], 0, 20, new byte[20]));
        attempt("bad arguments", () -> cipher("AES/CTR/NoPadding", Cipher.ENCRYPT_MODE, key, iv).update(new byte[4], 2, 3));
        attempt("negative offset", () -> cipher("AES/CTR/NoPadding", Cipher.ENCRYPT_MODE, key, iv).doFinal(new byte[4], -1, 3));
        attempt("empty update", () -> cipher("AES/CTR/NoPadding", Cipher.ENCRYPT_MODE, key, iv).update(new byte[0]));
        attempt("null input", () -> cipher("AES/CTR/NoPadding", Cipher.ENCRYPT_MODE, key, iv).doFinal((byte[]) null));
        attempt("negative output size", () -> cipher("AES/CTR/NoPadding", Cipher.ENCRYPT_MODE, key, iv).getOutputSize(-1));
        attempt("same buffer", () -> {
            ByteBuffer b = ByteBuffer.allocate(8);
            return cipher("AES/CTR/NoPadding", Cipher.ENCRYPT_MODE, key, iv).update(b, b);
        });
        attempt("short buffer", () -> cipher("AES/CTR/NoPadding", Cipher.ENCRYPT_MODE, key, iv).update(ByteBuffer.allocate(8), ByteBuffer.allocate(4)));
        attempt("read-only buffer", () -> cipher("AES/CTR/NoPadding", Cipher.ENCRYPT_MODE, key, iv).update(ByteBuffer.allocate(8), ByteBuffer.allocate(8).asReadOnlyBuffer()));
        attempt("params of another mode", () -> {
            Cipher gcmCipher = cipher("AES/GCM/NoPadding", Cipher.ENCRYPT_MODE, key, gcm);
            Cipher c = Cipher.getInstance("AES/CBC/NoPadding");
            c.init(Cipher.DECRYPT_MODE, key, gcmCipher.getParameters());
            return c;
        });
    }

    static void streams() throws Exception {
        SecretKeySpec key = new SecretKeySpec(bytes(24, 9), "AES");
        byte[] plain = bytes(1000, 4);
        for (String t : new String[] {"AES/CBC/PKCS5Padding", "AES/CTR/NoPadding", "AES/GCM/NoPadding"}) {
            String mode = t.split("/")[1];
            ByteArrayOutputStream sink = new ByteArrayOutputStream();
            CipherOutputStream out = new CipherOutputStream(sink, cipher(t, Cipher.ENCRYPT_MODE, key, params(mode, 0)));
            out.write(plain, 0, 100);
            out.write(plain[100]);
            out.write(plain, 101, 899);
            out.flush();
            int beforeClose = sink.size();
            out.close();
            out.close();
            byte[] ct = sink.toByteArray();
            byte[] expect = cipher(t, Cipher.ENCRYPT_MODE, key, params(mode, 0)).doFinal(plain);
            // read back byte by byte, in odd chunks, and with skip
            InputStream in = new CipherInputStream(new ByteArrayInputStream(ct), cipher(t, Cipher.DECRYPT_MODE, key, params(mode, 0)));
            ByteArrayOutputStream back = new ByteArrayOutputStream();
            int first = in.read();
            back.write(first);
            byte[] chunk = new byte[77];
            int n;
            long skipped = 0;
            while ((n = in.read(chunk, 0, chunk.length)) != -1) {
                back.write(chunk, 0, n);
                if (back.size() > 300 && skipped == 0) {
                    skipped = in.skip(5);
                    back.write(plain, back.size(), (int) skipped);
                }
            }
            System.out.println("stream " + t + " written-before-close " + beforeClose + " total " + ct.length
                    + " same " + MessageDigest.isEqual(ct, expect) + " read " + MessageDigest.isEqual(back.toByteArray(), plain)
                    + " eof " + in.read() + " mark " + in.markSupported());
            in.close();
        }
        // a damaged stream: decryption fails at the end
        for (String t : new String[] {"AES/CBC/PKCS5Padding", "AES/GCM/NoPadding"}) {
            String mode = t.split("/")[1];
            byte[] ct = cipher(t, Cipher.ENCRYPT_MODE, key, params(mode, 0)).doFinal(plain);
            ct[ct.length - 1] ^= 0x55;
            InputStream in = new CipherInputStream(new ByteArrayInputStream(ct), cipher(t, Cipher.DECRYPT_MODE, key, params(mode, 0)));
            long total = 0;
            try {
                byte[] buf = new byte[100];
                int n;
                while ((n = in.read(buf)) != -1) {
                    total += n;
                }
                System.out.println("damaged " + t + " read all " + total);
            } catch (java.io.IOException e) {
                System.out.println("damaged " + t + " after " + total + " " + e.getClass().getName() + " cause "
                        + e.getCause().getClass().getName());
            }
        }
    }

    static void wrapping() throws Exception {
        SecretKeySpec kek = new SecretKeySpec(bytes(16, 1), "AES");
        SecretKeySpec secret = new SecretKeySpec(bytes(20, 2), "HmacSHA1");
        for (String t : new String[] {"AES/ECB/PKCS5Padding", "AES/CBC/PKCS5Padding", "AES/GCM/NoPadding"}) {
            String mode = t.split("/")[1];
            Cipher c = cipher(t, Cipher.WRAP_MODE, kek, params(mode, 0));
            byte[] wrapped = c.wrap(secret);
            Cipher u = cipher(t, Cipher.UNWRAP_MODE, kek, params(mode, 0));
            Key k = u.unwrap(wrapped, "HmacSHA1", Cipher.SECRET_KEY);
            System.out.println("wrap " + t + " " + hex(wrapped) + " " + k.getAlgorithm() + " " + k.equals(secret));
        }
        attempt("unwrap bad type", () -> cipher("AES", Cipher.UNWRAP_MODE, kek, null).unwrap(new byte[16], "AES", 9));
        attempt("unwrap bad padding", () -> cipher("AES", Cipher.UNWRAP_MODE, kek, null).unwrap(new byte[16], "AES", Cipher.SECRET_KEY));
    }
}
