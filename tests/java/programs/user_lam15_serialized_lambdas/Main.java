// Serializable lambdas and method references of each kind (capturing, bound, unbound, constructors,
// array constructors, generic methods, captured arrays) with their SerializedLambda fields and a round
// trip through object streams; and what a user meets beyond that: a default method's lambda capturing
// the interface's implementor, super:: and varargs references, a captured value that cannot be
// written, primitive functional interfaces, SerializedLambda.readResolve and $deserializeLambda$
// called directly, a forged SerializedLambda, and a TreeMap whose comparator is a lambda.
// It carries expected.out: later versions close java.lang.invoke to reflection and wrap a failed
// readResolve in InvalidObjectException, where Java 8 lets the InvocationTargetException through.
import java.io.*;
import java.lang.invoke.SerializedLambda;
import java.lang.reflect.Method;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    interface SerFn<T, R> extends Function<T, R>, Serializable { }
    interface Greeter extends Serializable {
        String name();
        default SerFn<String, String> greeter() { return s -> s + ", " + name(); }
    }
    static class Holder implements Greeter { public String name() { return "holder"; } }
    static class Base implements Serializable { String tag() { return "base"; } }
    static class Sub extends Base {
        String tag() { return "sub"; }
        Supplier<String> parentTag() { return (Supplier<String> & Serializable) super::tag; }
    }
    static String cat(String... parts) { return String.join("/", parts); }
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
    interface SerSupplier<T> extends Supplier<T>, Serializable { }
    static class Adder implements Serializable {
        final int base;
        Adder(int base) { this.base = base; }
        int plus(int x) { return base + x; }
    }
    static <T extends Comparable<T>> T maxOf(T a, T b) { return a.compareTo(b) >= 0 ? a : b; }
    static void show(String what, Object lambda) throws Exception {
        SerializedLambda s = form(lambda);
        String impl = s.getImplMethodName().startsWith("lambda$") ? "lambda$" : s.getImplMethodName();
        StringBuilder args = new StringBuilder();
        for (int i = 0; i < s.getCapturedArgCount(); i++) {
            Object a = s.getCapturedArg(i);
            args.append(a instanceof Adder ? "Adder" + ((Adder) a).base : a instanceof int[] ? Arrays.toString((int[]) a) : String.valueOf(a)).append(';');
        }
        System.out.println(what + ": " + s.getCapturingClass() + " " + s.getFunctionalInterfaceClass() + "." + s.getFunctionalInterfaceMethodName()
            + s.getFunctionalInterfaceMethodSignature() + " kind=" + s.getImplMethodKind() + " " + s.getImplClass() + "." + impl + s.getImplMethodSignature()
            + " inst=" + s.getInstantiatedMethodType() + " args=" + args);
    }
    /** Each kind of serializable lambda: its SerializedLambda fields, and a round trip. */
    static void forms() throws Exception {
        int captured = 41;
        SerSupplier<Integer> s1 = () -> captured + 1;
        Supplier<String> s2 = (Supplier<String> & Serializable) () -> "plain";
        Function<String, Integer> s3 = (Function<String, Integer> & Serializable) String::length;
        Predicate<String> s4 = (Predicate<String> & Serializable) "hello"::endsWith;
        Supplier<ArrayList<String>> s5 = (Supplier<ArrayList<String>> & Serializable) ArrayList::new;
        IntFunction<int[]> s6 = (IntFunction<int[]> & Serializable) int[]::new;
        IntUnaryOperator s7 = (IntUnaryOperator & Serializable) new Adder(5)::plus;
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
    }

    public static void main(String[] args) throws Exception {
        forms();
        SerFn<String, String> g = new Holder().greeter();
        SerializedLambda sl = form(g);
        System.out.println(sl.getCapturingClass() + " " + sl.getImplClass() + " kind=" + sl.getImplMethodKind() + " args=" + sl.getCapturedArgCount() + " " + sl.getCapturedArg(0).getClass().getName());
        @SuppressWarnings("unchecked") SerFn<String, String> g2 = (SerFn<String, String>) roundTrip(g);
        System.out.println(g2.apply("hello"));
        Supplier<String> pt = new Sub().parentTag();
        SerializedLambda ps = form(pt);
        System.out.println(ps.getImplClass() + "." + (ps.getImplMethodName().startsWith("lambda$") ? "lambda$" : ps.getImplMethodName()) + " kind=" + ps.getImplMethodKind());
        @SuppressWarnings("unchecked") Supplier<String> pt2 = (Supplier<String>) roundTrip(pt);
        System.out.println(pt.get() + " " + pt2.get());
        Function<String[], String> va = (Function<String[], String> & Serializable) Main::cat;
        @SuppressWarnings("unchecked") Function<String[], String> va2 = (Function<String[], String>) roundTrip(va);
        System.out.println(va2.apply(new String[] {"a", "b"}));
        BiFunction<String, String, String> va3 = (BiFunction<String, String, String> & Serializable) Main::cat;
        SerializedLambda vs = form(va3);
        System.out.println(vs.getImplMethodName().startsWith("lambda$") ? "varargs through a lambda body" : "varargs direct " + vs.getImplMethodName());
        @SuppressWarnings("unchecked") BiFunction<String, String, String> va4 = (BiFunction<String, String, String>) roundTrip(va3);
        System.out.println(va4.apply("x", "y"));
        Object unser = new Object();
        Supplier<String> bad = (Supplier<String> & Serializable) () -> unser.toString().substring(0, 0) + "cap";
        try { roundTrip(bad); System.out.println("written"); } catch (NotSerializableException e) { System.out.println("NotSerializableException: " + e.getMessage()); }
        ToIntFunction<String> tif = (ToIntFunction<String> & Serializable) String::length;
        LongSupplier ls = (LongSupplier & Serializable) System::nanoTime;
        DoubleUnaryOperator du = (DoubleUnaryOperator & Serializable) Math::abs;
        IntBinaryOperator ib = (IntBinaryOperator & Serializable) Math::max;
        Runnable rr = (Runnable & Serializable) () -> System.out.println("ran back");
        System.out.println(((ToIntFunction<String>) roundTrip(tif)).applyAsInt("four") + " " + (((LongSupplier) roundTrip(ls)).getAsLong() != 0) + " "
            + ((DoubleUnaryOperator) roundTrip(du)).applyAsDouble(-2.5) + " " + ((IntBinaryOperator) roundTrip(ib)).applyAsInt(3, 8));
        ((Runnable) roundTrip(rr)).run();
        SerializedLambda rs = form(rr);
        System.out.println(rs.getFunctionalInterfaceClass() + " " + rs.getFunctionalInterfaceMethodName() + rs.getFunctionalInterfaceMethodSignature() + " " + rs.getInstantiatedMethodType());
        try { Object direct = rs.getClass().getDeclaredMethod("readResolve"); System.out.println("readResolve present " + (direct != null)); } catch (NoSuchMethodException e) { System.out.println("no readResolve"); }
        Method drs = SerializedLambda.class.getDeclaredMethod("readResolve");
        drs.setAccessible(true);
        Object back = drs.invoke(rs);
        ((Runnable) back).run();
        Method des = Main.class.getDeclaredMethod("$deserializeLambda$", SerializedLambda.class);
        System.out.println("deserializer: " + java.lang.reflect.Modifier.toString(des.getModifiers()) + " " + des.getReturnType().getName() + " synthetic=" + des.isSynthetic());
        Object back2 = null;
        des.setAccessible(true);
        back2 = des.invoke(null, rs);
        ((Runnable) back2).run();
        SerializedLambda forged = new SerializedLambda(Main.class, "java/lang/Runnable", "run", "()V", 6, "Main", "nosuch", "()V", "()V", new Object[0]);
        try { drs.invoke(forged); System.out.println("forged resolved"); }
        catch (java.lang.reflect.InvocationTargetException e) { System.out.println("forged: " + e.getCause().getClass().getName() + " / " + (e.getCause().getCause() == null ? "-" : e.getCause().getCause().getClass().getName() + ": " + e.getCause().getCause().getMessage())); }
        System.out.println(forged);
        Comparator<String> sc = (Comparator<String> & Serializable) String::compareTo;
        Comparator<String> sc2 = sc.reversed();
        System.out.println("reversed serializable: " + (sc2 instanceof Serializable));
        Map<String, Integer> tm = new TreeMap<>((Comparator<String> & Serializable) (a, b) -> b.compareTo(a));
        tm.put("a", 1); tm.put("c", 3); tm.put("b", 2);
        @SuppressWarnings("unchecked") Map<String, Integer> tm2 = (Map<String, Integer>) roundTrip(tm);
        tm2.put("d", 4);
        System.out.println(tm2);
    }
}
