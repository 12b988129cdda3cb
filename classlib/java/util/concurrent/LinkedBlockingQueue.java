package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;

/**
 * An optionally bounded blocking FIFO queue of linked nodes. One monitor guards the nodes;
 * producers and consumers wait on it and are woken when the queue stops being full or empty.
 */
public class LinkedBlockingQueue<E> extends AbstractQueue<E> implements BlockingQueue<E>, java.io.Serializable {
    private static final long serialVersionUID = -6903933977591709194L;

    private final int capacity;
    private final Object lock = new Object();
    private final LinkedNodes<E> nodes = new LinkedNodes<E>() {
        void removedByIterator() {
            lock.notifyAll();
        }
    };

    public LinkedBlockingQueue() {
        this(Integer.MAX_VALUE);
    }

    public LinkedBlockingQueue(int capacity) {
        if (capacity <= 0) {
            throw new IllegalArgumentException();
        }
        this.capacity = capacity;
    }

    public LinkedBlockingQueue(Collection<? extends E> c) {
        this(Integer.MAX_VALUE);
        synchronized (lock) {
            for (E e : c) {
                if (e == null) {
                    throw new NullPointerException();
                }
                if (nodes.count == capacity) {
                    throw new IllegalStateException("Queue full");
                }
                nodes.add(e);
            }
        }
    }

    /** Adds e (lock held), waking the takers when the queue stops being empty. */
    private void added(E e) {
        nodes.add(e);
        if (nodes.count == 1) {
            lock.notifyAll();
        }
    }

    /** Takes the head (lock held), waking the producers when the queue stops being full. */
    private E taken() {
        E x = nodes.poll();
        if (nodes.count == capacity - 1) {
            lock.notifyAll();
        }
        return x;
    }

    public int size() {
        synchronized (lock) {
            return nodes.count;
        }
    }

    public int remainingCapacity() {
        synchronized (lock) {
            return capacity - nodes.count;
        }
    }

    public void put(E e) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            while (nodes.count == capacity) {
                lock.wait();
            }
            added(e);
        }
    }

    public boolean offer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        long nanos = unit.toNanos(timeout);
        synchronized (lock) {
            while (nodes.count == capacity) {
                if (nanos <= 0L) {
                    return false;
                }
                nanos = MonitorWait.awaitNanos(lock, nanos);
            }
            added(e);
            return true;
        }
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            if (nodes.count == capacity) {
                return false;
            }
            added(e);
            return true;
        }
    }

    public E take() throws InterruptedException {
        synchronized (lock) {
            while (nodes.count == 0) {
                lock.wait();
            }
            return taken();
        }
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        long nanos = unit.toNanos(timeout);
        synchronized (lock) {
            while (nodes.count == 0) {
                if (nanos <= 0L) {
                    return null;
                }
                nanos = MonitorWait.awaitNanos(lock, nanos);
            }
            return taken();
        }
    }

    public E poll() {
        synchronized (lock) {
            if (nodes.count == 0) {
                return null;
            }
            return taken();
        }
    }

    public E peek() {
        synchronized (lock) {
            return nodes.peek();
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            if (!nodes.remove(o, false)) {
                return false;
            }
            lock.notifyAll();
            return true;
        }
    }

    public boolean contains(Object o) {
        synchronized (lock) {
            return nodes.contains(o);
        }
    }

    public Object[] toArray() {
        synchronized (lock) {
            return nodes.toArray();
        }
    }

    public <T> T[] toArray(T[] a) {
        synchronized (lock) {
            return nodes.toArray(a);
        }
    }

    public void clear() {
        synchronized (lock) {
            nodes.clear();
            lock.notifyAll();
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
            int n = nodes.drainTo(c, maxElements);
            lock.notifyAll();
            return n;
        }
    }

    public Iterator<E> iterator() {
        return nodes.iterator(lock);
    }
}
