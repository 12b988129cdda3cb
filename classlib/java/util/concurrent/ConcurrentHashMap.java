package java.util.concurrent;

import java.util.Collection;
import java.util.HashMap;
import java.util.Set;
import java.util.Map;

/**
 * A thread-safe hash map that refuses null keys and values. Every operation holds the map's lock
 * for its whole duration, which makes each one atomic.
 */
public class ConcurrentHashMap<K, V> implements ConcurrentMap<K, V>, java.io.Serializable {
    private static final long serialVersionUID = 7249069246763182397L;

    private final HashMap<K, V> map;

    public ConcurrentHashMap() {
        map = new HashMap<K, V>();
    }

    public ConcurrentHashMap(int initialCapacity) {
        map = new HashMap<K, V>(initialCapacity);
    }

    private static void checkNotNull(Object o) {
        if (o == null) {
            throw new NullPointerException();
        }
    }

    public synchronized int size() {
        return map.size();
    }

    public synchronized boolean isEmpty() {
        return map.isEmpty();
    }

    public synchronized boolean containsKey(Object key) {
        checkNotNull(key);
        return map.containsKey(key);
    }

    public synchronized boolean containsValue(Object value) {
        checkNotNull(value);
        return map.containsValue(value);
    }

    public synchronized V get(Object key) {
        checkNotNull(key);
        return map.get(key);
    }

    public synchronized V put(K key, V value) {
        checkNotNull(key);
        checkNotNull(value);
        return map.put(key, value);
    }

    public synchronized V remove(Object key) {
        checkNotNull(key);
        return map.remove(key);
    }

    public synchronized void clear() {
        map.clear();
    }

    public synchronized V putIfAbsent(K key, V value) {
        checkNotNull(key);
        checkNotNull(value);
        V old = map.get(key);
        if (old == null) {
            map.put(key, value);
        }
        return old;
    }

    public synchronized boolean remove(Object key, Object value) {
        checkNotNull(key);
        if (value == null) {
            return false;
        }
        V old = map.get(key);
        if (old != null && old.equals(value)) {
            map.remove(key);
            return true;
        }
        return false;
    }

    public synchronized boolean replace(K key, V oldValue, V newValue) {
        checkNotNull(key);
        checkNotNull(oldValue);
        checkNotNull(newValue);
        V old = map.get(key);
        if (old != null && old.equals(oldValue)) {
            map.put(key, newValue);
            return true;
        }
        return false;
    }

    public synchronized V replace(K key, V value) {
        checkNotNull(key);
        checkNotNull(value);
        return map.containsKey(key) ? map.put(key, value) : null;
    }

    public synchronized V getOrDefault(Object key, V defaultValue) {
        V v = get(key);
        return v != null ? v : defaultValue;
    }

    public synchronized boolean equals(Object o) {
        return o == this || (o instanceof Map && map.equals(o));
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
