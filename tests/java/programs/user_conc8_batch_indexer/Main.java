import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A batch indexer hands documents to a fork-join pool with execute() and waits for the pool to
// go quiet; a document that cannot be parsed throws in its task. The failures reach
// uncaught-exception handling (the pool's handler, and the default handler for any thread that
// is not a worker), never the thread that waits for quiescence, which returns normally, and every other document is
// still indexed. Then the same with a pool whose parallelism is one, with subtasks forked from
// a task that waits for quiescence inside the pool, and with the pool used again afterwards;
// last a caller that is interrupted while it waits.
public class Main {
    static final List<String> failures = Collections.synchronizedList(new ArrayList<String>());
    static final Thread.UncaughtExceptionHandler collect = (t, e) -> failures.add(e.getClass().getSimpleName() + ": " + e.getMessage());

    static final ConcurrentHashMap<String, LongAdder> index = new ConcurrentHashMap<>();

    static void indexDocument(int id) {
        if (id % 5 == 3) throw new IllegalArgumentException("document " + id + " is corrupt");
        for (String word : ("doc" + id + " shared " + (id % 2 == 0 ? "even" : "odd")).split(" ")) {
            index.computeIfAbsent(word, w -> new LongAdder()).increment();
        }
    }

    public static void main(String[] args) throws Exception {
        Thread.setDefaultUncaughtExceptionHandler(collect);
        for (int parallelism : new int[] {3, 1}) {
            failures.clear();
            index.clear();
            ForkJoinPool pool = new ForkJoinPool(parallelism, ForkJoinPool.defaultForkJoinWorkerThreadFactory, collect, false);
            for (int id = 0; id < 12; id++) {
                final int doc = id;
                pool.execute(() -> indexDocument(doc));
            }
            boolean quiet = pool.awaitQuiescence(30, TimeUnit.SECONDS);
            awaitFailures(2);
            report("parallelism " + parallelism + ": quiescent " + quiet + " " + pool.isQuiescent());

            // Subtasks forked inside the pool; their parent waits for quiescence as a worker.
            failures.clear();
            index.clear();
            ForkJoinTask<String> parent = pool.submit(() -> {
                for (int id = 20; id < 26; id++) {
                    final int doc = id;
                    ForkJoinTask.adapt(() -> indexDocument(doc)).fork();
                }
                ForkJoinTask.helpQuiesce();
                return "parent done";
            });
            System.out.println(parent.get() + ", pool quiescent " + pool.awaitQuiescence(30, TimeUnit.SECONDS));
            report("forked");

            // The pool keeps working after its workers' failures.
            failures.clear();
            index.clear();
            Future<Integer> after = pool.submit(() -> 6 * 7);
            System.out.println("after the failures: " + after.get());
            pool.execute(() -> indexDocument(12));
            pool.execute(() -> indexDocument(13));
            pool.shutdown();
            System.out.println("terminated " + pool.awaitTermination(30, TimeUnit.SECONDS));
            awaitFailures(1);
            report("after shutdown");
        }
        Thread.setDefaultUncaughtExceptionHandler(null);
        interruptedWaiter();
    }

    // The caller's interrupt does not cut the wait for quiescence short, and stays set.
    static void interruptedWaiter() throws Exception {
        ForkJoinPool pool = new ForkJoinPool(2);
        final CountDownLatch started = new CountDownLatch(1);
        pool.execute(() -> {
            started.countDown();
            try { Thread.sleep(100); } catch (InterruptedException e) { System.out.println("the task was interrupted"); }
        });
        started.await();
        Thread.currentThread().interrupt();
        long start = System.nanoTime();
        boolean quiet = pool.awaitQuiescence(30, TimeUnit.SECONDS);
        System.out.println("interrupted caller: quiescent " + quiet + ", waited for the task " + (System.nanoTime() - start >= 50_000_000L)
                + ", still interrupted " + Thread.interrupted());
        pool.shutdown();
    }

    // A worker hands its failure to the handler as its thread ends, which may be after the pool went
    // quiet or terminated.
    static void awaitFailures(int count) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
        while (failures.size() < count && System.nanoTime() < deadline) {
            Thread.sleep(1);
        }
    }

    static void report(String what) {
        List<String> sorted = new ArrayList<>(failures);
        Collections.sort(sorted);
        TreeMap<String, Long> counts = new TreeMap<>();
        index.forEach((w, n) -> counts.put(w, n.sum()));
        System.out.println(what);
        System.out.println("  failures " + sorted);
        System.out.println("  index " + counts);
    }
}
