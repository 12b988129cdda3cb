package java.util.concurrent.locks;

import java.util.Collection;
import java.util.concurrent.TimeUnit;

/**
 * A read-write lock with reentrant holds of both kinds. The writer may also take the read lock
 * (and so step down to a reader); a reader cannot take the write lock. A non-fair lock lets
 * arriving readers in unless a writer waits first in the queue (so writers are not starved); a fair
 * lock hands itself over in arrival order.
 *
 * The state holds the read holds of all threads in its upper 16 bits and the writer's holds in
 * the lower 16; each thread counts its own read holds.
 */
public class ReentrantReadWriteLock implements ReadWriteLock, java.io.Serializable {
    private static final long serialVersionUID = -6992448646407690164L;

    private final ReadLock readerLock;
    private final WriteLock writerLock;
    final Sync sync;

    abstract static class Sync extends AbstractQueuedSynchronizer {
        private static final long serialVersionUID = 6317671515068378041L;

        static final int SHARED_SHIFT = 16;
        static final int SHARED_UNIT = 1 << SHARED_SHIFT;
        static final int MAX_COUNT = (1 << SHARED_SHIFT) - 1;
        static final int EXCLUSIVE_MASK = (1 << SHARED_SHIFT) - 1;

        private transient ThreadLocal<int[]> readHolds = new ThreadLocal<int[]>();

        /** Whether waiting threads go first (set by the class: FairSync). */
        abstract boolean fair();

        static int exclusiveCount(int c) {
            return HoldSync.exclusiveCount(c, EXCLUSIVE_MASK);
        }

        protected final boolean tryRelease(int releases) {
            return HoldSync.release(this, releases, EXCLUSIVE_MASK);
        }

        protected final boolean isHeldExclusively() {
            return HoldSync.heldByCaller(this);
        }

        /** A lock read from a stream is free and has no readers, whatever its writer held. */
        private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
            s.defaultReadObject();
            readHolds = new ThreadLocal<int[]>();
            setState(0);
        }

        static int sharedCount(int c) {
            return c >>> SHARED_SHIFT;
        }

        int readHoldCount() {
            int[] holds = readHolds.get();
            return holds == null ? 0 : holds[0];
        }

        /** Takes the write lock unless others hold either lock (or, without barging, wait first). */
        boolean tryWrite(int acquires, boolean barge) {
            int c = getState();
            if (c != 0) {
                if (exclusiveCount(c) == 0 || !isHeldExclusively()) {
                    return false;
                }
                HoldSync.addHolds(this, c, acquires, EXCLUSIVE_MASK);
                return true;
            }
            if ((!barge && fair() && hasQueuedPredecessors()) || !compareAndSetState(c, c + acquires)) {
                return false;
            }
            setExclusiveOwnerThread(Thread.currentThread());
            return true;
        }

        /**
         * Takes a read hold unless another thread writes. Without barging a new reader also waits
         * behind queued threads (fair) or a queued writer (non-fair); a thread that already reads
         * or writes never waits for the queue, which would deadlock it.
         */
        boolean tryRead(boolean barge) {
            Thread current = Thread.currentThread();
            for (;;) {
                int c = getState();
                boolean writer = exclusiveCount(c) != 0;
                if (writer && getExclusiveOwnerThread() != current) {
                    return false;
                }
                if (!barge && !writer && readHoldCount() == 0
                        && (fair() ? hasQueuedPredecessors() : apparentlyFirstQueuedIsExclusive())) {
                    return false;
                }
                if (sharedCount(c) == MAX_COUNT) {
                    throw new Error("Maximum lock count exceeded");
                }
                if (compareAndSetState(c, c + SHARED_UNIT)) {
                    int[] holds = readHolds.get();
                    if (holds == null) {
                        holds = new int[1];
                        readHolds.set(holds);
                    }
                    holds[0]++;
                    return true;
                }
            }
        }

        protected boolean tryAcquire(int acquires) {
            return tryWrite(acquires, false);
        }

        protected int tryAcquireShared(int unused) {
            return tryRead(false) ? 1 : -1;
        }

        protected boolean tryReleaseShared(int unused) {
            int[] holds = readHolds.get();
            if (holds == null || holds[0] == 0) {
                throw new IllegalMonitorStateException("attempt to unlock read lock, not locked by current thread");
            }
            if (--holds[0] == 0) {
                readHolds.remove();
            }
            for (;;) {
                int c = getState();
                int next = c - SHARED_UNIT;
                if (compareAndSetState(c, next)) {
                    return next == 0;
                }
            }
        }
    }

    static final class NonfairSync extends Sync {
        private static final long serialVersionUID = -8159625535654395037L;

        boolean fair() {
            return false;
        }
    }

    static final class FairSync extends Sync {
        private static final long serialVersionUID = -2274990926593161451L;

        boolean fair() {
            return true;
        }
    }

    public ReentrantReadWriteLock() {
        this(false);
    }

    public ReentrantReadWriteLock(boolean fair) {
        sync = fair ? new FairSync() : new NonfairSync();
        readerLock = new ReadLock(this);
        writerLock = new WriteLock(this);
    }

    public ReentrantReadWriteLock.WriteLock writeLock() {
        return writerLock;
    }

    public ReentrantReadWriteLock.ReadLock readLock() {
        return readerLock;
    }

    public static class ReadLock implements Lock, java.io.Serializable {
        private static final long serialVersionUID = -5992448646407690164L;
        private final Sync sync;

        protected ReadLock(ReentrantReadWriteLock lock) {
            sync = lock.sync;
        }

        public void lock() {
            sync.acquireShared(1);
        }

        public void lockInterruptibly() throws InterruptedException {
            sync.acquireSharedInterruptibly(1);
        }

        public boolean tryLock() {
            return sync.tryRead(true);
        }

        public boolean tryLock(long timeout, TimeUnit unit) throws InterruptedException {
            return sync.tryAcquireSharedNanos(1, unit.toNanos(timeout));
        }

        public void unlock() {
            sync.releaseShared(1);
        }

        public Condition newCondition() {
            throw new UnsupportedOperationException();
        }

        public String toString() {
            return super.toString() + "[Read locks = " + Sync.sharedCount(sync.getState()) + "]";
        }
    }

    public static class WriteLock implements Lock, java.io.Serializable {
        private static final long serialVersionUID = -4992448646407690164L;
        private final Sync sync;

        protected WriteLock(ReentrantReadWriteLock lock) {
            sync = lock.sync;
        }

        public void lock() {
            sync.acquire(1);
        }

        public void lockInterruptibly() throws InterruptedException {
            sync.acquireInterruptibly(1);
        }

        public boolean tryLock() {
            return sync.tryWrite(1, true);
        }

        public boolean tryLock(long timeout, TimeUnit unit) throws InterruptedException {
            return sync.tryAcquireNanos(1, unit.toNanos(timeout));
        }

        public void unlock() {
            sync.release(1);
        }

        public Condition newCondition() {
            return sync.new ConditionObject();
        }

        public String toString() {
            return super.toString() + HoldSync.ownerText(sync, Sync.EXCLUSIVE_MASK);
        }

        public boolean isHeldByCurrentThread() {
            return sync.isHeldExclusively();
        }

        public int getHoldCount() {
            return HoldSync.holdCount(sync, Sync.EXCLUSIVE_MASK);
        }
    }

    public final boolean isFair() {
        return sync.fair();
    }

    protected Thread getOwner() {
        return HoldSync.owner(sync, Sync.EXCLUSIVE_MASK);
    }

    public int getReadLockCount() {
        return Sync.sharedCount(sync.getState());
    }

    public boolean isWriteLocked() {
        return Sync.exclusiveCount(sync.getState()) != 0;
    }

    public boolean isWriteLockedByCurrentThread() {
        return sync.isHeldExclusively();
    }

    public int getWriteHoldCount() {
        return writerLock.getHoldCount();
    }

    public int getReadHoldCount() {
        return sync.readHoldCount();
    }

    protected Collection<Thread> getQueuedWriterThreads() {
        return sync.getExclusiveQueuedThreads();
    }

    protected Collection<Thread> getQueuedReaderThreads() {
        return sync.getSharedQueuedThreads();
    }

    public final boolean hasQueuedThreads() {
        return sync.hasQueuedThreads();
    }

    public final boolean hasQueuedThread(Thread thread) {
        return sync.isQueued(thread);
    }

    public final int getQueueLength() {
        return sync.getQueueLength();
    }

    protected Collection<Thread> getQueuedThreads() {
        return sync.getQueuedThreads();
    }

    public boolean hasWaiters(Condition condition) {
        return sync.hasWaiters(AbstractQueuedSynchronizer.conditionOf(condition));
    }

    public int getWaitQueueLength(Condition condition) {
        return sync.getWaitQueueLength(AbstractQueuedSynchronizer.conditionOf(condition));
    }

    protected Collection<Thread> getWaitingThreads(Condition condition) {
        return sync.getWaitingThreads(AbstractQueuedSynchronizer.conditionOf(condition));
    }

    public String toString() {
        int c = sync.getState();
        return super.toString() + "[Write locks = " + Sync.exclusiveCount(c) + ", Read locks = " + Sync.sharedCount(c) + "]";
    }
}
