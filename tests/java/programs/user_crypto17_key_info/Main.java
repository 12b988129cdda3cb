// Compared with expected.out, which holds what Java 8 prints: JDKs after it encode an algorithm
// identifier without parameters differently (no NULL) and raise the default PBE iteration count.
import java.math.BigInteger;
import java.security.AlgorithmParameters;
import java.security.KeyFactory;
import java.security.interfaces.RSAPrivateCrtKey;
import java.security.spec.MGF1ParameterSpec;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.PSSParameterSpec;
import java.security.spec.RSAMultiPrimePrivateCrtKeySpec;
import java.security.spec.RSAOtherPrimeInfo;
import javax.crypto.Cipher;
import javax.crypto.EncryptedPrivateKeyInfo;
import javax.crypto.SecretKey;
import javax.crypto.SecretKeyFactory;
import javax.crypto.spec.PBEKeySpec;
import javax.crypto.spec.PBEParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * An RSA private key encrypted under a password as EncryptedPrivateKeyInfo, written, read back
 * and decrypted by key and by cipher; the class's checks; and the RSA-PSS and multi-prime RSA
 * parameter types.
 */
public class Main {

    /** A 512-bit RSA key's PKCS #8 encoding. */
    static final String PKCS8 = "30820153020100300d06092a864886f70d01010105000482013d30820139020100024100f18845b51285c4a5"
            + "1a9af3a532115b7fb6e4f87fdca479f87d481f9d874a9509d21478108d73651b752021a17bca244863b885766671698555873dd7b1"
            + "9620dd0203010001024000f0a63345ff29c40e51330bb1d05861b0dc94b1f3bcfdf11a3dd8b63f0d39ac2a0267d40c1c653d0495d9"
            + "0085666e9783ad5c5f9e682bb0551c6acd5c2e705f022100ff6db83249a05bf30c3f62a6be4234cd6b5ea6f2e8e8e09f98ea3c6f5a"
            + "03e0f7022100f21298358e9f814b021d0d115f07b610d087448a9342e3a0388ca9950700ebcb02201c45b2bbae3697b6e1462acf36"
            + "03f20042c0294e7dc53907b14f4bfd2f437aa5022069bf0fb8cdae0618133b479b200d494e7d19aa2a72fc145dc876421a74edc513"
            + "0220109d08a9469076bce9bc3b385bd45dbdbf1d7c20beeea1355d2a6bb29d947fb8";

    /** The shared attempt, printing a byte array result in hex. */
    static void attempt(String what, Attempt.Step step) {
        Attempt.attempt(what, () -> {
            Object r = step.run();
            return r instanceof byte[] ? Hex.hex((byte[]) r) : r;
        });
    }

    static String describe(PKCS8EncodedKeySpec spec) throws Exception {
        RSAPrivateCrtKey k = (RSAPrivateCrtKey) KeyFactory.getInstance("RSA").generatePrivate(spec);
        return spec.getFormat() + " modulus bits " + k.getModulus().bitLength() + " e " + k.getPublicExponent()
                + " same bytes " + Hex.hex(spec.getEncoded()).equals(PKCS8);
    }

    public static void main(String[] args) throws Exception {
        System.out.println("== encrypted private key");
        for (String alg : new String[] {"PBEWithMD5AndDES", "PBEWithSHA1AndDESede"}) {
            SecretKey password = SecretKeyFactory.getInstance(alg).generateSecret(new PBEKeySpec("correct horse".toCharArray()));
            Cipher c = Cipher.getInstance(alg);
            c.init(Cipher.ENCRYPT_MODE, password, new PBEParameterSpec(Hex.unhex("0f1e2d3c4b5a6978"), 200));
            EncryptedPrivateKeyInfo info = new EncryptedPrivateKeyInfo(c.getParameters(), c.doFinal(Hex.unhex(PKCS8)));
            byte[] der = info.getEncoded();
            System.out.println(alg + " " + info.getAlgName() + " " + Hex.hex(der));
            EncryptedPrivateKeyInfo read = new EncryptedPrivateKeyInfo(der);
            AlgorithmParameters params = read.getAlgParameters();
            PBEParameterSpec spec = params.getParameterSpec(PBEParameterSpec.class);
            System.out.println("  read " + read.getAlgName() + " " + params.getAlgorithm() + " salt " + Hex.hex(spec.getSalt())
                    + " count " + spec.getIterationCount() + " data " + read.getEncryptedData().length
                    + " same encoding " + Hex.hex(read.getEncoded()).equals(Hex.hex(der)));
            System.out.println("  by key " + describe(read.getKeySpec(password)));
            Cipher d = Cipher.getInstance(read.getAlgName());
            d.init(Cipher.DECRYPT_MODE, password, params);
            System.out.println("  by cipher " + describe(read.getKeySpec(d)));
            System.out.println("  by provider " + describe(read.getKeySpec(password, c.getProvider().getName())));
            SecretKey wrong = SecretKeyFactory.getInstance(alg).generateSecret(new PBEKeySpec("battery staple".toCharArray()));
            attempt("  wrong password", () -> read.getKeySpec(wrong));
            attempt("  wrong password's cipher", () -> { d.init(Cipher.DECRYPT_MODE, wrong, params); return read.getKeySpec(d); });
            attempt("  no such provider", () -> read.getKeySpec(password, "NoSuchProvider"));
            attempt("  no key", () -> read.getKeySpec((java.security.Key) null));
        }
        System.out.println("== by name");
        for (String name : new String[] {"PBEWithMD5AndDES", "pbewithmd5anddes", "PBEWithSHA1AndDESede", "1.2.840.113549.1.5.3", "PBES2", "1.2.3.4", "Foo", "PBEWithHmacSHA256AndAES_128"}) {
            attempt(name, () -> {
                EncryptedPrivateKeyInfo e = new EncryptedPrivateKeyInfo(name, new byte[] {1, 2, 3});
                return e.getAlgName() + " " + e.getAlgParameters() + " " + Hex.hex(e.getEncoded());
            });
        }
        AlgorithmParameters pbes2 = AlgorithmParameters.getInstance("PBEWithHmacSHA256AndAES_128");
        pbes2.init(new PBEParameterSpec(new byte[8], 10, new javax.crypto.spec.IvParameterSpec(new byte[16])));
        attempt("PBES2 parameters", () -> new EncryptedPrivateKeyInfo(pbes2, new byte[1]).getAlgName());
        attempt("unknown identifier read", () -> {
            EncryptedPrivateKeyInfo e = new EncryptedPrivateKeyInfo(Hex.unhex("3009300406022a0304010f"));
            return e.getAlgName() + " " + e.getAlgParameters() + " " + Hex.hex(e.getEncryptedData());
        });
        attempt("no cipher for it", () -> new EncryptedPrivateKeyInfo("1.2.3.4", new byte[8]).getKeySpec(new SecretKeySpec(new byte[8], "DES")));
        attempt("null name", () -> new EncryptedPrivateKeyInfo((String) null, new byte[1]));
        attempt("null data", () -> new EncryptedPrivateKeyInfo("PBEWithMD5AndDES", null));
        attempt("empty data", () -> new EncryptedPrivateKeyInfo("PBEWithMD5AndDES", new byte[0]));
        attempt("null parameters", () -> new EncryptedPrivateKeyInfo((AlgorithmParameters) null, new byte[1]));
        attempt("null encoding", () -> new EncryptedPrivateKeyInfo((byte[]) null));
        attempt("not a sequence", () -> new EncryptedPrivateKeyInfo(new byte[] {4, 1, 1}));

        System.out.println("== parameter types");
        PSSParameterSpec d = PSSParameterSpec.DEFAULT;
        System.out.println("PSS default " + d.getDigestAlgorithm() + " " + d.getMGFAlgorithm() + " "
                + ((MGF1ParameterSpec) d.getMGFParameters()).getDigestAlgorithm() + " " + d.getSaltLength() + " " + d.getTrailerField());
        PSSParameterSpec p = new PSSParameterSpec("SHA-256", "MGF1", MGF1ParameterSpec.SHA256, 32, 1);
        System.out.println("PSS " + p.getDigestAlgorithm() + " " + (p.getMGFParameters() == MGF1ParameterSpec.SHA256) + " "
                + p.getSaltLength() + " " + new PSSParameterSpec(0).getDigestAlgorithm());
        attempt("PSS negative salt", () -> new PSSParameterSpec(-1));
        attempt("PSS no digest", () -> new PSSParameterSpec(null, "MGF1", null, 1, 1));
        attempt("PSS no mask function", () -> new PSSParameterSpec("SHA-256", null, null, 1, 1));
        attempt("PSS negative trailer", () -> new PSSParameterSpec("SHA-256", "MGF1", null, 1, -1));
        BigInteger one = BigInteger.ONE;
        attempt("other prime without prime", () -> new RSAOtherPrimeInfo(null, one, one));
        attempt("other prime without exponent", () -> new RSAOtherPrimeInfo(one, null, one));
        attempt("other prime without coefficient", () -> new RSAOtherPrimeInfo(one, one, null));
        attempt("multi-prime without q", () -> new RSAMultiPrimePrivateCrtKeySpec(one, one, one, one, null, one, one, one, null));
        attempt("multi-prime without modulus", () -> new RSAMultiPrimePrivateCrtKeySpec(null, one, one, one, one, one, one, one, null));
        attempt("multi-prime with no other primes", () -> new RSAMultiPrimePrivateCrtKeySpec(one, one, one, one, one, one, one, one, new RSAOtherPrimeInfo[0]));
        RSAOtherPrimeInfo[] others = {new RSAOtherPrimeInfo(BigInteger.valueOf(11), BigInteger.valueOf(12), BigInteger.valueOf(13))};
        RSAMultiPrimePrivateCrtKeySpec mp = new RSAMultiPrimePrivateCrtKeySpec(BigInteger.valueOf(2), BigInteger.valueOf(3),
                BigInteger.valueOf(4), BigInteger.valueOf(5), BigInteger.valueOf(6), BigInteger.valueOf(7), BigInteger.valueOf(8),
                BigInteger.valueOf(9), others);
        others[0] = null;
        RSAOtherPrimeInfo o = mp.getOtherPrimeInfo()[0];
        System.out.println("multi-prime " + mp.getModulus() + " " + mp.getPublicExponent() + " " + mp.getPrivateExponent() + " "
                + mp.getPrimeP() + " " + mp.getPrimeQ() + " " + mp.getPrimeExponentP() + " " + mp.getPrimeExponentQ() + " "
                + mp.getCrtCoefficient() + " other " + o.getPrime() + " " + o.getExponent() + " " + o.getCrtCoefficient()
                + " copies " + (mp.getOtherPrimeInfo() != mp.getOtherPrimeInfo())
                + " none " + new RSAMultiPrimePrivateCrtKeySpec(one, one, one, one, one, one, one, one, null).getOtherPrimeInfo());
        System.out.println("interface " + java.security.interfaces.RSAMultiPrimePrivateCrtKey.class.getInterfaces()[0].getName());
    }
}
