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
