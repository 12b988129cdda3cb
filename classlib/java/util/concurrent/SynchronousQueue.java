package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.ArrayDeque;
import java.util.Collection;
import java.util.Collections;
import java.util.Iterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A blocking queue without capacity: each insert waits for a remove by another thread and the
 * other way round. Waiting threads of one kind queue in the queue's transferer, under its lock: a
 * fair queue's transferer matches them first-in-first-out (a queue), an unfair one's
 * last-in-first-out (a stack), the most recent first. A waiting thread is parked with the
 * transferer as its blocker.
 */
public class SynchronousQueue<E> extends AbstractQueue<E> implements BlockingQueue<E>, java.io.Serializable {
    private static final long serialVersionUID = -3223113410248163686L;

    // Set once, by the constructor or readObject.
    private transient Transferer transferer;

    /** The waiting threads, all producers or all consumers, and the hand-over between them. */
    abstract static class Transferer {
        private final ReentrantLock lock = new ReentrantLock();
        final ArrayDeque<HandOffWaiter> waiters = new ArrayDeque<HandOffWaiter>();
        private boolean waitersAreProducers;

        /** Takes the waiter a partner matches next off waiters (not empty). Lock held. */
        abstract HandOffWaiter next();

        /**
         * Hands e (a producer) over to a consumer or takes an item (e null, a consumer) from a
         * producer, waiting for a partner when wait is true, for at most nanos when timed.
         * Answers the item handed over, or null when no partner came.
         */
        final Object transfer(Object e, boolean wait, boolean timed, long nanos) throws InterruptedException {
            boolean producer = e != null;
            lock.lock();
            try {
                // A partner that waits is matched even when this thread has an interrupt pending:
                // the interrupt ends only a wait, and stays pending.
                if (!waiters.isEmpty() && waitersAreProducers != producer) {
                    HandOffWaiter m = next();
                    Object x = producer ? e : m.item;
                    m.match(producer ? e : null);
                    return x;
                }
                if (!wait) {
                    return null;
                }
                if (Thread.interrupted()) {
                    throw new InterruptedException();
                }
                if (timed && nanos <= 0L) {
                    return null;
                }
                HandOffWaiter w = new HandOffWaiter(e);
                waitersAreProducers = producer;
                waiters.addLast(w);
                if (!HandOffWaiter.await(lock, this, waiters, w, timed, nanos)) {
                    return null;
                }
                return producer ? e : w.item;
            } finally {
                lock.unlock();
            }
        }
    }

    /** An unfair queue's transferer: the most recent waiter is matched first. */
    static final class TransferStack extends Transferer {
        HandOffWaiter next() {
            return waiters.pollLast();
        }
    }

    /** A fair queue's transferer: the oldest waiter is matched first. */
    static final class TransferQueue extends Transferer {
        HandOffWaiter next() {
            return waiters.pollFirst();
        }
    }

    // ---- Serialized form ----
    // That of an older design: a lock (fair or not) and two empty wait queues whose class says
    // the fairness (first-in-first-out for a fair queue, last-in-first-out otherwise).

    static class WaitQueue implements java.io.Serializable {
        private static final long serialVersionUID = -858510627080488182L;
    }

    static class LifoWaitQueue extends WaitQueue {
        private static final long serialVersionUID = -3633113410248163686L;
    }

    static class FifoWaitQueue extends WaitQueue {
        private static final long serialVersionUID = -3623113410248163686L;
    }

    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("qlock", ReentrantLock.class),
        new java.io.ObjectStreamField("waitingProducers", WaitQueue.class),
        new java.io.ObjectStreamField("waitingConsumers", WaitQueue.class),
    };

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        boolean fair = transferer instanceof TransferQueue;
        java.io.ObjectOutputStream.PutField f = s.putFields();
        f.put("qlock", new ReentrantLock(fair));
        f.put("waitingProducers", fair ? new FifoWaitQueue() : new LifoWaitQueue());
        f.put("waitingConsumers", fair ? new FifoWaitQueue() : new LifoWaitQueue());
        s.writeFields();
    }

    /** A copy starts without waiters; only the fairness is read. */
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        transferer = newTransferer(s.readFields().get("waitingProducers", null) instanceof FifoWaitQueue);
    }

    public SynchronousQueue() {
        this(false);
    }

    public SynchronousQueue(boolean fair) {
        transferer = newTransferer(fair);
    }

    private static Transferer newTransferer(boolean fair) {
        return fair ? new TransferQueue() : new TransferStack();
    }

    private Object transferNow(Object e) {
        try {
            return transferer.transfer(e, false, false, 0L);
        } catch (InterruptedException cannotHappen) {
            throw new AssertionError(cannotHappen);
        }
    }

    public void put(E e) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        transferer.transfer(e, true, false, 0L);
    }

    public boolean offer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        return transferer.transfer(e, true, true, unit.toNanos(timeout)) != null;
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        return transferNow(e) != null;
    }

    @SuppressWarnings("unchecked")
    public E take() throws InterruptedException {
        return (E) transferer.transfer(null, true, false, 0L);
    }

    @SuppressWarnings("unchecked")
    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        return (E) transferer.transfer(null, true, true, unit.toNanos(timeout));
    }

    @SuppressWarnings("unchecked")
    public E poll() {
        return (E) transferNow(null);
    }

    public boolean isEmpty() {
        return true;
    }

    public int size() {
        return 0;
    }

    public int remainingCapacity() {
        return 0;
    }

    public void clear() {
    }

    public boolean contains(Object o) {
        return false;
    }

    public boolean remove(Object o) {
        return false;
    }

    public boolean containsAll(Collection<?> c) {
        return c.isEmpty();
    }

    public boolean removeAll(Collection<?> c) {
        return false;
    }

    public boolean retainAll(Collection<?> c) {
        return false;
    }

    public E peek() {
        return null;
    }

    public Iterator<E> iterator() {
        return Collections.<E>emptyIterator();
    }

    /** The empty spliterator: the queue never holds an element. */
    public Spliterator<E> spliterator() {
        return Spliterators.<E>emptySpliterator();
    }

    public Object[] toArray() {
        return new Object[0];
    }

    public <T> T[] toArray(T[] a) {
        if (a.length > 0) {
            a[0] = null;
        }
        return a;
    }

    public String toString() {
        return "[]";
    }

    public int drainTo(Collection<? super E> c) {
        return drainTo(c, Integer.MAX_VALUE);
    }

    public int drainTo(Collection<? super E> c, int maxElements) {
        LockedBlockingQueue.checkDrainTarget(c, this);
        int n = 0;
        E e;
        while (n < maxElements && (e = poll()) != null) {
            c.add(e);
            n++;
        }
        return n;
    }
}
