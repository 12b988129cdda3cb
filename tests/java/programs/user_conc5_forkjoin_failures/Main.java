import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// What a fork-join pool does with a task that fails: submitted, executed and forked tasks keep their
// failure for get and join, the worker that ran them lives on and no handler hears of it. (A Runnable
// given to execute() is user_conc5_forkjoin_worker_end's.)
public class Main {
    static void p(Object o) { System.out.println(o); }

    static final List<String> events = Collections.synchronizedList(new ArrayList<String>());

    static final class Worker extends ForkJoinWorkerThread {
        Worker(ForkJoinPool pool) { super(pool); }
        @Override protected void onTermination(Throwable exception) {
            if (exception != null) events.add("onTermination " + exception);
        }
    }

    static String describe(Throwable t) {
        return t.getClass().getSimpleName() + "(" + t.getMessage() + ")";
    }

    static void failuresKept() throws Exception {
        events.clear();
        List<String> handled = Collections.synchronizedList(new ArrayList<String>());
        ForkJoinPool pool = new ForkJoinPool(1, Worker::new, (t, e) -> handled.add(String.valueOf(e)), false);
        try {
            AtomicReference<Thread> first = new AtomicReference<>();
            pool.submit(() -> first.set(Thread.currentThread())).get();
            // a ForkJoinTask given to execute keeps its failure; the worker lives on
            ForkJoinTask<?> direct = ForkJoinTask.adapt(() -> { throw new IllegalArgumentException("direct"); });
            pool.execute(direct);
            direct.quietlyJoin();
            p("execute(ForkJoinTask) abnormal " + direct.isCompletedAbnormally() + " " + describe(direct.getException()));
            // a Runnable that is a ForkJoinTask is not wrapped either
            ForkJoinTask<?> asRunnable = ForkJoinTask.adapt(() -> { throw new UnsupportedOperationException("as runnable"); });
            pool.execute((Runnable) asRunnable);
            asRunnable.quietlyJoin();
            p("execute((Runnable) task) abnormal " + asRunnable.isCompletedAbnormally());
            Future<?> f = pool.submit(() -> { throw new ArithmeticException("submitted"); });
            try {
                f.get();
                p("no failure?");
            } catch (ExecutionException e) {
                p("submit get: " + describe(e.getCause()));
            }
            ForkJoinTask<Integer> c = pool.submit(() -> { if (true) throw new java.io.IOException("checked"); return 1; });
            try {
                c.join();
            } catch (RuntimeException e) {
                Throwable root = e;
                while (root.getCause() != null) root = root.getCause();
                p("callable join: " + e.getClass().getSimpleName() + " root " + describe(root));
            }
            Thread after = pool.submit(() -> Thread.currentThread()).get();
            p("same worker throughout " + (after == first.get()) + ", alive " + after.isAlive());
            p("handler calls " + handled + ", terminations " + events);
        } finally {
            pool.shutdownNow();
            pool.awaitTermination(20, TimeUnit.SECONDS);
        }
    }

    static final class Fail extends RecursiveTask<Integer> {
        final int n;
        Fail(int n) { this.n = n; }
        @Override protected Integer compute() {
            if (n == 3) throw new IllegalStateException("leaf " + n);
            if (n < 2) return n;
            Fail a = new Fail(n - 1), b = new Fail(n - 2);
            a.fork();
            return b.compute() + a.join();
        }
    }

    static void forkedFailure() throws Exception {
        ForkJoinPool pool = new ForkJoinPool(2);
        try {
            Fail root = new Fail(7);
            try {
                pool.invoke(root);
                p("no failure?");
            } catch (IllegalStateException e) {
                // the message is the leaf's whether or not the rethrown one wraps it
                Throwable t = e;
                while (t.getCause() instanceof IllegalStateException) t = t.getCause();
                p("invoke: " + describe(t));
            }
            p("root abnormal " + root.isCompletedAbnormally() + ", cancelled " + root.isCancelled());
            try {
                root.get();
            } catch (ExecutionException e) {
                Throwable t = e.getCause();
                while (t.getCause() instanceof IllegalStateException) t = t.getCause();
                p("get: ExecutionException of " + describe(t));
            }
            p("pool still works " + pool.invoke(new RecursiveTask<Integer>() {
                @Override protected Integer compute() { return 42; }
            }));
            p("quiescent " + pool.awaitQuiescence(20, TimeUnit.SECONDS) + ", queued " + pool.getQueuedTaskCount()
              + ", submissions " + pool.getQueuedSubmissionCount());
        } finally {
            pool.shutdown();
            p("terminated " + pool.awaitTermination(20, TimeUnit.SECONDS));
        }
    }

    public static void main(String[] args) throws Exception {
        p("-- failures kept by tasks");
        failuresKept();
        p("-- forked failure");
        forkedFailure();
    }
}
