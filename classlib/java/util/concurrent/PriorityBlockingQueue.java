package java.util.concurrent;

import java.util.Collection;
import java.util.Comparator;
import java.util.PriorityQueue;
import java.util.SortedSet;

/**
 * An unbounded blocking priority queue: a priority heap on the package's lock-based blocking
 * queue, whose takers wait for an element. Iterators walk a copy of the heap array in its order.
 */
public class PriorityBlockingQueue<E> extends HeapBlockingQueue<E> implements java.io.Serializable {
    private static final long serialVersionUID = 5595510919245408276L;

    /** The serialized form: the lock and its condition, written while held, and a copy of the heap. */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("lock", java.util.concurrent.locks.ReentrantLock.class),
        new java.io.ObjectStreamField("notEmpty", java.util.concurrent.locks.Condition.class),
        new java.io.ObjectStreamField("q", PriorityQueue.class),
    };

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        lock.lock();
        try {
            PriorityQueue<E> copy = new PriorityQueue<E>(Math.max(1, q.size()), q.comparator());
            copy.addAll(q);
            java.io.ObjectOutputStream.PutField f = s.putFields();
            f.put("lock", lock);
            f.put("notEmpty", notEmpty);
            f.put("q", copy);
            s.writeFields();
        } finally {
            lock.unlock();
        }
    }

    /** Takes the elements and comparator of the stream's heap; the stream's lock is not used. */
    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        Object heap = s.readFields().get("q", null);
        if (!(heap instanceof PriorityQueue)) {
            throw new java.io.InvalidObjectException("no heap");
        }
        rebuild((PriorityQueue<E>) heap);
    }

    /** Without a comparator even the first element must be comparable, though nothing is compared yet. */
    @Override
    void insert(E e, boolean front) {
        if (q.comparator() == null) {
            Comparable<?> key = (Comparable<?>) e;   // the cast is the check
        }
        super.insert(e, front);
    }

    public PriorityBlockingQueue() {
        this(11, null);
    }

    public PriorityBlockingQueue(int initialCapacity) {
        this(initialCapacity, null);
    }

    public PriorityBlockingQueue(int initialCapacity, Comparator<? super E> comparator) {
        super(heap(initialCapacity, comparator));
    }

    public PriorityBlockingQueue(Collection<? extends E> c) {
        super(heapOf(c));
    }

    private static <E> PriorityQueue<E> heap(int initialCapacity, Comparator<? super E> comparator) {
        if (initialCapacity < 1) {
            throw new IllegalArgumentException();
        }
        return new PriorityQueue<E>(initialCapacity, comparator);
    }

    @SuppressWarnings("unchecked")
    private static <E> PriorityQueue<E> heapOf(Collection<? extends E> c) {
        Comparator<? super E> cmp = null;
        if (c instanceof SortedSet<?>) {
            cmp = ((SortedSet<E>) c).comparator();
        } else if (c instanceof PriorityBlockingQueue<?>) {
            cmp = ((PriorityBlockingQueue<E>) c).comparator();
        }
        if (cmp == null) {
            return new PriorityQueue<E>(c);
        }
        // A sorted set or another heap in array order is a heap already: adding in that order
        // keeps the array as it is.
        PriorityQueue<E> q = new PriorityQueue<E>(Math.max(1, c.size()), cmp);
        for (E e : c) {
            q.add(e);
        }
        return q;
    }

    public Comparator<? super E> comparator() {
        return q.comparator();
    }

    /** A spliterator over the elements as they are now, in no particular order. */
    public java.util.Spliterator<E> spliterator() {
        return java.util.Spliterators.spliterator(toArray(), java.util.Spliterator.NONNULL);
    }
}
