import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// Recursive fork-join computations of the usual shapes on a pool of four: the pool keeps to its
// parallelism while tasks join one another, as Java 8's does (a joiner whose own deque is empty
// leaves queued tasks to the workers still running instead of starting a spare). The sizes are
// this VM's: a pool on several processors may start spares now and then. (A joiner that waits
// while tasks of its own are still queued does get a spare, so joins in forking order are not
// measured here.)
public class Main {
    static void p(Object o) { System.out.println(o); }

    static final AtomicInteger maxSize = new AtomicInteger();
    static final AtomicInteger maxActive = new AtomicInteger();
    static final AtomicInteger maxRunning = new AtomicInteger();

    static void sample(ForkJoinPool pool) {
        maxSize.accumulateAndGet(pool.getPoolSize(), Math::max);
        maxActive.accumulateAndGet(pool.getActiveThreadCount(), Math::max);
        maxRunning.accumulateAndGet(pool.getRunningThreadCount(), Math::max);
    }

    // fork the left half, compute the right, join the left
    static final class Sum extends RecursiveTask<Long> {
        final int lo, hi;
        Sum(int lo, int hi) { this.lo = lo; this.hi = hi; }
        @Override protected Long compute() {
            sample(getPool());
            if (hi - lo <= 16) {
                long s = 0;
                for (int i = lo; i < hi; i++) s += (long) i * i;
                return s;
            }
            int mid = (lo + hi) >>> 1;
            Sum left = new Sum(lo, mid);
            left.fork();
            long right = new Sum(mid, hi).compute();
            return right + left.join();
        }
    }

    // fork both halves and join them newest first
    static final class Fib extends RecursiveTask<Integer> {
        final int n;
        Fib(int n) { this.n = n; }
        @Override protected Integer compute() {
            sample(getPool());
            if (n < 8) return slow(n);
            Fib a = new Fib(n - 1), b = new Fib(n - 2);
            a.fork();
            b.fork();
            int second = b.join();
            return a.join() + second;
        }
        static int slow(int n) { return n < 2 ? n : slow(n - 1) + slow(n - 2); }
    }

    // invokeAll of four parts, each a nested invokeAll
    static final class Tree extends RecursiveAction {
        final int depth;
        final AtomicLong leaves;
        Tree(int depth, AtomicLong leaves) { this.depth = depth; this.leaves = leaves; }
        @Override protected void compute() {
            sample(getPool());
            if (depth == 0) { leaves.incrementAndGet(); return; }
            invokeAll(new Tree(depth - 1, leaves), new Tree(depth - 1, leaves), new Tree(depth - 1, leaves),
                      new Tree(depth - 1, leaves));
        }
    }

    static String measure(String what, Function<ForkJoinPool, Object> run) throws Exception {
        ForkJoinPool pool = new ForkJoinPool(4);
        try {
            StringBuilder sb = new StringBuilder(what);
            for (int round = 0; round < 3; round++) {
                maxSize.set(0);
                maxActive.set(0);
                maxRunning.set(0);
                Object result = run.apply(pool);
                sb.append(round == 0 ? " = " + result + ":" : result.toString().equals(sb.substring(what.length() + 3, sb.indexOf(":"))) ? " same" : " differs " + result);
                sb.append(" size " + (maxSize.get() <= 4 ? "within" : "over") + ", active " + (maxActive.get() <= 4 ? "within" : "over")
                          + ", running " + (maxRunning.get() <= 4 ? "within" : "over") + ";");
            }
            return sb.toString();
        } finally {
            pool.shutdown();
            pool.awaitTermination(10, TimeUnit.SECONDS);
        }
    }

    public static void main(String[] args) throws Exception {
        long expectedSum = 0;
        for (int i = 0; i < 20000; i++) expectedSum += (long) i * i;
        p("expected sum " + expectedSum);
        p(measure("sum", pool -> pool.invoke(new Sum(0, 20000))));
        p(measure("tree leaves", pool -> { AtomicLong leaves = new AtomicLong(); pool.invoke(new Tree(5, leaves)); return leaves.get(); }));
        p(measure("fib(22)", pool -> pool.invoke(new Fib(22))));
        ForkJoinPool pool = new ForkJoinPool(4);
        // several computations submitted at once from outside (a worker that blocks as the last
        // one running while submissions wait gets a spare, so the size is not measured here)
        List<ForkJoinTask<Long>> many = new ArrayList<>();
        for (int i = 0; i < 6; i++) many.add(pool.submit(new Sum(0, 5000 * (i + 1))));
        long total = 0;
        for (ForkJoinTask<Long> t : many) total += t.get();
        p("six submissions total " + total);
        p("parallelism " + pool.getParallelism() + ", quiescent " + pool.awaitQuiescence(10, TimeUnit.SECONDS)
          + ", active " + pool.getActiveThreadCount() + ", running " + pool.getRunningThreadCount());
        pool.shutdown();
        p("terminated " + pool.awaitTermination(10, TimeUnit.SECONDS));
    }
}
