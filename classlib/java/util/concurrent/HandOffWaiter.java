package java.util.concurrent;

import java.util.Collection;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A thread waiting under a hand-over point's lock for a partner: a producer with its item or a
 * consumer with none. Each waiter has a condition of its own, so a partner that matches it (with
 * the lock held) wakes exactly that thread.
 */
final class HandOffWaiter {
    Object item;
    boolean matched;
    private final Condition partnerCame;

    HandOffWaiter(ReentrantLock lock, Object item) {
        this.item = item;
        this.partnerCame = lock.newCondition();
    }

    /** Matches this waiter, leaving x as its item, and wakes it; lock held. */
    void match(Object x) {
        item = x;
        matched = true;
        partnerCame.signal();
    }

    /**
     * Waits (lock held) until w is matched, for at most nanos when timed; answers whether it was.
     * A waiter not matched in time or interrupted takes itself out of waiters; one interrupted
     * after its match keeps the match and its interrupt status.
     */
    static boolean await(Collection<HandOffWaiter> waiters, HandOffWaiter w, boolean timed, long nanos)
            throws InterruptedException {
        try {
            while (!w.matched) {
                if (!timed) {
                    w.partnerCame.await();
                } else if (nanos <= 0L) {
                    waiters.remove(w);
                    return false;
                } else {
                    nanos = w.partnerCame.awaitNanos(nanos);
                }
            }
            return true;
        } catch (InterruptedException ie) {
            if (!w.matched) {
                waiters.remove(w);
                throw ie;
            }
            Thread.currentThread().interrupt();
            return true;
        }
    }
}
