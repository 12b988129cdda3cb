package sun.security.ec;

import java.io.ByteArrayOutputStream;
import java.math.BigInteger;
import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.InvalidParameterException;
import java.security.MessageDigest;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.SecureRandom;
import java.security.SignatureException;
import java.security.SignatureSpi;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.ECPoint;
import sun.security.provider.DigestProvider;
import sun.security.util.DsaForm;

/**
 * ECDSA over one digest, or over the caller's own hash ("NONE"); signatures are DER SEQUENCE
 * { INTEGER r, INTEGER s }.
 */
public final class EcdsaSignature extends SignatureSpi {
    /** The most bytes NONEwithECDSA takes as its hash. */
    private static final int RAW_MAX = 64;

    private final MessageDigest digest;
    private final ByteArrayOutputStream raw = new ByteArrayOutputStream();
    private EcKeys.Public publicKey;
    private EcKeys.Private privateKey;

    /** digestName null: the data is the hash. */
    public EcdsaSignature(String digestName) {
        this.digest = digestName == null ? null : DigestProvider.newDigest(digestName);
    }

    protected void engineInitVerify(PublicKey key) throws InvalidKeyException {
        publicKey = EcKeys.toPublic(key);
        privateKey = null;
        reset();
    }

    protected void engineInitSign(PrivateKey key) throws InvalidKeyException {
        privateKey = EcKeys.toPrivate(key);
        publicKey = null;
        reset();
    }

    private void reset() {
        if (digest != null) {
            digest.reset();
        }
        raw.reset();
    }

    protected void engineUpdate(byte b) {
        if (digest != null) {
            digest.update(b);
        } else {
            raw.write(b);
        }
    }

    protected void engineUpdate(byte[] b, int off, int len) {
        if (digest != null) {
            digest.update(b, off, len);
        } else {
            raw.write(b, off, len);
        }
    }

    /** The hash as an integer of at most the order's length (its leftmost bits). */
    private BigInteger hash(NamedCurve c) throws SignatureException {
        byte[] h;
        if (digest != null) {
            h = digest.digest();
        } else {
            if (raw.size() > RAW_MAX) {
                raw.reset();
                throw new SignatureException("Message digest is too long");
            }
            h = raw.toByteArray();
            raw.reset();
        }
        return DsaForm.hashInteger(h, c.getOrder().bitLength());
    }

    protected byte[] engineSign() throws SignatureException {
        NamedCurve c = privateKey.curve();
        BigInteger n = c.getOrder();
        BigInteger e = hash(c);
        SecureRandom rnd = appRandom != null ? appRandom : new SecureRandom();
        EcMath math = new EcMath(c);
        while (true) {
            BigInteger k = DsaForm.randomScalar(n, rnd);
            ECPoint kg = math.multiply(c.getGenerator(), k, n.bitLength());
            BigInteger r = kg.getAffineX().mod(n);
            if (r.signum() == 0) {
                continue;
            }
            BigInteger s = k.modInverse(n).multiply(e.add(r.multiply(privateKey.getS()))).mod(n);
            if (s.signum() == 0) {
                continue;
            }
            return DsaForm.encode(r, s);
        }
    }

    protected boolean engineVerify(byte[] sigBytes) throws SignatureException {
        NamedCurve c = publicKey.curve();
        BigInteger e = hash(c);
        BigInteger[] rs = DsaForm.decode(sigBytes);
        BigInteger r = rs[0];
        BigInteger s = rs[1];
        BigInteger n = c.getOrder();
        if (r.signum() <= 0 || r.compareTo(n) >= 0 || s.signum() <= 0 || s.compareTo(n) >= 0) {
            return false;
        }
        BigInteger w = s.modInverse(n);
        ECPoint x = new EcMath(c).multiplyAdd(c.getGenerator(), e.multiply(w).mod(n), publicKey.getW(),
                r.multiply(w).mod(n), n.bitLength());
        return x != ECPoint.POINT_INFINITY && x.getAffineX().mod(n).equals(r);
    }

    @Deprecated
    protected void engineSetParameter(String param, Object value) throws InvalidParameterException {
        throw new UnsupportedOperationException("setParameter() not supported");
    }

    protected void engineSetParameter(AlgorithmParameterSpec params) throws InvalidAlgorithmParameterException {
        if (params != null) {
            throw new InvalidAlgorithmParameterException("No parameter accepted");
        }
    }

    protected AlgorithmParameters engineGetParameters() {
        return null;
    }

    @Deprecated
    protected Object engineGetParameter(String param) throws InvalidParameterException {
        throw new UnsupportedOperationException("getParameter() not supported");
    }
}
