package java.util.concurrent;

/**
 * A cancellable computation whose result is kept once it has run. The states advance from NEW
 * through COMPLETING (or INTERRUPTING) to one of the final states and never return; waiters sleep
 * on the task's monitor and are woken once when it reaches a final state, after which done() runs.
 */
public class FutureTask<V> implements RunnableFuture<V> {
    private static final int NEW = 0;
    private static final int COMPLETING = 1;
    private static final int NORMAL = 2;
    private static final int EXCEPTIONAL = 3;
    private static final int CANCELLED = 4;
    private static final int INTERRUPTING = 5;
    private static final int INTERRUPTED = 6;

    private volatile int state;
    private Callable<V> callable;
    private Object outcome;                  // the result, or the Throwable thrown
    private volatile Thread runner;

    public FutureTask(Callable<V> callable) {
        if (callable == null) {
            throw new NullPointerException();
        }
        this.callable = callable;
    }

    public FutureTask(Runnable runnable, V result) {
        this.callable = Executors.callable(runnable, result);
    }

    public boolean isCancelled() {
        return state >= CANCELLED;
    }

    public boolean isDone() {
        return state != NEW;
    }

    public boolean cancel(boolean mayInterruptIfRunning) {
        Thread toInterrupt;
        synchronized (this) {
            if (state != NEW) {
                return false;
            }
            state = mayInterruptIfRunning ? INTERRUPTING : CANCELLED;
            toInterrupt = mayInterruptIfRunning ? runner : null;
        }
        if (mayInterruptIfRunning) {
            try {
                if (toInterrupt != null) {
                    toInterrupt.interrupt();
                }
            } finally {
                synchronized (this) {
                    state = INTERRUPTED;
                }
            }
        }
        finishCompletion();
        return true;
    }

    public V get() throws InterruptedException, ExecutionException {
        int s = state;
        if (s <= COMPLETING || s == INTERRUPTING) {
            s = awaitDone(false, 0L);
        }
        return report(s);
    }

    public V get(long timeout, TimeUnit unit) throws InterruptedException, ExecutionException, TimeoutException {
        if (unit == null) {
            throw new NullPointerException();
        }
        int s = state;
        if (s <= COMPLETING || s == INTERRUPTING) {
            s = awaitDone(true, unit.toNanos(timeout));
        }
        if (s <= COMPLETING) {
            throw new TimeoutException();
        }
        return report(s);
    }

    @SuppressWarnings("unchecked")
    private V report(int s) throws ExecutionException {
        Object x = outcome;
        if (s == NORMAL) {
            return (V) x;
        }
        if (s >= CANCELLED) {
            throw new CancellationException();
        }
        throw new ExecutionException((Throwable) x);
    }

    /** Waits until the task has reached a final state or the time ran out; answers the state. */
    private synchronized int awaitDone(boolean timed, long nanos) throws InterruptedException {
        long deadline = timed ? System.nanoTime() + nanos : 0L;
        while (true) {
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            int s = state;
            if (s > COMPLETING && s != INTERRUPTING) {
                return s;
            }
            if (timed) {
                long left = deadline - System.nanoTime();
                if (left <= 0L) {
                    return s;
                }
                wait(left / 1000000L, (int) (left % 1000000L));
            } else {
                wait();
            }
        }
    }

    /** Called once the task has reached a final state (completed, failed or cancelled). */
    protected void done() {
    }

    protected void set(V v) {
        synchronized (this) {
            if (state != NEW) {
                return;
            }
            outcome = v;
            state = NORMAL;
        }
        finishCompletion();
    }

    protected void setException(Throwable t) {
        synchronized (this) {
            if (state != NEW) {
                return;
            }
            outcome = t;
            state = EXCEPTIONAL;
        }
        finishCompletion();
    }

    /** Claims the task for the current thread; false when it is finished or another thread runs it. */
    private synchronized boolean claim() {
        if (state != NEW || runner != null) {
            return false;
        }
        runner = Thread.currentThread();
        return true;
    }

    public void run() {
        if (!claim()) {
            return;
        }
        try {
            Callable<V> c = callable;
            if (c != null && state == NEW) {
                V result;
                boolean ran;
                try {
                    result = c.call();
                    ran = true;
                } catch (Throwable ex) {
                    result = null;
                    ran = false;
                    setException(ex);
                }
                if (ran) {
                    set(result);
                }
            }
        } finally {
            release();
        }
    }

    /**
     * Runs the computation without setting a result and leaves the task ready to run again;
     * false when it failed, was cancelled or could not be claimed.
     */
    protected boolean runAndReset() {
        if (!claim()) {
            return false;
        }
        boolean ran = false;
        try {
            Callable<V> c = callable;
            if (c != null && state == NEW) {
                try {
                    c.call();
                    ran = true;
                } catch (Throwable ex) {
                    setException(ex);
                }
            }
        } finally {
            release();
        }
        return ran && state == NEW;
    }

    /** Drops the runner; a cancel(true) in progress is let finish so its interrupt lands here. */
    private void release() {
        synchronized (this) {
            runner = null;
        }
        while (state == INTERRUPTING) {
            Thread.yield();
        }
    }

    private void finishCompletion() {
        synchronized (this) {
            notifyAll();
        }
        done();
        callable = null;
    }
}
