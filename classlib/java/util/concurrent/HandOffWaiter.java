package java.util.concurrent;

import java.util.ArrayDeque;

/**
 * A thread waiting on a hand-over queue's monitor for a partner: a producer with its item or a
 * consumer with none. A partner matches it with the lock held, then wakes the waiters.
 */
final class HandOffWaiter {
    Object item;
    boolean matched;

    HandOffWaiter(Object item) {
        this.item = item;
    }

    /**
     * Waits (lock held) until w is matched, for at most nanos when timed; answers whether it was.
     * A waiter not matched in time or interrupted takes itself out of waiters; one interrupted
     * after its match keeps the match and its interrupt status.
     */
    static boolean await(Object lock, ArrayDeque<HandOffWaiter> waiters, HandOffWaiter w, boolean timed,
                         long nanos) throws InterruptedException {
        try {
            while (!w.matched) {
                if (!timed) {
                    lock.wait();
                } else if (nanos <= 0L) {
                    waiters.remove(w);
                    return false;
                } else {
                    nanos = MonitorWait.awaitNanos(lock, nanos);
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
