import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A pricing engine whose rules are lambdas built in every place a Java 8 program builds them:
// capturing wide primitives and many values, nested several levels deep, in constructors (also in
// the arguments of this(...) and super(...)), enum constants, interface static fields, generic
// methods, inner classes of inner classes, and method references to outer instances.
public class Main {
    interface Rule { double price(double base); }

    static abstract class Engine {
        final String name;
        final Rule rule;
        Engine(String name, Rule rule) { this.name = name; this.rule = rule; }
        double run(double base) { return rule.price(base); }
    }

    static class DiscountEngine extends Engine {
        DiscountEngine(double pct) { super("discount " + pct, base -> base * (1 - pct / 100)); }
        DiscountEngine(long cents, double pct) { this(pct + cents / 100.0); }
    }

    enum Tier {
        BRONZE(b -> b), SILVER(b -> b * 0.95), GOLD(b -> Math.max(0, b * 0.9 - 5)) {
            @Override String badge() { return "*" + super.badge() + "*"; }
        };
        final Rule rule;
        Tier(Rule rule) { this.rule = rule; }
        String badge() { return name().charAt(0) + name().substring(1).toLowerCase(); }
        static final Map<String, Tier> BY_BADGE = Arrays.stream(values()).collect(Collectors.toMap(Tier::badge, t -> t, (a, b) -> a, TreeMap::new));
    }

    interface Taxes {
        Map<String, DoubleUnaryOperator> BY_REGION = Collections.unmodifiableMap(new TreeMap<String, DoubleUnaryOperator>() {{
            put("EU", p -> p * 1.2);
            put("US", p -> p * 1.07);
            put("NONE", DoubleUnaryOperator.identity());
        }});
        static DoubleUnaryOperator of(String region) { return BY_REGION.getOrDefault(region, p -> Double.NaN); }
    }

    final String shop;
    int sales;

    Main(String shop) { this.shop = shop; }

    class Till {
        final int number;
        Till(int number) { this.number = number; }
        class Receipt {
            final List<String> lines = new ArrayList<>();
            Consumer<String> printer() { return line -> lines.add(shop + "/" + number + ": " + line + " (" + (++sales) + ")"); }
            Supplier<String> shopName() { return Main.this::shopTitle; }
            Function<Integer, Till> otherTill() { return Till::new; }
            Function<Integer, Receipt> otherReceipt() { return n -> new Till(n).new Receipt(); }
        }
    }

    String shopTitle() { return "Shop " + shop; }

    // wide primitives and many captured values of every type
    static String wide(long l, double d, int i, float f, char c, byte b, short s, boolean z, String str, Object o) {
        Supplier<String> all = () -> l + "," + d + "," + i + "," + f + "," + c + "," + b + "," + s + "," + z + "," + str + "," + o;
        LongSupplier mix = () -> l + (long) d + i + (long) f + c + b + s + (z ? 1 : 0);
        DoubleBinaryOperator op = (x, y) -> x * d + y * l + f;
        return all.get() + " | " + mix.getAsLong() + " | " + op.applyAsDouble(2, 3);
    }

    static <T extends Comparable<? super T>, K> Map<K, T> maxBy(Collection<T> items, Function<? super T, ? extends K> key) {
        Map<K, T> out = new TreeMap<>();
        items.forEach(t -> out.merge(key.apply(t), t, (a, b) -> a.compareTo(b) >= 0 ? a : b));
        return out;
    }

    static <A, B, C> Function<A, C> pipe(Function<A, B> f, Function<B, C> g) { return a -> g.apply(f.apply(a)); }

    @SafeVarargs
    static <T> Function<T, T> chain(UnaryOperator<T>... steps) {
        Function<T, T> start = Function.identity();
        return Arrays.stream(steps).reduce(start, Function::andThen, Function::andThen)::apply;
    }

    static int sum10(int a, int b, int c, int d, int e, long f, double g, int h, int i, int j) { return (int) (a + b + c + d + e + f + g + h + i + j); }
    interface Int10 { int apply(int a, int b, int c, int d, int e, long f, double g, int h, int i, int j); }

    public static void main(String[] args) {
        System.out.println(wide(Long.MIN_VALUE + 7, -2.5e300, -1, 3.25f, 'q', (byte) -128, (short) 32767, true, null, Arrays.asList(1)));
        System.out.println(wide(1L << 40, 0.1, 7, Float.MIN_VALUE, 'Z', (byte) 5, (short) -3, false, "s", 'x'));

        Engine e1 = new DiscountEngine(15);
        Engine e2 = new DiscountEngine(250, 7.5);
        System.out.println(e1.name + " -> " + e1.run(200) + "; " + e2.name + " -> " + e2.run(200));
        for (Tier t : Tier.values()) {
            System.out.println(t + " " + t.badge() + " " + t.rule.price(120) + " " + t.getClass().equals(Tier.class));
        }
        System.out.println("by badge " + Tier.BY_BADGE.keySet());
        for (String region : new String[] {"EU", "US", "NONE", "MARS"}) {
            System.out.println(region + " " + Taxes.of(region).andThen(p -> Math.round(p * 100) / 100.0).applyAsDouble(19.99));
        }

        // nested lambdas capturing from several levels
        int outer = 10;
        Function<Integer, Function<Integer, Supplier<String>>> nest = a -> {
            int mid = a * outer;
            return b -> {
                long inner = (long) mid * b;
                return () -> outer + ":" + a + ":" + mid + ":" + b + ":" + inner;
            };
        };
        System.out.println("nested " + nest.apply(3).apply(4).get());
        List<Supplier<Integer>> adders = new ArrayList<>();
        for (int i = 0; i < 4; i++) {
            int copy = i;
            adders.add(() -> copy * copy);
        }
        for (String s : new String[] {"p", "q"}) {
            adders.add(() -> s.charAt(0) + 0);
        }
        System.out.println("loop captures " + adders.stream().map(Supplier::get).collect(Collectors.toList()));

        // inner classes of inner classes and method references to outer instances
        Main shopA = new Main("A");
        Main.Till till = shopA.new Till(3);
        Main.Till.Receipt r = till.new Receipt();
        Consumer<String> printer = r.printer();
        Stream.of("apple", "pear").forEach(printer.andThen(x -> shopA.sales += 10));
        System.out.println(r.lines + " sales " + shopA.sales + " " + r.shopName().get() + " till " + r.otherTill().apply(8).number
            + " " + r.otherReceipt().apply(2).printer().getClass().equals(printer.getClass()));

        // generic helpers, chains and wide method references
        System.out.println("maxBy " + maxBy(Arrays.asList("kiwi", "fig", "plum", "date", "lime", "yam"), String::length));
        Function<String, Integer> parseLen = pipe(String::trim, String::length);
        System.out.println("pipe " + parseLen.apply("  four ") + " chain " + chain((String s) -> s + "a", s -> s + "b", String::toUpperCase).apply(">"));
        Int10 ten = Main::sum10;
        System.out.println("ten args " + ten.apply(1, 2, 3, 4, 5, 6L, 7.9, 8, 9, 10));

        // a static initializer run by the first call through a method reference
        Supplier<String> lazy = Lazy::value;
        System.out.println("reference made");
        System.out.println("value " + lazy.get());

        // lambdas in an anonymous class's initializer and in a local class that captures
        int seed = 5;
        Object anon = new Object() {
            final IntSupplier counter;
            { int[] box = {seed}; counter = () -> box[0]++; }
            @Override public String toString() { return counter.getAsInt() + "," + counter.getAsInt(); }
        };
        System.out.println("anon " + anon);
        class Local implements Comparable<Local> {
            final int v;
            Local(int v) { this.v = v + seed; }
            public int compareTo(Local o) { return Integer.compare(v, o.v); }
            @Override public String toString() { return "L" + v; }
        }
        System.out.println("locals " + IntStream.of(4, -2, 9).mapToObj(Local::new).sorted(Comparator.reverseOrder()).collect(Collectors.toList()));
    }

    static class Lazy {
        static final String VALUE;
        static {
            System.out.println("Lazy initialized");
            VALUE = Stream.of("l", "a", "z", "y").collect(Collectors.joining());
        }
        static String value() { return VALUE; }
    }
}
