package sun.nio.ch;

import java.io.IOException;
import java.net.SocketAddress;
import java.net.SocketOption;
import java.nio.channels.AcceptPendingException;
import java.nio.channels.AsynchronousServerSocketChannel;
import java.nio.channels.AsynchronousSocketChannel;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.CompletionHandler;
import java.nio.channels.NotYetBoundException;
import java.nio.channels.SelectionKey;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;
import java.nio.channels.spi.AsynchronousChannelProvider;
import java.util.Set;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;

/** An asynchronous listening socket over a non-blocking server socket channel. */
final class AsyncServerSocket extends AsynchronousServerSocketChannel {
    private final AsyncGroup group;
    private final ServerSocketChannel channel;
    private final Object stateLock = new Object();
    private volatile boolean closed;
    private AsyncWait<?> accepting;

    AsyncServerSocket(AsynchronousChannelProvider provider, AsyncGroup group) throws IOException {
        super(provider);
        this.group = group;
        this.channel = ServerSocketChannel.open();
        try {
            channel.configureBlocking(false);
            group.join(this);
        } catch (IOException | RuntimeException e) {
            channel.close();
            throw e;
        }
    }

    public boolean isOpen() {
        return !closed;
    }

    public void close() throws IOException {
        AsyncWait<?> a;
        synchronized (stateLock) {
            if (closed) return;
            closed = true;
            a = accepting;
        }
        try {
            channel.close();
        } finally {
            if (a != null) a.wakeup();
            group.leave(this);
        }
    }

    private void ensureOpen() throws ClosedChannelException {
        if (closed) throw new ClosedChannelException();
    }

    public AsyncServerSocket bind(SocketAddress local, int backlog) throws IOException {
        ensureOpen();
        channel.bind(local, backlog);
        return this;
    }

    public <T> AsyncServerSocket setOption(SocketOption<T> name, T value) throws IOException {
        ensureOpen();
        channel.setOption(name, value);
        return this;
    }

    public <T> T getOption(SocketOption<T> name) throws IOException {
        ensureOpen();
        return channel.getOption(name);
    }

    public Set<SocketOption<?>> supportedOptions() {
        return channel.supportedOptions();
    }

    public SocketAddress getLocalAddress() throws IOException {
        ensureOpen();
        return channel.getLocalAddress();
    }

    private void accept(AsyncOp<AsynchronousSocketChannel> op) {
        group.checkRunning();
        if (closed) {
            op.fail(new ClosedChannelException());
            return;
        }
        if (channel.socket().getLocalSocketAddress() == null) throw new NotYetBoundException();
        AsyncWait<AsynchronousSocketChannel> wait = new AsyncWait<AsynchronousSocketChannel>(channel,
                SelectionKey.OP_ACCEPT, 0, TimeUnit.MILLISECONDS, op) {
            AsynchronousSocketChannel attempt() throws IOException {
                SocketChannel sc = channel.accept();
                return sc == null ? null : new AsyncSocket(provider(), group, sc);
            }

            boolean closed() {
                return closed;
            }

            void finished(boolean timedOut) {
                synchronized (stateLock) {
                    accepting = null;
                }
            }
        };
        synchronized (stateLock) {
            if (accepting != null) throw new AcceptPendingException();
            accepting = wait;
        }
        wait.start();
    }

    public <A> void accept(A attachment, CompletionHandler<AsynchronousSocketChannel, ? super A> handler) {
        if (handler == null) throw new NullPointerException("'handler' is null");
        accept(new AsyncOp<AsynchronousSocketChannel>(group, handler, attachment));
    }

    public Future<AsynchronousSocketChannel> accept() {
        AsyncOp<AsynchronousSocketChannel> op = new AsyncOp<AsynchronousSocketChannel>(group, null, null);
        accept(op);
        return op;
    }

    public String toString() {
        StringBuilder sb = new StringBuilder(getClass().getName()).append('[');
        if (closed) {
            sb.append("closed");
        } else {
            SocketAddress local = channel.socket().getLocalSocketAddress();
            sb.append(local == null ? "unbound" : local.toString());
        }
        return sb.append(']').toString();
    }
}
