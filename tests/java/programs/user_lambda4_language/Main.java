import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Lambdas where applications put them: enum constants, static initialisers, interface default and
// static methods, inner, anonymous and local classes, generic bridges, intersection casts with
// serialisation, captures of every kind, super and outer method references, varargs and array
// constructor references, and recursion through a field.
public class Main {
    enum Op implements IntBinaryOperator {
        ADD((a, b) -> a + b), SUB((a, b) -> a - b), POW((a, b) -> { int r = 1; for (int i = 0; i < b; i++) r *= a; return r; });
        private final IntBinaryOperator f;
        Op(IntBinaryOperator f) { this.f = f; }
        public int applyAsInt(int a, int b) { return f.applyAsInt(a, b); }
    }

    enum Shape {
        SQUARE { double area(double s) { return apply(x -> x * x, s); } },
        CIRCLE { double area(double r) { return apply(x -> Math.PI * x * x, r); } };
        abstract double area(double d);
        static double apply(DoubleUnaryOperator f, double v) { return f.applyAsDouble(v); }
    }

    static final Map<String, Function<String, String>> TRANSFORMS = new LinkedHashMap<>();
    static final Comparator<String> BY_LENGTH;
    static {
        TRANSFORMS.put("upper", String::toUpperCase);
        TRANSFORMS.put("reverse", s -> new StringBuilder(s).reverse().toString());
        TRANSFORMS.put("twice", s -> s + s);
        BY_LENGTH = Comparator.comparingInt(String::length);
    }

    interface Greeter {
        String name();
        default String greet() { Supplier<String> s = () -> "hello " + name(); return s.get(); }
        static Greeter of(String n) { return () -> n; }
        default Greeter loud() { return () -> name().toUpperCase() + "!"; }
    }

    interface Shouter extends Greeter {
        default String greet() { return Greeter.super.greet().toUpperCase(); }
    }

    static class Base {
        String who() { return "base"; }
    }

    static class Derived extends Base {
        String who() { return "derived"; }
        Supplier<String> viaSuper() { return super::who; }
        Supplier<String> viaThis() { return this::who; }
    }

    class Inner {
        final int id;
        Inner(int id) { this.id = id; }
        Supplier<String> outerRef() { return Main.this::describe; }
        public String toString() { return "Inner" + id + "/" + tag; }
    }

    String tag = "main";
    Function<Integer, Inner> innerMaker() { return Inner::new; }
    String describe() { return "outer " + tag; }

    interface Transformer<T> { T transform(T t); }
    static class Trimmer implements Transformer<String> {
        public String transform(String s) { return s.trim(); }
    }

    static <T extends Comparable<T>> T maxOf(List<T> xs, Transformer<T> t) {
        return xs.stream().map(t::transform).max(Comparator.naturalOrder()).get();
    }

    static String joinAll(String sep, String... parts) { return String.join(sep, parts); }
    static int count(Object... xs) { return xs.length; }

    static IntUnaryOperator fact;
    static { fact = n -> n <= 1 ? 1 : n * fact.applyAsInt(n - 1); }
    final Function<Integer, Integer> fib = n -> n < 2 ? n : this.fib.apply(n - 1) + this.fib.apply(n - 2);

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        try (ObjectOutputStream oos = new ObjectOutputStream(bos)) { oos.writeObject(o); }
        try (ObjectInputStream ois = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) { return ois.readObject(); }
    }

    public static void main(String[] args) throws Exception {
        for (Op op : Op.values()) System.out.print(op + "=" + op.applyAsInt(3, 4) + " ");
        System.out.println();
        System.out.printf("%.3f %.3f%n", Shape.SQUARE.area(2), Shape.CIRCLE.area(1));
        TRANSFORMS.forEach((k, f) -> System.out.print(k + ":" + f.apply("abc") + " "));
        System.out.println();
        List<String> words = new ArrayList<>(Arrays.asList("pear", "fig", "banana", "kiwi"));
        words.sort(BY_LENGTH.thenComparing(Comparator.reverseOrder()));
        System.out.println(words);

        Greeter g = Greeter.of("ann");
        System.out.println(g.greet() + " | " + g.loud().name() + " | " + g.loud().greet());
        Shouter sh = () -> "bob";
        System.out.println(sh.greet());

        Derived d = new Derived();
        System.out.println(d.viaSuper().get() + " " + d.viaThis().get());

        Main m = new Main();
        Function<Integer, Inner> mk = m.innerMaker();
        IntFunction<Inner> ctor = id -> m.new Inner(id);
        m.tag = "changed";
        System.out.println(mk.apply(5) + " " + ctor.apply(6) + " " + m.new Inner(7).outerRef().get());

        System.out.println(maxOf(Arrays.asList("  b ", "a", " c"), new Trimmer()) + "|" + maxOf(Arrays.asList(3, 9, 4), x -> x * 2));
        Transformer<String> raw = new Trimmer();
        @SuppressWarnings({"rawtypes", "unchecked"})
        Transformer rawT = raw;
        try { rawT.transform(42); } catch (ClassCastException e) { System.out.println("bridge casts: ClassCastException"); }

        BiFunction<String, String[], String> joiner = Main::joinAll;
        Function<String, String> oneArg = s -> joinAll("-", s, s);
        Supplier<Integer> none = () -> count();
        Function<Object[], Integer> counter = Main::count;
        System.out.println(joiner.apply("+", new String[]{"a", "b", "c"}) + " " + oneArg.apply("x") + " " + none.get() + " " + counter.apply(new Object[]{1, 2}));
        IntFunction<int[]> mkInts = int[]::new;
        IntFunction<String[][]> mkGrid = String[][]::new;
        Function<Integer, List<String>[]> generic = n -> new List[n];
        System.out.println(mkInts.apply(3).length + " " + mkGrid.apply(2).length + " " + generic.apply(4).length + " " + Arrays.toString(Stream.of("q", "r").toArray(String[]::new)));

        long big = 1L << 40;
        double frac = 0.25;
        int[] counterBox = {0};
        char c = 'z';
        boolean flag = true;
        LongSupplier ls = () -> big + counterBox[0]++;
        DoubleSupplier ds = () -> frac * 4 + c;
        BooleanSupplier bs = () -> !flag;
        System.out.println(ls.getAsLong() + " " + ls.getAsLong() + " " + counterBox[0] + " " + ds.getAsDouble() + " " + bs.getAsBoolean());

        System.out.println(fact.applyAsInt(10) + " " + m.fib.apply(15));

        Runnable local;
        class Counter {
            int n;
            Runnable inc() { return () -> n++; }
        }
        Counter ctr = new Counter();
        local = ctr.inc();
        local.run(); local.run();
        System.out.println("local " + ctr.n);
        Object anon = new Object() {
            int base = 10;
            IntUnaryOperator add() { return x -> x + base; }
            public String toString() { return "anon " + add().applyAsInt(5); }
        };
        System.out.println(anon);

        Runnable r = (Runnable & Serializable) () -> System.out.println("serial runnable ran");
        System.out.println((r instanceof Serializable) + " " + (r instanceof Runnable));
        ((Runnable) roundTrip(r)).run();
        String captured = "cap";
        int n = 3;
        Function<String, String> sf = (Function<String, String> & Serializable) s -> s + captured + n;
        @SuppressWarnings("unchecked")
        Function<String, String> back = (Function<String, String>) roundTrip(sf);
        System.out.println(back.apply(">") + " " + (back != sf));
        Comparator<String> cmp = (Comparator<String> & Serializable) String::compareToIgnoreCase;
        @SuppressWarnings("unchecked")
        Comparator<String> cmpBack = (Comparator<String>) roundTrip(cmp);
        System.out.println(cmpBack.compare("ABC", "abd") < 0);
        Supplier<Derived> sup = (Supplier<Derived> & Serializable) Derived::new;
        @SuppressWarnings("unchecked")
        Supplier<Derived> supBack = (Supplier<Derived>) roundTrip(sup);
        System.out.println(supBack.get().who());
        Runnable notSer = () -> { };
        try { roundTrip(notSer); } catch (NotSerializableException e) { System.out.println("plain lambda: NotSerializableException"); }

        List<String> out = new ArrayList<>();
        Consumer<String> add = out::add;
        Consumer<String> both = add.andThen(s -> out.add(s.toUpperCase()));
        Stream.of("a", "b").forEach(both);
        System.out.println(out);
        Predicate<String> empty = String::isEmpty;
        System.out.println(Stream.of("", "x", "").filter(empty.negate().or(s -> false)).count() + " " + Predicate.isEqual(null).test(null) + " " + Predicate.isEqual("a").test("b"));
        Function<Integer, Integer> inc = x -> x + 1, dbl = x -> x * 2;
        System.out.println(inc.compose(dbl).apply(5) + " " + inc.andThen(dbl).apply(5) + " " + Function.<Integer>identity().apply(9));
        BinaryOperator<String> longer = BinaryOperator.maxBy(BY_LENGTH);
        System.out.println(longer.apply("ab", "cd") + " " + BinaryOperator.minBy(BY_LENGTH).apply("abc", "d"));
        UnaryOperator<String> same = UnaryOperator.identity();
        System.out.println(same.apply("id"));
    }
}
