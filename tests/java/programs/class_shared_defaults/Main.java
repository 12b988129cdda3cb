import java.util.*;
import java.util.function.*;

public class Main {
    interface Refusing<K, V> extends Map<K, V> {
        default V putIfAbsent(K k, V v) { throw new UnsupportedOperationException("putIfAbsent"); }
        default boolean remove(Object k, Object v) { throw new UnsupportedOperationException("remove2"); }
        default boolean replace(K k, V o, V n) { throw new UnsupportedOperationException("replace3"); }
        default V replace(K k, V v) { throw new UnsupportedOperationException("replace2"); }
        default V computeIfAbsent(K k, Function<? super K, ? extends V> f) { throw new UnsupportedOperationException("computeIfAbsent"); }
        default V computeIfPresent(K k, BiFunction<? super K, ? super V, ? extends V> f) { throw new UnsupportedOperationException("computeIfPresent"); }
        default V compute(K k, BiFunction<? super K, ? super V, ? extends V> f) { throw new UnsupportedOperationException("compute"); }
        default V merge(K k, V v, BiFunction<? super V, ? super V, ? extends V> f) { throw new UnsupportedOperationException("merge"); }
        default void replaceAll(BiFunction<? super K, ? super V, ? extends V> f) { throw new UnsupportedOperationException("replaceAll"); }
        default V put(K k, V v) { throw new UnsupportedOperationException("put"); }
        default V remove(Object k) { throw new UnsupportedOperationException("remove"); }
        default void putAll(Map<? extends K, ? extends V> m) { throw new UnsupportedOperationException("putAll"); }
        default void clear() { throw new UnsupportedOperationException("clear"); }
    }
    static final class Empty<K, V> extends AbstractMap<K, V> implements Refusing<K, V> {
        public Set<Map.Entry<K, V>> entrySet() { return Collections.emptySet(); }
        public V put(K k, V v) { return Refusing.super.put(k, v); }
        public V remove(Object k) { return Refusing.super.remove(k); }
        public void putAll(Map<? extends K, ? extends V> m) { Refusing.super.putAll(m); }
        public void clear() { Refusing.super.clear(); }
    }
    static final class Single<K, V> extends AbstractMap<K, V> implements Refusing<K, V> {
        final K k; final V v;
        Single(K k, V v) { this.k = k; this.v = v; }
        public Set<Map.Entry<K, V>> entrySet() { return Collections.singleton(new SimpleImmutableEntry<>(k, v)); }
        public V put(K k, V v) { return Refusing.super.put(k, v); }
        public V remove(Object k) { return Refusing.super.remove(k); }
        public void putAll(Map<? extends K, ? extends V> m) { Refusing.super.putAll(m); }
        public void clear() { Refusing.super.clear(); }
    }
    static final class View<K, V> extends AbstractMap<K, V> implements Refusing<K, V> {
        final Map<K, V> m;
        View(Map<K, V> m) { this.m = m; }
        public Set<Map.Entry<K, V>> entrySet() { return Collections.unmodifiableMap(m).entrySet(); }
        public V put(K k, V v) { return Refusing.super.put(k, v); }
        public V remove(Object k) { return Refusing.super.remove(k); }
        public void putAll(Map<? extends K, ? extends V> m) { Refusing.super.putAll(m); }
        public void clear() { Refusing.super.clear(); }
    }
    static void tryAll(String name, Map<String, Integer> m) {
        List<Consumer<Map<String, Integer>>> ops = Arrays.asList(
            x -> x.putIfAbsent("a", 1), x -> x.remove("a", 1), x -> x.replace("a", 1, 2), x -> x.replace("a", 1),
            x -> x.computeIfAbsent("a", k -> 1), x -> x.computeIfPresent("a", (k, v) -> v), x -> x.compute("a", (k, v) -> v),
            x -> x.merge("a", 1, Integer::sum), x -> x.replaceAll((k, v) -> v), x -> x.put("a", 1), x -> x.remove("a"),
            x -> x.putAll(new HashMap<>()), x -> x.clear());
        StringBuilder sb = new StringBuilder(name).append(' ').append(m).append(':');
        for (Consumer<Map<String, Integer>> op : ops) {
            try { op.accept(m); sb.append(" ok"); }
            catch (UnsupportedOperationException e) { sb.append(' ').append(e.getMessage()); }
        }
        System.out.println(sb);
    }
    public static void main(String[] a) {
        Map<String, Integer> base = new TreeMap<>(); base.put("x", 1); base.put("y", 2);
        tryAll("empty", new Empty<>());
        tryAll("single", new Single<>("s", 3));
        tryAll("view", new View<>(base));
    }
}
