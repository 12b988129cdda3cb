package sun.nio.ch;

import java.io.FileDescriptor;
import java.io.IOException;

/** Reads and writes of a connected datagram socket; results are counts or IOStatus values. */
final class DatagramDispatcher {
    static {
        IOUtil.fdVal(null);
    }

    private DatagramDispatcher() {
    }

    static native int read0(FileDescriptor fd, long address, int len) throws IOException;

    static native int write0(FileDescriptor fd, long address, int len) throws IOException;
}
