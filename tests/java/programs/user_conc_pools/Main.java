import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

public class Main {
    static String strip(Object o) {
        // drop identity hash codes from default toString texts
        return String.valueOf(o).replaceAll("@[0-9a-f]+", "@H");
    }

    static final class Job implements Runnable {
        final String name;
        final CountDownLatch gate;
        final List<String> log;
        final CountDownLatch started;
        Job(String name, CountDownLatch gate, List<String> log) { this(name, gate, log, null); }
        Job(String name, CountDownLatch gate, List<String> log, CountDownLatch started) { this.name = name; this.gate = gate; this.log = log; this.started = started; }
        public void run() {
            if (started != null) started.countDown();
            try { if (gate != null) gate.await(); } catch (InterruptedException e) { log.add(name + " interrupted"); return; }
            log.add(name + " ran");
        }
        public String toString() { return "Job(" + name + ")"; }
    }

    static void rejection() throws Exception {
        System.out.println("== rejection policies");
        RejectedExecutionHandler[] handlers = {
            new ThreadPoolExecutor.AbortPolicy(),
            new ThreadPoolExecutor.CallerRunsPolicy(),
            new ThreadPoolExecutor.DiscardPolicy(),
            new ThreadPoolExecutor.DiscardOldestPolicy(),
        };
        for (RejectedExecutionHandler h : handlers) {
            List<String> log = Collections.synchronizedList(new ArrayList<String>());
            CountDownLatch gate = new CountDownLatch(1);
            ThreadPoolExecutor tpe = new ThreadPoolExecutor(1, 1, 0L, TimeUnit.MILLISECONDS,
                    new ArrayBlockingQueue<Runnable>(2), h);
            // wait until a runs, so that the queue's content and the active count are known (a worker
            // may count as active before it runs its first task and then not for a moment)
            CountDownLatch started = new CountDownLatch(1);
            tpe.execute(new Job("a", gate, log, started));
            started.await();
            tpe.execute(new Job("b", null, log));
            tpe.execute(new Job("c", null, log));
            try {
                tpe.execute(new Job("d", null, log));
                System.out.println(h.getClass().getSimpleName() + ": accepted d, queue=" + tpe.getQueue());
            } catch (RejectedExecutionException e) {
                System.out.println(h.getClass().getSimpleName() + ": " + strip(e.getMessage()));
            }
            gate.countDown();
            tpe.shutdown();
            System.out.println("  terminated=" + tpe.awaitTermination(10, TimeUnit.SECONDS));
            List<String> sorted = new ArrayList<String>(log);
            System.out.println("  log=" + log + " completed=" + tpe.getCompletedTaskCount()
                + " largest=" + tpe.getLargestPoolSize());
            // the last worker may still be leaving its set when termination is reported
            System.out.println("  " + strip(tpe).replaceAll("pool size = \\d", "pool size = N"));
            try {
                tpe.execute(new Job("late", null, log));
            } catch (RejectedExecutionException e) {
                System.out.println("  after shutdown: " + strip(e.getMessage()).replaceAll("pool size = \\d", "pool size = N"));
            }
        }
    }

    static void shutdownNow() throws Exception {
        System.out.println("== shutdownNow");
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        CountDownLatch gate = new CountDownLatch(1);
        ExecutorService ex = Executors.newFixedThreadPool(2);
        final CountDownLatch started = new CountDownLatch(2);
        for (int i = 0; i < 2; i++) {
            final int n = i;
            ex.execute(new Runnable() {
                public void run() {
                    started.countDown();
                    try { Thread.sleep(60000); } catch (InterruptedException e) {
                        log.add("worker interrupted, flag=" + Thread.currentThread().isInterrupted());
                    }
                }
            });
        }
        started.await();
        for (int i = 0; i < 3; i++) ex.execute(new Job("q" + i, gate, log));
        List<Runnable> pending = ex.shutdownNow();
        System.out.println("pending=" + pending);
        System.out.println("isShutdown=" + ex.isShutdown());
        System.out.println("terminated=" + ex.awaitTermination(10, TimeUnit.SECONDS) + " " + ex.isTerminated());
        System.out.println("log=" + log);
        ThreadPoolExecutor t = (ThreadPoolExecutor) ex;
        System.out.println(strip(t).replaceAll("pool size = \\d", "pool size = N"));
    }

    static void invokeAllAny() throws Exception {
        System.out.println("== invokeAll / invokeAny");
        ExecutorService ex = Executors.newFixedThreadPool(3);
        List<Callable<String>> calls = new ArrayList<Callable<String>>();
        for (int i = 0; i < 5; i++) {
            final int n = i;
            calls.add(new Callable<String>() {
                public String call() throws Exception {
                    if (n == 3) throw new IllegalStateException("task " + n);
                    return "r" + n * n;
                }
            });
        }
        List<Future<String>> fs = ex.invokeAll(calls);
        for (Future<String> f : fs) {
            try {
                System.out.println("done=" + f.isDone() + " value=" + f.get());
            } catch (ExecutionException e) {
                System.out.println("failed: " + e.getMessage() + " / cause " + e.getCause());
            }
        }
        // invokeAny: only one succeeds
        List<Callable<Integer>> any = new ArrayList<Callable<Integer>>();
        for (int i = 0; i < 4; i++) {
            final int n = i;
            any.add(new Callable<Integer>() {
                public Integer call() throws Exception {
                    if (n != 2) throw new java.io.IOException("no " + n);
                    return 42;
                }
            });
        }
        System.out.println("invokeAny=" + ex.invokeAny(any));
        List<Callable<Integer>> allFail = new ArrayList<Callable<Integer>>();
        allFail.add(new Callable<Integer>() { public Integer call() { throw new ArithmeticException("zero"); } });
        try {
            ex.invokeAny(allFail);
        } catch (ExecutionException e) {
            System.out.println("invokeAny failed: " + e.getMessage() + " cause=" + e.getCause().getClass().getName());
        }
        try {
            ex.invokeAny(new ArrayList<Callable<Integer>>());
        } catch (IllegalArgumentException e) {
            System.out.println("empty invokeAny: " + e);
        }
        // invokeAll with a timeout: slow ones are cancelled
        List<Callable<String>> slow = new ArrayList<Callable<String>>();
        slow.add(new Callable<String>() { public String call() { return "fast"; } });
        slow.add(new Callable<String>() { public String call() throws Exception { Thread.sleep(30000); return "slow"; } });
        List<Future<String>> timed = ex.invokeAll(slow, 300, TimeUnit.MILLISECONDS);
        for (Future<String> f : timed) {
            System.out.println("timed: done=" + f.isDone() + " cancelled=" + f.isCancelled());
            try { System.out.println("  " + f.get()); }
            catch (CancellationException e) { System.out.println("  " + e); }
        }
        ex.shutdown();
        System.out.println("terminated=" + ex.awaitTermination(10, TimeUnit.SECONDS));
    }

    static void singleAndCached() throws Exception {
        System.out.println("== single / cached / factory");
        final AtomicInteger made = new AtomicInteger();
        ThreadFactory tf = new ThreadFactory() {
            public Thread newThread(Runnable r) {
                Thread t = new Thread(r, "worker-" + made.incrementAndGet());
                t.setDaemon(true);
                return t;
            }
        };
        ExecutorService single = Executors.newSingleThreadExecutor(tf);
        final List<String> order = new ArrayList<String>();
        List<Future<?>> fs = new ArrayList<Future<?>>();
        for (int i = 0; i < 6; i++) {
            final int n = i;
            fs.add(single.submit(new Runnable() {
                public void run() { order.add(Thread.currentThread().getName() + ":" + n); }
            }));
        }
        for (Future<?> f : fs) System.out.print(f.get() + " ");
        System.out.println();
        System.out.println(order);
        System.out.println("single is TPE: " + (single instanceof ThreadPoolExecutor));
        Future<String> fr = single.submit(new Runnable() { public void run() { } }, "result");
        System.out.println("submit(r, v)=" + fr.get());
        single.shutdown();
        single.awaitTermination(5, TimeUnit.SECONDS);

        ExecutorService unconf = Executors.unconfigurableExecutorService(Executors.newFixedThreadPool(1));
        System.out.println("unconfigurable is TPE: " + (unconf instanceof ThreadPoolExecutor));
        unconf.shutdown();

        ThreadPoolExecutor cached = (ThreadPoolExecutor) Executors.newCachedThreadPool(tf);
        System.out.println("cached core=" + cached.getCorePoolSize() + " max=" + (cached.getMaximumPoolSize() == Integer.MAX_VALUE)
            + " keepAlive=" + cached.getKeepAliveTime(TimeUnit.SECONDS) + " queue=" + cached.getQueue().getClass().getSimpleName());
        final CyclicBarrier barrier = new CyclicBarrier(4);
        List<Future<Integer>> res = new ArrayList<Future<Integer>>();
        for (int i = 0; i < 4; i++) {
            final int n = i;
            res.add(cached.submit(new Callable<Integer>() {
                public Integer call() throws Exception { barrier.await(); return n * 10; }
            }));
        }
        int sum = 0;
        for (Future<Integer> f : res) sum += f.get();
        System.out.println("cached sum=" + sum + " largest=" + cached.getLargestPoolSize());
        cached.setKeepAliveTime(50, TimeUnit.MILLISECONDS);
        cached.shutdown();
        System.out.println("cached terminated=" + cached.awaitTermination(5, TimeUnit.SECONDS));

        ThreadPoolExecutor fixed = new ThreadPoolExecutor(2, 4, 1, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        try { fixed.setCorePoolSize(-1); } catch (IllegalArgumentException e) { System.out.println("setCore(-1): " + e); }
        try { fixed.setMaximumPoolSize(1); } catch (IllegalArgumentException e) { System.out.println("setMax(1): " + e); }
        try { fixed.allowCoreThreadTimeOut(true); fixed.setKeepAliveTime(0, TimeUnit.SECONDS); }
        catch (IllegalArgumentException e) { System.out.println("keepAlive 0 with core timeout: " + e.getMessage()); }
        System.out.println("prestart=" + fixed.prestartAllCoreThreads() + " pool=" + fixed.getPoolSize());
        fixed.shutdown();
        fixed.awaitTermination(5, TimeUnit.SECONDS);
        try { new ThreadPoolExecutor(3, 2, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>()); }
        catch (IllegalArgumentException e) { System.out.println("core>max: " + e); }
        try { new ThreadPoolExecutor(1, 2, 0, TimeUnit.SECONDS, null); }
        catch (NullPointerException e) { System.out.println("null queue: " + e.getClass().getName()); }

        // hooks
        final List<String> hooks = Collections.synchronizedList(new ArrayList<String>());
        ThreadPoolExecutor hooked = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>()) {
            protected void beforeExecute(Thread t, Runnable r) { hooks.add("before " + r); }
            protected void afterExecute(Runnable r, Throwable t) { hooks.add("after " + r + " t=" + t); }
            protected void terminated() { hooks.add("terminated"); }
        };
        final CountDownLatch uncaught = new CountDownLatch(1);
        final List<String> seen = Collections.synchronizedList(new ArrayList<String>());
        Thread.setDefaultUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
                seen.add("uncaught " + e + " in " + t.getName().startsWith("pool-"));
                uncaught.countDown();
            }
        });
        hooked.execute(new Job("h1", null, hooks));
        hooked.execute(new Runnable() {
            public void run() { throw new IllegalStateException("hook boom"); }
            public String toString() { return "Thrower"; }
        });
        hooked.shutdown();
        System.out.println("hooked terminated=" + hooked.awaitTermination(5, TimeUnit.SECONDS));
        uncaught.await();
        Thread.setDefaultUncaughtExceptionHandler(null);
        System.out.println(hooks);
        System.out.println(seen);
    }


    static void scheduled() throws Exception {
        System.out.println("== scheduled");
        ScheduledThreadPoolExecutor stpe = new ScheduledThreadPoolExecutor(2);
        final AtomicInteger rate = new AtomicInteger();
        final AtomicInteger delay = new AtomicInteger();
        final CountDownLatch fiveRate = new CountDownLatch(5);
        final CountDownLatch threeDelay = new CountDownLatch(3);
        ScheduledFuture<?> r = stpe.scheduleAtFixedRate(new Runnable() {
            public void run() { rate.incrementAndGet(); fiveRate.countDown(); }
        }, 0, 10, TimeUnit.MILLISECONDS);
        ScheduledFuture<?> d = stpe.scheduleWithFixedDelay(new Runnable() {
            public void run() { delay.incrementAndGet(); threeDelay.countDown(); }
        }, 5, 10, TimeUnit.MILLISECONDS);
        fiveRate.await();
        threeDelay.await();
        System.out.println("cancel rate=" + r.cancel(false) + " again=" + r.cancel(false) + " cancelled=" + r.isCancelled() + " done=" + r.isDone());
        System.out.println("cancel delay=" + d.cancel(true));
        try { r.get(); } catch (CancellationException e) { System.out.println("get on cancelled: " + e.getClass().getSimpleName()); }
        System.out.println("rate>=5 " + (rate.get() >= 5) + " delay>=3 " + (delay.get() >= 3));

        ScheduledFuture<String> one = stpe.schedule(new Callable<String>() {
            public String call() { return "once"; }
        }, 20, TimeUnit.MILLISECONDS);
        System.out.println("schedule callable=" + one.get() + " delay<=0 " + (one.getDelay(TimeUnit.MILLISECONDS) <= 0));

        // periodic task that throws stops being rescheduled
        final AtomicInteger runs = new AtomicInteger();
        ScheduledFuture<?> failing = stpe.scheduleAtFixedRate(new Runnable() {
            public void run() { if (runs.incrementAndGet() == 2) throw new UnsupportedOperationException("stop at 2"); }
        }, 0, 5, TimeUnit.MILLISECONDS);
        try { failing.get(); } catch (ExecutionException e) { System.out.println("periodic failure: " + e.getCause() + " runs=" + runs.get()); }

        // removeOnCancel
        ScheduledFuture<?> far1 = stpe.schedule(new Job("far1", null, new ArrayList<String>()), 1, TimeUnit.HOURS);
        ScheduledFuture<?> far2 = stpe.schedule(new Job("far2", null, new ArrayList<String>()), 2, TimeUnit.HOURS);
        System.out.println("removeOnCancel=" + stpe.getRemoveOnCancelPolicy() + " queue=" + stpe.getQueue().size());
        far1.cancel(false);
        System.out.println("after cancel queue=" + stpe.getQueue().size());
        stpe.setRemoveOnCancelPolicy(true);
        far2.cancel(false);
        System.out.println("with removeOnCancel queue=" + stpe.getQueue().size());
        stpe.purge();
        System.out.println("after purge queue=" + stpe.getQueue().size());

        // delayed tasks after shutdown: kept by default, periodic dropped
        ScheduledFuture<?> later = stpe.schedule(new Runnable() { public void run() { System.out.println("delayed ran after shutdown"); } }, 50, TimeUnit.MILLISECONDS);
        ScheduledFuture<?> per = stpe.scheduleAtFixedRate(new Runnable() { public void run() { } }, 1, 1, TimeUnit.HOURS);
        System.out.println("policies: delayed=" + stpe.getExecuteExistingDelayedTasksAfterShutdownPolicy()
            + " periodic=" + stpe.getContinueExistingPeriodicTasksAfterShutdownPolicy());
        stpe.shutdown();
        System.out.println("periodic cancelled on shutdown=" + per.isCancelled());
        System.out.println("terminated=" + stpe.awaitTermination(10, TimeUnit.SECONDS) + " later done=" + later.isDone());
        try {
            stpe.schedule(new Job("x", null, new ArrayList<String>()), 1, TimeUnit.SECONDS);
        } catch (RejectedExecutionException e) {
            System.out.println("schedule after shutdown: " + e.getClass().getSimpleName());
        }

        ScheduledExecutorService ses = Executors.newSingleThreadScheduledExecutor();
        try { ses.scheduleAtFixedRate(new Job("z", null, null), 0, 0, TimeUnit.SECONDS); }
        catch (IllegalArgumentException e) { System.out.println("zero period: " + e); }
        try { ses.schedule((Runnable) null, 1, TimeUnit.SECONDS); }
        catch (NullPointerException e) { System.out.println("null task: " + e.getClass().getSimpleName()); }
        ses.shutdownNow();
    }

    static void completionService() throws Exception {
        System.out.println("== completion service");
        ExecutorService ex = Executors.newFixedThreadPool(3);
        CompletionService<Integer> cs = new ExecutorCompletionService<Integer>(ex);
        final CountDownLatch[] gates = new CountDownLatch[4];
        for (int i = 0; i < 4; i++) gates[i] = new CountDownLatch(1);
        for (int i = 0; i < 4; i++) {
            final int n = i;
            cs.submit(new Callable<Integer>() {
                public Integer call() throws Exception { gates[n].await(); return n; }
            });
        }
        System.out.println("poll empty=" + cs.poll());
        int[] release = {2, 0, 3, 1};
        for (int n : release) {
            gates[n].countDown();
            System.out.print(cs.take().get() + " ");
        }
        System.out.println();
        System.out.println("timed poll=" + cs.poll(20, TimeUnit.MILLISECONDS));
        ex.shutdown();
        ex.awaitTermination(5, TimeUnit.SECONDS);
    }

    public static void main(String[] args) throws Exception {
        rejection();
        shutdownNow();
        invokeAllAny();
        singleAndCached();
        scheduled();
        completionService();
        System.out.println("end");
    }
}
