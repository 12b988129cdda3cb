package sun.nio.ch;

import java.io.FileDescriptor;
import java.io.IOException;

/** Descriptor access, blocking mode and the wake-up pipe of the channels. */
public final class IOUtil {
    static {
        initIDs();
    }

    private IOUtil() {
    }

    static native void initIDs();

    public static native int fdVal(FileDescriptor fd);

    static native void setfdVal(FileDescriptor fd, int value);

    static native void configureBlocking(FileDescriptor fd, boolean blocking) throws IOException;

    /** A pipe: the read end in the upper 32 bits, the write end in the lower. */
    static native long makePipe(boolean blocking) throws IOException;

    /** Reads what the descriptor holds; whether anything was read. */
    static native boolean drain(int fd) throws IOException;

    static native int fdLimit() throws IOException;

    static native int iovMax();

    /** Closes a descriptor that is not a registered socket (a pipe end, the epoll descriptor). */
    static native void close0(int fd) throws IOException;

    static FileDescriptor newFD(int value) {
        FileDescriptor fd = new FileDescriptor();
        setfdVal(fd, value);
        return fd;
    }
}
