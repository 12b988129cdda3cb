package com.vantri.kelvra.lang;

/** What kind of VM runs the program. */
public final class VMInterface {
    private VMInterface() {
    }

    /** Whether the VM was built with debugging checks. */
    public static native boolean isDebug();

    /** Whether the VM was built with profiling. */
    public static native boolean isProfile();

    /** Whether the VM runs Java threads on more than one CPU at a time. */
    public static native boolean isMulticore();

    /** Whether the VM offers a tool interface. */
    public static native boolean hasJVMTI();

    /** The platform the VM was built for, as "os-architecture". */
    public static native String getTarget();

    /** The major version of the Java platform the VM implements. */
    public static native int getMajorVersion();
}
