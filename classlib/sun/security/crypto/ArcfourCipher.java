package sun.security.crypto;

import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.CipherSpi;
import javax.crypto.NoSuchPaddingException;
import javax.crypto.ShortBufferException;

/**
 * The ARCFOUR (RC4) stream cipher: keys of 5 to 128 bytes, no IV. Encryption and decryption are the
 * same XOR with the key stream; doFinal starts the stream over from the key.
 */
final class ArcfourCipher extends CipherSpi {
    private final int[] state = new int[256];
    private int i;
    private int j;
    private byte[] key;

    protected void engineSetMode(String mode) throws NoSuchAlgorithmException {
        if (!mode.equalsIgnoreCase("ECB")) {
            throw new NoSuchAlgorithmException("Unsupported mode " + mode);
        }
    }

    protected void engineSetPadding(String padding) throws NoSuchPaddingException {
        if (!padding.equalsIgnoreCase("NoPadding")) {
            throw new NoSuchPaddingException("Padding must be NoPadding");
        }
    }

    protected int engineGetBlockSize() {
        return 0;
    }

    protected int engineGetOutputSize(int inputLen) {
        return inputLen;
    }

    protected byte[] engineGetIV() {
        return null;
    }

    protected AlgorithmParameters engineGetParameters() {
        return null;
    }

    protected int engineGetKeySize(Key key) throws InvalidKeyException {
        return rawKey(key).length * 8;
    }

    private static byte[] rawKey(Key key) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("Key missing");
        }
        String algorithm = key.getAlgorithm();
        if (!"RC4".equalsIgnoreCase(algorithm) && !"ARCFOUR".equalsIgnoreCase(algorithm)) {
            throw new InvalidKeyException("Not an ARCFOUR key: " + algorithm);
        }
        if (!"RAW".equals(key.getFormat())) {
            throw new InvalidKeyException("Key encoding format must be RAW");
        }
        byte[] raw = key.getEncoded();
        if (raw == null || raw.length < 5 || raw.length > 128) {
            throw new InvalidKeyException("Key length must be between 40 and 1024 bit");
        }
        return raw;
    }

    protected void engineInit(int opmode, Key key, SecureRandom random) throws InvalidKeyException {
        this.key = rawKey(key);
        restart();
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        if (params != null) {
            throw new InvalidAlgorithmParameterException("Parameters not supported");
        }
        engineInit(opmode, key, random);
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameters params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        if (params != null) {
            throw new InvalidAlgorithmParameterException("Parameters not supported");
        }
        engineInit(opmode, key, random);
    }

    /** The key schedule: the state permuted by the key. */
    private void restart() {
        int[] s = state;
        for (int n = 0; n < 256; n++) {
            s[n] = n;
        }
        int k = 0;
        for (int n = 0; n < 256; n++) {
            k = (k + s[n] + key[n % key.length]) & 0xFF;
            int t = s[n];
            s[n] = s[k];
            s[k] = t;
        }
        i = 0;
        j = 0;
    }

    private void crypt(byte[] in, int off, int len, byte[] out, int outOff) {
        if (key == null) {
            throw new IllegalStateException("Not initialized");
        }
        int[] s = state;
        int a = i;
        int b = j;
        for (int n = 0; n < len; n++) {
            a = (a + 1) & 0xFF;
            int sa = s[a];
            b = (b + sa) & 0xFF;
            int sb = s[b];
            s[a] = sb;
            s[b] = sa;
            out[outOff + n] = (byte) (in[off + n] ^ s[(sa + sb) & 0xFF]);
        }
        i = a;
        j = b;
    }

    protected byte[] engineUpdate(byte[] input, int inputOffset, int inputLen) {
        byte[] out = new byte[inputLen];
        crypt(input, inputOffset, inputLen, out, 0);
        return out;
    }

    protected int engineUpdate(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        if (output.length - outputOffset < inputLen) {
            throw new ShortBufferException("Output buffer too small");
        }
        crypt(input, inputOffset, inputLen, output, outputOffset);
        return inputLen;
    }

    protected byte[] engineDoFinal(byte[] input, int inputOffset, int inputLen) {
        byte[] out = engineUpdate(input, inputOffset, inputLen);
        restart();
        return out;
    }

    protected int engineDoFinal(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        int n = engineUpdate(input, inputOffset, inputLen, output, outputOffset);
        restart();
        return n;
    }

    protected byte[] engineWrap(Key key) throws InvalidKeyException {
        byte[] encoded = BlockModeCipher.encodingToWrap(key);
        return engineDoFinal(encoded, 0, encoded.length);
    }

    protected Key engineUnwrap(byte[] wrappedKey, String wrappedKeyAlgorithm, int wrappedKeyType)
            throws NoSuchAlgorithmException {
        return BlockModeCipher.secretKey(engineDoFinal(wrappedKey, 0, wrappedKey.length), wrappedKeyAlgorithm,
                wrappedKeyType);
    }
}
