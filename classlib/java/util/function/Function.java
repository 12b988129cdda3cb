package java.util.function;

/** A function of one argument. */
@FunctionalInterface
public interface Function<T, R> {
    R apply(T t);

    default <V> Function<V, R> compose(final Function<? super V, ? extends T> before) {
        java.util.Objects.requireNonNull(before);
        final Function<T, R> second = this;
        return new Function<V, R>() {
            public R apply(V v) {
                return second.apply(before.apply(v));
            }
        };
    }

    default <V> Function<T, V> andThen(final Function<? super R, ? extends V> after) {
        java.util.Objects.requireNonNull(after);
        final Function<T, R> first = this;
        return new Function<T, V>() {
            public V apply(T t) {
                return after.apply(first.apply(t));
            }
        };
    }

    static <T> Function<T, T> identity() {
        return new Function<T, T>() {
            public T apply(T t) {
                return t;
            }
        };
    }
}
