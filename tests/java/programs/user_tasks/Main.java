import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.Callable;
import java.util.concurrent.CancellationException;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CompletionException;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ConcurrentMap;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorCompletionService;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.ForkJoinPool;
import java.util.concurrent.Future;
import java.util.concurrent.RecursiveAction;
import java.util.concurrent.RecursiveTask;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.ThreadFactory;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.LongAdder;
import java.util.stream.Collectors;
import java.util.stream.IntStream;
import java.util.stream.LongStream;

// Work spread over threads the ways a program does it: CompletableFuture chains with their
// combinators and failures, executors with invokeAll/invokeAny and completion services, scheduled
// tasks, fork/join tasks, parallel streams into concurrent collectors, latches and barriers.
public class Main {
    static final class Named implements ThreadFactory {
        final String prefix;
        final AtomicInteger n = new AtomicInteger();
        Named(String prefix) { this.prefix = prefix; }
        @Override public Thread newThread(Runnable r) {
            Thread t = new Thread(r, prefix + "-" + n.incrementAndGet());
            t.setDaemon(true);
            return t;
        }
    }

    static final class SumTask extends RecursiveTask<Long> {
        final long[] data;
        final int from;
        final int to;
        SumTask(long[] data, int from, int to) { this.data = data; this.from = from; this.to = to; }
        @Override protected Long compute() {
            if (to - from <= 1000) {
                long s = 0;
                for (int i = from; i < to; i++) s += data[i];
                return s;
            }
            int mid = (from + to) >>> 1;
            SumTask left = new SumTask(data, from, mid);
            left.fork();
            long right = new SumTask(data, mid, to).compute();
            return left.join() + right;
        }
    }

    static final class Square extends RecursiveAction {
        final double[] a;
        final int lo;
        final int hi;
        Square(double[] a, int lo, int hi) { this.a = a; this.lo = lo; this.hi = hi; }
        @Override protected void compute() {
            if (hi - lo < 500) {
                for (int i = lo; i < hi; i++) a[i] = a[i] * a[i];
            } else {
                int mid = (lo + hi) >>> 1;
                invokeAll(new Square(a, lo, mid), new Square(a, mid, hi));
            }
        }
    }

    public static void main(String[] args) throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(4, new Named("worker"));
        futures(pool);
        executors(pool);
        scheduled();
        forkJoin();
        parallelStreams();
        coordination(pool);
        pool.shutdown();
        System.out.println("terminated " + pool.awaitTermination(10, TimeUnit.SECONDS) + " " + pool.isShutdown());
    }

    static void futures(ExecutorService pool) throws Exception {
        CompletableFuture<Integer> price = CompletableFuture.supplyAsync(() -> 40, pool);
        CompletableFuture<Integer> tax = CompletableFuture.supplyAsync(() -> 2, pool);
        CompletableFuture<String> total = price.thenCombine(tax, Integer::sum).thenApply(t -> "total=" + t)
                                               .thenCompose(s -> CompletableFuture.supplyAsync(() -> s + "!", pool));
        System.out.println(total.get(10, TimeUnit.SECONDS) + " " + total.join() + " " + total.isDone());
        CompletableFuture<Integer> failing = CompletableFuture.supplyAsync(() -> {
            if (true) throw new IllegalArgumentException("bad input");
            return 1;
        }, pool);
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        CompletableFuture<Integer> handled = failing.whenComplete((v, e) -> log.add("whenComplete " + v + " " + e))
                                                    .handle((v, e) -> e == null ? v : -1);
        System.out.println(handled.get() + " " + failing.exceptionally(e -> e instanceof CompletionException ? -2 : -3).get() + " "
                           + failing.isCompletedExceptionally() + " " + log);
        try {
            failing.join();
        } catch (CompletionException e) {
            System.out.println("join: " + e.getMessage() + " / " + e.getCause().getClass().getName());
        }
        try {
            failing.get();
        } catch (ExecutionException e) {
            System.out.println("get: " + e.getMessage() + " / " + e.getCause().getMessage());
        }
        List<CompletableFuture<String>> parts = new ArrayList<>();
        for (String w : new String[] {"alpha", "beta", "gamma"}) parts.add(CompletableFuture.supplyAsync(w::toUpperCase, pool));
        CompletableFuture<Void> all = CompletableFuture.allOf(parts.toArray(new CompletableFuture[0]));
        System.out.println(all.thenApply(v -> parts.stream().map(CompletableFuture::join).collect(Collectors.joining("+"))).get() + " "
                           + all.get());
        CompletableFuture<String> never = new CompletableFuture<>();
        CompletableFuture<Object> any = CompletableFuture.anyOf(never, CompletableFuture.completedFuture("first"));
        System.out.println(any.get() + " " + never.getNow("absent") + " " + never.complete("late") + " " + never.complete("again") + " "
                           + never.join());
        CompletableFuture<String> cancelled = new CompletableFuture<>();
        System.out.println(cancelled.cancel(true) + " " + cancelled.isCancelled() + " " + cancelled.isCompletedExceptionally());
        try {
            cancelled.join();
        } catch (CancellationException e) {
            System.out.println("CancellationException");
        }
        CompletableFuture<String> slow = new CompletableFuture<>();
        try {
            slow.get(20, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("TimeoutException " + slow.completeExceptionally(new IllegalStateException("gave up")) + " "
                               + slow.handle((v, ex) -> ex.getMessage()).join());
        }
        StringBuilder order = new StringBuilder();
        CompletableFuture<Void> run = CompletableFuture.runAsync(() -> order.append("a"), pool).thenRun(() -> order.append("b"))
                                                       .thenAccept(v -> order.append("c")).thenAcceptBoth(CompletableFuture.completedFuture(1),
                                                                                                          (v, one) -> order.append(one));
        run.get();
        System.out.println(order + " " + CompletableFuture.completedFuture(3).thenApplyAsync(x -> x * 3).get() + " "
                           + CompletableFuture.supplyAsync(() -> Thread.currentThread().getName(), pool).get().startsWith("worker-"));
    }

    static void executors(ExecutorService pool) throws Exception {
        List<Callable<Integer>> jobs = new ArrayList<>();
        for (int i = 1; i <= 6; i++) {
            final int n = i;
            jobs.add(() -> {
                if (n == 4) throw new ArithmeticException("job " + n);
                return n * 10;
            });
        }
        List<String> results = new ArrayList<>();
        for (Future<Integer> f : pool.invokeAll(jobs)) {
            try {
                results.add(String.valueOf(f.get()));
            } catch (ExecutionException e) {
                results.add(e.getCause().toString());
            }
        }
        System.out.println(results);
        Integer any = pool.invokeAny(Arrays.asList(() -> { throw new IllegalStateException("no"); }, () -> 7));
        System.out.println("invokeAny " + any);
        try {
            pool.invokeAny(Arrays.<Callable<Integer>>asList(() -> { throw new IllegalStateException("first"); },
                                                             () -> { throw new IllegalStateException("second"); }));
        } catch (ExecutionException e) {
            System.out.println("all failed: " + e.getCause().getClass().getSimpleName());
        }
        ExecutorCompletionService<Integer> ecs = new ExecutorCompletionService<>(pool);
        for (int i = 0; i < 5; i++) {
            final int n = i;
            ecs.submit(() -> n * n);
        }
        int sum = 0;
        for (int i = 0; i < 5; i++) sum += ecs.take().get();
        Future<?> failed = pool.submit(() -> { throw new UnsupportedOperationException("runnable"); });
        try {
            failed.get();
        } catch (ExecutionException e) {
            System.out.println("completion sum " + sum + ", " + e.getCause());
        }
        ExecutorService single = Executors.newSingleThreadExecutor(new Named("single"));
        List<Integer> seen = Collections.synchronizedList(new ArrayList<>());
        for (int i = 0; i < 5; i++) {
            final int n = i;
            single.execute(() -> seen.add(n));
        }
        single.shutdown();
        single.awaitTermination(10, TimeUnit.SECONDS);
        try {
            single.execute(() -> {});
        } catch (java.util.concurrent.RejectedExecutionException e) {
            System.out.println("in order " + seen + ", rejected after shutdown");
        }
    }

    static void scheduled() throws Exception {
        ScheduledExecutorService timer = Executors.newScheduledThreadPool(1, new Named("timer"));
        CountDownLatch ticks = new CountDownLatch(3);
        AtomicInteger count = new AtomicInteger();
        ScheduledFuture<?> repeating = timer.scheduleAtFixedRate(() -> {
            count.incrementAndGet();
            ticks.countDown();
        }, 0, 5, TimeUnit.MILLISECONDS);
        ScheduledFuture<String> once = timer.schedule(() -> "delayed", 10, TimeUnit.MILLISECONDS);
        System.out.println(ticks.await(10, TimeUnit.SECONDS) + " " + once.get() + " " + repeating.cancel(false) + " " + repeating.isCancelled()
                           + " " + (count.get() >= 3));
        timer.shutdownNow();
    }

    static void forkJoin() {
        long[] data = LongStream.rangeClosed(1, 100_000).toArray();
        ForkJoinPool fj = new ForkJoinPool(3);
        long sum = fj.invoke(new SumTask(data, 0, data.length));
        double[] squares = IntStream.range(0, 2000).asDoubleStream().toArray();
        fj.invoke(new Square(squares, 0, squares.length));
        System.out.println(sum + " " + squares[1999] + " " + Arrays.stream(squares).sum() + " " + fj.getParallelism() + " "
                           + ForkJoinPool.commonPool().invoke(new SumTask(data, 10, 20)));
        fj.shutdown();
    }

    static void parallelStreams() {
        List<String> words = Arrays.asList("apple", "banana", "cherry", "avocado", "blueberry", "cranberry", "apricot", "date");
        ConcurrentMap<Character, List<String>> byLetter = words.parallelStream().collect(Collectors.groupingByConcurrent(w -> w.charAt(0)));
        Map<Character, List<String>> sorted = new TreeMap<>();
        byLetter.forEach((k, v) -> {
            List<String> copy = new ArrayList<>(v);
            Collections.sort(copy);
            sorted.put(k, copy);
        });
        System.out.println(sorted + " " + words.parallelStream().map(String::length).reduce(0, Integer::sum) + " "
                           + words.parallelStream().filter(w -> w.contains("an")).sorted().collect(Collectors.toList()) + " "
                           + IntStream.rangeClosed(1, 10_000).parallel().filter(i -> i % 7 == 0).count() + " "
                           + IntStream.range(0, 50).parallel().boxed().collect(Collectors.toList()).equals(
                                 IntStream.range(0, 50).boxed().collect(Collectors.toList())) + " "
                           + words.parallelStream().collect(Collectors.toConcurrentMap(w -> w, String::length)).get("date") + " "
                           + LongStream.rangeClosed(1, 20).parallel().reduce(1, (a, b) -> a * b) + " "
                           + words.parallelStream().findFirst().get() + " " + words.parallelStream().anyMatch(w -> w.endsWith("ot")));
        LongAdder adder = new LongAdder();
        ConcurrentHashMap<Integer, Integer> counts = new ConcurrentHashMap<>();
        IntStream.range(0, 10_000).parallel().forEach(i -> {
            adder.add(i);
            counts.merge(i % 5, 1, Integer::sum);
        });
        System.out.println(adder.sum() + " " + new TreeMap<>(counts) + " " + counts.reduceValues(1, Integer::sum) + " "
                           + counts.search(1, (k, v) -> k == 3 ? "found " + v : null));
    }

    static void coordination(ExecutorService pool) throws Exception {
        int parties = 3;
        List<String> phases = Collections.synchronizedList(new ArrayList<>());
        CyclicBarrier barrier = new CyclicBarrier(parties, () -> phases.add("phase done"));
        CountDownLatch finished = new CountDownLatch(parties);
        for (int i = 0; i < parties; i++) {
            pool.execute(() -> {
                try {
                    for (int round = 0; round < 2; round++) barrier.await(10, TimeUnit.SECONDS);
                } catch (Exception e) {
                    phases.add("failed " + e);
                } finally {
                    finished.countDown();
                }
            });
        }
        System.out.println(finished.await(10, TimeUnit.SECONDS) + " " + phases + " " + barrier.isBroken());
        Object lock = new Object();
        int[] box = {0};
        Thread producer = new Thread(() -> {
            synchronized (lock) {
                box[0] = 99;
                lock.notifyAll();
            }
        }, "producer");
        synchronized (lock) {
            producer.start();
            while (box[0] == 0) lock.wait();
        }
        producer.join();
        Thread sleeper = new Thread(() -> {
            try {
                Thread.sleep(10_000);
                System.out.println("not interrupted");
            } catch (InterruptedException e) {
                System.out.println("interrupted, flag now " + Thread.currentThread().isInterrupted());
            }
        });
        sleeper.start();
        sleeper.interrupt();
        sleeper.join();
        System.out.println("box " + box[0] + " " + producer.getState() + " " + producer.getName());
    }
}
