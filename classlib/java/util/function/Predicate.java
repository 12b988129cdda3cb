package java.util.function;

@FunctionalInterface
public interface Predicate<T> {
    boolean test(T t);

    default Predicate<T> negate() {
        final Predicate<T> p = this;
        return new Predicate<T>() {
            public boolean test(T t) {
                return !p.test(t);
            }
        };
    }

    default Predicate<T> and(final Predicate<? super T> other) {
        java.util.Objects.requireNonNull(other);
        final Predicate<T> p = this;
        return new Predicate<T>() {
            public boolean test(T t) {
                return p.test(t) && other.test(t);
            }
        };
    }

    default Predicate<T> or(final Predicate<? super T> other) {
        java.util.Objects.requireNonNull(other);
        final Predicate<T> p = this;
        return new Predicate<T>() {
            public boolean test(T t) {
                return p.test(t) || other.test(t);
            }
        };
    }

    static <T> Predicate<T> isEqual(final Object targetRef) {
        if (targetRef == null) {
            return new Predicate<T>() {
                public boolean test(T t) {
                    return t == null;
                }
            };
        }
        return new Predicate<T>() {
            public boolean test(T t) {
                return targetRef.equals(t);
            }
        };
    }
}
