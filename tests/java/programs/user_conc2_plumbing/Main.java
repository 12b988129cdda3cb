import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

/** Everyday concurrent plumbing: a crawler pipeline, a bank, an actor mailbox and a memoising cache. */
public class Main {
    // ---- crawler pipeline with poison pills
    static final String POISON = "<<stop>>";
    static final Map<String, List<String>> WEB = new HashMap<String, List<String>>();
    static {
        WEB.put("/", Arrays.asList("/about", "/blog", "/shop"));
        WEB.put("/about", Arrays.asList("/", "/team"));
        WEB.put("/blog", Arrays.asList("/blog/1", "/blog/2", "/about"));
        WEB.put("/blog/1", Arrays.asList("/blog/2"));
        WEB.put("/blog/2", Arrays.asList("/blog/1", "/missing"));
        WEB.put("/shop", Arrays.asList("/shop/cart", "/"));
        WEB.put("/shop/cart", Collections.<String>emptyList());
        WEB.put("/team", Arrays.asList("/about"));
    }

    static void crawler() throws Exception {
        System.out.println("== crawler");
        final BlockingQueue<String> frontier = new LinkedBlockingQueue<String>();
        final BlockingQueue<String> pages = new ArrayBlockingQueue<String>(2);
        final Set<String> seen = Collections.newSetFromMap(new ConcurrentHashMap<String, Boolean>());
        final AtomicInteger pending = new AtomicInteger();
        final ConcurrentMap<String, String> fetchedBy = new ConcurrentSkipListMap<String, String>();
        final int fetchers = 3;
        seen.add("/");
        pending.incrementAndGet();
        frontier.put("/");
        final CountDownLatch fetchersDone = new CountDownLatch(fetchers);
        for (int i = 0; i < fetchers; i++) {
            Thread t = new Thread(new Runnable() {
                public void run() {
                    try {
                        while (true) {
                            String url = frontier.take();
                            if (url == POISON) break;
                            List<String> links = WEB.get(url);
                            fetchedBy.put(url, links == null ? "404" : "200");
                            pages.put(url + " " + (links == null ? 0 : links.size()));
                            if (links != null) {
                                for (String l : links) {
                                    if (seen.add(l)) {
                                        pending.incrementAndGet();
                                        frontier.put(l);
                                    }
                                }
                            }
                            if (pending.decrementAndGet() == 0) {
                                for (int k = 0; k < fetchers; k++) frontier.put(POISON);
                            }
                        }
                    } catch (InterruptedException e) {
                        Thread.currentThread().interrupt();
                    } finally {
                        fetchersDone.countDown();
                    }
                }
            }, "fetcher-" + i);
            t.start();
        }
        final List<String> indexed = new ArrayList<String>();
        Thread indexer = new Thread(new Runnable() {
            public void run() {
                try {
                    String p;
                    while (!(p = pages.take()).equals(POISON)) indexed.add(p);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            }
        }, "indexer");
        indexer.start();
        fetchersDone.await();
        pages.put(POISON);
        indexer.join();
        Collections.sort(indexed);
        System.out.println("indexed " + indexed.size() + ": " + indexed);
        System.out.println("status " + fetchedBy);
        System.out.println("frontier empty=" + frontier.isEmpty() + " pages empty=" + pages.isEmpty()
                + " remaining=" + pages.remainingCapacity());
    }

    // ---- bank with lock ordering and tryLock back-off
    static final class Account {
        final int id;
        final ReentrantLock lock = new ReentrantLock();
        long balance;
        Account(int id, long balance) { this.id = id; this.balance = balance; }
    }

    static boolean transferOrdered(Account from, Account to, long amount) {
        Account first = from.id < to.id ? from : to;
        Account second = first == from ? to : from;
        first.lock.lock();
        try {
            second.lock.lock();
            try {
                if (from.balance < amount) return false;
                from.balance -= amount;
                to.balance += amount;
                return true;
            } finally {
                second.lock.unlock();
            }
        } finally {
            first.lock.unlock();
        }
    }

    static int transferBackOff(Account from, Account to, long amount, AtomicInteger retries) throws InterruptedException {
        while (true) {
            if (from.lock.tryLock()) {
                try {
                    if (to.lock.tryLock(1, TimeUnit.MILLISECONDS)) {
                        try {
                            if (from.balance < amount) return 0;
                            from.balance -= amount;
                            to.balance += amount;
                            return 1;
                        } finally {
                            to.lock.unlock();
                        }
                    }
                } finally {
                    from.lock.unlock();
                }
            }
            retries.incrementAndGet();
            Thread.yield();
        }
    }

    static void bank() throws Exception {
        System.out.println("== bank");
        final Account[] accounts = new Account[5];
        for (int i = 0; i < accounts.length; i++) accounts[i] = new Account(i, 1000);
        final AtomicInteger done = new AtomicInteger();
        final AtomicInteger refused = new AtomicInteger();
        final AtomicInteger retries = new AtomicInteger();
        Thread[] tellers = new Thread[4];
        for (int t = 0; t < tellers.length; t++) {
            final int seed = t;
            tellers[t] = new Thread(new Runnable() {
                public void run() {
                    Random r = new Random(seed);
                    try {
                        for (int i = 0; i < 300; i++) {
                            Account a = accounts[r.nextInt(accounts.length)];
                            Account b = accounts[r.nextInt(accounts.length)];
                            if (a == b) continue;
                            long amt = 1 + r.nextInt(400);
                            boolean ok = (i % 2 == 0) ? transferOrdered(a, b, amt)
                                    : transferBackOff(a, b, amt, retries) == 1;
                            if (ok) done.incrementAndGet(); else refused.incrementAndGet();
                        }
                    } catch (InterruptedException e) {
                        Thread.currentThread().interrupt();
                    }
                }
            }, "teller-" + t);
            tellers[t].start();
        }
        for (Thread t : tellers) t.join();
        long total = 0;
        boolean anyNegative = false;
        boolean anyLocked = false;
        for (Account a : accounts) {
            total += a.balance;
            anyNegative |= a.balance < 0;
            anyLocked |= a.lock.isLocked() || a.lock.hasQueuedThreads();
        }
        System.out.println("total=" + total + " negative=" + anyNegative + " locked=" + anyLocked
                + " attempts=" + (done.get() + refused.get()) + " retries>=0: " + (retries.get() >= 0));
        ReentrantLock l = accounts[0].lock;
        System.out.println("lock text unlocked: " + l.toString().replaceAll("@[0-9a-f]+", "@H"));
        l.lock();
        l.lock();
        System.out.println("hold=" + l.getHoldCount() + " mine=" + l.isHeldByCurrentThread() + " text: "
                + l.toString().replaceAll("@[0-9a-f]+", "@H"));
        l.unlock();
        l.unlock();
        try {
            l.unlock();
        } catch (IllegalMonitorStateException e) {
            System.out.println("extra unlock: IllegalMonitorStateException " + e.getMessage());
        }
    }

    // ---- actor with a mailbox on ConcurrentLinkedQueue and park/unpark
    static final class Actor implements Runnable {
        final ConcurrentLinkedQueue<Object> mailbox = new ConcurrentLinkedQueue<Object>();
        final List<String> handled = new ArrayList<String>();
        volatile Thread thread;
        volatile boolean parkedOnce;
        public void run() {
            thread = Thread.currentThread();
            while (true) {
                Object m = mailbox.poll();
                if (m == null) {
                    parkedOnce = true;
                    LockSupport.park(this);
                    continue;
                }
                if ("stop".equals(m)) return;
                handled.add(String.valueOf(m));
            }
        }
        void send(Object m) {
            mailbox.offer(m);
            Thread t = thread;
            if (t != null) LockSupport.unpark(t);
        }
    }

    static void actor() throws Exception {
        System.out.println("== actor mailbox");
        Actor a = new Actor();
        Thread t = new Thread(a, "actor");
        // an unpark before start gives no permit
        LockSupport.unpark(t);
        t.start();
        while (a.thread == null || !a.parkedOnce) Thread.yield();
        while (t.getState() != Thread.State.WAITING) Thread.yield();
        Object blocker = LockSupport.getBlocker(t);
        System.out.println("state=" + t.getState() + " blocker is actor=" + (blocker == a));
        for (int i = 0; i < 5; i++) a.send("msg" + i);
        a.send("stop");
        t.join();
        System.out.println("handled=" + a.handled + " blocker after=" + LockSupport.getBlocker(t));

        // a permit given in advance makes the next park return at once
        LockSupport.unpark(Thread.currentThread());
        long t0 = System.nanoTime();
        LockSupport.park();
        System.out.println("park with permit returned; interrupted=" + Thread.interrupted());
        // permits do not add up
        LockSupport.unpark(Thread.currentThread());
        LockSupport.unpark(Thread.currentThread());
        LockSupport.park();
        LockSupport.parkNanos(2000000L);
        System.out.println("second park timed out, waited >= 1ms: " + (System.nanoTime() - t0 >= 1000000L));
        // an interrupt ends a park without an exception and keeps the flag
        Thread.currentThread().interrupt();
        LockSupport.park("blocker");
        System.out.println("park when interrupted returned; flag=" + Thread.currentThread().isInterrupted());
        Thread.interrupted();
        LockSupport.parkNanos(-5);
        LockSupport.parkUntil(System.currentTimeMillis() - 1000);
        System.out.println("past deadlines return; my blocker=" + LockSupport.getBlocker(Thread.currentThread()));
        final Thread main = Thread.currentThread();
        Thread waker = new Thread(new Runnable() {
            public void run() {
                while (LockSupport.getBlocker(main) == null) Thread.yield();
                System.out.println("waker sees blocker=" + LockSupport.getBlocker(main) + " state=" + main.getState());
                LockSupport.unpark(main);
            }
        });
        waker.start();
        LockSupport.parkNanos("timed blocker", TimeUnit.SECONDS.toNanos(30));
        waker.join();
        try {
            LockSupport.getBlocker(null);
        } catch (NullPointerException e) {
            System.out.println("getBlocker(null): NullPointerException");
        }
    }

    // ---- memoising cache
    static final class Memo<K, V> {
        private final ConcurrentHashMap<K, CompletableFuture<V>> cache = new ConcurrentHashMap<K, CompletableFuture<V>>();
        private final java.util.function.Function<K, V> loader;
        final AtomicInteger loads = new AtomicInteger();
        Memo(java.util.function.Function<K, V> loader) { this.loader = loader; }
        CompletableFuture<V> get(final K key, Executor exec) {
            return cache.computeIfAbsent(key, k -> CompletableFuture.supplyAsync(() -> {
                loads.incrementAndGet();
                return loader.apply(k);
            }, exec));
        }
        void evictFailed() {
            cache.entrySet().removeIf(e -> e.getValue().isCompletedExceptionally());
        }
        int size() { return cache.size(); }
    }

    static void cache() throws Exception {
        System.out.println("== memoising cache");
        ExecutorService pool = Executors.newFixedThreadPool(4);
        Memo<Integer, String> memo = new Memo<Integer, String>(k -> {
            if (k % 7 == 0) throw new IllegalArgumentException("bad key " + k);
            return "v" + (k * k);
        });
        List<CompletableFuture<String>> all = new ArrayList<CompletableFuture<String>>();
        final CyclicBarrier start = new CyclicBarrier(4);
        List<Future<?>> clients = new ArrayList<Future<?>>();
        final List<CompletableFuture<String>> sync = Collections.synchronizedList(all);
        for (int c = 0; c < 4; c++) {
            clients.add(pool.submit(() -> {
                start.await();
                for (int k = 1; k <= 15; k++) sync.add(memo.get(k, ForkJoinPool.commonPool()));
                return null;
            }));
        }
        for (Future<?> f : clients) f.get();
        CompletableFuture<Void> every = CompletableFuture.allOf(all.toArray(new CompletableFuture[0]));
        try {
            every.join();
        } catch (CompletionException e) {
            System.out.println("allOf failed with " + e.getCause());
        }
        System.out.println("loads=" + memo.loads.get() + " requests=" + all.size() + " cached=" + memo.size());
        StringBuilder sb = new StringBuilder();
        for (int k = 1; k <= 15; k++) {
            CompletableFuture<String> f = memo.get(k, pool);
            sb.append(f.handle((v, ex) -> ex == null ? v : "!" + ex.getCause().getMessage())
                    .get()).append(' ');
        }
        System.out.println(sb.toString().trim());
        memo.evictFailed();
        System.out.println("after evicting failures cached=" + memo.size());
        System.out.println("reload 7 -> " + memo.get(7, pool).exceptionally(ex -> "again " + ex.getClass().getSimpleName()).get()
                + " loads=" + memo.loads.get());
        // computeIfAbsent must not run the loader twice for one key
        ConcurrentHashMap<String, Integer> counts = new ConcurrentHashMap<String, Integer>();
        final AtomicInteger calls = new AtomicInteger();
        List<Callable<Integer>> racers = new ArrayList<Callable<Integer>>();
        for (int i = 0; i < 8; i++) racers.add(() -> counts.computeIfAbsent("k", x -> calls.incrementAndGet() * 100));
        int sum = 0;
        for (Future<Integer> f : pool.invokeAll(racers)) sum += f.get();
        System.out.println("computeIfAbsent calls=" + calls.get() + " sum=" + sum);
        pool.shutdown();
        pool.awaitTermination(10, TimeUnit.SECONDS);
    }

    // ---- synchronized map iteration
    static void syncMap() throws Exception {
        System.out.println("== synchronized map");
        final Map<String, Integer> m = Collections.synchronizedMap(new LinkedHashMap<String, Integer>());
        final CountDownLatch writerIn = new CountDownLatch(1);
        final AtomicBoolean writerDone = new AtomicBoolean();
        for (int i = 0; i < 5; i++) m.put("k" + i, i);
        Thread writer;
        StringBuilder sb = new StringBuilder();
        synchronized (m) {
            writer = new Thread(new Runnable() {
                public void run() {
                    writerIn.countDown();
                    m.put("late", 99);
                    writerDone.set(true);
                }
            });
            writer.start();
            writerIn.await();
            // the writer blocks on the map's monitor while we iterate
            while (writer.getState() != Thread.State.BLOCKED) Thread.yield();
            for (Map.Entry<String, Integer> e : m.entrySet()) sb.append(e).append(',');
            System.out.println("iterated " + sb + " writer state=" + writer.getState() + " done=" + writerDone.get()
                    + " holdsLock=" + Thread.holdsLock(m));
        }
        writer.join();
        System.out.println("after: " + m + " keys=" + m.keySet());
        try {
            for (String k : m.keySet()) if (k.equals("k1")) m.remove("k3");
        } catch (ConcurrentModificationException e) {
            System.out.println("removing while iterating: ConcurrentModificationException");
        }
        List<Integer> sl = Collections.synchronizedList(new ArrayList<Integer>(Arrays.asList(3, 1, 2)));
        Collections.sort(sl);
        System.out.println("synchronized list sorted " + sl + " equals=" + sl.equals(Arrays.asList(1, 2, 3))
                + " hash=" + sl.hashCode());
    }

    public static void main(String[] args) throws Exception {
        crawler();
        bank();
        actor();
        cache();
        syncMap();
    }
}
