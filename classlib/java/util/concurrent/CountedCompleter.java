package java.util.concurrent;

/**
 * A fork-join task completed by a count of pending subtasks instead of joins: each finishing
 * subtask counts its completer down, and the completer whose count is zero completes in turn.
 * The pending count is guarded by the task's monitor.
 */
public abstract class CountedCompleter<T> extends ForkJoinTask<T> {
    private static final long serialVersionUID = 5232453752276485070L;

    final CountedCompleter<?> completer;
    private int pending;

    protected CountedCompleter(CountedCompleter<?> completer, int initialPendingCount) {
        this.completer = completer;
        this.pending = initialPendingCount;
    }

    protected CountedCompleter(CountedCompleter<?> completer) {
        this.completer = completer;
    }

    protected CountedCompleter() {
        this.completer = null;
    }

    public abstract void compute();

    public void onCompletion(CountedCompleter<?> caller) {
    }

    public boolean onExceptionalCompletion(Throwable ex, CountedCompleter<?> caller) {
        return true;
    }

    public final CountedCompleter<?> getCompleter() {
        return completer;
    }

    public final synchronized int getPendingCount() {
        return pending;
    }

    public final synchronized void setPendingCount(int count) {
        pending = count;
    }

    public final synchronized void addToPendingCount(int delta) {
        pending += delta;
    }

    public final synchronized boolean compareAndSetPendingCount(int expected, int count) {
        if (pending != expected) {
            return false;
        }
        pending = count;
        return true;
    }

    public final synchronized int decrementPendingCountUnlessZero() {
        int c = pending;
        if (c != 0) {
            pending = c - 1;
        }
        return c;
    }

    public final CountedCompleter<?> getRoot() {
        CountedCompleter<?> a = this;
        CountedCompleter<?> p;
        while ((p = a.completer) != null) {
            a = p;
        }
        return a;
    }

    /** Counts down, or when the count is zero completes and goes on to the completer. */
    private void tryComplete(boolean callHooks) {
        CountedCompleter<?> a = this;
        CountedCompleter<?> s = a;
        while (true) {
            if (a.decrementPendingCountUnlessZero() != 0) {
                return;
            }
            if (callHooks) {
                a.onCompletion(s);
            }
            s = a;
            a = a.completer;
            if (a == null) {
                s.quietlyComplete();
                return;
            }
        }
    }

    public final void tryComplete() {
        tryComplete(true);
    }

    public final void propagateCompletion() {
        tryComplete(false);
    }

    public void complete(T rawResult) {
        setRawResult(rawResult);
        onCompletion(this);
        quietlyComplete();
        CountedCompleter<?> p = completer;
        if (p != null) {
            p.tryComplete();
        }
    }

    public final CountedCompleter<?> firstComplete() {
        return decrementPendingCountUnlessZero() == 0 ? this : null;
    }

    public final CountedCompleter<?> nextComplete() {
        CountedCompleter<?> p = completer;
        if (p != null) {
            return p.firstComplete();
        }
        quietlyComplete();
        return null;
    }

    public final void quietlyCompleteRoot() {
        getRoot().quietlyComplete();
    }

    /** Runs up to maxTasks queued tasks of this task's completion tree while it is not done. */
    public final void helpComplete(int maxTasks) {
        if (maxTasks <= 0 || isDone()) {
            return;
        }
        Thread t = Thread.currentThread();
        if (t instanceof ForkJoinWorkerThread) {
            ForkJoinWorkerThread w = (ForkJoinWorkerThread) t;
            w.pool.helpComplete(w.workQueue, this, maxTasks);
        } else {
            ForkJoinPool.common.helpComplete(null, this, maxTasks);
        }
    }

    /**
     * Passes an exception up the completers: each completer whose onExceptionalCompletion answers
     * true, and that is not done yet, completes exceptionally with it in turn.
     */
    void internalPropagateException(Throwable ex) {
        CountedCompleter<?> a = this;
        CountedCompleter<?> s = a;
        while (a.onExceptionalCompletion(ex, s)) {
            s = a;
            a = a.completer;
            if (a == null || a.isDone() || !a.recordExceptionalCompletion(ex)) {
                return;
            }
        }
    }

    protected final boolean exec() {
        compute();
        return false;
    }

    public T getRawResult() {
        return null;
    }

    protected void setRawResult(T t) {
    }
}
