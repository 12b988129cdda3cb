package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;

/**
 * A bounded blocking FIFO queue in a circular array. One monitor guards the array; producers and
 * consumers wait on it, and are woken when the queue stops being empty or full (a waiter waits
 * only in one of those states, so no other change can concern it). Iterators walk a copy taken when they are made and remove the very element
 * they returned, if it is still queued.
 */
public class ArrayBlockingQueue<E> extends AbstractQueue<E> implements BlockingQueue<E>, java.io.Serializable {
    private static final long serialVersionUID = -817911632652898426L;

    private final Object[] items;
    private int takeIndex;
    private int putIndex;
    private int count;
    private final Object lock = new Object();
    private final boolean fair;

    public ArrayBlockingQueue(int capacity) {
        this(capacity, false);
    }

    public ArrayBlockingQueue(int capacity, boolean fair) {
        if (capacity <= 0) {
            throw new IllegalArgumentException();
        }
        this.items = new Object[capacity];
        this.fair = fair;
    }

    public ArrayBlockingQueue(int capacity, boolean fair, Collection<? extends E> c) {
        this(capacity, fair);
        synchronized (lock) {
            for (E e : c) {
                if (e == null) {
                    throw new NullPointerException();
                }
                if (count == items.length) {
                    throw new IllegalArgumentException();
                }
                enqueue(e);
            }
        }
    }

    boolean isFair() {
        return fair;
    }

    private void enqueue(E e) {
        items[putIndex] = e;
        if (++putIndex == items.length) {
            putIndex = 0;
        }
        if (++count == 1) {
            lock.notifyAll();
        }
    }

    @SuppressWarnings("unchecked")
    private E dequeue() {
        E x = (E) items[takeIndex];
        items[takeIndex] = null;
        if (++takeIndex == items.length) {
            takeIndex = 0;
        }
        if (count-- == items.length) {
            lock.notifyAll();
        }
        return x;
    }

    /** Removes the element at index i, closing the gap by moving the later ones forward. */
    private void removeAt(int i) {
        if (i == takeIndex) {
            dequeue();
            return;
        }
        while (true) {
            int next = i + 1 == items.length ? 0 : i + 1;
            if (next == putIndex) {
                items[i] = null;
                putIndex = i;
                break;
            }
            items[i] = items[next];
            i = next;
        }
        if (count-- == items.length) {
            lock.notifyAll();
        }
    }

    /** Index of the first element equal to o (identical to o when identity), or -1. */
    private int indexOf(Object o, boolean identity) {
        if (o == null) {
            return -1;
        }
        for (int k = 0, i = takeIndex; k < count; k++) {
            if (identity ? items[i] == o : o.equals(items[i])) {
                return i;
            }
            if (++i == items.length) {
                i = 0;
            }
        }
        return -1;
    }

    public boolean add(E e) {
        return super.add(e);
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            if (count == items.length) {
                return false;
            }
            enqueue(e);
            return true;
        }
    }

    public void put(E e) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            while (count == items.length) {
                lock.wait();
            }
            enqueue(e);
        }
    }

    public boolean offer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        long nanos = unit.toNanos(timeout);
        synchronized (lock) {
            while (count == items.length) {
                if (nanos <= 0L) {
                    return false;
                }
                nanos = MonitorWait.awaitNanos(lock, nanos);
            }
            enqueue(e);
            return true;
        }
    }

    public E poll() {
        synchronized (lock) {
            return count == 0 ? null : dequeue();
        }
    }

    public E take() throws InterruptedException {
        synchronized (lock) {
            while (count == 0) {
                lock.wait();
            }
            return dequeue();
        }
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        long nanos = unit.toNanos(timeout);
        synchronized (lock) {
            while (count == 0) {
                if (nanos <= 0L) {
                    return null;
                }
                nanos = MonitorWait.awaitNanos(lock, nanos);
            }
            return dequeue();
        }
    }

    @SuppressWarnings("unchecked")
    public E peek() {
        synchronized (lock) {
            return (E) items[takeIndex];
        }
    }

    public int size() {
        synchronized (lock) {
            return count;
        }
    }

    public int remainingCapacity() {
        synchronized (lock) {
            return items.length - count;
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            int i = indexOf(o, false);
            if (i < 0) {
                return false;
            }
            removeAt(i);
            return true;
        }
    }

    public boolean contains(Object o) {
        synchronized (lock) {
            return indexOf(o, false) >= 0;
        }
    }

    public Object[] toArray() {
        synchronized (lock) {
            Object[] a = new Object[count];
            for (int k = 0, i = takeIndex; k < count; k++) {
                a[k] = items[i];
                if (++i == items.length) {
                    i = 0;
                }
            }
            return a;
        }
    }

    @SuppressWarnings("unchecked")
    public <T> T[] toArray(T[] a) {
        synchronized (lock) {
            Object[] all = toArray();
            if (a.length < all.length) {
                a = (T[]) java.lang.reflect.Array.newInstance(a.getClass().getComponentType(), all.length);
            }
            System.arraycopy(all, 0, a, 0, all.length);
            if (a.length > all.length) {
                a[all.length] = null;
            }
            return a;
        }
    }

    public void clear() {
        synchronized (lock) {
            while (count > 0) {
                dequeue();
            }
            takeIndex = putIndex = 0;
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
            while (n < maxElements && count > 0) {
                c.add(dequeue());
                n++;
            }
            return n;
        }
    }

    public Iterator<E> iterator() {
        return new SnapshotIterator<E>(toArray()) {
            void removeSame(Object o) {
                synchronized (lock) {
                    int i = indexOf(o, true);
                    if (i >= 0) {
                        removeAt(i);
                    }
                }
            }
        };
    }
}
