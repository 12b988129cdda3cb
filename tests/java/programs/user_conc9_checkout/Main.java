import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// A checkout service: each order asks a price service and a stock service asynchronously, combines
// the answers, and falls back when a service fails or is too slow (a timeout built from a
// scheduler). The price service reads a cache guarded by a read-write lock that a scheduled task
// refreshes; calls to the stock service pass a rate limiter (Semaphore.tryAcquire with a timeout)
// and take connections from a pool (BlockingQueue.poll with a timeout).
public class Main {
    static final class PriceCache {
        private final ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        private final Map<String, Long> prices = new HashMap<>();
        private int version;
        final AtomicInteger refreshes = new AtomicInteger();

        void refresh() {
            rw.writeLock().lock();
            try {
                version++;
                for (int i = 0; i < 50; i++) prices.put("sku-" + i, 100L + i);
                refreshes.incrementAndGet();
            } finally {
                rw.writeLock().unlock();
            }
        }

        long price(String sku) {
            rw.readLock().lock();
            try {
                Long p = prices.get(sku);
                if (p == null) throw new NoSuchElementException("no price for " + sku);
                return p;
            } finally {
                rw.readLock().unlock();
            }
        }
    }

    static final class Connection {
        final int id;
        int uses;
        Connection(int id) { this.id = id; }
    }

    static final class OrderResult {
        final int order;
        final String text;
        OrderResult(int order, String text) { this.order = order; this.text = text; }
    }

    public static void main(String[] args) throws Exception {
        AtomicInteger threadNo = new AtomicInteger();
        ExecutorService services = Executors.newFixedThreadPool(6, r -> {
            Thread t = new Thread(r, "service-" + threadNo.incrementAndGet());
            t.setDaemon(true);
            return t;
        });
        ScheduledExecutorService scheduler = Executors.newScheduledThreadPool(1, r -> {
            Thread t = new Thread(r, "scheduler");
            t.setDaemon(true);
            return t;
        });
        PriceCache cache = new PriceCache();
        cache.refresh();
        ScheduledFuture<?> refresher = scheduler.scheduleAtFixedRate(cache::refresh, 10, 10, TimeUnit.MILLISECONDS);

        Semaphore rateLimit = new Semaphore(4);
        BlockingQueue<Connection> connections = new ArrayBlockingQueue<>(3);
        for (int i = 0; i < 3; i++) connections.add(new Connection(i));
        LongAdder limited = new LongAdder();

        final int orders = 10000;
        List<CompletableFuture<OrderResult>> results = new ArrayList<>();
        for (int o = 0; o < orders; o++) {
            final int order = o;
            final String sku = "sku-" + (o % 53);   // skus 50..52 have no price
            CompletableFuture<Long> price = CompletableFuture.supplyAsync(() -> cache.price(sku), services);
            CompletableFuture<Integer> stock = CompletableFuture.supplyAsync(() -> {
                try {
                    if (!rateLimit.tryAcquire(2, TimeUnit.MINUTES)) {
                        limited.increment();
                        throw new IllegalStateException("rate limited");
                    }
                    try {
                        Connection c = connections.poll(2, TimeUnit.MINUTES);
                        if (c == null) throw new IllegalStateException("no connection");
                        try {
                            c.uses++;
                            if (order % 97 == 0) throw new IllegalStateException("stock service down for order " + order);
                            return order % 10;
                        } finally {
                            connections.put(c);
                        }
                    } finally {
                        rateLimit.release();
                    }
                } catch (InterruptedException e) {
                    throw new CompletionException(e);
                }
            }, services);
            CompletableFuture<OrderResult> combined = price
                .thenCombine(stock, (p, s) -> new OrderResult(order, s == 0 ? "out of stock" : "ok " + (p * s)))
                .exceptionally(e -> new OrderResult(order, "failed: " + (e instanceof CompletionException ? e.getCause() : e)));
            results.add(combined);
        }
        CompletableFuture<Void> all = CompletableFuture.allOf(results.toArray(new CompletableFuture[0]));
        all.get(10, TimeUnit.MINUTES);
        Map<String, Integer> outcomes = new TreeMap<>();
        long revenue = 0;
        for (CompletableFuture<OrderResult> f : results) {
            OrderResult r = f.join();
            String kind = r.text.startsWith("ok ") ? "ok" : r.text.startsWith("failed: java.util.NoSuchElementException") ? "no price"
                : r.text.startsWith("failed: java.lang.IllegalStateException: stock service down") ? "stock down" : r.text;
            outcomes.merge(kind, 1, Integer::sum);
            if (r.text.startsWith("ok ")) revenue += Long.parseLong(r.text.substring(3));
        }
        System.out.println("outcomes " + outcomes);
        System.out.println("revenue " + revenue);
        System.out.println("sample " + results.get(97).join().text);
        System.out.println("sample " + results.get(50).join().text);
        int uses = 0;
        for (Connection c : connections) uses += c.uses;
        System.out.println("connections back " + connections.size() + ", uses " + uses + ", permits " + rateLimit.availablePermits() + ", limited " + limited.sum());
        refresher.cancel(false);
        System.out.println("refresher cancelled " + refresher.isCancelled() + ", refreshed more than once " + (cache.refreshes.get() > 1));

        // A slow call with a timeout from the scheduler: the fallback wins, the late answer is ignored.
        CountDownLatch release = new CountDownLatch(1);
        CompletableFuture<String> slow = CompletableFuture.supplyAsync(() -> {
            try {
                release.await();
            } catch (InterruptedException e) {
                throw new CompletionException(e);
            }
            return "late answer";
        }, services);
        CompletableFuture<String> timeout = new CompletableFuture<>();
        scheduler.schedule(() -> timeout.completeExceptionally(new TimeoutException("price call took over 30 ms")), 30, TimeUnit.MILLISECONDS);
        CompletableFuture<String> answer = slow.applyToEither(timeout, s -> s).exceptionally(e -> "fallback after " + e);
        System.out.println(answer.get(2, TimeUnit.MINUTES));
        release.countDown();
        System.out.println("slow call still finished: " + slow.get(2, TimeUnit.MINUTES));

        // Exception wrapping of get/join for a failed supplyAsync and a failed dependent.
        CompletableFuture<Integer> failed = CompletableFuture.supplyAsync(() -> {
            throw new IllegalArgumentException("bad order");
        }, services);
        CompletableFuture<Integer> dependent = failed.thenApply(x -> x + 1);
        for (CompletableFuture<Integer> f : Arrays.asList(failed, dependent)) {
            try {
                f.get();
            } catch (ExecutionException e) {
                System.out.println("get: " + e.getClass().getSimpleName() + " / " + e.getMessage());
            }
            try {
                f.join();
            } catch (CompletionException e) {
                System.out.println("join: " + e.getMessage() + " / cause " + e.getCause());
            }
            System.out.println("handle sees " + f.handle((v, e) -> e.getClass().getSimpleName()).join() + ", done " + f.isDone()
                + ", exceptionally " + f.isCompletedExceptionally() + ", cancelled " + f.isCancelled());
        }
        CompletableFuture<String> cancelled = new CompletableFuture<>();
        cancelled.cancel(true);
        try {
            cancelled.join();
        } catch (CancellationException e) {
            System.out.println("join cancelled: " + e.getClass().getName());
        }
        CompletableFuture<Object> any = CompletableFuture.anyOf(failed, new CompletableFuture<>());
        try {
            any.join();
        } catch (CompletionException e) {
            System.out.println("anyOf failed: " + e.getMessage());
        }

        // Completed from another thread: a waiter in get() is woken.
        CompletableFuture<String> manual = new CompletableFuture<>();
        String[] completions = new String[1];
        Thread completer = new Thread(() -> {
            try {
                Thread.sleep(20);
            } catch (InterruptedException e) {
                return;
            }
            completions[0] = "complete: " + manual.complete("from completer") + ", again: " + manual.complete("twice");
        }, "completer");
        completer.start();
        System.out.println("got " + manual.get());
        completer.join();
        System.out.println(completions[0]);
        System.out.println("dependents left: " + manual.getNumberOfDependents() + " dependents");
    }
}
