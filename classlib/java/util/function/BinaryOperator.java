package java.util.function;

import java.util.Comparator;

/** An operation on two operands of one type that gives a result of that type. */
@FunctionalInterface
public interface BinaryOperator<T> extends BiFunction<T, T, T> {
    /** The lesser of two operands by the comparator; the first when they compare equal. */
    static <T> BinaryOperator<T> minBy(final Comparator<? super T> comparator) {
        java.util.Objects.requireNonNull(comparator);
        return (a, b) -> comparator.compare(a, b) <= 0 ? a : b;
    }

    /** The greater of two operands by the comparator; the first when they compare equal. */
    static <T> BinaryOperator<T> maxBy(final Comparator<? super T> comparator) {
        java.util.Objects.requireNonNull(comparator);
        return (a, b) -> comparator.compare(a, b) >= 0 ? a : b;
    }
}
