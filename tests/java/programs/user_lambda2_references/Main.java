import java.io.Serializable;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Method and constructor references in all their forms, as an order-handling program uses them.
public class Main {
    // Overloads and varargs chosen by the functional interface's shape.
    static String fmt(int i) { return "int" + i; }
    static String fmt(long l) { return "long" + l; }
    static String fmt(Integer i) { return "Integer" + i; }
    static String fmt(Object o) { return "Object" + o; }
    static String fmt(String first, Object... rest) { return first + Arrays.toString(rest); }
    static int total(int... xs) { return IntStream.of(xs).sum(); }
    static String join(String sep, String... parts) { return String.join(sep, parts); }

    static final class Product extends catalog.Item {
        Product(String sku) { super(sku); }
        List<String> labels(List<String> prefixes) {
            // protected members of a superclass in another package, reached by method references
            Function<String, String> d = this::describe;
            Function<String, String> n = catalog.Item::normalize;
            IntSupplier w = this::weight;
            Supplier<Supplier<String>> l = super::label;
            return prefixes.stream().map(n).map(d).map(s -> s + "/" + w.getAsInt() + "/" + l.get().get()).collect(Collectors.toList());
        }
        @Override protected String describe(String prefix) { return "P(" + super.describe(prefix) + ")"; }
        Function<String, String> superDescribe() { return super::describe; }
    }

    interface Greeter {
        default String greet(String who) { return "hello " + who; }
    }
    interface LoudGreeter extends Greeter {
        @Override default String greet(String who) { return Greeter.super.greet(who).toUpperCase(); }
    }
    static final class Polite implements Greeter, LoudGreeter {
        @Override public String greet(String who) { return "dear " + who; }
        List<String> all(String who) {
            Function<String, String> mine = this::greet;
            Function<String, String> loud = LoudGreeter.super::greet;
            return Arrays.asList(mine.apply(who), loud.apply(who));
        }
    }

    final class Line {
        private final String text; final int no;
        Line(String text) { this.text = text; this.no = ++lines; }
        private String shout() { return text.toUpperCase() + "!" + no; }
        private static final int LIMIT = 3;
        Supplier<String> shouter() { return this::shout; }
    }
    int lines;
    Function<String, Line> lineMaker() { return Line::new; }

    static final class Box<T extends Comparable<T>> {
        final T value;
        Box(T value) { this.value = value; }
        <R extends Comparable<R>> Box<R> map(Function<? super T, ? extends R> f) { return new Box<>(f.apply(value)); }
        @Override public String toString() { return "Box(" + value + ")"; }
    }

    static final class Account {
        private final String owner; private long balance;
        Account(String owner) { this(owner, 0); }
        Account(String owner, long balance) { this.owner = owner; this.balance = balance; }
        Account() { this("anon"); }
        @Override public String toString() { return owner + ":" + balance; }
    }

    static <T, R> Function<T, R> serializable(Function<T, R> f) {
        return (Function<T, R> & Serializable) f::apply;
    }
    static <T> Supplier<T> memo(Supplier<T> s) {
        Object[] cache = {null};
        boolean[] done = {false};
        return () -> {
            if (!done[0]) { cache[0] = s.get(); done[0] = true; }
            @SuppressWarnings("unchecked") T t = (T) cache[0];
            return t;
        };
    }

    public static void main(String[] args) throws Exception {
        IntFunction<String> a = Main::fmt;
        LongFunction<String> b = Main::fmt;
        Function<Integer, String> c = Main::fmt;
        Function<Object, String> d = Main::fmt;
        Function<Double, String> e = Main::fmt;
        BiFunction<String, Integer, String> f = Main::fmt;
        Function<String, String> g = Main::fmt;
        Function<String[], String> h = s -> fmt("arr", (Object[]) s);
        System.out.println(a.apply(1) + " " + b.apply(2) + " " + c.apply(3) + " " + d.apply("o") + " " + e.apply(4.5)
                + " " + f.apply("x", 5) + " " + g.apply("y") + " " + h.apply(new String[]{"p", "q"}));
        IntBinaryOperator t2 = Main::total;
        IntUnaryOperator t1 = Main::total;
        Supplier<Integer> t0 = Main::total;
        Function<int[], Integer> tArr = Main::total;
        ToIntFunction<int[]> tArr2 = Main::total;
        BiFunction<String, String, String> j2 = Main::join;
        Function<String, String> j1 = Main::join;
        System.out.println("varargs " + t2.applyAsInt(3, 4) + " " + t1.applyAsInt(9) + " " + t0.get() + " " + tArr.apply(new int[]{1, 2, 3})
                + " " + tArr2.applyAsInt(new int[0]) + " [" + j2.apply("-", "solo") + "] [" + j1.apply("-") + "]");
        BiFunction<String, Object[], String> sf = String::format;
        Function<Object[], List<Object>> al = Arrays::asList;
        System.out.println("format " + sf.apply("%s=%d", new Object[]{"n", 7}) + " " + al.apply(new Object[]{1, "two"}));
        Comparator<String> ci = String::compareToIgnoreCase;
        BiPredicate<String, String> eq = String::equalsIgnoreCase;
        ToIntBiFunction<String, String> idx = String::indexOf;
        BiFunction<String, Integer, Character> at = String::charAt;
        System.out.println("unbound " + ci.compare("abc", "ABD") + " " + eq.test("Kel", "kEL") + " " + idx.applyAsInt("banana", "na") + " " + at.apply("xyz", 1));
        Function<Integer, Integer> valueOf = Integer::valueOf;
        BinaryOperator<Integer> max = Math::max;
        DoubleBinaryOperator dmax = Math::max;
        ToLongFunction<String> parse = Long::parseLong;
        System.out.println("statics " + valueOf.apply(127) + " " + max.apply(-3, -7) + " " + dmax.applyAsDouble(-0.0, 0.0) + " " + parse.applyAsLong("-9000000000"));

        Product p = new Product(" SKU-77 ");
        System.out.println("protected " + p.labels(Arrays.asList("  Red ", "BLUE")) + " " + p.superDescribe().apply("raw"));
        System.out.println("defaults " + new Polite().all("ann") + " " + ((Greeter) new LoudGreeter() {}).greet("bo"));

        Main outer = new Main();
        Function<String, Line> mk = outer.lineMaker();
        List<Line> made = Stream.of("one", "two", "three").map(mk).collect(Collectors.toList());
        System.out.println("inner " + made.stream().map(Line::shouter).map(Supplier::get).collect(Collectors.toList()) + " count=" + outer.lines
                + " limit=" + Line.LIMIT);
        Function<Integer, Box<Integer>> boxer = Box::new;
        Function<Box<Integer>, Box<String>> toText = bx -> bx.map(Object::toString);
        System.out.println("generic ctor " + boxer.andThen(toText).apply(41) + " " + boxer.apply(5).map(i -> i * 1.5));
        Supplier<Account> anon = Account::new;
        Function<String, Account> named = Account::new;
        BiFunction<String, Long, Account> funded = Account::new;
        System.out.println("ctors " + anon.get() + " " + named.apply("zed") + " " + funded.apply("amy", 250L));
        IntFunction<String[]> arr = String[]::new;
        Function<Integer, int[][]> grid = int[][]::new;
        System.out.println("arrays " + arr.apply(3).length + " " + grid.apply(2).length + " " + Stream.of("q", "r").toArray(String[]::new).getClass().getSimpleName());
        Supplier<Map<String, List<Integer>>> mapMaker = TreeMap::new;
        Function<Collection<Integer>, ArrayList<Integer>> copier = ArrayList::new;
        Map<String, List<Integer>> mm = mapMaker.get();
        mm.put("x", copier.apply(Arrays.asList(3, 1, 2)));
        System.out.println("maker " + mm + " " + mm.getClass().getSimpleName());

        // Captured primitives, arrays and long/double values in lambdas.
        long big = 1L << 40; double ratio = 2.5; int[] counter = {0}; char sepChar = ';'; byte small = -3; short mid = 300; float fl = 0.1f; boolean flag = true;
        Supplier<String> cap = () -> big + sepChar + "" + ratio * 2 + sepChar + (small + mid) + sepChar + fl + sepChar + flag + sepChar + (++counter[0]);
        System.out.println("captures " + cap.get() + " " + cap.get() + " counter=" + counter[0]);
        LongUnaryOperator scale = x -> x * big + (long) ratio;
        DoubleUnaryOperator mix = x -> x / ratio + big;
        System.out.println("prims " + scale.applyAsLong(3) + " " + mix.applyAsDouble(5) + " " + LongStream.rangeClosed(1, 4).map(scale).sum());
        double[] acc = new double[3];
        DoubleStream.of(1.5, -2.25, 8).forEach(v -> { acc[0] += v; acc[1] = Math.max(acc[1], v); acc[2]++; });
        System.out.println("acc " + Arrays.toString(acc));

        Function<String, Integer> ser = serializable(String::length);
        Runnable r = (Runnable & Serializable) () -> System.out.println("ran serializable runnable");
        r.run();
        System.out.println("intersection " + (ser instanceof Serializable) + " " + (r instanceof Serializable) + " " + ser.apply("four")
                + " plain=" + (((Function<String, Integer>) String::length) instanceof Serializable));
        java.io.ByteArrayOutputStream bos = new java.io.ByteArrayOutputStream();
        Function<String, Integer> direct = (Function<String, Integer> & Serializable) String::length;
        try (java.io.ObjectOutputStream oos = new java.io.ObjectOutputStream(bos)) { oos.writeObject(direct); }
        try (java.io.ObjectInputStream ois = new java.io.ObjectInputStream(new java.io.ByteArrayInputStream(bos.toByteArray()))) {
            @SuppressWarnings("unchecked") Function<String, Integer> back = (Function<String, Integer>) ois.readObject();
            System.out.println("round trip " + back.apply("seven!!"));
        }
        Comparator<String> sc = (Comparator<String> & Serializable) (x, y) -> y.compareTo(x);
        System.out.println("ser comparator " + Stream.of("b", "c", "a").sorted(sc.thenComparing(Comparator.naturalOrder())).collect(Collectors.toList())
                + " " + (sc.reversed() instanceof Serializable));

        int[] built = {0};
        Supplier<String> lazy = memo(() -> { built[0]++; return "built"; });
        System.out.println("memo " + lazy.get() + lazy.get() + " " + built[0]);
        Function<Integer, Function<Integer, Function<Integer, Integer>>> add3 = x -> y -> z -> x + y + z;
        Function<Integer, Function<Integer, Integer>> add10 = add3.apply(10);
        System.out.println("partial " + add10.apply(1).apply(2) + " " + add10.apply(100).apply(-100));
        System.out.println("this-free " + Stream.<Supplier<?>>of(Object::new, String::new, () -> "lit", StringBuilder::new).map(Supplier::get)
                .map(o -> o.getClass().getSimpleName()).collect(Collectors.toList()));
        Consumer<List<String>> sorter = Collections::sort;
        List<String> names = new ArrayList<>(Arrays.asList("mia", "Al", "bo"));
        sorter.andThen(l -> l.add(0, "first")).andThen(Collections::reverse).accept(names);
        System.out.println("consumers " + names);
        BiConsumer<List<String>, String> adder = List::add;
        adder.andThen((l, s) -> l.remove(s.toUpperCase())).accept(names, "al");
        System.out.println("biconsumer " + names);
    }
}
