import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.stream.*;

public class Main {
    static Throwable root(Throwable t) {
        while (t.getCause() != null && t.getCause() != t) t = t.getCause();
        return t;
    }

    static String describe(Throwable t) {
        StringBuilder sb = new StringBuilder(t.getClass().getSimpleName());
        for (Throwable c = t.getCause(); c != null; c = c.getCause()) sb.append(" <- ").append(c.getClass().getSimpleName());
        return sb + " msg=" + t.getMessage();
    }

    static void futures() throws Exception {
        System.out.println("== CompletableFuture");
        ExecutorService ex = Executors.newFixedThreadPool(3);
        CompletableFuture<Integer> a = CompletableFuture.supplyAsync(() -> 6, ex);
        CompletableFuture<Integer> b = CompletableFuture.supplyAsync(() -> 7, ex);
        CompletableFuture<String> product = a.thenCombine(b, (x, y) -> x * y)
            .thenCompose(v -> CompletableFuture.supplyAsync(() -> "answer=" + v, ex))
            .thenApplyAsync(String::toUpperCase, ex);
        System.out.println(product.get(5, TimeUnit.SECONDS));

        // failure propagation through dependents
        CompletableFuture<Integer> bad = CompletableFuture.supplyAsync(() -> {
            if (true) throw new IllegalArgumentException("bad input");
            return 1;
        }, ex);
        CompletableFuture<Integer> dependent = bad.thenApply(v -> v + 1);
        try { dependent.join(); } catch (CompletionException e) { System.out.println("join: " + describe(e)); }
        try { dependent.get(); } catch (ExecutionException e) { System.out.println("get: " + describe(e)); }
        try { bad.get(); } catch (ExecutionException e) { System.out.println("get source: " + describe(e)); }
        System.out.println("isCompletedExceptionally=" + dependent.isCompletedExceptionally());

        // exceptionally sees the wrapped form on a dependent, the plain one on the source
        System.out.println(bad.exceptionally(t -> { System.out.println("  exceptionally got " + describe(t)); return -1; }).join());
        System.out.println(dependent.exceptionally(t -> { System.out.println("  exceptionally got " + describe(t)); return -2; }).join());
        System.out.println(dependent.handle((v, t) -> "handle v=" + v + " t=" + (t == null ? null : t.getClass().getSimpleName())).join());
        List<String> seen = new ArrayList<>();
        CompletableFuture<Integer> wc = CompletableFuture.completedFuture(5).whenComplete((v, t) -> seen.add("v=" + v + " t=" + t));
        System.out.println("whenComplete " + wc.join() + " " + seen);
        CompletableFuture<Integer> wcThrows = CompletableFuture.completedFuture(5).whenComplete((v, t) -> { throw new IllegalStateException("in action"); });
        try { wcThrows.join(); } catch (CompletionException e) { System.out.println("whenComplete throwing: " + describe(e)); }

        // completeExceptionally with a checked exception
        CompletableFuture<String> manual = new CompletableFuture<>();
        System.out.println("getNow=" + manual.getNow("absent") + " done=" + manual.isDone());
        System.out.println("completeExceptionally=" + manual.completeExceptionally(new java.io.IOException("disk")));
        System.out.println("complete after=" + manual.complete("late"));
        try { manual.join(); } catch (CompletionException e) { System.out.println("join checked: " + describe(e)); }
        try { manual.get(); } catch (ExecutionException e) { System.out.println("get checked: " + describe(e)); }
        try { manual.getNow("x"); } catch (CompletionException e) { System.out.println("getNow checked: " + describe(e)); }
        // a CompletionException given directly is not wrapped again
        CompletableFuture<String> direct = new CompletableFuture<>();
        direct.completeExceptionally(new CompletionException("outer", new ArithmeticException("inner")));
        try { direct.join(); } catch (CompletionException e) { System.out.println("join direct: " + describe(e)); }
        try { direct.get(); } catch (ExecutionException e) { System.out.println("get direct: " + describe(e)); }

        // obtrude
        manual.obtrudeValue("obtruded");
        System.out.println("after obtrudeValue: " + manual.join() + " exc=" + manual.isCompletedExceptionally());
        manual.obtrudeException(new UnsupportedOperationException("again"));
        try { manual.join(); } catch (CompletionException e) { System.out.println("after obtrudeException: " + describe(e)); }

        // cancel
        CompletableFuture<String> cancelled = new CompletableFuture<>();
        System.out.println("cancel=" + cancelled.cancel(true) + " isCancelled=" + cancelled.isCancelled()
            + " exc=" + cancelled.isCompletedExceptionally());
        try { cancelled.join(); } catch (CancellationException e) { System.out.println("join cancelled: " + describe(e)); }
        try { cancelled.get(); } catch (CancellationException e) { System.out.println("get cancelled: " + describe(e)); }
        CompletableFuture<String> afterCancel = cancelled.thenApply(s -> s + "!");
        try { afterCancel.join(); } catch (CompletionException e) { System.out.println("dependent of cancelled: " + describe(e)); }
        catch (CancellationException e) { System.out.println("dependent of cancelled (plain): " + describe(e)); }

        // allOf / anyOf
        CountDownLatch release = new CountDownLatch(1);
        CompletableFuture<String> slow = CompletableFuture.supplyAsync(() -> {
            try { release.await(); } catch (InterruptedException e) { throw new RuntimeException(e); }
            return "slow";
        }, ex);
        CompletableFuture<String> quick = CompletableFuture.completedFuture("quick");
        System.out.println("anyOf=" + CompletableFuture.anyOf(slow, quick).join());
        CompletableFuture<Void> all = CompletableFuture.allOf(slow, quick);
        System.out.println("allOf done before release=" + all.isDone());
        release.countDown();
        System.out.println("allOf=" + all.join() + " slow=" + slow.join());
        CompletableFuture<Void> allBad = CompletableFuture.allOf(quick, bad, CompletableFuture.completedFuture(1));
        try { allBad.join(); } catch (CompletionException e) { System.out.println("allOf with failure: " + describe(e)); }
        System.out.println("anyOf empty done=" + CompletableFuture.anyOf().isDone() + " allOf empty=" + CompletableFuture.allOf().join());

        // either / both
        CompletableFuture<Integer> one = CompletableFuture.completedFuture(1);
        CompletableFuture<Integer> never = new CompletableFuture<>();
        System.out.println("applyToEither=" + never.applyToEither(one, v -> v * 100).join());
        StringBuilder sb = new StringBuilder();
        one.thenAcceptBoth(CompletableFuture.completedFuture("x"), (i, s) -> sb.append(i).append(s)).join();
        one.runAfterBoth(one, () -> sb.append("+both")).join();
        never.runAfterEither(one, () -> sb.append("+either")).join();
        one.thenRun(() -> sb.append("+run")).join();
        one.thenAccept(v -> sb.append("+accept").append(v)).join();
        System.out.println(sb);

        // async continuations use the given executor's thread
        String threadName = CompletableFuture.supplyAsync(() -> 1, ex)
            .thenApplyAsync(v -> Thread.currentThread().getName().startsWith("pool-"), ex).join() ? "pool" : "other";
        System.out.println("async thread=" + threadName);
        String commonName = CompletableFuture.supplyAsync(() -> Thread.currentThread() instanceof ForkJoinWorkerThread
            || Thread.currentThread().getName().startsWith("Thread-")).join() ? "common-or-own" : "other";
        System.out.println("default async=" + commonName);

        // dependents counted while incomplete
        CompletableFuture<String> root = new CompletableFuture<>();
        root.thenApply(s -> s.length());
        root.thenAccept(s -> { });
        System.out.println("dependents=" + root.getNumberOfDependents());
        root.complete("done");
        System.out.println("dependents after=" + root.getNumberOfDependents());

        // chained thenCompose recursion
        CompletableFuture<Integer> chain = CompletableFuture.completedFuture(0);
        for (int i = 1; i <= 200; i++) {
            final int n = i;
            chain = chain.thenCompose(v -> CompletableFuture.supplyAsync(() -> v + n, ex));
        }
        System.out.println("chain sum=" + chain.get(20, TimeUnit.SECONDS));
        try {
            new CompletableFuture<String>().get(30, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("timed get: " + describe(e));
        }
        try {
            CompletableFuture.supplyAsync(null);
        } catch (NullPointerException e) {
            System.out.println("null supplier: NPE");
        }
        ex.shutdown();
        System.out.println("terminated=" + ex.awaitTermination(5, TimeUnit.SECONDS));
    }

    static final class Fib extends RecursiveTask<Long> {
        final int n;
        Fib(int n) { this.n = n; }
        protected Long compute() {
            if (n < 12) {
                long a = 0, b = 1;
                for (int i = 0; i < n; i++) { long t = a + b; a = b; b = t; }
                return a;
            }
            Fib f1 = new Fib(n - 1);
            f1.fork();
            Fib f2 = new Fib(n - 2);
            return f2.compute() + f1.join();
        }
    }

    static final class Fill extends RecursiveAction {
        final int[] data; final int lo, hi;
        Fill(int[] data, int lo, int hi) { this.data = data; this.lo = lo; this.hi = hi; }
        protected void compute() {
            if (hi - lo <= 1000) {
                for (int i = lo; i < hi; i++) data[i] = i % 7;
                return;
            }
            int mid = (lo + hi) >>> 1;
            invokeAll(new Fill(data, lo, mid), new Fill(data, mid, hi));
        }
    }

    static final class Failing extends RecursiveTask<Integer> {
        final int depth;
        Failing(int depth) { this.depth = depth; }
        protected Integer compute() {
            if (depth == 0) throw new IllegalStateException("leaf failed");
            Failing l = new Failing(depth - 1);
            Failing r = new Failing(depth - 1);
            l.fork();
            return r.compute() + l.join();
        }
    }

    static final class Summer extends CountedCompleter<Long> {
        final long[] data; final int lo, hi; final AtomicLong total;
        Summer(CountedCompleter<?> parent, long[] data, int lo, int hi, AtomicLong total) {
            super(parent); this.data = data; this.lo = lo; this.hi = hi; this.total = total;
        }
        public void compute() {
            int l = lo, h = hi;
            while (h - l > 500) {
                int mid = (l + h) >>> 1;
                addToPendingCount(1);
                new Summer(this, data, mid, h, total).fork();
                h = mid;
            }
            long s = 0;
            for (int i = l; i < h; i++) s += data[i];
            total.addAndGet(s);
            tryComplete();
        }
        public Long getRawResult() { return total.get(); }
    }

    static final class Gate implements ForkJoinPool.ManagedBlocker {
        final CountDownLatch latch;
        boolean blockCalled;
        Gate(CountDownLatch latch) { this.latch = latch; }
        public boolean block() throws InterruptedException { blockCalled = true; latch.await(); return true; }
        public boolean isReleasable() { return latch.getCount() == 0; }
    }

    static void forkJoin() throws Exception {
        System.out.println("== ForkJoin");
        System.out.println("common parallelism=" + ForkJoinPool.getCommonPoolParallelism()
            + " commonPool=" + ForkJoinPool.commonPool().getParallelism());
        ForkJoinPool pool = new ForkJoinPool(4);
        System.out.println("fib(30)=" + pool.invoke(new Fib(30)));
        int[] data = new int[100000];
        pool.invoke(new Fill(data, 0, data.length));
        long s = 0; for (int v : data) s += v;
        System.out.println("fill sum=" + s);
        try {
            pool.invoke(new Failing(5));
        } catch (IllegalStateException e) {
            System.out.println("invoke failure type=" + e.getClass().getSimpleName() + " root=" + root(e).getMessage()
                + " rootStackTop=" + root(e).getStackTrace()[0].getMethodName());
        }
        ForkJoinTask<Integer> ft = pool.submit(new Failing(3));
        try { ft.get(); } catch (ExecutionException e) {
            System.out.println("get failure cause=" + e.getCause().getClass().getSimpleName() + " root=" + root(e).getMessage());
        }
        System.out.println("isCompletedAbnormally=" + ft.isCompletedAbnormally() + " exc=" + root(ft.getException()).getMessage());
        long[] longs = new long[20000];
        for (int i = 0; i < longs.length; i++) longs[i] = i;
        AtomicLong total = new AtomicLong();
        System.out.println("counted completer sum=" + pool.invoke(new Summer(null, longs, 0, longs.length, total)));

        CountDownLatch latch = new CountDownLatch(1);
        Gate gate = new Gate(latch);
        ForkJoinTask<String> blocked = pool.submit(() -> {
            try { ForkJoinPool.managedBlock(gate); } catch (InterruptedException e) { return "interrupted"; }
            return "unblocked";
        });
        Thread.sleep(20);
        latch.countDown();
        System.out.println("managed blocker " + blocked.join());
        Gate already = new Gate(latch);
        ForkJoinPool.managedBlock(already);
        System.out.println("releasable blocker block called=" + already.blockCalled);

        // parallel stream inside a custom pool runs on its workers
        List<Integer> nums = IntStream.rangeClosed(1, 2000).boxed().collect(Collectors.toList());
        Set<String> owners = ConcurrentHashMap.newKeySet();
        long sumSq = pool.submit(() -> nums.parallelStream().mapToLong(i -> {
            Thread t = Thread.currentThread();
            owners.add(t instanceof ForkJoinWorkerThread && ((ForkJoinWorkerThread) t).getPool() == pool ? "custom" : "other:" + t.getName());
            return (long) i * i;
        }).sum()).get();
        System.out.println("sum of squares=" + sumSq + " owners=" + owners);
        Map<Boolean, Long> parts = pool.submit(() -> nums.parallelStream()
            .collect(Collectors.partitioningBy(i -> i % 3 == 0, Collectors.counting()))).get();
        System.out.println("partition=" + parts);
        ForkJoinTask<?> adapted = ForkJoinTask.adapt(() -> "adapted");
        System.out.println("adapt=" + pool.invoke(adapted));
        pool.shutdown();
        System.out.println("pool terminated=" + pool.awaitTermination(5, TimeUnit.SECONDS) + " isShutdown=" + pool.isShutdown());
        try { pool.submit(() -> 1); } catch (RejectedExecutionException e) { System.out.println("submit after shutdown: RejectedExecutionException"); }
        try { new ForkJoinPool(0); } catch (IllegalArgumentException e) { System.out.println("parallelism 0: " + e); }
    }

    public static void main(String[] args) throws Exception {
        System.setProperty("java.util.concurrent.ForkJoinPool.common.parallelism", "3");
        futures();
        forkJoin();
        System.out.println("end");
    }
}
