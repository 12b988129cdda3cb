package javax.realtime;

/** Scoped memory in which allocation takes time linear in the object's size. */
public class LTMemory extends ScopedMemory {
    public LTMemory(long size) {
        super(size);
    }

    public LTMemory(long initial, long maximum) {
        super(checkedMaximum(initial, maximum));
    }

    public LTMemory(long initial, long maximum, Runnable logic) {
        super(checkedMaximum(initial, maximum), logic);
    }

    public LTMemory(long size, Runnable logic) {
        super(size, logic);
    }

    public LTMemory(SizeEstimator size) {
        super(size);
    }

    public LTMemory(SizeEstimator size, Runnable logic) {
        super(size, logic);
    }

    public LTMemory(SizeEstimator initial, SizeEstimator maximum) {
        super(checkedMaximum(estimate(initial), estimate(maximum)));
    }

    /** The backing store is taken whole: the maximum, which may not be below the initial size. */
    static long checkedMaximum(long initial, long maximum) {
        if (initial < 0 || maximum < 0) {
            throw new IllegalArgumentException("negative size");
        }
        if (maximum < initial) {
            throw new IllegalArgumentException("maximum below initial size");
        }
        return maximum;
    }

    public String toString() {
        return "LTMemory#" + Integer.toHexString(System.identityHashCode(this));
    }
}
