package com.vantri.kelvra.lang;

/**
 * The VM's figures behind java.lang.management that the management table does not give: started
 * threads, collections, monitors, user-mode CPU time, and the setting of the verbose flags.
 */
public final class Management {
    /** The verbose flag of class loading ("[Loaded ...]" lines). */
    public static final int VERBOSE_CLASS = 1;
    /** The verbose flag of the collector. */
    public static final int VERBOSE_GC = 2;

    /** The frame number of a monitor entered through JNI MonitorEnter (lockedMonitors). */
    public static final int NO_FRAME = -1;

    private Management() {
    }

    /** Makes the peak count the live count. */
    public static native void resetPeakThreadCount();

    /** Every thread started since the VM began. */
    public static native long startedThreadCount();

    /** Sets or clears the flag (VERBOSE_CLASS or VERBOSE_GC). */
    public static native void setVerbose(int flag, boolean on);

    /** The collection cycles the collector has finished. */
    public static native long collectionCount();

    /** The milliseconds the collector has worked, whichever thread paid for the work. */
    public static native long collectionTime();

    /** The object whose monitor the thread waits to enter or waits on; null when none or not alive. */
    public static native Object blockingObject(Thread thread);

    /**
     * The nanoseconds of CPU time the thread has spent in user mode, in steps of the kernel's clock
     * tick; -1 when the thread is not alive or its figures cannot be read.
     */
    public static native long threadUserTime(Thread thread);

    /**
     * The monitors the thread holds through its frames: each object in locks with the number of its
     * frame counted from the bottom of the thread's stack trace (0 the outermost) in frames, the
     * frames from the top down and in a frame the latest entered first; after them the monitors
     * entered through JNI MonitorEnter, with the frame number NO_FRAME. Answers the count, 0 when
     * the thread is not alive; a count beyond the arrays' lengths asks for longer arrays.
     */
    public static native int lockedMonitors(Thread thread, Object[] locks, int[] frames);

    /**
     * The ownable synchronizers the thread holds: the instances of type (a class that declares the
     * field exclusiveOwnerThread) and of its subclasses whose owner is the thread, found by a walk
     * over the heap, in synchronizers. Answers the count; a count beyond the array's length asks
     * for a longer array.
     */
    public static native int ownedSynchronizers(Thread thread, Class<?> type, Object[] synchronizers);

    /** The thread that owns the object's monitor; null when none. */
    public static native Thread monitorOwner(Object object);
}
