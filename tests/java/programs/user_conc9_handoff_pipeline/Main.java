import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// An image-processing style pipeline: stages connected by SynchronousQueues (direct hand-off),
// a double-buffered writer that swaps full and empty buffers with an Exchanger, a
// LinkedTransferQueue whose producer waits for each batch to be taken, and a request server on a
// bounded pool with CallerRunsPolicy back-pressure and per-request timeouts.
public class Main {
    static final Integer END = Integer.MIN_VALUE;

    static Thread stage(String name, BlockingQueue<Integer> in, BlockingQueue<Integer> out, java.util.function.IntUnaryOperator f) {
        Thread t = new Thread(() -> {
            try {
                while (true) {
                    Integer v = in.take();
                    if (v.equals(END)) {
                        out.put(END);
                        return;
                    }
                    out.put(f.applyAsInt(v));
                }
            } catch (InterruptedException e) {
                throw new AssertionError(e);
            }
        }, name);
        t.start();
        return t;
    }

    public static void main(String[] args) throws Exception {
        // 1. Three stages over SynchronousQueues, 30,000 items.
        SynchronousQueue<Integer> q0 = new SynchronousQueue<>(), q1 = new SynchronousQueue<>(true), q2 = new SynchronousQueue<>(), q3 = new SynchronousQueue<>(true);
        Thread s1 = stage("decode", q0, q1, v -> v * 2);
        Thread s2 = stage("filter", q1, q2, v -> v + 1);
        Thread s3 = stage("encode", q2, q3, v -> v % 1000);
        final int n = 30000;
        Thread source = new Thread(() -> {
            try {
                for (int i = 0; i < n; i++) q0.put(i);
                q0.put(END);
            } catch (InterruptedException e) {
                throw new AssertionError(e);
            }
        }, "source");
        source.start();
        long sum = 0, count = 0;
        boolean ordered = true;
        int expectIndex = 0;
        while (true) {
            Integer v = q3.take();
            if (v.equals(END)) break;
            if (v != (expectIndex * 2 + 1) % 1000) ordered = false;
            expectIndex++;
            sum += v;
            count++;
        }
        for (Thread t : new Thread[] {source, s1, s2, s3}) t.join();
        System.out.println("sync pipeline: " + count + " items, in order " + ordered + ", sum " + sum);
        System.out.println("synchronous queue views: size " + q0.size() + " empty " + q0.isEmpty() + " peek " + q0.peek()
            + " offer " + q0.offer(1) + " poll " + q0.poll() + " remaining " + q0.remainingCapacity() + " " + q0);

        // 2. Double buffering with an Exchanger: the filler hands full buffers to the writer and gets empty ones back.
        Exchanger<List<Integer>> exchanger = new Exchanger<>();
        final int rounds = 5000;
        AtomicLong written = new AtomicLong();
        Thread writer = new Thread(() -> {
            List<Integer> buffer = new ArrayList<>();
            try {
                for (int r = 0; r < rounds; r++) {
                    buffer = exchanger.exchange(buffer);
                    for (int x : buffer) written.addAndGet(x);
                    buffer.clear();
                }
            } catch (InterruptedException e) {
                throw new AssertionError(e);
            }
        }, "writer");
        writer.start();
        List<Integer> buffer = new ArrayList<>();
        long filled = 0;
        for (int r = 0; r < rounds; r++) {
            for (int k = 0; k < 4; k++) {
                buffer.add(r + k);
                filled += r + k;
            }
            buffer = exchanger.exchange(buffer);
            if (!buffer.isEmpty()) throw new AssertionError("got a full buffer back");
        }
        writer.join();
        System.out.println("exchanger: written " + written.get() + " = filled " + filled);
        long t0 = System.nanoTime();
        try {
            exchanger.exchange(buffer, 30, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("exchange with nobody: " + e + ", waited " + (System.nanoTime() - t0 >= 25_000_000L));
        }

        // 3. Transfer: the producer waits until each batch is taken.
        LinkedTransferQueue<int[]> tq = new LinkedTransferQueue<>();
        AtomicLong consumed = new AtomicLong();
        Thread consumer = new Thread(() -> {
            try {
                while (true) {
                    int[] batch = tq.take();
                    if (batch.length == 0) return;
                    for (int x : batch) consumed.addAndGet(x);
                }
            } catch (InterruptedException e) {
                throw new AssertionError(e);
            }
        }, "consumer");
        consumer.start();
        long sent = 0;
        for (int i = 0; i < 10000; i++) {
            int[] batch = {i, i + 1, i + 2};
            sent += 3L * i + 3;
            tq.transfer(batch);
        }
        System.out.println("queue size after the transfers " + tq.size());
        tq.transfer(new int[0]);
        consumer.join();
        System.out.println("transfer: consumed " + consumed.get() + " = sent " + sent + ", waiting consumers " + tq.getWaitingConsumerCount()
            + ", tryTransfer " + tq.tryTransfer(new int[] {1}) + ", tryTransfer(10 ms) " + tq.tryTransfer(new int[] {1}, 10, TimeUnit.MILLISECONDS)
            + ", size " + tq.size());

        // 4. A request server: 4 workers, a queue of 8, CallerRunsPolicy; 20,000 requests from 4 clients.
        ThreadPoolExecutor server = new ThreadPoolExecutor(4, 4, 0, TimeUnit.SECONDS, new ArrayBlockingQueue<>(8),
            new ThreadPoolExecutor.CallerRunsPolicy());
        ConcurrentHashMap<String, LongAdder> byRoute = new ConcurrentHashMap<>();
        LongAdder callerRan = new LongAdder();
        String[] routes = {"/index", "/api/items", "/api/users", "/static/app.js", "/health"};
        Thread[] clients = new Thread[4];
        for (int c = 0; c < clients.length; c++) {
            final int seed = c;
            clients[c] = new Thread(() -> {
                Random r = new Random(seed);
                final Thread me = Thread.currentThread();
                for (int i = 0; i < 5000; i++) {
                    final String route = routes[r.nextInt(routes.length)];
                    server.execute(() -> {
                        if (Thread.currentThread() == me) callerRan.increment();
                        int h = route.hashCode();
                        for (int k = 0; k < 200; k++) h = h * 31 + k;
                        if (h == 42) System.out.println("unlikely");
                        byRoute.computeIfAbsent(route, k -> new LongAdder()).increment();
                    });
                }
            }, "client-" + c);
            clients[c].start();
        }
        for (Thread c : clients) c.join();
        server.shutdown();
        System.out.println("server terminated " + server.awaitTermination(60, TimeUnit.SECONDS));
        long total = 0;
        TreeMap<String, Long> report = new TreeMap<>();
        for (Map.Entry<String, LongAdder> e : byRoute.entrySet()) {
            report.put(e.getKey(), e.getValue().sum());
            total += e.getValue().sum();
        }
        System.out.println("requests " + total + " " + report);
        System.out.println("completed " + (server.getCompletedTaskCount() + callerRan.sum() == total) + ", largest pool " + server.getLargestPoolSize());

        // 5. Per-request timeouts: a slow request is cancelled with interruption.
        ExecutorService pool = Executors.newFixedThreadPool(2);
        CountDownLatch started = new CountDownLatch(1);
        AtomicReference<String> how = new AtomicReference<>();
        CountDownLatch ended = new CountDownLatch(1);
        Future<String> slow = pool.submit(() -> {
            started.countDown();
            try {
                new LinkedBlockingQueue<String>().take();
                return "answer";
            } catch (InterruptedException e) {
                how.set("take interrupted, flag " + Thread.currentThread().isInterrupted());
                throw e;
            } finally {
                ended.countDown();
            }
        });
        started.await();
        try {
            slow.get(40, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("request timed out: " + e.getMessage());
        }
        System.out.println("cancel " + slow.cancel(true) + ", cancelled " + slow.isCancelled() + ", done " + slow.isDone());
        ended.await();
        System.out.println(how.get());
        try {
            slow.get();
        } catch (CancellationException e) {
            System.out.println("get after cancel: " + e);
        }
        Future<String> fast = pool.submit(() -> "ok");
        System.out.println("next request " + fast.get(10, TimeUnit.SECONDS) + ", cancel after done " + fast.cancel(true));
        pool.shutdown();
        System.out.println("pool terminated " + pool.awaitTermination(10, TimeUnit.SECONDS));
    }
}
