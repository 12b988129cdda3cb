import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    static String tail(Object o) { String s = String.valueOf(o); int i = s.indexOf('['); return i < 0 ? s : s.substring(i); }

    static class Hooked extends ThreadPoolExecutor {
        final List<String> log = Collections.synchronizedList(new ArrayList<>());
        Hooked() { super(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>()); }
        protected void beforeExecute(Thread t, Runnable r) { log.add("before " + r); }
        protected void afterExecute(Runnable r, Throwable t) {
            String extra = "";
            if (t == null && r instanceof Future<?>) {
                try { ((Future<?>) r).get(); } catch (ExecutionException e) { extra = " future failed " + e.getCause().getMessage(); } catch (Exception e) { extra = " " + e; }
            }
            log.add("after " + r + " t=" + (t == null ? null : t.getMessage()) + extra);
        }
        protected void terminated() { log.add("terminated"); }
    }

    static class Named implements Runnable {
        final String name; Named(String n) { name = n; }
        public void run() { if (name.startsWith("bad")) throw new IllegalStateException(name); }
        public String toString() { return name; }
    }

    public static void main(String[] args) throws Exception {
        // core/max growth
        CountDownLatch release = new CountDownLatch(1);
        ThreadPoolExecutor tpe = new ThreadPoolExecutor(1, 3, 50, TimeUnit.MILLISECONDS, new ArrayBlockingQueue<>(2));
        Runnable blocker = () -> { try { release.await(); } catch (InterruptedException e) { } };
        List<String> growth = new ArrayList<>();
        for (int i = 0; i < 5; i++) { tpe.execute(blocker); growth.add(tpe.getPoolSize() + "/" + tpe.getQueue().size()); }
        p("growth " + growth + " largest " + tpe.getLargestPoolSize() + " active " + tpe.getActiveCount());
        try { tpe.execute(blocker); } catch (RejectedExecutionException e) { p("abort text ok " + e.getMessage().startsWith("Task ") + " " + e.getMessage().contains(" rejected from ")); }
        p("tpe " + tail(tpe));
        release.countDown();
        long deadline = System.currentTimeMillis() + 5000;
        while ((tpe.getCompletedTaskCount() < 5 || tpe.getPoolSize() > 1) && System.currentTimeMillis() < deadline) Thread.sleep(5);
        p("after idle pool " + tpe.getPoolSize() + " completed " + tpe.getCompletedTaskCount() + " tasks " + tpe.getTaskCount() + " " + tail(tpe));
        tpe.allowCoreThreadTimeOut(true);
        deadline = System.currentTimeMillis() + 5000;
        while (tpe.getPoolSize() > 0 && System.currentTimeMillis() < deadline) Thread.sleep(5);
        p("core timeout pool " + tpe.getPoolSize() + " allows " + tpe.allowsCoreThreadTimeOut());
        try { new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new SynchronousQueue<>()).allowCoreThreadTimeOut(true); } catch (IllegalArgumentException e) { p("zero keepalive IAE " + e.getMessage()); }
        try { tpe.setMaximumPoolSize(0); } catch (IllegalArgumentException e) { p("max 0 IAE " + e.getMessage()); }
        tpe.setCorePoolSize(1);
        p("prestart " + tpe.prestartCoreThread() + " " + tpe.prestartAllCoreThreads() + " size " + tpe.getPoolSize());
        tpe.shutdown();
        // A terminated pool's text may still count a worker that is leaving (shutdown can find the
        // worker count zero before that worker is out of the set the text counts), on any VM.
        p("terminated " + tpe.awaitTermination(5, TimeUnit.SECONDS) + " " + tail(tpe).replaceFirst("pool size = [01], ", ""));

        // rejection handlers
        RejectedExecutionHandler[] hs = {new ThreadPoolExecutor.CallerRunsPolicy(), new ThreadPoolExecutor.DiscardPolicy(), new ThreadPoolExecutor.DiscardOldestPolicy(), new ThreadPoolExecutor.AbortPolicy()};
        for (RejectedExecutionHandler h : hs) {
            CountDownLatch gate = new CountDownLatch(1);
            List<String> ran = Collections.synchronizedList(new ArrayList<>());
            ThreadPoolExecutor small = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new ArrayBlockingQueue<>(1), h);
            small.execute(() -> { try { gate.await(); } catch (InterruptedException e) { } ran.add("first"); });
            small.execute(() -> ran.add("queued"));
            String res;
            try { small.execute(() -> ran.add("extra:" + Thread.currentThread().getName())); res = "ok"; } catch (RejectedExecutionException e) { res = "rejected"; }
            gate.countDown();
            small.shutdown(); small.awaitTermination(5, TimeUnit.SECONDS);
            List<String> sorted = new ArrayList<>(ran); Collections.sort(sorted);
            p(h.getClass().getSimpleName() + " " + res + " " + sorted.toString().replaceAll("pool-[0-9]+", "pool-N"));
            try { small.execute(() -> {}); p(h.getClass().getSimpleName() + " after shutdown accepted silently"); } catch (RejectedExecutionException e) { p(h.getClass().getSimpleName() + " after shutdown rejected"); }
        }

        // hooks
        // The worker waits at a gate until every task is queued, so that they run in the queue's order
        // (a worker ended by bad1 could otherwise be replaced by one started for the next task).
        Hooked hk = new Hooked();
        CountDownLatch hookGate = new CountDownLatch(1);
        hk.execute(new Runnable() {
            public void run() { try { hookGate.await(); } catch (InterruptedException e) { } }
            public String toString() { return "gate"; }
        });
        hk.execute(new Named("one"));
        hk.execute(new Named("bad1"));
        hk.execute(new Named("two"));
        Future<?> sf = hk.submit(new Named("bad2"));
        hookGate.countDown();
        hk.shutdown(); hk.awaitTermination(5, TimeUnit.SECONDS);
        for (String s : hk.log) p("hook " + s.replaceAll("java.util.concurrent.FutureTask@[0-9a-f]+.*", "FutureTask"));
        p("hooked completed " + hk.getCompletedTaskCount());

        // shutdownNow returned list
        ThreadPoolExecutor one = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>());
        CountDownLatch inRun = new CountDownLatch(1);
        AtomicBoolean wasInterrupted = new AtomicBoolean();
        one.execute(() -> { inRun.countDown(); try { Thread.sleep(10000); } catch (InterruptedException e) { wasInterrupted.set(true); } });
        for (int i = 0; i < 3; i++) one.execute(new Named("pending" + i));
        inRun.await();
        List<Runnable> pending = one.shutdownNow();
        p("shutdownNow " + pending + " terminated " + one.awaitTermination(5, TimeUnit.SECONDS) + " interrupted " + wasInterrupted.get() + " isTerminating " + one.isTerminating());

        // ScheduledThreadPoolExecutor
        ScheduledThreadPoolExecutor st = new ScheduledThreadPoolExecutor(2);
        AtomicInteger rate = new AtomicInteger(), delay = new AtomicInteger(), failing = new AtomicInteger();
        ScheduledFuture<?> fr = st.scheduleAtFixedRate(rate::incrementAndGet, 0, 5, TimeUnit.MILLISECONDS);
        ScheduledFuture<?> fd = st.scheduleWithFixedDelay(delay::incrementAndGet, 0, 5, TimeUnit.MILLISECONDS);
        ScheduledFuture<?> ff = st.scheduleAtFixedRate(() -> { if (failing.incrementAndGet() == 3) throw new IllegalStateException("third run"); }, 0, 2, TimeUnit.MILLISECONDS);
        try { ff.get(5, TimeUnit.SECONDS); } catch (ExecutionException e) { p("periodic failed " + e.getCause().getMessage() + " runs " + failing.get() + " done " + ff.isDone()); }
        while (rate.get() < 3 || delay.get() < 3) Thread.sleep(2);
        p("cancel " + fr.cancel(false) + " " + fd.cancel(false) + " cancelled " + fr.isCancelled());
        try { fr.get(); } catch (CancellationException e) { p("periodic get after cancel CE"); }
        st.purge();
        p("purged queue " + st.getQueue().size());
        st.setRemoveOnCancelPolicy(true);
        ScheduledFuture<?> far = st.schedule(() -> {}, 1, TimeUnit.HOURS);
        p("queued far " + st.getQueue().size() + " policy " + st.getRemoveOnCancelPolicy() + " delay>0 " + (far.getDelay(TimeUnit.MINUTES) > 50));
        far.cancel(false);
        p("removeOnCancel queue " + st.getQueue().size());
        ScheduledFuture<String> once = st.schedule(() -> "called", 10, TimeUnit.MILLISECONDS);
        p("schedule callable " + once.get());
        st.setExecuteExistingDelayedTasksAfterShutdownPolicy(false);
        st.schedule(() -> p("should not run"), 1, TimeUnit.HOURS);
        st.shutdown();
        p("stpe terminated " + st.awaitTermination(5, TimeUnit.SECONDS));
        ScheduledThreadPoolExecutor st2 = new ScheduledThreadPoolExecutor(1);
        ScheduledFuture<?> keep = st2.schedule(() -> p("delayed ran after shutdown"), 20, TimeUnit.MILLISECONDS);
        st2.scheduleAtFixedRate(() -> {}, 0, 1, TimeUnit.HOURS);
        st2.shutdown();
        p("st2 terminated " + st2.awaitTermination(5, TimeUnit.SECONDS) + " keep done " + keep.isDone() + " cancelled " + keep.isCancelled());
        try { st2.schedule(() -> {}, 1, TimeUnit.SECONDS); } catch (RejectedExecutionException e) { p("stpe rejected"); }
        try { new ScheduledThreadPoolExecutor(1).scheduleAtFixedRate(() -> {}, 0, 0, TimeUnit.SECONDS); } catch (IllegalArgumentException e) { p("period 0 IAE"); }

        // completion service, invokeAny/invokeAll timeouts
        ExecutorService ex = Executors.newFixedThreadPool(3, new ThreadFactory() {
            final AtomicInteger n = new AtomicInteger();
            public Thread newThread(Runnable r) { Thread t = new Thread(r, "worker-" + n.incrementAndGet()); t.setDaemon(true); return t; }
        });
        ExecutorCompletionService<Integer> ecs = new ExecutorCompletionService<>(ex);
        for (int i = 0; i < 5; i++) { final int k = i; ecs.submit(() -> { Thread.sleep(k * 3); return k; }); }
        List<Integer> cs = new ArrayList<>();
        for (int i = 0; i < 5; i++) cs.add(ecs.take().get());
        Collections.sort(cs);
        p("ecs " + cs + " poll " + ecs.poll() + " poll timed " + ecs.poll(5, TimeUnit.MILLISECONDS));
        ecs.submit(() -> {}, 7);
        p("ecs runnable " + ecs.take().get());
        List<Callable<String>> calls = Arrays.asList(() -> { Thread.sleep(20000); return "slow"; }, () -> "fast");
        p("invokeAny " + ex.invokeAny(calls));
        List<Future<String>> all = ex.invokeAll(calls, 500, TimeUnit.MILLISECONDS);
        for (Future<String> f : all) p("invokeAll timed done=" + f.isDone() + " cancelled=" + f.isCancelled());
        try { ex.invokeAny(Arrays.<Callable<String>>asList(() -> { Thread.sleep(2000); return "x"; }), 20, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("invokeAny timeout " + e.getMessage()); }
        try { ex.invokeAny(Arrays.<Callable<String>>asList(() -> { throw new java.io.IOException("first"); }, () -> { throw new java.io.IOException("second"); })); }
        catch (ExecutionException e) { p("invokeAny all failed " + e.getCause().getClass().getName()); }
        try { ex.invokeAny(new ArrayList<Callable<String>>()); } catch (IllegalArgumentException e) { p("invokeAny empty IAE"); }
        p("factory names " + ex.submit(() -> Thread.currentThread().getName().startsWith("worker-")).get() + " daemon " + ex.submit(() -> Thread.currentThread().isDaemon()).get());
        ex.shutdownNow();
        ThreadFactory df = Executors.defaultThreadFactory();
        Thread dt = df.newThread(() -> {});
        p("default factory " + dt.getName().replaceAll("pool-[0-9]+", "pool-N") + " daemon " + dt.isDaemon() + " prio " + dt.getPriority() + " group " + (dt.getThreadGroup() == Thread.currentThread().getThreadGroup()));
        Callable<Object> c = Executors.callable(() -> {});
        p("callable " + c.call() + " " + Executors.callable(() -> {}, "r").call());
        ExecutorService unconf = Executors.unconfigurableExecutorService(Executors.newSingleThreadExecutor());
        p("unconfigurable is TPE " + (unconf instanceof ThreadPoolExecutor));
        unconf.shutdown();
        ExecutorService single = Executors.newSingleThreadExecutor();
        try { ((ThreadPoolExecutor) single).setCorePoolSize(2); } catch (ClassCastException e) { p("single not TPE"); }
        single.shutdown();

        // FutureTask states
        FutureTask<String> ft = new FutureTask<>(() -> "v");
        p("ft before done=" + ft.isDone());
        ft.run(); ft.run();
        p("ft " + ft.get() + " done " + ft.isDone() + " cancel " + ft.cancel(true));
        FutureTask<String> ftc = new FutureTask<>(() -> "v");
        p("ftc cancel " + ftc.cancel(false) + " " + ftc.isCancelled() + " " + ftc.isDone());
        ftc.run();
        try { ftc.get(); } catch (CancellationException e) { p("ftc get CE " + e.getMessage()); }
        FutureTask<String> fte = new FutureTask<>(() -> { throw new java.io.IOException("io"); });
        fte.run();
        try { fte.get(); } catch (ExecutionException e) { p("fte " + e.getMessage() + " cause " + e.getCause()); }
        try { fte.get(1, TimeUnit.MILLISECONDS); } catch (ExecutionException e) { p("fte timed same"); }
        try { new FutureTask<String>(() -> "x").get(5, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("ft timeout " + e.getMessage()); }
    }
}
