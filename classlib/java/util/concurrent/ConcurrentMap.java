package java.util.concurrent;

import java.util.Map;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Function;

/**
 * A map with atomic put-if-absent, conditional remove and replace. Its default methods build the
 * compound operations on those and retry when another thread changed the mapping in between; a
 * map without null values reads a null from get as "absent".
 */
public interface ConcurrentMap<K, V> extends Map<K, V> {
    V putIfAbsent(K key, V value);

    boolean remove(Object key, Object value);

    boolean replace(K key, V oldValue, V newValue);

    V replace(K key, V value);

    default V getOrDefault(Object key, V defaultValue) {
        V v = get(key);
        return v != null ? v : defaultValue;
    }

    default void forEach(BiConsumer<? super K, ? super V> action) {
        if (action == null) {
            throw new NullPointerException();
        }
        for (Map.Entry<K, V> entry : entrySet()) {
            K k;
            V v;
            try {
                k = entry.getKey();
                v = entry.getValue();
            } catch (IllegalStateException gone) {
                continue;
            }
            action.accept(k, v);
        }
    }

    default void replaceAll(final BiFunction<? super K, ? super V, ? extends V> function) {
        if (function == null) {
            throw new NullPointerException();
        }
        forEach(new BiConsumer<K, V>() {
            public void accept(K k, V v) {
                while (!replace(k, v, function.apply(k, v))) {
                    if ((v = get(k)) == null) {
                        break;
                    }
                }
            }
        });
    }

    default V computeIfAbsent(K key, Function<? super K, ? extends V> mappingFunction) {
        if (mappingFunction == null) {
            throw new NullPointerException();
        }
        V v = get(key);
        if (v != null) {
            return v;
        }
        V newValue = mappingFunction.apply(key);
        if (newValue == null) {
            return null;
        }
        v = putIfAbsent(key, newValue);
        return v == null ? newValue : v;
    }

    default V computeIfPresent(K key, BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        if (remappingFunction == null) {
            throw new NullPointerException();
        }
        V oldValue;
        while ((oldValue = get(key)) != null) {
            V newValue = remappingFunction.apply(key, oldValue);
            if (newValue != null) {
                if (replace(key, oldValue, newValue)) {
                    return newValue;
                }
            } else if (remove(key, oldValue)) {
                return null;
            }
        }
        return null;
    }

    default V compute(K key, BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
        if (remappingFunction == null) {
            throw new NullPointerException();
        }
        V oldValue = get(key);
        while (true) {
            V newValue = remappingFunction.apply(key, oldValue);
            if (newValue == null) {
                if (oldValue == null && !containsKey(key)) {
                    return null;
                }
                if (remove(key, oldValue)) {
                    return null;
                }
                oldValue = get(key);
            } else if (oldValue != null) {
                if (replace(key, oldValue, newValue)) {
                    return newValue;
                }
                oldValue = get(key);
            } else if ((oldValue = putIfAbsent(key, newValue)) == null) {
                return newValue;
            }
        }
    }

    default V merge(K key, V value, BiFunction<? super V, ? super V, ? extends V> remappingFunction) {
        if (remappingFunction == null || value == null) {
            throw new NullPointerException();
        }
        V oldValue = get(key);
        while (true) {
            if (oldValue != null) {
                V newValue = remappingFunction.apply(oldValue, value);
                if (newValue != null) {
                    if (replace(key, oldValue, newValue)) {
                        return newValue;
                    }
                } else if (remove(key, oldValue)) {
                    return null;
                }
                oldValue = get(key);
            } else if ((oldValue = putIfAbsent(key, value)) == null) {
                return value;
            }
        }
    }
}
