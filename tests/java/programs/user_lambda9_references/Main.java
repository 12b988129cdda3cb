import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    // varargs and boxing/widening adaptation targets
    static String join(String... parts) { return parts.length + ":" + String.join("/", parts); }
    static String widen(long l) { return "long " + l; }
    static String widenD(double d) { return "double " + d; }
    static String boxed(Integer i) { return "Integer " + i; }
    static String objectArg(Object o) { return "Object " + o + " " + o.getClass().getSimpleName(); }
    static int unboxSum(int a, int b) { return a + b; }
    static long counter;
    static long next() { return ++counter; }

    interface Shape { double area(); default String describe(Function<Double, String> fmt) { return fmt.apply(area()); } }
    static class Base {
        String name() { return "base"; }
        String greet(String who) { return "hello " + who + " from " + name(); }
    }
    static class Derived extends Base {
        @Override String name() { return "derived"; }
        @Override String greet(String who) { return "hi " + who; }
        Function<String, String> superGreet() { return super::greet; }
        Function<String, String> thisGreet() { return this::greet; }
        Supplier<String> superName() { return super::name; }
    }
    interface Named { default String who() { return "Named"; } }
    interface Titled { default String who() { return "Titled"; } }
    static class Person implements Named, Titled {
        public String who() { return "Person"; }
        Supplier<String> named() { return Named.super::who; }
        Supplier<String> titled() { return Titled.super::who; }
    }

    static class Point {
        final int x, y;
        Point() { this(0, 0); }
        Point(int x) { this(x, x); }
        Point(int x, int y) { this.x = x; this.y = y; }
        public String toString() { return "(" + x + "," + y + ")"; }
    }
    static class Outer {
        final String tag;
        Outer(String tag) { this.tag = tag; }
        class Inner { final int n; Inner(int n) { this.n = n; } public String toString() { return tag + "#" + n; } }
        IntFunction<Inner> innerMaker() { return Inner::new; }
    }

    @FunctionalInterface interface TriFunction<A, B, C, R> { R apply(A a, B b, C c); }
    interface IntToLong { long apply(int i); }
    interface ObjIntToObj { Object apply(String s, int i); }

    public static void main(String[] args) throws Exception {
        // static refs with varargs
        Supplier<String> none = Main::join;
        Function<String, String> one = Main::join;
        BiFunction<String, String, String> two = Main::join;
        TriFunction<String, String, String, String> three = Main::join;
        Function<String[], String> arr = Main::join;
        System.out.println(none.get() + " | " + one.apply("a") + " | " + two.apply("a", "b") + " | " + three.apply("x", "y", "z") + " | " + arr.apply(new String[]{"p", "q"}));
        // widening and boxing
        IntFunction<String> w = Main::widen;
        IntFunction<String> wd = Main::widenD;
        IntFunction<String> bx = Main::boxed;
        IntFunction<String> ob = Main::objectArg;
        DoubleFunction<String> obd = Main::objectArg;
        Function<Character, String> chToLong = c -> widen(c);
        System.out.println(w.apply(7) + " | " + wd.apply(7) + " | " + bx.apply(7) + " | " + ob.apply(7) + " | " + obd.apply(1.5) + " | " + chToLong.apply('A'));
        BinaryOperator<Integer> unbox = Main::unboxSum;
        System.out.println(unbox.apply(40, 2));
        try { unbox.apply(null, 2); } catch (NullPointerException e) { System.out.println("unbox NPE"); }
        IntToLong il = Integer::valueOf;  // boxes then unboxes & widens
        System.out.println(il.apply(-5));
        ToLongFunction<Integer> tl = Integer::intValue;
        System.out.println(tl.applyAsLong(Integer.MIN_VALUE));
        LongSupplier ls = Main::next;
        Supplier<Long> sl = Main::next;
        Supplier<Number> sn = Main::next;
        System.out.println(ls.getAsLong() + " " + sl.get() + " " + sn.get().getClass().getSimpleName());
        ObjIntToObj charAt = String::charAt;
        System.out.println(charAt.apply("hello", 1) + " " + charAt.apply("hello", 1).getClass().getSimpleName());
        ToIntBiFunction<String, String> cmp = String::compareTo;
        System.out.println(cmp.applyAsInt("b", "a") + " " + cmp.applyAsInt("a", "abc"));
        Function<Integer, int[]> newIntArr = int[]::new;
        IntFunction<String[][]> newStrArr = String[][]::new;
        System.out.println(newIntArr.apply(3).length + " " + newStrArr.apply(2).getClass().getSimpleName() + " " + Arrays.toString(newStrArr.apply(2)));
        try { newIntArr.apply(-1); } catch (NegativeArraySizeException e) { System.out.println("NASE " + e.getClass().getName()); }
        IntFunction<List<String>[]> genericArr = List[]::new;
        System.out.println(genericArr.apply(4).length);

        // constructor refs of every arity, inner class constructor
        Supplier<Point> p0 = Point::new;
        IntFunction<Point> p1 = Point::new;
        BiFunction<Integer, Integer, Point> p2 = Point::new;
        System.out.println(p0.get() + " " + p1.apply(3) + " " + p2.apply(1, 2));
        Outer outer = new Outer("o");
        System.out.println(IntStream.range(1, 4).mapToObj(outer.innerMaker()).collect(Collectors.toList()));
        Function<String, StringBuilder> sbNew = StringBuilder::new;
        IntFunction<StringBuilder> sbCap = StringBuilder::new;
        System.out.println(sbNew.apply("init").reverse() + " " + sbCap.apply(100).length());
        Supplier<ArrayList<String>> listNew = ArrayList::new;
        Function<Collection<String>, TreeSet<String>> treeOf = TreeSet::new;
        System.out.println(treeOf.apply(Arrays.asList("c", "a", "b")) + " " + listNew.get().isEmpty());

        // bound / unbound, with receiver evaluated once
        StringBuilder log = new StringBuilder();
        Supplier<Integer> len = supplierOf(log)::length;
        log.append("abc");
        System.out.println(len.get() + " evaluated-once");
        String prefix = null;
        try {
            Supplier<String> nullBound = prefix::trim;
            System.out.println("no NPE " + nullBound);
        } catch (NullPointerException e) {
            System.out.println("bound null receiver NPE");
        }
        Function<String, Integer> unbound = String::length;
        try { unbound.apply(null); } catch (NullPointerException e) { System.out.println("unbound null NPE"); }
        BiFunction<String, Integer, Character> charAtB = String::charAt;
        for (int index : new int[]{5, -1, 2}) {
            try { charAtB.apply("ab", index); } catch (StringIndexOutOfBoundsException e) { System.out.println("SIOOBE at " + index); }
        }
        // String.join refuses a null delimiter even when nothing goes between the elements
        BiFunction<CharSequence, CharSequence[], String> joinArray = String::join;
        BiFunction<CharSequence, Iterable<String>, String> joinIterable = String::join;
        System.out.println(joinArray.apply("+", new CharSequence[]{"a", null, "c"}) + " " + joinIterable.apply("+", Arrays.asList("x")));
        List<Supplier<String>> badJoins = Arrays.asList(() -> joinArray.apply(null, new CharSequence[]{"one"}),
            () -> joinArray.apply(null, new CharSequence[0]), () -> joinIterable.apply(null, Collections.emptyList()),
            () -> joinIterable.apply(",", null), () -> joinArray.apply(",", null));
        for (Supplier<String> bad : badJoins) {
            try { System.out.println("joined " + bad.get()); } catch (NullPointerException e) { System.out.println("join NPE"); }
        }

        // super:: and interface super
        Derived d = new Derived();
        System.out.println(d.superGreet().apply("x") + " | " + d.thisGreet().apply("x") + " | " + d.superName().get());
        Person per = new Person();
        System.out.println(per.named().get() + " " + per.titled().get() + " " + ((Supplier<String>) per::who).get());

        // generic method refs and bridges
        Comparator<String> byLen = Comparator.comparing(String::length);
        List<String> words = new ArrayList<>(Arrays.asList("pear", "fig", "banana", "kiwi", "apple", null, "date"));
        words.sort(Comparator.nullsFirst(byLen.thenComparing(Comparator.reverseOrder())));
        System.out.println(words);
        words.sort(Comparator.nullsLast(Comparator.<String>naturalOrder().reversed()));
        System.out.println(words);
        words.removeIf(Objects::isNull);
        words.sort(Comparator.comparing(String::length, Comparator.reverseOrder()).thenComparing(Function.identity()));
        System.out.println(words);
        words.sort(Comparator.comparingInt(String::length).reversed().thenComparing(s -> s.charAt(s.length() - 1)).reversed());
        System.out.println(words);
        words.sort(Collections.reverseOrder(Comparator.comparing(s -> s.charAt(1))));
        System.out.println(words);
        Comparator<String> nf = Comparator.nullsFirst(Comparator.naturalOrder());
        System.out.println(nf.compare(null, null) + " " + nf.compare(null, "a") + " " + nf.reversed().compare(null, "a") + " " + Comparator.<String>nullsLast(null).compare("a", "b"));
        System.out.println(Comparator.<Integer>reverseOrder().reversed().compare(1, 2) + " " + Collections.reverseOrder().equals(Comparator.reverseOrder()));
        try { Comparator.<String>naturalOrder().compare(null, "a"); } catch (NullPointerException e) { System.out.println("natural NPE"); }
        Comparator<Point> pc = Comparator.comparingInt((Point p) -> p.x).thenComparingLong(p -> -p.y).thenComparingDouble(p -> p.x * 0.5);
        List<Point> pts = Arrays.asList(new Point(2, 1), new Point(1, 5), new Point(2, 9), new Point(1, 1));
        pts.sort(pc);
        System.out.println(pts + " " + pts.stream().max(pc).get() + " " + pts.stream().min(pc.reversed()).get());
        // reversals of one comparator are equal, hash alike, and undo each other
        Comparator<String> ci = String.CASE_INSENSITIVE_ORDER;
        Comparator<String> rev1 = Collections.reverseOrder(ci), rev2 = Collections.reverseOrder(ci);
        System.out.println("reversals equal " + rev1.equals(rev2) + " " + (rev1.hashCode() == rev2.hashCode()) + " " + rev1.equals(Collections.reverseOrder(byLen))
            + " " + rev1.equals(ci) + " " + (Collections.reverseOrder(rev1) == ci) + " " + (rev1.reversed() == ci));
        TreeSet<String> revSet = new TreeSet<>(rev1);
        revSet.addAll(Arrays.asList("b", "A", "c"));
        System.out.println("reversed set " + revSet + " same comparator " + revSet.comparator().equals(rev2));
        System.out.println(BinaryOperator.minBy(byLen).apply("aa", "bb") + " " + BinaryOperator.maxBy(byLen).apply("aa", "bb"));

        // Function / Predicate / BiFunction / UnaryOperator compositions
        Function<Integer, Integer> inc = x -> x + 1;
        Function<Integer, Integer> dbl = x -> x * 2;
        System.out.println(inc.compose(dbl).apply(5) + " " + inc.andThen(dbl).apply(5) + " " + Function.<Integer>identity().andThen(inc).compose(dbl).apply(1));
        UnaryOperator<String> up = String::toUpperCase;
        System.out.println(up.andThen(s -> s + "!").apply("hey") + " " + UnaryOperator.identity().apply("same"));
        BiFunction<String, Integer, String> rep = (s, n) -> String.join("", Collections.nCopies(n, s));
        System.out.println(rep.andThen(String::length).apply("ab", 3) + " " + rep.andThen(up).apply("xy", 2));
        Predicate<String> isEmpty = String::isEmpty;
        Predicate<Object> isNull = Objects::isNull;
        System.out.println(isEmpty.negate().test("") + " " + isEmpty.or(s -> s.startsWith("a")).test("abc") + " " + isEmpty.and(s -> false).test(""));
        Predicate<String> eqA = Predicate.isEqual("a");
        Predicate<String> eqNull = Predicate.isEqual(null);
        System.out.println(eqA.test("a") + " " + eqA.test(null) + " " + eqNull.test(null) + " " + eqNull.test("a") + " " + isNull.negate().test(null));
        System.out.println(Stream.of("a", null, "b", "a").filter(Predicate.isEqual("a").negate()).collect(Collectors.toList()));
        BiPredicate<String, Integer> longer = (s, n) -> s.length() > n;
        System.out.println(longer.negate().test("abc", 2) + " " + longer.and((s, n) -> n > 0).test("abc", 0) + " " + longer.or((s, n) -> true).test("", 9));
        IntPredicate even = i -> i % 2 == 0;
        System.out.println(IntStream.range(0, 10).filter(even.negate().and(i -> i > 3).or(i -> i == 0)).boxed().collect(Collectors.toList()));
        IntUnaryOperator sq = i -> i * i;
        System.out.println(sq.andThen(i -> i + 1).applyAsInt(3) + " " + sq.compose(i -> i + 1).applyAsInt(3) + " " + IntUnaryOperator.identity().applyAsInt(9));
        DoubleUnaryOperator half = v -> v / 2;
        LongUnaryOperator neg = v -> -v;
        System.out.println(half.andThen(Math::floor).applyAsDouble(5) + " " + neg.compose(neg).applyAsLong(Long.MIN_VALUE));
        Consumer<List<String>> c1 = l -> l.add("one");
        Consumer<List<String>> chain = c1.andThen(l -> l.add("two")).andThen(l -> l.add(String.valueOf(l.size())));
        List<String> target = new ArrayList<>();
        chain.accept(target);
        System.out.println(target);
        BiConsumer<StringBuilder, String> app = StringBuilder::append;
        StringBuilder sbb = new StringBuilder();
        app.andThen((b, s) -> b.append(s.length())).accept(sbb, "abc");
        System.out.println(sbb);
        try { inc.andThen(null); } catch (NullPointerException e) { System.out.println("andThen null NPE"); }
        try { isEmpty.and(null); } catch (NullPointerException e) { System.out.println("and null NPE"); }
        // exceptions from composed chain: second stage not run
        Function<String, Integer> parse = Integer::parseInt;
        List<String> ran = new ArrayList<>();
        try { parse.andThen(i -> { ran.add("after"); return i; }).apply("x1"); } catch (NumberFormatException e) { System.out.println(e.getMessage() + " ran=" + ran); }

        // Optional chains
        Optional<String> on = Optional.of("  value ");
        System.out.println(on.map(String::trim).filter(s -> s.length() > 3).map(String::length).orElse(-1));
        System.out.println(on.flatMap(s -> Optional.<Integer>empty()).isPresent() + " " + Optional.empty().map(Object::toString).orElseGet(() -> "lazy"));
        System.out.println(Optional.ofNullable(null).map(x -> "never") + " " + Optional.of(5).map(x -> (String) null) + " " + Optional.of("z"));
        try { Optional.of("a").flatMap(s -> null); } catch (NullPointerException e) { System.out.println("flatMap null NPE"); }
        try { Optional.empty().orElseThrow(IllegalStateException::new); } catch (IllegalStateException e) { System.out.println("orElseThrow " + e); }
        try { Optional.empty().get(); } catch (NoSuchElementException e) { System.out.println("get " + e.getMessage()); }
        try { Optional.of(null); } catch (NullPointerException e) { System.out.println("of null NPE"); }
        System.out.println(Optional.of("k").equals(Optional.of("k")) + " " + Optional.empty().equals(Optional.ofNullable(null)) + " " + Optional.of("k").hashCode() + " " + Optional.empty().hashCode());
        Optional.of("present").ifPresent(System.out::println);
        Optional<Optional<String>> oo = Optional.of(Optional.empty());
        System.out.println(oo + " " + oo.flatMap(Function.identity()));

        // method refs on System.out bound at creation time
        PrintStream saved = System.out;
        Consumer<String> printer = System.out::println;
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        System.setOut(new PrintStream(bos, true));
        printer.accept("goes to original");
        System.out.println("goes to buffer");
        System.setOut(saved);
        System.out.println("buffer=" + bos.toString().trim());

        // Shape default method calling a lambda, lambda for a functional interface with default
        Shape sq2 = () -> 4.0;
        System.out.println(sq2.describe(a -> String.format("area=%.2f", a)));
        Shape circle = () -> Math.PI;
        System.out.println(circle.describe(String::valueOf));
    }

    static StringBuilder supplierOf(StringBuilder sb) { sb.append("!"); return sb; }
}
