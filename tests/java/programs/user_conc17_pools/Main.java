import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.*;

/**
 * Rejection handlers, pool sizing and its argument errors, core threads that time out. Carries
 * expected.out because two answers are Java 8's and later versions changed them: a FutureTask's
 * text is Object's (later versions add its state and task), and setCorePoolSize accepts a core
 * size above the maximum (later versions throw IllegalArgumentException).
 */
public class Main {
    static class Named implements Runnable {
        final String name;
        final List<String> ran;
        Named(String name, List<String> ran) { this.name = name; this.ran = ran; }
        public void run() { ran.add(name + "@" + (Thread.currentThread().getName().startsWith("main") ? "main" : "pool")); }
        public String toString() { return "Named(" + name + ")"; }
    }

    public static void main(String[] args) throws Exception {
        RejectedExecutionHandler[] handlers = {
            new ThreadPoolExecutor.AbortPolicy(), new ThreadPoolExecutor.CallerRunsPolicy(),
            new ThreadPoolExecutor.DiscardPolicy(), new ThreadPoolExecutor.DiscardOldestPolicy() };
        for (RejectedExecutionHandler h : handlers) {
            final CountDownLatch busy = new CountDownLatch(1);
            final CountDownLatch release = new CountDownLatch(1);
            List<String> ran = Collections.synchronizedList(new ArrayList<String>());
            ThreadPoolExecutor tp = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new ArrayBlockingQueue<Runnable>(2), h);
            tp.execute(new Runnable() {
                public void run() {
                    busy.countDown();
                    try { release.await(); } catch (InterruptedException e) { }
                }
                public String toString() { return "Blocker"; }
            });
            busy.await();
            tp.execute(new Named("q1", ran));
            tp.execute(new Named("q2", ran));
            try {
                tp.execute(new Named("extra", ran));
                System.out.println(h.getClass().getSimpleName() + ": accepted, queue " + tp.getQueue());
            } catch (RejectedExecutionException e) {
                String m = e.getMessage();
                System.out.println(h.getClass().getSimpleName() + ": " + e.getClass().getName() + ": "
                        + m.replaceAll("@[0-9a-f]+\\[", "@H["));
            }
            release.countDown();
            tp.shutdown();
            tp.awaitTermination(60, TimeUnit.SECONDS);
            System.out.println("  ran " + ran + " completed " + tp.getCompletedTaskCount());
        }
        // rejection after shutdown; CallerRuns discards when shut down
        ThreadPoolExecutor sd = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>(), new ThreadPoolExecutor.CallerRunsPolicy());
        sd.shutdown();
        List<String> ran = Collections.synchronizedList(new ArrayList<String>());
        sd.execute(new Named("late", ran));
        System.out.println("caller runs after shutdown ran " + ran);
        ThreadPoolExecutor ab = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        ab.shutdown();
        ab.awaitTermination(10, TimeUnit.SECONDS);
        try {
            ab.execute(new Named("late", ran));
        } catch (RejectedExecutionException e) {
            System.out.println("abort after shutdown: " + e.getMessage().replaceAll("@[0-9a-f]+\\[", "@H["));
        }
        try {
            ab.submit(new Named("late", ran));
        } catch (RejectedExecutionException e) {
            System.out.println("submit after shutdown: " + e.getMessage().replaceAll("@[0-9a-f]+\\[", "@H[").replaceAll("FutureTask@[0-9a-f]+", "FutureTask@H"));
        }
        // custom handler sees the executor
        final ThreadPoolExecutor[] seenBy = new ThreadPoolExecutor[1];
        ThreadPoolExecutor cust = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new SynchronousQueue<Runnable>(), new RejectedExecutionHandler() {
            public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
                seenBy[0] = e;
                System.out.println("custom handler got " + r);
            }
        });
        final CountDownLatch in = new CountDownLatch(1), out = new CountDownLatch(1);
        cust.execute(new Runnable() { public void run() { in.countDown(); try { out.await(); } catch (InterruptedException e) { } } });
        in.await();
        cust.execute(new Named("spill", ran));
        System.out.println("handler executor same " + (seenBy[0] == cust) + " handler now " + cust.getRejectedExecutionHandler().getClass().getName().replaceAll("\\$\\d+", "\\$N"));
        out.countDown();
        cust.shutdown();

        // sizing
        ThreadPoolExecutor s = new ThreadPoolExecutor(2, 4, 1, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        System.out.println("pool size before prestart " + s.getPoolSize() + " prestart one " + s.prestartCoreThread());
        System.out.println("prestart all " + s.prestartAllCoreThreads() + " size " + s.getPoolSize() + " again " + s.prestartAllCoreThreads() + " one " + s.prestartCoreThread());
        try { s.setCorePoolSize(-1); } catch (IllegalArgumentException e) { System.out.println("core -1: " + e); }
        try { s.setCorePoolSize(5); System.out.println("core 5 > max 4 accepted, core " + s.getCorePoolSize()); } catch (IllegalArgumentException e) { System.out.println("core 5 > max 4: " + e); }
        try { s.setMaximumPoolSize(1); } catch (IllegalArgumentException e) { System.out.println("max < core: " + e); }
        try { s.setMaximumPoolSize(0); } catch (IllegalArgumentException e) { System.out.println("max 0: " + e); }
        try { s.setKeepAliveTime(-1, TimeUnit.SECONDS); } catch (IllegalArgumentException e) { System.out.println("keepAlive -1: " + e); }
        try { s.allowCoreThreadTimeOut(true); System.out.println("allow timeout ok with keepalive"); } catch (IllegalArgumentException e) { System.out.println("allow: " + e); }
        s.shutdown();
        s.awaitTermination(60, TimeUnit.SECONDS);
        ThreadPoolExecutor z = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        try { z.allowCoreThreadTimeOut(true); } catch (IllegalArgumentException e) { System.out.println("allow with zero keepalive: " + e); }
        try { z.setKeepAliveTime(0, TimeUnit.SECONDS); System.out.println("zero keepalive without timeout ok"); } catch (IllegalArgumentException e) { System.out.println(e); }
        z.shutdown();
        ThreadPoolExecutor z2 = new ThreadPoolExecutor(1, 1, 1, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        z2.allowCoreThreadTimeOut(true);
        try { z2.setKeepAliveTime(0, TimeUnit.SECONDS); } catch (IllegalArgumentException e) { System.out.println("zero keepalive with core timeout: " + e); }
        z2.shutdown();
        String[] bad = { "core<0", "max0", "max<core", "keep<0", "nullq", "nullfactory", "nullhandler" };
        for (String b : bad) {
            try {
                if (b.equals("core<0")) new ThreadPoolExecutor(-1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
                if (b.equals("max0")) new ThreadPoolExecutor(0, 0, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
                if (b.equals("max<core")) new ThreadPoolExecutor(3, 2, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
                if (b.equals("keep<0")) new ThreadPoolExecutor(1, 2, -1, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
                if (b.equals("nullq")) new ThreadPoolExecutor(1, 2, 0, TimeUnit.SECONDS, null);
                if (b.equals("nullfactory")) new ThreadPoolExecutor(1, 2, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>(), (ThreadFactory) null);
                if (b.equals("nullhandler")) new ThreadPoolExecutor(1, 2, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>(), (RejectedExecutionHandler) null);
                System.out.println(b + " accepted");
            } catch (RuntimeException e) {
                System.out.println(b + ": " + e);
            }
        }

        // allowCoreThreadTimeOut lets the pool drain to zero
        ThreadPoolExecutor idle = new ThreadPoolExecutor(3, 3, 20, TimeUnit.MILLISECONDS, new LinkedBlockingQueue<Runnable>());
        idle.allowCoreThreadTimeOut(true);
        idle.prestartAllCoreThreads();
        System.out.println("allowsCoreThreadTimeOut " + idle.allowsCoreThreadTimeOut());
        long deadline = System.currentTimeMillis() + 60000;
        while (idle.getPoolSize() > 0 && System.currentTimeMillis() < deadline) Thread.sleep(5);
        System.out.println("idle core threads timed out: " + idle.getPoolSize() + " largest " + idle.getLargestPoolSize());
        System.out.println("still works: " + idle.submit(new Callable<String>() { public String call() { return "yes"; } }).get());
        idle.shutdown();
        System.out.println("terminated " + idle.awaitTermination(60, TimeUnit.SECONDS));

        // raising the core size starts threads for queued work
        ThreadPoolExecutor grow = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        final CountDownLatch all3 = new CountDownLatch(3);
        final CountDownLatch hold = new CountDownLatch(1);
        for (int i = 0; i < 3; i++) {
            grow.execute(new Runnable() {
                public void run() {
                    all3.countDown();
                    try { hold.await(); } catch (InterruptedException e) { }
                }
            });
        }
        grow.setMaximumPoolSize(3);
        grow.setCorePoolSize(3);
        System.out.println("all three run at once: " + all3.await(60, TimeUnit.SECONDS));
        hold.countDown();
        grow.shutdown();
        grow.awaitTermination(60, TimeUnit.SECONDS);
        System.out.println("grow completed " + grow.getCompletedTaskCount() + " largest " + grow.getLargestPoolSize());
    }
}
