package java.util.concurrent;

import java.util.Iterator;

/**
 * A lock-based blocking FIFO queue of linked nodes, optionally bounded: the storage of the linked
 * blocking and transfer queues. Iterators are weakly consistent.
 */
abstract class LinkedNodesQueue<E> extends LockedBlockingQueue<E> {
    private int capacity;   // set once, by the constructor or setCapacity
    final LinkedNodes<E> nodes = new LinkedNodes<E>() {
        void removedByIterator() {
            spaceFreed();
        }
    };

    LinkedNodesQueue(int capacity) {
        super(false);
        if (capacity <= 0) {
            throw new IllegalArgumentException();
        }
        this.capacity = capacity;
    }

    /** The constructor an object stream runs for a serializable subclass it reads. */
    LinkedNodesQueue() {
        this(Integer.MAX_VALUE);
    }

    /** The bound of a queue read from an object stream, before any element is added. */
    final void setCapacity(int capacity) throws java.io.InvalidObjectException {
        if (capacity <= 0) {
            throw new java.io.InvalidObjectException("capacity " + capacity);
        }
        this.capacity = capacity;
    }

    int count() {
        return nodes.count;
    }

    int capacity() {
        return capacity;
    }

    void insert(E e, boolean front) {
        nodes.add(e);
    }

    E extract(boolean back) {
        return nodes.poll();
    }

    E peekAt(boolean back) {
        return nodes.peek();
    }

    boolean removeMatch(Object o, boolean identity) {
        return nodes.remove(o, identity);
    }

    boolean containsMatch(Object o) {
        return nodes.contains(o);
    }

    Object[] snapshot() {
        return nodes.toArray();
    }

    void removeAll() {
        nodes.clear();
    }

    public Iterator<E> iterator() {
        return nodes.iterator(lock);
    }
}
