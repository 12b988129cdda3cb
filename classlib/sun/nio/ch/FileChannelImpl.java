package sun.nio.ch;

import java.io.Closeable;
import java.io.FileDescriptor;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.MappedByteBuffer;
import java.nio.channels.ClosedByInterruptException;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.channels.FileLockInterruptionException;
import java.nio.channels.NonReadableChannelException;
import java.nio.channels.NonWritableChannelException;
import java.nio.channels.OverlappingFileLockException;
import java.nio.channels.ReadableByteChannel;
import java.nio.channels.WritableByteChannel;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import sun.misc.Unsafe;

/** The file channel of a stream or random-access file, over the stream's descriptor. */
public class FileChannelImpl extends FileChannel {
    private static final int SCRATCH_SIZE = 64 * 1024;
    private static final long PAGE_SIZE = Unsafe.getUnsafe().pageSize();

    /** Every lock this VM holds, by the text that names its file, so that channels of one file see each other's. */
    private static final HashMap<String, List<Lock>> LOCKS = new HashMap<String, List<Lock>>();

    private final FileDescriptor fd;
    private final boolean readable;
    private final boolean writable;
    private final boolean append;
    private final Closeable parent;
    private final Object positionLock = new Object();
    private ByteBuffer scratch;
    private String fileKey;
    /** The threads (FileDispatcherImpl tokens) inside a call that may block (reads, writes, transfers,
     *  force, a waiting lock), which a close breaks; guarded by users. */
    private final long[][] users = { new long[4] };
    private int userCount;
    /** Set by a close that found users: the last of them closes the stream; guarded by users. */
    private boolean closeWhenUnused;

    private FileChannelImpl(FileDescriptor fd, boolean readable, boolean writable, boolean append, Closeable parent) {
        this.fd = fd;
        this.readable = readable;
        this.writable = writable;
        this.append = append;
        this.parent = parent;
    }

    public static FileChannel open(FileDescriptor fd, boolean readable, boolean writable, boolean append,
                                   Closeable parent) {
        return new FileChannelImpl(fd, readable, writable, append, parent);
    }

    private void ensureOpen() throws IOException {
        if (!isOpen()) {
            throw new ClosedChannelException();
        }
    }

    private void ensureReadable() throws IOException {
        ensureOpen();
        if (!readable) {
            throw new NonReadableChannelException();
        }
    }

    private void ensureWritable() throws IOException {
        ensureOpen();
        if (!writable) {
            throw new NonWritableChannelException();
        }
    }

    /**
     * Whether to repeat a native call that returned n: only a call the VM woke while the channel
     * is open. Every operation that calls the natives runs between begin and end, so an interrupt
     * of this thread closes the channel and end throws ClosedByInterruptException. The interrupt
     * wakes the call before its action closes the channel; begin, run again here, closes it at
     * once, so a woken call is not repeated for an interrupted thread.
     */
    private boolean wokenWhileOpen(long n) {
        if (n != FileDispatcherImpl.INTERRUPTED) {
            return false;
        }
        if (Thread.currentThread().isInterrupted()) {
            begin();
        }
        return isOpen();
    }

    private ByteBuffer scratch(int n) {
        if (scratch == null) {
            scratch = ByteBuffer.allocateDirect(SCRATCH_SIZE);
        }
        scratch.clear();
        scratch.limit(Math.min(n, SCRATCH_SIZE));
        return scratch;
    }

    // ---- reading and writing --------------------------------------------------------------------

    /** One read into dst at position (negative: the channel's position); the count or -1. */
    private int readInto(ByteBuffer dst, long position) throws IOException {
        if (dst.isReadOnly()) {
            throw new IllegalArgumentException("Read-only buffer");
        }
        int rem = dst.remaining();
        if (rem == 0) {
            return 0;
        }
        if (dst.isDirect()) {
            long a = ((DirectBuffer) dst).address() + dst.position();
            int n;
            do {
                n = position < 0 ? FileDispatcherImpl.read0(fd, a, rem) : FileDispatcherImpl.pread0(fd, a, rem, position);
            } while (wokenWhileOpen(n));
            if (n > 0) {
                dst.position(dst.position() + n);
            }
            return n;
        }
        synchronized (positionLock) {
            ByteBuffer tmp = scratch(rem);
            int n = readInto(tmp, position);
            if (n > 0) {
                tmp.flip();
                dst.put(tmp);
            }
            return n;
        }
    }

    /** One write from src at position (negative: the channel's position); the count. */
    private int writeFrom(ByteBuffer src, long position) throws IOException {
        int rem = src.remaining();
        if (rem == 0) {
            return 0;
        }
        if (src.isDirect()) {
            long a = ((DirectBuffer) src).address() + src.position();
            int n;
            do {
                n = position < 0 ? FileDispatcherImpl.write0(fd, a, rem) : FileDispatcherImpl.pwrite0(fd, a, rem, position);
            } while (wokenWhileOpen(n));
            if (n > 0) {
                src.position(src.position() + n);
            }
            return n;
        }
        synchronized (positionLock) {
            ByteBuffer tmp = scratch(rem);
            ByteBuffer part = src.duplicate();
            part.limit(part.position() + tmp.remaining());
            tmp.put(part);
            tmp.flip();
            int n = writeFrom(tmp, position);
            if (n > 0) {
                src.position(src.position() + n);
            }
            return n;
        }
    }

    public int read(ByteBuffer dst) throws IOException {
        ensureReadable();
        synchronized (positionLock) {
            return (int) interruptible(OP_READ, dst, null, 0, 0, -1);
        }
    }

    public long read(ByteBuffer[] dsts, int offset, int length) throws IOException {
        checkRange(dsts.length, offset, length);
        ensureReadable();
        return interruptible(OP_READ_ALL, null, dsts, offset, length, -1);
    }

    private static final int OP_READ = 0;
    private static final int OP_WRITE = 1;
    private static final int OP_READ_ALL = 2;
    private static final int OP_WRITE_ALL = 3;

    /**
     * A read or write between begin and end: an interrupt of this thread, pending or while the
     * call blocks, closes the channel and ends it with ClosedByInterruptException; a close by
     * another thread ends an operation that moved no byte with AsynchronousCloseException.
     */
    private long interruptible(int op, ByteBuffer one, ByteBuffer[] many, int offset, int length, long position)
            throws IOException {
        long n = 0;
        long self = 0;
        try {
            self = beginCall();
            if (self == 0) {
                return 0;
            }
            switch (op) {
            case OP_READ:
                n = readInto(one, position);
                break;
            case OP_WRITE:
                n = writeFrom(one, position);
                break;
            default:
                n = transferAll(many, offset, length, op == OP_READ_ALL);
                break;
            }
            return n;
        } finally {
            endCall(self, n > 0);
        }
    }

    /** Begins a call that may block: begin, then the thread recorded (its token, 0 when the channel is closed). */
    private long beginCall() {
        begin();
        return enterCalls();
    }

    /** Ends a call begun by beginCall: the thread's record forgotten, then end(completed). */
    private void endCall(long self, boolean completed) throws IOException {
        try {
            leaveCalls(self);
        } finally {
            end(completed);
        }
    }

    /**
     * Records the current thread as inside a call on the descriptor, so that a close by another
     * thread breaks it; its token, or 0 (not recorded) when the channel is closed.
     */
    private long enterCalls() {
        long self = FileDispatcherImpl.currentThread0();
        synchronized (users) {
            if (!isOpen()) {
                return 0;
            }
            if (userCount == users[0].length) {
                users[0] = Arrays.copyOf(users[0], userCount * 2);
            }
            users[0][userCount++] = self;
        }
        return self;
    }

    /** Forgets the current thread's record (token 0: none); the last thread out of a closed channel closes its stream. */
    private void leaveCalls(long self) throws IOException {
        if (self == 0) {
            return;
        }
        boolean close = false;
        synchronized (users) {
            long[] u = users[0];
            for (int i = 0; i < userCount; i++) {
                if (u[i] == self) {
                    u[i] = u[--userCount];
                    break;
                }
            }
            if (userCount == 0 && closeWhenUnused) {
                closeWhenUnused = false;
                close = true;
            }
        }
        if (close) {
            closeParent();
        }
    }

    /**
     * Reads into or writes from the buffers in turn at the channel's position until one is not
     * filled or emptied; -1 when a read finds the end of the file before any byte.
     */
    private long transferAll(ByteBuffer[] buffers, int offset, int length, boolean reading) throws IOException {
        synchronized (positionLock) {
            long total = 0;
            for (int i = offset; i < offset + length; i++) {
                int want = buffers[i].remaining();
                int n = reading ? readInto(buffers[i], -1) : writeFrom(buffers[i], -1);
                if (n < 0) {
                    return total == 0 ? -1 : total;
                }
                total += n;
                if (n < want) {
                    break;
                }
            }
            return total;
        }
    }

    public int write(ByteBuffer src) throws IOException {
        ensureWritable();
        synchronized (positionLock) {
            return (int) interruptible(OP_WRITE, src, null, 0, 0, -1);
        }
    }

    public long write(ByteBuffer[] srcs, int offset, int length) throws IOException {
        checkRange(srcs.length, offset, length);
        ensureWritable();
        return interruptible(OP_WRITE_ALL, null, srcs, offset, length, -1);
    }

    private static void checkRange(int size, int offset, int length) {
        if (offset < 0 || length < 0 || offset > size - length) {
            throw new IndexOutOfBoundsException();
        }
    }

    public int read(ByteBuffer dst, long position) throws IOException {
        if (dst == null) {
            throw new NullPointerException();
        }
        if (position < 0) {
            throw new IllegalArgumentException("Negative position");
        }
        ensureReadable();
        return (int) interruptible(OP_READ, dst, null, 0, 0, position);
    }

    public int write(ByteBuffer src, long position) throws IOException {
        if (src == null) {
            throw new NullPointerException();
        }
        if (position < 0) {
            throw new IllegalArgumentException("Negative position");
        }
        ensureWritable();
        return (int) interruptible(OP_WRITE, src, null, 0, 0, position);
    }

    // ---- position, size ----------------------------------------------------------------------------

    // position, size, truncate and map run between begin and end like the transfers: a pending or
    // arriving interrupt closes the channel and ends the call with ClosedByInterruptException.

    public long position() throws IOException {
        ensureOpen();
        synchronized (positionLock) {
            long p = -1;
            try {
                begin();
                if (!isOpen()) {
                    return 0;
                }
                p = append ? FileDispatcherImpl.size0(fd) : FileDispatcherImpl.seek0(fd, -1);
                return p;
            } finally {
                end(p > -1);
            }
        }
    }

    public FileChannel position(long newPosition) throws IOException {
        ensureOpen();
        if (newPosition < 0) {
            throw new IllegalArgumentException();
        }
        synchronized (positionLock) {
            long p = -1;
            try {
                begin();
                if (!isOpen()) {
                    return null;
                }
                p = FileDispatcherImpl.seek0(fd, newPosition);
                return this;
            } finally {
                end(p > -1);
            }
        }
    }

    public long size() throws IOException {
        ensureOpen();
        long s = -1;
        try {
            begin();
            if (!isOpen()) {
                return -1;
            }
            s = FileDispatcherImpl.size0(fd);
            return s;
        } finally {
            end(s > -1);
        }
    }

    public FileChannel truncate(long size) throws IOException {
        ensureOpen();
        if (size < 0) {
            throw new IllegalArgumentException("Negative size");
        }
        ensureWritable();
        synchronized (positionLock) {
            boolean done = false;
            try {
                begin();
                if (!isOpen()) {
                    return null;
                }
                long p = FileDispatcherImpl.seek0(fd, -1);
                if (size < FileDispatcherImpl.size0(fd)) {
                    FileDispatcherImpl.truncate0(fd, size);
                }
                FileDispatcherImpl.seek0(fd, Math.min(p, size));
                done = true;
                return this;
            } finally {
                end(done);
            }
        }
    }

    public void force(boolean metaData) throws IOException {
        ensureOpen();
        int r = 0;
        long self = 0;
        try {
            self = beginCall();
            if (self == 0) {
                return;
            }
            do {
                r = FileDispatcherImpl.force0(fd, metaData);
            } while (wokenWhileOpen(r));
        } finally {
            endCall(self, r >= 0);
        }
    }

    // ---- transfers ----------------------------------------------------------------------------------

    public long transferTo(long position, long count, WritableByteChannel target) throws IOException {
        ensureOpen();
        if (!target.isOpen()) {
            throw new ClosedChannelException();
        }
        ensureReadable();
        if (target instanceof FileChannelImpl && !((FileChannelImpl) target).writable) {
            throw new NonWritableChannelException();
        }
        if (position < 0 || count < 0) {
            throw new IllegalArgumentException();
        }
        long size = size();
        if (position > size) {
            return 0;
        }
        count = Math.min(count, size - position);
        long done = -1;
        long self = 0;
        try {
            self = beginCall();
            if (self == 0) {
                return 0;
            }
            done = transferToOpen(position, count, target);
            return done;
        } finally {
            endCall(self, done > -1);
        }
    }

    private long transferToOpen(long position, long count, WritableByteChannel target) throws IOException {
        if (target instanceof FileChannelImpl && !((FileChannelImpl) target).append) {
            // The kernel copies between the files at both positions (the target's then advanced);
            // where it cannot, it sends to the target's position; where it cannot either, the rest
            // goes through a buffer.
            FileChannelImpl t = (FileChannelImpl) target;
            long done = 0;
            synchronized (t.positionLock) {
                long at = t.position();
                while (done < count) {
                    long n;
                    do {
                        n = FileDispatcherImpl.copyRange0(fd, position + done, t.fd, at + done, count - done);
                    } while (wokenWhileOpen(n));
                    if (n <= 0) {
                        break;
                    }
                    done += n;
                }
                t.position(at + done);
                while (done < count) {
                    long n;
                    do {
                        n = FileDispatcherImpl.transferTo0(fd, position + done, count - done, t.fd);
                    } while (wokenWhileOpen(n));
                    if (n == FileDispatcherImpl.UNSUPPORTED_CASE) {
                        break;
                    }
                    if (n <= 0) {
                        return done;
                    }
                    done += n;
                }
            }
            if (done == count) {
                return done;
            }
            return done + copyTo(position + done, count - done, target);
        }
        return copyTo(position, count, target);
    }

    /** Copies through a buffer, reading at positions, until the target takes less than it was given. */
    private long copyTo(long position, long count, WritableByteChannel target) throws IOException {
        ByteBuffer buf = ByteBuffer.allocateDirect((int) Math.min(count, SCRATCH_SIZE));
        long done = 0;
        while (done < count) {
            buf.clear();
            buf.limit((int) Math.min(buf.capacity(), count - done));
            int n = readInto(buf, position + done);
            if (n <= 0) {
                break;
            }
            buf.flip();
            int written = target.write(buf);
            done += written;
            if (written < n) {
                break;   // the target takes no more for now
            }
        }
        return done;
    }

    public long transferFrom(ReadableByteChannel src, long position, long count) throws IOException {
        ensureOpen();
        if (!src.isOpen()) {
            throw new ClosedChannelException();
        }
        ensureWritable();
        if (position < 0 || count < 0) {
            throw new IllegalArgumentException();
        }
        if (position > size()) {
            return 0;
        }
        long done = -1;
        long self = 0;
        try {
            self = beginCall();
            if (self == 0) {
                return 0;
            }
            done = src instanceof FileChannelImpl ? transferFromFile((FileChannelImpl) src, position, count)
                                                  : copyFrom(src, position, count);
            return done;
        } finally {
            endCall(self, done > -1);
        }
    }

    /**
     * From another file channel at its position, which advances by the bytes taken: the kernel
     * copies between the files; where it cannot (other file systems, overlapping ranges of one
     * file), the rest is copied through a buffer.
     */
    private long transferFromFile(FileChannelImpl src, long position, long count) throws IOException {
        src.ensureReadable();
        synchronized (src.positionLock) {
            long from = src.position();
            long max = Math.min(count, Math.max(0, src.size() - from));
            long done = 0;
            while (done < max) {
                long n;
                do {
                    n = FileDispatcherImpl.copyRange0(src.fd, from + done, fd, position + done, max - done);
                } while (wokenWhileOpen(n));
                if (n <= 0) {
                    break;
                }
                done += n;
            }
            src.position(from + done);
            if (done < max) {
                done += copyFrom(src, position + done, max - done);
            }
            return done;
        }
    }

    /** Reads src into a buffer and writes that at position until src has no more or count is reached. */
    private long copyFrom(ReadableByteChannel src, long position, long count) throws IOException {
        ByteBuffer buf = ByteBuffer.allocateDirect((int) Math.min(Math.max(count, 1), SCRATCH_SIZE));
        long done = 0;
        while (done < count) {
            buf.clear();
            buf.limit((int) Math.min(buf.capacity(), count - done));
            int n = src.read(buf);
            if (n <= 0) {
                break;
            }
            buf.flip();
            while (buf.hasRemaining()) {
                done += writeFrom(buf, position + done);
            }
        }
        return done;
    }

    // ---- mapping ------------------------------------------------------------------------------------

    /** Unmaps a region once its buffer is unreachable. */
    private static final class Unmapper implements Runnable {
        private long address;
        private final long length;

        Unmapper(long address, long length) {
            this.address = address;
            this.length = length;
        }

        public void run() {
            if (address != 0) {
                FileDispatcherImpl.unmap0(address, length);
                address = 0;
            }
        }
    }

    public MappedByteBuffer map(MapMode mode, long position, long size) throws IOException {
        ensureOpen();
        if (mode == null) {
            throw new NullPointerException("Mode is null");
        }
        if (position < 0L) {
            throw new IllegalArgumentException("Negative position");
        }
        if (size < 0L) {
            throw new IllegalArgumentException("Negative size");
        }
        if (position + size < 0) {
            throw new IllegalArgumentException("Position + size overflow");
        }
        if (size > Integer.MAX_VALUE) {
            throw new IllegalArgumentException("Size exceeds Integer.MAX_VALUE");
        }
        int code;
        if (mode == MapMode.READ_ONLY) {
            code = 0;
        } else if (mode == MapMode.READ_WRITE) {
            code = 1;
        } else if (mode == MapMode.PRIVATE) {
            code = 2;
        } else {
            throw new IllegalArgumentException("Unknown map mode: " + mode);
        }
        if (!readable) {
            throw new NonReadableChannelException();
        }
        if (code == 1 && !writable) {
            throw new NonWritableChannelException();
        }
        MappedByteBuffer mapped = null;
        try {
            begin();
            if (!isOpen()) {
                return null;
            }
            mapped = mapOpen(code, position, size);
            return mapped;
        } finally {
            end(mapped != null);
        }
    }

    private MappedByteBuffer mapOpen(int code, long position, long size) throws IOException {
        if (FileDispatcherImpl.size0(fd) < position + size) {
            if (!writable) {
                throw new IOException("Channel not open for writing - cannot extend file to required size");
            }
            FileDispatcherImpl.truncate0(fd, position + size);
        }
        boolean readOnly = code == 0;
        if (size == 0) {
            return MappedBuffers.make(0, 0, readOnly, fd, null);
        }
        long pagePosition = position % PAGE_SIZE;
        long mapPosition = position - pagePosition;
        long mapSize = size + pagePosition;
        long address = FileDispatcherImpl.map0(fd, code, mapPosition, mapSize);
        return MappedBuffers.make(address + pagePosition, (int) size, readOnly, fd, new Unmapper(address, mapSize));
    }

    // ---- locks --------------------------------------------------------------------------------------

    private final class Lock extends FileLock {
        private boolean valid = true;

        Lock(long position, long size, boolean shared) {
            super(FileChannelImpl.this, position, size, shared);
        }

        public boolean isValid() {
            synchronized (LOCKS) {
                return valid && isOpen();
            }
        }

        public void release() throws IOException {
            synchronized (LOCKS) {
                if (!isOpen()) {
                    throw new ClosedChannelException();
                }
                if (!valid) {
                    return;
                }
                FileDispatcherImpl.release0(fd, position(), size());
                valid = false;
                List<Lock> held = LOCKS.get(fileKey);
                if (held != null) {
                    held.remove(this);
                }
            }
        }
    }

    private FileLock acquire(long position, long size, boolean shared, boolean wait) throws IOException {
        ensureOpen();
        if (position < 0 || size < 0 || position + size < 0) {
            throw new IllegalArgumentException();
        }
        if (shared && !readable) {
            throw new NonReadableChannelException();
        }
        if (!shared && !writable) {
            throw new NonWritableChannelException();
        }
        Lock lock = new Lock(position, size, shared);
        List<Lock> held;
        synchronized (LOCKS) {
            if (fileKey == null) {
                fileKey = FileDispatcherImpl.fileKey0(fd);
            }
            held = LOCKS.get(fileKey);
            if (held == null) {
                held = new ArrayList<Lock>();
                LOCKS.put(fileKey, held);
            }
            for (Lock other : held) {
                if (other.overlaps(position, size)) {
                    throw new OverlappingFileLockException();
                }
            }
            held.add(lock);   // reserved while this thread waits, as another's attempt must overlap it
        }
        boolean done = false;
        try {
            if (wait) {
                done = waitForLock(lock);
            } else {
                done = FileDispatcherImpl.lock0(fd, false, position, size, shared) == 0;
            }
        } finally {
            if (!done) {
                synchronized (LOCKS) {
                    held.remove(lock);
                }
            }
        }
        return done ? lock : null;
    }

    /**
     * Waits for the lock in the system between begin and end: an interrupt of this thread, pending
     * or while it waits, closes the channel and ends the wait with FileLockInterruptionException;
     * a close by another thread ends it with AsynchronousCloseException.
     */
    private boolean waitForLock(Lock lock) throws IOException {
        int r = -1;
        long self = 0;
        try {
            self = beginCall();
            if (self == 0) {
                return false;
            }
            do {
                r = FileDispatcherImpl.lock0(fd, true, lock.position(), lock.size(), lock.isShared());
            } while (wokenWhileOpen(r));
            if (r == 0 && !isOpen()) {
                // a close while it waited pointed the descriptor at /dev/null, which a shared lock
                // then took: the file's lock was not taken
                r = -1;
            }
            return r == 0;
        } finally {
            try {
                endCall(self, r == 0);
            } catch (ClosedByInterruptException e) {
                throw new FileLockInterruptionException();
            }
        }
    }

    public FileLock lock(long position, long size, boolean shared) throws IOException {
        return acquire(position, size, shared, true);
    }

    public FileLock tryLock(long position, long size, boolean shared) throws IOException {
        return acquire(position, size, shared, false);
    }

    /** Drops this channel's locks (closing the descriptor releases them in the system), then closes the stream. */
    protected void implCloseChannel() throws IOException {
        synchronized (LOCKS) {
            List<Lock> held = fileKey == null ? null : LOCKS.get(fileKey);
            if (held != null) {
                for (int i = held.size() - 1; i >= 0; i--) {
                    Lock l = held.get(i);
                    if (l.channel() == this) {
                        l.valid = false;
                        held.remove(i);
                    }
                }
                if (held.isEmpty()) {
                    LOCKS.remove(fileKey);
                }
            }
        }
        // a thread blocked in a call on the descriptor (a read of a named pipe) is not woken by its
        // close: the descriptor is pointed at /dev/null, the call broken by a signal, and the stream
        // closed by the last thread that leaves, so the descriptor's number is not reused under it
        synchronized (users) {
            if (userCount > 0) {
                FileDispatcherImpl.preClose0(fd);
                long self = FileDispatcherImpl.currentThread0();
                for (int i = 0; i < userCount; i++) {
                    if (users[0][i] != self) {
                        FileDispatcherImpl.signal0(users[0][i]);
                    }
                }
                closeWhenUnused = true;
                return;
            }
        }
        closeParent();
    }

    private void closeParent() throws IOException {
        if (parent != null) {
            parent.close();
        }
    }
}
