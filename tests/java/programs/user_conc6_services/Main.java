import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// A service front end: CompletableFuture calls to back-end services on its own executor, fanned in
// with thenCombine/allOf/anyOf, recovered with exceptionally/handle, given deadlines by a scheduler;
// a read-mostly cache refreshed in the background, a rate limiter, a connection pool; the
// application's threads at exit (a daemon heartbeat, a shutdown hook, an uncaught failure).
public class Main {
    static void p(Object o) { System.out.println(o); }

    static final ExecutorService backend = Executors.newFixedThreadPool(3, r -> {
        Thread t = new Thread(r, "backend");
        t.setDaemon(true);
        return t;
    });
    static final ScheduledExecutorService timer = Executors.newSingleThreadScheduledExecutor(r -> {
        Thread t = new Thread(r, "deadlines");
        t.setDaemon(true);
        return t;
    });

    static CompletableFuture<String> call(String service, long millis, boolean fail) {
        return CompletableFuture.supplyAsync(() -> {
            try {
                Thread.sleep(millis);
            } catch (InterruptedException e) {
                throw new IllegalStateException(service + " interrupted");
            }
            if (fail) throw new IllegalArgumentException(service + " failed");
            return service + ":ok";
        }, backend);
    }

    static <T> CompletableFuture<T> within(CompletableFuture<T> f, long millis, String what) {
        CompletableFuture<T> timeout = new CompletableFuture<>();
        ScheduledFuture<?> task = timer.schedule(() -> timeout.completeExceptionally(new TimeoutException(what)), millis,
                                                 TimeUnit.MILLISECONDS);
        f.whenComplete((v, e) -> task.cancel(false));
        return f.applyToEither(timeout, v -> v);
    }

    static String describe(Throwable t) {
        StringBuilder sb = new StringBuilder();
        for (Throwable c = t; c != null; c = c.getCause()) {
            if (sb.length() > 0) sb.append(" <- ");
            sb.append(c.getClass().getSimpleName()).append('(').append(c.getMessage()).append(')');
        }
        return sb.toString();
    }

    static void orchestration() throws Exception {
        CompletableFuture<String> profile = call("profile", 5, false);
        CompletableFuture<String> orders = call("orders", 10, false);
        CompletableFuture<String> page = profile.thenCombine(orders, (a, b) -> a + "+" + b);
        p("page " + page.get(10, TimeUnit.SECONDS));

        CompletableFuture<String> broken = call("billing", 1, true);
        try {
            broken.join();
        } catch (CompletionException e) {
            p("join: " + describe(e));
        }
        try {
            broken.get();
        } catch (ExecutionException e) {
            p("get: " + describe(e));
        }
        p("recovered " + broken.exceptionally(e -> "fallback after " + describe(e)).join());
        p("handled " + broken.handle((v, e) -> v != null ? v : "handled " + e.getClass().getSimpleName()).join());
        CompletableFuture<String> dependent = broken.thenApply(s -> s + "!");
        try {
            dependent.join();
        } catch (CompletionException e) {
            p("dependent join: " + describe(e));
        }

        CompletableFuture<String> slow = call("search", 5000, false);
        CompletableFuture<String> guarded = within(slow, 30, "search after 30 ms");
        try {
            guarded.get();
        } catch (ExecutionException e) {
            p("deadline: " + describe(e));
        }
        p("slow cancel " + slow.cancel(true) + " cancelled " + slow.isCancelled() + " exceptionally " + slow.isCompletedExceptionally());
        try {
            slow.join();
        } catch (CancellationException e) {
            p("join cancelled: " + e.getClass().getName());
        }
        CompletableFuture<String> fast = within(call("cache", 1, false), 5000, "cache");
        p("within deadline " + fast.get());

        List<CompletableFuture<String>> shards = new ArrayList<>();
        for (int i = 0; i < 6; i++) shards.add(call("shard" + i, 6 - i, i == 4));
        CompletableFuture<Void> all = CompletableFuture.allOf(shards.toArray(new CompletableFuture<?>[0]));
        try {
            all.join();
        } catch (CompletionException e) {
            p("allOf: " + describe(e));
        }
        List<String> partial = new ArrayList<>();
        for (CompletableFuture<String> s : shards) partial.add(s.isCompletedExceptionally() ? "x" : s.join());
        p("shards " + partial);
        CompletableFuture<Object> first = CompletableFuture.anyOf(new CompletableFuture<String>(),
            CompletableFuture.completedFuture("cached"), call("replica", 1000, false));
        p("anyOf " + first.join());

        // completion from another thread wakes a waiter; a second completion is refused
        CompletableFuture<Integer> reply = new CompletableFuture<>();
        AtomicBoolean responderWon = new AtomicBoolean();
        Thread responder = new Thread(() -> responderWon.set(reply.complete(42)), "responder");
        CompletableFuture<Integer> doubled = reply.thenApplyAsync(v -> v * 2, backend);
        responder.start();
        p("reply " + reply.get(10, TimeUnit.SECONDS) + " doubled " + doubled.get() + " again " + reply.complete(7)
          + " dependents " + reply.getNumberOfDependents());
        responder.join();
        p("responder completed it " + responderWon.get());
    }

    static final class Cache {
        final ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        final Map<String, Integer> data = new HashMap<>();
        int version;
        void refresh() {
            rw.writeLock().lock();
            try {
                version++;
                for (String k : new String[] {"a", "b", "c"}) data.put(k, version * 10 + k.charAt(0) - 'a');
            } finally {
                rw.writeLock().unlock();
            }
        }
        String read(String k) {
            rw.readLock().lock();
            try {
                return k + "=" + data.get(k) + "@" + version;
            } finally {
                rw.readLock().unlock();
            }
        }
    }

    static void infrastructure() throws Exception {
        Cache cache = new Cache();
        cache.refresh();
        CountDownLatch refreshed = new CountDownLatch(3);
        ScheduledExecutorService refresher = Executors.newScheduledThreadPool(1);
        ScheduledFuture<?> job = refresher.scheduleWithFixedDelay(() -> { cache.refresh(); refreshed.countDown(); }, 5, 5,
                                                                   TimeUnit.MILLISECONDS);
        ExecutorService readers = Executors.newFixedThreadPool(4);
        List<Future<Boolean>> reads = new ArrayList<>();
        for (int i = 0; i < 8; i++) {
            reads.add(readers.submit(() -> {
                for (int j = 0; j < 50; j++) {
                    String s = cache.read("b");
                    int v = Integer.parseInt(s.substring(2, s.indexOf('@')));
                    int ver = Integer.parseInt(s.substring(s.indexOf('@') + 1));
                    if (v != ver * 10 + 1) return false;
                }
                return true;
            }));
        }
        boolean consistent = true;
        for (Future<Boolean> f : reads) consistent &= f.get();
        p("refreshes seen " + refreshed.await(10, TimeUnit.SECONDS) + " reads consistent " + consistent);
        job.cancel(false);
        refresher.shutdown();
        p("refresher stopped " + refresher.awaitTermination(10, TimeUnit.SECONDS) + " job cancelled " + job.isCancelled());

        Semaphore limiter = new Semaphore(2);
        CountDownLatch holding = new CountDownLatch(2);
        CountDownLatch release = new CountDownLatch(1);
        List<Future<String>> calls = new ArrayList<>();
        for (int i = 0; i < 2; i++) {
            calls.add(readers.submit(() -> {
                limiter.acquire();
                holding.countDown();
                try { release.await(); return "held"; } finally { limiter.release(); }
            }));
        }
        holding.await();
        long t0 = System.nanoTime();
        boolean got = limiter.tryAcquire(30, TimeUnit.MILLISECONDS);
        long waited = TimeUnit.NANOSECONDS.toMillis(System.nanoTime() - t0);
        p("limited " + !got + " waited at least 25 ms " + (waited >= 25) + " available " + limiter.availablePermits());
        release.countDown();
        for (Future<String> f : calls) f.get();
        p("after release " + limiter.tryAcquire(2, 1, TimeUnit.SECONDS) + " available " + limiter.availablePermits());

        BlockingQueue<String> connections = new LinkedBlockingQueue<>(Arrays.asList("conn-1", "conn-2"));
        String c1 = connections.poll(1, TimeUnit.SECONDS);
        String c2 = connections.poll(1, TimeUnit.SECONDS);
        String none = connections.poll(20, TimeUnit.MILLISECONDS);
        Future<String> borrower = readers.submit(() -> "borrowed " + connections.poll(10, TimeUnit.SECONDS));
        Thread.sleep(10);
        connections.offer(c2);
        p("pool: " + c1 + " " + c2 + " " + none + " " + borrower.get() + " left " + connections.size());

        CyclicBarrier gate = new CyclicBarrier(3, () -> p("barrier action in a party thread " + Thread.currentThread().getName().startsWith("pool-")));
        List<Future<Integer>> parties = new ArrayList<>();
        for (int i = 0; i < 3; i++) { final int k = i; parties.add(readers.submit(() -> { gate.await(); return k * k; })); }
        int sum = 0;
        for (Future<Integer> f : parties) sum += f.get();
        p("barrier sum " + sum + " broken " + gate.isBroken());

        // a multi-stage simulation: each phase's log is taken when the phase advances
        List<String> log = Collections.synchronizedList(new ArrayList<String>());
        List<String> stages = new ArrayList<>();
        Phaser phases = new Phaser(1) {
            @Override protected boolean onAdvance(int phase, int parties) {
                List<String> snapshot = new ArrayList<>(log);
                log.clear();
                Collections.sort(snapshot);
                stages.add("phase " + phase + " " + snapshot + " parties " + parties);
                return phase >= 2;
            }
        };
        for (int i = 0; i < 3; i++) {
            phases.register();
            final int id = i;
            readers.submit(() -> {
                for (int ph = 0; ph < 3; ph++) {
                    log.add("p" + ph + "w" + id);
                    if (ph == id) { phases.arriveAndDeregister(); return; }
                    phases.arriveAndAwaitAdvance();
                }
            });
        }
        for (int ph = 0; ph < 3; ph++) phases.arriveAndAwaitAdvance();
        for (String s : stages) p(s);
        p("terminated " + phases.isTerminated() + " phase " + phases.getPhase());
        readers.shutdown();
        p("readers " + readers.awaitTermination(10, TimeUnit.SECONDS));

        // more parties than a fork/join pool has workers: a worker waiting at the phaser lets the
        // pool start another for the parties still queued
        ForkJoinPool small = new ForkJoinPool(2);
        Phaser rendezvous = new Phaser(3);
        List<Future<Integer>> arrivals = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            final int id = i;
            arrivals.add(small.submit(() -> id * 10 + rendezvous.arriveAndAwaitAdvance()));
        }
        List<Integer> met = new ArrayList<>();
        for (Future<Integer> f : arrivals) met.add(f.get(30, TimeUnit.SECONDS));
        p("phaser in a pool of two " + met);
        small.shutdown();
    }

    public static void main(String[] args) throws Exception {
        orchestration();
        infrastructure();
        Runtime.getRuntime().addShutdownHook(new Thread(() -> p("hook ran in " + Thread.currentThread().getName()), "on-exit"));
        Thread heartbeat = new Thread(() -> { while (true) { try { Thread.sleep(1000); } catch (InterruptedException e) { } } }, "heartbeat");
        heartbeat.setDaemon(true);
        heartbeat.start();
        Thread failing = new Thread(() -> { throw new IllegalStateException("worker gave up"); }, "importer");
        failing.start();
        failing.join();
        Thread last = new Thread(() -> { try { Thread.sleep(50); } catch (InterruptedException e) { } p("last non-daemon done"); }, "flusher");
        last.start();
        p("main ends, heartbeat alive " + heartbeat.isAlive() + " daemon " + heartbeat.isDaemon());
    }
}
