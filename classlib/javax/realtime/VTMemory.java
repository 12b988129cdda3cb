package javax.realtime;

/** Scoped memory without a bound on allocation time; here allocated as LTMemory is. */
public class VTMemory extends ScopedMemory {
    public VTMemory(long size) {
        super(size);
    }

    public VTMemory(long initial, long maximum) {
        super(LTMemory.checkedMaximum(initial, maximum));
    }

    public VTMemory(long initial, long maximum, Runnable logic) {
        super(LTMemory.checkedMaximum(initial, maximum), logic);
    }

    public VTMemory(long size, Runnable logic) {
        super(size, logic);
    }

    public VTMemory(SizeEstimator size) {
        super(size);
    }

    public VTMemory(SizeEstimator size, Runnable logic) {
        super(size, logic);
    }

    public String toString() {
        return "VTMemory#" + Integer.toHexString(System.identityHashCode(this));
    }
}
