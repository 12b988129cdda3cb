package java.util.function;

/** An operation that takes one argument and returns nothing. */
@FunctionalInterface
public interface Consumer<T> {
    void accept(T t);

    default Consumer<T> andThen(final Consumer<? super T> after) {
        java.util.Objects.requireNonNull(after);
        final Consumer<T> first = this;
        return new Consumer<T>() {
            public void accept(T t) {
                first.accept(t);
                after.accept(t);
            }
        };
    }
}
