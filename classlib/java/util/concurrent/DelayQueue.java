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
