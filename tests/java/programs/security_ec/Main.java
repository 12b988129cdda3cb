import java.math.BigInteger;
import java.nio.charset.StandardCharsets;
import java.security.AlgorithmParameters;
import java.security.InvalidKeyException;
import java.security.KeyFactory;
import java.security.KeyPair;
import java.security.KeyPairGenerator;
import java.security.MessageDigest;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.Signature;
import java.security.SignatureException;
import java.security.interfaces.ECPrivateKey;
import java.security.interfaces.ECPublicKey;
import java.security.spec.ECField;
import java.security.spec.ECFieldF2m;
import java.security.spec.ECFieldFp;
import java.security.spec.ECGenParameterSpec;
import java.security.spec.ECParameterSpec;
import java.security.spec.ECPoint;
import java.security.spec.ECPrivateKeySpec;
import java.security.spec.ECPublicKeySpec;
import java.security.spec.EllipticCurve;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.X509EncodedKeySpec;
import java.util.Arrays;
import javax.crypto.KeyAgreement;

/** Elliptic curves: parameter classes, named curves, EC keys and encodings, ECDSA and ECDH. */
public class Main {
    interface Action {
        Object run() throws Exception;
    }

    static void check(String label, Action a) {
        try {
            System.out.println(label + ": " + a.run());
        } catch (Exception e) {
            System.out.println(label + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    /** Where the texts of a failure are the provider's own: only the exception's class. */
    static void checkClass(String label, Action a) {
        try {
            System.out.println(label + ": " + a.run());
        } catch (Exception e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    static final BigInteger SEVEN = BigInteger.valueOf(7);

    public static void main(String[] args) throws Exception {
        specs();
        curves();
        keys();
        signatures();
        agreement();
    }

    static void specs() {
        EllipticCurve small = new EllipticCurve(new ECFieldFp(SEVEN), BigInteger.ONE, BigInteger.ONE);
        check("Fp(0)", () -> new ECFieldFp(BigInteger.ZERO));
        check("F2m(0)", () -> new ECFieldF2m(0));
        check("F2m ks of 2", () -> new ECFieldF2m(5, new int[] {3, 1}));
        check("F2m ks ascending", () -> new ECFieldF2m(5, new int[] {1, 3, 2}));
        check("F2m rp of 2 terms", () -> new ECFieldF2m(5, BigInteger.valueOf(3)));
        check("F2m ks to rp", () -> new ECFieldF2m(5, new int[] {2}).getReductionPolynomial());
        check("F2m rp to ks", () -> Arrays.toString(new ECFieldF2m(163, BigInteger.ONE.shiftLeft(163)
                .or(BigInteger.valueOf(0xc9))).getMidTermsOfReductionPolynomial()));
        check("F2m normal basis ks", () -> new ECFieldF2m(5).getMidTermsOfReductionPolynomial());
        check("field sizes", () -> new ECFieldFp(SEVEN).getFieldSize() + " " + new ECFieldF2m(163).getFieldSize());
        check("curve a == p", () -> new EllipticCurve(new ECFieldFp(SEVEN), SEVEN, BigInteger.ONE));
        check("curve a < 0", () -> new EllipticCurve(new ECFieldFp(SEVEN), BigInteger.valueOf(-1), BigInteger.ONE));
        check("curve b too wide", () -> new EllipticCurve(new ECFieldF2m(3), BigInteger.ONE, BigInteger.valueOf(8)));
        ECPoint one = new ECPoint(BigInteger.ONE, BigInteger.ONE);
        check("point null", () -> new ECPoint(null, BigInteger.ONE));
        check("public spec at infinity", () -> new ECPublicKeySpec(ECPoint.POINT_INFINITY, null));
        check("public spec at infinity with parameters", () -> new ECPublicKeySpec(ECPoint.POINT_INFINITY,
                new ECParameterSpec(small, one, BigInteger.ONE, 1)));
        check("order 0", () -> new ECParameterSpec(small, one, BigInteger.ZERO, 1));
        check("cofactor 0", () -> new ECParameterSpec(small, one, BigInteger.ONE, 0));
        check("gen spec null", () -> new ECGenParameterSpec(null));
        check("hash codes", () -> new ECPoint(BigInteger.ONE, BigInteger.TEN).hashCode() + " "
                + new ECFieldFp(SEVEN).hashCode() + " " + new ECFieldF2m(5, new int[] {2}).hashCode() + " "
                + new ECFieldF2m(5).hashCode() + " " + small.hashCode() + " " + ECPoint.POINT_INFINITY.hashCode());
        check("equality", () -> one.equals(new ECPoint(BigInteger.ONE, BigInteger.ONE)) + " "
                + one.equals(ECPoint.POINT_INFINITY) + " " + ECPoint.POINT_INFINITY.equals(one) + " "
                + small.equals(new EllipticCurve(new ECFieldFp(SEVEN), BigInteger.ONE, BigInteger.ONE,
                        new byte[] {9})) + " " + new ECFieldF2m(5, new int[] {2}).equals(new ECFieldF2m(5)));
        byte[] seed = {1, 2};
        EllipticCurve seeded = new EllipticCurve(new ECFieldFp(SEVEN), BigInteger.ONE, BigInteger.ONE, seed);
        seed[0] = 9;
        check("seed copied", () -> seeded.getSeed()[0] + " " + small.getSeed());
    }

    static void curves() throws Exception {
        KeyPairGenerator g = KeyPairGenerator.getInstance("EC");
        String[] names = {"secp256r1", "NIST P-256", "X9.62 prime256v1", "1.2.840.10045.3.1.7", "secp384r1",
            "NIST P-384", "1.3.132.0.34", "secp521r1", "NIST P-521", "prime256v1", "P-256", "nosuchcurve"};
        for (String name : names) {
            check("curve " + name, () -> {
                g.initialize(new ECGenParameterSpec(name));
                AlgorithmParameters ap = AlgorithmParameters.getInstance("EC");
                ap.init(new ECGenParameterSpec(name));
                return ap + " " + Hex.hex(ap.getEncoded()) + " "
                        + ap.getParameterSpec(ECGenParameterSpec.class).getName();
            });
        }
        check("key size 100", () -> {
            g.initialize(100);
            return "accepted";
        });
        // one generated pair (curve arithmetic is slow on a debug build)
        for (int size : new int[] {256}) {
            check("generated " + size, () -> {
                g.initialize(size);
                KeyPair kp = g.generateKeyPair();
                ECPublicKey pub = (ECPublicKey) kp.getPublic();
                ECPrivateKey priv = (ECPrivateKey) kp.getPrivate();
                Signature s = Signature.getInstance("SHA256withECDSA");
                s.initSign(priv);
                s.update(new byte[] {1, 2, 3});
                byte[] sig = s.sign();
                s.initVerify(pub);
                s.update(new byte[] {1, 2, 3});
                return pub.getParams() + " " + pub.getFormat() + " " + priv.getFormat() + " "
                        + pub.getEncoded().length + " " + priv.getEncoded().length + " verifies " + s.verify(sig)
                        + " s in range " + (priv.getS().signum() > 0
                        && priv.getS().compareTo(priv.getParams().getOrder()) < 0);
            });
        }
        AlgorithmParameters ap = AlgorithmParameters.getInstance("EC");
        ap.init(Hex.unhex("06052b81040023"));
        ECParameterSpec p521 = ap.getParameterSpec(ECParameterSpec.class);
        System.out.println("decoded parameters: " + ap + " order bits " + p521.getOrder().bitLength()
                + " field bits " + p521.getCurve().getField().getFieldSize());
        ECField f = p521.getCurve().getField();
        check("explicit parameters", () -> {
            AlgorithmParameters q = AlgorithmParameters.getInstance("EC");
            q.init(new ECParameterSpec(new EllipticCurve(f, p521.getCurve().getA(), p521.getCurve().getB()),
                    p521.getGenerator(), p521.getOrder(), 1));
            return q;
        });
        checkClass("unknown curve identifier", () -> {
            AlgorithmParameters q = AlgorithmParameters.getInstance("EC");
            q.init(Hex.unhex("06052b81040063"));
            return q;
        });
    }

    static final KeyFactory EC;

    static {
        try {
            EC = KeyFactory.getInstance("EC");
        } catch (Exception e) {
            throw new ExceptionInInitializerError(e);
        }
    }

    static PrivateKey privateKey(String hex) throws Exception {
        return EC.generatePrivate(new PKCS8EncodedKeySpec(Hex.unhex(hex)));
    }

    static PublicKey publicKey(String hex) throws Exception {
        return EC.generatePublic(new X509EncodedKeySpec(Hex.unhex(hex)));
    }

    static void keys() throws Exception {
        String[][] pairs = {{EcFixture.A_PRIVATE, EcFixture.A_PUBLIC}, {EcFixture.P521_PRIVATE, EcFixture.P521_PUBLIC}};
        for (String[] pair : pairs) {
            ECPrivateKey priv = (ECPrivateKey) privateKey(pair[0]);
            ECPublicKey pub = (ECPublicKey) publicKey(pair[1]);
            System.out.println("encodings kept: " + Hex.hex(priv.getEncoded()).equals(pair[0]) + " "
                    + Hex.hex(pub.getEncoded()).equals(pair[1]) + " " + priv.getAlgorithm() + " " + pub.getParams());
            // the same keys made from their values encode to the same bytes as the reference's
            PrivateKey fromS = EC.generatePrivate(new ECPrivateKeySpec(priv.getS(), priv.getParams()));
            PublicKey fromW = EC.generatePublic(new ECPublicKeySpec(pub.getW(), pub.getParams()));
            System.out.println("from values: " + Hex.hex(fromS.getEncoded()).equals(pair[0]) + " "
                    + Hex.hex(fromW.getEncoded()));
            ECPublicKeySpec ws = EC.getKeySpec(pub, ECPublicKeySpec.class);
            ECPrivateKeySpec ss = EC.getKeySpec(priv, ECPrivateKeySpec.class);
            System.out.println("key specs: " + ws.getW().equals(pub.getW()) + " " + ss.getS().equals(priv.getS())
                    + " " + Hex.hex(EC.getKeySpec(pub, X509EncodedKeySpec.class).getEncoded()).equals(pair[1]));
            String text = priv.toString();
            System.out.println("private text shows no secret: " + !(text.contains(priv.getS().toString())
                    || text.contains(priv.getS().toString(16))));
            System.out.println("equal keys: " + fromS.equals(priv) + " " + (fromW.hashCode() == pub.hashCode()));
        }
        ECPublicKey a = (ECPublicKey) publicKey(EcFixture.A_PUBLIC);
        checkClass("X.509 key with a compressed point", () -> {
            byte[] enc = a.getEncoded();
            enc[26] = 2;
            return publicKey(Hex.hex(enc));
        });
        checkClass("X.509 key truncated", () -> publicKey(EcFixture.A_PUBLIC.substring(0, 100)));
        checkClass("PKCS #8 key of RSA", () -> EC.generatePrivate(new PKCS8EncodedKeySpec(new byte[] {0x30, 0})));
        check("RSA spec", () -> EC.generatePublic(new java.security.spec.RSAPublicKeySpec(BigInteger.TEN,
                BigInteger.ONE)).getClass().getName());
    }

    /** A key of another provider: any ECPublicKey, here one whose point may be off its curve. */
    static ECPublicKey foreign(ECPoint w, ECParameterSpec params) {
        return new ECPublicKey() {
            public ECPoint getW() {
                return w;
            }

            public ECParameterSpec getParams() {
                return params;
            }

            public String getAlgorithm() {
                return "EC";
            }

            public String getFormat() {
                return null;
            }

            public byte[] getEncoded() {
                return null;
            }
        };
    }

    static void signatures() throws Exception {
        byte[] msg = EcFixture.MESSAGE.getBytes(StandardCharsets.UTF_8);
        byte[] hash = MessageDigest.getInstance("SHA-256").digest(msg);
        String[][] keys = {{EcFixture.A_PRIVATE, EcFixture.A_PUBLIC}};
        String[][] sigs = {EcFixture.A_SIGNATURES};
        for (int k = 0; k < keys.length; k++) {
            PrivateKey priv = privateKey(keys[k][0]);
            PublicKey pub = publicKey(keys[k][1]);
            for (int i = 0; i < EcFixture.ALGORITHMS.length; i++) {
                String alg = EcFixture.ALGORITHMS[i];
                byte[] data = alg.startsWith("NONE") ? hash : msg;
                Signature v = Signature.getInstance(alg);
                v.initVerify(pub);
                v.update(data);
                boolean reference = v.verify(Hex.unhex(sigs[k][i]));
                v.update(data);
                v.update((byte) 0);
                boolean tampered = v.verify(Hex.unhex(sigs[k][i]));
                Signature s = Signature.getInstance(alg);
                s.initSign(priv);
                s.update(data);
                byte[] ours = s.sign();
                v.update(data);
                boolean own = v.verify(ours);
                byte[] bent = ours.clone();
                bent[bent.length - 1] ^= 1;
                v.update(data);
                boolean bentOk = v.verify(bent);
                System.out.println(alg + " key " + k + ": reference " + reference + ", altered message " + tampered
                        + ", own " + own + ", altered signature " + bentOk + ", DER " + (ours[0] == 0x30));
            }
        }
        // secp521r1 is slow on a debug build: the reference's signature only
        Signature big = Signature.getInstance("SHA512withECDSA");
        big.initVerify(publicKey(EcFixture.P521_PUBLIC));
        big.update(msg);
        System.out.println("secp521r1 reference signature verifies: " + big.verify(Hex.unhex(EcFixture.P521_SIGNATURES[5])));
        PublicKey pub = publicKey(EcFixture.A_PUBLIC);
        Signature s = Signature.getInstance("SHA256withECDSA");
        check("update before init", () -> {
            s.update((byte) 1);
            return "updated";
        });
        check("sign before init", () -> s.sign());
        s.initVerify(pub);
        byte[][] bad = {{1, 2, 3}, {0x30, 6, 2, 1, 0, 2, 1, 1}, {0x30, 6, 2, 1, 1, 2, 1, 1},
            {0x30, 3, 2, 1, 1}, {0x30, 6, 2, 1, 1, 2, 1, 1, 0}};
        for (byte[] b : bad) {
            check("verify " + Hex.hex(b), () -> s.verify(b));
        }
        Signature raw = Signature.getInstance("NONEwithECDSA");
        raw.initSign(privateKey(EcFixture.A_PRIVATE));
        for (int i = 0; i < 65; i++) {
            raw.update((byte) i);
        }
        check("raw data of 65 bytes", () -> raw.sign().length);
        checkClass("sign with an RSA key", () -> {
            KeyPairGenerator rsa = KeyPairGenerator.getInstance("RSA");
            rsa.initialize(512);
            Signature t = Signature.getInstance("SHA256withECDSA");
            t.initSign(rsa.generateKeyPair().getPrivate());
            return "initialised";
        });
        ECPublicKey a = (ECPublicKey) pub;
        ECPoint off = new ECPoint(a.getW().getAffineX(), a.getW().getAffineY().add(BigInteger.ONE));
        // refused at initVerify here; a provider that takes the key must still accept no signature
        Signature t = Signature.getInstance("SHA256withECDSA");
        boolean accepted;
        try {
            t.initVerify(foreign(off, a.getParams()));
            t.update(msg);
            accepted = t.verify(Hex.unhex(EcFixture.A_SIGNATURES[3]));
        } catch (InvalidKeyException | SignatureException e) {
            accepted = false;
        }
        System.out.println("key off the curve accepted a signature: " + accepted);
    }

    static byte[] agree(PrivateKey priv, PublicKey pub) throws Exception {
        KeyAgreement ka = KeyAgreement.getInstance("ECDH");
        ka.init(priv);
        ka.doPhase(pub, true);
        return ka.generateSecret();
    }

    static void agreement() throws Exception {
        PrivateKey a = privateKey(EcFixture.A_PRIVATE);
        PrivateKey b = privateKey(EcFixture.B_PRIVATE);
        ECPublicKey aPub = (ECPublicKey) publicKey(EcFixture.A_PUBLIC);
        PublicKey bPub = publicKey(EcFixture.B_PUBLIC);
        byte[] ab = agree(a, bPub);
        byte[] ba = agree(b, aPub);
        System.out.println("ECDH secret: " + Hex.hex(ab) + " agrees " + Arrays.equals(ab, ba));
        System.out.println("ECDH with a foreign key object: "
                + Hex.hex(agree(b, foreign(aPub.getW(), aPub.getParams()))).equals(Hex.hex(ab)));
        KeyAgreement ka = KeyAgreement.getInstance("ECDH");
        System.out.println("algorithm " + ka.getAlgorithm());
        check("doPhase before init", () -> ka.doPhase(bPub, true));
        check("secret before init", () -> ka.generateSecret());
        ka.init(a);
        check("secret before doPhase", () -> ka.generateSecret());
        check("doPhase not last", () -> ka.doPhase(bPub, false));
        check("doPhase", () -> ka.doPhase(bPub, true));
        check("doPhase twice", () -> ka.doPhase(bPub, true));
        check("secret into a short buffer", () -> ka.generateSecret(new byte[40], 10));
        byte[] out = new byte[40];
        check("secret into a buffer", () -> ka.generateSecret(out, 4) + " "
                + Hex.hex(Arrays.copyOfRange(out, 4, 36)).equals(Hex.hex(ab)));
        check("secret after use", () -> ka.generateSecret());
        ka.doPhase(bPub, true);
        checkClass("secret as a key", () -> ka.generateSecret("AES"));
        ECPoint off = new ECPoint(aPub.getW().getAffineX(), aPub.getW().getAffineY().add(BigInteger.ONE));
        check("peer point off the curve", () -> agree(b, foreign(off, aPub.getParams())));
        checkClass("peer at a coordinate beyond p", () -> agree(b, foreign(new ECPoint(aPub.getW().getAffineX().add(
                ((ECFieldFp) aPub.getParams().getCurve().getField()).getP()), aPub.getW().getAffineY()),
                aPub.getParams())));
        checkClass("peer on another curve", () -> agree(b, publicKey(EcFixture.P521_PUBLIC)));
        checkClass("RSA key", () -> {
            KeyPairGenerator rsa = KeyPairGenerator.getInstance("RSA");
            rsa.initialize(512);
            KeyAgreement k = KeyAgreement.getInstance("ECDH");
            k.init(rsa.generateKeyPair().getPrivate());
            return "initialised";
        });
    }
}
