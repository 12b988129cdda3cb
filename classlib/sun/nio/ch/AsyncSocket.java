package sun.nio.ch;

import java.io.IOException;
import java.net.SocketAddress;
import java.net.SocketOption;
import java.nio.ByteBuffer;
import java.nio.channels.AlreadyConnectedException;
import java.nio.channels.AsynchronousSocketChannel;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.CompletionHandler;
import java.nio.channels.ConnectionPendingException;
import java.nio.channels.NotYetConnectedException;
import java.nio.channels.ReadPendingException;
import java.nio.channels.SelectionKey;
import java.nio.channels.SocketChannel;
import java.nio.channels.WritePendingException;
import java.nio.channels.spi.AsynchronousChannelProvider;
import java.util.Set;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;

/** An asynchronous stream socket over a non-blocking socket channel. */
final class AsyncSocket extends AsynchronousSocketChannel {
    private final AsyncGroup group;
    private final SocketChannel channel;
    private final Object stateLock = new Object();
    private volatile boolean closed;
    private boolean connecting;
    private AsyncWait<?> reading;
    private AsyncWait<?> writing;
    private boolean readBlocked;   // a read timed out or was cancelled: the stream's position is unknown
    private boolean writeBlocked;

    /** A new channel, or (accepted not null) one for a connection a server channel accepted. */
    AsyncSocket(AsynchronousChannelProvider provider, AsyncGroup group, SocketChannel accepted) throws IOException {
        super(provider);
        this.group = group;
        this.channel = accepted != null ? accepted : SocketChannel.open();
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
        AsyncWait<?> r, w;
        synchronized (stateLock) {
            if (closed) return;
            closed = true;
            r = reading;
            w = writing;
        }
        try {
            channel.close();
        } finally {
            if (r != null) r.wakeup();
            if (w != null) w.wakeup();
            group.leave(this);
        }
    }

    private void ensureOpen() throws ClosedChannelException {
        if (closed) throw new ClosedChannelException();
    }

    public AsyncSocket bind(SocketAddress local) throws IOException {
        ensureOpen();
        channel.bind(local);
        return this;
    }

    public <T> AsyncSocket setOption(SocketOption<T> name, T value) throws IOException {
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

    public AsyncSocket shutdownInput() throws IOException {
        ensureOpen();
        channel.shutdownInput();
        return this;
    }

    public AsyncSocket shutdownOutput() throws IOException {
        ensureOpen();
        channel.shutdownOutput();
        return this;
    }

    public SocketAddress getRemoteAddress() throws IOException {
        ensureOpen();
        return channel.getRemoteAddress();
    }

    public SocketAddress getLocalAddress() throws IOException {
        ensureOpen();
        return channel.getLocalAddress();
    }

    private <V> void connect(SocketAddress remote, AsyncOp<V> op) {
        group.checkRunning();
        if (closed) {
            op.fail(new ClosedChannelException());
            return;
        }
        synchronized (stateLock) {
            if (channel.isConnected()) throw new AlreadyConnectedException();
            if (connecting) throw new ConnectionPendingException();
            connecting = true;
        }
        boolean now;
        try {
            now = channel.connect(remote);
        } catch (IOException e) {
            endConnect();
            op.fail(closed ? new java.nio.channels.AsynchronousCloseException() : e);
            return;
        } catch (RuntimeException e) {
            endConnect();
            throw e;
        }
        if (now) {
            endConnect();
            op.complete(null);
            return;
        }
        AsyncWait<V> wait = new AsyncWait<V>(channel, SelectionKey.OP_CONNECT, 0, TimeUnit.MILLISECONDS, op) {
            V attempt() throws IOException {
                return channel.finishConnect() ? connectedValue() : null;
            }

            boolean closed() {
                return closed;
            }

            void finished(boolean timedOut) {
                endConnect();
            }
        };
        synchronized (stateLock) {
            writing = wait;
        }
        wait.start();
    }

    /** The non-null value a connect operation completes with (Void has none). */
    @SuppressWarnings("unchecked")
    private static <V> V connectedValue() {
        return (V) Boolean.TRUE;
    }

    private void endConnect() {
        synchronized (stateLock) {
            connecting = false;
            writing = null;
        }
    }

    public <A> void connect(SocketAddress remote, A attachment, CompletionHandler<Void, ? super A> handler) {
        if (handler == null) throw new NullPointerException("'handler' is null");
        connect(remote, new VoidOp(new AsyncOp<Object>(group, new VoidHandler<A>(handler), attachment)).inner);
    }

    public Future<Void> connect(SocketAddress remote) {
        VoidOp op = new VoidOp(new AsyncOp<Object>(group, null, null));
        connect(remote, op.inner);
        return op;
    }

    /** The Future of a connect: its inner operation completes with a placeholder, it gives null. */
    private static final class VoidOp implements Future<Void> {
        final AsyncOp<Object> inner;

        VoidOp(AsyncOp<Object> inner) {
            this.inner = inner;
        }

        public boolean cancel(boolean mayInterruptIfRunning) {
            return inner.cancel(mayInterruptIfRunning);
        }

        public boolean isCancelled() {
            return inner.isCancelled();
        }

        public boolean isDone() {
            return inner.isDone();
        }

        public Void get() throws InterruptedException, java.util.concurrent.ExecutionException {
            inner.get();
            return null;
        }

        public Void get(long timeout, TimeUnit unit) throws InterruptedException,
                java.util.concurrent.ExecutionException, java.util.concurrent.TimeoutException {
            inner.get(timeout, unit);
            return null;
        }
    }

    /** Hands a connect's completion to the user's handler as null. */
    private static final class VoidHandler<A> implements CompletionHandler<Object, Object> {
        private final CompletionHandler<Void, ? super A> handler;

        VoidHandler(CompletionHandler<Void, ? super A> handler) {
            this.handler = handler;
        }

        @SuppressWarnings("unchecked")
        public void completed(Object result, Object attachment) {
            handler.completed(null, (A) attachment);
        }

        @SuppressWarnings("unchecked")
        public void failed(Throwable exc, Object attachment) {
            handler.failed(exc, (A) attachment);
        }
    }

    /** Starts a read (reading) or write; the transfer gives a count, or null when the channel is not ready. */
    private <V> void transfer(final boolean read, long timeout, TimeUnit unit, final AsyncOp<V> op,
            final Transfer<V> transfer) {
        group.checkRunning();
        if (closed) {
            op.fail(new ClosedChannelException());
            return;
        }
        if (!channel.isConnected()) throw new NotYetConnectedException();
        final AsyncWait<V> wait = new AsyncWait<V>(channel, read ? SelectionKey.OP_READ : SelectionKey.OP_WRITE, timeout,
                unit, op) {
            V attempt() throws IOException {
                return transfer.run();
            }

            boolean closed() {
                return closed;
            }

            void finished(boolean timedOut) {
                synchronized (stateLock) {
                    if (read) {
                        reading = null;
                        if (timedOut) readBlocked = true;
                    } else {
                        writing = null;
                        if (timedOut) writeBlocked = true;
                    }
                }
            }
        };
        synchronized (stateLock) {
            if (read) {
                if (readBlocked) throw new IllegalStateException("Reading not allowed due to timeout or cancellation");
                if (reading != null) throw new ReadPendingException();
                reading = wait;
            } else {
                if (writeBlocked) throw new IllegalStateException("Writing not allowed due to timeout or cancellation");
                if (writing != null || connecting) throw new WritePendingException();
                writing = wait;
            }
        }
        op.onCancel(new AsyncOp.Canceller() {
            public void cancelled(boolean mayInterruptIfRunning) {
                synchronized (stateLock) {
                    if (read) readBlocked = true;
                    else writeBlocked = true;
                }
                wait.wakeup();
                if (mayInterruptIfRunning) {
                    try {
                        close();
                    } catch (IOException e) {
                        // closed regardless
                    }
                }
            }
        });
        wait.start();
    }

    private interface Transfer<V> {
        V run() throws IOException;
    }

    private static void checkReadable(ByteBuffer dst) {
        if (dst.isReadOnly()) throw new IllegalArgumentException("Read-only buffer");
    }

    /** A read (read) or write of one buffer: 0 at once when the buffer has no room or no bytes left. */
    private void single(final boolean read, final ByteBuffer buf, long timeout, TimeUnit unit, AsyncOp<Integer> op) {
        if (read) checkReadable(buf);
        transfer(read, timeout, unit, op, new Transfer<Integer>() {
            public Integer run() throws IOException {
                if (!buf.hasRemaining()) return 0;
                int n = read ? channel.read(buf) : channel.write(buf);
                return n == 0 ? null : n;
            }
        });
    }

    private static long remaining(ByteBuffer[] bufs, int offset, int length) {
        if (offset < 0 || length < 0 || offset > bufs.length - length) throw new IndexOutOfBoundsException();
        long n = 0;
        for (int i = offset; i < offset + length; i++) n += bufs[i].remaining();
        return n;
    }

    /** A scattering read (read) or gathering write of bufs[offset, offset + length). */
    private <A> void vectored(final boolean read, final ByteBuffer[] bufs, final int offset, final int length,
            long timeout, TimeUnit unit, A attachment, CompletionHandler<Long, ? super A> handler) {
        if (handler == null) throw new NullPointerException("'handler' is null");
        remaining(bufs, offset, length);
        if (read) {
            for (int i = offset; i < offset + length; i++) checkReadable(bufs[i]);
        }
        transfer(read, timeout, unit, new AsyncOp<Long>(group, handler, attachment), new Transfer<Long>() {
            public Long run() throws IOException {
                if (remaining(bufs, offset, length) == 0) return 0L;
                long n = read ? channel.read(bufs, offset, length) : channel.write(bufs, offset, length);
                return n == 0 ? null : n;
            }
        });
    }

    public <A> void read(ByteBuffer dst, long timeout, TimeUnit unit, A attachment,
            CompletionHandler<Integer, ? super A> handler) {
        if (handler == null) throw new NullPointerException("'handler' is null");
        single(true, dst, timeout, unit, new AsyncOp<Integer>(group, handler, attachment));
    }

    public Future<Integer> read(ByteBuffer dst) {
        AsyncOp<Integer> op = new AsyncOp<Integer>(group, null, null);
        single(true, dst, 0L, TimeUnit.MILLISECONDS, op);
        return op;
    }

    public <A> void read(ByteBuffer[] dsts, int offset, int length, long timeout, TimeUnit unit, A attachment,
            CompletionHandler<Long, ? super A> handler) {
        vectored(true, dsts, offset, length, timeout, unit, attachment, handler);
    }

    public <A> void write(ByteBuffer src, long timeout, TimeUnit unit, A attachment,
            CompletionHandler<Integer, ? super A> handler) {
        if (handler == null) throw new NullPointerException("'handler' is null");
        single(false, src, timeout, unit, new AsyncOp<Integer>(group, handler, attachment));
    }

    public Future<Integer> write(ByteBuffer src) {
        AsyncOp<Integer> op = new AsyncOp<Integer>(group, null, null);
        single(false, src, 0L, TimeUnit.MILLISECONDS, op);
        return op;
    }

    public <A> void write(ByteBuffer[] srcs, int offset, int length, long timeout, TimeUnit unit, A attachment,
            CompletionHandler<Long, ? super A> handler) {
        vectored(false, srcs, offset, length, timeout, unit, attachment, handler);
    }

    public String toString() {
        StringBuilder sb = new StringBuilder(getClass().getName()).append('[');
        if (closed) {
            sb.append("closed");
        } else {
            try {
                SocketAddress remote = channel.getRemoteAddress();
                sb.append(remote == null ? "unconnected" : "connected");
                SocketAddress local = channel.getLocalAddress();
                if (local != null) sb.append(" local=").append(local);
                if (remote != null) sb.append(" remote=").append(remote);
            } catch (IOException e) {
                sb.append("unknown");
            }
        }
        return sb.append(']').toString();
    }
}
