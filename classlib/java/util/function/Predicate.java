package java.util.function;

@FunctionalInterface
public interface Predicate<T> {
    boolean test(T t);

    default Predicate<T> negate() {
        return t -> !test(t);
    }

    default Predicate<T> and(final Predicate<? super T> other) {
        java.util.Objects.requireNonNull(other);
        return t -> test(t) && other.test(t);
    }

    default Predicate<T> or(final Predicate<? super T> other) {
        java.util.Objects.requireNonNull(other);
        return t -> test(t) || other.test(t);
    }

    static <T> Predicate<T> isEqual(final Object targetRef) {
        if (targetRef == null) {
            return java.util.Objects::isNull;
        }
        return t -> targetRef.equals(t);
    }
}
