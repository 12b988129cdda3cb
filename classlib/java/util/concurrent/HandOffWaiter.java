package java.util.concurrent;

import java.util.Collection;
import java.util.concurrent.locks.LockSupport;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A thread waiting under a hand-over point's lock for a partner: a producer with its item or a
 * consumer with none. The waiter parks; a partner that matches it (with the lock held) unparks
 * exactly that thread.
 */
final class HandOffWaiter {
    Object item;
    boolean matched;
    private final Thread thread = Thread.currentThread();

    HandOffWaiter(Object item) {
        this.item = item;
    }

    /** Matches this waiter, leaving x as its item, and wakes it; lock held. */
    void match(Object x) {
        item = x;
        matched = true;
        LockSupport.unpark(thread);
    }

    /**
     * Waits (lock held) until w is matched, for at most nanos when timed, parked with blocker as
     * the thread's blocker; answers whether it was matched. A waiter not matched in time or
     * interrupted takes itself out of waiters; one interrupted after its match keeps the match
     * and its interrupt status.
     */
    static boolean await(ReentrantLock lock, Object blocker, Collection<HandOffWaiter> waiters, HandOffWaiter w,
                         boolean timed, long nanos) throws InterruptedException {
        while (!w.matched) {
            if (Thread.interrupted()) {
                waiters.remove(w);
                throw new InterruptedException();
            }
            if (timed && nanos <= 0L) {
                waiters.remove(w);
                return false;
            }
            nanos = LockParking.park(lock, blocker, timed, nanos);
        }
        return true;
    }
}
