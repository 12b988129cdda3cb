package java.util.concurrent;

/**
 * A meeting point where two threads swap objects: the first to arrive waits on the exchanger's
 * monitor until a partner takes its object and leaves its own.
 */
public class Exchanger<V> {
    private final Object lock = new Object();
    private HandOffWaiter waiting;            // the thread waiting for a partner, or null

    public Exchanger() {
    }

    @SuppressWarnings("unchecked")
    private V exchange(V x, boolean timed, long nanos) throws InterruptedException, TimeoutException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        synchronized (lock) {
            HandOffWaiter partner = waiting;
            if (partner != null) {
                waiting = null;
                Object theirs = partner.item;
                partner.item = x;
                partner.matched = true;
                lock.notifyAll();
                return (V) theirs;
            }
            HandOffWaiter me = new HandOffWaiter(x);
            waiting = me;
            try {
                while (!me.matched) {
                    if (!timed) {
                        lock.wait();
                    } else if (nanos <= 0L) {
                        waiting = null;
                        throw new TimeoutException();
                    } else {
                        nanos = MonitorWait.awaitNanos(lock, nanos);
                    }
                }
            } catch (InterruptedException ie) {
                if (!me.matched) {
                    waiting = null;
                    throw ie;
                }
                Thread.currentThread().interrupt();
            }
            return (V) me.item;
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
