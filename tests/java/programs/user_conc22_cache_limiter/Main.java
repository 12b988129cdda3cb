import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// A memoizing cache shared by request threads: computeIfAbsent runs each key's loader once however
// many threads ask at the same time, statistics are kept in LongAdders, a rate limiter built on a
// Semaphore refilled by a scheduled task admits a fixed number of loads per tick, and eviction
// races with readers without losing counts.
public class Main {
    static final class Cache<K, V> {
        final ConcurrentHashMap<K, V> map = new ConcurrentHashMap<>();
        final Function<K, V> loader;
        final LongAdder hits = new LongAdder();
        final LongAdder misses = new LongAdder();
        final LongAdder slowPath = new LongAdder();
        final ConcurrentHashMap<K, LongAdder> loads = new ConcurrentHashMap<>();

        Cache(Function<K, V> loader) {
            this.loader = loader;
        }

        V get(K key) {
            V v = map.get(key);
            if (v != null) {
                hits.increment();
                return v;
            }
            slowPath.increment();
            return map.computeIfAbsent(key, k -> {
                misses.increment();
                loads.computeIfAbsent(k, x -> new LongAdder()).increment();
                return loader.apply(k);
            });
        }
    }

    public static void main(String[] args) throws Exception {
        int threads = 8;
        int rounds = 400;
        Cache<Integer, String> cache = new Cache<>(k -> {
            Thread.yield();
            return "v" + k * k;
        });
        ExecutorService pool = Executors.newFixedThreadPool(threads);
        CyclicBarrier start = new CyclicBarrier(threads);
        List<Future<Long>> results = new ArrayList<>();
        for (int t = 0; t < threads; t++) {
            final int seed = t;
            results.add(pool.submit(() -> {
                start.await();
                long sum = 0;
                for (int i = 0; i < rounds; i++) {
                    int key = (i * 7 + seed) % 50;
                    sum += cache.get(key).length();
                }
                return sum;
            }));
        }
        long total = 0;
        for (Future<Long> f : results) total += f.get();
        long loadedTwice = cache.loads.values().stream().filter(a -> a.sum() != 1).count();
        System.out.println("total length " + total + " keys " + cache.map.size() + " misses " + cache.misses.sum()
            + " lookups " + (cache.hits.sum() + cache.slowPath.sum()) + " loaded more than once " + loadedTwice);
        System.out.println("sum of loads " + cache.loads.reduceValuesToLong(1, LongAdder::sum, 0L, Long::sum)
            + " longest value " + cache.map.reduceValues(1, (a, b) -> a.length() > b.length() || a.length() == b.length() && a.compareTo(b) > 0 ? a : b)
            + " key of v2401 " + cache.map.search(1, (k, v) -> v.equals("v2401") ? k : null));

        // Eviction by compute racing with increments: no update is lost.
        ConcurrentHashMap<String, Long> counters = new ConcurrentHashMap<>();
        LongAdder evicted = new LongAdder();
        List<Future<?>> fs = new ArrayList<>();
        CyclicBarrier go = new CyclicBarrier(threads);
        for (int t = 0; t < threads; t++) {
            final int id = t;
            fs.add(pool.submit(() -> {
                go.await();
                for (int i = 0; i < 500; i++) {
                    String key = "k" + (i % 5);
                    if (id == 0 && i % 50 == 49) {
                        counters.computeIfPresent(key, (k, v) -> {
                            evicted.add(v);
                            return null;
                        });
                    } else {
                        counters.merge(key, 1L, Long::sum);
                    }
                }
                return null;
            }));
        }
        for (Future<?> f : fs) f.get();
        long remaining = counters.values().stream().mapToLong(Long::longValue).sum();
        System.out.println("increments accounted " + (remaining + evicted.sum()) + " of " + (threads * 500 - 10));

        // A rate limiter: a scheduled task tops the permits up to 5 each tick; 23 requests pass in
        // ticks of at most 5 each.
        Semaphore permits = new Semaphore(0);
        ScheduledExecutorService ticker = Executors.newSingleThreadScheduledExecutor(r -> {
            Thread th = new Thread(r, "ticker");
            th.setDaemon(true);
            return th;
        });
        AtomicInteger ticks = new AtomicInteger();
        ScheduledFuture<?> refill = ticker.scheduleAtFixedRate(() -> {
            ticks.incrementAndGet();
            int missing = 5 - permits.availablePermits();
            if (missing > 0) permits.release(missing);
        }, 0, 10, TimeUnit.MILLISECONDS);
        LongAdder admitted = new LongAdder();
        List<Future<?>> reqs = new ArrayList<>();
        for (int i = 0; i < 23; i++) {
            reqs.add(pool.submit(() -> {
                permits.acquire();
                admitted.increment();
                return null;
            }));
        }
        for (Future<?> f : reqs) f.get();
        refill.cancel(false);
        // a tick running while it is cancelled may still top up: wait for the ticker to stop
        ticker.shutdown();
        boolean tickerDone = ticker.awaitTermination(10, TimeUnit.SECONDS);
        int t = ticks.get();
        System.out.println("admitted " + admitted.sum() + " needed at least 5 ticks " + (t >= 5)
            + " cancelled " + refill.isCancelled() + " done " + refill.isDone());
        try {
            refill.get();
        } catch (CancellationException e) {
            System.out.println("refill get: " + e.getClass().getName());
        }
        System.out.println("permits never above 5: " + (permits.availablePermits() <= 5) + " tryAcquire(6) " + permits.tryAcquire(6)
            + " drain <= 5 " + (permits.drainPermits() <= 5) + " after drain " + permits.availablePermits());
        System.out.println("release negative: " + attempt(() -> permits.release(-1)) + ", acquire negative: " + attempt(() -> permits.acquire(-2)));
        pool.shutdown();
        System.out.println("terminated " + pool.awaitTermination(10, TimeUnit.SECONDS) + " " + tickerDone);

        // LongAdder and LongAccumulator from many threads.
        LongAdder adder = new LongAdder();
        LongAccumulator max = new LongAccumulator(Long::max, Long.MIN_VALUE);
        DoubleAdder dsum = new DoubleAdder();
        Thread[] ws = new Thread[6];
        for (int i = 0; i < ws.length; i++) {
            final int base = i * 1000;
            ws[i] = new Thread(() -> {
                for (int j = 0; j < 1000; j++) {
                    adder.add(j);
                    max.accumulate(base + j);
                    dsum.add(0.5);
                }
            });
            ws[i].start();
        }
        for (Thread w : ws) w.join();
        System.out.println("adder " + adder.sum() + " int " + adder.intValue() + " max " + max.get() + " then reset " + max.getThenReset() + " " + max.get()
            + " doubles " + dsum.sum() + " sumThenReset " + adder.sumThenReset() + " " + adder);
    }

    interface Action {
        void run() throws Exception;
    }

    static String attempt(Action a) {
        try {
            a.run();
            return "ok";
        } catch (Exception e) {
            return e.getClass().getName() + ": " + e.getMessage();
        }
    }
}
