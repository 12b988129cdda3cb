package java.util;

/**
 * An unbounded priority queue in a binary heap kept in an array: the least element (natural order
 * or the comparator's) is at index 0 and each element is no greater than its children at 2i+1 and
 * 2i+2. The iterator walks the array in index order.
 */
public class PriorityQueue<E> extends AbstractQueue<E> implements java.io.Serializable {
    private static final long serialVersionUID = -7720805057305804111L;

    transient Object[] queue;
    int size;
    private final Comparator<? super E> comparator;
    transient int modCount;

    public PriorityQueue() {
        this(11, null);
    }

    public PriorityQueue(int initialCapacity) {
        this(initialCapacity, null);
    }

    public PriorityQueue(Comparator<? super E> comparator) {
        this(11, comparator);
    }

    public PriorityQueue(int initialCapacity, Comparator<? super E> comparator) {
        if (initialCapacity < 1) {
            throw new IllegalArgumentException();
        }
        this.queue = new Object[initialCapacity];
        this.comparator = comparator;
    }

    /** A queue of c's elements; a sorted set or priority queue lends its comparator. */
    public PriorityQueue(Collection<? extends E> c) {
        this(c, comparatorOf(c));
    }

    public PriorityQueue(PriorityQueue<? extends E> c) {
        this(c, comparatorOf(c));
    }

    public PriorityQueue(SortedSet<? extends E> c) {
        this(c, comparatorOf(c));
    }

    @SuppressWarnings("unchecked")
    private static <E> Comparator<? super E> comparatorOf(Collection<? extends E> c) {
        if (c instanceof SortedSet<?>) {
            return (Comparator<? super E>) ((SortedSet<? extends E>) c).comparator();
        }
        if (c instanceof PriorityQueue<?>) {
            return (Comparator<? super E>) ((PriorityQueue<? extends E>) c).comparator();
        }
        return null;
    }

    private PriorityQueue(Collection<? extends E> c, Comparator<? super E> comparator) {
        this.comparator = comparator;
        Object[] a = c.toArray();
        if (a.getClass() != Object[].class) {
            // a collection's toArray may hand out an array of a narrower type, which later offers could not hold
            a = Arrays.copyOf(a, a.length, Object[].class);
        }
        for (Object o : a) {
            if (o == null) {
                throw new NullPointerException();
            }
        }
        this.queue = a.length == 0 ? new Object[1] : a;
        this.size = a.length;
        for (int i = (size >>> 1) - 1; i >= 0; i--) {
            siftDown(i, queue[i]);
        }
    }

    // ---- serialized form: the fields size and comparator, the array length a copy needs, then the
    // elements in array order ----

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(Math.max(2, size + 1));
        for (int i = 0; i < size; i++) {
            s.writeObject(queue[i]);
        }
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        s.readInt();   // the writer's array length: the array is made for the elements instead
        queue = StreamedElements.readArray(s, StreamedElements.checkCount(size), 1);
        for (int i = (size >>> 1) - 1; i >= 0; i--) {
            siftDown(i, queue[i]);
        }
    }

    @SuppressWarnings("unchecked")
    private int compare(Object a, Object b) {
        return comparator == null ? ((Comparable<Object>) a).compareTo(b) : comparator.compare((E) a, (E) b);
    }

    private void siftUp(int k, Object x) {
        while (k > 0) {
            int parent = (k - 1) >>> 1;
            Object e = queue[parent];
            if (compare(x, e) >= 0) {
                break;
            }
            queue[k] = e;
            k = parent;
        }
        queue[k] = x;
    }

    private void siftDown(int k, Object x) {
        int half = size >>> 1;
        while (k < half) {
            int child = (k << 1) + 1;
            Object c = queue[child];
            int right = child + 1;
            if (right < size && compare(c, queue[right]) > 0) {
                c = queue[child = right];
            }
            if (compare(x, c) <= 0) {
                break;
            }
            queue[k] = c;
            k = child;
        }
        queue[k] = x;
    }

    public boolean add(E e) {
        return offer(e);
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        modCount++;
        int i = size;
        if (i >= queue.length) {
            queue = Arrays.copyOf(queue, queue.length < 64 ? queue.length * 2 + 2 : queue.length + (queue.length >> 1));
        }
        size = i + 1;
        if (i == 0) {
            queue[0] = e;
        } else {
            siftUp(i, e);
        }
        return true;
    }

    @SuppressWarnings("unchecked")
    public E peek() {
        return size == 0 ? null : (E) queue[0];
    }

    @SuppressWarnings("unchecked")
    public E poll() {
        if (size == 0) {
            return null;
        }
        int s = --size;
        modCount++;
        E result = (E) queue[0];
        Object x = queue[s];
        queue[s] = null;
        if (s != 0) {
            siftDown(0, x);
        }
        return result;
    }

    private int indexOf(Object o) {
        if (o != null) {
            for (int i = 0; i < size; i++) {
                if (o.equals(queue[i])) {
                    return i;
                }
            }
        }
        return -1;
    }

    /** Removes the element at index i; returns the element moved from the end to before i, or null. */
    private Object removeAt(int i) {
        modCount++;
        int s = --size;
        if (s == i) {
            queue[i] = null;
            return null;
        }
        Object moved = queue[s];
        queue[s] = null;
        siftDown(i, moved);
        if (queue[i] == moved) {
            siftUp(i, moved);
            if (queue[i] != moved) {
                return moved;
            }
        }
        return null;
    }

    public boolean remove(Object o) {
        int i = indexOf(o);
        if (i < 0) {
            return false;
        }
        removeAt(i);
        return true;
    }

    public boolean contains(Object o) {
        return indexOf(o) >= 0;
    }

    public int size() {
        return size;
    }

    public void clear() {
        modCount++;
        for (int i = 0; i < size; i++) {
            queue[i] = null;
        }
        size = 0;
    }

    public Object[] toArray() {
        return Arrays.copyOf(queue, size);
    }

    public Comparator<? super E> comparator() {
        return comparator;
    }

    /** Splits the heap array in halves; the order is the array's, not the queue's. Fail-fast. */
    public Spliterator<E> spliterator() {
        return new PriorityQueueSpliterator<E>(this, 0, -1, 0);
    }

    static final class PriorityQueueSpliterator<E> implements Spliterator<E> {
        private final PriorityQueue<E> pq;
        private int index;
        private int fence;                 // -1 until bound to the queue's size
        private int expectedModCount;

        PriorityQueueSpliterator(PriorityQueue<E> pq, int origin, int fence, int expectedModCount) {
            this.pq = pq;
            this.index = origin;
            this.fence = fence;
            this.expectedModCount = expectedModCount;
        }

        private int fence() {
            if (fence < 0) {
                expectedModCount = pq.modCount;
                fence = pq.size;
            }
            return fence;
        }

        public Spliterator<E> trySplit() {
            int hi = fence(), lo = index, mid = (lo + hi) >>> 1;
            if (lo >= mid) {
                return null;
            }
            index = mid;
            return new PriorityQueueSpliterator<E>(pq, lo, mid, expectedModCount);
        }

        @SuppressWarnings("unchecked")
        public boolean tryAdvance(java.util.function.Consumer<? super E> action) {
            Objects.requireNonNull(action);
            int hi = fence(), i = index;
            if (i >= hi) {
                return false;
            }
            index = i + 1;
            E e = (E) pq.queue[i];
            if (e == null || pq.modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            action.accept(e);
            return true;
        }

        public void forEachRemaining(java.util.function.Consumer<? super E> action) {
            Objects.requireNonNull(action);
            while (tryAdvance(action)) {
                // each element in turn
            }
        }

        public long estimateSize() {
            return fence() - index;
        }

        public int characteristics() {
            return Spliterator.SIZED | Spliterator.SUBSIZED | Spliterator.NONNULL;
        }
    }

    public Iterator<E> iterator() {
        return new Itr();
    }

    private final class Itr implements Iterator<E> {
        private int cursor;
        private int lastRet = -1;
        private ArrayDeque<Object> forgetMeNot;     // elements moved behind the cursor by a removal
        private Object lastRetElt;
        private int expectedModCount = modCount;

        public boolean hasNext() {
            return cursor < size || (forgetMeNot != null && !forgetMeNot.isEmpty());
        }

        @SuppressWarnings("unchecked")
        public E next() {
            if (expectedModCount != modCount) {
                throw new ConcurrentModificationException();
            }
            if (cursor < size) {
                return (E) queue[lastRet = cursor++];
            }
            if (forgetMeNot != null) {
                lastRet = -1;
                lastRetElt = forgetMeNot.poll();
                if (lastRetElt != null) {
                    return (E) lastRetElt;
                }
            }
            throw new NoSuchElementException();
        }

        public void remove() {
            if (expectedModCount != modCount) {
                throw new ConcurrentModificationException();
            }
            if (lastRet != -1) {
                Object moved = removeAt(lastRet);
                lastRet = -1;
                if (moved == null) {
                    cursor--;
                } else {
                    if (forgetMeNot == null) {
                        forgetMeNot = new ArrayDeque<Object>();
                    }
                    forgetMeNot.add(moved);
                }
            } else if (lastRetElt != null) {
                for (int i = 0; i < size; i++) {
                    if (queue[i] == lastRetElt) {
                        removeAt(i);
                        break;
                    }
                }
                lastRetElt = null;
            } else {
                throw new IllegalStateException();
            }
            expectedModCount = modCount;
        }
    }
}
