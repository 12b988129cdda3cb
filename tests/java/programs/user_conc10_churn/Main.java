import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// A connection broker under load: many short-lived threads, each with thread locals, a bounded
// resource pool guarded by a monitor with timed waits, lock-striped accounts, and pools created
// and shut down over and over. The totals must come out exact however the threads interleave.
public class Main {
    static final class ResourcePool {
        private final Deque<Integer> free = new ArrayDeque<>();
        private int timeouts;
        ResourcePool(int n) { for (int i = 0; i < n; i++) free.add(i); }
        synchronized Integer take(long millis) throws InterruptedException {
            long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(millis);
            while (free.isEmpty()) {
                long left = deadline - System.nanoTime();
                if (left <= 0) { timeouts++; return null; }
                TimeUnit.NANOSECONDS.timedWait(this, left);
            }
            return free.poll();
        }
        synchronized void give(Integer r) { free.add(r); notifyAll(); }
        synchronized int size() { return free.size(); }
    }

    static final ThreadLocal<StringBuilder> scratch = ThreadLocal.withInitial(StringBuilder::new);

    public static void main(String[] args) throws Exception {
        // Short-lived threads, in waves, each using a thread local and a shared counter.
        AtomicLong chars = new AtomicLong();
        int made = 0;
        for (int wave = 0; wave < 20; wave++) {
            Thread[] ts = new Thread[25];
            for (int i = 0; i < ts.length; i++) {
                final int id = wave * 100 + i;
                ts[i] = new Thread(() -> {
                    StringBuilder sb = scratch.get();
                    sb.append("worker-").append(id);
                    chars.addAndGet(sb.length());
                });
                ts[i].start();
                made++;
            }
            for (Thread t : ts) t.join();
        }
        System.out.println("threads=" + made + " chars=" + chars.get() + " main scratch empty=" + (scratch.get().length() == 0));

        // Thirty clients share eight resources; every take is matched by a give.
        ResourcePool rp = new ResourcePool(8);
        AtomicInteger served = new AtomicInteger();
        AtomicInteger inUse = new AtomicInteger(), maxInUse = new AtomicInteger();
        Thread[] clients = new Thread[30];
        for (int c = 0; c < clients.length; c++) {
            clients[c] = new Thread(() -> {
                for (int i = 0; i < 40; i++) {
                    try {
                        Integer r = rp.take(10_000);
                        if (r == null) continue;
                        int now = inUse.incrementAndGet();
                        maxInUse.accumulateAndGet(now, Math::max);
                        if (i % 7 == 0) Thread.yield();
                        inUse.decrementAndGet();
                        served.incrementAndGet();
                        rp.give(r);
                    } catch (InterruptedException e) { return; }
                }
            });
            clients[c].start();
        }
        for (Thread t : clients) t.join();
        System.out.println("served=" + served.get() + " free at end=" + rp.size() + " never over 8=" + (maxInUse.get() <= 8));

        // Lock-striped transfers: the total never changes.
        int n = 16;
        long[] balance = new long[n];
        Arrays.fill(balance, 1000);
        ReentrantLock[] locks = new ReentrantLock[n];
        for (int i = 0; i < n; i++) locks[i] = new ReentrantLock(i % 2 == 0);
        Thread[] movers = new Thread[6];
        for (int m = 0; m < movers.length; m++) {
            final int seed = m;
            movers[m] = new Thread(() -> {
                Random rnd = new Random(seed);
                for (int i = 0; i < 3000; i++) {
                    int a = rnd.nextInt(n), b = rnd.nextInt(n);
                    if (a == b) continue;
                    ReentrantLock first = locks[Math.min(a, b)], second = locks[Math.max(a, b)];
                    first.lock();
                    try {
                        second.lock();
                        try {
                            long amount = Math.min(balance[a], rnd.nextInt(50));
                            balance[a] -= amount; balance[b] += amount;
                        } finally { second.unlock(); }
                    } finally { first.unlock(); }
                }
            });
            movers[m].start();
        }
        for (Thread t : movers) t.join();
        long total = 0; for (long v : balance) total += v;
        System.out.println("total after transfers=" + total);

        // Pools made and shut down over and over; every task runs exactly once.
        AtomicInteger ran = new AtomicInteger();
        for (int round = 0; round < 30; round++) {
            ExecutorService pool = round % 3 == 0 ? Executors.newCachedThreadPool()
                    : round % 3 == 1 ? Executors.newFixedThreadPool(3) : new ForkJoinPool(3);
            List<Future<?>> fs = new ArrayList<>();
            for (int i = 0; i < 20; i++) fs.add(pool.submit(ran::incrementAndGet));
            if (round % 2 == 0) {
                for (Future<?> f : fs) f.get();
                pool.shutdown();
            } else {
                pool.shutdown();
                for (Future<?> f : fs) f.get();
            }
            if (!pool.awaitTermination(20, TimeUnit.SECONDS)) System.out.println("round " + round + " did not end");
        }
        System.out.println("pool tasks ran=" + ran.get());

        // Monitors handed around a ring of threads with wait/notifyAll.
        final int ringSize = 5, laps = 200;
        final int[] turn = { 0 };
        final Object ring = new Object();
        StringBuilder order = new StringBuilder();
        Thread[] members = new Thread[ringSize];
        for (int i = 0; i < ringSize; i++) {
            final int me = i;
            members[i] = new Thread(() -> {
                for (int lap = 0; lap < laps; lap++) {
                    synchronized (ring) {
                        while (turn[0] % ringSize != me) {
                            try { ring.wait(); } catch (InterruptedException e) { return; }
                        }
                        if (lap == 0) order.append(me);
                        turn[0]++;
                        ring.notifyAll();
                    }
                }
            });
            members[i].start();
        }
        for (Thread t : members) t.join();
        System.out.println("ring turns=" + turn[0] + " first lap order=" + order);
    }
}
