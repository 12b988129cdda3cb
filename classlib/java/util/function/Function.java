package java.util.function;

@FunctionalInterface
public interface Function<T, R> {
    R apply(T t);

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
