package java.util;

import java.util.function.Consumer;

/**
 * A spliterator over the chained buckets [index, fence) of a map's table, from the first bucket to
 * the last, for the maps whose views report no SUBSIZED: it binds to the table, the map's size and
 * its modification count at its first use; a split halves the bucket range and the estimate of both
 * parts. It hands out a view's keys, values or entries (an entry as an immutable copy); keys and
 * entries are DISTINCT. A map supplies the table, the chain links and a node's key and value; a node
 * for which {@link #emit} hands out nothing (a cleared weak key) is passed over.
 *
 * @param <N> the map's node type
 * @param <T> what the spliterator hands out
 */
abstract class BucketSpliterator<N, T> implements Spliterator<T> {
    /** What a view's spliterator hands out. */
    static final int KEYS = 0, VALUES = 1, ENTRIES = 2;

    private final int kind;
    private final boolean sizedWhileWhole;
    private N[] tab;
    private N current;           // the next node of the bucket being walked, or null
    private int index;           // the next bucket to start
    private int fence = -1;      // one past the last bucket; -1 until bound
    private int est;
    private int expectedModCount;

    /**
     * A spliterator of the kind KEYS, VALUES or ENTRIES; sizedWhileWhole: whether it reports SIZED
     * while it still knows the map's size exactly.
     */
    BucketSpliterator(int kind, boolean sizedWhileWhole) {
        this.kind = kind;
        this.sizedWhileWhole = sizedWhileWhole;
    }

    /** A part of a split: buckets [origin, fence) of the table the splitting spliterator bound. */
    BucketSpliterator(BucketSpliterator<N, T> parent, int origin, int fence) {
        this.kind = parent.kind;
        this.sizedWhileWhole = parent.sizedWhileWhole;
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

    /** What this spliterator hands out for a node of the key and value. */
    @SuppressWarnings("unchecked")
    final T element(Object key, Object value) {
        Object element = kind == KEYS ? key : kind == VALUES ? value
            : new AbstractMap.SimpleImmutableEntry<Object, Object>(key, value);
        return (T) element;
    }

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
        boolean sized = sizedWhileWhole && (fence < 0 || est == mapSize());
        return (kind == VALUES ? 0 : Spliterator.DISTINCT) | (sized ? Spliterator.SIZED : 0);
    }
}
