package java.util;

import java.util.function.Consumer;

/**
 * A spliterator over the chained buckets [index, fence) of a map's table, from the first bucket to
 * the last, for the maps whose views report no SUBSIZED: it binds to the table, the map's size and
 * its modification count at its first use; a split halves the bucket range and the estimate of both
 * parts. A map supplies the table, the chain links and what a node hands out; a node for which
 * {@link #emit} hands out nothing (a cleared weak key) is passed over.
 *
 * @param <N> the map's node type
 * @param <T> what the spliterator hands out
 */
abstract class BucketSpliterator<N, T> implements Spliterator<T> {
    private N[] tab;
    private N current;           // the next node of the bucket being walked, or null
    private int index;           // the next bucket to start
    private int fence = -1;      // one past the last bucket; -1 until bound
    private int est;
    private int expectedModCount;

    BucketSpliterator() {
    }

    /** A part of a split: buckets [origin, fence) of the table the splitting spliterator bound. */
    BucketSpliterator(BucketSpliterator<N, T> parent, int origin, int fence) {
        this.tab = parent.tab;
        this.index = origin;
        this.fence = fence;
        this.est = parent.est;
        this.expectedModCount = parent.expectedModCount;
    }

    /** The map's table as of now (a map with weak keys drops its cleared entries first). */
    abstract N[] table();

    /** The map's size; called after {@link #table}. */
    abstract int mapSize();

    abstract int modCount();

    abstract N next(N node);

    /** Gives the node's element to action and answers true, or answers false to pass the node over. */
    abstract boolean emit(N node, Consumer<? super T> action);

    /** The spliterator of buckets [origin, fence) of this one's table, for a split. */
    abstract BucketSpliterator<N, T> part(int origin, int fence);

    /** The characteristics a bound spliterator reports besides SIZED. */
    abstract int baseCharacteristics();

    /** Whether the spliterator reports SIZED while it still knows the map's size exactly. */
    abstract boolean sizedWhileWhole();

    private int fence() {
        if (fence < 0) {
            tab = table();
            est = mapSize();
            expectedModCount = modCount();
            fence = tab.length;
        }
        return fence;
    }

    public Spliterator<T> trySplit() {
        int hi = fence();
        int lo = index;
        int mid = (lo + hi) >>> 1;
        if (lo >= mid || current != null) {
            return null;
        }
        index = mid;
        est >>>= 1;
        return part(lo, mid);
    }

    public boolean tryAdvance(Consumer<? super T> action) {
        Objects.requireNonNull(action);
        int hi = fence();
        while (current != null || index < hi) {
            N n = current;
            if (n == null) {
                current = tab[index++];
                continue;
            }
            current = next(n);
            if (emit(n, action)) {
                if (modCount() != expectedModCount) {
                    throw new ConcurrentModificationException();
                }
                return true;
            }
        }
        return false;
    }

    public void forEachRemaining(Consumer<? super T> action) {
        Objects.requireNonNull(action);
        int hi = fence();
        N n = current;
        current = null;
        int i = index;
        index = hi;
        for (;;) {
            while (n == null && i < hi) {
                n = tab[i++];
            }
            if (n == null) {
                break;
            }
            N following = next(n);
            emit(n, action);
            n = following;
        }
        if (modCount() != expectedModCount) {
            throw new ConcurrentModificationException();
        }
    }

    public long estimateSize() {
        fence();
        return est;
    }

    public int characteristics() {
        boolean sized = sizedWhileWhole() && (fence < 0 || est == mapSize());
        return baseCharacteristics() | (sized ? Spliterator.SIZED : 0);
    }
}
