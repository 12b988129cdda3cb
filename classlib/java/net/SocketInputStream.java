package java.net;

import java.io.FileDescriptor;
import java.io.IOException;
import java.io.InputStream;

/** The input side of a stream socket. */
class SocketInputStream extends InputStream {
    private final PlainSocketImpl impl;
    private boolean eof;
    private boolean closing = false;
    private final byte[] single = new byte[1];

    static {
        init();
    }

    SocketInputStream(PlainSocketImpl impl) {
        this.impl = impl;
    }

    public int read(byte[] b, int off, int length) throws IOException {
        return read(b, off, length, impl.getTimeout());
    }

    int read(byte[] b, int off, int length, int timeout) throws IOException {
        if (eof) return -1;
        if (impl.isClosedOrPending()) throw new SocketException("Socket closed");
        if (length <= 0 || off < 0 || length > b.length - off) {
            if (length == 0) return 0;
            throw new ArrayIndexOutOfBoundsException("length == " + length + " off == " + off
                    + " buffer length == " + b.length);
        }
        FileDescriptor fd = impl.acquireFD();
        try {
            int n = socketRead0(fd, b, off, length, timeout);
            if (n > 0) return n;
        } finally {
            impl.releaseFD();
        }
        eof = true;
        return -1;
    }

    public int read() throws IOException {
        if (eof) return -1;
        int n = read(single, 0, 1);
        return n <= 0 ? -1 : single[0] & 0xff;
    }

    public long skip(long numbytes) throws IOException {
        if (numbytes <= 0) return 0;
        long n = numbytes;
        int buflen = (int) Math.min(1024, n);
        byte[] data = new byte[buflen];
        while (n > 0) {
            int r = read(data, 0, (int) Math.min((long) buflen, n));
            if (r < 0) break;
            n -= r;
        }
        return numbytes - n;
    }

    public int available() throws IOException {
        return eof ? 0 : impl.available();
    }

    public void close() throws IOException {
        if (closing) return;
        closing = true;
        if (impl.getSocket() != null) {
            if (!impl.getSocket().isClosed()) impl.getSocket().close();
        } else {
            impl.close();
        }
        closing = false;
    }

    void setEOF(boolean eof) {
        this.eof = eof;
    }

    private static native void init();

    private native int socketRead0(FileDescriptor fd, byte[] b, int off, int len, int timeout) throws IOException;
}
