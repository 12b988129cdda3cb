import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A small request-serving pipeline as a web server writes it: producers hand requests to a bounded
// worker pool that pushes back on its callers, each request has a deadline enforced through
// Future.get(timeout) and cancel(true), statistics go to adders and a map of adders, and the pool is
// shut down in order at the end.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static final ConcurrentHashMap<String, LongAdder> byRoute = new ConcurrentHashMap<>();
    static final LongAdder served = new LongAdder();
    static final AtomicLong bytes = new AtomicLong();
    static final List<String> callerRuns = Collections.synchronizedList(new ArrayList<String>());
    static final List<String> interrupted = Collections.synchronizedList(new ArrayList<String>());

    static final class Request {
        final int id;
        final String route;
        Request(int id, String route) { this.id = id; this.route = route; }
    }

    static String handle(Request r) {
        byRoute.computeIfAbsent(r.route, k -> new LongAdder()).increment();
        served.increment();
        String body = r.route + "#" + r.id;
        bytes.addAndGet(body.length());
        return body;
    }

    static void pipeline() throws Exception {
        ThreadPoolExecutor pool = new ThreadPoolExecutor(2, 2, 0L, TimeUnit.MILLISECONDS,
                new ArrayBlockingQueue<Runnable>(3), new ThreadPoolExecutor.CallerRunsPolicy());
        CountDownLatch gate = new CountDownLatch(1);
        // both workers are held at the gate, the queue fills, then the producers run tasks themselves
        for (int i = 0; i < 2; i++) pool.execute(() -> { try { gate.await(); } catch (InterruptedException e) { } });
        List<Future<String>> futures = Collections.synchronizedList(new ArrayList<Future<String>>());
        String[] routes = {"/home", "/api/items", "/api/users", "/static/app.js"};
        Thread[] producers = new Thread[3];
        for (int t = 0; t < producers.length; t++) {
            final int base = t * 10;
            producers[t] = new Thread(() -> {
                for (int i = 0; i < 4; i++) {
                    Request r = new Request(base + i, routes[(base + i) % routes.length]);
                    futures.add(pool.submit(() -> {
                        if (Thread.currentThread().getName().startsWith("producer")) callerRuns.add("caller ran " + r.id);
                        return handle(r);
                    }));
                }
            }, "producer-" + t);
        }
        for (Thread t : producers) t.start();
        // wait until the producers have run the overflow themselves before the gate opens
        for (Thread t : producers) t.join();
        p("queued while held: " + pool.getQueue().size() + ", caller-run requests: " + callerRuns.size());
        gate.countDown();
        List<String> bodies = new ArrayList<>();
        for (Future<String> f : futures) bodies.add(f.get(10, TimeUnit.SECONDS));
        Collections.sort(bodies);
        p("bodies " + bodies);
        pool.shutdown();
        p("terminated " + pool.awaitTermination(10, TimeUnit.SECONDS) + ", completed " + pool.getCompletedTaskCount()
          + ", largest " + pool.getLargestPoolSize());
        p("served " + served.sum() + " bytes " + bytes.get() + " routes " + new TreeMap<>(byRoute));
        p("caller-run count matches overflow: " + (callerRuns.size() == 12 - 3));
    }

    // Requests that overrun their deadline are cancelled with interruption; the handler sees the
    // interrupt wherever it blocks (sleep, wait, queue take) and the client sees the cancellation.
    static void deadlines() throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(3, new ThreadFactory() {
            final AtomicInteger n = new AtomicInteger();
            public Thread newThread(Runnable r) { return new Thread(r, "handler-" + n.incrementAndGet()); }
        });
        BlockingQueue<String> never = new LinkedBlockingQueue<>();
        Object monitor = new Object();
        CountDownLatch started = new CountDownLatch(3);
        CountDownLatch finished = new CountDownLatch(3);
        Map<String, Callable<String>> slow = new LinkedHashMap<>();
        slow.put("sleep", () -> { started.countDown(); Thread.sleep(60000); return "woke"; });
        slow.put("wait", () -> { started.countDown(); synchronized (monitor) { monitor.wait(); } return "notified"; });
        slow.put("take", () -> { started.countDown(); return never.take(); });
        Map<String, Future<String>> running = new LinkedHashMap<>();
        for (Map.Entry<String, Callable<String>> e : slow.entrySet()) {
            String kind = e.getKey();
            Callable<String> body = e.getValue();
            running.put(kind, pool.submit(() -> {
                try {
                    return body.call();
                } catch (InterruptedException ie) {
                    interrupted.add(kind + " interrupted, flag " + Thread.currentThread().isInterrupted());
                    throw ie;
                } finally {
                    // counted once the interruption is recorded, so the report below sees every one
                    finished.countDown();
                }
            }));
        }
        started.await();
        for (Map.Entry<String, Future<String>> e : running.entrySet()) {
            Future<String> f = e.getValue();
            try {
                f.get(20, TimeUnit.MILLISECONDS);
                p(e.getKey() + " answered?");
            } catch (TimeoutException te) {
                p(e.getKey() + " timed out: " + te.getMessage() + ", cancel " + f.cancel(true) + " again " + f.cancel(true)
                  + ", cancelled " + f.isCancelled() + ", done " + f.isDone());
            }
            try {
                f.get();
            } catch (CancellationException ce) {
                p("  get after cancel: " + ce.getClass().getName() + " " + ce.getMessage());
            }
        }
        p("handlers finished " + finished.await(10, TimeUnit.SECONDS));
        Collections.sort(interrupted);
        p("handlers saw " + interrupted);
        // the pool is healthy afterwards: its threads were interrupted, not lost
        List<Callable<String>> quick = new ArrayList<>();
        for (int i = 0; i < 6; i++) { final int k = i; quick.add(() -> "ok" + k + (Thread.currentThread().isInterrupted() ? "!" : "")); }
        List<String> answers = new ArrayList<>();
        for (Future<String> f : pool.invokeAll(quick)) answers.add(f.get());
        p("after cancellations " + answers);
        // invokeAll with a deadline cancels what did not finish
        List<Callable<String>> mixed = Arrays.asList(() -> "fast", () -> { Thread.sleep(60000); return "slow"; }, () -> "quick");
        List<String> states = new ArrayList<>();
        for (Future<String> f : pool.invokeAll(mixed, 100, TimeUnit.MILLISECONDS)) {
            states.add(f.isCancelled() ? "cancelled" : f.get());
        }
        p("invokeAll with deadline " + states);
        // a task queued behind a blocked one is never started once cancelled
        ExecutorService single = Executors.newSingleThreadExecutor();
        CountDownLatch hold = new CountDownLatch(1);
        AtomicBoolean ranQueued = new AtomicBoolean();
        Future<?> blocker = single.submit(() -> { try { hold.await(); } catch (InterruptedException e) { } });
        Future<?> queued = single.submit(() -> ranQueued.set(true));
        p("queued cancel " + queued.cancel(false) + " done " + queued.isDone());
        hold.countDown();
        blocker.get();
        single.shutdown();
        single.awaitTermination(10, TimeUnit.SECONDS);
        p("queued ran " + ranQueued.get());
        // orderly shutdown: graceful first, then shutdownNow for what is stuck
        CountDownLatch stuckStarted = new CountDownLatch(1);
        pool.submit(() -> { stuckStarted.countDown(); synchronized (monitor) { monitor.wait(); } return null; });
        List<Runnable> neverRun = new ArrayList<>();
        stuckStarted.await();
        for (int i = 0; i < 2; i++) pool.submit(() -> { Thread.sleep(60000); return null; });
        for (int i = 0; i < 3; i++) pool.execute(() -> p("must not run"));
        pool.shutdown();
        p("graceful " + pool.awaitTermination(50, TimeUnit.MILLISECONDS) + " shutdown " + pool.isShutdown()
          + " terminated " + pool.isTerminated());
        neverRun.addAll(pool.shutdownNow());
        p("shutdownNow handed back " + neverRun.size() + ", terminated " + pool.awaitTermination(10, TimeUnit.SECONDS));
        try {
            pool.submit(() -> 1);
        } catch (RejectedExecutionException e) {
            p("after shutdown: " + e.getClass().getSimpleName());
        }
    }

    public static void main(String[] args) throws Exception {
        pipeline();
        deadlines();
    }
}
