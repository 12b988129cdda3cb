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
}
