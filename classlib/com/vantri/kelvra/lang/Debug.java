package com.vantri.kelvra.lang;

/**
 * The VM's own debugging services: unbuffered printing to standard error that bypasses java.io,
 * dumps of Java stacks, classes and constant pools, heap statistics and a report of why the
 * objects of a class are still reachable. Everything is written to standard error.
 */
public final class Debug {
    private Debug() {
    }

    // ---- printing through the VM's 256-byte output buffer ----

    /** Appends the string's characters (their low 8 bits); a newline or a full buffer writes it. */
    public static native void native_print(String s);

    /** Appends a newline when there is room, then writes and empties the buffer. */
    public static native void native_println();

    /**
     * Formats the value with a printf format that holds exactly one conversion for its type (for
     * int and long: d i u x X o, and c for int; for float and double: e E f F g G a A) and appends
     * the result. Any other format throws IllegalArgumentException.
     */
    public static native void native_print(String format, int value);

    public static native void native_print(String format, long value);

    public static native void native_print(String format, float value);

    public static native void native_print(String format, double value);

    /** Appends at most len characters of the array from off, never beyond its end. */
    public static native void native_print(char[] chars, int off, int len);

    /** The message after a wall-clock stamp "ssss.uuuuuu ", then the buffer is written. */
    public static native void nativePrintWithTimeStamp(String message);

    // ---- stacks, classes and constant pools ----

    public static native void nativePrintStackTrace(Throwable t);

    /** The Java stack of the calling thread, slot by slot. */
    public static native void nativeDumpStack();

    /** The Java stack of a live thread; for null, the state and stack of every thread. */
    public static native void nativeDumpStackOf(Thread t);

    /** The VM's view of a class: state, flags, superclasses, interfaces, layout and members. */
    public static native void nativeDumpClass(Class<?> c);

    /** The class's constant pool, entry by entry. */
    public static native void nativeDumpConstantPool(Class<?> c);

    // ---- heap ----

    public static native int nativeGetNumberOfBlocks();

    /** The longest free range known, in bytes. */
    public static native long nativeGetMaxFreeRangeSize();

    public static native int nativeGetNumberOfFreeRanges();

    /**
     * Counts the free ranges. When stats is not null (it must have 32 elements), element i counts
     * the ranges of at most 2^i blocks not counted by a smaller i, and element 31 receives the
     * longest length.
     */
    public static native int nativeGetFreeRangeStats(int[] stats);

    /** Whether the allocator builds every array as a block tree. */
    public static native void nativeForceTreeArrays(boolean on);

    /** The tree depth of an array, 0 for a contiguous one. */
    public static native int nativeGetArrayDepth(Object array);

    /** For every object of exactly this class, the chain of blocks that keeps it reachable. */
    public static native void showReachability0(Class<?> c);

    /** The short form of showReachability0. */
    public static native void showReferencesToClass0(Class<?> c);

    // ---- threads ----

    public static native int nativeGetThreadPoolSize();

    /** The VM's index of a live thread, -1 when it is not alive. */
    public static native int nativeGetVMThreadId(Thread t);

    /** The Linux thread id of a live thread, -1 when it is not alive. */
    public static native int nativeGetSystemThreadId(Thread t);

    /** The thread that owns the object's monitor, null when it is free. */
    public static native Thread nativeGetOwner(Object o);

    public static native long nativeGetRawHighPrecisionTime();

    /** The C stack of the calling thread, at most 100 frames. */
    public static native void nativeDumpNativeStack();

    // ---- times of a thread in time-stamp-counter ticks (0 for a thread that is not alive) ----

    /** Ticks since the thread started, less its waits for the CPU. */
    public static native long nativeGetTotalExecutionTime(Thread t);

    /** The total execution time less the time accounted apart. */
    public static native long nativeGetExecutionTime(Thread t);

    public static native long nativeGetGarbageCollectionTime(Thread t);

    public static native long nativeGetInterpreterTime(Thread t);

    /** The VM's start (monotonic clock, nanoseconds). */
    public static native long nativeGetStartTime();

    /** Per class: the heap blocks its objects use. */
    public static native void dumpHeapUse0();

    // ---- more on threads ----

    /**
     * For every thread (at most the arrays' length): its Thread, the method it runs and the kind
     * (0 running, 1 waiting in Object.wait, 2 sleeping, with the method that called wait or sleep).
     */
    public static native void nativeFillMethodList(Thread[] threads, Object[] methods, int[] kinds);

    /** The Method or Constructor of a method from nativeFillMethodList; null for null. */
    public static native java.lang.reflect.Member nativeGetMember(Object method);

    /** The address of the VM's record of a live thread, 0 when it is not alive. */
    public static native long nativeGetThread(Thread t);

    /** The OS priority a live thread runs at; Integer.MIN_VALUE when it is not alive. */
    public static native int nativeGetThreadNativePriority(Thread t);

    // ---- trace events, verification and what this VM does not keep ----

    /** Records nothing; returns true. */
    public static native boolean nativeTraceEvent(int kind, String text);

    /** Verifies the class's bytecode now. */
    public static native void verify(Class<?> c);

    /** No effect: this VM has no debug levels. */
    public static native void native_setDebugLevel(int level);

    /** Always 0. */
    public static native int native_getDebugLevel();

    /** No effect. */
    public static native void native_setDebugGroups(String groups);

    /** No effect. */
    public static native void native_printDebugGroups();

    /** No effect: no profile is kept. */
    public static native void nativeDumpProfile(String file);

    /** No effect. */
    public static native void nativeDumpProfileViaNet(int port);

    /** No effect. */
    public static native void nativeResetProfile();

    /** No effect: allocations are not traced. */
    public static native void nativePrintTracedAllocs();
}
