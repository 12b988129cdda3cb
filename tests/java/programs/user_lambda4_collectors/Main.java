import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A sales report built with collectors and streams: grouping into sorted maps with downstream
// collectors, duplicate keys, summaries, infinite and parallel sources cut short, primitive
// streams, Optional texts, comparators with nulls and the Map defaults' contracts.
public class Main {
    static final class Sale {
        final String region, product;
        final int units;
        final double price;
        Sale(String region, String product, int units, double price) { this.region = region; this.product = product; this.units = units; this.price = price; }
        String region() { return region; }
        String product() { return product; }
        int units() { return units; }
        double total() { return units * price; }
        public String toString() { return region + "/" + product + "x" + units; }
    }

    public static void main(String[] args) {
        List<Sale> sales = Arrays.asList(
            new Sale("north", "tea", 3, 2.5), new Sale("south", "coffee", 1, 4.0), new Sale("north", "coffee", 2, 4.0),
            new Sale("east", "tea", 5, 2.5), new Sale("south", "cake", 4, 3.25), new Sale("north", "tea", 1, 2.5));
        TreeMap<String, Map<String, Integer>> byRegion = sales.stream().collect(Collectors.groupingBy(Sale::region, TreeMap::new,
            Collectors.groupingBy(Sale::product, TreeMap::new, Collectors.summingInt(Sale::units))));
        System.out.println(byRegion + " " + byRegion.getClass().getSimpleName() + " " + byRegion.firstEntry().getValue().getClass().getSimpleName());
        System.out.println(sales.stream().collect(Collectors.partitioningBy(s -> s.units > 2, Collectors.mapping(Sale::product, Collectors.toCollection(TreeSet::new)))));
        System.out.println(sales.stream().collect(Collectors.partitioningBy(s -> s.units > 99)));
        System.out.println(sales.stream().map(Sale::product).distinct().collect(Collectors.joining(", ", "{", "}")) + " " + Stream.<String>empty().collect(Collectors.joining(",", "[", "]")));
        System.out.println(sales.stream().collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList)).size());
        DoubleSummaryStatistics dss = sales.stream().collect(Collectors.summarizingDouble(Sale::total));
        IntSummaryStatistics iss = sales.stream().collect(Collectors.summarizingInt(Sale::units));
        LongSummaryStatistics lss = sales.stream().collect(Collectors.summarizingLong(s -> s.units * 1000000000L));
        System.out.println(dss);
        System.out.println(iss);
        System.out.println(lss);
        System.out.println(new IntSummaryStatistics() + " " + new DoubleSummaryStatistics().getAverage());
        System.out.println(sales.stream().collect(Collectors.reducing(0, Sale::units, Integer::sum)) + " " + sales.stream().map(Sale::units).collect(Collectors.reducing(Integer::max)) + " " + Stream.<Integer>empty().collect(Collectors.reducing(Integer::max)));
        System.out.println("" + sales.stream().collect(Collectors.groupingBy(Sale::product, TreeMap::new, Collectors.averagingDouble(Sale::total))));
        System.out.println("" + sales.stream().collect(Collectors.groupingBy(Sale::region, TreeMap::new, Collectors.maxBy(Comparator.comparingInt(Sale::units)))));
        System.out.println("" + sales.stream().collect(Collectors.groupingBy(Sale::region, TreeMap::new, Collectors.counting())));
        System.out.println(new TreeMap<>(sales.stream().collect(Collectors.toMap(Sale::product, Sale::units, Integer::sum))));
        System.out.println(sales.stream().collect(Collectors.toMap(Sale::product, Sale::units, Integer::sum, TreeMap::new)).descendingMap());
        Attempt.quiet("toMap duplicate", () -> sales.stream().collect(Collectors.toMap(Sale::region, Sale::product)));
        Attempt.attempt("toMap null value", () -> Stream.of("a").collect(Collectors.toMap(s -> s, s -> null)));
        Attempt.attempt("groupingBy null key", () -> Stream.of("a", "b").collect(Collectors.groupingBy(s -> s.equals("a") ? null : s)));
        Attempt.attempt("concurrent toMap", () -> new TreeMap<>(Stream.of("x", "yy", "zz").parallel().collect(Collectors.toConcurrentMap(String::length, s -> s, (a, b) -> a.compareTo(b) < 0 ? a + b : b + a))));

        System.out.println(Stream.iterate(1, x -> x * 3).limit(6).collect(Collectors.toList()) + " " + Stream.iterate(1, x -> x + 1).skip(5).limit(3).collect(Collectors.toList()));
        int[] gen = {0};
        System.out.println(Stream.generate(() -> gen[0]++).limit(4).map(String::valueOf).collect(Collectors.joining("")) + " " + gen[0]);
        System.out.println(Stream.iterate(1, x -> x + 1).parallel().filter(x -> x % 7 == 0).limit(5).collect(Collectors.toList()));
        System.out.println(IntStream.iterate(0, i -> i + 2).skip(10).limit(4).boxed().collect(Collectors.toList()) + " " + Stream.iterate("a", s -> s + "a").filter(s -> s.length() > 3).findFirst().get());
        System.out.println(Stream.concat(Stream.of(1, 2), Stream.of(3)).collect(Collectors.toList()) + " " + IntStream.concat(IntStream.range(0, 2), IntStream.rangeClosed(5, 6)).sum() + " " + Stream.concat(Stream.of("p").parallel(), Stream.of("q")).isParallel());
        List<String> peeked = new ArrayList<>();
        System.out.println(Stream.of("ab", "cd", "ef").peek(peeked::add).flatMap(s -> s.chars().mapToObj(c -> (char) c)).limit(3).collect(Collectors.toList()) + " " + peeked);
        System.out.println(Stream.of(Arrays.asList(1, 2), Collections.<Integer>emptyList(), Arrays.asList(3)).flatMap(List::stream).map(x -> x * x).collect(Collectors.toList()) + " " + Stream.of("a,b", "c").flatMapToInt(s -> IntStream.of(s.length())).sum());
        System.out.println(IntStream.rangeClosed(1, 5).boxed().collect(Collectors.toList()) + " " + IntStream.of(3, 1, 2).asDoubleStream().map(Math::sqrt).sorted().boxed().map(d -> String.format("%.2f", d)).collect(Collectors.toList()) + " " + LongStream.range(0, 5).asDoubleStream().sum());
        System.out.println(IntStream.of(4, 8, 15, 16, 23, 42).summaryStatistics() + " | " + DoubleStream.of(1.5, 2.5).summaryStatistics() + " | " + LongStream.of(7).summaryStatistics());
        System.out.println(IntStream.empty().average() + " " + IntStream.of(1, 2).average() + " " + DoubleStream.empty().max() + " " + LongStream.of(5).min() + " " + IntStream.range(0, 0).max());
        System.out.println(Optional.empty() + " " + Optional.of("v") + " " + Optional.ofNullable(null).map(Object::toString).orElse("none") + " " + OptionalInt.of(3) + " " + OptionalDouble.of(0.5) + " " + OptionalLong.empty() + " " + Optional.of(Optional.of(1)));
        Attempt.attempt("Optional.get empty", () -> Optional.empty().get());
        Attempt.attempt("OptionalInt.getAsInt empty", () -> OptionalInt.empty().getAsInt());
        Attempt.attempt("Optional.of null", () -> Optional.of(null));
        Attempt.attempt("orElseThrow", () -> Optional.empty().orElseThrow(() -> new IllegalStateException("missing")));
        Attempt.attempt("Optional filter flatMap", () -> Optional.of(5).filter(x -> x > 3).flatMap(x -> Optional.of(x * 2)) + " " + Optional.of(5).filter(x -> x > 9).isPresent());
        Attempt.attempt("Optional equality", () -> Optional.of("a").equals(Optional.of("a")) + " " + Optional.empty().hashCode() + " " + Optional.of("a").hashCode());

        List<String> withNulls = Arrays.asList("pear", null, "Apple", "fig", null, "apple");
        List<String> sorted = new ArrayList<>(withNulls);
        sorted.sort(Comparator.nullsFirst(String.CASE_INSENSITIVE_ORDER.thenComparing(Comparator.naturalOrder())));
        System.out.println(sorted);
        sorted.sort(Comparator.nullsLast(Comparator.<String>reverseOrder()));
        System.out.println(sorted);
        sorted.sort(Comparator.nullsLast(Comparator.comparing(String::length)).reversed());
        System.out.println(sorted);
        Attempt.quiet("natural with null", () -> { List<String> l = new ArrayList<>(withNulls); l.sort(Comparator.naturalOrder()); return l; });
        Attempt.quiet("comparing key null", () -> { List<String> l = new ArrayList<>(Arrays.asList("a", "b")); l.sort(Comparator.comparing(s -> s.equals("a") ? null : s)); return l; });
        System.out.println(sales.stream().sorted(Comparator.comparing(Sale::region).reversed().thenComparingInt(Sale::units).thenComparing(Sale::product, Comparator.reverseOrder())).collect(Collectors.toList()));
        System.out.println(sales.stream().max(Comparator.comparingDouble(Sale::total)).get() + " " + sales.stream().min(Comparator.comparingLong(s -> -s.units)).get());

        Map<String, Integer> stock = new TreeMap<>();
        stock.put("tea", 1);
        System.out.println(stock.merge("tea", 5, Integer::sum) + " " + stock.merge("cake", 2, Integer::sum) + " " + stock.merge("tea", 0, (a, b) -> null) + " " + stock);
        System.out.println(stock.compute("cake", (k, v) -> v == null ? 1 : v * 10) + " " + stock.compute("pie", (k, v) -> null) + " " + stock.computeIfAbsent("jam", k -> k.length()) + " " + stock.computeIfAbsent("nut", k -> null) + " " + stock.computeIfPresent("jam", (k, v) -> v + 1) + " " + stock.computeIfPresent("zzz", (k, v) -> 1) + " " + stock);
        System.out.println(stock.getOrDefault("none", -1) + " " + stock.putIfAbsent("jam", 0) + " " + stock.replace("jam", 9) + " " + stock.replace("jam", 9, 10) + " " + stock.remove("jam", 1) + " " + stock);
        stock.replaceAll((k, v) -> v * 2);
        System.out.println(stock);
        Map<String, Integer> hash = new HashMap<>(stock);
        Attempt.attempt("merge null value", () -> hash.merge("cake", null, Integer::sum));
        Attempt.attempt("merge null function", () -> hash.merge("cake", 1, null));
        Attempt.attempt("compute throws", () -> hash.compute("cake", (k, v) -> { throw new IllegalStateException("in compute " + k); }));
        Attempt.attempt("after throw", () -> hash.get("cake"));
        Attempt.attempt("computeIfAbsent on unmodifiable", () -> Collections.unmodifiableMap(hash).computeIfAbsent("new", k -> 1));
        Attempt.attempt("merge on unmodifiable", () -> Collections.unmodifiableMap(new HashMap<String, Integer>()).merge("k", 1, Integer::sum));
        Attempt.attempt("forEach removing", () -> { Map<String, Integer> m = new HashMap<>(hash); m.forEach((k, v) -> m.remove(k)); return m; });
        Attempt.attempt("replaceAll null", () -> { Map<String, Integer> m = new HashMap<>(hash); m.replaceAll((k, v) -> null); return m; });

        Spliterator<Integer> sp = Arrays.asList(1, 2, 3, 4, 5, 6, 7, 8).spliterator();
        Spliterator<Integer> half = sp.trySplit();
        List<Integer> a = new ArrayList<>(), b = new ArrayList<>();
        half.forEachRemaining(a::add);
        sp.tryAdvance(b::add);
        System.out.println(a + " " + b + " " + sp.estimateSize() + " " + sp.hasCharacteristics(Spliterator.SIZED) + " " + sp.hasCharacteristics(Spliterator.SORTED));
        Spliterator<String> fromIt = Spliterators.spliterator(Arrays.asList("x", "y", "z").iterator(), 3, Spliterator.ORDERED);
        System.out.println(StreamSupport.stream(fromIt, false).collect(Collectors.joining()) + " " + StreamSupport.stream(Spliterators.spliteratorUnknownSize(Arrays.asList(1, 2).iterator(), 0), false).count() + " " + Spliterators.emptySpliterator().estimateSize());
        Iterator<Integer> back = Spliterators.iterator(Arrays.asList(9, 8).spliterator());
        System.out.println(back.next() + " " + back.next() + " " + back.hasNext());
        PrimitiveIterator.OfInt pit = IntStream.range(0, 3).iterator();
        int total = 0;
        while (pit.hasNext()) total += pit.nextInt();
        System.out.println(total + " " + Arrays.spliterator(new int[]{1, 2, 3}, 1, 3).estimateSize() + " " + Arrays.stream(new double[]{1, 2}).map(x -> x / 4).boxed().collect(Collectors.toList()));
        Attempt.attempt("stream reused", () -> { Stream<String> s = Stream.of("a"); s.count(); return s.count(); });
        Attempt.attempt("iterator after close", () -> { Stream<String> s = Stream.of("a"); s.close(); return s.iterator(); });
        List<String> closed = new ArrayList<>();
        try (Stream<String> s = Stream.of("a").onClose(() -> closed.add("first")).onClose(() -> closed.add("second"))) { s.count(); }
        System.out.println(closed);
    }
}
