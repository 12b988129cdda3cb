package java.util;

/** A growable array list whose operations are synchronized on the vector. */
public class Vector<E> extends AbstractList<E> implements List<E>, RandomAccess, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = -2767605614048989439L;

    protected Object[] elementData;
    protected int elementCount;
    protected int capacityIncrement;

    public Vector(int initialCapacity, int capacityIncrement) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal Capacity: " + initialCapacity);
        }
        this.elementData = new Object[initialCapacity];
        this.capacityIncrement = capacityIncrement;
    }

    public Vector(int initialCapacity) {
        this(initialCapacity, 0);
    }

    public Vector() {
        this(10);
    }

    public Vector(Collection<? extends E> c) {
        Object[] a = c.toArray();
        elementData = Arrays.copyOf(a, a.length, Object[].class);
        elementCount = a.length;
    }

    private void grow(int minCapacity) {
        if (minCapacity > elementData.length) {
            int old = elementData.length;
            int n = old + (capacityIncrement > 0 ? capacityIncrement : old);
            elementData = Arrays.copyOf(elementData, Math.max(n, minCapacity));
        }
    }

    public synchronized void ensureCapacity(int minCapacity) {
        grow(minCapacity);
    }

    public synchronized int capacity() {
        return elementData.length;
    }

    public synchronized int size() {
        return elementCount;
    }

    public synchronized boolean isEmpty() {
        return elementCount == 0;
    }

    public synchronized E get(int index) {
        if (index >= elementCount) {
            throw new ArrayIndexOutOfBoundsException(index);
        }
        return elementData(index);
    }

    @SuppressWarnings("unchecked")
    E elementData(int index) {
        return (E) elementData[index];
    }

    public synchronized E set(int index, E element) {
        if (index >= elementCount) {
            throw new ArrayIndexOutOfBoundsException(index);
        }
        E old = elementData(index);
        elementData[index] = element;
        return old;
    }

    public synchronized boolean add(E e) {
        modCount++;
        grow(elementCount + 1);
        elementData[elementCount++] = e;
        return true;
    }

    public synchronized void add(int index, E element) {
        if (index > elementCount || index < 0) {
            throw new ArrayIndexOutOfBoundsException(index + " > " + elementCount);
        }
        modCount++;
        grow(elementCount + 1);
        System.arraycopy(elementData, index, elementData, index + 1, elementCount - index);
        elementData[index] = element;
        elementCount++;
    }

    public synchronized E remove(int index) {
        if (index >= elementCount || index < 0) {
            throw new ArrayIndexOutOfBoundsException(index);
        }
        modCount++;
        E old = elementData(index);
        System.arraycopy(elementData, index + 1, elementData, index, elementCount - index - 1);
        elementData[--elementCount] = null;
        return old;
    }

    protected synchronized void removeRange(int fromIndex, int toIndex) {
        modCount++;
        System.arraycopy(elementData, toIndex, elementData, fromIndex, elementCount - toIndex);
        int newCount = elementCount - (toIndex - fromIndex);
        while (elementCount != newCount) {
            elementData[--elementCount] = null;
        }
    }

    public synchronized void addElement(E obj) {
        add(obj);
    }

    public synchronized E elementAt(int index) {
        if (index >= elementCount) {
            throw new ArrayIndexOutOfBoundsException(index + " >= " + elementCount);
        }
        return elementData(index);
    }

    public synchronized E firstElement() {
        if (elementCount == 0) {
            throw new NoSuchElementException();
        }
        return elementData(0);
    }

    public synchronized E lastElement() {
        if (elementCount == 0) {
            throw new NoSuchElementException();
        }
        return elementData(elementCount - 1);
    }

    public synchronized void removeElementAt(int index) {
        if (index >= elementCount) {
            throw new ArrayIndexOutOfBoundsException(index + " >= " + elementCount);
        }
        remove(index);
    }

    public synchronized boolean removeElement(Object obj) {
        int i = indexOf(obj);
        if (i >= 0) {
            remove(i);
            return true;
        }
        return false;
    }

    public synchronized void insertElementAt(E obj, int index) {
        add(index, obj);
    }

    public synchronized void setElementAt(E obj, int index) {
        if (index >= elementCount) {
            throw new ArrayIndexOutOfBoundsException(index + " >= " + elementCount);
        }
        elementData[index] = obj;
    }

    public synchronized void removeAllElements() {
        clear();
    }

    public int indexOf(Object o) {
        return indexOf(o, 0);
    }

    /** Searches forward from index; a negative index fails on the array as an element access would. */
    public synchronized int indexOf(Object o, int index) {
        for (int i = index; i < elementCount; i++) {
            if (Objects.equals(o, elementData[i])) {
                return i;
            }
        }
        return -1;
    }

    public synchronized int lastIndexOf(Object o) {
        return lastIndexOf(o, elementCount - 1);
    }

    public synchronized int lastIndexOf(Object o, int index) {
        if (index >= elementCount) {
            throw new IndexOutOfBoundsException(index + " >= " + elementCount);
        }
        for (int i = index; i >= 0; i--) {
            if (Objects.equals(o, elementData[i])) {
                return i;
            }
        }
        return -1;
    }

    /** Copies the elements into the front of anArray, which must be large enough to hold them. */
    public synchronized void copyInto(Object[] anArray) {
        System.arraycopy(elementData, 0, anArray, 0, elementCount);
    }

    /** Grows the vector with nulls, or cuts it down to newSize elements. */
    public synchronized void setSize(int newSize) {
        modCount++;
        if (newSize > elementCount) {
            grow(newSize);
        } else {
            for (int i = newSize; i < elementCount; i++) {
                elementData[i] = null;
            }
        }
        elementCount = newSize;
    }

    public synchronized void trimToSize() {
        modCount++;
        if (elementCount < elementData.length) {
            elementData = Arrays.copyOf(elementData, elementCount);
        }
    }

    public synchronized Object[] toArray() {
        return Arrays.copyOf(elementData, elementCount);
    }

    public synchronized Enumeration<E> elements() {
        return new Enumeration<E>() {
            int count;

            public boolean hasMoreElements() {
                return count < elementCount;
            }

            public E nextElement() {
                synchronized (Vector.this) {
                    if (count < elementCount) {
                        return elementData(count++);
                    }
                }
                throw new NoSuchElementException("Vector Enumeration");
            }
        };
    }

    public synchronized void clear() {
        removeRange(0, elementCount);
    }

    public synchronized boolean equals(Object o) {
        return super.equals(o);
    }

    public synchronized int hashCode() {
        return super.hashCode();
    }

    public synchronized String toString() {
        return super.toString();
    }

    // ---- serialized form: the fields capacityIncrement, elementCount and elementData, written under
    // the vector's lock ----

    private synchronized void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
    }

    /** A stream whose count does not fit its array is refused rather than read as a broken vector. */
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        if (elementData == null || elementCount < 0 || elementCount > elementData.length) {
            throw new java.io.StreamCorruptedException("Inconsistent vector internals");
        }
    }

    @SuppressWarnings("unchecked")
    public synchronized Object clone() {
        try {
            Vector<E> v = (Vector<E>) super.clone();
            v.elementData = Arrays.copyOf(elementData, elementCount);
            v.modCount = 0;
            return v;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    public synchronized void forEach(java.util.function.Consumer<? super E> action) {
        ArrayBackedLists.forEach(this, elementData, elementCount, action);
    }

    public synchronized boolean removeIf(java.util.function.Predicate<? super E> filter) {
        int kept = ArrayBackedLists.removeIf(this, elementData, elementCount, filter);
        boolean any = kept != elementCount;
        elementCount = kept;
        return any;
    }

    public synchronized void replaceAll(java.util.function.UnaryOperator<E> operator) {
        ArrayBackedLists.replaceAll(this, elementData, elementCount, operator);
    }

    public synchronized void sort(Comparator<? super E> c) {
        ArrayBackedLists.sort(this, elementData, elementCount, c);
    }

    public synchronized Iterator<E> iterator() {
        return new Itr();
    }

    public synchronized ListIterator<E> listIterator() {
        return new ListItr(0);
    }

    public synchronized ListIterator<E> listIterator(int index) {
        checkPositionIndex(index, elementCount);
        return new ListItr(index);
    }

    /** The vector's iterators: they read the array, not through get. */
    private final class Itr extends AbstractList<E>.Itr {
        Itr() {
            super(0);
        }

        E elementAt(int index) {
            synchronized (Vector.this) {
                return ArrayBackedLists.iteratedElement(elementData, index);
            }
        }
    }

    private final class ListItr extends AbstractList<E>.ListItr {
        ListItr(int index) {
            super(index);
        }

        E elementAt(int index) {
            synchronized (Vector.this) {
                return ArrayBackedLists.iteratedElement(elementData, index);
            }
        }
    }

    public Spliterator<E> spliterator() {
        return new VectorSpliterator<E>(this, null, 0, -1, 0);
    }

    private static final class VectorSpliterator<E> extends ArrayBackedLists.ListSpliterator<E> {
        VectorSpliterator(Vector<E> list, Object[] array, int origin, int fence, int expectedModCount) {
            super(list, array, origin, fence, expectedModCount);
        }

        void bind() {
            Vector<E> v = (Vector<E>) list;
            synchronized (list) {
                take(v.elementData, v.elementCount);
            }
        }

        ArrayBackedLists.ListSpliterator<E> sub(Object[] array, int origin, int fence, int expectedModCount) {
            return new VectorSpliterator<E>((Vector<E>) list, array, origin, fence, expectedModCount);
        }
    }
}
