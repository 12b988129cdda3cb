import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A job server sizes its worker pool, and the test drives the pool's edges: each rejection handler
// with a saturated pool, core threads that time out, the tasks shutdownNow hands back, the hooks
// around every task and the way a task's failure reaches Future.get and afterExecute.
public class Main {
    static String tail(Object o) {
        String s = String.valueOf(o);
        int at = s.indexOf('[');
        return at < 0 ? s : s.substring(at);
    }

    static final class Named implements Runnable {
        final String name;
        final List<String> log;
        Named(String name, List<String> log) { this.name = name; this.log = log; }
        public void run() { log.add(name + "@" + (Thread.currentThread().getName().startsWith("caller") ? "caller" : "pool")); }
        public String toString() { return "Named(" + name + ")"; }
    }

    // A pool of one thread held by a gate task, with a queue of one slot: the third task is refused.
    static void policy(String label, RejectedExecutionHandler handler) throws Exception {
        CountDownLatch gate = new CountDownLatch(1);
        CountDownLatch started = new CountDownLatch(1);
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 1, 0L, TimeUnit.MILLISECONDS,
                new ArrayBlockingQueue<>(1), handler);
        pool.execute(() -> { started.countDown(); try { gate.await(); } catch (InterruptedException e) { } });
        started.await();
        pool.execute(new Named("queued", log));
        String outcome;
        try {
            pool.execute(new Named("extra", log));
            outcome = "accepted";
        } catch (RejectedExecutionException e) {
            String m = e.getMessage();
            outcome = "rejected: " + m.substring(0, m.indexOf(" rejected from")) + " " + tail(m);
        }
        gate.countDown();
        pool.shutdown();
        System.out.println(label + " awaitTermination=" + pool.awaitTermination(10, TimeUnit.SECONDS));
        List<String> sorted = new ArrayList<>(log);
        Collections.sort(sorted);
        System.out.println("  " + outcome + " ran=" + sorted + " completed=" + pool.getCompletedTaskCount());
    }

    static void policies() throws Exception {
        policy("abort", new ThreadPoolExecutor.AbortPolicy());
        Thread caller = new Thread(() -> {
            try { policy("callerRuns", new ThreadPoolExecutor.CallerRunsPolicy()); } catch (Exception e) { throw new RuntimeException(e); }
        }, "caller-thread");
        caller.start();
        caller.join();
        policy("discard", new ThreadPoolExecutor.DiscardPolicy());
        policy("discardOldest", new ThreadPoolExecutor.DiscardOldestPolicy());

        // After shutdown every policy refuses in its own way: the caller-runs and discard-oldest
        // policies drop the task silently.
        RejectedExecutionHandler[] handlers = { new ThreadPoolExecutor.AbortPolicy(),
                new ThreadPoolExecutor.CallerRunsPolicy(), new ThreadPoolExecutor.DiscardPolicy(),
                new ThreadPoolExecutor.DiscardOldestPolicy() };
        for (RejectedExecutionHandler h : handlers) {
            ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 1, 0L, TimeUnit.SECONDS, new LinkedBlockingQueue<>(), h);
            pool.shutdown();
            AtomicBoolean ran = new AtomicBoolean();
            String r;
            try {
                pool.execute(() -> ran.set(true));
                r = "no exception";
            } catch (RejectedExecutionException e) {
                r = "rejected";
            }
            System.out.println("after shutdown " + h.getClass().getSimpleName() + ": " + r + " ran=" + ran.get()
                    + " " + tail(pool));
        }
    }

    // A core size above the maximum is refused only by later releases: the cases stay inside it.
    static void arguments() {
        Object[][] cases = {
            { -1, 1, 1L }, { 2, 1, 1L }, { 0, 0, 1L }, { 1, 1, -1L },
        };
        for (Object[] c : cases) {
            try {
                new ThreadPoolExecutor((Integer) c[0], (Integer) c[1], (Long) c[2], TimeUnit.SECONDS, new SynchronousQueue<>());
                System.out.println("ctor " + Arrays.toString(c) + " ok");
            } catch (IllegalArgumentException e) {
                System.out.println("ctor " + Arrays.toString(c) + " " + e);
            }
        }
        try {
            new ThreadPoolExecutor(1, 1, 1L, TimeUnit.SECONDS, null);
        } catch (NullPointerException e) {
            System.out.println("null queue NPE");
        }
        ThreadPoolExecutor pool = new ThreadPoolExecutor(2, 4, 0L, TimeUnit.SECONDS, new LinkedBlockingQueue<>());
        try {
            pool.allowCoreThreadTimeOut(true);
        } catch (IllegalArgumentException e) {
            System.out.println("allowCoreThreadTimeOut: " + e.getMessage());
        }
        for (int[] sizes : new int[][] { { 3, 0 }, { -1, 0 }, { 0, 1 }, { 0, 0 } }) {
            try {
                if (sizes[1] == 0) pool.setCorePoolSize(sizes[0]); else pool.setMaximumPoolSize(sizes[0]);
                System.out.println("set " + Arrays.toString(sizes) + " core=" + pool.getCorePoolSize() + " max=" + pool.getMaximumPoolSize());
            } catch (IllegalArgumentException e) {
                System.out.println("set " + Arrays.toString(sizes) + " " + e);
            }
        }
        try {
            pool.setKeepAliveTime(0, TimeUnit.SECONDS);
            pool.allowCoreThreadTimeOut(true);
        } catch (IllegalArgumentException e) {
            System.out.println("keepAlive 0 + timeout: " + e.getMessage());
        }
        pool.shutdown();
    }

    static void coreTimeout() throws Exception {
        ThreadPoolExecutor pool = new ThreadPoolExecutor(3, 3, 50L, TimeUnit.MILLISECONDS, new LinkedBlockingQueue<>());
        System.out.println("prestart=" + pool.prestartAllCoreThreads() + " pool=" + pool.getPoolSize()
                + " again=" + pool.prestartAllCoreThreads() + " core=" + pool.prestartCoreThread());
        pool.allowCoreThreadTimeOut(true);
        System.out.println("allows=" + pool.allowsCoreThreadTimeOut());
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(10);
        while (pool.getPoolSize() > 0 && System.nanoTime() < deadline) Thread.sleep(10);
        System.out.println("after idle pool=" + pool.getPoolSize() + " largest=" + pool.getLargestPoolSize()
                + " terminated=" + pool.isTerminated());
        Future<Integer> f = pool.submit(() -> 6 * 7);
        System.out.println("new work=" + f.get());
        pool.shutdown();
        System.out.println("terminated=" + pool.awaitTermination(10, TimeUnit.SECONDS));
    }

    static void shutdownNowList() throws Exception {
        ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 1, 0L, TimeUnit.SECONDS, new LinkedBlockingQueue<>());
        CountDownLatch started = new CountDownLatch(1);
        AtomicReference<String> blockerEnd = new AtomicReference<>();
        pool.execute(() -> {
            started.countDown();
            try { Thread.sleep(60_000); blockerEnd.set("slept"); }
            catch (InterruptedException e) { blockerEnd.set("interrupted, flag=" + Thread.currentThread().isInterrupted()); }
        });
        started.await();
        List<Runnable> plain = new ArrayList<>();
        for (int i = 0; i < 3; i++) { Named n = new Named("n" + i, new ArrayList<>()); plain.add(n); pool.execute(n); }
        Future<String> sub = pool.submit(() -> "never");
        List<Runnable> back = pool.shutdownNow();
        System.out.println("shutdownNow returned " + back.size() + " same order=" + back.subList(0, 3).equals(plain)
                + " last is future=" + (back.get(3) == sub) + " queue now=" + pool.getQueue().size());
        System.out.println("isShutdown=" + pool.isShutdown() + " awaitTermination=" + pool.awaitTermination(10, TimeUnit.SECONDS)
                + " blocker=" + blockerEnd.get() + " sub done=" + sub.isDone());
        try {
            sub.get(50, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("unrun future times out: " + e.getMessage());
        }
        System.out.println("second shutdownNow=" + pool.shutdownNow());
        ThreadPoolExecutor idle = new ThreadPoolExecutor(1, 1, 0L, TimeUnit.SECONDS, new LinkedBlockingQueue<>());
        System.out.println("awaitTermination of running pool=" + idle.awaitTermination(20, TimeUnit.MILLISECONDS)
                + " terminating=" + idle.isTerminating());
        idle.shutdown();
        System.out.println("awaitTermination after shutdown=" + idle.awaitTermination(1, TimeUnit.SECONDS)
                + " terminating=" + idle.isTerminating());
    }

    static final class HookPool extends ThreadPoolExecutor {
        final List<String> events = Collections.synchronizedList(new ArrayList<>());
        HookPool() { super(1, 1, 0L, TimeUnit.SECONDS, new LinkedBlockingQueue<>()); }
        @Override protected void beforeExecute(Thread t, Runnable r) { events.add("before " + kind(r)); }
        @Override protected void afterExecute(Runnable r, Throwable t) {
            String extra = "";
            if (t == null && r instanceof Future<?> && ((Future<?>) r).isDone()) {
                try { ((Future<?>) r).get(); extra = " future ok"; }
                catch (ExecutionException e) { extra = " future failed " + e.getCause(); }
                catch (CancellationException e) { extra = " future cancelled"; }
                catch (InterruptedException e) { extra = " interrupted"; }
            }
            events.add("after " + kind(r) + " t=" + t + extra);
        }
        @Override protected void terminated() { events.add("terminated"); }
        static String kind(Runnable r) { return r instanceof FutureTask ? "future" : "runnable"; }
    }

    static void hooksAndFailures() throws Exception {
        HookPool pool = new HookPool();
        Thread.UncaughtExceptionHandler[] seen = new Thread.UncaughtExceptionHandler[1];
        List<String> uncaught = Collections.synchronizedList(new ArrayList<>());
        pool.setThreadFactory(r -> {
            Thread t = new Thread(r, "hook-worker");
            t.setUncaughtExceptionHandler((th, e) -> uncaught.add(th.getName() + " " + e));
            return t;
        });
        pool.execute(() -> { throw new IllegalStateException("plain failure"); });
        Future<?> f1 = pool.submit(() -> { throw new UnsupportedOperationException("submitted failure"); });
        Future<Integer> f2 = pool.submit(() -> { throw new java.io.IOException("checked"); });
        Future<String> f3 = pool.submit(() -> "fine");
        Future<?> f4 = pool.submit(() -> { throw new StackOverflowError("error kind"); });
        Future<String> f5 = pool.submit(() -> { }, "given result");
        for (Future<?> f : Arrays.asList(f1, f2, f3, f4, f5)) {
            try {
                System.out.println("get=" + f.get());
            } catch (ExecutionException e) {
                System.out.println("ExecutionException message=" + e.getMessage() + " cause=" + e.getCause().getClass().getName());
            }
        }
        pool.shutdown();
        pool.awaitTermination(10, TimeUnit.SECONDS);
        // A worker killed by the plain failure is replaced, and a submit racing with that may start
        // its own worker with its task first, so the order of the hooks' lines is not fixed: sorted.
        List<String> events = new ArrayList<>(pool.events);
        Collections.sort(events);
        for (String ev : events) System.out.println("  " + ev);
        System.out.println("uncaught=" + uncaught + " completed=" + pool.getCompletedTaskCount() + " tasks=" + pool.getTaskCount());
    }

    public static void main(String[] args) throws Exception {
        policies();
        arguments();
        coreTimeout();
        shutdownNowList();
        hooksAndFailures();
    }
}
