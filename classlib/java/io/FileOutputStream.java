package java.io;

/** Writes bytes to a file of the operating system. */
public class FileOutputStream extends OutputStream {
    private final FileDescriptor fd;
    private final boolean append;
    private final String path;
    private final Object closeLock = new Object();
    private volatile boolean closed;
    private java.nio.channels.FileChannel channel;

    public FileOutputStream(String name) throws FileNotFoundException {
        this(name, false);
    }

    public FileOutputStream(String name, boolean append) throws FileNotFoundException {
        if (name == null) {
            throw new NullPointerException();
        }
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkWrite(name);
        }
        this.fd = new FileDescriptor();
        this.append = append;
        this.path = name;
        open0(name, append);
    }

    public FileOutputStream(File file) throws FileNotFoundException {
        this(file, false);
    }

    public FileOutputStream(File file, boolean append) throws FileNotFoundException {
        this(file != null ? file.getPath() : null, append);
    }

    public FileOutputStream(FileDescriptor fdObj) {
        if (fdObj == null) {
            throw new NullPointerException();
        }
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkWrite(fdObj);
        }
        this.fd = fdObj;
        this.append = false;
        this.path = null;
    }

    private static native void initIDs();

    private native void open0(String name, boolean append) throws FileNotFoundException;

    private native void write(int b, boolean append) throws IOException;

    private native void writeBytes(byte[] b, int off, int len, boolean append) throws IOException;

    private native void close0() throws IOException;

    static {
        initIDs();
    }

    public void write(int b) throws IOException {
        write(b, append);
    }

    public void write(byte[] b) throws IOException {
        writeBytes(b, 0, b.length, append);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        writeBytes(b, off, len, append);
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
                channel = sun.nio.ch.FileChannelImpl.open(fd, false, true, append, this);
            }
            return channel;
        }
    }
}
