package com.vantri.kelvra.lang;

/**
 * The VM scheduler's controls: recording of scheduling events, the priority bands in which the
 * scheduler ages ready threads or treats priorities alike, and per-thread adjustments.
 */
public final class Scheduler {
    private Scheduler() {
    }

    /**
     * Starts recording the scheduler events of the mask into the array (null: stops); answers
     * the bytes written into the array of the recording this one replaces.
     */
    public static int recordTo(byte[] buffer, int eventMask) {
        return recordTo0(buffer, eventMask);
    }

    /** Records a user event of the given kind with a text. */
    public static void recordUserEvent(int kind, String text) {
        recordUserEvent0(kind, text);
    }

    /**
     * With true the calling thread keeps exactly its priority while ready; with false the
     * scheduler may raise it within the bands below.
     */
    public static void useStrictPriority(boolean strict) {
        useStrictPriority0(strict);
    }

    /** Sets (-1: only reads) the top of the band in which ready threads age; answers the old top. */
    public static int setMaxNonStrictPriority(int priority) {
        return setMaxNonStrictPriority0(priority);
    }

    /** Sets (-1: only reads) the top of the band treated as one priority; answers the old top. */
    public static int setMaxIgnorePriority(int priority) {
        return setMaxIgnorePriority0(priority);
    }

    /**
     * Ranks a thread just below (-1), at (0) or just above (1) the others of its priority;
     * answers the previous value, Integer.MIN_VALUE for a thread that is not alive.
     */
    public static int microAdjustPriority(Thread thread, int adjust) {
        return microAdjustPriority0(thread, adjust);
    }

    /** Makes a thread the last to run among those of its priority while the flag is set. */
    public static void setLeastEligible(Thread thread, boolean leastEligible) {
        setLeastEligible0(thread, leastEligible);
    }

    /** Breaks the blocking system call a thread is in, if any. */
    public static void interruptBlockingIO(Thread thread) {
        interruptBlockingIO0(thread);
    }

    private static native int recordTo0(byte[] buffer, int eventMask);

    private static native void recordUserEvent0(int kind, String text);

    private static native void useStrictPriority0(boolean strict);

    private static native int setMaxNonStrictPriority0(int priority);

    private static native int setMaxIgnorePriority0(int priority);

    private static native int microAdjustPriority0(Thread thread, int adjust);

    private static native void setLeastEligible0(Thread thread, boolean leastEligible);

    private static native void interruptBlockingIO0(Thread thread);
}
