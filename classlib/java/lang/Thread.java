package java.lang;

import java.security.AccessControlContext;

/**
 * A thread of execution. The VM reads and writes the first sixteen instance words directly
 * (their order is fixed): pendingException (3), internalThread (4-5: the VM's context of the
 * thread), detailErrorMsg (6), name (7), priority (10), flags (11), joined_threads (12: the object
 * whose monitor guards the thread's liveness and on which joiners wait), memoryArea (13),
 * scopeStack (14) and scopeStackTop (15: the thread's stack of memory areas), allocHandler (16),
 * throwOnStop (17), inheritedAccessControlContext (18); words 8, 9 and 13 hold no references.
 *
 * flags: value 1 daemon, 4 started, 8 died (set by the VM when the thread has ended, under the
 * monitor of joined_threads, which it then notifies), 32 suspended.
 */
public class Thread implements Runnable {
    // ---- Words the VM reads and writes ----
    private Object pendingException;
    private long internalThread;
    private Object detailErrorMsg;
    private volatile String name;
    private int cpu;                    // word 8: CPU index passed to start0, -1 for any
    private int spareInt9;              // word 9: kept free, the words after it are fixed
    private int priority;
    private volatile int flags;
    private Object joined_threads;
    private int memoryArea;             // word 13: the VM's scope-stack bookkeeping
    private Object[] scopeStack;
    private int scopeStackTop;
    private Object allocHandler;
    private Throwable throwOnStop;
    // ---- Fields of the class library ----
    private AccessControlContext inheritedAccessControlContext;
    private Runnable target;
    private ThreadGroup group;
    private ClassLoader contextClassLoader;
    private volatile UncaughtExceptionHandler uncaughtExceptionHandler;
    private long tid;
    Object threadLocals;
    volatile Object parkBlocker;
    Object inheritableThreadLocals;     // the table of InheritableThreadLocal values
    long threadLocalRandomSeed;         // ThreadLocalRandom's state; probe 0: not initialised
    int threadLocalRandomProbe;
    int threadLocalRandomSecondarySeed;
    private long startOrder;            // when start() was called, for listing threads in start order

    private static final int FLAG_DAEMON = 0x1;
    private static final int FLAG_STARTED = 0x4;
    private static final int FLAG_DIED = 0x8;
    private static final int FLAG_SUSPENDED = 0x20;

    public static final int MIN_PRIORITY = 1;
    public static final int NORM_PRIORITY = 5;
    public static final int MAX_PRIORITY = 10;

    private static int threadInitNumber;
    private static long threadSeqNumber;
    private static volatile UncaughtExceptionHandler defaultUncaughtExceptionHandler;

    private static synchronized int nextThreadNum() {
        return threadInitNumber++;
    }

    private static synchronized long nextThreadID() {
        return ++threadSeqNumber;
    }

    private static long startSeqNumber;

    private static synchronized long nextStartOrder() {
        return ++startSeqNumber;
    }

    // ---- Natives ----
    public static native Thread currentThread();

    private static native int getNumberOfThreads();

    private static native int getMaxNumberOfThreads();

    private static native Thread nativeGetThreadAt(int i);

    /** 0 started, 1 the maximum thread count is reached, 2 out of memory. */
    private native int start0(boolean daemon, int cpuIndex);

    private native void interrupt0();

    private native boolean interrupted0(boolean clear);

    /** Applies the priority field to the running thread. */
    private native void setPriority0();

    private static native int getMaxPriority();

    public static native void yield();

    private native void suspend0();

    private native void resume0();

    private native int countStackFrames0();

    /** 1 runnable, 2 blocked, 3 waiting, 4 timed waiting, 5 terminated or no thread. */
    private native int getState0();

    // Records t's frames in e and answers e; null when t is not alive. On the calling thread itself
    // this native is the trace's top frame.
    private static native Throwable nativeFillInStackTraceFor(Thread t, Throwable e);

    private native void setNativeName();

    // ---- Construction ----
    public Thread() {
        init(null, null, "Thread-" + nextThreadNum());
    }

    public Thread(Runnable target) {
        init(null, target, "Thread-" + nextThreadNum());
    }

    public Thread(ThreadGroup group, Runnable target) {
        init(group, target, "Thread-" + nextThreadNum());
    }

    public Thread(String name) {
        init(null, null, name);
    }

    public Thread(ThreadGroup group, String name) {
        init(group, null, name);
    }

    public Thread(Runnable target, String name) {
        init(null, target, name);
    }

    public Thread(ThreadGroup group, Runnable target, String name) {
        init(group, target, name);
    }

    public Thread(ThreadGroup group, Runnable target, String name, long stackSize) {
        init(group, target, name);
    }

    /**
     * The Thread object the VM makes for a thread it runs itself (the first thread and attached
     * native threads); the VM has already bound it to the running thread.
     */
    private Thread(boolean daemon) {
        name = "main";
        group = ThreadGroup.mainGroup();
        group.addStarted();
        priority = NORM_PRIORITY;
        flags = (daemon ? FLAG_DAEMON : 0) | FLAG_STARTED;
        joined_threads = new Object();
        cpu = -1;
        tid = nextThreadID();
    }

    private void init(ThreadGroup g, Runnable target, String name) {
        if (name == null) {
            throw new NullPointerException("name cannot be null");
        }
        Thread parent = currentThread();
        if (g == null) {
            g = parent.group != null ? parent.group : ThreadGroup.mainGroup();
        }
        g.addUnstarted();
        this.group = g;
        this.name = name;
        this.target = target;
        this.priority = Math.min(parent.priority, g.getMaxPriority());
        this.flags = parent.flags & FLAG_DAEMON;
        this.contextClassLoader = parent.contextClassLoader;
        this.inheritedAccessControlContext = parent.inheritedAccessControlContext;
        if (parent.inheritableThreadLocals != null) {
            this.inheritableThreadLocals = ThreadLocal.inheritedTable(parent.inheritableThreadLocals);
        }
        this.joined_threads = new Object();
        this.cpu = -1;
        this.tid = nextThreadID();
    }

    // ---- Entry points of the VM ----
    /** The body of a started thread; the VM calls it on the new thread. */
    private void go() {
        // stopped before it ran: the body never starts
        if (throwOnStop == null && !com.vantri.kelvra.lang.ThreadRunner.runIfAccepted(this)) {
            run();
        }
        // (a thread ended by an exception leaves its group in dispatchUncaughtException instead,
        // after the handler has seen it)
        if (group != null) {
            group.threadEnded();
        }
        uncaughtExceptionHandler = null;   // an ended thread has no handler any more
    }

    /** Ends the VM after the last non-daemon thread has ended: runs the shutdown hooks, then halts. */
    private static void exitVM() {
        Shutdown.exit(0);
    }

    /** Hands an exception that ended the thread to its handler; the VM calls it. */
    private void dispatchUncaughtException(Throwable e) {
        try {
            getUncaughtExceptionHandler().uncaughtException(this, e);
        } finally {
            if (group != null) {
                group.threadEnded();
            }
            uncaughtExceptionHandler = null;
        }
    }

    // ---- Life cycle ----
    public synchronized void start() {
        if ((flags & FLAG_STARTED) != 0) {
            throw new IllegalThreadStateException();
        }
        group.threadStarting();
        flags |= FLAG_STARTED;
        startOrder = nextStartOrder();
        int result = start0(isDaemon(), cpu);
        if (result != 0) {
            flags &= ~FLAG_STARTED;
            group.threadStartFailed();
            throw new OutOfMemoryError(result == 1 ? "maximum number of threads reached"
                                                   : "unable to create new native thread");
        }
    }

    public void run() {
        if (target != null) {
            target.run();
        }
    }

    public final boolean isAlive() {
        int f = flags;
        return (f & FLAG_STARTED) != 0 && (f & FLAG_DIED) == 0;
    }

    /** Waits in whole milliseconds on the joined-threads monitor, which a dying thread notifies. */
    public final void join(long millis) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        Object lock = joined_threads;
        synchronized (lock) {
            if (millis == 0) {
                while (isAlive()) {
                    lock.wait(0);
                }
                return;
            }
            // Beyond about 146 years the limit is the same as none; the difference to nanoTime stays exact.
            long span = millis > (Long.MAX_VALUE >> 1) / 1000000L ? Long.MAX_VALUE >> 1 : millis * 1000000L;
            long deadline = System.nanoTime() + span;
            while (isAlive()) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return;
                }
                lock.wait((left + 999999L) / 1000000L);
            }
        }
    }

    /** Java's rounding to whole milliseconds: half a millisecond or more, or any nanos alone, adds one. */
    public final void join(long millis, int nanos) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        if (nanos < 0 || nanos > 999999) {
            throw new IllegalArgumentException("nanosecond timeout value out of range");
        }
        if (nanos >= 500000 || (nanos != 0 && millis == 0)) {
            millis++;
        }
        join(millis);
    }

    public final void join() throws InterruptedException {
        join(0);
    }

    /**
     * Sleeps in the VM (timed waits on a monitor of its own, which nothing can notify); 0 only
     * yields. An interrupt, pending or arriving, ends it with InterruptedException.
     */
    public static native void sleep(long millis) throws InterruptedException;

    /** Java's rounding to whole milliseconds: half a millisecond or more, or any nanos alone, adds one. */
    public static void sleep(long millis, int nanos) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        if (nanos < 0 || nanos > 999999) {
            throw new IllegalArgumentException("nanosecond timeout value out of range");
        }
        if (nanos >= 500000 || (nanos != 0 && millis == 0)) {
            millis++;
        }
        sleep(millis);
    }

    /** Asks the security manager, if any, whether the current thread may modify this thread. */
    public final void checkAccess() {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkAccess(this);
        }
    }

    public void interrupt() {
        if (this != Thread.currentThread()) {
            checkAccess();
        }
        interrupt0();
        // a thread blocked in a channel operation: its channel is closed, a selector woken
        sun.nio.ch.BlockedThreads.interrupted(this);
    }

    public static boolean interrupted() {
        return currentThread().interrupted0(true);
    }

    public boolean isInterrupted() {
        return interrupted0(false);
    }

    /** Never built in: a thread cannot be destroyed without its clean-up. */
    @Deprecated
    public void destroy() {
        throw new NoSuchMethodError();
    }

    @Deprecated
    public final void stop() {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            checkAccess();
            if (this != Thread.currentThread()) {
                security.checkPermission(new RuntimePermission("stopThread"));
            }
        }
        ThreadDeath death = new ThreadDeath();
        if (this == Thread.currentThread()) {
            throw death;   // a thread that stops itself ends at once
        }
        throwOnStop = death;
        interrupt0();
    }

    @Deprecated
    public final synchronized void stop(Throwable obj) {
        throw new UnsupportedOperationException("Thread.stop(Throwable)");
    }

    @Deprecated
    public final void suspend() {
        checkAccess();
        suspend0();
    }

    @Deprecated
    public final void resume() {
        checkAccess();
        resume0();
    }

    @Deprecated
    public int countStackFrames() {
        int f = flags;
        if ((f & FLAG_STARTED) != 0 && (f & FLAG_DIED) == 0 && (f & FLAG_SUSPENDED) == 0) {
            throw new IllegalThreadStateException("this thread is not suspended");
        }
        return countStackFrames0();
    }

    // ---- Properties ----
    public final void setPriority(int newPriority) {
        checkAccess();
        if (newPriority > MAX_PRIORITY || newPriority < MIN_PRIORITY) {
            throw new IllegalArgumentException();
        }
        if (group != null && newPriority > group.getMaxPriority()) {
            newPriority = group.getMaxPriority();
        }
        priority = newPriority;
        setPriority0();
    }

    public final int getPriority() {
        return priority;
    }

    public final synchronized void setName(String name) {
        checkAccess();
        if (name == null) {
            throw new NullPointerException();   // no text here, unlike the constructors' check
        }
        this.name = name;
        if (isAlive()) {
            setNativeName();
        }
    }

    public final String getName() {
        return name;
    }

    public final ThreadGroup getThreadGroup() {
        return isAlive() || (flags & FLAG_STARTED) == 0 ? group : null;
    }

    public final void setDaemon(boolean on) {
        checkAccess();
        if (isAlive()) {
            throw new IllegalThreadStateException();
        }
        flags = on ? (flags | FLAG_DAEMON) : (flags & ~FLAG_DAEMON);
    }

    public final boolean isDaemon() {
        return (flags & FLAG_DAEMON) != 0;
    }

    public long getId() {
        return tid;
    }

    public ClassLoader getContextClassLoader() {
        return contextClassLoader;
    }

    /** Sets the context class loader of a thread that has none yet, without a permission check. */
    void initContextClassLoader(ClassLoader cl) {
        if (contextClassLoader == null) {
            contextClassLoader = cl;
        }
    }

    public void setContextClassLoader(ClassLoader cl) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(new RuntimePermission("setContextClassLoader"));
        }
        contextClassLoader = cl;
    }

    public static native boolean holdsLock(Object obj);

    /** The live threads of the VM's thread table, in table order. */
    static Thread[] liveThreads() {
        int count = getNumberOfThreads();
        Thread[] found = new Thread[count];
        int n = 0;
        for (int i = 0; i < count; i++) {
            Thread t = nativeGetThreadAt(i);
            if (t != null && t.isAlive()) {
                found[n++] = t;
            }
        }
        Thread[] live = new Thread[n];
        System.arraycopy(found, 0, live, 0, n);
        // in the order the threads were started (threads the VM started itself first), as groups list them
        for (int i = 1; i < n; i++) {
            Thread x = live[i];
            int j = i;
            while (j > 0 && live[j - 1].startOrder > x.startOrder) {
                live[j] = live[j - 1];
                j--;
            }
            live[j] = x;
        }
        return live;
    }

    /** The live threads of the current thread's group and its subgroups. */
    public static int activeCount() {
        ThreadGroup g = currentThread().getThreadGroup();
        return g != null ? g.activeCount() : 0;
    }

    public static int enumerate(Thread[] tarray) {
        ThreadGroup g = currentThread().getThreadGroup();
        return g != null ? g.enumerate(tarray) : 0;
    }

    public static java.util.Map<Thread, StackTraceElement[]> getAllStackTraces() {
        Thread[] live = liveThreads();
        java.util.HashMap<Thread, StackTraceElement[]> traces = new java.util.HashMap<Thread, StackTraceElement[]>();
        for (int i = 0; i < live.length; i++) {
            // A thread that ended meanwhile has no frames.
            Throwable t = nativeFillInStackTraceFor(live[i], new Exception());
            traces.put(live[i], t != null ? t.getStackTrace() : new StackTraceElement[0]);
        }
        return traces;
    }

    public static void dumpStack() {
        new Exception("Stack trace").printStackTrace();
    }

    public StackTraceElement[] getStackTrace() {
        if (this == currentThread()) {
            // The trace starts with this method's own frame, as callers that index it expect.
            return new Exception().getStackTrace();
        }
        Throwable t = nativeFillInStackTraceFor(this, new Exception());
        return t == null ? new StackTraceElement[0] : t.getStackTrace();
    }

    public enum State {
        NEW,
        RUNNABLE,
        BLOCKED,
        WAITING,
        TIMED_WAITING,
        TERMINATED
    }

    public State getState() {
        int f = flags;
        if ((f & FLAG_STARTED) == 0) {
            return State.NEW;
        }
        if ((f & FLAG_DIED) != 0) {
            return State.TERMINATED;
        }
        switch (getState0()) {
            case 1:
                return State.RUNNABLE;
            case 2:
                return State.BLOCKED;
            case 3:
                return State.WAITING;
            case 4:
                return State.TIMED_WAITING;
            default:
                return State.TERMINATED;
        }
    }

    public String toString() {
        ThreadGroup g = getThreadGroup();
        return "Thread[" + getName() + "," + getPriority() + "," + (g != null ? g.getName() : "") + "]";
    }

    // ---- Uncaught exceptions ----
    public interface UncaughtExceptionHandler {
        void uncaughtException(Thread t, Throwable e);
    }

    public static void setDefaultUncaughtExceptionHandler(UncaughtExceptionHandler eh) {
        defaultUncaughtExceptionHandler = eh;
    }

    public static UncaughtExceptionHandler getDefaultUncaughtExceptionHandler() {
        return defaultUncaughtExceptionHandler;
    }

    public UncaughtExceptionHandler getUncaughtExceptionHandler() {
        UncaughtExceptionHandler h = uncaughtExceptionHandler;
        if (h != null) {
            return h;
        }
        if ((flags & FLAG_DIED) != 0) {
            return null;   // a terminated thread has left its group
        }
        return group != null ? group : ThreadGroup.mainGroup();
    }

    public void setUncaughtExceptionHandler(UncaughtExceptionHandler eh) {
        uncaughtExceptionHandler = eh;
    }

    protected Object clone() throws CloneNotSupportedException {
        throw new CloneNotSupportedException();
    }
}
