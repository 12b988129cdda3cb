package java.util.concurrent.atomic;

import java.util.function.LongBinaryOperator;

/**
 * A long value that threads update with an associative, commutative function, with little
 * contention; get() combines the parts.
 */
public class LongAccumulator extends Striped64 implements java.io.Serializable {
    private static final long serialVersionUID = 7249069246863182397L;

    private final LongBinaryOperator function;
    private final long identity;

    /** The serialized form: the current value, the function and the identity. */
    private static class SerializationProxy implements java.io.Serializable {
        private static final long serialVersionUID = 7249069246863182397L;
        private final long value;
        private final LongBinaryOperator function;
        private final long identity;

        SerializationProxy(LongAccumulator a) {
            value = a.get();
            function = a.function;
            identity = a.identity;
        }

        private Object readResolve() {
            LongAccumulator a = new LongAccumulator(function, identity);
            a.base = value;
            return a;
        }
    }

    private Object writeReplace() {
        return new SerializationProxy(this);
    }

    /** Refused: the class is written as its proxy. */
    private void readObject(java.io.ObjectInputStream s) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Proxy required");
    }

    public LongAccumulator(LongBinaryOperator accumulatorFunction, long identity) {
        this.function = accumulatorFunction;
        this.identity = identity;
        base = identity;
    }

    long combine(long current, long x) {
        return function.applyAsLong(current, x);
    }

    long identity() {
        return identity;
    }

    public void accumulate(long x) {
        update(x);
    }

    public long get() {
        return fold();
    }

    public void reset() {
        resetAll();
    }

    public long getThenReset() {
        return foldThenReset();
    }

    public String toString() {
        return Long.toString(get());
    }

    public long longValue() {
        return get();
    }

    public int intValue() {
        return (int) get();
    }

    public float floatValue() {
        return (float) get();
    }

    public double doubleValue() {
        return (double) get();
    }
}
