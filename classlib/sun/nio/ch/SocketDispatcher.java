package sun.nio.ch;

import java.io.FileDescriptor;
import java.io.IOException;

/**
 * The reads and writes of registered sockets (stream sockets and the ends of a Pipe). A blocking
 * socket's read waits until data, end of stream or a pre-close from another thread.
 */
final class SocketDispatcher {
    static {
        IOUtil.fdVal(null);
        init();
    }

    private SocketDispatcher() {
    }

    static native void init();

    static native int read0(FileDescriptor fd, long address, int length) throws IOException;

    static native int write0(FileDescriptor fd, long address, int length) throws IOException;

    /** Wakes the threads that use the socket (closed flag, shutdown); the descriptor stays open. */
    static native void preClose0(FileDescriptor fd) throws IOException;

    /** Unregisters the socket, which closes it. */
    static native void close0(FileDescriptor fd) throws IOException;

    static native void configureBlocking0(FileDescriptor fd, boolean blocking) throws IOException;

    /** Two connected stream sockets, registered: the descriptors into the array. */
    static native void socketPair0(int[] fds) throws IOException;
}
