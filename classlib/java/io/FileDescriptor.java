package java.io;

/** An open file of the operating system; the natives of the streams read and write fd. */
public final class FileDescriptor {
    private int fd;

    public FileDescriptor() {
        fd = -1;
    }

    private FileDescriptor(int fd) {
        this.fd = fd;
    }

    /** Looks up the field fd for the natives of the streams. */
    private static native void initIDs();

    public native void sync() throws SyncFailedException;

    static {
        initIDs();
    }

    public static final FileDescriptor in = new FileDescriptor(0);
    public static final FileDescriptor out = new FileDescriptor(1);
    public static final FileDescriptor err = new FileDescriptor(2);

    public boolean valid() {
        return fd != -1;
    }
}
