package com.vantri.java.net.protocol.rom;

import java.io.IOException;
import java.io.InputStream;

/**
 * A built-in resource of the application (bytes the builder put into the executable) read as a
 * stream. The resource is named by its index in the VM's resource table; the stream keeps the read
 * position.
 */
public final class ROMInputStream extends InputStream {
    private final int index;
    private int position;
    private int mark;

    private ROMInputStream(int index) {
        this.index = index;
    }

    /** A stream over the built-in resource of that name, or null when there is none. */
    public static ROMInputStream open(String name) {
        if (name == null) {
            return null;
        }
        int index = nativeInit(name);
        return index < 0 ? null : new ROMInputStream(index);
    }

    /** Whether a built-in resource of that name exists. */
    public static boolean exists(String name) {
        return name != null && nativeInit(name) >= 0;
    }

    public int read() throws IOException {
        int b = nativeReadOneByte(index, position);
        if (b >= 0) {
            position++;
        }
        return b;
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || len > b.length - off) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        int n = nativeRead(index, b, position, off, len);
        if (n > 0) {
            position += n;
        }
        return n;
    }

    public long skip(long n) throws IOException {
        if (n <= 0) {
            return 0;
        }
        int k = (int) Math.min(n, (long) nativeAvailable(index, position));
        position += k;
        return k;
    }

    public int available() throws IOException {
        return nativeAvailable(index, position);
    }

    public boolean markSupported() {
        return true;
    }

    public synchronized void mark(int readlimit) {
        mark = position;
    }

    public synchronized void reset() throws IOException {
        position = mark;
    }

    /** The index of the resource of that name, -1 when there is none. */
    private static native int nativeInit(String name);

    /** The byte at the position as 0..255, -1 at or beyond the end. */
    private static native int nativeReadOneByte(int index, int position);

    /** Copies up to len bytes from the position into b at off; the count, or -1 at the end. */
    private static native int nativeRead(int index, byte[] b, int position, int off, int len);

    /** The bytes from the position to the end. */
    private static native int nativeAvailable(int index, int position);
}
