package java.util.zip;

import java.nio.ByteBuffer;

/** The Adler-32 checksum of RFC 1950. */
public class Adler32 implements Checksum {
    private static final int BASE = 65521;
    private static final int NMAX = 5552;   // bytes before the sums must be reduced
    private int adler = 1;

    public Adler32() {
    }

    public void update(int b) {
        int s1 = adler & 0xffff;
        int s2 = adler >>> 16;
        s1 = (s1 + (b & 0xff)) % BASE;
        s2 = (s2 + s1) % BASE;
        adler = (s2 << 16) | s1;
    }

    public void update(byte[] b, int off, int len) {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        long s1 = adler & 0xffff;
        long s2 = adler >>> 16;
        while (len > 0) {
            int n = Math.min(len, NMAX);
            for (int i = 0; i < n; i++) {
                s1 += b[off++] & 0xff;
                s2 += s1;
            }
            s1 %= BASE;
            s2 %= BASE;
            len -= n;
        }
        adler = (int) ((s2 << 16) | s1);
    }

    public void update(byte[] b) {
        update(b, 0, b.length);
    }

    public void update(ByteBuffer buffer) {
        while (buffer.hasRemaining()) {
            update(buffer.get());
        }
    }

    public void reset() {
        adler = 1;
    }

    public long getValue() {
        return adler & 0xffffffffL;
    }
}
