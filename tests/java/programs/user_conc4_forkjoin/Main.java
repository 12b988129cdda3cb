import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.stream.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    static class Fib extends RecursiveTask<Long> {
        final int n;
        Fib(int n) { this.n = n; }
        protected Long compute() {
            if (n < 2) return (long) n;
            Fib f1 = new Fib(n - 1);
            f1.fork();
            Fib f2 = new Fib(n - 2);
            return f2.compute() + f1.join();
        }
    }

    static class Failing extends RecursiveTask<Integer> {
        final int depth;
        Failing(int depth) { this.depth = depth; }
        protected Integer compute() {
            if (depth == 0) throw new IllegalStateException("leaf failed");
            Failing sub = new Failing(depth - 1);
            sub.fork();
            return sub.join() + 1;
        }
    }

    static class SumAction extends RecursiveAction {
        final long[] a; final int lo, hi; final AtomicLong out;
        SumAction(long[] a, int lo, int hi, AtomicLong out) { this.a = a; this.lo = lo; this.hi = hi; this.out = out; }
        protected void compute() {
            if (hi - lo <= 100) {
                long s = 0; for (int i = lo; i < hi; i++) s += a[i];
                out.addAndGet(s);
            } else {
                int mid = (lo + hi) >>> 1;
                invokeAll(new SumAction(a, lo, mid, out), new SumAction(a, mid, hi, out));
            }
        }
    }

    static class Counter extends CountedCompleter<Integer> {
        final int lo, hi; final AtomicInteger hits; 
        Counter(CountedCompleter<?> parent, int lo, int hi, AtomicInteger hits) { super(parent); this.lo = lo; this.hi = hi; this.hits = hits; }
        public void compute() {
            int l = lo, h = hi;
            while (h - l > 10) {
                int mid = (l + h) >>> 1;
                addToPendingCount(1);
                new Counter(this, mid, h, hits).fork();
                h = mid;
            }
            for (int i = l; i < h; i++) if (i % 7 == 0) hits.incrementAndGet();
            tryComplete();
        }
        public Integer getRawResult() { return hits.get(); }
        public void onCompletion(CountedCompleter<?> caller) { }
    }

    static class Completer extends CountedCompleter<String> {
        final List<String> log;
        Completer(List<String> log) { this.log = log; }
        public void compute() {
            setPendingCount(2);
            new Leaf(this, "x", log).fork();
            new Leaf(this, "y", log).fork();
            tryComplete();
        }
        public void onCompletion(CountedCompleter<?> caller) { log.add("root completed"); }
        final CountDownLatch told = new CountDownLatch(1);
        // the root is already completed when this runs, so a joiner waits for it by the latch
        public boolean onExceptionalCompletion(Throwable ex, CountedCompleter<?> caller) {
            log.add("root exceptional " + ex.getMessage() + " caller " + caller.getClass().getSimpleName() + " abnormal " + isCompletedAbnormally());
            told.countDown();
            return true;
        }
        public String getRawResult() { return "done:" + log.size(); }
    }

    static class Leaf extends CountedCompleter<Void> {
        final String name; final List<String> log;
        Leaf(CountedCompleter<?> p, String name, List<String> log) { super(p); this.name = name; this.log = log; }
        public void compute() { log.add("leaf " + name); tryComplete(); }
    }

    static class FailingLeaf extends CountedCompleter<Void> {
        FailingLeaf(CountedCompleter<?> p) { super(p); }
        public void compute() { throw new UnsupportedOperationException("leaf bad"); }
    }

    static String root(Throwable t) {
        String chain = t.getClass().getSimpleName();
        while (t.getCause() != null) t = t.getCause();
        return chain + " root " + t.getClass().getSimpleName() + ": " + t.getMessage();
    }

    public static void main(String[] args) throws Exception {
        ForkJoinPool pool = new ForkJoinPool(4);
        p("parallelism " + pool.getParallelism() + " async " + pool.getAsyncMode());
        p("fib " + pool.invoke(new Fib(20)));
        long[] arr = new long[10000];
        for (int i = 0; i < arr.length; i++) arr[i] = i;
        AtomicLong out = new AtomicLong();
        pool.invoke(new SumAction(arr, 0, arr.length, out));
        p("sum " + out.get());
        AtomicInteger hits = new AtomicInteger();
        p("counted " + pool.invoke(new Counter(null, 0, 1000, hits)));
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        p("completer " + pool.invoke(new Completer(log)));
        List<String> sorted = new ArrayList<>(log); Collections.sort(sorted); p("log " + sorted);

        // failing task
        Failing f = new Failing(3);
        pool.execute(f);
        try { f.join(); } catch (IllegalStateException e) { p("join threw " + root(e)); }
        try { f.get(); } catch (ExecutionException e) { p("get threw " + root(e)); }
        try { pool.invoke(new Failing(2)); } catch (IllegalStateException e) { p("invoke threw " + root(e)); }
        p("f state done=" + f.isDone() + " abnormal=" + f.isCompletedAbnormally() + " normal=" + f.isCompletedNormally() + " cancelled=" + f.isCancelled()
          + " exc=" + f.getException().getClass().getSimpleName() + " raw=" + f.getRawResult());
        Failing g = new Failing(0);
        p("invoke quietly"); g.quietlyInvoke(); p("g exc " + g.getException().getMessage());
        g.reinitialize(); p("reinit done=" + g.isDone() + " exc=" + g.getException());

        // cancel
        RecursiveTask<String> never = new RecursiveTask<String>() { protected String compute() { return "ran"; } };
        p("cancel " + never.cancel(true) + " " + never.isCancelled() + " " + never.isCompletedAbnormally() + " exc=" + never.getException().getClass().getName());
        try { never.join(); } catch (CancellationException e) { p("join cancelled " + e.getClass().getName()); }
        try { never.get(); } catch (CancellationException e) { p("get cancelled"); }
        try { pool.invoke(never); } catch (CancellationException e) { p("invoke cancelled"); }

        // completeExceptionally / complete
        RecursiveTask<String> manual = new RecursiveTask<String>() { protected String compute() { return "computed"; } };
        manual.complete("given");
        p("manual " + manual.join() + " " + manual.getRawResult());
        RecursiveTask<String> manualBad = new RecursiveTask<String>() { protected String compute() { return "computed"; } };
        manualBad.completeExceptionally(new java.io.IOException("io"));
        try { manualBad.join(); } catch (RuntimeException e) { p("manualBad " + e.getClass().getName() + " cause " + (e.getCause() == null ? null : e.getCause().getClass().getName())); }
        try { manualBad.get(); } catch (ExecutionException e) { p("manualBad get " + e.getCause().getClass().getName() + ": " + e.getCause().getMessage()); }

        // CountedCompleter exceptional
        List<String> log2 = Collections.synchronizedList(new ArrayList<>());
        Completer badRoot = new Completer(log2) {
            public void compute() { setPendingCount(1); new FailingLeaf(this).fork(); tryComplete(); }
        };
        try { pool.invoke(badRoot); } catch (UnsupportedOperationException e) { p("cc failed " + root(e)); }
        badRoot.told.await();
        p("cc log " + log2);

        // invokeAll collection
        List<Fib> fibs = new ArrayList<>();
        for (int i = 10; i < 15; i++) fibs.add(new Fib(i));
        List<Long> results = pool.submit(() -> { ForkJoinTask.invokeAll(fibs); List<Long> r = new ArrayList<>(); for (Fib x : fibs) r.add(x.join()); return r; }).get();
        p("invokeAll " + results);
        List<Callable<Integer>> calls = new ArrayList<>();
        for (int i = 0; i < 4; i++) { final int k = i; calls.add(() -> k * 10); }
        List<Integer> cr = new ArrayList<>();
        for (Future<Integer> fu : pool.invokeAll(calls)) cr.add(fu.get());
        p("pool invokeAll " + cr);

        // ManagedBlocker
        final CountDownLatch latch = new CountDownLatch(1);
        ForkJoinTask<String> blocked = pool.submit(() -> {
            ForkJoinPool.managedBlock(new ForkJoinPool.ManagedBlocker() {
                public boolean block() throws InterruptedException { latch.await(); return true; }
                public boolean isReleasable() { return latch.getCount() == 0; }
            });
            return "unblocked";
        });
        Thread.sleep(20);
        latch.countDown();
        p("managed " + blocked.get());
        ForkJoinPool.managedBlock(new ForkJoinPool.ManagedBlocker() {
            int n = 0;
            public boolean block() { n++; return n >= 3; }
            public boolean isReleasable() { return false; }
        });
        p("managed outside pool ok");

        // quiescence
        AtomicInteger counter = new AtomicInteger();
        for (int i = 0; i < 50; i++) pool.execute(() -> { counter.incrementAndGet(); });
        p("quiescent " + pool.awaitQuiescence(10, TimeUnit.SECONDS) + " counter " + counter.get() + " queued " + pool.getQueuedTaskCount()
          + " submissions " + pool.getQueuedSubmissionCount() + " hasQueued " + pool.hasQueuedSubmissions() + " active " + pool.getActiveThreadCount());
        p("isQuiescent " + pool.isQuiescent());

        // ForkJoinWorkerThread info
        String info = pool.submit(() -> {
            Thread t = Thread.currentThread();
            return (t instanceof ForkJoinWorkerThread) + " " + (((ForkJoinWorkerThread) t).getPool() == pool) + " " + ForkJoinTask.inForkJoinPool()
                + " " + (ForkJoinTask.getPool() == pool) + " daemon=" + t.isDaemon() + " name=" + t.getName().replaceAll("[0-9]+", "N");
        }).get();
        p("worker " + info);
        p("main inPool " + ForkJoinTask.inForkJoinPool() + " getPool " + ForkJoinTask.getPool());

        // adapt
        ForkJoinTask<Integer> ad = ForkJoinTask.adapt(() -> 42);
        p("adapt " + pool.invoke(ad));
        ForkJoinTask<?> ra = ForkJoinTask.adapt(() -> {});
        p("adapt runnable " + pool.invoke(ra));
        ForkJoinTask<String> rr = ForkJoinTask.adapt(() -> {}, "res");
        p("adapt result " + pool.invoke(rr));
        ForkJoinTask<Integer> adBad = ForkJoinTask.adapt(() -> { throw new Exception("checked"); });
        try { pool.invoke(adBad); } catch (RuntimeException e) { p("adapt checked " + root(e)); }

        // shutdown
        pool.shutdown();
        p("shutdown " + pool.isShutdown() + " term " + pool.awaitTermination(5, TimeUnit.SECONDS) + " " + pool.isTerminated());
        try { pool.submit(() -> 1); } catch (RejectedExecutionException e) { p("rejected after shutdown"); }

        // common pool
        ForkJoinPool common = ForkJoinPool.commonPool();
        p("common parallelism>0 " + (common.getParallelism() > 0) + " " + (ForkJoinPool.getCommonPoolParallelism() == common.getParallelism()));
        common.shutdown();
        p("common shutdown ignored " + common.isShutdown());
        p("common fib " + common.invoke(new Fib(15)));
        p("common awaitTermination " + common.awaitTermination(10, TimeUnit.MILLISECONDS));

        // parallel streams with side effects on concurrent collections
        ConcurrentHashMap<Integer, Integer> m = new ConcurrentHashMap<>();
        IntStream.range(0, 1000).parallel().forEach(i -> m.merge(i % 10, 1, Integer::sum));
        p("merge " + new TreeMap<>(m));
        ConcurrentLinkedQueue<Integer> q = new ConcurrentLinkedQueue<>();
        IntStream.range(0, 200).parallel().filter(i -> i % 3 == 0).forEach(q::add);
        List<Integer> ql = new ArrayList<>(q); Collections.sort(ql);
        p("queue size " + ql.size() + " first " + ql.get(0) + " last " + ql.get(ql.size() - 1));
        CopyOnWriteArrayList<String> cow = new CopyOnWriteArrayList<>();
        Arrays.asList("d", "a", "c", "b").parallelStream().map(String::toUpperCase).forEachOrdered(cow::add);
        p("ordered " + cow);
        ConcurrentMap<Boolean, List<Integer>> parts = IntStream.rangeClosed(1, 20).boxed().parallel().collect(Collectors.groupingByConcurrent(i -> i % 2 == 0));
        List<Integer> evens = new ArrayList<>(parts.get(true)); Collections.sort(evens);
        p("groupingByConcurrent " + evens);
        p("toConcurrentMap " + new TreeMap<>(IntStream.range(0, 5).boxed().parallel().collect(Collectors.toConcurrentMap(i -> i, i -> i * i))));
        LongAdder adder = new LongAdder();
        IntStream.range(0, 10000).parallel().forEach(i -> adder.add(i));
        p("adder " + adder.sum());
        try { IntStream.range(0, 100).parallel().forEach(i -> { if (i == 57) throw new IllegalArgumentException("bad " + i); }); }
        catch (IllegalArgumentException e) { p("stream threw " + root(e)); }
    }
}
