package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Comparator;
import java.util.Iterator;
import java.util.PriorityQueue;
import java.util.SortedSet;

/**
 * An unbounded blocking priority queue: a priority heap guarded by one monitor, which takers wait
 * on. Iterators walk a copy of the heap array in its order.
 */
public class PriorityBlockingQueue<E> extends AbstractQueue<E> implements BlockingQueue<E>, java.io.Serializable {
    private static final long serialVersionUID = 5595510919245408276L;

    private final PriorityQueue<E> q;
    private final Object lock = new Object();

    public PriorityBlockingQueue() {
        this(11, null);
    }

    public PriorityBlockingQueue(int initialCapacity) {
        this(initialCapacity, null);
    }

    public PriorityBlockingQueue(int initialCapacity, Comparator<? super E> comparator) {
        if (initialCapacity < 1) {
            throw new IllegalArgumentException();
        }
        q = new PriorityQueue<E>(initialCapacity, comparator);
    }

    @SuppressWarnings("unchecked")
    public PriorityBlockingQueue(Collection<? extends E> c) {
        Comparator<? super E> cmp = null;
        if (c instanceof SortedSet<?>) {
            cmp = ((SortedSet<E>) c).comparator();
        } else if (c instanceof PriorityBlockingQueue<?>) {
            cmp = ((PriorityBlockingQueue<E>) c).comparator();
        }
        if (cmp == null) {
            q = new PriorityQueue<E>(c);
        } else {
            // A sorted set or another heap in array order is a heap already: adding in that
            // order keeps the array as it is.
            q = new PriorityQueue<E>(Math.max(1, c.size()), cmp);
            for (E e : c) {
                q.add(e);
            }
        }
    }

    public boolean add(E e) {
        return offer(e);
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            q.offer(e);
            if (q.size() == 1) {
                lock.notifyAll();
            }
        }
        return true;
    }

    public void put(E e) {
        offer(e);
    }

    public boolean offer(E e, long timeout, TimeUnit unit) {
        return offer(e);
    }

    public E poll() {
        synchronized (lock) {
            return q.poll();
        }
    }

    public E take() throws InterruptedException {
        synchronized (lock) {
            while (q.size() == 0) {
                lock.wait();
            }
            return q.poll();
        }
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        long nanos = unit.toNanos(timeout);
        synchronized (lock) {
            while (q.size() == 0) {
                if (nanos <= 0L) {
                    return null;
                }
                nanos = MonitorWait.awaitNanos(lock, nanos);
            }
            return q.poll();
        }
    }

    public E peek() {
        synchronized (lock) {
            return q.peek();
        }
    }

    public Comparator<? super E> comparator() {
        return q.comparator();
    }

    public int size() {
        synchronized (lock) {
            return q.size();
        }
    }

    public int remainingCapacity() {
        return Integer.MAX_VALUE;
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            return q.remove(o);
        }
    }

    public boolean contains(Object o) {
        synchronized (lock) {
            return q.contains(o);
        }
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

    public String toString() {
        synchronized (lock) {
            return q.toString();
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
            while (n < maxElements && q.size() > 0) {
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

    public Iterator<E> iterator() {
        return new SnapshotIterator<E>(toArray()) {
            void removeSame(Object o) {
                synchronized (lock) {
                    removeIdentical(q, o);
                }
            }
        };
    }

    /** Removes the element identical to o from c, if present. */
    static void removeIdentical(Collection<?> c, Object o) {
        for (Iterator<?> it = c.iterator(); it.hasNext();) {
            if (it.next() == o) {
                it.remove();
                return;
            }
        }
    }
}
