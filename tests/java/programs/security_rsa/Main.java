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

/** RSA keys and encodings, signatures (cross-checked with the JDK's), errors, keys in serialised form. */
public class Main extends RsaFixture {
    public static void main(String[] args) throws Exception {
        load();
        keys();
        signatures();
        errors();
        serialization();
    }

    static void keys() throws Exception {
        System.out.println("== keys");
        System.out.println("private: " + priv.getAlgorithm() + " " + priv.getFormat() + " re-encoded "
                + hex(priv.getEncoded()).equals(KEY) + " bits " + priv.getModulus().bitLength());
        System.out.println("public: " + pub.getAlgorithm() + " " + pub.getFormat() + " " + hex(pub.getEncoded()));
        System.out.println("public toString: " + pub.toString().contains("modulus: " + priv.getModulus()));
        System.out.println("private toString shows no secret: "
                + !priv.toString().contains(priv.getPrivateExponent().toString())
                + " " + !priv.toString().contains(priv.getPrimeP().toString()));
        System.out.println("crt consistent: " + priv.getPrimeP().multiply(priv.getPrimeQ()).equals(priv.getModulus())
                + " " + priv.getPrimeQ().multiply(priv.getCrtCoefficient()).mod(priv.getPrimeP()));
        PrivateKey plain = rsa.generatePrivate(new RSAPrivateKeySpec(priv.getModulus(), priv.getPrivateExponent()));
        System.out.println("non-CRT: " + (plain instanceof RSAPrivateCrtKey) + " " + hex(plain.getEncoded()));
        PrivateKey plainAgain = rsa.generatePrivate(new PKCS8EncodedKeySpec(plain.getEncoded()));
        System.out.println("non-CRT decoded: " + (plainAgain instanceof RSAPrivateCrtKey) + " " + plainAgain.equals(plain)
                + " " + (plainAgain.hashCode() == plain.hashCode()) + " " + plain.equals(priv));
        Class<?>[][] specs = {
            {RSAPublicKeySpec.class}, {X509EncodedKeySpec.class}, {KeySpec.class},
            {RSAPrivateCrtKeySpec.class, null}, {RSAPrivateKeySpec.class, null}, {PKCS8EncodedKeySpec.class, null},
        };
        for (Class<?>[] row : specs) {
            @SuppressWarnings("unchecked")
            Class<KeySpec> c = (Class<KeySpec>) row[0];
            Key key = row.length == 1 ? pub : priv;
            check("getKeySpec " + c.getSimpleName() + (row.length == 1 ? " public" : " private"), () -> {
                KeySpec spec = rsa.getKeySpec(key, c);
                Key back = row.length == 1 ? rsa.generatePublic(spec) : rsa.generatePrivate(spec);
                return spec.getClass().getSimpleName() + " " + back.equals(key);
            });
        }
        check("getKeySpec CRT of non-CRT", () -> rsa.getKeySpec(plain, RSAPrivateCrtKeySpec.class));
        RSAPublicKey foreign = new RSAPublicKey() {
            public BigInteger getPublicExponent() {
                return pub.getPublicExponent();
            }

            public BigInteger getModulus() {
                return pub.getModulus();
            }

            public String getAlgorithm() {
                return "RSA";
            }

            public String getFormat() {
                return null;
            }

            public byte[] getEncoded() {
                return null;
            }
        };
        check("translate foreign public", () -> hex(rsa.translateKey(foreign).getEncoded()).equals(hex(pub.getEncoded())));
        check("translate own", () -> rsa.translateKey(priv) == priv);
        check("translate AES", () -> rsa.translateKey(new SecretKeySpec(new byte[16], "AES")));
        check("translate null", () -> rsa.translateKey(null));
        check("public from PKCS8", () -> rsa.generatePublic(new PKCS8EncodedKeySpec(priv.getEncoded())));
        check("private from X509", () -> rsa.generatePrivate(new X509EncodedKeySpec(pub.getEncoded())));
        check("public from null", () -> rsa.generatePublic(null));
        check("bad X509", true, () -> rsa.generatePublic(new X509EncodedKeySpec(new byte[] {0x30, 0x03, 2, 1, 0})).getClass());
        check("encoded spec formats", () -> new X509EncodedKeySpec(new byte[1]).getFormat() + " "
                + new PKCS8EncodedKeySpec(new byte[1]).getFormat());
        check("factory by OID", () -> KeyFactory.getInstance("1.2.840.113549.1.1.1").generatePublic(
                new X509EncodedKeySpec(pub.getEncoded())).equals(pub));
    }

    static final String[] SIGNATURES = {"MD5withRSA", "SHA1withRSA", "SHA224withRSA", "SHA256withRSA", "SHA384withRSA",
        "SHA512withRSA"};

    static void signatures() throws Exception {
        System.out.println("== signatures");
        for (String alg : SIGNATURES) {
            Signature s = Signature.getInstance(alg);
            s.initSign(priv);
            s.update(MESSAGE);
            byte[] sig = s.sign();
            System.out.println(alg + " " + hex(sig));
            s.initVerify(pub);
            s.update(MESSAGE);
            boolean good = s.verify(sig);
            s.update(MESSAGE, 1, MESSAGE.length - 1);
            boolean shortened = s.verify(sig);
            ByteBuffer direct = ByteBuffer.allocateDirect(MESSAGE.length);
            direct.put(MESSAGE).flip();
            s.update(direct);
            byte[] flipped = sig.clone();
            flipped[flipped.length - 1] ^= 1;
            boolean tampered = s.verify(flipped);
            s.update(ByteBuffer.wrap(MESSAGE));
            byte[] padded = new byte[sig.length + 4];
            System.arraycopy(sig, 0, padded, 2, sig.length);
            System.out.println("  verify " + good + " shortened " + shortened + " tampered " + tampered
                    + " offset " + s.verify(padded, 2, sig.length));
        }
        Signature s = Signature.getInstance("SHA256withRSA");
        s.initVerify(pub);
        s.update(MESSAGE);
        System.out.println("JDK signature verifies: " + s.verify(unhex(JDK_SHA256_SIGNATURE)));
        s.initSign(priv);
        s.update(MESSAGE);
        byte[] out = new byte[140];
        int n = s.sign(out, 6, 130);
        System.out.println("sign into buffer: " + n + " " + hex(java.util.Arrays.copyOfRange(out, 6, 6 + n))
                .equals(JDK_SHA256_SIGNATURE) + " " + s);
        s.initSign(plainKey());
        s.update(MESSAGE);
        System.out.println("non-CRT key signs the same: " + hex(s.sign()).equals(JDK_SHA256_SIGNATURE));
        System.out.println("by OID: " + Signature.getInstance("1.2.840.113549.1.1.11").getAlgorithm() + " "
                + Signature.getInstance("sha256WithRSA").getAlgorithm() + " " + s.getParameters());
    }

    static void errors() throws Exception {
        System.out.println("== errors");
        check("KeyFactory unknown", () -> KeyFactory.getInstance("Foo"));
        check("KeyFactory null", () -> KeyFactory.getInstance(null));
        check("KeyPairGenerator unknown", () -> KeyPairGenerator.getInstance("Foo"));
        check("KeyPairGenerator no provider", () -> KeyPairGenerator.getInstance("RSA", ""));
        check("KeyPairGenerator unknown provider", () -> KeyPairGenerator.getInstance("RSA", "Nope"));
        check("Signature unknown", () -> Signature.getInstance("SHA256withFoo"));
        check("Cipher bad mode", () -> Cipher.getInstance("RSA/CBC/PKCS1Padding"));
        check("Cipher bad padding", () -> Cipher.getInstance("RSA/ECB/PKCS5Padding"));
        Object[][] sizes = {{511, null}, {65537, null}};
        for (Object[] row : sizes) {
            check("keysize " + row[0], true, () -> {
                KeyPairGenerator.getInstance("RSA").initialize((Integer) row[0]);
                return null;
            });
        }
        BigInteger[] exponents = {BigInteger.valueOf(1), BigInteger.valueOf(4), BigInteger.valueOf(2)};
        for (BigInteger e : exponents) {
            check("exponent " + e, true, () -> {
                KeyPairGenerator.getInstance("RSA").initialize(new RSAKeyGenParameterSpec(512, e));
                return null;
            });
        }
        check("generator spec", () -> {
            KeyPairGenerator.getInstance("RSA").initialize(new IvParameterSpec(new byte[1]));
            return null;
        });
        check("update uninitialised", () -> {
            Signature.getInstance("SHA256withRSA").update((byte) 1);
            return null;
        });
        check("sign uninitialised", () -> Signature.getInstance("SHA256withRSA").sign());
        check("verify uninitialised", () -> Signature.getInstance("SHA256withRSA").verify(new byte[1]));
        check("sign after initVerify", () -> {
            Signature s = Signature.getInstance("SHA256withRSA");
            s.initVerify(pub);
            return s.sign();
        });
        check("initVerify null", () -> {
            Signature.getInstance("SHA256withRSA").initVerify((PublicKey) null);
            return null;
        });
        check("initSign null", () -> {
            Signature.getInstance("SHA256withRSA").initSign(null);
            return null;
        });
        check("sign into short buffer", () -> {
            Signature s = Signature.getInstance("SHA256withRSA");
            s.initSign(priv);
            return s.sign(new byte[10], 0, 10);
        });
        check("sign into null buffer", () -> {
            Signature s = Signature.getInstance("SHA256withRSA");
            s.initSign(priv);
            return s.sign(null, 0, 128);
        });
        check("SHA512withRSA on 512 bits", () -> {
            Signature s = Signature.getInstance("SHA512withRSA");
            s.initSign(rsa.generatePrivate(new RSAPrivateKeySpec(BigInteger.ONE.shiftLeft(511).setBit(0),
                    BigInteger.valueOf(3))));
            return null;
        });
        check("verify wrong length", true, () -> {
            Signature s = Signature.getInstance("SHA256withRSA");
            s.initVerify(pub);
            return s.verify(new byte[3]);
        });
        byte[] ones = new byte[128];
        java.util.Arrays.fill(ones, (byte) -1);
        check("verify value above modulus", () -> {
            Signature s = Signature.getInstance("SHA256withRSA");
            s.initVerify(pub);
            return s.verify(ones);
        });
        check("verify zero", () -> {
            Signature s = Signature.getInstance("SHA256withRSA");
            s.initVerify(pub);
            return s.verify(new byte[128]);
        });
        Object[][] cipherErrors = {
            {"RSA/ECB/PKCS1Padding", Cipher.ENCRYPT_MODE, pub, 118, false},
            {"RSA/ECB/NoPadding", Cipher.ENCRYPT_MODE, pub, 129, false},
            {"RSA/ECB/OAEPWithSHA-1AndMGF1Padding", Cipher.ENCRYPT_MODE, pub, 87, false},
            {"RSA/ECB/OAEPWithSHA-256AndMGF1Padding", Cipher.ENCRYPT_MODE, pub, 63, false},
            {"RSA/ECB/PKCS1Padding", Cipher.DECRYPT_MODE, priv, 129, false},
            {"RSA/ECB/NoPadding", Cipher.ENCRYPT_MODE, pub, -1, false},
            {"RSA/ECB/PKCS1Padding", Cipher.DECRYPT_MODE, priv, 128, true},
            {"RSA/ECB/OAEPWithSHA-1AndMGF1Padding", Cipher.DECRYPT_MODE, priv, 128, true},
        };
        for (Object[] row : cipherErrors) {
            int len = (Integer) row[3];
            check("cipher " + row[0] + " mode " + row[1] + " input " + len, (Boolean) row[4], () -> {
                Cipher c = Cipher.getInstance((String) row[0]);
                c.init((Integer) row[1], (Key) row[2]);
                return c.doFinal(len < 0 ? ones : new byte[len]);
            });
        }
        check("cipher with AES key", () -> {
            Cipher.getInstance("RSA/ECB/PKCS1Padding").init(Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[16], "AES"));
            return null;
        });
        check("OAEP encrypt with private key", () -> {
            Cipher.getInstance("RSA/ECB/OAEPPadding").init(Cipher.ENCRYPT_MODE, priv);
            return null;
        });
        check("OAEP decrypt with public key", () -> {
            Cipher.getInstance("RSA/ECB/OAEPPadding").init(Cipher.DECRYPT_MODE, pub);
            return null;
        });
        check("OAEP with IV", () -> {
            Cipher.getInstance("RSA/ECB/OAEPPadding").init(Cipher.ENCRYPT_MODE, pub, new IvParameterSpec(new byte[16]));
            return null;
        });
        check("PKCS1 with IV", () -> {
            Cipher.getInstance("RSA/ECB/PKCS1Padding").init(Cipher.ENCRYPT_MODE, pub, new IvParameterSpec(new byte[16]));
            return null;
        });
        check("OAEP unknown digest", () -> {
            Cipher.getInstance("RSA/ECB/OAEPPadding").init(Cipher.ENCRYPT_MODE, pub,
                    new OAEPParameterSpec("SHA-999", "MGF1", MGF1ParameterSpec.SHA1, PSource.PSpecified.DEFAULT));
            return null;
        });
        check("OAEP unknown MGF", () -> {
            Cipher.getInstance("RSA/ECB/OAEPPadding").init(Cipher.ENCRYPT_MODE, pub,
                    new OAEPParameterSpec("SHA-256", "MGF2", MGF1ParameterSpec.SHA1, PSource.PSpecified.DEFAULT));
            return null;
        });
        check("OAEP SHA-512 on 1024 bits", () -> {
            Cipher.getInstance("RSA/ECB/OAEPPadding").init(Cipher.ENCRYPT_MODE, pub,
                    new OAEPParameterSpec("SHA-512", "MGF1", MGF1ParameterSpec.SHA1, PSource.PSpecified.DEFAULT));
            return null;
        });
        check("OAEP null digest", () -> new OAEPParameterSpec(null, "MGF1", null, PSource.PSpecified.DEFAULT));
        check("wrap too long", () -> {
            Cipher c = Cipher.getInstance("RSA/ECB/PKCS1Padding");
            c.init(Cipher.WRAP_MODE, pub);
            return c.wrap(new SecretKeySpec(new byte[118], "AES"));
        });
        check("unwrap garbage", true, () -> {
            Cipher c = Cipher.getInstance("RSA/ECB/PKCS1Padding");
            c.init(Cipher.UNWRAP_MODE, priv);
            return c.unwrap(new byte[128], "AES", Cipher.SECRET_KEY);
        });
        check("unwrap unknown algorithm", () -> {
            Cipher c = Cipher.getInstance("RSA/ECB/PKCS1Padding");
            c.init(Cipher.WRAP_MODE, pub);
            byte[] w = c.wrap(new SecretKeySpec(new byte[16], "AES"));
            c.init(Cipher.UNWRAP_MODE, priv);
            return c.unwrap(w, "Foo", Cipher.PRIVATE_KEY);
        });
        check("KeyRep null", () -> new KeyRep(null, "RSA", "X.509", new byte[0]));
        check("private key destroy", () -> {
            priv.destroy();
            return null;
        });
        check("private key destroyed", () -> priv.isDestroyed());
    }

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
    }

    static void serialization() throws Exception {
        System.out.println("== serialization");
        check("public key", () -> roundTrip(pub).equals(pub));
        check("private key", () -> {
            Object o = roundTrip(priv);
            return o.equals(priv) + " " + (o instanceof RSAPrivateCrtKey);
        });
        check("non-CRT private key", () -> roundTrip(plainKey()) instanceof RSAPrivateKey);
        Object[][] reps = {
            {KeyRep.Type.SECRET, "AES", "RAW", new byte[16]},
            {KeyRep.Type.SECRET, "AES", "X", new byte[1]},
            {KeyRep.Type.PUBLIC, "RSA", "x.509", pub.getEncoded()},
            {KeyRep.Type.PUBLIC, "Foo", "X.509", new byte[1]},
            {KeyRep.Type.PRIVATE, "RSA", "PKCS#8", new byte[] {0x30, 0}},
        };
        for (Object[] row : reps) {
            check("KeyRep " + row[0] + " " + row[1] + " " + row[2], true, () -> {
                Object o = roundTrip(new KeyRep((KeyRep.Type) row[0], (String) row[1], (String) row[2], (byte[]) row[3]));
                return ((Key) o).getAlgorithm() + " " + ((Key) o).getFormat() + " " + hex(((Key) o).getEncoded());
            });
        }
        check("KeyRep cause", () -> {
            try {
                roundTrip(new KeyRep(KeyRep.Type.PUBLIC, "Foo", "X.509", new byte[1]));
                return "resolved";
            } catch (java.io.NotSerializableException e) {
                return e.getMessage() + " / " + e.getCause();
            }
        });
        check("KeyPair", () -> ((KeyPair) roundTrip(new KeyPair(pub, priv))).getPublic().equals(pub));
        check("SignedObject", () -> {
            SignedObject so = new SignedObject("payload", priv, Signature.getInstance("SHA256withRSA"));
            SignedObject back = (SignedObject) roundTrip(so);
            return so.getAlgorithm() + " " + so.getSignature().length + " " + back.getObject() + " "
                    + back.verify(pub, Signature.getInstance("SHA256withRSA")) + " "
                    + so.verify(pub, Signature.getInstance("SHA1withRSA"));
        });
        check("GuardedObject open", () -> new GuardedObject("open", null).getObject());
        check("GuardedObject guarded", () -> new GuardedObject("closed", o -> {
            throw new SecurityException("no access to " + o);
        }).getObject());
    }
}
