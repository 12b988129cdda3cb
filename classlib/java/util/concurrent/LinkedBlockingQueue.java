package java.util.concurrent;

import java.util.Collection;

/**
 * An optionally bounded blocking FIFO queue of linked nodes, on the package's lock-based blocking
 * queue. Iterators are weakly consistent.
 */
public class LinkedBlockingQueue<E> extends LinkedNodesQueue<E> implements java.io.Serializable {
    private static final long serialVersionUID = -6903933977591709194L;

    /**
     * The serialized form is that of a queue with two locks (takers on takeLock and notEmpty,
     * producers on putLock and notFull) and an atomic count, written with both locks held.
     */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("capacity", Integer.TYPE),
        new java.io.ObjectStreamField("count", java.util.concurrent.atomic.AtomicInteger.class),
        new java.io.ObjectStreamField("notEmpty", java.util.concurrent.locks.Condition.class),
        new java.io.ObjectStreamField("notFull", java.util.concurrent.locks.Condition.class),
        new java.io.ObjectStreamField("putLock", java.util.concurrent.locks.ReentrantLock.class),
        new java.io.ObjectStreamField("takeLock", java.util.concurrent.locks.ReentrantLock.class),
    };

    /** The fields above, then each element in order, then null. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        java.util.concurrent.locks.ReentrantLock takeLock = new java.util.concurrent.locks.ReentrantLock();
        java.util.concurrent.locks.ReentrantLock putLock = new java.util.concurrent.locks.ReentrantLock();
        Object[] elements;
        lock.lock();
        try {
            elements = snapshot();
        } finally {
            lock.unlock();
        }
        java.io.ObjectOutputStream.PutField f = s.putFields();
        f.put("capacity", capacity());
        f.put("count", new java.util.concurrent.atomic.AtomicInteger(elements.length));
        f.put("notEmpty", takeLock.newCondition());
        f.put("notFull", putLock.newCondition());
        f.put("putLock", putLock);
        f.put("takeLock", takeLock);
        putLock.lock();
        takeLock.lock();
        try {
            s.writeFields();
        } finally {
            takeLock.unlock();
            putLock.unlock();
        }
        SerialElements.write(s, elements);
    }

    /** Reads the capacity and the elements up to the null; the stream's locks are not used. */
    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        setCapacity(s.readFields().get("capacity", 0));
        for (Object e : SerialElements.read(s)) {
            if (!offer((E) e)) {
                throw new java.io.InvalidObjectException("more elements than the capacity");
            }
        }
    }

    public LinkedBlockingQueue() {
        this(Integer.MAX_VALUE);
    }

    public LinkedBlockingQueue(int capacity) {
        super(capacity);
    }

    public LinkedBlockingQueue(Collection<? extends E> c) {
        this(Integer.MAX_VALUE);
        addInitial(c, "Queue full");
    }

    public java.util.Spliterator<E> spliterator() {
        return new LBQSpliterator<E>(this, size());
    }

    static final class LBQSpliterator<E> extends BatchSpliterator<E> {
        LBQSpliterator(LinkedBlockingQueue<E> queue, long est) {
            super(queue, est);
        }
    }
}
