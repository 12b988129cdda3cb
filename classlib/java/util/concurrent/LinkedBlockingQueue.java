package java.util.concurrent;

import java.util.Collection;

/**
 * An optionally bounded blocking FIFO queue of linked nodes, on the package's lock-based blocking
 * queue. Iterators are weakly consistent.
 */
public class LinkedBlockingQueue<E> extends LinkedNodesQueue<E> implements java.io.Serializable {
    private static final long serialVersionUID = -6903933977591709194L;

    public LinkedBlockingQueue() {
        this(Integer.MAX_VALUE);
    }

    public LinkedBlockingQueue(int capacity) {
        super(capacity);
    }

    public LinkedBlockingQueue(Collection<? extends E> c) {
        this(Integer.MAX_VALUE);
        addInitial(c, "Queue full");
    }
}
