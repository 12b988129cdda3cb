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
        return new PBQSpliterator<E>(this, null, 0, -1);
    }

    /**
     * The spliterator: over the queue's elements as toArray gives them at its first use (late
     * binding), in no particular order; a split halves the range.
     */
    static final class PBQSpliterator<E> implements java.util.Spliterator<E> {
        private final PriorityBlockingQueue<E> queue;
        private Object[] array;
        private int index;
        private int fence;

        PBQSpliterator(PriorityBlockingQueue<E> queue, Object[] array, int index, int fence) {
            this.queue = queue;
            this.array = array;
            this.index = index;
            this.fence = fence;
        }

        private int fence() {
            if (array == null) {
                array = queue.toArray();
                fence = array.length;
            }
            return fence;
        }

        public java.util.Spliterator<E> trySplit() {
            int hi = fence();
            int lo = index;
            int mid = (lo + hi) >>> 1;
            if (lo >= mid) {
                return null;
            }
            index = mid;
            return new PBQSpliterator<E>(queue, array, lo, mid);
        }

        @SuppressWarnings("unchecked")
        public boolean tryAdvance(java.util.function.Consumer<? super E> action) {
            java.util.Objects.requireNonNull(action);
            if (index >= fence()) {
                return false;
            }
            action.accept((E) array[index++]);
            return true;
        }

        public void forEachRemaining(java.util.function.Consumer<? super E> action) {
            java.util.Objects.requireNonNull(action);
            while (tryAdvance(action)) {
                // each element in turn
            }
        }

        public long estimateSize() {
            return fence() - index;
        }

        public int characteristics() {
            return java.util.Spliterator.NONNULL | java.util.Spliterator.SIZED | java.util.Spliterator.SUBSIZED;
        }
    }
}
