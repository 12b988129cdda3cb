package java.util.concurrent;

import java.util.Spliterator;
import java.util.Spliterators;
import java.util.AbstractList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Comparator;
import java.util.ConcurrentModificationException;
import java.util.Iterator;
import java.util.List;
import java.util.ListIterator;
import java.util.NoSuchElementException;
import java.util.RandomAccess;
import java.util.function.Consumer;
import java.util.function.Predicate;
import java.util.function.UnaryOperator;

/**
 * A thread-safe list whose every change copies the array under the list's lock; readers and
 * iterators use the array as it was when they started (iterators never change the list).
 */
public class CopyOnWriteArrayList<E> implements List<E>, RandomAccess, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 8673264195747942595L;

    // not final: a list read from an object stream gets its own lock in readObject
    private transient Object lock = new Object();
    private transient volatile Object[] array;

    final Object[] getArray() {
        return array;
    }

    final void setArray(Object[] a) {
        array = a;
    }

    public CopyOnWriteArrayList() {
        setArray(new Object[0]);
    }

    public CopyOnWriteArrayList(Collection<? extends E> c) {
        Object[] elements = (c instanceof CopyOnWriteArrayList<?>) ? ((CopyOnWriteArrayList<?>) c).getArray()
            : c.toArray();
        if (elements.getClass() != Object[].class) {
            elements = Arrays.copyOf(elements, elements.length, Object[].class);
        }
        setArray(elements);
    }

    public CopyOnWriteArrayList(E[] toCopyIn) {
        setArray(Arrays.copyOf(toCopyIn, toCopyIn.length, Object[].class));
    }

    public int size() {
        return getArray().length;
    }

    public boolean isEmpty() {
        return size() == 0;
    }

    private static int indexOf(Object o, Object[] elements, int index, int fence) {
        for (int i = index; i < fence; i++) {
            if (o == null ? elements[i] == null : o.equals(elements[i])) {
                return i;
            }
        }
        return -1;
    }

    private static int lastIndexOf(Object o, Object[] elements, int index) {
        for (int i = index; i >= 0; i--) {
            if (o == null ? elements[i] == null : o.equals(elements[i])) {
                return i;
            }
        }
        return -1;
    }

    public boolean contains(Object o) {
        Object[] elements = getArray();
        return indexOf(o, elements, 0, elements.length) >= 0;
    }

    public int indexOf(Object o) {
        Object[] elements = getArray();
        return indexOf(o, elements, 0, elements.length);
    }

    public int indexOf(E e, int index) {
        Object[] elements = getArray();
        return indexOf(e, elements, index, elements.length);
    }

    public int lastIndexOf(Object o) {
        Object[] elements = getArray();
        return lastIndexOf(o, elements, elements.length - 1);
    }

    public int lastIndexOf(E e, int index) {
        return lastIndexOf(e, getArray(), index);
    }

    public Object clone() {
        try {
            @SuppressWarnings("unchecked")
            CopyOnWriteArrayList<E> clone = (CopyOnWriteArrayList<E>) super.clone();
            clone.lock = new Object();
            return clone;
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    public Object[] toArray() {
        Object[] elements = getArray();
        return Arrays.copyOf(elements, elements.length);
    }

    @SuppressWarnings("unchecked")
    public <T> T[] toArray(T[] a) {
        Object[] elements = getArray();
        int len = elements.length;
        if (a.length < len) {
            return (T[]) Arrays.copyOf(elements, len, a.getClass());
        }
        System.arraycopy(elements, 0, a, 0, len);
        if (a.length > len) {
            a[len] = null;
        }
        return a;
    }

    @SuppressWarnings("unchecked")
    public E get(int index) {
        return (E) getArray()[index];
    }

    public E set(int index, E element) {
        synchronized (lock) {
            Object[] elements = getArray();
            E oldValue = get(index);
            if (oldValue != element) {
                Object[] newElements = Arrays.copyOf(elements, elements.length);
                newElements[index] = element;
                setArray(newElements);
            } else {
                setArray(elements);
            }
            return oldValue;
        }
    }

    public boolean add(E e) {
        synchronized (lock) {
            Object[] elements = getArray();
            int len = elements.length;
            Object[] newElements = Arrays.copyOf(elements, len + 1);
            newElements[len] = e;
            setArray(newElements);
            return true;
        }
    }

    public void add(int index, E element) {
        synchronized (lock) {
            Object[] elements = getArray();
            int len = elements.length;
            if (index > len || index < 0) {
                throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + len);
            }
            Object[] newElements = new Object[len + 1];
            System.arraycopy(elements, 0, newElements, 0, index);
            newElements[index] = element;
            System.arraycopy(elements, index, newElements, index + 1, len - index);
            setArray(newElements);
        }
    }

    public E remove(int index) {
        synchronized (lock) {
            Object[] elements = getArray();
            int len = elements.length;
            E oldValue = get(index);
            Object[] newElements = new Object[len - 1];
            System.arraycopy(elements, 0, newElements, 0, index);
            System.arraycopy(elements, index + 1, newElements, index, len - index - 1);
            setArray(newElements);
            return oldValue;
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            Object[] elements = getArray();
            int index = indexOf(o, elements, 0, elements.length);
            if (index < 0) {
                return false;
            }
            remove(index);
            return true;
        }
    }

    /** Removes the elements from fromIndex (inclusive) to toIndex (exclusive). */
    void removeRange(int fromIndex, int toIndex) {
        synchronized (lock) {
            Object[] elements = getArray();
            int len = elements.length;
            if (fromIndex < 0 || toIndex > len || toIndex < fromIndex) {
                throw new IndexOutOfBoundsException();
            }
            Object[] newElements = new Object[len - (toIndex - fromIndex)];
            System.arraycopy(elements, 0, newElements, 0, fromIndex);
            System.arraycopy(elements, toIndex, newElements, fromIndex, len - toIndex);
            setArray(newElements);
        }
    }

    public boolean addIfAbsent(E e) {
        synchronized (lock) {
            Object[] elements = getArray();
            if (indexOf(e, elements, 0, elements.length) >= 0) {
                return false;
            }
            return add(e);
        }
    }

    public boolean containsAll(Collection<?> c) {
        Object[] elements = getArray();
        for (Object e : c) {
            if (indexOf(e, elements, 0, elements.length) < 0) {
                return false;
            }
        }
        return true;
    }

    /**
     * A copy of elements without those of the range [lo, hi) that drop answers true for, or null
     * when it drops none.
     */
    @SuppressWarnings("unchecked")
    private static <E> Object[] without(Object[] elements, int lo, int hi, Predicate<? super E> drop) {
        Object[] kept = new Object[hi - lo];
        int n = 0;
        for (int i = lo; i < hi; i++) {
            if (!drop.test((E) elements[i])) {
                kept[n++] = elements[i];
            }
        }
        if (n == hi - lo) {
            return null;
        }
        Object[] newElements = new Object[elements.length - (hi - lo) + n];
        System.arraycopy(elements, 0, newElements, 0, lo);
        System.arraycopy(kept, 0, newElements, lo, n);
        System.arraycopy(elements, hi, newElements, lo + n, elements.length - hi);
        return newElements;
    }

    /** Predicates of removeAll (drop what c holds) and retainAll (drop what c does not hold). */
    private static <E> Predicate<E> inCollection(final Collection<?> c, final boolean in) {
        if (c == null) {
            throw new NullPointerException();
        }
        return new Predicate<E>() {
            public boolean test(E e) {
                return c.contains(e) == in;
            }
        };
    }

    /**
     * The whole list as a range: the bulk changes of the list are those of its ranges. Made and
     * used under the lock, so that no other change comes between.
     */
    private COWSubList<E> whole() {
        return new COWSubList<E>(this, 0, getArray().length);
    }

    public boolean removeAll(Collection<?> c) {
        synchronized (lock) {
            return whole().removeAll(c);
        }
    }

    public boolean retainAll(Collection<?> c) {
        synchronized (lock) {
            return whole().retainAll(c);
        }
    }

    public boolean removeIf(Predicate<? super E> filter) {
        synchronized (lock) {
            return whole().removeIf(filter);
        }
    }

    public int addAllAbsent(Collection<? extends E> c) {
        Object[] cs = c.toArray();
        if (cs.length == 0) {
            return 0;
        }
        synchronized (lock) {
            Object[] elements = getArray();
            int len = elements.length;
            int added = 0;
            for (int i = 0; i < cs.length; i++) {
                Object e = cs[i];
                if (indexOf(e, elements, 0, len) < 0 && indexOf(e, cs, 0, added) < 0) {
                    cs[added++] = e;
                }
            }
            if (added > 0) {
                Object[] newElements = Arrays.copyOf(elements, len + added);
                System.arraycopy(cs, 0, newElements, len, added);
                setArray(newElements);
            }
            return added;
        }
    }

    public void clear() {
        synchronized (lock) {
            setArray(new Object[0]);
        }
    }

    public boolean addAll(Collection<? extends E> c) {
        Object[] cs = (c instanceof CopyOnWriteArrayList<?>) ? ((CopyOnWriteArrayList<?>) c).getArray() : c.toArray();
        if (cs.length == 0) {
            return false;
        }
        synchronized (lock) {
            Object[] elements = getArray();
            int len = elements.length;
            Object[] newElements = Arrays.copyOf(elements, len + cs.length);
            System.arraycopy(cs, 0, newElements, len, cs.length);
            setArray(newElements);
            return true;
        }
    }

    public boolean addAll(int index, Collection<? extends E> c) {
        Object[] cs = c.toArray();
        synchronized (lock) {
            Object[] elements = getArray();
            int len = elements.length;
            if (index > len || index < 0) {
                throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + len);
            }
            if (cs.length == 0) {
                return false;
            }
            Object[] newElements = new Object[len + cs.length];
            System.arraycopy(elements, 0, newElements, 0, index);
            System.arraycopy(cs, 0, newElements, index, cs.length);
            System.arraycopy(elements, index, newElements, index + cs.length, len - index);
            setArray(newElements);
            return true;
        }
    }

    @SuppressWarnings("unchecked")
    public void forEach(Consumer<? super E> action) {
        if (action == null) {
            throw new NullPointerException();
        }
        Object[] elements = getArray();
        for (int i = 0; i < elements.length; i++) {
            action.accept((E) elements[i]);
        }
    }

    public void replaceAll(UnaryOperator<E> operator) {
        synchronized (lock) {
            whole().replaceAll(operator);
        }
    }

    /** A copy of elements with each element of the range [lo, hi) replaced by what operator makes of it. */
    @SuppressWarnings("unchecked")
    private static <E> Object[] replaced(Object[] elements, int lo, int hi, UnaryOperator<E> operator) {
        Object[] newElements = Arrays.copyOf(elements, elements.length);
        for (int i = lo; i < hi; i++) {
            newElements[i] = operator.apply((E) newElements[i]);
        }
        return newElements;
    }

    public void sort(Comparator<? super E> c) {
        synchronized (lock) {
            whole().sort(c);
        }
    }

    /** A copy of elements with the range [lo, hi) sorted by c (by natural order when c is null). */
    @SuppressWarnings("unchecked")
    private static <E> Object[] sorted(Object[] elements, int lo, int hi, Comparator<? super E> c) {
        Object[] newElements = Arrays.copyOf(elements, elements.length);
        Arrays.sort((E[]) newElements, lo, hi, c);
        return newElements;
    }

    public String toString() {
        return Arrays.toString(getArray());
    }

    public boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof List<?>)) {
            return false;
        }
        Iterator<?> it = ((List<?>) o).iterator();
        Object[] elements = getArray();
        for (int i = 0; i < elements.length; i++) {
            if (!it.hasNext()) {
                return false;
            }
            Object e = it.next();
            if (elements[i] == null ? e != null : !elements[i].equals(e)) {
                return false;
            }
        }
        return !it.hasNext();
    }

    public int hashCode() {
        int hashCode = 1;
        Object[] elements = getArray();
        for (int i = 0; i < elements.length; i++) {
            Object obj = elements[i];
            hashCode = 31 * hashCode + (obj == null ? 0 : obj.hashCode());
        }
        return hashCode;
    }

    /** A spliterator over the array as it is now; later changes are not seen. */
    public Spliterator<E> spliterator() {
        return Spliterators.spliterator(getArray(), Spliterator.IMMUTABLE | Spliterator.ORDERED);
    }

    public Iterator<E> iterator() {
        return new COWIterator<E>(getArray(), 0);
    }

    public ListIterator<E> listIterator() {
        return new COWIterator<E>(getArray(), 0);
    }

    public ListIterator<E> listIterator(int index) {
        Object[] elements = getArray();
        if (index < 0 || index > elements.length) {
            throw new IndexOutOfBoundsException("Index: " + index);
        }
        return new COWIterator<E>(elements, index);
    }

    /** An iterator over the array as it was when it was made; it cannot change the list. */
    static final class COWIterator<E> implements ListIterator<E> {
        private final Object[] snapshot;
        private int cursor;

        COWIterator(Object[] elements, int initialCursor) {
            cursor = initialCursor;
            snapshot = elements;
        }

        public boolean hasNext() {
            return cursor < snapshot.length;
        }

        public boolean hasPrevious() {
            return cursor > 0;
        }

        @SuppressWarnings("unchecked")
        public E next() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            return (E) snapshot[cursor++];
        }

        @SuppressWarnings("unchecked")
        public E previous() {
            if (!hasPrevious()) {
                throw new NoSuchElementException();
            }
            return (E) snapshot[--cursor];
        }

        public int nextIndex() {
            return cursor;
        }

        public int previousIndex() {
            return cursor - 1;
        }

        public void remove() {
            throw new UnsupportedOperationException();
        }

        public void set(E e) {
            throw new UnsupportedOperationException();
        }

        public void add(E e) {
            throw new UnsupportedOperationException();
        }
    }

    public List<E> subList(int fromIndex, int toIndex) {
        synchronized (lock) {
            Object[] elements = getArray();
            int len = elements.length;
            if (fromIndex < 0 || toIndex > len || fromIndex > toIndex) {
                throw new IndexOutOfBoundsException();
            }
            return new COWSubList<E>(this, fromIndex, toIndex);
        }
    }

    /**
     * A view of a range of the list; it fails with ConcurrentModificationException once the list
     * was changed other than through it.
     */
    private static final class COWSubList<E> extends AbstractList<E> implements RandomAccess {
        private final CopyOnWriteArrayList<E> l;
        private final int offset;
        private int size;
        private Object[] expectedArray;

        COWSubList(CopyOnWriteArrayList<E> list, int fromIndex, int toIndex) {
            l = list;
            expectedArray = l.getArray();
            offset = fromIndex;
            size = toIndex - fromIndex;
        }

        private void checkForComodification() {
            if (l.getArray() != expectedArray) {
                throw new ConcurrentModificationException();
            }
        }

        private void rangeCheck(int index) {
            if (index < 0 || index >= size) {
                throw new IndexOutOfBoundsException("Index: " + index + ",Size: " + size);
            }
        }

        public E set(int index, E element) {
            synchronized (l.lock) {
                rangeCheck(index);
                checkForComodification();
                E x = l.set(index + offset, element);
                expectedArray = l.getArray();
                return x;
            }
        }

        public E get(int index) {
            synchronized (l.lock) {
                rangeCheck(index);
                checkForComodification();
                return l.get(index + offset);
            }
        }

        public int size() {
            synchronized (l.lock) {
                checkForComodification();
                return size;
            }
        }

        public void add(int index, E element) {
            synchronized (l.lock) {
                checkForComodification();
                if (index < 0 || index > size) {
                    throw new IndexOutOfBoundsException();
                }
                l.add(index + offset, element);
                expectedArray = l.getArray();
                size++;
            }
        }

        public void clear() {
            synchronized (l.lock) {
                checkForComodification();
                l.removeRange(offset, offset + size);
                expectedArray = l.getArray();
                size = 0;
            }
        }

        public E remove(int index) {
            synchronized (l.lock) {
                rangeCheck(index);
                checkForComodification();
                E result = l.remove(index + offset);
                expectedArray = l.getArray();
                size--;
                return result;
            }
        }

        public boolean remove(Object o) {
            synchronized (l.lock) {
                checkForComodification();
                int index = CopyOnWriteArrayList.indexOf(o, expectedArray, offset, offset + size);
                if (index < 0) {
                    return false;
                }
                remove(index - offset);
                return true;
            }
        }

        /** Iterators see the range as it is now and cannot change the list, as the list's own. */
        public Iterator<E> iterator() {
            return listIterator(0);
        }

        public ListIterator<E> listIterator() {
            return listIterator(0);
        }

        public ListIterator<E> listIterator(int index) {
            synchronized (l.lock) {
                checkForComodification();
                if (index < 0 || index > size) {
                    throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + size);
                }
                return new COWIterator<E>(Arrays.copyOfRange(expectedArray, offset, offset + size), index);
            }
        }

        public List<E> subList(int fromIndex, int toIndex) {
            synchronized (l.lock) {
                checkForComodification();
                if (fromIndex < 0 || toIndex > size || fromIndex > toIndex) {
                    throw new IndexOutOfBoundsException();
                }
                return new COWSubList<E>(l, offset + fromIndex, offset + toIndex);
            }
        }

        @SuppressWarnings("unchecked")
        public void forEach(Consumer<? super E> action) {
            if (action == null) {
                throw new NullPointerException();
            }
            Object[] elements = expectedArray;
            int lo = offset;
            int hi = offset + size;
            checkForComodification();
            for (int i = lo; i < hi; i++) {
                action.accept((E) elements[i]);
            }
        }

        public Spliterator<E> spliterator() {
            Object[] elements = expectedArray;
            int lo = offset;
            int hi = offset + size;
            checkForComodification();
            return Spliterators.spliterator(elements, lo, hi, Spliterator.IMMUTABLE | Spliterator.ORDERED);
        }

        public void replaceAll(UnaryOperator<E> operator) {
            if (operator == null) {
                throw new NullPointerException();
            }
            synchronized (l.lock) {
                checkForComodification();
                l.setArray(expectedArray = replaced(expectedArray, offset, offset + size, operator));
            }
        }

        public void sort(Comparator<? super E> c) {
            synchronized (l.lock) {
                checkForComodification();
                l.setArray(expectedArray = sorted(expectedArray, offset, offset + size, c));
            }
        }

        public boolean removeAll(Collection<?> c) {
            return filter(CopyOnWriteArrayList.<E>inCollection(c, true));
        }

        public boolean retainAll(Collection<?> c) {
            return filter(CopyOnWriteArrayList.<E>inCollection(c, false));
        }

        public boolean removeIf(Predicate<? super E> filter) {
            if (filter == null) {
                throw new NullPointerException();
            }
            return filter(filter);
        }

        /** Drops the elements of the range that drop answers true for; an empty range drops nothing. */
        private boolean filter(Predicate<? super E> drop) {
            synchronized (l.lock) {
                if (size == 0) {
                    return false;
                }
                checkForComodification();
                Object[] newElements = without(expectedArray, offset, offset + size, drop);
                if (newElements == null) {
                    return false;
                }
                size -= expectedArray.length - newElements.length;
                l.setArray(expectedArray = newElements);
                return true;
            }
        }
    }

    /** Java's form: the element count, then the elements in order. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        Object[] elements = getArray();
        s.writeInt(elements.length);
        for (Object e : elements) s.writeObject(e);
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        lock = new Object();
        int count = s.readInt();
        if (count < 0) throw new java.io.InvalidObjectException("Illegal size: " + count);
        // storage grows with the elements that arrive, not with the count a damaged stream announces
        Object[] elements = new Object[Math.min(count, 4096)];
        for (int i = 0; i < count; i++) {
            if (i == elements.length) elements = Arrays.copyOf(elements, (int) Math.min((long) count, 2L * elements.length));
            elements[i] = s.readObject();
        }
        setArray(elements);
    }
}
