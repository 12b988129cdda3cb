package java.util;

/** A hash table with chained buckets; null keys and values are allowed. */
public class HashMap<K, V> implements Map<K, V>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 362498820763181265L;

    static final class Node<K, V> implements Map.Entry<K, V> {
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

        public K getKey() {
            return key;
        }

        public V getValue() {
            return value;
        }

        public V setValue(V newValue) {
            V old = value;
            value = newValue;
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
            return Objects.hashCode(key) ^ Objects.hashCode(value);
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private Node<K, V>[] table;
    private int size;
    private int threshold;
    private final float loadFactor;

    public HashMap(int initialCapacity, float loadFactor) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal initial capacity: " + initialCapacity);
        }
        if (!(loadFactor > 0)) {
            throw new IllegalArgumentException("Illegal load factor: " + loadFactor);
        }
        int capacity = 1;
        while (capacity < initialCapacity && capacity < (1 << 30)) {
            capacity <<= 1;
        }
        this.loadFactor = loadFactor;
        this.table = newTable(capacity);
        this.threshold = (int) (capacity * loadFactor);
    }

    public HashMap(int initialCapacity) {
        this(initialCapacity, 0.75f);
    }

    public HashMap() {
        this(16, 0.75f);
    }

    @SuppressWarnings("unchecked")
    private static <K, V> Node<K, V>[] newTable(int n) {
        return (Node<K, V>[]) new Node<?, ?>[n];
    }

    static int hash(Object key) {
        if (key == null) {
            return 0;
        }
        int h = key.hashCode();
        return h ^ (h >>> 16);
    }

    private Node<K, V> getNode(Object key) {
        int h = hash(key);
        for (Node<K, V> e = table[h & (table.length - 1)]; e != null; e = e.next) {
            if (e.hash == h && (e.key == key || (key != null && key.equals(e.key)))) {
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
        for (int i = 0; i < table.length; i++) {
            for (Node<K, V> e = table[i]; e != null; e = e.next) {
                if (Objects.equals(value, e.value)) {
                    return true;
                }
            }
        }
        return false;
    }

    public V put(K key, V value) {
        Node<K, V> e = getNode(key);
        if (e != null) {
            return e.setValue(value);
        }
        int h = hash(key);
        int i = h & (table.length - 1);
        table[i] = new Node<K, V>(h, key, value, table[i]);
        if (++size > threshold) {
            resize();
        }
        return null;
    }

    private void resize() {
        Node<K, V>[] old = table;
        if (old.length >= (1 << 30)) {
            threshold = Integer.MAX_VALUE;
            return;
        }
        Node<K, V>[] bigger = newTable(old.length * 2);
        for (int i = 0; i < old.length; i++) {
            Node<K, V> e = old[i];
            while (e != null) {
                Node<K, V> next = e.next;
                int j = e.hash & (bigger.length - 1);
                e.next = bigger[j];
                bigger[j] = e;
                e = next;
            }
        }
        table = bigger;
        threshold = (int) (bigger.length * loadFactor);
    }

    public V remove(Object key) {
        int h = hash(key);
        int i = h & (table.length - 1);
        Node<K, V> prev = null;
        for (Node<K, V> e = table[i]; e != null; prev = e, e = e.next) {
            if (e.hash == h && (e.key == key || (key != null && key.equals(e.key)))) {
                if (prev == null) {
                    table[i] = e.next;
                } else {
                    prev.next = e.next;
                }
                size--;
                return e.value;
            }
        }
        return null;
    }

    public void clear() {
        for (int i = 0; i < table.length; i++) {
            table[i] = null;
        }
        size = 0;
    }

    /** The entries in table order (a snapshot). */
    Object[] entries() {
        Object[] result = new Object[size];
        int n = 0;
        for (int i = 0; i < table.length; i++) {
            for (Node<K, V> e = table[i]; e != null; e = e.next) {
                result[n++] = e;
            }
        }
        return result;
    }

    @SuppressWarnings("unchecked")
    public Object clone() {
        HashMap<K, V> copy = new HashMap<K, V>(table.length, loadFactor);
        Object[] all = entries();
        for (int i = all.length - 1; i >= 0; i--) {
            Node<K, V> e = (Node<K, V>) all[i];
            copy.put(e.key, e.value);
        }
        return copy;
    }

    public boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof Map)) {
            return false;
        }
        Map<?, ?> m = (Map<?, ?>) o;
        if (m.size() != size) {
            return false;
        }
        Object[] all = entries();
        for (int i = 0; i < all.length; i++) {
            Node<?, ?> e = (Node<?, ?>) all[i];
            if (!Objects.equals(e.value, m.get(e.key)) || (e.value == null && !m.containsKey(e.key))) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int h = 0;
        Object[] all = entries();
        for (int i = 0; i < all.length; i++) {
            h += all[i].hashCode();
        }
        return h;
    }

    public String toString() {
        StringBuilder sb = new StringBuilder("{");
        Object[] all = entries();
        for (int i = 0; i < all.length; i++) {
            Node<?, ?> e = (Node<?, ?>) all[i];
            if (i > 0) {
                sb.append(", ");
            }
            sb.append(e.key == this ? "(this Map)" : String.valueOf(e.key)).append('=');
            sb.append(e.value == this ? "(this Map)" : String.valueOf(e.value));
        }
        return sb.append('}').toString();
    }
}
