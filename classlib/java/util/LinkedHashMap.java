package java.util;

/** A hash map that iterates in insertion order, or in access order (least recently used first). */
public class LinkedHashMap<K, V> extends HashMap<K, V> implements Map<K, V> {
    private static final long serialVersionUID = 3801124242820219131L;

    /** A mapping and its neighbours in iteration order. */
    static class Entry<K, V> extends HashMap.Node<K, V> {
        Entry<K, V> before;
        Entry<K, V> after;

        Entry(int hash, K key, V value) {
            super(hash, key, value, null);
        }
    }

    private transient Entry<K, V> head;
    private transient Entry<K, V> tail;
    final boolean accessOrder;

    public LinkedHashMap(int initialCapacity, float loadFactor) {
        super(initialCapacity, loadFactor);
        accessOrder = false;
    }

    public LinkedHashMap(int initialCapacity) {
        super(initialCapacity);
        accessOrder = false;
    }

    public LinkedHashMap() {
        super();
        accessOrder = false;
    }

    public LinkedHashMap(Map<? extends K, ? extends V> m) {
        super();
        accessOrder = false;
        putMapEntries(m);
    }

    public LinkedHashMap(int initialCapacity, float loadFactor, boolean accessOrder) {
        super(initialCapacity, loadFactor);
        this.accessOrder = accessOrder;
    }

    private void linkLast(Entry<K, V> p) {
        Entry<K, V> last = tail;
        tail = p;
        if (last == null) {
            head = p;
        } else {
            p.before = last;
            last.after = p;
        }
    }

    private void unlink(Entry<K, V> p) {
        Entry<K, V> b = p.before;
        Entry<K, V> a = p.after;
        p.before = null;
        p.after = null;
        if (b == null) {
            head = a;
        } else {
            b.after = a;
        }
        if (a == null) {
            tail = b;
        } else {
            a.before = b;
        }
    }

    HashMap.Node<K, V> newNode(int hash, K key, V value) {
        Entry<K, V> p = new Entry<K, V>(hash, key, value);
        linkLast(p);
        return p;
    }

    public V get(Object key) {
        Node<K, V> e = getNode(key);
        if (e == null) {
            return null;
        }
        afterNodeAccess(e);
        return e.value;
    }

    public V getOrDefault(Object key, V defaultValue) {
        Node<K, V> e = getNode(key);
        if (e == null) {
            return defaultValue;
        }
        afterNodeAccess(e);
        return e.value;
    }

    void afterNodeAccess(HashMap.Node<K, V> e) {
        if (accessOrder && tail != e) {
            Entry<K, V> p = (Entry<K, V>) e;
            unlink(p);
            linkLast(p);
            modCount++;
        }
    }

    void afterNodeInsertion() {
        Entry<K, V> first = head;
        if (first != null && !reading && removeEldestEntry(first)) {
            removeNode(first.key);
        }
    }

    void afterNodeRemoval(HashMap.Node<K, V> e) {
        unlink((Entry<K, V>) e);
    }

    void clearOrder() {
        head = null;
        tail = null;
    }

    Spliterator<K> keySpliterator() {
        return Spliterators.spliterator(keySet(), Spliterator.ORDERED | Spliterator.DISTINCT);
    }

    Spliterator<V> valueSpliterator() {
        return Spliterators.spliterator(values(), Spliterator.ORDERED);
    }

    Spliterator<Map.Entry<K, V>> entrySpliterator() {
        return Spliterators.spliterator(entrySet(), Spliterator.ORDERED | Spliterator.DISTINCT);
    }

    // The views and iterators: the map's, which walk firstNode and nextNode, under this map's names.

    public Set<K> keySet() {
        return keySet != null ? keySet : (keySet = new LinkedKeySet());
    }

    public Collection<V> values() {
        return values != null ? values : (values = new LinkedValues());
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return entrySet != null ? entrySet : (entrySet = new LinkedEntrySet());
    }

    final class LinkedKeySet extends KeySet {
        public Iterator<K> iterator() {
            return new LinkedKeyIterator();
        }
    }

    final class LinkedValues extends Values {
        public Iterator<V> iterator() {
            return new LinkedValueIterator();
        }
    }

    final class LinkedEntrySet extends EntrySet {
        public Iterator<Map.Entry<K, V>> iterator() {
            return new LinkedEntryIterator();
        }
    }

    final class LinkedKeyIterator extends KeyIterator {
    }

    final class LinkedValueIterator extends ValueIterator {
    }

    final class LinkedEntryIterator extends EntryIterator {
    }

    HashMap.Node<K, V> firstNode() {
        return head;
    }

    HashMap.Node<K, V> nextNode(HashMap.Node<K, V> e) {
        return ((Entry<K, V>) e).after;
    }

    /** Whether the eldest entry goes after an insertion; this map never removes it. */
    protected boolean removeEldestEntry(Map.Entry<K, V> eldest) {
        return false;
    }

    public void clear() {
        super.clear();
    }
}
