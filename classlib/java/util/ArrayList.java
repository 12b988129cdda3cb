package java.util;

/** A list backed by a growable array. */
public class ArrayList<E> extends AbstractList<E> implements List<E>, RandomAccess, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 8683452581122892189L;

    private transient Object[] elementData;
    private int size;

    public ArrayList(int initialCapacity) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal Capacity: " + initialCapacity);
        }
        elementData = new Object[initialCapacity];
    }

    public ArrayList() {
        this(10);
    }

    public ArrayList(Collection<? extends E> c) {
        elementData = c.toArray();
        size = elementData.length;
        if (elementData.getClass() != Object[].class) {
            Object[] copy = new Object[size];
            System.arraycopy(elementData, 0, copy, 0, size);
            elementData = copy;
        }
    }

    public void ensureCapacity(int minCapacity) {
        grow(minCapacity);
    }

    // The list's own growth: never the public ensureCapacity, which a subclass may override.
    private void grow(int minCapacity) {
        if (minCapacity > elementData.length) {
            int newCapacity = elementData.length + (elementData.length >> 1) + 1;
            if (newCapacity < minCapacity) {
                newCapacity = minCapacity;
            }
            Object[] bigger = new Object[newCapacity];
            System.arraycopy(elementData, 0, bigger, 0, size);
            elementData = bigger;
        }
    }

    public void trimToSize() {
        if (size < elementData.length) {
            Object[] smaller = new Object[size];
            System.arraycopy(elementData, 0, smaller, 0, size);
            elementData = smaller;
        }
    }

    public int size() {
        return size;
    }

    public boolean isEmpty() {
        return size == 0;
    }

    public boolean contains(Object o) {
        return indexOf(o) >= 0;
    }

    public int indexOf(Object o) {
        for (int i = 0; i < size; i++) {
            if (o == null ? elementData[i] == null : o.equals(elementData[i])) {
                return i;
            }
        }
        return -1;
    }

    public int lastIndexOf(Object o) {
        for (int i = size - 1; i >= 0; i--) {
            if (o == null ? elementData[i] == null : o.equals(elementData[i])) {
                return i;
            }
        }
        return -1;
    }

    // ---- serialized form: the size field, the array length (the size), then each element ----

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        int expected = modCount;
        s.defaultWriteObject();
        s.writeInt(size);
        for (int i = 0; i < size; i++) {
            s.writeObject(elementData[i]);
        }
        if (modCount != expected) {
            throw new ConcurrentModificationException();
        }
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        s.readInt();   // the array length: the array is made for the elements instead
        elementData = StreamedElements.readArray(s, StreamedElements.checkCount(size), 0);
    }

    public Object clone() {
        try {
            @SuppressWarnings("unchecked")
            ArrayList<E> v = (ArrayList<E>) super.clone();
            v.elementData = toArray();
            v.modCount = 0;
            return v;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    public Object[] toArray() {
        Object[] result = new Object[size];
        System.arraycopy(elementData, 0, result, 0, size);
        return result;
    }

    @SuppressWarnings("unchecked")
    public <T> T[] toArray(T[] a) {
        if (a.length < size) {
            a = (T[]) java.lang.reflect.Array.newInstance(a.getClass().getComponentType(), size);
        }
        System.arraycopy(elementData, 0, a, 0, size);
        if (a.length > size) {
            a[size] = null;
        }
        return a;
    }

    private void checkIndex(int index) {
        if (index < 0 || index >= size) {
            throw outOfBounds(index);
        }
    }

    private IndexOutOfBoundsException outOfBounds(int index) {
        return new IndexOutOfBoundsException("Index: " + index + ", Size: " + size);
    }

    // get, set and add test in place: a call per access would cost more than the access.
    @SuppressWarnings("unchecked")
    public E get(int index) {
        if (index < 0 || index >= size) {
            throw outOfBounds(index);
        }
        return (E) elementData[index];
    }

    @SuppressWarnings("unchecked")
    public E set(int index, E element) {
        if (index < 0 || index >= size) {
            throw outOfBounds(index);
        }
        E old = (E) elementData[index];
        elementData[index] = element;
        return old;
    }

    public boolean add(E e) {
        int n = size;
        if (n == elementData.length) {
            grow(n + 1);
        }
        modCount++;
        elementData[n] = e;
        size = n + 1;
        return true;
    }

    public void add(int index, E element) {
        if (index < 0 || index > size) {
            throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + size);
        }
        grow(size + 1);
        modCount++;
        System.arraycopy(elementData, index, elementData, index + 1, size - index);
        elementData[index] = element;
        size++;
    }

    @SuppressWarnings("unchecked")
    public E remove(int index) {
        checkIndex(index);
        modCount++;
        E old = (E) elementData[index];
        System.arraycopy(elementData, index + 1, elementData, index, size - index - 1);
        elementData[--size] = null;
        return old;
    }

    public boolean remove(Object o) {
        int i = indexOf(o);
        if (i < 0) {
            return false;
        }
        remove(i);
        return true;
    }

    public void clear() {
        modCount++;
        for (int i = 0; i < size; i++) {
            elementData[i] = null;
        }
        size = 0;
    }

    public boolean addAll(Collection<? extends E> c) {
        Object[] a = c.toArray();
        grow(size + a.length);
        modCount++;
        System.arraycopy(a, 0, elementData, size, a.length);
        size += a.length;
        return a.length != 0;
    }

    public boolean addAll(int index, Collection<? extends E> c) {
        checkPositionIndex(index, size);
        Object[] a = c.toArray();
        grow(size + a.length);
        modCount++;
        System.arraycopy(elementData, index, elementData, index + a.length, size - index);
        System.arraycopy(a, 0, elementData, index, a.length);
        size += a.length;
        return a.length != 0;
    }

    protected void removeRange(int fromIndex, int toIndex) {
        modCount++;
        System.arraycopy(elementData, toIndex, elementData, fromIndex, size - toIndex);
        int newSize = size - (toIndex - fromIndex);
        for (int i = newSize; i < size; i++) {
            elementData[i] = null;
        }
        size = newSize;
    }

    public boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof List)) {
            return false;
        }
        List<?> other = (List<?>) o;
        if (other.size() != size) {
            return false;
        }
        for (int i = 0; i < size; i++) {
            if (!Objects.equals(elementData[i], other.get(i))) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int h = 1;
        for (int i = 0; i < size; i++) {
            h = 31 * h + Objects.hashCode(elementData[i]);
        }
        return h;
    }

    public String toString() {
        StringBuilder sb = new StringBuilder("[");
        for (int i = 0; i < size; i++) {
            if (i > 0) {
                sb.append(", ");
            }
            Object e = elementData[i];
            sb.append(e == this ? "(this Collection)" : String.valueOf(e));
        }
        return sb.append(']').toString();
    }

    public void forEach(java.util.function.Consumer<? super E> action) {
        ArrayBackedLists.forEach(this, elementData, size, action);
    }

    public boolean removeIf(java.util.function.Predicate<? super E> filter) {
        int kept = ArrayBackedLists.removeIf(this, elementData, size, filter);
        boolean any = kept != size;
        size = kept;
        return any;
    }

    public void replaceAll(java.util.function.UnaryOperator<E> operator) {
        ArrayBackedLists.replaceAll(this, elementData, size, operator);
    }

    public void sort(Comparator<? super E> c) {
        ArrayBackedLists.sort(this, elementData, size, c);
    }

    public Iterator<E> iterator() {
        return new Itr();
    }

    public ListIterator<E> listIterator() {
        return new ListItr(0);
    }

    public ListIterator<E> listIterator(int index) {
        checkPositionIndex(index, size);
        return new ListItr(index);
    }

    /** The list's iterator: it reads the array, not through get. */
    private final class Itr extends AbstractList<E>.Itr {
        Itr() {
            super(0);
        }

        E elementAt(int index) {
            return ArrayBackedLists.iteratedElement(elementData, index);
        }
    }

    private final class ListItr extends AbstractList<E>.ListItr {
        ListItr(int index) {
            super(index);
        }

        E elementAt(int index) {
            return ArrayBackedLists.iteratedElement(elementData, index);
        }
    }

    public List<E> subList(int fromIndex, int toIndex) {
        checkSubListRange(fromIndex, toIndex, size);
        return new SubList<E>(this, fromIndex, toIndex);
    }

    /** A range of an array list (or of a range of one). */
    private static final class SubList<E> extends java.util.SubList<E> implements RandomAccess {
        SubList(AbstractList<E> root, int fromIndex, int toIndex) {
            super(root, fromIndex, toIndex);
        }

        public List<E> subList(int fromIndex, int toIndex) {
            checkSubListRange(fromIndex, toIndex, size());
            return new SubList<E>(this, fromIndex, toIndex);
        }

        ListIterator<E> rangeIterator(ListIterator<E> it) {
            return new RangeItr(it) {
            };
        }
    }

    public Spliterator<E> spliterator() {
        return new ArrayListSpliterator<E>(this, null, 0, -1, 0);
    }

    Spliterator<E> rangeSpliterator(int from, int to, int expectedModCount) {
        return new ArrayListSpliterator<E>(this, elementData, from, to, expectedModCount);
    }

    private static final class ArrayListSpliterator<E> extends ArrayBackedLists.ListSpliterator<E> {
        ArrayListSpliterator(ArrayList<E> list, Object[] array, int origin, int fence, int expectedModCount) {
            super(list, array, origin, fence, expectedModCount);
        }

        void bind() {
            ArrayList<E> v = (ArrayList<E>) list;
            take(v.elementData, v.size);
        }

        ArrayBackedLists.ListSpliterator<E> sub(Object[] array, int origin, int fence, int expectedModCount) {
            return new ArrayListSpliterator<E>((ArrayList<E>) list, array, origin, fence, expectedModCount);
        }
    }
}
