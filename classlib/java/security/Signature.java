package java.security;

import java.math.BigInteger;
import java.security.cert.Certificate;
import java.security.interfaces.RSAPublicKey;
import java.util.Arrays;
import sun.security.util.Der;
import sun.security.util.SignatureAlgorithms;

/**
 * Signature verification: RSA with PKCS #1 v1.5 padding over SHA-1, SHA-224, SHA-256, SHA-384,
 * SHA-512 or MD5 ("SHA256withRSA", ...). Signing needs private keys, which this library does not
 * have.
 */
public abstract class Signature {
    protected static final int UNINITIALIZED = 0;
    protected static final int SIGN = 2;
    protected static final int VERIFY = 3;

    protected int state = UNINITIALIZED;
    private final String algorithm;

    protected Signature(String algorithm) {
        this.algorithm = algorithm;
    }

    public static Signature getInstance(String algorithm) throws NoSuchAlgorithmException {
        if (algorithm == null) {
            throw new NullPointerException("null algorithm name");
        }
        String name = SignatureAlgorithms.signatureName(algorithm);
        if (name == null) {
            throw new NoSuchAlgorithmException(algorithm + " Signature not available");
        }
        return new RsaVerifier(algorithm, SignatureAlgorithms.digestOf(name));
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final Provider getProvider() {
        return Security.getProviders()[0];
    }

    public final void initVerify(PublicKey publicKey) throws InvalidKeyException {
        engineInitVerify(publicKey);
        state = VERIFY;
    }

    /** Verifies with the certificate's key; a critical key usage without digitalSignature is refused. */
    public final void initVerify(Certificate certificate) throws InvalidKeyException {
        if (certificate instanceof java.security.cert.X509Certificate) {
            java.security.cert.X509Certificate c = (java.security.cert.X509Certificate) certificate;
            java.util.Set<String> critical = c.getCriticalExtensionOIDs();
            if (critical != null && critical.contains("2.5.29.15")) {
                boolean[] usage = c.getKeyUsage();
                if (usage != null && !usage[0]) {
                    throw new InvalidKeyException("Wrong key usage");
                }
            }
        }
        initVerify(certificate.getPublicKey());
    }

    public final void update(byte b) throws SignatureException {
        checkState();
        engineUpdate(new byte[] {b}, 0, 1);
    }

    public final void update(byte[] data) throws SignatureException {
        update(data, 0, data.length);
    }

    public final void update(byte[] data, int off, int len) throws SignatureException {
        checkState();
        if (data == null) {
            throw new IllegalArgumentException("data is null");
        }
        if (off < 0 || len < 0 || off > data.length - len) {
            throw new IllegalArgumentException("off or len is out of bounds");
        }
        engineUpdate(data, off, len);
    }

    public final void update(java.nio.ByteBuffer data) throws SignatureException {
        checkState();
        byte[] b = new byte[data.remaining()];
        data.get(b);
        engineUpdate(b, 0, b.length);
    }

    public final byte[] sign() throws SignatureException {
        throw new SignatureException("object not initialized for signing");
    }

    public final boolean verify(byte[] signature) throws SignatureException {
        if (state != VERIFY) {
            throw new SignatureException("object not initialized for verification");
        }
        return engineVerify(signature, 0, signature.length);
    }

    public final boolean verify(byte[] signature, int offset, int length) throws SignatureException {
        if (state != VERIFY) {
            throw new SignatureException("object not initialized for verification");
        }
        if (signature == null) {
            throw new IllegalArgumentException("signature is null");
        }
        if (offset < 0 || length < 0 || offset > signature.length - length) {
            throw new IllegalArgumentException("offset or length is out of bounds");
        }
        return engineVerify(signature, offset, length);
    }

    private void checkState() throws SignatureException {
        if (state == UNINITIALIZED) {
            throw new SignatureException("object not initialized for signature or verification");
        }
    }

    public String toString() {
        String initState = state == UNINITIALIZED ? "<not initialized>"
                : state == VERIFY ? "<initialized for verifying>" : "<initialized for signing>";
        return "Signature object: " + algorithm + initState;
    }

    protected abstract void engineInitVerify(PublicKey publicKey) throws InvalidKeyException;

    protected abstract void engineUpdate(byte[] b, int off, int len) throws SignatureException;

    protected abstract boolean engineVerify(byte[] sigBytes, int offset, int length) throws SignatureException;

    /** RSA PKCS #1 v1.5 verification: the recovered block must equal the padded DigestInfo exactly. */
    private static final class RsaVerifier extends Signature {
        private final String digestName;
        private MessageDigest digest;
        private RSAPublicKey key;

        RsaVerifier(String algorithm, String digestName) {
            super(algorithm);
            this.digestName = digestName;
        }

        protected void engineInitVerify(PublicKey publicKey) throws InvalidKeyException {
            if (!(publicKey instanceof RSAPublicKey)) {
                throw new InvalidKeyException("not an RSA public key: " + publicKey);
            }
            key = (RSAPublicKey) publicKey;
            try {
                digest = MessageDigest.getInstance(digestName);
            } catch (NoSuchAlgorithmException e) {
                throw new InvalidKeyException(e);
            }
        }

        protected void engineUpdate(byte[] b, int off, int len) {
            digest.update(b, off, len);
        }

        protected boolean engineVerify(byte[] sig, int off, int len) throws SignatureException {
            byte[] hash = digest.digest();
            BigInteger n = key.getModulus();
            int k = (n.bitLength() + 7) / 8;
            if (len != k) {
                throw new SignatureException("Signature length not correct: got " + len + " but was expecting " + k);
            }
            BigInteger s = new BigInteger(1, Arrays.copyOfRange(sig, off, off + len));
            if (s.compareTo(n) >= 0) {
                throw new SignatureException("Signature value out of range");
            }
            byte[] em = toBytes(s.modPow(key.getPublicExponent(), n), k);
            byte[] algId = Der.encode(Der.SEQUENCE,
                    Der.concat(Der.encodeOid(SignatureAlgorithms.digestOid(digestName)), new byte[] {5, 0}));
            byte[] digestInfo = Der.encode(Der.SEQUENCE, Der.concat(algId, Der.encode(Der.OCTET_STRING, hash)));
            return digestInfo.length <= k - 11 && MessageDigest.isEqual(em, padded(digestInfo, k));
        }

        /** 00 01 FF .. FF 00 followed by the data, k bytes in all. */
        private static byte[] padded(byte[] data, int k) {
            byte[] em = new byte[k];
            em[1] = 1;
            Arrays.fill(em, 2, k - data.length - 1, (byte) 0xff);
            System.arraycopy(data, 0, em, k - data.length, data.length);
            return em;
        }

        private static byte[] toBytes(BigInteger v, int k) {
            byte[] b = v.toByteArray();
            byte[] out = new byte[k];
            int copy = Math.min(b.length, k);
            System.arraycopy(b, b.length - copy, out, k - copy, copy);
            return out;
        }
    }
}
