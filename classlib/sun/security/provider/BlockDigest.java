package sun.security.provider;

import java.security.MessageDigest;

/**
 * The Merkle-Damgard frame of MD5 and the SHA family: input gathered into blocks, each compressed
 * into the state; the padding is 0x80, zeros, and the bit length in the last 8 (or 16) bytes.
 */
abstract class BlockDigest extends MessageDigest implements Cloneable {
    private byte[] block;
    private int filled;
    private long bytes;
    private final int digestLength;
    private final int lengthBytes;   // the size of the length field ending the padding

    BlockDigest(String algorithm, int blockSize, int digestLength, int lengthBytes) {
        super(algorithm);
        block = new byte[blockSize];
        this.digestLength = digestLength;
        this.lengthBytes = lengthBytes;
        resetState();
    }

    abstract void compress(byte[] b, int off);

    abstract void resetState();

    /** The state's first digestLength bytes. */
    abstract void output(byte[] out);

    /** Gives a clone its own copy of the state arrays. */
    abstract void cloneState();

    protected int engineGetDigestLength() {
        return digestLength;
    }

    protected void engineUpdate(byte b) {
        block[filled++] = b;
        bytes++;
        if (filled == block.length) {
            compress(block, 0);
            filled = 0;
        }
    }

    protected void engineUpdate(byte[] b, int off, int len) {
        if (len == 0) {
            return;
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        bytes += len;
        if (filled > 0) {
            int n = Math.min(len, block.length - filled);
            System.arraycopy(b, off, block, filled, n);
            filled += n;
            off += n;
            len -= n;
            if (filled == block.length) {
                compress(block, 0);
                filled = 0;
            }
        }
        while (len >= block.length) {
            compress(b, off);
            off += block.length;
            len -= block.length;
        }
        if (len > 0) {
            System.arraycopy(b, off, block, 0, len);
            filled = len;
        }
    }

    /** Appends the padding with the message length (big-endian unless littleEndian). */
    final void pad(boolean littleEndian) {
        long bits = bytes << 3;
        block[filled++] = (byte) 0x80;
        if (filled > block.length - lengthBytes) {
            while (filled < block.length) {
                block[filled++] = 0;
            }
            compress(block, 0);
            filled = 0;
        }
        while (filled < block.length) {
            block[filled++] = 0;
        }
        for (int i = 0; i < 8; i++) {
            int at = littleEndian ? block.length - lengthBytes + i : block.length - 1 - i;
            block[at] = (byte) (bits >>> (8 * i));
        }
        compress(block, 0);
        filled = 0;
    }

    abstract void finish();

    protected byte[] engineDigest() {
        finish();
        byte[] out = new byte[digestLength];
        output(out);
        engineReset();
        return out;
    }

    protected void engineReset() {
        filled = 0;
        bytes = 0;
        resetState();
    }

    public Object clone() throws CloneNotSupportedException {
        BlockDigest d = (BlockDigest) super.clone();
        d.block = block.clone();
        d.cloneState();
        return d;
    }

    static void putIntBig(int v, byte[] out, int at) {
        out[at] = (byte) (v >>> 24);
        out[at + 1] = (byte) (v >>> 16);
        out[at + 2] = (byte) (v >>> 8);
        out[at + 3] = (byte) v;
    }

    static int getIntBig(byte[] b, int at) {
        return (b[at] << 24) | ((b[at + 1] & 0xff) << 16) | ((b[at + 2] & 0xff) << 8) | (b[at + 3] & 0xff);
    }
}
