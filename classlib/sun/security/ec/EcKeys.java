package sun.security.ec;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.KeyRep;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.interfaces.ECPrivateKey;
import java.security.interfaces.ECPublicKey;
import java.security.spec.ECParameterSpec;
import java.security.spec.ECPoint;
import java.util.Arrays;
import java.util.List;
import sun.security.util.Der;

/** Elliptic-curve keys on the named curves, with their X.509 and PKCS #8 encodings. */
public final class EcKeys {
    /** id-ecPublicKey. */
    public static final String EC_PUBLIC_KEY = "1.2.840.10045.2.1";

    private EcKeys() {
    }

    private static byte[] algorithmId(NamedCurve c) {
        return Der.encode(Der.SEQUENCE, Der.concat(Der.encodeOid(EC_PUBLIC_KEY), c.encoded()));
    }

    /** The value as exactly n unsigned big-endian bytes. */
    static byte[] fixed(BigInteger v, int n) {
        byte[] b = v.toByteArray();
        byte[] out = new byte[n];
        int len = Math.min(b.length, n);
        System.arraycopy(b, b.length - len, out, n - len, len);
        return out;
    }

    static NamedCurve curve(ECParameterSpec params) throws InvalidKeyException {
        if (params == null) {
            throw new InvalidKeyException("EC key parameters must not be null");
        }
        NamedCurve c = NamedCurve.of(params);
        if (c == null) {
            throw new InvalidKeyException("Unsupported curve: " + params);
        }
        return c;
    }

    /** The algorithm identifier's curve of an encoded key. */
    private static NamedCurve algorithm(Der id) throws IOException, InvalidKeyException {
        List<Der> alg = id.children(Der.SEQUENCE);
        if (alg.size() != 2 || !alg.get(0).oid().equals(EC_PUBLIC_KEY)) {
            throw new InvalidKeyException("not an EC key");
        }
        return NamedCurve.decode(alg.get(1));
    }

    /** The public key of point w on the curve; a point off the curve is refused. */
    public static Public publicKey(ECPoint w, ECParameterSpec params) throws InvalidKeyException {
        NamedCurve c = curve(params);
        if (w == null || !new EcMath(c).onCurve(w)) {
            throw new InvalidKeyException("Point is not on curve");
        }
        return new Public(w, c);
    }

    public static Public decodePublic(byte[] spki) throws InvalidKeyException {
        try {
            List<Der> info = Der.parse(spki).children(Der.SEQUENCE);
            if (info.size() != 2) {
                throw new InvalidKeyException("malformed public key");
            }
            NamedCurve c = algorithm(info.get(0));
            byte[] pt = info.get(1).bits();
            int n = c.fieldBytes;
            if (pt.length != 1 + 2 * n || pt[0] != 4) {
                throw new InvalidKeyException("Only uncompressed point format supported");
            }
            return publicKey(new ECPoint(new BigInteger(1, Arrays.copyOfRange(pt, 1, 1 + n)),
                    new BigInteger(1, Arrays.copyOfRange(pt, 1 + n, 1 + 2 * n))), c);
        } catch (IOException e) {
            throw new InvalidKeyException("Invalid EC key", e);
        }
    }

    /** The private key of scalar s, which must lie in [1, n-1]. */
    public static Private privateKey(BigInteger s, ECParameterSpec params) throws InvalidKeyException {
        NamedCurve c = curve(params);
        if (s == null || s.signum() <= 0 || s.compareTo(c.getOrder()) >= 0) {
            throw new InvalidKeyException("Invalid EC private key value");
        }
        return new Private(s, c);
    }

    public static Private decodePrivate(byte[] pkcs8) throws InvalidKeyException {
        try {
            List<Der> info = Der.parse(pkcs8).children(Der.SEQUENCE);
            if (info.size() < 3 || info.get(0).integer().signum() != 0) {
                throw new InvalidKeyException("invalid key format");
            }
            NamedCurve c = algorithm(info.get(1));
            List<Der> key = Der.parse(info.get(2).expect(Der.OCTET_STRING).content()).children(Der.SEQUENCE);
            if (key.size() < 2 || !key.get(0).integer().equals(BigInteger.ONE)) {
                throw new InvalidKeyException("Version must be 1");
            }
            return privateKey(new BigInteger(1, key.get(1).expect(Der.OCTET_STRING).content()), c);
        } catch (IOException e) {
            throw new InvalidKeyException("Invalid EC private key", e);
        }
    }

    /** Whether two keys' parameters are the same curve. */
    static boolean sameCurve(ECParameterSpec a, ECParameterSpec b) {
        return NamedCurve.of(a) != null && NamedCurve.of(a) == NamedCurve.of(b);
    }

    /**
     * What both kinds of EC key share: the curve and the encoding, which decides equality (with a key
     * of the same kind) and travels through object streams as a KeyRep.
     */
    private abstract static class EcKey implements java.security.Key {
        private static final long serialVersionUID = 1L;
        final NamedCurve curve;
        final byte[] encoded;
        private final KeyRep.Type type;

        EcKey(NamedCurve curve, byte[] encoded, KeyRep.Type type) {
            this.curve = curve;
            this.encoded = encoded;
            this.type = type;
        }

        public ECParameterSpec getParams() {
            return curve;
        }

        NamedCurve curve() {
            return curve;
        }

        public String getAlgorithm() {
            return "EC";
        }

        public byte[] getEncoded() {
            return encoded.clone();
        }

        public boolean equals(Object o) {
            if (o == this) {
                return true;
            }
            boolean sameKind = type == KeyRep.Type.PUBLIC ? o instanceof PublicKey : o instanceof PrivateKey;
            return sameKind && Arrays.equals(encoded, ((java.security.Key) o).getEncoded());
        }

        public int hashCode() {
            return Arrays.hashCode(encoded);
        }

        Object writeReplace() {
            return new KeyRep(type, "EC", getFormat(), encoded);
        }
    }

    /** An EC public key: the uncompressed point in a SubjectPublicKeyInfo with the curve's identifier. */
    public static final class Public extends EcKey implements ECPublicKey {
        private static final long serialVersionUID = 1L;
        private final ECPoint w;

        Public(ECPoint w, NamedCurve curve) {
            super(curve, encodePublic(w, curve), KeyRep.Type.PUBLIC);
            this.w = w;
        }

        private static byte[] encodePublic(ECPoint w, NamedCurve curve) {
            byte[] pt = Der.concat(new byte[] {0, 4}, fixed(w.getAffineX(), curve.fieldBytes),
                    fixed(w.getAffineY(), curve.fieldBytes));
            return Der.encode(Der.SEQUENCE, Der.concat(algorithmId(curve), Der.encode(Der.BIT_STRING, pt)));
        }

        public ECPoint getW() {
            return w;
        }

        public String getFormat() {
            return "X.509";
        }

        public String toString() {
            return "EC public key, " + curve.getCurve().getField().getFieldSize() + " bits\n  public x coord: "
                    + w.getAffineX() + "\n  public y coord: " + w.getAffineY() + "\n  parameters: " + curve;
        }
    }

    /**
     * An EC private key: version 1 ECPrivateKey with the scalar as many bytes as a field element,
     * in a PrivateKeyInfo. Its toString is Object's: the scalar is never printed.
     */
    public static final class Private extends EcKey implements ECPrivateKey {
        private static final long serialVersionUID = 1L;
        private final BigInteger s;

        Private(BigInteger s, NamedCurve curve) {
            super(curve, encodePrivate(s, curve), KeyRep.Type.PRIVATE);
            this.s = s;
        }

        private static byte[] encodePrivate(BigInteger s, NamedCurve curve) {
            byte[] key = Der.encode(Der.SEQUENCE, Der.concat(Der.encode(Der.INTEGER, new byte[] {1}),
                    Der.encode(Der.OCTET_STRING, fixed(s, curve.fieldBytes))));
            return Der.encode(Der.SEQUENCE, Der.concat(Der.encode(Der.INTEGER, new byte[] {0}),
                    algorithmId(curve), Der.encode(Der.OCTET_STRING, key)));
        }

        public BigInteger getS() {
            return s;
        }

        public String getFormat() {
            return "PKCS#8";
        }
    }

    /** Ours for any EC key object (another provider's too); InvalidKeyException for other keys. */
    static Public toPublic(Object key) throws InvalidKeyException {
        if (key instanceof Public) {
            return (Public) key;
        }
        if (key instanceof ECPublicKey) {
            ECPublicKey k = (ECPublicKey) key;
            return publicKey(k.getW(), k.getParams());
        }
        throw new InvalidKeyException("Key must be an ECPublicKey");
    }

    static Private toPrivate(Object key) throws InvalidKeyException {
        if (key instanceof Private) {
            return (Private) key;
        }
        if (key instanceof ECPrivateKey) {
            ECPrivateKey k = (ECPrivateKey) key;
            return privateKey(k.getS(), k.getParams());
        }
        throw new InvalidKeyException("Key must be an ECPrivateKey");
    }
}
