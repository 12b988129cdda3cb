package java.util;

/** The range of a list with fast access by index: itself such a list. */
class RandomAccessSubList<E> extends SubList<E> implements RandomAccess {
    RandomAccessSubList(AbstractList<E> root, int fromIndex, int toIndex) {
        super(root, fromIndex, toIndex);
    }
}
