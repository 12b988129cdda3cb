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
    static final class Sync extends HoldSync {
        private static final long serialVersionUID = -5179523762034025860L;

        final boolean fair;

        Sync(boolean fair) {
            super(Integer.MAX_VALUE);
            this.fair = fair;
        }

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
                addHolds(c, acquires);
                return true;
            }
            return false;
        }

        protected boolean tryAcquire(int acquires) {
            return acquireOnce(acquires, !fair);
        }
    }

    public ReentrantLock() {
        this(false);
    }

    public ReentrantLock(boolean fair) {
        sync = new Sync(fair);
    }

    public void lock() {
        sync.acquire(1);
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
        return sync.holdCount();
    }

    public boolean isHeldByCurrentThread() {
        return sync.isHeldExclusively();
    }

    public boolean isLocked() {
        return sync.getState() != 0;
    }

    public final boolean isFair() {
        return sync.fair;
    }

    protected Thread getOwner() {
        return sync.owner();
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
        return super.toString() + sync.ownerText();
    }
}
