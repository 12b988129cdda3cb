package java.util.concurrent;

import java.util.concurrent.locks.LockSupport;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.Supplier;

/**
 * A future that can be completed explicitly and that runs dependent actions when it completes.
 *
 * The result is null while incomplete, an AltResult for a null value or an exception, or the
 * value itself. Dependents register on the monitor-guarded stack of each source; when a source
 * completes they are triggered in the completing thread and run there, or on their executor for
 * the Async forms. A thread waiting in get or join registers on the same stack (a Signaller) and
 * parks with it as its blocker (LockSupport); completion unparks it, and a waiter that gives up takes itself off the stack. An
 * either stage (and anyOf's one relay) registers on all its sources, unless one is done already; the first to complete
 * fires it and it then leaves the others' stacks. A
 * failure passed on to a dependent is wrapped in a CompletionException unless it is one already;
 * an action that throws completes its stage with its exception so wrapped.
 */
public class CompletableFuture<T> implements Future<T>, CompletionStage<T> {
    /** A null value (ex null) or an exceptional result. */
    static final class AltResult {
        final Throwable ex;

        AltResult(Throwable ex) {
            this.ex = ex;
        }
    }

    static final AltResult NIL = new AltResult(null);

    private static final boolean useCommonPool = ForkJoinPool.getCommonPoolParallelism() > 1;
    private static final Executor asyncPool = useCommonPool ? ForkJoinPool.commonPool() : new ThreadPerTaskExecutor();

    /** The default executor when the common pool cannot run tasks in parallel: a thread per task. */
    static final class ThreadPerTaskExecutor implements Executor {
        public void execute(Runnable r) {
            new Thread(r).start();
        }
    }

    volatile Object result;
    private Dependent stack;                  // guarded by this future's monitor

    /**
     * One registration on a source: a completion to trigger, or (c null, a Signaller) a thread
     * waiting for the result, to unpark.
     */
    private static class Dependent {
        final Completion c;
        Dependent next;

        Dependent(Completion c, Dependent next) {
            this.c = c;
            this.next = next;
        }
    }

    /** A thread waiting in get or join; the thread is parked with it as its blocker. */
    static final class Signaller extends Dependent {
        final Thread thread = Thread.currentThread();

        Signaller(Dependent next) {
            super(null, next);
        }
    }

    // Kinds of action and shapes of sources of a Completion.
    private static final int APPLY = 0;
    private static final int ACCEPT = 1;
    private static final int RUN = 2;
    private static final int WHEN = 3;
    private static final int HANDLE = 4;
    private static final int EXCEPTIONALLY = 5;
    private static final int COMPOSE = 6;
    private static final int RELAY = 7;
    private static final int SUPPLY = 8;

    private static final int SOURCE = 0;      // no source: runs at once
    private static final int UNI = 1;         // after its one source
    private static final int BOTH = 2;        // after both sources
    private static final int EITHER = 3;      // after the first of two sources

    /** Marks the tasks the asynchronous methods hand to their executors. */
    public static interface AsynchronousCompletionTask {
    }

    /** A dependent action: fires once its sources allow, then computes the result of dep. */
    static final class Completion implements Runnable, AsynchronousCompletionTask {
        final int kind;
        final int shape;
        final Object fn;
        final CompletableFuture<?> a;
        final CompletableFuture<?> b;
        final CompletableFuture<?> dep;
        final Executor executor;
        private int waiting;
        private boolean fired;
        private Object chosen;                // the result that fired a UNI or EITHER completion

        Completion(int kind, int shape, Object fn, CompletableFuture<?> a, CompletableFuture<?> b,
                   CompletableFuture<?> dep, Executor executor) {
            this.kind = kind;
            this.shape = shape;
            this.fn = fn;
            this.a = a;
            this.b = b;
            this.dep = dep;
            this.executor = executor;
            this.waiting = shape == BOTH ? 2 : 1;
        }

        void trigger(CompletableFuture<?> src) {
            synchronized (this) {
                if (fired || (shape == BOTH && --waiting > 0)) {
                    return;
                }
                fired = true;
                chosen = src == null ? null : src.result;
            }
            // the sources that did not fire an either stage or anyOf's relay drop it
            if (shape == EITHER) {
                (src == a ? b : a).unlink(this);
            } else if (fn instanceof CompletableFuture[]) {
                for (CompletableFuture<?> other : (CompletableFuture<?>[]) fn) {
                    if (other != src) {
                        other.unlink(this);
                    }
                }
            }
            if (dep.result != null) {
                return;   // completed by other means: the action neither runs nor goes to its executor
            }
            if (executor == null) {
                run();
                return;
            }
            if (shape == SOURCE) {
                // supplyAsync/runAsync: a rejection reaches their caller, which has no future yet
                executor.execute(this);
                return;
            }
            try {
                executor.execute(this);
            } catch (Throwable ex) {
                dep.completeNested(encodeThrowable(ex));
            }
        }

        synchronized boolean hasFired() {
            return fired;
        }

        public void run() {
            if (dep.result != null) {
                return;   // completed by other means while the action waited for its executor
            }
            Object r;
            try {
                r = compute();
            } catch (Throwable ex) {
                r = encodeThrowable(ex);
            }
            if (r != null) {
                dep.completeNested(r);
            }
        }

        /** The result for dep, or null when a composed stage will relay it later. */
        @SuppressWarnings({"unchecked", "rawtypes"})
        private Object compute() {
            if (shape == SOURCE) {
                if (kind == SUPPLY) {
                    return encodeValue(((Supplier) fn).get());
                }
                ((Runnable) fn).run();
                return NIL;
            }
            if (shape == BOTH) {
                Object ra = a.result;
                Object rb = b.result;
                if (exceptionOf(ra) != null) {
                    return encodeRelay(ra);
                }
                if (exceptionOf(rb) != null) {
                    return encodeRelay(rb);
                }
                Object va = valueOf(ra);
                Object vb = valueOf(rb);
                if (kind == APPLY) {
                    return encodeValue(((BiFunction) fn).apply(va, vb));
                }
                if (kind == ACCEPT) {
                    ((BiConsumer) fn).accept(va, vb);
                } else if (fn != null) {
                    ((Runnable) fn).run();
                }
                return NIL;
            }
            Object r = chosen;
            Throwable x = exceptionOf(r);
            Object v = valueOf(r);
            switch (kind) {
            case WHEN:
                try {
                    ((BiConsumer) fn).accept(v, x);
                } catch (Throwable ex) {
                    if (x == null) {
                        return encodeThrowable(ex);
                    }
                }
                return encodeRelay(r);
            case HANDLE:
                return encodeValue(((BiFunction) fn).apply(v, x));
            case EXCEPTIONALLY:
                return x == null ? r : encodeValue(((Function) fn).apply(x));
            case RELAY:
                return encodeRelay(r);
            default:
                break;
            }
            if (x != null) {
                return encodeRelay(r);
            }
            switch (kind) {
            case APPLY:
                return encodeValue(((Function) fn).apply(v));
            case ACCEPT:
                ((Consumer) fn).accept(v);
                return NIL;
            case RUN:
                ((Runnable) fn).run();
                return NIL;
            default:
                CompletableFuture<?> g = ((CompletionStage<?>) ((Function) fn).apply(v)).toCompletableFuture();
                g.push(new Completion(RELAY, UNI, null, g, null, dep, null));
                return null;
            }
        }
    }

    // ---- Results ----

    static Object encodeValue(Object v) {
        return v == null ? NIL : v;
    }

    static Object encodeThrowable(Throwable x) {
        return new AltResult((x instanceof CompletionException) ? x : new CompletionException(x));
    }

    /** A source's result as a dependent takes it: an exception wrapped once. */
    static Object encodeRelay(Object r) {
        Throwable x = exceptionOf(r);
        return (x != null && !(x instanceof CompletionException)) ? new AltResult(new CompletionException(x)) : r;
    }

    static Throwable exceptionOf(Object r) {
        return (r instanceof AltResult) ? ((AltResult) r).ex : null;
    }

    static Object valueOf(Object r) {
        return (r instanceof AltResult) ? null : r;
    }

    /** Sets the result unless there is one, then triggers the dependents. */
    final boolean completeValue(Object r) {
        return complete(r, false);
    }

    /**
     * completeValue for a stage that a dependent completes: inside a walk of dependents its own
     * dependents join that walk instead of nesting a walk in the call.
     */
    final boolean completeNested(Object r) {
        return complete(r, true);
    }

    private boolean complete(Object r, boolean nested) {
        Dependent d;
        synchronized (this) {
            if (result != null) {
                return false;
            }
            result = r;
            d = stack;
            stack = null;
        }
        Walk w = nested && d != null ? WALK.get() : null;
        if (w != null) {
            w.nested(this, d);
        } else {
            fire(d);
        }
        return true;
    }

    /**
     * Triggers the dependents d taken off this future's stack. A dependent that runs at once may
     * complete its stage, whose dependents run at once too: a long chain of stages completing one
     * another in nested calls would overflow the thread's stack (and the error would leave the rest
     * of the chain waiting for ever). So the walk is a loop, and it runs dependents in the order
     * programs see on Java 8: this future's own dependents newest first; of a stage a dependent
     * completed, the oldest dependent runs next and the others wait on top of this future's list,
     * the older ones taken first. A dependent whose trigger throws does not keep the others from
     * running: the first throwable is thrown once all have run. A future completed by a program's
     * own code (complete, obtrude...) walks its dependents before that call returns, inside a walk
     * or not.
     */
    private void fire(Dependent d) {
        if (d == null) {
            return;
        }
        Walk outer = WALK.get();
        Walk w = new Walk(this, d);
        WALK.set(w);
        Throwable failure = null;
        try {
            CompletableFuture<?> src;
            Dependent x;
            while ((x = w.next()) != null) {
                src = w.nextSource;
                try {
                    if (x.c != null) {
                        x.c.trigger(src);
                    } else {
                        LockSupport.unpark(((Signaller) x).thread);
                    }
                } catch (Throwable t) {
                    if (failure == null) {
                        failure = t;
                    }
                }
            }
        } finally {
            WALK.set(outer);
        }
        if (failure instanceof RuntimeException) {
            throw (RuntimeException) failure;
        }
        if (failure instanceof Error) {
            throw (Error) failure;
        }
        if (failure != null) {
            throw new CompletionException(failure);   // a trigger throws nothing checked
        }
    }

    /**
     * The dependents a walk has still to trigger: the rest of the completed future's own list, the
     * dependents set aside on top of it (a stack of source and dependent), and the list of the stage
     * the last dependent completed.
     */
    private static final class Walk {
        private final CompletableFuture<?> root;
        private Dependent rootRest;
        private CompletableFuture<?>[] asideSources = new CompletableFuture<?>[4];
        private Dependent[] aside = new Dependent[4];
        private int asideCount;
        private CompletableFuture<?> stage;
        private Dependent stageRest;
        CompletableFuture<?> nextSource;     // the source of the dependent next() returned

        Walk(CompletableFuture<?> root, Dependent d) {
            this.root = root;
            this.rootRest = d;
        }

        /** The dependents of a stage completed during the walk. */
        void nested(CompletableFuture<?> source, Dependent d) {
            if (stageRest != null) {
                // a second stage completed by one dependent: the first one's list waits aside
                for (Dependent x = stageRest; x != null; x = x.next) {
                    setAside(stage, x);
                }
            }
            stage = source;
            stageRest = d;
        }

        private void setAside(CompletableFuture<?> source, Dependent x) {
            if (asideCount == aside.length) {
                asideSources = java.util.Arrays.copyOf(asideSources, 2 * asideCount);
                aside = java.util.Arrays.copyOf(aside, 2 * asideCount);
            }
            asideSources[asideCount] = source;
            aside[asideCount] = x;
            asideCount++;
        }

        /** The next dependent to trigger (its source in nextSource), null when none is left. */
        Dependent next() {
            while (stageRest != null) {
                Dependent x = stageRest;
                stageRest = x.next;
                if (stageRest == null) {
                    nextSource = stage;
                    stage = null;
                    return x;
                }
                setAside(stage, x);
            }
            if (asideCount > 0) {
                asideCount--;
                Dependent x = aside[asideCount];
                nextSource = asideSources[asideCount];
                aside[asideCount] = null;
                asideSources[asideCount] = null;
                return x;
            }
            Dependent x = rootRest;
            if (x != null) {
                rootRest = x.next;
                nextSource = root;
            }
            return x;
        }
    }

    /** The walk of dependents this thread is in, if any. */
    private static final ThreadLocal<Walk> WALK = new ThreadLocal<Walk>();

    /** Registers c on this source, or triggers it at once when this is complete. */
    final void push(Completion c) {
        synchronized (this) {
            if (result == null) {
                stack = new Dependent(c, stack);
                return;
            }
        }
        c.trigger(this);
    }

    private static Executor screenExecutor(Executor e) {
        if (e == null) {
            throw new NullPointerException();
        }
        if (!useCommonPool && e == ForkJoinPool.commonPool()) {
            return asyncPool;
        }
        return e;
    }

    private <V> CompletableFuture<V> uniStage(int kind, Object fn, Executor e) {
        if (fn == null) {
            throw new NullPointerException();
        }
        CompletableFuture<V> d = new CompletableFuture<V>();
        push(new Completion(kind, UNI, fn, this, null, d, e));
        return d;
    }

    private <V> CompletableFuture<V> biStage(int kind, int shape, CompletionStage<?> other, Object fn, Executor e) {
        if (fn == null) {
            throw new NullPointerException();
        }
        CompletableFuture<?> b = other.toCompletableFuture();
        CompletableFuture<V> d = new CompletableFuture<V>();
        Completion c = new Completion(kind, shape, fn, this, b, d, e);
        if (shape == EITHER && (result != null || b.result != null)) {
            // one source is done: it fires the stage at once, and the other is left no dependent
            (result != null ? this : b).push(c);
            return d;
        }
        push(c);
        b.push(c);
        return d;
    }

    private static <V> CompletableFuture<V> sourceStage(int kind, Object fn, Executor e) {
        if (fn == null) {
            throw new NullPointerException();
        }
        CompletableFuture<V> d = new CompletableFuture<V>();
        new Completion(kind, SOURCE, fn, null, null, d, e).trigger(null);
        return d;
    }

    // ---- Construction ----

    public CompletableFuture() {
    }

    private CompletableFuture(Object r) {
        this.result = r;
    }

    public static <U> CompletableFuture<U> supplyAsync(Supplier<U> supplier) {
        return sourceStage(SUPPLY, supplier, asyncPool);
    }

    public static <U> CompletableFuture<U> supplyAsync(Supplier<U> supplier, Executor executor) {
        return sourceStage(SUPPLY, supplier, screenExecutor(executor));
    }

    public static CompletableFuture<Void> runAsync(Runnable runnable) {
        return sourceStage(RUN, runnable, asyncPool);
    }

    public static CompletableFuture<Void> runAsync(Runnable runnable, Executor executor) {
        return sourceStage(RUN, runnable, screenExecutor(executor));
    }

    public static <U> CompletableFuture<U> completedFuture(U value) {
        return new CompletableFuture<U>(encodeValue(value));
    }

    // ---- Future ----

    public boolean isDone() {
        return result != null;
    }

    /**
     * Waits for the result, parked until completion wakes this thread; null when timed and the
     * time ran out. An interruptible wait ends with InterruptedException (the interrupt status
     * cleared); an uninterruptible one keeps waiting and sets the status again before it returns.
     */
    private Object waitResult(boolean interruptible, boolean timed, long nanos) throws InterruptedException {
        Object r = result;
        if (r != null) {
            return r;
        }
        if (interruptible && Thread.interrupted()) {
            throw new InterruptedException();
        }
        if (timed && nanos <= 0L) {
            return null;
        }
        Signaller w;
        synchronized (this) {
            if ((r = result) != null) {
                return r;
            }
            w = new Signaller(stack);
            stack = w;
        }
        long deadline = timed ? System.nanoTime() + nanos : 0L;
        boolean interrupted = false;
        boolean gaveUp = false;   // interrupted in an interruptible wait
        // A fork-join worker waits as in a managed block: its pool may start a spare worker for
        // the tasks still queued, such as the one that completes this future.
        ForkJoinPool pool = ForkJoinPool.beginBlockingInWorker();
        try {
            while ((r = result) == null) {
                if (timed) {
                    nanos = deadline - System.nanoTime();
                    if (nanos <= 0L) {
                        break;
                    }
                    LockSupport.parkNanos(w, nanos);
                } else {
                    LockSupport.park(w);
                }
                if (Thread.interrupted()) {
                    if (interruptible) {
                        gaveUp = true;
                        break;
                    }
                    interrupted = true;
                }
            }
        } finally {
            if (pool != null) {
                pool.endBlocking();
            }
        }
        if (r == null) {
            unlink(w);
            if (gaveUp) {
                throw new InterruptedException();
            }
        }
        if (interrupted) {
            Thread.currentThread().interrupt();
        }
        return r;
    }

    /**
     * Takes a waiter that gave up, or a completion that another source fired, off the stack
     * (completion may have taken the stack already).
     */
    private synchronized void unlink(Object waiterOrCompletion) {
        Dependent prev = null;
        for (Dependent d = stack; d != null; prev = d, d = d.next) {
            if (d == waiterOrCompletion || d.c == waiterOrCompletion) {
                if (prev == null) {
                    stack = d.next;
                } else {
                    prev.next = d.next;
                }
                return;
            }
        }
    }

    @SuppressWarnings("unchecked")
    private static <T> T reportGet(Object r) throws ExecutionException {
        if (r instanceof AltResult) {
            Throwable x = ((AltResult) r).ex;
            if (x == null) {
                return null;
            }
            if (x instanceof CancellationException) {
                throw (CancellationException) x;
            }
            Throwable cause;
            if ((x instanceof CompletionException) && (cause = x.getCause()) != null) {
                x = cause;
            }
            throw new ExecutionException(x);
        }
        return (T) r;
    }

    @SuppressWarnings("unchecked")
    private static <T> T reportJoin(Object r) {
        if (r instanceof AltResult) {
            Throwable x = ((AltResult) r).ex;
            if (x == null) {
                return null;
            }
            if (x instanceof CancellationException) {
                throw (CancellationException) x;
            }
            if (x instanceof CompletionException) {
                throw (CompletionException) x;
            }
            throw new CompletionException(x);
        }
        return (T) r;
    }

    public T get() throws InterruptedException, ExecutionException {
        return reportGet(waitResult(true, false, 0L));
    }

    public T get(long timeout, TimeUnit unit) throws InterruptedException, ExecutionException, TimeoutException {
        Object r = waitResult(true, true, unit.toNanos(timeout));
        if (r == null) {
            throw new TimeoutException();
        }
        return reportGet(r);
    }

    public T join() {
        try {
            return reportJoin(waitResult(false, false, 0L));
        } catch (InterruptedException e) {
            throw new Error(e);   // cannot happen: the wait is not interruptible
        }
    }

    public T getNow(T valueIfAbsent) {
        Object r = result;
        return r == null ? valueIfAbsent : CompletableFuture.<T>reportJoin(r);
    }

    public boolean complete(T value) {
        return completeValue(encodeValue(value));
    }

    public boolean completeExceptionally(Throwable ex) {
        if (ex == null) {
            throw new NullPointerException();
        }
        return completeValue(new AltResult(ex));
    }

    public boolean cancel(boolean mayInterruptIfRunning) {
        boolean cancelled = completeValue(new AltResult(new CancellationException()));
        return cancelled || isCancelled();
    }

    public boolean isCancelled() {
        return exceptionOf(result) instanceof CancellationException;
    }

    public boolean isCompletedExceptionally() {
        Object r = result;
        return (r instanceof AltResult) && r != NIL;
    }

    /** Sets the result whether or not there is one, then triggers the waiting dependents. */
    private void obtrude(Object r) {
        Dependent d;
        synchronized (this) {
            result = r;
            d = stack;
            stack = null;
        }
        fire(d);
    }

    public void obtrudeValue(T value) {
        obtrude(encodeValue(value));
    }

    public void obtrudeException(Throwable ex) {
        if (ex == null) {
            throw new NullPointerException();
        }
        obtrude(new AltResult(ex));
    }

    public int getNumberOfDependents() {
        int n = 0;
        synchronized (this) {
            for (Dependent d = stack; d != null; d = d.next) {
                n++;
            }
        }
        return n;
    }

    public String toString() {
        Object r = result;
        int count = getNumberOfDependents();
        return super.toString() + ((r == null)
            ? ((count == 0) ? "[Not completed]" : "[Not completed, " + count + " dependents]")
            : (((r instanceof AltResult) && ((AltResult) r).ex != null) ? "[Completed exceptionally]"
                                                                          : "[Completed normally]"));
    }

    public CompletableFuture<T> toCompletableFuture() {
        return this;
    }

    // ---- Combinations of many ----

    public static CompletableFuture<Void> allOf(CompletableFuture<?>... cfs) {
        return andTree(cfs, 0, cfs.length - 1);
    }

    /** Completes when all of cfs[lo..hi] have, relaying the leftmost failure if any failed. */
    private static CompletableFuture<Void> andTree(CompletableFuture<?>[] cfs, int lo, int hi) {
        if (lo > hi) {
            return new CompletableFuture<Void>(NIL);
        }
        int mid = (lo + hi) >>> 1;
        CompletableFuture<?> a = (lo == mid) ? cfs[lo] : andTree(cfs, lo, mid);
        CompletableFuture<?> b = (lo == hi) ? a : (hi == mid + 1) ? cfs[hi] : andTree(cfs, mid + 1, hi);
        if (a == null || b == null) {
            throw new NullPointerException();
        }
        CompletableFuture<Void> d = new CompletableFuture<Void>();
        Completion c = new Completion(RUN, BOTH, null, a, b, d, null);
        a.push(c);
        b.push(c);
        return d;
    }

    public static CompletableFuture<Object> anyOf(CompletableFuture<?>... cfs) {
        for (int i = 0; i < cfs.length; i++) {
            if (cfs[i] == null) {
                throw new NullPointerException();
            }
        }
        CompletableFuture<Object> d = new CompletableFuture<Object>();
        // The first source already done gives the result at once, and no other source is left
        // holding a dependent for it.
        for (int i = 0; i < cfs.length; i++) {
            if (cfs[i].result != null) {
                cfs[i].push(new Completion(RELAY, UNI, null, cfs[i], null, d, null));
                return d;
            }
        }
        // Otherwise one relay waits on every source: the first to complete fires it, and it then
        // leaves the stacks of the others (its fn holds the sources for that).
        Completion relay = new Completion(RELAY, UNI, cfs.clone(), null, null, d, null);
        for (int i = 0; i < cfs.length && !relay.hasFired(); i++) {
            cfs[i].push(relay);
        }
        return d;
    }

    // ---- Stages ----
    public <U> CompletableFuture<U> thenApply(Function<? super T, ? extends U> fn) {
        return uniStage(APPLY, fn, null);
    }

    public <U> CompletableFuture<U> thenApplyAsync(Function<? super T, ? extends U> fn) {
        return uniStage(APPLY, fn, asyncPool);
    }

    public <U> CompletableFuture<U> thenApplyAsync(Function<? super T, ? extends U> fn, Executor executor) {
        return uniStage(APPLY, fn, screenExecutor(executor));
    }

    public CompletableFuture<Void> thenAccept(Consumer<? super T> action) {
        return uniStage(ACCEPT, action, null);
    }

    public CompletableFuture<Void> thenAcceptAsync(Consumer<? super T> action) {
        return uniStage(ACCEPT, action, asyncPool);
    }

    public CompletableFuture<Void> thenAcceptAsync(Consumer<? super T> action, Executor executor) {
        return uniStage(ACCEPT, action, screenExecutor(executor));
    }

    public CompletableFuture<Void> thenRun(Runnable action) {
        return uniStage(RUN, action, null);
    }

    public CompletableFuture<Void> thenRunAsync(Runnable action) {
        return uniStage(RUN, action, asyncPool);
    }

    public CompletableFuture<Void> thenRunAsync(Runnable action, Executor executor) {
        return uniStage(RUN, action, screenExecutor(executor));
    }

    public <U, V> CompletableFuture<V> thenCombine(CompletionStage<? extends U> other, BiFunction<? super T, ? super U, ? extends V> fn) {
        return biStage(APPLY, BOTH, other, fn, null);
    }

    public <U, V> CompletableFuture<V> thenCombineAsync(CompletionStage<? extends U> other, BiFunction<? super T, ? super U, ? extends V> fn) {
        return biStage(APPLY, BOTH, other, fn, asyncPool);
    }

    public <U, V> CompletableFuture<V> thenCombineAsync(CompletionStage<? extends U> other, BiFunction<? super T, ? super U, ? extends V> fn, Executor executor) {
        return biStage(APPLY, BOTH, other, fn, screenExecutor(executor));
    }

    public <U> CompletableFuture<Void> thenAcceptBoth(CompletionStage<? extends U> other, BiConsumer<? super T, ? super U> action) {
        return biStage(ACCEPT, BOTH, other, action, null);
    }

    public <U> CompletableFuture<Void> thenAcceptBothAsync(CompletionStage<? extends U> other, BiConsumer<? super T, ? super U> action) {
        return biStage(ACCEPT, BOTH, other, action, asyncPool);
    }

    public <U> CompletableFuture<Void> thenAcceptBothAsync(CompletionStage<? extends U> other, BiConsumer<? super T, ? super U> action, Executor executor) {
        return biStage(ACCEPT, BOTH, other, action, screenExecutor(executor));
    }

    public CompletableFuture<Void> runAfterBoth(CompletionStage<?> other, Runnable action) {
        return biStage(RUN, BOTH, other, action, null);
    }

    public CompletableFuture<Void> runAfterBothAsync(CompletionStage<?> other, Runnable action) {
        return biStage(RUN, BOTH, other, action, asyncPool);
    }

    public CompletableFuture<Void> runAfterBothAsync(CompletionStage<?> other, Runnable action, Executor executor) {
        return biStage(RUN, BOTH, other, action, screenExecutor(executor));
    }

    public <U> CompletableFuture<U> applyToEither(CompletionStage<? extends T> other, Function<? super T, U> fn) {
        return biStage(APPLY, EITHER, other, fn, null);
    }

    public <U> CompletableFuture<U> applyToEitherAsync(CompletionStage<? extends T> other, Function<? super T, U> fn) {
        return biStage(APPLY, EITHER, other, fn, asyncPool);
    }

    public <U> CompletableFuture<U> applyToEitherAsync(CompletionStage<? extends T> other, Function<? super T, U> fn, Executor executor) {
        return biStage(APPLY, EITHER, other, fn, screenExecutor(executor));
    }

    public CompletableFuture<Void> acceptEither(CompletionStage<? extends T> other, Consumer<? super T> action) {
        return biStage(ACCEPT, EITHER, other, action, null);
    }

    public CompletableFuture<Void> acceptEitherAsync(CompletionStage<? extends T> other, Consumer<? super T> action) {
        return biStage(ACCEPT, EITHER, other, action, asyncPool);
    }

    public CompletableFuture<Void> acceptEitherAsync(CompletionStage<? extends T> other, Consumer<? super T> action, Executor executor) {
        return biStage(ACCEPT, EITHER, other, action, screenExecutor(executor));
    }

    public CompletableFuture<Void> runAfterEither(CompletionStage<?> other, Runnable action) {
        return biStage(RUN, EITHER, other, action, null);
    }

    public CompletableFuture<Void> runAfterEitherAsync(CompletionStage<?> other, Runnable action) {
        return biStage(RUN, EITHER, other, action, asyncPool);
    }

    public CompletableFuture<Void> runAfterEitherAsync(CompletionStage<?> other, Runnable action, Executor executor) {
        return biStage(RUN, EITHER, other, action, screenExecutor(executor));
    }

    public <U> CompletableFuture<U> thenCompose(Function<? super T, ? extends CompletionStage<U>> fn) {
        return uniStage(COMPOSE, fn, null);
    }

    public <U> CompletableFuture<U> thenComposeAsync(Function<? super T, ? extends CompletionStage<U>> fn) {
        return uniStage(COMPOSE, fn, asyncPool);
    }

    public <U> CompletableFuture<U> thenComposeAsync(Function<? super T, ? extends CompletionStage<U>> fn, Executor executor) {
        return uniStage(COMPOSE, fn, screenExecutor(executor));
    }

    public CompletableFuture<T> whenComplete(BiConsumer<? super T, ? super Throwable> action) {
        return uniStage(WHEN, action, null);
    }

    public CompletableFuture<T> whenCompleteAsync(BiConsumer<? super T, ? super Throwable> action) {
        return uniStage(WHEN, action, asyncPool);
    }

    public CompletableFuture<T> whenCompleteAsync(BiConsumer<? super T, ? super Throwable> action, Executor executor) {
        return uniStage(WHEN, action, screenExecutor(executor));
    }

    public <U> CompletableFuture<U> handle(BiFunction<? super T, Throwable, ? extends U> fn) {
        return uniStage(HANDLE, fn, null);
    }

    public <U> CompletableFuture<U> handleAsync(BiFunction<? super T, Throwable, ? extends U> fn) {
        return uniStage(HANDLE, fn, asyncPool);
    }

    public <U> CompletableFuture<U> handleAsync(BiFunction<? super T, Throwable, ? extends U> fn, Executor executor) {
        return uniStage(HANDLE, fn, screenExecutor(executor));
    }

    public CompletableFuture<T> exceptionally(Function<Throwable, ? extends T> fn) {
        return uniStage(EXCEPTIONALLY, fn, null);
    }
}
