package java.util.concurrent.locks;

import java.util.concurrent.TimeUnit;

/**
 * A capability-based lock of three modes: writing, reading, and optimistic reading (no lock at all,
 * validated afterwards). Every acquisition answers a stamp; releases and conversions take it back.
 * Not reentrant and not owned by a thread.
 *
 * The state is one long: bits 0-31 count the read holds, bit 32 is the write lock, the bits above
 * are a version that each write release advances (adding the write bit to a write-locked state
 * clears it and carries into the version). A stamp is the state at its acquisition; an optimistic
 * stamp is valid while the version and the write bit stay as they were. Waiting threads queue in
 * an AbstractQueuedLongSynchronizer over the same state (writers exclusive, readers shared).
 */
public class StampedLock implements java.io.Serializable {
    private static final long serialVersionUID = -6001602636862214147L;

    private static final long RBITS = 0xFFFFFFFFL;
    private static final long WBIT = 1L << 32;
    private static final long SBITS = ~RBITS;
    private static final long ORIGIN = WBIT << 1;

    /** Release arguments: the write lock, or the write lock turned into one read hold. */
    private static final long RELEASE_WRITE = 1;
    private static final long WRITE_TO_READ = 2;

    private transient Sync sync = new Sync(this);   // the stream holds nothing: a copy starts unlocked

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        sync = new Sync(this);
    }

    private static final class Sync extends AbstractQueuedLongSynchronizer {
        private static final long serialVersionUID = 1L;

        /** The lock, which waiting threads show as their blocker (LockSupport.getBlocker). */
        private final transient StampedLock lock;

        Sync(StampedLock lock) {
            this.lock = lock;
            setState(ORIGIN);
        }

        Object parkBlocker() {
            return lock;
        }

        long state() {
            return getState();
        }

        boolean cas(long expect, long update) {
            return compareAndSetState(expect, update);
        }

        long tryWrite() {
            long s = getState();
            return (s & (RBITS | WBIT)) == 0 && compareAndSetState(s, s + WBIT) ? s + WBIT : 0L;
        }

        /** One read hold unless a writer holds the lock (or, without barging, waits first). */
        long tryRead(boolean barge) {
            for (;;) {
                long s = getState();
                if ((s & WBIT) != 0 || (!barge && apparentlyFirstQueuedIsExclusive())) {
                    return 0L;
                }
                if (compareAndSetState(s, s + 1)) {
                    return s + 1;
                }
            }
        }

        protected boolean tryAcquire(long unused) {
            return tryWrite() != 0L;
        }

        protected boolean tryRelease(long how) {
            for (;;) {
                long s = getState();
                if ((s & WBIT) == 0) {
                    throw new IllegalMonitorStateException();
                }
                if (compareAndSetState(s, s + WBIT + (how == WRITE_TO_READ ? 1 : 0))) {
                    return true;
                }
            }
        }

        protected long tryAcquireShared(long unused) {
            return tryRead(false) != 0L ? 1 : -1;
        }

        protected boolean tryReleaseShared(long unused) {
            for (;;) {
                long s = getState();
                if ((s & RBITS) == 0) {
                    throw new IllegalMonitorStateException();
                }
                if (compareAndSetState(s, s - 1)) {
                    return ((s - 1) & RBITS) == 0;
                }
            }
        }
    }

    public StampedLock() {
    }

    // ---- writing ----

    public long writeLock() {
        long stamp = sync.tryWrite();
        if (stamp == 0L) {
            sync.acquire(RELEASE_WRITE);
            stamp = sync.state();
        }
        return stamp;
    }

    public long tryWriteLock() {
        return sync.tryWrite();
    }

    public long tryWriteLock(long time, TimeUnit unit) throws InterruptedException {
        return sync.tryAcquireNanos(RELEASE_WRITE, unit.toNanos(time)) ? sync.state() : 0L;
    }

    public long writeLockInterruptibly() throws InterruptedException {
        sync.acquireInterruptibly(RELEASE_WRITE);
        return sync.state();
    }

    // ---- reading ----

    public long readLock() {
        long stamp = sync.tryRead(false);
        if (stamp == 0L) {
            sync.acquireShared(1);
            stamp = sync.state();
        }
        return stamp;
    }

    public long tryReadLock() {
        return sync.tryRead(true);
    }

    public long tryReadLock(long time, TimeUnit unit) throws InterruptedException {
        return sync.tryAcquireSharedNanos(1, unit.toNanos(time)) ? sync.state() : 0L;
    }

    public long readLockInterruptibly() throws InterruptedException {
        sync.acquireSharedInterruptibly(1);
        return sync.state();
    }

    public long tryOptimisticRead() {
        long s = sync.state();
        return (s & WBIT) == 0 ? s & SBITS : 0L;
    }

    public boolean validate(long stamp) {
        return (stamp & SBITS) == (sync.state() & SBITS);
    }

    // ---- releases ----

    private boolean isValidWriteStamp(long stamp) {
        return (stamp & WBIT) != 0 && stamp == sync.state();
    }

    private boolean isValidReadStamp(long stamp, long s) {
        return (stamp & RBITS) != 0 && (s & RBITS) != 0 && (stamp & SBITS) == (s & SBITS);
    }

    public void unlockWrite(long stamp) {
        if (!isValidWriteStamp(stamp)) {
            throw new IllegalMonitorStateException();
        }
        sync.release(RELEASE_WRITE);
    }

    public void unlockRead(long stamp) {
        if (!isValidReadStamp(stamp, sync.state())) {
            throw new IllegalMonitorStateException();
        }
        sync.releaseShared(1);
    }

    public void unlock(long stamp) {
        if ((stamp & WBIT) != 0) {
            unlockWrite(stamp);
        } else {
            unlockRead(stamp);
        }
    }

    public boolean tryUnlockWrite() {
        if ((sync.state() & WBIT) == 0) {
            return false;
        }
        sync.release(RELEASE_WRITE);
        return true;
    }

    public boolean tryUnlockRead() {
        if ((sync.state() & RBITS) == 0) {
            return false;
        }
        sync.releaseShared(1);
        return true;
    }

    // ---- conversions ----

    public long tryConvertToWriteLock(long stamp) {
        long s = sync.state();
        if ((stamp & SBITS) != (s & SBITS)) {
            return 0L;
        }
        if ((stamp & WBIT) != 0) {
            return stamp == s ? stamp : 0L;
        }
        if ((stamp & RBITS) != 0) {   // the only reader becomes the writer
            return (s & RBITS) == 1 && sync.cas(s, s - 1 + WBIT) ? s - 1 + WBIT : 0L;
        }
        return (s & RBITS) == 0 && sync.cas(s, s + WBIT) ? s + WBIT : 0L;
    }

    public long tryConvertToReadLock(long stamp) {
        long s = sync.state();
        if ((stamp & WBIT) != 0) {
            if (stamp != s) {
                return 0L;
            }
            sync.release(WRITE_TO_READ);
            return sync.state();
        }
        if ((stamp & SBITS) != (s & SBITS)) {
            return 0L;
        }
        if ((stamp & RBITS) != 0) {
            return isValidReadStamp(stamp, s) ? stamp : 0L;
        }
        long read = sync.tryRead(true);
        return read != 0L && (read & SBITS) == (stamp & SBITS) ? read : undoRead(read);
    }

    private long undoRead(long read) {
        if (read != 0L) {
            sync.releaseShared(1);
        }
        return 0L;
    }

    public long tryConvertToOptimisticRead(long stamp) {
        long s = sync.state();
        if ((stamp & WBIT) != 0) {
            if (stamp != s) {
                return 0L;
            }
            sync.release(RELEASE_WRITE);
            return sync.state() & SBITS;
        }
        if ((stamp & SBITS) != (s & SBITS)) {
            return 0L;
        }
        if ((stamp & RBITS) != 0) {
            if (!isValidReadStamp(stamp, s)) {
                return 0L;
            }
            sync.releaseShared(1);
        }
        return stamp & SBITS;
    }

    // ---- inspection ----

    public boolean isWriteLocked() {
        return (sync.state() & WBIT) != 0;
    }

    public boolean isReadLocked() {
        return (sync.state() & RBITS) != 0;
    }

    public int getReadLockCount() {
        return (int) (sync.state() & RBITS);
    }

    public String toString() {
        long s = sync.state();
        return super.toString() + ((s & (RBITS | WBIT)) == 0 ? "[Unlocked]"
                : (s & WBIT) != 0 ? "[Write-locked]" : "[Read-locks:" + (s & RBITS) + "]");
    }

    // ---- views ----
    // Each view is made once and kept (the same object every time it is asked for).

    private transient ReadLockView readLockView;
    private transient WriteLockView writeLockView;
    private transient ReadWriteLockView readWriteLockView;

    public Lock asReadLock() {
        ReadLockView v = readLockView;
        return v != null ? v : (readLockView = new ReadLockView());
    }

    public Lock asWriteLock() {
        WriteLockView v = writeLockView;
        return v != null ? v : (writeLockView = new WriteLockView());
    }

    public ReadWriteLock asReadWriteLock() {
        ReadWriteLockView v = readWriteLockView;
        return v != null ? v : (readWriteLockView = new ReadWriteLockView());
    }

    /** The read mode as a plain Lock: no stamps, no conditions. */
    final class ReadLockView implements Lock {
        public void lock() {
            readLock();
        }

        public void lockInterruptibly() throws InterruptedException {
            readLockInterruptibly();
        }

        public boolean tryLock() {
            return tryReadLock() != 0L;
        }

        public boolean tryLock(long time, TimeUnit unit) throws InterruptedException {
            return tryReadLock(time, unit) != 0L;
        }

        public void unlock() {
            if (!tryUnlockRead()) {
                throw new IllegalMonitorStateException();
            }
        }

        public Condition newCondition() {
            throw new UnsupportedOperationException();
        }
    }

    /** The write mode as a plain Lock: no stamps, no conditions. */
    final class WriteLockView implements Lock {
        public void lock() {
            writeLock();
        }

        public void lockInterruptibly() throws InterruptedException {
            writeLockInterruptibly();
        }

        public boolean tryLock() {
            return tryWriteLock() != 0L;
        }

        public boolean tryLock(long time, TimeUnit unit) throws InterruptedException {
            return tryWriteLock(time, unit) != 0L;
        }

        public void unlock() {
            if (!tryUnlockWrite()) {
                throw new IllegalMonitorStateException();
            }
        }

        public Condition newCondition() {
            throw new UnsupportedOperationException();
        }
    }

    final class ReadWriteLockView implements ReadWriteLock {
        public Lock readLock() {
            return asReadLock();
        }

        public Lock writeLock() {
            return asWriteLock();
        }
    }
}
