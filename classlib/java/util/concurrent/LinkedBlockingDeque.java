package java.util.concurrent;

import java.util.Collection;
import java.util.Iterator;
import java.util.NoSuchElementException;

/**
 * An optionally bounded blocking deque of doubly linked nodes, on the package's lock-based
 * blocking queue with both ends. Iterators are weakly consistent: a node unlinked at an end links
 * to itself (an iterator standing on it restarts at that end), a node unlinked inside keeps its
 * links, and a removed node's item is null so iterators skip it.
 */
public class LinkedBlockingDeque<E> extends LockedBlockingQueue<E> implements BlockingDeque<E>, java.io.Serializable {
    private static final long serialVersionUID = -387911632671998426L;

    static final class Node<E> {
        E item;
        Node<E> prev;
        Node<E> next;

        Node(E item) {
            this.item = item;
        }
    }

    private Node<E> first;
    private Node<E> last;
    private int count;
    private int capacity;   // set once, by the constructor or readObject

    /** The serialized form: the bound and the lock with its conditions, written while held. */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("capacity", Integer.TYPE),
        new java.io.ObjectStreamField("lock", java.util.concurrent.locks.ReentrantLock.class),
        new java.io.ObjectStreamField("notEmpty", java.util.concurrent.locks.Condition.class),
        new java.io.ObjectStreamField("notFull", java.util.concurrent.locks.Condition.class),
    };

    /** The fields above, then each element from first to last, then null. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        lock.lock();
        try {
            java.io.ObjectOutputStream.PutField f = s.putFields();
            f.put("capacity", capacity);
            f.put("lock", lock);
            f.put("notEmpty", notEmpty);
            f.put("notFull", notFull);
            s.writeFields();
            SerialElements.write(s, snapshot());
        } finally {
            lock.unlock();
        }
    }

    /** Reads the bound and the elements up to the null; the stream's lock is not used. */
    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        int bound = s.readFields().get("capacity", 0);
        if (bound <= 0) {
            throw new java.io.InvalidObjectException("capacity " + bound);
        }
        capacity = bound;
        for (Object e : SerialElements.read(s)) {
            if (!offerLast((E) e)) {
                throw new java.io.InvalidObjectException("more elements than the capacity");
            }
        }
    }

    public LinkedBlockingDeque() {
        this(Integer.MAX_VALUE);
    }

    public LinkedBlockingDeque(int capacity) {
        super(false);
        if (capacity <= 0) {
            throw new IllegalArgumentException();
        }
        this.capacity = capacity;
    }

    public LinkedBlockingDeque(Collection<? extends E> c) {
        this(Integer.MAX_VALUE);
        addInitial(c, "Deque full");
    }

    /** put, take and their end forms answer an interrupt only when they have to wait. */
    boolean interruptibleEntry() {
        return false;
    }

    // ---- Links (lock held) ----

    int count() {
        return count;
    }

    int capacity() {
        return capacity;
    }

    void insert(E e, boolean atFirst) {
        Node<E> n = new Node<E>(e);
        if (atFirst) {
            n.next = first;
            if (first == null) {
                last = n;
            } else {
                first.prev = n;
            }
            first = n;
        } else {
            n.prev = last;
            if (last == null) {
                first = n;
            } else {
                last.next = n;
            }
            last = n;
        }
        count++;
    }

    E extract(boolean atLast) {
        Node<E> n = atLast ? last : first;
        E x = n.item;
        n.item = null;
        if (!atLast) {
            Node<E> next = n.next;
            n.next = n;
            first = next;
            if (next == null) {
                last = null;
            } else {
                next.prev = null;
            }
        } else {
            Node<E> prev = n.prev;
            n.prev = n;
            last = prev;
            if (prev == null) {
                first = null;
            } else {
                prev.next = null;
            }
        }
        count--;
        return x;
    }

    E peekAt(boolean atLast) {
        Node<E> n = atLast ? last : first;
        return n == null ? null : n.item;
    }

    private void unlink(Node<E> x) {
        Node<E> p = x.prev;
        Node<E> n = x.next;
        if (p == null) {
            extract(false);
        } else if (n == null) {
            extract(true);
        } else {
            p.next = n;
            n.prev = p;
            x.item = null;
            count--;
        }
    }

    private Node<E> find(Object o, boolean fromFirst, boolean identity) {
        for (Node<E> p = fromFirst ? first : last; p != null; p = fromFirst ? p.next : p.prev) {
            if (identity ? p.item == o : o.equals(p.item)) {
                return p;
            }
        }
        return null;
    }

    boolean removeMatch(Object o, boolean identity) {
        return removeOccurrence(o, true, identity);
    }

    private boolean removeOccurrence(Object o, boolean fromFirst, boolean identity) {
        Node<E> p = find(o, fromFirst, identity);
        if (p == null) {
            return false;
        }
        unlink(p);
        return true;
    }

    boolean containsMatch(Object o) {
        return find(o, true, false) != null;
    }

    Object[] snapshot() {
        Object[] a = new Object[count];
        int k = 0;
        for (Node<E> p = first; p != null; p = p.next) {
            a[k++] = p.item;
        }
        return a;
    }

    void removeAll() {
        while (first != null) {
            extract(false);
        }
    }

    // ---- Deque operations ----

    public void addFirst(E e) {
        if (!offerFirst(e)) {
            throw new IllegalStateException("Deque full");
        }
    }

    public void addLast(E e) {
        if (!offerLast(e)) {
            throw new IllegalStateException("Deque full");
        }
    }

    public boolean offerFirst(E e) {
        return offerAt(e, true);
    }

    public boolean offerLast(E e) {
        return offerAt(e, false);
    }

    public void putFirst(E e) throws InterruptedException {
        offerAt(e, true, false, 0L);
    }

    public void putLast(E e) throws InterruptedException {
        offerAt(e, false, false, 0L);
    }

    public boolean offerFirst(E e, long timeout, TimeUnit unit) throws InterruptedException {
        return offerAt(e, true, true, unit.toNanos(timeout));
    }

    public boolean offerLast(E e, long timeout, TimeUnit unit) throws InterruptedException {
        return offerAt(e, false, true, unit.toNanos(timeout));
    }

    public E removeFirst() {
        return present(pollFirst());
    }

    public E removeLast() {
        return present(pollLast());
    }

    public E pollFirst() {
        return pollAt(false);
    }

    public E pollLast() {
        return pollAt(true);
    }

    public E takeFirst() throws InterruptedException {
        return pollAt(false, false, 0L);
    }

    public E takeLast() throws InterruptedException {
        return pollAt(true, false, 0L);
    }

    public E pollFirst(long timeout, TimeUnit unit) throws InterruptedException {
        return pollAt(false, true, unit.toNanos(timeout));
    }

    public E pollLast(long timeout, TimeUnit unit) throws InterruptedException {
        return pollAt(true, true, unit.toNanos(timeout));
    }

    public E getFirst() {
        return present(peekFirst());
    }

    public E getLast() {
        return present(peekLast());
    }

    private static <E> E present(E x) {
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    public E peekFirst() {
        return peekEnd(false);
    }

    public E peekLast() {
        return peekEnd(true);
    }

    public boolean removeFirstOccurrence(Object o) {
        return removeElement(o, false);
    }

    public boolean removeLastOccurrence(Object o) {
        if (o == null) {
            return false;
        }
        lock.lock();
        try {
            if (!removeOccurrence(o, false, false)) {
                return false;
            }
            spaceFreed();
            return true;
        } finally {
            lock.unlock();
        }
    }

    // ---- Queue and stack operations ----

    public boolean add(E e) {
        addLast(e);
        return true;
    }

    public E remove() {
        return removeFirst();
    }

    public E element() {
        return getFirst();
    }

    public void push(E e) {
        addFirst(e);
    }

    public E pop() {
        return removeFirst();
    }

    public Iterator<E> iterator() {
        return new Itr(false);
    }

    public Iterator<E> descendingIterator() {
        return new Itr(true);
    }

    private final class Itr implements Iterator<E> {
        private final boolean descending;
        private Node<E> next;
        private E nextItem;
        private Node<E> lastRet;

        Itr(boolean descending) {
            this.descending = descending;
            lock.lock();
            try {
                next = descending ? last : first;
                nextItem = next == null ? null : next.item;
            } finally {
                lock.unlock();
            }
        }

        public boolean hasNext() {
            return next != null;
        }

        public E next() {
            if (next == null) {
                throw new NoSuchElementException();
            }
            E x = nextItem;
            lock.lock();
            try {
                lastRet = next;
                Node<E> p = next;
                while (true) {
                    Node<E> q = descending ? p.prev : p.next;
                    p = (q == p) ? (descending ? last : first) : q;
                    if (p == null || p.item != null) {
                        break;
                    }
                }
                next = p;
                nextItem = p == null ? null : p.item;
            } finally {
                lock.unlock();
            }
            return x;
        }

        public void remove() {
            if (lastRet == null) {
                throw new IllegalStateException();
            }
            lock.lock();
            try {
                if (lastRet.item != null) {
                    unlink(lastRet);
                    spaceFreed();
                }
                lastRet = null;
            } finally {
                lock.unlock();
            }
        }
    }

    public java.util.Spliterator<E> spliterator() {
        return new LBDSpliterator<E>(this, size());
    }

    static final class LBDSpliterator<E> extends BatchSpliterator<E> {
        LBDSpliterator(LinkedBlockingDeque<E> queue, long est) {
            super(queue, est);
        }
    }
}
