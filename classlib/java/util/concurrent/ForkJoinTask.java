package java.util.concurrent;

import java.util.Collection;

/**
 * A task run in a ForkJoinPool. A task is done once (normally, exceptionally or cancelled); the
 * threads joining it wait on its monitor. A worker that joins a task still queued in its pool takes
 * it out and runs it itself, and while the task runs elsewhere it runs other queued tasks.
 */
public abstract class ForkJoinTask<V> implements Future<V>, java.io.Serializable {
    private static final long serialVersionUID = -7721805057305804111L;

    private static final int NORMAL = 1;
    private static final int CANCELLED = 2;
    private static final int EXCEPTIONAL = 3;

    private volatile int status;              // 0 while not done
    private Throwable exception;
    private short tag;

    public ForkJoinTask() {
    }

    // ---- Completion ----

    /** Records the final status; false when the task was already done. */
    private boolean setDone(int s, Throwable ex) {
        synchronized (this) {
            if (status != 0) {
                return false;
            }
            exception = ex;
            status = s;
            notifyAll();
        }
        return true;
    }

    /** Hook for subclasses told of an exceptional completion (a completer passes it on). */
    void internalPropagateException(Throwable ex) {
    }

    final void setExceptionalCompletion(Throwable ex) {
        if (setDone(EXCEPTIONAL, ex)) {
            internalPropagateException(ex);
        }
    }

    /** Runs exec unless the task is done; completes it when exec says so or throws. */
    final void doExec() {
        if (status != 0) {
            return;
        }
        boolean completed;
        try {
            completed = exec();
        } catch (Throwable ex) {
            setExceptionalCompletion(ex);
            return;
        }
        if (completed) {
            setDone(NORMAL, null);
        }
    }

    /** Waits until the task is done, running it or other queued tasks where that can help. */
    private void awaitDone(boolean interruptible) throws InterruptedException {
        if (status != 0) {
            return;
        }
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread) {
            ForkJoinPool pool = ((ForkJoinWorkerThread) t).pool;
            if (pool.tryRemove(this)) {
                doExec();
            }
            while (status == 0) {
                ForkJoinTask<?> other = pool.pollQueued();
                if (other == null) {
                    break;
                }
                other.doExec();
            }
        }
        boolean interrupted = false;
        synchronized (this) {
            while (status == 0) {
                try {
                    wait();
                } catch (InterruptedException ie) {
                    if (interruptible) {
                        throw ie;
                    }
                    interrupted = true;
                }
            }
        }
        if (interrupted) {
            t.interrupt();
        }
    }

    private void awaitQuietly() {
        try {
            awaitDone(false);
        } catch (InterruptedException cannotHappen) {
            throw new AssertionError(cannotHappen);
        }
    }

    /** Throws what a join reports for a task that did not complete normally. */
    private void reportException() {
        int s = status;
        if (s == CANCELLED) {
            throw new CancellationException();
        }
        if (s == EXCEPTIONAL) {
            throw uncheck(exception);
        }
    }

    private static RuntimeException uncheck(Throwable ex) {
        if (ex instanceof RuntimeException) {
            return (RuntimeException) ex;
        }
        if (ex instanceof Error) {
            throw (Error) ex;
        }
        return new RuntimeException(ex);
    }

    // ---- Public operations ----

    public final ForkJoinTask<V> fork() {
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread) {
            ((ForkJoinWorkerThread) t).pool.push(this, true);
        } else {
            ForkJoinPool.common.push(this, false);
        }
        return this;
    }

    public final V join() {
        awaitQuietly();
        reportException();
        return getRawResult();
    }

    public final V invoke() {
        doExec();
        return join();
    }

    public static void invokeAll(ForkJoinTask<?> t1, ForkJoinTask<?> t2) {
        t2.fork();
        t1.invoke();
        t2.join();
    }

    public static void invokeAll(ForkJoinTask<?>... tasks) {
        invokeAll(java.util.Arrays.asList(tasks));
    }

    public static <T extends ForkJoinTask<?>> Collection<T> invokeAll(Collection<T> tasks) {
        Object[] ts = tasks.toArray();
        for (int i = ts.length - 1; i >= 1; i--) {
            ((ForkJoinTask<?>) ts[i]).fork();
        }
        RuntimeException first = null;
        Error firstError = null;
        for (int i = 0; i < ts.length; i++) {
            ForkJoinTask<?> t = (ForkJoinTask<?>) ts[i];
            if (t == null) {
                throw new NullPointerException();
            }
            if (i == 0) {
                t.doExec();
            }
            t.awaitQuietly();
            if (first == null && firstError == null && t.status > NORMAL) {
                for (int j = i + 1; j < ts.length; j++) {
                    ((ForkJoinTask<?>) ts[j]).cancel(false);
                }
                try {
                    t.reportException();
                } catch (RuntimeException ex) {
                    first = ex;
                } catch (Error ex) {
                    firstError = ex;
                }
            }
        }
        if (firstError != null) {
            throw firstError;
        }
        if (first != null) {
            throw first;
        }
        return tasks;
    }

    public boolean cancel(boolean mayInterruptIfRunning) {
        setDone(CANCELLED, null);
        return status == CANCELLED;
    }

    public final boolean isDone() {
        return status != 0;
    }

    public final boolean isCancelled() {
        return status == CANCELLED;
    }

    public final boolean isCompletedAbnormally() {
        return status > NORMAL;
    }

    public final boolean isCompletedNormally() {
        return status == NORMAL;
    }

    public final Throwable getException() {
        int s = status;
        return s == CANCELLED ? new CancellationException() : s == EXCEPTIONAL ? exception : null;
    }

    public void completeExceptionally(Throwable ex) {
        setExceptionalCompletion((ex instanceof RuntimeException) || (ex instanceof Error) ? ex : new RuntimeException(ex));
    }

    public void complete(V value) {
        try {
            setRawResult(value);
        } catch (Throwable rex) {
            setExceptionalCompletion(rex);
            return;
        }
        setDone(NORMAL, null);
    }

    public final void quietlyComplete() {
        setDone(NORMAL, null);
    }

    public final V get() throws InterruptedException, ExecutionException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        awaitDone(true);
        return reportGet();
    }

    public final V get(long timeout, TimeUnit unit) throws InterruptedException, ExecutionException, TimeoutException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        long nanos = unit.toNanos(timeout);
        synchronized (this) {
            while (status == 0) {
                if (nanos <= 0L) {
                    throw new TimeoutException();
                }
                nanos = MonitorWait.awaitNanos(this, nanos);
            }
        }
        return reportGet();
    }

    private V reportGet() throws ExecutionException {
        int s = status;
        if (s == CANCELLED) {
            throw new CancellationException();
        }
        if (s == EXCEPTIONAL) {
            throw new ExecutionException(exception);
        }
        return getRawResult();
    }

    public final void quietlyJoin() {
        awaitQuietly();
    }

    public final void quietlyInvoke() {
        doExec();
        awaitQuietly();
    }

    public static void helpQuiesce() {
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread) {
            ForkJoinPool pool = ((ForkJoinWorkerThread) t).pool;
            ForkJoinTask<?> task;
            while ((task = pool.pollQueued()) != null) {
                task.doExec();
            }
        } else {
            ForkJoinPool.common.awaitQuiescence(Long.MAX_VALUE, TimeUnit.NANOSECONDS);
        }
    }

    public void reinitialize() {
        synchronized (this) {
            status = 0;
            exception = null;
        }
    }

    public static ForkJoinPool getPool() {
        Thread t = Thread.currentThread();
        return (t instanceof ForkJoinWorkerThread) ? ((ForkJoinWorkerThread) t).pool : null;
    }

    public static boolean inForkJoinPool() {
        return Thread.currentThread() instanceof ForkJoinWorkerThread;
    }

    public boolean tryUnfork() {
        Thread t = Thread.currentThread();
        ForkJoinPool pool = (t instanceof ForkJoinWorkerThread) ? ((ForkJoinWorkerThread) t).pool : ForkJoinPool.common;
        return pool.tryRemove(this);
    }

    public static int getQueuedTaskCount() {
        ForkJoinPool pool = getPool();
        return pool == null ? 0 : (int) pool.getQueuedTaskCount();
    }

    public static int getSurplusQueuedTaskCount() {
        return getQueuedTaskCount();
    }

    public abstract V getRawResult();

    protected abstract void setRawResult(V value);

    protected abstract boolean exec();

    protected static ForkJoinTask<?> peekNextLocalTask() {
        ForkJoinPool pool = getPool();
        return pool == null ? null : pool.peekQueued();
    }

    protected static ForkJoinTask<?> pollNextLocalTask() {
        ForkJoinPool pool = getPool();
        return pool == null ? null : pool.pollQueued();
    }

    protected static ForkJoinTask<?> pollTask() {
        return pollNextLocalTask();
    }

    public final short getForkJoinTaskTag() {
        return tag;
    }

    public final synchronized short setForkJoinTaskTag(short newValue) {
        short old = tag;
        tag = newValue;
        return old;
    }

    public final synchronized boolean compareAndSetForkJoinTaskTag(short e, short newValue) {
        if (tag != e) {
            return false;
        }
        tag = newValue;
        return true;
    }

    // ---- Adapters ----

    /** A task that runs a runnable and answers a fixed result. */
    static final class AdaptedRunnable<T> extends ForkJoinTask<T> implements RunnableFuture<T> {
        private static final long serialVersionUID = 5232453952276885070L;
        final Runnable runnable;
        T result;

        AdaptedRunnable(Runnable runnable, T result) {
            if (runnable == null) {
                throw new NullPointerException();
            }
            this.runnable = runnable;
            this.result = result;
        }

        public T getRawResult() {
            return result;
        }

        public void setRawResult(T v) {
            result = v;
        }

        public boolean exec() {
            runnable.run();
            return true;
        }

        public void run() {
            invoke();
        }
    }

    /** A task that calls a callable; a checked exception it throws is wrapped unchecked. */
    static final class AdaptedCallable<T> extends ForkJoinTask<T> implements RunnableFuture<T> {
        private static final long serialVersionUID = 2838392045355241008L;
        final Callable<? extends T> callable;
        T result;

        AdaptedCallable(Callable<? extends T> callable) {
            if (callable == null) {
                throw new NullPointerException();
            }
            this.callable = callable;
        }

        public T getRawResult() {
            return result;
        }

        public void setRawResult(T v) {
            result = v;
        }

        public boolean exec() {
            try {
                result = callable.call();
                return true;
            } catch (RuntimeException rex) {
                throw rex;
            } catch (Exception ex) {
                throw new RuntimeException(ex);
            }
        }

        public void run() {
            invoke();
        }
    }

    public static ForkJoinTask<?> adapt(Runnable runnable) {
        return new AdaptedRunnable<Void>(runnable, null);
    }

    public static <T> ForkJoinTask<T> adapt(Runnable runnable, T result) {
        return new AdaptedRunnable<T>(runnable, result);
    }

    public static <T> ForkJoinTask<T> adapt(Callable<? extends T> callable) {
        return new AdaptedCallable<T>(callable);
    }
}
