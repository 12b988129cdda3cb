import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;
import java.util.stream.*;

public class Main {
    static final class Account {
        volatile long balance;
        volatile int version;
        volatile String owner = "none";
    }

    static final AtomicLongFieldUpdater<Account> BALANCE = AtomicLongFieldUpdater.newUpdater(Account.class, "balance");
    static final AtomicIntegerFieldUpdater<Account> VERSION = AtomicIntegerFieldUpdater.newUpdater(Account.class, "version");
    static final AtomicReferenceFieldUpdater<Account, String> OWNER = AtomicReferenceFieldUpdater.newUpdater(Account.class, String.class, "owner");

    static final class Fib extends RecursiveTask<Long> {
        final int n;
        Fib(int n) { this.n = n; }
        protected Long compute() {
            if (n < 12) return slow(n);
            Fib f1 = new Fib(n - 1);
            f1.fork();
            Fib f2 = new Fib(n - 2);
            return f2.compute() + f1.join();
        }
        static long slow(int n) { return n < 2 ? n : slow(n - 1) + slow(n - 2); }
    }

    static final class SumAction extends RecursiveAction {
        final long[] a; final int lo, hi;
        SumAction(long[] a, int lo, int hi) { this.a = a; this.lo = lo; this.hi = hi; }
        protected void compute() {
            if (hi - lo <= 1000) { for (int i = lo; i < hi; i++) a[i] = a[i] * a[i] % 997; return; }
            int mid = (lo + hi) >>> 1;
            invokeAll(new SumAction(a, lo, mid), new SumAction(a, mid, hi));
        }
    }

    static final class BoundedBuffer<T> {
        private final Object[] items; private int head, tail, count;
        BoundedBuffer(int n) { items = new Object[n]; }
        synchronized void put(T t) throws InterruptedException {
            while (count == items.length) wait();
            items[tail] = t; tail = (tail + 1) % items.length; count++;
            notifyAll();
        }
        @SuppressWarnings("unchecked")
        synchronized T take() throws InterruptedException {
            while (count == 0) wait();
            T t = (T) items[head]; items[head] = null; head = (head + 1) % items.length; count--;
            notifyAll();
            return t;
        }
    }

    static final ThreadLocal<StringBuilder> BUF = ThreadLocal.withInitial(() -> new StringBuilder("init:"));
    static final ThreadLocal<Integer> DEPTH = new ThreadLocal<Integer>() {
        @Override protected Integer initialValue() { return 100; }
    };
    static final InheritableThreadLocal<String> CTX = new InheritableThreadLocal<String>() {
        @Override protected String childValue(String parent) { return parent + "/child"; }
    };

    public static void main(String[] args) throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(4);

        // invokeAll keeps the order of the tasks; invokeAny returns one successful result
        List<Callable<String>> tasks = new ArrayList<>();
        for (int i = 0; i < 6; i++) { final int n = i; tasks.add(() -> "t" + n + "=" + IntStream.rangeClosed(1, n * 1000).asLongStream().sum()); }
        for (Future<String> f : pool.invokeAll(tasks)) System.out.print(f.get() + " " + f.isDone() + "; ");
        System.out.println();
        List<Callable<Integer>> failing = Arrays.asList(() -> { throw new IllegalStateException("bad one"); }, () -> 42, () -> { throw new IllegalStateException("bad two"); });
        System.out.println("invokeAny " + pool.invokeAny(failing));
        try {
            pool.invokeAny(Arrays.<Callable<Integer>>asList(() -> { throw new java.io.IOException("io"); }));
        } catch (ExecutionException e) {
            System.out.println("invokeAny all failed: " + e.getCause());
        }
        List<Future<Integer>> timed = pool.invokeAll(Arrays.<Callable<Integer>>asList(() -> 1, () -> { Thread.sleep(5000); return 2; }), 200, TimeUnit.MILLISECONDS);
        System.out.println("timed invokeAll done=" + timed.get(0).isDone() + " cancelled=" + timed.get(1).isCancelled() + " first=" + timed.get(0).get());
        try {
            timed.get(1).get();
        } catch (CancellationException e) {
            System.out.println("cancelled get: " + e.getClass().getName());
        }
        Future<?> failed = pool.submit(() -> { throw new UnsupportedOperationException("nope"); });
        try {
            failed.get();
        } catch (ExecutionException e) {
            System.out.println("ExecutionException message=" + e.getMessage() + " cause=" + e.getCause().getClass().getSimpleName());
        }
        Future<String> slow = pool.submit(() -> { Thread.sleep(3000); return "late"; });
        try {
            slow.get(50, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("timeout " + e.getMessage() + " cancel=" + slow.cancel(true) + " isCancelled=" + slow.isCancelled());
        }

        // CountDownLatch, CyclicBarrier with action, Phaser, Semaphore, Exchanger
        CountDownLatch start = new CountDownLatch(1), done = new CountDownLatch(4);
        AtomicInteger started = new AtomicInteger();
        for (int i = 0; i < 4; i++) pool.execute(() -> {
            try { start.await(); started.incrementAndGet(); } catch (InterruptedException e) { Thread.currentThread().interrupt(); }
            done.countDown();
        });
        System.out.println("latch await before start: " + done.await(30, TimeUnit.MILLISECONDS) + " count=" + done.getCount());
        start.countDown();
        System.out.println("latch after: " + done.await(10, TimeUnit.SECONDS) + " started=" + started.get() + " " + done.toString().replaceAll("@[0-9a-f]+", "@"));

        List<Integer> rounds = Collections.synchronizedList(new ArrayList<>());
        AtomicInteger round = new AtomicInteger();
        CyclicBarrier barrier = new CyclicBarrier(3, () -> rounds.add(round.incrementAndGet()));
        List<Future<Integer>> parties = new ArrayList<>();
        for (int p = 0; p < 3; p++) parties.add(pool.submit(() -> { int arrivals = 0; for (int k = 0; k < 4; k++) { barrier.await(); arrivals++; } return arrivals; }));
        int totalArrivals = 0;
        for (Future<Integer> f : parties) totalArrivals += f.get();
        System.out.println("barrier rounds " + rounds + " arrivals=" + totalArrivals + " broken=" + barrier.isBroken() + " parties=" + barrier.getParties());
        CyclicBarrier lonely = new CyclicBarrier(2);
        try {
            lonely.await(50, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("barrier timeout, broken=" + lonely.isBroken());
        }
        try {
            lonely.await();
        } catch (BrokenBarrierException e) {
            System.out.println("barrier broken: " + e.getClass().getSimpleName());
        }
        lonely.reset();
        System.out.println("after reset broken=" + lonely.isBroken());

        Phaser phaser = new Phaser(1) {
            @Override protected boolean onAdvance(int phase, int registered) {
                System.out.println("  phase " + phase + " done with " + registered + " parties");
                return phase >= 2 || registered == 0;
            }
        };
        AtomicIntegerArray work = new AtomicIntegerArray(3);
        for (int w = 0; w < 3; w++) {
            final int id = w;
            phaser.register();
            pool.execute(() -> {
                while (!phaser.isTerminated()) {
                    work.incrementAndGet(id);
                    phaser.arriveAndAwaitAdvance();
                }
            });
        }
        while (!phaser.isTerminated()) phaser.arriveAndAwaitAdvance();
        System.out.println("phaser terminated phase<0: " + (phaser.getPhase() < 0) + " work " + work);

        Semaphore permits = new Semaphore(2, true);
        AtomicInteger inside = new AtomicInteger(), maxInside = new AtomicInteger();
        List<Future<?>> users = new ArrayList<>();
        for (int i = 0; i < 8; i++) users.add(pool.submit(() -> {
            permits.acquireUninterruptibly();
            try {
                int now = inside.incrementAndGet();
                maxInside.accumulateAndGet(now, Math::max);
                Thread.sleep(5);
                inside.decrementAndGet();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            } finally {
                permits.release();
            }
        }));
        for (Future<?> f : users) f.get();
        System.out.println("semaphore max inside " + maxInside.get() + " available " + permits.availablePermits() + " tryAcquire(3) " + permits.tryAcquire(3)
            + " drain " + permits.drainPermits() + " tryAcquire(timeout) " + permits.tryAcquire(20, TimeUnit.MILLISECONDS));

        Exchanger<String> exchanger = new Exchanger<>();
        Future<String> other = pool.submit(() -> exchanger.exchange("from-worker"));
        String got = exchanger.exchange("from-main");
        System.out.println("exchanged " + got + " / " + other.get());
        try {
            exchanger.exchange("alone", 20, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("exchange timed out");
        }

        // ConcurrentHashMap with compute/merge and bulk operations
        ConcurrentHashMap<String, Long> freq = new ConcurrentHashMap<>();
        String text = "the quick brown fox jumps over the lazy dog the fox barks";
        List<Future<?>> counters = new ArrayList<>();
        for (int t = 0; t < 4; t++) counters.add(pool.submit(() -> { for (String w : text.split(" ")) freq.merge(w, 1L, Long::sum); }));
        for (Future<?> f : counters) f.get();
        System.out.println("freq " + new TreeMap<>(freq));
        freq.compute("fox", (k, v) -> v == null ? 1 : v * 100);
        freq.computeIfAbsent("cat", k -> (long) k.length());
        freq.computeIfPresent("dog", (k, v) -> null);
        System.out.println("after compute fox=" + freq.get("fox") + " cat=" + freq.get("cat") + " dog=" + freq.containsKey("dog") + " size=" + freq.size()
            + " mappingCount=" + freq.mappingCount());
        LongAdder letters = new LongAdder();
        freq.forEach(1, (k, v) -> letters.add(k.length() * v));
        System.out.println("forEach(parallel) letters " + letters.sum());
        System.out.println("reduceValues " + freq.reduceValues(1, Long::sum) + " search " + freq.search(1, (k, v) -> v >= 400 ? k : null)
            + " reduceKeys longest " + freq.reduceKeys(Long.MAX_VALUE, (x, y) -> x.length() > y.length() || x.length() == y.length() && x.compareTo(y) < 0 ? x : y)
            + " reduceValuesToLong " + freq.reduceValuesToLong(2, v -> v, 0L, Long::max));
        ConcurrentHashMap.KeySetView<String, Boolean> set = ConcurrentHashMap.newKeySet();
        set.addAll(Arrays.asList("b", "a", "b"));
        System.out.println("keySetView " + new TreeSet<>(set) + " putIfAbsent " + freq.putIfAbsent("the", 0L) + " replace " + freq.replace("cat", 3L, 33L) + " "
            + freq.getOrDefault("zzz", -1L));

        // CompletableFuture with executors
        CompletableFuture<Integer> a = CompletableFuture.supplyAsync(() -> 6, pool);
        CompletableFuture<Integer> b = CompletableFuture.supplyAsync(() -> 7, pool);
        System.out.println("thenCombine " + a.thenCombine(b, (x, y) -> x * y).thenApplyAsync(x -> "answer " + x, pool).get());
        CompletableFuture<String> boom = CompletableFuture.supplyAsync(() -> { if (true) throw new IllegalArgumentException("boom"); return "x"; }, pool);
        System.out.println("exceptionally " + boom.exceptionally(t -> "recovered from " + t.getClass().getSimpleName() + "/" + t.getCause().getMessage()).get());
        System.out.println("handle " + boom.handle((v, t) -> v != null ? v : "handled " + (t instanceof CompletionException)).join());
        try {
            boom.join();
        } catch (CompletionException e) {
            System.out.println("join: " + e.getMessage());
        }
        try {
            boom.get();
        } catch (ExecutionException e) {
            System.out.println("get: " + e.getMessage());
        }
        System.out.println("isCompletedExceptionally " + boom.isCompletedExceptionally());
        CompletableFuture<?>[] all = IntStream.range(0, 5).mapToObj(i -> CompletableFuture.supplyAsync(() -> i * i, pool)).toArray(CompletableFuture[]::new);
        CompletableFuture.allOf(all).join();
        System.out.println("allOf " + Arrays.stream(all).map(CompletableFuture::join).collect(Collectors.toList()));
        CompletableFuture<String> never = new CompletableFuture<>();
        CompletableFuture<String> quick = CompletableFuture.completedFuture("quick");
        System.out.println("anyOf " + CompletableFuture.anyOf(never, quick).get() + " never done=" + never.isDone());
        CompletableFuture<Object> anyFail = CompletableFuture.anyOf(boom);
        System.out.println("anyOf failed " + anyFail.isCompletedExceptionally());
        System.out.println("thenCompose " + CompletableFuture.supplyAsync(() -> "a", pool).thenCompose(s -> CompletableFuture.supplyAsync(() -> s + "b", pool))
            .thenApply(String::toUpperCase).whenComplete((v, t) -> { }).get(5, TimeUnit.SECONDS));
        CompletableFuture<String> manual = new CompletableFuture<>();
        CompletableFuture<Void> acceptBoth = manual.thenAcceptBoth(CompletableFuture.completedFuture(1), (s, i) -> System.out.println("acceptBoth " + s + i));
        manual.complete("m");
        acceptBoth.join();
        System.out.println("complete twice " + manual.complete("n") + " obtrude " + manual.getNow("z") + " " + never.getNow("absent")
            + " completeExceptionally " + never.completeExceptionally(new RuntimeException("x")) + " cancel " + new CompletableFuture<>().cancel(true));
        CompletableFuture<Void> runs = CompletableFuture.runAsync(() -> { }, pool).thenRun(() -> { });
        System.out.println("runAsync " + runs.get() + " applyToEither " + CompletableFuture.completedFuture(1).applyToEither(new CompletableFuture<Integer>(), x -> x + 1).join());

        // ScheduledExecutorService at fixed rate, cancelled after a count of runs
        ScheduledExecutorService sched = Executors.newScheduledThreadPool(2);
        AtomicInteger ticks = new AtomicInteger();
        CountDownLatch five = new CountDownLatch(5);
        ScheduledFuture<?> ticker = sched.scheduleAtFixedRate(() -> { ticks.incrementAndGet(); five.countDown(); }, 0, 10, TimeUnit.MILLISECONDS);
        five.await();
        ticker.cancel(false);
        int afterCancel = ticks.get();
        Thread.sleep(60);
        System.out.println("fixed rate cancelled=" + ticker.isCancelled() + " done=" + ticker.isDone() + " ticks stopped=" + (ticks.get() == afterCancel) + " atLeast5=" + (afterCancel >= 5));
        ScheduledFuture<String> delayed = sched.schedule(() -> "delayed value", 20, TimeUnit.MILLISECONDS);
        System.out.println("schedule callable " + delayed.get() + " delay<=0 " + (delayed.getDelay(TimeUnit.MILLISECONDS) <= 0));
        AtomicInteger withDelay = new AtomicInteger();
        ScheduledFuture<?> fixedDelay = sched.scheduleWithFixedDelay(() -> { if (withDelay.incrementAndGet() == 3) throw new RuntimeException("stop"); }, 0, 5, TimeUnit.MILLISECONDS);
        try {
            fixedDelay.get(10, TimeUnit.SECONDS);
        } catch (ExecutionException e) {
            System.out.println("fixed delay stopped by " + e.getCause().getMessage() + " after " + withDelay.get());
        }
        sched.shutdown();
        System.out.println("scheduler terminated " + sched.awaitTermination(5, TimeUnit.SECONDS));

        // ThreadLocal with initial values, inherited values
        CTX.set("main");
        Future<String> tl = pool.submit(() -> { BUF.get().append(Thread.currentThread() == null ? "?" : "w"); DEPTH.set(DEPTH.get() + 1); return BUF.get() + " " + DEPTH.get(); });
        BUF.get().append("m");
        System.out.println("threadlocal main=" + BUF.get() + " depth=" + DEPTH.get() + " worker=" + tl.get());
        DEPTH.remove();
        String[] seen = new String[1];
        Thread child = new Thread(() -> seen[0] = CTX.get() + " " + BUF.get());
        child.start(); child.join();
        System.out.println("inherited " + seen[0]);

        // wait/notifyAll producer-consumer
        BoundedBuffer<Integer> buf = new BoundedBuffer<>(3);
        int producers = 3, each = 200;
        List<Thread> threads = new ArrayList<>();
        for (int p = 0; p < producers; p++) {
            final int base = p * each;
            Thread t = new Thread(() -> { try { for (int i = 0; i < each; i++) buf.put(base + i); } catch (InterruptedException e) { } }, "producer-" + p);
            threads.add(t); t.start();
        }
        long sum = 0; BitSet seenItems = new BitSet();
        for (int i = 0; i < producers * each; i++) { int v = buf.take(); sum += v; seenItems.set(v); }
        for (Thread t : threads) t.join();
        System.out.println("producer-consumer sum=" + sum + " distinct=" + seenItems.cardinality());

        // field updaters, LongAdder, LongAccumulator
        Account acct = new Account();
        List<Future<?>> deposits = new ArrayList<>();
        for (int t = 0; t < 4; t++) deposits.add(pool.submit(() -> { for (int i = 0; i < 1000; i++) { BALANCE.addAndGet(acct, 3); VERSION.incrementAndGet(acct); } }));
        for (Future<?> f : deposits) f.get();
        System.out.println("updaters balance=" + acct.balance + " version=" + acct.version + " cas owner " + OWNER.compareAndSet(acct, "none", "ann")
            + OWNER.compareAndSet(acct, "none", "bob") + " " + OWNER.get(acct) + " getAndUpdate " + VERSION.getAndUpdate(acct, v -> v * 2) + "->" + acct.version
            + " accumulate " + BALANCE.accumulateAndGet(acct, 7, (x, y) -> x % y));
        try {
            AtomicIntegerFieldUpdater.newUpdater(Account.class, "balance");
        } catch (IllegalArgumentException e) {
            System.out.println("wrong field type: " + e.getMessage());
        }
        LongAdder adder = new LongAdder();
        LongAccumulator maxAcc = new LongAccumulator(Long::max, Long.MIN_VALUE);
        DoubleAdder dadd = new DoubleAdder();
        IntStream.range(0, 10_000).parallel().forEach(i -> { adder.increment(); maxAcc.accumulate(i * 7 % 9973); dadd.add(0.5); });
        System.out.println("adder " + adder + " sumThenReset " + adder.sumThenReset() + " after " + adder.sum() + " max " + maxAcc.get() + " dadd " + dadd.sum() + " " + maxAcc);

        // StampedLock optimistic reads and conversions
        StampedLock sl = new StampedLock();
        double[] point = {1, 2};
        long stamp = sl.tryOptimisticRead();
        double d = Math.hypot(point[0], point[1]);
        System.out.println("optimistic valid=" + sl.validate(stamp) + " d=" + String.format("%.5f", d));
        long ws = sl.writeLock();
        System.out.println("stale after write " + sl.validate(stamp) + " isWriteLocked " + sl.isWriteLocked() + " tryReadLock " + sl.tryReadLock());
        point[0] = 3; point[1] = 4;
        sl.unlockWrite(ws);
        long rs = sl.readLock();
        long conv = sl.tryConvertToWriteLock(rs);
        System.out.println("converted " + (conv != 0) + " write locked " + sl.isWriteLocked() + " readLockCount " + sl.getReadLockCount());
        sl.unlock(conv);
        Lock rl = sl.asReadLock();
        rl.lock(); rl.lock();
        System.out.println("read view count " + sl.getReadLockCount());
        rl.unlock(); rl.unlock();
        try {
            sl.unlockRead(12345L);
        } catch (IllegalMonitorStateException e) {
            System.out.println("bad stamp rejected");
        }

        // ForkJoin
        ForkJoinPool fj = new ForkJoinPool(3);
        System.out.println("fib " + fj.invoke(new Fib(24)));
        long[] arr = LongStream.range(0, 50_000).toArray();
        fj.invoke(new SumAction(arr, 0, arr.length));
        System.out.println("action sum " + Arrays.stream(arr).sum());
        ForkJoinTask<Integer> thrower = fj.submit(() -> { if (arr.length > 0) throw new ArithmeticException("div"); return 1; });
        try {
            thrower.join();
        } catch (ArithmeticException e) {
            System.out.println("fj join rethrows " + e.getClass().getSimpleName() + " completedAbnormally " + thrower.isCompletedAbnormally());
        }
        System.out.println("parallel stream in pool " + fj.submit(() -> IntStream.range(0, 1000).parallel().filter(i -> i % 7 == 0).boxed()
            .collect(Collectors.groupingByConcurrent(i -> i % 3, ConcurrentSkipListMap::new, Collectors.counting()))).get());
        System.out.println("parallel sorted " + Arrays.stream(new int[] {5, 3, 9, 1, 7, 2}).parallel().sorted().boxed().collect(Collectors.toList())
            + " parallel reduce " + LongStream.rangeClosed(1, 20).parallel().reduce(1, (x, y) -> x * y));
        int[] big = new Random(7).ints(20000, 0, 1000).toArray();
        Arrays.parallelSort(big);
        int[] prefix = {1, 2, 3, 4, 5};
        Arrays.parallelPrefix(prefix, Integer::sum);
        System.out.println("parallelSort ok " + IntStream.range(1, big.length).allMatch(i -> big[i - 1] <= big[i]) + " prefix " + Arrays.toString(prefix));
        fj.shutdown();
        System.out.println("fj terminated " + fj.awaitTermination(5, TimeUnit.SECONDS) + " common parallelism>0 " + (ForkJoinPool.getCommonPoolParallelism() > 0));

        pool.shutdown();
        System.out.println("pool terminated " + pool.awaitTermination(10, TimeUnit.SECONDS) + " isShutdown " + pool.isShutdown());
        try {
            pool.submit(() -> 1);
        } catch (RejectedExecutionException e) {
            System.out.println("rejected after shutdown");
        }
        ExecutorService single = Executors.newSingleThreadExecutor();
        single.submit(() -> { try { Thread.sleep(10_000); } catch (InterruptedException e) { System.out.println("worker interrupted by shutdownNow"); } });
        Thread.sleep(50);
        List<Runnable> pending = single.shutdownNow();
        System.out.println("shutdownNow pending " + pending.size() + " terminated " + single.awaitTermination(5, TimeUnit.SECONDS));
    }
}
