package java.util.concurrent;

import java.util.Collections;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A meeting point where two threads swap objects: the first to arrive waits under the exchanger's
 * lock until a partner takes its object and leaves its own. The waiting thread shows the exchanger
 * as its blocker.
 */
public class Exchanger<V> {
    private final ReentrantLock lock = new ReentrantLock();
    private HandOffWaiter waiting;            // the thread waiting for a partner, or null

    public Exchanger() {
    }

    @SuppressWarnings("unchecked")
    private V exchange(V x, boolean timed, long nanos) throws InterruptedException, TimeoutException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        lock.lockInterruptibly();
        try {
            HandOffWaiter partner = waiting;
            if (partner != null) {
                waiting = null;
                Object theirs = partner.item;
                partner.match(x);
                return (V) theirs;
            }
            HandOffWaiter me = new HandOffWaiter(x);
            waiting = me;
            try {
                if (!HandOffWaiter.await(lock, this, Collections.<HandOffWaiter>emptySet(), me, timed, nanos)) {
                    throw new TimeoutException();
                }
            } finally {
                if (waiting == me) {
                    waiting = null;   // gave up: no partner may match it any more
                }
            }
            return (V) me.item;
        } finally {
            lock.unlock();
        }
    }

    public V exchange(V x) throws InterruptedException {
        try {
            return exchange(x, false, 0L);
        } catch (TimeoutException cannotHappen) {
            throw new AssertionError(cannotHappen);
        }
    }

    public V exchange(V x, long timeout, TimeUnit unit) throws InterruptedException, TimeoutException {
        return exchange(x, true, unit.toNanos(timeout));
    }
}
