import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// An admin console for a service's worker pools: it resizes them, reads their settings back, and
// reports what each rejection policy does with work that does not fit, with the texts it shows.
public class Main {
    static String strip(Object o) {
        return String.valueOf(o).replaceAll("@[0-9a-f]+", "@").replaceAll("\\$\\$Lambda\\$[0-9]+/(0x)?[0-9a-f]+", "\\$\\$Lambda");
    }

    static String attempt(Callable<?> c) {
        try {
            return "ok " + strip(c.call());
        } catch (Exception e) {
            return e.getClass().getName() + ": " + strip(e.getMessage());
        }
    }

    static final class Named implements Runnable {
        final String name;
        final List<String> log;

        Named(String name, List<String> log) {
            this.name = name;
            this.log = log;
        }

        public void run() {
            log.add(name + " on " + Thread.currentThread().getName());
        }

        public String toString() {
            return "job " + name;
        }
    }

    // A pool of one worker held busy, with a queue of one place already taken.
    static ThreadPoolExecutor full(RejectedExecutionHandler h, CountDownLatch release, List<String> log) throws InterruptedException {
        AtomicInteger n = new AtomicInteger();
        ThreadPoolExecutor p = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new ArrayBlockingQueue<Runnable>(1),
            r -> new Thread(r, "worker-" + n.incrementAndGet()), h);
        CountDownLatch started = new CountDownLatch(1);
        p.execute(() -> {
            started.countDown();
            try {
                release.await();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        });
        started.await();
        p.execute(new Named("queued", log));
        return p;
    }

    public static void main(String[] args) throws Exception {
        Thread.currentThread().setName("console");
        RejectedExecutionHandler[] policies = {
            new ThreadPoolExecutor.AbortPolicy(), new ThreadPoolExecutor.CallerRunsPolicy(),
            new ThreadPoolExecutor.DiscardPolicy(), new ThreadPoolExecutor.DiscardOldestPolicy()};
        for (RejectedExecutionHandler h : policies) {
            List<String> log = Collections.synchronizedList(new ArrayList<>());
            CountDownLatch release = new CountDownLatch(1);
            ThreadPoolExecutor p = full(h, release, log);
            String r = attempt(() -> {
                p.execute(new Named("extra", log));
                return "accepted";
            });
            String queue = strip(p.getQueue());
            release.countDown();
            p.shutdown();
            p.awaitTermination(10, TimeUnit.SECONDS);
            List<String> ran = new ArrayList<>(log);
            Collections.sort(ran);
            System.out.println(h.getClass().getSimpleName() + ": " + r + ", queue then " + queue + ", ran " + ran
                + ", completed " + p.getCompletedTaskCount());
            // once shut down, every policy but abort drops the task silently
            List<String> late = Collections.synchronizedList(new ArrayList<>());
            System.out.println("  after shutdown: " + attempt(() -> {
                p.execute(new Named("late", late));
                return "accepted";
            }) + ", ran " + late);
        }

        // submit wraps the task: the rejection names the wrapper.
        CountDownLatch release = new CountDownLatch(1);
        ThreadPoolExecutor p = full(new ThreadPoolExecutor.AbortPolicy(), release, new ArrayList<>());
        try {
            p.submit(() -> 1);
            System.out.println("submit accepted");
        } catch (RejectedExecutionException e) {
            // the wrapper's own text is left out: FutureTask has none but Object's
            String m = e.getMessage();
            System.out.println("submit rejected: names a FutureTask " + m.startsWith("Task java.util.concurrent.FutureTask@")
                + ", " + strip(m.substring(m.indexOf(" rejected from "))));
        }
        release.countDown();
        p.shutdown();
        System.out.println("await " + p.awaitTermination(10, TimeUnit.SECONDS) + " " + p.isTerminated());

        // Settings read back, and the checks on them.
        ThreadPoolExecutor q = new ThreadPoolExecutor(2, 4, 30, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        q.setMaximumPoolSize(6);
        q.setCorePoolSize(3);
        q.setKeepAliveTime(1500, TimeUnit.MILLISECONDS);
        System.out.println("core " + q.getCorePoolSize() + " max " + q.getMaximumPoolSize() + " keep alive ms "
            + q.getKeepAliveTime(TimeUnit.MILLISECONDS) + " s " + q.getKeepAliveTime(TimeUnit.SECONDS)
            + " allows core timeout " + q.allowsCoreThreadTimeOut() + " started " + q.prestartAllCoreThreads()
            + " then " + q.prestartCoreThread() + " size " + q.getPoolSize() + " largest " + q.getLargestPoolSize());
        List<String> checks = new ArrayList<>();
        checks.add("max below core: " + attempt(() -> { q.setMaximumPoolSize(2); return q.getMaximumPoolSize(); }));
        checks.add("max zero: " + attempt(() -> { q.setMaximumPoolSize(0); return q.getMaximumPoolSize(); }));
        checks.add("core negative: " + attempt(() -> { q.setCorePoolSize(-1); return q.getCorePoolSize(); }));
        checks.add("keep alive negative: " + attempt(() -> { q.setKeepAliveTime(-1, TimeUnit.SECONDS); return "set"; }));
        checks.add("keep alive zero then core timeout: " + attempt(() -> {
            q.setKeepAliveTime(0, TimeUnit.SECONDS);
            q.allowCoreThreadTimeOut(true);
            return "set";
        }));
        checks.add("core timeout then keep alive zero: " + attempt(() -> {
            q.setKeepAliveTime(1, TimeUnit.SECONDS);
            q.allowCoreThreadTimeOut(true);
            q.setKeepAliveTime(0, TimeUnit.SECONDS);
            return "set";
        }));
        checks.add("null handler: " + attempt(() -> { q.setRejectedExecutionHandler(null); return "set"; }));
        checks.add("null factory: " + attempt(() -> { q.setThreadFactory(null); return "set"; }));
        checks.add("null task: " + attempt(() -> { q.execute(null); return "ran"; }));
        checks.add("null callable: " + attempt(() -> q.submit((Callable<String>) null)));
        checks.add("constructor core above max: " + attempt(() -> new ThreadPoolExecutor(3, 2, 1, TimeUnit.SECONDS, new SynchronousQueue<>())));
        checks.add("constructor null queue: " + attempt(() -> new ThreadPoolExecutor(1, 2, 1, TimeUnit.SECONDS, null)));
        checks.add("fixed pool of 0: " + attempt(() -> Executors.newFixedThreadPool(0)));
        checks.add("scheduled pool of -1: " + attempt(() -> Executors.newScheduledThreadPool(-1)));
        checks.add("work stealing of 0: " + attempt(() -> Executors.newWorkStealingPool(0)));
        checks.add("fork join of 0: " + attempt(() -> new ForkJoinPool(0)));
        for (String c : checks) System.out.println(c);
        q.shutdownNow();
        q.awaitTermination(10, TimeUnit.SECONDS);
        System.out.println("after all: " + strip(q));

        // The threads of the default factory are user threads of normal priority whatever the
        // creating thread is, named after their pool.
        ThreadFactory f = Executors.defaultThreadFactory();
        Thread[] made = new Thread[2];
        Thread maker = new Thread(() -> {
            made[0] = f.newThread(() -> {});
            made[1] = f.newThread(() -> {});
        });
        maker.setDaemon(true);
        maker.setPriority(Thread.MIN_PRIORITY);
        maker.start();
        maker.join();
        String n0 = made[0].getName();
        String n1 = made[1].getName();
        System.out.println("factory threads: daemon " + made[0].isDaemon() + " priority " + made[0].getPriority()
            + " pattern " + n0.matches("pool-[0-9]+-thread-1") + " " + n1.matches("pool-[0-9]+-thread-2")
            + " same pool " + n0.substring(0, n0.lastIndexOf('-')).equals(n1.substring(0, n1.lastIndexOf('-')))
            + " state " + made[0].getState() + " group " + made[0].getThreadGroup().getName());

        // An ExecutorCompletionService hands results back in completion order.
        ExecutorService es = Executors.newFixedThreadPool(2);
        CompletionService<String> cs = new ExecutorCompletionService<>(es);
        CountDownLatch second = new CountDownLatch(1);
        cs.submit(() -> {
            second.await();
            return "slow";
        });
        cs.submit(() -> "fast");
        String first = cs.take().get();
        second.countDown();
        System.out.println("completion order " + first + ", " + cs.take().get() + ", then poll " + cs.poll());
        Future<String> failing = cs.submit(() -> {
            throw new java.io.IOException("unreachable host");
        });
        Future<String> got = cs.take();
        System.out.println("same future " + (got == failing) + ": " + attempt(got::get));
        es.shutdown();
        es.awaitTermination(10, TimeUnit.SECONDS);
    }
}
