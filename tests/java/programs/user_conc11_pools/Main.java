import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A report service: named worker pools built with their own thread factories, results gathered
// in completion order, cancellable tasks, asynchronous stages run on chosen executors, and the
// texts of the failures they report. Everything printed is independent of the schedule.
public class Main {
    static final class NamedFactory implements ThreadFactory {
        final String prefix;
        final int priority;
        final AtomicInteger made = new AtomicInteger();
        NamedFactory(String prefix, int priority) { this.prefix = prefix; this.priority = priority; }
        public Thread newThread(Runnable r) {
            Thread t = new Thread(r, prefix + "-" + made.incrementAndGet());
            t.setPriority(priority);
            t.setDaemon(true);
            return t;
        }
    }

    static void poolCounters() throws Exception {
        NamedFactory factory = new NamedFactory("report", Thread.MIN_PRIORITY + 2);
        ThreadPoolExecutor pool = new ThreadPoolExecutor(2, 3, 1, TimeUnit.MINUTES, new ArrayBlockingQueue<Runnable>(4), factory);
        CountDownLatch release = new CountDownLatch(1);
        Set<String> seen = Collections.synchronizedSet(new TreeSet<String>());
        List<Future<Integer>> results = new ArrayList<>();
        for (int i = 0; i < 7; i++) {
            final int n = i;
            results.add(pool.submit(() -> {
                Thread me = Thread.currentThread();
                seen.add(me.getName().replaceAll("[0-9]+$", "N") + " prio " + me.getPriority() + " daemon " + me.isDaemon());
                release.await();
                return n * n;
            }));
        }
        System.out.println("pool size " + pool.getPoolSize() + " largest " + pool.getLargestPoolSize() + " queued " + pool.getQueue().size());
        try {
            pool.submit(() -> 0);
        } catch (RejectedExecutionException e) {
            System.out.println("eighth task rejected: " + e.getClass().getSimpleName());
        }
        release.countDown();
        int sum = 0;
        for (Future<Integer> f : results) sum += f.get();
        pool.shutdown();
        System.out.println("terminated " + pool.awaitTermination(10, TimeUnit.SECONDS) + " sum " + sum);
        System.out.println("after termination: pool " + pool.getPoolSize() + " largest " + pool.getLargestPoolSize()
            + " completed " + pool.getCompletedTaskCount() + " tasks " + pool.getTaskCount() + " active " + pool.getActiveCount()
            + " threads made " + factory.made.get());
        System.out.println("workers: " + seen);
        System.out.println("pool state: " + pool.toString().replaceAll("^.*\\[", "[").replaceAll("pool size = [0-9]+", "pool size = n"));
    }

    static void completionService() throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(3, new NamedFactory("ecs", Thread.NORM_PRIORITY));
        BlockingQueue<Future<String>> done = new LinkedBlockingQueue<>();
        ExecutorCompletionService<String> ecs = new ExecutorCompletionService<>(pool, done);
        // Each task waits until the one before it has been taken, so they complete in a known order.
        CountDownLatch[] gates = new CountDownLatch[5];
        for (int i = 0; i < gates.length; i++) gates[i] = new CountDownLatch(1);
        gates[0].countDown();
        int[] order = {3, 0, 4, 1, 2};
        for (int k = 0; k < order.length; k++) {
            final int slot = order[k];
            ecs.submit(() -> {
                gates[slot].await();
                if (slot == 2) throw new IllegalArgumentException("slot " + slot);
                return "slot " + slot;
            });
        }
        StringBuilder sb = new StringBuilder();
        for (int k = 0; k < order.length; k++) {
            Future<String> f = ecs.take();
            try {
                sb.append(f.get());
            } catch (ExecutionException e) {
                sb.append(e.getCause());
            }
            sb.append("; ");
            if (k + 1 < gates.length) gates[k + 1].countDown();
        }
        System.out.println("completion order: " + sb);
        System.out.println("poll when empty: " + ecs.poll() + " timed " + ecs.poll(1, TimeUnit.MILLISECONDS) + " queue " + done.size());
        Future<String> r = ecs.submit(() -> { }, "runnable result");
        System.out.println("runnable: " + ecs.take().get() + " same future " + (r.isDone()));
        try {
            new ExecutorCompletionService<String>(null);
        } catch (NullPointerException e) {
            System.out.println("null executor: NullPointerException");
        }
        pool.shutdown();
        pool.awaitTermination(10, TimeUnit.SECONDS);
    }

    static void futureTasks() throws Exception {
        AtomicInteger runs = new AtomicInteger();
        final class Periodic extends FutureTask<Integer> {
            Periodic() { super(runs::incrementAndGet); }
            boolean again() { return runAndReset(); }
        }
        Periodic p = new Periodic();
        System.out.println("runAndReset " + p.again() + " " + p.again() + " done " + p.isDone() + " runs " + runs.get());
        p.run();
        System.out.println("run then: done " + p.isDone() + " value " + p.get() + " runAndReset " + p.again() + " runs " + runs.get());

        // cancel(true) interrupts the thread running the task
        CountDownLatch started = new CountDownLatch(1);
        AtomicReference<String> seen = new AtomicReference<>();
        FutureTask<String> sleeper = new FutureTask<>(() -> {
            started.countDown();
            try {
                Thread.sleep(60000);
                return "slept";
            } catch (InterruptedException e) {
                seen.set("interrupted, flag now " + Thread.currentThread().isInterrupted());
                throw e;
            }
        });
        Thread runner = new Thread(sleeper, "sleeper");
        runner.start();
        started.await();
        System.out.println("cancel(true) " + sleeper.cancel(true) + " again " + sleeper.cancel(true) + " cancelled " + sleeper.isCancelled() + " done " + sleeper.isDone());
        runner.join();
        System.out.println("task saw: " + seen.get());
        try {
            sleeper.get();
        } catch (CancellationException e) {
            System.out.println("get: CancellationException " + e.getMessage());
        }
        // cancel(false) lets the running body finish; its result is dropped
        CountDownLatch inside = new CountDownLatch(1), go = new CountDownLatch(1);
        AtomicBoolean finished = new AtomicBoolean();
        FutureTask<String> polite = new FutureTask<>(() -> { inside.countDown(); go.await(); finished.set(true); return "r"; });
        Thread t2 = new Thread(polite);
        t2.start();
        inside.await();
        System.out.println("cancel(false) " + polite.cancel(false) + " interrupted " + t2.isInterrupted());
        go.countDown();
        t2.join();
        System.out.println("body finished " + finished.get() + " cancelled " + polite.isCancelled());
        // run on a task already done does nothing; a failing body's get
        FutureTask<String> failing = new FutureTask<>(() -> { throw new java.io.IOException("no file"); });
        failing.run();
        failing.run();
        try { failing.get(1, TimeUnit.SECONDS); } catch (ExecutionException e) { System.out.println("failing: " + e.getMessage() + " / " + e.getCause()); }
        FutureTask<String> never = new FutureTask<>(() -> "x");
        try { never.get(0, TimeUnit.NANOSECONDS); } catch (TimeoutException e) { System.out.println("not run: TimeoutException " + e.getMessage()); }
        try { new FutureTask<String>(null); } catch (NullPointerException e) { System.out.println("null callable: NullPointerException"); }
    }

    static String threadKind(String name) {
        return name.replaceAll("[0-9]+$", "N");
    }

    static void asyncStages() throws Exception {
        ExecutorService io = Executors.newSingleThreadExecutor(new NamedFactory("io", Thread.NORM_PRIORITY));
        ExecutorService cpu = Executors.newFixedThreadPool(2, new NamedFactory("cpu", Thread.NORM_PRIORITY));
        List<String> where = Collections.synchronizedList(new ArrayList<String>());
        CompletableFuture<String> load = CompletableFuture.supplyAsync(() -> {
            where.add("load on " + threadKind(Thread.currentThread().getName()));
            return "data";
        }, io);
        CompletableFuture<Integer> parsed = load.thenApplyAsync(s -> {
            where.add("parse on " + threadKind(Thread.currentThread().getName()));
            return s.length();
        }, cpu);
        CompletableFuture<String> joined = parsed.thenCombineAsync(CompletableFuture.supplyAsync(() -> 10, cpu), (a, b) -> {
            where.add("combine on " + threadKind(Thread.currentThread().getName()));
            return a + "+" + b;
        }, io);
        CompletableFuture<Void> accepted = joined.thenAcceptBothAsync(load, (a, b) -> where.add("accept " + a + " " + b + " on " + threadKind(Thread.currentThread().getName())), cpu);
        accepted.get(10, TimeUnit.SECONDS);
        CompletableFuture<Void> ran = CompletableFuture.runAsync(() -> where.add("run on " + threadKind(Thread.currentThread().getName())), io);
        ran.join();
        String either = load.applyToEitherAsync(new CompletableFuture<String>(), s -> s + " first", cpu).get();
        Collections.sort(where);
        System.out.println("stages: " + where + " either " + either);

        // failures: texts of the wrappers
        CompletableFuture<String> failed = new CompletableFuture<>();
        failed.completeExceptionally(new IllegalStateException("source down"));
        CompletableFuture<String> dependent = failed.thenApplyAsync(s -> s + "!", cpu);
        try {
            dependent.join();
        } catch (CompletionException e) {
            System.out.println("join: " + e + " / cause " + e.getCause());
        }
        try {
            dependent.get();
        } catch (ExecutionException e) {
            System.out.println("get: " + e + " / cause " + e.getCause());
        }
        System.out.println("dependent: done " + dependent.isDone() + " exceptionally " + dependent.isCompletedExceptionally()
            + " text " + dependent.toString().replaceAll("^.*\\[", "[").replaceAll(":.*", "]"));
        CompletableFuture<String> wrappedTwice = new CompletableFuture<>();
        wrappedTwice.completeExceptionally(new CompletionException(new ArithmeticException("div")));
        try {
            wrappedTwice.join();
        } catch (CompletionException e) {
            System.out.println("given a CompletionException, join: " + e + " / " + e.getCause());
        }
        String handled = wrappedTwice.thenApply(s -> s).handle((v, ex) -> "handle sees " + ex).get();
        System.out.println(handled);
        String recovered = failed.exceptionally(ex -> "recovered from " + ex).join();
        System.out.println(recovered);
        CompletableFuture<String> whenFailed = failed.whenCompleteAsync((v, ex) -> { throw new IllegalArgumentException("in whenComplete"); }, cpu);
        try {
            whenFailed.join();
        } catch (CompletionException e) {
            System.out.println("whenComplete throwing after failure: " + e.getCause());
        }
        CompletableFuture<String> ok = CompletableFuture.completedFuture("fine");
        CompletableFuture<String> whenOk = ok.whenCompleteAsync((v, ex) -> { throw new IllegalArgumentException("after " + v); }, io);
        try { whenOk.join(); } catch (CompletionException e) { System.out.println("whenComplete throwing after success: " + e); }
        CompletableFuture<Object> any = CompletableFuture.anyOf(failed, new CompletableFuture<String>());
        try { any.join(); } catch (CompletionException e) { System.out.println("anyOf: " + e); }
        CompletableFuture<Void> all = CompletableFuture.allOf(ok, failed);
        try { all.get(); } catch (ExecutionException e) { System.out.println("allOf: " + e.getMessage()); }
        CompletableFuture<String> cancelled = new CompletableFuture<>();
        cancelled.cancel(true);
        CompletableFuture<String> afterCancel = cancelled.thenApply(s -> s);
        try { afterCancel.join(); } catch (CompletionException e) { System.out.println("after cancel: " + e + " / " + e.getCause()); }
        try { cancelled.join(); } catch (CancellationException e) { System.out.println("cancelled join: " + e); }
        System.out.println("numberOfDependents " + pendingWithDependents());
        io.shutdown();
        cpu.shutdown();
        io.awaitTermination(10, TimeUnit.SECONDS);
        cpu.awaitTermination(10, TimeUnit.SECONDS);
    }

    static int pendingWithDependents() {
        CompletableFuture<String> f = new CompletableFuture<>();
        f.thenApply(String::length);
        f.thenAccept(s -> { });
        return f.getNumberOfDependents();
    }

    public static void main(String[] args) throws Exception {
        poolCounters();
        completionService();
        futureTasks();
        asyncStages();
    }
}
