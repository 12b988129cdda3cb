package sun.security.ec;

import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.ECPoint;
import javax.crypto.KeyAgreementSpi;
import javax.crypto.SecretKey;
import javax.crypto.ShortBufferException;
import javax.crypto.spec.SecretKeySpec;

/** "ECDH": the shared secret is the x coordinate of our scalar times the peer's point. */
public final class EcdhKeyAgreement extends KeyAgreementSpi {
    private EcKeys.Private privateKey;
    private EcKeys.Public peer;

    protected void engineInit(Key key, SecureRandom random) throws InvalidKeyException {
        privateKey = EcKeys.toPrivate(key);
        peer = null;
    }

    protected void engineInit(Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        if (params != null) {
            throw new InvalidAlgorithmParameterException("Parameters not supported");
        }
        engineInit(key, random);
    }

    protected Key engineDoPhase(Key key, boolean lastPhase) throws InvalidKeyException {
        if (privateKey == null) {
            throw new IllegalStateException("Not initialized");
        }
        if (peer != null) {
            throw new IllegalStateException("Phase already executed");
        }
        if (!lastPhase) {
            throw new IllegalStateException("Only two party agreement supported, lastPhase must be true");
        }
        EcKeys.Public k = EcKeys.toPublic(key);   // refuses a point off the curve
        if (!EcKeys.sameCurve(k.getParams(), privateKey.getParams())) {
            throw new InvalidKeyException("Public key is on a different curve");
        }
        peer = k;
        return null;
    }

    protected byte[] engineGenerateSecret() throws IllegalStateException {
        if (privateKey == null || peer == null) {
            throw new IllegalStateException("Not initialized correctly");
        }
        NamedCurve c = privateKey.curve();
        ECPoint z = new EcMath(c).multiply(peer.getW(), privateKey.getS(), c.getOrder().bitLength());
        peer = null;
        if (z == ECPoint.POINT_INFINITY) {
            throw new IllegalStateException("Invalid public key");
        }
        return EcKeys.fixed(z.getAffineX(), c.fieldBytes);
    }

    protected int engineGenerateSecret(byte[] sharedSecret, int offset)
            throws IllegalStateException, ShortBufferException {
        if (privateKey != null && peer != null && sharedSecret.length - offset < privateKey.curve().fieldBytes) {
            throw new ShortBufferException("Need " + privateKey.curve().fieldBytes + " bytes, only "
                    + (sharedSecret.length - offset) + " available");
        }
        byte[] s = engineGenerateSecret();
        System.arraycopy(s, 0, sharedSecret, offset, s.length);
        return s.length;
    }

    protected SecretKey engineGenerateSecret(String algorithm)
            throws IllegalStateException, NoSuchAlgorithmException, InvalidKeyException {
        if (algorithm == null) {
            throw new NoSuchAlgorithmException("Algorithm must not be null");
        }
        if (!algorithm.equals("TlsPremasterSecret")) {
            throw new NoSuchAlgorithmException("Only supported for algorithm TlsPremasterSecret");
        }
        return new SecretKeySpec(engineGenerateSecret(), "TlsPremasterSecret");
    }
}
