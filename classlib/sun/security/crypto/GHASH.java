package sun.security.crypto;

/**
 * GCM's hash: Y = (Y xor X_i) * H in GF(2^128) over 16-byte blocks, bits taken most significant
 * first, reduced by x^128 + x^7 + x^2 + x + 1. Input may come in any pieces; padBlock() ends a
 * section (the AAD or the ciphertext) with zeros up to the block boundary.
 */
final class GHASH {
    private final long hHi;
    private final long hLo;
    private long yHi;
    private long yLo;
    private final byte[] partial = new byte[16];
    private int partialLength;

    GHASH(byte[] h) {
        hHi = getLong(h, 0);
        hLo = getLong(h, 8);
    }

    static long getLong(byte[] b, int off) {
        return ((long) AESCrypt.getInt(b, off) << 32) | (AESCrypt.getInt(b, off + 4) & 0xFFFFFFFFL);
    }

    static void putLong(byte[] b, int off, long v) {
        AESCrypt.putInt(b, off, (int) (v >>> 32));
        AESCrypt.putInt(b, off + 4, (int) v);
    }

    void update(byte[] in, int off, int len) {
        while (len > 0) {
            if (partialLength == 0 && len >= 16) {
                block(getLong(in, off), getLong(in, off + 8));
                off += 16;
                len -= 16;
            } else {
                int n = Math.min(len, 16 - partialLength);
                System.arraycopy(in, off, partial, partialLength, n);
                partialLength += n;
                off += n;
                len -= n;
                if (partialLength == 16) {
                    block(getLong(partial, 0), getLong(partial, 8));
                    partialLength = 0;
                }
            }
        }
    }

    void padBlock() {
        if (partialLength > 0) {
            java.util.Arrays.fill(partial, partialLength, 16, (byte) 0);
            block(getLong(partial, 0), getLong(partial, 8));
            partialLength = 0;
        }
    }

    /** Ends the hash with the block of the two sections' lengths in bits; returns Y. */
    byte[] finish(long aadBytes, long textBytes) {
        padBlock();
        block(aadBytes << 3, textBytes << 3);
        byte[] out = new byte[16];
        putLong(out, 0, yHi);
        putLong(out, 8, yLo);
        return out;
    }

    void reset() {
        yHi = 0;
        yLo = 0;
        partialLength = 0;
    }

    private void block(long xHi, long xLo) {
        xHi ^= yHi;
        xLo ^= yLo;
        long zHi = 0;
        long zLo = 0;
        long vHi = hHi;
        long vLo = hLo;
        for (int i = 0; i < 128; i++) {
            long bit = i < 64 ? xHi >>> (63 - i) : xLo >>> (127 - i);
            if ((bit & 1) != 0) {
                zHi ^= vHi;
                zLo ^= vLo;
            }
            boolean carry = (vLo & 1) != 0;
            vLo = (vLo >>> 1) | (vHi << 63);
            vHi >>>= 1;
            if (carry) {
                vHi ^= 0xE100000000000000L;
            }
        }
        yHi = zHi;
        yLo = zLo;
    }
}
