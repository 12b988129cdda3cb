import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ForkJoinPool;
import java.util.concurrent.ForkJoinTask;
import java.util.concurrent.RecursiveAction;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

// ForkJoinPool.awaitQuiescence from outside the pool, and ForkJoinTask.helpQuiesce inside tasks
// on every worker at once.
public class Main {
    static final AtomicInteger leaves = new AtomicInteger();

    // Forks two subtasks and waits, helping, until the pool is quiet: every worker ends up doing so.
    static class Spreader extends RecursiveAction {
        final int depth;

        Spreader(int depth) {
            this.depth = depth;
        }

        protected void compute() {
            if (depth == 0) {
                leaves.incrementAndGet();
                return;
            }
            new Spreader(depth - 1).fork();
            new Spreader(depth - 1).fork();
            helpQuiesce();
        }
    }

    public static void main(String[] args) throws Exception {
        ForkJoinPool pool = new ForkJoinPool(3);
        System.out.println("idle pool: " + pool.awaitQuiescence(60, TimeUnit.SECONDS) + ", quiescent " + pool.isQuiescent());

        // A task a worker runs that cannot finish yet: the wait ends at its timeout, not before, and
        // says so. (The caller waits for the worker to take the task, since a caller outside the
        // pool may run a task still queued itself.)
        final CountDownLatch started = new CountDownLatch(1);
        final CountDownLatch gate = new CountDownLatch(1);
        final AtomicInteger ran = new AtomicInteger();
        pool.execute(new Runnable() {
            public void run() {
                started.countDown();
                try {
                    gate.await();
                } catch (InterruptedException e) {
                }
                ran.incrementAndGet();
            }
        });
        started.await();
        long start = System.nanoTime();
        boolean quiet = pool.awaitQuiescence(300, TimeUnit.MILLISECONDS);
        long waited = TimeUnit.NANOSECONDS.toMillis(System.nanoTime() - start);
        System.out.println("blocked task: " + quiet + ", waited the timeout " + (waited >= 250) + ", quiescent " + pool.isQuiescent());
        gate.countDown();
        System.out.println("released: " + pool.awaitQuiescence(120, TimeUnit.SECONDS) + ", ran " + ran.get()
                           + ", quiescent " + pool.isQuiescent());

        // Tasks that help to quiesce on all three workers: each returns once nothing else runs.
        for (int depth = 1; depth <= 8; depth++) {
            leaves.set(0);
            pool.invoke(new Spreader(depth));
            System.out.println("helpQuiesce, depth " + depth + ": " + leaves.get() + " leaves when invoke returns");
        }
        leaves.set(0);
        pool.execute(new Spreader(7));
        System.out.println("executed: " + pool.awaitQuiescence(120, TimeUnit.SECONDS) + ", leaves " + leaves.get());

        // A caller outside every pool quiesces the common pool.
        leaves.set(0);
        ForkJoinPool.commonPool().execute(new Spreader(5));
        ForkJoinTask.helpQuiesce();
        System.out.println("helpQuiesce outside: leaves " + leaves.get() + ", common quiescent " + ForkJoinPool.commonPool().isQuiescent());

        // The caller's interrupt status does not end the wait and stays set.
        Thread.currentThread().interrupt();
        System.out.println("interrupted caller: " + pool.awaitQuiescence(60, TimeUnit.SECONDS) + ", still interrupted "
                           + Thread.interrupted());

        pool.shutdown();
        System.out.println("terminated " + pool.awaitTermination(120, TimeUnit.SECONDS));
    }
}
