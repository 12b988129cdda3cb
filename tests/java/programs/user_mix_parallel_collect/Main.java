import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

/** Log statistics gathered by parallel streams into concurrent collections, in a custom fork-join pool. */
public class Main {
    static final String[] LEVELS = {"INFO", "WARN", "ERROR", "DEBUG"};
    static final String[] HOSTS = {"alpha", "beta", "gamma", "delta", "eps"};

    static final class Entry {
        final int seq; final String host; final String level; final int millis;
        Entry(int seq) {
            this.seq = seq;
            this.host = HOSTS[(seq * 7 + seq / 11) % HOSTS.length];
            this.level = LEVELS[(seq * 13 + seq / 7) % LEVELS.length];
            this.millis = (seq * 37) % 101;
        }
        String host() { return host; }
        String level() { return level; }
        int millis() { return millis; }
    }

    static <K extends Comparable<K>, V> String sorted(Map<K, V> m) {
        return new TreeMap<>(m).toString();
    }

    public static void main(String[] args) throws Exception {
        List<Entry> log = IntStream.range(0, 2000).mapToObj(Entry::new).collect(Collectors.toList());

        // groupingByConcurrent with downstream collectors
        ConcurrentMap<String, Long> perLevel = log.parallelStream()
                .collect(Collectors.groupingByConcurrent(Entry::level, Collectors.counting()));
        System.out.println(perLevel.getClass().getSimpleName() + " " + sorted(perLevel));
        ConcurrentSkipListMap<String, IntSummaryStatistics> perHost = log.parallelStream()
                .collect(Collectors.groupingByConcurrent(Entry::host, ConcurrentSkipListMap::new,
                        Collectors.summarizingInt(Entry::millis)));
        perHost.forEach((h, s) -> System.out.println(h + " " + s));
        ConcurrentMap<Boolean, Set<String>> slowHosts = log.parallelStream()
                .collect(Collectors.groupingByConcurrent(e -> e.millis > 90,
                        Collectors.mapping(Entry::host, Collectors.toCollection(TreeSet::new))));
        System.out.println("slow " + sorted(slowHosts));

        // toConcurrentMap with a merge function, and without one (duplicate key)
        ConcurrentMap<String, Integer> worst = log.parallelStream()
                .collect(Collectors.toConcurrentMap(Entry::host, Entry::millis, Math::max));
        System.out.println("worst " + sorted(worst));
        ConcurrentMap<String, Integer> sums = log.parallelStream()
                .collect(Collectors.toConcurrentMap(e -> e.host + "/" + e.level, Entry::millis, Integer::sum,
                        ConcurrentSkipListMap::new));
        System.out.println("sums " + sums.size() + " first " + ((ConcurrentSkipListMap<String, Integer>) sums).firstEntry()
                + " total " + sums.values().stream().mapToInt(Integer::intValue).sum());
        try {
            log.parallelStream().collect(Collectors.toConcurrentMap(Entry::level, e -> e.seq));
        } catch (IllegalStateException e) {
            System.out.println("toConcurrentMap duplicate: " + e.getMessage().contains("Duplicate key"));
        }
        // Collectors.toMap on a parallel stream: merges correctly, reports duplicates
        Map<Integer, String> bySeq = log.parallelStream().filter(e -> e.seq % 250 == 0)
                .collect(Collectors.toMap(e -> e.seq, Entry::host));
        System.out.println("toMap " + sorted(bySeq));
        try {
            log.parallelStream().limit(50).collect(Collectors.toMap(Entry::host, Entry::level));
        } catch (IllegalStateException e) {
            System.out.println("toMap duplicate " + e.getClass().getSimpleName() + " " + e.getMessage().contains("Duplicate key"));
        }
        Map<String, String> joinedLevels = log.parallelStream().limit(40)
                .collect(Collectors.toMap(Entry::host, Entry::level, (a, b) -> a.compareTo(b) <= 0 ? a : b, TreeMap::new));
        System.out.println("toMap min level " + joinedLevels);
        Map<String, List<Integer>> ordered = log.parallelStream().filter(e -> e.seq < 30)
                .collect(Collectors.groupingBy(Entry::level, TreeMap::new, Collectors.mapping(e -> e.seq, Collectors.toList())));
        System.out.println("groupingBy keeps order " + ordered);

        // LongAdder and LongAccumulator fed from a parallel stream
        LongAdder adder = new LongAdder();
        LongAccumulator max = new LongAccumulator(Long::max, Long.MIN_VALUE);
        DoubleAdder dsum = new DoubleAdder();
        log.parallelStream().forEach(e -> {
            adder.add(e.millis);
            max.accumulate(e.seq);
            dsum.add(e.millis / 4.0);
        });
        System.out.println("adder " + adder.sum() + " max " + max.get() + " dsum " + dsum.sum()
                + " check " + log.stream().mapToLong(Entry::millis).sum());
        System.out.println("sumThenReset " + adder.sumThenReset() + " after " + adder + " intValue " + max.intValue());

        // Stream.generate with an AtomicInteger supplier in parallel: unordered, each value once
        AtomicInteger next = new AtomicInteger();
        List<Integer> generated = Stream.generate(next::getAndIncrement).parallel().limit(500)
                .collect(Collectors.toList());
        Collections.sort(generated);
        Set<Integer> distinct = new HashSet<>(generated);
        System.out.println("generated " + generated.size() + " distinct " + distinct.size()
                + " min " + generated.get(0) + " supplierCalls>=500 " + (next.get() >= 500));
        int[] iterated = IntStream.iterate(1, i -> i * 3 % 1000).parallel().limit(12).toArray();
        System.out.println("iterate " + Arrays.toString(iterated));

        // spliterators of concurrent collections under parallel streams
        ConcurrentLinkedQueue<Integer> queue = IntStream.rangeClosed(1, 3000).boxed()
                .collect(Collectors.toCollection(ConcurrentLinkedQueue::new));
        Spliterator<Integer> qs = queue.spliterator();
        System.out.println("CLQ characteristics " + Integer.toHexString(qs.characteristics())
                + " ordered " + qs.hasCharacteristics(Spliterator.ORDERED)
                + " concurrent " + qs.hasCharacteristics(Spliterator.CONCURRENT));
        System.out.println("CLQ parallel sum " + queue.parallelStream().mapToLong(Integer::longValue).sum()
                + " list equal " + queue.parallelStream().collect(Collectors.toList()).equals(new ArrayList<>(queue)));
        CopyOnWriteArrayList<String> cow = new CopyOnWriteArrayList<>(
                IntStream.range(0, 1000).mapToObj(i -> "w" + i).collect(Collectors.toList()));
        Spliterator<String> cs = cow.spliterator();
        System.out.println("COW characteristics " + Integer.toHexString(cs.characteristics())
                + " size " + cs.getExactSizeIfKnown());
        // the snapshot does not see writes made while the stream runs
        AtomicLong seenCount = new AtomicLong();
        cow.parallelStream().forEach(s -> { seenCount.incrementAndGet(); if (s.equals("w500")) cow.add("late"); });
        long seen = seenCount.get();
        System.out.println("COW snapshot count " + seen + " now " + cow.size()
                + " joined " + cow.parallelStream().filter(s -> s.endsWith("99")).collect(Collectors.joining(",", "[", "]")));

        // a parallel stream submitted to a custom ForkJoinPool runs in that pool
        ForkJoinPool custom = new ForkJoinPool(3);
        Set<String> poolNames = ConcurrentHashMap.newKeySet();
        Long total = custom.submit(() -> log.parallelStream()
                .peek(e -> {
                    Thread t = Thread.currentThread();
                    if (t instanceof ForkJoinWorkerThread) {
                        poolNames.add(((ForkJoinWorkerThread) t).getPool() == custom ? "custom" : "common");
                    } else {
                        poolNames.add("other");
                    }
                })
                .mapToLong(Entry::millis).sum()).get();
        System.out.println("custom pool total " + total + " ran in " + poolNames + " parallelism " + custom.getParallelism());
        ForkJoinTask<Map<String, Double>> avg = custom.submit(() -> log.parallelStream()
                .collect(Collectors.groupingBy(Entry::level, TreeMap::new, Collectors.averagingInt(Entry::millis))));
        System.out.println("avg " + avg.join());
        ForkJoinTask<Integer> failing = custom.submit(() -> log.parallelStream().mapToInt(e -> 10 / (e.seq - 1234)).sum());
        try {
            failing.get();
        } catch (ExecutionException e) {
            // a joining worker may rethrow a copy of a copy: the innermost cause is the original
            Throwable root = e.getCause();
            while (root.getCause() != null) root = root.getCause();
            System.out.println("custom pool failure " + e.getCause().getClass().getName() + " from " + root);
        }
        custom.shutdown();
        System.out.println("custom terminated " + custom.awaitTermination(5, TimeUnit.SECONDS));

        // reductions whose result must not depend on the split
        String concat = IntStream.range(0, 26).parallel().mapToObj(i -> String.valueOf((char) ('a' + i)))
                .reduce("", String::concat);
        int product = IntStream.rangeClosed(1, 10).parallel().reduce(1, (a, b) -> a * b);
        Optional<String> longest = Arrays.stream(HOSTS).parallel().reduce((a, b) -> a.length() >= b.length() ? a : b);
        StringBuilder sb = Stream.of("x", "y", "z").parallel().collect(StringBuilder::new, StringBuilder::append, StringBuilder::append);
        System.out.println(concat + " " + product + " " + longest.get() + " " + sb);
        List<String> firstFour = log.parallelStream().filter(e -> e.level.equals("ERROR")).map(e -> e.host + e.seq)
                .limit(4).collect(Collectors.toList());
        Optional<Entry> anySlowError = log.parallelStream().filter(e -> e.level.equals("ERROR") && e.millis > 95).findFirst();
        System.out.println(firstFour + " first slow error " + anySlowError.map(e -> e.seq).orElse(-1)
                + " anyMatch " + log.parallelStream().anyMatch(e -> e.millis == 100)
                + " noneMatch " + log.parallelStream().noneMatch(e -> e.millis > 100));
    }
}
