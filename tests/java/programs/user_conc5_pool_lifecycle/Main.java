import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A thread pool as a service uses it: workers that die of a task's exception are replaced, the hooks
// see every task, the counters add up after a shutdown, rejected work goes to the handler, timed-out
// core threads leave, and scheduled work stops at its first failure.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static String mask(String s) { return s.replaceAll("@[0-9a-f]+", "@X"); }

    static void workerReplacement() throws Exception {
        List<String> deaths = Collections.synchronizedList(new ArrayList<String>());
        AtomicInteger made = new AtomicInteger();
        List<Thread> threads = Collections.synchronizedList(new ArrayList<Thread>());
        ThreadFactory f = r -> {
            Thread t = new Thread(r, "svc-" + made.incrementAndGet());
            threads.add(t);
            t.setUncaughtExceptionHandler((th, e) -> deaths.add(th.getName() + " died of " + e.getMessage()));
            return t;
        };
        List<String> hooks = Collections.synchronizedList(new ArrayList<String>());
        ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 1, 0L, TimeUnit.MILLISECONDS, new LinkedBlockingQueue<Runnable>(), f) {
            @Override protected void beforeExecute(Thread t, Runnable r) { hooks.add("before on " + t.getName()); }
            @Override protected void afterExecute(Runnable r, Throwable t) {
                hooks.add("after " + (t == null ? "ok" : t.getMessage()));
            }
            @Override protected void terminated() { hooks.add("terminated"); }
        };
        pool.execute(() -> { throw new IllegalStateException("first"); });
        pool.execute(() -> { throw new IllegalStateException("second"); });
        Future<String> last = pool.submit(() -> Thread.currentThread().getName());
        p("last ran on " + last.get());
        Future<?> failed = pool.submit(() -> { throw new IllegalStateException("submitted"); });
        try { failed.get(); } catch (ExecutionException e) { p("submitted failure " + e.getCause().getMessage()); }
        pool.shutdown();
        p("terminated " + pool.awaitTermination(20, TimeUnit.SECONDS));
        synchronized (threads) {
            for (Thread t : threads) t.join(20000);
        }
        Collections.sort(deaths);
        p("deaths " + deaths);
        p("hooks " + hooks);
        p("threads made " + made.get() + ", completed " + pool.getCompletedTaskCount() + ", tasks " + pool.getTaskCount()
          + ", largest " + pool.getLargestPoolSize() + ", size " + pool.getPoolSize());
        p(mask(pool.toString()));
    }

    static void rejections() throws Exception {
        List<String> log = new ArrayList<>();
        RejectedExecutionHandler[] handlers = {
            new ThreadPoolExecutor.AbortPolicy(), new ThreadPoolExecutor.DiscardPolicy(),
            new ThreadPoolExecutor.DiscardOldestPolicy(), new ThreadPoolExecutor.CallerRunsPolicy() };
        for (RejectedExecutionHandler h : handlers) {
            ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 1, 1, TimeUnit.SECONDS, new ArrayBlockingQueue<Runnable>(1), h);
            CountDownLatch release = new CountDownLatch(1);
            Runnable blocker = () -> { try { release.await(); } catch (InterruptedException e) { } };
            CountDownLatch running = new CountDownLatch(1);
            pool.execute(() -> { running.countDown(); blocker.run(); });
            running.await();
            List<String> ran = Collections.synchronizedList(new ArrayList<String>());
            pool.execute(() -> ran.add("queued"));
            String name = h.getClass().getSimpleName();
            try {
                pool.execute(() -> ran.add("extra on " + (Thread.currentThread().getName().equals("main") ? "caller" : "worker")));
                log.add(name + " accepted");
            } catch (RejectedExecutionException e) {
                log.add(name + " rejected: " + mask(e.getMessage()).replaceAll("Main\\$\\$Lambda[^ ]*", "LAMBDA"));
            }
            p(name + " queue " + pool.getQueue().size());
            release.countDown();
            pool.shutdown();
            pool.awaitTermination(20, TimeUnit.SECONDS);
            Collections.sort(ran);
            log.add(name + " ran " + ran);
        }
        for (String s : log) p(s);
        ThreadPoolExecutor down = new ThreadPoolExecutor(1, 1, 1, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        down.shutdown();
        try {
            down.execute(() -> { });
        } catch (RejectedExecutionException e) {
            p("after shutdown: " + mask(e.getMessage()).replaceAll("Main\\$\\$Lambda[^ ]*", "LAMBDA"));
        }
    }

    static void coreTimeout() throws Exception {
        ThreadPoolExecutor pool = new ThreadPoolExecutor(2, 4, 50, TimeUnit.MILLISECONDS, new SynchronousQueue<Runnable>());
        try {
            pool.allowCoreThreadTimeOut(false);
            new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>()).allowCoreThreadTimeOut(true);
        } catch (IllegalArgumentException e) {
            p("zero keep-alive: " + e.getMessage());
        }
        CountDownLatch go = new CountDownLatch(1);
        CountDownLatch all = new CountDownLatch(4);
        for (int i = 0; i < 4; i++) pool.execute(() -> { all.countDown(); try { go.await(); } catch (InterruptedException e) { } });
        all.await();
        p("grown to " + pool.getPoolSize() + " active " + pool.getActiveCount());
        go.countDown();
        long end = System.nanoTime() + TimeUnit.SECONDS.toNanos(20);
        while (pool.getPoolSize() > 2 && System.nanoTime() < end) Thread.sleep(10);
        p("back to core " + pool.getPoolSize());
        pool.allowCoreThreadTimeOut(true);
        while (pool.getPoolSize() > 0 && System.nanoTime() < end) Thread.sleep(10);
        p("core timed out " + pool.getPoolSize() + ", allows " + pool.allowsCoreThreadTimeOut());
        p("runs again " + pool.submit(() -> 7).get() + " size " + (pool.getPoolSize() <= 1));
        p("prestart " + pool.prestartAllCoreThreads());
        pool.shutdown();
        p("terminated " + pool.awaitTermination(20, TimeUnit.SECONDS) + " size " + pool.getPoolSize());
    }

    static void scheduledFailures() throws Exception {
        ScheduledThreadPoolExecutor ses = new ScheduledThreadPoolExecutor(1);
        AtomicInteger runs = new AtomicInteger();
        ScheduledFuture<?> periodic = ses.scheduleAtFixedRate(() -> {
            if (runs.incrementAndGet() == 3) throw new IllegalArgumentException("third run");
        }, 0, 5, TimeUnit.MILLISECONDS);
        try {
            periodic.get(20, TimeUnit.SECONDS);
        } catch (ExecutionException e) {
            p("periodic stopped: " + e.getCause() + " after " + runs.get() + " runs, done " + periodic.isDone()
              + " cancelled " + periodic.isCancelled());
        }
        Thread.sleep(30);
        p("no more runs " + runs.get());
        ses.setRemoveOnCancelPolicy(true);
        ScheduledFuture<?> far = ses.schedule(() -> { }, 1, TimeUnit.HOURS);
        ScheduledFuture<?> far2 = ses.scheduleWithFixedDelay(() -> { }, 1, 1, TimeUnit.HOURS);
        p("queued " + ses.getQueue().size());
        p("cancel " + far.cancel(false) + " again " + far.cancel(true) + ", queued " + ses.getQueue().size());
        try { far.get(); } catch (CancellationException e) { p("get of cancelled: " + e.getClass().getSimpleName()); }
        p("delay sign " + Long.signum(far2.getDelay(TimeUnit.MINUTES)) + ", compare " + Integer.signum(far.compareTo(far2)));
        ses.setContinueExistingPeriodicTasksAfterShutdownPolicy(false);
        ses.shutdown();
        p("terminated " + ses.awaitTermination(20, TimeUnit.SECONDS) + ", periodic cancelled " + far2.isCancelled());
        List<Runnable> none = ses.shutdownNow();
        p("shutdownNow after termination " + none.size());
    }

    public static void main(String[] args) throws Exception {
        p("-- worker replacement");
        workerReplacement();
        p("-- rejections");
        rejections();
        p("-- core time-out");
        coreTimeout();
        p("-- scheduled failures");
        scheduledFailures();
    }
}
