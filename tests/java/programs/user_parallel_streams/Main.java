import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    /** A spliterator over a range of longs that splits in halves. */
    static final class RangeSpliterator implements Spliterator.OfLong {
        long from; final long to;
        RangeSpliterator(long from, long to) { this.from = from; this.to = to; }
        public OfLong trySplit() {
            long mid = (from + to) >>> 1;
            if (mid - from < 64) return null;
            RangeSpliterator left = new RangeSpliterator(from, mid);
            from = mid;
            return left;
        }
        public boolean tryAdvance(LongConsumer action) { if (from >= to) return false; action.accept(from++); return true; }
        public long estimateSize() { return to - from; }
        public int characteristics() { return ORDERED | SIZED | SUBSIZED | IMMUTABLE | NONNULL | DISTINCT | SORTED; }
        public Comparator<? super Long> getComparator() { return null; }
    }

    /** Fixed-size chunks of a list, as a stream of lists. */
    static <T> Stream<List<T>> chunks(List<T> list, int size) {
        return IntStream.range(0, (list.size() + size - 1) / size).mapToObj(i -> list.subList(i * size, Math.min(list.size(), (i + 1) * size)));
    }

    static <T> Collector<T, ?, List<List<T>>> runsBy(BiPredicate<T, T> sameRun) {
        return Collector.of(ArrayList::new, (List<List<T>> acc, T t) -> {
            if (acc.isEmpty() || !sameRun.test(acc.get(acc.size() - 1).get(acc.get(acc.size() - 1).size() - 1), t)) acc.add(new ArrayList<>());
            acc.get(acc.size() - 1).add(t);
        }, (a, b) -> { a.addAll(b); return a; });
    }

    public static void main(String[] args) throws Exception {
        List<Integer> nums = IntStream.rangeClosed(1, 20_000).boxed().collect(Collectors.toList());
        System.out.println("parallel sum " + nums.parallelStream().mapToLong(Integer::longValue).sum() + " count " + nums.parallelStream().filter(n -> n % 7 == 0).count()
            + " max " + nums.parallelStream().max(Integer::compare).get() + " reduce " + nums.parallelStream().reduce(0, (a, b) -> (a + b) % 1_000_003, (a, b) -> (a + b) % 1_000_003));
        System.out.println("ordered " + nums.parallelStream().filter(n -> n % 1999 == 0).collect(Collectors.toList()) + " findFirst " + nums.parallelStream().filter(n -> n > 12_345 && n % 11 == 0).findFirst().get()
            + " limit " + nums.parallelStream().skip(5).limit(5).collect(Collectors.toList()) + " joined " + nums.parallelStream().limit(12).map(String::valueOf).collect(Collectors.joining(",", "{", "}")));
        Map<Integer, Long> byDigits = nums.parallelStream().collect(Collectors.groupingBy(n -> String.valueOf(n).length(), TreeMap::new, Collectors.counting()));
        ConcurrentMap<Boolean, List<Integer>> conc = nums.parallelStream().filter(n -> n <= 30).collect(Collectors.groupingByConcurrent(n -> n % 2 == 0));
        System.out.println("groupings " + byDigits + " evens " + new TreeSet<>(conc.get(true)).size() + " partition " + nums.parallelStream().collect(Collectors.partitioningBy(n -> n > 10_000, Collectors.summingLong(n -> n))));
        Map<Integer, Integer> mod = nums.parallelStream().collect(Collectors.toMap(n -> n % 10, n -> 1, Integer::sum, TreeMap::new));
        System.out.println("toMap merge " + mod + " concurrent " + new TreeMap<>(nums.parallelStream().collect(Collectors.toConcurrentMap(n -> n % 3, n -> n, Math::max))));
        List<Integer> forEachOrdered = Collections.synchronizedList(new ArrayList<>());
        nums.parallelStream().filter(n -> n % 2500 == 0).forEachOrdered(forEachOrdered::add);
        AtomicLong unorderedSum = new AtomicLong();
        nums.parallelStream().unordered().forEach(unorderedSum::addAndGet);
        System.out.println("forEachOrdered " + forEachOrdered + " forEach sum " + unorderedSum + " distinct " + nums.parallelStream().map(n -> n % 13).distinct().sorted().collect(Collectors.toList())
            + " sorted desc " + nums.parallelStream().sorted(Comparator.reverseOrder()).limit(3).collect(Collectors.toList()));
        System.out.println("anyMatch " + nums.parallelStream().anyMatch(n -> n == 19_999) + " allMatch " + nums.parallelStream().allMatch(n -> n > 0) + " noneMatch " + nums.parallelStream().noneMatch(n -> n < 0)
            + " flatMap " + nums.parallelStream().limit(4).flatMap(n -> Stream.of(n, -n)).collect(Collectors.toList())
            + " toArray " + nums.parallelStream().filter(n -> n < 4).toArray(Integer[]::new).length
            + " stats " + nums.parallelStream().mapToInt(Integer::intValue).summaryStatistics());

        // custom spliterators
        System.out.println("custom spliterator sum " + StreamSupport.longStream(new RangeSpliterator(0, 100_000), true).sum() + " sequential first " +
            StreamSupport.longStream(new RangeSpliterator(10, 20), false).boxed().collect(Collectors.toList()) + " parallel ordered " +
            StreamSupport.longStream(new RangeSpliterator(0, 1000), true).filter(x -> x % 97 == 0).boxed().collect(Collectors.toList()));
        Spliterator.OfLong sp = new RangeSpliterator(0, 1000);
        Spliterator.OfLong left = sp.trySplit();
        System.out.println("split " + left.estimateSize() + "/" + sp.estimateSize() + " exact " + sp.getExactSizeIfKnown() + " sorted " + sp.hasCharacteristics(Spliterator.SORTED));
        LongStream.Builder lb = LongStream.builder();
        lb.add(3).add(1).add(2);
        System.out.println("builder " + Arrays.toString(lb.build().sorted().toArray()) + " concat " + Stream.concat(Stream.of("a", "b"), Stream.of("c")).parallel().collect(Collectors.toList())
            + " IntStream.concat " + IntStream.concat(IntStream.range(0, 3), IntStream.of(9)).boxed().collect(Collectors.toList()));

        // collector written by a user, chunks, stream of entries sorted by value then key
        System.out.println("runs " + Stream.of(1, 2, 3, 7, 8, 10, 11, 12, 20).collect(runsBy((a, b) -> b == a + 1)) + " chunks " + chunks(Arrays.asList("a", "b", "c", "d", "e"), 2).collect(Collectors.toList()));
        Map<String, Integer> wc = new HashMap<>();
        for (String w : "to be or not to be that is the question to ask".split(" ")) wc.merge(w, 1, Integer::sum);
        System.out.println("top words " + wc.entrySet().stream().sorted(Map.Entry.<String, Integer>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey()))
            .limit(4).map(e -> e.getKey() + "=" + e.getValue()).collect(Collectors.joining(" ")));
        Collector<String, ?, TreeMap<Character, String>> initials = Collectors.groupingBy(s -> s.charAt(0), TreeMap::new, Collectors.collectingAndThen(Collectors.toList(), l -> String.join("/", l)));
        System.out.println("initials " + Stream.of("apple", "avocado", "banana", "blueberry", "cherry").collect(initials) + " characteristics " + initials.characteristics()
            + " toSet characteristics " + new TreeSet<>(Collectors.toSet().characteristics()) + " joining " + Collectors.joining().characteristics());

        // parallel streams inside a custom pool; results independent of thread count
        ForkJoinPool pool = new ForkJoinPool(2);
        long primes = pool.submit(() -> LongStream.rangeClosed(2, 30_000).parallel().filter(n -> LongStream.rangeClosed(2, (long) Math.sqrt(n)).noneMatch(k -> n % k == 0)).count()).get();
        System.out.println("primes below 30000 " + primes);
        pool.shutdown();
        double[] ds = new Random(42).doubles(10_000).toArray();
        DoubleSummaryStatistics seq = Arrays.stream(ds).summaryStatistics();
        System.out.println("doubles n=" + seq.getCount() + " min " + seq.getMin() + " max " + seq.getMax() + " mean~ " + String.format("%.6f", Arrays.stream(ds).parallel().average().getAsDouble())
            + " random ints " + new Random(7).ints(5, 0, 100).boxed().collect(Collectors.toList()) + " longs " + new Random(7).longs(2).boxed().collect(Collectors.toList())
            + " gaussian " + String.format("%.8f", new Random(3).nextGaussian()) + " splittable " + new SplittableRandom(5).ints(3, 0, 10).boxed().collect(Collectors.toList()));
        Iterator<Integer> it = Stream.iterate(1, x -> x * 2).iterator();
        StringBuilder pows = new StringBuilder();
        while (pows.length() < 20) pows.append(it.next()).append(' ');
        System.out.println("iterator of infinite stream " + pows.toString().trim() + " | " + Stream.of("x").onClose(() -> System.out.println("closed handler")).count());
        try (Stream<String> s = Stream.of("a", "b").onClose(() -> System.out.println("close 1")).onClose(() -> System.out.println("close 2"))) {
            System.out.println("in try " + s.count());
        }
        Stream<String> used = Stream.of("once");
        used.count();
        try {
            used.count();
        } catch (IllegalStateException e) {
            System.out.println("reuse: " + e.getMessage());
        }
        try {
            Stream.of(1, 2, 1).collect(Collectors.toMap(Function.identity(), Function.identity()));
        } catch (IllegalStateException e) {
            System.out.println("duplicate: " + e.getClass().getSimpleName());
        }
        try {
            Stream.of("a", null).map(String::length).collect(Collectors.toList());
        } catch (NullPointerException e) {
            System.out.println("null element NPE");
        }
    }
}
