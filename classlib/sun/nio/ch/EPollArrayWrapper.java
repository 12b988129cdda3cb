package sun.nio.ch;

import java.io.IOException;

/** The epoll system calls of the selector. */
final class EPollArrayWrapper {
    static {
        IOUtil.fdVal(null);
        init();
    }

    static final int EPOLL_CTL_ADD = 1;
    static final int EPOLL_CTL_DEL = 2;
    static final int EPOLL_CTL_MOD = 3;

    private EPollArrayWrapper() {
    }

    static native void init();

    static native int epollCreate() throws IOException;

    /** Closes the epoll descriptor and ends its registration. */
    static native void epollClose(int epfd) throws IOException;

    static native int sizeofEPollEvent();

    static native int offsetofData();

    static native void epollCtl(int epfd, int opcode, int fd, int events) throws IOException;

    /** The ready count; timeout in ms, -1 without limit, 0 polls. */
    static native int epollWait(long pollAddress, int numfds, long timeout, int epfd) throws IOException;

    static native void interrupt(int fd) throws IOException;
}
