package java.util.concurrent;

import java.util.Iterator;

/**
 * A lock-based blocking FIFO queue of linked nodes, optionally bounded: the storage of the linked
 * blocking and transfer queues. Iterators are weakly consistent.
 */
abstract class LinkedNodesQueue<E> extends LockedBlockingQueue<E> {
    private final int capacity;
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
