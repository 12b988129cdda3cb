package java.util;

/** A double-ended queue in a circular array whose length is a power of two; refuses null elements. */
public class ArrayDeque<E> extends AbstractCollection<E> implements Deque<E>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 2340985798034038923L;

    transient Object[] elements;
    transient int head;
    transient int tail;                    // the index the next addLast writes

    public ArrayDeque() {
        elements = new Object[16];
    }

    public ArrayDeque(int numElements) {
        int n = 8;
        while (n <= numElements && n < (1 << 30)) {
            n <<= 1;
        }
        elements = new Object[n];
    }

    public ArrayDeque(Collection<? extends E> c) {
        this(c.size());
        addAll(c);
    }

    private void doubleCapacity() {
        int n = elements.length;
        int r = n - head;
        Object[] a = new Object[n << 1];
        System.arraycopy(elements, head, a, 0, r);
        System.arraycopy(elements, 0, a, r, head);
        elements = a;
        head = 0;
        tail = n;
    }

    public void addFirst(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        head = (head - 1) & (elements.length - 1);
        elements[head] = e;
        if (head == tail) {
            doubleCapacity();
        }
    }

    public void addLast(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        elements[tail] = e;
        tail = (tail + 1) & (elements.length - 1);
        if (tail == head) {
            doubleCapacity();
        }
    }

    public boolean offerFirst(E e) {
        addFirst(e);
        return true;
    }

    public boolean offerLast(E e) {
        addLast(e);
        return true;
    }

    public E removeFirst() {
        E x = pollFirst();
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    public E removeLast() {
        E x = pollLast();
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    @SuppressWarnings("unchecked")
    public E pollFirst() {
        E result = (E) elements[head];
        if (result == null) {
            return null;
        }
        elements[head] = null;
        head = (head + 1) & (elements.length - 1);
        return result;
    }

    @SuppressWarnings("unchecked")
    public E pollLast() {
        int t = (tail - 1) & (elements.length - 1);
        E result = (E) elements[t];
        if (result == null) {
            return null;
        }
        elements[t] = null;
        tail = t;
        return result;
    }

    public E getFirst() {
        E x = peekFirst();
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    public E getLast() {
        E x = peekLast();
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    @SuppressWarnings("unchecked")
    public E peekFirst() {
        return (E) elements[head];
    }

    @SuppressWarnings("unchecked")
    public E peekLast() {
        return (E) elements[(tail - 1) & (elements.length - 1)];
    }

    /** Removes the element at index i of the array; the elements after it move down by one. */
    private void delete(int i) {
        int mask = elements.length - 1;
        int j = i;
        while (((j + 1) & mask) != tail) {
            elements[j] = elements[(j + 1) & mask];
            j = (j + 1) & mask;
        }
        elements[j] = null;
        tail = j;
    }

    public boolean removeFirstOccurrence(Object o) {
        if (o != null) {
            int mask = elements.length - 1;
            for (int i = head; elements[i] != null; i = (i + 1) & mask) {
                if (o.equals(elements[i])) {
                    delete(i);
                    return true;
                }
            }
        }
        return false;
    }

    public boolean removeLastOccurrence(Object o) {
        if (o != null) {
            int mask = elements.length - 1;
            for (int i = (tail - 1) & mask; elements[i] != null; i = (i - 1) & mask) {
                if (o.equals(elements[i])) {
                    delete(i);
                    return true;
                }
            }
        }
        return false;
    }

    public boolean add(E e) {
        addLast(e);
        return true;
    }

    public boolean offer(E e) {
        return offerLast(e);
    }

    public E remove() {
        return removeFirst();
    }

    public E poll() {
        return pollFirst();
    }

    public E element() {
        return getFirst();
    }

    public E peek() {
        return peekFirst();
    }

    public void push(E e) {
        addFirst(e);
    }

    public E pop() {
        return removeFirst();
    }

    public int size() {
        return (tail - head) & (elements.length - 1);
    }

    public boolean isEmpty() {
        return head == tail;
    }

    public boolean contains(Object o) {
        if (o != null) {
            int mask = elements.length - 1;
            for (int i = head; elements[i] != null; i = (i + 1) & mask) {
                if (o.equals(elements[i])) {
                    return true;
                }
            }
        }
        return false;
    }

    public boolean remove(Object o) {
        return removeFirstOccurrence(o);
    }

    public void clear() {
        int mask = elements.length - 1;
        for (int i = head; i != tail; i = (i + 1) & mask) {
            elements[i] = null;
        }
        head = 0;
        tail = 0;
    }

    public Iterator<E> iterator() {
        return new DeqIterator(false);
    }

    public Iterator<E> descendingIterator() {
        return new DescendingIterator();
    }

    /** The iterator from the tail. */
    private final class DescendingIterator extends DeqIterator {
        DescendingIterator() {
            super(true);
        }
    }

    private class DeqIterator implements Iterator<E> {
        private final boolean descending;
        private int remaining;
        private int cursor;                // index of the next element to return
        private int lastRet = -1;

        DeqIterator(boolean descending) {
            this.descending = descending;
            this.remaining = size();
            this.cursor = descending ? (tail - 1) & (elements.length - 1) : head;
        }

        public boolean hasNext() {
            return remaining > 0;
        }

        @SuppressWarnings("unchecked")
        public E next() {
            if (remaining <= 0) {
                throw new NoSuchElementException();
            }
            E e = (E) elements[cursor];
            if (e == null) {
                throw new ConcurrentModificationException();
            }
            lastRet = cursor;
            cursor = (cursor + (descending ? -1 : 1)) & (elements.length - 1);
            remaining--;
            return e;
        }

        public void remove() {
            if (lastRet < 0) {
                throw new IllegalStateException();
            }
            delete(lastRet);
            if (!descending) {
                cursor = lastRet;          // the following elements moved down by one
            }
            lastRet = -1;
        }
    }

    /**
     * Splits the elements between head and tail in halves. Binds to head and tail at first use; an
     * element found removed (a null slot) is a concurrent modification.
     */
    public Spliterator<E> spliterator() {
        return new DeqSpliterator<E>(this, -1, -1);
    }

    static final class DeqSpliterator<E> implements Spliterator<E> {
        private final ArrayDeque<E> deque;
        private int index;                 // the next slot; -1 until bound
        private int fence;                 // the slot after the last element; -1 until bound

        DeqSpliterator(ArrayDeque<E> deque, int origin, int fence) {
            this.deque = deque;
            this.index = origin;
            this.fence = fence;
        }

        private int fence() {
            if (fence < 0) {
                fence = deque.tail;
                index = deque.head;
            }
            return fence;
        }

        public Spliterator<E> trySplit() {
            int t = fence(), h = index, n = deque.elements.length;
            if (h == t || ((h + 1) & (n - 1)) == t) {
                return null;
            }
            if (h > t) {
                t += n;
            }
            int m = ((h + t) >>> 1) & (n - 1);
            index = m;
            return new DeqSpliterator<E>(deque, h, m);
        }

        @SuppressWarnings("unchecked")
        public boolean tryAdvance(java.util.function.Consumer<? super E> action) {
            Objects.requireNonNull(action);
            Object[] a = deque.elements;
            int t = fence(), i = index;
            if (i == t) {
                return false;
            }
            E e = (E) a[i];
            index = (i + 1) & (a.length - 1);
            if (e == null) {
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
            int n = fence() - index;
            return n < 0 ? n + deque.elements.length : n;
        }

        public int characteristics() {
            return Spliterator.ORDERED | Spliterator.SIZED | Spliterator.NONNULL | Spliterator.SUBSIZED;
        }
    }

    public Object[] toArray() {
        int n = size();
        Object[] a = new Object[n];
        int mask = elements.length - 1;
        for (int k = 0, i = head; k < n; k++, i = (i + 1) & mask) {
            a[k] = elements[i];
        }
        return a;
    }

    // ---- serialized form: the size, then each element from head to tail ----

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(size());
        int mask = elements.length - 1;
        for (int i = head; i != tail; i = (i + 1) & mask) {
            s.writeObject(elements[i]);
        }
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        int count = StreamedElements.readCount(s);
        elements = new ArrayDeque<Object>(Math.min(count, StreamedElements.PRESIZE_LIMIT)).elements;
        head = 0;
        tail = 0;
        for (int i = 0; i < count; i++) {
            addLast((E) s.readObject());
        }
    }

    @SuppressWarnings("unchecked")
    public ArrayDeque<E> clone() {
        try {
            ArrayDeque<E> result = (ArrayDeque<E>) super.clone();
            result.elements = elements.clone();
            return result;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }
}
