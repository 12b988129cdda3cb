package java.util.concurrent;

import java.util.ArrayList;
import java.util.Collection;
import java.util.List;

/**
 * An executor service for fork-join tasks. All tasks of a pool wait in one deque: tasks forked by
 * a worker go to the front (so a worker runs the newest fork first and joins find their task
 * near the front), tasks submitted from outside go to the back. Up to parallelism worker threads
 * are started on demand; a worker that joins a task helps by running queued tasks.
 */
public class ForkJoinPool extends AbstractExecutorService {
    private static final int MAX_CAP = 0x7fff;
    private static final int RUNNING = 0;
    private static final int SHUTDOWN = 1;
    private static final int STOP = 2;
    private static final int TERMINATED = 3;

    /** Creates the worker threads of a pool. */
    public static interface ForkJoinWorkerThreadFactory {
        ForkJoinWorkerThread newThread(ForkJoinPool pool);
    }

    /** A way for a task to block that lets the pool know (this pool does not compensate). */
    public static interface ManagedBlocker {
        boolean block() throws InterruptedException;

        boolean isReleasable();
    }

    /** Workers of the default factory. */
    static final class DefaultForkJoinWorkerThreadFactory implements ForkJoinWorkerThreadFactory {
        public final ForkJoinWorkerThread newThread(ForkJoinPool pool) {
            return new ForkJoinWorkerThread(pool);
        }
    }

    public static final ForkJoinWorkerThreadFactory defaultForkJoinWorkerThreadFactory =
        new DefaultForkJoinWorkerThreadFactory();

    private static int poolNumberSequence;

    private static synchronized int nextPoolId() {
        return ++poolNumberSequence;
    }

    static final ForkJoinPool common;
    private static final int commonParallelism;

    static {
        int par = -1;
        String pp = System.getProperty("java.util.concurrent.ForkJoinPool.common.parallelism");
        if (pp != null) {
            try {
                par = Integer.parseInt(pp);
            } catch (NumberFormatException ignore) {
                par = -1;
            }
        }
        if (par < 0 && (par = Runtime.getRuntime().availableProcessors() - 1) <= 0) {
            par = 1;
        }
        if (par > MAX_CAP) {
            par = MAX_CAP;
        }
        commonParallelism = par;
        common = new ForkJoinPool(par, defaultForkJoinWorkerThreadFactory, null, false,
                                  "ForkJoinPool.commonPool-worker-");
    }

    private final Object lock = new Object();
    private final LinkedBlockingDeque<ForkJoinTask<?>> queue = new LinkedBlockingDeque<ForkJoinTask<?>>();
    private final ArrayList<ForkJoinWorkerThread> workers = new ArrayList<ForkJoinWorkerThread>();
    private final int parallelism;
    private final ForkJoinWorkerThreadFactory factory;
    private final Thread.UncaughtExceptionHandler ueh;
    private final boolean asyncMode;
    final String workerNamePrefix;
    private int nextWorkerNumber = 1;
    private int idle;                         // workers waiting for a task
    private int active;                       // workers running a task
    private long stealCount;
    private int runState = RUNNING;

    public ForkJoinPool() {
        this(Math.min(MAX_CAP, Runtime.getRuntime().availableProcessors()), defaultForkJoinWorkerThreadFactory,
             null, false);
    }

    public ForkJoinPool(int parallelism) {
        this(parallelism, defaultForkJoinWorkerThreadFactory, null, false);
    }

    public ForkJoinPool(int parallelism, ForkJoinWorkerThreadFactory factory, Thread.UncaughtExceptionHandler handler,
                        boolean asyncMode) {
        this(parallelism, factory, handler, asyncMode, "ForkJoinPool-" + nextPoolId() + "-worker-");
    }

    private ForkJoinPool(int parallelism, ForkJoinWorkerThreadFactory factory, Thread.UncaughtExceptionHandler handler,
                         boolean asyncMode, String workerNamePrefix) {
        if (parallelism <= 0 || parallelism > MAX_CAP) {
            throw new IllegalArgumentException();
        }
        if (factory == null) {
            throw new NullPointerException();
        }
        this.parallelism = parallelism;
        this.factory = factory;
        this.ueh = handler;
        this.asyncMode = asyncMode;
        this.workerNamePrefix = workerNamePrefix;
    }

    public static ForkJoinPool commonPool() {
        return common;
    }

    public static int getCommonPoolParallelism() {
        return commonParallelism;
    }

    // ---- Queue and workers ----

    /** Queues a task (a worker's fork at the front) and starts a worker when none is idle. */
    final void push(ForkJoinTask<?> task, boolean fromWorker) {
        if (task == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            if (runState != RUNNING) {
                throw new RejectedExecutionException();
            }
        }
        if (fromWorker && !asyncMode) {
            queue.addFirst(task);
        } else {
            queue.addLast(task);
        }
        ensureWorker();
    }

    private void ensureWorker() {
        ForkJoinWorkerThread w = null;
        synchronized (lock) {
            if (idle > 0 || workers.size() >= parallelism || runState != RUNNING) {
                return;
            }
            try {
                w = factory.newThread(this);
            } catch (Throwable ex) {
                w = null;
            }
            if (w == null) {
                return;
            }
            workers.add(w);
            if (ueh != null) {
                w.setUncaughtExceptionHandler(ueh);
            }
            w.poolIndex = workers.size() - 1;
        }
        w.start();
    }

    final String nextWorkerName() {
        synchronized (lock) {
            return workerNamePrefix + (nextWorkerNumber++);
        }
    }

    final boolean tryRemove(ForkJoinTask<?> task) {
        return queue.removeFirstOccurrence(task);
    }

    final ForkJoinTask<?> pollQueued() {
        ForkJoinTask<?> t = queue.pollFirst();
        if (t != null) {
            synchronized (lock) {
                stealCount++;
            }
        }
        return t;
    }

    final ForkJoinTask<?> peekQueued() {
        return queue.peekFirst();
    }

    /** The loop of a worker thread: takes and runs tasks until the pool stops. */
    final void runWorker(ForkJoinWorkerThread w) {
        while (true) {
            ForkJoinTask<?> task;
            synchronized (lock) {
                if (runState >= STOP || (runState == SHUTDOWN && queue.size() == 0)) {
                    break;
                }
                idle++;
            }
            try {
                task = queue.pollFirst(1, TimeUnit.SECONDS);
            } catch (InterruptedException ie) {
                task = null;
            }
            synchronized (lock) {
                idle--;
                if (task != null) {
                    active++;
                }
            }
            if (task != null) {
                try {
                    task.doExec();
                } finally {
                    synchronized (lock) {
                        active--;
                        lock.notifyAll();
                    }
                }
            }
        }
    }

    final void deregisterWorker(ForkJoinWorkerThread w) {
        synchronized (lock) {
            workers.remove(w);
            tryTerminate();
            lock.notifyAll();
        }
        if (runState == RUNNING && queue.size() > 0) {
            ensureWorker();
        }
    }

    private void tryTerminate() {
        if (runState == STOP || (runState == SHUTDOWN && queue.size() == 0 && active == 0)) {
            if (workers.isEmpty()) {
                runState = TERMINATED;
            }
            lock.notifyAll();
        }
    }

    // ---- Submitting ----

    public <T> T invoke(ForkJoinTask<T> task) {
        push(task, false);
        return task.join();
    }

    public void execute(ForkJoinTask<?> task) {
        push(task, false);
    }

    public void execute(Runnable task) {
        if (task == null) {
            throw new NullPointerException();
        }
        ForkJoinTask<?> job = (task instanceof ForkJoinTask<?>) ? (ForkJoinTask<?>) task
            : new ForkJoinTask.AdaptedRunnable<Void>(task, null);
        push(job, false);
    }

    public <T> ForkJoinTask<T> submit(ForkJoinTask<T> task) {
        push(task, false);
        return task;
    }

    public <T> ForkJoinTask<T> submit(Callable<T> task) {
        ForkJoinTask<T> job = new ForkJoinTask.AdaptedCallable<T>(task);
        push(job, false);
        return job;
    }

    public <T> ForkJoinTask<T> submit(Runnable task, T result) {
        ForkJoinTask<T> job = new ForkJoinTask.AdaptedRunnable<T>(task, result);
        push(job, false);
        return job;
    }

    @SuppressWarnings("unchecked")
    public ForkJoinTask<?> submit(Runnable task) {
        if (task == null) {
            throw new NullPointerException();
        }
        ForkJoinTask<?> job = (task instanceof ForkJoinTask<?>) ? (ForkJoinTask<?>) task
            : new ForkJoinTask.AdaptedRunnable<Void>(task, null);
        push(job, false);
        return job;
    }

    public <T> List<Future<T>> invokeAll(Collection<? extends Callable<T>> tasks) {
        ArrayList<Future<T>> futures = new ArrayList<Future<T>>(tasks.size());
        boolean done = false;
        try {
            for (Callable<T> t : tasks) {
                ForkJoinTask<T> f = new ForkJoinTask.AdaptedCallable<T>(t);
                futures.add(f);
                push(f, false);
            }
            for (int i = 0, size = futures.size(); i < size; i++) {
                ((ForkJoinTask<?>) futures.get(i)).quietlyJoin();
            }
            done = true;
            return futures;
        } finally {
            if (!done) {
                for (int i = 0, size = futures.size(); i < size; i++) {
                    futures.get(i).cancel(false);
                }
            }
        }
    }

    protected <T> RunnableFuture<T> newTaskFor(Runnable runnable, T value) {
        return new ForkJoinTask.AdaptedRunnable<T>(runnable, value);
    }

    protected <T> RunnableFuture<T> newTaskFor(Callable<T> callable) {
        return new ForkJoinTask.AdaptedCallable<T>(callable);
    }

    // ---- Configuration and statistics ----

    public ForkJoinWorkerThreadFactory getFactory() {
        return factory;
    }

    public Thread.UncaughtExceptionHandler getUncaughtExceptionHandler() {
        return ueh;
    }

    public int getParallelism() {
        return parallelism;
    }

    public int getPoolSize() {
        synchronized (lock) {
            return workers.size();
        }
    }

    public boolean getAsyncMode() {
        return asyncMode;
    }

    public int getRunningThreadCount() {
        synchronized (lock) {
            return active;
        }
    }

    public int getActiveThreadCount() {
        synchronized (lock) {
            return active;
        }
    }

    public boolean isQuiescent() {
        synchronized (lock) {
            return active == 0 && queue.size() == 0;
        }
    }

    public long getStealCount() {
        synchronized (lock) {
            return stealCount;
        }
    }

    public long getQueuedTaskCount() {
        return queue.size();
    }

    public int getQueuedSubmissionCount() {
        return queue.size();
    }

    public boolean hasQueuedSubmissions() {
        return queue.size() > 0;
    }

    protected ForkJoinTask<?> pollSubmission() {
        return queue.pollLast();
    }

    protected int drainTasksTo(Collection<? super ForkJoinTask<?>> c) {
        return queue.drainTo(c);
    }

    public String toString() {
        int size;
        int act;
        long steals;
        int rs;
        synchronized (lock) {
            size = workers.size();
            act = active;
            steals = stealCount;
            rs = runState;
        }
        int queued = queue.size();
        String level = rs == TERMINATED ? "Terminated" : rs >= SHUTDOWN ? "Shutting down" : "Running";
        return super.toString() + "[" + level + ", parallelism = " + parallelism + ", size = " + size
            + ", active = " + act + ", running = " + act + ", steals = " + steals + ", tasks = " + queued
            + ", submissions = " + 0 + "]";
    }

    // ---- Shutting down ----

    public void shutdown() {
        if (this == common) {
            return;
        }
        synchronized (lock) {
            if (runState == RUNNING) {
                runState = SHUTDOWN;
            }
            tryTerminate();
        }
    }

    public List<Runnable> shutdownNow() {
        if (this != common) {
            synchronized (lock) {
                if (runState < STOP) {
                    runState = STOP;
                }
                for (int i = 0; i < workers.size(); i++) {
                    workers.get(i).interrupt();
                }
            }
            ForkJoinTask<?> t;
            while ((t = queue.pollFirst()) != null) {
                t.cancel(false);
            }
            synchronized (lock) {
                tryTerminate();
            }
        }
        return new ArrayList<Runnable>();
    }

    public boolean isTerminated() {
        synchronized (lock) {
            return runState == TERMINATED;
        }
    }

    public boolean isTerminating() {
        synchronized (lock) {
            return runState != RUNNING && runState != TERMINATED;
        }
    }

    public boolean isShutdown() {
        synchronized (lock) {
            return runState != RUNNING;
        }
    }

    public boolean awaitTermination(long timeout, TimeUnit unit) throws InterruptedException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        if (this == common) {
            awaitQuiescence(timeout, unit);
            return false;
        }
        long nanos = unit.toNanos(timeout);
        synchronized (lock) {
            while (runState != TERMINATED) {
                if (nanos <= 0L) {
                    return false;
                }
                nanos = MonitorWait.awaitNanos(lock, nanos);
            }
            return true;
        }
    }

    public boolean awaitQuiescence(long timeout, TimeUnit unit) {
        long nanos = unit.toNanos(timeout);
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread && ((ForkJoinWorkerThread) t).pool == this) {
            ForkJoinTask.helpQuiesce();
            return true;
        }
        long deadline = System.nanoTime() + nanos;
        while (true) {
            ForkJoinTask<?> task = pollQueued();
            if (task != null) {
                task.doExec();
                continue;
            }
            synchronized (lock) {
                if (active == 0 && queue.size() == 0) {
                    return true;
                }
                long left = deadline - System.nanoTime();
                if (left <= 0L) {
                    return false;
                }
                try {
                    MonitorWait.awaitNanos(lock, Math.min(left, 10000000L));
                } catch (InterruptedException ie) {
                    t.interrupt();
                    return false;
                }
            }
        }
    }

    public static void managedBlock(ManagedBlocker blocker) throws InterruptedException {
        while (!blocker.isReleasable()) {
            if (blocker.block()) {
                break;
            }
        }
    }
}
