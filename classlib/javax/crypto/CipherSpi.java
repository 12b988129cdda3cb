package javax.crypto;

import java.nio.ByteBuffer;
import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.ProviderException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;

/** The service provider interface of Cipher. */
public abstract class CipherSpi {
    public CipherSpi() {
    }

    protected abstract void engineSetMode(String mode) throws NoSuchAlgorithmException;

    protected abstract void engineSetPadding(String padding) throws NoSuchPaddingException;

    protected abstract int engineGetBlockSize();

    protected abstract int engineGetOutputSize(int inputLen);

    protected abstract byte[] engineGetIV();

    protected abstract AlgorithmParameters engineGetParameters();

    protected abstract void engineInit(int opmode, Key key, SecureRandom random) throws InvalidKeyException;

    protected abstract void engineInit(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException;

    protected abstract void engineInit(int opmode, Key key, AlgorithmParameters params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException;

    protected abstract byte[] engineUpdate(byte[] input, int inputOffset, int inputLen);

    protected abstract int engineUpdate(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException;

    protected int engineUpdate(ByteBuffer input, ByteBuffer output) throws ShortBufferException {
        try {
            return throughArrays(input, output, false);
        } catch (IllegalBlockSizeException | BadPaddingException e) {
            throw new ProviderException("Internal error in update()", e);
        }
    }

    protected abstract byte[] engineDoFinal(byte[] input, int inputOffset, int inputLen)
            throws IllegalBlockSizeException, BadPaddingException;

    protected abstract int engineDoFinal(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException;

    protected int engineDoFinal(ByteBuffer input, ByteBuffer output)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        return throughArrays(input, output, true);
    }

    /** The ByteBuffer forms over the array forms: input's bytes consumed, the result put to output. */
    private int throughArrays(ByteBuffer input, ByteBuffer output, boolean last)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        int inputLen = input.remaining();
        int needed = engineGetOutputSize(inputLen);
        if (output.remaining() < needed) {
            throw new ShortBufferException("Need at least " + needed + " bytes of space in output buffer");
        }
        byte[] in;
        int inOffset;
        if (input.hasArray()) {
            in = input.array();
            inOffset = input.arrayOffset() + input.position();
        } else {
            in = new byte[inputLen];
            input.duplicate().get(in);
            inOffset = 0;
        }
        byte[] out = new byte[needed];
        int n = last ? engineDoFinal(in, inOffset, inputLen, out, 0) : engineUpdate(in, inOffset, inputLen, out, 0);
        input.position(input.limit());
        output.put(out, 0, n);
        return n;
    }

    protected byte[] engineWrap(Key key) throws IllegalBlockSizeException, InvalidKeyException {
        throw new UnsupportedOperationException();
    }

    protected Key engineUnwrap(byte[] wrappedKey, String wrappedKeyAlgorithm, int wrappedKeyType)
            throws InvalidKeyException, NoSuchAlgorithmException {
        throw new UnsupportedOperationException();
    }

    protected int engineGetKeySize(Key key) throws InvalidKeyException {
        throw new UnsupportedOperationException();
    }

    protected void engineUpdateAAD(byte[] src, int offset, int len) {
        throw new UnsupportedOperationException("The underlying Cipher implementation does not support this method");
    }

    protected void engineUpdateAAD(ByteBuffer src) {
        byte[] bytes = new byte[src.remaining()];
        src.duplicate().get(bytes);
        engineUpdateAAD(bytes, 0, bytes.length);
        src.position(src.limit());
    }
}
