import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * A pool whose before/after hooks and terminated hook fail. Each failure ends the worker it ran on
 * (its uncaught-exception handler sees it) and a new worker takes the next task; a failing
 * afterExecute runs once, with the task's own outcome. The output is Java 8's: later runtimes call
 * afterExecute a second time with its own failure.
 */
public class Main {
    static final List<String> log = Collections.synchronizedList(new ArrayList<>());
    /** The workers' deaths: a new worker starts before the old one's handler runs, so they are kept apart. */
    static final List<String> deaths = Collections.synchronizedList(new ArrayList<>());
    static final AtomicInteger workers = new AtomicInteger();

    static String outcome(Throwable t) {
        return t == null ? "none" : t.getClass().getSimpleName() + ": " + t.getMessage();
    }

    static Runnable named(String name, Runnable body) {
        return new Runnable() {
            @Override
            public void run() {
                body.run();
            }

            @Override
            public String toString() {
                return name;
            }
        };
    }

    static class HookPool extends ThreadPoolExecutor {
        final CountDownLatch terminatedRan = new CountDownLatch(1);

        HookPool() {
            super(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>(), r -> {
                Thread t = new Thread(r, "worker-" + workers.incrementAndGet());
                t.setUncaughtExceptionHandler((th, e) -> deaths.add(th.getName() + " died of " + outcome(e)));
                return t;
            });
        }

        @Override
        protected void beforeExecute(Thread t, Runnable r) {
            log.add("before " + r + " on " + t.getName());
            if (r.toString().equals("vetoed")) {
                throw new IllegalStateException("before failed");
            }
        }

        @Override
        protected void afterExecute(Runnable r, Throwable t) {
            log.add("after " + r + " thrown=" + outcome(t));
            if (r.toString().startsWith("after-fails")) {
                throw new UnsupportedOperationException("after failed");
            }
        }

        @Override
        protected void terminated() {
            log.add("terminated on " + Thread.currentThread().getName());
            terminatedRan.countDown();
            throw new IllegalStateException("terminated failed");
        }
    }

    public static void main(String[] args) throws Exception {
        HookPool p = new HookPool();
        CountDownLatch last = new CountDownLatch(1);
        p.execute(named("ok", () -> log.add("ok ran")));
        p.execute(named("vetoed", () -> log.add("vetoed ran")));
        p.execute(named("after-fails", () -> log.add("after-fails ran")));
        p.execute(named("after-fails-too", () -> {
            log.add("after-fails-too ran");
            throw new ArithmeticException("task failed");
        }));
        p.execute(named("last", last::countDown));
        last.await();
        p.shutdown();
        System.out.println("terminated=" + p.awaitTermination(5, TimeUnit.MINUTES) + " hook ran="
                + p.terminatedRan.await(5, TimeUnit.MINUTES));
        // the last worker ends once terminated() failed: wait for the four handlers
        long deadline = System.nanoTime() + TimeUnit.MINUTES.toNanos(5);
        while (deaths.size() < 4 && System.nanoTime() < deadline) {
            Thread.sleep(5);
        }
        synchronized (log) {
            for (String line : log) {
                System.out.println(line);
            }
        }
        synchronized (deaths) {
            Collections.sort(deaths);
            for (String line : deaths) {
                System.out.println(line);
            }
        }
        System.out.println("completed=" + p.getCompletedTaskCount() + " workers made=" + workers.get());
    }
}
