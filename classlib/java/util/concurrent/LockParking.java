package java.util.concurrent;

import java.util.concurrent.locks.LockSupport;
import java.util.concurrent.locks.ReentrantLock;

/**
 * Parking with a ReentrantLock held, for the package's classes whose waiting threads show an
 * object of the class as their blocker (LockSupport.getBlocker) where a condition of the lock would
 * show the condition.
 */
final class LockParking {
    private LockParking() {
    }

    /**
     * Gives up every hold the caller has of lock, parks with blocker (for at most nanos when
     * timed), then takes the holds again; answers what is left of nanos. The thread may return on
     * an unpark, an interrupt (left pending), the time running out or for no reason: the caller
     * looks at what it waits for again after each return.
     */
    static long park(ReentrantLock lock, Object blocker, boolean timed, long nanos) {
        int holds = lock.getHoldCount();
        for (int i = 0; i < holds; i++) {
            lock.unlock();
        }
        long start = timed ? System.nanoTime() : 0L;
        try {
            if (timed) {
                LockSupport.parkNanos(blocker, nanos);
            } else {
                LockSupport.park(blocker);
            }
        } finally {
            for (int i = 0; i < holds; i++) {
                lock.lock();
            }
        }
        return timed ? nanos - (System.nanoTime() - start) : nanos;
    }
}
