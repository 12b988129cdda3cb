package java.util.concurrent;

import java.util.concurrent.locks.LockSupport;

/**
 * A cancellable computation whose result is kept once it has run. The states advance from NEW
 * through COMPLETING (or INTERRUPTING) to one of the final states and never return; the task's
 * monitor guards the state and a stack of waiting threads. A waiter is parked with the task as its
 * blocker; each is woken once the task reaches a final state, after which done() runs.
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
    private WaitNode waiters;                // threads waiting in get; guarded by this task's monitor

    /** A thread waiting in get for a final state. */
    static final class WaitNode {
        final Thread thread = Thread.currentThread();
        WaitNode next;
    }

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
    private int awaitDone(boolean timed, long nanos) throws InterruptedException {
        long deadline = timed ? System.nanoTime() + nanos : 0L;
        WaitNode q = null;
        try {
            while (true) {
                if (Thread.interrupted()) {
                    throw new InterruptedException();
                }
                synchronized (this) {
                    int s = state;
                    if (s > COMPLETING && s != INTERRUPTING) {
                        return s;
                    }
                    if (q == null) {
                        q = new WaitNode();
                        q.next = waiters;
                        waiters = q;
                    }
                }
                if (timed) {
                    long left = deadline - System.nanoTime();
                    if (left <= 0L) {
                        return state;
                    }
                    LockSupport.parkNanos(this, left);
                } else {
                    LockSupport.park(this);
                }
            }
        } finally {
            if (q != null) {
                removeWaiter(q);
            }
        }
    }

    /** Takes q off the stack of waiters, unless completion took the stack already. */
    private synchronized void removeWaiter(WaitNode q) {
        WaitNode prev = null;
        for (WaitNode p = waiters; p != null; prev = p, p = p.next) {
            if (p == q) {
                if (prev == null) {
                    waiters = p.next;
                } else {
                    prev.next = p.next;
                }
                return;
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
        WaitNode q;
        synchronized (this) {
            q = waiters;
            waiters = null;
        }
        for (; q != null; q = q.next) {
            LockSupport.unpark(q.thread);
        }
        done();
        callable = null;
    }
}
