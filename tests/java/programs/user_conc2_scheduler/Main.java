import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

/** A small job scheduler: a named thread factory, pool hooks, statistics and completion order. */
public class Main {
    static final class NamedFactory implements ThreadFactory {
        private final String prefix;
        private final int priority;
        private final AtomicInteger seq = new AtomicInteger();
        final List<String> made = Collections.synchronizedList(new ArrayList<String>());
        NamedFactory(String prefix, int priority) { this.prefix = prefix; this.priority = priority; }
        public Thread newThread(Runnable r) {
            Thread t = new Thread(r, prefix + "-" + seq.incrementAndGet());
            t.setPriority(priority);
            t.setDaemon(false);
            made.add(t.getName() + "/p" + t.getPriority());
            return t;
        }
    }

    static final class AuditedScheduler extends ScheduledThreadPoolExecutor {
        final AtomicInteger before = new AtomicInteger();
        final AtomicInteger after = new AtomicInteger();
        final List<String> failures = Collections.synchronizedList(new ArrayList<String>());
        final CountDownLatch terminatedLatch = new CountDownLatch(1);
        volatile String terminatedBy;
        AuditedScheduler(int core, ThreadFactory f) { super(core, f); }
        @Override protected void beforeExecute(Thread t, Runnable r) {
            before.incrementAndGet();
            if (!t.getName().startsWith("sched-")) failures.add("foreign thread " + t.getName());
            super.beforeExecute(t, r);
        }
        @Override protected void afterExecute(Runnable r, Throwable t) {
            super.afterExecute(r, t);
            after.incrementAndGet();
            // a scheduled task hands its failure over through its future
            if (t == null && r instanceof Future<?> && ((Future<?>) r).isDone()) {
                try {
                    ((Future<?>) r).get();
                } catch (ExecutionException e) {
                    failures.add("task failed: " + e.getCause());
                } catch (CancellationException e) {
                    // a cancelled periodic task may still pass through here once; not a failure
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            }
        }
        @Override protected void terminated() {
            terminatedBy = isTerminating() + "/" + isTerminated();
            super.terminated();
            terminatedLatch.countDown();
        }
    }

    static void scheduler() throws Exception {
        System.out.println("== scheduler");
        NamedFactory factory = new NamedFactory("sched", Thread.NORM_PRIORITY + 2);
        AuditedScheduler s = new AuditedScheduler(2, factory);
        System.out.println("core=" + s.getCorePoolSize() + " max=" + s.getMaximumPoolSize()
                + " queue=" + s.getQueue().getClass().getSimpleName());
        System.out.println("policies: continueAfterShutdown=" + s.getContinueExistingPeriodicTasksAfterShutdownPolicy()
                + " executeDelayedAfterShutdown=" + s.getExecuteExistingDelayedTasksAfterShutdownPolicy()
                + " removeOnCancel=" + s.getRemoveOnCancelPolicy());

        final CountDownLatch ticks = new CountDownLatch(3);
        final AtomicInteger tickCount = new AtomicInteger();
        ScheduledFuture<?> periodic = s.scheduleAtFixedRate(new Runnable() {
            public void run() { tickCount.incrementAndGet(); ticks.countDown(); }
        }, 0, 5, TimeUnit.MILLISECONDS);
        ScheduledFuture<String> delayed = s.schedule(new Callable<String>() {
            public String call() { return "report from " + Thread.currentThread().getName().substring(0, 6); }
        }, 20, TimeUnit.MILLISECONDS);
        ScheduledFuture<?> failing = s.schedule(new Runnable() {
            public void run() { throw new IllegalStateException("disk full"); }
        }, 1, TimeUnit.MILLISECONDS);
        ScheduledFuture<?> never = s.schedule(new Runnable() { public void run() { } }, 1, TimeUnit.HOURS);

        System.out.println("delayed: " + delayed.get(10, TimeUnit.SECONDS));
        try {
            failing.get();
        } catch (ExecutionException e) {
            System.out.println("failing: " + e.getCause() + " / " + e.getMessage());
        }
        ticks.await();
        System.out.println("periodic cancel=" + periodic.cancel(false) + " isCancelled=" + periodic.isCancelled()
                + " isDone=" + periodic.isDone());
        try {
            periodic.get();
        } catch (CancellationException e) {
            System.out.println("periodic get: " + e.getClass().getName());
        }
        System.out.println("never delay positive=" + (never.getDelay(TimeUnit.MINUTES) > 50)
                + " compare=" + Integer.signum(never.compareTo(delayed)));
        System.out.println("never cancel=" + never.cancel(true) + " queued=" + s.getQueue().contains(never));
        s.setRemoveOnCancelPolicy(true);
        ScheduledFuture<?> later = s.schedule(new Runnable() { public void run() { } }, 1, TimeUnit.HOURS);
        System.out.println("with removeOnCancel: queued=" + s.getQueue().contains(later)
                + " cancel=" + later.cancel(false) + " queued=" + s.getQueue().contains(later));

        s.shutdown();
        System.out.println("awaited=" + s.awaitTermination(10, TimeUnit.SECONDS));
        s.terminatedLatch.await();
        System.out.println("terminated hook saw " + s.terminatedBy);
        System.out.println("largest pool=" + s.getLargestPoolSize() + " pool now=" + s.getPoolSize());
        System.out.println("hooks balanced=" + (s.before.get() == s.after.get())
                + " completed==before: " + (s.getCompletedTaskCount() == s.before.get()));
        System.out.println("ticks>=3: " + (tickCount.get() >= 3));
        System.out.println("failures=" + s.failures);
        System.out.println("threads made=" + factory.made);
        try {
            s.schedule(new Runnable() { public void run() { } }, 1, TimeUnit.SECONDS);
        } catch (RejectedExecutionException e) {
            System.out.println("after shutdown: " + e.getClass().getSimpleName());
        }
    }

    static void runtimeRejection() throws Exception {
        System.out.println("== rejection handler swapped at run time");
        final CountDownLatch gate = new CountDownLatch(1);
        final CountDownLatch started = new CountDownLatch(1);
        ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 1, 1, TimeUnit.SECONDS,
                new ArrayBlockingQueue<Runnable>(1), new NamedFactory("worker", Thread.MIN_PRIORITY));
        pool.execute(new Runnable() {
            public void run() {
                started.countDown();
                try { gate.await(); } catch (InterruptedException e) { }
            }
        });
        started.await();
        pool.execute(new Runnable() { public void run() { } });
        final List<String> rejected = new ArrayList<String>();
        System.out.println("default handler: " + pool.getRejectedExecutionHandler().getClass().getName());
        try {
            pool.execute(new Runnable() { public String toString() { return "first overflow"; } public void run() { } });
        } catch (RejectedExecutionException e) {
            System.out.println("abort: rejected=" + (e.getMessage().startsWith("Task first overflow rejected from ")));
        }
        pool.setRejectedExecutionHandler(new RejectedExecutionHandler() {
            public void rejectedExecution(Runnable r, ThreadPoolExecutor executor) {
                rejected.add(r + " active=" + executor.getActiveCount() + " queued=" + executor.getQueue().size());
            }
        });
        pool.execute(new Runnable() { public String toString() { return "second overflow"; } public void run() { } });
        System.out.println("custom: " + rejected);
        try {
            pool.setRejectedExecutionHandler(null);
        } catch (NullPointerException e) {
            System.out.println("null handler: NullPointerException");
        }
        try {
            pool.setCorePoolSize(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative core: IllegalArgumentException");
        }
        try {
            pool.setMaximumPoolSize(0);
        } catch (IllegalArgumentException e) {
            System.out.println("zero max: IllegalArgumentException");
        }
        try {
            pool.allowCoreThreadTimeOut(true);
            System.out.println("allowsCoreThreadTimeOut=" + pool.allowsCoreThreadTimeOut());
            pool.setKeepAliveTime(0, TimeUnit.SECONDS);
        } catch (IllegalArgumentException e) {
            System.out.println("zero keep-alive with core time-out: " + e.getMessage());
        }
        System.out.println("keepAlive ms=" + pool.getKeepAliveTime(TimeUnit.MILLISECONDS));
        gate.countDown();
        // with core threads allowed to time out, an idle pool empties itself
        while (pool.getPoolSize() > 0 || pool.getActiveCount() > 0) Thread.sleep(5);
        System.out.println("after idle: pool=" + pool.getPoolSize() + " largest=" + pool.getLargestPoolSize()
                + " completed=" + pool.getCompletedTaskCount() + " tasks=" + pool.getTaskCount());
        pool.execute(new Runnable() { public void run() { } });
        pool.shutdown();
        pool.awaitTermination(10, TimeUnit.SECONDS);
        System.out.println("restarted and ended: completed=" + pool.getCompletedTaskCount()
                + " terminated=" + pool.isTerminated());
        System.out.println("prestart after shutdown=" + pool.prestartCoreThread() + " all=" + pool.prestartAllCoreThreads());
    }

    /** A FutureTask that reports how it ended and lets a caller complete it by hand. */
    static final class TrackedTask<V> extends FutureTask<V> {
        final String name;
        final List<String> log;
        TrackedTask(String name, Callable<V> c, List<String> log) { super(c); this.name = name; this.log = log; }
        @Override protected void done() {
            String how = isCancelled() ? "cancelled" : "finished";
            log.add(name + " done(" + how + ")");
        }
        void complete(V v) { set(v); }
        void fail(Throwable t) { setException(t); }
        boolean runOnce() { return runAndReset(); }
    }

    static void futureTasks() throws Exception {
        System.out.println("== FutureTask subclasses");
        List<String> log = new ArrayList<String>();
        Callable<Integer> slow = new Callable<Integer>() {
            public Integer call() { return 42; }
        };
        TrackedTask<Integer> a = new TrackedTask<Integer>("a", slow, log);
        a.complete(7);
        a.run();
        a.complete(8);
        System.out.println("a=" + a.get() + " done=" + a.isDone());
        TrackedTask<Integer> b = new TrackedTask<Integer>("b", slow, log);
        b.fail(new java.io.IOException("socket closed"));
        try {
            b.get();
        } catch (ExecutionException e) {
            System.out.println("b: " + e.getMessage());
        }
        TrackedTask<Integer> c = new TrackedTask<Integer>("c", slow, log);
        System.out.println("c runAndReset=" + c.runOnce() + " done=" + c.isDone() + " runAndReset=" + c.runOnce());
        c.run();
        System.out.println("c=" + c.get() + " reset after done=" + c.runOnce());
        TrackedTask<Integer> d = new TrackedTask<Integer>("d", slow, log);
        System.out.println("d cancel=" + d.cancel(false) + " again=" + d.cancel(true));
        d.complete(1);
        try {
            d.get(1, TimeUnit.MILLISECONDS);
        } catch (CancellationException e) {
            System.out.println("d: CancellationException");
        }
        TrackedTask<Integer> e = new TrackedTask<Integer>("e", slow, log);
        try {
            e.get(1, TimeUnit.MILLISECONDS);
        } catch (TimeoutException te) {
            System.out.println("e: TimeoutException " + te.getMessage());
        }
        final TrackedTask<String> f = new TrackedTask<String>("f", new Callable<String>() {
            public String call() throws Exception { throw new Exception("boom"); }
        }, log);
        Thread runner = new Thread(f, "runner");
        runner.start();
        runner.join();
        try {
            f.get();
        } catch (ExecutionException ex) {
            System.out.println("f: " + ex.getCause().getMessage());
        }
        System.out.println("log=" + log);
        FutureTask<String> withResult = new FutureTask<String>(new Runnable() { public void run() { } }, "fixed");
        withResult.run();
        System.out.println("runnable with result=" + withResult.get());
        try {
            new FutureTask<String>(null);
        } catch (NullPointerException npe) {
            System.out.println("null callable: NullPointerException");
        }
    }

    static void completionOrder() throws Exception {
        System.out.println("== completion service");
        ExecutorService pool = Executors.newFixedThreadPool(3, new NamedFactory("cs", Thread.NORM_PRIORITY));
        ExecutorCompletionService<String> ecs = new ExecutorCompletionService<String>(pool);
        // each task waits for the one before it, so they finish in a known order
        final CountDownLatch[] gates = new CountDownLatch[4];
        for (int i = 0; i < gates.length; i++) gates[i] = new CountDownLatch(1);
        final int[] order = {2, 0, 3, 1};
        Map<Future<String>, String> names = new HashMap<Future<String>, String>();
        for (int i = 0; i < 4; i++) {
            final int slot = order[i];
            final int me = i;
            Future<String> fut = ecs.submit(new Callable<String>() {
                public String call() throws Exception {
                    gates[slot].await();
                    if (me == 3) throw new IllegalArgumentException("task " + me);
                    return "task " + me;
                }
            });
            names.put(fut, "task " + me);
        }
        System.out.println("poll before any=" + (ecs.poll() == null ? "none" : "some"));
        gates[0].countDown();
        for (int k = 0; k < 4; k++) {
            Future<String> fut = ecs.take();
            String res;
            try {
                res = fut.get();
            } catch (ExecutionException e) {
                res = "failed " + e.getCause().getMessage();
            }
            System.out.println("completed #" + k + ": " + names.get(fut) + " -> " + res);
            if (k + 1 < gates.length) gates[k + 1].countDown();
        }
        System.out.println("poll timed=" + ecs.poll(5, TimeUnit.MILLISECONDS));
        pool.shutdown();
        System.out.println("terminated=" + pool.awaitTermination(10, TimeUnit.SECONDS));
    }

    public static void main(String[] args) throws Exception {
        scheduler();
        runtimeRejection();
        futureTasks();
        completionOrder();
    }
}
