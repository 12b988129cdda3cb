package java.util;

/** A synchronized hash table that refuses null keys and values. */
public class Hashtable<K, V> extends Dictionary<K, V> implements Map<K, V>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 1421746759512286392L;

    private HashMap<K, V> map;

    public Hashtable(int initialCapacity) {
        map = new HashMap<K, V>(initialCapacity);
    }

    public Hashtable() {
        map = new HashMap<K, V>(11);
    }

    public synchronized int size() {
        return map.size();
    }

    public synchronized boolean isEmpty() {
        return map.isEmpty();
    }

    public synchronized V get(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return map.get(key);
    }

    public synchronized boolean containsKey(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return map.containsKey(key);
    }

    public synchronized boolean containsValue(Object value) {
        if (value == null) {
            throw new NullPointerException();
        }
        return map.containsValue(value);
    }

    public boolean contains(Object value) {
        return containsValue(value);
    }

    public synchronized V put(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        return map.put(key, value);
    }

    public synchronized V remove(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return map.remove(key);
    }

    public synchronized void clear() {
        map.clear();
    }

    public synchronized V getOrDefault(Object key, V defaultValue) {
        V v = get(key);
        return v == null ? defaultValue : v;
    }

    public synchronized void forEach(java.util.function.BiConsumer<? super K, ? super V> action) {
        map.forEach(action);
    }

    public synchronized void replaceAll(final java.util.function.BiFunction<? super K, ? super V, ? extends V> function) {
        Objects.requireNonNull(function);
        map.replaceAll(new java.util.function.BiFunction<K, V, V>() {
            public V apply(K k, V v) {
                return Objects.requireNonNull(function.apply(k, v));
            }
        });
    }

    public synchronized boolean remove(Object key, Object value) {
        Objects.requireNonNull(value);
        return map.remove(Objects.requireNonNull(key), value);
    }

    public synchronized boolean replace(K key, V oldValue, V newValue) {
        Objects.requireNonNull(oldValue);
        Objects.requireNonNull(newValue);
        return map.replace(Objects.requireNonNull(key), oldValue, newValue);
    }

    public synchronized V replace(K key, V value) {
        Objects.requireNonNull(value);
        return map.replace(Objects.requireNonNull(key), value);
    }

    public synchronized V computeIfAbsent(K key, java.util.function.Function<? super K, ? extends V> mappingFunction) {
        return map.computeIfAbsent(Objects.requireNonNull(key), mappingFunction);
    }

    public synchronized V computeIfPresent(K key, java.util.function.BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        return map.computeIfPresent(Objects.requireNonNull(key), remappingFunction);
    }

    public synchronized V compute(K key, java.util.function.BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        return map.compute(Objects.requireNonNull(key), remappingFunction);
    }

    public synchronized V merge(K key, V value, java.util.function.BiFunction<? super V, ? super V, ? extends V> remappingFunction) {
        return map.merge(Objects.requireNonNull(key), value, remappingFunction);
    }

    public synchronized V putIfAbsent(K key, V value) {
        Objects.requireNonNull(value);
        V old = get(key);
        if (old == null) {
            put(key, value);
        }
        return old;
    }

    private static final class SnapshotEnumeration<T> implements Enumeration<T> {
        private final Object[] items;
        private int next;

        SnapshotEnumeration(Object[] items) {
            this.items = items;
        }

        public boolean hasMoreElements() {
            return next < items.length;
        }

        @SuppressWarnings("unchecked")
        public T nextElement() {
            if (next >= items.length) {
                throw new NoSuchElementException();
            }
            return (T) items[next++];
        }
    }

    /** The keys present now; later changes are not reflected. */
    public synchronized Enumeration<K> keys() {
        Object[] entries = map.entries();
        Object[] keys = new Object[entries.length];
        for (int i = 0; i < entries.length; i++) {
            keys[i] = ((Map.Entry<?, ?>) entries[i]).getKey();
        }
        return new SnapshotEnumeration<K>(keys);
    }

    /** The values present now; later changes are not reflected. */
    public synchronized Enumeration<V> elements() {
        Object[] entries = map.entries();
        Object[] values = new Object[entries.length];
        for (int i = 0; i < entries.length; i++) {
            values[i] = ((Map.Entry<?, ?>) entries[i]).getValue();
        }
        return new SnapshotEnumeration<V>(values);
    }

    @SuppressWarnings("unchecked")
    public synchronized Object clone() {
        try {
            Hashtable<K, V> copy = (Hashtable<K, V>) super.clone();
            copy.map = (HashMap<K, V>) map.clone();
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    public synchronized boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        return map.equals(o);
    }

    public synchronized int hashCode() {
        return map.hashCode();
    }

    public synchronized String toString() {
        return map.toString();
    }

    public synchronized void putAll(Map<? extends K, ? extends V> m) {
        for (Map.Entry<? extends K, ? extends V> e : m.entrySet()) {
            put(e.getKey(), e.getValue());
        }
    }

    // The views are those of the backing map: live, but their iteration is not atomic; a caller
    // that iterates while other threads change the map holds the map's lock around the iteration.

    public synchronized Set<K> keySet() {
        return map.keySet();
    }

    public synchronized Collection<V> values() {
        return map.values();
    }

    public synchronized Set<Map.Entry<K, V>> entrySet() {
        return map.entrySet();
    }
}
