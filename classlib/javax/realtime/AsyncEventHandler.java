package javax.realtime;

/**
 * Code run when an event it handles fires. Each release raises the pending fire count; a server
 * thread of the handler's priority runs handleAsyncEvent() once per pending fire. The server thread
 * starts with the first release and serves the handler for its whole life.
 */
public class AsyncEventHandler implements Schedulable {
    private SchedulingParameters scheduling;
    private ReleaseParameters release;
    private MemoryParameters memory;
    private ProcessingGroupParameters group;
    private Scheduler scheduler;
    private final MemoryArea area;
    private final Runnable logic;
    private final boolean noHeap;
    private boolean daemon = true;
    private final int priority;

    private final Object fireLock = new Object();
    private int fireCount;
    private RealtimeThread server;

    public AsyncEventHandler() {
        this(null, null, null, null, null, false, null);
    }

    public AsyncEventHandler(Runnable logic) {
        this(null, null, null, null, null, false, logic);
    }

    public AsyncEventHandler(boolean noHeap) {
        this(null, null, null, null, null, noHeap, null);
    }

    public AsyncEventHandler(boolean noHeap, Runnable logic) {
        this(null, null, null, null, null, noHeap, logic);
    }

    public AsyncEventHandler(SchedulingParameters scheduling, ReleaseParameters release, MemoryParameters memory,
            MemoryArea area, ProcessingGroupParameters group, Runnable logic) {
        this(scheduling, release, memory, area, group, false, logic);
    }

    public AsyncEventHandler(SchedulingParameters scheduling, ReleaseParameters release, MemoryParameters memory,
            MemoryArea area, ProcessingGroupParameters group, boolean noHeap) {
        this(scheduling, release, memory, area, group, noHeap, null);
    }

    public AsyncEventHandler(SchedulingParameters scheduling, ReleaseParameters release, MemoryParameters memory,
            MemoryArea area, ProcessingGroupParameters group, boolean noHeap, Runnable logic) {
        this.scheduling = scheduling;
        this.release = release;
        this.memory = memory;
        this.group = group;
        this.logic = logic;
        this.noHeap = noHeap;
        this.scheduler = Scheduler.getDefaultScheduler();
        MemoryArea current = RealtimeThread.getCurrentMemoryArea();
        this.area = area != null ? area : current;
        if (noHeap && this.area instanceof HeapMemory) {
            throw new IllegalArgumentException("a no-heap handler cannot run in heap memory");
        }
        PriorityScheduler ps = PriorityScheduler.instance();
        if (scheduling != null) {
            priority = ps.priorityOf(scheduling);
        } else if (Thread.currentThread() instanceof RealtimeThread) {
            priority = Thread.currentThread().getPriority();
        } else {
            priority = ps.getNormPriority();
        }
    }

    // ---- fire counts ----
    protected int getAndClearPendingFireCount() {
        synchronized (fireLock) {
            int n = fireCount;
            fireCount = 0;
            return n;
        }
    }

    protected int getAndDecrementPendingFireCount() {
        synchronized (fireLock) {
            int n = fireCount;
            if (n > 0) {
                fireCount = n - 1;
            }
            return n;
        }
    }

    protected int getAndIncrementPendingFireCount() {
        synchronized (fireLock) {
            return fireCount++;
        }
    }

    protected int getPendingFireCount() {
        synchronized (fireLock) {
            return fireCount;
        }
    }

    /** Runs the logic given at construction; subclasses override it with their own. */
    public void handleAsyncEvent() {
        if (logic != null) {
            logic.run();
        }
    }

    /** Serves every pending fire; the server thread calls it. */
    public final void run() {
        while (getAndDecrementPendingFireCount() > 0) {
            try {
                handleAsyncEvent();
            } catch (Throwable t) {
                Thread.UncaughtExceptionHandler h = Thread.getDefaultUncaughtExceptionHandler();
                if (h != null) {
                    h.uncaughtException(Thread.currentThread(), t);
                } else {
                    t.printStackTrace();
                }
            }
        }
    }

    /** One release: counts the fire and wakes the server thread (started on the first release). */
    void release() {
        RealtimeThread s;
        synchronized (fireLock) {
            fireCount++;
            fireLock.notifyAll();
            s = server;
        }
        if (s == null) {
            startServer();
        }
    }

    private void startServer() {
        synchronized (fireLock) {
            if (server != null) {
                return;
            }
            server = newServer();
        }
        server.start();
    }

    RealtimeThread newServer() {
        final AsyncEventHandler handler = this;
        Runnable body = new Runnable() {
            public void run() {
                handler.serve();
            }
        };
        RealtimeThread t = noHeap
                ? new NoHeapRealtimeThread(new PriorityParameters(priority), null, memory, area, group, body)
                : new RealtimeThread(new PriorityParameters(priority), null, memory, area, group, body);
        t.setDaemon(daemon);
        return t;
    }

    /** The server thread's loop: waits for fires and serves them. */
    final void serve() {
        while (true) {
            synchronized (fireLock) {
                while (fireCount == 0) {
                    try {
                        fireLock.wait();
                    } catch (InterruptedException e) {
                        // the handler serves on
                    }
                }
            }
            run();
        }
    }

    public boolean isDaemon() {
        return daemon;
    }

    public void setDaemon(boolean on) {
        synchronized (fireLock) {
            if (server != null) {
                throw new IllegalThreadStateException("the handler's thread runs");
            }
            daemon = on;
        }
    }

    // ---- parameters ----
    public MemoryArea getMemoryArea() {
        return area;
    }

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
    }

    public void setReleaseParameters(ReleaseParameters release) {
        this.release = release;
    }

    public void setScheduler(Scheduler scheduler) {
        if (!(scheduler instanceof PriorityScheduler)) {
            throw new IllegalArgumentException("unsupported scheduler");
        }
        this.scheduler = scheduler;
    }

    public void setSchedulingParameters(SchedulingParameters scheduling) {
        int p = PriorityScheduler.instance().priorityOf(scheduling);
        this.scheduling = scheduling;
        RealtimeThread s;
        synchronized (fireLock) {
            s = server;
        }
        if (s != null) {
            PriorityScheduler.setPriority0(s, p);
        }
    }

    public void setProcessingGroupParameters(ProcessingGroupParameters group) {
        this.group = group;
    }
}
