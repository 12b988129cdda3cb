import java.util.*;
import java.util.concurrent.ConcurrentMap;
import java.util.function.*;
import java.util.stream.*;

// An order book report: collectors with downstreams and map factories, summaries, joins and
// the texts of the collectors' failures.
public class Main {
    enum Region { NORTH, SOUTH, EAST, WEST }

    static final class Order {
        final int id; final String customer; final Region region; final double amount; final int qty; final String sku;
        Order(int id, String customer, Region region, double amount, int qty, String sku) {
            this.id = id; this.customer = customer; this.region = region; this.amount = amount; this.qty = qty; this.sku = sku;
        }
        int getId() { return id; }
        String getCustomer() { return customer; }
        Region getRegion() { return region; }
        double getAmount() { return amount; }
        int getQty() { return qty; }
        String getSku() { return sku; }
        @Override public String toString() { return "#" + id; }
    }

    static List<Order> orders() {
        List<Order> out = new ArrayList<>();
        String[] customers = {"acme", "globex", "initech", "umbrella", "hooli"};
        String[] skus = {"A-1", "B-22", "C-333", "D-4", "E-55", "F-6"};
        Region[] regions = Region.values();
        for (int i = 1; i <= 37; i++) {
            out.add(new Order(i, customers[(i * 7) % customers.length], regions[(i * 3) % regions.length],
                              ((i * 37) % 101) + 0.25 * (i % 4), (i * 13) % 9 + 1, skus[(i * 5) % skus.length]));
        }
        return out;
    }

    static void show(String label, Object value) { System.out.println(label + ": " + value); }

    static void attempt(String label, Supplier<?> body) {
        try {
            show(label, body.get());
        } catch (RuntimeException e) {
            show(label, e.getClass().getName() + " / " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        List<Order> orders = orders();

        // groupingBy with an EnumMap factory and nested downstreams
        EnumMap<Region, Long> countByRegion = orders.stream()
            .collect(Collectors.groupingBy(Order::getRegion, () -> new EnumMap<>(Region.class), Collectors.counting()));
        show("countByRegion", countByRegion);

        TreeMap<String, DoubleSummaryStatistics> amountStats = orders.stream()
            .collect(Collectors.groupingBy(Order::getCustomer, TreeMap::new, Collectors.summarizingDouble(Order::getAmount)));
        amountStats.forEach((k, v) -> show("stats " + k, v));

        Map<Region, Optional<Order>> biggest = orders.stream()
            .collect(Collectors.groupingBy(Order::getRegion, TreeMap::new,
                     Collectors.maxBy(Comparator.comparingDouble(Order::getAmount).thenComparing(Order::getId, Comparator.reverseOrder()))));
        show("biggest", biggest);

        Map<String, Set<String>> skusByCustomer = orders.stream()
            .collect(Collectors.groupingBy(Order::getCustomer, TreeMap::new,
                     Collectors.mapping(Order::getSku, Collectors.toCollection(TreeSet::new))));
        show("skusByCustomer", skusByCustomer);

        Map<Region, Map<Boolean, Integer>> qtySplit = orders.stream()
            .collect(Collectors.groupingBy(Order::getRegion, TreeMap::new,
                     Collectors.partitioningBy(o -> o.getAmount() >= 50, Collectors.summingInt(Order::getQty))));
        show("qtySplit", qtySplit);

        Map<Boolean, List<Integer>> parts = orders.stream().filter(o -> o.getId() > 30)
            .collect(Collectors.partitioningBy(o -> o.getQty() % 2 == 0, Collectors.mapping(Order::getId, Collectors.toList())));
        show("parts", parts);
        Map<Boolean, Long> emptyParts = Stream.<Order>empty().collect(Collectors.partitioningBy(o -> true, Collectors.counting()));
        show("emptyParts", emptyParts);

        Map<String, Double> avgBySku = orders.stream()
            .collect(Collectors.groupingBy(Order::getSku, TreeMap::new, Collectors.averagingDouble(Order::getAmount)));
        show("avgBySku", avgBySku);
        show("averagingInt", orders.stream().collect(Collectors.averagingInt(Order::getQty)));
        show("averagingLong empty", Stream.<Order>empty().collect(Collectors.averagingLong(Order::getId)));
        show("summingDouble", orders.stream().collect(Collectors.summingDouble(Order::getAmount)));
        show("summarizingInt", orders.stream().collect(Collectors.summarizingInt(Order::getQty)));
        show("summarizingLong", orders.stream().collect(Collectors.summarizingLong(o -> (long) o.getId() * 1_000_000_007L)));
        show("empty summarizingInt", Stream.<Order>empty().collect(Collectors.summarizingInt(Order::getQty)));
        show("empty summarizingDouble", Stream.<Order>empty().collect(Collectors.summarizingDouble(Order::getAmount)));

        // A summation that needs the compensated sum to come out exactly
        double[] tiny = new double[1000];
        Arrays.fill(tiny, 0.1);
        show("compensated sum", DoubleStream.of(tiny).sum());
        show("compensated collector", Arrays.stream(tiny).boxed().collect(Collectors.summingDouble(d -> d)));
        show("compensated average", DoubleStream.of(1e16, 1.0, 1.0, -1e16).average().getAsDouble());
        DoubleSummaryStatistics special = DoubleStream.of(1.5, Double.NaN, -0.0).summaryStatistics();
        show("NaN stats", special);
        show("inf sum", DoubleStream.of(Double.POSITIVE_INFINITY, 1.0).sum());
        show("inf minus inf", DoubleStream.of(Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY).sum());

        // joining
        show("joining", orders.stream().limit(5).map(Order::getCustomer).collect(Collectors.joining()));
        show("joining delim", orders.stream().limit(5).map(Order::getSku).collect(Collectors.joining(", ")));
        show("joining full", orders.stream().limit(3).map(Object::toString).collect(Collectors.joining("|", "<", ">")));
        show("joining empty", Stream.<String>empty().collect(Collectors.joining("|", "<", ">")));
        StringJoiner sj = new StringJoiner("-", "[", "]");
        sj.setEmptyValue("EMPTY");
        show("joiner empty", sj + " length " + sj.length());
        sj.add("x").add("").add("y");
        StringJoiner other = new StringJoiner("+", "{", "}");
        other.add("p").add("q");
        sj.merge(other);
        show("joiner merged", sj + " length " + sj.length());
        show("String.join", String.join("/", new ArrayDeque<>(Arrays.asList("usr", "local", "bin"))));
        show("String.join array", String.join(", ", "a", null, "c"));

        // toMap: merge function, map supplier and duplicate keys
        Map<String, Double> spend = orders.stream()
            .collect(Collectors.toMap(Order::getCustomer, Order::getAmount, Double::sum, TreeMap::new));
        show("spend", spend);
        Map<String, Integer> firstId = orders.stream()
            .collect(Collectors.toMap(Order::getSku, Order::getId, (a, b) -> a, LinkedHashMap::new));
        show("firstId", firstId);
        // Java 8 names the first value in its message (later releases name the key and both
        // values), hence this program's expected.out.
        attempt("toMap duplicate", () -> orders.stream().collect(Collectors.toMap(Order::getRegion, Order::getId)));
        attempt("toMap null value", () -> Stream.of("a", "bb").collect(Collectors.toMap(s -> s, s -> s.length() > 1 ? null : s)));
        attempt("toConcurrentMap duplicate", () -> Stream.of("x", "y", "x").collect(Collectors.toConcurrentMap(s -> s, String::length)));
        attempt("groupingBy null key", () -> Stream.of("a", null).collect(Collectors.groupingBy(s -> s)));

        // collectingAndThen, reducing, mapping, unmodifiable results
        List<String> frozen = orders.stream().map(Order::getCustomer).distinct()
            .collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList));
        show("frozen", frozen);
        attempt("frozen add", () -> frozen.add("x"));
        show("reducing identity", orders.stream().collect(Collectors.reducing(0, Order::getQty, Integer::sum)));
        show("reducing optional", orders.stream().map(Order::getSku).collect(Collectors.reducing((a, b) -> a.length() >= b.length() ? a : b)));
        show("reducing empty", Stream.<String>empty().collect(Collectors.reducing(String::concat)));
        Map<Region, Integer> maxQty = orders.stream()
            .collect(Collectors.groupingBy(Order::getRegion, TreeMap::new,
                     Collectors.collectingAndThen(Collectors.maxBy(Comparator.comparingInt(Order::getQty)), o -> o.get().getQty())));
        show("maxQty", maxQty);
        ConcurrentMap<Region, List<Integer>> conc = orders.stream()
            .collect(Collectors.groupingByConcurrent(Order::getRegion, Collectors.mapping(Order::getId, Collectors.toList())));
        show("groupingByConcurrent", new TreeMap<>(conc));

        // A hand-made collector with characteristics
        Collector<String, StringBuilder, String> initials = Collector.of(
            StringBuilder::new, (sb, s) -> sb.append(Character.toUpperCase(s.charAt(0))),
            StringBuilder::append, StringBuilder::toString);
        show("initials", orders.stream().map(Order::getCustomer).collect(initials));
        show("initials chars", initials.characteristics());
        Collector<Integer, int[], int[]> identityFinish = Collector.of(() -> new int[1], (a, i) -> a[0] += i,
            (a, b) -> { a[0] += b[0]; return a; }, Collector.Characteristics.IDENTITY_FINISH);
        show("identity finish", Stream.of(4, 5, 6).parallel().collect(identityFinish)[0] + " " + identityFinish.characteristics());
        show("finisher is identity", identityFinish.finisher().apply(new int[] {7})[0]);
    }
}
