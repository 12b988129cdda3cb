package java.util.concurrent.locks;

import java.util.Collection;
import java.util.concurrent.TimeUnit;

/**
 * A mutual-exclusion lock that its owner may take again (a hold count). A fair lock gives itself to
 * the longest-waiting thread; a non-fair one lets an arriving thread take a free lock at once.
 */
public class ReentrantLock implements Lock, java.io.Serializable {
    private static final long serialVersionUID = 7373984872572414699L;

    private final Sync sync;

    /** The state is the hold count; the owner is the exclusive owner thread. */
    abstract static class Sync extends AbstractQueuedSynchronizer {
        private static final long serialVersionUID = -5179523762034025860L;

        static final int MASK = Integer.MAX_VALUE;

        /** Takes a free lock (fair: unless others wait longer) or adds a hold of the owner. */
        final boolean acquireOnce(int acquires, boolean barge) {
            int c = getState();
            if (c == 0) {
                if ((barge || !hasQueuedPredecessors()) && compareAndSetState(0, acquires)) {
                    setExclusiveOwnerThread(Thread.currentThread());
                    return true;
                }
                return false;
            }
            if (isHeldExclusively()) {
                HoldSync.addHolds(this, c, acquires, MASK);
                return true;
            }
            return false;
        }

        /** Takes the lock for lock(), waiting in the queue while another thread holds it. */
        abstract void lock();

        // The state is the whole hold count, so the release needs none of HoldSync's masking: the
        // common unlock costs a few calls less.
        protected final boolean tryRelease(int releases) {
            if (getExclusiveOwnerThread() != Thread.currentThread()) {
                throw new IllegalMonitorStateException();
            }
            int next = getState() - releases;
            boolean free = next == 0;
            if (free) {
                setExclusiveOwnerThread(null);
            }
            setState(next);
            return free;
        }

        protected final boolean isHeldExclusively() {
            return getExclusiveOwnerThread() == Thread.currentThread();
        }

        /** A lock read from a stream is free, whatever its writer held. */
        private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
            s.defaultReadObject();
            setState(0);
        }
    }

    static final class NonfairSync extends Sync {
        private static final long serialVersionUID = 7316153563782823691L;

        protected boolean tryAcquire(int acquires) {
            return acquireOnce(acquires, true);
        }

        /** A free lock is taken at once with one compare-and-set, before any queued thread. */
        final void lock() {
            if (compareAndSetState(0, 1)) {
                setExclusiveOwnerThread(Thread.currentThread());
            } else {
                acquire(1);
            }
        }
    }

    static final class FairSync extends Sync {
        private static final long serialVersionUID = -3000897897090466540L;

        protected boolean tryAcquire(int acquires) {
            return acquireOnce(acquires, false);
        }

        final void lock() {
            acquire(1);
        }
    }

    public ReentrantLock() {
        this(false);
    }

    public ReentrantLock(boolean fair) {
        sync = fair ? new FairSync() : new NonfairSync();
    }

    public void lock() {
        sync.lock();
    }

    public void lockInterruptibly() throws InterruptedException {
        sync.acquireInterruptibly(1);
    }

    /** Takes the lock if it is free at once, even for a fair lock with waiting threads. */
    public boolean tryLock() {
        return sync.acquireOnce(1, true);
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

    public int getHoldCount() {
        return HoldSync.holdCount(sync, Sync.MASK);
    }

    public boolean isHeldByCurrentThread() {
        return sync.isHeldExclusively();
    }

    public boolean isLocked() {
        return sync.getState() != 0;
    }

    public final boolean isFair() {
        return sync instanceof FairSync;
    }

    protected Thread getOwner() {
        return HoldSync.owner(sync, Sync.MASK);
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
        return super.toString() + HoldSync.ownerText(sync, Sync.MASK);
    }
}
