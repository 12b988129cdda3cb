package java.util.concurrent;

import java.util.Collection;
import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.concurrent.locks.Lock;

/**
 * A singly linked list of elements for the package's linked queues; every method runs with the
 * owner's lock held. Iterators are weakly consistent: a node taken from the front links to itself
 * (an iterator standing on it restarts at the head), a node removed elsewhere keeps its successor,
 * and a removed node's item is null, so iterators skip it and never fail.
 */
class LinkedNodes<E> {
    static final class Node<E> {
        E item;
        Node<E> next;

        Node(E item) {
            this.item = item;
        }
    }

    Node<E> head;                         // first live node, or null
    Node<E> last;
    int count;

    /** Called with the lock held after an iterator removed an element. */
    void removedByIterator() {
    }

    final Node<E> add(E e) {
        Node<E> n = new Node<E>(e);
        if (last == null) {
            head = n;
        } else {
            last.next = n;
        }
        last = n;
        count++;
        return n;
    }

    final E peek() {
        return head == null ? null : head.item;
    }

    final E poll() {
        Node<E> n = head;
        if (n == null) {
            return null;
        }
        E x = n.item;
        head = n.next;
        if (head == null) {
            last = null;
        }
        n.item = null;
        n.next = n;
        count--;
        return x;
    }

    private void unlink(Node<E> pred, Node<E> p) {
        p.item = null;
        if (pred == null) {
            head = p.next;
        } else {
            pred.next = p.next;
        }
        if (last == p) {
            last = pred;
        }
        count--;
    }

    /** Removes the first element equal to o (or, when identity, the node o itself or the very element o). */
    final boolean remove(Object o, boolean identity) {
        if (o == null) {
            return false;
        }
        Node<E> pred = null;
        for (Node<E> p = head; p != null; pred = p, p = p.next) {
            if (identity ? p == o || p.item == o : o.equals(p.item)) {
                unlink(pred, p);
                return true;
            }
        }
        return false;
    }

    final boolean contains(Object o) {
        if (o == null) {
            return false;
        }
        for (Node<E> p = head; p != null; p = p.next) {
            if (o.equals(p.item)) {
                return true;
            }
        }
        return false;
    }

    final Object[] toArray() {
        Object[] a = new Object[count];
        int i = 0;
        for (Node<E> p = head; p != null; p = p.next) {
            a[i++] = p.item;
        }
        return a;
    }

    @SuppressWarnings("unchecked")
    final <T> T[] toArray(T[] a) {
        if (a.length < count) {
            a = (T[]) java.lang.reflect.Array.newInstance(a.getClass().getComponentType(), count);
        }
        int i = 0;
        for (Node<E> p = head; p != null; p = p.next) {
            a[i++] = (T) p.item;
        }
        if (a.length > i) {
            a[i] = null;
        }
        return a;
    }

    final void clear() {
        while (head != null) {
            poll();
        }
    }

    final int drainTo(Collection<? super E> c, int maxElements) {
        int n = 0;
        while (n < maxElements && head != null) {
            c.add(poll());
            n++;
        }
        return n;
    }

    final Iterator<E> iterator(Lock lock) {
        return new Itr(lock);
    }

    private final class Itr implements Iterator<E> {
        private final Lock lock;
        private Node<E> next;
        private E nextItem;
        private Node<E> lastRet;

        Itr(Lock lock) {
            this.lock = lock;
            lock.lock();
            try {
                next = head;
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
                    Node<E> q = p.next;
                    p = (q == p) ? head : q;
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
                if (lastRet.item != null && LinkedNodes.this.remove(lastRet, true)) {
                    removedByIterator();
                }
                lastRet = null;
            } finally {
                lock.unlock();
            }
        }
    }
}
