import com.google.common.collect.ImmutableList;
import com.google.common.util.concurrent.*;
import org.apache.commons.lang3.concurrent.*;
import org.apache.commons.lang3.time.FastDateFormat;
import org.apache.commons.lang3.time.StopWatch;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

/** Concurrency helpers of the libraries: guava's futures, locks and rate limits; commons-lang3's initializers and breakers. */
public class Main {
    static void p(Object o) { System.out.println(o); }
    static String ex(Throwable t) { return t == null ? "null" : t.getClass().getName() + ": " + t.getMessage() + (t.getCause() != null ? " <- " + ex(t.getCause()) : ""); }

    public static void main(String[] args) throws Exception {
        ThreadFactory tf = new ThreadFactoryBuilder().setNameFormat("worker-%d").setDaemon(true).setPriority(Thread.NORM_PRIORITY + 1)
            .setUncaughtExceptionHandler((t, e) -> p("uncaught in " + t.getName() + ": " + e.getMessage())).build();
        ListeningExecutorService pool = MoreExecutors.listeningDecorator(Executors.newFixedThreadPool(3, tf));
        p("thread " + pool.submit(() -> Thread.currentThread().getName().startsWith("worker-") + " daemon " + Thread.currentThread().isDaemon() + " prio " + Thread.currentThread().getPriority()).get());
        List<ListenableFuture<Integer>> parts = new ArrayList<>();
        for (int i = 1; i <= 5; i++) { final int k = i; parts.add(pool.submit(() -> k * k)); }
        p("allAsList " + Futures.allAsList(parts).get());
        ListenableFuture<Integer> failing = pool.submit(() -> { throw new IllegalStateException("part fails"); });
        p("successfulAsList " + Futures.successfulAsList(ImmutableList.of(parts.get(0), failing)).get());
        try { Futures.allAsList(ImmutableList.of(parts.get(0), failing)).get(); } catch (ExecutionException e) { p("allAsList fails " + ex(e)); }
        ListenableFuture<String> t = Futures.transform(parts.get(2), x -> "nine? " + (x == 9), MoreExecutors.directExecutor());
        p("transform " + t.get());
        ListenableFuture<Integer> caught = Futures.catching(failing, IllegalStateException.class, e -> -1, MoreExecutors.directExecutor());
        p("catching " + caught.get());
        ListenableFuture<Integer> async = Futures.transformAsync(parts.get(1), x -> pool.submit(() -> x + 100), MoreExecutors.directExecutor());
        p("transformAsync " + async.get());
        ScheduledExecutorService sched = Executors.newSingleThreadScheduledExecutor(tf);
        SettableFuture<String> never = SettableFuture.create();
        ListenableFuture<String> timed = Futures.withTimeout(never, 20, TimeUnit.MILLISECONDS, sched);
        try { timed.get(); } catch (ExecutionException e) { p("withTimeout " + e.getCause().getClass().getName()); }
        CountDownLatch cb = new CountDownLatch(2);
        Futures.addCallback(failing, new FutureCallback<Integer>() {
            public void onSuccess(Integer r) { p("no"); }
            public void onFailure(Throwable e) { p("callback failure " + e.getMessage()); cb.countDown(); }
        }, MoreExecutors.directExecutor());
        Futures.addCallback(parts.get(3), new FutureCallback<Integer>() {
            public void onSuccess(Integer r) { p("callback success " + r); cb.countDown(); }
            public void onFailure(Throwable e) { p("no"); }
        }, MoreExecutors.directExecutor());
        cb.await();
        p("getUnchecked " + Futures.getUnchecked(parts.get(4)));
        try { Futures.getUnchecked(failing); } catch (UncheckedExecutionException e) { p("getUnchecked fails " + ex(e)); }
        try { Futures.getChecked(failing, java.io.IOException.class); } catch (java.io.IOException | UncheckedExecutionException e) { p("getChecked " + ex(e)); }
        try { Futures.getChecked(Futures.immediateFailedFuture(new java.io.FileNotFoundException("gone")), java.io.IOException.class); } catch (java.io.IOException e) { p("getChecked checked " + ex(e)); }
        SettableFuture<String> sf = SettableFuture.create();
        p("settable " + sf.set("a") + " " + sf.set("b") + " " + sf.get() + " " + sf.toString().replaceAll("@[0-9a-f]+", "@x"));
        ListenableFuture<String> immediate = Futures.immediateFailedFuture(new java.io.IOException("io"));
        p("immediate failed " + immediate.toString().replaceAll("@[0-9a-f]+", "@x"));

        Striped<Lock> striped = Striped.lock(8);
        int[] counts = new int[4];
        List<Future<?>> fs = new ArrayList<>();
        for (int w = 0; w < 4; w++) fs.add(pool.submit(() -> { for (int i = 0; i < 2000; i++) { int key = i % 4; Lock l = striped.get(key); l.lock(); try { counts[key]++; } finally { l.unlock(); } } }));
        for (Future<?> f : fs) f.get();
        p("striped " + Arrays.toString(counts) + " size " + striped.size());
        Monitor monitor = new Monitor();
        int[] level = {0};
        Monitor.Guard positive = new Monitor.Guard(monitor) { public boolean isSatisfied() { return level[0] > 0; } };
        Future<String> waiter = pool.submit(() -> { monitor.enterWhen(positive); try { return "entered at " + level[0]; } finally { monitor.leave(); } });
        while (!monitor.hasWaiters(positive)) Thread.yield();
        monitor.enter(); try { level[0] = 3; } finally { monitor.leave(); }
        p("monitor " + waiter.get() + " enterIf " + monitor.enterIf(new Monitor.Guard(monitor) { public boolean isSatisfied() { return false; } }));
        p("monitor timed " + monitor.enterWhen(new Monitor.Guard(monitor) { public boolean isSatisfied() { return false; } }, 10, TimeUnit.MILLISECONDS));
        AtomicLongMap<String> alm = AtomicLongMap.create();
        for (String w : "a b a c b a".split(" ")) alm.incrementAndGet(w);
        p("atomicLongMap " + new TreeMap<>(alm.asMap()) + " sum " + alm.sum() + " " + alm.getAndAdd("a", 10) + " " + alm.get("a"));
        AtomicDouble ad = new AtomicDouble(1.5); ad.addAndGet(2.25); p("atomicDouble " + ad + " cas " + ad.compareAndSet(3.75, 0));
        AtomicDoubleArray ada = new AtomicDoubleArray(3); ada.set(1, 2.5); ada.getAndAdd(1, 0.5); p("atomicDoubleArray " + ada);
        RateLimiter rl = RateLimiter.create(1000);
        p("rateLimiter rate " + rl.getRate() + " tryAcquire " + rl.tryAcquire() + " " + rl);
        try { RateLimiter.create(0); } catch (IllegalArgumentException e) { p("rate 0 " + e.getMessage()); }
        Thread.currentThread().interrupt();
        p("uninterruptible sleep then flag " + sleepUninterruptibly() + " " + Thread.interrupted());
        CycleDetectingLockFactory factory = CycleDetectingLockFactory.newInstance(CycleDetectingLockFactory.Policies.THROW);
        ReentrantLock la = factory.newReentrantLock("LockA"), lb = factory.newReentrantLock("LockB");
        la.lock(); lb.lock(); lb.unlock(); la.unlock();
        lb.lock();
        try { la.lock(); p("no cycle?"); la.unlock(); } catch (CycleDetectingLockFactory.PotentialDeadlockException e) { p("cycle " + e.getMessage()); } finally { lb.unlock(); }
        AsyncEventBusProbe.run(pool);

        // commons-lang3
        BasicThreadFactory btf = new BasicThreadFactory.Builder().namingPattern("basic-%d").daemon(true).priority(Thread.MAX_PRIORITY).build();
        Thread bt = btf.newThread(() -> {}); p("basic " + bt.getName() + " " + bt.isDaemon() + " " + bt.getPriority() + " count " + btf.getThreadCount());
        LazyInitializer<String> lazy = new LazyInitializer<String>() { int n; protected String initialize() { return "made " + (++n); } };
        List<Future<String>> lz = new ArrayList<>();
        for (int i = 0; i < 4; i++) lz.add(pool.submit(() -> lazy.get()));
        Set<String> made = new TreeSet<>(); for (Future<String> f : lz) made.add(f.get()); p("lazy " + made);
        AtomicSafeInitializer<Integer> safe = new AtomicSafeInitializer<Integer>() { protected Integer initialize() { return 42; } };
        p("atomicSafe " + safe.get() + " " + safe.get());
        BackgroundInitializer<String> bg = new BackgroundInitializer<String>() { protected String initialize() { return "background " + Thread.currentThread().getName().isEmpty(); } };
        p("bg started " + bg.start() + " again " + bg.start() + " -> " + bg.get());
        BackgroundInitializer<String> bgFail = new BackgroundInitializer<String>() { protected String initialize() throws Exception { throw new java.io.IOException("bg fails"); } };
        bgFail.start(); try { bgFail.get(); } catch (ConcurrentException e) { p("bg fails " + ex(e)); }
        MultiBackgroundInitializer multi = new MultiBackgroundInitializer();
        multi.addInitializer("one", new CallableBackgroundInitializer<>(() -> 1));
        multi.addInitializer("two", new CallableBackgroundInitializer<Integer>(() -> { throw new java.io.IOException("two fails"); }));
        multi.start();
        MultiBackgroundInitializer.MultiBackgroundInitializerResults res = multi.get();
        p("multi successful " + res.isSuccessful() + " one " + res.getResultObject("one") + " two " + res.isException("two") + " " + ex(res.getException("two")) + " names " + new TreeSet<>(res.initializerNames()));
        p("constant " + ConcurrentUtils.constantFuture("c").get() + " putIfAbsent " + ConcurrentUtils.putIfAbsent(new ConcurrentHashMap<String, String>(), "k", "v"));
        ConcurrentException ce = ConcurrentUtils.extractCause(new ExecutionException(new java.io.IOException("checked")));
        p("extractCause " + ex(ce));
        try { ConcurrentUtils.extractCause(new ExecutionException(new Error("err"))); } catch (Error e) { p("extractCause error " + e.getMessage()); }
        EventCountCircuitBreaker breaker = new EventCountCircuitBreaker(3, 1, TimeUnit.MINUTES, 1);
        p("breaker " + breaker.incrementAndCheckState() + " " + breaker.incrementAndCheckState(2) + " " + breaker.incrementAndCheckState() + " open " + breaker.isOpen());
        breaker.close(); p("closed " + breaker.isClosed());
        ThresholdCircuitBreaker tcb = new ThresholdCircuitBreaker(10); p("threshold " + tcb.incrementAndCheckState(5L) + " " + tcb.incrementAndCheckState(6L) + " " + tcb.isOpen());
        TimedSemaphore ts = new TimedSemaphore(1, TimeUnit.HOURS, 2);
        p("timed " + ts.tryAcquire() + " " + ts.tryAcquire() + " " + ts.tryAcquire() + " available " + ts.getAvailablePermits() + " acquired " + ts.getAcquireCount());
        ts.shutdown(); p("timed shutdown " + ts.isShutdown());
        StopWatch sw = StopWatch.createStarted(); sw.split(); p("stopwatch " + sw.isStarted() + " split>=0 " + (sw.getSplitTime() >= 0)); sw.stop();
        try { sw.suspend(); } catch (IllegalStateException e) { p("suspend stopped " + e.getMessage()); }
        FastDateFormat fdf = FastDateFormat.getInstance("yyyy-MM-dd HH:mm z zzzz Z", TimeZone.getTimeZone("Europe/Paris"), Locale.US);
        p("fast " + fdf.format(1700000000000L) + " / " + fdf.format(1690000000000L));
        FastDateFormat utc = FastDateFormat.getInstance("EEE MMM dd HH:mm:ss z yyyy", TimeZone.getTimeZone("UTC"), Locale.US);
        p("fast utc " + utc.format(0L) + " parse " + utc.parse("Thu Jan 01 00:00:00 UTC 1970").getTime());
        pool.shutdown(); sched.shutdown();
        p("pool done " + pool.awaitTermination(5, TimeUnit.SECONDS) + " " + MoreExecutors.shutdownAndAwaitTermination(sched, 5, TimeUnit.SECONDS));
    }

    static boolean sleepUninterruptibly() { Uninterruptibles.sleepUninterruptibly(5, TimeUnit.MILLISECONDS); return true; }

    static class AsyncEventBusProbe {
        static void run(ExecutorService pool) throws Exception {
            com.google.common.eventbus.AsyncEventBus bus = new com.google.common.eventbus.AsyncEventBus("async", pool);
            CountDownLatch got = new CountDownLatch(3);
            List<String> seen = Collections.synchronizedList(new ArrayList<>());
            bus.register(new Object() {
                @com.google.common.eventbus.Subscribe public void on(String s) { seen.add("s:" + s); got.countDown(); }
                @com.google.common.eventbus.Subscribe @com.google.common.eventbus.AllowConcurrentEvents public void on(Integer i) { seen.add("i:" + i); got.countDown(); }
            });
            bus.post("x"); bus.post(1); bus.post(2);
            got.await(); Collections.sort(seen);
            p("async bus " + seen + " " + bus.identifier());
        }
    }
}
