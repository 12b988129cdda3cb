package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;
import java.util.Queue;
import java.util.concurrent.locks.ReentrantLock;

/**
 * An unbounded thread-safe FIFO queue of linked nodes. Each operation holds the queue's own lock
 * briefly and never waits for an element; iterators are weakly consistent.
 */
public class ConcurrentLinkedQueue<E> extends AbstractQueue<E> implements Queue<E>, java.io.Serializable {
    private static final long serialVersionUID = 196745693267521676L;

    // Set once, by the constructor or readObject.
    private transient ReentrantLock lock = new ReentrantLock();
    private transient LinkedNodes<E> nodes = new LinkedNodes<E>();

    /** The serialized form: no fields, then each element in order, then null. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        SerialElements.write(s, toArray());
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        lock = new ReentrantLock();
        nodes = new LinkedNodes<E>();
        for (Object e : SerialElements.read(s)) {
            nodes.add((E) e);
        }
    }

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
        lock.lock();
        try {
            nodes.add(e);
        } finally {
            lock.unlock();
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
        lock.lock();
        try {
            for (int i = 0; i < a.length; i++) {
                @SuppressWarnings("unchecked")
                E e = (E) a[i];
                nodes.add(e);
            }
        } finally {
            lock.unlock();
        }
        return a.length > 0;
    }

    public E poll() {
        lock.lock();
        try {
            return nodes.poll();
        } finally {
            lock.unlock();
        }
    }

    public E peek() {
        lock.lock();
        try {
            return nodes.peek();
        } finally {
            lock.unlock();
        }
    }

    public boolean isEmpty() {
        lock.lock();
        try {
            return nodes.count == 0;
        } finally {
            lock.unlock();
        }
    }

    public int size() {
        lock.lock();
        try {
            return nodes.count;
        } finally {
            lock.unlock();
        }
    }

    public boolean contains(Object o) {
        lock.lock();
        try {
            return nodes.contains(o);
        } finally {
            lock.unlock();
        }
    }

    public boolean remove(Object o) {
        lock.lock();
        try {
            return nodes.remove(o, false);
        } finally {
            lock.unlock();
        }
    }

    public Object[] toArray() {
        lock.lock();
        try {
            return nodes.toArray();
        } finally {
            lock.unlock();
        }
    }

    public <T> T[] toArray(T[] a) {
        lock.lock();
        try {
            return nodes.toArray(a);
        } finally {
            lock.unlock();
        }
    }

    public Iterator<E> iterator() {
        return nodes.iterator(lock);
    }

    public java.util.Spliterator<E> spliterator() {
        return new CLQSpliterator<E>(this, Long.MAX_VALUE);
    }

    static final class CLQSpliterator<E> extends BatchSpliterator<E> {
        CLQSpliterator(ConcurrentLinkedQueue<E> queue, long est) {
            super(queue, est);
        }
    }
}
