package sun.security.crypto;

import java.security.AlgorithmParameters;
import java.security.GeneralSecurityException;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.ProviderException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.InvalidParameterSpecException;
import java.util.Arrays;
import javax.crypto.AEADBadTagException;
import javax.crypto.BadPaddingException;
import javax.crypto.Cipher;
import javax.crypto.CipherSpi;
import javax.crypto.IllegalBlockSizeException;
import javax.crypto.NoSuchPaddingException;
import javax.crypto.ShortBufferException;
import javax.crypto.spec.GCMParameterSpec;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * The block ciphers (AES, DES, triple DES, Blowfish; one subclass each checks keys and expands
 * them) in ECB, CBC, CFB or OFB mode (with or without PKCS#5 padding; CFB and OFB feed back whole
 * blocks), CTR mode (a big-endian counter of the block's width) and, for AES, GCM (tags of 96 to
 * 128 bits). The modes
 * with blocks keep the bytes of an incomplete block (and, when decrypting with padding, the last
 * whole block) until more input or doFinal, where CFB and OFB without padding take an incomplete
 * last block with as many bytes of the key stream; GCM
 * decryption keeps all input until doFinal has checked the tag. doFinal returns the cipher to the
 * state init left it in, except that GCM encryption then needs a new key or IV.
 */
abstract class BlockModeCipher extends CipherSpi {
    private static final int ECB = 0;
    private static final int CBC = 1;
    private static final int CTR = 2;
    private static final int GCM = 3;
    private static final int CFB = 4;
    private static final int OFB = 5;
    private static final String[] MODES = {"ECB", "CBC", "CTR", "GCM", "CFB", "OFB"};
    private static final int GCM_BLOCK = AESCrypt.BLOCK_SIZE;

    /** The cipher's name in parameters and key texts. */
    private final String algorithm;
    private final int block;

    private int mode = ECB;
    private boolean padding = true;
    private boolean decrypting;
    private BlockCrypt engine;
    private byte[] iv;
    private int tagLength;
    private final byte[] buffer;
    private int buffered;
    private final byte[] register;   // CBC's chaining value, CTR's and GCM's counter
    private final byte[] stream;     // key stream of the current counter block
    private final byte[] saved;
    private int streamUsed;
    private GHASH ghash;
    private byte[] j0;
    private long aadLength;
    private long textLength;
    private boolean textStarted;
    private byte[] pending = new byte[64];
    private int pendingLength;
    private boolean needsNewIv;
    private byte[] lastEncryptionKey;
    private byte[] lastEncryptionIv;

    BlockModeCipher(String algorithm, int blockSize) {
        this.algorithm = algorithm;
        block = blockSize;
        buffer = new byte[2 * blockSize];
        register = new byte[blockSize];
        stream = new byte[blockSize];
        saved = new byte[blockSize];
    }

    /** The expanded key of raw key bytes, or InvalidKeyException with the cipher's text. */
    abstract BlockCrypt expand(byte[] raw) throws InvalidKeyException;

    /** The key size in bits of the raw key bytes, or InvalidKeyException. */
    abstract int keySize(byte[] raw) throws InvalidKeyException;

    /** Whether a key of this algorithm name (any case) serves the cipher. */
    abstract boolean takesKey(String keyAlgorithm);

    /** The text of InvalidKeyException for a key of another algorithm. */
    abstract String keyAlgorithmsText();

    protected void engineSetMode(String name) throws NoSuchAlgorithmException {
        for (int i = 0; i < MODES.length; i++) {
            if (MODES[i].equalsIgnoreCase(name) && (i != GCM || block == GCM_BLOCK)) {
                mode = i;
                return;
            }
        }
        throw new NoSuchAlgorithmException("Cipher mode: " + name + " not found");
    }

    protected void engineSetPadding(String name) throws NoSuchPaddingException {
        if (name.equalsIgnoreCase("NoPadding")) {
            padding = false;
        } else if (name.equalsIgnoreCase("PKCS5Padding")) {
            if (mode == CTR || mode == GCM) {
                throw new NoSuchPaddingException(MODES[mode] + " mode must be used with NoPadding");
            }
            padding = true;
        } else {
            throw new NoSuchPaddingException("Padding not supported: " + name);
        }
    }

    protected int engineGetBlockSize() {
        return block;
    }

    protected int engineGetOutputSize(int inputLen) {
        switch (mode) {
            case CTR:
                return inputLen;
            case GCM:
                return decrypting ? Math.max(0, pendingLength + inputLen - tagLength) : buffered + inputLen + tagLength;
            default:
                int total = buffered + inputLen;
                return !decrypting && padding ? total + block - total % block : total;
        }
    }

    protected byte[] engineGetIV() {
        return mode == ECB || iv == null ? null : iv.clone();
    }

    protected AlgorithmParameters engineGetParameters() {
        if (mode == ECB || iv == null) {
            return null;
        }
        try {
            AlgorithmParameters params = AlgorithmParameters.getInstance(mode == GCM ? "GCM" : algorithm);
            params.init(mode == GCM ? new GCMParameterSpec(tagLength * 8, iv) : new IvParameterSpec(iv));
            return params;
        } catch (GeneralSecurityException e) {
            throw new ProviderException("Cannot build the cipher's parameters", e);
        }
    }

    protected int engineGetKeySize(Key key) throws InvalidKeyException {
        return keySize(rawKey(key));
    }

    protected void engineInit(int opmode, Key key, SecureRandom random) throws InvalidKeyException {
        try {
            init(opmode, key, null, random);
        } catch (InvalidAlgorithmParameterException e) {
            throw new InvalidKeyException(e.getMessage());
        }
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        init(opmode, key, params, random);
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameters params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        AlgorithmParameterSpec spec = null;
        if (params != null) {
            try {
                Class<? extends AlgorithmParameterSpec> type = mode == GCM ? GCMParameterSpec.class : IvParameterSpec.class;
                spec = params.getParameterSpec(type);
            } catch (InvalidParameterSpecException e) {
                throw new InvalidAlgorithmParameterException("Wrong parameter type: " + (mode == GCM ? "GCM" : "IV") + " expected");
            }
        }
        init(opmode, key, spec, random);
    }

    private byte[] rawKey(Key key) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("Key missing");
        }
        String keyAlgorithm = key.getAlgorithm();
        if (keyAlgorithm == null || !takesKey(keyAlgorithm)) {
            throw new InvalidKeyException("Wrong algorithm: " + keyAlgorithmsText() + " required");
        }
        byte[] raw = key.getEncoded();
        if (raw == null) {
            throw new InvalidKeyException("RAW key bytes missing");
        }
        return raw;
    }

    private static byte[] randomBytes(SecureRandom random, int n) {
        byte[] b = new byte[n];
        (random == null ? new SecureRandom() : random).nextBytes(b);
        return b;
    }

    private void init(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        boolean decrypt = opmode == Cipher.DECRYPT_MODE || opmode == Cipher.UNWRAP_MODE;
        byte[] raw = rawKey(key);
        BlockCrypt crypt = expand(raw);
        byte[] newIv = null;
        int newTagLength = 0;
        if (mode == ECB) {
            if (params != null) {
                throw new InvalidAlgorithmParameterException(params instanceof IvParameterSpec
                        ? "ECB mode cannot use IV" : "Unsupported parameter: " + params);
            }
        } else if (mode == GCM) {
            newTagLength = block;
            if (params == null) {
                if (decrypt) {
                    throw new InvalidAlgorithmParameterException("No GCMParameterSpec specified");
                }
                newIv = randomBytes(random, 12);
            } else {
                if (!(params instanceof GCMParameterSpec)) {
                    throw new InvalidAlgorithmParameterException("AlgorithmParameterSpec not of GCMParameterSpec");
                }
                GCMParameterSpec gcm = (GCMParameterSpec) params;
                int bits = gcm.getTLen();
                if (bits < 96 || bits > 128 || bits % 8 != 0) {
                    throw new InvalidAlgorithmParameterException(
                            "Unsupported TLen value.  Must be one of {128, 120, 112, 104, 96}");
                }
                newTagLength = bits / 8;
                newIv = gcm.getIV();
                if (newIv.length == 0) {
                    throw new InvalidAlgorithmParameterException("IV is empty");
                }
            }
            if (!decrypt && lastEncryptionKey != null && MessageDigest.isEqual(raw, lastEncryptionKey)
                    && Arrays.equals(newIv, lastEncryptionIv)) {
                throw new InvalidAlgorithmParameterException("Cannot reuse iv for GCM encryption");
            }
        } else {
            if (params == null) {
                if (decrypt) {
                    throw new InvalidAlgorithmParameterException("Parameters missing");
                }
                newIv = randomBytes(random, block);
            } else {
                if (!(params instanceof IvParameterSpec)) {
                    throw new InvalidAlgorithmParameterException("Unsupported parameter: " + params);
                }
                newIv = ((IvParameterSpec) params).getIV();
                if (newIv.length != block) {
                    throw new InvalidAlgorithmParameterException("Wrong IV length: must be " + block + " bytes long");
                }
            }
        }
        decrypting = decrypt;
        engine = crypt;
        iv = newIv;
        tagLength = newTagLength;
        needsNewIv = false;
        if (mode == GCM) {
            byte[] h = new byte[block];
            engine.encryptBlock(h, 0, h, 0);
            ghash = new GHASH(h);
            if (iv.length == 12) {
                j0 = Arrays.copyOf(iv, block);
                j0[block - 1] = 1;
            } else {
                ghash.reset();
                ghash.update(iv, 0, iv.length);
                j0 = ghash.finish(0, iv.length);
            }
            if (!decrypt) {
                lastEncryptionKey = raw;
                lastEncryptionIv = iv.clone();
            }
        }
        reset();
    }

    /** Back to the state right after init. */
    private void reset() {
        buffered = 0;
        streamUsed = block;
        pendingLength = 0;
        if (mode == GCM) {
            System.arraycopy(j0, 0, register, 0, block);
            increment(register, 12);
            ghash.reset();
            aadLength = 0;
            textLength = 0;
            textStarted = false;
        } else if (iv != null) {
            System.arraycopy(iv, 0, register, 0, block);
        }
    }

    /** Adds one to the big-endian number in b[from..block size). */
    private void increment(byte[] b, int from) {
        for (int i = block - 1; i >= from; i--) {
            if (++b[i] != 0) {
                break;
            }
        }
    }

    private void checkIv() {
        if (needsNewIv) {
            throw new IllegalStateException("Must use either different key or iv for GCM encryption");
        }
    }

    /** The bytes update hands out for len more input bytes. */
    private int updateLength(int len) {
        int total = buffered + len;
        switch (mode) {
            case CTR:
                return len;
            case GCM:
                return decrypting ? 0 : total - total % block;
            default:
                if (decrypting && padding) {
                    int n = Math.max(0, total - block);
                    return n - n % block;
                }
                return total - total % block;
        }
    }

    protected byte[] engineUpdate(byte[] input, int inputOffset, int inputLen) {
        byte[] out = new byte[updateLength(inputLen)];
        try {
            int n = engineUpdate(input, inputOffset, inputLen, out, 0);
            return n == out.length ? out : Arrays.copyOf(out, n);
        } catch (ShortBufferException e) {
            throw new ProviderException(e);
        }
    }

    protected int engineUpdate(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        checkIv();
        int n = updateLength(inputLen);
        if (output.length - outputOffset < n) {
            throw new ShortBufferException("Output buffer must be (at least) " + n + " bytes long");
        }
        if (input == output && inputLen > 0) {
            input = Arrays.copyOfRange(input, inputOffset, inputOffset + inputLen);
            inputOffset = 0;
        }
        if (mode == GCM && inputLen > 0) {
            startText();
        }
        if (mode == CTR) {
            counterStream(input, inputOffset, inputLen, output, outputOffset);
            return inputLen;
        }
        if (mode == GCM && decrypting) {
            keep(input, inputOffset, inputLen);
            return 0;
        }
        return blocks(input, inputOffset, inputLen, output, outputOffset, n);
    }

    /**
     * Transforms the first n bytes (a multiple of the block size) of the buffered bytes followed
     * by the input, and buffers the input's rest.
     */
    private int blocks(byte[] in, int off, int len, byte[] out, int outOff, int n) {
        int used = 0;
        int produced = 0;
        while (produced < n) {
            if (buffered >= block) {
                block(buffer, 0, out, outOff + produced);
                System.arraycopy(buffer, block, buffer, 0, buffered - block);
                buffered -= block;
                produced += block;
            } else if (buffered > 0) {
                int fill = block - buffered;
                System.arraycopy(in, off + used, buffer, buffered, fill);
                used += fill;
                buffered = 0;
                block(buffer, 0, out, outOff + produced);
                produced += block;
            } else {
                for (; produced < n; produced += block, used += block) {
                    block(in, off + used, out, outOff + produced);
                }
            }
        }
        if (len > used) {
            System.arraycopy(in, off + used, buffer, buffered, len - used);
            buffered += len - used;
        }
        return n;
    }

    /** One block in the block modes and in GCM encryption. */
    private void block(byte[] in, int off, byte[] out, int outOff) {
        switch (mode) {
            case ECB:
                if (decrypting) {
                    engine.decryptBlock(in, off, out, outOff);
                } else {
                    engine.encryptBlock(in, off, out, outOff);
                }
                break;
            case CBC:
                if (decrypting) {
                    System.arraycopy(in, off, saved, 0, block);
                    engine.decryptBlock(in, off, out, outOff);
                    for (int i = 0; i < block; i++) {
                        out[outOff + i] ^= register[i];
                    }
                    System.arraycopy(saved, 0, register, 0, block);
                } else {
                    for (int i = 0; i < block; i++) {
                        register[i] ^= in[off + i];
                    }
                    engine.encryptBlock(register, 0, register, 0);
                    System.arraycopy(register, 0, out, outOff, block);
                }
                break;
            case CFB:                                  // the key stream is the cipher of the last cipher block
                engine.encryptBlock(register, 0, register, 0);
                for (int i = 0; i < block; i++) {
                    byte c = decrypting ? in[off + i] : (byte) (in[off + i] ^ register[i]);
                    out[outOff + i] = (byte) (in[off + i] ^ register[i]);
                    register[i] = c;
                }
                break;
            case OFB:                                  // the key stream is the register ciphered again and again
                engine.encryptBlock(register, 0, register, 0);
                for (int i = 0; i < block; i++) {
                    out[outOff + i] = (byte) (in[off + i] ^ register[i]);
                }
                break;
            default:
                gcmCounter(in, off, block, out, outOff);
                ghash.update(out, outOff, block);
                textLength += block;
                break;
        }
    }

    /** CTR: each byte XORed with the key stream, the 128-bit counter stepping once a block. */
    private void counterStream(byte[] in, int off, int len, byte[] out, int outOff) {
        for (int i = 0; i < len; i++) {
            if (streamUsed == block) {
                engine.encryptBlock(register, 0, stream, 0);
                increment(register, 0);
                streamUsed = 0;
            }
            out[outOff + i] = (byte) (in[off + i] ^ stream[streamUsed++]);
        }
    }

    /** GCM's counter mode over up to a block: the counter's low 32 bits step (GCTR). */
    private void gcmCounter(byte[] in, int off, int len, byte[] out, int outOff) {
        engine.encryptBlock(register, 0, stream, 0);
        increment(register, 12);
        for (int i = 0; i < len; i++) {
            out[outOff + i] = (byte) (in[off + i] ^ stream[i]);
        }
    }

    private void startText() {
        if (!textStarted) {
            ghash.padBlock();
            textStarted = true;
        }
    }

    private void keep(byte[] in, int off, int len) {
        if (pendingLength + len > pending.length) {
            pending = Arrays.copyOf(pending, Math.max(pending.length * 2, pendingLength + len));
        }
        if (len > 0) {
            System.arraycopy(in, off, pending, pendingLength, len);
            pendingLength += len;
        }
    }

    protected byte[] engineDoFinal(byte[] input, int inputOffset, int inputLen)
            throws IllegalBlockSizeException, BadPaddingException {
        byte[] out = new byte[engineGetOutputSize(inputLen)];
        try {
            int n = engineDoFinal(input, inputOffset, inputLen, out, 0);
            return n == out.length ? out : Arrays.copyOf(out, n);
        } catch (ShortBufferException e) {
            throw new ProviderException(e);
        }
    }

    protected int engineDoFinal(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        checkIv();
        if (input == output && inputLen > 0) {
            input = Arrays.copyOfRange(input, inputOffset, inputOffset + inputLen);
            inputOffset = 0;
        }
        int room = output == null ? 0 : output.length - outputOffset;
        boolean paddedDecryption = mode != CTR && mode != GCM && decrypting && padding;
        int needed = engineGetOutputSize(inputLen);
        if (!paddedDecryption && room < needed) {
            throw new ShortBufferException("Output buffer must be (at least) " + needed + " bytes long");
        }
        if (mode == CTR) {
            counterStream(input, inputOffset, inputLen, output, outputOffset);
            reset();
            return inputLen;
        }
        if (mode == GCM) {
            return decrypting ? gcmOpen(input, inputOffset, inputLen, output, outputOffset)
                    : gcmSeal(input, inputOffset, inputLen, output, outputOffset);
        }
        int total = buffered + inputLen;
        if (paddedDecryption) {
            return unpadFinal(input, inputOffset, inputLen, output, outputOffset, room);
        }
        boolean feedback = mode == CFB || mode == OFB;
        if (!padding && !feedback && total % block != 0) {
            reset();
            throw new IllegalBlockSizeException("Input length not multiple of " + block + " bytes");
        }
        int n = blocks(input, inputOffset, inputLen, output, outputOffset, total - total % block);
        if (!padding && buffered > 0) {                // CFB or OFB: the key stream's first bytes
            engine.encryptBlock(register, 0, saved, 0);
            for (int i = 0; i < buffered; i++) {
                output[outputOffset + n + i] = (byte) (buffer[i] ^ saved[i]);
            }
            n += buffered;
        }
        if (padding) {
            int pad = block - buffered;
            Arrays.fill(buffer, buffered, block, (byte) pad);
            buffered = block;
            n += blocks(null, 0, 0, output, outputOffset + n, block);
        }
        reset();
        return n;
    }

    /** Decryption with PKCS#5 padding: the padding is checked before any byte is handed out. */
    private int unpadFinal(byte[] in, int off, int len, byte[] out, int outOff, int room)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        int total = buffered + len;
        if (total % block != 0) {
            reset();
            throw new IllegalBlockSizeException("Input length must be multiple of " + block
                    + " when decrypting with padded cipher");
        }
        byte[] chain = register.clone();
        byte[] held = buffer.clone();
        int heldLength = buffered;
        byte[] plain = new byte[total];
        blocks(in, off, len, plain, 0, total);
        int n = total;
        if (total > 0) {
            int pad = plain[total - 1] & 0xFF;
            boolean bad = pad == 0 || pad > block;
            for (int i = 1; !bad && i <= pad; i++) {
                bad = plain[total - i] != (byte) pad;
            }
            if (bad) {
                reset();
                throw new BadPaddingException("Given final block not properly padded. "
                        + "Such issues can arise if a bad key is used during decryption.");
            }
            n = total - pad;
        }
        if (room < n) {
            System.arraycopy(chain, 0, register, 0, block);
            System.arraycopy(held, 0, buffer, 0, heldLength);
            buffered = heldLength;
            throw new ShortBufferException("Output buffer must be (at least) " + n + " bytes long");
        }
        System.arraycopy(plain, 0, out, outOff, n);
        reset();
        return n;
    }

    private byte[] tag() {
        byte[] s = ghash.finish(aadLength, textLength);
        byte[] t = new byte[block];
        engine.encryptBlock(j0, 0, t, 0);
        for (int i = 0; i < block; i++) {
            t[i] ^= s[i];
        }
        return t;
    }

    private int gcmSeal(byte[] in, int off, int len, byte[] out, int outOff) {
        startText();
        int total = buffered + len;
        int n = blocks(in, off, len, out, outOff, total - total % block);
        if (buffered > 0) {
            gcmCounter(buffer, 0, buffered, out, outOff + n);
            ghash.update(out, outOff + n, buffered);
            textLength += buffered;
            n += buffered;
        }
        System.arraycopy(tag(), 0, out, outOff + n, tagLength);
        n += tagLength;
        reset();
        needsNewIv = true;
        return n;
    }

    private int gcmOpen(byte[] in, int off, int len, byte[] out, int outOff) throws AEADBadTagException {
        startText();
        keep(in, off, len);
        int textBytes = pendingLength - tagLength;
        if (textBytes < 0) {
            reset();
            throw new AEADBadTagException("Input too short - need tag");
        }
        ghash.update(pending, 0, textBytes);
        textLength = textBytes;
        byte[] expected = tag();
        int diff = 0;
        for (int i = 0; i < tagLength; i++) {
            diff |= expected[i] ^ pending[textBytes + i];
        }
        if (diff != 0) {
            reset();
            throw new AEADBadTagException("Tag mismatch!");
        }
        for (int i = 0; i < textBytes; i += block) {
            gcmCounter(pending, i, Math.min(block, textBytes - i), out, outOff + i);
        }
        reset();
        return textBytes;
    }

    protected void engineUpdateAAD(byte[] src, int offset, int len) {
        if (mode != GCM) {
            super.engineUpdateAAD(src, offset, len);
            return;
        }
        checkIv();
        if (textStarted) {
            throw new IllegalStateException("Update has been called; no more AAD data");
        }
        ghash.update(src, offset, len);
        aadLength += len;
    }

    /** The encoding of a key to wrap, or InvalidKeyException when it has none. */
    static byte[] encodingToWrap(Key key) throws InvalidKeyException {
        byte[] encoded = key == null ? null : key.getEncoded();
        if (encoded == null || encoded.length == 0) {
            throw new InvalidKeyException("Cannot get an encoding of the key to be wrapped");
        }
        return encoded;
    }

    protected byte[] engineWrap(Key key) throws IllegalBlockSizeException, InvalidKeyException {
        byte[] encoded = encodingToWrap(key);
        try {
            return engineDoFinal(encoded, 0, encoded.length);
        } catch (BadPaddingException e) {
            throw new InvalidKeyException("Wrapping failed", e);
        }
    }

    protected Key engineUnwrap(byte[] wrappedKey, String wrappedKeyAlgorithm, int wrappedKeyType)
            throws InvalidKeyException, NoSuchAlgorithmException {
        byte[] encoded;
        try {
            encoded = engineDoFinal(wrappedKey, 0, wrappedKey.length);
        } catch (BadPaddingException e) {
            throw new InvalidKeyException("The wrapped key is not padded correctly");
        } catch (IllegalBlockSizeException e) {
            throw new InvalidKeyException("The wrapped key does not have the correct length");
        }
        return secretKey(encoded, wrappedKeyAlgorithm, wrappedKeyType);
    }

    /** An unwrapped key's encoding as a key of the type (only secret keys are unwrapped). */
    static Key secretKey(byte[] encoded, String algorithm, int type) throws NoSuchAlgorithmException {
        if (type != Cipher.SECRET_KEY) {
            throw new NoSuchAlgorithmException(algorithm + " KeyFactory not available");
        }
        return new SecretKeySpec(encoded, algorithm);
    }

    static final class AES extends BlockModeCipher {
        AES() {
            super("AES", AESCrypt.BLOCK_SIZE);
        }

        BlockCrypt expand(byte[] raw) throws InvalidKeyException {
            return new AESCrypt(raw);
        }

        int keySize(byte[] raw) throws InvalidKeyException {
            if (!AESCrypt.isKeySize(raw.length)) {
                throw new InvalidKeyException("Invalid AES key length: " + raw.length + " bytes");
            }
            return raw.length * 8;
        }

        boolean takesKey(String keyAlgorithm) {
            return keyAlgorithm.equalsIgnoreCase("AES") || keyAlgorithm.equalsIgnoreCase("Rijndael");
        }

        String keyAlgorithmsText() {
            return "AES or Rijndael";
        }
    }

    /** DES with an 8-byte key, or triple DES with a 24-byte key (three DES keys). */
    static final class DES extends BlockModeCipher {
        private final int keyBytes;

        DES(boolean triple) {
            super(triple ? "DESede" : "DES", DESCrypt.BLOCK_SIZE);
            keyBytes = triple ? 24 : 8;
        }

        BlockCrypt expand(byte[] raw) throws InvalidKeyException {
            keySize(raw);
            return new DESCrypt(raw);
        }

        int keySize(byte[] raw) throws InvalidKeyException {
            if (raw.length != keyBytes) {
                throw new InvalidKeyException("Wrong key size");
            }
            return keyBytes == 8 ? 56 : 168;
        }

        boolean takesKey(String keyAlgorithm) {
            return keyAlgorithm.equalsIgnoreCase(keyBytes == 8 ? "DES" : "DESede")
                    || (keyBytes == 24 && keyAlgorithm.equalsIgnoreCase("TripleDES"));
        }

        String keyAlgorithmsText() {
            return keyBytes == 8 ? "DES" : "DESede or TripleDES";
        }
    }

    static final class Blowfish extends BlockModeCipher {
        Blowfish() {
            super("Blowfish", BlowfishCrypt.BLOCK_SIZE);
        }

        BlockCrypt expand(byte[] raw) throws InvalidKeyException {
            keySize(raw);
            return new BlowfishCrypt(raw);
        }

        int keySize(byte[] raw) throws InvalidKeyException {
            if (raw.length > BlowfishCrypt.MAX_KEY_BYTES) {
                throw new InvalidKeyException("Key too long (> 448 bits)");
            }
            return raw.length * 8;
        }

        boolean takesKey(String keyAlgorithm) {
            return keyAlgorithm.equalsIgnoreCase("Blowfish");
        }

        String keyAlgorithmsText() {
            return "Blowfish";
        }
    }
}
