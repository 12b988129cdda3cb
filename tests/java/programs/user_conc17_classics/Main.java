import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

/** Classic concurrent programs, each with a result that does not depend on scheduling. */
public class Main {
    public static void main(String[] args) throws Exception {
        philosophers();
        bank();
        sieve();
        lruCache();
        mailbox();
        matrix();
    }

    /** Five philosophers take both forks with tryLock and a timeout, backing off when the second is taken. */
    static void philosophers() throws Exception {
        final int N = 5, MEALS = 40;
        final ReentrantLock[] forks = new ReentrantLock[N];
        for (int i = 0; i < N; i++) forks[i] = new ReentrantLock();
        final int[] meals = new int[N];
        final AtomicInteger eatingNow = new AtomicInteger();
        final AtomicInteger maxEating = new AtomicInteger();
        Thread[] ts = new Thread[N];
        for (int i = 0; i < N; i++) {
            final int id = i;
            ts[i] = new Thread() {
                public void run() {
                    ReentrantLock left = forks[id], right = forks[(id + 1) % N];
                    Random r = new Random(id);
                    try {
                        while (meals[id] < MEALS) {
                            if (left.tryLock(10, TimeUnit.MILLISECONDS)) {
                                try {
                                    if (right.tryLock(r.nextInt(5), TimeUnit.MILLISECONDS)) {
                                        try {
                                            int now = eatingNow.incrementAndGet();
                                            int m;
                                            while ((m = maxEating.get()) < now && !maxEating.compareAndSet(m, now)) { }
                                            meals[id]++;
                                            eatingNow.decrementAndGet();
                                        } finally {
                                            right.unlock();
                                        }
                                    }
                                } finally {
                                    left.unlock();
                                }
                            }
                            Thread.yield();
                        }
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            };
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        System.out.println("philosophers ate " + Arrays.toString(meals) + " at most " + (maxEating.get() <= N / 2 ? "two" : "too many") + " at once");
        boolean free = true;
        for (ReentrantLock f : forks) free &= !f.isLocked();
        System.out.println("forks all free " + free);
    }

    static final class Account {
        final int id;
        long balance;
        final Lock lock = new ReentrantLock();
        Account(int id, long balance) { this.id = id; this.balance = balance; }
    }

    /** Transfers between random accounts, locking the lower id first; the total is conserved. */
    static void bank() throws Exception {
        final Account[] accounts = new Account[10];
        for (int i = 0; i < accounts.length; i++) accounts[i] = new Account(i, 1000);
        final AtomicInteger refused = new AtomicInteger();
        final AtomicInteger done = new AtomicInteger();
        ExecutorService pool = Executors.newFixedThreadPool(6);
        List<Callable<Void>> jobs = new ArrayList<Callable<Void>>();
        for (int w = 0; w < 6; w++) {
            final long seed = w;
            jobs.add(new Callable<Void>() {
                public Void call() {
                    Random r = new Random(seed);
                    for (int k = 0; k < 2000; k++) {
                        Account a = accounts[r.nextInt(accounts.length)];
                        Account b = accounts[r.nextInt(accounts.length)];
                        if (a == b) continue;
                        long amount = r.nextInt(300);
                        Account first = a.id < b.id ? a : b, second = a.id < b.id ? b : a;
                        first.lock.lock();
                        try {
                            second.lock.lock();
                            try {
                                if (a.balance >= amount) {
                                    a.balance -= amount;
                                    b.balance += amount;
                                    done.incrementAndGet();
                                } else {
                                    refused.incrementAndGet();
                                }
                            } finally {
                                second.lock.unlock();
                            }
                        } finally {
                            first.lock.unlock();
                        }
                    }
                    return null;
                }
            });
        }
        for (Future<Void> f : pool.invokeAll(jobs)) f.get();
        pool.shutdown();
        long total = 0;
        boolean negative = false;
        for (Account a : accounts) {
            total += a.balance;
            negative |= a.balance < 0;
        }
        System.out.println("bank total " + total + " negative " + negative + " attempts " + (done.get() + refused.get() + skipped(6, 2000, accounts.length)));
    }

    /** The number of self-transfers the seeded generators draw, which the workers skip. */
    static int skipped(int workers, int rounds, int n) {
        int s = 0;
        for (int w = 0; w < workers; w++) {
            Random r = new Random(w);
            for (int k = 0; k < rounds; k++) {
                int a = r.nextInt(n), b = r.nextInt(n);
                if (a == b) s++;
                else r.nextInt(300);
            }
        }
        return s;
    }

    /** Segments of a range sieved by workers that count down a latch; the count of primes below 200000. */
    static void sieve() throws Exception {
        final int LIMIT = 200000, SEGMENTS = 8;
        final int root = (int) Math.sqrt(LIMIT);
        final List<Integer> small = new ArrayList<Integer>();
        boolean[] comp = new boolean[root + 1];
        for (int i = 2; i <= root; i++) {
            if (!comp[i]) {
                small.add(i);
                for (int j = i * i; j <= root; j += i) comp[j] = true;
            }
        }
        final CountDownLatch latch = new CountDownLatch(SEGMENTS);
        final AtomicInteger count = new AtomicInteger();
        final int[] largest = new int[SEGMENTS];
        ExecutorService pool = Executors.newFixedThreadPool(4);
        final int size = LIMIT / SEGMENTS;
        for (int s = 0; s < SEGMENTS; s++) {
            final int seg = s;
            pool.execute(new Runnable() {
                public void run() {
                    int lo = Math.max(2, seg * size), hi = (seg + 1) * size;
                    boolean[] c = new boolean[hi - lo];
                    for (int p : small) {
                        int start = Math.max(p * p, (lo + p - 1) / p * p);
                        for (int j = start; j < hi; j += p) c[j - lo] = true;
                    }
                    int n = 0;
                    for (int i = 0; i < c.length; i++) {
                        if (!c[i]) {
                            n++;
                            largest[seg] = lo + i;
                        }
                    }
                    count.addAndGet(n);
                    latch.countDown();
                }
            });
        }
        System.out.println("sieve finished in time " + latch.await(120, TimeUnit.SECONDS));
        pool.shutdown();
        System.out.println("primes below " + LIMIT + ": " + count + " largest " + largest[SEGMENTS - 1]);
    }

    /** An LRU cache: a LinkedHashMap in access order under a lock, hit by many threads. */
    static void lruCache() throws Exception {
        final int CAPACITY = 50;
        final LinkedHashMap<Integer, String> map = new LinkedHashMap<Integer, String>(16, 0.75f, true) {
            protected boolean removeEldestEntry(Map.Entry<Integer, String> e) {
                return size() > CAPACITY;
            }
        };
        final ReentrantLock lock = new ReentrantLock();
        final AtomicInteger loads = new AtomicInteger();
        final AtomicInteger wrong = new AtomicInteger();
        ExecutorService pool = Executors.newFixedThreadPool(4);
        List<Callable<Void>> jobs = new ArrayList<Callable<Void>>();
        for (int w = 0; w < 4; w++) {
            final int seed = w;
            jobs.add(new Callable<Void>() {
                public Void call() {
                    Random r = new Random(seed);
                    for (int k = 0; k < 3000; k++) {
                        int key = r.nextInt(120);
                        String v;
                        lock.lock();
                        try {
                            v = map.get(key);
                            if (v == null) {
                                loads.incrementAndGet();
                                v = "v" + key;
                                map.put(key, v);
                            }
                            if (map.size() > CAPACITY) wrong.incrementAndGet();
                        } finally {
                            lock.unlock();
                        }
                        if (!v.equals("v" + key)) wrong.incrementAndGet();
                    }
                    return null;
                }
            });
        }
        for (Future<Void> f : pool.invokeAll(jobs)) f.get();
        pool.shutdown();
        lock.lock();
        try {
            map.get(7);
            map.put(1000, "v1000");
            Integer last = null;
            for (Integer k : map.keySet()) last = k;
            System.out.println("lru size " + map.size() + " wrong " + wrong + " loaded some " + (loads.get() >= 120)
                    + " newest " + last);
        } finally {
            lock.unlock();
        }
        // single-threaded eviction order check
        LinkedHashMap<String, Integer> lru = new LinkedHashMap<String, Integer>(4, 0.75f, true) {
            protected boolean removeEldestEntry(Map.Entry<String, Integer> e) { return size() > 3; }
        };
        lru.put("a", 1); lru.put("b", 2); lru.put("c", 3);
        lru.get("a");
        lru.put("d", 4);
        System.out.println("lru order " + lru.keySet());
    }

    /** An actor: messages to a single-thread executor change its private state in order. */
    static final class Counter {
        private final ExecutorService mailbox = Executors.newSingleThreadExecutor();
        private long total;
        private final StringBuilder trace = new StringBuilder();
        Future<?> add(final int n) {
            return mailbox.submit(new Runnable() {
                public void run() {
                    total += n;
                    if (n % 1000 == 0) trace.append(n).append(' ');
                }
            });
        }
        Future<String> report() {
            return mailbox.submit(new Callable<String>() {
                public String call() { return total + " [" + trace.toString().trim() + "]"; }
            });
        }
        void stop() throws InterruptedException {
            mailbox.shutdown();
            mailbox.awaitTermination(60, TimeUnit.SECONDS);
        }
    }

    static void mailbox() throws Exception {
        final Counter c = new Counter();
        for (int i = 1; i <= 5000; i++) c.add(i);
        System.out.println("actor after one sender: " + c.report().get());
        Thread[] senders = new Thread[4];
        for (int s = 0; s < 4; s++) {
            senders[s] = new Thread() {
                public void run() {
                    for (int i = 1; i <= 999; i++) c.add(1);
                }
            };
            senders[s].start();
        }
        for (Thread s : senders) s.join();
        System.out.println("actor after four senders: " + c.report().get());
        c.stop();
        try {
            c.add(1);
        } catch (RejectedExecutionException e) {
            System.out.println("stopped actor refuses messages");
        }
    }

    /** A matrix product by rows with invokeAll, checked against a single-threaded product. */
    static void matrix() throws Exception {
        final int N = 60;
        final long[][] a = new long[N][N], b = new long[N][N], c = new long[N][N];
        Random r = new Random(42);
        for (int i = 0; i < N; i++) {
            for (int j = 0; j < N; j++) {
                a[i][j] = r.nextInt(100) - 50;
                b[i][j] = r.nextInt(100) - 50;
            }
        }
        ExecutorService pool = Executors.newFixedThreadPool(4);
        List<Callable<Integer>> rows = new ArrayList<Callable<Integer>>();
        for (int i = 0; i < N; i++) {
            final int row = i;
            rows.add(new Callable<Integer>() {
                public Integer call() {
                    for (int j = 0; j < N; j++) {
                        long s = 0;
                        for (int k = 0; k < N; k++) s += a[row][k] * b[k][j];
                        c[row][j] = s;
                    }
                    return row;
                }
            });
        }
        int order = 0;
        boolean inOrder = true;
        for (Future<Integer> f : pool.invokeAll(rows)) inOrder &= f.get() == order++;
        pool.shutdown();
        long trace = 0, diff = 0;
        for (int i = 0; i < N; i++) {
            trace += c[i][i];
            for (int j = 0; j < N; j++) {
                long s = 0;
                for (int k = 0; k < N; k++) s += a[i][k] * b[k][j];
                diff += Math.abs(s - c[i][j]);
            }
        }
        System.out.println("matrix futures in order " + inOrder + " trace " + trace + " difference " + diff);
    }
}
