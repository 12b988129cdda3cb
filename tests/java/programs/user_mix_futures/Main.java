import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

/** An order-pricing service: CompletableFuture pipelines over a named pool, invokeAll and a scheduler. */
public class Main {
    static final class Order {
        final int id; final String sku; final int qty;
        Order(int id, String sku, int qty) { this.id = id; this.sku = sku; this.qty = qty; }
        @Override public String toString() { return "Order#" + id + "(" + sku + "x" + qty + ")"; }
    }

    static final Map<String, Integer> PRICES = new HashMap<>();
    static {
        PRICES.put("apple", 30); PRICES.put("pear", 45); PRICES.put("plum", 12); PRICES.put("kiwi", 60);
    }

    static int priceOf(Order o) {
        Integer p = PRICES.get(o.sku);
        if (p == null) throw new IllegalArgumentException("unknown sku " + o.sku);
        return p * o.qty;
    }
    static int discount(int cents) { return cents > 200 ? cents - cents / 10 : cents; }
    static String label(Order o, int cents) { return o.id + ":" + o.sku + "=" + cents; }

    static ExecutorService namedPool(String prefix, int n) {
        AtomicInteger count = new AtomicInteger();
        return Executors.newFixedThreadPool(n, r -> {
            Thread t = new Thread(r, prefix + "-" + count.incrementAndGet());
            t.setDaemon(true);
            return t;
        });
    }

    public static void main(String[] args) throws Exception {
        ExecutorService pool = namedPool("pricing", 3);
        List<Order> orders = Arrays.asList(new Order(1, "apple", 4), new Order(2, "pear", 10),
                new Order(3, "plum", 2), new Order(4, "durian", 1), new Order(5, "kiwi", 5));

        // thenApplyAsync chains built from method references, failures recovered with exceptionally
        List<CompletableFuture<String>> priced = orders.stream()
                .map(o -> CompletableFuture.supplyAsync(() -> o, pool)
                        .thenApplyAsync(Main::priceOf, pool)
                        .thenApplyAsync(Main::discount, pool)
                        .thenApply(c -> label(o, c))
                        .exceptionally(t -> o.id + ":failed " + t.getClass().getSimpleName()
                                + " / " + t.getCause().getClass().getSimpleName() + ": " + t.getCause().getMessage()))
                .collect(Collectors.toList());
        CompletableFuture<Void> all = CompletableFuture.allOf(priced.toArray(new CompletableFuture[0]));
        all.join();
        priced.stream().map(CompletableFuture::join).forEach(System.out::println);
        System.out.println("all done=" + all.isDone() + " exceptional=" + all.isCompletedExceptionally());

        // allOf reports the failure of one member; the others still complete
        CompletableFuture<Integer> good = CompletableFuture.supplyAsync(() -> priceOf(orders.get(0)), pool);
        CompletableFuture<Integer> bad = CompletableFuture.supplyAsync(() -> priceOf(orders.get(3)), pool);
        CompletableFuture<Void> mixed = CompletableFuture.allOf(good, bad);
        try {
            mixed.join();
        } catch (CompletionException e) {
            System.out.println("allOf join: " + e.getCause());
        }
        try {
            mixed.get();
        } catch (ExecutionException e) {
            System.out.println("allOf get: " + e.getCause().getMessage());
        }
        System.out.println("good=" + good.join() + " badExc=" + bad.isCompletedExceptionally());

        // thenCombineAsync of two totals, then handle turning either outcome into a summary
        CompletableFuture<Integer> fruit = CompletableFuture.supplyAsync(
                () -> orders.stream().filter(o -> PRICES.containsKey(o.sku)).mapToInt(Main::priceOf).sum(), pool);
        CompletableFuture<Long> count = CompletableFuture.supplyAsync(
                () -> orders.stream().filter(o -> o.qty > 2).count(), pool);
        String summary = fruit.thenCombineAsync(count, (sum, n) -> sum + " over " + n + " big orders", pool)
                .handle((s, t) -> t == null ? "summary " + s : "summary failed " + t)
                .join();
        System.out.println(summary);
        String failedSummary = bad.thenCombine(count, (a, b) -> "unreachable " + a + b)
                .handle((s, t) -> s != null ? s : "handled " + t.getClass().getName() + " <- " + t.getCause().getMessage())
                .join();
        System.out.println(failedSummary);

        // whenComplete runs in order of registration on an already completed future, and passes the result on
        List<String> events = Collections.synchronizedList(new ArrayList<>());
        CompletableFuture<String> done = CompletableFuture.completedFuture("ok");
        CompletableFuture<String> w1 = done.whenComplete((v, t) -> events.add("first " + v));
        CompletableFuture<String> w2 = w1.whenComplete((v, t) -> events.add("second " + v + " " + t));
        System.out.println(w2.join() + " " + events);
        // whenComplete throwing: the original exception wins when there was one
        CompletableFuture<Integer> boom = new CompletableFuture<>();
        CompletableFuture<Integer> after = boom.whenComplete((v, t) -> { throw new IllegalStateException("in action"); });
        boom.completeExceptionally(new ArithmeticException("original"));
        try {
            after.join();
        } catch (CompletionException e) {
            System.out.println("whenComplete keeps: " + e.getCause());
        }
        CompletableFuture<Integer> fine = CompletableFuture.completedFuture(7)
                .whenComplete((v, t) -> { throw new IllegalStateException("action failed " + v); });
        try {
            fine.join();
        } catch (CompletionException e) {
            System.out.println("whenComplete raises: " + e.getCause());
        }
        // exceptionally sees the raw exception when the stage itself failed, wrapped when a dependency failed
        CompletableFuture<Integer> raw = new CompletableFuture<>();
        raw.completeExceptionally(new UnsupportedOperationException("raw"));
        System.out.println(raw.exceptionally(t -> { System.out.println("raw sees " + t); return -1; }).join());
        System.out.println(raw.thenApply(x -> x + 1).exceptionally(t -> {
            System.out.println("dependent sees " + t.getClass().getSimpleName() + " cause " + t.getCause());
            return -2;
        }).join());

        // thenCompose with a memo-free lookup; applyToEither with one side already done
        CompletableFuture<String> composed = CompletableFuture.supplyAsync(() -> "pear", pool)
                .thenCompose(sku -> CompletableFuture.supplyAsync(() -> PRICES.get(sku), pool))
                .thenApply(Object::toString);
        System.out.println("composed " + composed.get());
        CompletableFuture<String> never = new CompletableFuture<>();
        System.out.println(never.applyToEither(CompletableFuture.completedFuture("fast"), String::toUpperCase).join());
        System.out.println("getNow " + never.getNow("absent") + " complete " + never.complete("late") + " " + never.join());

        // invokeAll with Callable lambdas; a block lambda that returns nothing is a Runnable, so cast it
        List<Callable<Integer>> tasks = orders.stream()
                .filter(o -> PRICES.containsKey(o.sku))
                .map(o -> (Callable<Integer>) () -> priceOf(o))
                .collect(Collectors.toList());
        List<Future<Integer>> results = pool.invokeAll(tasks);
        int total = 0;
        for (Future<Integer> f : results) total += f.get();
        System.out.println("invokeAll " + results.size() + " total " + total);
        AtomicInteger ran = new AtomicInteger();
        Future<?> asRunnable = pool.submit((Runnable) () -> ran.incrementAndGet());
        Future<Integer> asCallable = pool.submit((Callable<Integer>) () -> ran.incrementAndGet());
        System.out.println("runnable result " + asRunnable.get() + " callable result>0 " + (asCallable.get() > 0)
                + " ran " + ran.get());
        List<Callable<String>> failing = Arrays.asList(() -> "a", () -> { throw new java.io.IOException("disk"); }, () -> "c");
        for (Future<String> f : pool.invokeAll(failing)) {
            try {
                System.out.println("task " + f.get());
            } catch (ExecutionException e) {
                System.out.println("task failed " + e.getCause());
            }
        }
        System.out.println("invokeAny " + pool.invokeAny(Arrays.asList(
                () -> { throw new IllegalStateException("no"); }, () -> "yes")));

        // a scheduler with lambdas: delayed Callable, fixed-rate task cancelled by itself after three runs
        ScheduledExecutorService sched = Executors.newScheduledThreadPool(2);
        ScheduledFuture<String> later = sched.schedule(() -> "scheduled " + Thread.currentThread().isDaemon(), 20, TimeUnit.MILLISECONDS);
        System.out.println(later.get());
        CountDownLatch three = new CountDownLatch(3);
        AtomicInteger ticks = new AtomicInteger();
        ScheduledFuture<?> rate = sched.scheduleAtFixedRate(() -> {
            ticks.incrementAndGet();
            three.countDown();
        }, 0, 5, TimeUnit.MILLISECONDS);
        three.await();
        rate.cancel(false);
        System.out.println("ticked at least 3: " + (ticks.get() >= 3) + " cancelled " + rate.isCancelled());
        try {
            rate.get();
        } catch (CancellationException e) {
            System.out.println("rate get: CancellationException");
        }
        ScheduledFuture<?> failingTask = sched.schedule(() -> { throw new IllegalStateException("sched"); }, 1, TimeUnit.MILLISECONDS);
        try {
            failingTask.get();
        } catch (ExecutionException e) {
            System.out.println("scheduled failure " + e.getCause());
        }
        sched.shutdown();
        System.out.println("sched terminated " + sched.awaitTermination(5, TimeUnit.SECONDS));

        pool.shutdown();
        System.out.println("pool terminated " + pool.awaitTermination(5, TimeUnit.SECONDS));
        // a rejected source task is reported to the caller at once: there is no future to carry it
        List<Supplier<CompletableFuture<?>>> starts = Arrays.asList(
                () -> CompletableFuture.runAsync(() -> {}, pool),
                () -> CompletableFuture.supplyAsync(() -> "never", pool));
        for (Supplier<CompletableFuture<?>> start : starts) {
            try {
                System.out.println("started " + start.get());
            } catch (RejectedExecutionException e) {
                System.out.println("rejected after shutdown");
            }
        }
    }
}
