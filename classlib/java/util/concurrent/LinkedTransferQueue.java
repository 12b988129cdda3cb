package java.util.concurrent;

import java.util.Collection;

/**
 * An unbounded transfer queue of linked nodes, on the package's lock-based blocking queue. An
 * element offered while a consumer waits goes to that consumer (it is signalled and takes it);
 * a transferring producer otherwise queues its element and waits on the condition notFull until
 * its node's item is cleared, which happens when a consumer took it. Since several transferring
 * producers may wait at once, every removal wakes them all and each looks at its own node.
 */
public class LinkedTransferQueue<E> extends LinkedNodesQueue<E> implements TransferQueue<E>, java.io.Serializable {
    private static final long serialVersionUID = -3223113410248163686L;

    /** The serialized form: no fields, then each element in order, then null. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        SerialElements.write(s, toArray());
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        for (Object e : SerialElements.read(s)) {
            offer((E) e);
        }
    }

    public LinkedTransferQueue() {
        super(Integer.MAX_VALUE);
    }

    public LinkedTransferQueue(Collection<? extends E> c) {
        this();
        addInitial(c, "Queue full");
    }

    void spaceFreed() {
        notFull.signalAll();
    }

    /** Hands e to a consumer that waits and has not been signalled yet; false when none. Lock held. */
    private boolean handOff(E e) {
        if (!lock.hasWaiters(notEmpty)) {
            return false;
        }
        nodes.add(e);
        notEmpty.signal();
        return true;
    }

    /**
     * Hands e over to a waiting consumer, or queues it and waits until a consumer took it, for at
     * most nanos when timed. A producer that stops waiting (time-out, interrupt) takes its element
     * back out; one whose element was taken meanwhile keeps the success and its interrupt status.
     */
    private boolean transfer(E e, boolean timed, long nanos) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        lock.lockInterruptibly();
        try {
            if (handOff(e)) {
                return true;
            }
            if (timed && nanos <= 0L) {
                return false;
            }
            LinkedNodes.Node<E> n = nodes.add(e);
            try {
                while (n.item != null) {
                    if (!timed) {
                        notFull.await();
                    } else if (nanos <= 0L) {
                        nodes.remove(n, true);
                        return false;
                    } else {
                        nanos = notFull.awaitNanos(nanos);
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
        } finally {
            lock.unlock();
        }
    }

    public boolean tryTransfer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        lock.lock();
        try {
            return handOff(e);
        } finally {
            lock.unlock();
        }
    }

    public void transfer(E e) throws InterruptedException {
        transfer(e, false, 0L);
    }

    public boolean tryTransfer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        return transfer(e, true, unit.toNanos(timeout));
    }

    /** Never waits: the queue is unbounded. */
    public void put(E e) {
        offer(e);
    }

    /** Never waits: the queue is unbounded. */
    public boolean offer(E e, long timeout, TimeUnit unit) {
        return offer(e);
    }

    public boolean add(E e) {
        return offer(e);
    }

    public int remainingCapacity() {
        return Integer.MAX_VALUE;
    }

    public boolean hasWaitingConsumer() {
        return getWaitingConsumerCount() > 0;
    }

    public int getWaitingConsumerCount() {
        lock.lock();
        try {
            return lock.getWaitQueueLength(notEmpty);
        } finally {
            lock.unlock();
        }
    }

    public java.util.Spliterator<E> spliterator() {
        return new BatchSpliterator<E>(this, Long.MAX_VALUE);
    }
}
