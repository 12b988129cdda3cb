import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A crawler walks a generated link graph level by level: a Phaser counts the pages of each level,
// a ConcurrentHashMap key set is the visited set. Its log lines go to an aggregator that a
// scheduled task flushes in batches and a shutdown hook flushes one last time at exit.
public class Main {
    static final class LogAggregator {
        private final ConcurrentLinkedQueue<String> pending = new ConcurrentLinkedQueue<>();
        private final List<String> flushed = new ArrayList<>();
        private final AtomicInteger flushes = new AtomicInteger();
        final ScheduledExecutorService flusher = Executors.newSingleThreadScheduledExecutor(r -> {
            Thread t = new Thread(r, "log-flusher");
            t.setDaemon(true);
            return t;
        });

        LogAggregator() {
            flusher.scheduleWithFixedDelay(this::flush, 5, 5, TimeUnit.MILLISECONDS);
        }

        void log(String line) {
            pending.add(line);
        }

        synchronized int flush() {
            int n = 0;
            String s;
            while ((s = pending.poll()) != null) {
                flushed.add(s);
                n++;
            }
            if (n > 0) flushes.incrementAndGet();
            return n;
        }

        synchronized List<String> lines() {
            return new ArrayList<>(flushed);
        }
    }

    static int[] links(int page, int pages) {
        // Every page links to a few others; the graph is the same on every run.
        int[] out = new int[3 + page % 3];
        for (int i = 0; i < out.length; i++) out[i] = (int) ((page * 7919L + i * 104729L + 13) % pages);
        return out;
    }

    public static void main(String[] args) throws Exception {
        final LogAggregator logs = new LogAggregator();
        final int pages = 30000;
        final ExecutorService fetchers = Executors.newFixedThreadPool(6);
        final Set<Integer> visited = ConcurrentHashMap.newKeySet();
        final ConcurrentHashMap<Integer, Integer> depthOf = new ConcurrentHashMap<>();
        final LongAdder fetched = new LongAdder();
        final AtomicReference<ConcurrentLinkedQueue<Integer>> next = new AtomicReference<>(new ConcurrentLinkedQueue<>());

        // The crawl: each level's fetches register with the phaser; the main thread advances levels.
        final Phaser phaser = new Phaser(1) {
            protected boolean onAdvance(int phase, int registered) {
                logs.log(String.format("level %02d done", phase));
                return false;
            }
        };
        List<Integer> frontier = Collections.singletonList(0);
        visited.add(0);
        depthOf.put(0, 0);
        int level = 0;
        List<String> levelSizes = new ArrayList<>();
        while (!frontier.isEmpty()) {
            final int depth = level + 1;
            final ConcurrentLinkedQueue<Integer> found = new ConcurrentLinkedQueue<>();
            for (final int page : frontier) {
                phaser.register();
                fetchers.execute(() -> {
                    try {
                        fetched.increment();
                        for (int l : links(page, pages)) {
                            if (visited.add(l)) {
                                depthOf.put(l, depth);
                                found.add(l);
                            }
                        }
                    } finally {
                        phaser.arriveAndDeregister();
                    }
                });
            }
            int phase = phaser.arriveAndAwaitAdvance();
            levelSizes.add(frontier.size() + "");
            List<Integer> nextLevel = new ArrayList<>(found);
            Collections.sort(nextLevel);
            frontier = nextLevel;
            level++;
            if (phase != level) throw new AssertionError("phase " + phase + " level " + level);
        }
        phaser.arriveAndDeregister();
        System.out.println("levels " + level + " sizes " + levelSizes);
        System.out.println("phaser terminated " + phaser.isTerminated() + " phase " + phaser.getPhase());

        // The same walk, sequentially.
        Map<Integer, Integer> seq = new HashMap<>();
        ArrayDeque<Integer> bfs = new ArrayDeque<>();
        bfs.add(0);
        seq.put(0, 0);
        while (!bfs.isEmpty()) {
            int p = bfs.poll();
            for (int l : links(p, pages)) if (!seq.containsKey(l)) {
                seq.put(l, seq.get(p) + 1);
                bfs.add(l);
            }
        }
        System.out.println("visited " + visited.size() + " fetched " + fetched.sum() + " same depths as sequential " + seq.equals(depthOf));
        System.out.println("max depth " + depthOf.reduceValues(64, Math::max) + ", pages at depth 3 "
            + depthOf.reduceValuesToLong(64, d -> d == 3 ? 1L : 0L, 0L, Long::sum)
            + ", mappingCount " + depthOf.mappingCount());
        final int deepest = level - 1;
        System.out.println("a page at the deepest level " + depthOf.search(64, (k, d) -> d == deepest ? "found" : null));

        fetchers.shutdown();
        System.out.println("fetchers terminated " + fetchers.awaitTermination(30, TimeUnit.SECONDS));
        try {
            fetchers.execute(() -> { });
        } catch (RejectedExecutionException e) {
            System.out.println("after shutdown: RejectedExecutionException");
        }

        // Logs from many threads; the scheduled flusher batches them, the hook flushes the rest.
        final int loggers = 8, perLogger = 5000;
        CountDownLatch go = new CountDownLatch(1);
        Thread[] ts = new Thread[loggers];
        for (int i = 0; i < loggers; i++) {
            final int id = i;
            ts[i] = new Thread(() -> {
                try {
                    go.await();
                } catch (InterruptedException e) {
                    return;
                }
                for (int k = 0; k < perLogger; k++) logs.log("worker " + id + " line " + k);
            }, "logger-" + i);
            ts[i].start();
        }
        go.countDown();
        for (Thread t : ts) t.join();
        // Wait until the scheduled flusher has taken something, so the batches are real.
        long until = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
        while (logs.flushes.get() < 2 && System.nanoTime() < until) Thread.sleep(1);
        System.out.println("scheduled flushes happened " + (logs.flushes.get() >= 2));
        ScheduledFuture<?> late = logs.flusher.schedule(() -> logs.log("never"), 1, TimeUnit.HOURS);
        System.out.println("late task delay > 0 " + (late.getDelay(TimeUnit.MINUTES) > 50) + ", cancelled " + late.cancel(false));

        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            logs.log("shutdown");
            logs.flush();
            List<String> lines = logs.lines();
            Map<String, Integer> perWorker = new TreeMap<>();
            int levels = 0;
            for (String l : lines) {
                if (l.startsWith("worker ")) perWorker.merge(l.substring(0, l.indexOf(" line")), 1, Integer::sum);
                else if (l.startsWith("level ")) levels++;
            }
            System.out.println("hook: " + lines.size() + " lines, levels " + levels + ", per worker " + perWorker
                + ", last " + lines.get(lines.size() - 1) + ", hook thread " + Thread.currentThread().getName());
        }, "log-hook"));
        // A non-daemon worker still logging when main returns: the VM waits for it before the hooks.
        Thread tail = new Thread(() -> {
            try {
                Thread.sleep(50);
            } catch (InterruptedException e) {
                return;
            }
            logs.log("tail worker done");
            System.out.println("tail worker finished after main");
        }, "tail");
        tail.start();
        System.out.println("main returns");
    }
}
