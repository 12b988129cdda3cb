import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

// A sales report: orders grouped, partitioned, reduced and summarised by collectors; infinite sources
// cut by limit, peek's order, slices and searches of parallel streams, the split sizes users can see,
// comparators with nulls and over map entries, Optional chains and the primitive functional types.
final class Orders {
    static final class Order {
        final String customer, region; final int qty; final double price; final String coupon;
        Order(String c, String r, int q, double p, String coupon) { customer = c; region = r; qty = q; price = p; this.coupon = coupon; }
        String customer() { return customer; } String region() { return region; } int qty() { return qty; }
        double price() { return price; } Optional<String> coupon() { return Optional.ofNullable(coupon); }
        public String toString() { return customer + "@" + region + "x" + qty; }
    }

    static final List<Order> ORDERS = Arrays.asList(
        new Order("ann", "north", 3, 9.5, "SPRING"), new Order("bob", "south", 1, 120.0, null),
        new Order("cid", "north", 7, 2.25, null), new Order("ann", "east", 2, 40.0, "VIP"),
        new Order("dee", "south", 5, 18.0, "SPRING"), new Order("bob", "north", 4, 3.0, null),
        new Order("eve", "east", 9, 1.0, "VIP"), new Order("cid", "south", 6, 6.5, null));

    static void run() {
        System.out.println("collectingAndThen " + ORDERS.stream().map(Order::customer).collect(Collectors.collectingAndThen(Collectors.toCollection(TreeSet::new), Collections::unmodifiableSortedSet)));
        System.out.println("reducing " + ORDERS.stream().collect(Collectors.groupingBy(Order::region, TreeMap::new, Collectors.reducing(0, Order::qty, Integer::sum))));
        System.out.println("reducing opt " + ORDERS.stream().collect(Collectors.groupingBy(Order::region, TreeMap::new, Collectors.mapping(Order::price, Collectors.reducing(Double::max)))));
        System.out.println("reducing id " + Stream.of(1, 2, 3, 4).collect(Collectors.reducing(1, (a, b) -> a * b)));
        IntSummaryStatistics is = ORDERS.stream().collect(Collectors.summarizingInt(Order::qty));
        System.out.println("summarizingInt " + is);
        LongSummaryStatistics ls = ORDERS.stream().collect(Collectors.summarizingLong(o -> (long) o.qty * 1_000_000_000L));
        System.out.println("summarizingLong " + ls);
        DoubleSummaryStatistics ds = ORDERS.stream().collect(Collectors.summarizingDouble(Order::price));
        System.out.println("summarizingDouble " + ds.getCount() + " " + ds.getSum() + " " + ds.getMin() + " " + ds.getMax() + " " + ds.getAverage());
        System.out.println("empty stats " + new IntSummaryStatistics() + " | " + new DoubleSummaryStatistics().getMin() + " " + new LongSummaryStatistics().getMax());
        System.out.println("joining " + ORDERS.stream().map(Order::customer).distinct().collect(Collectors.joining(", ", "<", ">")) + " " + Stream.<String>empty().collect(Collectors.joining(",", "[", "]")));
        ConcurrentMap<String, Long> conc = ORDERS.parallelStream().collect(Collectors.groupingByConcurrent(Order::region, Collectors.counting()));
        System.out.println("groupingByConcurrent " + new TreeMap<>(conc) + " " + (conc instanceof ConcurrentHashMap));
        ConcurrentMap<String, List<Integer>> cl = ORDERS.stream().collect(Collectors.groupingByConcurrent(Order::customer, ConcurrentSkipListMap::new, Collectors.mapping(Order::qty, Collectors.toList())));
        System.out.println("groupingByConcurrent skip " + cl);
        System.out.println("toConcurrentMap " + new TreeMap<>(ORDERS.stream().collect(Collectors.toConcurrentMap(Order::customer, Order::qty, Integer::sum))));
        System.out.println("partitioning " + ORDERS.stream().collect(Collectors.partitioningBy(o -> o.coupon().isPresent(), Collectors.mapping(Order::customer, Collectors.joining("/")))));
        System.out.println("partition empty " + Stream.<Order>empty().collect(Collectors.partitioningBy(o -> true)));
        Map<String, Optional<Order>> maxBy = ORDERS.stream().collect(Collectors.groupingBy(Order::region, TreeMap::new, Collectors.maxBy(Comparator.comparingDouble(o -> o.qty * o.price))));
        System.out.println("maxBy " + maxBy);
        Map<String, Double> avg = ORDERS.stream().collect(Collectors.groupingBy(Order::customer, LinkedHashMap::new, Collectors.averagingDouble(Order::price)));
        System.out.println("averaging " + avg);
        System.out.println("averagingInt " + ORDERS.stream().collect(Collectors.averagingInt(Order::qty)) + " " + Stream.<Order>empty().collect(Collectors.averagingLong(Order::qty)));
        System.out.println("coupons " + ORDERS.stream().map(Order::coupon).flatMap(o -> o.map(Stream::of).orElseGet(Stream::empty)).collect(Collectors.groupingBy(Function.identity(), TreeMap::new, Collectors.counting())));

        // the functions a collector is made from are first used when it collects: an empty stream
        // never calls them, the first element does
        Function<Order, String> none = null;
        System.out.println("unused functions " + Stream.<Order>empty().collect(Collectors.toMap(none, none)) + " " + Stream.<Order>empty().collect(Collectors.groupingBy(none))
            + " " + Stream.<Order>empty().collect(Collectors.partitioningBy(null)) + " " + Stream.<Order>empty().collect(Collectors.mapping(none, Collectors.toList()))
            + " " + Stream.<Order>empty().collect(Collectors.reducing(null)) + " " + Stream.<Order>empty().collect(Collectors.reducing("", none, null))
            + " " + Stream.<Order>empty().collect(Collectors.summingInt(null)) + " " + Stream.<Order>empty().collect(Collectors.averagingDouble(null))
            + " " + Stream.<Order>empty().collect(Collectors.summarizingLong(null)).getCount() + " " + Stream.<Order>empty().collect(Collectors.toMap(Order::customer, Order::qty, null, TreeMap::new))
            + " " + Stream.<Order>empty().collect(Collectors.groupingBy(none, TreeMap::new, Collectors.counting())));
        for (Collector<Order, ?, ?> c : Arrays.<Collector<Order, ?, ?>>asList(Collectors.toMap(none, Order::qty), Collectors.groupingBy(none), Collectors.partitioningBy(null),
                Collectors.mapping(none, Collectors.toList()), Collectors.reducing(null), Collectors.summingInt(null), Collectors.toMap(Order::customer, Order::qty, null),
                Collectors.toCollection(null), Collectors.groupingBy(Order::region, null, Collectors.counting()))) {
            Attempt.quiet("used functions", () -> ORDERS.stream().collect(c));
        }
        // iterate / generate / peek
        System.out.println("iterate " + Stream.iterate(1, x -> x * 3).limit(6).collect(Collectors.toList()));
        int[] counter = {0};
        System.out.println("generate " + Stream.generate(() -> ++counter[0]).limit(4).map(x -> x * x).collect(Collectors.toList()) + " calls " + counter[0]);
        List<String> log = new ArrayList<>();
        List<Integer> res = Stream.of(5, 3, 8, 1).peek(x -> log.add("a" + x)).filter(x -> x > 2).peek(x -> log.add("b" + x)).map(x -> x * 10).limit(2).collect(Collectors.toList());
        System.out.println("peek " + res + " " + log);
        log.clear();
        List<Integer> sres = Stream.of(5, 3, 8, 1).peek(x -> log.add("a" + x)).sorted().peek(x -> log.add("s" + x)).findFirst().map(Collections::singletonList).get();
        System.out.println("peek sorted " + sres + " " + log);
        System.out.println("parallel skip/limit " + IntStream.range(0, 1000).parallel().skip(990).boxed().collect(Collectors.toList())
            + " " + IntStream.range(0, 1000).parallel().filter(i -> i % 7 == 0).limit(5).boxed().collect(Collectors.toList())
            + " " + IntStream.range(0, 200).boxed().parallel().skip(10).limit(5).map(String::valueOf).collect(Collectors.joining(",")));
        System.out.println("findFirst " + IntStream.range(0, 5000).parallel().filter(i -> i > 1234 && i % 11 == 0).findFirst().getAsInt()
            + " any present " + IntStream.range(0, 100).parallel().filter(i -> i % 10 == 9).findAny().isPresent());
        System.out.println("allMatch empty " + Stream.empty().allMatch(x -> false) + " anyMatch empty " + Stream.empty().anyMatch(x -> true) + " noneMatch empty " + IntStream.empty().noneMatch(x -> true));

        // spliterator splits
        Spliterator<Integer> sp = new ArrayList<>(Arrays.asList(1, 2, 3, 4, 5, 6, 7, 8, 9, 10)).spliterator();
        Spliterator<Integer> pre = sp.trySplit();
        System.out.println("split arraylist " + pre.estimateSize() + " " + sp.estimateSize() + " " + pre.getExactSizeIfKnown());
        Spliterator.OfInt r = IntStream.range(0, 100).spliterator();
        Spliterator.OfInt r1 = r.trySplit();
        System.out.println("split range " + r1.estimateSize() + " " + r.estimateSize());
        Spliterator<String> hs = new HashSet<>(Arrays.asList("a", "b", "c", "d", "e")).spliterator();
        long before = hs.estimateSize();
        Spliterator<String> hs1 = hs.trySplit();
        System.out.println("split hashset " + before + " " + (hs1 == null ? "none" : hs1.estimateSize() + "+" + hs.estimateSize()));
        Spliterator<Integer> arr = Arrays.spliterator(new Integer[] {1, 2, 3, 4, 5, 6, 7}, 1, 6);
        Spliterator<Integer> arr1 = arr.trySplit();
        System.out.println("split array " + arr1.estimateSize() + " " + arr.estimateSize());
        Spliterator<Integer> unk = Spliterators.spliteratorUnknownSize(Arrays.asList(1, 2, 3).iterator(), Spliterator.ORDERED);
        System.out.println("unknown " + unk.estimateSize() + " " + unk.getExactSizeIfKnown() + " " + unk.trySplit().estimateSize() + " " + unk.estimateSize());
        Spliterator<String> treeSp = new TreeSet<>(Arrays.asList("k", "a", "x", "m")).spliterator();
        System.out.println("tree comparator " + treeSp.getComparator() + " " + treeSp.hasCharacteristics(Spliterator.SORTED));

        // comparators with nulls, entry comparators
        List<String> withNulls = Arrays.asList("pear", null, "Apple", "fig", null, "apple");
        List<String> c1 = new ArrayList<>(withNulls); c1.sort(Comparator.nullsFirst(Comparator.naturalOrder()));
        List<String> c2 = new ArrayList<>(withNulls); c2.sort(Comparator.nullsLast(Comparator.<String>reverseOrder()));
        List<String> c3 = new ArrayList<>(withNulls); c3.sort(Comparator.nullsFirst(String.CASE_INSENSITIVE_ORDER).reversed());
        System.out.println("nulls " + c1 + " " + c2 + " " + c3);
        try { new ArrayList<>(withNulls).sort(Comparator.naturalOrder()); } catch (NullPointerException e) { System.out.println("naturalOrder null NPE"); }
        try { new ArrayList<>(withNulls).sort(Comparator.reverseOrder()); } catch (NullPointerException e) { System.out.println("reverseOrder null NPE"); }
        System.out.println("reverse of reverse " + (Collections.reverseOrder(Collections.<String>reverseOrder()).compare("a", "b")) + " " + Comparator.<String>reverseOrder().reversed().compare("a", "b"));
        Map<String, Integer> scores = new HashMap<>();
        scores.put("ann", 3); scores.put("bob", 5); scores.put("cid", 3); scores.put("dee", 9); scores.put("eve", 5);
        System.out.println("entries " + scores.entrySet().stream().sorted(Map.Entry.<String, Integer>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey())).map(Map.Entry::getKey).collect(Collectors.toList())
            + " " + scores.entrySet().stream().sorted(Map.Entry.comparingByValue(Comparator.reverseOrder())).limit(1).map(Object::toString).collect(Collectors.joining())
            + " " + scores.entrySet().stream().max(Map.Entry.comparingByKey(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()))).get());
        List<Order> sorted = new ArrayList<>(ORDERS);
        sorted.sort(Comparator.comparing(Order::region).thenComparing(Order::qty, Comparator.reverseOrder()).reversed());
        System.out.println("sorted " + sorted);
        sorted.sort(Comparator.comparing((Order o) -> o.coupon, Comparator.nullsLast(Comparator.naturalOrder())).thenComparingDouble(Order::price));
        System.out.println("by coupon " + sorted);

        // optionals
        Optional<Order> first = ORDERS.stream().filter(o -> o.qty > 6).findFirst();
        System.out.println("optional chain " + first.map(Order::customer).filter(c -> c.startsWith("c")).map(String::toUpperCase).orElse("none")
            + " " + first.flatMap(Order::coupon).orElseGet(() -> "no-coupon")
            + " " + Optional.of("x").flatMap(s -> Optional.<String>empty()).isPresent()
            + " " + Optional.empty().map(Object::toString).orElse("e"));
        try { Optional.empty().orElseThrow(() -> new IllegalArgumentException("missing order")); } catch (IllegalArgumentException e) { System.out.println("orElseThrow " + e.getMessage()); }
        try { Optional.empty().get(); } catch (NoSuchElementException e) { System.out.println("get " + e.getMessage()); }
        try { Optional.of("a").flatMap(s -> null); } catch (NullPointerException e) { System.out.println("flatMap null NPE"); }
        try { Optional.of("a").map(s -> null).get(); } catch (NoSuchElementException e) { System.out.println("map null empty"); }
        System.out.println("optional eq " + Optional.of(2).equals(Optional.of(2)) + " " + Optional.empty().equals(Optional.empty()) + " " + Optional.of("v").hashCode() + " " + Optional.empty().hashCode() + " " + Optional.of("v") + " " + Optional.empty());
        OptionalInt oi = IntStream.of(4, 9, 2).max(); OptionalLong ol = LongStream.empty().min(); OptionalDouble od = DoubleStream.of(1.5, 2.5).average();
        System.out.println("primitive optionals " + oi + " " + ol + " " + od + " " + OptionalDouble.empty() + " " + oi.orElse(-1) + " " + ol.orElseGet(() -> 77L) + " " + od.getAsDouble() + " " + OptionalInt.of(3).equals(OptionalInt.of(3)) + " " + OptionalInt.of(3).hashCode() + " " + OptionalLong.of(1L << 40).hashCode() + " " + OptionalDouble.of(0.5).hashCode());
        StringBuilder sb = new StringBuilder();
        oi.ifPresent(v -> sb.append("int").append(v)); ol.ifPresent(v -> sb.append("long")); od.ifPresent(v -> sb.append(" dbl").append(v));
        System.out.println("ifPresent " + sb);
        try { ol.getAsLong(); } catch (NoSuchElementException e) { System.out.println("getAsLong " + e.getMessage()); }
        try { OptionalInt.empty().orElseThrow(IllegalStateException::new); } catch (IllegalStateException e) { System.out.println("primitive orElseThrow " + e); }

        // primitive specialisations
        IntBinaryOperator gcd = new IntBinaryOperator() { public int applyAsInt(int a, int b) { return b == 0 ? a : applyAsInt(b, a % b); } };
        ToLongBiFunction<Integer, Integer> pow = (b, e) -> { long r2 = 1; for (int i = 0; i < e; i++) r2 *= b; return r2; };
        ObjIntConsumer<StringBuilder> rep = (s, n) -> { for (int i = 0; i < n; i++) s.append('*'); };
        ObjLongConsumer<List<Long>> addL = List::add;
        ObjDoubleConsumer<List<Double>> addD = List::add;
        IntToLongFunction sq = i -> (long) i * i;
        IntToDoubleFunction half = i -> i / 2.0;
        LongToIntFunction low = l -> (int) l;
        DoubleToLongFunction rnd = Math::round;
        ToIntBiFunction<String, String> cmp = String::compareTo;
        ToDoubleBiFunction<Integer, Integer> div = (a, b) -> (double) a / b;
        IntPredicate even = i -> i % 2 == 0;
        LongPredicate big = l -> l > 100;
        DoublePredicate nan = Double::isNaN;
        BiPredicate<String, Integer> lenIs = (s, n) -> s.length() == n;
        BooleanSupplier yes = () -> true;
        LongBinaryOperator lmax = Math::max;
        DoubleBinaryOperator hyp = Math::hypot;
        IntUnaryOperator inc = i -> i + 1;
        LongUnaryOperator dbl = l -> l * 2;
        DoubleUnaryOperator neg = d -> -d;
        IntSupplier is2 = () -> 42; LongSupplier ls2 = () -> 1L << 33; DoubleSupplier ds2 = () -> Math.E;
        IntFunction<String> hex = Integer::toHexString; LongFunction<String> lh = Long::toBinaryString; DoubleFunction<String> dstr = Double::toString;
        ToIntFunction<String> len = String::length; ToLongFunction<String> parse = Long::parseLong; ToDoubleFunction<String> pd = Double::parseDouble;
        IntConsumer ic = i -> sb.append('#').append(i); LongConsumer lc = l -> sb.append('L').append(l); DoubleConsumer dc = d -> sb.append('D').append(d);
        StringBuilder stars = new StringBuilder(); rep.accept(stars, 3);
        List<Long> ll = new ArrayList<>(); addL.accept(ll, 5L); List<Double> dl = new ArrayList<>(); addD.accept(dl, 0.25);
        sb.setLength(0); ic.andThen(i -> sb.append('!')).accept(1); lc.andThen(l -> sb.append('?')).accept(2); dc.andThen(d -> sb.append('.')).accept(3.5);
        System.out.println("prims " + gcd.applyAsInt(84, 36) + " " + pow.applyAsLong(3, 20) + " " + stars + " " + ll + dl + " " + sq.applyAsLong(100000) + " " + half.applyAsDouble(7)
            + " " + low.applyAsInt(1L << 32 | 5) + " " + rnd.applyAsLong(2.5) + " " + rnd.applyAsLong(-2.5) + " " + cmp.applyAsInt("b", "a") + " " + div.applyAsDouble(1, 3));
        System.out.println("preds " + even.negate().or(i -> i == 4).test(4) + " " + even.and(i -> i > 2).test(2) + " " + big.negate().test(5) + " " + nan.or(d -> d < 0).test(Double.NaN)
            + " " + lenIs.and((s, n) -> n > 0).negate().test("ab", 2) + " " + lenIs.or((s, n) -> true).test("x", 9) + " " + yes.getAsBoolean());
        System.out.println("ops " + lmax.applyAsLong(3, 9) + " " + hyp.applyAsDouble(3, 4) + " " + inc.andThen(i -> i * 10).compose(i -> i - 5).applyAsInt(7) + " " + IntUnaryOperator.identity().applyAsInt(9)
            + " " + dbl.andThen(LongUnaryOperator.identity()).compose(l -> l + 1).applyAsLong(4) + " " + neg.andThen(Math::abs).applyAsDouble(-2) + " " + DoubleUnaryOperator.identity().compose(neg).applyAsDouble(1));
        System.out.println("suppliers " + is2.getAsInt() + " " + ls2.getAsLong() + " " + ds2.getAsDouble() + " " + hex.apply(255) + " " + lh.apply(10) + " " + dstr.apply(1e21) + " " + len.applyAsInt("abc") + " " + parse.applyAsLong("-9") + " " + pd.applyAsDouble("1e-3") + " " + sb);
        System.out.println("binary ops " + BinaryOperator.minBy(Comparator.<Integer>naturalOrder()).apply(3, 3) + " " + BinaryOperator.<String>maxBy(Comparator.comparing(String::length)).apply("ab", "cd") + " " + BinaryOperator.<String>minBy(Comparator.comparing(String::length)).apply("ab", "cd")
            + " " + BiFunction.class.isInterface() + " " + ((BiFunction<Integer, Integer, Integer>) (a, b) -> a - b).andThen(x -> x * x).apply(2, 7));
    }
}
