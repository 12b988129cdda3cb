import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Lambdas and method references where applications put them: enum constants, static initialisers,
// default and static interface methods, local and inner classes, super:: and Outer.this:: references,
// varargs and array-constructor references, wide and array captures, serialised intersection casts.
public class Main {
    enum Op {
        ADD("+", (a, b) -> a + b),
        SUB("-", (a, b) -> a - b),
        MUL("*", (a, b) -> a * b) {
            @Override String describe() { return "times " + fn.applyAsLong(6, 7); }
        };
        final String sym;
        final LongBinaryOperator fn;
        Op(String sym, LongBinaryOperator fn) { this.sym = sym; this.fn = fn; }
        String describe() { return name() + sym + fn.applyAsLong(10, 3); }
    }

    static final Map<String, Function<String, String>> TABLE = new TreeMap<>();
    static {
        TABLE.put("upper", String::toUpperCase);
        TABLE.put("rev", s -> new StringBuilder(s).reverse().toString());
        TABLE.put("dup", s -> s + s);
    }

    interface Shape {
        double area();
        default String label() { return getClass().getSimpleName() + String.format("(%.2f)", area()); }
        static Shape square(double side) { return () -> side * side; }
        default Supplier<String> lazyLabel() { return this::label; }
    }

    static class Base {
        String greet(String who) { return "base hello " + who; }
    }
    static class Derived extends Base {
        @Override String greet(String who) { return "derived hi " + who; }
        Function<String, String> viaSuper() { return super::greet; }
        Function<String, String> viaThis() { return this::greet; }
    }

    class Inner {
        final int n;
        Inner(int n) { this.n = n; }
        public String toString() { return "Inner" + n + "/" + outerName; }
        Supplier<String> outerRef() { return Main.this::name; }
    }
    String outerName = "outer";
    String name() { return "name:" + outerName; }

    static String join(String... parts) { return String.join("|", parts); }
    static int count(Object... xs) { return xs.length; }

    interface Tri<A, B, C, R> { R apply(A a, B b, C c); }

    static <T extends Comparable<T>> Optional<T> maxOf(List<T> xs) {
        return xs.stream().reduce((a, b) -> a.compareTo(b) >= 0 ? a : b);
    }

    static abstract class Node<T> implements Comparable<Node<T>> {
        abstract T value();
    }

    static IntUnaryOperator fact;
    static { fact = n -> n <= 1 ? 1 : n * fact.applyAsInt(n - 1); }
    final Function<Integer, Long> fib = n -> n < 2 ? (long) n : this.fib.apply(n - 1) + this.fib.apply(n - 2);

    public static void main(String[] args) throws Exception {
        for (Op op : Op.values()) System.out.println(op + " " + op.describe() + " " + op.getClass().isAnonymousClass() + " " + op.getDeclaringClass().getSimpleName());
        TABLE.forEach((k, f) -> System.out.println(k + "=" + f.apply("abc")));

        Shape sq = Shape.square(1.5);
        System.out.println(sq.area());
        Shape anon = new Shape() { public double area() { return 2; } };
        System.out.println(anon.label() + " " + anon.lazyLabel().get());
        class Circle implements Shape {
            final double r; Circle(double r) { this.r = r; }
            public double area() { return Math.PI * r * r; }
        }
        System.out.println(new Circle(1).lazyLabel().get());
        Function<Double, Circle> mk = Circle::new;
        System.out.println(mk.apply(2.0).label());

        Derived d = new Derived();
        System.out.println(d.viaSuper().apply("x") + " / " + d.viaThis().apply("y"));

        Main m = new Main();
        IntFunction<Inner> innerMaker = m.new Inner(0).n == 0 ? (n -> m.new Inner(n)) : null;
        System.out.println(innerMaker.apply(5) + " " + m.new Inner(1).outerRef().get());
        m.outerName = "changed";
        System.out.println(innerMaker.apply(6));

        Function<String[], String> j1 = Main::join;
        BiFunction<String, String, String> j2 = Main::join;
        Supplier<String> j0 = Main::join;
        Tri<String, String, String, String> j3 = Main::join;
        System.out.println(j1.apply(new String[]{"a", "b"}) + " " + j2.apply("c", "d") + " [" + j0.get() + "] " + j3.apply("e", "f", "g"));
        ToIntBiFunction<Object, Object> cnt = Main::count;
        System.out.println(cnt.applyAsInt(null, null));
        Function<Object[], Integer> cnt1 = Main::count;
        System.out.println(cnt1.apply(new Object[]{1, 2, 3}));

        IntFunction<int[]> mkArr = int[]::new;
        IntFunction<String[][]> mk2 = String[][]::new;
        System.out.println(mkArr.apply(4).length + " " + mk2.apply(3).length + " " + mk2.apply(0).getClass().getName());
        String[] arr = Stream.of("q", "w", "e").toArray(String[]::new);
        System.out.println(Arrays.toString(arr) + " " + arr.getClass().getSimpleName());

        long big = 1L << 40; double dd = 2.5; int[] counter = {0}; char ch = 'Z'; float fl = 1.25f; short sh = -3; byte by = 7; boolean bo = true;
        Supplier<String> cap = () -> { counter[0]++; return big + " " + dd + " " + ch + " " + fl + " " + sh + " " + by + " " + bo + " " + counter[0]; };
        System.out.println(cap.get()); System.out.println(cap.get());
        LongSupplier ls = () -> big * 3;
        DoubleSupplier ds = () -> dd / 2;
        System.out.println(ls.getAsLong() + " " + ds.getAsDouble());

        Runnable r = (Runnable & Serializable) () -> System.out.println("ser run " + big);
        System.out.println((r instanceof Serializable) + " " + (r instanceof Runnable));
        Runnable r2 = roundTrip(r);
        r2.run();
        Function<String, Integer> len = (Function<String, Integer> & Serializable) String::length;
        System.out.println(roundTrip(len).apply("hello"));
        String pre = "pre-";
        Comparator<String> cmp = (Comparator<String> & Serializable) (a, b) -> (pre + a).compareTo(pre + b);
        Comparator<String> cmp2 = roundTrip(cmp);
        List<String> ls2 = new ArrayList<>(Arrays.asList("b", "c", "a"));
        ls2.sort(cmp2);
        System.out.println(ls2);
        Supplier<List<String>> ctor = (Supplier<List<String>> & Serializable) ArrayList::new;
        System.out.println(roundTrip(ctor).get().getClass().getName());
        Comparator<String> nat = Comparator.naturalOrder();
        System.out.println((nat instanceof Serializable) + " " + (Comparator.<String>reverseOrder() instanceof Serializable));
        Comparator<String> rc = roundTrip((Comparator<String> & Serializable) (a, b) -> b.compareTo(a));
        System.out.println(rc.compare("a", "b"));
        Comparator<String> byLen = Comparator.comparing((Function<String, Integer> & Serializable) String::length);
        System.out.println(byLen instanceof Serializable);
        Comparator<String> byLenRt = roundTrip(byLen);
        System.out.println(byLenRt.compare("aaa", "b"));

        System.out.println(maxOf(Arrays.asList(3, 9, 2)) + " " + maxOf(Arrays.<String>asList()));
        System.out.println(IntStream.rangeClosed(1, 6).map(fact).boxed().collect(Collectors.toList()));
        System.out.println(m.fib.apply(20));

        Node<String> n1 = new Node<String>() { String value() { return "x"; } public int compareTo(Node<String> o) { return value().compareTo(o.value()); } };
        Comparable raw = n1;
        try { raw.compareTo("notnode"); } catch (ClassCastException e) { System.out.println("CCE bridge"); }

        Object o = (Runnable) () -> {};
        Class<?> lc = o.getClass();
        System.out.println(lc.isSynthetic() + " " + lc.getInterfaces().length + " " + lc.getInterfaces()[0].getName() + " " + lc.isAnonymousClass() + " " + lc.isLocalClass());
        Runnable x1 = () -> {}; Runnable x2 = () -> {};
        System.out.println(x1.equals(x1) + " " + x1.equals(x2) + " " + (x1.hashCode() == System.identityHashCode(x1)));
        System.out.println(x1.toString().startsWith("Main$$Lambda$"));
    }

    @SuppressWarnings("unchecked")
    static <T> T roundTrip(T t) throws Exception {
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        try (ObjectOutputStream oo = new ObjectOutputStream(bo)) { oo.writeObject(t); }
        try (ObjectInputStream oi = new ObjectInputStream(new ByteArrayInputStream(bo.toByteArray()))) { return (T) oi.readObject(); }
    }
}
