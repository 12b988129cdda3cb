package java.util.concurrent;

import java.util.Collection;
import java.util.Comparator;
import java.util.Objects;
import java.util.Spliterator;
import java.util.function.Consumer;

/**
 * The spliterator of a concurrent hashed view: the view's elements as its iterator gives them at the
 * first use (a weakly consistent snapshot). Its estimate is the size given at creation; a split
 * halves both the range and the estimate, so neither part knows its exact size. Each map hands out
 * subclasses of its own (ConcurrentHashMap$KeySpliterator, ...), named as Java 8 names them; a
 * split part is of the same subclass (part).
 */
abstract class HalvingSpliterator<E> implements Spliterator<E> {
    private final Collection<E> source;
    private final int characteristics;
    private final Comparator<? super E> order;   // when SORTED: null for the natural order
    private Object[] elements;   // taken at the first use
    private int index;
    private int fence;
    private long est;

    HalvingSpliterator(Collection<E> source, long est, int characteristics, Comparator<? super E> order) {
        this.source = source;
        this.est = est;
        this.characteristics = characteristics;
        this.order = order;
    }

    /** The part of parent's elements from index to fence. */
    HalvingSpliterator(HalvingSpliterator<E> parent, int index, int fence) {
        this(parent.source, parent.est, parent.characteristics, parent.order);
        this.elements = parent.elements;
        this.index = index;
        this.fence = fence;
    }

    /** A spliterator of this one's kind over its elements from index to fence. */
    abstract HalvingSpliterator<E> part(int index, int fence);

    private void bind() {
        if (elements == null) {
            elements = source.toArray();
            fence = elements.length;
        }
    }

    public Spliterator<E> trySplit() {
        bind();
        int mid = (index + fence) >>> 1;
        if (index >= mid) {
            return null;
        }
        est >>>= 1;
        Spliterator<E> first = part(index, mid);
        index = mid;
        return first;
    }

    @SuppressWarnings("unchecked")
    public boolean tryAdvance(Consumer<? super E> action) {
        Objects.requireNonNull(action);
        bind();
        if (index >= fence) {
            return false;
        }
        action.accept((E) elements[index++]);
        return true;
    }

    public void forEachRemaining(Consumer<? super E> action) {
        Objects.requireNonNull(action);
        while (tryAdvance(action)) {
            // each element in turn
        }
    }

    public long estimateSize() {
        return est;
    }

    public int characteristics() {
        return characteristics;
    }

    public Comparator<? super E> getComparator() {
        return sortedOrder(characteristics, order);
    }

    /** getComparator of a spliterator with these characteristics and this order (null: natural). */
    static <T> Comparator<? super T> sortedOrder(int characteristics, Comparator<? super T> order) {
        if ((characteristics & Spliterator.SORTED) == 0) {
            throw new IllegalStateException();
        }
        return order;
    }
}
