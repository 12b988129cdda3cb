package com.vantri.kelvra.lang;

/**
 * Reads and writes on a pipe descriptor of a child process. Each call blocks outside the VM and is
 * ended by an interrupt of the calling thread; a failure of the system throws IOException with
 * the system's error text.
 */
public final class ProcessStream {
    private ProcessStream() {
    }

    /** One byte as 0..255, -1 at the end of the stream. */
    public static native int read0(int fd) throws java.io.IOException;

    /**
     * At most min(len, 512) bytes into b from off, with one read; the count, or -1 at the end of the
     * stream or when len is 0 or less.
     */
    public static native int read1(int fd, byte[] b, int off, int len) throws java.io.IOException;

    /** Writes the low byte of b. */
    public static native void write0(int fd, int b) throws java.io.IOException;

    /** Writes all len bytes of b from off. */
    public static native void write1(int fd, byte[] b, int off, int len) throws java.io.IOException;

    /** Closes the descriptor; nothing for -1. */
    public static native void close0(int fd) throws java.io.IOException;
}
