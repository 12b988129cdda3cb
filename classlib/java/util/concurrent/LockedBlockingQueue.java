package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;

/**
 * The blocking side of the package's lock-based queues, written once. One ReentrantLock (fair or
 * not) guards a subclass's storage; consumers wait on the condition notEmpty and producers on
 * notFull. Each insertion signals one consumer and each removal one producer, with the lock held,
 * so a fair queue serves its blocked threads in the order they came. Waits are interruptible and
 * timed waits run on the lock's conditions, that is on the VM's parking clock. A waiting operation
 * fails on an interrupt pending at entry, except put and take of a subclass that answers an
 * interrupt only once they have to wait (interruptibleEntry).
 *
 * A subclass supplies its storage through the hooks below, each called with the lock held. A
 * double-ended subclass uses the end flags (front for an insertion, back for a removal); the
 * single-ended ones insert at the back and remove at the front and ignore them. A queue whose head
 * becomes available only later (delayed elements) answers the wait in headDelay.
 */
abstract class LockedBlockingQueue<E> extends AbstractQueue<E> implements BlockingQueue<E> {
    // Set once, by the constructor or (for a queue read from an object stream) by adopt.
    ReentrantLock lock;
    Condition notEmpty;
    Condition notFull;

    LockedBlockingQueue(boolean fair) {
        lock = new ReentrantLock(fair);
        notEmpty = lock.newCondition();
        notFull = lock.newCondition();
    }

    /** The constructor an object stream runs for a serializable subclass it reads. */
    LockedBlockingQueue() {
        this(false);
    }

    /**
     * Takes a lock and its two conditions read from an object stream in place of this queue's own
     * (before the queue is shared); InvalidObjectException unless the conditions are the lock's.
     */
    final void adopt(ReentrantLock lock, Condition notEmpty, Condition notFull) throws java.io.InvalidObjectException {
        if (lock == null || notEmpty == null || notFull == null || notEmpty == notFull) {
            throw new java.io.InvalidObjectException("lock or condition missing");
        }
        lock.lock();
        try {
            lock.hasWaiters(notEmpty);
            lock.hasWaiters(notFull);
        } catch (IllegalArgumentException e) {
            throw new java.io.InvalidObjectException("condition of another lock");
        } finally {
            lock.unlock();
        }
        this.lock = lock;
        this.notEmpty = notEmpty;
        this.notFull = notFull;
    }

    // ---- storage (lock held) ----

    /** The number of elements stored. */
    abstract int count();

    /** The most elements the storage takes (Integer.MAX_VALUE: unbounded). */
    int capacity() {
        return Integer.MAX_VALUE;
    }

    /** Stores e, which is not null; count() is below capacity(). */
    abstract void insert(E e, boolean front);

    /** Removes and answers the element at one end; count() is positive and headDelay() not. */
    abstract E extract(boolean back);

    /** The element at one end without removing it, or null when empty. */
    abstract E peekAt(boolean back);

    /**
     * Nanoseconds until the head may be taken (count() is positive): zero or less at once, which
     * is all a queue without delayed elements ever answers.
     */
    long headDelay() {
        return 0L;
    }

    /** Removes the first element equal to o (identical to o when identity); answers whether one was. */
    abstract boolean removeMatch(Object o, boolean identity);

    abstract boolean containsMatch(Object o);

    /** The elements in the queue's order. */
    abstract Object[] snapshot();

    /** Removes all elements. */
    abstract void removeAll();

    // ---- shared waiting (lock held) ----

    /** Stores e, waking one consumer. */
    private void added(E e, boolean front) {
        insert(e, front);
        notEmpty.signal();
    }

    /** Removes an element at one end, waking one producer. */
    private E taken(boolean back) {
        E x = extract(back);
        spaceFreed();
        return x;
    }

    /** Called after an element left the queue: wakes one producer waiting for space. */
    void spaceFreed() {
        notFull.signal();
    }

    /**
     * Whether put and take (the untimed waits) fail on an interrupt pending at entry even when
     * they need not wait; a subclass whose untimed operations answer an interrupt only while they
     * wait says false.
     */
    boolean interruptibleEntry() {
        return true;
    }

    /** Takes the lock for a waiting operation: interruptibly, unless an untimed one need not be. */
    private void lockToWait(boolean timed) throws InterruptedException {
        if (timed || interruptibleEntry()) {
            lock.lockInterruptibly();
        } else {
            lock.lock();
        }
    }

    /** Whether an element may be taken at once. */
    private boolean available() {
        return count() > 0 && headDelay() <= 0L;
    }

    /**
     * Waits for space, for at most nanos when timed; answers whether there is space now. The
     * caller holds the lock, taken interruptibly.
     */
    private boolean awaitSpace(boolean timed, long nanos) throws InterruptedException {
        while (count() >= capacity()) {
            if (!timed) {
                notFull.await();
            } else if (nanos <= 0L) {
                return false;
            } else {
                nanos = notFull.awaitNanos(nanos);
            }
        }
        return true;
    }

    /**
     * Waits until an element may be taken, for at most nanos when timed; answers whether one may.
     * A delayed head bounds each wait by its delay; an insertion or removal wakes the waiter early
     * so it looks at the new head.
     */
    private boolean awaitElement(boolean timed, long nanos) throws InterruptedException {
        while (!available()) {
            long delay = count() == 0 ? Long.MAX_VALUE : headDelay();
            if (timed) {
                if (nanos <= 0L) {
                    return false;
                }
                long wait = Math.min(nanos, delay);
                nanos -= wait - notEmpty.awaitNanos(wait);
            } else if (delay == Long.MAX_VALUE) {
                notEmpty.await();
            } else {
                notEmpty.awaitNanos(delay);
            }
        }
        return true;
    }

    // ---- operations at an end, for the single- and double-ended forms ----

    final boolean offerAt(E e, boolean front) {
        if (e == null) {
            throw new NullPointerException();
        }
        lock.lock();
        try {
            if (count() >= capacity()) {
                return false;
            }
            added(e, front);
            return true;
        } finally {
            lock.unlock();
        }
    }

    final boolean offerAt(E e, boolean front, boolean timed, long nanos) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        lockToWait(timed);
        try {
            if (!awaitSpace(timed, nanos)) {
                return false;
            }
            added(e, front);
            return true;
        } finally {
            lock.unlock();
        }
    }

    final E pollAt(boolean back) {
        lock.lock();
        try {
            return available() ? taken(back) : null;
        } finally {
            lock.unlock();
        }
    }

    /** Takes an element at one end, waiting for at most nanos when timed; null when none came. */
    final E pollAt(boolean back, boolean timed, long nanos) throws InterruptedException {
        lockToWait(timed);
        try {
            return awaitElement(timed, nanos) ? taken(back) : null;
        } finally {
            lock.unlock();
        }
    }

    final E peekEnd(boolean back) {
        lock.lock();
        try {
            return peekAt(back);
        } finally {
            lock.unlock();
        }
    }

    /** Removes an element equal to o (identical when identity), as remove(Object) and iterators do. */
    final boolean removeElement(Object o, boolean identity) {
        if (o == null) {
            return false;
        }
        lock.lock();
        try {
            if (!removeMatch(o, identity)) {
                return false;
            }
            spaceFreed();
            return true;
        } finally {
            lock.unlock();
        }
    }

    // ---- the queue ----

    public boolean offer(E e) {
        return offerAt(e, false);
    }

    public void put(E e) throws InterruptedException {
        offerAt(e, false, false, 0L);
    }

    public boolean offer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        return offerAt(e, false, true, unit.toNanos(timeout));
    }

    public E poll() {
        return pollAt(false);
    }

    public E take() throws InterruptedException {
        return pollAt(false, false, 0L);
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        return pollAt(false, true, unit.toNanos(timeout));
    }

    public E peek() {
        return peekEnd(false);
    }

    public int size() {
        lock.lock();
        try {
            return count();
        } finally {
            lock.unlock();
        }
    }

    public int remainingCapacity() {
        lock.lock();
        try {
            return capacity() - count();
        } finally {
            lock.unlock();
        }
    }

    public boolean remove(Object o) {
        return removeElement(o, false);
    }

    public boolean contains(Object o) {
        if (o == null) {
            return false;
        }
        lock.lock();
        try {
            return containsMatch(o);
        } finally {
            lock.unlock();
        }
    }

    public Object[] toArray() {
        lock.lock();
        try {
            return snapshot();
        } finally {
            lock.unlock();
        }
    }

    public void clear() {
        lock.lock();
        try {
            removeAll();
            notFull.signalAll();
        } finally {
            lock.unlock();
        }
    }

    public int drainTo(Collection<? super E> c) {
        return drainTo(c, Integer.MAX_VALUE);
    }

    /** Moves the available elements, at most maxElements, into c in the queue's order. */
    public int drainTo(Collection<? super E> c, int maxElements) {
        checkDrainTarget(c, this);
        lock.lock();
        try {
            int n = 0;
            while (n < maxElements && available()) {
                c.add(taken(false));
                n++;
            }
            return n;
        } finally {
            lock.unlock();
        }
    }

    /** Rejects a null collection or the queue itself as the target of drainTo. */
    static void checkDrainTarget(Collection<?> c, BlockingQueue<?> q) {
        if (c == null) {
            throw new NullPointerException();
        }
        if (c == q) {
            throw new IllegalArgumentException();
        }
    }

    /**
     * Adds the elements of c in order, for a constructor. A null element throws
     * NullPointerException; when the queue fills up, IllegalStateException with the message full
     * is thrown, or IllegalArgumentException when full is null.
     */
    final void addInitial(Collection<? extends E> c, String full) {
        lock.lock();
        try {
            for (E e : c) {
                if (e == null) {
                    throw new NullPointerException();
                }
                if (count() >= capacity()) {
                    throw full == null ? new IllegalArgumentException() : new IllegalStateException(full);
                }
                insert(e, false);
            }
        } finally {
            lock.unlock();
        }
    }

    /** An iterator over the elements queued when it is made; its remove takes out that very element. */
    final Iterator<E> snapshotIterator() {
        return new SnapshotIterator<E>(toArray()) {
            void removeSame(Object o) {
                removeElement(o, true);
            }
        };
    }
}
