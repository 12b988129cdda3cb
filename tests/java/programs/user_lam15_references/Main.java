// Lambdas and method references of every kind (static, bound, unbound, super::, constructors and
// array constructors, varargs, generic methods, boxing and widening between interface and target,
// default and static interface methods), serializable ones with their SerializedLambda fields and a
// round trip through object streams, and the text sources and ordering corners of streams.
import java.io.*;
import java.lang.invoke.SerializedLambda;
import java.lang.reflect.Method;
import java.util.*;
import java.util.function.*;
import java.util.regex.Pattern;
import java.util.stream.*;

public class Main implements Serializable {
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
    interface SerSupplier<T> extends Supplier<T>, Serializable { }
    static int counter;
    final int base;
    Main(int base) { this.base = base; }
    int plus(int x) { return base + x; }

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) { out.writeObject(o); }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()))) { return in.readObject(); }
    }
    static SerializedLambda form(Object lambda) throws Exception {
        Method m = lambda.getClass().getDeclaredMethod("writeReplace");
        m.setAccessible(true);
        return (SerializedLambda) m.invoke(lambda);
    }
    static void show(String what, Object lambda) throws Exception {
        SerializedLambda s = form(lambda);
        String impl = s.getImplMethodName().startsWith("lambda$") ? "lambda$" : s.getImplMethodName();
        StringBuilder args = new StringBuilder();
        for (int i = 0; i < s.getCapturedArgCount(); i++) {
            Object a = s.getCapturedArg(i);
            args.append(a instanceof Main ? "Main" + ((Main) a).base : a instanceof int[] ? Arrays.toString((int[]) a) : String.valueOf(a)).append(';');
        }
        System.out.println(what + ": " + s.getCapturingClass() + " " + s.getFunctionalInterfaceClass() + "." + s.getFunctionalInterfaceMethodName()
            + s.getFunctionalInterfaceMethodSignature() + " kind=" + s.getImplMethodKind() + " " + s.getImplClass() + "." + impl + s.getImplMethodSignature()
            + " inst=" + s.getInstantiatedMethodType() + " args=" + args);
    }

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
        // serializable forms
        int captured = 41;
        SerSupplier<Integer> s1 = () -> captured + 1;
        Supplier<String> s2 = (Supplier<String> & Serializable) () -> "plain";
        Function<String, Integer> s3 = (Function<String, Integer> & Serializable) String::length;
        Predicate<String> s4 = (Predicate<String> & Serializable) target::endsWith;
        Supplier<ArrayList<String>> s5 = (Supplier<ArrayList<String>> & Serializable) ArrayList::new;
        IntFunction<int[]> s6 = (IntFunction<int[]> & Serializable) int[]::new;
        IntUnaryOperator s7 = (IntUnaryOperator & Serializable) m5::plus;
        BinaryOperator<Integer> s8 = (BinaryOperator<Integer> & Serializable) Main::maxOf;
        int[] box2 = {3, 4};
        IntSupplier s9 = (IntSupplier & Serializable) () -> box2[0] * box2[1] + captured;
        Comparator<String> s10 = (Comparator<String> & Serializable) (x, y) -> y.compareTo(x);
        show("capturing", s1); show("plain", s2); show("unbound", s3); show("bound", s4); show("ctor", s5); show("arrayctor", s6);
        show("boundMain", s7); show("generic", s8); show("array capture", s9); show("comparator", s10);
        SerSupplier<Integer> r1 = (SerSupplier<Integer>) roundTrip(s1);
        @SuppressWarnings("unchecked") Supplier<String> r2 = (Supplier<String>) roundTrip(s2);
        @SuppressWarnings("unchecked") Function<String, Integer> r3 = (Function<String, Integer>) roundTrip(s3);
        @SuppressWarnings("unchecked") Predicate<String> r4 = (Predicate<String>) roundTrip(s4);
        @SuppressWarnings("unchecked") Supplier<ArrayList<String>> r5 = (Supplier<ArrayList<String>>) roundTrip(s5);
        IntFunction<?> r6 = (IntFunction<?>) roundTrip(s6);
        IntUnaryOperator r7 = (IntUnaryOperator) roundTrip(s7);
        @SuppressWarnings("unchecked") BinaryOperator<Integer> r8 = (BinaryOperator<Integer>) roundTrip(s8);
        IntSupplier r9 = (IntSupplier) roundTrip(s9);
        @SuppressWarnings("unchecked") Comparator<String> r10 = (Comparator<String>) roundTrip(s10);
        System.out.println(r1.get() + " " + r2.get() + " " + r3.apply("abc") + " " + r4.test("llo") + " " + r5.get() + " " + ((int[]) r6.apply(2)).length
            + " " + r7.applyAsInt(1) + " " + r8.apply(4, 2) + " " + r9.getAsInt() + " " + r10.compare("a", "b"));
        box2[0] = 100;
        System.out.println("after change: " + s9.getAsInt() + " " + r9.getAsInt());
        System.out.println(r1 instanceof Serializable ? "serializable" : "not");
        System.out.println((r10 instanceof Comparator) + " " + (roundTrip(r10) instanceof Comparator));
        List<String> sorted = new ArrayList<>(Arrays.asList("m", "z", "a"));
        sorted.sort(r10.thenComparing(Comparator.naturalOrder()));
        System.out.println(sorted);
        Comparator<String> serialCombo = Comparator.comparing((Function<String, Integer> & Serializable) String::length);
        System.out.println("combo serializable: " + (serialCombo instanceof Serializable));
        try { roundTrip((Runnable) () -> {}); System.out.println("no exception"); }
        catch (NotSerializableException e) { System.out.println("NotSerializableException " + (e.getMessage().startsWith("Main$$Lambda") ? "Main$$Lambda..." : e.getMessage())); }
        Object twice = roundTrip(roundTrip(s7));
        System.out.println("twice: " + ((IntUnaryOperator) twice).applyAsInt(100) + " same class=" + (twice.getClass() == r7.getClass()));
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
