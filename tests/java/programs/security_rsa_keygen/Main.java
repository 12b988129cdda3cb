import java.math.BigInteger;
import java.security.Key;
import java.security.KeyFactory;
import java.security.KeyPair;
import java.security.KeyPairGenerator;
import java.security.Signature;
import java.security.interfaces.RSAPrivateCrtKey;
import java.security.interfaces.RSAPublicKey;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.RSAKeyGenParameterSpec;

/**
 * RSA key pair generation: sizes and public exponents; each pair is checked for consistency
 * (n = pq, ed = 1 modulo p - 1 and q - 1, the CRT values), signs and verifies, survives its
 * PKCS #8 encoding. Only facts that hold for every
 * generated key are printed.
 */
public class Main {
    static final byte[] MESSAGE = "The quick brown fox".getBytes(java.nio.charset.StandardCharsets.UTF_8);

    interface Action {
        Object run() throws Exception;
    }

    static void check(String name, Action a) {
        try {
            System.out.println(name + ": " + a.run());
        } catch (Throwable t) {
            System.out.println(name + ": " + t);
        }
    }

    public static void main(String[] args) throws Exception {
        generation();
    }

    static void generation() throws Exception {
        System.out.println("== generation");
        Object[][] table = {
            {512, null},
        };
        for (Object[] row : table) {
            int bits = (Integer) row[0];
            BigInteger e = (BigInteger) row[1];
            check("generate " + bits + " " + e, () -> {
                KeyPairGenerator g = KeyPairGenerator.getInstance("RSA");
                if (e == null) {
                    g.initialize(bits);
                } else {
                    g.initialize(new RSAKeyGenParameterSpec(bits, e));
                }
                KeyPair kp = g.generateKeyPair();
                RSAPublicKey p = (RSAPublicKey) kp.getPublic();
                RSAPrivateCrtKey k = (RSAPrivateCrtKey) kp.getPrivate();
                BigInteger one = BigInteger.ONE;
                BigInteger p1 = k.getPrimeP().subtract(one);
                BigInteger q1 = k.getPrimeQ().subtract(one);
                boolean consistent = k.getPrimeP().multiply(k.getPrimeQ()).equals(p.getModulus())
                        && k.getPublicExponent().equals(p.getPublicExponent())
                        && k.getPublicExponent().multiply(k.getPrivateExponent()).mod(p1).equals(one)
                        && k.getPublicExponent().multiply(k.getPrivateExponent()).mod(q1).equals(one)
                        && k.getPrimeExponentP().equals(k.getPrivateExponent().mod(p1))
                        && k.getPrimeExponentQ().equals(k.getPrivateExponent().mod(q1))
                        && k.getPrimeQ().multiply(k.getCrtCoefficient()).mod(k.getPrimeP()).equals(one);
                Signature s = Signature.getInstance("SHA1withRSA");
                s.initSign(kp.getPrivate());
                s.update(MESSAGE);
                byte[] sig = s.sign();
                s.initVerify(kp.getPublic());
                s.update(MESSAGE);
                Key decoded = KeyFactory.getInstance("RSA").generatePrivate(new PKCS8EncodedKeySpec(k.getEncoded()));
                return p.getModulus().bitLength() + " e=" + p.getPublicExponent() + " consistent " + consistent
                        + " verifies " + s.verify(sig) + " decoded " + decoded.equals(k)
                        + " " + g.getAlgorithm();
            });
        }
        check("KeyPair", () -> {
            KeyPair kp = new KeyPair(null, null);
            return kp.getPublic() + " " + kp.getPrivate();
        });
    }
}
