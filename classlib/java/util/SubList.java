package java.util;

/** A window on a range of a list; changes go through to the list. */
class SubList<E> extends AbstractList<E> {
    final AbstractList<E> root;
    final int offset;
    int size;

    SubList(AbstractList<E> root, int fromIndex, int toIndex) {
        this.root = root;
        this.offset = fromIndex;
        this.size = toIndex - fromIndex;
        this.modCount = root.modCount;
    }

    void checkForComodification() {
        if (root.modCount != modCount) {
            throw new ConcurrentModificationException();
        }
    }

    public E get(int index) {
        checkElementIndex(index, size);
        checkForComodification();
        return root.get(offset + index);
    }

    public E set(int index, E element) {
        checkElementIndex(index, size);
        checkForComodification();
        return root.set(offset + index, element);
    }

    public int size() {
        checkForComodification();
        return size;
    }

    public void add(int index, E element) {
        checkPositionIndex(index, size);
        checkForComodification();
        root.add(offset + index, element);
        modCount = root.modCount;
        size++;
    }

    public E remove(int index) {
        checkElementIndex(index, size);
        checkForComodification();
        E old = root.remove(offset + index);
        modCount = root.modCount;
        size--;
        return old;
    }

    protected void removeRange(int fromIndex, int toIndex) {
        checkForComodification();
        root.removeRange(offset + fromIndex, offset + toIndex);
        modCount = root.modCount;
        size -= toIndex - fromIndex;
    }

    public Iterator<E> iterator() {
        return listIterator();
    }

    /** Walks the range with the list's own iterator, so a linked list is not read by index. */
    public ListIterator<E> listIterator(int index) {
        checkForComodification();
        checkPositionIndex(index, size);
        return rangeIterator(root.listIterator(offset + index));
    }

    /** The range's iterator over it: an anonymous class, named after the range class that makes it. */
    ListIterator<E> rangeIterator(ListIterator<E> it) {
        return new RangeItr(it) {
        };
    }

    /** The iterator of the range over the list's iterator it, which stands at the same element. */
    class RangeItr implements ListIterator<E> {
        private final ListIterator<E> it;

        RangeItr(ListIterator<E> it) {
            this.it = it;
        }

        public boolean hasNext() {
            return nextIndex() < size;
        }

        public E next() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            return it.next();
        }

        public boolean hasPrevious() {
            return previousIndex() >= 0;
        }

        public E previous() {
            if (!hasPrevious()) {
                throw new NoSuchElementException();
            }
            return it.previous();
        }

        public int nextIndex() {
            return it.nextIndex() - offset;
        }

        public int previousIndex() {
            return it.previousIndex() - offset;
        }

        public void remove() {
            it.remove();
            modCount = root.modCount;
            size--;
        }

        public void set(E e) {
            it.set(e);
        }

        public void add(E e) {
            it.add(e);
            modCount = root.modCount;
            size++;
        }
    }

    Spliterator<E> rangeSpliterator(int from, int to, int expectedModCount) {
        return root.rangeSpliterator(offset + from, offset + to, expectedModCount);
    }

    /** The list's own range spliterator where it has one (an array list's splits in halves). */
    public Spliterator<E> spliterator() {
        Spliterator<E> range = rangeSpliterator(0, size, modCount);
        if (range == null) {
            return super.spliterator();
        }
        checkForComodification();
        return range;
    }
}
