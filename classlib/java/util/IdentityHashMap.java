package java.util;

import java.util.function.BiConsumer;
import java.util.function.BiFunction;

/**
 * A map that compares keys (and, in containsValue and the entry views, values) by reference.
 * Keys hash by System.identityHashCode into chained buckets; the null key is an ordinary key.
 */
public class IdentityHashMap<K, V> extends AbstractMap<K, V> implements java.io.Serializable, Cloneable {
    private static final long serialVersionUID = 8188218128353913216L;
    private static final int MAX_BUCKETS = 1 << 30;

    private static final class Node<K, V> implements Map.Entry<K, V> {
        final K key;
        V value;
        Node<K, V> next;

        Node(K key, V value, Node<K, V> next) {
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
            V old = value;
            value = v;
            return old;
        }

        public boolean equals(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return e.getKey() == key && e.getValue() == value;
        }

        public int hashCode() {
            return System.identityHashCode(key) ^ System.identityHashCode(value);
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private transient Node<K, V>[] buckets;
    private int size;
    transient int modCount;

    public IdentityHashMap() {
        this(21);
    }

    public IdentityHashMap(int expectedMaxSize) {
        if (expectedMaxSize < 0) {
            throw new IllegalArgumentException("expectedMaxSize is negative: " + expectedMaxSize);
        }
        buckets = newBuckets(capacityFor(expectedMaxSize));
    }

    public IdentityHashMap(Map<? extends K, ? extends V> m) {
        this(Math.max(m.size(), 21));
        putAll(m);
    }

    private static int capacityFor(int expected) {
        int want = expected + expected / 3 + 1;
        int n = 16;
        while (n < want && n < MAX_BUCKETS) {
            n <<= 1;
        }
        return n;
    }

    @SuppressWarnings("unchecked")
    private static <K, V> Node<K, V>[] newBuckets(int n) {
        return (Node<K, V>[]) new Node<?, ?>[n];
    }

    private static int indexOf(Object key, int length) {
        int h = System.identityHashCode(key);
        h ^= h >>> 16;
        return h & (length - 1);
    }

    private Node<K, V> find(Object key) {
        for (Node<K, V> n = buckets[indexOf(key, buckets.length)]; n != null; n = n.next) {
            if (n.key == key) {
                return n;
            }
        }
        return null;
    }

    private void grow() {
        Node<K, V>[] old = buckets;
        if (old.length >= MAX_BUCKETS) {
            return;
        }
        Node<K, V>[] fresh = newBuckets(old.length * 2);
        for (Node<K, V> head : old) {
            Node<K, V> n = head;
            while (n != null) {
                Node<K, V> next = n.next;
                int i = indexOf(n.key, fresh.length);
                n.next = fresh[i];
                fresh[i] = n;
                n = next;
            }
        }
        buckets = fresh;
    }

    public int size() {
        return size;
    }

    public boolean isEmpty() {
        return size == 0;
    }

    public V get(Object key) {
        Node<K, V> n = find(key);
        return n == null ? null : n.value;
    }

    public boolean containsKey(Object key) {
        return find(key) != null;
    }

    public boolean containsValue(Object value) {
        for (Node<K, V> head : buckets) {
            for (Node<K, V> n = head; n != null; n = n.next) {
                if (n.value == value) {
                    return true;
                }
            }
        }
        return false;
    }

    private boolean containsMapping(Object key, Object value) {
        Node<K, V> n = find(key);
        return n != null && n.value == value;
    }

    public V put(K key, V value) {
        Node<K, V> n = find(key);
        if (n != null) {
            return n.setValue(value);
        }
        if (size + 1 > buckets.length - buckets.length / 4) {
            grow();
        }
        int i = indexOf(key, buckets.length);
        buckets[i] = new Node<K, V>(key, value, buckets[i]);
        size++;
        modCount++;
        return null;
    }

    public void putAll(Map<? extends K, ? extends V> m) {
        for (Map.Entry<? extends K, ? extends V> e : m.entrySet()) {
            put(e.getKey(), e.getValue());
        }
    }

    private Node<K, V> unlink(Object key) {
        int i = indexOf(key, buckets.length);
        Node<K, V> prev = null;
        for (Node<K, V> n = buckets[i]; n != null; prev = n, n = n.next) {
            if (n.key == key) {
                if (prev == null) {
                    buckets[i] = n.next;
                } else {
                    prev.next = n.next;
                }
                size--;
                modCount++;
                return n;
            }
        }
        return null;
    }

    public V remove(Object key) {
        Node<K, V> n = unlink(key);
        return n == null ? null : n.value;
    }

    public void clear() {
        Arrays.fill(buckets, null);
        size = 0;
        modCount++;
    }

    public boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (o instanceof IdentityHashMap) {
            IdentityHashMap<?, ?> m = (IdentityHashMap<?, ?>) o;
            if (m.size != size) {
                return false;
            }
            for (Node<K, V> head : buckets) {
                for (Node<K, V> n = head; n != null; n = n.next) {
                    if (!m.containsMapping(n.key, n.value)) {
                        return false;
                    }
                }
            }
            return true;
        }
        return super.equals(o);
    }

    public int hashCode() {
        int h = 0;
        for (Node<K, V> head : buckets) {
            for (Node<K, V> n = head; n != null; n = n.next) {
                h += n.hashCode();
            }
        }
        return h;
    }

    @SuppressWarnings("unchecked")
    public Object clone() {
        try {
            IdentityHashMap<K, V> copy = (IdentityHashMap<K, V>) super.clone();
            copy.keySet = null;
            copy.values = null;
            copy.entrySet = null;
            copy.buckets = newBuckets(buckets.length);
            copy.size = 0;
            copy.modCount = 0;
            for (Node<K, V> head : buckets) {
                for (Node<K, V> n = head; n != null; n = n.next) {
                    copy.put(n.key, n.value);
                }
            }
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    public void forEach(BiConsumer<? super K, ? super V> action) {
        Objects.requireNonNull(action);
        int expected = modCount;
        for (Node<K, V> head : buckets) {
            for (Node<K, V> n = head; n != null; n = n.next) {
                action.accept(n.key, n.value);
                if (modCount != expected) {
                    throw new ConcurrentModificationException();
                }
            }
        }
    }

    public void replaceAll(BiFunction<? super K, ? super V, ? extends V> function) {
        Objects.requireNonNull(function);
        int expected = modCount;
        for (Node<K, V> head : buckets) {
            for (Node<K, V> n = head; n != null; n = n.next) {
                n.value = function.apply(n.key, n.value);
                if (modCount != expected) {
                    throw new ConcurrentModificationException();
                }
            }
        }
    }

    /** Walks the buckets in order; remove unlinks the last node returned. */
    private abstract class Walk<T> implements Iterator<T> {
        private int bucket;
        private Node<K, V> next;
        private Node<K, V> last;
        private int expected = modCount;

        Walk() {
            advance(null);
        }

        private void advance(Node<K, V> from) {
            Node<K, V> n = from == null ? null : from.next;
            while (n == null && bucket < buckets.length) {
                n = buckets[bucket++];
            }
            next = n;
        }

        public boolean hasNext() {
            return next != null;
        }

        Node<K, V> nextNode() {
            if (modCount != expected) {
                throw new ConcurrentModificationException();
            }
            Node<K, V> n = next;
            if (n == null) {
                throw new NoSuchElementException();
            }
            last = n;
            advance(n);
            return n;
        }

        public void remove() {
            if (last == null) {
                throw new IllegalStateException();
            }
            if (modCount != expected) {
                throw new ConcurrentModificationException();
            }
            unlink(last.key);
            last = null;
            expected = modCount;
        }
    }

    /**
     * The spliterator of a view: every view is SIZED until split. An entry it hands out compares by
     * equals.
     */
    private abstract static class ViewSpliterator<K, V, T> extends BucketSpliterator<Node<K, V>, T> {
        private final IdentityHashMap<K, V> map;

        ViewSpliterator(IdentityHashMap<K, V> map, int kind) {
            super(kind, true);
            this.map = map;
        }

        ViewSpliterator(ViewSpliterator<K, V, T> parent, int origin, int fence) {
            super(parent, origin, fence);
            this.map = parent.map;
        }

        Node<K, V>[] table() {
            return map.buckets;
        }

        int mapSize() {
            return map.size;
        }

        int modCount() {
            return map.modCount;
        }

        Node<K, V> next(Node<K, V> node) {
            return node.next;
        }

        boolean emit(Node<K, V> node, java.util.function.Consumer<? super T> action) {
            action.accept(element(node.key, node.value));
            return true;
        }

    }

    /** A view's spliterator, named as Java 8 names it. */
    static final class KeySpliterator<K, V> extends ViewSpliterator<K, V, K> {
        KeySpliterator(IdentityHashMap<K, V> map) {
            super(map, BucketSpliterator.KEYS);
        }

        private KeySpliterator(KeySpliterator<K, V> parent, int origin, int fence) {
            super(parent, origin, fence);
        }

        BucketSpliterator<Node<K, V>, K> part(int origin, int fence) {
            return new KeySpliterator<K, V>(this, origin, fence);
        }
    }

    /** A view's spliterator, named as Java 8 names it. */
    static final class ValueSpliterator<K, V> extends ViewSpliterator<K, V, V> {
        ValueSpliterator(IdentityHashMap<K, V> map) {
            super(map, BucketSpliterator.VALUES);
        }

        private ValueSpliterator(ValueSpliterator<K, V> parent, int origin, int fence) {
            super(parent, origin, fence);
        }

        BucketSpliterator<Node<K, V>, V> part(int origin, int fence) {
            return new ValueSpliterator<K, V>(this, origin, fence);
        }
    }

    /** A view's spliterator, named as Java 8 names it. */
    static final class EntrySpliterator<K, V> extends ViewSpliterator<K, V, Map.Entry<K, V>> {
        EntrySpliterator(IdentityHashMap<K, V> map) {
            super(map, BucketSpliterator.ENTRIES);
        }

        private EntrySpliterator(EntrySpliterator<K, V> parent, int origin, int fence) {
            super(parent, origin, fence);
        }

        BucketSpliterator<Node<K, V>, Map.Entry<K, V>> part(int origin, int fence) {
            return new EntrySpliterator<K, V>(this, origin, fence);
        }
    }

    private transient Set<Map.Entry<K, V>> entrySet;

    private final class EntryIterator extends Walk<Map.Entry<K, V>> {
        public Map.Entry<K, V> next() {
            return nextNode();
        }
    }

    private final class KeyIterator extends Walk<K> {
        public K next() {
            return nextNode().key;
        }
    }

    private final class ValueIterator extends Walk<V> {
        public V next() {
            return nextNode().value;
        }
    }

    private final class EntrySet extends AbstractSet<Map.Entry<K, V>> {
        public Iterator<Map.Entry<K, V>> iterator() {
            return new EntryIterator();
        }

        public int size() {
            return size;
        }

        public Spliterator<Map.Entry<K, V>> spliterator() {
            return new EntrySpliterator<K, V>(IdentityHashMap.this);
        }

        public boolean contains(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return containsMapping(e.getKey(), e.getValue());
        }

        public boolean remove(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            if (!containsMapping(e.getKey(), e.getValue())) {
                return false;
            }
            unlink(e.getKey());
            return true;
        }

        public void clear() {
            IdentityHashMap.this.clear();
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

    private final class KeySet extends AbstractSet<K> {
        public Iterator<K> iterator() {
            return new KeyIterator();
        }

        public int size() {
            return size;
        }

        public Spliterator<K> spliterator() {
            return new KeySpliterator<K, V>(IdentityHashMap.this);
        }

        public boolean contains(Object o) {
            return containsKey(o);
        }

        public boolean remove(Object o) {
            return unlink(o) != null;
        }

        public boolean removeAll(Collection<?> c) {
            Objects.requireNonNull(c);
            boolean changed = false;
            for (Iterator<K> it = iterator(); it.hasNext();) {
                if (c.contains(it.next())) {
                    it.remove();
                    changed = true;
                }
            }
            return changed;
        }

        public boolean retainAll(Collection<?> c) {
            Objects.requireNonNull(c);
            boolean changed = false;
            for (Iterator<K> it = iterator(); it.hasNext();) {
                if (!c.contains(it.next())) {
                    it.remove();
                    changed = true;
                }
            }
            return changed;
        }

        public int hashCode() {
            int h = 0;
            for (K k : this) {
                h += System.identityHashCode(k);
            }
            return h;
        }

        public void clear() {
            IdentityHashMap.this.clear();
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

    private final class Values extends AbstractCollection<V> {
        public Iterator<V> iterator() {
            return new ValueIterator();
        }

        public int size() {
            return size;
        }

        public Spliterator<V> spliterator() {
            return new ValueSpliterator<K, V>(IdentityHashMap.this);
        }

        public boolean contains(Object o) {
            return containsValue(o);
        }

        public boolean remove(Object o) {
            for (Iterator<V> it = iterator(); it.hasNext();) {
                if (it.next() == o) {
                    it.remove();
                    return true;
                }
            }
            return false;
        }

        public void clear() {
            IdentityHashMap.this.clear();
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

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeInt(size);
        for (Node<K, V> head : buckets) {
            for (Node<K, V> n = head; n != null; n = n.next) {
                out.writeObject(n.key);
                out.writeObject(n.value);
            }
        }
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        int n = in.readInt();
        if (n < 0) {
            throw new java.io.StreamCorruptedException("Illegal mappings count: " + n);
        }
        buckets = newBuckets(capacityFor(Math.min(n, StreamedElements.PRESIZE_LIMIT)));   // grows as entries arrive
        for (int i = 0; i < n; i++) {
            put((K) in.readObject(), (V) in.readObject());
        }
    }
}
