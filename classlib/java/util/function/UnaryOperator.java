package java.util.function;

@FunctionalInterface
public interface UnaryOperator<T> extends Function<T, T> {
    static <T> UnaryOperator<T> identity() {
        @SuppressWarnings("unchecked")
        UnaryOperator<T> f = (UnaryOperator<T>) UnaryOperatorIdentity.INSTANCE;
        return f;
    }
}

/** The one operator UnaryOperator.identity() answers. */
final class UnaryOperatorIdentity implements UnaryOperator<Object> {
    static final UnaryOperatorIdentity INSTANCE = new UnaryOperatorIdentity();

    public Object apply(Object t) {
        return t;
    }
}
