import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.stream.*;

// Fork/join as an application uses it: a parallel merge sort, invokeAll of actions and tasks, a
// counted completer that sums a tree, adapted tasks, raw results, failures rethrown by join and
// get, a managed blocker, the pool's text and the common pool's parallelism from its property.
public class Main {
    static class MergeSort extends RecursiveAction {
        final int[] a, tmp; final int lo, hi;
        MergeSort(int[] a, int[] tmp, int lo, int hi) { this.a = a; this.tmp = tmp; this.lo = lo; this.hi = hi; }
        @Override protected void compute() {
            if (hi - lo <= 64) { Arrays.sort(a, lo, hi); return; }
            int mid = (lo + hi) >>> 1;
            invokeAll(new MergeSort(a, tmp, lo, mid), new MergeSort(a, tmp, mid, hi));
            System.arraycopy(a, lo, tmp, lo, hi - lo);
            int i = lo, j = mid, k = lo;
            while (i < mid && j < hi) a[k++] = tmp[i] <= tmp[j] ? tmp[i++] : tmp[j++];
            while (i < mid) a[k++] = tmp[i++];
            while (j < hi) a[k++] = tmp[j++];
        }
    }
    static class Fib extends RecursiveTask<Long> {
        final int n; Fib(int n) { this.n = n; }
        @Override protected Long compute() {
            if (n < 12) { long a = 0, b = 1; for (int i = 0; i < n; i++) { long t = a + b; a = b; b = t; } return a; }
            List<Fib> parts = Arrays.asList(new Fib(n - 1), new Fib(n - 2));
            long s = 0;
            for (Fib f : invokeAll(parts)) s += f.getRawResult();
            return s;
        }
    }
    static class Faulty extends RecursiveTask<Integer> {
        final int depth; Faulty(int depth) { this.depth = depth; }
        @Override protected Integer compute() {
            if (depth == 0) throw new IllegalStateException("leaf failed");
            Faulty left = new Faulty(depth - 1);
            left.fork();
            return left.join() + 1;
        }
    }
    // the largest element: each parent combines its two children when the second of them completes
    static class MaxTask extends CountedCompleter<Long> {
        final long[] data; final int lo, hi; MaxTask sibling; long result;
        MaxTask(MaxTask parent, long[] data, int lo, int hi) { super(parent); this.data = data; this.lo = lo; this.hi = hi; }
        @Override public void compute() {
            if (hi - lo > 1000) {
                int mid = (lo + hi) >>> 1;
                MaxTask left = new MaxTask(this, data, lo, mid), right = new MaxTask(this, data, mid, hi);
                left.sibling = right;
                right.sibling = left;
                setPendingCount(1);
                right.fork();
                left.compute();
            } else {
                long m = Long.MIN_VALUE;
                for (int i = lo; i < hi; i++) m = Math.max(m, data[i]);
                result = m;
                tryComplete();
            }
        }
        @Override public void onCompletion(CountedCompleter<?> caller) {
            if (caller != this) {
                MaxTask child = (MaxTask) caller;
                result = Math.max(child.result, child.sibling.result);
            }
        }
        @Override public Long getRawResult() { return result; }
    }
    // a search that completes the whole tree from the leaf that finds the element
    static class Search extends CountedCompleter<Integer> {
        final long[] data; final int lo, hi; final long target; final AtomicInteger found;
        Search(CountedCompleter<?> parent, long[] data, int lo, int hi, long target, AtomicInteger found) {
            super(parent); this.data = data; this.lo = lo; this.hi = hi; this.target = target; this.found = found; }
        @Override public void compute() {
            int l = lo, h = hi;
            while (found.get() < 0 && h - l > 500) {
                int mid = (l + h) >>> 1;
                addToPendingCount(1);
                new Search(this, data, mid, h, target, found).fork();
                h = mid;
            }
            for (int i = l; i < h && found.get() < 0; i++) {
                if (data[i] == target && found.compareAndSet(-1, i)) { quietlyCompleteRoot(); break; }
            }
            tryComplete();
        }
        @Override public Integer getRawResult() { return found.get(); }
    }
    static class Failing extends CountedCompleter<Void> {
        Failing(CountedCompleter<?> p) { super(p); }
        @Override public void compute() {
            if (getCompleter() == null) { setPendingCount(1); new Failing(this).fork(); tryComplete(); }
            else throw new ArithmeticException("child");
        }
        // the root is completed before its hook runs, so the caller may see the failure first:
        // the hooks report to a list the caller reads once both ran
        static final List<String> hooks = Collections.synchronizedList(new ArrayList<>());
        static final CountDownLatch hooksRan = new CountDownLatch(2);
        @Override public boolean onExceptionalCompletion(Throwable ex, CountedCompleter<?> caller) {
            hooks.add("onExceptionalCompletion at " + (getCompleter() == null ? "root" : "child") + ": " + ex);
            hooksRan.countDown();
            return true;
        }
    }

    static String poolText(ForkJoinPool p) {
        String s = p.toString();
        return s.substring(s.indexOf('['));
    }

    public static void main(String[] args) throws Exception {
        String prop = System.getProperty("java.util.concurrent.ForkJoinPool.common.parallelism");
        System.out.println("property: " + prop + " common parallelism: " + ForkJoinPool.getCommonPoolParallelism()
            + " commonPool: " + ForkJoinPool.commonPool().getParallelism());

        ForkJoinPool pool = new ForkJoinPool(4);
        System.out.println("new pool: " + poolText(pool));
        Random r = new Random(42);
        int[] data = new int[200_000];
        for (int i = 0; i < data.length; i++) data[i] = r.nextInt(1_000_000) - 500_000;
        int[] expect = data.clone();
        Arrays.sort(expect);
        pool.invoke(new MergeSort(data, new int[data.length], 0, data.length));
        System.out.println("merge sort matches: " + Arrays.equals(data, expect));
        System.out.println("fib(30): " + pool.invoke(new Fib(30)));

        long[] nums = new long[100_000];
        for (int i = 0; i < nums.length; i++) nums[i] = i * 3L;
        nums[77_777] = 1_000_000_000L;
        MaxTask max = new MaxTask(null, nums, 0, nums.length);
        System.out.println("completer max: " + pool.invoke(max) + " done=" + max.isDone() + " normal=" + max.isCompletedNormally());
        Search search = new Search(null, nums, 0, nums.length, 3 * 54_321L, new AtomicInteger(-1));
        Search missing = new Search(null, nums, 0, nums.length, -1, new AtomicInteger(-1));
        System.out.println("completer search: " + pool.invoke(search) + " missing " + pool.invoke(missing) + " root normal=" + search.isCompletedNormally());
        Failing failing = new Failing(null);
        try { pool.invoke(failing); } catch (ArithmeticException e) { System.out.println("completer failure: " + root(e)); }
        System.out.println("failing root: abnormal=" + failing.isCompletedAbnormally() + " exc=" + failing.getException());
        System.out.println("hooks ran: " + Failing.hooksRan.await(60, TimeUnit.SECONDS) + " " + Failing.hooks);

        // failures in tasks
        Faulty faulty = new Faulty(5);
        try { pool.invoke(faulty); } catch (IllegalStateException e) {
            // a failure from another worker is rethrown as a copy whose cause is the original; which
            // worker ran the leaf is not fixed, so only the original at the end of the chain is shown
            Throwable leaf = root(e);
            boolean ownFrame = false;
            for (StackTraceElement el : leaf.getStackTrace()) if (el.getClassName().equals("Main$Faulty") && el.getMethodName().equals("compute")) ownFrame = true;
            System.out.println("invoke rethrows: " + leaf + " with compute frame: " + ownFrame);
        }
        System.out.println("faulty: abnormal=" + faulty.isCompletedAbnormally() + " cancelled=" + faulty.isCancelled() + " exc=" + faulty.getException().getClass().getName());
        ForkJoinTask<Integer> submitted = pool.submit(new Faulty(3));
        try { submitted.get(); } catch (ExecutionException e) { System.out.println("get: " + e.getClass().getName() + " cause " + e.getCause().getClass().getName() + " root " + root(e)); }
        try { submitted.join(); } catch (IllegalStateException e) { System.out.println("join: " + root(e)); }
        System.out.println("quietlyJoin then exception: " + quiet(pool.submit(new Faulty(2))));
        ForkJoinTask<Integer> checked = pool.submit(ForkJoinTask.adapt(() -> { throw new java.io.IOException("checked"); }));
        try { checked.join(); } catch (RuntimeException e) { System.out.println("join of checked failure: " + e.getClass().getName() + " root " + root(e)); }
        try { checked.get(); } catch (ExecutionException e) { System.out.println("get of checked failure: " + e.getCause().getClass().getName() + " root " + root(e)); }

        // adapt
        AtomicInteger hits = new AtomicInteger();
        ForkJoinTask<?> run = ForkJoinTask.adapt((Runnable) hits::incrementAndGet);
        ForkJoinTask<String> runWith = ForkJoinTask.adapt((Runnable) hits::incrementAndGet, "given");
        ForkJoinTask<Integer> call = ForkJoinTask.adapt(() -> 99);
        System.out.println("adapt run: " + pool.invoke(run) + " raw " + run.getRawResult());
        System.out.println("adapt with result: " + pool.invoke(runWith) + " raw " + runWith.getRawResult());
        System.out.println("adapt callable: " + pool.invoke(call) + " hits " + hits.get());
        System.out.println("raw before run: " + new Fib(3).getRawResult());
        ForkJoinTask<Integer> cancelled = ForkJoinTask.adapt(() -> 1);
        System.out.println("cancel unstarted: " + cancelled.cancel(true) + " " + cancelled.isCancelled() + " abnormal=" + cancelled.isCompletedAbnormally()
            + " exc=" + cancelled.getException().getClass().getName());
        try { cancelled.join(); } catch (CancellationException e) { System.out.println("join cancelled: " + e.getClass().getName()); }
        try { pool.invoke(cancelled); } catch (CancellationException e) { System.out.println("invoke cancelled: " + e.getClass().getName()); }
        RecursiveTask<String> completedByHand = new RecursiveTask<String>() { protected String compute() { return "computed"; } };
        completedByHand.complete("by hand");
        System.out.println("complete(): " + completedByHand.join() + " normal=" + completedByHand.isCompletedNormally());
        completedByHand.reinitialize();
        System.out.println("reinitialized: done=" + completedByHand.isDone() + " then " + pool.invoke(completedByHand));
        System.out.println("inForkJoinPool from main: " + ForkJoinTask.inForkJoinPool()
            + " from task: " + pool.invoke(ForkJoinTask.adapt((Callable<Boolean>) ForkJoinTask::inForkJoinPool)));
        try { new Fib(3).fork().join(); System.out.println("fork outside a pool: runs in the common pool"); } catch (Exception e) { System.out.println(e); }

        // managed blocker: a task waits on a latch other tasks count down, with fewer threads than waiters
        ForkJoinPool small = new ForkJoinPool(2);
        CountDownLatch gate = new CountDownLatch(1);
        List<ForkJoinTask<String>> waiters = new ArrayList<>();
        for (int i = 0; i < 4; i++) {
            final int id = i;
            waiters.add(small.submit(() -> {
                ForkJoinPool.managedBlock(new ForkJoinPool.ManagedBlocker() {
                    public boolean block() throws InterruptedException { gate.await(); return true; }
                    public boolean isReleasable() { return gate.getCount() == 0; }
                });
                return "waiter" + id;
            }));
        }
        ForkJoinTask<?> opener = small.submit(gate::countDown);
        opener.get(60, TimeUnit.SECONDS);
        StringBuilder sb = new StringBuilder();
        for (ForkJoinTask<String> w : waiters) sb.append(w.get(60, TimeUnit.SECONDS)).append(' ');
        System.out.println("managed blockers released: " + sb.toString().trim());
        try { ForkJoinPool.managedBlock(null); } catch (NullPointerException e) { System.out.println("managedBlock(null): NPE"); }
        small.shutdown();
        System.out.println("small terminated: " + small.awaitTermination(60, TimeUnit.SECONDS) + " " + small.isTerminated());

        // texts
        pool.shutdown();
        pool.awaitTermination(60, TimeUnit.SECONDS);
        System.out.println("terminated pool: " + poolText(pool).replaceAll("steals = [0-9]+", "steals = N"));
        try { new ForkJoinPool(0); } catch (IllegalArgumentException e) { System.out.println("parallelism 0: " + e); }
        try { pool.submit(() -> 1); } catch (RejectedExecutionException e) { System.out.println("submit after shutdown: " + e.getClass().getName()); }
        ForkJoinPool fresh = new ForkJoinPool(3, ForkJoinPool.defaultForkJoinWorkerThreadFactory, null, true);
        System.out.println("async mode: " + fresh.getAsyncMode() + " " + poolText(fresh));
        fresh.shutdownNow();
        System.out.println("fresh terminated: " + fresh.awaitTermination(60, TimeUnit.SECONDS));
    }
    static Throwable root(Throwable t) {
        while (t.getCause() != null && t.getCause() != t) t = t.getCause();
        return t;
    }
    static String quiet(ForkJoinTask<?> t) {
        t.quietlyJoin();
        return t.isCompletedAbnormally() + " " + t.getException().getClass().getName();
    }
}
