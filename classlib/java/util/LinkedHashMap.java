package java.util;

/** A hash map that iterates in insertion order, or in access order (least recently used first). */
public class LinkedHashMap<K, V> extends HashMap<K, V> implements Map<K, V> {
    private static final long serialVersionUID = 3801124242820219131L;

    static final class LinkedNode<K, V> extends HashMap.Node<K, V> {
        LinkedNode<K, V> before;
        LinkedNode<K, V> after;

        LinkedNode(int hash, K key, V value) {
            super(hash, key, value, null);
        }
    }

    private transient LinkedNode<K, V> head;
    private transient LinkedNode<K, V> tail;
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

    private void linkLast(LinkedNode<K, V> p) {
        LinkedNode<K, V> last = tail;
        tail = p;
        if (last == null) {
            head = p;
        } else {
            p.before = last;
            last.after = p;
        }
    }

    private void unlink(LinkedNode<K, V> p) {
        LinkedNode<K, V> b = p.before;
        LinkedNode<K, V> a = p.after;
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
        LinkedNode<K, V> p = new LinkedNode<K, V>(hash, key, value);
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
            LinkedNode<K, V> p = (LinkedNode<K, V>) e;
            unlink(p);
            linkLast(p);
            modCount++;
        }
    }

    void afterNodeInsertion() {
        LinkedNode<K, V> first = head;
        if (first != null && !reading && removeEldestEntry(first)) {
            removeNode(first.key);
        }
    }

    void afterNodeRemoval(HashMap.Node<K, V> e) {
        unlink((LinkedNode<K, V>) e);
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

    HashMap.Node<K, V> firstNode() {
        return head;
    }

    HashMap.Node<K, V> nextNode(HashMap.Node<K, V> e) {
        return ((LinkedNode<K, V>) e).after;
    }

    /** Whether the eldest entry goes after an insertion; this map never removes it. */
    protected boolean removeEldestEntry(Map.Entry<K, V> eldest) {
        return false;
    }

    public void clear() {
        super.clear();
    }
}
