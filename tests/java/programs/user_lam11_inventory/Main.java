import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * A small inventory report: items grouped, partitioned, ranked and summed through streams and
 * collectors, with comparator chains, optional look-ups and the functional interfaces' combinators.
 */
public class Main {
    enum Category { TOOLS, GARDEN, KITCHEN, TOYS }

    interface Priced {
        long cents();

        default String price() {
            return String.format("%d.%02d", cents() / 100, cents() % 100);
        }

        static Comparator<Priced> byPrice() {
            return Comparator.comparingLong(Priced::cents);
        }
    }

    static final class Item implements Priced {
        final String sku;
        final String name;
        final Category category;
        final long cents;
        final int stock;
        final Optional<String> supplier;

        Item(String sku, String name, Category category, long cents, int stock, String supplier) {
            this.sku = sku;
            this.name = name;
            this.category = category;
            this.cents = cents;
            this.stock = stock;
            this.supplier = Optional.ofNullable(supplier);
        }

        public long cents() {
            return cents;
        }

        String sku() {
            return sku;
        }

        String name() {
            return name;
        }

        Category category() {
            return category;
        }

        int stock() {
            return stock;
        }

        public String toString() {
            return sku;
        }
    }

    static final List<Item> ITEMS = Arrays.asList(
            new Item("T-100", "hammer", Category.TOOLS, 1299, 14, "Acme"),
            new Item("T-101", "saw", Category.TOOLS, 2450, 0, "Acme"),
            new Item("T-102", "pliers", Category.TOOLS, 899, 31, null),
            new Item("G-200", "rake", Category.GARDEN, 1750, 7, "Greenly"),
            new Item("G-201", "hose", Category.GARDEN, 3199, 3, "Greenly"),
            new Item("G-202", "shovel", Category.GARDEN, 2450, 12, null),
            new Item("K-300", "kettle", Category.KITCHEN, 4500, 5, "Brewco"),
            new Item("K-301", "whisk", Category.KITCHEN, 350, 80, "Brewco"),
            new Item("K-302", "pan", Category.KITCHEN, 2450, 9, "Acme"),
            new Item("Y-400", "kite", Category.TOYS, 1299, 0, null),
            new Item("Y-401", "yo-yo", Category.TOYS, 199, 150, "Funhouse"));

    public static void main(String[] args) {
        groupings();
        rankings();
        optionals();
        functionals();
        numbers();
        texts();
    }

    static void groupings() {
        Map<Category, List<String>> names = ITEMS.stream().collect(Collectors.groupingBy(Item::category,
                () -> new EnumMap<>(Category.class), Collectors.mapping(Item::name, Collectors.toList())));
        System.out.println("names " + names);
        Map<Boolean, Long> inStock = ITEMS.stream().collect(Collectors.partitioningBy(i -> i.stock() > 0, Collectors.counting()));
        System.out.println("in stock " + inStock);
        Map<Boolean, Map<Category, Integer>> units = ITEMS.stream().collect(Collectors.partitioningBy(
                i -> i.cents() >= 2000,
                Collectors.groupingBy(Item::category, TreeMap::new, Collectors.summingInt(Item::stock))));
        System.out.println("units by price band " + units);
        TreeMap<String, Set<Category>> bySupplier = ITEMS.stream().filter(i -> i.supplier.isPresent())
                .collect(Collectors.groupingBy(i -> i.supplier.get(), TreeMap::new,
                        Collectors.mapping(Item::category, Collectors.toCollection(() -> EnumSet.noneOf(Category.class)))));
        System.out.println("categories by supplier " + bySupplier);
        Map<Long, List<Item>> samePrice = ITEMS.stream().collect(Collectors.groupingBy(Item::cents, TreeMap::new, Collectors.toList()));
        samePrice.values().removeIf(l -> l.size() < 2);
        System.out.println("shared prices " + samePrice);
        Map<Category, Optional<Item>> dearest = ITEMS.stream().collect(Collectors.groupingBy(Item::category, TreeMap::new,
                Collectors.maxBy(Comparator.comparingLong(Item::cents).thenComparing(Item::sku, Comparator.reverseOrder()))));
        System.out.println("dearest " + dearest);
        Map<Category, DoubleSummaryStatistics> stats = ITEMS.stream().collect(Collectors.groupingBy(Item::category, TreeMap::new,
                Collectors.summarizingDouble(i -> i.cents() / 100.0)));
        stats.forEach((c, s) -> System.out.println("  " + c + " " + s));
        Map<Category, String> joined = ITEMS.stream().collect(Collectors.groupingBy(Item::category, TreeMap::new,
                Collectors.collectingAndThen(Collectors.mapping(Item::name, Collectors.joining("/", "<", ">")), String::toUpperCase)));
        System.out.println("joined " + joined);
        Map<Category, Double> averageStock = ITEMS.parallelStream().collect(Collectors.groupingByConcurrent(Item::category,
                Collectors.averagingInt(Item::stock))).entrySet().stream()
                .sorted(Map.Entry.comparingByKey())
                .collect(Collectors.toMap(Map.Entry::getKey, Map.Entry::getValue, (a, b) -> a, LinkedHashMap::new));
        System.out.println("average stock " + averageStock);
        Map<String, Long> valueBySupplier = ITEMS.stream().collect(Collectors.toMap(
                i -> i.supplier.orElse("(none)"), i -> i.cents() * i.stock(), Long::sum, TreeMap::new));
        System.out.println("stock value by supplier " + valueBySupplier);
        System.out.println("reducing " + ITEMS.stream().collect(Collectors.groupingBy(Item::category, TreeMap::new,
                Collectors.reducing(0, Item::stock, Integer::sum))));
    }

    static void rankings() {
        Comparator<Item> ranking = Comparator.comparing(Item::category, Comparator.reverseOrder())
                .thenComparing(Priced.byPrice().reversed())
                .thenComparing(Item::name, String.CASE_INSENSITIVE_ORDER);
        System.out.println("ranked " + ITEMS.stream().sorted(ranking).map(Item::sku).collect(Collectors.joining(" ")));
        List<Item> copy = new ArrayList<>(ITEMS);
        copy.sort(Comparator.comparingInt(Item::stock).thenComparing(Item::sku));
        System.out.println("by stock " + copy);
        Comparator<Optional<String>> bySupplier = Comparator.comparing(o -> o.orElse(null), Comparator.nullsFirst(Comparator.naturalOrder()));
        System.out.println("by supplier " + ITEMS.stream().sorted(Comparator.comparing((Item i) -> i.supplier, bySupplier).thenComparing(Item::sku))
                .map(i -> i.sku + ":" + i.supplier.orElse("-")).collect(Collectors.toList()));
        System.out.println("min/max " + ITEMS.stream().min(Priced.byPrice()).get() + " " + ITEMS.stream().max(Priced.byPrice()).get());
        System.out.println("top 3 " + ITEMS.stream().sorted(Priced.byPrice().reversed()).limit(3).map(Priced::price).collect(Collectors.toList()));
        System.out.println("page 2 " + ITEMS.stream().map(Item::name).sorted().skip(4).limit(4).collect(Collectors.toList()));
        System.out.println("names nulls last " + Stream.of("b", null, "a", null, "c").sorted(Comparator.nullsLast(Comparator.<String>reverseOrder())).collect(Collectors.toList()));
        BinaryOperator<Item> cheaper = BinaryOperator.minBy(Priced.byPrice());
        BinaryOperator<Item> dearer = BinaryOperator.maxBy(Priced.byPrice());
        System.out.println("minBy/maxBy ties " + cheaper.apply(ITEMS.get(1), ITEMS.get(5)) + " " + dearer.apply(ITEMS.get(1), ITEMS.get(5)));
    }

    static Optional<Item> find(String sku) {
        return ITEMS.stream().filter(i -> i.sku.equals(sku)).findFirst();
    }

    static void optionals() {
        System.out.println("find " + find("K-301") + " " + find("Z-999"));
        System.out.println("map " + find("G-200").map(Item::name).map(String::length).orElse(-1));
        System.out.println("flatMap " + find("T-102").flatMap(i -> i.supplier).orElse("no supplier") + " "
                + find("T-100").flatMap(i -> i.supplier).orElseGet(() -> "?"));
        System.out.println("filter " + find("Y-400").filter(i -> i.stock() > 0).isPresent());
        StringBuilder seen = new StringBuilder();
        find("K-300").ifPresent(i -> seen.append("saw ").append(i.name));
        find("none").ifPresent(i -> seen.append("never"));
        System.out.println(seen);
        try {
            find("none").orElseThrow(() -> new NoSuchElementException("no item none"));
        } catch (NoSuchElementException e) {
            System.out.println("thrown " + e.getMessage());
        }
        try {
            Optional.empty().get();
        } catch (NoSuchElementException e) {
            System.out.println("empty get " + e.getMessage());
        }
        System.out.println("equality " + Optional.of("x").equals(Optional.of("x")) + " " + Optional.empty().equals(Optional.ofNullable(null))
                + " " + Optional.of(3).hashCode() + " " + Optional.empty().hashCode());
        System.out.println("primitive " + OptionalInt.of(4) + " " + OptionalDouble.empty() + " " + OptionalLong.of(-2).getAsLong()
                + " " + IntStream.empty().max().orElse(-1) + " " + DoubleStream.of(1, 2).average());
        try {
            Optional.of(null);
        } catch (NullPointerException e) {
            System.out.println("of(null) NPE");
        }
    }

    static void functionals() {
        Predicate<Item> cheap = i -> i.cents() < 1500;
        Predicate<Item> stocked = i -> i.stock() > 0;
        System.out.println("cheap and stocked " + ITEMS.stream().filter(cheap.and(stocked)).collect(Collectors.toList()));
        System.out.println("cheap or out " + ITEMS.stream().filter(cheap.or(stocked.negate())).collect(Collectors.toList()));
        System.out.println("isEqual " + Stream.of("a", "b", "a").filter(Predicate.isEqual("a")).count()
                + " " + Stream.of("a", null).filter(Predicate.isEqual(null)).count());
        Function<Integer, Integer> twice = x -> x * 2;
        Function<Integer, Integer> plusThree = x -> x + 3;
        System.out.println("compose " + twice.compose(plusThree).apply(1) + " andThen " + twice.andThen(plusThree).apply(1)
                + " identity " + Function.<String>identity().apply("same"));
        UnaryOperator<String> trim = String::trim;
        System.out.println("unary [" + trim.andThen(String::toUpperCase).apply("  mixed Case ") + "]");
        BiFunction<Integer, Integer, Integer> area = (w, h) -> w * h;
        System.out.println("bi andThen " + area.andThen(a -> "area=" + a).apply(3, 4));
        List<String> log = new ArrayList<>();
        Consumer<String> first = s -> log.add("1:" + s);
        first.andThen(s -> log.add("2:" + s)).accept("x");
        BiConsumer<String, Integer> pair = (s, n) -> log.add(s + n);
        pair.andThen((s, n) -> log.add(n + s)).accept("k", 7);
        System.out.println("consumers " + log);
        IntPredicate even = n -> n % 2 == 0;
        IntUnaryOperator square = n -> n * n;
        System.out.println("int ops " + IntStream.rangeClosed(1, 10).filter(even.negate().or(n -> n == 4))
                .map(square.andThen(n -> n + 1)).boxed().collect(Collectors.toList()));
        Supplier<List<String>> fresh = ArrayList::new;
        List<String> a = fresh.get();
        a.add("only");
        System.out.println("supplier fresh " + a + " " + fresh.get());
        Function<String, Integer> parse = Integer::parseInt;
        BiFunction<String, Integer, Integer> parseRadix = Integer::parseInt;
        System.out.println("refs " + parse.apply("42") + " " + parseRadix.apply("ff", 16));
        Function<String, Item> lookup = sku -> find(sku).orElse(null);
        System.out.println("chain " + lookup.andThen(Item::name).apply("G-202"));
    }

    static void numbers() {
        System.out.println("stock sum " + ITEMS.stream().mapToInt(Item::stock).sum());
        IntSummaryStatistics st = ITEMS.stream().mapToInt(Item::stock).summaryStatistics();
        System.out.println("stock stats " + st);
        System.out.println("value " + ITEMS.stream().mapToLong(i -> i.cents() * i.stock()).sum());
        System.out.println("avg price " + ITEMS.stream().mapToLong(Item::cents).average().getAsDouble());
        System.out.println("iterate " + Stream.iterate(1, n -> n * 3).limit(8).collect(Collectors.toList()));
        System.out.println("int iterate " + IntStream.iterate(100, n -> n / 2).limit(7).boxed().collect(Collectors.toList()));
        int[] counter = {0};
        System.out.println("generate " + IntStream.generate(() -> counter[0]++).limit(5).mapToObj(Integer::toString).collect(Collectors.joining(",")));
        System.out.println("squares " + IntStream.range(1, 6).map(i -> i * i).boxed().collect(Collectors.toList()));
        System.out.println("as double " + IntStream.of(1, 2, 3).asDoubleStream().map(Math::sqrt).boxed().map(d -> String.format("%.3f", d)).collect(Collectors.toList()));
        System.out.println("long range " + LongStream.rangeClosed(1, 20).reduce(1, (x, y) -> x * y));
        System.out.println("chars " + "inventory".chars().filter(c -> "aeiou".indexOf(c) >= 0).mapToObj(c -> String.valueOf((char) c)).collect(Collectors.joining()));
        System.out.println("parallel sum " + IntStream.rangeClosed(1, 10000).parallel().sum()
                + " " + LongStream.range(0, 5000).parallel().map(x -> x * x).sum());
        System.out.println("flatMapToInt " + Stream.of("ab", "cde").flatMapToInt(String::chars).sum());
        System.out.println("boxed sorted " + IntStream.of(5, 3, 9, 1).boxed().sorted(Collections.reverseOrder()).collect(Collectors.toList()));
        System.out.println("anyMatch " + IntStream.range(0, 100).anyMatch(i -> i == 57) + " allMatch " + IntStream.empty().allMatch(i -> false)
                + " noneMatch " + Stream.of(1, 2).noneMatch(i -> i > 1));
        System.out.println("reduce " + Stream.of(1, 2, 3, 4).reduce(Integer::sum) + " " + Stream.<Integer>empty().reduce(Integer::sum)
                + " " + Stream.of("a", "bb", "ccc").reduce(0, (acc, s) -> acc + s.length(), Integer::sum));
        List<Integer> collected = Stream.of(3, 1, 2).collect(ArrayList::new, ArrayList::add, ArrayList::addAll);
        System.out.println("collect3 " + collected);
        System.out.println("toArray " + Arrays.toString(Stream.of("x", "y").toArray(String[]::new)) + " "
                + Arrays.toString(IntStream.rangeClosed(1, 4).toArray()));
    }

    static void texts() {
        String text = "the quick brown fox jumps over the lazy dog the end";
        Map<String, Long> freq = Arrays.stream(text.split(" ")).collect(Collectors.groupingBy(Function.identity(), TreeMap::new, Collectors.counting()));
        System.out.println("freq " + freq);
        System.out.println("most " + freq.entrySet().stream().sorted(Map.Entry.<String, Long>comparingByValue().reversed()
                .thenComparing(Map.Entry.comparingByKey())).limit(2).collect(Collectors.toList()));
        System.out.println("by length " + Arrays.stream(text.split(" ")).distinct()
                .collect(Collectors.groupingBy(String::length, TreeMap::new, Collectors.joining(","))));
        System.out.println("initials " + Arrays.stream(text.split(" ")).map(w -> w.substring(0, 1)).distinct().sorted().collect(Collectors.joining()));
        System.out.println("joining empty " + Stream.<String>empty().collect(Collectors.joining(",", "[", "]")));
        Map<String, Integer> counts = new TreeMap<>();
        for (String w : text.split(" ")) {
            counts.merge(w, 1, Integer::sum);
        }
        counts.computeIfPresent("the", (k, v) -> v > 2 ? null : v);
        counts.computeIfAbsent("cat", String::length);
        counts.compute("dog", (k, v) -> v == null ? 0 : v + 10);
        counts.replaceAll((k, v) -> k.length() > 4 ? v * 100 : v);
        System.out.println("counts " + counts);
        StringJoiner sj = new StringJoiner(", ", "{", "}");
        sj.setEmptyValue("EMPTY");
        System.out.println("joiner " + sj + " " + sj.add("a").add("b") + " " + sj.length());
        System.out.println("String.join " + String.join("-", Arrays.asList("x", "y", "z")) + " " + String.join("|", "p", "q"));
    }
}
