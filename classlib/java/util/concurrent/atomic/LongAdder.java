package java.util.concurrent.atomic;

/** A long sum that many threads add to with little contention; read with sum(). */
public class LongAdder extends Striped64 implements java.io.Serializable {
    private static final long serialVersionUID = 7249069246863182397L;

    /** The serialized form: the sum. */
    private static class SerializationProxy implements java.io.Serializable {
        private static final long serialVersionUID = 7249069246863182397L;
        private final long value;

        SerializationProxy(LongAdder a) {
            value = a.sum();
        }

        private Object readResolve() {
            LongAdder a = new LongAdder();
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

    public LongAdder() {
    }

    long combine(long current, long x) {
        return current + x;
    }

    long identity() {
        return 0L;
    }

    public void add(long x) {
        update(x);
    }

    public void increment() {
        update(1L);
    }

    public void decrement() {
        update(-1L);
    }

    public long sum() {
        return fold();
    }

    public void reset() {
        resetAll();
    }

    public long sumThenReset() {
        return foldThenReset();
    }

    public String toString() {
        return Long.toString(sum());
    }

    public long longValue() {
        return sum();
    }

    public int intValue() {
        return (int) sum();
    }

    public float floatValue() {
        return (float) sum();
    }

    public double doubleValue() {
        return (double) sum();
    }
}
