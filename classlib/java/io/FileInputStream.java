package java.io;

/** Reads bytes from a file of the operating system. */
public class FileInputStream extends InputStream {
    private final FileDescriptor fd;
    private final String path;
    private final Object closeLock = new Object();
    private volatile boolean closed;
    private java.nio.channels.FileChannel channel;

    public FileInputStream(String name) throws FileNotFoundException {
        if (name == null) {
            throw new NullPointerException();
        }
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkRead(name);
        }
        fd = new FileDescriptor();
        path = name;
        open0(name);
    }

    public FileInputStream(File file) throws FileNotFoundException {
        this(file != null ? file.getPath() : null);
    }

    public FileInputStream(FileDescriptor fdObj) {
        if (fdObj == null) {
            throw new NullPointerException();
        }
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkRead(fdObj);
        }
        fd = fdObj;
        path = null;
    }

    private static native void initIDs();

    private native void open0(String name) throws FileNotFoundException;

    private native int read0() throws IOException;

    private native int readBytes(byte[] b, int off, int len) throws IOException;

    public native long skip(long n) throws IOException;

    public native int available() throws IOException;

    private native void close0() throws IOException;

    static {
        initIDs();
    }

    public int read() throws IOException {
        return read0();
    }

    public int read(byte[] b) throws IOException {
        return readBytes(b, 0, b.length);
    }

    public int read(byte[] b, int off, int len) throws IOException {
        return readBytes(b, off, len);
    }

    public void close() throws IOException {
        synchronized (closeLock) {
            if (closed) {
                return;
            }
            closed = true;
        }
        java.nio.channels.FileChannel ch;
        synchronized (this) {
            ch = channel;
        }
        if (ch != null) {
            ch.close();   // closes this stream again, which returns at once
        }
        close0();
    }

    public final FileDescriptor getFD() throws IOException {
        return fd;
    }

    /** The channel over this file's descriptor, one per stream; closing either closes both. */
    public java.nio.channels.FileChannel getChannel() {
        synchronized (this) {
            if (channel == null) {
                channel = sun.nio.ch.FileChannelImpl.open(fd, true, false, false, this);
            }
            return channel;
        }
    }
}
