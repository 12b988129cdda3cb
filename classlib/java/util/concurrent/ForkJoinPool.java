package java.util.concurrent;

import java.util.ArrayList;
import java.util.Collection;
import java.util.List;

/**
 * An executor service for fork-join tasks with work stealing. Every worker thread owns a deque of
 * the tasks it forks: the worker takes its own tasks from the top (newest first, or oldest first in
 * async mode), idle workers steal from the base (oldest first) of the other deques. Tasks submitted
 * from outside the pool wait in a shared submission deque that workers steal from too. A worker
 * joining a task that is not done runs the task itself when it is still queued, else runs other
 * tasks of the worker that stole the task (tasks it forked while running it, which are the joined
 * task's own subtasks), and blocks when there are none. A worker that blocks leaving tasks of its
 * own queued, or as the last worker still running, is made up for by a spare worker when tasks wait,
 * so a pool never stalls on its own joins; other joiners leave the queued tasks to the workers still
 * running, so the pool keeps to its parallelism. A joining worker never runs
 * unrelated tasks, so its stack grows no deeper than the joined task's own computation would.
 *
 * One monitor (lock) guards every deque and counter of a pool; quiescence and termination waiters
 * wait on a second monitor (quiet) so that idle workers waiting on lock are not woken for them.
 */
public class ForkJoinPool extends AbstractExecutorService {
    private static final int MAX_CAP = 0x7fff;
    private static final int MAX_SPARES = 256;
    private static final long KEEP_ALIVE_MILLIS = 2000L;
    private static final int RUNNING = 0;
    private static final int SHUTDOWN = 1;
    private static final int STOP = 2;
    private static final int TERMINATED = 3;

    /** Creates the worker threads of a pool. */
    public static interface ForkJoinWorkerThreadFactory {
        ForkJoinWorkerThread newThread(ForkJoinPool pool);
    }

    /**
     * A way for a task to block: while a worker blocks through managedBlock, the pool may start a
     * spare worker so that its parallelism is kept.
     */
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

    /**
     * A deque of tasks: a circular array from base (oldest) to top (newest). The owner pushes and
     * pops at the top; thieves take at the base. Guarded by the pool's lock.
     */
    static final class WorkQueue {
        final ForkJoinWorkerThread owner;     // null for the submission deque
        ForkJoinTask<?> currentSteal;         // the task the owner took from another deque and runs
        ForkJoinTask<?> currentJoin;          // the task the owner waits for in a join
        ForkJoinTask<?>[] array = new ForkJoinTask<?>[16];
        int base;
        int top;

        WorkQueue(ForkJoinWorkerThread owner) {
            this.owner = owner;
        }

        int size() {
            return top - base;
        }

        ForkJoinTask<?> at(int i) {
            return array[i & (array.length - 1)];
        }

        void push(ForkJoinTask<?> task) {
            if (top - base == array.length) {
                ForkJoinTask<?>[] grown = new ForkJoinTask<?>[array.length * 2];
                for (int i = base; i != top; i++) {
                    grown[i & (grown.length - 1)] = at(i);
                }
                array = grown;
            }
            array[top & (array.length - 1)] = task;
            top++;
        }

        ForkJoinTask<?> pop() {
            if (top == base) {
                return null;
            }
            top--;
            int slot = top & (array.length - 1);
            ForkJoinTask<?> task = array[slot];
            array[slot] = null;
            return task;
        }

        ForkJoinTask<?> poll() {
            if (top == base) {
                return null;
            }
            int slot = base & (array.length - 1);
            ForkJoinTask<?> task = array[slot];
            array[slot] = null;
            base++;
            return task;
        }

        ForkJoinTask<?> peekTop() {
            return top == base ? null : at(top - 1);
        }

        ForkJoinTask<?> peekBase() {
            return top == base ? null : at(base);
        }

        /** Takes task out wherever it is queued; false when it is not. */
        boolean remove(ForkJoinTask<?> task) {
            for (int i = top - 1; i >= base; i--) {
                if (at(i) == task) {
                    for (int j = i; j < top - 1; j++) {
                        array[j & (array.length - 1)] = at(j + 1);
                    }
                    top--;
                    array[top & (array.length - 1)] = null;
                    return true;
                }
            }
            return false;
        }

        /** Takes task out when it is the newest task; false otherwise. */
        boolean tryUnpush(ForkJoinTask<?> task) {
            if (top != base && at(top - 1) == task) {
                pop();
                return true;
            }
            return false;
        }

        /** Takes out the newest task of which root is a completer (or root itself), if any. */
        ForkJoinTask<?> pollCompleterOf(CountedCompleter<?> root, boolean fromTop) {
            ForkJoinTask<?> task = fromTop ? peekTop() : peekBase();
            if (!(task instanceof CountedCompleter<?>)) {
                return null;
            }
            for (CountedCompleter<?> c = (CountedCompleter<?>) task; c != null; c = c.completer) {
                if (c == root) {
                    return fromTop ? pop() : poll();
                }
            }
            return null;
        }
    }

    private static int poolNumberSequence;

    private static synchronized int nextPoolId() {
        return ++poolNumberSequence;
    }

    static final ForkJoinPool common;
    private static final int commonParallelism;

    static {
        int par = -1;
        ForkJoinWorkerThreadFactory factory = defaultForkJoinWorkerThreadFactory;
        Thread.UncaughtExceptionHandler handler = null;
        String pp = System.getProperty("java.util.concurrent.ForkJoinPool.common.parallelism");
        if (pp != null) {
            try {
                par = Integer.parseInt(pp);
            } catch (NumberFormatException ignore) {
                par = -1;
            }
        }
        try {
            String fp = System.getProperty("java.util.concurrent.ForkJoinPool.common.threadFactory");
            if (fp != null) {
                factory = (ForkJoinWorkerThreadFactory) ClassLoader.getSystemClassLoader().loadClass(fp).newInstance();
            }
            String hp = System.getProperty("java.util.concurrent.ForkJoinPool.common.exceptionHandler");
            if (hp != null) {
                handler = (Thread.UncaughtExceptionHandler) ClassLoader.getSystemClassLoader().loadClass(hp)
                    .newInstance();
            }
        } catch (Exception ignore) {
            // a factory or handler that cannot be made leaves the default in place
        }
        if (par < 0 && (par = Runtime.getRuntime().availableProcessors() - 1) <= 0) {
            par = 1;
        }
        if (par > MAX_CAP) {
            par = MAX_CAP;
        }
        // Parallelism zero (only by the property) gives a common pool without workers: the threads
        // joining its tasks run them.
        common = new ForkJoinPool(par, factory, handler, false, "ForkJoinPool.commonPool-worker-");
        commonParallelism = par > 0 ? par : 1;
    }

    private final Object lock = new Object();
    private final Object quiet = new Object();
    private final WorkQueue submissions = new WorkQueue(null);
    private final ArrayList<ForkJoinWorkerThread> workers = new ArrayList<ForkJoinWorkerThread>();
    private final int parallelism;
    private final ForkJoinWorkerThreadFactory factory;
    private final Thread.UncaughtExceptionHandler ueh;
    private final boolean asyncMode;
    final String workerNamePrefix;
    private int nextWorkerNumber = 1;
    private int idle;                         // workers waiting for a task
    private int active;                       // workers running a task taken from a deque
    private int blocked;                      // active workers blocked in a join or a managed block
    private int quiescing;                    // active workers in helpQuiesce with nothing to run
    private int scanStart;                    // where the next steal looks first
    private long stealCount;                  // tasks a worker took from a deque not its own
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
        this(checkParallelism(parallelism), factory, handler, asyncMode, "ForkJoinPool-" + nextPoolId() + "-worker-");
    }

    private static int checkParallelism(int parallelism) {
        if (parallelism <= 0 || parallelism > MAX_CAP) {
            throw new IllegalArgumentException();
        }
        return parallelism;
    }

    private ForkJoinPool(int parallelism, ForkJoinWorkerThreadFactory factory, Thread.UncaughtExceptionHandler handler,
                         boolean asyncMode, String workerNamePrefix) {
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

    // ---- Workers ----

    /** Gives a new worker its deque and name; called by the worker's constructor. */
    final WorkQueue registerWorker(ForkJoinWorkerThread w) {
        synchronized (lock) {
            w.setName(workerNamePrefix + (nextWorkerNumber++));
            return new WorkQueue(w);
        }
    }

    /**
     * Wakes an idle worker for new tasks, or starts one while the pool has fewer workers than
     * parallelism (or all of its workers are blocked).
     */
    private void signalWork() {
        startWorker(false);
    }

    /**
     * Wakes an idle worker or starts a spare one for queued tasks while workers block: the spare
     * starts when the workers not blocked are fewer than parallelism.
     */
    private void signalSpare() {
        startWorker(true);
    }

    private void startWorker(boolean spare) {
        ForkJoinWorkerThread w;
        synchronized (lock) {
            if (idle > 0) {
                lock.notify();
                return;
            }
            int size = workers.size();
            // New tasks count every worker, unless all of them are blocked; spares count those not blocked.
            int counted = spare || blocked == size ? size - blocked : size;
            if (runState >= STOP || counted >= parallelism || size >= parallelism + MAX_SPARES || queuedTotal() == 0) {
                return;
            }
            try {
                w = factory.newThread(this);
            } catch (Throwable ex) {
                w = null;
            }
            if (w == null || w.pool != this) {
                return;
            }
            if (ueh != null) {
                w.setUncaughtExceptionHandler(ueh);
            }
            w.poolIndex = indexFreeFor();
            workers.add(w);
        }
        w.start();
    }

    private int indexFreeFor() {
        for (int index = 0;; index++) {
            boolean used = false;
            for (int i = 0; i < workers.size() && !used; i++) {
                used = workers.get(i).poolIndex == index;
            }
            if (!used) {
                return index;
            }
        }
    }

    private int queuedTotal() {
        int n = submissions.size();
        for (int i = 0; i < workers.size(); i++) {
            n += workers.get(i).workQueue.size();
        }
        return n;
    }

    /** The next task for a worker: its own newest (oldest in async mode), else a stolen one. Holds lock. */
    private ForkJoinTask<?> nextTask(WorkQueue own) {
        ForkJoinTask<?> task = asyncMode ? own.poll() : own.pop();
        return task != null ? task : steal(own);
    }

    /**
     * Runs a task taken from a deque in the current thread (own is its deque, null outside the
     * pool): a stolen task is recorded as the worker's current steal while it runs. A failure of
     * execute(Runnable) leaves here as it was thrown: it ends a worker, whose thread hands it to
     * its uncaught-exception handler, and the pool starts another worker when tasks wait.
     */
    private static void runTask(WorkQueue own, ForkJoinTask<?> task, boolean stolen) {
        ForkJoinTask<?> previous = null;
        if (own != null && stolen) {
            previous = own.currentSteal;
            own.currentSteal = task;
        }
        try {
            task.doExec();
        } finally {
            if (own != null && stolen) {
                own.currentSteal = previous;
            }
        }
    }

    /** Takes the oldest task of another deque (the submission deque counts as one). Holds lock. */
    private ForkJoinTask<?> steal(WorkQueue own) {
        int n = workers.size() + 1;
        for (int k = 0; k < n; k++) {
            int i = (scanStart + k) % n;
            WorkQueue q = i == 0 ? submissions : workers.get(i - 1).workQueue;
            if (q == own || q.size() == 0) {
                continue;
            }
            scanStart = i + 1;
            if (own != null) {
                stealCount++;
            }
            return q.poll();
        }
        return null;
    }

    /** The loop of a worker thread: takes and runs tasks until the pool stops or it idles too long. */
    final void runWorker(ForkJoinWorkerThread w) {
        WorkQueue own = w.workQueue;
        while (true) {
            ForkJoinTask<?> task;
            boolean stolen;
            synchronized (lock) {
                boolean timedOut = false;
                while (true) {
                    task = asyncMode ? own.poll() : own.pop();
                    stolen = task == null && (task = steal(own)) != null;
                    if (task != null) {
                        break;
                    }
                    if (runState >= STOP || timedOut) {
                        workers.remove(w);        // under lock, so no push counts on this worker
                        return;
                    }
                    idle++;
                    long start = System.currentTimeMillis();
                    try {
                        lock.wait(KEEP_ALIVE_MILLIS);
                    } catch (InterruptedException ie) {
                        // shutdownNow interrupts workers; the state decides
                    }
                    idle--;
                    timedOut = System.currentTimeMillis() - start >= KEEP_ALIVE_MILLIS;
                }
                active++;
            }
            try {
                runTask(own, task, stolen);
            } finally {
                synchronized (lock) {
                    active--;
                    tryTerminate();
                }
                signalQuiet();
            }
        }
    }

    final void deregisterWorker(ForkJoinWorkerThread w) {
        boolean replace;
        synchronized (lock) {
            workers.remove(w);
            ForkJoinTask<?> t;
            while ((t = w.workQueue.poll()) != null) {
                submissions.push(t);              // a dying worker's tasks stay runnable
            }
            tryTerminate();
            replace = runState < STOP && queuedTotal() > 0;
        }
        signalQuiet();
        if (replace) {
            signalSpare();
        }
    }

    /** Stops a shut-down pool once nothing is queued or running; terminated once no worker is left. Holds lock. */
    private void tryTerminate() {
        if (runState == SHUTDOWN && active == 0 && queuedTotal() == 0) {
            runState = STOP;
        }
        if (runState == STOP) {
            if (workers.isEmpty()) {
                runState = TERMINATED;
            }
            lock.notifyAll();
        }
    }

    private void signalQuiet() {
        synchronized (quiet) {
            quiet.notifyAll();
        }
    }

    // ---- Queueing, joining and helping (called by ForkJoinTask) ----

    /** Queues a task forked by a worker of this pool on the worker's own deque. */
    final void pushLocal(WorkQueue own, ForkJoinTask<?> task) {
        synchronized (lock) {
            own.push(task);
        }
        signalWork();
    }

    /** Queues a task from outside the pool (or submitted by a worker) on the submission deque. */
    final void externalPush(ForkJoinTask<?> task) {
        if (task == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            if (runState != RUNNING) {
                throw new RejectedExecutionException();
            }
            submissions.push(task);
        }
        signalWork();
    }

    /** Takes task out of a deque when it is the newest there (own deque, or the submission deque). */
    final boolean tryUnpush(WorkQueue own, ForkJoinTask<?> task) {
        synchronized (lock) {
            return (own != null ? own : submissions).tryUnpush(task);
        }
    }

    /** Takes task out of a worker's own deque wherever it is queued there. */
    final boolean tryRemoveLocal(WorkQueue own, ForkJoinTask<?> task) {
        synchronized (lock) {
            return own.remove(task);
        }
    }

    /** Takes task out of the submission deque wherever it is queued. */
    final boolean tryRemoveSubmission(ForkJoinTask<?> task) {
        synchronized (lock) {
            return submissions.remove(task);
        }
    }

    /**
     * Waits, in a worker whose deque is own, until task is done: runs the task itself while it is
     * still queued there, else runs the tasks of the worker that stole it (following that worker's
     * own join when it has none), or for a completer the queued tasks of its completion tree, and
     * blocks when there is nothing to run. Interruptible waits throw InterruptedException.
     */
    final void awaitJoin(WorkQueue own, ForkJoinTask<?> task, boolean interruptible) throws InterruptedException {
        CountedCompleter<?> root = (task instanceof CountedCompleter<?>) ? (CountedCompleter<?>) task : null;
        ForkJoinTask<?> outerJoin = own.currentJoin;
        own.currentJoin = task;
        try {
            while (!task.isDone()) {
                ForkJoinTask<?> next;
                boolean stolen = true;
                boolean spare;
                synchronized (lock) {
                    if (own.remove(task)) {
                        next = task;
                        stolen = false;
                    } else {
                        next = root != null ? helpCompleteTask(own, root) : null;
                        if (next == null) {
                            next = stealerTask(task);
                        }
                    }
                    // A spare worker makes up for this one only when it leaves tasks of its own
                    // queued or is the last worker still running: otherwise the running workers
                    // take the queued tasks, and the pool keeps to its parallelism.
                    spare = next == null && queuedTotal() > 0 && (own.size() > 0 || active - blocked <= 1);
                    if (next == null) {
                        blocked++;
                    }
                }
                if (next != null) {
                    runTask(own, next, stolen);
                    continue;
                }
                try {
                    if (spare) {
                        signalSpare();
                    }
                    task.awaitDoneBlocking(interruptible);
                } finally {
                    synchronized (lock) {
                        blocked--;
                    }
                }
            }
        } finally {
            own.currentJoin = outerJoin;
        }
    }

    /**
     * The oldest queued task of the worker running task (its subtasks); when that worker has none
     * but waits in a join itself, the same for the task it waits for. Holds lock.
     */
    private ForkJoinTask<?> stealerTask(ForkJoinTask<?> task) {
        ForkJoinTask<?> target = task;
        for (int hops = 0; target != null && hops <= workers.size(); hops++) {
            WorkQueue stealer = null;
            for (int i = 0; i < workers.size() && stealer == null; i++) {
                WorkQueue q = workers.get(i).workQueue;
                if (q.currentSteal == target) {
                    stealer = q;
                }
            }
            if (stealer == null) {
                return null;
            }
            ForkJoinTask<?> t = stealer.poll();
            if (t != null) {
                stealCount++;
                return t;
            }
            target = stealer.currentJoin;
        }
        return null;
    }

    /** A queued task of root's completion tree: the own deque's newest, else another deque's oldest. Holds lock. */
    private ForkJoinTask<?> helpCompleteTask(WorkQueue own, CountedCompleter<?> root) {
        ForkJoinTask<?> t = own != null ? own.pollCompleterOf(root, !asyncMode) : null;
        if (t != null) {
            return t;
        }
        if ((t = submissions.pollCompleterOf(root, own == null)) != null) {
            return t;
        }
        for (int i = 0; i < workers.size(); i++) {
            WorkQueue q = workers.get(i).workQueue;
            if (q != own && (t = q.pollCompleterOf(root, false)) != null) {
                if (own != null) {
                    stealCount++;
                }
                return t;
            }
        }
        return null;
    }

    /** Runs up to maxTasks queued tasks of root's completion tree while root is not done. */
    final void helpComplete(WorkQueue own, CountedCompleter<?> root, int maxTasks) {
        for (int n = 0; n < maxTasks && !root.isDone(); n++) {
            ForkJoinTask<?> t;
            synchronized (lock) {
                t = helpCompleteTask(own, root);
            }
            if (t == null) {
                return;
            }
            runTask(own, t, true);
        }
    }

    /** Runs queued tasks until the pool is quiescent (the caller, a worker of this pool, counts as idle). */
    final void helpQuiescePool(WorkQueue own) {
        while (true) {
            ForkJoinTask<?> task;
            synchronized (lock) {
                task = nextTask(own);
                // Workers that help to quiesce with nothing left to run wait for the others only:
                // when every running worker does so, the pool is quiet but for their own tasks.
                if (task == null && active - blocked - quiescing <= 1 && queuedTotal() == 0) {
                    return;
                }
                if (task == null) {
                    quiescing++;
                }
            }
            if (task != null) {
                runTask(own, task, true);
                continue;
            }
            boolean interrupted = false;
            try {
                synchronized (quiet) {
                    quiet.wait(1L);
                }
            } catch (InterruptedException ie) {
                interrupted = true;
            } finally {
                synchronized (lock) {
                    quiescing--;
                }
            }
            if (interrupted) {
                Thread.currentThread().interrupt();
                return;
            }
        }
    }

    final ForkJoinTask<?> peekLocal(WorkQueue own) {
        synchronized (lock) {
            return asyncMode ? own.peekBase() : own.peekTop();
        }
    }

    final ForkJoinTask<?> pollLocal(WorkQueue own) {
        synchronized (lock) {
            return asyncMode ? own.poll() : own.pop();
        }
    }

    final ForkJoinTask<?> pollLocalOrSteal(WorkQueue own) {
        synchronized (lock) {
            return nextTask(own);
        }
    }

    final ForkJoinTask<?> pollExternal() {
        synchronized (lock) {
            return submissions.poll();
        }
    }

    final int localSize(WorkQueue own) {
        synchronized (lock) {
            return (own != null ? own : submissions).size();
        }
    }

    final int surplus(WorkQueue own) {
        synchronized (lock) {
            return Math.max(0, own.size() - idle);
        }
    }

    /** A worker of this pool about to block outside a join: a spare worker may start for queued tasks. */
    final void beginBlocking() {
        synchronized (lock) {
            blocked++;
        }
        signalSpare();
    }

    /**
     * When the current thread is a worker, tells its pool that it blocks (the pool may start a spare
     * worker for the tasks still queued) and answers the pool, which endBlocking must then be told;
     * null for any other thread.
     */
    static ForkJoinPool beginBlockingInWorker() {
        Thread t = Thread.currentThread();
        if (!(t instanceof ForkJoinWorkerThread)) {
            return null;
        }
        ForkJoinPool pool = ((ForkJoinWorkerThread) t).pool;
        pool.beginBlocking();
        return pool;
    }

    final void endBlocking() {
        synchronized (lock) {
            blocked--;
        }
    }

    // ---- Submitting ----

    public <T> T invoke(ForkJoinTask<T> task) {
        externalPush(task);
        return task.join();
    }

    public void execute(ForkJoinTask<?> task) {
        externalPush(task);
    }

    public void execute(Runnable task) {
        if (task == null) {
            throw new NullPointerException();
        }
        ForkJoinTask<?> job = (task instanceof ForkJoinTask<?>) ? (ForkJoinTask<?>) task
            : new ForkJoinTask.RunnableExecuteAction(task);
        externalPush(job);
    }

    public <T> ForkJoinTask<T> submit(ForkJoinTask<T> task) {
        externalPush(task);
        return task;
    }

    public <T> ForkJoinTask<T> submit(Callable<T> task) {
        ForkJoinTask<T> job = new ForkJoinTask.AdaptedCallable<T>(task);
        externalPush(job);
        return job;
    }

    public <T> ForkJoinTask<T> submit(Runnable task, T result) {
        ForkJoinTask<T> job = new ForkJoinTask.AdaptedRunnable<T>(task, result);
        externalPush(job);
        return job;
    }

    public ForkJoinTask<?> submit(Runnable task) {
        if (task == null) {
            throw new NullPointerException();
        }
        ForkJoinTask<?> job = (task instanceof ForkJoinTask<?>) ? (ForkJoinTask<?>) task
            : new ForkJoinTask.AdaptedRunnable<Void>(task, null);
        externalPush(job);
        return job;
    }

    public <T> List<Future<T>> invokeAll(Collection<? extends Callable<T>> tasks) {
        ArrayList<Future<T>> futures = new ArrayList<Future<T>>(tasks.size());
        boolean done = false;
        try {
            for (Callable<T> t : tasks) {
                ForkJoinTask<T> f = new ForkJoinTask.AdaptedCallable<T>(t);
                futures.add(f);
                externalPush(f);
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
        return parallelism > 0 ? parallelism : 1;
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
            return active - blocked;
        }
    }

    /** Workers running tasks: a worker blocked in a join or a managed block no longer counts. */
    public int getActiveThreadCount() {
        synchronized (lock) {
            return active - blocked;
        }
    }

    public boolean isQuiescent() {
        // A worker blocked in a join or a managed block is not idle: the task it waits on may be
        // done already and its own task still has to finish.
        synchronized (lock) {
            return active == 0 && queuedTotal() == 0;
        }
    }

    public long getStealCount() {
        synchronized (lock) {
            return stealCount;
        }
    }

    public long getQueuedTaskCount() {
        synchronized (lock) {
            return queuedTotal() - submissions.size();
        }
    }

    public int getQueuedSubmissionCount() {
        synchronized (lock) {
            return submissions.size();
        }
    }

    public boolean hasQueuedSubmissions() {
        return getQueuedSubmissionCount() > 0;
    }

    protected ForkJoinTask<?> pollSubmission() {
        return pollExternal();
    }

    protected int drainTasksTo(Collection<? super ForkJoinTask<?>> c) {
        ArrayList<ForkJoinTask<?>> drained = new ArrayList<ForkJoinTask<?>>();
        synchronized (lock) {
            ForkJoinTask<?> t;
            while ((t = submissions.poll()) != null) {
                drained.add(t);
            }
            for (int i = 0; i < workers.size(); i++) {
                while ((t = workers.get(i).workQueue.poll()) != null) {
                    drained.add(t);
                }
            }
        }
        c.addAll(drained);
        return drained.size();
    }

    public String toString() {
        int size;
        int act;
        int running;
        long steals;
        int tasks;
        int subs;
        int rs;
        synchronized (lock) {
            size = workers.size();
            act = active;
            running = active - blocked;
            steals = stealCount;
            subs = submissions.size();
            tasks = queuedTotal() - subs;
            rs = runState;
        }
        String level = rs == TERMINATED ? "Terminated" : rs == STOP ? "Terminating"
            : rs == SHUTDOWN ? "Shutting down" : "Running";
        return super.toString() + "[" + level + ", parallelism = " + parallelism + ", size = " + size
            + ", active = " + act + ", running = " + running + ", steals = " + steals + ", tasks = " + tasks
            + ", submissions = " + subs + "]";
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
        signalQuiet();
    }

    /** Cancels every queued task and interrupts the workers; answers an empty list, as tasks are not handed back. */
    public List<Runnable> shutdownNow() {
        if (this != common) {
            ArrayList<ForkJoinTask<?>> queued = new ArrayList<ForkJoinTask<?>>();
            synchronized (lock) {
                if (runState < STOP) {
                    runState = STOP;
                }
                for (int i = 0; i < workers.size(); i++) {
                    workers.get(i).interrupt();
                }
            }
            drainTasksTo(queued);
            for (int i = 0; i < queued.size(); i++) {
                queued.get(i).cancel(false);
            }
            synchronized (lock) {
                tryTerminate();
            }
            signalQuiet();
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
            return runState == STOP;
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
        synchronized (quiet) {
            while (!isTerminated()) {
                if (nanos <= 0L) {
                    return false;
                }
                nanos = MonitorWait.awaitNanos(quiet, nanos);
            }
            return true;
        }
    }

    public boolean awaitQuiescence(long timeout, TimeUnit unit) {
        long nanos = unit.toNanos(timeout);
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread && ((ForkJoinWorkerThread) t).pool == this) {
            helpQuiescePool(((ForkJoinWorkerThread) t).workQueue);
            return true;
        }
        // Outside the pool the caller only waits: the workers run what is queued, so that a failing
        // task of execute(Runnable) reaches a worker's uncaught-exception handling, not this caller.
        // An interrupt does not end the wait; the caller's interrupt status stays set.
        long deadline = System.nanoTime() + nanos;
        boolean interrupted = false;
        try {
            synchronized (quiet) {
                while (!isQuiescent()) {
                    long left = deadline - System.nanoTime();
                    if (left <= 0L) {
                        return false;
                    }
                    try {
                        MonitorWait.awaitNanos(quiet, left);
                    } catch (InterruptedException ie) {
                        interrupted = true;
                    }
                }
                return true;
            }
        } finally {
            if (interrupted) {
                Thread.currentThread().interrupt();
            }
        }
    }

    public static void managedBlock(ManagedBlocker blocker) throws InterruptedException {
        if (blocker.isReleasable()) {
            return;
        }
        ForkJoinPool pool = beginBlockingInWorker();
        try {
            while (!blocker.isReleasable() && !blocker.block()) {
                // block again until released
            }
        } finally {
            if (pool != null) {
                pool.endBlocking();
            }
        }
    }
}
