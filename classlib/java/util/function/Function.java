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
        @SuppressWarnings("unchecked")
        Function<T, T> f = (Function<T, T>) FunctionIdentity.INSTANCE;
        return f;
    }
}

/** The one function Function.identity() answers. */
final class FunctionIdentity implements Function<Object, Object> {
    static final FunctionIdentity INSTANCE = new FunctionIdentity();

    public Object apply(Object t) {
        return t;
    }
}
