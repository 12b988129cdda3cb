package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;
import java.util.NoSuchElementException;

/**
 * An optionally bounded blocking deque of doubly linked nodes, guarded by one monitor that its
 * waiting producers and consumers wait on. Iterators are weakly consistent: a node unlinked at an
 * end links to itself (an iterator standing on it restarts at that end), a node unlinked inside
 * keeps its links, and a removed node's item is null so iterators skip it.
 */
public class LinkedBlockingDeque<E> extends AbstractQueue<E> implements BlockingDeque<E>, java.io.Serializable {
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
    private final int capacity;
    private final Object lock = new Object();

    public LinkedBlockingDeque() {
        this(Integer.MAX_VALUE);
    }

    public LinkedBlockingDeque(int capacity) {
        if (capacity <= 0) {
            throw new IllegalArgumentException();
        }
        this.capacity = capacity;
    }

    public LinkedBlockingDeque(Collection<? extends E> c) {
        this(Integer.MAX_VALUE);
        synchronized (lock) {
            for (E e : c) {
                if (e == null) {
                    throw new NullPointerException();
                }
                if (!link(e, false)) {
                    throw new IllegalStateException("Deque full");
                }
            }
        }
    }

    // ---- Links (lock held) ----

    private boolean link(E e, boolean atFirst) {
        if (count >= capacity) {
            return false;
        }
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
        if (++count == 1) {
            lock.notifyAll();
        }
        return true;
    }

    private E unlinkEnd(boolean atFirst) {
        Node<E> n = atFirst ? first : last;
        if (n == null) {
            return null;
        }
        E x = n.item;
        n.item = null;
        if (atFirst) {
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
        if (count-- == capacity) {
            lock.notifyAll();
        }
        return x;
    }

    private void unlink(Node<E> x) {
        Node<E> p = x.prev;
        Node<E> n = x.next;
        if (p == null) {
            unlinkEnd(true);
        } else if (n == null) {
            unlinkEnd(false);
        } else {
            p.next = n;
            n.prev = p;
            x.item = null;
            count--;
            lock.notifyAll();
        }
    }

    private Node<E> find(Object o, boolean fromFirst) {
        if (o == null) {
            return null;
        }
        for (Node<E> p = fromFirst ? first : last; p != null; p = fromFirst ? p.next : p.prev) {
            if (o.equals(p.item)) {
                return p;
            }
        }
        return null;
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
        return offerEnd(e, true);
    }

    public boolean offerLast(E e) {
        return offerEnd(e, false);
    }

    private boolean offerEnd(E e, boolean atFirst) {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            return link(e, atFirst);
        }
    }

    public void putFirst(E e) throws InterruptedException {
        offerEnd(e, true, -1L);
    }

    public void putLast(E e) throws InterruptedException {
        offerEnd(e, false, -1L);
    }

    public boolean offerFirst(E e, long timeout, TimeUnit unit) throws InterruptedException {
        return offerEnd(e, true, Math.max(0L, unit.toNanos(timeout)));
    }

    public boolean offerLast(E e, long timeout, TimeUnit unit) throws InterruptedException {
        return offerEnd(e, false, Math.max(0L, unit.toNanos(timeout)));
    }

    /** Links e at an end, waiting for space for at most nanos (forever when nanos is negative). */
    private boolean offerEnd(E e, boolean atFirst, long nanos) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            while (!link(e, atFirst)) {
                if (nanos < 0L) {
                    lock.wait();
                } else if (nanos == 0L) {
                    return false;
                } else {
                    nanos = Math.max(0L, MonitorWait.awaitNanos(lock, nanos));
                }
            }
            return true;
        }
    }

    /** Unlinks an element at an end, waiting for one for at most nanos (forever when negative). */
    private E pollEnd(boolean atFirst, long nanos) throws InterruptedException {
        synchronized (lock) {
            E x;
            while ((x = unlinkEnd(atFirst)) == null) {
                if (nanos < 0L) {
                    lock.wait();
                } else if (nanos == 0L) {
                    return null;
                } else {
                    nanos = Math.max(0L, MonitorWait.awaitNanos(lock, nanos));
                }
            }
            return x;
        }
    }

    public E removeFirst() {
        E x = pollFirst();
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    public E removeLast() {
        E x = pollLast();
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    public E pollFirst() {
        synchronized (lock) {
            return unlinkEnd(true);
        }
    }

    public E pollLast() {
        synchronized (lock) {
            return unlinkEnd(false);
        }
    }

    public E takeFirst() throws InterruptedException {
        return pollEnd(true, -1L);
    }

    public E takeLast() throws InterruptedException {
        return pollEnd(false, -1L);
    }

    public E pollFirst(long timeout, TimeUnit unit) throws InterruptedException {
        return pollEnd(true, Math.max(0L, unit.toNanos(timeout)));
    }

    public E pollLast(long timeout, TimeUnit unit) throws InterruptedException {
        return pollEnd(false, Math.max(0L, unit.toNanos(timeout)));
    }

    public E getFirst() {
        E x = peekFirst();
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    public E getLast() {
        E x = peekLast();
        if (x == null) {
            throw new NoSuchElementException();
        }
        return x;
    }

    public E peekFirst() {
        synchronized (lock) {
            return first == null ? null : first.item;
        }
    }

    public E peekLast() {
        synchronized (lock) {
            return last == null ? null : last.item;
        }
    }

    public boolean removeFirstOccurrence(Object o) {
        return removeOccurrence(o, true);
    }

    public boolean removeLastOccurrence(Object o) {
        return removeOccurrence(o, false);
    }

    private boolean removeOccurrence(Object o, boolean fromFirst) {
        synchronized (lock) {
            Node<E> p = find(o, fromFirst);
            if (p == null) {
                return false;
            }
            unlink(p);
            return true;
        }
    }

    // ---- Queue and stack operations ----

    public boolean add(E e) {
        addLast(e);
        return true;
    }

    public boolean offer(E e) {
        return offerLast(e);
    }

    public void put(E e) throws InterruptedException {
        putLast(e);
    }

    public boolean offer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        return offerLast(e, timeout, unit);
    }

    public E remove() {
        return removeFirst();
    }

    public E poll() {
        return pollFirst();
    }

    public E take() throws InterruptedException {
        return takeFirst();
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        return pollFirst(timeout, unit);
    }

    public E element() {
        return getFirst();
    }

    public E peek() {
        return peekFirst();
    }

    public int remainingCapacity() {
        synchronized (lock) {
            return capacity - count;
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
            int n = 0;
            while (n < maxElements && first != null) {
                c.add(unlinkEnd(true));
                n++;
            }
            return n;
        }
    }

    public void push(E e) {
        addFirst(e);
    }

    public E pop() {
        return removeFirst();
    }

    // ---- Collection operations ----

    public boolean remove(Object o) {
        return removeFirstOccurrence(o);
    }

    public int size() {
        synchronized (lock) {
            return count;
        }
    }

    public boolean contains(Object o) {
        synchronized (lock) {
            return find(o, true) != null;
        }
    }

    public Object[] toArray() {
        synchronized (lock) {
            Object[] a = new Object[count];
            int k = 0;
            for (Node<E> p = first; p != null; p = p.next) {
                a[k++] = p.item;
            }
            return a;
        }
    }

    @SuppressWarnings("unchecked")
    public <T> T[] toArray(T[] a) {
        synchronized (lock) {
            Object[] all = toArray();
            if (a.length < all.length) {
                a = (T[]) java.lang.reflect.Array.newInstance(a.getClass().getComponentType(), all.length);
            }
            System.arraycopy(all, 0, a, 0, all.length);
            if (a.length > all.length) {
                a[all.length] = null;
            }
            return a;
        }
    }

    public void clear() {
        synchronized (lock) {
            while (first != null) {
                unlinkEnd(true);
            }
        }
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
            synchronized (lock) {
                next = descending ? last : first;
                nextItem = next == null ? null : next.item;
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
            synchronized (lock) {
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
            }
            return x;
        }

        public void remove() {
            if (lastRet == null) {
                throw new IllegalStateException();
            }
            synchronized (lock) {
                if (lastRet.item != null) {
                    unlink(lastRet);
                }
                lastRet = null;
            }
        }
    }
}
