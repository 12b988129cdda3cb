import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A pricing engine's functional core: curried rules, memoised recursion through lambdas, lambdas that
// capture this and outer locals from inner, anonymous and local classes, serializable lambdas kept in a
// saved rule set, lambdas made in static initialisers and interface default methods, and references to
// varargs methods, array constructors, super methods, Outer.this methods and inner-class constructors.
public class Main {
    static final Map<String, Function<Integer, Integer>> STATIC_RULES = new LinkedHashMap<>();
    static {
        int base = 7;
        STATIC_RULES.put("addBase", x -> x + base);
        STATIC_RULES.put("square", x -> x * x);
        STATIC_RULES.put("neg", Math::negateExact);
    }

    interface Discount {
        double apply(double price);
        default Discount then(Discount next) { return p -> next.apply(apply(p)); }
        default Discount capped(double min) { return p -> Math.max(min, apply(p)); }
        static Discount percent(double pc) { return p -> p * (100 - pc) / 100; }
        static Discount none() { return p -> p; }
    }

    interface Named { default String name() { return "named"; } }
    interface Labelled { default String name() { return "labelled"; } }
    static class Product implements Named, Labelled {
        public String name() { return Named.super.name() + "+" + Labelled.super.name(); }
        Supplier<String> both() { return () -> Named.super.name() + "|" + Labelled.super.name(); }
    }

    static class Base {
        String describe(String s) { return "base(" + s + ")"; }
    }
    static class Derived extends Base {
        @Override String describe(String s) { return "derived(" + s + ")"; }
        Function<String, String> viaSuper() { return super::describe; }
        Function<String, String> viaThis() { return this::describe; }
    }

    private final String tag;
    private final Map<Integer, Long> fibCache = new HashMap<>();
    private Function<Integer, Long> fib;

    Main(String tag) {
        this.tag = tag;
        fib = n -> {
            if (n < 2) return (long) n;
            Long hit = fibCache.get(n);
            if (hit != null) return hit;
            long v = fib.apply(n - 1) + fib.apply(n - 2);
            fibCache.put(n, v);
            return v;
        };
    }

    String tagged(String s) { return tag + ":" + s; }

    class Line {
        final String sku;
        final int qty;
        Line(String sku) { this(sku, 1); }
        Line(String sku, int qty) { this.sku = sku; this.qty = qty; }
        Function<String, String> tagger() { return Main.this::tagged; }
        Supplier<String> show() { return () -> tag + "/" + sku + "x" + qty; }
        public String toString() { return "Line(" + tag + "," + sku + "," + qty + ")"; }
    }

    static String joinAll(String sep, String... parts) { return String.join(sep, parts); }
    static int sum(int... xs) { int s = 0; for (int x : xs) s += x; return s; }

    interface Joiner3 { String join(String sep, String a, String b); }
    interface Summer2 { int sum(int a, int b); }
    interface Summer0 { int sum(); }
    interface ArrMaker { int[] make(int n); }

    void inner() {
        int local = 40;
        Runnable anon = new Runnable() {
            int calls;
            public void run() {
                calls++;
                Supplier<String> s = () -> tag + "/" + local + "/" + calls + "/" + this.getClass().getSuperclass().getSimpleName();
                System.out.println("anon " + s.get());
            }
        };
        anon.run();
        anon.run();
        class Local {
            final int k;
            Local(int k) { this.k = k; }
            IntUnaryOperator op() { return x -> x * k + local + tag.length(); }
        }
        Function<Integer, Local> mk = Local::new;
        System.out.println("local " + mk.apply(3).op().applyAsInt(5));
        Function<String, Line> lineMaker = Line::new;
        BiFunction<String, Integer, Line> lineMaker2 = Line::new;
        Line l = lineMaker.apply("sku1");
        System.out.println("inner ctor " + l + " " + lineMaker2.apply("sku2", 4) + " " + l.show().get() + " " + l.tagger().apply("x"));
        System.out.println("fib " + fib.apply(60) + " cache " + fibCache.size() + " " + new TreeMap<>(fibCache).firstKey());
    }

    public static void main(String[] args) throws Exception {
        // currying
        Function<Integer, Function<Integer, Function<Integer, Integer>>> add3 = a -> b -> c -> a + b * 10 + c * 100;
        System.out.println("curry " + add3.apply(1).apply(2).apply(3));
        BiFunction<String, Integer, String> rep = (s, n) -> String.join("", Collections.nCopies(n, s));
        Function<String, Function<Integer, String>> curried = s -> n -> rep.apply(s, n);
        System.out.println("curried " + curried.apply("ab").apply(3));
        Function<Function<Integer, Integer>, Function<Integer, Integer>> twice = f -> f.andThen(f);
        System.out.println("twice " + twice.apply(x -> x * 3).apply(2) + " " + twice.apply(twice.apply(x -> x + 1)).apply(0));
        Supplier<Supplier<Supplier<String>>> deep = () -> () -> () -> "deep";
        System.out.println("deep " + deep.get().get().get());
        BinaryOperator<UnaryOperator<String>> composeOp = (f, g) -> s -> g.apply(f.apply(s));
        UnaryOperator<String> upper = String::toUpperCase;
        System.out.println("composeOp " + composeOp.apply(upper, s -> s + "!").apply("hi"));
        System.out.println("compose " + Function.<Integer>identity().compose((String s) -> s.length()).andThen(n -> n * 2).apply("four"));

        STATIC_RULES.forEach((k, f) -> System.out.println("static " + k + " " + f.apply(5)));

        Discount d = Discount.percent(10).then(Discount.percent(50)).capped(20).then(Discount.none());
        System.out.println("discount " + d.apply(100) + " " + d.apply(30));

        Product p = new Product();
        System.out.println("diamond " + p.name() + " " + p.both().get());

        Derived der = new Derived();
        System.out.println("super " + der.viaSuper().apply("x") + " " + der.viaThis().apply("y"));

        new Main("T").inner();

        // varargs method references
        Joiner3 j3 = Main::joinAll;
        Summer2 s2 = Main::sum;
        Summer0 s0 = Main::sum;
        BiFunction<String, String[], String> jarr = Main::joinAll;
        Function<int[], Integer> sarr = Main::sum;
        System.out.println("varargs " + j3.join("-", "a", "b") + " " + s2.sum(3, 4) + " " + s0.sum() + " " + jarr.apply("+", new String[] {"x", "y", "z"}) + " " + sarr.apply(new int[] {1, 2, 3}));
        BiFunction<String, Object[], String> fmt = String::format;
        System.out.println("format " + fmt.apply("%s=%d", new Object[] {"n", 5}));

        // array constructors
        IntFunction<int[]> ints = int[]::new;
        IntFunction<String[][]> grid = String[][]::new;
        ArrMaker am = int[]::new;
        Function<Integer, long[]> boxedLen = long[]::new;
        String[][] g = grid.apply(3);
        System.out.println("arrays " + ints.apply(4).length + " " + g.length + " " + g.getClass().getSimpleName() + " " + (g[0] == null) + " " + am.make(2).length + " " + boxedLen.apply(5).length);
        String[] words = Stream.of("pear", "fig", "apple").sorted().toArray(String[]::new);
        Integer[] lens = Arrays.stream(words).map(String::length).toArray(Integer[]::new);
        System.out.println("toArray " + Arrays.toString(words) + " " + Arrays.toString(lens) + " " + words.getClass().getComponentType().getSimpleName());
        try {
            Object[] bad = Stream.of("a", "b").toArray(Integer[]::new);
            System.out.println("toArray wrong type " + bad.length);
        } catch (ArrayStoreException e) {
            System.out.println("toArray wrong type ArrayStoreException");
        }
        CharSequence[][] nested = Stream.of("ab", "cd").map(s -> new CharSequence[] {s, s.toUpperCase()}).toArray(CharSequence[][]::new);
        System.out.println("nested " + Arrays.deepToString(nested));

        // serializable lambdas
        int factor = 3;
        Function<Integer, Integer> sf = (Function<Integer, Integer> & Serializable) x -> x * factor;
        Runnable sr = (Runnable & Serializable) () -> System.out.println("serial runnable ran");
        Comparator<String> sc = (Comparator<String> & Serializable) (a, b) -> b.compareTo(a);
        Supplier<List<String>> sref = (Supplier<List<String>> & Serializable) ArrayList::new;
        Function<String, Integer> sm = (Function<String, Integer> & Serializable) String::length;
        List<Object> saved = new ArrayList<>(Arrays.asList(sf, sr, sc, sref, sm));
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        try (ObjectOutputStream oos = new ObjectOutputStream(bos)) {
            oos.writeObject(saved);
        }
        List<?> back;
        try (ObjectInputStream ois = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) {
            back = (List<?>) ois.readObject();
        }
        @SuppressWarnings("unchecked") Function<Integer, Integer> f2 = (Function<Integer, Integer>) back.get(0);
        ((Runnable) back.get(1)).run();
        @SuppressWarnings("unchecked") Comparator<String> c2 = (Comparator<String>) back.get(2);
        @SuppressWarnings("unchecked") Supplier<List<String>> s2b = (Supplier<List<String>>) back.get(3);
        @SuppressWarnings("unchecked") Function<String, Integer> sm2 = (Function<String, Integer>) back.get(4);
        List<String> fresh = s2b.get();
        fresh.add("q"); fresh.add("b"); fresh.add("z");
        fresh.sort(c2);
        System.out.println("serial " + f2.apply(14) + " " + fresh + " " + sm2.apply("seven") + " " + (f2 != sf) + " " + (back.get(0) instanceof Serializable));
        try {
            Runnable plain = () -> {};
            new ObjectOutputStream(new ByteArrayOutputStream()).writeObject(plain);
            System.out.println("plain serialised?");
        } catch (NotSerializableException e) {
            System.out.println("plain NotSerializableException");
        }
        Shapes.run();
        SerialForms.run();
    }
}
