import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

// How a log-processing job relies on the evaluation order of streams: the interleaving of lazy
// stages, short-circuiting that stops a source early, stable sorting of equal keys, distinct that keeps
// first occurrences (also on parallel and unordered sources when the result is order-free), parallel
// reductions that must equal the sequential ones, and concurrent collectors.
public class Main {
    static final class Entry {
        final int time; final String level; final String msg;
        Entry(int time, String level, String msg) { this.time = time; this.level = level; this.msg = msg; }
        public String toString() { return time + ":" + level + ":" + msg; }
    }

    public static void main(String[] args) {
        List<String> trace = new ArrayList<>();
        List<Integer> out = Stream.of(5, 3, 8, 1, 9, 2)
            .peek(x -> trace.add("src" + x))
            .filter(x -> { trace.add("filter" + x); return x > 2; })
            .map(x -> { trace.add("map" + x); return x * 10; })
            .limit(2)
            .collect(Collectors.toList());
        System.out.println(out + " " + trace);
        trace.clear();
        System.out.println(Stream.of("b", "a", "c").peek(s -> trace.add("pre " + s)).sorted().peek(s -> trace.add("post " + s)).findFirst().get() + " " + trace);
        trace.clear();
        System.out.println(IntStream.iterate(1, i -> { trace.add("it" + i); return i + 1; }).filter(i -> i % 4 == 0).findFirst().getAsInt() + " " + trace);
        trace.clear();
        System.out.println(Stream.of(1, 2, 3, 4).flatMap(i -> { trace.add("flat" + i); return Stream.of(i, -i); }).anyMatch(i -> i == -2) + " " + trace);
        trace.clear();
        Stream<Integer> notRun = Stream.of(1, 2).map(i -> { trace.add("never"); return i; });
        System.out.println(trace.isEmpty() + " " + notRun.getClass().getSimpleName().isEmpty());
        System.out.println(Stream.of(4, 5, 6).skip(1).filter(i -> trace.add("after skip " + i)).count() + " " + trace);
        trace.clear();
        System.out.println(Stream.generate(() -> "g").limit(3).collect(Collectors.joining()) + " " + Stream.iterate("a", s -> s + "a").skip(2).findFirst().get() + " " + IntStream.generate(() -> 7).limit(2).sum());

        List<Entry> entries = new ArrayList<>();
        String[] levels = {"INFO", "WARN", "INFO", "ERROR", "WARN", "INFO", "DEBUG", "ERROR"};
        for (int i = 0; i < levels.length; i++) entries.add(new Entry(100 - i * 7 % 5, levels[i], "m" + i));
        System.out.println(entries.stream().sorted(Comparator.comparing(e -> e.level)).collect(Collectors.toList()));
        System.out.println(entries.stream().sorted(Comparator.comparingInt((Entry e) -> e.time).reversed()).map(e -> e.msg).collect(Collectors.toList()));
        List<Entry> big = new ArrayList<>();
        for (int i = 0; i < 2000; i++) big.add(new Entry(i % 13, levels[i % levels.length], "b" + i));
        List<Entry> seqSorted = big.stream().sorted(Comparator.comparingInt(e -> e.time)).collect(Collectors.toList());
        List<Entry> parSorted = big.parallelStream().sorted(Comparator.comparingInt(e -> e.time)).collect(Collectors.toList());
        System.out.println(seqSorted.equals(parSorted) + " " + seqSorted.subList(0, 4) + " " + parSorted.subList(1995, 2000));
        Entry[] arr = big.toArray(new Entry[0]);
        Arrays.parallelSort(arr, Comparator.comparing((Entry e) -> e.level).thenComparing(e -> -e.time));
        System.out.println(arr[0] + " " + arr[1] + " " + arr[1999] + " " + arr[1000]);

        List<Integer> dupes = IntStream.range(0, 3000).map(i -> (i * 7919) % 101).boxed().collect(Collectors.toList());
        List<Integer> seqDistinct = dupes.stream().distinct().collect(Collectors.toList());
        System.out.println(seqDistinct.size() + " " + seqDistinct.subList(0, 6) + " " + seqDistinct.equals(dupes.parallelStream().distinct().collect(Collectors.toList())));
        System.out.println(new TreeSet<>(dupes.parallelStream().unordered().distinct().collect(Collectors.toList())).equals(new TreeSet<>(seqDistinct)) + " " + dupes.parallelStream().unordered().distinct().count() + " " + new HashSet<>(dupes).parallelStream().distinct().mapToInt(Integer::intValue).sum());
        List<String> words = Arrays.asList("Apple", "apple", "APPLE", "pear", "Pear", "fig");
        System.out.println(words.stream().map(String::toLowerCase).distinct().collect(Collectors.toList()) + " " + words.parallelStream().filter(w -> w.length() > 3).map(String::toLowerCase).distinct().collect(Collectors.toList()));
        System.out.println(words.stream().collect(Collectors.toCollection(() -> new TreeSet<>(String.CASE_INSENSITIVE_ORDER))) + " " + words.stream().sorted(String.CASE_INSENSITIVE_ORDER).collect(Collectors.toList()));

        long seqSum = big.stream().mapToLong(e -> e.time * 31L + e.msg.length()).sum();
        long parSum = big.parallelStream().mapToLong(e -> e.time * 31L + e.msg.length()).sum();
        int parReduce = big.parallelStream().reduce(0, (acc, e) -> acc + e.time, Integer::sum);
        Optional<Entry> latest = big.parallelStream().max(Comparator.comparingInt((Entry e) -> e.time).thenComparing(e -> e.msg));
        System.out.println(seqSum + " " + parSum + " " + parReduce + " " + latest.get());
        String joined = IntStream.range(0, 300).parallel().mapToObj(Integer::toString).collect(Collectors.joining(","));
        String reduced = IntStream.range(0, 300).parallel().mapToObj(Integer::toString).reduce("", (a, b) -> a.isEmpty() ? b : b.isEmpty() ? a : a + "," + b);
        System.out.println(joined.equals(reduced) + " " + joined.length() + " " + IntStream.range(0, 300).parallel().boxed().collect(StringBuilder::new, (sb, i) -> sb.append(i % 10), StringBuilder::append).substring(0, 25));
        System.out.println(IntStream.rangeClosed(1, 1000).parallel().filter(i -> i % 97 == 0).boxed().collect(Collectors.toList()) + " " + IntStream.range(0, 1000).parallel().skip(990).limit(5).boxed().collect(Collectors.toList()) + " " + LongStream.rangeClosed(1, 25).parallel().reduce(1, (a, b) -> a * b % 1000000007L));
        System.out.println(DoubleStream.iterate(1.0, x -> x / 2).limit(30).parallel().sum() + " " + IntStream.range(0, 500).parallel().mapToDouble(i -> i * 0.5).max().getAsDouble() + " " + IntStream.range(0, 500).parallel().average().getAsDouble());

        ConcurrentMap<String, Long> byLevel = big.parallelStream().collect(Collectors.groupingByConcurrent(e -> e.level, Collectors.counting()));
        System.out.println(new TreeMap<>(byLevel) + " " + (byLevel instanceof ConcurrentHashMap));
        ConcurrentMap<Integer, String> firstMsg = big.parallelStream().filter(e -> e.time < 3).collect(Collectors.toConcurrentMap(e -> e.time, e -> e.msg, (a, b) -> Integer.parseInt(a.substring(1)) < Integer.parseInt(b.substring(1)) ? a : b));
        System.out.println(new TreeMap<>(firstMsg));
        Map<Boolean, Long> parts = big.parallelStream().collect(Collectors.partitioningBy(e -> e.level.equals("INFO"), Collectors.counting()));
        Map<String, List<Integer>> times = big.parallelStream().filter(e -> e.time == 12).collect(Collectors.groupingBy(e -> e.level, TreeMap::new, Collectors.mapping(e -> Integer.parseInt(e.msg.substring(1)), Collectors.toList())));
        System.out.println(parts + " " + times.get("DEBUG").subList(0, 5) + " " + times.keySet());
        AtomicLong touched = new AtomicLong();
        ConcurrentHashMap<Integer, Integer> chm = new ConcurrentHashMap<>();
        IntStream.range(0, 1000).parallel().forEach(i -> { chm.merge(i % 10, 1, Integer::sum); touched.incrementAndGet(); });
        System.out.println(chm + " " + touched.get());
        List<Integer> syncList = Collections.synchronizedList(new ArrayList<>());
        IntStream.range(0, 200).parallel().forEach(syncList::add);
        Collections.sort(syncList);
        System.out.println(syncList.size() + " " + syncList.get(0) + " " + syncList.get(199) + " " + IntStream.range(0, 200).parallel().boxed().collect(Collectors.toList()).equals(syncList));
        Attempt.attempt("parallel findFirst", () -> IntStream.range(0, 10000).parallel().filter(i -> i > 5000 && i % 7 == 0).findFirst().getAsInt());
        Attempt.attempt("parallel iterate limit", () -> Stream.iterate(1, i -> i * 2).parallel().limit(12).reduce(Integer::sum).get());
        Attempt.attempt("parallel toArray", () -> Arrays.toString(Stream.of("x", "y", "z").parallel().map(String::toUpperCase).toArray(String[]::new)));
        Attempt.attempt("parallel sorted forEachOrdered", () -> { StringBuilder sb = new StringBuilder(); Stream.of(5, 2, 8, 1).parallel().sorted().forEachOrdered(sb::append); return sb; });
        Attempt.attempt("isParallel", () -> Stream.of(1).parallel().isParallel() + " " + Stream.of(1).parallel().sequential().isParallel() + " " + Arrays.asList(1).parallelStream().unordered().isParallel());
    }
}
