package sun.security.rsa;

import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.InvalidParameterException;
import java.security.MessageDigest;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.SignatureException;
import java.security.SignatureSpi;
import java.security.interfaces.RSAKey;
import java.security.interfaces.RSAPrivateKey;
import java.security.interfaces.RSAPublicKey;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.BadPaddingException;
import sun.security.provider.DigestProvider;
import sun.security.util.Der;
import sun.security.util.SignatureAlgorithms;

/**
 * RSA signatures with PKCS #1 v1.5 padding (RFC 8017 section 8.2) over one digest: the signed block
 * is 00 01 FF .. FF 00 DigestInfo.
 */
public final class RsaSignature extends SignatureSpi {
    private final String digestName;
    private final MessageDigest digest;
    private RSAKey key;

    public RsaSignature(String digestName) {
        this.digestName = digestName;
        this.digest = DigestProvider.newDigest(digestName);
    }

    private void init(RSAKey k) throws InvalidKeyException {
        int k1 = RsaCore.length(k);
        if (digestInfo(new byte[digest.getDigestLength()]).length + 11 > k1) {
            throw new InvalidKeyException("Key is too short for this signature algorithm");
        }
        digest.reset();
        key = k;
    }

    protected void engineInitVerify(PublicKey publicKey) throws InvalidKeyException {
        if (publicKey == null) {
            throw new InvalidKeyException("Key must not be null");
        }
        if (!(publicKey instanceof RSAPublicKey)) {
            throw new InvalidKeyException("No installed provider supports this key: " + publicKey.getClass().getName());
        }
        init((RSAKey) publicKey);
    }

    protected void engineInitSign(PrivateKey privateKey) throws InvalidKeyException {
        if (privateKey == null) {
            throw new InvalidKeyException("Key must not be null");
        }
        if (!(privateKey instanceof RSAPrivateKey)) {
            throw new InvalidKeyException("No installed provider supports this key: " + privateKey.getClass().getName());
        }
        init((RSAKey) privateKey);
    }

    protected void engineUpdate(byte b) {
        digest.update(b);
    }

    protected void engineUpdate(byte[] b, int off, int len) {
        digest.update(b, off, len);
    }

    private byte[] digestInfo(byte[] hash) {
        byte[] algId = Der.encode(Der.SEQUENCE,
                Der.concat(Der.encodeOid(SignatureAlgorithms.digestOid(digestName)), new byte[] {5, 0}));
        return Der.encode(Der.SEQUENCE, Der.concat(algId, Der.encode(Der.OCTET_STRING, hash)));
    }

    protected byte[] engineSign() throws SignatureException {
        byte[] info = digestInfo(digest.digest());
        int k = RsaCore.length(key);
        try {
            return RsaCore.privateOp((RSAPrivateKey) key, RsaCore.pad(info, 0, info.length, k, 1, null), 0, k);
        } catch (BadPaddingException e) {
            throw new SignatureException("Could not sign data", e);
        }
    }

    protected boolean engineVerify(byte[] sigBytes) throws SignatureException {
        return engineVerify(sigBytes, 0, sigBytes.length);
    }

    protected boolean engineVerify(byte[] sig, int off, int len) throws SignatureException {
        byte[] info = digestInfo(digest.digest());
        int k = RsaCore.length(key);
        if (len != k) {
            throw new SignatureException("Signature length not correct: got " + len + " but was expecting " + k);
        }
        try {
            byte[] em = RsaCore.publicOp((RSAPublicKey) key, sig, off, len);
            return MessageDigest.isEqual(em, RsaCore.pad(info, 0, info.length, k, 1, null));
        } catch (BadPaddingException e) {
            return false;   // a signature value not below the modulus signs nothing
        }
    }

    @Deprecated
    protected void engineSetParameter(String param, Object value) throws InvalidParameterException {
        throw new UnsupportedOperationException("setParameter() not supported");
    }

    protected void engineSetParameter(AlgorithmParameterSpec params) throws InvalidAlgorithmParameterException {
        if (params != null) {
            throw new InvalidAlgorithmParameterException("No parameters accepted");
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
