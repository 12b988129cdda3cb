package java.util;

/**
 * A hash table with chained buckets; null keys and values are allowed. The table's length is a
 * power of two, a key's bucket is its spread hash code (h ^ h >>> 16) masked by the length, a new
 * entry goes at the end of its bucket, and growing the table keeps the order of each bucket, so the
 * iteration order is that of the bucket index and, within a bucket, of insertion. A bucket that
 * grows beyond eight entries while the table is shorter than 64 grows the table.
 */
public class HashMap<K, V> extends AbstractMap<K, V> implements Map<K, V>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 362498820763181265L;

    static final int MAXIMUM_CAPACITY = 1 << 30;
    static final float DEFAULT_LOAD_FACTOR = 0.75f;
    private static final int LONG_BUCKET = 8;
    private static final int MIN_LONG_BUCKET_CAPACITY = 64;

    static class Node<K, V> implements Map.Entry<K, V> {
        final int hash;
        final K key;
        V value;
        Node<K, V> next;

        Node(int hash, K key, V value, Node<K, V> next) {
            this.hash = hash;
            this.key = key;
            this.value = value;
            this.next = next;
        }

        public final K getKey() {
            return key;
        }

        public final V getValue() {
            return value;
        }

        public final V setValue(V newValue) {
            V old = value;
            value = newValue;
            return old;
        }

        public final boolean equals(Object o) {
            return AbstractMap.entryEquals(this, o);
        }

        public final int hashCode() {
            return AbstractMap.entryHash(this);
        }

        public final String toString() {
            return key + "=" + value;
        }
    }

    transient Node<K, V>[] table;          // null until the first entry is added
    transient int size;
    transient int modCount;
    int threshold;                         // the table's length while there is no table
    final float loadFactor;
    transient Set<Map.Entry<K, V>> entrySet;

    public HashMap(int initialCapacity, float loadFactor) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal initial capacity: " + initialCapacity);
        }
        if (initialCapacity > MAXIMUM_CAPACITY) {
            initialCapacity = MAXIMUM_CAPACITY;
        }
        if (!(loadFactor > 0)) {                // also refuses NaN
            throw new IllegalArgumentException("Illegal load factor: " + loadFactor);
        }
        this.loadFactor = loadFactor;
        this.threshold = tableSizeFor(initialCapacity);
    }

    public HashMap(int initialCapacity) {
        this(initialCapacity, DEFAULT_LOAD_FACTOR);
    }

    public HashMap() {
        this.loadFactor = DEFAULT_LOAD_FACTOR;
    }

    public HashMap(Map<? extends K, ? extends V> m) {
        this.loadFactor = DEFAULT_LOAD_FACTOR;
        putMapEntries(m);
    }

    static int tableSizeFor(int cap) {
        int n = 1;
        while (n < cap && n < MAXIMUM_CAPACITY) {
            n <<= 1;
        }
        return n;
    }

    static int hash(Object key) {
        if (key == null) {
            return 0;
        }
        int h = key.hashCode();
        return h ^ (h >>> 16);
    }

    final void putMapEntries(Map<? extends K, ? extends V> m) {
        int s = m.size();
        if (s > 0) {
            if (table == null) {
                float ft = ((float) s / loadFactor) + 1.0f;
                int t = ft < (float) MAXIMUM_CAPACITY ? (int) ft : MAXIMUM_CAPACITY;
                if (t > threshold) {
                    threshold = tableSizeFor(t);
                }
            } else if (s > threshold) {
                resize();
            }
            for (Map.Entry<? extends K, ? extends V> e : m.entrySet()) {
                putVal(hash(e.getKey()), e.getKey(), e.getValue(), false);
            }
        }
    }

    @SuppressWarnings("unchecked")
    private static <K, V> Node<K, V>[] newTable(int n) {
        return (Node<K, V>[]) new Node<?, ?>[n];
    }

    /** Makes the first table or doubles it; each bucket splits into two that keep their order. */
    final Node<K, V>[] resize() {
        Node<K, V>[] old = table;
        int oldCap = old == null ? 0 : old.length;
        int newCap;
        int newThr;
        if (oldCap > 0) {
            if (oldCap >= MAXIMUM_CAPACITY) {
                threshold = Integer.MAX_VALUE;
                return old;
            }
            newCap = oldCap << 1;
        } else if (threshold > 0) {
            newCap = threshold;
        } else {
            newCap = 16;
        }
        float ft = (float) newCap * loadFactor;
        newThr = newCap < MAXIMUM_CAPACITY && ft < (float) MAXIMUM_CAPACITY ? (int) ft : Integer.MAX_VALUE;
        Node<K, V>[] bigger = newTable(newCap);
        for (int j = 0; j < oldCap; j++) {
            Node<K, V> e = old[j];
            Node<K, V> loHead = null;
            Node<K, V> loTail = null;
            Node<K, V> hiHead = null;
            Node<K, V> hiTail = null;
            while (e != null) {
                Node<K, V> next = e.next;
                e.next = null;
                if ((e.hash & oldCap) == 0) {
                    if (loTail == null) {
                        loHead = e;
                    } else {
                        loTail.next = e;
                    }
                    loTail = e;
                } else {
                    if (hiTail == null) {
                        hiHead = e;
                    } else {
                        hiTail.next = e;
                    }
                    hiTail = e;
                }
                e = next;
            }
            bigger[j] = loHead;
            bigger[j + oldCap] = hiHead;
        }
        table = bigger;
        threshold = newThr;
        return bigger;
    }

    final Node<K, V> getNode(Object key) {
        Node<K, V>[] tab = table;
        if (tab == null) {
            return null;
        }
        int h = hash(key);
        for (Node<K, V> e = tab[h & (tab.length - 1)]; e != null; e = e.next) {
            if (e.hash == h && (e.key == key || (key != null && key.equals(e.key)))) {
                return e;
            }
        }
        return null;
    }

    Node<K, V> newNode(int hash, K key, V value) {
        return new Node<K, V>(hash, key, value, null);
    }

    void afterNodeAccess(Node<K, V> e) {
    }

    void afterNodeInsertion() {
    }

    void afterNodeRemoval(Node<K, V> e) {
    }

    final V putVal(int h, K key, V value, boolean onlyIfAbsent) {
        Node<K, V>[] tab = table;
        if (tab == null || tab.length == 0) {
            tab = resize();
        }
        int i = h & (tab.length - 1);
        Node<K, V> p = tab[i];
        if (p == null) {
            tab[i] = newNode(h, key, value);
        } else {
            int length = 1;
            while (true) {
                if (p.hash == h && (p.key == key || (key != null && key.equals(p.key)))) {
                    V old = p.value;
                    if (!onlyIfAbsent || old == null) {
                        p.value = value;
                    }
                    afterNodeAccess(p);
                    return old;
                }
                if (p.next == null) {
                    break;
                }
                p = p.next;
                length++;
            }
            p.next = newNode(h, key, value);
            if (length + 1 > LONG_BUCKET && tab.length < MIN_LONG_BUCKET_CAPACITY) {
                resize();
            }
        }
        modCount++;
        if (++size > threshold) {
            resize();
        }
        afterNodeInsertion();
        return null;
    }

    final Node<K, V> removeNode(Object key) {
        Node<K, V>[] tab = table;
        if (tab == null) {
            return null;
        }
        int h = hash(key);
        int i = h & (tab.length - 1);
        Node<K, V> prev = null;
        for (Node<K, V> e = tab[i]; e != null; prev = e, e = e.next) {
            if (e.hash == h && (e.key == key || (key != null && key.equals(e.key)))) {
                if (prev == null) {
                    tab[i] = e.next;
                } else {
                    prev.next = e.next;
                }
                modCount++;
                size--;
                afterNodeRemoval(e);
                return e;
            }
        }
        return null;
    }

    public int size() {
        return size;
    }

    public boolean isEmpty() {
        return size == 0;
    }

    public V get(Object key) {
        Node<K, V> e = getNode(key);
        return e == null ? null : e.value;
    }

    public boolean containsKey(Object key) {
        return getNode(key) != null;
    }

    public boolean containsValue(Object value) {
        for (Node<K, V> e = firstNode(); e != null; e = nextNode(e)) {
            if (Objects.equals(value, e.value)) {
                return true;
            }
        }
        return false;
    }

    public V put(K key, V value) {
        return putVal(hash(key), key, value, false);
    }

    public V putIfAbsent(K key, V value) {
        return putVal(hash(key), key, value, true);
    }

    public void putAll(Map<? extends K, ? extends V> m) {
        putMapEntries(m);
    }

    public V remove(Object key) {
        Node<K, V> e = removeNode(key);
        return e == null ? null : e.value;
    }

    public V getOrDefault(Object key, V defaultValue) {
        Node<K, V> e = getNode(key);
        return e == null ? defaultValue : e.value;
    }

    // A value that does not match leaves the entry as it was: an access-ordered map does not count
    // it as an access.
    public boolean remove(Object key, Object value) {
        Node<K, V> e = getNode(key);
        if (e == null || !Objects.equals(e.value, value)) {
            return false;
        }
        removeNode(key);
        return true;
    }

    public boolean replace(K key, V oldValue, V newValue) {
        Node<K, V> e = getNode(key);
        if (e == null || !Objects.equals(e.value, oldValue)) {
            return false;
        }
        e.value = newValue;
        afterNodeAccess(e);
        return true;
    }

    public V replace(K key, V value) {
        Node<K, V> e = getNode(key);
        if (e == null) {
            return null;
        }
        V old = e.value;
        e.value = value;
        afterNodeAccess(e);
        return old;
    }

    // The actions given to forEach and replaceAll must not change the map: when one does, the method
    // throws ConcurrentModificationException.

    private void checkUnchanged(int expectedModCount) {
        if (modCount != expectedModCount) {
            throw new ConcurrentModificationException();
        }
    }

    // The functions given to the compute methods and merge may change the map (a memo filled
    // recursively through computeIfAbsent, as Java 8 programs do): the result is then stored by a
    // fresh search, as a get before the call and a put or remove after it would.
    private Node<K, V> nodeAfterCall(int expectedModCount, Node<K, V> e, Object key) {
        return modCount == expectedModCount ? e : getNode(key);
    }

    /** Stores the result of a compute method: a new entry, a new value, or (null) no entry. */
    private V store(Node<K, V> e, K key, V value) {
        if (e != null) {
            return update(e, value);
        }
        if (value != null) {
            insertFirst(hash(key), key, value);
        }
        return value;
    }

    /** Sets an existing entry's value, or removes the entry when the value is null. */
    private V update(Node<K, V> e, V value) {
        if (value == null) {
            removeNode(e.key);
        } else {
            e.value = value;
            afterNodeAccess(e);
        }
        return value;
    }

    /**
     * computeIfAbsent, compute and merge grow the table when they start, if an earlier insertion left
     * it over its threshold; they never grow it after they insert.
     */
    private void growBeforeCompute() {
        if (size > threshold || table == null || table.length == 0) {
            resize();
        }
    }

    /**
     * A new key as computeIfAbsent, compute and merge add it: at the head of its bucket (put adds
     * at the tail), the table grown afterwards only when the bucket becomes long.
     */
    private void insertFirst(int h, K key, V value) {
        Node<K, V>[] tab = table;
        int i = h & (tab.length - 1);
        int length = 0;
        for (Node<K, V> p = tab[i]; p != null; p = p.next) {
            length++;
        }
        Node<K, V> node = newNode(h, key, value);
        node.next = tab[i];
        tab[i] = node;
        if (length + 1 >= LONG_BUCKET && tab.length < MIN_LONG_BUCKET_CAPACITY) {
            resize();
        }
        modCount++;
        size++;
        afterNodeInsertion();
    }

    public V computeIfAbsent(K key, java.util.function.Function<? super K, ? extends V> mappingFunction) {
        Objects.requireNonNull(mappingFunction);
        growBeforeCompute();
        Node<K, V> e = getNode(key);
        if (e != null && e.value != null) {
            afterNodeAccess(e);
            return e.value;
        }
        int mc = modCount;
        V v = mappingFunction.apply(key);
        return v == null ? null : store(nodeAfterCall(mc, e, key), key, v);
    }

    public V computeIfPresent(K key, java.util.function.BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        Objects.requireNonNull(remappingFunction);
        Node<K, V> e = getNode(key);
        if (e == null || e.value == null) {
            return null;
        }
        int mc = modCount;
        V v = remappingFunction.apply(key, e.value);
        return store(nodeAfterCall(mc, e, key), key, v);
    }

    public V compute(K key, java.util.function.BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        Objects.requireNonNull(remappingFunction);
        growBeforeCompute();
        Node<K, V> e = getNode(key);
        int mc = modCount;
        V v = remappingFunction.apply(key, e == null ? null : e.value);
        return store(nodeAfterCall(mc, e, key), key, v);
    }

    public V merge(K key, V value, java.util.function.BiFunction<? super V, ? super V, ? extends V> remappingFunction) {
        if (value == null || remappingFunction == null) {
            throw new NullPointerException();
        }
        growBeforeCompute();
        Node<K, V> e = getNode(key);
        if (e == null) {
            insertFirst(hash(key), key, value);
            return value;
        }
        if (e.value == null) {
            return update(e, value);
        }
        int mc = modCount;
        V v = remappingFunction.apply(e.value, value);
        return store(nodeAfterCall(mc, e, key), key, v);
    }

    public void forEach(java.util.function.BiConsumer<? super K, ? super V> action) {
        Objects.requireNonNull(action);
        int mc = modCount;
        for (Node<K, V> e = firstNode(); e != null && modCount == mc; e = nextNode(e)) {
            action.accept(e.key, e.value);
        }
        checkUnchanged(mc);
    }

    public void replaceAll(java.util.function.BiFunction<? super K, ? super V, ? extends V> function) {
        Objects.requireNonNull(function);
        int mc = modCount;
        for (Node<K, V> e = firstNode(); e != null && modCount == mc; e = nextNode(e)) {
            e.value = function.apply(e.key, e.value);
        }
        checkUnchanged(mc);
    }

    public void clear() {
        Node<K, V>[] tab = table;
        modCount++;
        if (tab != null && size > 0) {
            size = 0;
            for (int i = 0; i < tab.length; i++) {
                tab[i] = null;
            }
        }
        clearOrder();
    }

    void clearOrder() {
    }

    /** The first entry in iteration order, or null. */
    Node<K, V> firstNode() {
        Node<K, V>[] tab = table;
        if (tab == null) {
            return null;
        }
        for (int i = 0; i < tab.length; i++) {
            if (tab[i] != null) {
                return tab[i];
            }
        }
        return null;
    }

    /** The entry after e in iteration order, or null. */
    Node<K, V> nextNode(Node<K, V> e) {
        if (e.next != null) {
            return e.next;
        }
        Node<K, V>[] tab = table;
        for (int i = (e.hash & (tab.length - 1)) + 1; i < tab.length; i++) {
            if (tab[i] != null) {
                return tab[i];
            }
        }
        return null;
    }

    /** The entries in iteration order (a snapshot). */
    Object[] entries() {
        Object[] result = new Object[size];
        int n = 0;
        for (Node<K, V> e = firstNode(); e != null; e = nextNode(e)) {
            result[n++] = e;
        }
        return result;
    }

    abstract class HashIterator {
        Node<K, V> next;
        Node<K, V> current;
        int expectedModCount;

        HashIterator() {
            expectedModCount = modCount;
            next = firstNode();
        }

        public final boolean hasNext() {
            return next != null;
        }

        final Node<K, V> nextEntry() {
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            Node<K, V> e = next;
            if (e == null) {
                throw new NoSuchElementException();
            }
            current = e;
            next = nextNode(e);
            return e;
        }

        public final void remove() {
            if (current == null) {
                throw new IllegalStateException();
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            removeNode(current.key);
            current = null;
            expectedModCount = modCount;
        }
    }

    class KeyIterator extends HashIterator implements Iterator<K> {
        public K next() {
            return nextEntry().key;
        }
    }

    class ValueIterator extends HashIterator implements Iterator<V> {
        public V next() {
            return nextEntry().value;
        }
    }

    class EntryIterator extends HashIterator implements Iterator<Map.Entry<K, V>> {
        public Map.Entry<K, V> next() {
            return nextEntry();
        }
    }

    /** What a spliterator over the table hands out: keys, values or the entries themselves. */
    static final int KEYS = 0, VALUES = 1, ENTRIES = 2;

    /** The spliterator of the keys: over the buckets of the table, in iteration order. */
    Spliterator<K> keySpliterator() {
        return new KeySpliterator<K, V>(this, null, 0, -1, 0, 0);
    }

    Spliterator<V> valueSpliterator() {
        return new ValueSpliterator<K, V>(this, null, 0, -1, 0, 0);
    }

    Spliterator<Map.Entry<K, V>> entrySpliterator() {
        return new EntrySpliterator<K, V>(this, null, 0, -1, 0, 0);
    }

    static final class KeySpliterator<K, V> extends NodeSpliterator<K, V, K> {
        KeySpliterator(HashMap<K, V> map, Node<K, V>[] tab, int origin, int fence, int est, int expectedModCount) {
            super(map, KEYS, tab, origin, fence, est, expectedModCount);
        }
    }

    static final class ValueSpliterator<K, V> extends NodeSpliterator<K, V, V> {
        ValueSpliterator(HashMap<K, V> map, Node<K, V>[] tab, int origin, int fence, int est, int expectedModCount) {
            super(map, VALUES, tab, origin, fence, est, expectedModCount);
        }
    }

    static final class EntrySpliterator<K, V> extends NodeSpliterator<K, V, Map.Entry<K, V>> {
        EntrySpliterator(HashMap<K, V> map, Node<K, V>[] tab, int origin, int fence, int est, int expectedModCount) {
            super(map, ENTRIES, tab, origin, fence, est, expectedModCount);
        }
    }

    /**
     * Walks the buckets [index, fence) of the table it binds to at its first use. Until split it
     * knows the map's size; a split halves the bucket range and the estimate of both parts.
     */
    abstract static class NodeSpliterator<K, V, T> implements Spliterator<T> {
        private final HashMap<K, V> map;
        private final int kind;          // KEYS, VALUES or ENTRIES
        private Node<K, V>[] tab;
        private Node<K, V> current;      // the next node of the bucket being walked, or null
        private int index;               // the next bucket to start
        private int fence = -1;          // one past the last bucket; -1 until bound
        private int est;
        private int expectedModCount;

        NodeSpliterator(HashMap<K, V> map, int kind, Node<K, V>[] tab, int origin, int fence, int est,
                        int expectedModCount) {
            this.map = map;
            this.kind = kind;
            this.tab = tab;
            this.index = origin;
            this.fence = fence;
            this.est = est;
            this.expectedModCount = expectedModCount;
        }

        private int fence() {
            if (fence < 0) {
                est = map.size;
                expectedModCount = map.modCount;
                tab = map.table;
                fence = tab == null ? 0 : tab.length;
            }
            return fence;
        }

        @SuppressWarnings("unchecked")
        public Spliterator<T> trySplit() {
            int hi = fence();
            int lo = index;
            int mid = (lo + hi) >>> 1;
            if (lo >= mid || current != null) {
                return null;
            }
            index = mid;
            est >>>= 1;
            return (Spliterator<T>) (kind == KEYS ? new KeySpliterator<K, V>(map, tab, lo, mid, est, expectedModCount)
                : kind == VALUES ? new ValueSpliterator<K, V>(map, tab, lo, mid, est, expectedModCount)
                : new EntrySpliterator<K, V>(map, tab, lo, mid, est, expectedModCount));
        }

        /** The next node of the range, or null at its end. */
        private Node<K, V> advance() {
            while (current == null && index < fence) {
                current = tab[index++];
            }
            Node<K, V> e = current;
            if (e != null) {
                current = e.next;
            }
            return e;
        }

        @SuppressWarnings("unchecked")
        private T element(Node<K, V> e) {
            return (T) (kind == KEYS ? e.key : kind == VALUES ? e.value : e);
        }

        public boolean tryAdvance(java.util.function.Consumer<? super T> action) {
            Objects.requireNonNull(action);
            fence();
            Node<K, V> e = advance();
            if (e == null) {
                return false;
            }
            action.accept(element(e));
            if (map.modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            return true;
        }

        public void forEachRemaining(java.util.function.Consumer<? super T> action) {
            Objects.requireNonNull(action);
            fence();
            for (Node<K, V> e = advance(); e != null; e = advance()) {
                action.accept(element(e));
            }
            if (map.modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
        }

        public long estimateSize() {
            fence();
            return est;
        }

        public int characteristics() {
            return (fence < 0 || est == map.size ? Spliterator.SIZED : 0) | (kind == VALUES ? 0 : Spliterator.DISTINCT);
        }
    }

    class KeySet extends AbstractSet<K> {
        public int size() {
            return size;
        }

        public void clear() {
            HashMap.this.clear();
        }

        public Iterator<K> iterator() {
            return new KeyIterator();
        }

        public Spliterator<K> spliterator() {
            return keySpliterator();
        }

        public boolean contains(Object o) {
            return containsKey(o);
        }

        public boolean remove(Object key) {
            return removeNode(key) != null;
        }
    }

    public Set<K> keySet() {
        Set<K> ks = keySet;
        if (ks == null) {
            ks = new KeySet();
            keySet = ks;
        }
        return ks;
    }

    class Values extends AbstractCollection<V> {
        public int size() {
            return size;
        }

        public void clear() {
            HashMap.this.clear();
        }

        public Iterator<V> iterator() {
            return new ValueIterator();
        }

        public Spliterator<V> spliterator() {
            return valueSpliterator();
        }

        public boolean contains(Object o) {
            return containsValue(o);
        }
    }

    public Collection<V> values() {
        Collection<V> vs = values;
        if (vs == null) {
            vs = new Values();
            values = vs;
        }
        return vs;
    }

    class EntrySet extends AbstractSet<Map.Entry<K, V>> {
        public int size() {
            return size;
        }

        public void clear() {
            HashMap.this.clear();
        }

        public Iterator<Map.Entry<K, V>> iterator() {
            return new EntryIterator();
        }

        public Spliterator<Map.Entry<K, V>> spliterator() {
            return entrySpliterator();
        }

        public boolean contains(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            Node<K, V> candidate = getNode(e.getKey());
            return candidate != null && candidate.equals(e);
        }

        public boolean remove(Object o) {
            if (contains(o)) {
                removeNode(((Map.Entry<?, ?>) o).getKey());
                return true;
            }
            return false;
        }
    }

    public Set<Map.Entry<K, V>> entrySet() {
        Set<Map.Entry<K, V>> es = entrySet;
        if (es == null) {
            es = new EntrySet();
            entrySet = es;
        }
        return es;
    }

    // ---- serialized form: the fields threshold and loadFactor, then the table's capacity, the size
    // and each key and value in iteration order ----

    /** The table length written to a stream: the table's, or the length the first table will have. */
    final int capacity() {
        return table != null ? table.length : threshold > 0 ? threshold : 16;
    }

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        int buckets = capacity();
        s.defaultWriteObject();
        s.writeInt(buckets);
        s.writeInt(size);
        writeEntries(s, size, true);
    }

    /** Writes count keys and their values (keys only when values is false) in iteration order. */
    final void writeEntries(java.io.ObjectOutputStream s, int count, boolean values) throws java.io.IOException {
        int written = 0;
        for (Node<K, V> e = firstNode(); e != null; e = nextNode(e)) {
            s.writeObject(e.key);
            if (values) {
                s.writeObject(e.value);
            }
            written++;
        }
        if (written != count) {
            throw new ConcurrentModificationException();
        }
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        if (!(loadFactor > 0)) {
            throw new java.io.InvalidObjectException("Illegal load factor: " + loadFactor);
        }
        s.readInt();   // the writer's capacity: the table is sized for the mappings instead
        int mappings = s.readInt();
        if (mappings < 0) {
            throw new java.io.InvalidObjectException("Illegal mappings count: " + mappings);
        }
        table = null;
        size = 0;
        threshold = 0;
        readEntries(s, mappings);
    }

    /**
     * Reads count keys and values into this empty map; the table then has the length a table sized
     * for count mappings has. A removeEldestEntry of a subclass is not consulted while reading.
     */
    @SuppressWarnings("unchecked")
    final void readEntries(java.io.ObjectInputStream s, int count) throws java.io.IOException, ClassNotFoundException {
        if (count == 0) {
            return;
        }
        float lf = Math.min(Math.max(0.25f, loadFactor), 4.0f);
        float fc = (float) count / lf + 1.0f;
        int cap = fc < 16 ? 16 : fc >= MAXIMUM_CAPACITY ? MAXIMUM_CAPACITY : tableSizeFor((int) fc);
        // the count comes from the stream: the table grows as the entries arrive rather than being
        // reserved in full for a count no data stands behind
        threshold = Math.min(cap, StreamedElements.PRESIZE_LIMIT);
        reading = true;
        try {
            for (int i = 0; i < count; i++) {
                K key = (K) s.readObject();
                V value = (V) s.readObject();
                putVal(hash(key), key, value, false);
            }
        } finally {
            reading = false;
        }
        growTo(cap);
    }

    /** Doubles the table until it has at least the length a table made for capacity has. */
    final void growTo(int capacity) {
        int cap = tableSizeFor(capacity);
        while (table != null && table.length < cap && table.length < MAXIMUM_CAPACITY) {
            resize();
        }
    }

    /** True while a stream's entries are put: eviction by removeEldestEntry is then off. */
    transient boolean reading;

    @SuppressWarnings("unchecked")
    public Object clone() {
        HashMap<K, V> result;
        try {
            result = (HashMap<K, V>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
        result.table = null;
        result.size = 0;
        result.modCount = 0;
        result.threshold = 0;
        result.entrySet = null;
        result.clearOrder();
        result.putMapEntries(this);
        return result;
    }
}
