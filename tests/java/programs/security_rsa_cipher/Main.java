import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.math.BigInteger;
import java.nio.ByteBuffer;
import java.security.AlgorithmParameters;
import java.security.GuardedObject;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.KeyFactory;
import java.security.KeyPair;
import java.security.KeyPairGenerator;
import java.security.KeyRep;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.Signature;
import java.security.SignedObject;
import java.security.interfaces.RSAPrivateCrtKey;
import java.security.interfaces.RSAPrivateKey;
import java.security.interfaces.RSAPublicKey;
import java.security.spec.KeySpec;
import java.security.spec.MGF1ParameterSpec;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.RSAKeyGenParameterSpec;
import java.security.spec.RSAPrivateCrtKeySpec;
import java.security.spec.RSAPrivateKeySpec;
import java.security.spec.RSAPublicKeySpec;
import java.security.spec.X509EncodedKeySpec;
import javax.crypto.Cipher;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.OAEPParameterSpec;
import javax.crypto.spec.PSource;
import javax.crypto.spec.SecretKeySpec;

/** RSA ciphers (no padding, PKCS #1, OAEP) and key wrapping with the fixed key; the JDK's ciphertexts decrypted. */
public class Main extends RsaFixture {
    public static void main(String[] args) throws Exception {
        load();
        ciphers();
        wrapPublicKey();
    }

    static void ciphers() throws Exception {
        System.out.println("== ciphers");
        OAEPParameterSpec labelled = new OAEPParameterSpec("SHA-256", "MGF1", MGF1ParameterSpec.SHA256,
                new PSource.PSpecified(utf8("label")));
        Object[][] jdk = {
            {"RSA/ECB/PKCS1Padding", null, JDK_PKCS1},
            {"RSA/ECB/OAEPWithSHA-1AndMGF1Padding", null, JDK_OAEP_SHA1},
            {"RSA/ECB/OAEPPadding", null, JDK_OAEP_SHA1},
            {"RSA/ECB/OAEPPadding", labelled, JDK_OAEP_SHA256_LABEL},
            {"RSA/ECB/OAEPPadding", OAEPParameterSpec.DEFAULT, JDK_OAEP_SHA256_LABEL},
        };
        for (Object[] row : jdk) {
            boolean mismatch = row[1] == OAEPParameterSpec.DEFAULT;
            check("decrypt JDK " + row[0] + (row[1] == labelled ? " labelled" : mismatch ? " wrong parameters" : ""),
                    mismatch, () -> new String(crypt(
                    (String) row[0], Cipher.DECRYPT_MODE, priv, (OAEPParameterSpec) row[1], unhex((String) row[2])),
                    "UTF-8"));
        }
        Object[][] trips = {
            {"RSA/ECB/PKCS1Padding", null, 117},
            {"RSA/NONE/PKCS1Padding", null, 0},
            {"RSA/ECB/OAEPWithSHA-1AndMGF1Padding", null, 86},
            {"RSA/ECB/OAEPWithSHA-256AndMGF1Padding", null, 62},
            {"RSA/ECB/OAEPWithSHA-512AndMGF1Padding", null, 0},
            {"RSA/ECB/OAEPPadding", new OAEPParameterSpec("SHA-384", "MGF1", MGF1ParameterSpec.SHA224,
                    PSource.PSpecified.DEFAULT), 30},
        };
        for (Object[] row : trips) {
            int len = (Integer) row[2];
            byte[] data = new byte[len];
            for (int i = 0; i < len; i++) {
                data[i] = (byte) (i * 7 + 1);
            }
            check("round trip " + row[0] + " " + len, () -> {
                byte[] ct = crypt((String) row[0], Cipher.ENCRYPT_MODE, pub, (OAEPParameterSpec) row[1], data);
                byte[] pt = crypt((String) row[0], Cipher.DECRYPT_MODE, priv, (OAEPParameterSpec) row[1], ct);
                return ct.length + " " + java.util.Arrays.equals(pt, data);
            });
        }
        check("NoPadding is deterministic", () -> crypt("RSA/ECB/NoPadding", Cipher.ENCRYPT_MODE, pub, null, MESSAGE));
        check("NoPadding decrypt keeps leading zeros", () -> crypt("RSA/ECB/NoPadding", Cipher.DECRYPT_MODE, priv, null,
                crypt("RSA/ECB/NoPadding", Cipher.ENCRYPT_MODE, pub, null, MESSAGE)));
        check("PKCS1 with the private key and back with the public key", () -> {
            byte[] ct = crypt("RSA/ECB/PKCS1Padding", Cipher.ENCRYPT_MODE, priv, null, MESSAGE);
            return hex(ct) + " " + new String(crypt("RSA/ECB/PKCS1Padding", Cipher.DECRYPT_MODE, pub, null, ct), "UTF-8");
        });
        check("update then doFinal", () -> {
            Cipher c = Cipher.getInstance("RSA/ECB/PKCS1Padding");
            c.init(Cipher.ENCRYPT_MODE, pub);
            byte[] u = c.update(MESSAGE, 0, 5);
            byte[] ct = c.doFinal(MESSAGE, 5, MESSAGE.length - 5);
            c.init(Cipher.DECRYPT_MODE, priv);
            byte[] out = new byte[200];
            int n = c.doFinal(ct, 0, ct.length, out, 3);
            return (u == null ? "null" : u.length) + " " + c.getBlockSize() + " " + c.getOutputSize(1) + " "
                    + c.getIV() + " " + c.getParameters() + " " + new String(out, 3, n, "UTF-8");
        });
        check("OAEP parameters", () -> {
            Cipher c = Cipher.getInstance("RSA/ECB/OAEPWithSHA-256AndMGF1Padding");
            c.init(Cipher.ENCRYPT_MODE, pub);
            AlgorithmParameters p = c.getParameters();
            return p.getAlgorithm() + " [" + p + "] " + hex(p.getEncoded());
        });
        check("OAEP parameters labelled", () -> {
            Cipher c = Cipher.getInstance("RSA/ECB/OAEPPadding");
            c.init(Cipher.ENCRYPT_MODE, pub, labelled);
            AlgorithmParameters p = c.getParameters();
            AlgorithmParameters q = AlgorithmParameters.getInstance("OAEP");
            q.init(p.getEncoded());
            OAEPParameterSpec s = q.getParameterSpec(OAEPParameterSpec.class);
            c.init(Cipher.DECRYPT_MODE, priv, q);
            return hex(p.getEncoded()) + " " + s.getDigestAlgorithm() + " "
                    + ((MGF1ParameterSpec) s.getMGFParameters()).getDigestAlgorithm() + " "
                    + new String(((PSource.PSpecified) s.getPSource()).getValue(), "UTF-8") + " "
                    + new String(c.doFinal(unhex(JDK_OAEP_SHA256_LABEL)), "UTF-8");
        });
        check("OAEP default spec", () -> OAEPParameterSpec.DEFAULT.getDigestAlgorithm() + " "
                + OAEPParameterSpec.DEFAULT.getMGFAlgorithm() + " "
                + ((MGF1ParameterSpec) OAEPParameterSpec.DEFAULT.getMGFParameters()).getDigestAlgorithm() + " "
                + OAEPParameterSpec.DEFAULT.getPSource().getAlgorithm() + " "
                + ((PSource.PSpecified) OAEPParameterSpec.DEFAULT.getPSource()).getValue().length);
        SecretKeySpec aes = new SecretKeySpec(unhex("000102030405060708090a0b0c0d0e0f"), "AES");
        for (String t : new String[] {"RSA/ECB/OAEPWithSHA-256AndMGF1Padding"}) {
            check("wrap " + t, () -> {
                Cipher c = Cipher.getInstance(t);
                c.init(Cipher.WRAP_MODE, pub);
                byte[] w = c.wrap(aes);
                c.init(Cipher.UNWRAP_MODE, priv);
                Key k = c.unwrap(w, "AES", Cipher.SECRET_KEY);
                return w.length + " " + k.getAlgorithm() + " " + k.getFormat() + " " + k.equals(aes);
            });
        }
    }

    static void wrapPublicKey() throws Exception {
        PublicKey small = rsa.generatePublic(new RSAPublicKeySpec(BigInteger.ONE.shiftLeft(511).setBit(0),
                RSAKeyGenParameterSpec.F4));
        check("wrap a public key", () -> {
            Cipher c = Cipher.getInstance("RSA/ECB/PKCS1Padding");
            c.init(Cipher.WRAP_MODE, pub);
            byte[] w = c.wrap(small);
            c.init(Cipher.UNWRAP_MODE, priv);
            Key k = c.unwrap(w, "RSA", Cipher.PUBLIC_KEY);
            return k.equals(small) + " " + (k instanceof RSAPublicKey) + " " + k.getFormat();
        });
    }
}
