import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Lambdas and method references as the language adapts them: serializable lambdas, boxing and
// widening between the functional method and the implementation, varargs, array constructors,
// generic references, default-method diamonds and recursion through functional interfaces.
public class Main {
    interface Greeter { String greet(String who); }

    static byte[] serialize(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) { out.writeObject(o); }
        return bytes.toByteArray();
    }

    @SuppressWarnings("unchecked")
    static <T> T copy(T o) throws IOException, ClassNotFoundException {
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(serialize(o)))) {
            return (T) in.readObject();
        }
    }

    static String shout(String s) { return s.toUpperCase() + "!"; }

    static long widen(long x) { return x * 3; }
    static double widenDouble(double d) { return d / 4; }
    static Integer boxed(Integer i) { return i == null ? -1 : i + 1; }
    static int unboxed(int i) { return i * i; }
    static String join(String sep, Object... parts) {
        return parts.length + ":" + Arrays.stream(parts).map(String::valueOf).collect(Collectors.joining(sep));
    }
    static int count(int... xs) { return xs.length; }

    static <T extends Comparable<? super T>> T maxOf(Collection<? extends T> xs) { return Collections.max(xs); }
    static <A, B> List<B> mapAll(List<A> xs, Function<? super A, ? extends B> f) {
        List<B> out = new ArrayList<>();
        for (A a : xs) out.add(f.apply(a));
        return out;
    }

    interface Left { default String who() { return "left"; } }
    interface Right { default String who() { return "right"; } }
    interface Base { default String who() { return "base"; } }
    interface Middle1 extends Base { }
    interface Middle2 extends Base { default String who() { return "middle2>" + Base.super.who(); } }
    static class Both implements Left, Right {
        public String who() { return Left.super.who() + "+" + Right.super.who(); }
        Supplier<String> viaLambda() { return () -> Right.super.who() + "/lambda"; }
        Supplier<String> viaReference() { return Left.super::who; }
    }
    static class Diamond implements Middle1, Middle2 { }

    interface Shape { double area(); default String describe() { return getClass().getSimpleName() + " " + area(); } }

    static class Counter implements Serializable {
        int n;
        Counter(int n) { this.n = n; }
        int next() { return ++n; }
    }

    static Function<Integer, Long> factorial;
    static final Map<Integer, Long> memo = new HashMap<>();
    static long fib(int n) {
        if (n < 2) return n;
        Long known = memo.get(n);
        if (known != null) return known;
        long v = fib(n - 1) + fib(n - 2);
        memo.put(n, v);
        return v;
    }

    interface SelfApply<T> extends Function<SelfApply<T>, T> { }

    public static void main(String[] args) throws Exception {
        // Serializable lambdas: cast to an intersection with Serializable, copied, called.
        String suffix = "?";
        Greeter g = (Greeter & Serializable) who -> "hello " + who + suffix;
        Greeter gc = copy(g);
        System.out.println(gc.greet("copy") + " " + (gc instanceof Serializable) + " " + (gc != g));
        Function<String, String> ref = (Function<String, String> & Serializable) Main::shout;
        System.out.println(copy(ref).apply("ref"));
        Counter counter = new Counter(5);
        IntSupplier bound = (IntSupplier & Serializable) counter::next;
        IntSupplier boundCopy = copy(bound);
        System.out.println(boundCopy.getAsInt() + " " + boundCopy.getAsInt() + " original " + counter.n);
        Comparator<String> cmp = (Comparator<String> & Serializable) (a, b) -> b.compareTo(a);
        List<String> names = new ArrayList<>(Arrays.asList("b", "c", "a"));
        names.sort(copy(cmp));
        System.out.println(names);
        Comparator<String> combined = Comparator.comparing(String::length, Comparator.reverseOrder());
        try {
            copy(combined);
            System.out.println("combined copied");
        } catch (NotSerializableException e) {
            System.out.println("not serializable: " + e.getMessage().startsWith("Main$$Lambda"));
        }
        Runnable plain = () -> System.out.println("plain");
        try { serialize(plain); System.out.println("plain serialized"); }
        catch (NotSerializableException e) { System.out.println("plain lambda not serializable"); }
        Supplier<List<String>> ctor = (Supplier<List<String>> & Serializable) ArrayList::new;
        List<String> fresh = copy(ctor).get();
        fresh.add("x");
        System.out.println(fresh + " " + fresh.getClass().getSimpleName());
        Function<Integer, int[]> arrays = (Function<Integer, int[]> & Serializable) int[]::new;
        System.out.println(copy(arrays).apply(3).length);
        BiFunction<Integer, Integer, Integer> twoCaptures;
        int a = 7; long b = 11;
        twoCaptures = (BiFunction<Integer, Integer, Integer> & Serializable) (x, y) -> (int) (x * a + y * b);
        System.out.println(copy(copy(twoCaptures)).apply(2, 3));

        // Boxing, unboxing and widening between the interface and the implementation.
        IntToLongFunction w = Main::widen;
        System.out.println(w.applyAsLong(Integer.MAX_VALUE));
        IntToDoubleFunction wd = Main::widenDouble;
        System.out.println(wd.applyAsDouble(7));
        Function<Integer, Integer> boxedRef = Main::boxed;
        System.out.println(boxedRef.apply(null) + " " + boxedRef.apply(41));
        IntUnaryOperator boxing = Main::boxed;
        System.out.println(boxing.applyAsInt(9));
        Function<Integer, Integer> unboxing = Main::unboxed;
        System.out.println(unboxing.apply(12));
        try { unboxing.apply(null); } catch (NullPointerException e) { System.out.println("unboxing null: NPE"); }
        ToLongFunction<Short> shortToLong = s -> s;
        System.out.println(shortToLong.applyAsLong((short) -3));
        Function<Character, Integer> charCode = c -> c + 0;
        System.out.println(charCode.apply('A'));
        ToDoubleFunction<Long> longToDouble = Long::doubleValue;
        System.out.println(longToDouble.applyAsDouble(1L << 53 | 1));
        Supplier<Object> boxedLong = () -> 5L;
        System.out.println(boxedLong.get().getClass().getSimpleName());
        DoubleSupplier fromFloat = () -> 0.1f;
        System.out.println(fromFloat.getAsDouble());
        Function<Byte, Object> byteRef = Byte::intValue;
        System.out.println(byteRef.apply((byte) -128).getClass().getSimpleName());
        LongBinaryOperator maxL = Math::max;
        System.out.println(maxL.applyAsLong(Long.MIN_VALUE, -1));
        BinaryOperator<Integer> sum = Integer::sum;
        System.out.println(sum.apply(1000, 24));
        Predicate<String> isEmpty = String::isEmpty;
        System.out.println(isEmpty.negate().test("") + " " + isEmpty.or(s -> s.startsWith("z")).test("zz"));
        Comparator<Integer> natural = Integer::compare;
        System.out.println(natural.compare(3, 3) + " " + natural.compare(-5, 4));
        ObjIntConsumer<StringBuilder> appender = StringBuilder::append;
        StringBuilder sb = new StringBuilder();
        appender.accept(sb, 42);
        appender.accept(sb, 'c');
        System.out.println(sb);

        // Varargs adaptation.
        BiFunction<String, Object, String> oneArg = Main::join;
        System.out.println(oneArg.apply(",", "solo"));
        Function<String, String> noArgs = Main::join;
        System.out.println(noArgs.apply("-"));
        BiFunction<String, Object[], String> arrayArg = Main::join;
        System.out.println(arrayArg.apply("+", new Object[]{1, 2, 3}));
        IntBinaryOperator twoInts = Main::count;
        System.out.println(twoInts.applyAsInt(5, 6));
        Function<Object[], List<Object>> asList = Arrays::asList;
        System.out.println(asList.apply(new Object[]{"p", "q"}));
        Function<String, List<String>> asListOne = Arrays::asList;
        System.out.println(asListOne.apply("only"));
        BiFunction<String, Object[], String> format = String::format;
        System.out.println(format.apply("%s=%d", new Object[]{"k", 4}));
        Function<String, String> format0 = String::format;
        System.out.println(format0.apply("100%%"));

        // Array constructor references.
        IntFunction<int[]> ints = int[]::new;
        IntFunction<String[][]> grid = String[][]::new;
        String[][] g2 = grid.apply(2);
        System.out.println(ints.apply(4).length + " " + g2.length + " " + g2[0] + " " + g2.getClass().getSimpleName());
        String[] words = Stream.of("x", "y", "z").toArray(String[]::new);
        System.out.println(words.getClass().getSimpleName() + Arrays.toString(words));
        Integer[][] nested = IntStream.range(0, 3).mapToObj(i -> new Integer[]{i, i * i}).toArray(Integer[][]::new);
        System.out.println(Arrays.deepToString(nested));
        try { ints.apply(-1); } catch (NegativeArraySizeException e) { System.out.println("negative: " + e.getClass().getSimpleName()); }
        try {
            Object[] wrong = Stream.of(1, 2).toArray(String[]::new);
            System.out.println(wrong.length);
        } catch (ArrayStoreException e) { System.out.println("array store: " + e.getClass().getSimpleName()); }

        // Generic method references.
        Function<List<String>, String> maxString = Main::maxOf;
        System.out.println(maxString.apply(Arrays.asList("pear", "apple", "zucchini", "fig")));
        BiFunction<List<Integer>, Function<Integer, String>, List<String>> mapper = Main::mapAll;
        System.out.println(mapper.apply(Arrays.asList(1, 2, 3), Integer::toBinaryString));
        Function<Integer, List<Integer>> single = Collections::<Integer>singletonList;
        System.out.println(single.apply(8));
        Supplier<Map<String, List<Integer>>> mapMaker = TreeMap<String, List<Integer>>::new;
        Map<String, List<Integer>> tm = mapMaker.get();
        tm.computeIfAbsent("k", k -> new ArrayList<>()).add(1);
        System.out.println(tm + " " + tm.getClass().getSimpleName());
        Function<String, Optional<String>> opt = Optional::of;
        System.out.println(opt.andThen(o -> o.map(String::length)).apply("seven"));

        // Default methods: diamonds, Interface.super, through lambdas and references.
        Both both = new Both();
        System.out.println(both.who() + " | " + both.viaLambda().get() + " | " + both.viaReference().get());
        System.out.println(new Diamond().who());
        Shape unit = () -> 1.5;
        System.out.println(unit.describe().startsWith("Main$$Lambda") + " " + unit.area());
        Function<Integer, Integer> inc = x -> x + 1;
        System.out.println(inc.andThen(x -> x * 10).compose((Integer x) -> x - 3).apply(5) + " " + Function.<Integer>identity().apply(9));

        // Recursion through functional interfaces.
        factorial = n -> n <= 1 ? 1L : n * factorial.apply(n - 1);
        System.out.println(factorial.apply(20));
        IntFunction<Long> fibRef = Main::fib;
        System.out.println(fibRef.apply(90));
        SelfApply<Function<Integer, Integer>> gcdMaker = self -> x -> x;
        System.out.println(gcdMaker.apply(gcdMaker).apply(3));
        BiFunction<BiFunction, Integer, Integer>[] holder = new BiFunction[1];
        holder[0] = (f, n) -> n == 0 ? 0 : n + (Integer) f.apply(f, n - 1);
        System.out.println(holder[0].apply(holder[0], 100));
        Map<Integer, Long> ways = new HashMap<>();
        Function<Integer, Long>[] stairs = new Function[1];
        stairs[0] = n -> {
            if (n <= 1) return 1L;
            Long c = ways.get(n);
            if (c != null) return c;
            long v = stairs[0].apply(n - 1) + stairs[0].apply(n - 2) + (n >= 3 ? stairs[0].apply(n - 3) : 0L);
            ways.put(n, v);
            return v;
        };
        System.out.println(stairs[0].apply(40));
        UnaryOperator<String> reverse = new UnaryOperator<String>() {
            public String apply(String s) { return s.length() <= 1 ? s : apply(s.substring(1)) + s.charAt(0); }
        };
        System.out.println(reverse.apply("recursion"));
        Runnable deep = new Runnable() {
            int depth;
            public void run() { if (++depth < 200) { Runnable again = this::run; again.run(); } }
        };
        deep.run();
        System.out.println("deep done");
    }
}
