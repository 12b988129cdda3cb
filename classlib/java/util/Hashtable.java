package java.util;

import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Function;

/**
 * A synchronized hash table that refuses null keys and values. Keys hash by hashCode() into an odd
 * number of buckets ((hash & 0x7FFFFFFF) % buckets); a new entry goes to the head of its bucket,
 * and a full table grows to 2n + 1 buckets, moving the entries bucket by bucket from the last. The
 * enumerations, iterators and toString walk the buckets from the last to the first, so the order
 * of the entries is that of Java's own tables.
 */
public class Hashtable<K, V> extends Dictionary<K, V> implements Map<K, V>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 1421746759512286392L;
    private static final int MAX_BUCKETS = Integer.MAX_VALUE - 8;

    private static final class Entry<K, V> implements Map.Entry<K, V> {
        final int hash;
        final K key;
        V value;
        Entry<K, V> next;

        Entry(int hash, K key, V value, Entry<K, V> next) {
            this.hash = hash;
            this.key = key;
            this.value = value;
            this.next = next;
        }

        public K getKey() {
            return key;
        }

        public V getValue() {
            return value;
        }

        public V setValue(V v) {
            if (v == null) {
                throw new NullPointerException();
            }
            V old = value;
            value = v;
            return old;
        }

        public boolean equals(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return Objects.equals(key, e.getKey()) && Objects.equals(value, e.getValue());
        }

        public int hashCode() {
            return hash ^ Objects.hashCode(value);
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private transient Entry<K, V>[] table;
    private transient int count;
    private int threshold;
    private float loadFactor;
    private transient int modCount;

    public Hashtable(int initialCapacity, float loadFactor) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal Capacity: " + initialCapacity);
        }
        if (loadFactor <= 0 || Float.isNaN(loadFactor)) {
            throw new IllegalArgumentException("Illegal Load: " + loadFactor);
        }
        if (initialCapacity == 0) {
            initialCapacity = 1;
        }
        this.loadFactor = loadFactor;
        table = newTable(initialCapacity);
        threshold = thresholdOf(initialCapacity);
    }

    public Hashtable(int initialCapacity) {
        this(initialCapacity, 0.75f);
    }

    public Hashtable() {
        this(11, 0.75f);
    }

    public Hashtable(Map<? extends K, ? extends V> t) {
        this(Math.max(2 * t.size(), 11), 0.75f);
        putAll(t);
    }

    @SuppressWarnings("unchecked")
    private static <K, V> Entry<K, V>[] newTable(int n) {
        return (Entry<K, V>[]) new Entry<?, ?>[n];
    }

    private int thresholdOf(int buckets) {
        return (int) Math.min(buckets * loadFactor, MAX_BUCKETS + 1);
    }

    private static int bucketOf(int hash, int buckets) {
        return (hash & 0x7FFFFFFF) % buckets;
    }

    private Entry<K, V> find(Object key) {
        int hash = key.hashCode();
        for (Entry<K, V> e = table[bucketOf(hash, table.length)]; e != null; e = e.next) {
            if (e.hash == hash && e.key.equals(key)) {
                return e;
            }
        }
        return null;
    }

    public synchronized int size() {
        return count;
    }

    public synchronized boolean isEmpty() {
        return count == 0;
    }

    public synchronized V get(Object key) {
        Entry<K, V> e = find(key);
        return e == null ? null : e.value;
    }

    public synchronized boolean containsKey(Object key) {
        return find(key) != null;
    }

    public synchronized boolean contains(Object value) {
        if (value == null) {
            throw new NullPointerException();
        }
        for (int i = table.length; i-- > 0;) {
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                if (e.value.equals(value)) {
                    return true;
                }
            }
        }
        return false;
    }

    public boolean containsValue(Object value) {
        return contains(value);
    }

    protected void rehash() {
        Entry<K, V>[] old = table;
        int oldBuckets = old.length;
        int buckets = (oldBuckets << 1) + 1;
        if (buckets - MAX_BUCKETS > 0) {
            if (oldBuckets == MAX_BUCKETS) {
                return;
            }
            buckets = MAX_BUCKETS;
        }
        Entry<K, V>[] fresh = newTable(buckets);
        modCount++;
        threshold = thresholdOf(buckets);
        table = fresh;
        for (int i = oldBuckets; i-- > 0;) {
            Entry<K, V> e = old[i];
            while (e != null) {
                Entry<K, V> next = e.next;
                int b = bucketOf(e.hash, buckets);
                e.next = fresh[b];
                fresh[b] = e;
                e = next;
            }
        }
    }

    private void addEntry(int hash, K key, V value) {
        if (count >= threshold) {
            rehash();
        }
        int b = bucketOf(hash, table.length);
        table[b] = new Entry<K, V>(hash, key, value, table[b]);
        count++;
        modCount++;
    }

    public synchronized V put(K key, V value) {
        if (value == null) {
            throw new NullPointerException();
        }
        Entry<K, V> e = find(key);
        if (e != null) {
            V old = e.value;
            e.value = value;
            return old;
        }
        addEntry(key.hashCode(), key, value);
        return null;
    }

    /** Unlinks the entry of key (when value is given, only when it maps to an equal value). */
    private Entry<K, V> unlink(Object key, Object value, boolean matchValue) {
        int hash = key.hashCode();
        int b = bucketOf(hash, table.length);
        Entry<K, V> prev = null;
        for (Entry<K, V> e = table[b]; e != null; prev = e, e = e.next) {
            if (e.hash == hash && e.key.equals(key)) {
                if (matchValue && !e.value.equals(value)) {
                    return null;
                }
                if (prev == null) {
                    table[b] = e.next;
                } else {
                    prev.next = e.next;
                }
                count--;
                modCount++;
                return e;
            }
        }
        return null;
    }

    public synchronized V remove(Object key) {
        Entry<K, V> e = unlink(key, null, false);
        return e == null ? null : e.value;
    }

    public synchronized void putAll(Map<? extends K, ? extends V> m) {
        for (Map.Entry<? extends K, ? extends V> e : m.entrySet()) {
            put(e.getKey(), e.getValue());
        }
    }

    public synchronized void clear() {
        Arrays.fill(table, null);
        modCount++;
        count = 0;
    }

    @SuppressWarnings("unchecked")
    public synchronized Object clone() {
        try {
            Hashtable<K, V> copy = (Hashtable<K, V>) super.clone();
            copy.table = newTable(table.length);
            for (int i = table.length; i-- > 0;) {
                Entry<K, V> tail = null;
                for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                    Entry<K, V> c = new Entry<K, V>(e.hash, e.key, e.value, null);
                    if (tail == null) {
                        copy.table[i] = c;
                    } else {
                        tail.next = c;
                    }
                    tail = c;
                }
            }
            copy.keySet = null;
            copy.entrySet = null;
            copy.values = null;
            copy.modCount = 0;
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    public synchronized String toString() {
        if (count == 0) {
            return "{}";
        }
        StringBuilder b = new StringBuilder("{");
        for (Iterator<Map.Entry<K, V>> it = entrySet().iterator(); it.hasNext();) {
            Map.Entry<K, V> e = it.next();
            b.append(e.getKey() == this ? "(this Map)" : String.valueOf(e.getKey()));
            b.append('=');
            b.append(e.getValue() == this ? "(this Map)" : String.valueOf(e.getValue()));
            b.append(it.hasNext() ? ", " : "}");
        }
        return b.toString();
    }

    public synchronized boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof Map)) {
            return false;
        }
        Map<?, ?> m = (Map<?, ?>) o;
        if (m.size() != count) {
            return false;
        }
        try {
            for (int i = table.length; i-- > 0;) {
                for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                    if (!e.value.equals(m.get(e.key))) {
                        return false;
                    }
                }
            }
        } catch (ClassCastException | NullPointerException unused) {
            return false;
        }
        return true;
    }

    private transient boolean hashing;   // guards hashCode against a table that holds itself

    public synchronized int hashCode() {
        if (count == 0 || hashing) {
            return 0;
        }
        hashing = true;
        try {
            int h = 0;
            for (int i = table.length; i-- > 0;) {
                for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                    h += e.key.hashCode() ^ e.value.hashCode();
                }
            }
            return h;
        } finally {
            hashing = false;
        }
    }

    // ---- Java 8's map methods, each atomic under the table's lock ----

    public synchronized V getOrDefault(Object key, V defaultValue) {
        V v = get(key);
        return v == null ? defaultValue : v;
    }

    public synchronized void forEach(BiConsumer<? super K, ? super V> action) {
        Objects.requireNonNull(action);
        int expected = modCount;
        // forEach and replaceAll walk the buckets upwards, the enumerations and iterators downwards
        for (int i = 0; i < table.length; i++) {
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                action.accept(e.key, e.value);
                if (expected != modCount) {
                    throw new ConcurrentModificationException();
                }
            }
        }
    }

    public synchronized void replaceAll(BiFunction<? super K, ? super V, ? extends V> function) {
        Objects.requireNonNull(function);
        int expected = modCount;
        for (int i = 0; i < table.length; i++) {
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                e.value = Objects.requireNonNull(function.apply(e.key, e.value));
                if (expected != modCount) {
                    throw new ConcurrentModificationException();
                }
            }
        }
    }

    public synchronized V putIfAbsent(K key, V value) {
        Objects.requireNonNull(value);
        V old = get(key);
        if (old == null) {
            put(key, value);
        }
        return old;
    }

    public synchronized boolean remove(Object key, Object value) {
        Objects.requireNonNull(value);
        return unlink(key, value, true) != null;
    }

    public synchronized boolean replace(K key, V oldValue, V newValue) {
        Objects.requireNonNull(oldValue);
        Objects.requireNonNull(newValue);
        Entry<K, V> e = find(key);
        if (e == null || !e.value.equals(oldValue)) {
            return false;
        }
        e.value = newValue;
        return true;
    }

    public synchronized V replace(K key, V value) {
        Objects.requireNonNull(value);
        Entry<K, V> e = find(key);
        if (e == null) {
            return null;
        }
        V old = e.value;
        e.value = value;
        return old;
    }

    public synchronized V computeIfAbsent(K key, Function<? super K, ? extends V> mappingFunction) {
        Objects.requireNonNull(mappingFunction);
        return Map.super.computeIfAbsent(key, mappingFunction);
    }

    public synchronized V computeIfPresent(K key, BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        Objects.requireNonNull(remappingFunction);
        return Map.super.computeIfPresent(key, remappingFunction);
    }

    public synchronized V compute(K key, BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        Objects.requireNonNull(remappingFunction);
        return Map.super.compute(key, remappingFunction);
    }

    public synchronized V merge(K key, V value, BiFunction<? super V, ? super V, ? extends V> remappingFunction) {
        Objects.requireNonNull(remappingFunction);
        // A null value is no error here: it is given to the function for a present key and adds
        // nothing for an absent one.
        Entry<K, V> e = find(key);
        if (e == null) {
            if (value != null) {
                put(key, value);
            }
            return value;
        }
        V newValue = remappingFunction.apply(e.value, value);
        if (newValue == null) {
            remove(key);
        } else {
            put(key, newValue);
        }
        return newValue;
    }

    // ---- Walks: enumerations and the views' iterators ----

    private static final int KEYS = 0;
    private static final int VALUES = 1;
    private static final int ENTRIES = 2;

    /** Walks the buckets from the last; as an iterator it is fail-fast and removes. */
    private final class Enumerator<T> implements Enumeration<T>, Iterator<T> {
        private final int kind;
        private final boolean iterator;
        private final Entry<K, V>[] walked = table;
        private int bucket = walked.length;
        private Entry<K, V> entry;
        private Entry<K, V> last;
        private int expected = modCount;

        Enumerator(int kind, boolean iterator) {
            this.kind = kind;
            this.iterator = iterator;
        }

        public boolean hasMoreElements() {
            while (entry == null && bucket > 0) {
                entry = walked[--bucket];
            }
            return entry != null;
        }

        @SuppressWarnings("unchecked")
        public T nextElement() {
            if (!hasMoreElements()) {
                throw new NoSuchElementException("Hashtable Enumerator");
            }
            Entry<K, V> e = entry;
            last = e;
            entry = e.next;
            return (T) (kind == KEYS ? e.key : kind == VALUES ? e.value : e);
        }

        public boolean hasNext() {
            return hasMoreElements();
        }

        public T next() {
            if (modCount != expected) {
                throw new ConcurrentModificationException();
            }
            return nextElement();
        }

        public void remove() {
            if (!iterator) {
                throw new UnsupportedOperationException();
            }
            if (last == null) {
                throw new IllegalStateException("Hashtable Enumerator");
            }
            synchronized (Hashtable.this) {
                if (modCount != expected) {
                    throw new ConcurrentModificationException();
                }
                if (unlink(last.key, null, false) == null) {
                    throw new ConcurrentModificationException();
                }
                expected = modCount;
                last = null;
            }
        }
    }

    public synchronized Enumeration<K> keys() {
        return count == 0 ? Collections.<K>emptyEnumeration() : new Enumerator<K>(KEYS, false);
    }

    public synchronized Enumeration<V> elements() {
        return count == 0 ? Collections.<V>emptyEnumeration() : new Enumerator<V>(VALUES, false);
    }

    /** The iterator of a view: none over an empty table. */
    private synchronized <T> Iterator<T> iterator(int kind) {
        return count == 0 ? Collections.<T>emptyIterator() : new Enumerator<T>(kind, true);
    }

    // The views are live and lock the table for each operation (as synchronized collections over the
    // table); a caller that iterates while other threads change the table holds the table's lock
    // around the iteration.

    private transient Set<K> keySet;
    private transient Set<Map.Entry<K, V>> entrySet;
    private transient Collection<V> values;

    public Set<K> keySet() {
        if (keySet == null) {
            keySet = new Collections.SynchronizedSet<K>(new KeySet(), this);
        }
        return keySet;
    }

    public Collection<V> values() {
        if (values == null) {
            values = new Collections.SynchronizedCollection<V>(new ValueCollection(), this);
        }
        return values;
    }

    public Set<Map.Entry<K, V>> entrySet() {
        if (entrySet == null) {
            entrySet = new Collections.SynchronizedSet<Map.Entry<K, V>>(new EntrySet(), this);
        }
        return entrySet;
    }

    private final class KeySet extends AbstractSet<K> {
        public Iterator<K> iterator() {
            return Hashtable.this.<K>iterator(KEYS);
        }

        public int size() {
            return Hashtable.this.size();
        }

        public boolean contains(Object o) {
            return containsKey(o);
        }

        public boolean remove(Object o) {
            synchronized (Hashtable.this) {
                return unlink(o, null, false) != null;
            }
        }

        public void clear() {
            Hashtable.this.clear();
        }
    }

    private final class ValueCollection extends AbstractCollection<V> {
        public Iterator<V> iterator() {
            return Hashtable.this.<V>iterator(VALUES);
        }

        public int size() {
            return Hashtable.this.size();
        }

        public boolean contains(Object o) {
            return containsValue(o);
        }

        public void clear() {
            Hashtable.this.clear();
        }
    }

    private final class EntrySet extends AbstractSet<Map.Entry<K, V>> {
        public Iterator<Map.Entry<K, V>> iterator() {
            return Hashtable.this.<Map.Entry<K, V>>iterator(ENTRIES);
        }

        public int size() {
            return Hashtable.this.size();
        }

        public boolean contains(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            synchronized (Hashtable.this) {
                Entry<K, V> mine = e.getKey() == null ? null : find(e.getKey());
                return mine != null && mine.equals(e);
            }
        }

        public boolean remove(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            if (e.getKey() == null || e.getValue() == null) {
                return false;
            }
            synchronized (Hashtable.this) {
                return unlink(e.getKey(), e.getValue(), true) != null;
            }
        }

        public void clear() {
            Hashtable.this.clear();
        }
    }

    // ---- Serialized form: threshold and loadFactor, the bucket count, the entry count, then the
    // keys and values ----

    private synchronized void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeInt(table.length);
        out.writeInt(count);
        // the entries from the last bucket to the first, each chain from its end, as Java writes
        // them: a reader that puts each entry at the head of its chain rebuilds the same chains
        Object[] pairs = new Object[2 * count];
        int n = 0;
        for (int i = 0; i < table.length; i++) {
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                pairs[n++] = e.key;
                pairs[n++] = e.value;
            }
        }
        while (n > 0) {
            n -= 2;
            out.writeObject(pairs[n]);
            out.writeObject(pairs[n + 1]);
        }
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (loadFactor <= 0 || Float.isNaN(loadFactor)) {
            throw new java.io.StreamCorruptedException("Illegal Load: " + loadFactor);
        }
        int origLength = in.readInt();
        int elements = in.readInt();
        if (elements < 0) {
            throw new java.io.StreamCorruptedException("Illegal # of Elements: " + elements);
        }
        // room for the entries with a little slack, odd, and no more buckets than the writer had; the
        // load factor counts here only between a quarter and four, so the table stays in proportion
        // to the entries whatever the stream says
        float lf = Math.min(Math.max(0.25f, loadFactor), 4.0f);
        int length = (int) (elements * 1.05f / lf) + 3;
        if (length > elements && (length & 1) == 0) {
            length--;
        }
        if (origLength > 0 && length > origLength) {
            length = origLength;
        }
        if (length < 1) {
            length = 1;
        }
        // the counts come from the stream: the entries are gathered first (storage growing as they
        // arrive), then the table is made, so a damaged count reserves nothing ahead of its data
        if (elements > (Integer.MAX_VALUE - 8) / 2) {
            throw new java.io.StreamCorruptedException("Illegal # of Elements: " + elements);
        }
        Object[] pairs = StreamedElements.readArray(in, 2 * elements, 0);
        table = newTable(length);
        threshold = thresholdOf(length);
        count = 0;
        for (int i = 0; i < 2 * elements; i += 2) {
            K key = (K) pairs[i];
            V value = (V) pairs[i + 1];
            if (key == null || value == null) {
                throw new java.io.StreamCorruptedException();
            }
            if (find(key) != null) {
                throw new java.io.StreamCorruptedException();
            }
            int hash = key.hashCode();
            int b = bucketOf(hash, length);
            table[b] = new Entry<K, V>(hash, key, value, table[b]);
            count++;
        }
    }
}
