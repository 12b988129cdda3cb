import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

// A sales report built with collectors: statistics texts, averages, grouping (also concurrent),
// maps with merge functions and suppliers, finishers and reductions.
public class Main {
    static final class Sale {
        final String region, product;
        final int units;
        final double price;
        Sale(String region, String product, int units, double price) {
            this.region = region; this.product = product; this.units = units; this.price = price;
        }
        double total() { return units * price; }
        public String toString() { return region + "/" + product + "x" + units; }
    }

    static List<Sale> sales() {
        String[] regions = {"north", "south", "east", "west"};
        String[] products = {"pen", "ink", "pad", "clip", "tape"};
        List<Sale> out = new ArrayList<>();
        for (int i = 0; i < 40; i++) {
            out.add(new Sale(regions[i % 4], products[(i * 7) % 5], 1 + (i * 13) % 9, 0.1 * (1 + (i * 3) % 17)));
        }
        return out;
    }

    public static void main(String[] args) {
        List<Sale> sales = sales();

        // Statistics and their texts.
        IntSummaryStatistics units = sales.stream().collect(Collectors.summarizingInt(s -> s.units));
        System.out.println(units);
        LongSummaryStatistics longs = sales.stream().collect(Collectors.summarizingLong(s -> (long) s.units << 33));
        System.out.println(longs);
        DoubleSummaryStatistics prices = sales.stream().collect(Collectors.summarizingDouble(Sale::total));
        System.out.println(prices);
        System.out.println(new IntSummaryStatistics());
        System.out.println(new DoubleSummaryStatistics());
        System.out.println(new LongSummaryStatistics());
        IntSummaryStatistics merged = new IntSummaryStatistics();
        merged.accept(Integer.MAX_VALUE);
        merged.accept(Integer.MAX_VALUE);
        merged.combine(units);
        System.out.println(merged.getSum() + " " + merged.getAverage() + " " + merged.getMin());
        DoubleSummaryStatistics special = DoubleStream.of(1.0, Double.NaN, 3.0).summaryStatistics();
        System.out.println(special);
        DoubleSummaryStatistics inf = DoubleStream.of(Double.POSITIVE_INFINITY, -1.0).summaryStatistics();
        System.out.println(inf.getSum() + " " + inf.getAverage() + " " + inf.getMax() + " " + inf.getMin());

        // Averages: rounding of the double sums, integer averages as doubles.
        System.out.println(Stream.of(1, 2).collect(Collectors.averagingInt(i -> i)));
        System.out.println(Stream.of(Integer.MAX_VALUE, Integer.MAX_VALUE).collect(Collectors.averagingInt(i -> i)));
        System.out.println(Stream.of(Long.MAX_VALUE, Long.MAX_VALUE).collect(Collectors.averagingLong(l -> l)));
        System.out.println(Stream.of(0.1, 0.2, 0.3).collect(Collectors.averagingDouble(d -> d)));
        System.out.println(DoubleStream.of(0.1, 0.2, 0.3).average().getAsDouble() + " " + DoubleStream.of(0.1, 0.2, 0.3).sum());
        System.out.println(DoubleStream.of(1e100, 1.0, -1e100).sum() + " " + Stream.of(1e100, 1.0, -1e100).collect(Collectors.summingDouble(d -> d)));
        System.out.println(Stream.<Integer>empty().collect(Collectors.averagingInt(i -> i)) + " " + IntStream.empty().average());
        System.out.println(Collections.nCopies(10, 0.1).stream().collect(Collectors.averagingDouble(d -> d)));

        // Grouping, partitioning, downstream collectors.
        Map<String, Long> perRegion = sales.stream().collect(Collectors.groupingBy(s -> s.region, TreeMap::new, Collectors.counting()));
        System.out.println(perRegion);
        Map<String, Integer> unitsPerProduct = sales.stream().collect(Collectors.groupingBy(s -> s.product, Collectors.summingInt(s -> s.units)));
        System.out.println(unitsPerProduct);
        ConcurrentMap<String, List<Integer>> concurrent = sales.stream()
            .collect(Collectors.groupingByConcurrent(s -> s.region, Collectors.mapping(s -> s.units, Collectors.toList())));
        System.out.println(concurrent.getClass().getSimpleName() + " " + new TreeMap<>(concurrent));
        ConcurrentMap<Boolean, Long> parallelGroups = sales.parallelStream()
            .collect(Collectors.groupingByConcurrent(s -> s.units > 4, ConcurrentSkipListMap::new, Collectors.counting()));
        System.out.println(parallelGroups.getClass().getSimpleName() + " " + parallelGroups);
        Map<Boolean, Map<String, Optional<Sale>>> parts = sales.stream().collect(Collectors.partitioningBy(s -> s.price > 1,
            Collectors.groupingBy(s -> s.region, TreeMap::new, Collectors.maxBy(Comparator.comparingDouble(Sale::total)))));
        System.out.println(parts);
        System.out.println(Stream.<String>empty().collect(Collectors.partitioningBy(String::isEmpty)));
        Map<String, String> joined = sales.stream().limit(12).collect(Collectors.groupingBy(s -> s.region, LinkedHashMap::new,
            Collectors.mapping(s -> s.product, Collectors.joining(",", "<", ">"))));
        System.out.println(joined);

        // toMap with merge functions and map suppliers.
        Map<String, Integer> firstUnits = sales.stream().collect(Collectors.toMap(s -> s.product, s -> s.units, (a, b) -> a));
        System.out.println(firstUnits);
        TreeMap<String, Integer> totals = sales.stream().collect(Collectors.toMap(s -> s.region, s -> s.units, Integer::sum, TreeMap::new));
        System.out.println(totals + " " + totals.firstKey());
        LinkedHashMap<Integer, String> byUnits = sales.stream().collect(Collectors.toMap(s -> s.units, s -> s.region,
            (a, b) -> a.compareTo(b) <= 0 ? a : b, LinkedHashMap::new));
        System.out.println(byUnits);
        ConcurrentMap<String, Integer> cm = sales.parallelStream().collect(Collectors.toConcurrentMap(s -> s.region, s -> 1, Integer::sum));
        System.out.println(new TreeMap<>(cm));
        try {
            Stream.of("a", "b").collect(Collectors.toMap(s -> "k", s -> (String) null));
        } catch (NullPointerException e) { System.out.println("null value: NPE"); }

        // Finishers and reductions.
        List<String> frozen = sales.stream().map(s -> s.region).distinct().collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList));
        System.out.println(frozen);
        try { frozen.add("x"); } catch (UnsupportedOperationException e) { System.out.println("frozen"); }
        int maxUnits = sales.stream().collect(Collectors.collectingAndThen(Collectors.maxBy(Comparator.comparingInt(s -> s.units)), o -> o.get().units));
        System.out.println(maxUnits);
        System.out.println(sales.stream().map(s -> s.units).collect(Collectors.reducing(0, Integer::sum)));
        System.out.println(sales.stream().collect(Collectors.reducing(0, s -> s.units * 2, Integer::max)));
        System.out.println(sales.stream().map(s -> s.product).collect(Collectors.reducing((a, b) -> a.length() >= b.length() ? a : b)));
        System.out.println(Stream.<String>empty().collect(Collectors.reducing((a, b) -> a)));
        Map<String, Optional<String>> longestPerRegion = sales.stream().collect(Collectors.groupingBy(s -> s.region, TreeMap::new,
            Collectors.mapping(s -> s.product, Collectors.reducing(BinaryOperator.<String>maxBy(Comparator.naturalOrder())))));
        System.out.println(longestPerRegion);
        String bracketed = Stream.of("x", "yy", "zzz").collect(Collectors.collectingAndThen(Collectors.joining("|"), s -> "[" + s + "]"));
        System.out.println(bracketed);
        StringBuilder custom = Stream.of("a", "b", "c").collect(StringBuilder::new, (b, s) -> b.append(s).append(';'), StringBuilder::append);
        System.out.println(custom);
        Collector<String, ?, TreeSet<String>> toTree = Collector.of(TreeSet::new, TreeSet::add, (l, r) -> { l.addAll(r); return l; },
            Collector.Characteristics.IDENTITY_FINISH);
        System.out.println(sales.stream().map(s -> s.product).collect(toTree) + " " + toTree.characteristics());
        System.out.println(Collectors.toSet().characteristics().contains(Collector.Characteristics.UNORDERED)
            + " " + Collectors.toList().characteristics() + " " + Collectors.groupingByConcurrent(x -> x).characteristics().size());
        System.out.println(Collectors.joining().characteristics() + " " + Collectors.counting().characteristics());
    }
}
