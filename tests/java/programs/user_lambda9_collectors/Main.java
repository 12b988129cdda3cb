import java.util.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    static final class Order {
        final String customer; final String region; final double amount; final long units; final int priority;
        Order(String customer, String region, double amount, long units, int priority) {
            this.customer = customer; this.region = region; this.amount = amount; this.units = units; this.priority = priority;
        }
        String customer() { return customer; }
        String region() { return region; }
        double amount() { return amount; }
        long units() { return units; }
        int priority() { return priority; }
        public String toString() { return customer + "@" + region; }
    }

    static List<Order> orders() {
        return Arrays.asList(
            new Order("ann", "north", 12.5, 3, 1),
            new Order("bob", "south", 99.99, 10, 2),
            new Order("cid", "north", 0.1, 1, 3),
            new Order("ann", "east", 1e7, 7, 1),
            new Order("dee", "south", -4.25, 2, 2),
            new Order("bob", "north", 0.2, 5, 3),
            new Order("eve", "west", 33.0, 0, 1));
    }

    public static void main(String[] args) {
        List<Order> os = orders();
        // groupingBy into a TreeMap with a mapping downstream into a TreeSet
        TreeMap<String, TreeSet<String>> byRegion = os.stream().collect(
            Collectors.groupingBy(Order::region, TreeMap::new,
                Collectors.mapping(Order::customer, Collectors.toCollection(TreeSet::new))));
        System.out.println("byRegion " + byRegion + " " + byRegion.firstKey() + " " + byRegion.descendingMap());

        // toMap with merge into a LinkedHashMap (insertion order)
        LinkedHashMap<String, Double> totals = os.stream().collect(
            Collectors.toMap(Order::customer, Order::amount, Double::sum, LinkedHashMap::new));
        System.out.println("totals " + totals);

        // toMap duplicate key message
        try {
            os.stream().collect(Collectors.toMap(Order::customer, Order::region));
            System.out.println("no duplicate?");
        } catch (IllegalStateException e) {
            System.out.println("dup " + e.getClass().getName());
        }
        // toMap with null value
        try {
            Stream.of("a", "b").collect(Collectors.toMap(s -> s, s -> (String) null));
            System.out.println("null ok?");
        } catch (NullPointerException e) {
            System.out.println("toMap null value NPE");
        }

        // collectingAndThen to unmodifiable list
        List<String> names = os.stream().map(Order::customer).distinct()
            .collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList));
        System.out.println("names " + names);
        try { names.add("zed"); } catch (UnsupportedOperationException e) { System.out.println("unmodifiable " + e.getMessage()); }

        // collectingAndThen maxBy -> Optional.get
        Order biggest = os.stream().collect(Collectors.collectingAndThen(
            Collectors.maxBy(Comparator.comparingDouble(Order::amount)), Optional::get));
        System.out.println("biggest " + biggest);

        // partitioningBy with counting and with summing
        Map<Boolean, Long> bigSmall = os.stream().collect(Collectors.partitioningBy(o -> o.amount() > 10, Collectors.counting()));
        System.out.println("partition " + bigSmall + " " + bigSmall.keySet() + " " + bigSmall.get(true));
        Map<Boolean, List<Order>> empty = Stream.<Order>empty().collect(Collectors.partitioningBy(o -> true));
        System.out.println("empty partition " + empty);
        Map<Boolean, Set<Integer>> part2 = IntStream.rangeClosed(1, 10).boxed()
            .collect(Collectors.partitioningBy(i -> i % 3 == 0, Collectors.toCollection(TreeSet::new)));
        System.out.println("part2 " + part2 + " containsKey(null)=" + part2.containsKey(null) + " entrySet=" + part2.entrySet());

        // summarizing statistics texts
        DoubleSummaryStatistics ds = os.stream().collect(Collectors.summarizingDouble(Order::amount));
        System.out.println(ds);
        LongSummaryStatistics ls = os.stream().collect(Collectors.summarizingLong(Order::units));
        System.out.println(ls);
        IntSummaryStatistics is = os.stream().collect(Collectors.summarizingInt(Order::priority));
        System.out.println(is);
        System.out.println(new DoubleSummaryStatistics());
        System.out.println(new IntSummaryStatistics());
        System.out.println(new LongSummaryStatistics());
        DoubleSummaryStatistics weird = DoubleStream.of(Double.NaN, 1, Double.POSITIVE_INFINITY).summaryStatistics();
        System.out.println(weird);
        DoubleSummaryStatistics inf = DoubleStream.of(Double.NEGATIVE_INFINITY, 1, Double.POSITIVE_INFINITY).summaryStatistics();
        System.out.println(inf + " sum=" + inf.getSum());
        LongSummaryStatistics big = LongStream.of(Long.MAX_VALUE, Long.MAX_VALUE).summaryStatistics();
        System.out.println(big + " avg=" + big.getAverage());
        IntSummaryStatistics combined = IntStream.of(1, 2).summaryStatistics();
        combined.combine(IntStream.of(-5, 50).summaryStatistics());
        System.out.println(combined);

        // averaging collectors
        System.out.println("avgD " + os.stream().collect(Collectors.averagingDouble(Order::amount)));
        System.out.println("avgL " + os.stream().collect(Collectors.averagingLong(Order::units)));
        System.out.println("avgI " + Stream.<Order>empty().collect(Collectors.averagingInt(Order::priority)));
        System.out.println("sumD " + os.stream().collect(Collectors.summingDouble(Order::amount)));
        System.out.println("sumL " + os.stream().collect(Collectors.summingLong(Order::units)));
        System.out.println("sumD small " + Stream.of(1e100, 1.0, -1e100).collect(Collectors.summingDouble(d -> d)));
        System.out.println("avgD small " + Stream.of(1e100, 1.0, -1e100).collect(Collectors.averagingDouble(d -> d)));

        // joining with prefix/suffix
        System.out.println(os.stream().map(Order::customer).collect(Collectors.joining(", ", "[", "]")));
        System.out.println(Stream.<String>empty().collect(Collectors.joining(", ", "<", ">")));
        System.out.println(Stream.of("x").collect(Collectors.joining("|", "{", "}")));
        System.out.println(Stream.of("a", "b", "c").collect(Collectors.joining()));
        StringJoiner sj = new StringJoiner("-", "(", ")");
        sj.setEmptyValue("EMPTY");
        System.out.println(sj + " " + sj.length());
        sj.add("p").add("q");
        StringJoiner other = new StringJoiner("+", "<", ">");
        other.add("r").add("s");
        System.out.println(sj.merge(other) + " " + sj.length());

        // reducing: three forms
        System.out.println("reduce1 " + os.stream().map(Order::units).collect(Collectors.reducing(Long::sum)));
        System.out.println("reduce2 " + os.stream().map(Order::units).collect(Collectors.reducing(100L, Long::sum)));
        System.out.println("reduce3 " + os.stream().collect(Collectors.reducing(0, Order::priority, Integer::max)));
        System.out.println("reduce empty " + Stream.<Long>empty().collect(Collectors.reducing(Long::sum)));
        Map<String, Optional<Order>> cheapestByRegion = os.stream().collect(Collectors.groupingBy(Order::region, TreeMap::new,
            Collectors.reducing(BinaryOperator.minBy(Comparator.comparingDouble(Order::amount)))));
        System.out.println("cheapest " + cheapestByRegion);

        // nested grouping with counting and summing
        Map<String, Map<Integer, Long>> nested = os.stream().collect(Collectors.groupingBy(Order::region, TreeMap::new,
            Collectors.groupingBy(Order::priority, TreeMap::new, Collectors.counting())));
        System.out.println("nested " + nested);
        Map<String, Double> avgByCustomer = os.stream().collect(Collectors.groupingBy(Order::customer, TreeMap::new,
            Collectors.averagingDouble(Order::amount)));
        System.out.println("avgByCustomer " + avgByCustomer);
        Map<String, DoubleSummaryStatistics> statsByRegion = os.stream().collect(Collectors.groupingBy(Order::region, TreeMap::new,
            Collectors.summarizingDouble(Order::amount)));
        statsByRegion.forEach((k, v) -> System.out.println("  " + k + " -> " + v));

        // groupingByConcurrent then sorted print
        Map<Integer, List<String>> conc = os.parallelStream().collect(Collectors.groupingByConcurrent(Order::priority,
            Collectors.mapping(Order::customer, Collectors.toList())));
        new TreeMap<>(conc).forEach((k, v) -> { List<String> c = new ArrayList<>(v); Collections.sort(c); System.out.println("conc " + k + " " + c); });
        System.out.println("conc class " + (conc instanceof java.util.concurrent.ConcurrentMap));

        // toConcurrentMap with merge
        Map<String, Long> cm = os.parallelStream().collect(Collectors.toConcurrentMap(Order::region, Order::units, Long::sum));
        System.out.println("cm " + new TreeMap<>(cm));

        // grouping with null classifier result
        try {
            Stream.of("a", "bb").collect(Collectors.groupingBy(s -> s.length() > 1 ? null : "short"));
            System.out.println("null key ok?");
        } catch (NullPointerException e) {
            System.out.println("NPE " + e.getMessage());
        }

        // Collector.of with characteristics and finisher
        Collector<String, StringBuilder, String> concat = Collector.of(StringBuilder::new, StringBuilder::append,
            (a, b) -> a.append(b), StringBuilder::toString);
        System.out.println("of " + Stream.of("q", "r", "s").collect(concat) + " " + concat.characteristics());
        Collector<Integer, int[], Integer> sum = Collector.of(() -> new int[1], (a, i) -> a[0] += i, (a, b) -> { a[0] += b[0]; return a; },
            a -> a[0], Collector.Characteristics.UNORDERED);
        System.out.println("sum " + IntStream.range(0, 100).boxed().parallel().collect(sum) + " " + sum.characteristics());
        Collector<Integer, List<Integer>, List<Integer>> ident = Collector.of(ArrayList::new, List::add, (a, b) -> { a.addAll(b); return a; });
        System.out.println("ident " + ident.characteristics() + " " + Stream.of(3, 1, 2).collect(ident));
        System.out.println("toList chars " + Collectors.toList().characteristics());
        System.out.println("toSet chars " + new TreeSet<>(Collectors.toSet().characteristics()));
        System.out.println("joining chars " + Collectors.joining().characteristics());
        System.out.println("groupingByConcurrent chars " + new TreeSet<>(Collectors.groupingByConcurrent(x -> x).characteristics()));
        System.out.println("groupingBy chars " + Collectors.groupingBy(x -> x).characteristics());
        System.out.println("counting chars " + Collectors.counting().characteristics());

        // stream collect three-arg
        ArrayList<Integer> al = IntStream.range(0, 5).collect(ArrayList::new, ArrayList::add, ArrayList::addAll);
        System.out.println("collect3 " + al);
        StringBuilder sb = Stream.of("a", "b", "c").parallel().collect(StringBuilder::new, StringBuilder::append, StringBuilder::append);
        System.out.println("collect3 sb " + sb);

        // Map.merge / compute driven by lambdas
        Map<String, Integer> counts = new TreeMap<>();
        for (String w : "the cat and the hat and the bat".split(" ")) counts.merge(w, 1, Integer::sum);
        System.out.println("counts " + counts);
        counts.computeIfPresent("the", (k, v) -> v > 2 ? null : v);
        counts.compute("zebra", (k, v) -> v == null ? 42 : v + 1);
        counts.computeIfAbsent("and", k -> 99);
        counts.replaceAll((k, v) -> v * 10);
        System.out.println("after " + counts);
    }
}
