import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A geometry and query toolkit: enum constants carrying operators, switches over enums inside lambdas,
// self-bounded generic hierarchies with default methods chosen through Iface.super, a fluent query
// builder over wildcards, generic helpers returning lambdas, and parallel pipelines whose results are
// fixed by the encounter order.
final class Shapes {
    enum Op implements IntBinaryOperator {
        ADD("+") { public int applyAsInt(int a, int b) { return a + b; } },
        SUB("-") { public int applyAsInt(int a, int b) { return a - b; } },
        MUL("*", (a, b) -> a * b),
        POW("^", (a, b) -> { int r = 1; for (int i = 0; i < b; i++) r *= a; return r; });
        final String sym; final IntBinaryOperator impl;
        Op(String sym) { this(sym, null); }
        Op(String sym, IntBinaryOperator impl) { this.sym = sym; this.impl = impl; }
        public int applyAsInt(int a, int b) { return impl.applyAsInt(a, b); }
        static final Map<String, Op> BY_SYM = Arrays.stream(values()).collect(Collectors.toMap(o -> o.sym, Function.identity(), (a, b) -> a, LinkedHashMap::new));
    }
    enum Level { LOW, MID, HIGH }

    interface Shape { double area(); default String describe() { return kind() + String.format("[%.2f]", area()); } String kind(); }
    interface Scalable<T extends Scalable<T>> { T scale(double f); }
    static abstract class Base<T extends Base<T>> implements Shape, Scalable<T>, Comparable<Shape> {
        public int compareTo(Shape o) { return Double.compare(area(), o.area()); }
    }
    static final class Circle extends Base<Circle> {
        final double r; Circle(double r) { this.r = r; }
        public double area() { return Math.PI * r * r; } public String kind() { return "circle"; }
        public Circle scale(double f) { return new Circle(r * f); }
    }
    interface Boxed extends Shape { default String describe() { return "R:" + Shape.super.describe(); } }
    static final class Rect extends Base<Rect> implements Boxed {
        final double w, h; Rect(double w, double h) { this.w = w; this.h = h; }
        public double area() { return w * h; } public String kind() { return "rect"; }
        public String describe() { return Boxed.super.describe(); }
        public Rect scale(double f) { return new Rect(w * f, h * f); }
    }

    static final class Query<T> {
        private final List<Predicate<? super T>> filters = new ArrayList<>();
        private Comparator<? super T> order = (a, b) -> 0;
        private int limit = Integer.MAX_VALUE;
        static <T> Query<T> from(Class<T> c) { return new Query<>(); }
        Query<T> where(Predicate<? super T> p) { filters.add(p); return this; }
        <U extends Comparable<? super U>> Query<T> orderBy(Function<? super T, ? extends U> key) { order = Comparator.comparing(key); return this; }
        Query<T> thenBy(Comparator<? super T> c) { Comparator<? super T> o = order; order = (a, b) -> { int r = o.compare(a, b); return r != 0 ? r : c.compare(a, b); }; return this; }
        Query<T> limit(int n) { limit = n; return this; }
        <R> List<R> select(Function<? super T, ? extends R> f, Collection<? extends T> src) {
            return src.stream().filter(filters.stream().<Predicate<? super T>>map(p -> p).reduce(x -> true, (a, b) -> x -> a.test(x) && b.test(x))::test)
                .sorted(order).limit(limit).map(f).collect(Collectors.toList());
        }
    }

    static <A, B, C> Function<A, C> compose2(Function<? super A, ? extends B> f, Function<? super B, ? extends C> g) { return a -> g.apply(f.apply(a)); }
    static <T, R> Function<T, R> memo(Function<T, R> f) { Map<T, R> cache = new HashMap<>(); return t -> cache.computeIfAbsent(t, f); }
    static <T> Predicate<T> not(Predicate<T> p) { return p.negate(); }
    static <K, V extends Comparable<? super V>> List<K> topKeys(Map<K, V> m, int n) {
        return m.entrySet().stream().sorted(Map.Entry.<K, V>comparingByValue().reversed()).limit(n).map(Map.Entry::getKey).collect(Collectors.toList());
    }

    static void run() {
        System.out.println("ops " + Op.BY_SYM.keySet() + " " + Arrays.stream(Op.values()).map(o -> o + "=" + o.applyAsInt(3, 4)).collect(Collectors.joining(",")) + " " + Op.ADD.getClass().getSuperclass().getSimpleName() + " " + Op.MUL.getDeclaringClass().getSimpleName());
        IntBinaryOperator chain = Op.BY_SYM.values().stream().map(o -> (IntBinaryOperator) o).reduce((f, g) -> (a, b) -> g.applyAsInt(f.applyAsInt(a, b), b)).get();
        System.out.println("chain " + chain.applyAsInt(2, 3));
        Function<Level, String> sw = l -> { switch (l) { case LOW: return "l"; case HIGH: return "h"; default: return "m"; } };
        System.out.println("enum switch " + Arrays.stream(Level.values()).map(sw).collect(Collectors.joining()) + " " + EnumSet.allOf(Level.class).stream().filter(l -> l.compareTo(Level.MID) >= 0).collect(Collectors.toCollection(() -> EnumSet.noneOf(Level.class))));
        Map<Level, List<Integer>> byLevel = IntStream.rangeClosed(1, 10).boxed().collect(Collectors.groupingBy(i -> i < 4 ? Level.LOW : i < 8 ? Level.MID : Level.HIGH, () -> new EnumMap<>(Level.class), Collectors.toList()));
        System.out.println("enummap " + byLevel);

        List<Base<?>> shapes = Arrays.asList(new Circle(1), new Rect(2, 3), new Circle(0.5), new Rect(1, 1));
        System.out.println("shapes " + shapes.stream().sorted().map(Shape::describe).collect(Collectors.toList()));
        List<Scalable<?>> scaled = shapes.stream().map(s -> s.scale(2)).collect(Collectors.toList());
        System.out.println("scaled " + scaled.stream().map(s -> ((Shape) s).describe()).collect(Collectors.joining(" ")));
        Function<Circle, Circle> grow = c -> c.scale(3);
        Function<Circle, String> desc = compose2(grow, Shape::describe);
        System.out.println("compose2 " + desc.apply(new Circle(1)) + " " + Collections.max(shapes).kind() + " " + Collections.min(shapes, Comparator.comparing(Shape::kind).thenComparing(Comparator.comparingDouble(Shape::area).reversed())).describe());

        List<String> words = Arrays.asList("delta", "alpha", "charlie", "bravo", "echo", "alpha", "foxtrot", "golf");
        System.out.println("query " + Query.from(String.class).where(w -> w.length() > 4).where(not(w -> w.startsWith("f"))).orderBy(String::length).thenBy(Comparator.reverseOrder()).limit(4).select(String::toUpperCase, words));
        int[] calls = {0};
        Function<Integer, Long> slowSquare = memo(i -> { calls[0]++; return (long) i * i; });
        System.out.println("memo " + Stream.of(3, 4, 3, 3, 4, 5).map(slowSquare).collect(Collectors.toList()) + " calls " + calls[0]);
        Map<String, Integer> freq = words.stream().collect(Collectors.toMap(w -> w, w -> 1, Integer::sum, TreeMap::new));
        System.out.println("top " + topKeys(freq, 2) + " " + freq);

        // parallel results that must be deterministic
        List<Integer> nums = IntStream.rangeClosed(1, 2000).boxed().collect(Collectors.toList());
        System.out.println("parallel sum " + nums.parallelStream().reduce(0, Integer::sum) + " " + nums.parallelStream().mapToLong(i -> (long) i * i).sum()
            + " " + nums.parallelStream().reduce(new StringBuilder(), (sb, i) -> i % 500 == 0 ? new StringBuilder(sb).append(i).append(';') : sb, (a, b) -> new StringBuilder(a).append(b)));
        System.out.println("parallel collect " + nums.parallelStream().filter(i -> i % 250 == 0).collect(Collectors.toList()) + " " + nums.parallelStream().map(i -> i % 7).distinct().collect(Collectors.toList())
            + " " + nums.parallelStream().map(i -> i % 5).collect(Collectors.toCollection(TreeSet::new)) + " " + nums.parallelStream().collect(Collectors.groupingBy(i -> i % 3, TreeMap::new, Collectors.summingInt(i -> i))));
        System.out.println("parallel join " + nums.parallelStream().filter(i -> i > 1990).map(String::valueOf).collect(Collectors.joining("|", "{", "}"))
            + " " + nums.parallelStream().unordered().filter(i -> i % 1000 == 0).collect(Collectors.toSet())
            + " " + nums.parallelStream().sorted(Comparator.reverseOrder()).limit(3).collect(Collectors.toList())
            + " " + nums.parallelStream().collect(StringBuilder::new, (sb, i) -> { if (i % 400 == 0) sb.append(i).append(','); }, StringBuilder::append));
        System.out.println("parallel toArray " + Arrays.toString(nums.parallelStream().filter(i -> i % 333 == 0).toArray(Integer[]::new)) + " " + Arrays.toString(IntStream.range(0, 2000).parallel().filter(i -> i % 444 == 0).toArray())
            + " " + nums.parallelStream().min(Comparator.naturalOrder()).get() + " " + nums.parallelStream().count() + " " + nums.parallelStream().anyMatch(i -> i == 1999) + " " + nums.parallelStream().allMatch(i -> i > 0));
        List<String> recs = Arrays.asList("b:1", "a:2", "b:3", "a:4", "c:5", "b:6", "a:7");
        System.out.println("stable " + recs.stream().sorted(Comparator.comparing(s -> s.charAt(0))).collect(Collectors.toList()) + " " + recs.parallelStream().sorted(Comparator.comparing(s -> s.charAt(0))).collect(Collectors.toList()));
        System.out.println("forEachOrdered " + nums.parallelStream().filter(i -> i % 300 == 0).map(String::valueOf).reduce("", String::concat) + " " + IntStream.range(0, 10).parallel().mapToObj(Integer::toString).collect(Collectors.joining()));
        StringBuilder fo = new StringBuilder();
        nums.parallelStream().filter(i -> i % 450 == 0).forEachOrdered(i -> fo.append(i).append(' '));
        System.out.println("ordered " + fo);
        System.out.println("iterate parallel " + Stream.iterate(1, i -> i * 2).limit(10).parallel().reduce(0, Integer::sum) + " " + IntStream.iterate(0, i -> i + 3).limit(40).parallel().skip(5).limit(4).boxed().collect(Collectors.toList()));
        System.out.println("flatMap " + Stream.of("a,b", "", "c").flatMap(s -> s.isEmpty() ? Stream.empty() : Arrays.stream(s.split(","))).collect(Collectors.toList())
            + " " + IntStream.range(1, 4).flatMap(i -> IntStream.range(0, i)).boxed().collect(Collectors.toList())
            + " " + Stream.of(Arrays.asList(1, 2), Arrays.asList(3)).flatMapToInt(l -> l.stream().mapToInt(Integer::intValue)).sum()
            + " " + Stream.of(Optional.of(1), Optional.<Integer>empty(), Optional.of(3)).filter(Optional::isPresent).map(Optional::get).collect(Collectors.toList()));
        System.out.println("mapToObj " + IntStream.rangeClosed(1, 5).mapToObj(i -> new String(new char[i]).replace('\0', '*')).collect(Collectors.joining("/"))
            + " " + LongStream.rangeClosed(1, 20).reduce(1, (a, b) -> a * b) + " " + DoubleStream.iterate(1, d -> d / 2).limit(5).sum() + " " + IntStream.of(3, 1, 2).sorted().mapToObj(Integer::toString).collect(Collectors.joining())
            + " " + IntStream.range(0, 5).asLongStream().map(l -> l << 40).max().getAsLong() + " " + IntStream.range(0, 3).asDoubleStream().boxed().collect(Collectors.toList()) + " " + IntStream.rangeClosed(5, 1).count() + " " + IntStream.rangeClosed(Integer.MAX_VALUE - 1, Integer.MAX_VALUE).count());
        System.out.println("collect sb " + Stream.of("x", "y", "z").collect(StringBuilder::new, StringBuilder::append, StringBuilder::append) + " " + Stream.of(1, 2, 3).reduce(10, (a, b) -> a + b, (a, b) -> a + b)
            + " " + Arrays.stream(new int[] {5, 6, 7, 8, 9}, 1, 4).sum() + " " + Arrays.stream(new String[] {"p", "q", "r"}, 1, 3).collect(Collectors.toList()) + " " + Stream.of(new String[] {"m", "n"}).count()
            + " " + Arrays.stream(new double[] {1.5, 2.5}).map(Math::floor).sum() + " " + Arrays.stream(new long[] {1, 2}).mapToObj(Long::toHexString).collect(Collectors.joining()));
    }
}
