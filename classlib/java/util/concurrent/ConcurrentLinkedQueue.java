package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;
import java.util.Queue;

/**
 * An unbounded thread-safe FIFO queue of linked nodes. Each operation holds the queue's own lock
 * briefly and never waits for an element; iterators are weakly consistent.
 */
public class ConcurrentLinkedQueue<E> extends AbstractQueue<E> implements Queue<E>, java.io.Serializable {
    private static final long serialVersionUID = 196745693267521676L;

    private final Object lock = new Object();
    private final LinkedNodes<E> nodes = new LinkedNodes<E>();

    public ConcurrentLinkedQueue() {
    }

    public ConcurrentLinkedQueue(Collection<? extends E> c) {
        addAll(c);
    }

    public boolean add(E e) {
        return offer(e);
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            nodes.add(e);
        }
        return true;
    }

    public boolean addAll(Collection<? extends E> c) {
        if (c == this) {
            throw new IllegalArgumentException();
        }
        Object[] a = c.toArray();
        for (int i = 0; i < a.length; i++) {
            if (a[i] == null) {
                throw new NullPointerException();
            }
        }
        synchronized (lock) {
            for (int i = 0; i < a.length; i++) {
                @SuppressWarnings("unchecked")
                E e = (E) a[i];
                nodes.add(e);
            }
        }
        return a.length > 0;
    }

    public E poll() {
        synchronized (lock) {
            return nodes.poll();
        }
    }

    public E peek() {
        synchronized (lock) {
            return nodes.peek();
        }
    }

    public boolean isEmpty() {
        synchronized (lock) {
            return nodes.count == 0;
        }
    }

    public int size() {
        synchronized (lock) {
            return nodes.count;
        }
    }

    public boolean contains(Object o) {
        synchronized (lock) {
            return nodes.contains(o);
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            return nodes.remove(o, false);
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

    public Iterator<E> iterator() {
        return nodes.iterator(lock);
    }
}
