package sun.misc;

/** The VM's answers to the class library about the calling thread. */
public class VM {
    private VM() {
    }

    /**
     * The defining loader of the innermost method on the stack whose class was not defined by the
     * boot loader (reflection accessor classes passed over), or null.
     */
    public static native ClassLoader latestUserDefinedLoader();

    /** The number of final references the collector has found and not yet handed on. */
    public static native int getFinalRefCount();

    /** The largest value getFinalRefCount has had. */
    public static native int getPeakFinalRefCount();

    /** Adds n (which may be negative) to the final-reference count, raising the peak with it. */
    public static native void addFinalRefCount(int n);
}
