package java.util.function;

/** A boolean-valued function of two arguments. */
@FunctionalInterface
public interface BiPredicate<T, U> {
    boolean test(T t, U u);

    default BiPredicate<T, U> and(final BiPredicate<? super T, ? super U> other) {
        java.util.Objects.requireNonNull(other);
        return (t, u) -> test(t, u) && other.test(t, u);
    }

    default BiPredicate<T, U> negate() {
        return (t, u) -> !test(t, u);
    }

    default BiPredicate<T, U> or(final BiPredicate<? super T, ? super U> other) {
        java.util.Objects.requireNonNull(other);
        return (t, u) -> test(t, u) || other.test(t, u);
    }
}
