package java.net;

import java.io.FileDescriptor;
import java.io.IOException;
import java.io.OutputStream;

/** The output side of a stream socket. */
class SocketOutputStream extends OutputStream {
    private final PlainSocketImpl impl;
    private final byte[] single = new byte[1];
    private boolean closing = false;

    static {
        init();
    }

    SocketOutputStream(PlainSocketImpl impl) {
        this.impl = impl;
    }

    private void socketWrite(byte[] b, int off, int len) throws IOException {
        if (len <= 0 || off < 0 || len > b.length - off) {
            if (len == 0) return;
            throw new ArrayIndexOutOfBoundsException("len == " + len + " off == " + off + " buffer length == " + b.length);
        }
        FileDescriptor fd = impl.acquireFD();
        try {
            if (impl.isClosedOrPending()) throw new SocketException("Socket closed");
            socketWrite0(fd, b, off, len);
        } finally {
            impl.releaseFD();
        }
    }

    public void write(int b) throws IOException {
        single[0] = (byte) b;
        socketWrite(single, 0, 1);
    }

    public void write(byte[] b) throws IOException {
        socketWrite(b, 0, b.length);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        socketWrite(b, off, len);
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

    private static native void init();

    private native void socketWrite0(FileDescriptor fd, byte[] b, int off, int len) throws IOException;
}
