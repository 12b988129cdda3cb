package com.vantri.kelvra.lang;

import javax.realtime.RelativeTime;

/** The CPU time threads have consumed, read from the operating system's per-thread clocks. */
public final class CpuTime {
    private CpuTime() {
    }

    /** The rate of a cycle counter in cycles per second; -1, as the VM keeps none. */
    public static long getCpuRate() {
        return nativeGetCpuRate();
    }

    /**
     * The CPU time the thread has consumed so far, or null when the thread is not alive or its
     * clock cannot be read.
     */
    public static RelativeTime getCpuTime(Thread thread) {
        if (thread == null) {
            throw new NullPointerException("thread is null");
        }
        RelativeTime time = new RelativeTime();
        return nativeGetAccurateCpuTime(thread, time) ? time : null;
    }

    /** Stores the thread's CPU time into the given time; false when it cannot be read. */
    public static boolean getCpuTime(Thread thread, RelativeTime time) {
        if (thread == null) {
            throw new NullPointerException("thread is null");
        }
        if (time == null) {
            throw new NullPointerException("time is null");
        }
        return nativeGetAccurateCpuTime(thread, time);
    }

    private static native long nativeGetCpuRate();

    private static native boolean nativeGetAccurateCpuTime(Thread thread, RelativeTime time);
}
