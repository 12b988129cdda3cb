import java.io.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.regex.*;
import java.util.stream.*;

// The corners a library built on lambdas runs into: empty inputs to terminal operations and
// collectors, curried and memoised functions, lambdas in default methods and static initialisers,
// constructor references of inner classes, Outer.this::m and super::m, varargs method references,
// serializable lambdas, primitive specialisations, and the exceptions streams and Optional raise.
public class Main {
    interface Shape {
        double area();
        default Supplier<String> describer() { return () -> getClass().getSimpleName() + " area " + String.format("%.2f", area()); }
        default Comparator<Shape> byArea() { return Comparator.comparingDouble(Shape::area); }
    }
    static class Circle implements Shape {
        final double r; Circle(double r) { this.r = r; }
        public double area() { return Math.PI * r * r; }
        public String toString() { return "Circle(" + r + ")"; }
    }
    static class Ring extends Circle {
        final double inner; Ring(double r, double inner) { super(r); this.inner = inner; }
        @Override public double area() { return super.area() - Math.PI * inner * inner; }
        DoubleSupplier outerArea() { return super::area; }
        public String toString() { return "Ring(" + r + "," + inner + ")"; }
    }

    static final Map<String, IntBinaryOperator> OPS;
    static {
        Map<String, IntBinaryOperator> m = new TreeMap<>();
        m.put("add", (a, b) -> a + b);
        m.put("max", Math::max);
        m.put("pow", (a, b) -> IntStream.range(0, b).reduce(1, (acc, i) -> acc * a));
        OPS = Collections.unmodifiableMap(m);
    }

    final String name;
    Main(String name) { this.name = name; }
    String greet(String who) { return name + " greets " + who; }
    class Badge {
        final String text;
        Badge(String text) { this.text = name + ":" + text; }
        Function<String, String> greeter() { return Main.this::greet; }
    }

    static final Map<Integer, Long> FIB = new HashMap<>();
    static long fib(int n) {
        if (n < 2) return n;
        Long v = FIB.get(n);
        if (v != null) return v;
        long r = fib(n - 1) + fib(n - 2);
        FIB.put(n, r);
        return r;
    }

    static String joinAll(String sep, Object... parts) { return Arrays.stream(parts).map(String::valueOf).collect(Collectors.joining(sep)); }

    @SuppressWarnings("unchecked")
    static <T> T roundTrip(T o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) { out.writeObject(o); }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()))) { return (T) in.readObject(); }
    }

    public static void main(String[] args) throws Exception {
        // empty inputs
        Attempt.attempt("reduce empty", () -> Stream.<Integer>empty().reduce(Integer::sum));
        Attempt.attempt("average empty", () -> IntStream.empty().average());
        Attempt.attempt("averagingInt empty", () -> Stream.<String>empty().collect(Collectors.averagingInt(String::length)));
        Attempt.attempt("summarizingInt empty", () -> Stream.<String>empty().collect(Collectors.summarizingInt(String::length)));
        Attempt.attempt("summarizingLong", () -> Stream.of(3L, 9L).collect(Collectors.summarizingLong(Long::longValue)));
        Attempt.attempt("summarizingDouble", () -> DoubleStream.of(1.5, 2.25).summaryStatistics());
        Attempt.attempt("joining empty", () -> Stream.<String>empty().collect(Collectors.joining(", ", "[", "]")));
        Attempt.attempt("maxBy empty", () -> Stream.<String>empty().collect(Collectors.maxBy(Comparator.naturalOrder())));
        Attempt.attempt("reducing identity", () -> Stream.of("a", "bb").collect(Collectors.reducing(0, String::length, Integer::sum)));
        Attempt.attempt("collectingAndThen", () -> Stream.of(3, 1, 2).collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList)).getClass().getSimpleName().startsWith("Unmodifiable"));
        Attempt.attempt("allMatch/anyMatch/noneMatch empty", () -> Stream.empty().allMatch(x -> false) + " " + Stream.empty().anyMatch(x -> true) + " " + Stream.empty().noneMatch(x -> true));
        Attempt.attempt("findFirst null", () -> Stream.of((String) null, "a").findFirst());
        Attempt.attempt("max of nulls", () -> Stream.of("b", null, "a").max(Comparator.nullsFirst(Comparator.<String>naturalOrder())));
        Attempt.attempt("sorted nullsLast reversed", () -> Stream.of("b", null, "a", null, "c").sorted(Comparator.nullsLast(Comparator.<String>reverseOrder())).collect(Collectors.toList()));
        Attempt.quiet("naturalOrder with null", () -> Stream.of("b", null, "a").sorted(Comparator.naturalOrder()).collect(Collectors.toList()));
        Attempt.attempt("iterate limit 0", () -> Stream.iterate(1, x -> x * 2).limit(0).count());
        Attempt.attempt("generate limit", () -> Stream.generate(new Supplier<Integer>() { int n; public Integer get() { return n++; } }).limit(4).collect(Collectors.toList()));
        Attempt.attempt("limit negative", () -> Stream.of(1).limit(-1));
        Attempt.attempt("skip negative", () -> IntStream.of(1).skip(-2));
        Attempt.attempt("range reversed", () -> IntStream.range(5, 1).count() + " " + IntStream.rangeClosed(5, 5).count() + " " + LongStream.rangeClosed(Long.MAX_VALUE - 1, Long.MAX_VALUE).count());
        Attempt.attempt("peek order", () -> { List<String> seen = new ArrayList<>(); Stream.of("x", "y", "z").peek(s -> seen.add("p" + s)).map(String::toUpperCase).peek(s -> seen.add("q" + s)).filter(s -> !s.equals("Y")).forEach(s -> seen.add("f" + s)); return seen; });
        Attempt.attempt("sorted stability", () -> Stream.of("bb", "a", "cc", "d", "ee", "f").sorted(Comparator.comparingInt(String::length)).collect(Collectors.toList()));
        Attempt.attempt("toArray wrong type", () -> Stream.of("a", 1).toArray(String[]::new));
        Attempt.attempt("toArray int[]", () -> Arrays.toString(IntStream.rangeClosed(1, 4).map(i -> i * i).toArray()));
        Attempt.attempt("array ctor 2d", () -> { IntFunction<String[][]> f = String[][]::new; String[][] a = f.apply(3); return a.length + " " + a[0]; });
        Attempt.attempt("int[]::new", () -> { IntFunction<int[]> f = int[]::new; return f.apply(4).length; });
        Attempt.attempt("reuse stream", () -> { Stream<Integer> s = Stream.of(1, 2); s.count(); return s.count(); });
        Attempt.attempt("iterator remove", () -> { Iterator<Integer> it = Stream.of(1, 2).iterator(); it.next(); it.remove(); return "removed"; });
        Attempt.attempt("Optional chain", () -> Optional.of("  key=value ").map(String::trim).filter(s -> s.contains("=")).map(s -> s.split("=")[1]).flatMap(v -> v.isEmpty() ? Optional.empty() : Optional.of(v.length())));
        Attempt.attempt("Optional orElseThrow", () -> Optional.empty().orElseThrow(() -> new NoSuchElementException("no config")));
        Attempt.attempt("Optional get", () -> Optional.empty().get());
        Attempt.attempt("Optional of null", () -> Optional.of(null));
        Attempt.attempt("OptionalInt", () -> OptionalInt.of(5) + " " + OptionalInt.empty() + " " + OptionalLong.of(-1) + " " + OptionalDouble.of(0.5) + " " + OptionalDouble.empty().orElse(-1));
        Attempt.attempt("OptionalInt getAsInt empty", () -> OptionalInt.empty().getAsInt());
        Attempt.attempt("requireNonNull supplier", () -> Objects.requireNonNull(null, () -> "built " + 42));
        Attempt.attempt("toMap null key", () -> Stream.of("a", null).collect(Collectors.toMap(k -> k, k -> 1, Integer::sum)));
        Attempt.attempt("groupingBy null key", () -> Stream.of("a", null).collect(Collectors.groupingBy(k -> k)));
        Attempt.attempt("flatMap null stream", () -> Stream.of(1, 2).flatMap(i -> i == 1 ? null : Stream.of(i, i)).collect(Collectors.toList()));

        // functional composition
        Function<Integer, Function<Integer, Function<Integer, Integer>>> curried = a -> b -> c -> a * 100 + b * 10 + c;
        System.out.println("curried " + curried.apply(1).apply(2).apply(3));
        BiFunction<Integer, Integer, Integer> uncurried = (a, b) -> curried.apply(a).apply(b).apply(0);
        System.out.println("andThen " + uncurried.andThen(x -> x / 10).apply(4, 5));
        Function<Integer, Integer> inc = x -> x + 1, dbl = x -> x * 2;
        System.out.println("compose " + inc.compose(dbl).apply(5) + " andThen " + inc.andThen(dbl).apply(5) + " identity " + Function.<Integer>identity().andThen(inc).apply(0));
        UnaryOperator<String> up = String::toUpperCase;
        System.out.println("unary identity " + UnaryOperator.identity().apply("same") + " " + up.andThen(s -> s + "!").apply("hi"));
        BinaryOperator<String> longer = BinaryOperator.maxBy(Comparator.comparingInt(String::length));
        System.out.println("maxBy tie " + longer.apply("ab", "cd") + " minBy " + BinaryOperator.<Integer>minBy(Comparator.reverseOrder()).apply(3, 7));
        Predicate<String> empty = String::isEmpty;
        System.out.println("predicates " + Stream.of("", "a", "ab").filter(empty.negate().and(s -> s.length() < 2).or(Predicate.isEqual("ab"))).collect(Collectors.toList()));
        System.out.println("fib(90) " + fib(90) + " memo " + FIB.size());
        Map<Integer, Long> memo = new HashMap<>();
        Function<Integer, Long>[] f = new Function[1];
        f[0] = n -> n < 2 ? (long) n : memo.containsKey(n) ? memo.get(n) : store(memo, n, f[0].apply(n - 1) + f[0].apply(n - 2));
        System.out.println("lambda fib(80) " + f[0].apply(80));
        System.out.println("ops " + OPS.entrySet().stream().map(e -> e.getKey() + "=" + e.getValue().applyAsInt(3, 4)).collect(Collectors.joining(" ")));

        // primitive specialisations
        ToLongBiFunction<String, Integer> weight = (s, n) -> (long) s.length() * n;
        ObjIntConsumer<StringBuilder> repeat = (sb, n) -> { for (int i = 0; i < n; i++) sb.append('*'); };
        StringBuilder stars = new StringBuilder(); repeat.accept(stars, 3);
        IntToDoubleFunction half = i -> i / 2.0;
        DoubleToIntFunction floor = d -> (int) Math.floor(d);
        LongBinaryOperator gcd = (a, b) -> { while (b != 0) { long t = a % b; a = b; b = t; } return a; };
        BooleanSupplier yes = () -> true;
        System.out.println("primitive " + weight.applyAsLong("abc", 7) + " " + stars + " " + half.applyAsDouble(5) + " " + floor.applyAsInt(-2.5)
                + " " + LongStream.of(84, 126, 210).reduce(gcd).getAsLong() + " " + yes.getAsBoolean()
                + " " + IntStream.of(3, 1, 2).boxed().mapToInt(Integer::intValue).map(IntUnaryOperator.identity().andThen(x -> -x)::applyAsInt).sum());

        // member references of every kind
        Ring ring = new Ring(2, 1);
        System.out.println("super::area " + String.format("%.4f", ring.outerArea().getAsDouble()) + " area " + String.format("%.4f", ring.area()));
        System.out.println("describer " + ring.describer().get());
        List<Shape> shapes = Arrays.asList(new Circle(1.5), ring, new Circle(0.5));
        System.out.println("byArea " + shapes.stream().sorted(ring.byArea().reversed()).collect(Collectors.toList()));
        Main outer = new Main("host");
        Function<String, Main.Badge> badges = outer.new Badge("x").greeter().andThen(s -> outer.new Badge(s));
        System.out.println("inner " + badges.apply("guest").text);
        BiFunction<Main, String, Main.Badge> innerCtor = (m, s) -> m.new Badge(s);
        System.out.println("inner ctor " + Stream.of("a", "b").map(s -> innerCtor.apply(new Main("m" + s), s).text).collect(Collectors.toList()));
        Function<String, Main> ctor = Main::new;
        System.out.println("ctor ref " + ctor.andThen(m -> m.greet("you")).apply("me"));
        BiFunction<String, Object[], String> varargs = Main::joinAll;
        Function<String, String> varargsOne = s -> joinAll("-", s, s.length());
        System.out.println("varargs " + varargs.apply("+", new Object[] {1, 2, 3}) + " " + varargsOne.apply("abc"));
        Supplier<String> noArgs = String::new;
        System.out.println("String::new '" + noArgs.get() + "'");

        // serializable lambdas and references
        Runnable r = (Runnable & Serializable) () -> System.out.println("serialized runnable ran");
        roundTrip(r).run();
        int base = 40;
        IntUnaryOperator addBase = (IntUnaryOperator & Serializable) x -> x + base;
        System.out.println("captured after round trip " + roundTrip(addBase).applyAsInt(2));
        @SuppressWarnings("unchecked")
        Comparator<String> cmp = (Comparator<String> & Serializable) String::compareToIgnoreCase;
        System.out.println("ref after round trip " + roundTrip(cmp).compare("ABC", "abd"));
        Comparator<String> lib = Comparator.comparing(String::length);
        Attempt.quiet("non-serializable comparator", () -> roundTrip(lib));
        Function<String, Integer> plain = String::length;
        Attempt.quiet("plain lambda", () -> roundTrip(plain));

        // sources: readers, patterns, strings
        BufferedReader reader = new BufferedReader(new StringReader("alpha\n\nbeta\r\ngamma"));
        System.out.println("lines " + reader.lines().map(s -> "<" + s + ">").collect(Collectors.joining()));
        System.out.println("splitAsStream " + Pattern.compile(",\\s*").splitAsStream(",a, b,,c,,").map(s -> "[" + s + "]").collect(Collectors.joining()));
        System.out.println("chars " + "hello".chars().mapToObj(c -> String.valueOf((char) c)).collect(Collectors.groupingBy(Function.identity(), TreeMap::new, Collectors.counting())));
        System.out.println("codePoints " + "a\uD83D\uDE00b".codePoints().mapToObj(Integer::toHexString).collect(Collectors.toList()));
        ConcurrentMap<Integer, List<String>> conc = Stream.of("one", "two", "three", "four").collect(Collectors.groupingByConcurrent(String::length));
        System.out.println("groupingByConcurrent " + new TreeMap<>(conc).keySet() + " " + conc.get(3).stream().sorted().collect(Collectors.toList()));
        try (Stream<String> s = Stream.of("x").onClose(() -> System.out.println("closed 1")).onClose(() -> System.out.println("closed 2"))) {
            System.out.println("in try " + s.count());
        }
        Attempt.attempt("onClose throws", () -> {
            Stream<String> s = Stream.of("x").onClose(() -> { throw new IllegalStateException("first"); }).onClose(() -> { throw new IllegalArgumentException("second"); });
            try { s.close(); } catch (IllegalStateException e) { return e.getMessage() + " suppressed " + Arrays.toString(e.getSuppressed()); }
            return "no exception";
        });
        Spliterator<Integer> sp = IntStream.range(0, 1000).boxed().collect(Collectors.toList()).spliterator();
        Spliterator<Integer> prefix = sp.trySplit();
        System.out.println("trySplit " + prefix.estimateSize() + " + " + sp.estimateSize());
        Spliterator<Integer> unknown = Spliterators.spliteratorUnknownSize(Arrays.asList(1, 2, 3).iterator(), Spliterator.ORDERED);
        System.out.println("unknown size " + unknown.estimateSize() + " exact " + unknown.getExactSizeIfKnown());
        Map.Entry<String, Integer> best = Stream.of(new AbstractMap.SimpleEntry<>("a", 3), new AbstractMap.SimpleEntry<>("b", 5), new AbstractMap.SimpleEntry<>("c", 5))
                .max(Map.Entry.<String, Integer>comparingByValue().thenComparing(Map.Entry.comparingByKey(Comparator.reverseOrder()))).get();
        System.out.println("best entry " + best);
        LinkedHashMap<String, Integer> lru = new LinkedHashMap<String, Integer>(16, 0.75f, true) {
            protected boolean removeEldestEntry(Map.Entry<String, Integer> e) { return size() > 3; }
        };
        Stream.of("a", "b", "c").forEach(k -> lru.put(k, k.length()));
        lru.get("a"); lru.computeIfAbsent("d", String::length); lru.merge("b", 5, Integer::sum); lru.putIfAbsent("c", 9);
        System.out.println("lru " + lru);
        lru.replaceAll((k, v) -> v * 10);
        System.out.println("lru replaced " + lru + " getOrDefault " + lru.getOrDefault("zz", -1));
    }

    static long store(Map<Integer, Long> memo, int n, long v) { memo.put(n, v); return v; }
}
