package java.security;

import java.nio.ByteBuffer;
import java.security.cert.Certificate;
import java.security.spec.AlgorithmParameterSpec;
import sun.security.jca.Engines;

/**
 * Signs data and verifies signatures with an engine of an installed provider: the library's own
 * are RSA with PKCS #1 v1.5 padding over SHA-1, SHA-224, SHA-256, SHA-384, SHA-512 or MD5
 * ("SHA256withRSA", ...).
 */
public abstract class Signature extends SignatureSpi {
    protected static final int UNINITIALIZED = 0;
    protected static final int SIGN = 2;
    protected static final int VERIFY = 3;

    protected int state = UNINITIALIZED;
    private final String algorithm;
    Provider provider;

    protected Signature(String algorithm) {
        this.algorithm = algorithm;
    }

    private static Signature wrap(Object engine, String algorithm, Provider provider) {
        Signature s = engine instanceof Signature ? (Signature) engine : new Delegate((SignatureSpi) engine, algorithm);
        s.provider = provider;
        return s;
    }

    public static Signature getInstance(String algorithm) throws NoSuchAlgorithmException {
        Engines.Found f = Engines.find("Signature", algorithm, algorithm + " Signature not available");
        return wrap(f.impl, algorithm, f.provider);
    }

    public static Signature getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return getInstance(algorithm, Engines.provider(provider));
    }

    public static Signature getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        return wrap(Engines.find("Signature", algorithm, provider).impl, algorithm, provider);
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final void initVerify(PublicKey publicKey) throws InvalidKeyException {
        state = UNINITIALIZED;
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

    public final void initSign(PrivateKey privateKey) throws InvalidKeyException {
        state = UNINITIALIZED;
        engineInitSign(privateKey);
        state = SIGN;
    }

    public final void initSign(PrivateKey privateKey, SecureRandom random) throws InvalidKeyException {
        state = UNINITIALIZED;
        engineInitSign(privateKey, random);
        state = SIGN;
    }

    public final void update(byte b) throws SignatureException {
        checkState();
        engineUpdate(b);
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

    public final void update(ByteBuffer data) throws SignatureException {
        checkState();
        if (data == null) {
            throw new NullPointerException();
        }
        engineUpdate(data);
    }

    public final byte[] sign() throws SignatureException {
        if (state != SIGN) {
            throw new SignatureException("object not initialized for signing");
        }
        return engineSign();
    }

    public final int sign(byte[] outbuf, int offset, int len) throws SignatureException {
        if (outbuf == null) {
            throw new IllegalArgumentException("No output buffer given");
        }
        if (offset < 0 || len < 0) {
            throw new IllegalArgumentException("offset or len is less than 0");
        }
        if (outbuf.length - offset < len) {
            throw new IllegalArgumentException("Output buffer too small for specified offset and length");
        }
        if (state != SIGN) {
            throw new SignatureException("object not initialized for signing");
        }
        return engineSign(outbuf, offset, len);
    }

    public final boolean verify(byte[] signature) throws SignatureException {
        if (state != VERIFY) {
            throw new SignatureException("object not initialized for verification");
        }
        return engineVerify(signature);
    }

    public final boolean verify(byte[] signature, int offset, int length) throws SignatureException {
        if (state != VERIFY) {
            throw new SignatureException("object not initialized for verification");
        }
        if (signature == null) {
            throw new IllegalArgumentException("signature is null");
        }
        if (offset < 0 || length < 0) {
            throw new IllegalArgumentException("offset or length is less than 0");
        }
        if (signature.length - offset < length) {
            throw new IllegalArgumentException("signature too small for specified offset and length");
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

    @Deprecated
    public final void setParameter(String param, Object value) throws InvalidParameterException {
        engineSetParameter(param, value);
    }

    public final void setParameter(AlgorithmParameterSpec params) throws InvalidAlgorithmParameterException {
        engineSetParameter(params);
    }

    public final AlgorithmParameters getParameters() {
        return engineGetParameters();
    }

    @Deprecated
    public final Object getParameter(String param) throws InvalidParameterException {
        return engineGetParameter(param);
    }

    public Object clone() throws CloneNotSupportedException {
        if (this instanceof Cloneable) {
            return super.clone();
        }
        throw new CloneNotSupportedException();
    }

    /** A Signature that hands every operation to a provider's engine. */
    private static final class Delegate extends Signature implements Cloneable {
        private SignatureSpi spi;

        Delegate(SignatureSpi spi, String algorithm) {
            super(algorithm);
            this.spi = spi;
        }

        public Object clone() throws CloneNotSupportedException {
            if (!(spi instanceof Cloneable)) {
                throw new CloneNotSupportedException();
            }
            Delegate copy = (Delegate) super.clone();
            copy.spi = (SignatureSpi) spi.clone();
            return copy;
        }

        protected void engineInitVerify(PublicKey publicKey) throws InvalidKeyException {
            spi.engineInitVerify(publicKey);
        }

        protected void engineInitSign(PrivateKey privateKey) throws InvalidKeyException {
            spi.engineInitSign(privateKey);
        }

        protected void engineInitSign(PrivateKey privateKey, SecureRandom random) throws InvalidKeyException {
            spi.engineInitSign(privateKey, random);
        }

        protected void engineUpdate(byte b) throws SignatureException {
            spi.engineUpdate(b);
        }

        protected void engineUpdate(byte[] b, int off, int len) throws SignatureException {
            spi.engineUpdate(b, off, len);
        }

        protected void engineUpdate(ByteBuffer data) {
            spi.engineUpdate(data);
        }

        protected byte[] engineSign() throws SignatureException {
            return spi.engineSign();
        }

        protected int engineSign(byte[] outbuf, int offset, int len) throws SignatureException {
            return spi.engineSign(outbuf, offset, len);
        }

        protected boolean engineVerify(byte[] sigBytes) throws SignatureException {
            return spi.engineVerify(sigBytes);
        }

        protected boolean engineVerify(byte[] sigBytes, int offset, int length) throws SignatureException {
            return spi.engineVerify(sigBytes, offset, length);
        }

        @SuppressWarnings("deprecation")
        protected void engineSetParameter(String param, Object value) throws InvalidParameterException {
            spi.engineSetParameter(param, value);
        }

        protected void engineSetParameter(AlgorithmParameterSpec params) throws InvalidAlgorithmParameterException {
            spi.engineSetParameter(params);
        }

        protected AlgorithmParameters engineGetParameters() {
            return spi.engineGetParameters();
        }

        @SuppressWarnings("deprecation")
        protected Object engineGetParameter(String param) throws InvalidParameterException {
            return spi.engineGetParameter(param);
        }
    }
}
