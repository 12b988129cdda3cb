package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;
import java.util.PriorityQueue;

/**
 * An unbounded blocking queue of delayed elements, of which only those whose delay has expired
 * can be taken, the one that expired first at the head. A priority heap guarded by one monitor;
 * takers wait on it until the head's delay has passed or a new head arrives.
 */
public class DelayQueue<E extends Delayed> extends AbstractQueue<E> implements BlockingQueue<E> {
    private final Object lock = new Object();
    private final PriorityQueue<E> q = new PriorityQueue<E>();

    public DelayQueue() {
    }

    public DelayQueue(Collection<? extends E> c) {
        addAll(c);
    }

    public boolean add(E e) {
        return offer(e);
    }

    public boolean offer(E e) {
        synchronized (lock) {
            q.offer(e);
            if (q.peek() == e) {
                lock.notifyAll();
            }
            return true;
        }
    }

    public void put(E e) {
        offer(e);
    }

    public boolean offer(E e, long timeout, TimeUnit unit) {
        return offer(e);
    }

    /** The head when its delay has expired, else null; lock held. */
    private E expiredHead() {
        E first = q.peek();
        return (first == null || first.getDelay(TimeUnit.NANOSECONDS) > 0) ? null : first;
    }

    public E poll() {
        synchronized (lock) {
            return expiredHead() == null ? null : q.poll();
        }
    }

    public E take() throws InterruptedException {
        synchronized (lock) {
            while (true) {
                E first = q.peek();
                if (first == null) {
                    lock.wait();
                } else {
                    long delay = first.getDelay(TimeUnit.NANOSECONDS);
                    if (delay <= 0L) {
                        return q.poll();
                    }
                    MonitorWait.awaitNanos(lock, delay);
                }
            }
        }
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        long nanos = unit.toNanos(timeout);
        synchronized (lock) {
            while (true) {
                E first = q.peek();
                long delay = first == null ? Long.MAX_VALUE : first.getDelay(TimeUnit.NANOSECONDS);
                if (delay <= 0L) {
                    return q.poll();
                }
                if (nanos <= 0L) {
                    return null;
                }
                long start = System.nanoTime();
                MonitorWait.awaitNanos(lock, Math.min(nanos, delay));
                nanos -= System.nanoTime() - start;
            }
        }
    }

    public E peek() {
        synchronized (lock) {
            return q.peek();
        }
    }

    public int size() {
        synchronized (lock) {
            return q.size();
        }
    }

    public int drainTo(Collection<? super E> c) {
        return drainTo(c, Integer.MAX_VALUE);
    }

    public int drainTo(Collection<? super E> c, int maxElements) {
        if (c == null) {
            throw new NullPointerException();
        }
        if (c == this) {
            throw new IllegalArgumentException();
        }
        synchronized (lock) {
            int n = 0;
            while (n < maxElements && expiredHead() != null) {
                c.add(q.poll());
                n++;
            }
            return n;
        }
    }

    public void clear() {
        synchronized (lock) {
            q.clear();
        }
    }

    public int remainingCapacity() {
        return Integer.MAX_VALUE;
    }

    public Object[] toArray() {
        synchronized (lock) {
            return q.toArray();
        }
    }

    public <T> T[] toArray(T[] a) {
        synchronized (lock) {
            return q.toArray(a);
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            return q.remove(o);
        }
    }

    /** Removes the element identical to o, if present. */
    void removeSame(Object o) {
        synchronized (lock) {
            PriorityBlockingQueue.removeIdentical(q, o);
        }
    }

    public Iterator<E> iterator() {
        return new SnapshotIterator<E>(toArray()) {
            void removeSame(Object o) {
                DelayQueue.this.removeSame(o);
            }
        };
    }
}
