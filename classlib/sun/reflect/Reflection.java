package sun.reflect;

/** Stack inspection for callers. */
public class Reflection {
    private Reflection() {
    }

    /** The class of the method that called the method calling this one (reflection frames skipped). */
    @CallerSensitive
    public static native Class<?> getCallerClass();

    /** The class of the method the given number of frames up (0 is this method itself). */
    @Deprecated
    public static native Class<?> getCallerClass(int depth);

    public static native int getClassAccessFlags(Class<?> c);
}
