package java.util;

import java.util.function.Consumer;
import java.util.function.Predicate;
import java.util.function.UnaryOperator;

/**
 * The bulk operations ArrayList and Vector share: each works on the list's array and element count
 * and checks the list's modCount, failing with ConcurrentModificationException when the list was
 * structurally changed while the operation ran.
 */
final class ArrayBackedLists {
    private ArrayBackedLists() {
    }

    /**
     * The element at index, which an iterator found below the list's size: when the array is no
     * longer that long, the list changed under the iterator.
     */
    @SuppressWarnings("unchecked")
    static <E> E iteratedElement(Object[] a, int index) {
        if (index >= a.length) {
            throw new ConcurrentModificationException();
        }
        return (E) a[index];
    }

    @SuppressWarnings("unchecked")
    static <E> void forEach(AbstractList<E> list, Object[] a, int size, Consumer<? super E> action) {
        Objects.requireNonNull(action);
        final int expected = list.modCount;
        for (int i = 0; list.modCount == expected && i < size; i++) {
            action.accept((E) a[i]);
        }
        if (list.modCount != expected) {
            throw new ConcurrentModificationException();
        }
    }

    /**
     * Removes the elements filter accepts: every element is tested first, then the kept ones are
     * moved together and the freed tail cleared. Returns the new element count.
     */
    @SuppressWarnings("unchecked")
    static <E> int removeIf(AbstractList<E> list, Object[] a, int size, Predicate<? super E> filter) {
        Objects.requireNonNull(filter);
        final int expected = list.modCount;
        boolean[] removed = null;
        int count = 0;
        for (int i = 0; list.modCount == expected && i < size; i++) {
            if (filter.test((E) a[i])) {
                if (removed == null) {
                    removed = new boolean[size];
                }
                removed[i] = true;
                count++;
            }
        }
        if (list.modCount != expected) {
            throw new ConcurrentModificationException();
        }
        if (count == 0) {
            return size;
        }
        int kept = 0;
        for (int i = 0; i < size; i++) {
            if (!removed[i]) {
                a[kept++] = a[i];
            }
        }
        for (int i = kept; i < size; i++) {
            a[i] = null;
        }
        list.modCount++;
        return kept;
    }

    @SuppressWarnings("unchecked")
    static <E> void replaceAll(AbstractList<E> list, Object[] a, int size, UnaryOperator<E> operator) {
        Objects.requireNonNull(operator);
        final int expected = list.modCount;
        for (int i = 0; list.modCount == expected && i < size; i++) {
            a[i] = operator.apply((E) a[i]);
        }
        if (list.modCount != expected) {
            throw new ConcurrentModificationException();
        }
        list.modCount++;
    }

    @SuppressWarnings("unchecked")
    static <E> void sort(AbstractList<E> list, Object[] a, int size, Comparator<? super E> c) {
        final int expected = list.modCount;
        Arrays.sort((E[]) a, 0, size, c);
        if (list.modCount != expected) {
            throw new ConcurrentModificationException();
        }
        list.modCount++;
    }

    /**
     * The spliterator of an array-backed list: late-binding (the array, the range and the expected
     * modCount are taken at the first traversal, split or size query) and fail-fast (a structural
     * change seen after an element was handed over throws ConcurrentModificationException).
     */
    abstract static class ListSpliterator<E> implements Spliterator<E> {
        final AbstractList<E> list;
        private Object[] array;
        private int index;
        private int fence;
        private int expectedModCount;

        ListSpliterator(AbstractList<E> list, Object[] array, int origin, int fence, int expectedModCount) {
            this.list = list;
            this.array = array;
            this.index = origin;
            this.fence = fence;
            this.expectedModCount = expectedModCount;
        }

        /** Binds to the list as it is now: calls take with its array and element count. */
        abstract void bind();

        /** A spliterator of the same list and array over [origin, fence). */
        abstract ListSpliterator<E> sub(Object[] array, int origin, int fence, int expectedModCount);

        final void take(Object[] a, int count) {
            array = a;
            fence = count;
            expectedModCount = list.modCount;
        }

        private int fence() {
            if (fence < 0) {
                bind();
            }
            return fence;
        }

        public Spliterator<E> trySplit() {
            int hi = fence();
            int lo = index;
            int mid = (lo + hi) >>> 1;
            if (lo >= mid) {
                return null;
            }
            index = mid;
            return sub(array, lo, mid, expectedModCount);
        }

        @SuppressWarnings("unchecked")
        public boolean tryAdvance(Consumer<? super E> action) {
            Objects.requireNonNull(action);
            int hi = fence();
            int i = index;
            if (i >= hi) {
                return false;
            }
            index = i + 1;
            action.accept((E) array[i]);
            if (list.modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            return true;
        }

        @SuppressWarnings("unchecked")
        public void forEachRemaining(Consumer<? super E> action) {
            Objects.requireNonNull(action);
            int hi = fence();
            Object[] a = array;
            int i = index;
            index = hi;
            for (; i < hi; i++) {
                action.accept((E) a[i]);
            }
            if (list.modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
        }

        public long estimateSize() {
            return fence() - index;
        }

        public int characteristics() {
            return Spliterator.ORDERED | Spliterator.SIZED | Spliterator.SUBSIZED;
        }
    }
}
