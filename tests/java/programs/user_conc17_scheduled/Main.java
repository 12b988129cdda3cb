import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.*;

// A scheduled pool's policies: cancelled tasks left in the queue or removed, shutdown with each
// pair of keep-policies, a periodic task that throws (it stops, and get throws
// ExecutionException), ordering and delays of scheduled futures, and fixed rate against fixed
// delay under a workload.
public class Main {
    public static void main(String[] args) throws Exception {
        ScheduledThreadPoolExecutor p = new ScheduledThreadPoolExecutor(1);
        System.out.println("defaults: continuePeriodic=" + p.getContinueExistingPeriodicTasksAfterShutdownPolicy()
                + " executeDelayed=" + p.getExecuteExistingDelayedTasksAfterShutdownPolicy()
                + " removeOnCancel=" + p.getRemoveOnCancelPolicy() + " max=" + (p.getMaximumPoolSize() == Integer.MAX_VALUE));
        // cancel without removeOnCancel keeps the task queued
        ScheduledFuture<?> f1 = p.schedule(new Runnable() { public void run() { } }, 1, TimeUnit.HOURS);
        ScheduledFuture<?> f2 = p.schedule(new Runnable() { public void run() { } }, 2, TimeUnit.HOURS);
        System.out.println("queue=" + p.getQueue().size());
        f1.cancel(false);
        System.out.println("after cancel queue=" + p.getQueue().size() + " cancelled=" + f1.isCancelled() + " done=" + f1.isDone());
        p.purge();
        System.out.println("after purge queue=" + p.getQueue().size());
        p.setRemoveOnCancelPolicy(true);
        f2.cancel(false);
        System.out.println("removeOnCancel queue=" + p.getQueue().size());
        try {
            f1.get();
        } catch (CancellationException e) {
            System.out.println("get cancelled: " + e);
        }

        // compareTo / getDelay
        ScheduledFuture<?> a = p.schedule(new Runnable() { public void run() { } }, 10, TimeUnit.MINUTES);
        ScheduledFuture<?> b = p.schedule(new Runnable() { public void run() { } }, 20, TimeUnit.MINUTES);
        System.out.println("compare a<b " + Integer.signum(a.compareTo(b)) + " b>a " + Integer.signum(b.compareTo(a)) + " a=a " + a.compareTo(a));
        long d = a.getDelay(TimeUnit.SECONDS);
        System.out.println("delay ~10min: " + (d > 500 && d <= 600) + " ms " + (a.getDelay(TimeUnit.MILLISECONDS) > 500000));
        a.cancel(true);
        b.cancel(true);
        System.out.println("queue after cancels=" + p.getQueue().size());

        // periodic task that throws: stops, future get throws ExecutionException
        final AtomicInteger runs = new AtomicInteger();
        ScheduledFuture<?> bad = p.scheduleAtFixedRate(new Runnable() {
            public void run() {
                if (runs.incrementAndGet() == 3) throw new IllegalArgumentException("third run fails");
            }
        }, 0, 5, TimeUnit.MILLISECONDS);
        try {
            bad.get(60, TimeUnit.SECONDS);
        } catch (ExecutionException e) {
            System.out.println("periodic failure: " + e + " cause=" + e.getCause());
        }
        Thread.sleep(50);
        System.out.println("runs=" + runs + " done=" + bad.isDone() + " cancelled=" + bad.isCancelled());

        // periodic future never completes normally; cancel -> CancellationException
        final CountDownLatch twice = new CountDownLatch(2);
        ScheduledFuture<?> per = p.scheduleWithFixedDelay(new Runnable() {
            public void run() {
                twice.countDown();
            }
        }, 0, 1, TimeUnit.MILLISECONDS);
        twice.await();
        try {
            per.get(20, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("periodic get times out: " + e);
        }
        per.cancel(false);
        try {
            per.get();
        } catch (CancellationException e) {
            System.out.println("periodic cancelled: " + e);
        }

        // argument errors
        try {
            p.scheduleAtFixedRate(new Runnable() { public void run() { } }, 0, 0, TimeUnit.SECONDS);
        } catch (IllegalArgumentException e) {
            System.out.println("zero period: " + e);
        }
        try {
            p.scheduleWithFixedDelay(new Runnable() { public void run() { } }, 0, -1, TimeUnit.SECONDS);
        } catch (IllegalArgumentException e) {
            System.out.println("negative delay: " + e);
        }
        try {
            p.schedule((Runnable) null, 1, TimeUnit.SECONDS);
        } catch (NullPointerException e) {
            System.out.println("null task: " + e);
        }
        try {
            p.schedule(new Runnable() { public void run() { } }, 1, null);
        } catch (NullPointerException e) {
            System.out.println("null unit: " + e);
        }
        // negative delay runs at once
        ScheduledFuture<String> neg = p.schedule(new Callable<String>() {
            public String call() { return "ran"; }
        }, -5, TimeUnit.SECONDS);
        System.out.println("negative initial delay: " + neg.get() + " delay<=0 " + (neg.getDelay(TimeUnit.NANOSECONDS) <= 0));
        p.shutdown();
        p.awaitTermination(60, TimeUnit.SECONDS);

        // shutdown policies
        for (int mode = 0; mode < 4; mode++) {
            boolean continuePeriodic = (mode & 1) != 0;
            boolean executeDelayed = (mode & 2) != 0;
            ScheduledThreadPoolExecutor q = new ScheduledThreadPoolExecutor(2);
            q.setContinueExistingPeriodicTasksAfterShutdownPolicy(continuePeriodic);
            q.setExecuteExistingDelayedTasksAfterShutdownPolicy(executeDelayed);
            final AtomicInteger perRuns = new AtomicInteger();
            final CountDownLatch perStarted = new CountDownLatch(1);
            ScheduledFuture<?> pf = q.scheduleAtFixedRate(new Runnable() {
                public void run() {
                    perRuns.incrementAndGet();
                    perStarted.countDown();
                }
            }, 0, 2, TimeUnit.MILLISECONDS);
            perStarted.await();
            ScheduledFuture<String> df = q.schedule(new Callable<String>() {
                public String call() { return "delayed"; }
            }, 1, TimeUnit.SECONDS);
            q.shutdown();
            System.out.println("mode continuePeriodic=" + continuePeriodic + " executeDelayed=" + executeDelayed
                    + ": delayed queued=" + q.getQueue().contains(df) + " delayed cancelled=" + df.isCancelled()
                    // a periodic task that runs while the pool shuts down is not queued again, and
                    // Java 8 leaves its future as it is: whether it reads cancelled is a race
                    + (continuePeriodic ? " periodic cancelled=" + pf.isCancelled() : ""));
            if (executeDelayed) System.out.println("  delayed result " + df.get());
            if (continuePeriodic) {
                int before = perRuns.get();
                while (perRuns.get() < before + 3) Thread.sleep(1);
                System.out.println("  periodic still runs; terminated=" + q.isTerminated());
                pf.cancel(false);
            }
            System.out.println("  terminates " + q.awaitTermination(60, TimeUnit.SECONDS));
        }

        // shutdownNow returns queued tasks
        ScheduledThreadPoolExecutor sn = new ScheduledThreadPoolExecutor(1);
        sn.schedule(new Runnable() { public void run() { } }, 1, TimeUnit.HOURS);
        sn.scheduleAtFixedRate(new Runnable() { public void run() { } }, 1, 1, TimeUnit.HOURS);
        List<Runnable> left = sn.shutdownNow();
        System.out.println("shutdownNow returned " + left.size() + " RunnableScheduledFuture " + (left.get(0) instanceof RunnableScheduledFuture)
                + " periodic " + ((RunnableScheduledFuture<?>) left.get(1)).isPeriodic() + "/" + ((RunnableScheduledFuture<?>) left.get(0)).isPeriodic());
        try {
            sn.schedule(new Runnable() { public void run() { } }, 1, TimeUnit.SECONDS);
        } catch (RejectedExecutionException e) {
            System.out.println("rejected after shutdown: " + e.getMessage().startsWith("Task java.util.concurrent.ScheduledThreadPoolExecutor$ScheduledFutureTask@"));
        }

        // fixed rate vs fixed delay with a fake workload
        ScheduledThreadPoolExecutor w = new ScheduledThreadPoolExecutor(2);
        final List<Long> rateStarts = Collections.synchronizedList(new ArrayList<Long>());
        final List<Long> delayStarts = Collections.synchronizedList(new ArrayList<Long>());
        final CountDownLatch enough = new CountDownLatch(2);
        final ScheduledFuture<?>[] fs = new ScheduledFuture<?>[2];
        final long scheduled = System.nanoTime();
        fs[0] = w.scheduleAtFixedRate(new Runnable() {
            public void run() {
                rateStarts.add(System.nanoTime());
                work(30);
                if (rateStarts.size() == 6) enough.countDown();
            }
        }, 0, 40, TimeUnit.MILLISECONDS);
        fs[1] = w.scheduleWithFixedDelay(new Runnable() {
            public void run() {
                delayStarts.add(System.nanoTime());
                work(30);
                if (delayStarts.size() == 6) enough.countDown();
            }
        }, 0, 40, TimeUnit.MILLISECONDS);
        enough.await();
        fs[0].cancel(false);
        fs[1].cancel(false);
        w.shutdown();
        w.awaitTermination(60, TimeUnit.SECONDS);
        System.out.println("fixed delay gaps at least work+delay: " + (minGap(delayStarts, 6) >= 69000000L));
        // a late start does not move later ones: the sixth start comes five periods after the first
        // was due at the earliest, whenever the first began
        System.out.println("fixed rate sixth start at least 5 periods after scheduling: " + ((rateStarts.get(5) - scheduled) >= 200000000L));
    }

    static long minGap(List<Long> l, int n) {
        long m = Long.MAX_VALUE;
        for (int i = 1; i < n; i++) m = Math.min(m, l.get(i) - l.get(i - 1));
        return m;
    }

    static void work(long ms) {
        long end = System.nanoTime() + ms * 1000000L;
        while (System.nanoTime() < end) {
            try { Thread.sleep(1); } catch (InterruptedException e) { return; }
        }
    }
}
