package java.util.concurrent;

import java.util.Comparator;
import java.util.Iterator;
import java.util.Objects;
import java.util.Spliterator;
import java.util.function.Consumer;

/** Walks a weakly consistent iterator of a range view: it neither splits nor knows its size. */
final class UnsplitSpliterator<E> implements Spliterator<E> {
    private final Iterator<E> it;
    private final int characteristics;
    private final Comparator<? super E> order;   // when SORTED: null for the natural order

    UnsplitSpliterator(Iterator<E> it, int characteristics, Comparator<? super E> order) {
        this.it = it;
        this.characteristics = characteristics;
        this.order = order;
    }

    public boolean tryAdvance(Consumer<? super E> action) {
        Objects.requireNonNull(action);
        if (!it.hasNext()) {
            return false;
        }
        action.accept(it.next());
        return true;
    }

    public void forEachRemaining(Consumer<? super E> action) {
        Objects.requireNonNull(action);
        while (it.hasNext()) {
            action.accept(it.next());
        }
    }

    public Spliterator<E> trySplit() {
        return null;
    }

    public long estimateSize() {
        return Long.MAX_VALUE;
    }

    public int characteristics() {
        return characteristics;
    }

    public Comparator<? super E> getComparator() {
        return HalvingSpliterator.sortedOrder(characteristics, order);
    }
}
