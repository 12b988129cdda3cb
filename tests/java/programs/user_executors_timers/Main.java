import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

/** Work handed to pools, futures, timers and queues: results, failures and their wrapping, shutdown. */
public class Main {
    static void p(Object o) { System.out.println(o); }
    interface Body { void run() throws Exception; }
    static void section(String name, Body b) {
        p("== " + name);
        try { b.run(); } catch (Throwable t) { p("  section threw " + t); t.printStackTrace(System.out); }
    }
    static String root(Throwable t) { while (t.getCause() != null) t = t.getCause(); return ex(t); }
    static String ex(Throwable t) { return t == null ? "null" : t.getClass().getName() + ": " + t.getMessage() + (t.getCause() != null ? " <- " + ex(t.getCause()) : ""); }

    static class Fib extends RecursiveTask<Long> { final int n; Fib(int n) { this.n = n; }
        protected Long compute() { if (n < 2) return (long) n; Fib a = new Fib(n - 1); a.fork(); return new Fib(n - 2).compute() + a.join(); } }
    static class Inc extends RecursiveAction { final int[] a; final int lo, hi; Inc(int[] a, int lo, int hi) { this.a = a; this.lo = lo; this.hi = hi; }
        protected void compute() { if (hi - lo < 100) { for (int i = lo; i < hi; i++) a[i]++; } else { int m = (lo + hi) >>> 1; invokeAll(new Inc(a, lo, m), new Inc(a, m, hi)); } } }
    static class Sum extends CountedCompleter<Long> {
        final long[] a; final int lo, hi; Sum left, right; long result;
        Sum(CountedCompleter<?> parent, long[] a, int lo, int hi) { super(parent); this.a = a; this.lo = lo; this.hi = hi; }
        public void compute() {
            if (hi - lo <= 64) { for (int i = lo; i < hi; i++) result += a[i]; tryComplete(); }
            else { int m = (lo + hi) >>> 1; left = new Sum(this, a, lo, m); right = new Sum(this, a, m, hi); setPendingCount(1); left.fork(); right.compute(); }
        }
        public void onCompletion(CountedCompleter<?> caller) { if (left != null) result = left.result + right.result; }
        public Long getRawResult() { return result; }
    }

    public static void main(String[] args) throws Exception {
        section("forkjoin", () -> {
            ForkJoinPool pool = new ForkJoinPool(3);
            p("  fib " + pool.invoke(new Fib(20)));
            int[] a = new int[1000]; pool.invoke(new Inc(a, 0, 1000)); p("  inc " + Arrays.stream(a).sum());
            long[] l = new long[1000]; for (int i = 0; i < l.length; i++) l[i] = i;
            p("  completer " + pool.invoke(new Sum(null, l, 0, l.length)));
            ForkJoinTask<Integer> bad = pool.submit(() -> { if (true) throw new IllegalStateException("boom"); return 1; });
            // whether the exception is copied depends on the thread that ran the task: only the root is shown
            try { bad.get(); } catch (ExecutionException e) { p("  get " + e.getClass().getName() + " " + root(e)); }
            try { bad.join(); } catch (RuntimeException e) { p("  join " + e.getClass().getName() + " " + root(e)); }
            p("  isCompletedAbnormally " + bad.isCompletedAbnormally() + " " + root(bad.getException()));
            pool.shutdown(); p("  terminated " + pool.awaitTermination(5, TimeUnit.SECONDS));
            try { pool.submit(() -> 1); } catch (RejectedExecutionException e) { p("  rejected after shutdown"); }
        });
        section("completable", () -> {
            CompletableFuture<String> f = new CompletableFuture<>();
            f.completeExceptionally(new IllegalArgumentException("bad"));
            try { f.join(); } catch (CompletionException e) { p("  join " + ex(e)); }
            try { f.get(); } catch (ExecutionException e) { p("  get " + ex(e)); }
            try { f.getNow("x"); } catch (CompletionException e) { p("  getNow " + ex(e)); }
            p("  " + new CompletableFuture<String>().toString().replaceAll("@[0-9a-f]+", "@x") + " "
                + CompletableFuture.completedFuture(1).toString().replaceAll("@[0-9a-f]+", "@x"));
            CompletableFuture<String> g = f.exceptionally(t -> "recovered from " + ex(t));
            p("  " + g.join());
            CompletableFuture<Integer> h = CompletableFuture.supplyAsync(() -> 6).thenApply(x -> x / 0);
            try { h.join(); } catch (CompletionException e) { p("  chain " + ex(e)); }
            p("  handle " + h.handle((v, t) -> v + " / " + ex(t)).join());
            StringBuilder sb = new StringBuilder();
            CompletableFuture<Integer> w = CompletableFuture.completedFuture(5).whenComplete((v, t) -> sb.append("saw " + v + " " + t));
            p("  whenComplete " + w.join() + " " + sb);
            CompletableFuture<Integer> w2 = h.whenComplete((v, t) -> { throw new IllegalStateException("in action"); });
            try { w2.join(); } catch (CompletionException e) { p("  whenComplete failing on failed " + ex(e) + " suppressed " + e.getCause().getSuppressed().length); }
            CompletableFuture<Integer> w3 = CompletableFuture.completedFuture(1).whenComplete((v, t) -> { throw new IllegalStateException("in action"); });
            try { w3.join(); } catch (CompletionException e) { p("  whenComplete failing " + ex(e)); }
            p("  compose " + CompletableFuture.completedFuture(3).thenCompose(x -> CompletableFuture.supplyAsync(() -> x * 7)).join());
            p("  combine " + CompletableFuture.completedFuture(3).thenCombine(CompletableFuture.completedFuture(4), (x, y) -> x * y).join());
            CompletableFuture<?>[] many = new CompletableFuture<?>[5];
            for (int i = 0; i < 5; i++) { final int k = i; many[i] = CompletableFuture.supplyAsync(() -> k); }
            p("  allOf " + CompletableFuture.allOf(many).join());
            CompletableFuture<Object> any = CompletableFuture.anyOf(CompletableFuture.completedFuture("first"), new CompletableFuture<>());
            p("  anyOf " + any.join());
            p("  anyOf() done " + CompletableFuture.anyOf().isDone() + " allOf() " + CompletableFuture.allOf().join());
            CompletableFuture<Object> anyFail = CompletableFuture.anyOf(f);
            try { anyFail.join(); } catch (CompletionException e) { p("  anyOf failed " + ex(e)); }
            CompletableFuture<String> o = CompletableFuture.completedFuture("a");
            o.obtrudeValue("b"); p("  obtrude " + o.join() + " complete again " + o.complete("c") + " " + o.join());
            o.obtrudeException(new RuntimeException("late")); try { o.join(); } catch (CompletionException e) { p("  obtrudeException " + ex(e)); }
            CompletableFuture<String> c = new CompletableFuture<>();
            p("  cancel " + c.cancel(true) + " " + c.isCancelled() + " " + c.isCompletedExceptionally());
            try { c.join(); } catch (CancellationException e) { p("  join cancelled " + ex(e)); }
            try { c.get(); } catch (CancellationException e) { p("  get cancelled " + ex(e)); }
            CompletableFuture<String> t = new CompletableFuture<>();
            try { t.get(10, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("  timeout " + ex(e)); }
            p("  dependents " + t.getNumberOfDependents() + " -> " + (t.thenApply(x -> x) != null ? t.getNumberOfDependents() : -1));
            CompletableFuture<Void> run = CompletableFuture.runAsync(() -> { throw new UnsupportedOperationException(); });
            try { run.get(); } catch (ExecutionException e) { p("  runAsync " + ex(e)); }
            CompletableFuture<Integer> either = new CompletableFuture<Integer>().applyToEither(CompletableFuture.completedFuture(9), x -> x + 1);
            p("  either " + either.join());
            CompletableFuture<Integer> cf = CompletableFuture.completedFuture(1);
            CompletableFuture<Integer> thrown = cf.thenApply(x -> { throw new CompletionException(new java.io.IOException("io")); });
            try { thrown.join(); } catch (CompletionException e) { p("  completion wrapping " + ex(e)); }
            p("  exceptionally on success " + cf.exceptionally(x -> 0).join());
        });
        section("chm", () -> {
            ConcurrentHashMap<String, Integer> m = new ConcurrentHashMap<>();
            for (int i = 0; i < 100; i++) m.put("k" + i, i);
            p("  compute " + m.compute("k1", (k, v) -> v + 100) + " " + m.compute("new", (k, v) -> v == null ? -1 : v) + " " + m.compute("new", (k, v) -> null) + " " + m.containsKey("new"));
            p("  merge " + m.merge("k2", 10, Integer::sum) + " " + m.merge("k3", 0, (a, b) -> null) + " " + m.containsKey("k3"));
            p("  computeIfAbsent " + m.computeIfAbsent("k4", k -> 0) + " " + m.computeIfAbsent("z", k -> null) + " " + m.computeIfPresent("k5", (k, v) -> v * 2));
            p("  reduceValues " + m.reduceValues(1, Integer::sum) + " " + m.reduceValues(Long.MAX_VALUE, Integer::sum));
            p("  reduceKeys " + m.reduceKeys(1, (a, b) -> a.length() >= b.length() ? (a.compareTo(b) > 0 ? a : b) : b));
            p("  search " + m.search(1, (k, v) -> v == 50 ? k : null) + " " + m.searchValues(1, v -> v > 1000 ? v : null));
            LongAdder cnt = new LongAdder(); m.forEach(1, (k, v) -> cnt.increment()); p("  forEach " + cnt);
            p("  reduce " + m.reduce(1, (k, v) -> v % 2 == 0 ? 1 : 0, Integer::sum) + " reduceToLong " + m.reduceValuesToLong(1, Integer::longValue, 0L, Long::sum) + " mappingCount " + m.mappingCount());
            p("  reduceEntries " + m.reduceEntriesToInt(1, e -> e.getValue(), 0, Integer::max));
            ConcurrentHashMap.KeySetView<String, Integer> ks = m.keySet(42);
            ks.add("added"); p("  keySet(default) " + m.get("added") + " " + ks.getMappedValue());
            try { m.keySet().add("x"); } catch (UnsupportedOperationException e) { p("  plain keySet add UOE"); }
            Set<String> ns = ConcurrentHashMap.newKeySet(); ns.add("a"); ns.add("a"); p("  newKeySet " + ns + " " + ns.getClass().getSimpleName());
            try { m.put(null, 1); } catch (NullPointerException e) { p("  null key NPE"); }
            try { m.compute("k6", (k, v) -> { m.remove("k7"); return v; }); p("  nested ok"); } catch (IllegalStateException e) { p("  " + e); }
            ConcurrentHashMap<Integer, Integer> small = new ConcurrentHashMap<>();
            for (int i = 0; i < 10; i++) small.put(i, i * i);
            p("  " + small + " " + small.keySet() + " " + small.values() + " " + small.entrySet());
            p("  getOrDefault " + small.getOrDefault(99, -1) + " keys " + Collections.list(small.keys()));
        });
        section("timer", () -> {
            Timer t = new Timer("tmr", true);
            CountDownLatch l = new CountDownLatch(3);
            List<String> log = Collections.synchronizedList(new ArrayList<>());
            TimerTask rep = new TimerTask() { int n; public void run() { log.add("rep" + n++); if (n == 3) cancel(); l.countDown(); } };
            t.schedule(rep, 0, 5);
            l.await(); Thread.sleep(30);
            p("  " + log + " cancel again " + rep.cancel());
            TimerTask once = new TimerTask() { public void run() {} };
            try { t.schedule(rep, 10); } catch (IllegalStateException e) { p("  " + e); }
            try { t.schedule(once, -1); } catch (IllegalArgumentException e) { p("  " + e); }
            try { t.schedule(once, 0, 0); } catch (IllegalArgumentException e) { p("  " + e); }
            TimerTask failing = new TimerTask() { public void run() { throw new RuntimeException("task fails"); } };
            Timer t2 = new Timer();
            Thread.UncaughtExceptionHandler old = Thread.getDefaultUncaughtExceptionHandler();
            CountDownLatch died = new CountDownLatch(1);
            Thread.setDefaultUncaughtExceptionHandler((th, e) -> { p("  timer thread died: " + th.getName().startsWith("Timer-") + " " + e.getMessage()); died.countDown(); });
            t2.schedule(failing, 0); died.await(); Thread.sleep(20);
            try { t2.schedule(once, 0); } catch (IllegalStateException e) { p("  after failure " + e); }
            Thread.setDefaultUncaughtExceptionHandler(old);
            t.cancel(); try { t.schedule(new TimerTask() { public void run() {} }, 0); } catch (IllegalStateException e) { p("  " + e); }
            p("  purge " + t.purge());
        });
        section("scheduled", () -> {
            ScheduledThreadPoolExecutor s = new ScheduledThreadPoolExecutor(2);
            AtomicInteger rate = new AtomicInteger(), delay = new AtomicInteger();
            CountDownLatch l = new CountDownLatch(6);
            ScheduledFuture<?> fr = s.scheduleAtFixedRate(() -> { rate.incrementAndGet(); l.countDown(); }, 0, 2, TimeUnit.MILLISECONDS);
            ScheduledFuture<?> fd = s.scheduleWithFixedDelay(() -> { delay.incrementAndGet(); l.countDown(); }, 0, 2, TimeUnit.MILLISECONDS);
            l.await();
            p("  cancel " + fr.cancel(false) + " " + fd.cancel(false) + " " + fr.isCancelled() + " " + fr.isDone());
            try { fr.get(); } catch (CancellationException e) { p("  get cancelled " + ex(e)); }
            ScheduledFuture<Integer> c = s.schedule(() -> 42, 5, TimeUnit.MILLISECONDS);
            p("  callable " + c.get() + " delay<=0 " + (c.getDelay(TimeUnit.NANOSECONDS) <= 0));
            ScheduledFuture<?> failing = s.scheduleAtFixedRate(() -> { throw new IllegalStateException("periodic fails"); }, 0, 1, TimeUnit.MILLISECONDS);
            try { failing.get(); } catch (ExecutionException e) { p("  periodic " + ex(e)); }
            p("  defaults " + s.getContinueExistingPeriodicTasksAfterShutdownPolicy() + " " + s.getExecuteExistingDelayedTasksAfterShutdownPolicy() + " " + s.getRemoveOnCancelPolicy());
            ScheduledFuture<?> later = s.schedule(() -> p("  delayed ran after shutdown"), 3, TimeUnit.SECONDS);
            ScheduledFuture<?> per = s.scheduleAtFixedRate(() -> {}, 1, 1, TimeUnit.HOURS);   // never running when the pool shuts down
            s.setRemoveOnCancelPolicy(true);
            ScheduledFuture<?> removed = s.schedule(() -> {}, 1, TimeUnit.HOURS); removed.cancel(false);
            p("  queue after cancel has it " + s.getQueue().contains(removed));
            s.shutdown();
            p("  after shutdown periodic cancelled " + per.isCancelled() + " delayed " + later.isDone());
            p("  terminated " + s.awaitTermination(20, TimeUnit.SECONDS) + " delayed done " + later.isDone());
            ScheduledThreadPoolExecutor s2 = new ScheduledThreadPoolExecutor(1);
            s2.setExecuteExistingDelayedTasksAfterShutdownPolicy(false);
            ScheduledFuture<?> dropped = s2.schedule(() -> p("  no"), 1, TimeUnit.HOURS);
            s2.shutdown(); p("  dropped cancelled " + dropped.isCancelled() + " terminated " + s2.awaitTermination(5, TimeUnit.SECONDS));
            ScheduledThreadPoolExecutor s3 = new ScheduledThreadPoolExecutor(1);
            s3.schedule(() -> {}, 1, TimeUnit.HOURS);
            List<Runnable> pending = s3.shutdownNow(); p("  shutdownNow pending " + pending.size() + " " + (pending.get(0) instanceof ScheduledFuture));
            try { s3.schedule(() -> {}, 1, TimeUnit.SECONDS); } catch (RejectedExecutionException e) { p("  rejected " + (e.getMessage() != null)); }
        });
        section("tpe", () -> {
            List<String> log = Collections.synchronizedList(new ArrayList<>());
            ThreadPoolExecutor t = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new ArrayBlockingQueue<>(1), r -> new Thread(r, "pool-worker"), new ThreadPoolExecutor.AbortPolicy()) {
                protected void beforeExecute(Thread th, Runnable r) { log.add("before " + th.getName()); }
                protected void afterExecute(Runnable r, Throwable th) { log.add("after " + (th == null ? "ok" : th.getMessage())); }
                protected void terminated() { log.add("terminated"); }
            };
            CountDownLatch gate = new CountDownLatch(1);
            t.execute(() -> { try { gate.await(); } catch (InterruptedException e) {} });
            t.execute(() -> { throw new IllegalStateException("task fails"); });
            try { t.execute(() -> {}); } catch (RejectedExecutionException e) { p("  abort: " + e.getMessage().replaceAll("@[0-9a-f]+", "@x").replaceAll("\\$\\$Lambda\\S*", "LAMBDA")); }
            t.setRejectedExecutionHandler(new ThreadPoolExecutor.DiscardPolicy()); t.execute(() -> log.add("discarded ran"));
            AtomicReference<String> callerRan = new AtomicReference<>();
            t.setRejectedExecutionHandler(new ThreadPoolExecutor.CallerRunsPolicy()); t.execute(() -> callerRan.set(Thread.currentThread().getName()));
            p("  caller runs in " + callerRan.get());
            t.setRejectedExecutionHandler(new ThreadPoolExecutor.DiscardOldestPolicy()); t.execute(() -> log.add("newest ran"));
            Thread.UncaughtExceptionHandler old = Thread.getDefaultUncaughtExceptionHandler();
            CountDownLatch died = new CountDownLatch(1);
            Thread.setDefaultUncaughtExceptionHandler((th, e) -> { log.add("uncaught in " + th.getName()); died.countDown(); });
            gate.countDown();
            t.shutdown(); t.awaitTermination(5, TimeUnit.SECONDS);
            Thread.setDefaultUncaughtExceptionHandler(old);
            p("  " + log + " completed " + t.getCompletedTaskCount() + " largest " + t.getLargestPoolSize());
            // The last worker may still be leaving the worker set when termination is announced, so the
            // pool size in the text is not fixed on a multiprocessor.
            p("  " + t.toString().replaceAll("@[0-9a-f]+", "@x").replaceAll("pool size = \\d+", "pool size = n"));
            ExecutorService fixed = Executors.newFixedThreadPool(2);
            Future<?> fut = fixed.submit(() -> { throw new IllegalStateException("submitted"); });
            try { fut.get(); } catch (ExecutionException e) { p("  submit " + ex(e)); }
            List<Future<Integer>> all = fixed.invokeAll(Arrays.asList(() -> 1, () -> 2, () -> 3));
            int sum = 0; for (Future<Integer> f : all) sum += f.get(); p("  invokeAll " + sum);
            try { fixed.invokeAny(Arrays.asList(() -> { throw new IllegalStateException("x"); })); } catch (ExecutionException e) { p("  invokeAny " + ex(e)); }
            fixed.shutdownNow(); p("  " + fixed.isShutdown() + " " + fixed.awaitTermination(5, TimeUnit.SECONDS));
            try { new ThreadPoolExecutor(2, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>()); } catch (IllegalArgumentException e) { p("  " + e); }
        });
        section("queues", () -> {
            List<BlockingQueue<Integer>> qs = Arrays.asList(new ArrayBlockingQueue<>(2), new ArrayBlockingQueue<>(2, true), new LinkedBlockingQueue<>(3),
                new LinkedBlockingDeque<>(2), new PriorityBlockingQueue<>(), new SynchronousQueue<>(), new SynchronousQueue<>(true), new LinkedTransferQueue<>(), new DelayQueueAdapter());
            for (BlockingQueue<Integer> q : qs) {
                int n = 200; long[] total = {0};
                Thread[] producers = new Thread[2]; Thread[] consumers = new Thread[2];
                for (int i = 0; i < 2; i++) {
                    final int base = i * n;
                    producers[i] = new Thread(() -> { try { for (int k = 1; k <= n; k++) q.put(base + k); } catch (InterruptedException e) {} });
                    consumers[i] = new Thread(() -> { try { for (int k = 0; k < n; k++) { int v = q.take(); synchronized (total) { total[0] += v; } } } catch (InterruptedException e) {} });
                }
                for (Thread th : producers) th.start(); for (Thread th : consumers) th.start();
                for (Thread th : producers) th.join(); for (Thread th : consumers) th.join();
                p("  " + q.getClass().getSimpleName() + " total " + total[0] + " left " + q.size() + " remaining " + q.remainingCapacity() + " poll " + q.poll(1, TimeUnit.MILLISECONDS) + " offer " + q.offer(1) + " drain " + q.drainTo(new ArrayList<>()));
            }
        });
        section("philosophers", () -> {
            final int N = 5; final Object[] forks = new Object[N]; for (int i = 0; i < N; i++) forks[i] = new Object();
            int[] meals = new int[N]; Thread[] ps = new Thread[N];
            for (int i = 0; i < N; i++) {
                final int id = i;
                ps[i] = new Thread(() -> {
                    Object first = forks[Math.min(id, (id + 1) % N)], second = forks[Math.max(id, (id + 1) % N)];
                    for (int k = 0; k < 200; k++) synchronized (first) { synchronized (second) { meals[id]++; } }
                });
                ps[i].start();
            }
            for (Thread t : ps) t.join();
            p("  meals " + Arrays.toString(meals));
        });
        section("class and string monitors", () -> {
            int[] c = {0};
            String key = new String("lock-key").intern();
            Thread[] ts = new Thread[4];
            for (int i = 0; i < 4; i++) {
                final boolean cls = i % 2 == 0;
                ts[i] = new Thread(() -> { for (int k = 0; k < 1000; k++) { if (cls) { synchronized (Main.class) { synchronized ("lock-key") { c[0]++; } } } else { synchronized (Main.class) { synchronized (key) { c[0]++; } } } } });
                ts[i].start();
            }
            for (Thread t : ts) t.join();
            p("  count " + c[0] + " holds " + Thread.holdsLock(Main.class));
            synchronized (String.class) { p("  holds String.class " + Thread.holdsLock(String.class) + " " + Thread.holdsLock("lock-key")); }
        });
        section("daemon", () -> {
            Thread d = new Thread(() -> { try { Thread.sleep(100000); } catch (InterruptedException e) {} }, "daemon-sleeper");
            d.setDaemon(true); d.start();
            try { d.setDaemon(false); } catch (IllegalThreadStateException e) { p("  setDaemon on live " + e); }
            p("  daemon " + d.isDaemon());
            Thread child = new Thread(() -> {}); p("  child of main daemon " + child.isDaemon());
        });
        p("done");
    }

    static class DelayQueueAdapter extends LinkedBlockingQueue<Integer> {
        final DelayQueue<Delayed> dq = new DelayQueue<>();
        static class D implements Delayed { final int v; D(int v) { this.v = v; }
            public long getDelay(TimeUnit u) { return 0; } public int compareTo(Delayed o) { return Integer.compare(v, ((D) o).v); } }
        public void put(Integer v) { dq.put(new D(v)); }
        public Integer take() throws InterruptedException { return ((D) dq.take()).v; }
        public int size() { return dq.size(); }
        public String toString() { return "DelayQueue"; }
    }
}
