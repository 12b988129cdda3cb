package java.util.zip;

import java.nio.ByteBuffer;

/** The CRC-32 of ISO 3309 / ITU-T V.42 (the checksum of zip and gzip), table-driven. */
public class CRC32 implements Checksum {
    private static final int[] TABLE = new int[256];

    static {
        for (int n = 0; n < 256; n++) {
            int c = n;
            for (int k = 0; k < 8; k++) {
                c = (c & 1) != 0 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
            }
            TABLE[n] = c;
        }
    }

    private int crc;

    public CRC32() {
    }

    static int update(int crc, byte[] b, int off, int len) {
        int c = ~crc;
        for (int i = off, end = off + len; i < end; i++) {
            c = TABLE[(c ^ b[i]) & 0xff] ^ (c >>> 8);
        }
        return ~c;
    }

    public void update(int b) {
        int c = ~crc;
        crc = ~(TABLE[(c ^ b) & 0xff] ^ (c >>> 8));
    }

    public void update(byte[] b, int off, int len) {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        crc = update(crc, b, off, len);
    }

    public void update(byte[] b) {
        crc = update(crc, b, 0, b.length);
    }

    public void update(ByteBuffer buffer) {
        while (buffer.hasRemaining()) {
            update(buffer.get());
        }
    }

    public void reset() {
        crc = 0;
    }

    public long getValue() {
        return crc & 0xffffffffL;
    }
}
