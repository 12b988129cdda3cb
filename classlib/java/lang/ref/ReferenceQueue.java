package java.lang.ref;

/**
 * A queue of reference objects. The VM reads head (word 3) and the two marker queues NULL (the
 * queue of references registered with no queue) and ENQUEUED (the queue of references already
 * enqueued). A queued reference's next is the reference after it, or itself at the end.
 *
 * The collector puts references on their queues itself, without taking a lock; the reference
 * handler then wakes the threads waiting in remove (wakeWaiters). Since the handler does not know
 * which queues grew, every queue waits on one lock, and a woken thread looks at its own queue.
 */
public class ReferenceQueue<T> {
    private volatile Reference<? extends T> head;

    private static final Object lock = new Object();

    static final ReferenceQueue<Object> NULL = new Marker();
    static final ReferenceQueue<Object> ENQUEUED = new Marker();

    private static final class Marker extends ReferenceQueue<Object> {
        boolean enqueue(Reference<?> r) {
            return false;
        }
    }

    public ReferenceQueue() {
    }

    /** Wakes every thread waiting in remove, after the collector has queued references. */
    static void wakeWaiters() {
        synchronized (lock) {
            lock.notifyAll();
        }
    }

    boolean enqueue(Reference<? extends T> r) {
        synchronized (lock) {
            ReferenceQueue<?> q = r.queue;
            if (q == NULL || q == ENQUEUED) {
                return false;
            }
            r.queue = ENQUEUED;
            r.next = (head == null) ? r : head;
            head = r;
            lock.notifyAll();
            return true;
        }
    }

    @SuppressWarnings("unchecked")
    private Reference<? extends T> reallyPoll() {
        Reference<? extends T> r = head;
        if (r != null) {
            Reference<?> after = r.next;
            head = (after == r) ? null : (Reference<? extends T>) after;
            r.queue = NULL;
            r.next = r;
        }
        return r;
    }

    public Reference<? extends T> poll() {
        if (head == null) {
            return null;
        }
        synchronized (lock) {
            return reallyPoll();
        }
    }

    public Reference<? extends T> remove(long timeout) throws IllegalArgumentException, InterruptedException {
        if (timeout < 0) {
            throw new IllegalArgumentException("Negative timeout value");
        }
        synchronized (lock) {
            Reference<? extends T> r = reallyPoll();
            if (r != null) {
                return r;
            }
            long deadline = timeout == 0 ? 0 : System.nanoTime() + timeout * 1000000L;
            while (true) {
                if (timeout == 0) {
                    lock.wait(0L, 0);
                } else {
                    long left = deadline - System.nanoTime();
                    if (left <= 0) {
                        return null;
                    }
                    lock.wait(left / 1000000L, (int) (left % 1000000L));
                }
                r = reallyPoll();
                if (r != null) {
                    return r;
                }
            }
        }
    }

    public Reference<? extends T> remove() throws InterruptedException {
        return remove(0);
    }
}
