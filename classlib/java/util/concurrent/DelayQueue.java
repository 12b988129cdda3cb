package java.util.concurrent;

import java.util.Collection;
import java.util.PriorityQueue;

/**
 * An unbounded blocking queue of delayed elements, of which only those whose delay has expired
 * can be taken, the one that expired first at the head. A priority heap on the package's
 * lock-based blocking queue: takers wait until the head's delay has passed or a new element
 * arrives, and a taker that leaves elements behind wakes the next one to watch the new head.
 */
public class DelayQueue<E extends Delayed> extends HeapBlockingQueue<E> {
    public DelayQueue() {
        super(new PriorityQueue<E>());
    }

    public DelayQueue(Collection<? extends E> c) {
        this();
        addAll(c);
    }

    // The queue's methods on elements, declared again here so that their descriptors name Delayed
    // (the erasure of E), as compiled callers of this class expect.

    public boolean add(E e) {
        return super.add(e);
    }

    public boolean offer(E e) {
        return super.offer(e);
    }

    public void put(E e) {
        super.put(e);
    }

    public boolean offer(E e, long timeout, TimeUnit unit) {
        return super.offer(e, timeout, unit);
    }

    public E poll() {
        return super.poll();
    }

    public E take() throws InterruptedException {
        return super.take();
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        return super.poll(timeout, unit);
    }

    /** The head, expired or not, or null when the queue is empty. */
    public E peek() {
        return super.peek();
    }

    long headDelay() {
        return q.peek().getDelay(TimeUnit.NANOSECONDS);
    }

    E extract(boolean back) {
        E x = q.poll();
        if (q.size() > 0) {
            notEmpty.signal();
        }
        return x;
    }
}
