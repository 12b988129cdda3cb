package sun.nio.ch;

import java.io.FileDescriptor;
import java.io.IOException;
import java.net.SocketException;
import java.net.SocketOption;
import java.net.SocketTimeoutException;
import java.nio.channels.Channel;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.NetworkChannel;

/** What the socket views of the channels share: options, failures and time-outs. */
final class AdaptorSupport {
    private AdaptorSupport() {
    }

    /** An IOException of the channel as the SocketException a java.net socket throws. */
    static SocketException socketException(IOException e) {
        if (e instanceof SocketException) return (SocketException) e;
        if (e instanceof ClosedChannelException) return new SocketException("Socket is closed");
        SocketException se = new SocketException(e.getMessage());
        se.initCause(e);
        return se;
    }

    static void setOption(NetworkChannel ch, SocketOption<?> name, Object value) throws SocketException {
        try {
            setTyped(ch, name, value);
        } catch (IOException e) {
            throw socketException(e);
        }
    }

    @SuppressWarnings("unchecked")
    private static <T> void setTyped(NetworkChannel ch, SocketOption<T> name, Object value) throws IOException {
        ch.setOption(name, (T) value);
    }

    static Object getOption(NetworkChannel ch, SocketOption<?> name) throws SocketException {
        try {
            return ch.getOption(name);
        } catch (IOException e) {
            throw socketException(e);
        }
    }

    /**
     * Waits until the socket has one of the poll events, at most timeout milliseconds (above 0);
     * SocketTimeoutException with the message when the time passes first.
     */
    static void awaitReady(Channel ch, FileDescriptor fd, int events, long timeout, String message) throws IOException {
        long deadline = System.currentTimeMillis() + timeout;
        for (;;) {
            long left = deadline - System.currentTimeMillis();
            if (left <= 0) throw new SocketTimeoutException(message);
            if (Net.poll(fd, events, left) > 0) return;
            if (!ch.isOpen()) throw new ClosedChannelException();
        }
    }
}
