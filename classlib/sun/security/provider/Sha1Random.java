package sun.security.provider;

import java.security.SecureRandomSpi;

/**
 * The "SHA1PRNG" generator: a 20-byte state, the SHA-1 digest of the seed. Each block of output is
 * the digest of the state, and the state then becomes state + output + 1, both read as little-endian
 * numbers (bumped once more when the sum leaves it unchanged). A seed given before the first output
 * fixes the whole sequence, so programs that derive keys or test data from a seeded instance get the
 * same bytes on every run; a seed given later is mixed into the state. Without a seed the first
 * output seeds it from the kernel's source.
 */
public final class Sha1Random extends SecureRandomSpi {
    private static final long serialVersionUID = 1L;
    private static final int BLOCK = 20;
    private final SHA1 digest = new SHA1();
    private byte[] state;
    /** The last output block and how many of its bytes were handed out. */
    private byte[] block;
    private int used;

    protected synchronized void engineSetSeed(byte[] seed) {
        if (state != null) {
            digest.update(state);
        }
        state = digest.digest(seed);
        used = 0;
    }

    protected synchronized void engineNextBytes(byte[] bytes) {
        if (state == null) {
            engineSetSeed(new NativeRandom().engineGenerateSeed(BLOCK));
        }
        int off = 0;
        if (used > 0) {
            int n = Math.min(bytes.length, BLOCK - used);
            for (int i = 0; i < n; i++) {
                bytes[off++] = block[used];
                block[used++] = 0;
            }
        }
        while (off < bytes.length) {
            digest.update(state);
            block = digest.digest();
            addToState(block);
            int n = Math.min(bytes.length - off, BLOCK);
            for (int i = 0; i < n; i++) {
                bytes[off++] = block[i];
                block[i] = 0;
            }
            used = n;
        }
        used %= BLOCK;
    }

    /** state = state + output + 1, byte by byte from the first (signed bytes, carry as in a two's complement sum). */
    private void addToState(byte[] output) {
        int carry = 1;
        boolean changed = false;
        for (int i = 0; i < BLOCK; i++) {
            int v = state[i] + output[i] + carry;
            byte b = (byte) v;
            changed |= state[i] != b;
            state[i] = b;
            carry = v >> 8;
        }
        if (!changed) {
            state[0]++;
        }
    }

    protected byte[] engineGenerateSeed(int numBytes) {
        return new NativeRandom().engineGenerateSeed(numBytes);
    }
}
