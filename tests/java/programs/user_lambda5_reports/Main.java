import java.io.*;
import java.nio.file.*;
import java.util.*;
import java.util.function.*;
import java.util.regex.Pattern;
import java.util.stream.*;

// A reporting job over value classes: multi-key comparators with nulls, grouping into sorted and
// counted views, maps with merge functions and chosen map types, primitive streams and mutable
// reductions, text sources (readers, patterns, files) and seeded random streams.
public class Main {
    static void p(Object o) { System.out.println(o); }
    static final class Order {
        final String customer; final String region; final String product; final int qty; final double price; final Integer priority;
        Order(String customer, String region, String product, int qty, double price, Integer priority) {
            this.customer = customer; this.region = region; this.product = product; this.qty = qty; this.price = price; this.priority = priority;
        }
        String customer() { return customer; }
        String region() { return region; }
        String product() { return product; }
        int qty() { return qty; }
        double total() { return qty * price; }
        Integer priority() { return priority; }
        public String toString() { return customer + "/" + product + "x" + qty; }
    }

    static Optional<Integer> parsePositive(String s) {
        try { int v = Integer.parseInt(s); return v > 0 ? Optional.of(v) : Optional.empty(); } catch (NumberFormatException e) { return Optional.empty(); }
    }

    public static void main(String[] args) throws IOException {
        List<Order> orders = Arrays.asList(
            new Order("ann", "north", "tea", 3, 2.5, 2),
            new Order("bob", "south", "coffee", 1, 4.0, null),
            new Order("cy", "north", "tea", 7, 2.5, 1),
            new Order("ann", "east", "cake", 2, 3.25, null),
            new Order("dee", "south", "tea", 5, 2.5, 3),
            new Order("bob", "north", "cake", 4, 3.25, 1),
            new Order("eve", "east", "coffee", 6, 4.0, 2),
            new Order("cy", "south", "coffee", 2, 4.0, 1));

        Comparator<Order> byRegionThenQtyDesc = Comparator.comparing(Order::region).thenComparing(Order::qty, Comparator.reverseOrder());
        p(orders.stream().sorted(byRegionThenQtyDesc).collect(Collectors.toList()));
        p(orders.stream().sorted(byRegionThenQtyDesc.reversed()).collect(Collectors.toList()));
        Comparator<Order> byPriority = Comparator.comparing(Order::priority, Comparator.nullsLast(Comparator.naturalOrder()));
        p(orders.stream().sorted(byPriority.thenComparing(Order::customer)).map(o -> o.customer + ":" + o.priority).collect(Collectors.joining(",")));
        p(orders.stream().sorted(Comparator.comparing(Order::priority, Comparator.nullsFirst(Comparator.<Integer>reverseOrder())).thenComparingDouble(Order::total)).map(o -> o.customer + ":" + o.priority).collect(Collectors.joining(",")));
        p(orders.stream().sorted(Comparator.comparing(Order::product)).map(Order::customer).collect(Collectors.joining(" ")) + " | stable by product");
        List<String> withNulls = Arrays.asList("pear", null, "Apple", "fig", null, "banana");
        List<String> sortedNulls = new ArrayList<>(withNulls);
        sortedNulls.sort(Comparator.nullsFirst(String.CASE_INSENSITIVE_ORDER.thenComparing(Comparator.reverseOrder())));
        p(sortedNulls + " " + withNulls.stream().sorted(Comparator.nullsLast(Comparator.comparingInt(String::length))).collect(Collectors.toList()));

        p(orders.stream().collect(Collectors.groupingBy(Order::region, TreeMap::new, Collectors.counting())));
        p(orders.stream().collect(Collectors.groupingBy(Order::product, TreeMap::new, Collectors.averagingDouble(Order::total))));
        Map<String, Optional<Order>> biggest = orders.stream().collect(Collectors.groupingBy(Order::region, TreeMap::new, Collectors.maxBy(Comparator.comparingDouble(Order::total))));
        p(biggest);
        p(orders.stream().collect(Collectors.groupingBy(Order::product, TreeMap::new, Collectors.mapping(Order::customer, Collectors.toCollection(TreeSet::new)))));
        p(orders.stream().collect(Collectors.groupingBy(Order::region, TreeMap::new, Collectors.groupingBy(Order::product, TreeMap::new, Collectors.summingInt(Order::qty)))));
        Map<Boolean, List<String>> bulk = orders.stream().collect(Collectors.partitioningBy(o -> o.qty >= 4, Collectors.mapping(Order::toString, Collectors.toList())));
        p(bulk + " " + orders.stream().collect(Collectors.partitioningBy(o -> o.total() > 100, Collectors.counting())));
        Map<String, Double> spend = orders.stream().collect(Collectors.toMap(Order::customer, Order::total, Double::sum, LinkedHashMap::new));
        p(spend + " " + spend.getClass().getSimpleName());
        p(orders.stream().collect(Collectors.toMap(Order::region, Order::customer, (a, b) -> a + "+" + b, TreeMap::new)));
        DoubleSummaryStatistics stats = orders.stream().collect(Collectors.summarizingDouble(Order::total));
        IntSummaryStatistics qstats = orders.stream().mapToInt(Order::qty).summaryStatistics();
        p(stats + "\n" + qstats);
        p(orders.stream().collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList)).size() + " " + orders.stream().map(Order::region).distinct().collect(Collectors.joining("|", "<", ">")));
        p(orders.stream().collect(Collectors.reducing(0, Order::qty, Integer::sum)) + " " + orders.stream().map(Order::total).reduce(Double::max).get() + " " + orders.stream().collect(Collectors.averagingInt(Order::qty)));

        List<String> raw = Arrays.asList("3", "x", "-4", "10", "", "7");
        p(raw.stream().map(Main::parsePositive).filter(Optional::isPresent).map(Optional::get).collect(Collectors.toList()) + " "
            + raw.stream().flatMap(s -> parsePositive(s).map(Stream::of).orElseGet(Stream::empty)).mapToInt(Integer::intValue).sum());
        p(parsePositive("5").flatMap(v -> parsePositive(String.valueOf(v - 10))).orElse(-1) + " " + parsePositive("8").filter(v -> v % 2 == 0).map(v -> v * v).orElseThrow(IllegalStateException::new));

        p(IntStream.range(0, 5).boxed().collect(Collectors.toList()) + " " + IntStream.rangeClosed(1, 5).mapToObj(i -> "#" + i).collect(Collectors.joining()) + " " + IntStream.iterate(1, i -> i * 3).limit(6).boxed().collect(Collectors.toList()));
        p(IntStream.rangeClosed(1, 10).filter(i -> i % 3 != 0).collect(StringBuilder::new, (sb, i) -> sb.append(i).append(';'), StringBuilder::append));
        p(Stream.of("a", "bb", "ccc").reduce(0, (acc, s) -> acc + s.length(), Integer::sum) + " " + LongStream.rangeClosed(1, 20).reduce(1, (a, b) -> a * b) + " " + DoubleStream.of(0.1, 0.2, 0.3).sum() + " " + DoubleStream.of(1, 2, 4).average().getAsDouble());
        String[] arr = {"zero", "one", "two", "three", "four", "five"};
        p(Arrays.stream(arr, 2, 5).collect(Collectors.toList()) + " " + Stream.of(arr).skip(4).collect(Collectors.toList()) + " " + Arrays.stream(new int[]{5, 6, 7, 8}, 1, 3).sum() + " " + Arrays.stream(new double[]{1.5, 2.5}).map(d -> d * 2).boxed().collect(Collectors.toList()));
        p("héllo wörld".chars().filter(c -> c > 127).mapToObj(Integer::toHexString).collect(Collectors.toList()) + " " + "a\uD83D\uDE00b".codePoints().mapToObj(Integer::toHexString).collect(Collectors.toList()) + " " + "a\uD83D\uDE00b".chars().count());
        BufferedReader reader = new BufferedReader(new StringReader("id,name\n1,ann\n2,bob\n\n3,cy"));
        p(reader.lines().skip(1).filter(l -> !l.isEmpty()).map(l -> l.split(",")[1]).collect(Collectors.toList()));
        p(Pattern.compile("\\s*,\\s*").splitAsStream("a , b,c ,, d").collect(Collectors.toList()) + " " + Pattern.compile(",").splitAsStream(",x,,y,,").map(s -> "[" + s + "]").collect(Collectors.joining()));
        Path tmp = Files.createTempFile("orders", ".csv");
        try {
            Files.write(tmp, Arrays.asList("north,3", "south,5", "north,4", "east,1"));
            try (Stream<String> lines = Files.lines(tmp)) {
                p(lines.map(l -> l.split(",")).collect(Collectors.groupingBy(p -> p[0], TreeMap::new, Collectors.summingInt(p -> Integer.parseInt(p[1])))));
            }
            try (BufferedReader br = Files.newBufferedReader(tmp)) {
                p(br.lines().mapToInt(String::length).max().getAsInt());
            }
        } finally {
            Files.delete(tmp);
        }
        p(new Random(2024).ints(6, 1, 7).boxed().collect(Collectors.toList()) + " " + new Random(99).ints(3).boxed().collect(Collectors.toList()));
        p(new Random(5).doubles(3, 10, 20).mapToObj(d -> String.valueOf(d)).collect(Collectors.toList()) + " " + new Random(5).longs(2).boxed().collect(Collectors.toList()));
        p(new Random(3).ints(0, 10).limit(8).boxed().collect(Collectors.toList()) + " " + new Random(3).doubles().limit(2).boxed().collect(Collectors.toList()) + " " + new Random(11).longs(3, 0, 1000).boxed().collect(Collectors.toList()));
        p(new Random(8).ints(4, Integer.MIN_VALUE, Integer.MAX_VALUE).boxed().collect(Collectors.toList()) + " " + new Random(8).longs(2, -5, Long.MAX_VALUE).boxed().collect(Collectors.toList()));
        p(new SplittableRandom(17).ints(5, 0, 100).boxed().collect(Collectors.toList()) + " " + new SplittableRandom(17).nextLong() + " " + new SplittableRandom(17).doubles(2).boxed().collect(Collectors.toList()));
    }
}
