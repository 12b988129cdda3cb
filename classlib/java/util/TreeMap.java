package java.util;

/**
 * A sorted map in a height-balanced binary search tree, ordered by the keys' natural order or by a
 * comparator. The range views (headMap, tailMap, subMap, and the sets of TreeSet) are windows on the
 * same tree: they share its navigation, restricted to their bounds.
 */
public class TreeMap<K, V> extends AbstractMap<K, V> implements NavigableMap<K, V>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 919286545866124006L;

    /** A node of the tree: a mapping, its subtrees and its height. */
    static final class Entry<K, V> implements Map.Entry<K, V> {
        K key;
        V value;
        Entry<K, V> left;
        Entry<K, V> right;
        int height = 1;

        Entry(K key, V value) {
            this.key = key;
            this.value = value;
        }

        public K getKey() {
            return key;
        }

        public V getValue() {
            return value;
        }

        public V setValue(V v) {
            V old = value;
            value = v;
            return old;
        }

        public boolean equals(Object o) {
            return AbstractMap.entryEquals(this, o);
        }

        public int hashCode() {
            return AbstractMap.entryHash(this);
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private final Comparator<? super K> comparator;
    private transient Entry<K, V> root;
    private transient int size;
    transient int modCount;
    private transient View<K, V> full;

    public TreeMap() {
        comparator = null;
    }

    public TreeMap(Comparator<? super K> comparator) {
        this.comparator = comparator;
    }

    public TreeMap(Map<? extends K, ? extends V> m) {
        comparator = null;
        putAll(m);
    }

    public TreeMap(SortedMap<K, ? extends V> m) {
        comparator = m.comparator();
        putAll(m);
    }

    @SuppressWarnings("unchecked")
    final int compare(Object a, Object b) {
        return comparator == null ? ((Comparable<Object>) a).compareTo(b) : comparator.compare((K) a, (K) b);
    }

    private View<K, V> full() {
        if (full == null) {
            full = new View<K, V>(this, true, null, true, true, null, true);
        }
        return full;
    }

    // ---- the tree

    private static int height(Entry<?, ?> n) {
        return n == null ? 0 : n.height;
    }

    private static <K, V> Entry<K, V> fix(Entry<K, V> n) {
        n.height = Math.max(height(n.left), height(n.right)) + 1;
        return n;
    }

    private static <K, V> Entry<K, V> rotateRight(Entry<K, V> n) {
        Entry<K, V> l = n.left;
        n.left = l.right;
        l.right = fix(n);
        return fix(l);
    }

    private static <K, V> Entry<K, V> rotateLeft(Entry<K, V> n) {
        Entry<K, V> r = n.right;
        n.right = r.left;
        r.left = fix(n);
        return fix(r);
    }

    private static <K, V> Entry<K, V> balance(Entry<K, V> n) {
        int diff = height(n.left) - height(n.right);
        if (diff > 1) {
            if (height(n.left.left) < height(n.left.right)) {
                n.left = rotateLeft(n.left);
            }
            return rotateRight(n);
        }
        if (diff < -1) {
            if (height(n.right.right) < height(n.right.left)) {
                n.right = rotateRight(n.right);
            }
            return rotateLeft(n);
        }
        return fix(n);
    }

    private transient V displaced;          // the old value of the last put or removal
    private transient boolean found;

    private Entry<K, V> insert(Entry<K, V> n, K key, V value) {
        if (n == null) {
            size++;
            modCount++;
            return new Entry<K, V>(key, value);
        }
        int c = compare(key, n.key);
        if (c < 0) {
            n.left = insert(n.left, key, value);
        } else if (c > 0) {
            n.right = insert(n.right, key, value);
        } else {
            found = true;
            displaced = n.setValue(value);
            return n;
        }
        return balance(n);
    }

    private transient Entry<K, V> detached;

    /** The subtree without its smallest node, which is left in detached. */
    private Entry<K, V> removeMin(Entry<K, V> n) {
        if (n.left == null) {
            detached = n;
            return n.right;
        }
        n.left = removeMin(n.left);
        return balance(n);
    }

    private Entry<K, V> delete(Entry<K, V> n, Object key) {
        if (n == null) {
            return null;
        }
        int c = compare(key, n.key);
        if (c < 0) {
            n.left = delete(n.left, key);
        } else if (c > 0) {
            n.right = delete(n.right, key);
        } else {
            found = true;
            displaced = n.value;
            size--;
            modCount++;
            if (n.left == null) {
                return n.right;
            }
            if (n.right == null) {
                return n.left;
            }
            // The successor node takes the place of n (nodes are relinked, never copied, so an
            // iterator's next node stays valid).
            Entry<K, V> rest = removeMin(n.right);
            Entry<K, V> s = detached;
            detached = null;
            s.right = rest;
            s.left = n.left;
            n.left = null;
            n.right = null;
            return balance(s);
        }
        return balance(n);
    }

    final Entry<K, V> getNode(Object key) {
        if (comparator == null) {
            // Natural ordering refuses a null or incomparable key even when the map is empty
            Objects.requireNonNull(key);
            Comparable<?> comparable = (Comparable<?>) key;
        }
        Entry<K, V> n = root;
        while (n != null) {
            int c = compare(key, n.key);
            if (c == 0) {
                return n;
            }
            n = c < 0 ? n.left : n.right;
        }
        return null;
    }

    /** The node with the least key above (or at, when inclusive) key; null when there is none. */
    final Entry<K, V> ceilingNode(Object key, boolean inclusive) {
        Entry<K, V> n = root;
        Entry<K, V> best = null;
        while (n != null) {
            int c = compare(key, n.key);
            if (c < 0 || (c == 0 && inclusive)) {
                best = n;
                if (c == 0) {
                    return n;
                }
                n = n.left;
            } else {
                n = n.right;
            }
        }
        return best;
    }

    /** The node with the greatest key below (or at, when inclusive) key; null when there is none. */
    final Entry<K, V> floorNode(Object key, boolean inclusive) {
        Entry<K, V> n = root;
        Entry<K, V> best = null;
        while (n != null) {
            int c = compare(key, n.key);
            if (c > 0 || (c == 0 && inclusive)) {
                best = n;
                if (c == 0) {
                    return n;
                }
                n = n.right;
            } else {
                n = n.left;
            }
        }
        return best;
    }

    final Entry<K, V> firstNode() {
        Entry<K, V> n = root;
        if (n != null) {
            while (n.left != null) {
                n = n.left;
            }
        }
        return n;
    }

    final Entry<K, V> lastNode() {
        Entry<K, V> n = root;
        if (n != null) {
            while (n.right != null) {
                n = n.right;
            }
        }
        return n;
    }

    final V putEntry(K key, V value) {
        if (root == null) {
            compare(key, key);                     // type and null check of the first key
        }
        found = false;
        displaced = null;
        root = insert(root, key, value);
        V old = displaced;
        displaced = null;
        return old;
    }

    final boolean removeEntry(Object key) {
        if (root == null) {
            return false;
        }
        found = false;
        root = delete(root, key);
        displaced = null;
        return found;
    }

    static <K> K keyOrNull(Map.Entry<K, ?> e) {
        return e == null ? null : e.getKey();
    }

    static <K, V> Map.Entry<K, V> exported(Map.Entry<K, V> e) {
        return e == null ? null : new AbstractMap.SimpleImmutableEntry<K, V>(e);
    }

    // ---- the map

    public int size() {
        return size;
    }

    public boolean containsKey(Object key) {
        return getNode(key) != null;
    }

    public V get(Object key) {
        Entry<K, V> n = getNode(key);
        return n == null ? null : n.value;
    }

    public Comparator<? super K> comparator() {
        return comparator;
    }

    public V put(K key, V value) {
        return putEntry(key, value);
    }

    public V remove(Object key) {
        Entry<K, V> n = getNode(key);
        if (n == null) {
            return null;
        }
        V old = n.value;
        removeEntry(key);
        return old;
    }

    public void clear() {
        modCount++;
        size = 0;
        root = null;
    }

    // The functions given to forEach and replaceAll must not change the map: when one does, the method
    // throws ConcurrentModificationException.

    private void checkUnchanged(int expectedModCount) {
        if (modCount != expectedModCount) {
            throw new ConcurrentModificationException();
        }
    }

    // The functions given to the compute methods and merge may change the map (a memo filled
    // recursively through computeIfAbsent): the result is then stored by a fresh search, as a get
    // before the call and a put or remove after it would.
    private Entry<K, V> nodeAfterCall(int expectedModCount, Entry<K, V> n, K key) {
        return modCount == expectedModCount ? n : getNode(key);
    }

    /** Stores the result of a compute method: a new entry, a new value, or (null) no entry. */
    private V store(Entry<K, V> n, K key, V value) {
        if (value == null) {
            if (n != null) {
                removeEntry(key);
            }
        } else if (n != null) {
            n.value = value;
        } else {
            putEntry(key, value);
        }
        return value;
    }

    public V computeIfAbsent(K key, java.util.function.Function<? super K, ? extends V> mappingFunction) {
        Objects.requireNonNull(mappingFunction);
        Entry<K, V> n = getNode(key);
        if (n != null && n.value != null) {
            return n.value;
        }
        int mc = modCount;
        V v = mappingFunction.apply(key);
        n = nodeAfterCall(mc, n, key);
        return v == null ? null : store(n, key, v);
    }

    public V computeIfPresent(K key, java.util.function.BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        Objects.requireNonNull(remappingFunction);
        Entry<K, V> n = getNode(key);
        if (n == null || n.value == null) {
            return null;
        }
        int mc = modCount;
        V v = remappingFunction.apply(key, n.value);
        n = nodeAfterCall(mc, n, key);
        return store(n, key, v);
    }

    public V compute(K key, java.util.function.BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        Objects.requireNonNull(remappingFunction);
        Entry<K, V> n = getNode(key);
        int mc = modCount;
        V v = remappingFunction.apply(key, n == null ? null : n.value);
        n = nodeAfterCall(mc, n, key);
        return store(n, key, v);
    }

    public V merge(K key, V value, java.util.function.BiFunction<? super V, ? super V, ? extends V> remappingFunction) {
        Objects.requireNonNull(remappingFunction);
        Objects.requireNonNull(value);
        Entry<K, V> n = getNode(key);
        V v = value;
        if (n != null && n.value != null) {
            int mc = modCount;
            v = remappingFunction.apply(n.value, value);
            n = nodeAfterCall(mc, n, key);
        }
        return store(n, key, v);
    }

    public void forEach(java.util.function.BiConsumer<? super K, ? super V> action) {
        Objects.requireNonNull(action);
        int mc = modCount;
        for (Map.Entry<K, V> e : entrySet()) {
            action.accept(e.getKey(), e.getValue());
            checkUnchanged(mc);
        }
    }

    public void replaceAll(java.util.function.BiFunction<? super K, ? super V, ? extends V> function) {
        Objects.requireNonNull(function);
        int mc = modCount;
        for (Map.Entry<K, V> e : entrySet()) {
            e.setValue(function.apply(e.getKey(), e.getValue()));
            checkUnchanged(mc);
        }
    }

    // ---- serialized form: the comparator field, the size, then each key and value in key order ----

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(size);
        int written = 0;
        for (Map.Entry<K, V> e : entrySet()) {
            s.writeObject(e.getKey());
            s.writeObject(e.getValue());
            written++;
        }
        if (written != size) {
            throw new ConcurrentModificationException();
        }
    }

    /**
     * The entries are put one by one: a stream whose keys are out of order or repeated still gives a
     * consistent tree.
     */
    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        int count = StreamedElements.readCount(s);
        for (int i = 0; i < count; i++) {
            K key = (K) s.readObject();
            putEntry(key, (V) s.readObject());
        }
    }

    @SuppressWarnings("unchecked")
    public Object clone() {
        TreeMap<K, V> clone;
        try {
            clone = (TreeMap<K, V>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
        clone.root = null;
        clone.size = 0;
        clone.modCount = 0;
        clone.full = null;
        clone.descending = null;
        clone.putAll(this);
        return clone;
    }

    public K firstKey() {
        return full().firstKey();
    }

    public K lastKey() {
        return full().lastKey();
    }

    public Map.Entry<K, V> firstEntry() {
        return exported(firstNode());
    }

    public Map.Entry<K, V> lastEntry() {
        return exported(lastNode());
    }

    public Map.Entry<K, V> pollFirstEntry() {
        return full().pollFirstEntry();
    }

    public Map.Entry<K, V> pollLastEntry() {
        return full().pollLastEntry();
    }

    public Map.Entry<K, V> lowerEntry(K key) {
        return exported(floorNode(key, false));
    }

    public K lowerKey(K key) {
        return keyOrNull(floorNode(key, false));
    }

    public Map.Entry<K, V> floorEntry(K key) {
        return exported(floorNode(key, true));
    }

    public K floorKey(K key) {
        return keyOrNull(floorNode(key, true));
    }

    public Map.Entry<K, V> ceilingEntry(K key) {
        return exported(ceilingNode(key, true));
    }

    public K ceilingKey(K key) {
        return keyOrNull(ceilingNode(key, true));
    }

    public Map.Entry<K, V> higherEntry(K key) {
        return exported(ceilingNode(key, false));
    }

    public K higherKey(K key) {
        return keyOrNull(ceilingNode(key, false));
    }

    public Set<K> keySet() {
        return full().navigableKeySet();
    }

    public NavigableSet<K> navigableKeySet() {
        return full().navigableKeySet();
    }

    private transient NavigableMap<K, V> descending;

    public NavigableMap<K, V> descendingMap() {
        NavigableMap<K, V> d = descending;
        if (d == null) {
            d = new DescendingMap<K, V>(this);
            descending = d;
        }
        return d;
    }

    public NavigableSet<K> descendingKeySet() {
        return descendingMap().navigableKeySet();
    }

    public Collection<V> values() {
        Collection<V> v = values;
        if (v == null) {
            v = new Values<K, V>(full());
            values = v;
        }
        return v;
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return full().entrySet();
    }

    public NavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
        if (compare(fromKey, toKey) > 0) {
            throw new IllegalArgumentException("fromKey > toKey");
        }
        return new View<K, V>(this, false, fromKey, fromInclusive, false, toKey, toInclusive);
    }

    public NavigableMap<K, V> headMap(K toKey, boolean inclusive) {
        compare(toKey, toKey);
        return new View<K, V>(this, true, null, true, false, toKey, inclusive);
    }

    public NavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
        compare(fromKey, fromKey);
        return new View<K, V>(this, false, fromKey, inclusive, true, null, true);
    }

    public SortedMap<K, V> subMap(K fromKey, K toKey) {
        return subMap(fromKey, true, toKey, false);
    }

    public SortedMap<K, V> headMap(K toKey) {
        return headMap(toKey, false);
    }

    public SortedMap<K, V> tailMap(K fromKey) {
        return tailMap(fromKey, true);
    }

    /** The entries of a key range of a TreeMap (the whole map when both ends are open). */
    static final class View<K, V> extends AbstractMap<K, V> implements NavigableMap<K, V>, java.io.Serializable {
        private static final long serialVersionUID = -6520786458950516097L;

        final TreeMap<K, V> m;
        final boolean fromStart;
        final K lo;
        final boolean loInclusive;
        final boolean toEnd;
        final K hi;
        final boolean hiInclusive;
        private transient Set<Map.Entry<K, V>> entries;
        private transient KeySet<K> keys;

        View(TreeMap<K, V> m, boolean fromStart, K lo, boolean loInclusive, boolean toEnd, K hi, boolean hiInclusive) {
            this.m = m;
            this.fromStart = fromStart;
            this.lo = lo;
            this.loInclusive = loInclusive;
            this.toEnd = toEnd;
            this.hi = hi;
            this.hiInclusive = hiInclusive;
        }

        boolean tooLow(Object key) {
            if (!fromStart) {
                int c = m.compare(key, lo);
                return c < 0 || (c == 0 && !loInclusive);
            }
            return false;
        }

        boolean tooHigh(Object key) {
            if (!toEnd) {
                int c = m.compare(key, hi);
                return c > 0 || (c == 0 && !hiInclusive);
            }
            return false;
        }

        boolean inRange(Object key) {
            return !tooLow(key) && !tooHigh(key);
        }

        private TreeMap.Entry<K, V> inside(TreeMap.Entry<K, V> n) {
            return n == null || !inRange(n.key) ? null : n;
        }

        TreeMap.Entry<K, V> lowest() {
            return inside(fromStart ? m.firstNode() : m.ceilingNode(lo, loInclusive));
        }

        TreeMap.Entry<K, V> highest() {
            return inside(toEnd ? m.lastNode() : m.floorNode(hi, hiInclusive));
        }

        TreeMap.Entry<K, V> ceiling(Object key, boolean inclusive) {
            return tooLow(key) ? lowest() : inside(m.ceilingNode(key, inclusive));
        }

        TreeMap.Entry<K, V> floor(Object key, boolean inclusive) {
            return tooHigh(key) ? highest() : inside(m.floorNode(key, inclusive));
        }

        public int size() {
            if (fromStart && toEnd) {
                return m.size;
            }
            int n = 0;
            for (TreeMap.Entry<K, V> e = lowest(); e != null; e = ceiling(e.key, false)) {
                n++;
            }
            return n;
        }

        public boolean isEmpty() {
            return lowest() == null;
        }

        public boolean containsKey(Object key) {
            return inRange(key) && m.getNode(key) != null;
        }

        public V get(Object key) {
            return inRange(key) ? m.get(key) : null;
        }

        public V put(K key, V value) {
            if (!inRange(key)) {
                throw new IllegalArgumentException("key out of range");
            }
            return m.put(key, value);
        }

        public V remove(Object key) {
            return inRange(key) ? m.remove(key) : null;
        }

        public Comparator<? super K> comparator() {
            return m.comparator;
        }

        public K firstKey() {
            TreeMap.Entry<K, V> n = lowest();
            if (n == null) {
                throw new NoSuchElementException();
            }
            return n.key;
        }

        public K lastKey() {
            TreeMap.Entry<K, V> n = highest();
            if (n == null) {
                throw new NoSuchElementException();
            }
            return n.key;
        }

        public Map.Entry<K, V> firstEntry() {
            return exported(lowest());
        }

        public Map.Entry<K, V> lastEntry() {
            return exported(highest());
        }

        public Map.Entry<K, V> pollFirstEntry() {
            TreeMap.Entry<K, V> n = lowest();
            Map.Entry<K, V> e = exported(n);
            if (n != null) {
                m.removeEntry(n.key);
            }
            return e;
        }

        public Map.Entry<K, V> pollLastEntry() {
            TreeMap.Entry<K, V> n = highest();
            Map.Entry<K, V> e = exported(n);
            if (n != null) {
                m.removeEntry(n.key);
            }
            return e;
        }

        public Map.Entry<K, V> lowerEntry(K key) {
            return exported(floor(key, false));
        }

        public K lowerKey(K key) {
            return keyOrNull(floor(key, false));
        }

        public Map.Entry<K, V> floorEntry(K key) {
            return exported(floor(key, true));
        }

        public K floorKey(K key) {
            return keyOrNull(floor(key, true));
        }

        public Map.Entry<K, V> ceilingEntry(K key) {
            return exported(ceiling(key, true));
        }

        public K ceilingKey(K key) {
            return keyOrNull(ceiling(key, true));
        }

        public Map.Entry<K, V> higherEntry(K key) {
            return exported(ceiling(key, false));
        }

        public K higherKey(K key) {
            return keyOrNull(ceiling(key, false));
        }

        /** Iterates the nodes of the range in ascending key order. */
        abstract class RangeIterator<T> implements Iterator<T> {
            TreeMap.Entry<K, V> next = lowest();
            TreeMap.Entry<K, V> lastReturned;
            int expectedModCount = m.modCount;

            public final boolean hasNext() {
                return next != null;
            }

            final TreeMap.Entry<K, V> nextNode() {
                TreeMap.Entry<K, V> e = next;
                if (e == null) {
                    throw new NoSuchElementException();
                }
                if (m.modCount != expectedModCount) {
                    throw new ConcurrentModificationException();
                }
                next = ceiling(e.key, false);
                lastReturned = e;
                return e;
            }

            public final void remove() {
                if (lastReturned == null) {
                    throw new IllegalStateException();
                }
                if (m.modCount != expectedModCount) {
                    throw new ConcurrentModificationException();
                }
                m.removeEntry(lastReturned.key);
                expectedModCount = m.modCount;
                lastReturned = null;
            }
        }

        public Set<Map.Entry<K, V>> entrySet() {
            Set<Map.Entry<K, V>> es = entries;
            if (es == null) {
                es = new EntrySet<K, V>(this);
                entries = es;
            }
            return es;
        }

        public void clear() {
            if (fromStart && toEnd) {
                m.clear();
            } else {
                TreeMap.Entry<K, V> n = lowest();
                while (n != null) {
                    K key = n.key;
                    n = ceiling(key, false);
                    m.removeEntry(key);
                }
            }
        }

        Iterator<K> keyIterator() {
            return new KeyIterator<K, V>(this);
        }

        public Set<K> keySet() {
            return navigableKeySet();
        }

        public NavigableSet<K> navigableKeySet() {
            KeySet<K> ks = keys;
            if (ks == null) {
                ks = new KeySet<K>(this);
                keys = ks;
            }
            return ks;
        }

        public NavigableMap<K, V> descendingMap() {
            return new DescendingMap<K, V>(this);
        }

        public NavigableSet<K> descendingKeySet() {
            return descendingMap().navigableKeySet();
        }

        public NavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
            if (!inRange(fromKey) || !inRange(toKey)) {
                throw new IllegalArgumentException("key out of range");
            }
            if (m.compare(fromKey, toKey) > 0) {
                throw new IllegalArgumentException("fromKey > toKey");
            }
            return new View<K, V>(m, false, fromKey, fromInclusive, false, toKey, toInclusive);
        }

        public NavigableMap<K, V> headMap(K toKey, boolean inclusive) {
            if (!inRange(toKey)) {
                throw new IllegalArgumentException("toKey out of range");
            }
            return new View<K, V>(m, fromStart, lo, loInclusive, false, toKey, inclusive);
        }

        public NavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
            if (!inRange(fromKey)) {
                throw new IllegalArgumentException("fromKey out of range");
            }
            return new View<K, V>(m, false, fromKey, inclusive, toEnd, hi, hiInclusive);
        }

        public SortedMap<K, V> subMap(K fromKey, K toKey) {
            return subMap(fromKey, true, toKey, false);
        }

        public SortedMap<K, V> headMap(K toKey) {
            return headMap(toKey, false);
        }

        public SortedMap<K, V> tailMap(K fromKey) {
            return tailMap(fromKey, true);
        }
    }

    /**
     * The spliterator of a view's keys, values or entries (its nodes), ascending or descending. The
     * whole map's reports its size until it is split; it splits at the node nearest the root between
     * its next node and its end, halving its estimate. A range's neither knows its size nor splits.
     * Its class tells what it hands out (KeySpliterator, ValueSpliterator, EntrySpliterator,
     * DescendingKeySpliterator, as Java 8 names them); a split part is of the same class.
     */
    abstract static class NodeSpliterator<K, V, T> implements Spliterator<T> {
        static final int KEYS = 0, VALUES = 1, ENTRIES = 2;

        private final View<K, V> view;
        private final int kind;
        private final boolean descending;
        private final boolean whole;
        private boolean bound;
        private Entry<K, V> current;      // the next node to hand out, when bound
        private boolean hasFence;
        private K fence;                 // the first key past the end, when hasFence
        private int est;
        private int side;                // 0 until split: -1 the first part, 1 the rest
        private int expectedModCount;

        NodeSpliterator(View<K, V> view, int kind, boolean descending) {
            this.view = view;
            this.kind = kind;
            this.descending = descending;
            this.whole = view.fromStart && view.toEnd;
        }

        /** The spliterator of a view's nodes of the kind, in the order. */
        @SuppressWarnings("unchecked")
        static <K, V, T> NodeSpliterator<K, V, T> of(View<K, V> view, int kind, boolean descending) {
            if (kind == VALUES) {
                return (NodeSpliterator<K, V, T>) new ValueSpliterator<K, V>(view, kind, descending);
            }
            if (kind == ENTRIES) {
                return (NodeSpliterator<K, V, T>) new EntrySpliterator<K, V>(view, kind, descending);
            }
            if (descending) {
                return (NodeSpliterator<K, V, T>) new DescendingKeySpliterator<K, V>(view, kind, descending);
            }
            return (NodeSpliterator<K, V, T>) new KeySpliterator<K, V>(view, kind, descending);
        }

        /** A spliterator of this one's class over the nodes from origin to the key fence (excluded). */
        abstract NodeSpliterator<K, V, T> part(Entry<K, V> origin, K fence);

        NodeSpliterator(NodeSpliterator<K, V, T> parent, Entry<K, V> origin, K fence) {
            this(parent.view, parent.kind, parent.descending);
            this.bound = true;
            this.current = origin;
            this.hasFence = true;
            this.fence = fence;
            this.est = parent.est;
            this.side = -1;
            this.expectedModCount = parent.expectedModCount;
        }

        private void bind() {
            if (!bound) {
                bound = true;
                current = descending ? view.highest() : view.lowest();
                est = view.m.size;
                expectedModCount = view.m.modCount;
            }
        }

        /** Whether key a comes before key b in this spliterator's order. */
        private boolean before(K a, K b) {
            int c = view.m.compare(a, b);
            return descending ? c > 0 : c < 0;
        }

        private boolean atEnd(Entry<K, V> n) {
            return n == null || (hasFence && !before(n.key, fence));
        }

        private Entry<K, V> after(Entry<K, V> n) {
            return descending ? view.floor(n.key, false) : view.ceiling(n.key, false);
        }

        @SuppressWarnings("unchecked")
        private T element(Entry<K, V> n) {
            return (T) (kind == KEYS ? n.key : kind == VALUES ? n.value : n);
        }

        public boolean tryAdvance(java.util.function.Consumer<? super T> action) {
            Objects.requireNonNull(action);
            bind();
            Entry<K, V> e = current;
            if (atEnd(e)) {
                return false;
            }
            current = after(e);
            action.accept(element(e));
            if (view.m.modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            return true;
        }

        public void forEachRemaining(java.util.function.Consumer<? super T> action) {
            Objects.requireNonNull(action);
            bind();
            Entry<K, V> e = current;
            while (!atEnd(e)) {
                Entry<K, V> next = after(e);
                action.accept(element(e));
                e = next;
            }
            current = e;
            if (view.m.modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
        }

        public Spliterator<T> trySplit() {
            if (!whole) {
                return null;
            }
            bind();
            Entry<K, V> e = current;
            if (atEnd(e)) {
                return null;
            }
            Entry<K, V> n = view.m.root;
            while (n != null) {
                if (!before(e.key, n.key)) {
                    n = descending ? n.left : n.right;
                } else if (hasFence && !before(n.key, fence)) {
                    n = descending ? n.right : n.left;
                } else {
                    break;
                }
            }
            if (n == null) {
                return null;
            }
            est >>>= 1;
            side = 1;
            current = n;
            return part(e, n.key);
        }

        public long estimateSize() {
            bind();
            return whole ? est : Long.MAX_VALUE;
        }

        public int characteristics() {
            int c = whole && side == 0 ? Spliterator.SIZED | Spliterator.ORDERED : Spliterator.ORDERED;
            if (kind != VALUES) {
                c |= Spliterator.DISTINCT;
                if (!descending) {
                    c |= Spliterator.SORTED;
                }
            }
            return c;
        }

        @SuppressWarnings({"unchecked", "rawtypes"})
        public Comparator<? super T> getComparator() {
            if ((characteristics() & Spliterator.SORTED) == 0) {
                throw new IllegalStateException();
            }
            Comparator<? super K> keys = view.m.comparator;
            if (kind == KEYS) {
                return (Comparator<? super T>) keys;
            }
            // natural key order, serializable (no lambda: the class is on the start-up path)
            Comparator<Map.Entry<K, V>> byKey = keys != null ? Map.Entry.comparingByKey(keys)
                    : (Comparator<Map.Entry<K, V>>) (Comparator) Map.Entry.comparingByKey();
            return (Comparator<? super T>) byKey;
        }
    }

    static final class KeySpliterator<K, V> extends NodeSpliterator<K, V, K> {
        KeySpliterator(View<K, V> view, int kind, boolean descending) {
            super(view, kind, descending);
        }

        private KeySpliterator(KeySpliterator<K, V> parent, Entry<K, V> origin, K fence) {
            super(parent, origin, fence);
        }

        NodeSpliterator<K, V, K> part(Entry<K, V> origin, K fence) {
            return new KeySpliterator<K, V>(this, origin, fence);
        }
    }

    static final class ValueSpliterator<K, V> extends NodeSpliterator<K, V, V> {
        ValueSpliterator(View<K, V> view, int kind, boolean descending) {
            super(view, kind, descending);
        }

        private ValueSpliterator(ValueSpliterator<K, V> parent, Entry<K, V> origin, K fence) {
            super(parent, origin, fence);
        }

        NodeSpliterator<K, V, V> part(Entry<K, V> origin, K fence) {
            return new ValueSpliterator<K, V>(this, origin, fence);
        }
    }

    static final class EntrySpliterator<K, V> extends NodeSpliterator<K, V, Map.Entry<K, V>> {
        EntrySpliterator(View<K, V> view, int kind, boolean descending) {
            super(view, kind, descending);
        }

        private EntrySpliterator(EntrySpliterator<K, V> parent, Entry<K, V> origin, K fence) {
            super(parent, origin, fence);
        }

        NodeSpliterator<K, V, Map.Entry<K, V>> part(Entry<K, V> origin, K fence) {
            return new EntrySpliterator<K, V>(this, origin, fence);
        }
    }

    static final class DescendingKeySpliterator<K, V> extends NodeSpliterator<K, V, K> {
        DescendingKeySpliterator(View<K, V> view, int kind, boolean descending) {
            super(view, kind, descending);
        }

        private DescendingKeySpliterator(DescendingKeySpliterator<K, V> parent, Entry<K, V> origin, K fence) {
            super(parent, origin, fence);
        }

        NodeSpliterator<K, V, K> part(Entry<K, V> origin, K fence) {
            return new DescendingKeySpliterator<K, V>(this, origin, fence);
        }
    }

    /** The mappings of a map or range. */
    static final class EntrySet<K, V> extends AbstractSet<Map.Entry<K, V>> {
        private final View<K, V> view;

        EntrySet(View<K, V> view) {
            this.view = view;
        }

        public Iterator<Map.Entry<K, V>> iterator() {
            return new EntryIterator<K, V>(view);
        }

        public int size() {
            return view.size();
        }

        public boolean contains(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            Object key = e.getKey();
            if (!view.inRange(key)) {
                return false;
            }
            Entry<K, V> n = view.m.getNode(key);
            return n != null && Objects.equals(n.value, e.getValue());
        }

        public boolean remove(Object o) {
            if (!contains(o)) {
                return false;
            }
            view.m.removeEntry(((Map.Entry<?, ?>) o).getKey());
            return true;
        }

        public void clear() {
            view.clear();
        }

        public Spliterator<Map.Entry<K, V>> spliterator() {
            if (view.fromStart && view.toEnd) {
                return NodeSpliterator.<K, V, Map.Entry<K, V>>of(view, NodeSpliterator.ENTRIES, false);
            }
            return Spliterators.spliterator(this, Spliterator.DISTINCT);
        }
    }

    // The iterators of a map or range, in ascending key order.

    static final class EntryIterator<K, V> extends View<K, V>.RangeIterator<Map.Entry<K, V>> {
        EntryIterator(View<K, V> view) {
            view.super();
        }

        public Map.Entry<K, V> next() {
            return nextNode();
        }
    }

    static final class KeyIterator<K, V> extends View<K, V>.RangeIterator<K> {
        KeyIterator(View<K, V> view) {
            view.super();
        }

        public K next() {
            return nextNode().key;
        }
    }

    static final class ValueIterator<K, V> extends View<K, V>.RangeIterator<V> {
        ValueIterator(View<K, V> view) {
            view.super();
        }

        public V next() {
            return nextNode().value;
        }
    }

    /** The values of the whole map, walked by the tree's spliterator. */
    static final class Values<K, V> extends AbstractCollection<V> {
        private final View<K, V> view;

        Values(View<K, V> view) {
            this.view = view;
        }

        public Iterator<V> iterator() {
            return new ValueIterator<K, V>(view);
        }

        public int size() {
            return view.size();
        }

        public boolean contains(Object o) {
            return view.containsValue(o);
        }

        public void clear() {
            view.clear();
        }

        public Spliterator<V> spliterator() {
            return NodeSpliterator.<K, V, V>of(view, NodeSpliterator.VALUES, false);
        }
    }

    /** The keys of a navigable map as a navigable set. */
    static final class KeySet<E> extends AbstractSet<E> implements NavigableSet<E> {
        private final NavigableMap<E, ?> m;

        KeySet(NavigableMap<E, ?> m) {
            this.m = m;
        }

        @SuppressWarnings("unchecked")
        public Iterator<E> iterator() {
            if (m instanceof DescendingMap) {
                return ((DescendingMap<E, ?>) m).keyIterator();
            }
            if (m instanceof View) {
                return ((View<E, ?>) m).keyIterator();
            }
            return ((TreeMap<E, ?>) m).full().keyIterator();
        }

        @SuppressWarnings("unchecked")
        public Spliterator<E> spliterator() {
            boolean descending = m instanceof DescendingMap;
            NavigableMap<E, ?> ascending = descending ? ((DescendingMap<E, ?>) m).base() : m;
            View<E, Object> view = ascending instanceof View ? (View<E, Object>) ascending
                    : ascending instanceof TreeMap ? ((TreeMap<E, Object>) ascending).full() : null;
            if (view == null) {
                return Spliterators.spliterator(iterator(), size(), Spliterator.DISTINCT | Spliterator.ORDERED);
            }
            return NodeSpliterator.<E, Object, E>of(view, NodeSpliterator.KEYS, descending);
        }

        /** The live iterator of the reversed keys: it fails fast like the ascending one. */
        public Iterator<E> descendingIterator() {
            return descendingSet().iterator();
        }

        public NavigableSet<E> descendingSet() {
            return new KeySet<E>(m.descendingMap());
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

        public E first() {
            return m.firstKey();
        }

        public E last() {
            return m.lastKey();
        }

        public Comparator<? super E> comparator() {
            return m.comparator();
        }

        public E pollFirst() {
            return keyOrNull(m.pollFirstEntry());
        }

        public E pollLast() {
            return keyOrNull(m.pollLastEntry());
        }

        public boolean remove(Object o) {
            if (!m.containsKey(o)) {
                return false;
            }
            m.remove(o);
            return true;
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
