package javax.crypto;

import java.nio.ByteBuffer;
import java.nio.ReadOnlyBufferException;
import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.InvalidParameterException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.SecureRandom;
import java.security.Security;
import java.security.cert.Certificate;
import java.security.spec.AlgorithmParameterSpec;
import java.util.NoSuchElementException;
import java.util.StringTokenizer;

/**
 * A cipher for a transformation "algorithm" or "algorithm/mode/padding" (AES in ECB, CBC, CTR or
 * GCM mode from the library's provider). The mode and padding are handed to the provider's engine,
 * which rejects what it does not support.
 */
public class Cipher {
    public static final int ENCRYPT_MODE = 1;
    public static final int DECRYPT_MODE = 2;
    public static final int WRAP_MODE = 3;
    public static final int UNWRAP_MODE = 4;
    public static final int PUBLIC_KEY = 1;
    public static final int PRIVATE_KEY = 2;
    public static final int SECRET_KEY = 3;

    private final CipherSpi spi;
    private final Provider provider;
    private final String transformation;
    private boolean initialized;
    private int opmode;

    protected Cipher(CipherSpi cipherSpi, Provider provider, String transformation) {
        this.spi = cipherSpi;
        this.provider = provider;
        this.transformation = transformation;
    }

    /** The transformation's algorithm, mode and padding (the last two null when absent). */
    private static String[] parse(String transformation) throws NoSuchAlgorithmException {
        if (transformation == null || transformation.length() == 0) {
            throw new NoSuchAlgorithmException("Null or empty transformation");
        }
        String[] parts = new String[3];
        int count = 0;
        StringTokenizer tokens = new StringTokenizer(transformation, "/");
        try {
            while (tokens.hasMoreTokens() && count < 3) {
                parts[count++] = tokens.nextToken().trim();
            }
            if (count == 0 || count == 2 || tokens.hasMoreTokens()) {
                throw new NoSuchAlgorithmException("Invalid transformation format:" + transformation);
            }
        } catch (NoSuchElementException e) {
            throw new NoSuchAlgorithmException("Invalid transformation format:" + transformation);
        }
        if (parts[0].length() == 0) {
            throw new NoSuchAlgorithmException("Invalid transformation:algorithm not specified-" + transformation);
        }
        return parts;
    }

    /**
     * The provider's engine for the parsed transformation, or null when it has no such algorithm:
     * a service for the whole transformation, else for "algorithm/mode" or "algorithm//padding" or
     * the algorithm alone, with what the service's name lacks set on the engine. A service whose
     * attributes do not list the mode (or, when checkPadding, the padding) is passed over; a named
     * provider's engine itself refuses a padding it lacks.
     */
    private static CipherSpi engine(String[] parts, Provider provider, boolean checkPadding)
            throws NoSuchAlgorithmException, NoSuchPaddingException {
        String algorithm = parts[0];
        String mode = parts[1];
        String padding = parts[2];
        String[] names = mode == null ? new String[] {algorithm}
                : new String[] {algorithm + "/" + mode + "/" + padding, algorithm + "/" + mode,
                    algorithm + "//" + padding, algorithm};
        for (int i = 0; i < names.length; i++) {
            Provider.Service s = provider.getService("Cipher", names[i]);
            if (s == null || (mode != null && (i == 2 || i == 3) && !lists(s, "SupportedModes", mode))
                    || (checkPadding && mode != null && (i == 1 || i == 3)
                        && !lists(s, "SupportedPaddings", padding))) {
                continue;
            }
            CipherSpi spi = (CipherSpi) s.newInstance(null);
            if (mode != null && (i == 2 || i == 3)) {
                spi.engineSetMode(mode);
            }
            if (mode != null && (i == 1 || i == 3)) {
                spi.engineSetPadding(padding);
            }
            return spi;
        }
        return null;
    }

    /** Whether the service's attribute, a "|"-separated list, names the value (no attribute: it may). */
    private static boolean lists(Provider.Service s, String attribute, String value) {
        String supported = s.getAttribute(attribute);
        if (supported == null) {
            return true;
        }
        for (String v : supported.split("\\|")) {
            if (v.trim().equalsIgnoreCase(value)) {
                return true;
            }
        }
        return false;
    }

    public static final Cipher getInstance(String transformation) throws NoSuchAlgorithmException, NoSuchPaddingException {
        String[] parts = parse(transformation);
        Exception failure = null;
        for (Provider p : Security.getProviders()) {
            try {
                CipherSpi spi = engine(parts, p, true);
                if (spi != null) {
                    return new Cipher(spi, p, transformation);
                }
            } catch (NoSuchAlgorithmException | NoSuchPaddingException e) {
                // a provider that lacks the mode or padding is passed over
                if (failure == null) {
                    failure = e;
                }
            }
        }
        throw new NoSuchAlgorithmException("Cannot find any provider supporting " + transformation, failure);
    }

    public static final Cipher getInstance(String transformation, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException, NoSuchPaddingException {
        if (provider == null || provider.length() == 0) {
            throw new IllegalArgumentException("Missing provider");
        }
        Provider p = Security.getProvider(provider);
        if (p == null) {
            throw new NoSuchProviderException("No such provider: " + provider);
        }
        return getInstance(transformation, p);
    }

    public static final Cipher getInstance(String transformation, Provider provider)
            throws NoSuchAlgorithmException, NoSuchPaddingException {
        if (provider == null) {
            throw new IllegalArgumentException("Missing provider");
        }
        String[] parts = parse(transformation);
        CipherSpi spi;
        try {
            spi = engine(parts, provider, false);
        } catch (NoSuchAlgorithmException e) {
            throw new NoSuchAlgorithmException("No such algorithm: " + transformation, e);
        }
        if (spi == null) {
            throw new NoSuchAlgorithmException("No such algorithm: " + transformation);
        }
        return new Cipher(spi, provider, transformation);
    }

    public static final int getMaxAllowedKeyLength(String transformation) throws NoSuchAlgorithmException {
        if (transformation == null) {
            throw new NullPointerException("transformation cannot be null");
        }
        parse(transformation);
        return Integer.MAX_VALUE;   // no jurisdiction policy limits key sizes
    }

    public static final AlgorithmParameterSpec getMaxAllowedParameterSpec(String transformation)
            throws NoSuchAlgorithmException {
        getMaxAllowedKeyLength(transformation);
        return null;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final String getAlgorithm() {
        return transformation;
    }

    public final int getBlockSize() {
        return spi.engineGetBlockSize();
    }

    public final int getOutputSize(int inputLen) {
        if (!initialized && !(this instanceof NullCipher)) {
            throw new IllegalStateException("Cipher not initialized");
        }
        if (inputLen < 0) {
            throw new IllegalArgumentException("Input size must be equal to or greater than zero");
        }
        return spi.engineGetOutputSize(inputLen);
    }

    public final byte[] getIV() {
        return spi.engineGetIV();
    }

    public final AlgorithmParameters getParameters() {
        return spi.engineGetParameters();
    }

    private static void checkOpmode(int opmode) {
        if (opmode < ENCRYPT_MODE || opmode > UNWRAP_MODE) {
            throw new InvalidParameterException("Invalid operation mode");
        }
    }

    /** Checks the mode and key, and marks the cipher uninitialised until the engine accepts them. */
    private void beginInit(int mode, Key key) throws InvalidKeyException {
        initialized = false;
        checkOpmode(mode);
        if (key == null) {
            throw new InvalidKeyException("No installed provider supports this key: (null)");
        }
    }

    private void endInit(int mode) {
        initialized = true;
        opmode = mode;
    }

    public final void init(int opmode, Key key) throws InvalidKeyException {
        init(opmode, key, (SecureRandom) null);
    }

    public final void init(int opmode, Key key, SecureRandom random) throws InvalidKeyException {
        beginInit(opmode, key);
        spi.engineInit(opmode, key, random);
        endInit(opmode);
    }

    public final void init(int opmode, Key key, AlgorithmParameterSpec params)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        init(opmode, key, params, null);
    }

    public final void init(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        beginInit(opmode, key);
        spi.engineInit(opmode, key, params, random);
        endInit(opmode);
    }

    public final void init(int opmode, Key key, AlgorithmParameters params)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        init(opmode, key, params, null);
    }

    public final void init(int opmode, Key key, AlgorithmParameters params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        beginInit(opmode, key);
        spi.engineInit(opmode, key, params, random);
        endInit(opmode);
    }

    public final void init(int opmode, Certificate certificate) throws InvalidKeyException {
        init(opmode, certificate, null);
    }

    public final void init(int opmode, Certificate certificate, SecureRandom random) throws InvalidKeyException {
        initialized = false;
        checkOpmode(opmode);
        init(opmode, certificate.getPublicKey(), random);
    }

    private void checkCipherState() {
        if (this instanceof NullCipher) {
            return;
        }
        if (!initialized) {
            throw new IllegalStateException("Cipher not initialized");
        }
        if (opmode != ENCRYPT_MODE && opmode != DECRYPT_MODE) {
            throw new IllegalStateException("Cipher not initialized for encryption/decryption");
        }
    }

    private static void checkRange(byte[] input, int offset, int len) {
        if (input == null || offset < 0 || len < 0 || len > input.length - offset) {
            throw new IllegalArgumentException("Bad arguments");
        }
    }

    public final byte[] update(byte[] input) {
        checkCipherState();
        if (input == null) {
            throw new IllegalArgumentException("Null input buffer");
        }
        return input.length == 0 ? null : spi.engineUpdate(input, 0, input.length);
    }

    public final byte[] update(byte[] input, int inputOffset, int inputLen) {
        checkCipherState();
        checkRange(input, inputOffset, inputLen);
        return inputLen == 0 ? null : spi.engineUpdate(input, inputOffset, inputLen);
    }

    public final int update(byte[] input, int inputOffset, int inputLen, byte[] output) throws ShortBufferException {
        return update(input, inputOffset, inputLen, output, 0);
    }

    public final int update(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        checkCipherState();
        checkRange(input, inputOffset, inputLen);
        if (outputOffset < 0) {
            throw new IllegalArgumentException("Bad arguments");
        }
        return inputLen == 0 ? 0 : spi.engineUpdate(input, inputOffset, inputLen, output, outputOffset);
    }

    private static void checkBuffers(ByteBuffer input, ByteBuffer output) {
        if (input == null || output == null) {
            throw new IllegalArgumentException("Buffers must not be null");
        }
        if (input == output) {
            throw new IllegalArgumentException("Input and output buffers must not be the same object, consider using buffer.duplicate()");
        }
        if (output.isReadOnly()) {
            throw new ReadOnlyBufferException();
        }
    }

    public final int update(ByteBuffer input, ByteBuffer output) throws ShortBufferException {
        checkCipherState();
        checkBuffers(input, output);
        return spi.engineUpdate(input, output);
    }

    public final byte[] doFinal() throws IllegalBlockSizeException, BadPaddingException {
        checkCipherState();
        return spi.engineDoFinal(null, 0, 0);
    }

    public final int doFinal(byte[] output, int outputOffset)
            throws IllegalBlockSizeException, ShortBufferException, BadPaddingException {
        checkCipherState();
        if (output == null || outputOffset < 0) {
            throw new IllegalArgumentException("Bad arguments");
        }
        return spi.engineDoFinal(null, 0, 0, output, outputOffset);
    }

    public final byte[] doFinal(byte[] input) throws IllegalBlockSizeException, BadPaddingException {
        checkCipherState();
        if (input == null) {
            throw new IllegalArgumentException("Null input buffer");
        }
        return spi.engineDoFinal(input, 0, input.length);
    }

    public final byte[] doFinal(byte[] input, int inputOffset, int inputLen)
            throws IllegalBlockSizeException, BadPaddingException {
        checkCipherState();
        checkRange(input, inputOffset, inputLen);
        return spi.engineDoFinal(input, inputOffset, inputLen);
    }

    public final int doFinal(byte[] input, int inputOffset, int inputLen, byte[] output)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        return doFinal(input, inputOffset, inputLen, output, 0);
    }

    public final int doFinal(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        checkCipherState();
        checkRange(input, inputOffset, inputLen);
        if (outputOffset < 0) {
            throw new IllegalArgumentException("Bad arguments");
        }
        return spi.engineDoFinal(input, inputOffset, inputLen, output, outputOffset);
    }

    public final int doFinal(ByteBuffer input, ByteBuffer output)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        checkCipherState();
        checkBuffers(input, output);
        return spi.engineDoFinal(input, output);
    }

    public final byte[] wrap(Key key) throws IllegalBlockSizeException, InvalidKeyException {
        if (!(this instanceof NullCipher)) {
            if (!initialized) {
                throw new IllegalStateException("Cipher not initialized");
            }
            if (opmode != WRAP_MODE) {
                throw new IllegalStateException("Cipher not initialized for wrapping keys");
            }
        }
        return spi.engineWrap(key);
    }

    public final Key unwrap(byte[] wrappedKey, String wrappedKeyAlgorithm, int wrappedKeyType)
            throws InvalidKeyException, NoSuchAlgorithmException {
        if (!(this instanceof NullCipher)) {
            if (!initialized) {
                throw new IllegalStateException("Cipher not initialized");
            }
            if (opmode != UNWRAP_MODE) {
                throw new IllegalStateException("Cipher not initialized for unwrapping keys");
            }
        }
        if (wrappedKeyType != SECRET_KEY && wrappedKeyType != PRIVATE_KEY && wrappedKeyType != PUBLIC_KEY) {
            throw new InvalidParameterException("Invalid key type");
        }
        return spi.engineUnwrap(wrappedKey, wrappedKeyAlgorithm, wrappedKeyType);
    }

    public final void updateAAD(byte[] src) {
        if (src == null) {
            throw new IllegalArgumentException("src buffer is null");
        }
        updateAAD(src, 0, src.length);
    }

    public final void updateAAD(byte[] src, int offset, int len) {
        checkCipherState();
        if (src == null || offset < 0 || len < 0 || len > src.length - offset) {
            throw new IllegalArgumentException("Bad arguments");
        }
        if (len > 0) {
            spi.engineUpdateAAD(src, offset, len);
        }
    }

    public final void updateAAD(ByteBuffer src) {
        checkCipherState();
        if (src == null) {
            throw new IllegalArgumentException("src ByteBuffer is null");
        }
        if (src.remaining() > 0) {
            spi.engineUpdateAAD(src);
        }
    }
}
