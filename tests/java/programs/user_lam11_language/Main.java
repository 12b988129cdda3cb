import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Lambdas and method references as programs write them: default-method diamonds, visitors,
 * constructor, array, varargs, super and generic method references, captures of every kind,
 * recursion through an array cell, enums and static initializers holding lambdas, overloads.
 */
public class Main {
    static void t(String label, Callable<Object> c) {
        try {
            System.out.println(label + ": " + c.call());
        } catch (Throwable e) {
            System.out.println(label + " threw " + e.getClass().getName() + " " + e.getMessage());
        }
    }
    interface A { default String who() { return "A"; } }
    interface B extends A { default String who() { return "B+" + A.super.who(); } }
    interface C extends A { }
    static class D implements B, C { }
    interface E { default String who() { return "E"; } }
    static class F implements B, E { public String who() { return B.super.who() + "/" + E.super.who(); } }
    interface Shape { double area(); default String describe() { return getClass().getSimpleName() + " " + String.format("%.2f", area()); } static Shape unit() { return () -> 1.0; } }
    static class Sq implements Shape { final double s; Sq(double s) { this.s = s; } public double area() { return s * s; } }
    interface Visitor<R> { R num(int n); R add(Node l, Node r); }
    interface Node { <R> R accept(Visitor<R> v); }
    static Node num(int n) { return new Node() { public <R> R accept(Visitor<R> v) { return v.num(n); } }; }
    static Node add(Node l, Node r) { return new Node() { public <R> R accept(Visitor<R> v) { return v.add(l, r); } }; }
    class Inner { final int k; Inner(int k) { this.k = k; } public String toString() { return "Inner" + k + "/" + base; } }
    int base = 7;
    static int sf = 1;
    static String join(String... parts) { return String.join("|", parts); }
    static <T extends Comparable<T>> T max(List<T> l) { return l.stream().max(Comparator.naturalOrder()).get(); }
    static int fact(int n) { IntUnaryOperator[] f = new IntUnaryOperator[1]; f[0] = k -> k <= 1 ? 1 : k * f[0].applyAsInt(k - 1); return f[0].applyAsInt(n); }
    String instanceDemo() {
        Function<Integer, Inner> mk = Inner::new;
        Supplier<String> s = this::toString;
        Runnable bump = () -> base++;
        bump.run();
        return mk.apply(3) + " " + s.get().startsWith("Main@") + " " + base;
    }
    public static void main(String[] args) throws Exception {
        t("diamond default", () -> new D().who() + " " + new F().who());
        t("static iface", () -> Shape.unit().area() + " " + new Sq(1.5).describe());
        t("visitor", () -> { Node e = add(num(2), add(num(3), num(4))); return e.accept(new Visitor<Integer>() { public Integer num(int n) { return n; } public Integer add(Node l, Node r) { return l.accept(this) + r.accept(this); } }) + " " + e.accept(new Visitor<String>() { public String num(int n) { return "" + n; } public String add(Node l, Node r) { return "(" + l.accept(this) + "+" + r.accept(this) + ")"; } }); });
        t("instance refs", () -> new Main().instanceDemo());
        t("varargs ref", () -> { Function<String[], String> f = Main::join; BiFunction<String, String, String> g = Main::join; return f.apply(new String[] {"a", "b"}) + " " + g.apply("x", "y"); });
        t("array ctor", () -> { IntFunction<int[][]> f = int[][]::new; Function<Integer, String[]> g = String[]::new; return f.apply(3).length + " " + g.apply(2).length + " " + f.apply(1).getClass().getSimpleName(); });
        t("generic method ref", () -> { Function<List<String>, String> m = Main::max; return m.apply(Arrays.asList("pear", "apple", "zoo")); });
        t("recursive lambda", () -> fact(10));
        t("capture loop", () -> { List<Supplier<Integer>> l = new ArrayList<>(); for (int i = 0; i < 3; i++) { final int j = i; l.add(() -> j * j); } return l.stream().map(Supplier::get).collect(Collectors.toList()); });
        t("static field capture", () -> { Runnable r = () -> sf += 10; r.run(); r.run(); return sf; });
        t("intersection cast", () -> { Runnable r = (Runnable & java.io.Serializable) () -> {}; return (r instanceof java.io.Serializable) + " " + (r instanceof Runnable); });
        t("boxing refs", () -> { ToIntFunction<Integer> u = Integer::intValue; IntFunction<Integer> b = Integer::valueOf; Function<Integer, Long> w = Integer::longValue; return u.applyAsInt(5) + b.apply(6) + w.apply(7); });
        t("widening", () -> { IntToLongFunction f = i -> i; LongSupplier s = () -> Integer.MAX_VALUE + 1L; DoubleUnaryOperator d = Math::abs; return f.applyAsLong(-1) + " " + s.getAsLong() + " " + d.applyAsDouble(-2.5); });
        t("super ref", () -> { class Base { String hi() { return "base"; } } class Sub extends Base { String hi() { return "sub"; } Supplier<String> sup() { return super::hi; } } return new Sub().sup().get(); });
        t("ctor ref inner", () -> { Main m = new Main(); Function<Integer, Inner> f = k -> m.new Inner(k); return f.apply(9); });
        t("exception in lambda", () -> { try { Stream.of(1, 0).map(i -> 10 / i).collect(Collectors.toList()); return "no"; } catch (ArithmeticException e) { return e.getMessage(); } });
        t("checked via callable", () -> { Callable<Integer> c = () -> { throw new java.io.IOException("io"); }; try { return c.call(); } catch (java.io.IOException e) { return "caught " + e.getMessage(); } });
        t("generic functional", () -> { BiFunction<Function<Integer, Integer>, Integer, Integer> twice = (f, x) -> f.apply(f.apply(x)); return twice.apply(x -> x * 3, 2); });
        t("currying", () -> { Function<Integer, Function<Integer, Function<Integer, Integer>>> add3 = a -> b -> c -> a + b + c; return add3.apply(1).apply(2).apply(3); });
        t("object methods via ref", () -> { Function<Object, String> s = Object::toString; BiPredicate<Object, Object> eq = Object::equals; ToIntFunction<Object> h = Object::hashCode; return s.apply(42) + eq.test("a", "a") + h.applyAsInt("a"); });
        t("ternary lambdas", () -> { boolean flag = args.length == 0; Supplier<String> s = flag ? () -> "yes" : () -> "no"; return s.get(); });
        t("lambda in static init", () -> Holder.VALUE);
        t("enum with lambdas", () -> Arrays.stream(Op.values()).map(o -> o + "=" + o.f.applyAsInt(6, 3)).collect(Collectors.joining(" ")));
        t("cast lambda generic", () -> { Object o = (Function<String, Integer>) String::length; @SuppressWarnings("unchecked") Function<String, Integer> f = (Function<String, Integer>) o; return f.apply("four"); });
        t("bridge default", () -> { Comparator<String> c = (a, b) -> a.length() - b.length(); Comparator<String> r = c.reversed(); return r.compare("aa", "b") + " " + c.thenComparing(Comparator.reverseOrder()).compare("ab", "ac"); });
        t("overload resolution", () -> run(() -> 5) + run(() -> {}) );
        t("void compatible", () -> { List<String> sink = new ArrayList<>(); Consumer<String> c = sink::add; c.accept("q"); return sink; });
        t("long chain", () -> Stream.of("x").map(s -> s + 1).map(s -> s + 2).map(s -> s + 3).map(s -> s + 4).map(s -> s + 5).map(s -> s + 6).map(s -> s + 7).findFirst().get());
        t("many captures", () -> { int a = 1; long b = 2; double c = 3; char d = 'd'; String e = "e"; boolean f = true; byte g = 7; short h = 8; float i = 9.5f; Supplier<String> s = () -> "" + a + b + c + d + e + f + g + h + i; return s.get(); });
    }
    static String run(Callable<Integer> c) throws Exception { return "callable" + c.call(); }
    static String run(Runnable r) { r.run(); return "runnable"; }
    enum Op { PLUS((a, b) -> a + b), TIMES((a, b) -> a * b), POW((a, b) -> (int) Math.pow(a, b)); final IntBinaryOperator f; Op(IntBinaryOperator f) { this.f = f; } }
    static class Holder { static final String VALUE; static { Supplier<String> s = () -> "init-" + Stream.of(1, 2).map(String::valueOf).collect(Collectors.joining()); VALUE = s.get(); } }
}
