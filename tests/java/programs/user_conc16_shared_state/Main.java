import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;
import java.util.function.*;
import java.util.stream.*;

// Shared state of a small service: synchronized wrappers iterated under their lock, concurrent key
// sets (newKeySet and keySet with a default value), computeIfAbsent creating each value once under
// contention, a read-mostly cache that downgrades its write lock, a permit-limited client, a staged
// pipeline ended by poison pills and a word count merged from parallel streams; totals checked.
public class Main {
    static void inThreads(int n, IntConsumer body) throws InterruptedException {
        Thread[] ts = new Thread[n];
        CyclicBarrier start = new CyclicBarrier(n);
        for (int i = 0; i < n; i++) {
            final int id = i;
            ts[i] = new Thread(() -> {
                try { start.await(); } catch (Exception e) { throw new RuntimeException(e); }
                body.accept(id);
            });
            ts[i].start();
        }
        for (Thread t : ts) t.join();
    }

    static class Cache {
        private final ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        private final Map<Integer, String> data = new HashMap<>();
        final AtomicInteger loads = new AtomicInteger();
        final AtomicInteger writePaths = new AtomicInteger();
        final AtomicInteger downgradedReads = new AtomicInteger();
        String get(int key) {
            rw.readLock().lock();
            try {
                String v = data.get(key);
                if (v != null) return v;
            } finally { rw.readLock().unlock(); }
            rw.writeLock().lock();
            String v;
            try {
                writePaths.incrementAndGet();
                v = data.get(key);
                if (v == null) { v = "value" + key; loads.incrementAndGet(); data.put(key, v); }
                rw.readLock().lock();      // downgrade: read lock taken before the write lock goes
            } finally { rw.writeLock().unlock(); }
            try {
                if (rw.getReadHoldCount() == 1 && !rw.isWriteLockedByCurrentThread()) downgradedReads.incrementAndGet();
                return data.get(key);
            } finally { rw.readLock().unlock(); }
        }
    }

    public static void main(String[] args) throws Exception {
        // synchronized wrappers
        List<Integer> list = Collections.synchronizedList(new ArrayList<>());
        Map<String, Integer> map = Collections.synchronizedMap(new TreeMap<>());
        Set<Integer> set = Collections.synchronizedSet(new HashSet<>());
        AtomicInteger iterSums = new AtomicInteger();
        inThreads(6, id -> {
            for (int i = 0; i < 2000; i++) {
                list.add(i);
                set.add(i % 500);
                synchronized (map) { map.merge("k" + (i % 7), 1, Integer::sum); }
                if (i % 500 == 0) {
                    synchronized (list) { int s = 0; for (int x : list) s += x; iterSums.addAndGet(s >= 0 ? 1 : 0); }
                }
            }
        });
        System.out.println("list size " + list.size() + " sum " + list.stream().mapToLong(Integer::longValue).sum() + " set " + set.size() + " map " + map + " iterations " + iterSums);
        System.out.println("wrapper texts " + Collections.synchronizedList(Arrays.asList(1, 2)) + " " + Collections.synchronizedMap(Collections.singletonMap("a", 1))
            + " " + Collections.synchronizedSortedSet(new TreeSet<>(Arrays.asList(3, 1, 2))).first());

        // concurrent key sets
        Set<String> seen = ConcurrentHashMap.newKeySet();
        ConcurrentHashMap<String, Boolean> backing = new ConcurrentHashMap<>();
        ConcurrentHashMap.KeySetView<String, Boolean> withDefault = backing.keySet(Boolean.TRUE);
        AtomicInteger firstAdds = new AtomicInteger();
        inThreads(8, id -> {
            for (int i = 0; i < 3000; i++) {
                if (seen.add("item" + (i % 1000))) firstAdds.incrementAndGet();
                withDefault.add("d" + (i % 300));
            }
        });
        System.out.println("newKeySet " + seen.size() + " first adds " + firstAdds + " default set " + withDefault.size()
            + " values all true " + backing.values().stream().allMatch(b -> b) + " mapped value " + withDefault.getMappedValue());
        try { backing.keySet().add("x"); } catch (UnsupportedOperationException e) { System.out.println("plain keySet add: " + e); }
        try { backing.keySet(null); } catch (NullPointerException e) { System.out.println("keySet(null): NPE"); }
        System.out.println("removeAll via view " + withDefault.removeIf(s -> s.endsWith("7")) + " left " + withDefault.size() + " " + backing.size());

        // computeIfAbsent: each value created once
        ConcurrentHashMap<Integer, AtomicLong> counters = new ConcurrentHashMap<>();
        AtomicInteger created = new AtomicInteger();
        inThreads(8, id -> {
            for (int i = 0; i < 5000; i++) counters.computeIfAbsent(i % 64, k -> { created.incrementAndGet(); return new AtomicLong(); }).incrementAndGet();
        });
        System.out.println("computeIfAbsent created " + created + " keys " + counters.size() + " total " + counters.reduceValuesToLong(1, AtomicLong::get, 0, Long::sum));
        System.out.println("compute null removes " + counters.computeIfPresent(0, (k, v) -> null) + " has 0 " + counters.containsKey(0));

        // read-mostly cache with downgrading
        Cache cache = new Cache();
        AtomicInteger mismatches = new AtomicInteger();
        inThreads(6, id -> {
            for (int i = 0; i < 3000; i++) { int k = (i * 7 + id) % 100; if (!cache.get(k).equals("value" + k)) mismatches.incrementAndGet(); }
        });
        System.out.println("cache loads " + cache.loads + " mismatches " + mismatches + " every write path read downgraded " + (cache.downgradedReads.get() == cache.writePaths.get()) + " at least one per key " + (cache.writePaths.get() >= 100));

        // permit-limited client
        Semaphore permits = new Semaphore(3, true);
        AtomicInteger inFlight = new AtomicInteger(), maxInFlight = new AtomicInteger(), calls = new AtomicInteger();
        inThreads(10, id -> {
            for (int i = 0; i < 50; i++) {
                permits.acquireUninterruptibly();
                try {
                    int now = inFlight.incrementAndGet();
                    maxInFlight.accumulateAndGet(now, Math::max);
                    calls.incrementAndGet();
                    Thread.yield();
                    inFlight.decrementAndGet();
                } finally { permits.release(); }
            }
        });
        System.out.println("calls " + calls + " max in flight <= 3: " + (maxInFlight.get() <= 3) + " permits " + permits.availablePermits() + " tryAcquire(4) " + permits.tryAcquire(4));
        try { permits.acquire(-1); } catch (IllegalArgumentException e) { System.out.println("acquire(-1): " + e); }

        // pipeline with poison pills
        final String PILL = new String("pill");
        BlockingQueue<String> lines = new ArrayBlockingQueue<>(16);
        BlockingQueue<String> words = new LinkedBlockingQueue<>();
        ConcurrentHashMap<String, LongAdder> counts = new ConcurrentHashMap<>();
        int splitters = 3, counters2 = 2;
        Thread producer = new Thread(() -> {
            try {
                for (int i = 0; i < 3000; i++) lines.put("alpha beta gamma " + (i % 3 == 0 ? "delta" : "alpha"));
                for (int i = 0; i < splitters; i++) lines.put(PILL);
            } catch (InterruptedException e) { throw new RuntimeException(e); }
        });
        List<Thread> stage = new ArrayList<>();
        // The splitter that finishes last, and only it, sends the counters their pills (two that
        // finish together could both see a latch at zero and send twice as many).
        AtomicInteger splittersLeft = new AtomicInteger(splitters);
        for (int s = 0; s < splitters; s++) stage.add(new Thread(() -> {
            try {
                for (String l; (l = lines.take()) != PILL; ) for (String w : l.split(" ")) words.put(w);
                if (splittersLeft.decrementAndGet() == 0) for (int i = 0; i < counters2; i++) words.put(PILL);
            } catch (InterruptedException e) { throw new RuntimeException(e); }
        }));
        for (int c = 0; c < counters2; c++) stage.add(new Thread(() -> {
            try { for (String w; (w = words.take()) != PILL; ) counts.computeIfAbsent(w, k -> new LongAdder()).increment(); }
            catch (InterruptedException e) { throw new RuntimeException(e); }
        }));
        producer.start();
        for (Thread t : stage) t.start();
        producer.join();
        for (Thread t : stage) t.join();
        System.out.println("pipeline " + new TreeMap<>(counts.entrySet().stream().collect(Collectors.toMap(Map.Entry::getKey, e -> e.getValue().sum())))
            + " queues empty " + (lines.isEmpty() && words.isEmpty()));

        // word count: merge from a parallel stream, checked against a sequential count
        StringBuilder text = new StringBuilder();
        Random r = new Random(7);
        String[] vocab = { "the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "and", "runs" };
        for (int i = 0; i < 50_000; i++) text.append(vocab[r.nextInt(vocab.length)]).append(i % 13 == 0 ? ".\n" : " ");
        List<String> tokens = Arrays.asList(text.toString().split("[\\s.]+"));
        ConcurrentHashMap<String, Long> wc = new ConcurrentHashMap<>();
        tokens.parallelStream().forEach(w -> wc.merge(w, 1L, Long::sum));
        Map<String, Long> seq = new TreeMap<>();
        for (String w : tokens) seq.merge(w, 1L, Long::sum);
        ConcurrentMap<String, Long> grouped = tokens.parallelStream().collect(Collectors.groupingByConcurrent(w -> w, Collectors.counting()));
        System.out.println("word count " + new TreeMap<>(wc) + " matches " + seq.equals(new TreeMap<>(wc)) + " grouped matches " + seq.equals(new TreeMap<>(grouped))
            + " total " + wc.reduceValuesToLong(4, Long::longValue, 0, Long::sum));
        System.out.println("top 3 " + wc.entrySet().stream().sorted(Map.Entry.<String, Long>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey())).limit(3).map(Map.Entry::getKey).collect(Collectors.toList()));
    }
}
