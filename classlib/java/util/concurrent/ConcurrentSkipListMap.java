package java.util.concurrent;

import java.util.AbstractCollection;
import java.util.AbstractMap;
import java.util.AbstractSet;
import java.util.Collection;
import java.util.Collections;
import java.util.Comparator;
import java.util.Iterator;
import java.util.Map;
import java.util.NavigableSet;
import java.util.NoSuchElementException;
import java.util.Set;
import java.util.SortedMap;
import java.util.SortedSet;
import java.util.Spliterator;
import java.util.TreeMap;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Function;

/**
 * A concurrent sorted map. The mappings are kept in a balanced search tree guarded by the map's
 * lock, so each operation is atomic and takes logarithmic time. The entries handed out are
 * snapshots (their setValue is not supported), and iterators are weakly consistent: each step
 * looks up the successor of the key returned last, so they see the map as it is then and never
 * fail. Sub-maps and the descending map are views of a key range of this map, in either order.
 */
public class ConcurrentSkipListMap<K, V> extends AbstractMap<K, V>
    implements ConcurrentNavigableMap<K, V>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = -8627078645895051609L;

    transient Object lock = new Object();   // set once, by the constructor or readObject
    private transient TreeMap<K, V> tm;
    private final Comparator<? super K> comparator;
    private transient SubMap<K, V> all;

    /** The serialized form: the comparator, then each key and value in key order, then null. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        Object[] pairs;
        synchronized (lock) {
            pairs = new Object[2 * tm.size()];
            int i = 0;
            for (Map.Entry<K, V> e : tm.entrySet()) {
                pairs[i++] = e.getKey();
                pairs[i++] = e.getValue();
            }
        }
        s.defaultWriteObject();
        for (Object o : pairs) {
            s.writeObject(o);
        }
        s.writeObject(null);
    }

    /** A null value in the stream is a NullPointerException, as it is for put. */
    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        lock = new Object();
        tm = new TreeMap<K, V>(comparator);
        all = new SubMap<K, V>(this, null, false, null, false, false);
        for (Object k; (k = s.readObject()) != null;) {
            Object v = s.readObject();
            if (v == null) {
                throw new NullPointerException();
            }
            tm.put((K) k, (V) v);
        }
    }

    public ConcurrentSkipListMap() {
        this((Comparator<? super K>) null);
    }

    public ConcurrentSkipListMap(Comparator<? super K> comparator) {
        this.comparator = comparator;
        this.tm = new TreeMap<K, V>(comparator);
        this.all = new SubMap<K, V>(this, null, false, null, false, false);
    }

    public ConcurrentSkipListMap(Map<? extends K, ? extends V> m) {
        this((Comparator<? super K>) null);
        putAll(m);
    }

    public ConcurrentSkipListMap(SortedMap<K, ? extends V> m) {
        this(m.comparator());
        putAll(m);
    }

    @SuppressWarnings("unchecked")
    public ConcurrentSkipListMap<K, V> clone() {
        try {
            ConcurrentSkipListMap<K, V> clone = (ConcurrentSkipListMap<K, V>) super.clone();
            clone.all = new SubMap<K, V>(clone, null, false, null, false, false);
            synchronized (lock) {
                clone.tm = new TreeMap<K, V>(comparator);
                clone.tm.putAll(tm);
            }
            return clone;
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    @SuppressWarnings("unchecked")
    final int compare(Object a, Object b) {
        return comparator == null ? ((Comparable<Object>) a).compareTo(b) : comparator.compare((K) a, (K) b);
    }

    final TreeMap<K, V> tree() {
        return tm;
    }

    static <K, V> Map.Entry<K, V> snapshot(Map.Entry<K, V> e) {
        return e == null ? null : new AbstractMap.SimpleImmutableEntry<K, V>(e.getKey(), e.getValue());
    }

    // ---- Map operations, all through the unbounded view ----

    public boolean containsKey(Object key) {
        return all.containsKey(key);
    }

    public V get(Object key) {
        return all.get(key);
    }

    public V getOrDefault(Object key, V defaultValue) {
        V v = get(key);
        return v == null ? defaultValue : v;
    }

    public V put(K key, V value) {
        return all.put(key, value);
    }

    public V remove(Object key) {
        return all.remove(key);
    }

    public boolean containsValue(Object value) {
        return all.containsValue(value);
    }

    public int size() {
        return all.size();
    }

    public boolean isEmpty() {
        return all.isEmpty();
    }

    public void clear() {
        synchronized (lock) {
            tm.clear();
        }
    }

    public V putIfAbsent(K key, V value) {
        return all.putIfAbsent(key, value);
    }

    public boolean remove(Object key, Object value) {
        return all.remove(key, value);
    }

    public boolean replace(K key, V oldValue, V newValue) {
        return all.replace(key, oldValue, newValue);
    }

    public V replace(K key, V value) {
        return all.replace(key, value);
    }

    public V computeIfAbsent(K key, Function<? super K, ? extends V> mappingFunction) {
        if (key == null || mappingFunction == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            V v = tm.get(key);
            if (v == null && (v = mappingFunction.apply(key)) != null) {
                tm.put(key, v);
            }
            return v;
        }
    }

    public V computeIfPresent(K key, BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        if (key == null || remappingFunction == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            V v = tm.get(key);
            return v == null ? null : store(key, remappingFunction.apply(key, v));
        }
    }

    public V compute(K key, BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        if (key == null || remappingFunction == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            return store(key, remappingFunction.apply(key, tm.get(key)));
        }
    }

    public V merge(K key, V value, BiFunction<? super V, ? super V, ? extends V> remappingFunction) {
        if (key == null || value == null || remappingFunction == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            V old = tm.get(key);
            return store(key, old == null ? value : remappingFunction.apply(old, value));
        }
    }

    /** Maps key to v, or removes it when v is null; lock held. Answers v. */
    private V store(K key, V v) {
        if (v == null) {
            tm.remove(key);
        } else {
            tm.put(key, v);
        }
        return v;
    }

    public void forEach(BiConsumer<? super K, ? super V> action) {
        if (action == null) {
            throw new NullPointerException();
        }
        for (Map.Entry<K, V> e : entrySet()) {
            action.accept(e.getKey(), e.getValue());
        }
    }

    public void replaceAll(BiFunction<? super K, ? super V, ? extends V> function) {
        if (function == null) {
            throw new NullPointerException();
        }
        for (Map.Entry<K, V> e : entrySet()) {
            K k = e.getKey();
            V v = e.getValue();
            while (v != null) {
                V r = function.apply(k, v);
                if (r == null) {
                    throw new NullPointerException();
                }
                if (replace(k, v, r)) {
                    break;
                }
                v = get(k);
            }
        }
    }

    // ---- Views and navigation ----

    public NavigableSet<K> keySet() {
        return all.keySet();
    }

    public NavigableSet<K> navigableKeySet() {
        return all.navigableKeySet();
    }

    public Collection<V> values() {
        return all.values();
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return all.entrySet();
    }

    public ConcurrentNavigableMap<K, V> descendingMap() {
        return all.descendingMap();
    }

    public NavigableSet<K> descendingKeySet() {
        return all.descendingKeySet();
    }

    public Comparator<? super K> comparator() {
        return comparator;
    }

    public K firstKey() {
        return all.firstKey();
    }

    public K lastKey() {
        return all.lastKey();
    }

    public ConcurrentNavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
        return all.subMap(fromKey, fromInclusive, toKey, toInclusive);
    }

    public ConcurrentNavigableMap<K, V> headMap(K toKey, boolean inclusive) {
        return all.headMap(toKey, inclusive);
    }

    public ConcurrentNavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
        return all.tailMap(fromKey, inclusive);
    }

    public ConcurrentNavigableMap<K, V> subMap(K fromKey, K toKey) {
        return all.subMap(fromKey, toKey);
    }

    public ConcurrentNavigableMap<K, V> headMap(K toKey) {
        return all.headMap(toKey);
    }

    public ConcurrentNavigableMap<K, V> tailMap(K fromKey) {
        return all.tailMap(fromKey);
    }

    public Map.Entry<K, V> lowerEntry(K key) {
        return all.lowerEntry(key);
    }

    public K lowerKey(K key) {
        return all.lowerKey(key);
    }

    public Map.Entry<K, V> floorEntry(K key) {
        return all.floorEntry(key);
    }

    public K floorKey(K key) {
        return all.floorKey(key);
    }

    public Map.Entry<K, V> ceilingEntry(K key) {
        return all.ceilingEntry(key);
    }

    public K ceilingKey(K key) {
        return all.ceilingKey(key);
    }

    public Map.Entry<K, V> higherEntry(K key) {
        return all.higherEntry(key);
    }

    public K higherKey(K key) {
        return all.higherKey(key);
    }

    public Map.Entry<K, V> firstEntry() {
        return all.firstEntry();
    }

    public Map.Entry<K, V> lastEntry() {
        return all.lastEntry();
    }

    public Map.Entry<K, V> pollFirstEntry() {
        return all.pollFirstEntry();
    }

    public Map.Entry<K, V> pollLastEntry() {
        return all.pollLastEntry();
    }

    /**
     * A view of the keys from lo to hi (null: unbounded) of a map, ascending or descending; the
     * unbounded ascending view does the work of the map itself.
     */
    static final class SubMap<K, V> extends AbstractMap<K, V> implements ConcurrentNavigableMap<K, V>, java.io.Serializable {
        private static final long serialVersionUID = -7647078645895051609L;
        private static final int LT = 0;
        private static final int LE = 1;
        private static final int GE = 2;
        private static final int GT = 3;

        final ConcurrentSkipListMap<K, V> m;
        private final K lo;
        private final boolean loInclusive;
        private final K hi;
        private final boolean hiInclusive;
        final boolean isDescending;

        SubMap(ConcurrentSkipListMap<K, V> m, K lo, boolean loInclusive, K hi, boolean hiInclusive,
               boolean isDescending) {
            if (lo != null && hi != null && m.compare(lo, hi) > 0) {
                throw new IllegalArgumentException("inconsistent range");
            }
            this.m = m;
            this.lo = lo;
            this.loInclusive = loInclusive;
            this.hi = hi;
            this.hiInclusive = hiInclusive;
            this.isDescending = isDescending;
        }

        // ---- Range (ascending terms; lock held where the tree is read) ----

        private boolean tooLow(Object key) {
            int c;
            return lo != null && ((c = m.compare(key, lo)) < 0 || (c == 0 && !loInclusive));
        }

        private boolean tooHigh(Object key) {
            int c;
            return hi != null && ((c = m.compare(key, hi)) > 0 || (c == 0 && !hiInclusive));
        }

        private boolean inRange(Object key) {
            return !tooLow(key) && !tooHigh(key);
        }

        private void checkKeyBounds(Object key) {
            if (key == null) {
                throw new NullPointerException();
            }
            if (!inRange(key)) {
                throw new IllegalArgumentException("key out of range");
            }
        }

        private Map.Entry<K, V> inside(Map.Entry<K, V> e) {
            return (e == null || !inRange(e.getKey())) ? null : e;
        }

        private Map.Entry<K, V> lowest() {
            TreeMap<K, V> t = m.tree();
            return inside(lo == null ? t.firstEntry() : loInclusive ? t.ceilingEntry(lo) : t.higherEntry(lo));
        }

        private Map.Entry<K, V> highest() {
            TreeMap<K, V> t = m.tree();
            return inside(hi == null ? t.lastEntry() : hiInclusive ? t.floorEntry(hi) : t.lowerEntry(hi));
        }

        /** The entry in range related to key as rel says, in ascending terms; lock held. */
        private Map.Entry<K, V> relative(K key, int rel) {
            TreeMap<K, V> t = m.tree();
            switch (rel) {
            case LT:
                return tooHigh(key) ? highest() : inside(t.lowerEntry(key));
            case LE:
                return tooHigh(key) ? highest() : inside(t.floorEntry(key));
            case GE:
                return tooLow(key) ? lowest() : inside(t.ceilingEntry(key));
            default:
                return tooLow(key) ? lowest() : inside(t.higherEntry(key));
            }
        }

        /** The snapshot of the entry related to key in this view's order. */
        final Map.Entry<K, V> find(K key, int rel) {
            if (key == null) {
                throw new NullPointerException();
            }
            if (isDescending) {
                rel = 3 - rel;
            }
            synchronized (m.lock) {
                return snapshot(relative(key, rel));
            }
        }

        private Map.Entry<K, V> end(boolean first) {
            synchronized (m.lock) {
                return snapshot(first != isDescending ? lowest() : highest());
            }
        }

        private Map.Entry<K, V> pollEnd(boolean first) {
            synchronized (m.lock) {
                Map.Entry<K, V> e = first != isDescending ? lowest() : highest();
                if (e == null) {
                    return null;
                }
                e = snapshot(e);
                m.tree().remove(e.getKey());
                return e;
            }
        }

        private static <K> K keyOf(Map.Entry<K, ?> e) {
            return e == null ? null : e.getKey();
        }

        private static <K> K keyOrThrow(Map.Entry<K, ?> e) {
            if (e == null) {
                throw new NoSuchElementException();
            }
            return e.getKey();
        }

        // ---- Map operations ----

        public boolean containsKey(Object key) {
            return get(key) != null;
        }

        @SuppressWarnings("unchecked")
        public V get(Object key) {
            if (key == null) {
                throw new NullPointerException();
            }
            synchronized (m.lock) {
                return inRange(key) ? m.tree().get((K) key) : null;
            }
        }

        public V put(K key, V value) {
            if (value == null) {
                throw new NullPointerException();
            }
            synchronized (m.lock) {
                checkKeyBounds(key);
                return m.tree().put(key, value);
            }
        }

        @SuppressWarnings("unchecked")
        public V remove(Object key) {
            if (key == null) {
                throw new NullPointerException();
            }
            synchronized (m.lock) {
                return inRange(key) ? m.tree().remove((K) key) : null;
            }
        }

        public V putIfAbsent(K key, V value) {
            if (value == null) {
                throw new NullPointerException();
            }
            synchronized (m.lock) {
                checkKeyBounds(key);
                V old = m.tree().get(key);
                if (old == null) {
                    m.tree().put(key, value);
                }
                return old;
            }
        }

        @SuppressWarnings("unchecked")
        public boolean remove(Object key, Object value) {
            if (key == null) {
                throw new NullPointerException();
            }
            synchronized (m.lock) {
                V old;
                if (value == null || !inRange(key) || (old = m.tree().get((K) key)) == null || !value.equals(old)) {
                    return false;
                }
                m.tree().remove((K) key);
                return true;
            }
        }

        public boolean replace(K key, V oldValue, V newValue) {
            if (oldValue == null || newValue == null) {
                throw new NullPointerException();
            }
            synchronized (m.lock) {
                checkKeyBounds(key);
                V old = m.tree().get(key);
                if (old == null || !oldValue.equals(old)) {
                    return false;
                }
                m.tree().put(key, newValue);
                return true;
            }
        }

        public V replace(K key, V value) {
            if (value == null) {
                throw new NullPointerException();
            }
            synchronized (m.lock) {
                checkKeyBounds(key);
                V old = m.tree().get(key);
                if (old != null) {
                    m.tree().put(key, value);
                }
                return old;
            }
        }

        public int size() {
            synchronized (m.lock) {
                if (lo == null && hi == null) {
                    return m.tree().size();
                }
                int n = 0;
                for (Map.Entry<K, V> e = lowest(); e != null; e = relative(e.getKey(), GT)) {
                    n++;
                }
                return n;
            }
        }

        public boolean isEmpty() {
            return end(true) == null;
        }

        public boolean containsValue(Object value) {
            if (value == null) {
                throw new NullPointerException();
            }
            for (Iterator<V> it = values().iterator(); it.hasNext();) {
                if (value.equals(it.next())) {
                    return true;
                }
            }
            return false;
        }

        public void clear() {
            synchronized (m.lock) {
                Map.Entry<K, V> e;
                while ((e = lowest()) != null) {
                    m.tree().remove(e.getKey());
                }
            }
        }

        // ---- Navigation ----

        public Comparator<? super K> comparator() {
            Comparator<? super K> cmp = m.comparator();
            return isDescending ? Collections.reverseOrder(cmp) : cmp;
        }

        public Map.Entry<K, V> lowerEntry(K key) {
            return find(key, LT);
        }

        public K lowerKey(K key) {
            return keyOf(find(key, LT));
        }

        public Map.Entry<K, V> floorEntry(K key) {
            return find(key, LE);
        }

        public K floorKey(K key) {
            return keyOf(find(key, LE));
        }

        public Map.Entry<K, V> ceilingEntry(K key) {
            return find(key, GE);
        }

        public K ceilingKey(K key) {
            return keyOf(find(key, GE));
        }

        public Map.Entry<K, V> higherEntry(K key) {
            return find(key, GT);
        }

        public K higherKey(K key) {
            return keyOf(find(key, GT));
        }

        public K firstKey() {
            return keyOrThrow(end(true));
        }

        public K lastKey() {
            return keyOrThrow(end(false));
        }

        public Map.Entry<K, V> firstEntry() {
            return end(true);
        }

        public Map.Entry<K, V> lastEntry() {
            return end(false);
        }

        public Map.Entry<K, V> pollFirstEntry() {
            return pollEnd(true);
        }

        public Map.Entry<K, V> pollLastEntry() {
            return pollEnd(false);
        }

        // ---- Sub-views ----

        /** The view of the keys from fromKey to toKey in this view's order (null: to the end). */
        private SubMap<K, V> newSubMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
            if (isDescending) {
                K tk = fromKey;
                fromKey = toKey;
                toKey = tk;
                boolean ti = fromInclusive;
                fromInclusive = toInclusive;
                toInclusive = ti;
            }
            K nlo = lo;
            boolean nloInc = loInclusive;
            if (fromKey != null) {
                if (lo != null) {
                    int c = m.compare(fromKey, lo);
                    if (c < 0 || (c == 0 && !loInclusive && fromInclusive)) {
                        throw new IllegalArgumentException("key out of range");
                    }
                }
                nlo = fromKey;
                nloInc = fromInclusive;
            }
            K nhi = hi;
            boolean nhiInc = hiInclusive;
            if (toKey != null) {
                if (hi != null) {
                    int c = m.compare(toKey, hi);
                    if (c > 0 || (c == 0 && !hiInclusive && toInclusive)) {
                        throw new IllegalArgumentException("key out of range");
                    }
                }
                nhi = toKey;
                nhiInc = toInclusive;
            }
            return new SubMap<K, V>(m, nlo, nloInc, nhi, nhiInc, isDescending);
        }

        public SubMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
            if (fromKey == null || toKey == null) {
                throw new NullPointerException();
            }
            return newSubMap(fromKey, fromInclusive, toKey, toInclusive);
        }

        public SubMap<K, V> headMap(K toKey, boolean inclusive) {
            if (toKey == null) {
                throw new NullPointerException();
            }
            return newSubMap(null, false, toKey, inclusive);
        }

        public SubMap<K, V> tailMap(K fromKey, boolean inclusive) {
            if (fromKey == null) {
                throw new NullPointerException();
            }
            return newSubMap(fromKey, inclusive, null, false);
        }

        public SubMap<K, V> subMap(K fromKey, K toKey) {
            return subMap(fromKey, true, toKey, false);
        }

        public SubMap<K, V> headMap(K toKey) {
            return headMap(toKey, false);
        }

        public SubMap<K, V> tailMap(K fromKey) {
            return tailMap(fromKey, true);
        }

        /**
         * The spliterator of one of this view's collections. The whole map's, in its own order, splits
         * and does not count its elements (an unknown but non-zero size is Integer.MAX_VALUE); a
         * range's or a descending view's neither splits nor knows its size.
         */
        <T> Spliterator<T> spliterator(Collection<T> view, int characteristics, Comparator<? super T> order) {
            if (isWhole()) {
                long est = m.isEmpty() ? 0 : Integer.MAX_VALUE;
                int c = characteristics | Spliterator.NONNULL | Spliterator.CONCURRENT;
                if (view instanceof Values) {
                    return new ValueSpliterator<T>(view, est, c, order);
                }
                if (view instanceof EntrySet) {
                    return new EntrySpliterator<T>(view, est, c, order);
                }
                return new KeySpliterator<T>(view, est, c, order);
            }
            return new UnsplitSpliterator<T>(view.iterator(), characteristics, order);
        }

        @SuppressWarnings({"unchecked", "rawtypes"})
        Comparator<Map.Entry<K, V>> entryOrder() {
            Comparator<? super K> keys = m.comparator();
            // natural key order, serializable (no lambda: the class is on the start-up path)
            return keys != null ? Map.Entry.comparingByKey(keys) : (Comparator<Map.Entry<K, V>>) (Comparator) Map.Entry.comparingByKey();
        }

        public SubMap<K, V> descendingMap() {
            return new SubMap<K, V>(m, lo, loInclusive, hi, hiInclusive, !isDescending);
        }

        public NavigableSet<K> keySet() {
            return new KeySet<K>(this);
        }

        public NavigableSet<K> navigableKeySet() {
            return new KeySet<K>(this);
        }

        public NavigableSet<K> descendingKeySet() {
            return new KeySet<K>(descendingMap());
        }

        public Collection<V> values() {
            return new Values<K, V>(this);
        }

        public Set<Map.Entry<K, V>> entrySet() {
            return new EntrySet<K, V>(this);
        }

        /** Whether the view is the whole map in its own order. */
        boolean isWhole() {
            return lo == null && hi == null && !isDescending;
        }
    }

    // The whole map's views' spliterators (see HalvingSpliterator).

    static final class KeySpliterator<E> extends HalvingSpliterator<E> {
        KeySpliterator(Collection<E> view, long est, int characteristics, Comparator<? super E> order) {
            super(view, est, characteristics, order);
        }

        private KeySpliterator(KeySpliterator<E> parent, int index, int fence) {
            super(parent, index, fence);
        }

        HalvingSpliterator<E> part(int index, int fence) {
            return new KeySpliterator<E>(this, index, fence);
        }
    }

    static final class ValueSpliterator<E> extends HalvingSpliterator<E> {
        ValueSpliterator(Collection<E> view, long est, int characteristics, Comparator<? super E> order) {
            super(view, est, characteristics, order);
        }

        private ValueSpliterator(ValueSpliterator<E> parent, int index, int fence) {
            super(parent, index, fence);
        }

        HalvingSpliterator<E> part(int index, int fence) {
            return new ValueSpliterator<E>(this, index, fence);
        }
    }

    static final class EntrySpliterator<E> extends HalvingSpliterator<E> {
        EntrySpliterator(Collection<E> view, long est, int characteristics, Comparator<? super E> order) {
            super(view, est, characteristics, order);
        }

        private EntrySpliterator(EntrySpliterator<E> parent, int index, int fence) {
            super(parent, index, fence);
        }

        HalvingSpliterator<E> part(int index, int fence) {
            return new EntrySpliterator<E>(this, index, fence);
        }
    }

    /** The values of a view. */
    static final class Values<K, V> extends AbstractCollection<V> {
        private final SubMap<K, V> m;

        Values(SubMap<K, V> m) {
            this.m = m;
        }

        public Iterator<V> iterator() {
            return new Itr<K, V, V>(m, Itr.VALUES);
        }

        public Spliterator<V> spliterator() {
            return m.spliterator(this, m.isWhole() ? Spliterator.ORDERED : 0, null);
        }

        public int size() {
            return m.size();
        }

        public boolean isEmpty() {
            return m.isEmpty();
        }

        public void clear() {
            m.clear();
        }
    }

    /** The entries of a view. */
    static final class EntrySet<K, V> extends AbstractSet<Map.Entry<K, V>> {
        private final SubMap<K, V> m;

        EntrySet(SubMap<K, V> m) {
            this.m = m;
        }

        public Iterator<Map.Entry<K, V>> iterator() {
            return new Itr<K, V, Map.Entry<K, V>>(m, Itr.ENTRIES);
        }

        public Spliterator<Map.Entry<K, V>> spliterator() {
            boolean whole = m.isWhole();
            return m.spliterator(this, whole ? Spliterator.DISTINCT | Spliterator.SORTED | Spliterator.ORDERED
                                             : Spliterator.DISTINCT,
                                 whole ? m.entryOrder() : null);
        }

        public int size() {
            return m.size();
        }

        public boolean isEmpty() {
            return m.isEmpty();
        }

        public void clear() {
            m.clear();
        }

        public boolean contains(Object o) {
            if (!(o instanceof Map.Entry<?, ?>)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            V v = m.get(e.getKey());
            return v != null && v.equals(e.getValue());
        }

        public boolean remove(Object o) {
            if (!(o instanceof Map.Entry<?, ?>)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return m.remove(e.getKey(), e.getValue());
        }
    }

    /** A weakly consistent iterator of a view: each step finds the successor of the last key. */
    static final class Itr<K, V, T> implements Iterator<T> {
        static final int KEYS = 0;
        static final int VALUES = 1;
        static final int ENTRIES = 2;

        private final SubMap<K, V> view;
        private final int kind;
        private Map.Entry<K, V> next;
        private K lastReturned;

        Itr(SubMap<K, V> view, int kind) {
            this.view = view;
            this.kind = kind;
            this.next = view.firstEntry();
        }

        public boolean hasNext() {
            return next != null;
        }

        @SuppressWarnings("unchecked")
        public T next() {
            Map.Entry<K, V> e = next;
            if (e == null) {
                throw new NoSuchElementException();
            }
            lastReturned = e.getKey();
            next = view.higherEntry(lastReturned);
            return (T) (kind == KEYS ? e.getKey() : kind == VALUES ? e.getValue() : e);
        }

        public void remove() {
            K k = lastReturned;
            if (k == null) {
                throw new IllegalStateException();
            }
            view.remove(k);
            lastReturned = null;
        }

        /**
         * The map's own iterators check the action first; a range's or a descending view's hand over
         * what is left without that check (as Java 8's do), so a null action passes when none is left.
         */
        public void forEachRemaining(java.util.function.Consumer<? super T> action) {
            if (view == view.m.all) {
                java.util.Objects.requireNonNull(action);
            }
            while (hasNext()) {
                action.accept(next());
            }
        }
    }

    /** The keys of a view as a navigable set. */
    static final class KeySet<E> extends AbstractSet<E> implements NavigableSet<E> {
        private final SubMap<E, ?> m;

        KeySet(SubMap<E, ?> m) {
            this.m = m;
        }

        public Spliterator<E> spliterator() {
            return m.spliterator(this, Spliterator.DISTINCT | Spliterator.SORTED | Spliterator.ORDERED,
                                 m.m.comparator());
        }

        public int size() {
            return m.size();
        }

        public boolean isEmpty() {
            return m.isEmpty();
        }

        public boolean contains(Object o) {
            return m.containsKey(o);
        }

        public boolean remove(Object o) {
            return m.remove(o) != null;
        }

        public void clear() {
            m.clear();
        }

        public E lower(E e) {
            return m.lowerKey(e);
        }

        public E floor(E e) {
            return m.floorKey(e);
        }

        public E ceiling(E e) {
            return m.ceilingKey(e);
        }

        public E higher(E e) {
            return m.higherKey(e);
        }

        public Comparator<? super E> comparator() {
            return m.comparator();
        }

        public E first() {
            return m.firstKey();
        }

        public E last() {
            return m.lastKey();
        }

        public E pollFirst() {
            Map.Entry<E, ?> e = m.pollFirstEntry();
            return e == null ? null : e.getKey();
        }

        public E pollLast() {
            Map.Entry<E, ?> e = m.pollLastEntry();
            return e == null ? null : e.getKey();
        }

        @SuppressWarnings({"unchecked", "rawtypes"})
        public Iterator<E> iterator() {
            return new Itr(m, Itr.KEYS);
        }

        public Iterator<E> descendingIterator() {
            return descendingSet().iterator();
        }

        public NavigableSet<E> descendingSet() {
            return new KeySet<E>(m.descendingMap());
        }

        public NavigableSet<E> subSet(E fromElement, boolean fromInclusive, E toElement, boolean toInclusive) {
            return new KeySet<E>(m.subMap(fromElement, fromInclusive, toElement, toInclusive));
        }

        public NavigableSet<E> headSet(E toElement, boolean inclusive) {
            return new KeySet<E>(m.headMap(toElement, inclusive));
        }

        public NavigableSet<E> tailSet(E fromElement, boolean inclusive) {
            return new KeySet<E>(m.tailMap(fromElement, inclusive));
        }

        public SortedSet<E> subSet(E fromElement, E toElement) {
            return subSet(fromElement, true, toElement, false);
        }

        public SortedSet<E> headSet(E toElement) {
            return headSet(toElement, false);
        }

        public SortedSet<E> tailSet(E fromElement) {
            return tailSet(fromElement, true);
        }
    }
}
