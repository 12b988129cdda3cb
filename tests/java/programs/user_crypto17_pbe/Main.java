// Compared with expected.out, which holds what Java 8 prints: JDKs after it encode an algorithm
// identifier without parameters differently (no NULL) and raise the default PBE iteration count.
import java.nio.charset.StandardCharsets;
import java.security.AlgorithmParameters;
import java.util.Arrays;
import javax.crypto.Cipher;
import javax.crypto.SecretKey;
import javax.crypto.SecretKeyFactory;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.PBEKeySpec;
import javax.crypto.spec.PBEParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * Password-based encryption: the PBE ciphers' output for fixed passwords, salts, counts and IVs,
 * their parameters' DER form read back, random parameters when encrypting without any, the PBE
 * key factories, PBKDF2's published answers, and the texts of wrong keys and parameters.
 */
public class Main {

    static final String[] PBE = {"PBEWithMD5AndDES", "PBEWithSHA1AndDESede", "PBEWithHmacSHA256AndAES_128"};

    /** The shared attempt, printing a byte array result in hex. */
    static void attempt(String what, Attempt.Step step) {
        Attempt.attempt(what, () -> {
            Object r = step.run();
            return r instanceof byte[] ? Hex.hex((byte[]) r) : r;
        });
    }

    static SecretKey key(String alg, String password) throws Exception {
        return SecretKeyFactory.getInstance(alg).generateSecret(new PBEKeySpec(password.toCharArray()));
    }

    public static void main(String[] args) throws Exception {
        byte[] text = "Meet me at the usual place at ten.".getBytes(StandardCharsets.UTF_8);
        byte[] salt8 = "saltSALT".getBytes(StandardCharsets.US_ASCII);
        byte[] salt20 = "a salt of twenty b..".getBytes(StandardCharsets.US_ASCII);
        IvParameterSpec iv = new IvParameterSpec("sixteen byte iv.".getBytes(StandardCharsets.US_ASCII));
        Object[][] cases = {
            {PBE[0], "password", salt8, 1, null}, {PBE[0], "password", salt8, 1000, null}, {PBE[0], "", salt8, 5, null},
            {PBE[1], "password", salt8, 1, null}, {PBE[1], "password", salt20, 2048, null},
            {PBE[1], "a longer pass phrase of more than sixty-four characters, to fill two blocks", salt20, 3, null},
            {PBE[1], "", salt8, 7, null},
            {PBE[2], "password", salt8, 1, iv}, {PBE[2], "password", salt20, 1000, iv}, {PBE[2], "", salt8, 3, iv},
        };
        System.out.println("== ciphers");
        for (Object[] c : cases) {
            String alg = (String) c[0];
            SecretKey key = key(alg, (String) c[1]);
            PBEParameterSpec spec = new PBEParameterSpec((byte[]) c[2], (Integer) c[3], (IvParameterSpec) c[4]);
            Cipher enc = Cipher.getInstance(alg);
            enc.init(Cipher.ENCRYPT_MODE, key, spec);
            byte[] ct = enc.doFinal(text);
            AlgorithmParameters params = enc.getParameters();
            System.out.println(alg + " '" + c[1] + "' " + c[3] + " -> " + Hex.hex(ct));
            System.out.println("  block " + enc.getBlockSize() + " iv " + Hex.hex(enc.getIV()) + " parameters "
                    + params.getAlgorithm() + " " + Hex.hex(params.getEncoded()));
            AlgorithmParameters read = AlgorithmParameters.getInstance(alg);
            read.init(params.getEncoded());
            PBEParameterSpec back = read.getParameterSpec(PBEParameterSpec.class);
            System.out.println("  read back salt " + Hex.hex(back.getSalt()) + " count " + back.getIterationCount() + " iv "
                    + (back.getParameterSpec() == null ? "none" : Hex.hex(((IvParameterSpec) back.getParameterSpec()).getIV())));
            Cipher dec = Cipher.getInstance(alg + "/CBC/PKCS5Padding");
            dec.init(Cipher.DECRYPT_MODE, key, read);
            System.out.println("  decrypted by the parameters " + new String(dec.doFinal(ct), StandardCharsets.UTF_8));
            dec.init(Cipher.DECRYPT_MODE, key, spec);
            byte[] first = dec.update(ct, 0, 11);
            byte[] rest = dec.doFinal(ct, 11, ct.length - 11);
            System.out.println("  in pieces " + (first == null ? 0 : first.length) + "+" + rest.length + " "
                    + new String(rest, StandardCharsets.UTF_8).length());
        }

        System.out.println("== without parameters");
        for (String alg : PBE) {
            Cipher c = Cipher.getInstance(alg);
            SecretKey key = key(alg, "secret");
            c.init(Cipher.ENCRYPT_MODE, key);
            byte[] ct = c.doFinal(text);
            PBEParameterSpec made = c.getParameters().getParameterSpec(PBEParameterSpec.class);
            System.out.println(alg + " salt " + made.getSalt().length + (alg.equals(PBE[0]) ? "" : " count " + made.getIterationCount())
                    + " iv " + (made.getParameterSpec() == null ? "none" : ((IvParameterSpec) made.getParameterSpec()).getIV().length)
                    + " encoded " + c.getParameters().getEncoded().length);
            if (!alg.equals(PBE[2])) {                 // (PBKDF2's 4096 rounds are slow on a debug build)
                Cipher d = Cipher.getInstance(alg);
                d.init(Cipher.DECRYPT_MODE, key, c.getParameters());
                System.out.println("  round trip " + Arrays.equals(d.doFinal(ct), text));
            }
            Cipher d = Cipher.getInstance(alg);
            attempt("  decryption without parameters", () -> { d.init(Cipher.DECRYPT_MODE, key); return "ok"; });
            attempt("  short salt", () -> { c.init(Cipher.ENCRYPT_MODE, key, new PBEParameterSpec(new byte[4], 10)); return "ok"; });
            attempt("  an IV alone", () -> { c.init(Cipher.ENCRYPT_MODE, key, new IvParameterSpec(new byte[8])); return "ok"; });
            attempt("  an AES key", () -> { c.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[16], "AES"), new PBEParameterSpec(salt8, 10)); return "ok"; });
            attempt("  ECB", () -> Cipher.getInstance(alg + "/ECB/PKCS5Padding"));
            attempt("  bad padding", () -> {
                Cipher x = Cipher.getInstance(alg);
                x.init(Cipher.DECRYPT_MODE, key, new PBEParameterSpec(alg.equals(PBE[0]) ? salt8 : salt20, 10, iv));
                return x.doFinal(new byte[16]);
            });
        }
        attempt("PBES1 zero count", () -> { Cipher.getInstance(PBE[0]).init(Cipher.ENCRYPT_MODE, key(PBE[0], "x"), new PBEParameterSpec(salt8, 0)); return "ok"; });
        attempt("PKCS12 salt of 9", () -> { Cipher c = Cipher.getInstance(PBE[1]); c.init(Cipher.ENCRYPT_MODE, key(PBE[1], "x"), new PBEParameterSpec(new byte[9], 2)); return c.doFinal(new byte[1]); });
        attempt("PBES2 decryption without an IV", () -> { Cipher.getInstance(PBE[2]).init(Cipher.DECRYPT_MODE, key(PBE[2], "x"), new PBEParameterSpec(salt8, 5)); return "ok"; });
        attempt("PBES2 random IV", () -> { Cipher c = Cipher.getInstance(PBE[2]); c.init(Cipher.ENCRYPT_MODE, key(PBE[2], "x"), new PBEParameterSpec(salt8, 5)); return c.getIV().length; });

        System.out.println("== key factories");
        for (String alg : PBE) {
            SecretKeyFactory f = SecretKeyFactory.getInstance(alg);
            SecretKey k = f.generateSecret(new PBEKeySpec("pass word~".toCharArray(), salt8, 3));
            PBEKeySpec spec = (PBEKeySpec) f.getKeySpec(k, PBEKeySpec.class);
            System.out.println(alg + " " + f.getAlgorithm() + " " + k.getAlgorithm() + " " + k.getFormat() + " " + Hex.hex(k.getEncoded())
                    + " hash " + k.hashCode() + " spec " + new String(spec.getPassword()) + " " + spec.getSalt() + " " + spec.getIterationCount()
                    + " equal " + k.equals(f.translateKey(new SecretKeySpec(k.getEncoded(), alg))));
            attempt("  not ASCII", () -> f.generateSecret(new PBEKeySpec("caf\u00e9".toCharArray())));
            attempt("  control character", () -> f.generateSecret(new PBEKeySpec("a\tb".toCharArray())));
            attempt("  empty", () -> { SecretKey e = f.generateSecret(new PBEKeySpec(new char[0])); return e.getEncoded().length + " " + e.hashCode(); });
        }

        System.out.println("== PBKDF2");
        // RFC 6070's inputs; its answers are HMAC-SHA1's (the first column)
        String[][] rfc6070 = {
            {"password", "salt", "1", "20"}, {"password", "salt", "2", "20"},
            {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", "2", "25"},
            {"pass\0word", "sa\0lt", "2", "16"},
        };
        SecretKeyFactory sha1 = SecretKeyFactory.getInstance("PBKDF2WithHmacSHA1");
        SecretKeyFactory sha256 = SecretKeyFactory.getInstance("PBKDF2WithHmacSHA256");
        for (String[] v : rfc6070) {
            PBEKeySpec spec = new PBEKeySpec(v[0].toCharArray(), v[1].getBytes(StandardCharsets.US_ASCII),
                    Integer.parseInt(v[2]), 8 * Integer.parseInt(v[3]));
            System.out.println(v[2] + " " + Hex.hex(sha1.generateSecret(spec).getEncoded()) + " " + Hex.hex(sha256.generateSecret(spec).getEncoded()));
        }
        String published = "4b007901b765489abead49d926f721d065a429c1";
        String derived = Hex.hex(sha1.generateSecret(new PBEKeySpec("password".toCharArray(),
                "salt".getBytes(StandardCharsets.US_ASCII), 4096, 160)).getEncoded());
        System.out.println("4096 " + derived + (derived.equals(published) ? "" : " differs from the published " + published));
    }
}
