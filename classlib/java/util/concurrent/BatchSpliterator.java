package java.util.concurrent;

import java.util.Collection;
import java.util.Iterator;
import java.util.Objects;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.Consumer;

/**
 * The spliterator of a concurrent linked collection, walking its weakly consistent iterator (made at
 * the first use). A split hands out the next elements as an array, one more each time, while at
 * least two remain; the estimate is the size given at creation (or unknown), less what splits took.
 * Each collection hands out a subclass of its own (ConcurrentLinkedQueue$CLQSpliterator, ...), named
 * as Java 8 names its spliterator.
 */
abstract class BatchSpliterator<E> implements Spliterator<E> {
    private static final int MAX_BATCH = 1 << 25;
    private static final int CHARACTERISTICS = Spliterator.ORDERED | Spliterator.NONNULL | Spliterator.CONCURRENT;

    private final Collection<E> source;
    private Iterator<E> it;
    private E pending;          // an element read ahead by a split that found it the last one
    private int batch;
    private long est;

    /** est: the size when known, or Long.MAX_VALUE. */
    BatchSpliterator(Collection<E> source, long est) {
        this.source = source;
        this.est = est;
    }

    private Iterator<E> iterator() {
        if (it == null) {
            it = source.iterator();
        }
        return it;
    }

    public boolean tryAdvance(Consumer<? super E> action) {
        Objects.requireNonNull(action);
        E e = pending;
        if (e != null) {
            pending = null;
        } else if (iterator().hasNext()) {
            e = it.next();
        } else {
            return false;
        }
        action.accept(e);
        return true;
    }

    public void forEachRemaining(Consumer<? super E> action) {
        Objects.requireNonNull(action);
        while (tryAdvance(action)) {
            // each element in turn
        }
    }

    public Spliterator<E> trySplit() {
        if (pending != null || !iterator().hasNext()) {
            return null;
        }
        E first = it.next();
        if (!it.hasNext()) {
            pending = first;
            return null;
        }
        int n = batch >= MAX_BATCH ? MAX_BATCH : batch + 1;
        Object[] taken = new Object[n];
        taken[0] = first;
        int i = 1;
        while (i < n && it.hasNext()) {
            taken[i++] = it.next();
        }
        batch = i;
        if (est != Long.MAX_VALUE) {
            est = Math.max(0L, est - i);
        }
        return Spliterators.spliterator(taken, 0, i, CHARACTERISTICS);
    }

    public long estimateSize() {
        return est;
    }

    public int characteristics() {
        return CHARACTERISTICS;
    }
}
