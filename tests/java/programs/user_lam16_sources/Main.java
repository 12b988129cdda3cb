import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

/** Custom spliterators and collectors, seeded random streams and the parallel array helpers. */
public class Main {
    /** Splits a range of longs in halves; SIZED and SUBSIZED. */
    static final class RangeSpliterator implements Spliterator.OfLong {
        private long lo;
        private final long hi;
        static final AtomicInteger splits = new AtomicInteger();
        RangeSpliterator(long lo, long hi) { this.lo = lo; this.hi = hi; }
        public boolean tryAdvance(LongConsumer action) {
            if (lo >= hi) return false;
            action.accept(lo++);
            return true;
        }
        public OfLong trySplit() {
            long mid = (lo + hi) >>> 1;
            if (hi - lo < 64) return null;
            splits.incrementAndGet();
            RangeSpliterator prefix = new RangeSpliterator(lo, mid);
            lo = mid;
            return prefix;
        }
        public long estimateSize() { return hi - lo; }
        public int characteristics() {
            return ORDERED | SIZED | SUBSIZED | IMMUTABLE | NONNULL | DISTINCT | SORTED;
        }
        public Comparator<? super Long> getComparator() { return null; }
    }

    /** Words of a text, split at a space near the middle; no size known. */
    static final class WordSpliterator implements Spliterator<String> {
        private final String text;
        private int pos;
        private final int end;
        WordSpliterator(String text, int pos, int end) { this.text = text; this.pos = pos; this.end = end; }
        public boolean tryAdvance(Consumer<? super String> action) {
            while (pos < end && text.charAt(pos) == ' ') pos++;
            if (pos >= end) return false;
            int start = pos;
            while (pos < end && text.charAt(pos) != ' ') pos++;
            action.accept(text.substring(start, pos));
            return true;
        }
        public Spliterator<String> trySplit() {
            int mid = pos + (end - pos) / 2;
            while (mid < end && text.charAt(mid) != ' ') mid++;
            if (mid >= end || mid - pos < 8) return null;
            WordSpliterator prefix = new WordSpliterator(text, pos, mid);
            pos = mid;
            return prefix;
        }
        public long estimateSize() { return end - pos; }
        public int characteristics() { return ORDERED | NONNULL | IMMUTABLE; }
    }

    static void spliterators() {
        for (boolean parallel : new boolean[] {false, true}) {
            RangeSpliterator.splits.set(0);
            LongStream s = StreamSupport.longStream(new RangeSpliterator(1, 100_001), parallel);
            System.out.println("parallel=" + s.isParallel() + " sum=" + s.map(x -> x * x % 1009).sum());
            long odd = StreamSupport.longStream(new RangeSpliterator(0, 5000), parallel).filter(x -> (x & 1) == 1).count();
            long[] firsts = StreamSupport.longStream(new RangeSpliterator(0, 5000), parallel)
                    .filter(x -> x % 97 == 0).limit(5).toArray();
            System.out.println(" odd=" + odd + " firsts=" + Arrays.toString(firsts)
                    + " sorted distinct=" + StreamSupport.longStream(new RangeSpliterator(10, 20), parallel).sorted().distinct().boxed()
                    .collect(Collectors.toList()));
            String text = IntStream.rangeClosed(1, 400).mapToObj(i -> "w" + (i % 37)).collect(Collectors.joining("  "));
            Map<String, Long> counts = StreamSupport.stream(new WordSpliterator(text, 0, text.length()), parallel)
                    .collect(Collectors.groupingByConcurrent(Function.identity(), Collectors.counting()));
            System.out.println(" words=" + new TreeMap<>(counts).entrySet().stream().limit(6).collect(Collectors.toList())
                    + " total=" + counts.values().stream().mapToLong(Long::longValue).sum());
            List<String> inOrder = StreamSupport.stream(new WordSpliterator(text, 0, text.length()), parallel)
                    .skip(395).collect(Collectors.toList());
            System.out.println(" tail=" + inOrder);
        }
        Spliterator.OfLong sp = new RangeSpliterator(0, 1000);
        Spliterator.OfLong a = sp.trySplit();
        System.out.println("split sizes " + a.estimateSize() + " " + sp.estimateSize() + " exact " + sp.getExactSizeIfKnown()
                + " sized " + sp.hasCharacteristics(Spliterator.SIZED) + " concurrent " + sp.hasCharacteristics(Spliterator.CONCURRENT));
        Spliterator<String> w = new WordSpliterator("a b", 0, 3);
        System.out.println("unsized " + w.getExactSizeIfKnown());
        try {
            w.getComparator();
        } catch (IllegalStateException e) {
            System.out.println("no comparator: IllegalStateException");
        }
        Iterator<String> it = Spliterators.iterator(new WordSpliterator("x yy zzz", 0, 8));
        StringBuilder sb = new StringBuilder();
        it.forEachRemaining(x -> sb.append(x.length()));
        System.out.println("iterator adapter " + sb);
        Iterable<Integer> squares = () -> IntStream.range(0, 5).map(i -> i * i).iterator();
        for (int x : squares) System.out.print(x + " ");
        System.out.println(StreamSupport.stream(squares.spliterator(), false).map(String::valueOf).collect(Collectors.joining(",")));
        Spliterator<Integer> fromIt = Spliterators.spliterator(Arrays.asList(5, 6, 7).iterator(), 3, Spliterator.ORDERED);
        System.out.println("from iterator " + StreamSupport.stream(fromIt, true).mapToInt(i -> i).sum());
    }

    // ------------------------------------------------------------------ custom collectors
    static <T> Collector<T, ?, List<T>> everyNth(int n) {
        class Acc { final List<T> all = new ArrayList<>(); }
        return Collector.of(Acc::new, (acc, t) -> acc.all.add(t), (x, y) -> { x.all.addAll(y.all); return x; },
                acc -> IntStream.range(0, acc.all.size()).filter(i -> i % n == 0).mapToObj(acc.all::get)
                        .collect(Collectors.toList()));
    }

    static void collectors() {
        Collector<Integer, ConcurrentHashMap<Integer, LongAdder>, ConcurrentHashMap<Integer, LongAdder>> histogram =
                Collector.of(ConcurrentHashMap::new,
                        (m, i) -> m.computeIfAbsent(i % 10, k -> new LongAdder()).increment(),
                        (m1, m2) -> { m2.forEach((k, v) -> m1.computeIfAbsent(k, x -> new LongAdder()).add(v.sum())); return m1; },
                        Collector.Characteristics.CONCURRENT, Collector.Characteristics.UNORDERED,
                        Collector.Characteristics.IDENTITY_FINISH);
        System.out.println(histogram.characteristics().stream().map(Enum::name).sorted().collect(Collectors.toList()));
        ConcurrentHashMap<Integer, LongAdder> h = IntStream.range(0, 20000).parallel().boxed().unordered().collect(histogram);
        System.out.println("histogram " + new TreeMap<>(h));

        Collector<String, StringBuilder, String> concat = Collector.of(StringBuilder::new, StringBuilder::append,
                StringBuilder::append, StringBuilder::toString);
        System.out.println(concat.characteristics() + " "
                + IntStream.range(0, 200).parallel().mapToObj(i -> Character.toString((char) ('a' + i % 26))).collect(concat)
                        .substring(20, 60));
        Collector<Integer, int[], Integer> summing = Collector.of(() -> new int[1], (a, i) -> a[0] += i,
                (a, b) -> { a[0] += b[0]; return a; }, a -> a[0], Collector.Characteristics.UNORDERED);
        System.out.println(summing.characteristics() + " " + IntStream.rangeClosed(1, 1000).boxed().parallel().collect(summing));
        System.out.println("every 7th " + IntStream.range(0, 50).boxed().parallel().collect(everyNth(7)));

        Collector<CharSequence, ?, String> joined = Collectors.collectingAndThen(Collectors.joining(","), s -> "<" + s + ">");
        System.out.println(joined.characteristics() + " " + Stream.of("a", "b").collect(joined));
        System.out.println(Collectors.toSet().characteristics().containsAll(EnumSet.of(Collector.Characteristics.UNORDERED,
                Collector.Characteristics.IDENTITY_FINISH)));
        Map<Boolean, Long> parts = IntStream.range(0, 1000).parallel().boxed()
                .collect(Collectors.partitioningBy(i -> Integer.bitCount(i) % 2 == 0, Collectors.counting()));
        System.out.println("parity " + parts);
        ConcurrentMap<Integer, List<Integer>> byLen = IntStream.range(0, 200).parallel().boxed()
                .collect(Collectors.groupingByConcurrent(i -> Integer.toString(i).length()));
        System.out.println("by digits " + new TreeMap<>(byLen).entrySet().stream()
                .map(e -> e.getKey() + "=" + e.getValue().stream().sorted().mapToInt(Integer::intValue).sum())
                .collect(Collectors.joining(" ")));
        try {
            Collector.of(ArrayList::new, ArrayList::add, (a, b) -> a, (Collector.Characteristics[]) null);
        } catch (NullPointerException e) {
            System.out.println("null characteristics: NullPointerException");
        }
    }

    // ------------------------------------------------------------------ endless streams, random numbers
    static void endless() {
        System.out.println(Stream.iterate(new long[] {0, 1}, f -> new long[] {f[1], f[0] + f[1]}).mapToLong(f -> f[0])
                .skip(40).limit(5).boxed().collect(Collectors.toList()));
        System.out.println(Stream.iterate(1, x -> x * 3).anyMatch(x -> x > 1000) + " "
                + IntStream.iterate(7, x -> (x * 31 + 11) % 1000).skip(3).limit(4).boxed().collect(Collectors.toList()));
        AtomicInteger counter = new AtomicInteger();
        System.out.println(Stream.generate(counter::incrementAndGet).filter(x -> x % 11 == 0).limit(3).collect(Collectors.toList())
                + " pulled " + counter.get());
        System.out.println(IntStream.iterate(0, i -> i + 2).parallel().limit(1000).sum() + " "
                + LongStream.iterate(1, x -> x * 2).skip(10).limit(5).boxed().collect(Collectors.toList()) + " "
                + DoubleStream.generate(() -> 0.5).limit(9).sum());
        System.out.println(Stream.iterate("a", s -> s + "b").peek(s -> { }).filter(s -> s.length() > 3).findFirst().get());

        Random r = new Random(42);
        System.out.println(r.ints(5, 0, 100).boxed().collect(Collectors.toList()) + " "
                + r.longs(3).boxed().collect(Collectors.toList()) + " "
                + r.doubles(2, 1.0, 2.0).boxed().collect(Collectors.toList()));
        System.out.println(new Random(7).ints(-5, 5).limit(8).boxed().collect(Collectors.toList()) + " "
                + new Random(7).longs(2, 1L << 40, 1L << 41).boxed().collect(Collectors.toList()) + " "
                + new Random(9).ints().limit(2).boxed().collect(Collectors.toList()) + " "
                + new Random(3).longs(2, -10, 10).boxed().collect(Collectors.toList()));
        // sequential: a parallel stream of one Random would draw its values in thread order
        System.out.println(new Random(5).ints(1000, 0, 6).sum() + " "
                + new Random(11).doubles(1000).filter(d -> d < 0.5).count());

        SplittableRandom sr = new SplittableRandom(1234567L);
        System.out.println(sr.nextInt() + " " + sr.nextLong() + " " + sr.nextInt(100) + " " + sr.nextInt(-50, 50) + " "
                + sr.nextLong(1L << 50) + " " + sr.nextLong(-3, 3) + " " + sr.nextDouble() + " " + sr.nextDouble(5.0) + " "
                + sr.nextDouble(-1, 1) + " " + sr.nextBoolean());
        SplittableRandom child = sr.split();
        System.out.println(child.nextLong() + " " + sr.nextLong() + " " + child.split().nextInt(1000));
        System.out.println(new SplittableRandom(99).ints(6, 0, 10).boxed().collect(Collectors.toList()) + " "
                + new SplittableRandom(99).longs(3).boxed().collect(Collectors.toList()) + " "
                + new SplittableRandom(99).doubles(2).boxed().collect(Collectors.toList()));
        // sequential: in parallel the values depend on where the stream is split
        System.out.println(new SplittableRandom(5).ints(10000, 0, 1000).sum() + " "
                + new SplittableRandom(6).longs(10000).map(x -> x & 0xff).sum() + " "
                + new SplittableRandom(8).doubles(4000, 0, 10).mapToLong(d -> (long) d).sum() + " "
                + new SplittableRandom(10).ints(5000).filter(i -> i < 0).count() + " "
                + new SplittableRandom(12).ints(2000, 0, 100).parallel().count());
        System.out.println(new SplittableRandom(0).nextInt(7) + " " + new SplittableRandom(-1).nextLong() + " "
                + new SplittableRandom(Long.MAX_VALUE).nextInt(Integer.MIN_VALUE, Integer.MAX_VALUE) + " "
                + new SplittableRandom(2).nextLong(Long.MIN_VALUE, Long.MAX_VALUE) + " "
                + new SplittableRandom(3).nextInt(1 << 30) + " " + new SplittableRandom(3).nextInt((1 << 30) + 1));
        try {
            new SplittableRandom(1).nextInt(0);
        } catch (IllegalArgumentException e) {
            System.out.println("bound 0: " + e.getMessage());
        }
        try {
            new SplittableRandom(1).ints(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("size -1: " + e.getMessage());
        }
        try {
            new Random(1).ints(5, 3);
        } catch (IllegalArgumentException e) {
            System.out.println("origin 5 bound 3: " + e.getMessage());
        }
    }

    // ------------------------------------------------------------------ arrays, bit sets, views
    static void arrays() {
        int[] a = IntStream.rangeClosed(1, 10).toArray();
        Arrays.parallelPrefix(a, Integer::sum);
        System.out.println(Arrays.toString(a));
        long[] f = new long[20];
        Arrays.parallelSetAll(f, i -> i < 2 ? i : (long) i * i);
        Arrays.parallelPrefix(f, 5, 15, Math::max);
        System.out.println(Arrays.toString(f));
        double[] d = {1, 2, 4, 8, 16};
        Arrays.parallelPrefix(d, (x, y) -> x / y);
        System.out.println(Arrays.toString(d));
        String[] s = {"pear", "Fig", "apple", "kiwi", "Banana", "date", "cherry", "lime"};
        Arrays.parallelPrefix(s, (x, y) -> x.length() >= y.length() ? x : y);
        System.out.println(Arrays.toString(s));
        Integer[] big = new Integer[5000];
        Arrays.parallelSetAll(big, i -> (i * 7919) % 5000 - 2500);
        Arrays.parallelSort(big, Comparator.<Integer>comparingInt(Math::abs).thenComparing(Comparator.reverseOrder()));
        System.out.println(Arrays.asList(big).subList(0, 9) + " " + big[4999]);
        String[] names = {"delta", "Alpha", "charlie", "Bravo", "echo", "alpha"};
        Arrays.parallelSort(names, String.CASE_INSENSITIVE_ORDER);
        System.out.println(Arrays.toString(names));
        Arrays.parallelSort(names, 1, 5, Comparator.comparing(String::length).reversed());
        System.out.println(Arrays.toString(names));
        int[] nums = new Random(17).ints(10000, -1000, 1000).toArray();
        int[] copy = nums.clone();
        Arrays.parallelSort(nums);
        Arrays.sort(copy);
        System.out.println(Arrays.equals(nums, copy) + " " + nums[0] + " " + nums[9999] + " " + Arrays.stream(nums, 100, 105).boxed().collect(Collectors.toList()));
        Arrays.setAll(s, i -> s[i].toUpperCase());
        System.out.println(String.join(",", s));

        BitSet bits = new BitSet();
        IntStream.range(0, 200).filter(i -> i % 3 == 0 || i % 5 == 0).forEach(bits::set);
        System.out.println(bits.cardinality() + " " + bits.stream().sum() + " " + bits.stream().skip(90).boxed().collect(Collectors.toList()));
        BitSet primes = new BitSet(100);
        primes.set(2, 100);
        IntStream.rangeClosed(2, 10).forEach(p -> IntStream.iterate(p * p, k -> k + p).limit(100).filter(k -> k < 100).forEach(primes::clear));
        System.out.println(primes + " " + primes.stream().parallel().map(x -> x * x).sum() + " " + new BitSet().stream().count());
        BitSet high = BitSet.valueOf(new long[] {0, 0, 1L << 63});
        System.out.println(high.stream().boxed().collect(Collectors.toList()) + " " + high.length());

        List<Integer> base = new ArrayList<>(Arrays.asList(5, 3, 9, 1));
        List<Integer> ro = Collections.unmodifiableList(base);
        base.add(7);
        System.out.println(ro.stream().sorted().collect(Collectors.toList()) + " " + ro.parallelStream().mapToInt(i -> i).max().getAsInt());
        try {
            ro.removeIf(i -> i > 100);
        } catch (UnsupportedOperationException e) {
            System.out.println("removeIf on view: UnsupportedOperationException");
        }
        try {
            ro.replaceAll(i -> i);
        } catch (UnsupportedOperationException e) {
            System.out.println("replaceAll on view: UnsupportedOperationException");
        }
        Map<String, Integer> tm = new TreeMap<>();
        tm.put("b", 2); tm.put("a", 1);
        Map<String, Integer> rom = Collections.unmodifiableMap(tm);
        System.out.println(rom.entrySet().stream().map(e -> e.getKey() + e.getValue()).collect(Collectors.joining()));
        try {
            rom.entrySet().iterator().next().setValue(5);
        } catch (UnsupportedOperationException e) {
            System.out.println("setValue through view: UnsupportedOperationException");
        }
        try {
            rom.computeIfAbsent("c", k -> 3);
        } catch (UnsupportedOperationException e) {
            System.out.println("computeIfAbsent on view: UnsupportedOperationException");
        }
        List<Integer> sync = Collections.synchronizedList(new ArrayList<>());
        IntStream.range(0, 1000).parallel().forEach(sync::add);
        synchronized (sync) {
            System.out.println(sync.size() + " " + sync.stream().mapToInt(i -> i).sum());
        }
        Map<Integer, Integer> syncMap = Collections.synchronizedMap(new HashMap<>());
        IntStream.range(0, 500).parallel().forEach(i -> syncMap.merge(i % 7, 1, Integer::sum));
        System.out.println(new TreeMap<>(syncMap));
        SortedSet<String> sss = Collections.synchronizedSortedSet(new TreeSet<>(Arrays.asList("q", "c", "x")));
        System.out.println(sss.stream().collect(Collectors.joining()) + " " + Collections.unmodifiableSortedSet(sss).headSet("r"));
        Collection<Integer> chk = Collections.checkedCollection(new ArrayList<>(), Integer.class);
        Stream.of(3, 1, 2).forEach(chk::add);
        System.out.println(chk.stream().map(String::valueOf).collect(Collectors.joining("+")) + "=" + chk.stream().reduce(0, Integer::sum));
    }

    public static void main(String[] args) {
        spliterators();
        collectors();
        endless();
        arrays();
    }
}
