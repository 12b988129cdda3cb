import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A monitoring agent polls with periodic tasks and fans requests out to replicas: periodic tasks
// that cancel themselves, fail, or outlive shutdown, and invokeAll/invokeAny over successes,
// failures and timeouts.
public class Main {
    static void periodic() throws Exception {
        ScheduledThreadPoolExecutor ses = new ScheduledThreadPoolExecutor(2);
        AtomicInteger rate = new AtomicInteger(), delay = new AtomicInteger();
        CountDownLatch fiveEach = new CountDownLatch(2);
        ScheduledFuture<?> fr = ses.scheduleAtFixedRate(() -> { if (rate.incrementAndGet() == 5) fiveEach.countDown(); }, 0, 5, TimeUnit.MILLISECONDS);
        ScheduledFuture<?> fd = ses.scheduleWithFixedDelay(() -> { if (delay.incrementAndGet() == 5) fiveEach.countDown(); }, 1, 5, TimeUnit.MILLISECONDS);
        fiveEach.await();
        System.out.println("cancel rate=" + fr.cancel(false) + " delay=" + fd.cancel(true) + " again=" + fr.cancel(false));
        System.out.println("isCancelled=" + fr.isCancelled() + " isDone=" + fr.isDone() + " periodic=" + ((RunnableScheduledFuture<?>) fr).isPeriodic());
        // A run already under way when cancel returned may still finish: count after it has.
        Thread.sleep(60);
        int r1 = rate.get(), d1 = delay.get();
        Thread.sleep(60);
        System.out.println("stopped after cancel=" + (rate.get() == r1 && delay.get() == d1) + " atLeast5=" + (r1 >= 5 && d1 >= 5));
        try { fr.get(); } catch (CancellationException e) { System.out.println("get cancelled: " + e.getClass().getName()); }
        System.out.println("queue keeps cancelled by default=" + ses.getRemoveOnCancelPolicy());

        // A periodic task that throws stops its later runs; get reports the failure.
        AtomicInteger failing = new AtomicInteger();
        ScheduledFuture<?> ff = ses.scheduleAtFixedRate(() -> { if (failing.incrementAndGet() == 3) throw new IllegalStateException("third run"); }, 0, 2, TimeUnit.MILLISECONDS);
        try { ff.get(10, TimeUnit.SECONDS); } catch (ExecutionException e) { System.out.println("periodic failure: " + e.getCause()); }
        Thread.sleep(30);
        System.out.println("runs after failure=" + failing.get() + " done=" + ff.isDone() + " cancelled=" + ff.isCancelled());

        // A delayed one-shot cancelled before it runs, with removal on cancel.
        ses.setRemoveOnCancelPolicy(true);
        ScheduledFuture<String> late = ses.schedule(() -> "late", 1, TimeUnit.HOURS);
        System.out.println("queued=" + ses.getQueue().size() + " delay>0=" + (late.getDelay(TimeUnit.MINUTES) > 50));
        late.cancel(false);
        System.out.println("after cancel queued=" + ses.getQueue().size());

        // Shutdown policies: delayed tasks run by default, periodic ones are dropped.
        System.out.println("policies continuePeriodic=" + ses.getContinueExistingPeriodicTasksAfterShutdownPolicy()
                + " executeDelayed=" + ses.getExecuteExistingDelayedTasksAfterShutdownPolicy());
        ScheduledFuture<String> delayed = ses.schedule(() -> "ran after shutdown", 30, TimeUnit.MILLISECONDS);
        AtomicInteger afterShutdown = new AtomicInteger();
        ScheduledFuture<?> per = ses.scheduleAtFixedRate(afterShutdown::incrementAndGet, 500, 10, TimeUnit.MILLISECONDS);
        ses.shutdown();
        System.out.println("delayed=" + delayed.get() + " periodic cancelled=" + per.isCancelled() + " runs=" + afterShutdown.get());
        System.out.println("terminated=" + ses.awaitTermination(10, TimeUnit.SECONDS));
        try { ses.schedule(() -> { }, 1, TimeUnit.SECONDS); } catch (RejectedExecutionException e) { System.out.println("schedule after shutdown rejected"); }

        // Argument checks.
        ScheduledExecutorService s2 = Executors.newSingleThreadScheduledExecutor();
        Object[][] bad = { { "rate 0", 0L }, { "rate -1", -1L } };
        for (Object[] b : bad) {
            try { s2.scheduleAtFixedRate(() -> { }, 0, (Long) b[1], TimeUnit.MILLISECONDS); System.out.println(b[0] + " ok"); }
            catch (IllegalArgumentException e) { System.out.println(b[0] + " " + e); }
            try { s2.scheduleWithFixedDelay(() -> { }, 0, (Long) b[1], TimeUnit.MILLISECONDS); System.out.println(b[0] + " delay ok"); }
            catch (IllegalArgumentException e) { System.out.println(b[0] + " delay " + e); }
        }
        try { s2.schedule((Runnable) null, 1, TimeUnit.SECONDS); } catch (NullPointerException e) { System.out.println("null task NPE"); }
        ScheduledFuture<Integer> neg = s2.schedule(() -> 7, -5, TimeUnit.SECONDS);
        System.out.println("negative delay runs now=" + neg.get());
        List<Runnable> left = s2.shutdownNow();
        System.out.println("left=" + left.size());
    }

    static void invoke() throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(3);
        List<Callable<String>> mix = new ArrayList<>();
        mix.add(() -> "a");
        mix.add(() -> { throw new IllegalArgumentException("b failed"); });
        mix.add(() -> { Thread.sleep(20); return "c"; });
        List<Future<String>> all = pool.invokeAll(mix);
        for (Future<String> f : all) {
            try { System.out.println("invokeAll done=" + f.isDone() + " " + f.get()); }
            catch (ExecutionException e) { System.out.println("invokeAll done=" + f.isDone() + " failed " + e.getCause().getMessage()); }
        }
        List<Callable<String>> slow = new ArrayList<>();
        CountDownLatch interrupted = new CountDownLatch(1);
        slow.add(() -> "quick");
        slow.add(() -> { try { Thread.sleep(60_000); } catch (InterruptedException e) { interrupted.countDown(); throw e; } return "slow"; });
        List<Future<String>> timed = pool.invokeAll(slow, 2, TimeUnit.SECONDS);
        System.out.println("timed invokeAll: " + timed.get(0).get() + " second cancelled=" + timed.get(1).isCancelled()
                + " interrupted=" + interrupted.await(10, TimeUnit.SECONDS));

        List<Callable<String>> any = new ArrayList<>();
        any.add(() -> { throw new IllegalStateException("first bad"); });
        any.add(() -> "the good one");
        any.add(() -> { throw new IllegalStateException("third bad"); });
        System.out.println("invokeAny=" + pool.invokeAny(any));
        List<Callable<String>> allBad = new ArrayList<>();
        allBad.add(() -> { throw new java.io.IOException("only failure"); });
        try { pool.invokeAny(allBad); } catch (ExecutionException e) { System.out.println("invokeAny all failed cause=" + e.getCause()); }
        try { pool.invokeAny(new ArrayList<Callable<String>>()); } catch (IllegalArgumentException e) { System.out.println("invokeAny empty " + e); }
        try { pool.invokeAny(null); } catch (NullPointerException e) { System.out.println("invokeAny null NPE"); }
        List<Callable<String>> never = Collections.singletonList(() -> { Thread.sleep(60_000); return "x"; });
        try { pool.invokeAny(never, 50, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { System.out.println("invokeAny timeout " + e.getClass().getSimpleName()); }
        List<Callable<String>> withNull = new ArrayList<>(); withNull.add(() -> "x"); withNull.add(null);
        try { pool.invokeAll(withNull); } catch (NullPointerException e) { System.out.println("invokeAll null element NPE"); }
        System.out.println("empty invokeAll=" + pool.invokeAll(new ArrayList<Callable<String>>()));
        pool.shutdownNow();
        System.out.println("pool terminated=" + pool.awaitTermination(10, TimeUnit.SECONDS));

        // ExecutorCompletionService hands results back in completion order.
        ExecutorService p2 = Executors.newFixedThreadPool(2);
        CompletionService<Integer> cs = new ExecutorCompletionService<>(p2);
        CountDownLatch secondMayEnd = new CountDownLatch(1);
        cs.submit(() -> { secondMayEnd.await(); return 2; });
        cs.submit(() -> 1);
        int first = cs.take().get();
        System.out.println("completion poll while one runs=" + cs.poll());
        secondMayEnd.countDown();
        System.out.println("completion order " + first + " " + cs.take().get() + " poll=" + cs.poll(10, TimeUnit.MILLISECONDS));
        p2.shutdown();
    }

    public static void main(String[] args) throws Exception {
        periodic();
        invoke();
    }
}
