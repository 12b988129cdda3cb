package java.util.concurrent;

import java.util.Collection;
import java.util.Iterator;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A bounded blocking FIFO queue in a circular array, on the package's lock-based blocking queue
 * (fair or not, as constructed). Iterators walk a copy taken when they are made and remove the
 * very element they returned, if it is still queued.
 */
public class ArrayBlockingQueue<E> extends LockedBlockingQueue<E> implements java.io.Serializable {
    private static final long serialVersionUID = -817911632652898426L;

    private final Object[] items;
    private int takeIndex;
    private int putIndex;
    private int count;
    // The base class's lock and conditions, held here too: the serialized form is this class's
    // default one (no writeObject), and they are among its fields.
    private final ReentrantLock lock;
    private final Condition notEmpty;
    private final Condition notFull;

    public ArrayBlockingQueue(int capacity) {
        this(capacity, false);
    }

    public ArrayBlockingQueue(int capacity, boolean fair) {
        super(fair);
        if (capacity <= 0) {
            throw new IllegalArgumentException();
        }
        this.items = new Object[capacity];
        this.lock = super.lock;
        this.notEmpty = super.notEmpty;
        this.notFull = super.notFull;
    }

    /**
     * Checks the circular array read (the elements fill exactly count slots from takeIndex) and
     * takes the stream's lock, whose fairness the copy keeps.
     */
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        Object[] a = items;
        int n = a == null ? 0 : a.length;
        if (n == 0 || a.getClass() != Object[].class || takeIndex < 0 || takeIndex >= n || putIndex < 0 || putIndex >= n
                || count < 0 || count > n || Math.floorMod(putIndex - takeIndex, n) != count % n) {
            throw new java.io.InvalidObjectException("invariants violated");
        }
        for (int k = 0, i = takeIndex; k < n; k++) {
            if ((a[i] == null) == (k < count)) {
                throw new java.io.InvalidObjectException("invariants violated");
            }
            if (++i == n) {
                i = 0;
            }
        }
        adopt(lock, notEmpty, notFull);
    }

    public ArrayBlockingQueue(int capacity, boolean fair, Collection<? extends E> c) {
        this(capacity, fair);
        addInitial(c, null);
    }

    int count() {
        return count;
    }

    int capacity() {
        return items.length;
    }

    void insert(E e, boolean front) {
        items[putIndex] = e;
        if (++putIndex == items.length) {
            putIndex = 0;
        }
        count++;
    }

    @SuppressWarnings("unchecked")
    E extract(boolean back) {
        E x = (E) items[takeIndex];
        items[takeIndex] = null;
        if (++takeIndex == items.length) {
            takeIndex = 0;
        }
        count--;
        return x;
    }

    @SuppressWarnings("unchecked")
    E peekAt(boolean back) {
        return (E) items[takeIndex];
    }

    /** Index of the first element equal to o (identical to o when identity), or -1. */
    private int indexOf(Object o, boolean identity) {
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

    boolean removeMatch(Object o, boolean identity) {
        int i = indexOf(o, identity);
        if (i < 0) {
            return false;
        }
        if (i == takeIndex) {
            extract(false);
            return true;
        }
        // Close the gap by moving the later elements forward.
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
        count--;
        return true;
    }

    boolean containsMatch(Object o) {
        return indexOf(o, false) >= 0;
    }

    Object[] snapshot() {
        Object[] a = new Object[count];
        for (int k = 0, i = takeIndex; k < count; k++) {
            a[k] = items[i];
            if (++i == items.length) {
                i = 0;
            }
        }
        return a;
    }

    void removeAll() {
        while (count > 0) {
            extract(false);
        }
    }

    public Iterator<E> iterator() {
        return snapshotIterator();
    }

    public java.util.Spliterator<E> spliterator() {
        return java.util.Spliterators.spliterator(this, java.util.Spliterator.ORDERED | java.util.Spliterator.NONNULL
                                                        | java.util.Spliterator.CONCURRENT);
    }
}
