// Lambdas and method references adapted between the interface and the target: widening, boxing and
// unboxing (a null unboxed), overloads picked by the interface's types, intersection bounds, array
// clone and array constructors, Outer.this:: and Outer.super::, X.super:: of a default method,
// discarded results, currying, and which lambdas share a class or an instance.
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    interface Walker { default String walk() { return "walker"; } }
    interface Runner extends Walker { default String walk() { return "runner>" + Walker.super.walk(); } }
    static class Athlete implements Runner, Walker {
        public String walk() { return "athlete"; }
        Supplier<String> up() { return Runner.super::walk; }
    }
    class Inner {
        String name() { return "inner of " + label; }
        Supplier<String> outer() { return Main.this::label; }
        Supplier<String> outerSuper() { return Main.super::toString; }
    }
    final String label = "main";
    String label() { return label; }
    public String toString() { return "Main!"; }
    static int intReturn() { return 7; }
    static char charReturn() { return 'A'; }
    static byte byteOf(byte b) { return b; }
    static Integer maybeNull(boolean n) { return n ? null : 3; }
    static <T extends Comparable<T> & CharSequence> int both(T a, T b) { return a.compareTo(b) + a.length() * 100; }
    static String prim(int x) { return "int"; }
    static String prim(long x) { return "long"; }
    static String prim(Object x) { return "object"; }
    interface ByteOp { int apply(byte b); }
    interface ShortToDouble { double apply(short s); }
    interface CharToObj { Object apply(char c); }
    interface LongSink { void accept(Long l); }
    public static void main(String[] args) {
        Athlete a = new Athlete();
        System.out.println(a.walk() + " " + a.up().get());
        Main m = new Main();
        Main.Inner in = m.new Inner();
        System.out.println(in.name() + " " + in.outer().get() + " " + in.outerSuper().get().startsWith("Main@"));
        DoubleSupplier ds = Main::intReturn;
        LongSupplier lsup = Main::charReturn;
        ToLongFunction<Character> tl = Character::charValue;
        ByteOp bo = Main::byteOf;
        ShortToDouble sd = Integer::valueOf;
        CharToObj co = Character::valueOf;
        IntSupplier unbox = () -> maybeNull(false);
        IntSupplier unboxNull = () -> maybeNull(true);
        Supplier<Integer> boxed = Main::intReturn;
        System.out.println(ds.getAsDouble() + " " + lsup.getAsLong() + " " + tl.applyAsLong('z') + " " + bo.apply((byte) -5) + " " + sd.apply((short) 300) + " " + co.apply('q').getClass().getSimpleName() + " " + unbox.getAsInt() + " " + boxed.get().getClass().getSimpleName());
        try { unboxNull.getAsInt(); } catch (NullPointerException e) { System.out.println("unbox null"); }
        IntUnaryOperator mref = Math::abs;
        LongUnaryOperator lref = Math::abs;
        DoubleUnaryOperator dref = Math::abs;
        Function<Integer, Integer> bref = Math::abs;
        System.out.println(mref.applyAsInt(Integer.MIN_VALUE) + " " + lref.applyAsLong(-5) + " " + dref.applyAsDouble(-0.0) + " " + bref.apply(-9));
        IntFunction<String> p1 = Main::prim;
        LongFunction<String> p2 = Main::prim;
        Function<Integer, String> p3 = Main::prim;
        DoubleFunction<String> p4 = Main::prim;
        Function<Long, String> p5 = Main::prim;
        System.out.println(p1.apply(1) + " " + p2.apply(1) + " " + p3.apply(1) + " " + p4.apply(1) + " " + p5.apply(1L));
        BinaryOperator<String> bothOp = (x, y) -> String.valueOf(both(x, y));
        ToIntBiFunction<String, String> bothRef = Main::both;
        System.out.println(bothOp.apply("b", "a") + " " + bothRef.applyAsInt("a", "bc"));
        UnaryOperator<int[]> cl = int[]::clone;
        int[] src = {1, 2};
        int[] copy = cl.apply(src);
        copy[0] = 9;
        System.out.println(Arrays.toString(src) + " " + Arrays.toString(copy) + " " + (copy != src));
        Function<String[], Object> cl2 = String[]::clone;
        System.out.println(((String[]) cl2.apply(new String[] {"x"}))[0]);
        Consumer<String> discard = String::length;
        discard.accept("ignored");
        Consumer<List<Integer>> adder = l -> l.add(1);
        List<Integer> li = new ArrayList<>();
        adder.accept(li);
        Function<Object, String> ts = Object::toString;
        Function<Walker, String> iw = Walker::walk;
        System.out.println(ts.apply(m) + " " + iw.apply(new Walker() { }) + " " + iw.apply(a) + " " + li);
        ToIntFunction<Object> hc = Object::hashCode;
        System.out.println(hc.applyAsInt("ab") + " " + ((ToIntFunction<List<?>>) List::size).applyAsInt(Arrays.asList(1, 2, 3)));
        LongSink sink = x -> System.out.println("long sink " + x);
        sink.accept(5L);
        Supplier<Supplier<String>> nested = () -> () -> "deep";
        Function<Integer, Function<Integer, Integer>> curry = x -> y -> x * 10 + y;
        System.out.println(nested.get().get() + " " + curry.apply(4).apply(2));
        Runnable[] rs = new Runnable[3];
        StringBuilder order = new StringBuilder();
        for (int i = 0; i < 3; i++) { final int k = i; rs[i] = () -> order.append(k); }
        for (Runnable r : rs) r.run();
        System.out.println(order + " " + (rs[0].getClass() == rs[1].getClass()) + " " + (rs[0] != rs[1]));
        Supplier<String> s1 = Main::stat, s2 = Main::stat;
        System.out.println((s1.getClass() == s2.getClass()) + " " + s1.equals(s2));
        Runnable nonCap1 = Main::noop;
        System.out.println(sameInstance() + " " + (nonCap1 instanceof Runnable));
        Object o = (Runnable & Walker) () -> { };
        System.out.println((o instanceof Walker) + " " + ((Walker) o).walk() + " " + (o instanceof java.io.Serializable));
        Comparator<String> cmp = String::compareToIgnoreCase;
        System.out.println(Stream.of("b", "A", "c").sorted(cmp).collect(Collectors.toList()) + " " + Stream.of("b", "A", "c").sorted(cmp.reversed()).collect(Collectors.toList()));
        BiFunction<Integer, Integer, List<Integer>> listOf = Arrays::asList;
        System.out.println(listOf.apply(1, 2));
        Function<Integer, int[][]> grid = int[][]::new;
        System.out.println(grid.apply(3).length + " " + grid.apply(0).getClass().getSimpleName());
        System.out.println(Stream.of("x", "yy").map(String::length).map(Integer::toBinaryString).collect(Collectors.joining(",")));
    }
    static String stat() { return "s"; }
    static void noop() { }
    static Runnable make() { return Main::noop; }
    static boolean sameInstance() { return make() == make(); }
}
