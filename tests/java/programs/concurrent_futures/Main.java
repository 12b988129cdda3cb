import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CancellationException;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CompletionException;
import java.util.concurrent.CountedCompleter;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.ForkJoinPool;
import java.util.concurrent.ForkJoinTask;
import java.util.concurrent.RecursiveAction;
import java.util.concurrent.RecursiveTask;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;
import java.util.concurrent.atomic.AtomicLong;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.Supplier;

/** CompletableFuture chains and fork-join computations: results, exceptions and cancellation. */
public class Main {
    static String describe(Throwable t) {
        String s = t.getClass().getSimpleName();
        return t.getCause() == null ? s + "(" + t.getMessage() + ")" : s + "<" + describe(t.getCause()) + ">";
    }

    /**
     * The class of t and its innermost cause: a fork-join join may rethrow a copy that wraps the
     * exception of another thread, as often as it crossed threads.
     */
    static String rootCause(Throwable t) {
        Throwable r = t;
        while (r.getCause() != null) {
            r = r.getCause();
        }
        return t.getClass().getSimpleName() + " caused by " + r.getClass().getSimpleName() + "(" + r.getMessage() + ")";
    }

    static String outcome(CompletableFuture<?> f) {
        try {
            return "value " + f.join();
        } catch (CompletionException e) {
            return "join " + describe(e);
        } catch (CancellationException e) {
            return "join " + describe(e);
        }
    }

    static final Function<Integer, Integer> DOUBLE = new Function<Integer, Integer>() {
        public Integer apply(Integer x) {
            return x * 2;
        }
    };

    static final Function<Integer, Integer> FAIL = new Function<Integer, Integer>() {
        public Integer apply(Integer x) {
            throw new IllegalArgumentException("bad " + x);
        }
    };

    static void completableFutures() throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(3);
        CompletableFuture<Integer> async = CompletableFuture.supplyAsync(new Supplier<Integer>() {
            public Integer get() {
                return 20;
            }
        }, pool);
        CompletableFuture<Integer> chain = async.thenApply(DOUBLE).thenApplyAsync(new Function<Integer, Integer>() {
            public Integer apply(Integer x) {
                return x + 2;
            }
        }, pool);
        System.out.println("thenApply chain " + chain.get());

        CompletableFuture<String> combined = CompletableFuture.completedFuture("a")
            .thenCombine(CompletableFuture.supplyAsync(new Supplier<String>() {
                public String get() {
                    return "b";
                }
            }), new BiFunction<String, String, String>() {
                public String apply(String x, String y) {
                    return x + y;
                }
            });
        CompletableFuture<Integer> composed = CompletableFuture.completedFuture(5).thenCompose(
            new Function<Integer, CompletableFuture<Integer>>() {
                public CompletableFuture<Integer> apply(Integer x) {
                    return CompletableFuture.completedFuture(x * 10);
                }
            });
        System.out.println("thenCombine " + combined.get() + ", thenCompose " + composed.get());

        CompletableFuture<Integer> failed = CompletableFuture.completedFuture(1).thenApply(FAIL);
        CompletableFuture<Integer> dependent = failed.thenApply(DOUBLE);
        CompletableFuture<Integer> recovered = dependent.exceptionally(new Function<Throwable, Integer>() {
            public Integer apply(Throwable t) {
                return -1;
            }
        });
        final List<String> seen = new ArrayList<String>();
        CompletableFuture<String> handled = failed.handle(new BiFunction<Integer, Throwable, String>() {
            public String apply(Integer v, Throwable t) {
                return "handled " + describe(t);
            }
        });
        CompletableFuture<Integer> watched = failed.whenComplete(new BiConsumer<Integer, Throwable>() {
            public void accept(Integer v, Throwable t) {
                seen.add("whenComplete saw " + describe(t));
            }
        });
        System.out.println("failing stage: " + outcome(failed) + "; dependent " + outcome(dependent) + "; exceptionally "
                           + recovered.get() + "; " + handled.get() + "; " + seen + " then " + outcome(watched));
        try {
            dependent.get();
        } catch (ExecutionException e) {
            System.out.println("get of a failed dependent: " + describe(e) + ", completed exceptionally "
                               + dependent.isCompletedExceptionally());
        }

        CompletableFuture<String> explicit = new CompletableFuture<String>();
        explicit.completeExceptionally(new IllegalStateException("raw"));
        System.out.println("completeExceptionally: " + outcome(explicit) + "; exceptionally sees "
                           + explicit.exceptionally(new Function<Throwable, String>() {
                               public String apply(Throwable t) {
                                   return describe(t);
                               }
                           }).get() + "; dependent exceptionally sees "
                           + explicit.thenApply(new Function<String, String>() {
                               public String apply(String s) {
                                   return s;
                               }
                           }).exceptionally(new Function<Throwable, String>() {
                               public String apply(Throwable t) {
                                   return describe(t);
                               }
                           }).get());

        CompletableFuture<Integer> pending = new CompletableFuture<Integer>();
        CompletableFuture<Integer> afterPending = pending.thenApply(DOUBLE);
        String timed;
        try {
            pending.get(10, TimeUnit.MILLISECONDS);
            timed = "value";
        } catch (TimeoutException e) {
            timed = "TimeoutException";
        }
        System.out.println("pending: getNow " + pending.getNow(7) + ", timed get " + timed + ", dependents "
                           + pending.getNumberOfDependents() + ", cancel " + pending.cancel(true) + ", isCancelled "
                           + pending.isCancelled() + ", complete after cancel " + pending.complete(3) + ", dependent "
                           + outcome(afterPending));

        final CompletableFuture<Integer>[] parts = newArray(5);
        for (int i = 0; i < parts.length; i++) {
            final int k = i;
            parts[i] = CompletableFuture.supplyAsync(new Supplier<Integer>() {
                public Integer get() {
                    return k * k;
                }
            }, pool);
        }
        CompletableFuture<Void> all = CompletableFuture.allOf(parts);
        all.get();
        int sum = 0;
        for (CompletableFuture<Integer> p : parts) {
            sum += p.join();
        }
        CompletableFuture<Integer> never = new CompletableFuture<Integer>();
        CompletableFuture<Object> any = CompletableFuture.anyOf(never, CompletableFuture.completedFuture(99), never);
        CompletableFuture<Integer> bad = new CompletableFuture<Integer>();
        bad.completeExceptionally(new ArithmeticException("nope"));
        System.out.println("allOf sum " + sum + ", anyOf " + any.get() + ", allOf with a failure "
                           + outcome(CompletableFuture.allOf(CompletableFuture.completedFuture(1), bad)) + ", anyOf failure "
                           + outcome(CompletableFuture.anyOf(bad)) + ", empty allOf " + outcome(CompletableFuture.allOf())
                           + ", empty anyOf done " + CompletableFuture.anyOf().isDone());

        final StringBuilder order = new StringBuilder();
        CompletableFuture<Integer> src = new CompletableFuture<Integer>();
        CompletableFuture<Void> accepted = src.thenAccept(new Consumer<Integer>() {
            public void accept(Integer x) {
                order.append("accept").append(x).append(' ');
            }
        });
        CompletableFuture<Void> ran = accepted.thenRun(new Runnable() {
            public void run() {
                order.append("run ");
            }
        });
        CompletableFuture<Void> either = src.acceptEither(never, new Consumer<Integer>() {
            public void accept(Integer x) {
                order.append("either").append(x).append(' ');
            }
        });
        CompletableFuture<Void> both = src.runAfterBoth(accepted, new Runnable() {
            public void run() {
                order.append("both ");
            }
        });
        src.complete(4);
        CompletableFuture.allOf(ran, either, both).join();
        System.out.println("accept/run/either/both ran " + order.toString().split(" ").length + " actions, toString "
                           + src.toString().substring(src.toString().indexOf('[')) + ", obtrude "
                           + obtruded());

        pool.shutdown();
        pool.awaitTermination(30, TimeUnit.SECONDS);
    }

    static String obtruded() {
        CompletableFuture<Integer> f = CompletableFuture.completedFuture(1);
        f.obtrudeValue(2);
        int v = f.join();
        f.obtrudeException(new IllegalStateException("forced"));
        return v + " then " + outcome(f);
    }

    @SuppressWarnings("unchecked")
    static <T> CompletableFuture<T>[] newArray(int n) {
        return new CompletableFuture[n];
    }

    static final class Sum extends RecursiveTask<Long> {
        final long[] a;
        final int lo;
        final int hi;

        Sum(long[] a, int lo, int hi) {
            this.a = a;
            this.lo = lo;
            this.hi = hi;
        }

        protected Long compute() {
            if (hi - lo <= 500) {
                long s = 0;
                for (int i = lo; i < hi; i++) {
                    s += a[i];
                }
                return s;
            }
            int mid = (lo + hi) >>> 1;
            Sum left = new Sum(a, lo, mid);
            left.fork();
            long right = new Sum(a, mid, hi).compute();
            return right + left.join();
        }
    }

    static final class Failing extends RecursiveTask<Integer> {
        final int depth;

        Failing(int depth) {
            this.depth = depth;
        }

        protected Integer compute() {
            if (depth == 0) {
                throw new IllegalStateException("leaf failed");
            }
            Failing sub = new Failing(depth - 1);
            sub.fork();
            return sub.join() + 1;
        }
    }

    static final class Fill extends RecursiveAction {
        final int[] a;
        final int lo;
        final int hi;

        Fill(int[] a, int lo, int hi) {
            this.a = a;
            this.lo = lo;
            this.hi = hi;
        }

        protected void compute() {
            if (hi - lo <= 100) {
                for (int i = lo; i < hi; i++) {
                    a[i] = i * 3;
                }
                return;
            }
            int mid = (lo + hi) >>> 1;
            invokeAll(new Fill(a, lo, mid), new Fill(a, mid, hi));
        }
    }

    /** Sums a range into a shared total; the root completes when every leaf has. */
    static final class Counter extends CountedCompleter<Void> {
        final int lo;
        final int hi;
        final AtomicLong total;

        Counter(CountedCompleter<?> parent, int lo, int hi, AtomicLong total) {
            super(parent);
            this.lo = lo;
            this.hi = hi;
            this.total = total;
        }

        public void compute() {
            int l = lo;
            int h = hi;
            while (h - l > 100) {
                int mid = (l + h) >>> 1;
                addToPendingCount(1);
                new Counter(this, mid, h, total).fork();
                h = mid;
            }
            long s = 0;
            for (int i = l; i < h; i++) {
                s += i;
            }
            total.addAndGet(s);
            tryComplete();
        }
    }

    static void forkJoin() throws Exception {
        long[] data = new long[100000];
        long expected = 0;
        for (int i = 0; i < data.length; i++) {
            data[i] = i % 1000;
            expected += data[i];
        }
        ForkJoinPool pool = new ForkJoinPool(4);
        long viaPool = pool.invoke(new Sum(data, 0, data.length));
        long viaCommon = ForkJoinPool.commonPool().invoke(new Sum(data, 0, data.length));
        long viaSubmit = pool.submit(new Sum(data, 0, data.length)).get();
        long direct = new Sum(data, 0, data.length).invoke();
        System.out.println("recursive sums " + (viaPool == expected) + " " + (viaCommon == expected) + " "
                           + (viaSubmit == expected) + " " + (direct == expected) + " value " + viaPool);
        int[] filled = new int[10000];
        pool.invoke(new Fill(filled, 0, filled.length));
        boolean ok = true;
        for (int i = 0; i < filled.length; i++) {
            ok &= filled[i] == i * 3;
        }
        AtomicLong total = new AtomicLong();
        pool.invoke(new Counter(null, 0, 10000, total));
        System.out.println("recursive action filled " + ok + ", counted completer total " + total.get());

        Failing failing = new Failing(20);
        try {
            pool.invoke(failing);
        } catch (IllegalStateException e) {
            System.out.println("failing task: join throws " + rootCause(e) + ", completed abnormally "
                               + failing.isCompletedAbnormally() + ", getException " + rootCause(failing.getException()));
        }
        ForkJoinTask<Integer> task = pool.submit(new Failing(3));
        try {
            task.get();
        } catch (ExecutionException e) {
            System.out.println("failing task: get throws " + rootCause(e));
        }
        Failing cancelled = new Failing(1);
        System.out.println("cancel before run " + cancelled.cancel(true) + ", isCancelled " + cancelled.isCancelled()
                           + ", getException " + describe(cancelled.getException()));
        try {
            cancelled.join();
        } catch (CancellationException e) {
            System.out.println("join of a cancelled task throws CancellationException");
        }
        ForkJoinTask<String> adapted = ForkJoinTask.adapt(new java.util.concurrent.Callable<String>() {
            public String call() throws Exception {
                throw new java.io.IOException("checked");
            }
        });
        try {
            pool.invoke(adapted);
        } catch (RuntimeException e) {
            System.out.println("adapted callable: " + rootCause(e));
        }
        System.out.println("pool parallelism " + pool.getParallelism() + ", common parallelism positive "
                           + (ForkJoinPool.getCommonPoolParallelism() > 0) + ", in pool from main "
                           + ForkJoinTask.inForkJoinPool());
        pool.shutdown();
        System.out.println("pool terminated " + pool.awaitTermination(30, TimeUnit.SECONDS));
    }


    /** How a waiter on a CompletableFuture waits: get, join or get with a time-out of 100 ms. */
    enum Wait { GET, JOIN, TIMED_GET }

    /** What the main thread does once the waiter is parked in its wait. */
    enum Act { COMPLETE, FAIL, INTERRUPT, INTERRUPT_THEN_COMPLETE, NOTHING }

    /**
     * One waiter parks in a wait on an incomplete future, the main thread acts on it; prints what
     * the wait returned or threw, the waiter's interrupt status afterwards and the dependents the
     * future still counts.
     */
    static void waitCase(final Wait how, Act act) throws Exception {
        final CompletableFuture<String> f = new CompletableFuture<String>();
        final String[] outcome = new String[1];
        Thread waiter = new Thread() {
            public void run() {
                String r;
                try {
                    switch (how) {
                        case GET: r = "value " + f.get(); break;
                        case JOIN: r = "value " + f.join(); break;
                        default: r = "value " + f.get(100, TimeUnit.MILLISECONDS); break;
                    }
                } catch (Exception e) {
                    r = describe(e);
                }
                outcome[0] = r + ", interrupted " + isInterrupted();
            }
        };
        waiter.start();
        Thread.State parked = how == Wait.TIMED_GET ? Thread.State.TIMED_WAITING : Thread.State.WAITING;
        while (waiter.getState() != parked && waiter.isAlive()) {
            Thread.sleep(1);
        }
        int waiting = f.getNumberOfDependents();
        switch (act) {
            case COMPLETE: f.complete("done"); break;
            case FAIL: f.completeExceptionally(new IllegalStateException("bad")); break;
            case INTERRUPT: waiter.interrupt(); break;
            case INTERRUPT_THEN_COMPLETE:
                waiter.interrupt();
                Thread.sleep(20);
                f.complete("late");
                break;
            default: break;
        }
        waiter.join(10000);
        System.out.println("wait " + how + " then " + act + ": " + outcome[0] + "; dependents while waiting "
                           + waiting + ", after " + f.getNumberOfDependents());
    }

    /** Waits on CompletableFuture: interrupts, time-outs, completion, several waiters. */
    static void completableFutureWaits() throws Exception {
        Object[][] cases = {
            {Wait.GET, Act.COMPLETE}, {Wait.GET, Act.FAIL}, {Wait.GET, Act.INTERRUPT},
            {Wait.JOIN, Act.COMPLETE}, {Wait.JOIN, Act.FAIL}, {Wait.JOIN, Act.INTERRUPT_THEN_COMPLETE},
            {Wait.TIMED_GET, Act.COMPLETE}, {Wait.TIMED_GET, Act.INTERRUPT}, {Wait.TIMED_GET, Act.NOTHING},
        };
        for (Object[] c : cases) {
            waitCase((Wait) c[0], (Act) c[1]);
        }

        CompletableFuture<String> open = new CompletableFuture<String>();
        CompletableFuture<String> done = CompletableFuture.completedFuture("ready");
        Thread.currentThread().interrupt();
        String early;
        try {
            early = "value " + open.get();
        } catch (InterruptedException e) {
            early = "InterruptedException";
        }
        Thread.currentThread().interrupt();
        String present = "value " + done.get() + " " + done.get(0, TimeUnit.SECONDS);
        System.out.println("interrupted before get: incomplete " + early + ", complete " + present
                           + ", status after " + Thread.interrupted());
        String zero;
        try {
            zero = "value " + open.get(0, TimeUnit.NANOSECONDS);
        } catch (TimeoutException e) {
            zero = "TimeoutException";
        }
        System.out.println("get with no time on an incomplete future: " + zero);

        final CompletableFuture<Integer> shared = new CompletableFuture<Integer>();
        final int[] got = new int[4];
        Thread[] waiters = new Thread[got.length];
        for (int i = 0; i < waiters.length; i++) {
            final int slot = i;
            waiters[i] = new Thread() {
                public void run() {
                    got[slot] = slot % 2 == 0 ? shared.join() : shared.getNow(-1) + shared.join() + 1;
                }
            };
            waiters[i].start();
        }
        for (Thread t : waiters) {
            while (t.getState() != Thread.State.WAITING) {
                Thread.sleep(1);
            }
        }
        int counted = shared.getNumberOfDependents();
        shared.complete(10);
        for (Thread t : waiters) {
            t.join();
        }
        System.out.println("four waiters: counted " + counted + ", got " + java.util.Arrays.toString(got));
    }

    public static void main(String[] args) throws Exception {
        completableFutures();
        completableFutureWaits();
        forkJoin();
    }
}
