package javax.realtime;

import com.vantri.kelvra.lang.LowLevelRTSJ;
import com.vantri.kelvra.lang.ThreadRunner;

/**
 * A thread scheduled by the priority scheduler with real-time priorities, optionally released
 * periodically (waitForNextPeriod), with an initial memory area in which its body runs.
 * Periodic releases follow the real-time clock: release k is at start + k * period; a release whose
 * deadline has passed when waitForNextPeriod is called counts as missed. Cost overrun is measured
 * as the time from a release to the following waitForNextPeriod.
 */
public class RealtimeThread extends Thread implements Schedulable {
    static {
        ThreadRunner.install(new ThreadRunner() {
            protected boolean accepts(Thread t) {
                return t instanceof RealtimeThread;
            }

            protected void runBody(Thread t) {
                ((RealtimeThread) t).runBody();
            }
        });
    }

    private SchedulingParameters scheduling;
    private ReleaseParameters release;
    private MemoryParameters memory;
    private ProcessingGroupParameters group;
    private Scheduler scheduler;
    final MemoryArea initialArea;
    private final Runnable logic;
    /** Whether the thread's body may not load heap references (NoHeapRealtimeThread). */
    final boolean noHeap;

    // Periodic state, in nanoseconds of the real-time clock; owned by the thread itself.
    private final Object periodLock = new Object();
    private boolean periodicStarted;
    private long releaseNanos;
    private int missCount;
    private int overrunCount;
    private boolean descheduled;
    private final AbsoluteTime now = new AbsoluteTime(0, 0, Clock.getRealtimeClock());

    public RealtimeThread() {
        this(null, null, null, null, null, null);
    }

    public RealtimeThread(SchedulingParameters scheduling) {
        this(scheduling, null, null, null, null, null);
    }

    public RealtimeThread(SchedulingParameters scheduling, ReleaseParameters release) {
        this(scheduling, release, null, null, null, null);
    }

    public RealtimeThread(SchedulingParameters scheduling, ReleaseParameters release, MemoryParameters memory,
            MemoryArea area, ProcessingGroupParameters group, Runnable logic) {
        this(scheduling, release, memory, area, group, logic, false);
    }

    RealtimeThread(SchedulingParameters scheduling, ReleaseParameters release, MemoryParameters memory,
            MemoryArea area, ProcessingGroupParameters group, Runnable logic, boolean noHeap) {
        super();
        this.scheduler = Scheduler.getDefaultScheduler();
        this.scheduling = scheduling;
        this.release = release;
        this.memory = memory;
        this.group = group;
        this.logic = logic;
        this.noHeap = noHeap;
        this.initialArea = area != null ? area : RealtimeThread.getCurrentMemoryArea();
        PriorityScheduler ps = PriorityScheduler.instance();
        if (scheduling != null) {
            PriorityScheduler.setPriority0(this, ps.priorityOf(scheduling));
        } else if (Thread.currentThread() instanceof RealtimeThread) {
            PriorityScheduler.setPriority0(this, Thread.currentThread().getPriority());
        }
    }

    public static RealtimeThread currentRealtimeThread() {
        Thread t = Thread.currentThread();
        if (!(t instanceof RealtimeThread)) {
            throw new ClassCastException("the current thread is not a real-time thread");
        }
        return (RealtimeThread) t;
    }

    /** The current thread's allocation area. */
    public static MemoryArea getCurrentMemoryArea() {
        return MemoryArea.canonical(LowLevelRTSJ.getMemoryArea());
    }

    public static int getMemoryAreaStackDepth() {
        return MemoryArea.getMemoryAreaStackDepth();
    }

    /** Entry index of the thread's scope stack, counted from the bottom. */
    public static MemoryArea getOuterMemoryArea(int index) {
        return MemoryArea.canonical(MemoryArea.getOuterMemoryArea0(index));
    }

    public static int getInitialMemoryAreaIndex() {
        return 0;
    }

    public MemoryArea getMemoryArea() {
        return initialArea;
    }

    public void run() {
        if (logic != null) {
            logic.run();
        }
    }

    public synchronized void start() {
        PriorityScheduler ps = PriorityScheduler.instance();
        ps.register(this);
        if (scheduling != null) {
            PriorityScheduler.setPriority0(this, ps.priorityOf(scheduling));
        }
        super.start();
    }

    /** The thread's body: its initial area, its memory limits and its heap access around run(). */
    final void runBody() {
        try {
            if (memory != null) {
                memory.applyTo(this);
            }
            initialArea.runInArea(this);
        } finally {
            PriorityScheduler.instance().unregister(this);
        }
    }

    /** Runs run() itself with the thread's heap access; called inside the initial area. */
    final void runLogic() {
        if (noHeap) {
            LowLevelRTSJ.setIsNoHeapThread(true);
        }
        try {
            run();
        } finally {
            if (noHeap) {
                LowLevelRTSJ.setIsNoHeapThread(false);
            }
        }
    }

    // ---- parameters ----
    public MemoryParameters getMemoryParameters() {
        return memory;
    }

    public ReleaseParameters getReleaseParameters() {
        return release;
    }

    public Scheduler getScheduler() {
        return scheduler;
    }

    public SchedulingParameters getSchedulingParameters() {
        return scheduling;
    }

    public ProcessingGroupParameters getProcessingGroupParameters() {
        return group;
    }

    public void setMemoryParameters(MemoryParameters memory) {
        this.memory = memory;
        if (memory != null && isAlive()) {
            memory.applyTo(this);
        }
    }

    public void setReleaseParameters(ReleaseParameters release) {
        this.release = release;
    }

    public void setScheduler(Scheduler scheduler) {
        if (scheduler == null) {
            throw new IllegalArgumentException("scheduler is null");
        }
        if (!(scheduler instanceof PriorityScheduler)) {
            throw new IllegalArgumentException("unsupported scheduler: " + scheduler.getPolicyName());
        }
        this.scheduler = scheduler;
    }

    public void setSchedulingParameters(SchedulingParameters scheduling) {
        int p = PriorityScheduler.instance().priorityOf(scheduling);
        this.scheduling = scheduling;
        PriorityScheduler.setPriority0(this, p);
    }

    public void setProcessingGroupParameters(ProcessingGroupParameters group) {
        this.group = group;
    }

    // ---- periodic release ----
    private long clockNanos() {
        Clock.getRealtimeClock().getTime(now);
        return now.toNanos();
    }

    private PeriodicParameters periodic() {
        if (!(release instanceof PeriodicParameters)) {
            throw new IllegalThreadStateException("the thread has no periodic parameters");
        }
        return (PeriodicParameters) release;
    }

    /** The first release: the start time of the parameters (relative to now when relative). */
    private void startPeriodic(PeriodicParameters p, boolean interruptible) throws InterruptedException {
        HighResolutionTime start = p.getStart();
        long nowNanos = clockNanos();
        if (start instanceof AbsoluteTime) {
            releaseNanos = start.toNanos();
        } else {
            releaseNanos = nowNanos + start.toNanos();
        }
        periodicStarted = true;
        sleepUntil(releaseNanos, interruptible);
    }

    /**
     * Blocks until the next periodic release. True when the release just ended met its deadline;
     * false when it missed it and no miss handler is set (the next release is then due at once).
     * With a miss handler, a miss releases the handler and the thread waits until
     * schedulePeriodic() is called.
     */
    public static boolean waitForNextPeriod() {
        try {
            return currentRealtimeThread().nextPeriod(false);
        } catch (InterruptedException e) {
            throw new InternalError("uninterruptible wait interrupted");
        }
    }

    public static boolean waitForNextPeriodInterruptible() throws InterruptedException {
        return currentRealtimeThread().nextPeriod(true);
    }

    private boolean nextPeriod(boolean interruptible) throws InterruptedException {
        PeriodicParameters p = periodic();
        if (!periodicStarted) {
            startPeriodic(p, interruptible);
            return true;
        }
        long nowNanos = clockNanos();
        long period = p.getPeriod().toNanos();
        RelativeTime deadlineTime = p.getDeadline();
        long deadline = deadlineTime != null ? deadlineTime.toNanos() : period;
        long cost = p.getCost().toNanos();
        boolean missed = nowNanos > releaseNanos + deadline;
        if (cost > 0 && nowNanos - releaseNanos > cost) {
            overrunCount++;
            AsyncEventHandler overrun = p.getCostOverrunHandler();
            if (overrun != null) {
                overrun.release();
            }
        }
        releaseNanos += period;
        if (missed) {
            missCount++;
            AsyncEventHandler miss = p.getDeadlineMissHandler();
            if (miss == null) {
                return false;
            }
            synchronized (periodLock) {
                descheduled = true;
            }
            miss.release();
            synchronized (periodLock) {
                while (descheduled) {
                    try {
                        periodLock.wait();
                    } catch (InterruptedException e) {
                        if (interruptible) {
                            throw e;
                        }
                    }
                }
            }
            // Rescheduled: the next release is the first one still ahead.
            nowNanos = clockNanos();
            if (releaseNanos < nowNanos) {
                long behind = (nowNanos - releaseNanos) / period + 1;
                releaseNanos += behind * period;
            }
        }
        sleepUntil(releaseNanos, interruptible);
        return true;
    }

    /** Lets a thread that a deadline miss descheduled be released again. */
    public void schedulePeriodic() {
        synchronized (periodLock) {
            descheduled = false;
            periodLock.notifyAll();
        }
    }

    /** Stops periodic release: the thread's next waitForNextPeriod waits for schedulePeriodic. */
    public void deschedulePeriodic() {
        synchronized (periodLock) {
            descheduled = true;
        }
    }

    /** Releases missed so far. */
    int getMissCount() {
        return missCount;
    }

    int getOverrunCount() {
        return overrunCount;
    }

    private void sleepUntil(long targetNanos, boolean interruptible) throws InterruptedException {
        Clock c = Clock.getRealtimeClock();
        long ms = targetNanos / HighResolutionTime.NANOS_PER_MILLI;
        int ns = (int) (targetNanos % HighResolutionTime.NANOS_PER_MILLI);
        synchronized (periodLock) {
            while (true) {
                if (descheduled) {
                    try {
                        periodLock.wait();
                    } catch (InterruptedException e) {
                        if (interruptible) {
                            throw e;
                        }
                    }
                    continue;
                }
                try {
                    if (!LowLevelRTSJ.wait0(periodLock, c, ms, ns, true)) {
                        return;
                    }
                } catch (InterruptedException e) {
                    if (interruptible) {
                        throw e;
                    }
                }
                if (clockNanos() >= targetNanos) {
                    return;
                }
            }
        }
    }

    // ---- sleeping on a clock ----
    public static void sleep(Clock clock, HighResolutionTime time) throws InterruptedException {
        if (time == null) {
            throw new IllegalArgumentException("time is null");
        }
        Clock c = clock != null ? clock : time.getClock();
        Object lock = new Object();
        synchronized (lock) {
            if (time instanceof AbsoluteTime) {
                while (LowLevelRTSJ.wait0(lock, c, time.milli, time.nano, true)) {
                    // woken early: wait on until the time has come
                }
            } else {
                if (time.milli < 0 || time.nano < 0) {
                    throw new IllegalArgumentException("negative time");
                }
                if (time.milli == 0 && time.nano == 0) {
                    return;
                }
                AbsoluteTime end = c.getTime().add((RelativeTime) time);
                while (LowLevelRTSJ.wait0(lock, c, end.milli, end.nano, true)) {
                    // woken early
                }
            }
        }
    }

    public static void sleep(HighResolutionTime time) throws InterruptedException {
        sleep(null, time);
    }

    public void interrupt() {
        super.interrupt();
    }
}
