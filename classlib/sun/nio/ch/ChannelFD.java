package sun.nio.ch;

import java.io.FileDescriptor;
import java.io.IOException;
import java.nio.channels.ClosedChannelException;

/**
 * A channel's registered socket and its users. A close pre-closes the socket, which wakes every
 * thread in an operation on it; the descriptor itself is closed (killed) once no thread uses it and
 * no selector holds it, so that no wait runs on a descriptor that was closed and reused.
 */
final class ChannelFD {
    final FileDescriptor fd;
    final int fdVal;
    private int users;
    private boolean closing;
    private boolean killed;

    ChannelFD(FileDescriptor fd) {
        this.fd = fd;
        this.fdVal = IOUtil.fdVal(fd);
    }

    /** Counts the current thread in; ClosedChannelException once the channel is closing. */
    synchronized void enter() throws ClosedChannelException {
        if (closing) throw new ClosedChannelException();
        users++;
    }

    void leave(boolean registered) throws IOException {
        boolean kill;
        synchronized (this) {
            users--;
            kill = closing && users == 0 && !registered;
        }
        if (kill) kill();
    }

    /** The close of the channel: pre-close now, kill now when nothing holds the descriptor. */
    void close(boolean registered) throws IOException {
        boolean kill;
        synchronized (this) {
            closing = true;
            kill = users == 0 && !registered;
        }
        if (!kill) SocketDispatcher.preClose0(fd);
        else kill();
    }

    synchronized boolean isClosing() {
        return closing;
    }

    /** Closes the descriptor once, after the close when the last user or the selector lets go. */
    void kill() throws IOException {
        synchronized (this) {
            if (killed || !closing || users > 0) return;
            killed = true;
        }
        SocketDispatcher.close0(fd);
    }

    /**
     * One operation on the socket for the channel: counted in, between the channel's begin and end;
     * an interrupted system call is repeated while the channel is open; a would-block result is 0.
     * A failure after the channel was closed ends as the close's exception (from end).
     */
    long io(InterruptibleIO ch, InterruptibleIO.Op op) throws IOException {
        if (!ch.isOpen()) throw new ClosedChannelException();
        long n = 0;
        enter();
        try {
            ch.beginIO();
            for (;;) {
                n = op.run();
                if (n == IOStatus.INTERRUPTED && ch.isOpen()) continue;
                break;
            }
            return n == IOStatus.UNAVAILABLE || n == IOStatus.INTERRUPTED ? 0 : n;
        } catch (IOException e) {
            if (!ch.isOpen()) {
                n = IOStatus.THROWN;
                return 0;
            }
            throw e;
        } finally {
            ch.endIO(n > 0 || n == IOStatus.EOF || (n >= 0 && ch.isOpen()));
            leave(ch.isRegistered());
        }
    }
}
