import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A report generator runs its steps as FutureTasks and counted completers: a step cancelled while
// it runs, one reset and rerun, a completer tree that fails part way, the pool's bookkeeping of
// queued and removed work, and the executors' wrappers.
public class Main {
    static final class Leaf extends CountedCompleter<Void> {
        final int n; final List<String> log; final boolean fail;
        Leaf(CountedCompleter<?> parent, int n, List<String> log, boolean fail) { super(parent); this.n = n; this.log = log; this.fail = fail; }
        public void compute() {
            if (fail && n == 3) throw new IllegalArgumentException("leaf " + n);
            log.add("leaf" + n);
            tryComplete();
        }
    }

    static final class Root extends CountedCompleter<String> {
        final List<String> log = Collections.synchronizedList(new ArrayList<>());
        final boolean fail; final List<String> events = Collections.synchronizedList(new ArrayList<>());
        // The root is marked failed before its handler hears of it: a joiner waits for the handler.
        final CountDownLatch told = new CountDownLatch(1);
        Root(boolean fail) { this.fail = fail; }
        public void compute() {
            setPendingCount(4);
            for (int i = 0; i < 4; i++) new Leaf(this, i, log, fail).fork();
            tryComplete();
        }
        public void onCompletion(CountedCompleter<?> caller) { events.add("onCompletion"); }
        public boolean onExceptionalCompletion(Throwable ex, CountedCompleter<?> caller) {
            events.add("onExceptionalCompletion " + ex.getMessage() + " from leaf=" + (caller instanceof Leaf));
            told.countDown();
            return true;
        }
        public String getRawResult() { return "leaves=" + log.size(); }
    }

    static void completers() throws Exception {
        ForkJoinPool pool = new ForkJoinPool(2);
        Root ok = new Root(false);
        System.out.println("ok: " + pool.invoke(ok) + " events=" + ok.events + " pending=" + ok.getPendingCount());
        Root bad = new Root(true);
        try { pool.invoke(bad); } catch (IllegalArgumentException e) { System.out.println("bad: rethrown " + root(e)); }
        bad.quietlyJoin();
        System.out.println("handler told=" + bad.told.await(20, TimeUnit.SECONDS));
        System.out.println("bad events=" + bad.events + " abnormal=" + bad.isCompletedAbnormally());
        CountedCompleter<Void> c = new CountedCompleter<Void>() { public void compute() { } };
        c.setPendingCount(2);
        System.out.println("decrementPendingCountUnlessZero=" + c.decrementPendingCountUnlessZero() + " cas=" + c.compareAndSetPendingCount(1, 5)
                + " pending=" + c.getPendingCount() + " root is self=" + (c.getRoot() == c) + " completer=" + c.getCompleter());
        c.propagateCompletion();
        System.out.println("propagate with pending: done=" + c.isDone() + " pending=" + c.getPendingCount());
        c.setPendingCount(0);
        c.propagateCompletion();
        System.out.println("propagate at zero: done=" + c.isDone() + " normal=" + c.isCompletedNormally());
        CountedCompleter<Void> parent = new CountedCompleter<Void>() { public void compute() { } };
        CountedCompleter<Void> child = new CountedCompleter<Void>(parent, 0) { public void compute() { } };
        parent.setPendingCount(1);
        System.out.println("firstComplete child=" + (child.firstComplete() == child) + " nextComplete=" + (child.nextComplete() == null)
                + " parent pending=" + parent.getPendingCount() + " parent done=" + parent.isDone());
        System.out.println("nextComplete again=" + (child.nextComplete() == parent));
        pool.shutdown();
    }

    static String root(Throwable t) {
        while (t.getCause() != null && t.getCause().getClass() == t.getClass()) t = t.getCause();
        return t.getMessage();
    }

    static void futureTasks() throws Exception {
        CountDownLatch started = new CountDownLatch(1);
        AtomicReference<String> seenByTask = new AtomicReference<>();
        FutureTask<String> ft = new FutureTask<>(() -> {
            started.countDown();
            try { Thread.sleep(60_000); return "slept"; }
            catch (InterruptedException e) { seenByTask.set("interrupted"); throw e; }
        });
        Thread runner = new Thread(ft);
        runner.start();
        started.await();
        System.out.println("cancel(true)=" + ft.cancel(true) + " isCancelled=" + ft.isCancelled() + " isDone=" + ft.isDone() + " again=" + ft.cancel(true));
        runner.join();
        System.out.println("task saw " + seenByTask.get());
        try { ft.get(); } catch (CancellationException e) { System.out.println("get after cancel: " + e.getClass().getSimpleName()); }
        ft.run();
        System.out.println("run after cancel still cancelled=" + ft.isCancelled());

        AtomicInteger runs = new AtomicInteger();
        class Resettable extends FutureTask<Integer> {
            Resettable() { super(() -> runs.incrementAndGet()); }
            boolean again() { return runAndReset(); }
            void force(Integer v) { set(v); }
            void fail(Throwable t) { setException(t); }
            protected void done() { runs.addAndGet(100); }
        }
        Resettable r = new Resettable();
        System.out.println("runAndReset=" + r.again() + " " + r.again() + " runs=" + runs.get() + " done=" + r.isDone());
        r.force(42);
        System.out.println("set: get=" + r.get() + " runs(done called)=" + runs.get());
        r.fail(new RuntimeException("late"));
        System.out.println("setException after set ignored: get=" + r.get() + " runAndReset=" + r.again());
        Resettable failing = new Resettable();
        failing.fail(new java.io.IOException("io"));
        try { failing.get(); } catch (ExecutionException e) { System.out.println("setException: cause=" + e.getCause()); }
        FutureTask<String> withResult = new FutureTask<>(() -> { }, "fixed");
        withResult.run();
        System.out.println("runnable with result=" + withResult.get() + " timed get=" + withResult.get(1, TimeUnit.MILLISECONDS));
        FutureTask<String> pending = new FutureTask<>(() -> "x");
        try { pending.get(0, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { System.out.println("get(0) of pending: TimeoutException"); }
        try { new FutureTask<String>(null); } catch (NullPointerException e) { System.out.println("null callable NPE"); }
        FutureTask<String> cancelled = new FutureTask<>(() -> "x");
        System.out.println("cancel(false) before run=" + cancelled.cancel(false));
        Thread.currentThread().interrupt();
        try { pending.get(); } catch (InterruptedException e) { System.out.println("get with interrupt pending throws, flag=" + Thread.currentThread().isInterrupted()); }
    }

    static void poolBookkeeping() throws Exception {
        ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 1, 0L, TimeUnit.SECONDS, new LinkedBlockingQueue<>());
        CountDownLatch gate = new CountDownLatch(1), started = new CountDownLatch(1);
        pool.execute(() -> { started.countDown(); try { gate.await(); } catch (InterruptedException e) { } });
        started.await();
        Runnable plain = () -> { };
        pool.execute(plain);
        List<Future<?>> futures = new ArrayList<>();
        for (int i = 0; i < 4; i++) futures.add(pool.submit(() -> { }));
        System.out.println("active=" + pool.getActiveCount() + " queued=" + pool.getQueue().size() + " taskCount=" + pool.getTaskCount());
        System.out.println("remove plain=" + pool.remove(plain) + " remove a future's runnable=" + pool.remove((Runnable) futures.get(0))
                + " queued=" + pool.getQueue().size());
        futures.get(1).cancel(false);
        futures.get(2).cancel(false);
        pool.purge();
        System.out.println("after purge queued=" + pool.getQueue().size());
        String s = pool.toString();
        System.out.println("toString tail=" + s.substring(s.indexOf('[')));
        gate.countDown();
        futures.get(3).get();
        pool.shutdown();
        pool.awaitTermination(10, TimeUnit.SECONDS);
        // A terminated pool may still list its last worker for a moment: its size is left out.
        s = pool.toString().replaceAll("pool size = \\d+, ", "");
        System.out.println("terminated toString tail=" + s.substring(s.indexOf('[')) + " completed=" + pool.getCompletedTaskCount());
        try { pool.setThreadFactory(null); } catch (NullPointerException e) { System.out.println("null factory NPE"); }
        try { pool.setRejectedExecutionHandler(null); } catch (NullPointerException e) { System.out.println("null handler NPE"); }
        try { pool.execute(null); } catch (NullPointerException e) { System.out.println("execute(null) NPE"); }

        ExecutorService wrapped = Executors.unconfigurableExecutorService(Executors.newFixedThreadPool(1));
        System.out.println("unconfigurable is TPE=" + (wrapped instanceof ThreadPoolExecutor) + " result=" + wrapped.submit(() -> "w").get());
        wrapped.shutdown();
        System.out.println("callable(runnable, v)=" + Executors.callable(() -> { }, "v").call() + " callable(runnable)=" + Executors.callable(() -> { }).call());
        ThreadFactory df = Executors.defaultThreadFactory();
        Thread t1 = df.newThread(() -> { });
        System.out.println("default factory daemon=" + t1.isDaemon() + " priority=" + t1.getPriority() + " name pattern=" + t1.getName().matches("pool-\\d+-thread-1"));
        ExecutorService single = Executors.newSingleThreadExecutor();
        try { ((ThreadPoolExecutor) single).setCorePoolSize(2); System.out.println("single is TPE"); }
        catch (ClassCastException e) { System.out.println("single executor is not a ThreadPoolExecutor"); }
        single.shutdown();
        ScheduledExecutorService ss = Executors.unconfigurableScheduledExecutorService(Executors.newScheduledThreadPool(1));
        System.out.println("unconfigurable scheduled result=" + ss.schedule(() -> "s", 1, TimeUnit.MILLISECONDS).get());
        ss.shutdown();
        ExecutorService ws = Executors.newWorkStealingPool(2);
        System.out.println("work stealing is FJP=" + (ws instanceof ForkJoinPool) + " parallelism=" + ((ForkJoinPool) ws).getParallelism()
                + " asyncMode=" + ((ForkJoinPool) ws).getAsyncMode() + " result=" + ws.submit(() -> 3).get());
        ws.shutdown();
    }

    public static void main(String[] args) throws Exception {
        completers();
        futureTasks();
        poolBookkeeping();
    }
}
