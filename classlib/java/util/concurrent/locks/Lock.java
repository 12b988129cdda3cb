package java.util.concurrent.locks;

import java.util.concurrent.TimeUnit;

/** A lock with acquisition that can be interrupted, tried, or bounded in time, and conditions. */
public interface Lock {
    void lock();

    void lockInterruptibly() throws InterruptedException;

    boolean tryLock();

    boolean tryLock(long time, TimeUnit unit) throws InterruptedException;

    void unlock();

    Condition newCondition();
}
