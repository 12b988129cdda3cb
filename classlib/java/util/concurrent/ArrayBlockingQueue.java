package java.util.concurrent;

import java.util.Collection;
import java.util.Iterator;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A bounded blocking FIFO queue in a circular array, on the package's lock-based blocking queue
 * (fair or not, as constructed). Iterators walk the live array: each holds the element it returns
 * next, sees elements added behind it until it reaches the tail, follows elements taken or removed
 * ahead of it, and ends once the queue empties or is taken round more than once past it.
 */
public class ArrayBlockingQueue<E> extends LockedBlockingQueue<E> implements java.io.Serializable {
    private static final long serialVersionUID = -817911632652898426L;

    private final Object[] items;
    private int takeIndex;
    private int putIndex;
    private int count;
    // Position of the head counted over the queue's life: how many elements were ever taken from
    // the head (congruent to takeIndex modulo the capacity). Iterators hold such positions.
    private transient long taken;
    // The live iterators, told of removals from the middle and of the queue becoming empty.
    private transient java.util.ArrayList<java.lang.ref.WeakReference<Itr>> iterators;
    private transient int sweepAt;            // where the next sweep of iterators starts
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
        taken = takeIndex;
        adopt(lock, notEmpty, notFull);
    }

    public ArrayBlockingQueue(int capacity, boolean fair, Collection<? extends E> c) {
        this(capacity, fair);
        addInitial(c, null);
    }

    int count() {
        return count;
    }

    // put and take, the operations of a producer and a consumer, work on this queue's own fields:
    // the same steps as the general forms, without their calls for every test.
    public void put(E e) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        final ReentrantLock lock = this.lock;
        lock.lockInterruptibly();
        try {
            while (count == items.length) {
                notFull.await();
            }
            insert(e, false);
            notEmpty.signal();
        } finally {
            lock.unlock();
        }
    }

    public E take() throws InterruptedException {
        final ReentrantLock lock = this.lock;
        lock.lockInterruptibly();
        try {
            while (count == 0) {
                notEmpty.await();
            }
            E x = extract(false);
            notFull.signal();
            return x;
        } finally {
            lock.unlock();
        }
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
        taken++;
        if (count == 0) {
            queueEmptied();
        }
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
        removeAt(i);
        return true;
    }

    /** Removes the element in slot i, closing the gap; iterators past it move back with it. */
    private void removeAt(int i) {
        if (i == takeIndex) {
            extract(false);
            return;
        }
        long position = taken + Math.floorMod(i - takeIndex, items.length);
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
        forEachIterator(position, false);
    }

    /** Ends every iterator: the queue ran empty. */
    private void queueEmptied() {
        if (iterators != null) {
            forEachIterator(0L, true);
            iterators = null;
        }
    }

    /** Tells each live iterator of the removal at position (or that the queue emptied), dropping dead ones. */
    private void forEachIterator(long position, boolean emptied) {
        if (iterators == null) {
            return;
        }
        for (java.util.Iterator<java.lang.ref.WeakReference<Itr>> it = iterators.iterator(); it.hasNext();) {
            Itr itr = it.next().get();
            if (itr == null || itr.detached) {
                it.remove();
            } else if (emptied) {
                itr.shutdown();
            } else {
                itr.removedAt(position);
            }
        }
    }

    private static final int SWEEP_PROBES = 16;

    /**
     * Drops finished or collected iterators from the list, looking at a few entries from where
     * the last sweep stopped, so that making an iterator costs the same however many were made
     * and left unfinished before. An iterator the head went round past is finished here too.
     */
    private void sweepIterators() {
        java.util.ArrayList<java.lang.ref.WeakReference<Itr>> list = iterators;
        int i = sweepAt;
        for (int k = 0; k < SWEEP_PROBES && !list.isEmpty(); k++) {
            if (i >= list.size()) {
                i = 0;
            }
            Itr itr = list.get(i).get();
            if (itr != null) {
                itr.catchUp();
            }
            if (itr == null || itr.detached) {
                int last = list.size() - 1;
                list.set(i, list.get(last));
                list.remove(last);
            } else {
                i++;
            }
        }
        sweepAt = i;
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
        return new Itr();
    }

    private static final long NONE = -1L;
    private static final long REMOVED = -2L;

    /**
     * An iterator over the live array. Positions are counted like taken; cursor is the position
     * read after the cached next element (NONE once the tail was reached), nextPos that element's
     * position and lastRet the last returned one's (REMOVED when it left the queue meanwhile).
     */
    private final class Itr implements Iterator<E> {
        private E nextItem;
        private long nextPos = NONE;
        private long cursor = NONE;
        private long lastRet = NONE;
        private E lastItem;
        private long seenTaken;
        boolean detached;

        Itr() {
            lock.lock();
            try {
                if (count == 0) {
                    detached = true;
                } else {
                    nextPos = taken;
                    nextItem = itemAt(taken);
                    cursor = after(taken);
                    seenTaken = taken;
                    if (iterators == null) {
                        iterators = new java.util.ArrayList<>();
                    }
                    sweepIterators();
                    iterators.add(new java.lang.ref.WeakReference<>(this));
                }
            } finally {
                lock.unlock();
            }
        }

        @SuppressWarnings("unchecked")
        private E itemAt(long position) {
            return (E) items[(int) (position % items.length)];
        }

        /** The position after p, or NONE when p is the last element now queued. */
        private long after(long p) {
            return p + 1 == taken + count ? NONE : p + 1;
        }

        /** Catches up with elements taken from the head since this iterator last looked. */
        private void catchUp() {
            if (detached || taken == seenTaken) {
                return;
            }
            int len = items.length;
            if (taken / len - seenTaken / len > 1) {
                // The head went round the whole array past this iterator: it has lost its place.
                shutdown();
                return;
            }
            if (lastRet >= 0 && lastRet < taken) {
                lastRet = REMOVED;
            }
            if (nextPos >= 0 && nextPos < taken) {
                nextPos = REMOVED;
            }
            if (cursor >= 0 && cursor < taken) {
                cursor = taken;
            }
            if (cursor < 0 && nextPos < 0 && lastRet < 0) {
                detached = true;
            } else {
                seenTaken = taken;
            }
        }

        void removedAt(long position) {
            if (position < 0) {
                return;
            }
            if (cursor >= 0) {
                if (cursor == position) {
                    if (cursor == taken + count) {
                        cursor = NONE;
                    }
                } else if (cursor > position) {
                    cursor--;
                }
            }
            if (lastRet >= 0) {
                lastRet = lastRet == position ? REMOVED : lastRet > position ? lastRet - 1 : lastRet;
            }
            if (nextPos >= 0) {
                nextPos = nextPos == position ? REMOVED : nextPos > position ? nextPos - 1 : nextPos;
            } else if (cursor < 0 && lastRet < 0) {
                detached = true;
            }
        }

        void shutdown() {
            cursor = NONE;
            if (nextPos >= 0) {
                nextPos = REMOVED;
            }
            if (lastRet >= 0) {
                lastRet = REMOVED;
                lastItem = null;
            }
            detached = true;
        }

        public boolean hasNext() {
            if (nextItem != null) {
                return true;
            }
            lock.lock();
            try {
                catchUp();
                if (!detached && lastRet >= 0) {
                    // Finished: remember the last element so that remove can check it is still there.
                    lastItem = itemAt(lastRet);
                    detached = true;
                }
            } finally {
                lock.unlock();
            }
            return false;
        }

        public E next() {
            E x = nextItem;
            if (x == null) {
                throw new java.util.NoSuchElementException();
            }
            lock.lock();
            try {
                catchUp();
                lastRet = nextPos;
                if (cursor >= 0) {
                    nextPos = cursor;
                    nextItem = itemAt(cursor);
                    cursor = after(cursor);
                } else {
                    nextPos = NONE;
                    nextItem = null;
                    if (lastRet == REMOVED) {
                        detached = true;
                    }
                }
            } finally {
                lock.unlock();
            }
            return x;
        }

        public void remove() {
            lock.lock();
            try {
                catchUp();
                long at = lastRet;
                lastRet = NONE;
                if (at == NONE) {
                    throw new IllegalStateException();
                }
                if (at >= 0) {
                    E expected = lastItem;
                    lastItem = null;
                    if (!detached || itemAt(at) == expected) {
                        removeAt((int) (at % items.length));
                        spaceFreed();
                    }
                }
                if (cursor < 0 && nextPos < 0) {
                    detached = true;
                }
            } finally {
                lock.unlock();
            }
        }
    }

    public java.util.Spliterator<E> spliterator() {
        return java.util.Spliterators.spliterator(this, java.util.Spliterator.ORDERED | java.util.Spliterator.NONNULL
                                                        | java.util.Spliterator.CONCURRENT);
    }
}
