package sun.nio.ch;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.AsynchronousCloseException;
import java.nio.channels.AsynchronousFileChannel;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.CompletionHandler;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.channels.NonReadableChannelException;
import java.nio.channels.NonWritableChannelException;
import java.nio.channels.spi.AsynchronousChannelProvider;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Future;

/**
 * An asynchronous file channel over a file channel: each operation runs as a task of the channel's
 * executor (the default group's without one), which then runs its completion handler.
 */
public final class AsyncFile extends AsynchronousFileChannel {
    private final FileChannel channel;
    private final boolean reading;
    private final boolean writing;
    private final AsyncGroup group;

    public AsyncFile(FileChannel channel, boolean reading, boolean writing, ExecutorService executor) {
        this.channel = channel;
        this.reading = reading;
        this.writing = writing;
        this.group = executor == null ? AsyncGroup.defaultGroup()
                : new AsyncGroup(AsynchronousChannelProvider.provider(), executor, false);
    }

    public boolean isOpen() {
        return channel.isOpen();
    }

    public void close() throws IOException {
        channel.close();
    }

    private void ensureOpen() throws ClosedChannelException {
        if (!channel.isOpen()) throw new ClosedChannelException();
    }

    public long size() throws IOException {
        ensureOpen();
        return channel.size();
    }

    public AsyncFile truncate(long size) throws IOException {
        ensureOpen();
        if (size < 0) throw new IllegalArgumentException("Negative size");
        if (!writing) throw new NonWritableChannelException();
        channel.truncate(size);
        return this;
    }

    public void force(boolean metaData) throws IOException {
        ensureOpen();
        channel.force(metaData);
    }

    private interface Work<V> {
        V run() throws IOException;
    }

    /** Runs the work on the executor and ends the operation with its result or its failure. */
    private <V> void submit(final AsyncOp<V> op, final Work<V> work) {
        if (!channel.isOpen()) {
            op.fail(new ClosedChannelException());
            return;
        }
        group.dispatch(new Runnable() {
            public void run() {
                try {
                    op.complete(work.run());
                } catch (Throwable t) {
                    op.fail(t instanceof IOException && !channel.isOpen() ? new AsynchronousCloseException() : t);
                }
            }
        });
    }

    /** A lock of this channel, kept by the file channel's lock underneath. */
    private final class Lock extends FileLock {
        private final FileLock inner;

        Lock(FileLock inner) {
            super(AsyncFile.this, inner.position(), inner.size(), inner.isShared());
            this.inner = inner;
        }

        public boolean isValid() {
            return inner.isValid();
        }

        public void release() throws IOException {
            if (!channel.isOpen()) throw new ClosedChannelException();
            inner.release();
        }
    }

    private void lock(final long position, final long size, final boolean shared, AsyncOp<FileLock> op) {
        if (shared && !reading) throw new NonReadableChannelException();
        if (!shared && !writing) throw new NonWritableChannelException();
        FileLock now;
        try {
            // Without a wait first: an overlapping lock of this VM is thrown to the caller.
            now = tryLock(position, size, shared);
        } catch (IOException e) {
            op.fail(e);
            return;
        }
        if (now != null) {
            op.complete(now);
            return;
        }
        submit(op, new Work<FileLock>() {
            public FileLock run() throws IOException {
                return new Lock(channel.lock(position, size, shared));
            }
        });
    }

    public <A> void lock(long position, long size, boolean shared, A attachment,
            CompletionHandler<FileLock, ? super A> handler) {
        if (handler == null) throw new NullPointerException("'handler' is null");
        lock(position, size, shared, new AsyncOp<FileLock>(group, handler, attachment));
    }

    public Future<FileLock> lock(long position, long size, boolean shared) {
        AsyncOp<FileLock> op = new AsyncOp<FileLock>(group, null, null);
        lock(position, size, shared, op);
        return op;
    }

    public FileLock tryLock(long position, long size, boolean shared) throws IOException {
        ensureOpen();
        FileLock inner = channel.tryLock(position, size, shared);
        return inner == null ? null : new Lock(inner);
    }

    private void read(final ByteBuffer dst, final long position, AsyncOp<Integer> op) {
        if (position < 0) throw new IllegalArgumentException("Negative position");
        if (!reading) throw new NonReadableChannelException();
        if (dst.isReadOnly()) throw new IllegalArgumentException("Read-only buffer");
        submit(op, new Work<Integer>() {
            public Integer run() throws IOException {
                return dst.hasRemaining() ? channel.read(dst, position) : 0;
            }
        });
    }

    public <A> void read(ByteBuffer dst, long position, A attachment, CompletionHandler<Integer, ? super A> handler) {
        if (handler == null) throw new NullPointerException("'handler' is null");
        read(dst, position, new AsyncOp<Integer>(group, handler, attachment));
    }

    public Future<Integer> read(ByteBuffer dst, long position) {
        AsyncOp<Integer> op = new AsyncOp<Integer>(group, null, null);
        read(dst, position, op);
        return op;
    }

    private void write(final ByteBuffer src, final long position, AsyncOp<Integer> op) {
        if (position < 0) throw new IllegalArgumentException("Negative position");
        if (!writing) throw new NonWritableChannelException();
        submit(op, new Work<Integer>() {
            public Integer run() throws IOException {
                return src.hasRemaining() ? channel.write(src, position) : 0;
            }
        });
    }

    public <A> void write(ByteBuffer src, long position, A attachment, CompletionHandler<Integer, ? super A> handler) {
        if (handler == null) throw new NullPointerException("'handler' is null");
        write(src, position, new AsyncOp<Integer>(group, handler, attachment));
    }

    public Future<Integer> write(ByteBuffer src, long position) {
        AsyncOp<Integer> op = new AsyncOp<Integer>(group, null, null);
        write(src, position, op);
        return op;
    }
}
