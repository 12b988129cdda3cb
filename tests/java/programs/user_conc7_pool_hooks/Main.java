import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A job server built on ThreadPoolExecutor subclasses: hooks for timing and auditing, rejection
// policies under overload, invokeAll/invokeAny deadlines, a completion service, and a scheduler
// whose periodic task fails.
public class Main {
    static final List<String> audit = Collections.synchronizedList(new ArrayList<>());

    static final class AuditingPool extends ThreadPoolExecutor {
        final AtomicInteger before = new AtomicInteger(), after = new AtomicInteger(), failed = new AtomicInteger();
        final CountDownLatch terminatedLatch = new CountDownLatch(1);
        AuditingPool(int core, int max, BlockingQueue<Runnable> q, RejectedExecutionHandler h) {
            super(core, max, 200, TimeUnit.MILLISECONDS, q, new NamedFactory("audit"), h);
        }
        @Override protected void beforeExecute(Thread t, Runnable r) {
            before.incrementAndGet();
            if (!t.getName().startsWith("audit-")) audit.add("bad thread " + t.getName());
            super.beforeExecute(t, r);
        }
        @Override protected void afterExecute(Runnable r, Throwable t) {
            super.afterExecute(r, t);
            after.incrementAndGet();
            if (t != null) { failed.incrementAndGet(); audit.add("afterExecute saw " + t); }
            if (t == null && r instanceof Future<?> && ((Future<?>) r).isDone()) {
                try { ((Future<?>) r).get(); }
                catch (ExecutionException e) { audit.add("future failed with " + e.getCause()); }
                catch (CancellationException e) { audit.add("future cancelled"); }
                catch (InterruptedException e) { Thread.currentThread().interrupt(); }
            }
        }
        @Override protected void terminated() { audit.add("terminated, isTerminated=" + isTerminated() + " isTerminating=" + isTerminating()); terminatedLatch.countDown(); }
    }

    static final class NamedFactory implements ThreadFactory {
        final String prefix; final AtomicInteger n = new AtomicInteger();
        NamedFactory(String prefix) { this.prefix = prefix; }
        public Thread newThread(Runnable r) { Thread t = new Thread(r, prefix + "-" + n.incrementAndGet()); t.setDaemon(true); return t; }
    }

    public static void main(String[] args) throws Exception {
        hooks();
        policies();
        coreTimeout();
        invokeDeadlines();
        completionService();
        periodicFailure();
        removeOnCancel();
        Collections.sort(audit);
        for (String s : audit) System.out.println("audit: " + s);
    }

    static void hooks() throws Exception {
        AuditingPool pool = new AuditingPool(2, 2, new LinkedBlockingQueue<>(), new ThreadPoolExecutor.AbortPolicy());
        System.out.println("prestarted " + pool.prestartAllCoreThreads() + " poolSize " + pool.getPoolSize() + " again " + pool.prestartCoreThread());
        List<Future<Integer>> fs = new ArrayList<>();
        for (int i = 0; i < 6; i++) {
            final int n = i;
            fs.add(pool.submit(() -> { if (n == 3) throw new IllegalStateException("job " + n); return n * n; }));
        }
        pool.execute(() -> { throw new ArithmeticException("plain runnable"); });
        int sum = 0;
        for (Future<Integer> f : fs) {
            try { sum += f.get(); } catch (ExecutionException e) { System.out.println("get: " + e.getMessage() + " / cause " + e.getCause()); }
        }
        System.out.println("sum " + sum);
        pool.shutdown();
        System.out.println("awaitTermination " + pool.awaitTermination(5, TimeUnit.SECONDS) + " terminatedHook " + pool.terminatedLatch.await(5, TimeUnit.SECONDS));
        System.out.println("before " + pool.before + " after " + pool.after + " failed " + pool.failed
            + " completed " + pool.getCompletedTaskCount() + " taskCount " + pool.getTaskCount()
            + " largest " + pool.getLargestPoolSize() + " poolSize " + pool.getPoolSize() + " active " + pool.getActiveCount());
        try { pool.execute(() -> { }); } catch (RejectedExecutionException e) { System.out.println("after shutdown: " + e.getClass().getName()); }
    }

    static void policies() throws Exception {
        RejectedExecutionHandler[] handlers = {
            new ThreadPoolExecutor.AbortPolicy(), new ThreadPoolExecutor.CallerRunsPolicy(),
            new ThreadPoolExecutor.DiscardPolicy(), new ThreadPoolExecutor.DiscardOldestPolicy()
        };
        for (RejectedExecutionHandler h : handlers) {
            final CountDownLatch gate = new CountDownLatch(1);
            ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 1, 1, TimeUnit.SECONDS, new ArrayBlockingQueue<>(2), new NamedFactory("p"), h);
            final List<String> ran = Collections.synchronizedList(new ArrayList<>());
            pool.execute(() -> { try { gate.await(); } catch (InterruptedException e) { } ran.add("blocker"); });
            String outcome = "";
            for (int i = 0; i < 4; i++) {
                final String name = "job" + i;
                try {
                    pool.execute(() -> ran.add(name + (Thread.currentThread().getName().startsWith("p-") ? "" : "@caller")));
                } catch (RejectedExecutionException e) {
                    String msg = e.getMessage();
                    outcome += " rejected " + name + (msg != null && msg.contains("rejected from") ? " (names pool)" : " msg=" + msg);
                }
            }
            int queued = pool.getQueue().size();
            gate.countDown();
            pool.shutdown();
            pool.awaitTermination(5, TimeUnit.SECONDS);
            List<String> r = new ArrayList<>(ran);
            Collections.sort(r);
            System.out.println(h.getClass().getSimpleName() + ": queued " + queued + outcome + " ran " + r + " completed " + pool.getCompletedTaskCount());
        }
        // CallerRunsPolicy after shutdown discards
        ThreadPoolExecutor dead = new ThreadPoolExecutor(1, 1, 1, TimeUnit.SECONDS, new SynchronousQueue<>(), new ThreadPoolExecutor.CallerRunsPolicy());
        dead.shutdown();
        final AtomicBoolean ranOnCaller = new AtomicBoolean();
        dead.execute(() -> ranOnCaller.set(true));
        System.out.println("caller-runs after shutdown ran " + ranOnCaller.get());
    }

    static void coreTimeout() throws Exception {
        ThreadPoolExecutor pool = new ThreadPoolExecutor(3, 3, 50, TimeUnit.MILLISECONDS, new LinkedBlockingQueue<>(), new NamedFactory("idle"));
        try { pool.allowCoreThreadTimeOut(true); } catch (IllegalArgumentException e) { System.out.println("unexpected " + e); }
        for (int i = 0; i < 3; i++) pool.execute(() -> { });
        long deadline = System.currentTimeMillis() + 5000;
        while (pool.getPoolSize() > 0 && System.currentTimeMillis() < deadline) Thread.sleep(10);
        System.out.println("core threads timed out: poolSize " + pool.getPoolSize() + " largest " + pool.getLargestPoolSize() + " allows " + pool.allowsCoreThreadTimeOut());
        pool.execute(() -> { });
        pool.shutdown();
        System.out.println("reused after timeout: " + pool.awaitTermination(5, TimeUnit.SECONDS) + " completed " + pool.getCompletedTaskCount());
        ThreadPoolExecutor zero = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>());
        try { zero.allowCoreThreadTimeOut(true); } catch (IllegalArgumentException e) { System.out.println("zero keep-alive: " + e.getMessage()); }
        zero.shutdown();
        try { new ThreadPoolExecutor(2, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>()); } catch (IllegalArgumentException e) { System.out.println("max<core: IAE " + e.getMessage()); }
        try { pool.setCorePoolSize(-1); } catch (IllegalArgumentException e) { System.out.println("negative core: IAE"); }
        try { pool.setMaximumPoolSize(0); } catch (IllegalArgumentException e) { System.out.println("zero max: IAE"); }
    }

    static void invokeDeadlines() throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(3, new NamedFactory("inv"));
        List<Callable<String>> calls = new ArrayList<>();
        for (int i = 0; i < 4; i++) {
            final int n = i;
            calls.add(() -> {
                if (n == 2) { Thread.sleep(10_000); return "slow"; }
                if (n == 1) throw new java.io.IOException("disk " + n);
                return "fast" + n;
            });
        }
        long t0 = System.nanoTime();
        List<Future<String>> fs = pool.invokeAll(calls, 300, TimeUnit.MILLISECONDS);
        long ms = (System.nanoTime() - t0) / 1_000_000;
        System.out.println("invokeAll returned in time: " + (ms >= 250 && ms < 5000));
        for (Future<String> f : fs) {
            String s;
            try { s = f.get(); }
            catch (CancellationException e) { s = "cancelled"; }
            catch (ExecutionException e) { s = "failed " + e.getCause(); }
            System.out.println("  done=" + f.isDone() + " cancelled=" + f.isCancelled() + " -> " + s);
        }
        List<Callable<String>> bad = new ArrayList<>();
        bad.add(() -> { throw new IllegalStateException("first"); });
        bad.add(() -> { throw new IllegalStateException("second"); });
        try { pool.invokeAny(bad); } catch (ExecutionException e) { System.out.println("invokeAny all failed: cause " + e.getCause().getClass().getName()); }
        List<Callable<String>> mixed = new ArrayList<>();
        mixed.add(() -> { throw new IllegalStateException("broken"); });
        mixed.add(() -> "winner");
        System.out.println("invokeAny mixed " + pool.invokeAny(mixed));
        List<Callable<String>> slow = new ArrayList<>();
        slow.add(() -> { Thread.sleep(10_000); return "late"; });
        try { pool.invokeAny(slow, 100, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { System.out.println("invokeAny timed out: " + e.getClass().getSimpleName()); }
        try { pool.invokeAny(new ArrayList<Callable<String>>()); } catch (IllegalArgumentException e) { System.out.println("invokeAny empty: IAE"); }
        try { pool.invokeAll(null); } catch (NullPointerException e) { System.out.println("invokeAll null: NPE"); }
        pool.shutdownNow();
        System.out.println("inv pool terminated " + pool.awaitTermination(5, TimeUnit.SECONDS));
    }

    static void completionService() throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(2, new NamedFactory("cs"));
        ExecutorCompletionService<Integer> cs = new ExecutorCompletionService<>(pool);
        for (int i = 1; i <= 5; i++) {
            final int n = i;
            cs.submit(() -> { Thread.sleep(5 * (6 - n)); if (n == 4) throw new RuntimeException("bad " + n); return n * 10; });
        }
        cs.submit(() -> { }, -1);
        List<String> results = new ArrayList<>();
        for (int i = 0; i < 6; i++) {
            Future<Integer> f = cs.take();
            try { results.add(String.valueOf(f.get())); } catch (ExecutionException e) { results.add("error:" + e.getCause().getMessage()); }
        }
        Collections.sort(results);
        System.out.println("completion results " + results + " then poll " + cs.poll() + " timed poll " + cs.poll(10, TimeUnit.MILLISECONDS));
        pool.shutdown();
        pool.awaitTermination(5, TimeUnit.SECONDS);
    }

    static void periodicFailure() throws Exception {
        ScheduledThreadPoolExecutor ses = new ScheduledThreadPoolExecutor(1, new NamedFactory("sched"));
        final AtomicInteger runs = new AtomicInteger();
        ScheduledFuture<?> f = ses.scheduleAtFixedRate(() -> {
            if (runs.incrementAndGet() == 3) throw new IllegalStateException("tick 3 failed");
        }, 0, 10, TimeUnit.MILLISECONDS);
        try { f.get(5, TimeUnit.SECONDS); System.out.println("periodic get returned"); }
        catch (ExecutionException e) { System.out.println("periodic stopped: " + e.getCause() + " runs " + runs.get() + " done " + f.isDone() + " cancelled " + f.isCancelled()); }
        Thread.sleep(50);
        System.out.println("no more runs: " + runs.get());
        final AtomicInteger delayRuns = new AtomicInteger();
        ScheduledFuture<?> g = ses.scheduleWithFixedDelay(() -> delayRuns.incrementAndGet(), 0, 5, TimeUnit.MILLISECONDS);
        while (delayRuns.get() < 3) Thread.sleep(5);
        System.out.println("cancel periodic " + g.cancel(false) + " isCancelled " + g.isCancelled() + " isDone " + g.isDone());
        try { g.get(); } catch (CancellationException e) { System.out.println("get of cancelled periodic: CancellationException"); }
        ScheduledFuture<String> one = ses.schedule(() -> "once", 20, TimeUnit.MILLISECONDS);
        System.out.println("one-shot " + one.get() + " delay<=0 " + (one.getDelay(TimeUnit.MILLISECONDS) <= 0));
        ses.setExecuteExistingDelayedTasksAfterShutdownPolicy(false);
        final AtomicBoolean delayedRan = new AtomicBoolean();
        ScheduledFuture<?> late = ses.schedule(() -> delayedRan.set(true), 10, TimeUnit.SECONDS);
        ses.shutdown();
        System.out.println("shutdown drops delayed: terminated " + ses.awaitTermination(5, TimeUnit.SECONDS) + " ran " + delayedRan.get() + " lateCancelled " + late.isCancelled());
        try { ses.schedule(() -> { }, 1, TimeUnit.SECONDS); } catch (RejectedExecutionException e) { System.out.println("schedule after shutdown rejected"); }
    }

    static void removeOnCancel() throws Exception {
        ScheduledThreadPoolExecutor ses = new ScheduledThreadPoolExecutor(1, new NamedFactory("roc"));
        List<ScheduledFuture<?>> fs = new ArrayList<>();
        for (int i = 0; i < 5; i++) fs.add(ses.schedule(() -> { }, 1, TimeUnit.HOURS));
        fs.get(0).cancel(false);
        System.out.println("default policy " + ses.getRemoveOnCancelPolicy() + " queue after cancel " + ses.getQueue().size());
        ses.setRemoveOnCancelPolicy(true);
        fs.get(1).cancel(false);
        System.out.println("remove policy queue after cancel " + ses.getQueue().size());
        ses.purge();
        System.out.println("after purge " + ses.getQueue().size());
        List<Runnable> pending = ses.shutdownNow();
        System.out.println("shutdownNow returned " + pending.size() + " terminated " + ses.awaitTermination(5, TimeUnit.SECONDS));
    }
}
