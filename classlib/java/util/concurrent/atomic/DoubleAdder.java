package java.util.concurrent.atomic;

/** A double sum that many threads add to with little contention; read with sum(). */
public class DoubleAdder extends Striped64 implements java.io.Serializable {
    private static final long serialVersionUID = 7249069246863182397L;

    /** The serialized form: the sum. */
    private static class SerializationProxy implements java.io.Serializable {
        private static final long serialVersionUID = 7249069246863182397L;
        private final double value;

        SerializationProxy(DoubleAdder a) {
            value = a.sum();
        }

        private Object readResolve() {
            DoubleAdder a = new DoubleAdder();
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

    public DoubleAdder() {
    }

    long combine(long current, long x) {
        return Double.doubleToRawLongBits(Double.longBitsToDouble(current) + Double.longBitsToDouble(x));
    }

    long identity() {
        return 0L;   // the bits of +0.0
    }

    public void add(double x) {
        update(Double.doubleToRawLongBits(x));
    }

    public double sum() {
        return Double.longBitsToDouble(fold());
    }

    public void reset() {
        resetAll();
    }

    public double sumThenReset() {
        return Double.longBitsToDouble(foldThenReset());
    }

    public String toString() {
        return Double.toString(sum());
    }

    public double doubleValue() {
        return sum();
    }

    public long longValue() {
        return (long) sum();
    }

    public int intValue() {
        return (int) sum();
    }

    public float floatValue() {
        return (float) sum();
    }
}
