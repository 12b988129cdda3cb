package javax.crypto;

import java.security.AlgorithmParameters;
import java.security.Key;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import java.util.Arrays;

/** The engine of NullCipher: copies its input. */
final class NullCipherSpi extends CipherSpi {
    protected void engineSetMode(String mode) {
    }

    protected void engineSetPadding(String padding) {
    }

    protected int engineGetBlockSize() {
        return 1;
    }

    protected int engineGetOutputSize(int inputLen) {
        return inputLen;
    }

    protected byte[] engineGetIV() {
        return new byte[8];
    }

    protected AlgorithmParameters engineGetParameters() {
        return null;
    }

    protected void engineInit(int opmode, Key key, SecureRandom random) {
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random) {
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameters params, SecureRandom random) {
    }

    protected byte[] engineUpdate(byte[] input, int inputOffset, int inputLen) {
        return input == null ? null : Arrays.copyOfRange(input, inputOffset, inputOffset + inputLen);
    }

    protected int engineUpdate(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        if (input == null) {
            return 0;
        }
        if (output.length - outputOffset < inputLen) {
            throw new ShortBufferException("Output buffer too short");
        }
        System.arraycopy(input, inputOffset, output, outputOffset, inputLen);
        return inputLen;
    }

    protected byte[] engineDoFinal(byte[] input, int inputOffset, int inputLen) {
        return input == null ? new byte[0] : engineUpdate(input, inputOffset, inputLen);
    }

    protected int engineDoFinal(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        return engineUpdate(input, inputOffset, inputLen, output, outputOffset);
    }

    protected int engineGetKeySize(Key key) {
        return 0;
    }
}
