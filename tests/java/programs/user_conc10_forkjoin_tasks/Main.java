import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A batch job splits its work with fork/join: a recursive sum, an in-place transform, a counted
// completer that searches a tree and stops the other branches once it finds the key, failures
// that reach the joiner, and a blocking lookup made through the managed-blocking hook.
public class Main {
    static final class Sum extends RecursiveTask<Long> {
        final long[] a; final int lo, hi;
        Sum(long[] a, int lo, int hi) { this.a = a; this.lo = lo; this.hi = hi; }
        protected Long compute() {
            if (hi - lo <= 64) { long s = 0; for (int i = lo; i < hi; i++) s += a[i]; return s; }
            int mid = (lo + hi) >>> 1;
            Sum left = new Sum(a, lo, mid);
            left.fork();
            long right = new Sum(a, mid, hi).compute();
            return right + left.join();
        }
    }

    static final class Square extends RecursiveAction {
        final int[] a; final int lo, hi;
        Square(int[] a, int lo, int hi) { this.a = a; this.lo = lo; this.hi = hi; }
        protected void compute() {
            if (hi - lo <= 100) { for (int i = lo; i < hi; i++) a[i] = a[i] * a[i]; return; }
            int mid = (lo + hi) >>> 1;
            invokeAll(new Square(a, lo, mid), new Square(a, mid, hi));
        }
    }

    // Finds the index of a key; the first finder completes the root and the other branches stop.
    static final class Find extends CountedCompleter<Integer> {
        final int[] a; final int lo, hi, key; final AtomicReference<Integer> result; final AtomicInteger visited;
        Find(CountedCompleter<?> parent, int[] a, int lo, int hi, int key, AtomicReference<Integer> result, AtomicInteger visited) {
            super(parent); this.a = a; this.lo = lo; this.hi = hi; this.key = key; this.result = result; this.visited = visited;
        }
        public void compute() {
            int l = lo, h = hi;
            while (result.get() == null && h - l > 16) {
                int mid = (l + h) >>> 1;
                addToPendingCount(1);
                new Find(this, a, mid, h, key, result, visited).fork();
                h = mid;
            }
            for (int i = l; i < h && result.get() == null; i++) {
                visited.incrementAndGet();
                if (a[i] == key && result.compareAndSet(null, i)) { quietlyCompleteRoot(); break; }
            }
            tryComplete();
        }
        public Integer getRawResult() { return result.get(); }
    }

    // Counts the elements through onCompletion: each leaf adds to its parent.
    static final class Count extends CountedCompleter<Long> {
        final int lo, hi; long count; Count left, right;
        Count(Count parent, int lo, int hi) { super(parent); this.lo = lo; this.hi = hi; }
        public void compute() {
            if (hi - lo <= 10) { count = hi - lo; tryComplete(); return; }
            int mid = (lo + hi) >>> 1;
            left = new Count(this, lo, mid); right = new Count(this, mid, hi);
            setPendingCount(1);
            right.fork();
            left.compute();
        }
        public void onCompletion(CountedCompleter<?> caller) { if (left != null) count = left.count + right.count; }
        public Long getRawResult() { return count; }
    }

    static final class Failing extends RecursiveTask<Integer> {
        final int depth;
        Failing(int depth) { this.depth = depth; }
        protected Integer compute() {
            if (depth == 0) throw new IllegalStateException("leaf failed");
            Failing a = new Failing(depth - 1);
            a.fork();
            return a.join() + 1;
        }
    }

    static final class Lookup implements ForkJoinPool.ManagedBlocker {
        final BlockingQueue<String> q; String item;
        Lookup(BlockingQueue<String> q) { this.q = q; }
        public boolean block() throws InterruptedException { if (item == null) item = q.take(); return true; }
        public boolean isReleasable() { return item != null || (item = q.poll()) != null; }
    }

    // A failure rethrown in another thread is a copy with the original as its cause; how many
    // copies a chain of joins makes depends on which thread ran each subtask.
    static String root(Throwable t) {
        while (t.getCause() != null) {
            if (t.getCause().getClass() != t.getClass() && !(t instanceof ExecutionException)) return "cause of another class " + t;
            t = t.getCause();
        }
        return t.toString();
    }

    public static void main(String[] args) throws Exception {
        System.out.println("common parallelism=" + ForkJoinPool.getCommonPoolParallelism() + " pool=" + ForkJoinPool.commonPool().getParallelism());
        long[] nums = new long[100_000];
        for (int i = 0; i < nums.length; i++) nums[i] = i * 3L + 1;
        System.out.println("sum common=" + ForkJoinPool.commonPool().invoke(new Sum(nums, 0, nums.length)));
        ForkJoinPool pool = new ForkJoinPool(4);
        System.out.println("sum own=" + pool.invoke(new Sum(nums, 0, nums.length)) + " parallelism=" + pool.getParallelism());

        int[] sq = new int[5000];
        for (int i = 0; i < sq.length; i++) sq[i] = i % 100;
        pool.invoke(new Square(sq, 0, sq.length));
        long s = 0; for (int v : sq) s += v;
        System.out.println("squares total=" + s);

        int[] hay = new int[10_000];
        for (int i = 0; i < hay.length; i++) hay[i] = i * 7;
        AtomicInteger visited = new AtomicInteger();
        Integer at = pool.invoke(new Find(null, hay, 0, hay.length, 7 * 4321, new AtomicReference<>(), visited));
        System.out.println("found at=" + at + " visited not all=" + (visited.get() <= hay.length));
        AtomicInteger visited2 = new AtomicInteger();
        Integer none = pool.invoke(new Find(null, hay, 0, hay.length, -1, new AtomicReference<>(), visited2));
        System.out.println("absent=" + none + " visited=" + visited2.get());
        System.out.println("count=" + pool.invoke(new Count(null, 0, 12_345)));

        Failing f = new Failing(5);
        try { pool.invoke(f); } catch (IllegalStateException e) { System.out.println("invoke rethrows " + root(e)); }
        System.out.println("completedAbnormally=" + f.isCompletedAbnormally() + " exception=" + f.getException().getClass().getName()
                + " cancelled=" + f.isCancelled());
        ForkJoinTask<Integer> sub = pool.submit(new Failing(3));
        try { sub.get(); } catch (ExecutionException e) { System.out.println("get wraps cause=" + e.getCause().getClass().getName() + " from " + root(e)); }
        try { sub.join(); } catch (IllegalStateException e) { System.out.println("join rethrows " + e.getClass().getName()); }
        Failing q = new Failing(2);
        pool.submit(q);
        q.quietlyJoin();
        System.out.println("quietlyJoin done=" + q.isDone() + " normal=" + q.isCompletedNormally());
        Sum cancelled = new Sum(nums, 0, 10);
        System.out.println("cancel unstarted=" + cancelled.cancel(true) + " isCancelled=" + cancelled.isCancelled()
                + " exc=" + cancelled.getException().getClass().getName());
        try { cancelled.join(); } catch (CancellationException e) { System.out.println("join cancelled " + e.getClass().getName()); }
        RecursiveAction manual = new RecursiveAction() { protected void compute() { } };
        manual.complete(null);
        System.out.println("completed by hand normal=" + manual.isCompletedNormally() + " raw=" + manual.getRawResult());
        RecursiveTask<String> forced = new RecursiveTask<String>() { protected String compute() { return "computed"; } };
        forced.completeExceptionally(new ArithmeticException("forced"));
        try { pool.invoke(forced); } catch (ArithmeticException e) { System.out.println("forced failure kept: " + e.getMessage()); }
        ForkJoinTask<String> adapted = ForkJoinTask.adapt(() -> "callable result");
        System.out.println("adapt callable=" + pool.invoke(adapted));
        ForkJoinTask<?> adaptedThrows = ForkJoinTask.adapt(() -> { throw new java.io.IOException("checked in callable"); });
        try { pool.invoke(adaptedThrows); } catch (RuntimeException e) { System.out.println("adapted checked wraps: " + e.getClass().getName() + " cause=" + e.getCause()); }

        // Managed blocking inside pool workers: the pool keeps the other tasks moving.
        BlockingQueue<String> q2 = new LinkedBlockingQueue<>();
        List<ForkJoinTask<String>> waiters = new ArrayList<>();
        for (int i = 0; i < 6; i++) {
            waiters.add(pool.submit(() -> { Lookup l = new Lookup(q2); ForkJoinPool.managedBlock(l); return l.item; }));
        }
        ForkJoinTask<Integer> feeder = pool.submit(() -> { for (int i = 0; i < 6; i++) q2.put("item" + i); return 6; });
        List<String> got = new ArrayList<>();
        for (ForkJoinTask<String> w : waiters) got.add(w.get(20, TimeUnit.SECONDS));
        Collections.sort(got);
        System.out.println("managed blocking fed=" + feeder.get() + " got=" + got);
        Lookup outside = new Lookup(new LinkedBlockingQueue<>(Collections.singleton("direct")));
        ForkJoinPool.managedBlock(outside);
        System.out.println("managedBlock outside a pool=" + outside.item);
        System.out.println("inForkJoinPool main=" + ForkJoinTask.inForkJoinPool() + " in task=" + pool.invoke(ForkJoinTask.adapt((Callable<Boolean>) ForkJoinTask::inForkJoinPool)));

        pool.shutdown();
        System.out.println("awaitTermination=" + pool.awaitTermination(10, TimeUnit.SECONDS) + " isTerminated=" + pool.isTerminated());
        try { pool.submit(() -> 1); } catch (RejectedExecutionException e) { System.out.println("submit after shutdown rejected"); }
        ForkJoinPool.commonPool().shutdown();
        System.out.println("common pool ignores shutdown: " + ForkJoinPool.commonPool().isShutdown()
                + " still runs=" + ForkJoinPool.commonPool().submit(() -> "yes").get());
        for (int p : new int[] { 0, -1, 32768 }) {
            try { new ForkJoinPool(p); System.out.println("parallelism " + p + " ok"); }
            catch (IllegalArgumentException e) { System.out.println("parallelism " + p + " " + e); }
        }
    }
}
