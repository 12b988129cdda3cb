package sun.security.crypto;

import java.nio.ByteBuffer;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.MessageDigest;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.MacSpi;
import javax.crypto.SecretKey;

/** HMAC (RFC 2104) over any of the library's message digests, given the digest's block length. */
final class HmacCore extends MacSpi implements Cloneable {
    private MessageDigest digest;
    private final int blockLength;
    private byte[] innerPad;
    private byte[] outerPad;

    HmacCore(String digestName, int blockLength) {
        this.digest = sun.security.provider.DigestProvider.newDigest(digestName);
        this.blockLength = blockLength;
    }

    protected int engineGetMacLength() {
        return digest.getDigestLength();
    }

    protected void engineInit(Key key, AlgorithmParameterSpec params)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        if (params != null) {
            throw new InvalidAlgorithmParameterException("HMAC does not use parameters");
        }
        if (!(key instanceof SecretKey)) {
            throw new InvalidKeyException("Secret key expected");
        }
        byte[] secret = key.getEncoded();
        if (secret == null) {
            throw new InvalidKeyException("Missing key data");
        }
        if (secret.length > blockLength) {
            digest.reset();
            secret = digest.digest(secret);
        }
        innerPad = new byte[blockLength];
        outerPad = new byte[blockLength];
        for (int i = 0; i < blockLength; i++) {
            byte b = i < secret.length ? secret[i] : 0;
            innerPad[i] = (byte) (b ^ 0x36);
            outerPad[i] = (byte) (b ^ 0x5c);
        }
        engineReset();
    }

    protected void engineUpdate(byte input) {
        digest.update(input);
    }

    protected void engineUpdate(byte[] input, int offset, int len) {
        digest.update(input, offset, len);
    }

    protected void engineUpdate(ByteBuffer input) {
        digest.update(input);
    }

    protected byte[] engineDoFinal() {
        byte[] inner = digest.digest();
        digest.update(outerPad);
        digest.update(inner);
        byte[] mac = digest.digest();
        digest.update(innerPad);
        return mac;
    }

    protected void engineReset() {
        digest.reset();
        if (innerPad != null) {
            digest.update(innerPad);
        }
    }

    public Object clone() throws CloneNotSupportedException {
        HmacCore copy = (HmacCore) super.clone();
        copy.digest = (MessageDigest) digest.clone();
        return copy;
    }
}
