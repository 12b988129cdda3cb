package sun.misc;

/** Facts about the garbage collector for the class library. */
public class GC {
    private GC() {
    }

    /**
     * Milliseconds since the collector last inspected every object. The VM's collector works all
     * the time, so this is the time since it started.
     */
    public static native long maxObjectInspectionAge();
}
