import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.stream.*;

// Concurrent collections shared by workers the way an indexing service shares them: writers and
// readers at once, views of the sorted maps, iterators that run while others change the collection
// (they never fail, stay sorted and see what was there throughout), bulk draining, and parallel
// streams that write into concurrent collections.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static void runAll(int n, IntConsumerEx body) throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(n);
        List<Future<?>> fs = new ArrayList<>();
        for (int i = 0; i < n; i++) {
            final int id = i;
            fs.add(pool.submit(() -> { body.accept(id); return null; }));
        }
        for (Future<?> f : fs) f.get();
        pool.shutdown();
        pool.awaitTermination(20, TimeUnit.SECONDS);
    }

    interface IntConsumerEx { void accept(int i) throws Exception; }

    static void skipList() throws Exception {
        ConcurrentSkipListMap<Integer, String> index = new ConcurrentSkipListMap<>();
        for (int i = 0; i < 1000; i += 2) index.put(i, "even" + i);
        AtomicInteger unsorted = new AtomicInteger();
        AtomicInteger missingStable = new AtomicInteger();
        runAll(4, id -> {
            if (id < 2) {
                for (int i = 1 + id * 2; i < 1000; i += 4) index.put(i, "odd" + i);
                for (int i = 500 + id; i < 1000; i += 2) if (i % 4 == 2) index.remove(i);
            } else {
                for (int round = 0; round < 5; round++) {
                    int last = -1;
                    boolean saw0 = false, saw4 = false;
                    for (Integer k : (id == 2 ? index.keySet() : index.descendingMap().descendingKeySet())) {
                        if (k <= last) unsorted.incrementAndGet();
                        last = k;
                        saw0 |= k == 0;
                        saw4 |= k == 4;
                    }
                    if (!saw0 || !saw4) missingStable.incrementAndGet();
                    Thread.yield();
                }
            }
        });
        p("unsorted " + unsorted + ", stable keys missed " + missingStable + ", size " + index.size());
        p("first " + index.firstEntry() + " last " + index.lastEntry());
        p("floor 502 " + index.floorKey(502) + " ceiling 502 " + index.ceilingKey(502) + " higher 999 " + index.higherKey(999));
        ConcurrentNavigableMap<Integer, String> window = index.subMap(10, true, 20, false);
        p("window " + window.keySet());
        window.put(15, "fifteen");
        try {
            window.put(20, "out");
        } catch (IllegalArgumentException e) {
            p("outside window: " + e.getMessage());
        }
        p("window descending " + window.descendingMap().firstKey() + " .. " + window.descendingMap().lastKey());
        ConcurrentNavigableMap<Integer, String> head = index.headMap(5);
        p("head " + head + " pollFirst " + head.pollFirstEntry() + " now " + head.keySet() + " index first " + index.firstKey());
        NavigableSet<Integer> keys = index.keySet();
        keys.remove(3);
        p("keySet view removes: contains 3 " + index.containsKey(3) + ", tail 995 " + keys.tailSet(995));
        ConcurrentSkipListSet<String> words = new ConcurrentSkipListSet<>(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()));
        runAll(3, id -> { for (String w : "the quick brown fox jumps over the lazy dog again and again".split(" ")) words.add(w + (id == 0 ? "" : "")); });
        p("words " + words + " first " + words.first() + " ceiling 'zzz' " + words.ceiling("zzz"));
    }

    static void queues() throws Exception {
        ConcurrentLinkedDeque<Integer> deque = new ConcurrentLinkedDeque<>();
        runAll(4, id -> { for (int i = 0; i < 250; i++) { if (i % 2 == 0) deque.addFirst(id * 1000 + i); else deque.addLast(id * 1000 + i); } });
        List<Integer> all = new ArrayList<>(deque);
        Collections.sort(all);
        p("deque size " + deque.size() + " distinct " + new HashSet<>(all).size() + " min " + all.get(0) + " max " + all.get(all.size() - 1));
        AtomicInteger taken = new AtomicInteger();
        runAll(4, id -> { Integer x; while ((x = (id % 2 == 0 ? deque.pollFirst() : deque.pollLast())) != null) taken.incrementAndGet(); });
        p("taken " + taken + " left " + deque.size() + " peek " + deque.peekFirst());
        LinkedBlockingDeque<String> lbd = new LinkedBlockingDeque<>(3);
        p("offer " + lbd.offerFirst("a") + lbd.offerLast("b") + lbd.offer("c") + lbd.offer("d") + " " + lbd + " remaining " + lbd.remainingCapacity());
        try { lbd.addLast("e"); } catch (IllegalStateException e) { p("full: " + e.getMessage()); }
        List<String> drained = new ArrayList<>();
        p("drainTo(2) " + lbd.drainTo(drained, 2) + " " + drained + " left " + lbd);
        p("descending " + toList(lbd.descendingIterator()) + " takeLast " + lbd.takeLast());
        PriorityBlockingQueue<int[]> jobs = new PriorityBlockingQueue<>(4, (x, y) -> Integer.compare(x[0], y[0]));
        runAll(3, id -> { for (int i = 0; i < 10; i++) jobs.put(new int[] {(i * 7 + id * 3) % 20, id}); });
        StringBuilder order = new StringBuilder();
        int[] prev = null;
        boolean ordered = true;
        List<int[]> out = new ArrayList<>();
        jobs.drainTo(out);
        for (int[] j : out) { if (prev != null && prev[0] > j[0]) ordered = false; prev = j; }
        p("priority drained " + out.size() + " ordered " + ordered + " first " + out.get(0)[0] + " last " + out.get(out.size() - 1)[0]);
        CopyOnWriteArraySet<String> tags = new CopyOnWriteArraySet<>();
        runAll(4, id -> { for (int i = 0; i < 20; i++) tags.add("t" + (i % 10)); });
        Iterator<String> snap = tags.iterator();
        tags.clear();
        tags.add("new");
        p("tags snapshot " + toList(snap) + " now " + tags);
        try { tags.iterator().remove(); } catch (UnsupportedOperationException | IllegalStateException e) { p("snapshot remove " + e.getClass().getSimpleName()); }
    }

    static <T> List<T> toList(Iterator<T> it) { List<T> l = new ArrayList<>(); while (it.hasNext()) l.add(it.next()); return l; }

    static void parallelWrites() {
        ConcurrentHashMap<Integer, LongAdder> buckets = new ConcurrentHashMap<>();
        IntStream.range(0, 10000).parallel().forEach(i -> buckets.computeIfAbsent(i % 7, k -> new LongAdder()).increment());
        p("buckets " + new TreeMap<>(buckets.entrySet().stream().collect(Collectors.toMap(Map.Entry::getKey, e -> e.getValue().sum()))));
        ConcurrentLinkedQueue<Integer> sink = new ConcurrentLinkedQueue<>();
        IntStream.range(0, 5000).parallel().filter(i -> i % 3 == 0).forEach(sink::add);
        p("sink " + sink.size() + " sum " + sink.stream().mapToLong(Integer::longValue).sum());
        Set<String> seen = ConcurrentHashMap.newKeySet();
        List<String> dupes = Collections.synchronizedList(new ArrayList<>());
        Stream.of("a b c a d b e a".split(" ")).parallel().forEach(s -> { if (!seen.add(s)) dupes.add(s); });
        Collections.sort(dupes);
        p("dupes " + dupes + " seen " + new TreeSet<>(seen));
        ConcurrentMap<Boolean, List<Integer>> parts = IntStream.rangeClosed(1, 20).boxed().parallel()
            .collect(Collectors.groupingByConcurrent(i -> i % 2 == 0));
        p("parts " + new TreeMap<>(parts.entrySet().stream().collect(Collectors.toMap(Map.Entry::getKey, e -> { List<Integer> l = new ArrayList<>(e.getValue()); Collections.sort(l); return l; }))));
        ConcurrentSkipListMap<String, Integer> lengths = Stream.of("pear", "fig", "apple", "kiwi", "plum").parallel()
            .collect(Collectors.toConcurrentMap(s -> s, String::length, Integer::sum, ConcurrentSkipListMap::new));
        p("lengths " + lengths);
        try {
            Stream.of("x", "y", "x").parallel().collect(Collectors.toConcurrentMap(s -> s, s -> 1));
        } catch (IllegalStateException e) {
            p("duplicate key: " + e.getClass().getSimpleName());
        }
    }

    public static void main(String[] args) throws Exception {
        p("-- skip list");
        skipList();
        p("-- queues");
        queues();
        p("-- parallel writes");
        parallelWrites();
    }
}
