package java.util.concurrent.locks;

import sun.misc.Unsafe;

/**
 * Blocking primitives for synchronizers: each thread holds one permit; park consumes it or blocks
 * until unpark gives it, the thread is interrupted, the time passes, or spuriously. A parked thread
 * is blocked in the VM's scheduler and costs nothing while it waits.
 */
public class LockSupport {
    private static final Unsafe UNSAFE = Unsafe.getUnsafe();
    private static final long PARK_BLOCKER;

    static {
        try {
            PARK_BLOCKER = UNSAFE.objectFieldOffset(Thread.class.getDeclaredField("parkBlocker"));
        } catch (NoSuchFieldException e) {
            throw new Error(e);
        }
    }

    private LockSupport() {
    }

    private static void setBlocker(Thread t, Object blocker) {
        UNSAFE.putObject(t, PARK_BLOCKER, blocker);
    }

    public static void unpark(Thread thread) {
        if (thread != null) {
            UNSAFE.unpark(thread);
        }
    }

    public static void park(Object blocker) {
        Thread t = Thread.currentThread();
        setBlocker(t, blocker);
        UNSAFE.park(false, 0L);
        setBlocker(t, null);
    }

    public static void parkNanos(Object blocker, long nanos) {
        if (nanos > 0) {
            Thread t = Thread.currentThread();
            setBlocker(t, blocker);
            UNSAFE.park(false, nanos);
            setBlocker(t, null);
        }
    }

    public static void parkUntil(Object blocker, long deadline) {
        Thread t = Thread.currentThread();
        setBlocker(t, blocker);
        UNSAFE.park(true, deadline);
        setBlocker(t, null);
    }

    public static Object getBlocker(Thread t) {
        if (t == null) {
            throw new NullPointerException();
        }
        return UNSAFE.getObjectVolatile(t, PARK_BLOCKER);
    }

    public static void park() {
        UNSAFE.park(false, 0L);
    }

    public static void parkNanos(long nanos) {
        if (nanos > 0) {
            UNSAFE.park(false, nanos);
        }
    }

    public static void parkUntil(long deadline) {
        UNSAFE.park(true, deadline);
    }
}
