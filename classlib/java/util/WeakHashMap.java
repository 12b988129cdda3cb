package java.util;

import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;

/**
 * A hash map whose keys are held weakly: an entry whose key the collector has cleared is dropped
 * at the map's next operation. Buckets are chains with the newest entry first; iteration runs
 * from the last bucket to the first, as Java's does, so that programs see the same order.
 */
public class WeakHashMap<K, V> extends AbstractMap<K, V> implements Map<K, V> {
    private static final int DEFAULT_INITIAL_CAPACITY = 16;
    private static final int MAXIMUM_CAPACITY = 1 << 30;
    private static final float DEFAULT_LOAD_FACTOR = 0.75f;
    private static final Object NULL_KEY = new Object();

    private Entry<K, V>[] table;
    private int size;
    private int threshold;
    private final float loadFactor;
    private final ReferenceQueue<Object> queue = new ReferenceQueue<Object>();
    int modCount;

    private static final class Entry<K, V> extends WeakReference<Object> implements Map.Entry<K, V> {
        V value;
        final int hash;
        Entry<K, V> next;

        Entry(Object key, V value, ReferenceQueue<Object> queue, int hash, Entry<K, V> next) {
            super(key, queue);
            this.value = value;
            this.hash = hash;
            this.next = next;
        }

        @Override
        @SuppressWarnings("unchecked")
        public K getKey() {
            Object k = get();
            return k == NULL_KEY ? null : (K) k;
        }

        @Override
        public V getValue() {
            return value;
        }

        @Override
        public V setValue(V newValue) {
            V old = value;
            value = newValue;
            return old;
        }

        @Override
        public boolean equals(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return Objects.equals(getKey(), e.getKey()) && Objects.equals(value, e.getValue());
        }

        @Override
        public int hashCode() {
            return Objects.hashCode(getKey()) ^ Objects.hashCode(value);
        }

        @Override
        public String toString() {
            return getKey() + "=" + value;
        }
    }

    public WeakHashMap(int initialCapacity, float loadFactor) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal Initial Capacity: " + initialCapacity);
        }
        if (loadFactor <= 0 || Float.isNaN(loadFactor)) {
            throw new IllegalArgumentException("Illegal Load factor: " + loadFactor);
        }
        int capacity = 1;
        while (capacity < Math.min(initialCapacity, MAXIMUM_CAPACITY)) {
            capacity <<= 1;
        }
        table = newTable(capacity);
        this.loadFactor = loadFactor;
        threshold = (int) (capacity * loadFactor);
    }

    public WeakHashMap(int initialCapacity) {
        this(initialCapacity, DEFAULT_LOAD_FACTOR);
    }

    public WeakHashMap() {
        this(DEFAULT_INITIAL_CAPACITY, DEFAULT_LOAD_FACTOR);
    }

    public WeakHashMap(Map<? extends K, ? extends V> m) {
        this(Math.max((int) (m.size() / DEFAULT_LOAD_FACTOR) + 1, DEFAULT_INITIAL_CAPACITY), DEFAULT_LOAD_FACTOR);
        putAll(m);
    }

    @SuppressWarnings("unchecked")
    private Entry<K, V>[] newTable(int n) {
        return (Entry<K, V>[]) new Entry<?, ?>[n];
    }

    private static Object maskNull(Object key) {
        return key == null ? NULL_KEY : key;
    }

    // Spreads the key's hash code over the low bits that select a bucket.
    private static int hash(Object k) {
        int h = k.hashCode();
        h ^= (h >>> 20) ^ (h >>> 12);
        return h ^ (h >>> 7) ^ (h >>> 4);
    }

    private static boolean eq(Object x, Object y) {
        return x == y || x.equals(y);
    }

    // Drops the entries whose keys the collector has cleared.
    private void expungeStaleEntries() {
        for (Object x; (x = queue.poll()) != null;) {
            synchronized (queue) {
                @SuppressWarnings("unchecked")
                Entry<K, V> e = (Entry<K, V>) x;
                int i = e.hash & (table.length - 1);
                Entry<K, V> prev = null;
                for (Entry<K, V> p = table[i]; p != null; prev = p, p = p.next) {
                    if (p == e) {
                        if (prev == null) {
                            table[i] = e.next;
                        } else {
                            prev.next = e.next;
                        }
                        e.value = null;
                        size--;
                        break;
                    }
                }
            }
        }
    }

    private Entry<K, V>[] getTable() {
        expungeStaleEntries();
        return table;
    }

    @Override
    public int size() {
        if (size == 0) {
            return 0;
        }
        expungeStaleEntries();
        return size;
    }

    @Override
    public boolean isEmpty() {
        return size() == 0;
    }

    private Entry<K, V> getNode(Object key) {
        Object k = maskNull(key);
        int h = hash(k);
        Entry<K, V>[] tab = getTable();
        for (Entry<K, V> e = tab[h & (tab.length - 1)]; e != null; e = e.next) {
            if (e.hash == h && eq(k, e.get())) {
                return e;
            }
        }
        return null;
    }

    @Override
    public V get(Object key) {
        Entry<K, V> e = getNode(key);
        return e == null ? null : e.value;
    }

    @Override
    public boolean containsKey(Object key) {
        return getNode(key) != null;
    }

    @Override
    public V put(K key, V value) {
        Object k = maskNull(key);
        int h = hash(k);
        Entry<K, V>[] tab = getTable();
        int i = h & (tab.length - 1);
        for (Entry<K, V> e = tab[i]; e != null; e = e.next) {
            if (h == e.hash && eq(k, e.get())) {
                V old = e.value;
                e.value = value;
                return old;
            }
        }
        modCount++;
        tab[i] = new Entry<K, V>(k, value, queue, h, tab[i]);
        if (++size >= threshold) {
            resize(tab.length * 2);
        }
        return null;
    }

    private void resize(int newCapacity) {
        Entry<K, V>[] old = getTable();
        if (old.length == MAXIMUM_CAPACITY) {
            threshold = Integer.MAX_VALUE;
            return;
        }
        Entry<K, V>[] tab = newTable(newCapacity);
        transfer(old, tab);
        table = tab;
        if (size >= threshold / 2) {
            threshold = (int) (newCapacity * loadFactor);
        } else {
            // Most keys were cleared meanwhile: keep the old table.
            expungeStaleEntries();
            transfer(tab, old);
            table = old;
        }
    }

    // Moves every live entry of src to the head of its bucket in dest.
    private void transfer(Entry<K, V>[] src, Entry<K, V>[] dest) {
        for (int j = 0; j < src.length; j++) {
            Entry<K, V> e = src[j];
            src[j] = null;
            while (e != null) {
                Entry<K, V> next = e.next;
                if (e.get() == null) {
                    e.next = null;
                    e.value = null;
                    size--;
                } else {
                    int i = e.hash & (dest.length - 1);
                    e.next = dest[i];
                    dest[i] = e;
                }
                e = next;
            }
        }
    }

    @Override
    public void putAll(Map<? extends K, ? extends V> m) {
        int n = m.size();
        if (n == 0) {
            return;
        }
        if (n > threshold) {
            int target = (int) (n / loadFactor + 1);
            target = Math.min(target, MAXIMUM_CAPACITY);
            int capacity = table.length;
            while (capacity < target) {
                capacity <<= 1;
            }
            if (capacity > table.length) {
                resize(capacity);
            }
        }
        for (Map.Entry<? extends K, ? extends V> e : m.entrySet()) {
            put(e.getKey(), e.getValue());
        }
    }

    @Override
    public V remove(Object key) {
        Object k = maskNull(key);
        int h = hash(k);
        Entry<K, V>[] tab = getTable();
        int i = h & (tab.length - 1);
        Entry<K, V> prev = null;
        for (Entry<K, V> e = tab[i]; e != null; prev = e, e = e.next) {
            if (h == e.hash && eq(k, e.get())) {
                modCount++;
                size--;
                if (prev == null) {
                    tab[i] = e.next;
                } else {
                    prev.next = e.next;
                }
                return e.value;
            }
        }
        return null;
    }

    @Override
    public void clear() {
        while (queue.poll() != null) {
            // drop what the collector has queued
        }
        modCount++;
        Arrays.fill(table, null);
        size = 0;
        while (queue.poll() != null) {
            // and what it queued meanwhile
        }
    }

    @Override
    public boolean containsValue(Object value) {
        Entry<K, V>[] tab = getTable();
        for (int i = tab.length; i-- > 0;) {
            for (Entry<K, V> e = tab[i]; e != null; e = e.next) {
                if (Objects.equals(value, e.value)) {
                    return true;
                }
            }
        }
        return false;
    }

    @Override
    public void forEach(BiConsumer<? super K, ? super V> action) {
        Objects.requireNonNull(action);
        int expected = modCount;
        for (Entry<K, V> head : getTable()) {
            for (Entry<K, V> e = head; e != null; e = e.next) {
                Object k = e.get();   // held while the action runs
                if (k != null) {
                    action.accept(unmaskNull(k), e.value);
                }
                if (modCount != expected) {
                    throw new ConcurrentModificationException();
                }
            }
        }
    }

    @Override
    public void replaceAll(BiFunction<? super K, ? super V, ? extends V> function) {
        Objects.requireNonNull(function);
        int expected = modCount;
        for (Entry<K, V> head : getTable()) {
            for (Entry<K, V> e = head; e != null; e = e.next) {
                Object k = e.get();
                if (k != null) {
                    e.value = function.apply(unmaskNull(k), e.value);
                }
                if (modCount != expected) {
                    throw new ConcurrentModificationException();
                }
            }
        }
    }

    @SuppressWarnings("unchecked")
    private static <K> K unmaskNull(Object k) {
        return k == NULL_KEY ? null : (K) k;
    }

    private transient Set<Map.Entry<K, V>> entrySet;

    @Override
    public Set<Map.Entry<K, V>> entrySet() {
        Set<Map.Entry<K, V>> es = entrySet;
        if (es != null) {
            return es;
        }
        return entrySet = new EntrySet();
    }

    @Override
    public Set<K> keySet() {
        Set<K> ks = keySet;
        if (ks != null) {
            return ks;
        }
        return keySet = new KeySet();
    }

    @Override
    public Collection<V> values() {
        Collection<V> vs = values;
        if (vs != null) {
            return vs;
        }
        return values = new Values();
    }

    /**
     * The spliterator of a view, from the first bucket to the last (the iterators walk the other
     * way): nothing is SIZED, as keys may be cleared at any time. It passes over cleared keys; an
     * entry it hands out holds its key.
     */
    private abstract static class ViewSpliterator<K, V, T> extends BucketSpliterator<Entry<K, V>, T> {
        private final WeakHashMap<K, V> map;

        ViewSpliterator(WeakHashMap<K, V> map, int kind) {
            super(kind, false);
            this.map = map;
        }

        ViewSpliterator(ViewSpliterator<K, V, T> parent, int origin, int fence) {
            super(parent, origin, fence);
            this.map = parent.map;
        }

        Entry<K, V>[] table() {
            return map.getTable();
        }

        int mapSize() {
            return map.size();
        }

        int modCount() {
            return map.modCount;
        }

        Entry<K, V> next(Entry<K, V> node) {
            return node.next;
        }

        boolean emit(Entry<K, V> node, java.util.function.Consumer<? super T> action) {
            Object k = node.get();
            if (k == null) {
                return false;
            }
            action.accept(element(unmaskNull(k), node.value));
            return true;
        }

    }

    /** A view's spliterator, named as Java 8 names it. */
    static final class KeySpliterator<K, V> extends ViewSpliterator<K, V, K> {
        KeySpliterator(WeakHashMap<K, V> map) {
            super(map, BucketSpliterator.KEYS);
        }

        private KeySpliterator(KeySpliterator<K, V> parent, int origin, int fence) {
            super(parent, origin, fence);
        }

        BucketSpliterator<Entry<K, V>, K> part(int origin, int fence) {
            return new KeySpliterator<K, V>(this, origin, fence);
        }
    }

    /** A view's spliterator, named as Java 8 names it. */
    static final class ValueSpliterator<K, V> extends ViewSpliterator<K, V, V> {
        ValueSpliterator(WeakHashMap<K, V> map) {
            super(map, BucketSpliterator.VALUES);
        }

        private ValueSpliterator(ValueSpliterator<K, V> parent, int origin, int fence) {
            super(parent, origin, fence);
        }

        BucketSpliterator<Entry<K, V>, V> part(int origin, int fence) {
            return new ValueSpliterator<K, V>(this, origin, fence);
        }
    }

    /** A view's spliterator, named as Java 8 names it. */
    static final class EntrySpliterator<K, V> extends ViewSpliterator<K, V, Map.Entry<K, V>> {
        EntrySpliterator(WeakHashMap<K, V> map) {
            super(map, BucketSpliterator.ENTRIES);
        }

        private EntrySpliterator(EntrySpliterator<K, V> parent, int origin, int fence) {
            super(parent, origin, fence);
        }

        BucketSpliterator<Entry<K, V>, Map.Entry<K, V>> part(int origin, int fence) {
            return new EntrySpliterator<K, V>(this, origin, fence);
        }
    }

    // Walks the buckets from the last to the first, holding each key strongly while it is visited;
    // the iterator of each view hands out its part of the entries.
    private abstract class HashIterator<T> implements Iterator<T> {
        private final Entry<K, V>[] tab = getTable();
        private int index = size == 0 ? 0 : tab.length;
        private Entry<K, V> entry;
        private Entry<K, V> last;
        private Object nextKey;
        private int expectedModCount = modCount;

        @Override
        public boolean hasNext() {
            while (nextKey == null) {
                Entry<K, V> e = entry;
                int i = index;
                while (e == null && i > 0) {
                    e = tab[--i];
                }
                entry = e;
                index = i;
                if (e == null) {
                    return false;
                }
                nextKey = e.get();
                if (nextKey == null) {
                    entry = entry.next;
                }
            }
            return true;
        }

        /** The next entry. */
        final Entry<K, V> nextEntry() {
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            if (nextKey == null && !hasNext()) {
                throw new NoSuchElementException();
            }
            last = entry;
            entry = entry.next;
            nextKey = null;
            return last;
        }

        @Override
        public void remove() {
            if (last == null) {
                throw new IllegalStateException();
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            WeakHashMap.this.remove(last.getKey());
            expectedModCount = modCount;
            last = null;
        }
    }

    private final class EntryIterator extends HashIterator<Map.Entry<K, V>> {
        @Override
        public Map.Entry<K, V> next() {
            return nextEntry();
        }
    }

    private final class KeyIterator extends HashIterator<K> {
        @Override
        public K next() {
            return nextEntry().getKey();
        }
    }

    private final class ValueIterator extends HashIterator<V> {
        @Override
        public V next() {
            return nextEntry().getValue();
        }
    }

    private final class EntrySet extends AbstractSet<Map.Entry<K, V>> {
        @Override
        public int size() {
            return WeakHashMap.this.size();
        }

        @Override
        public void clear() {
            WeakHashMap.this.clear();
        }

        @Override
        public Iterator<Map.Entry<K, V>> iterator() {
            return new EntryIterator();
        }

        @Override
        public Spliterator<Map.Entry<K, V>> spliterator() {
            return new EntrySpliterator<K, V>(WeakHashMap.this);
        }
    }

    private final class KeySet extends AbstractSet<K> {
        @Override
        public int size() {
            return WeakHashMap.this.size();
        }

        @Override
        public boolean contains(Object o) {
            return containsKey(o);
        }

        @Override
        public boolean remove(Object o) {
            if (!containsKey(o)) {
                return false;
            }
            WeakHashMap.this.remove(o);
            return true;
        }

        @Override
        public void clear() {
            WeakHashMap.this.clear();
        }

        @Override
        public Iterator<K> iterator() {
            return new KeyIterator();
        }

        @Override
        public Spliterator<K> spliterator() {
            return new KeySpliterator<K, V>(WeakHashMap.this);
        }
    }

    private final class Values extends AbstractCollection<V> {
        @Override
        public int size() {
            return WeakHashMap.this.size();
        }

        @Override
        public boolean contains(Object o) {
            return containsValue(o);
        }

        @Override
        public void clear() {
            WeakHashMap.this.clear();
        }

        @Override
        public Iterator<V> iterator() {
            return new ValueIterator();
        }

        @Override
        public Spliterator<V> spliterator() {
            return new ValueSpliterator<K, V>(WeakHashMap.this);
        }
    }
}
