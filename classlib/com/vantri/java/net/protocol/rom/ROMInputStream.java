package com.vantri.java.net.protocol.rom;

import java.io.IOException;
import java.io.InputStream;

/**
 * A built-in resource of the application read as a stream: either bytes the builder put into the
 * executable as they are (named by its index in the VM's resource table), or the class file of one
 * of the image's classes ("pkg/Name.class"), which the executable keeps deflated and which is
 * inflated when its stream is opened. The stream keeps the read position.
 */
public final class ROMInputStream extends InputStream {
    private static final String CLASS_SUFFIX = ".class";

    private final int index;
    /** The inflated class file; null for a resource read through the table. */
    private final byte[] bytes;
    private int position;
    private int mark;

    private ROMInputStream(int index, byte[] bytes) {
        this.index = index;
        this.bytes = bytes;
    }

    /** A stream over the built-in resource of that name, or null when there is none. */
    public static ROMInputStream open(String name) {
        if (name == null) {
            return null;
        }
        int index = nativeInit(name);
        if (index >= 0) {
            return new ROMInputStream(index, null);
        }
        String className = classNameOf(name);
        byte[] classFile = className == null ? null : classFile0(className);
        return classFile == null ? null : new ROMInputStream(-1, classFile);
    }

    /** Whether a built-in resource of that name exists. */
    public static boolean exists(String name) {
        return sizeOf(name) >= 0;
    }

    /** The size in bytes of the built-in resource of that name, -1 when there is none. */
    public static int sizeOf(String name) {
        if (name == null) {
            return -1;
        }
        int index = nativeInit(name);
        if (index >= 0) {
            return nativeAvailable(index, 0);
        }
        String className = classNameOf(name);
        return className == null ? -1 : classFileSize0(className);
    }

    /** The class named by a resource name "pkg/Name.class" ("pkg/Name"), or null for other names. */
    private static String classNameOf(String name) {
        int length = name.length() - CLASS_SUFFIX.length();
        return length > 0 && name.endsWith(CLASS_SUFFIX) ? name.substring(0, length) : null;
    }

    public int read() throws IOException {
        if (bytes != null) {
            return position < bytes.length ? bytes[position++] & 0xFF : -1;
        }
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
        int n;
        if (bytes != null) {
            n = position < bytes.length ? Math.min(len, bytes.length - position) : -1;
            if (n > 0) {
                System.arraycopy(bytes, position, b, off, n);
            }
        } else {
            n = nativeRead(index, b, position, off, len);
        }
        if (n > 0) {
            position += n;
        }
        return n;
    }

    public long skip(long n) throws IOException {
        if (n <= 0) {
            return 0;
        }
        int k = (int) Math.min(n, (long) available());
        position += k;
        return k;
    }

    public int available() throws IOException {
        if (bytes != null) {
            return Math.max(bytes.length - position, 0);
        }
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

    /** The size of the class file of the image's class of that name ("pkg/Name"), -1 when there is none. */
    private static native int classFileSize0(String className);

    /** The class file of the image's class of that name ("pkg/Name") inflated, or null when there is none. */
    private static native byte[] classFile0(String className);
}
