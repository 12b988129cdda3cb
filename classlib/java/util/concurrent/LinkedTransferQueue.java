package java.util.concurrent;

import java.util.ArrayDeque;
import java.util.Collection;
import java.util.concurrent.locks.LockSupport;

/**
 * An unbounded transfer queue of linked nodes, on the package's lock-based blocking queue.
 * Consumers that find the queue empty wait in a queue of their own (oldest first); an element
 * offered while one waits goes straight to the oldest and never enters the queue, so the element
 * belongs to that consumer at once (size, peek and poll no longer see it, whether or not the
 * consumer has run since). A transferring producer that finds no waiting consumer queues its
 * element and waits until its node's item is cleared, which happens when a consumer took it. Since
 * several transferring producers may wait at once, every removal wakes them all and each looks at
 * its own node. Waiting threads, consumers and producers, are parked with the queue as their
 * blocker.
 */
public class LinkedTransferQueue<E> extends LinkedNodesQueue<E> implements TransferQueue<E>, java.io.Serializable {
    private static final long serialVersionUID = -3223113410248163686L;

    // The consumers waiting for an element, oldest first; only while the queue is empty. Lock held.
    private transient ArrayDeque<HandOffWaiter> consumers = new ArrayDeque<HandOffWaiter>();
    // The producers waiting in a transfer for a consumer to take their element. Lock held.
    private transient ArrayDeque<Thread> producers = new ArrayDeque<Thread>();

    /** The serialized form: no fields, then each element in order, then null. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        SerialElements.write(s, toArray());
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        consumers = new ArrayDeque<HandOffWaiter>();
        producers = new ArrayDeque<Thread>();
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
        for (Thread t : producers) {
            LockSupport.unpark(t);
        }
    }

    /** Hands e to the oldest waiting consumer; false when none waits. Lock held. */
    private boolean handOff(E e) {
        HandOffWaiter w = consumers.pollFirst();
        if (w == null) {
            return false;
        }
        w.match(e);
        return true;
    }

    /**
     * Takes the head, or waits as a consumer until a producer hands an element over, for at most
     * nanos when timed (null when none came). An element at hand is taken even with an interrupt
     * pending, which then stays pending.
     */
    @SuppressWarnings("unchecked")
    private E receive(boolean timed, long nanos) throws InterruptedException {
        lock.lock();
        try {
            E x = pollAt(false);
            if (x != null) {
                return x;
            }
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            if (timed && nanos <= 0L) {
                return null;
            }
            HandOffWaiter w = new HandOffWaiter(null);
            consumers.addLast(w);
            return HandOffWaiter.await(lock, this, consumers, w, timed, nanos) ? (E) w.item : null;
        } finally {
            lock.unlock();
        }
    }

    public E take() throws InterruptedException {
        return receive(false, 0L);
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        return receive(true, unit.toNanos(timeout));
    }

    /** Gives e to a waiting consumer, else queues it. */
    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        lock.lock();
        try {
            if (!handOff(e)) {
                nodes.add(e);
            }
            return true;
        } finally {
            lock.unlock();
        }
    }

    /**
     * Hands e over to a waiting consumer, or queues it and waits until a consumer took it, for at
     * most nanos when timed. A producer that stops waiting (time-out, interrupt) takes its element
     * back out; one whose element was taken meanwhile keeps the success and its interrupt status.
     * With no consumer waiting, a pending interrupt ends the transfer at once.
     */
    private boolean transfer(E e, boolean timed, long nanos) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        lock.lock();
        try {
            // A waiting consumer takes e even when this thread has an interrupt pending.
            if (handOff(e)) {
                return true;
            }
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            if (timed && nanos <= 0L) {
                return false;
            }
            LinkedNodes.Node<E> n = nodes.add(e);
            Thread me = Thread.currentThread();
            producers.addLast(me);
            try {
                while (n.item != null) {
                    if (Thread.interrupted()) {
                        nodes.remove(n, true);
                        throw new InterruptedException();
                    }
                    if (timed && nanos <= 0L) {
                        nodes.remove(n, true);
                        return false;
                    }
                    nanos = LockParking.park(lock, this, timed, nanos);
                }
                return true;
            } finally {
                producers.remove(me);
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
            return consumers.size();
        } finally {
            lock.unlock();
        }
    }

    public java.util.Spliterator<E> spliterator() {
        return new LTQSpliterator<E>(this, Long.MAX_VALUE);
    }

    static final class LTQSpliterator<E> extends BatchSpliterator<E> {
        LTQSpliterator(LinkedTransferQueue<E> queue, long est) {
            super(queue, est);
        }
    }
}
