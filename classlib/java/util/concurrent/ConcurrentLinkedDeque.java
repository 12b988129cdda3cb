package java.util.concurrent;

import java.util.AbstractCollection;
import java.util.Collection;
import java.util.Deque;
import java.util.Iterator;

/**
 * An unbounded thread-safe deque of linked nodes: an unbounded linked blocking deque whose
 * operations never wait. Iterators are weakly consistent.
 */
public class ConcurrentLinkedDeque<E> extends AbstractCollection<E> implements Deque<E>, java.io.Serializable {
    private static final long serialVersionUID = 876323262645176354L;

    private transient LinkedBlockingDeque<E> d = new LinkedBlockingDeque<E>();   // set once, or by readObject

    /** The serialized form: no fields, then each element from first to last, then null. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        SerialElements.write(s, d.toArray());
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        d = new LinkedBlockingDeque<E>();
        for (Object e : SerialElements.read(s)) {
            d.addLast((E) e);
        }
    }

    public ConcurrentLinkedDeque() {
    }

    public ConcurrentLinkedDeque(Collection<? extends E> c) {
        addAll(c);
    }

    public void addFirst(E e) {
        d.addFirst(e);
    }

    public void addLast(E e) {
        d.addLast(e);
    }

    public boolean offerFirst(E e) {
        return d.offerFirst(e);
    }

    public boolean offerLast(E e) {
        return d.offerLast(e);
    }

    public E peekFirst() {
        return d.peekFirst();
    }

    public E peekLast() {
        return d.peekLast();
    }

    public E getFirst() {
        return d.getFirst();
    }

    public E getLast() {
        return d.getLast();
    }

    public E pollFirst() {
        return d.pollFirst();
    }

    public E pollLast() {
        return d.pollLast();
    }

    public E removeFirst() {
        return d.removeFirst();
    }

    public E removeLast() {
        return d.removeLast();
    }

    public boolean offer(E e) {
        return d.offerLast(e);
    }

    public boolean add(E e) {
        return d.offerLast(e);
    }

    public E poll() {
        return d.pollFirst();
    }

    public E remove() {
        return d.removeFirst();
    }

    public E peek() {
        return d.peekFirst();
    }

    public E element() {
        return d.getFirst();
    }

    public void push(E e) {
        d.addFirst(e);
    }

    public E pop() {
        return d.removeFirst();
    }

    public boolean removeFirstOccurrence(Object o) {
        if (o == null) {
            throw new NullPointerException();
        }
        return d.removeFirstOccurrence(o);
    }

    public boolean removeLastOccurrence(Object o) {
        if (o == null) {
            throw new NullPointerException();
        }
        return d.removeLastOccurrence(o);
    }

    public boolean contains(Object o) {
        return d.contains(o);
    }

    public boolean isEmpty() {
        return d.size() == 0;
    }

    public int size() {
        return d.size();
    }

    public boolean remove(Object o) {
        return removeFirstOccurrence(o);
    }

    public boolean addAll(Collection<? extends E> c) {
        if (c == this) {
            throw new IllegalArgumentException();
        }
        Object[] a = c.toArray();
        for (int i = 0; i < a.length; i++) {
            if (a[i] == null) {
                throw new NullPointerException();
            }
        }
        for (int i = 0; i < a.length; i++) {
            @SuppressWarnings("unchecked")
            E e = (E) a[i];
            d.addLast(e);
        }
        return a.length > 0;
    }

    public void clear() {
        d.clear();
    }

    public Object[] toArray() {
        return d.toArray();
    }

    public <T> T[] toArray(T[] a) {
        return d.toArray(a);
    }

    public Iterator<E> iterator() {
        return d.iterator();
    }

    public Iterator<E> descendingIterator() {
        return d.descendingIterator();
    }

    public java.util.Spliterator<E> spliterator() {
        return new CLDSpliterator<E>(this, Long.MAX_VALUE);
    }

    static final class CLDSpliterator<E> extends BatchSpliterator<E> {
        CLDSpliterator(ConcurrentLinkedDeque<E> queue, long est) {
            super(queue, est);
        }
    }
}
