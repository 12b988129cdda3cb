package java.util.concurrent;

import java.util.Collection;

/**
 * A task run in a ForkJoinPool. A task is done once (normally, exceptionally or cancelled); the
 * threads joining it wait on its monitor. A worker joining a task helps: it runs the task itself
 * while it is still queued and otherwise runs other queued tasks (see ForkJoinPool.awaitJoin).
 * An exception rethrown to a joiner in another thread than the one that met it is, where its class
 * allows, a new exception of the same class with the original as its cause, so that the stack
 * traces of both threads show.
 */
public abstract class ForkJoinTask<V> implements Future<V>, java.io.Serializable {
    private static final long serialVersionUID = -7721805057305804111L;

    private static final int NORMAL = 1;
    private static final int CANCELLED = 2;
    private static final int EXCEPTIONAL = 3;

    private volatile int status;              // 0 while not done
    private Throwable exception;
    private transient Thread thrower;         // the thread that met the exception
    private short tag;

    public ForkJoinTask() {
    }

    // ---- Serialized form ----
    // The status word of the form: the kind of completion in the top four bits (0 while not
    // done) and the tag in the low sixteen; the exception (or a CancellationException for a
    // cancelled task) follows as an object.

    private static final int[] STATUS_WORDS = {0, 0xf0000000, 0xc0000000, 0x80000000};   // by status
    private static final int DONE_BITS = 0xf0000000;

    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("status", int.class),
    };

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.putFields().put("status", STATUS_WORDS[status] | (tag & 0xffff));
        s.writeFields();
        s.writeObject(getException());
    }

    /**
     * A status word with bits of no completion kind, or an exceptional one without its exception,
     * is refused; an exception after a task not done completes it exceptionally.
     */
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        int word = s.readFields().get("status", 0);
        int kind = -1;
        for (int i = 0; i < STATUS_WORDS.length; i++) {
            if ((word & DONE_BITS) == STATUS_WORDS[i]) {
                kind = i;
            }
        }
        if (kind < 0) {
            throw new java.io.InvalidObjectException("status " + Integer.toHexString(word));
        }
        Object ex = s.readObject();
        if ((ex != null && !(ex instanceof Throwable)) || (ex == null && kind == EXCEPTIONAL)) {
            throw new java.io.InvalidObjectException("exception missing or not a Throwable");
        }
        tag = (short) word;
        status = kind;
        if (ex != null && kind == 0) {
            status = EXCEPTIONAL;
        }
        exception = kind == EXCEPTIONAL || (ex != null && kind == 0) ? (Throwable) ex : null;
    }

    // ---- Completion ----

    /** Records the final status; false when the task was already done. */
    private boolean setDone(int s, Throwable ex) {
        synchronized (this) {
            if (status != 0) {
                return false;
            }
            exception = ex;
            thrower = ex != null ? Thread.currentThread() : null;
            status = s;
            notifyAll();
        }
        return true;
    }

    /** Hook for subclasses told of an exceptional completion (a completer passes it on). */
    void internalPropagateException(Throwable ex) {
    }

    /** Completes exceptionally without telling the hook; false when already done. */
    final boolean recordExceptionalCompletion(Throwable ex) {
        return setDone(EXCEPTIONAL, ex);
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
            ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
            w.pool.awaitJoin(w.workQueue, this, interruptible);
            return;
        }
        // Outside any pool: run the task here while it still waits in the common pool
        if (ForkJoinPool.common.tryRemoveSubmission(this)) {
            doExec();
        }
        if (this instanceof CountedCompleter<?>) {
            ForkJoinPool.common.helpComplete(null, (CountedCompleter<?>) this, Integer.MAX_VALUE);
        }
        awaitDoneBlocking(interruptible);
    }

    /** Blocks on the task's monitor until it is done. */
    final void awaitDoneBlocking(boolean interruptible) throws InterruptedException {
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
            Thread.currentThread().interrupt();
        }
    }

    private void awaitQuietly() {
        try {
            awaitDone(false);
        } catch (InterruptedException cannotHappen) {
            throw new AssertionError(cannotHappen);
        }
    }

    /** The exception a joiner in the current thread sees (see the class comment). */
    private Throwable thrownHere() {
        Throwable ex;
        Thread by;
        synchronized (this) {
            ex = exception;
            by = thrower;
        }
        if (ex == null || by == Thread.currentThread()) {
            return ex;
        }
        try {
            java.lang.reflect.Constructor<?> noArg = null;
            java.lang.reflect.Constructor<?>[] ctors = ex.getClass().getConstructors();
            for (int i = 0; i < ctors.length; i++) {
                Class<?>[] ps = ctors[i].getParameterTypes();
                if (ps.length == 0) {
                    noArg = ctors[i];
                } else if (ps.length == 1 && ps[0] == Throwable.class) {
                    return (Throwable) ctors[i].newInstance(ex);
                }
            }
            if (noArg != null) {
                Throwable copy = (Throwable) noArg.newInstance();
                copy.initCause(ex);
                return copy;
            }
        } catch (Exception ignore) {
            // no copy can be made: the original is thrown
        }
        return ex;
    }

    /** Throws what a join reports for a task that did not complete normally. */
    private void reportException() {
        int s = status;
        if (s == CANCELLED) {
            throw new CancellationException();
        }
        if (s == EXCEPTIONAL) {
            sneakyThrow(thrownHere());
        }
    }

    /** Throws ex, checked or not, without declaring it. */
    static void sneakyThrow(Throwable ex) {
        ForkJoinTask.<RuntimeException>uncheckedThrow(ex);
    }

    @SuppressWarnings("unchecked")
    private static <T extends Throwable> void uncheckedThrow(Throwable ex) throws T {
        throw (T) ex;
    }

    // ---- Public operations ----

    public final ForkJoinTask<V> fork() {
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread) {
            ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
            w.pool.pushLocal(w.workQueue, this);
        } else {
            ForkJoinPool.common.externalPush(this);
        }
        return this;
    }

    public final V join() {
        awaitQuietly();
        reportException();
        return getRawResult();
    }

    public final V invoke() {
        quietlyInvoke();
        reportException();
        return getRawResult();
    }

    public static void invokeAll(ForkJoinTask<?> t1, ForkJoinTask<?> t2) {
        t2.fork();
        t1.invoke();
        t2.join();
    }

    /** Forks all but the first, runs the first here, joins the rest; the first failure cancels those not yet joined. */
    public static void invokeAll(ForkJoinTask<?>... tasks) {
        Throwable ex = null;
        int last = tasks.length - 1;
        for (int i = last; i >= 0; i--) {
            ForkJoinTask<?> t = tasks[i];
            if (t == null) {
                if (ex == null) {
                    ex = new NullPointerException();
                }
            } else if (i != 0) {
                t.fork();
            } else {
                t.quietlyInvoke();
                if (t.isCompletedAbnormally() && ex == null) {
                    ex = t.getException();
                }
            }
        }
        for (int i = 1; i <= last; i++) {
            ForkJoinTask<?> t = tasks[i];
            if (t != null) {
                if (ex != null) {
                    t.cancel(false);
                } else {
                    t.quietlyJoin();
                    if (t.isCompletedAbnormally()) {
                        ex = t.getException();
                    }
                }
            }
        }
        if (ex != null) {
            sneakyThrow(ex);
        }
    }

    public static <T extends ForkJoinTask<?>> Collection<T> invokeAll(Collection<T> tasks) {
        invokeAll(tasks.toArray(new ForkJoinTask<?>[tasks.size()]));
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
        return s == CANCELLED ? new CancellationException() : s == EXCEPTIONAL ? thrownHere() : null;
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
        if (status == 0 && nanos > 0L) {
            // A task still queued where this thread may take it runs here instead of being waited for
            Thread t = Thread.currentThread();
            boolean taken;
            if (t instanceof ForkJoinWorkerThread) {
                ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
                taken = w.pool.tryRemoveLocal(w.workQueue, this);
            } else {
                taken = ForkJoinPool.common.tryRemoveSubmission(this);
            }
            if (taken) {
                doExec();
            }
        }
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
            throw new ExecutionException(thrownHere());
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
            ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
            w.pool.helpQuiescePool(w.workQueue);
        } else {
            ForkJoinPool.common.awaitQuiescence(Long.MAX_VALUE, TimeUnit.NANOSECONDS);
        }
    }

    public void reinitialize() {
        synchronized (this) {
            status = 0;
            exception = null;
            thrower = null;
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
        if (t instanceof ForkJoinWorkerThread) {
            ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
            return w.pool.tryUnpush(w.workQueue, this);
        }
        return ForkJoinPool.common.tryUnpush(null, this);
    }

    public static int getQueuedTaskCount() {
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread) {
            ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
            return w.pool.localSize(w.workQueue);
        }
        return ForkJoinPool.common.localSize(null);
    }

    public static int getSurplusQueuedTaskCount() {
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread) {
            ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
            return w.pool.surplus(w.workQueue);
        }
        return 0;
    }

    public abstract V getRawResult();

    protected abstract void setRawResult(V value);

    protected abstract boolean exec();

    protected static ForkJoinTask<?> peekNextLocalTask() {
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread) {
            ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
            return w.pool.peekLocal(w.workQueue);
        }
        return null;
    }

    protected static ForkJoinTask<?> pollNextLocalTask() {
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread) {
            ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
            return w.pool.pollLocal(w.workQueue);
        }
        return null;
    }

    protected static ForkJoinTask<?> pollTask() {
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread) {
            ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
            return w.pool.pollLocalOrSteal(w.workQueue);
        }
        return null;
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

    /** The task of execute(Runnable): a failure is rethrown in the thread that ran it. */
    static final class RunnableExecuteAction extends ForkJoinTask<Void> {
        private static final long serialVersionUID = 5232453952276885070L;
        final Runnable runnable;

        RunnableExecuteAction(Runnable runnable) {
            if (runnable == null) {
                throw new NullPointerException();
            }
            this.runnable = runnable;
        }

        public Void getRawResult() {
            return null;
        }

        public void setRawResult(Void v) {
        }

        public boolean exec() {
            runnable.run();
            return true;
        }

        /** The failure leaves the worker running the task after it is recorded (see ForkJoinPool.runTask). */
        void internalPropagateException(Throwable ex) {
            sneakyThrow(ex);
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
