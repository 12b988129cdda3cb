package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.ArrayDeque;
import java.util.Collection;
import java.util.Iterator;

/**
 * An unbounded transfer queue of linked nodes. One monitor guards the queued elements and the
 * consumers waiting for one; a producer hands its element straight to the longest waiting
 * consumer, and a transferring producer waits until its queued element has been taken (its
 * node's item is cleared then).
 */
public class LinkedTransferQueue<E> extends AbstractQueue<E> implements TransferQueue<E>, java.io.Serializable {
    private static final long serialVersionUID = -3223113410248163686L;

    private final Object lock = new Object();
    private final ArrayDeque<HandOffWaiter> consumers = new ArrayDeque<HandOffWaiter>();
    private final LinkedNodes<E> nodes = new LinkedNodes<E>() {
        void removedByIterator() {
            lock.notifyAll();
        }
    };

    public LinkedTransferQueue() {
    }

    public LinkedTransferQueue(Collection<? extends E> c) {
        addAll(c);
    }

    /** Gives e to a waiting consumer; false when none waits. Lock held. */
    private boolean handOff(E e) {
        HandOffWaiter c = consumers.pollFirst();
        if (c == null) {
            return false;
        }
        c.item = e;
        c.matched = true;
        lock.notifyAll();
        return true;
    }

    /**
     * Hands e over or queues it; with wait, waits until a consumer took it, for at most nanos when
     * timed; a producer that stops waiting takes its element back out.
     */
    private boolean xfer(E e, boolean wait, boolean timed, long nanos) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            if (handOff(e)) {
                return true;
            }
            if (!wait) {
                nodes.add(e);
                return true;
            }
            if (timed && nanos <= 0L) {
                return false;
            }
            LinkedNodes.Node<E> n = nodes.add(e);
            try {
                while (n.item != null) {
                    if (!timed) {
                        lock.wait();
                    } else if (nanos <= 0L) {
                        nodes.remove(n, true);
                        return false;
                    } else {
                        nanos = MonitorWait.awaitNanos(lock, nanos);
                    }
                }
                return true;
            } catch (InterruptedException ie) {
                if (n.item != null) {
                    nodes.remove(n, true);
                    throw ie;
                }
                Thread.currentThread().interrupt();
                return true;
            }
        }
    }

    /** Takes the head element, waiting for one when wait is true (at most nanos when timed). */
    @SuppressWarnings("unchecked")
    private E take(boolean wait, boolean timed, long nanos) throws InterruptedException {
        synchronized (lock) {
            if (nodes.count > 0) {
                E x = nodes.poll();
                lock.notifyAll();
                return x;
            }
            if (!wait || (timed && nanos <= 0L)) {
                return null;
            }
            HandOffWaiter w = new HandOffWaiter(null);
            consumers.addLast(w);
            return HandOffWaiter.await(lock, consumers, w, timed, nanos) ? (E) w.item : null;
        }
    }

    private void enqueue(E e) {
        try {
            xfer(e, false, false, 0L);
        } catch (InterruptedException cannotHappen) {
            throw new AssertionError(cannotHappen);
        }
    }

    public void put(E e) {
        enqueue(e);
    }

    public boolean offer(E e, long timeout, TimeUnit unit) {
        enqueue(e);
        return true;
    }

    public boolean offer(E e) {
        enqueue(e);
        return true;
    }

    public boolean add(E e) {
        enqueue(e);
        return true;
    }

    public boolean tryTransfer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            return handOff(e);
        }
    }

    public void transfer(E e) throws InterruptedException {
        xfer(e, true, false, 0L);
    }

    public boolean tryTransfer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        return xfer(e, true, true, unit.toNanos(timeout));
    }

    public E take() throws InterruptedException {
        return take(true, false, 0L);
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        return take(true, true, unit.toNanos(timeout));
    }

    public E poll() {
        try {
            return take(false, false, 0L);
        } catch (InterruptedException cannotHappen) {
            throw new AssertionError(cannotHappen);
        }
    }

    public E peek() {
        synchronized (lock) {
            return nodes.peek();
        }
    }

    public boolean isEmpty() {
        return size() == 0;
    }

    public int size() {
        synchronized (lock) {
            return nodes.count;
        }
    }

    public boolean hasWaitingConsumer() {
        return getWaitingConsumerCount() > 0;
    }

    public int getWaitingConsumerCount() {
        synchronized (lock) {
            return consumers.size();
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            if (!nodes.remove(o, false)) {
                return false;
            }
            lock.notifyAll();
            return true;
        }
    }

    public boolean contains(Object o) {
        synchronized (lock) {
            return nodes.contains(o);
        }
    }

    public int remainingCapacity() {
        return Integer.MAX_VALUE;
    }

    public Object[] toArray() {
        synchronized (lock) {
            return nodes.toArray();
        }
    }

    public <T> T[] toArray(T[] a) {
        synchronized (lock) {
            return nodes.toArray(a);
        }
    }

    public int drainTo(Collection<? super E> c) {
        return drainTo(c, Integer.MAX_VALUE);
    }

    public int drainTo(Collection<? super E> c, int maxElements) {
        if (c == null) {
            throw new NullPointerException();
        }
        if (c == this) {
            throw new IllegalArgumentException();
        }
        synchronized (lock) {
            int n = nodes.drainTo(c, maxElements);
            lock.notifyAll();
            return n;
        }
    }

    public Iterator<E> iterator() {
        return nodes.iterator(lock);
    }
}
