package java.util.concurrent;

import java.util.Iterator;
import java.util.NoSuchElementException;

/**
 * An iterator over a copy of a collection's elements taken when it was made; remove takes the
 * very element last returned (by identity) out of the collection, if it is still there.
 */
abstract class SnapshotIterator<E> implements Iterator<E> {
    private final Object[] snapshot;
    private int cursor;
    private int lastRet = -1;

    SnapshotIterator(Object[] snapshot) {
        this.snapshot = snapshot;
    }

    /** Removes the element identical to o from the collection, if present. */
    abstract void removeSame(Object o);

    public boolean hasNext() {
        return cursor < snapshot.length;
    }

    @SuppressWarnings("unchecked")
    public E next() {
        if (cursor >= snapshot.length) {
            throw new NoSuchElementException();
        }
        lastRet = cursor;
        return (E) snapshot[cursor++];
    }

    public void remove() {
        if (lastRet < 0) {
            throw new IllegalStateException();
        }
        removeSame(snapshot[lastRet]);
        lastRet = -1;
    }
}
