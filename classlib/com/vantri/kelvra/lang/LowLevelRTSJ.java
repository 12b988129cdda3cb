package com.vantri.kelvra.lang;

import java.lang.reflect.Method;
import javax.realtime.Clock;
import javax.realtime.MemoryArea;

/** The VM's thread and memory services for the real-time classes. */
public final class LowLevelRTSJ {
    private LowLevelRTSJ() {
    }

    /** Sets whether the calling thread may load heap references; answers the previous setting. */
    public static native boolean setIsNoHeapThread(boolean noHeap);

    /** The calling thread's current allocation area. */
    public static native MemoryArea getMemoryArea();

    /** Installs (null: removes) the allocation hook of a thread. */
    public static native void setAllocationHandler0(Thread thread, Method handler);

    /** Bytes the object occupies in the heap, in whole blocks. */
    public static native long getObjectSize(Object o);

    /** A share of a collector cycle's work done now; true when the collector did any. */
    public static native boolean partialGC(double fraction);

    /**
     * Waits on the object, whose monitor the caller holds, until notified or until the time on the
     * clock (relative to now, or absolute); false when the time passed.
     */
    public static native boolean wait0(Object o, Clock clock, long millis, int nanos, boolean absolute)
            throws InterruptedException;

    /** Throws the calling thread's pending asynchronous interrupt, if any. */
    public static native void throwPendingAsynchronouslyInterruptedException();
}
