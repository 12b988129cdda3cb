import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.stream.*;

// A batch tool started with the common pool's threads switched off (parallelism property 0): the
// pool reports parallelism 1 to callers but shows its real level 0 in its text, starts no worker,
// and parallel streams, joined tasks and async futures still finish (the joining thread runs the
// tasks, async futures get a thread each).
public class Main {
    static class Count extends RecursiveTask<Integer> {
        final int lo, hi; Count(int lo, int hi) { this.lo = lo; this.hi = hi; }
        protected Integer compute() {
            if (hi - lo <= 100) { int c = 0; for (int i = lo; i < hi; i++) if (Integer.bitCount(i) % 2 == 0) c++; return c; }
            int mid = (lo + hi) >>> 1;
            Count left = new Count(lo, mid);
            left.fork();
            return new Count(mid, hi).compute() + left.join();
        }
    }
    static String text(ForkJoinPool p) {
        String s = p.toString();
        return s.substring(s.indexOf('[')).replaceAll("steals = [0-9]+", "steals = N");
    }
    public static void main(String[] args) throws Exception {
        ForkJoinPool common = ForkJoinPool.commonPool();
        System.out.println("property " + System.getProperty("java.util.concurrent.ForkJoinPool.common.parallelism")
            + " common parallelism " + ForkJoinPool.getCommonPoolParallelism() + " getParallelism " + common.getParallelism());
        System.out.println("text " + text(common));
        System.out.println("parallel sum " + IntStream.range(0, 100_000).parallel().asLongStream().sum()
            + " sorted " + Arrays.equals(IntStream.range(0, 5000).map(i -> 4999 - i).parallel().sorted().toArray(), IntStream.range(0, 5000).toArray()));
        ForkJoinTask<Boolean> where = common.submit(() -> ForkJoinTask.inForkJoinPool());
        System.out.println("submitted task ran in the pool " + where.get(60, TimeUnit.SECONDS));
        int expect = 0; for (int i = 0; i < 20_000; i++) if (Integer.bitCount(i) % 2 == 0) expect++;
        System.out.println("invoke " + common.invoke(new Count(0, 20_000)) + " expected " + expect);
        List<CompletableFuture<String>> fs = new ArrayList<>();
        for (int i = 0; i < 3; i++) fs.add(CompletableFuture.supplyAsync(() -> Thread.currentThread().getName().replaceAll("[0-9]+", "N") + " daemon " + Thread.currentThread().isDaemon()));
        for (CompletableFuture<String> f : fs) System.out.println("async " + f.get(60, TimeUnit.SECONDS));
        System.out.println("workers " + common.getPoolSize() + " text " + text(common));
        common.shutdown();
        System.out.println("shutdown ignored " + !common.isShutdown() + " quiescent " + common.awaitQuiescence(60, TimeUnit.SECONDS));
    }
}
