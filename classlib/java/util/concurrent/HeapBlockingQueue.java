package java.util.concurrent;

import java.util.Iterator;
import java.util.PriorityQueue;

/**
 * An unbounded lock-based blocking queue over a priority heap, the storage of the priority and
 * delay queues. Producers never wait; iterators walk a copy of the heap array in its order.
 */
abstract class HeapBlockingQueue<E> extends LockedBlockingQueue<E> {
    PriorityQueue<E> q;   // set once, by the constructor or (read from an object stream) by rebuild

    HeapBlockingQueue(PriorityQueue<E> q) {
        super(false);
        this.q = q;
    }

    /** The constructor an object stream runs for a serializable subclass it reads. */
    HeapBlockingQueue() {
        this(new PriorityQueue<E>());
    }

    /**
     * Replaces the heap, before the queue is shared, by one of the elements of from in its order:
     * each is checked as an insertion would be (not null, comparable).
     */
    final void rebuild(PriorityQueue<E> from) {
        PriorityQueue<E> heap = new PriorityQueue<E>(Math.max(1, from.size()), from.comparator());
        for (E e : from) {
            heap.offer(e);
        }
        q = heap;
    }

    int count() {
        return q.size();
    }

    void insert(E e, boolean front) {
        q.offer(e);
    }

    E extract(boolean back) {
        return q.poll();
    }

    E peekAt(boolean back) {
        return q.peek();
    }

    boolean removeMatch(Object o, boolean identity) {
        if (!identity) {
            return q.remove(o);
        }
        for (Iterator<E> it = q.iterator(); it.hasNext();) {
            if (it.next() == o) {
                it.remove();
                return true;
            }
        }
        return false;
    }

    boolean containsMatch(Object o) {
        return q.contains(o);
    }

    Object[] snapshot() {
        return q.toArray();
    }

    void removeAll() {
        q.clear();
    }

    public boolean add(E e) {
        return offer(e);
    }

    /** Never waits: the queue is unbounded. */
    public void put(E e) {
        offer(e);
    }

    /** Never waits: the queue is unbounded. */
    public boolean offer(E e, long timeout, TimeUnit unit) {
        return offer(e);
    }

    public int remainingCapacity() {
        return Integer.MAX_VALUE;
    }

    public Iterator<E> iterator() {
        return snapshotIterator();
    }
}
