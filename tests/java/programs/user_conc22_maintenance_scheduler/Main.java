import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A maintenance scheduler: periodic jobs that fail stop repeating, delayed jobs left at shutdown run
// or are dropped by policy, custom decoration wraps every task, and the delays of queued jobs order
// them.
public class Main {
    interface Action {
        Object run() throws Exception;
    }

    static String attempt(Action a) {
        try {
            return "ok " + a.run();
        } catch (Exception e) {
            return e.getClass().getName() + ": " + e.getMessage();
        }
    }

    static final class Traced<V> implements RunnableScheduledFuture<V> {
        final RunnableScheduledFuture<V> inner;
        final String name;
        final List<String> log;

        Traced(RunnableScheduledFuture<V> inner, String name, List<String> log) {
            this.inner = inner;
            this.name = name;
            this.log = log;
        }

        public boolean isPeriodic() { return inner.isPeriodic(); }
        public long getDelay(TimeUnit unit) { return inner.getDelay(unit); }
        public int compareTo(Delayed o) { return inner.compareTo(o instanceof Traced ? ((Traced<?>) o).inner : o); }
        public void run() {
            log.add("run " + name);
            inner.run();
        }
        public boolean cancel(boolean b) { return inner.cancel(b); }
        public boolean isCancelled() { return inner.isCancelled(); }
        public boolean isDone() { return inner.isDone(); }
        public V get() throws InterruptedException, ExecutionException { return inner.get(); }
        public V get(long t, TimeUnit u) throws InterruptedException, ExecutionException, TimeoutException { return inner.get(t, u); }
    }

    public static void main(String[] args) throws Exception {
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        ScheduledThreadPoolExecutor ex = new ScheduledThreadPoolExecutor(2) {
            protected <V> RunnableScheduledFuture<V> decorateTask(Runnable r, RunnableScheduledFuture<V> task) {
                return new Traced<>(task, "runnable", log);
            }

            protected <V> RunnableScheduledFuture<V> decorateTask(Callable<V> c, RunnableScheduledFuture<V> task) {
                return new Traced<>(task, "callable", log);
            }
        };
        System.out.println("policies: continue periodic " + ex.getContinueExistingPeriodicTasksAfterShutdownPolicy()
            + " delayed " + ex.getExecuteExistingDelayedTasksAfterShutdownPolicy() + " remove on cancel " + ex.getRemoveOnCancelPolicy()
            + " max " + ex.getMaximumPoolSize());

        // A periodic job that throws on its third run stops; its future holds the failure.
        AtomicInteger runs = new AtomicInteger();
        ScheduledFuture<?> flaky = ex.scheduleWithFixedDelay(() -> {
            if (runs.incrementAndGet() == 3) throw new IllegalStateException("disk full");
        }, 0, 2, TimeUnit.MILLISECONDS);
        System.out.println("flaky: " + attempt(() -> flaky.get()) + " runs " + runs.get() + " done " + flaky.isDone()
            + " periodic class " + (flaky instanceof Traced));
        Thread.sleep(30);
        System.out.println("runs later " + runs.get());

        // execute and submit also go through decorateTask; the schedule call answers the decorated future.
        Future<String> c = ex.submit(() -> "called");
        System.out.println("submit: " + c.get() + " traced " + (c instanceof Traced));
        CountDownLatch ran = new CountDownLatch(1);
        ex.execute(ran::countDown);
        ran.await();

        // Delays order the queue; compareTo follows the delays.
        ScheduledFuture<?> late = ex.schedule(() -> {}, 2, TimeUnit.HOURS);
        ScheduledFuture<?> soon = ex.schedule(() -> {}, 1, TimeUnit.HOURS);
        System.out.println("soon before late " + (soon.compareTo(late) < 0) + " late after " + (late.compareTo(soon) > 0)
            + " self " + soon.compareTo(soon) + " delay in minutes " + soon.getDelay(TimeUnit.MINUTES)
            + " head is soon " + (ex.getQueue().peek() == soon));
        ScheduledFuture<?> huge = ex.schedule(() -> {}, Long.MAX_VALUE, TimeUnit.NANOSECONDS);
        ScheduledFuture<?> huger = ex.schedule(() -> {}, Long.MAX_VALUE, TimeUnit.DAYS);
        System.out.println("huge delays positive " + (huge.getDelay(TimeUnit.NANOSECONDS) > 0) + " " + (huger.getDelay(TimeUnit.DAYS) > 0)
            + " soon before huge " + (soon.compareTo(huger) < 0));
        ScheduledFuture<?> negative = ex.schedule(() -> "past", -5, TimeUnit.SECONDS);
        System.out.println("negative delay runs: " + negative.get());

        List<String> checks = new ArrayList<>();
        checks.add("zero fixed delay: " + attempt(() -> ex.scheduleWithFixedDelay(() -> {}, 0, 0, TimeUnit.SECONDS)));
        checks.add("negative rate: " + attempt(() -> ex.scheduleAtFixedRate(() -> {}, 0, -1, TimeUnit.SECONDS)));
        checks.add("null unit: " + attempt(() -> ex.schedule(() -> {}, 1, null)));
        checks.add("null command: " + attempt(() -> ex.schedule((Runnable) null, 1, TimeUnit.SECONDS)));
        checks.add("set max: " + attempt(() -> { ex.setMaximumPoolSize(0); return ex.getMaximumPoolSize(); }));
        for (String s : checks) System.out.println(s);

        // At shutdown the delayed one-shot jobs stay and run; periodic ones are cancelled.
        ScheduledFuture<?> rate = ex.scheduleAtFixedRate(() -> {}, 1, 1, TimeUnit.HOURS);
        CountDownLatch delayedRan = new CountDownLatch(1);
        ScheduledFuture<?> delayed = ex.schedule(delayedRan::countDown, 20, TimeUnit.MILLISECONDS);
        boolean rateQueued = ex.getQueue().contains(rate);
        ex.shutdown();
        // the one-shot job is queued, or on a slow machine has run already
        System.out.println("periodic queued " + rateQueued + " -> " + ex.getQueue().contains(rate)
            + " one-shot kept " + (ex.getQueue().contains(delayed) || delayed.isDone()) + " periodic cancelled " + rate.isCancelled()
            + " after-shutdown schedule: " + attempt(() -> ex.schedule(() -> {}, 1, TimeUnit.SECONDS)).replaceAll("@[0-9a-f]+", "@").replaceAll("\\[.*", "["));
        delayed.get();
        System.out.println("delayed ran " + delayed.isDone());
        List<Runnable> left = ex.shutdownNow();
        System.out.println("left after shutdownNow " + left.size() + " terminated " + ex.awaitTermination(10, TimeUnit.SECONDS));

        // With the policies turned off, shutdown drops the delayed jobs as well.
        ScheduledThreadPoolExecutor strict = new ScheduledThreadPoolExecutor(1);
        strict.setExecuteExistingDelayedTasksAfterShutdownPolicy(false);
        ScheduledFuture<?> dropped = strict.schedule(() -> {}, 1, TimeUnit.HOURS);
        strict.shutdown();
        System.out.println("strict: dropped cancelled " + dropped.isCancelled() + " terminated " + strict.awaitTermination(10, TimeUnit.SECONDS)
            + " get: " + attempt(dropped::get));

        Map<String, Integer> sortedLog = new TreeMap<>();
        for (String s : log) sortedLog.merge(s, 1, Integer::sum);
        System.out.println("decorated runs " + sortedLog);
    }
}
