// Lambdas and method references of every kind (static, bound, unbound, super::, constructors and
// array constructors, varargs, generic methods, boxing and widening between interface and target,
// default and static interface methods), and the text sources and ordering corners of streams.
import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.regex.Pattern;
import java.util.stream.*;

public class Main {
    interface Named { String name(); default String greet() { return "hi " + name(); } default String loud() { return greet().toUpperCase(); } }
    interface A { default String who() { return "A"; } }
    interface B { default String who() { return "B"; } }
    static class AB implements A, B { public String who() { return A.super.who() + B.super.who(); } }
    interface Shape { static String describe(Shape s) { return "shape:" + s.area(); } double area(); default String show() { return describe(this); } }
    static class Parent { String tag() { return "parent"; } }
    static class Child extends Parent {
        String tag() { return "child"; }
        Supplier<String> viaSuper() { return super::tag; }
        Supplier<String> viaThis() { return this::tag; }
    }
    static String join(String sep, Object... parts) { return Arrays.stream(parts).map(String::valueOf).collect(Collectors.joining(sep)) + "#" + parts.length; }
    static <T extends Comparable<T>> T maxOf(T a, T b) { return a.compareTo(b) >= 0 ? a : b; }
    static long widen(long x) { return x * 2; }
    static int unboxed(int x) { return x + 1; }
    interface IntToLong { long apply(int x); }
    interface Varargs { String call(String sep, Object a, Object b); }
    interface ArrayMaker<T> { T make(int n); }
    static int counter;
    final int base;
    Main(int base) { this.base = base; }
    int plus(int x) { return base + x; }


    public static void main(String[] args) throws Exception {
        Named n = () -> "kim";
        System.out.println(n.greet() + " " + n.loud() + " " + new AB().who());
        Shape sq = () -> 4.0;
        System.out.println(sq.show() + " " + Shape.describe(() -> 2.5));
        Child c = new Child();
        System.out.println(c.viaSuper().get() + " " + c.viaThis().get());
        Varargs v = Main::join;
        System.out.println(v.call("-", 1, "x"));
        BiFunction<String, Object[], String> va2 = Main::join;
        System.out.println(va2.apply("+", new Object[] {1, 2, 3}));
        Function<String, String> va3 = Main::join;
        System.out.println(va3.apply("nothing"));
        BinaryOperator<String> mx = Main::maxOf;
        System.out.println(mx.apply("pear", "apple") + " " + ((BinaryOperator<Integer>) Main::<Integer>maxOf).apply(3, 9));
        IntToLong w = Main::widen;
        ToLongFunction<Integer> w2 = Main::widen;
        Function<Integer, Integer> ub = Main::unboxed;
        IntFunction<Long> box = Main::widen;
        ToDoubleFunction<Short> sd = Short::intValue;
        Function<Character, Integer> ci = Character::getNumericValue;
        System.out.println(w.apply(21) + " " + w2.applyAsLong(5) + " " + ub.apply(6) + " " + box.apply(7) + " " + sd.applyAsDouble((short) -3) + " " + ci.apply('7'));
        try { ub.apply(null); } catch (NullPointerException e) { System.out.println("unbox null: NPE"); }
        IntFunction<int[]> mk = int[]::new;
        Function<Integer, String[]> mk2 = String[]::new;
        ArrayMaker<long[][]> mk3 = long[][]::new;
        System.out.println(mk.apply(3).length + " " + mk2.apply(2).getClass().getSimpleName() + " " + mk3.make(4).length + " " + mk3.make(1).getClass().getName());
        try { mk.apply(-1); } catch (NegativeArraySizeException e) { System.out.println("negative: " + e.getClass().getSimpleName()); }
        String[] arr = Stream.of("b", "a").toArray(String[]::new);
        System.out.println(Arrays.toString(arr) + " " + arr.getClass().getSimpleName());
        try { Object[] bad = Stream.of("b", 1).toArray(String[]::new); System.out.println(bad.length); } catch (ArrayStoreException e) { System.out.println("ArrayStoreException"); }
        Function<String, StringBuilder> ctor = StringBuilder::new;
        Supplier<ArrayList<String>> ctor2 = ArrayList::new;
        IntFunction<ArrayList<String>> ctor3 = ArrayList::new;
        BiFunction<String, Integer, Main> ctorWrong = (s, i) -> new Main(s.length() + i);
        System.out.println(ctor.apply("q").reverse() + " " + ctor2.get().size() + " " + ctor3.apply(50).size() + " " + ctorWrong.apply("abc", 1).base);
        Function<String, Integer> unbound = String::length;
        BiFunction<String, String, Boolean> unbound2 = String::startsWith;
        String target = "hello";
        Predicate<String> bound = target::startsWith;
        Main m5 = new Main(5);
        IntUnaryOperator bound2 = m5::plus;
        System.out.println(unbound.apply("four") + " " + unbound2.apply("lambda", "lam") + " " + bound.test("he") + " " + bound2.applyAsInt(10));
        Main nullMain = null;
        try { IntUnaryOperator b3 = nullMain::plus; System.out.println("bound null created " + b3); } catch (NullPointerException e) { System.out.println("bound null: NPE at creation"); }
        Runnable r = () -> counter++;
        r.run(); r.run();
        Runnable cv = Main::voidish; cv.run();
        System.out.println(counter);
        // text sources
        System.out.println("chars: " + "héllo\uD83D\uDE00".chars().count() + " " + "héllo\uD83D\uDE00".codePoints().count() + " " + "ab".chars().mapToObj(Integer::toString).collect(Collectors.joining(",")));
        System.out.println("split: " + Pattern.compile(",").splitAsStream(",a,,b,,").collect(Collectors.toList()) + " " + Pattern.compile(",").splitAsStream("").count() + " " + Pattern.compile("").splitAsStream("abc").collect(Collectors.toList()));
        System.out.println("lines: " + new BufferedReader(new StringReader("x\r\ny\n\nz\r")).lines().collect(Collectors.toList()));
        System.out.println("random: " + new Random(7).ints(5, 0, 10).boxed().collect(Collectors.toList()) + " " + new Random(7).longs(2, -5, 5).boxed().collect(Collectors.toList()) + " " + new Random(7).doubles(2).boxed().collect(Collectors.toList()));
        try { new Random().ints(5, 3, 3); } catch (IllegalArgumentException e) { System.out.println("bounds: " + e.getMessage()); }
        try { new Random().ints(-1); } catch (IllegalArgumentException e) { System.out.println("size: " + e.getMessage()); }
        try { Arrays.stream(new int[3], 2, 1); } catch (RuntimeException e) { System.out.println("arrays range: " + e); }
        try { Arrays.stream(new int[3], -1, 1); } catch (RuntimeException e) { System.out.println("arrays range: " + e); }
        try { Arrays.stream(new String[3], 0, 4); } catch (RuntimeException e) { System.out.println("arrays range: " + e); }
        System.out.println("of null: " + Stream.of((Object) null).count() + " " + run(() -> Stream.of((Object[]) null).count()));
        List<String> log = new ArrayList<>();
        Optional<Integer> first = Stream.of(5, 6, 7, 8).peek(x -> log.add("p" + x)).filter(x -> x % 2 == 0).peek(x -> log.add("f" + x)).findFirst();
        System.out.println(first + " " + log + " " + Stream.of(1, 2, 3).findAny() + " " + IntStream.iterate(1, x -> x * 2).filter(x -> x > 1000).findFirst());
        log.clear();
        List<Integer> res = Stream.of(3, 1, 2).peek(x -> log.add("a" + x)).sorted().peek(x -> log.add("b" + x)).limit(2).collect(Collectors.toList());
        System.out.println(res + " " + log);
        System.out.println(Stream.generate(() -> "g").limit(3).collect(Collectors.joining()) + " " + Stream.iterate("", s -> s + "x").skip(2).findFirst().get());
    }
    interface Callable0 { Object call(); }
    static void voidish() { }
    static String run(Supplier<Object> s) { try { return String.valueOf(s.get()); } catch (RuntimeException e) { return e.getClass().getSimpleName(); } }
}
