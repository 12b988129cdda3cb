package java.util.concurrent.atomic;

import java.util.function.DoubleBinaryOperator;

/**
 * A double value that threads update with an associative, commutative function, with little
 * contention; get() combines the parts.
 */
public class DoubleAccumulator extends Striped64 implements java.io.Serializable {
    private static final long serialVersionUID = 7249069246863182397L;

    private final DoubleBinaryOperator function;
    private final long identity;

    /** The serialized form: the current value, the function and the identity's bits. */
    private static class SerializationProxy implements java.io.Serializable {
        private static final long serialVersionUID = 7249069246863182397L;
        private final double value;
        private final DoubleBinaryOperator function;
        private final long identity;

        SerializationProxy(DoubleAccumulator a) {
            value = a.get();
            function = a.function;
            identity = a.identity;
        }

        private Object readResolve() {
            DoubleAccumulator a = new DoubleAccumulator(function, Double.longBitsToDouble(identity));
            a.base = Double.doubleToRawLongBits(value);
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

    public DoubleAccumulator(DoubleBinaryOperator accumulatorFunction, double identity) {
        this.function = accumulatorFunction;
        this.identity = Double.doubleToRawLongBits(identity);
        base = this.identity;
    }

    long combine(long current, long x) {
        return Double.doubleToRawLongBits(
                function.applyAsDouble(Double.longBitsToDouble(current), Double.longBitsToDouble(x)));
    }

    long identity() {
        return identity;
    }

    public void accumulate(double x) {
        update(Double.doubleToRawLongBits(x));
    }

    public double get() {
        return Double.longBitsToDouble(fold());
    }

    public void reset() {
        resetAll();
    }

    public double getThenReset() {
        return Double.longBitsToDouble(foldThenReset());
    }

    public String toString() {
        return Double.toString(get());
    }

    public double doubleValue() {
        return get();
    }

    public long longValue() {
        return (long) get();
    }

    public int intValue() {
        return (int) get();
    }

    public float floatValue() {
        return (float) get();
    }
}
