import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A FluentIterable-style helper with lazy views over an Iterable, and stream pipelines at realistic
// sizes (1,000,000 elements by default): boxed and primitive sums, groupingBy, sorted/distinct, toArray,
// collect into builders, parallel reduce, and the laziness a caller can observe (a view's function
// runs only when the view is iterated, short-circuits stop early).
public class Main {
    static final class Fluent<T> implements Iterable<T> {
        private final Iterable<T> source;
        private Fluent(Iterable<T> source) { this.source = source; }
        static <T> Fluent<T> from(Iterable<T> it) { return new Fluent<>(it); }
        @SafeVarargs static <T> Fluent<T> of(T... xs) { return from(Arrays.asList(xs)); }
        public Iterator<T> iterator() { return source.iterator(); }

        <R> Fluent<R> transform(Function<? super T, ? extends R> f) {
            return from(() -> new Iterator<R>() {
                final Iterator<T> it = source.iterator();
                public boolean hasNext() { return it.hasNext(); }
                public R next() { return f.apply(it.next()); }
            });
        }
        Fluent<T> filter(Predicate<? super T> p) {
            return from(() -> new Iterator<T>() {
                final Iterator<T> it = source.iterator();
                T pending; boolean ready;
                public boolean hasNext() {
                    while (!ready && it.hasNext()) { T t = it.next(); if (p.test(t)) { pending = t; ready = true; } }
                    return ready;
                }
                public T next() { if (!hasNext()) throw new NoSuchElementException(); ready = false; return pending; }
            });
        }
        Fluent<T> limit(int n) {
            return from(() -> new Iterator<T>() {
                final Iterator<T> it = source.iterator(); int left = n;
                public boolean hasNext() { return left > 0 && it.hasNext(); }
                public T next() { if (left-- <= 0) throw new NoSuchElementException(); return it.next(); }
            });
        }
        <R> Fluent<R> transformAndConcat(Function<? super T, ? extends Iterable<? extends R>> f) {
            return from(() -> stream().flatMap(t -> StreamSupport.<R>stream(Spliterators.spliteratorUnknownSize(
                    f.apply(t).iterator(), Spliterator.ORDERED), false)).iterator());
        }
        Stream<T> stream() { return StreamSupport.stream(spliterator(), false); }
        Optional<T> firstMatch(Predicate<? super T> p) { for (T t : this) if (p.test(t)) return Optional.of(t); return Optional.empty(); }
        <K> Map<K, List<T>> index(Function<? super T, K> key) { return stream().collect(Collectors.groupingBy(key, LinkedHashMap::new, Collectors.toList())); }
        List<T> toList() { List<T> l = new ArrayList<>(); forEach(l::add); return Collections.unmodifiableList(l); }
        public String toString() { return stream().map(String::valueOf).collect(Collectors.joining(", ", "[", "]")); }
    }

    // The element count (a million unless the first argument gives another), and the list's size.
    static int N;
    static int M;

    public static void main(String[] args) {
        N = args.length > 0 ? Integer.parseInt(args[0]) : 1_000_000;
        M = N / 5;
        int[] applied = {0};
        Fluent<Integer> nums = Fluent.from(() -> IntStream.rangeClosed(1, 20).iterator());
        Fluent<String> view = nums.filter(i -> i % 3 == 0).transform(i -> { applied[0]++; return "n" + i; });
        System.out.println("applied before iteration " + applied[0]);
        System.out.println("view " + view + " applied " + applied[0]);
        System.out.println("limit 2 " + view.limit(2) + " applied " + applied[0]);
        System.out.println("first > n10 " + view.firstMatch(s -> s.compareTo("n10") > 0 && s.length() == 3) + " applied " + applied[0]);
        System.out.println("concat " + Fluent.of("ab", "", "cde").transformAndConcat(s -> s.chars().mapToObj(c -> (char) c).collect(Collectors.toList())));
        System.out.println("index " + Fluent.of("pear", "plum", "fig", "apple", "kiwi").index(String::length));
        Attempt.attempt("toList is read-only", () -> { view.toList().add("x"); return "added"; });
        Attempt.attempt("exhausted filter iterator", () -> { Iterator<String> it = view.limit(1).iterator(); it.next(); return it.next(); });

        // primitive and boxed sums over a million elements
        System.out.println("int sum " + IntStream.range(0, N).asLongStream().sum());
        System.out.println("boxed sum " + IntStream.range(0, N).boxed().mapToLong(Integer::longValue).sum());
        System.out.println("reduce sum " + Stream.iterate(1L, x -> x + 1).limit(N).reduce(0L, Long::sum));
        System.out.println("odd squares mod " + LongStream.rangeClosed(1, N).filter(x -> (x & 1) == 1).map(x -> x * x % 1_000_003).sum());
        IntSummaryStatistics st = new Random(11).ints(N, -1000, 1000).summaryStatistics();
        System.out.println("random ints " + st);
        System.out.println("random doubles avg " + String.format("%.6f", new Random(12).doubles(N).average().getAsDouble()));

        // collections of a million boxed values
        List<Integer> list = new Random(5).ints(M, 0, 50_000).boxed().collect(Collectors.toList());
        System.out.println("list size " + list.size() + " distinct " + list.stream().distinct().count());
        Map<Integer, Long> buckets = list.stream().collect(Collectors.groupingBy(i -> i / 10_000, TreeMap::new, Collectors.counting()));
        System.out.println("buckets " + buckets);
        int[] sorted = list.stream().mapToInt(Integer::intValue).sorted().toArray();
        System.out.println("sorted head " + Arrays.toString(Arrays.copyOf(sorted, 5)) +  " tail " + sorted[M - 1] + " median " + sorted[M / 2]);
        List<Integer> top = list.stream().sorted(Comparator.reverseOrder()).limit(5).collect(Collectors.toList());
        System.out.println("top " + top);
        Integer[] boxedArr = list.stream().filter(i -> i < 100).toArray(Integer[]::new);
        System.out.println("small ones " + boxedArr.length);
        Set<Integer> set = list.stream().collect(Collectors.toCollection(HashSet::new));
        System.out.println("set " + set.size() + " contains 49999 " + set.contains(49_999));
        String joined = list.stream().limit(200_000).map(String::valueOf).collect(Collectors.joining(","));
        System.out.println("joined length " + joined.length() + " hash " + joined.hashCode());
        StringBuilder sb = IntStream.range(0, 100_000).collect(StringBuilder::new, (b, i) -> b.append((char) ('a' + i % 26)), StringBuilder::append);
        System.out.println("builder " + sb.length() + " " + sb.substring(0, 30));
        Map<Boolean, Long> parts = list.stream().collect(Collectors.partitioningBy(i -> i % 2 == 0, Collectors.counting()));
        System.out.println("even/odd " + parts);
        Map<String, Integer> toMap = list.stream().limit(100_000).collect(Collectors.toMap(i -> "k" + (i % 1000), i -> 1, Integer::sum, HashMap::new));
        System.out.println("toMap " + toMap.size() + " k0 " + toMap.get("k0") + " k999 " + toMap.get("k999"));

        // parallel results equal the sequential ones
        long seq = list.stream().mapToLong(i -> (long) i * i).sum();
        long par = list.parallelStream().mapToLong(i -> (long) i * i).sum();
        System.out.println("parallel sum equal " + (seq == par) + " " + seq);
        List<Integer> parSkip = list.parallelStream().skip(M - 5).collect(Collectors.toList());
        System.out.println("parallel skip " + parSkip.equals(list.subList(M - 5, M)));
        Optional<Integer> parFirst = list.parallelStream().filter(i -> i > 49_990).findFirst();
        System.out.println("parallel findFirst " + parFirst.equals(list.stream().filter(i -> i > 49_990).findFirst()));
        System.out.println("parallel reduce " + IntStream.rangeClosed(1, N).parallel().mapToObj(Integer::valueOf)
                .reduce(0L, (acc, i) -> acc + i, Long::sum));
        // a skip right after a source of known part sizes leaves out whole parts unvisited: over
        // ranges this long, visiting the skipped elements would not end
        System.out.println("huge skip " + LongStream.range(0, Long.MAX_VALUE).parallel().skip(Long.MAX_VALUE - 3).boxed().collect(Collectors.toList()));
        System.out.println("huge skip int " + IntStream.range(0, Integer.MAX_VALUE).parallel().skip(Integer.MAX_VALUE - 4)
                .mapToObj(Integer::toHexString).collect(Collectors.joining(",")));
        System.out.println("huge skip limit " + LongStream.range(0, Long.MAX_VALUE).parallel().skip(Long.MAX_VALUE - 10).limit(2).sum());
        System.out.println("huge skip count " + LongStream.rangeClosed(1, Long.MAX_VALUE).parallel().skip(Long.MAX_VALUE - 7).count());
        System.out.println("skip past the end " + Arrays.asList(1, 2, 3).parallelStream().skip(7).collect(Collectors.toList())
                + " " + IntStream.range(0, 1000).parallel().skip(1000).count() + " " + IntStream.range(0, 1000).parallel().skip(999).boxed().collect(Collectors.toList()));
        System.out.println("skip then skip " + Stream.of(1, 2, 3, 4, 5, 6).parallel().skip(2).skip(1).map(i -> i * 10).collect(Collectors.toList())
                + " skip then limit " + list.parallelStream().skip(M / 2).limit(3).collect(Collectors.toList()).equals(list.subList(M / 2, M / 2 + 3))
                + " sorted skip " + IntStream.of(9, 3, 7, 1).parallel().sorted().skip(2).boxed().collect(Collectors.toList()));
        List<String> seen = Collections.synchronizedList(new ArrayList<>());
        System.out.println("peek after skip " + IntStream.range(0, 100_000).boxed().collect(Collectors.toList()).parallelStream().skip(99_997)
                .peek(i -> seen.add("p" + i)).map(i -> i - 99_997).collect(Collectors.toList()) + " " + new TreeSet<>(seen));
    }
}
