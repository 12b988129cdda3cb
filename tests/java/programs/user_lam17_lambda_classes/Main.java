import java.io.*;
import java.lang.invoke.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Lambdas as libraries meet them: default-method diamonds, Outer.this:: and super:: references,
 * constructor references of inner and array classes, captures of every primitive type, serializable
 * lambdas and method references (intersection casts, altMetafactory with markers and bridges)
 * round-tripped through object streams with their SerializedLambda, and what reflection shows of a
 * lambda's class: its interfaces, modifiers, fields (one private final field per captured value,
 * none without) and methods (the functional method, its bridges as plain methods, writeReplace).
 */
public class Main {
    interface Named { default String name() { return "named"; } }
    interface Tagged extends Named { default String name() { return "tagged"; } }
    interface Labelled extends Named { default String name() { return "labelled"; } }
    interface Both extends Tagged, Labelled { default String name() { return Tagged.super.name() + "&" + Labelled.super.name(); } String run(); }
    interface SerFn<T, R> extends Function<T, R>, Serializable {}
    interface GenFn<T extends Comparable<T>> { T pick(T a, T b); }
    interface IntSupplierX<T extends Number> { T get(); }
    static class Outer {
        String tag = "outer";
        String m(String s) { return tag + ":" + s; }
        class Inner {
            String tag = "inner";
            String m(String s) { return tag + "/" + s; }
            Function<String, String> viaOuter() { return Outer.this::m; }
            Function<String, String> viaThis() { return this::m; }
            Supplier<Inner> again() { return Inner::new; }
        }
        Supplier<Inner> innerCtor() { return Inner::new; }
    }
    static class Parent { String hello() { return "parent"; } }
    static class Child extends Parent {
        String hello() { return "child"; }
        Supplier<String> sup() { return super::hello; }
        Supplier<String> self() { return this::hello; }
    }
    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bo)) { out.writeObject(o); }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bo.toByteArray()))) { return in.readObject(); }
    }
    static String describe(SerializedLambda sl) {
        StringBuilder sb = new StringBuilder();
        sb.append(sl.getCapturingClass()).append(' ').append(sl.getFunctionalInterfaceClass()).append('.').append(sl.getFunctionalInterfaceMethodName())
          .append(sl.getFunctionalInterfaceMethodSignature()).append(' ').append(MethodHandleInfo.referenceKindToString(sl.getImplMethodKind())).append(' ')
          .append(sl.getImplClass()).append('.').append(sl.getImplMethodName().startsWith("lambda$") ? "lambda$..." : sl.getImplMethodName())
          .append(sl.getImplMethodSignature()).append(' ').append(sl.getInstantiatedMethodType()).append(" captured=").append(sl.getCapturedArgCount());
        for (int i = 0; i < sl.getCapturedArgCount(); i++) sb.append(' ').append(sl.getCapturedArg(i));
        return sb.toString();
    }
    static SerializedLambda ser(Object o) throws Exception {
        java.lang.reflect.Method m = o.getClass().getDeclaredMethod("writeReplace");
        m.setAccessible(true);
        return (SerializedLambda) m.invoke(o);
    }
    static int counter = 0;
    public static void main(String[] args) throws Throwable {
        Both b = () -> "ran";
        System.out.println(b.name() + " " + b.run());
        Outer o = new Outer();
        Outer.Inner in = o.new Inner();
        System.out.println(in.viaOuter().apply("a") + " " + in.viaThis().apply("b") + " " + in.again().get().m("c") + " " + o.innerCtor().get().m("d"));
        Child c = new Child();
        System.out.println(c.sup().get() + " " + c.self().get());
        IntFunction<int[][]> mk = int[][]::new;
        int[][] arr = mk.apply(3);
        System.out.println(arr.length + " " + arr[0] + " " + arr.getClass().getSimpleName());
        Function<Integer, List<String>[]> mk2 = List[]::new;
        System.out.println(mk2.apply(2).getClass().getName());
        // captures of every primitive
        byte by = -3; short sh = 300; char ch = 'Z'; int it = 1 << 20; long lo = 1L << 40; float fl = 1.5f; double db = -2.25; boolean bo = true; String st = "s";
        Supplier<String> all = () -> "" + by + sh + ch + it + lo + fl + db + bo + st;
        System.out.println(all.get());
        Runnable rs = (Runnable & Serializable) () -> counter++;
        System.out.println((rs instanceof Serializable) + " " + (rs instanceof Runnable));
        Runnable rs2 = (Runnable) roundTrip(rs);
        rs2.run(); rs.run();
        System.out.println("counter " + counter);
        SerFn<String, Integer> len = String::length;
        System.out.println(describe(ser(len)));
        @SuppressWarnings("unchecked") SerFn<String, Integer> len2 = (SerFn<String, Integer>) roundTrip(len);
        System.out.println(len2.apply("four") + " " + (len2 instanceof SerFn));
        String prefix = "pre";
        int times = 2;
        SerFn<String, String> cap = s -> { StringBuilder sb = new StringBuilder(prefix); for (int i = 0; i < times; i++) sb.append(s); return sb.toString(); };
        System.out.println(describe(ser(cap)));
        @SuppressWarnings("unchecked") SerFn<String, String> cap2 = (SerFn<String, String>) roundTrip(cap);
        System.out.println(cap2.apply("x"));
        Supplier<String> bound = (Supplier<String> & Serializable) prefix::toUpperCase;
        System.out.println(describe(ser(bound)));
        System.out.println(((Supplier<?>) roundTrip(bound)).get());
        Function<Integer, int[]> arrNew = (Function<Integer, int[]> & Serializable) int[]::new;
        System.out.println(describe(ser(arrNew)));
        System.out.println(((int[]) ((Function<Integer, Object>) roundTrip(arrNew)).apply(4)).length);
        Supplier<ArrayList<String>> ctorRef = (Supplier<ArrayList<String>> & Serializable) ArrayList::new;
        System.out.println(describe(ser(ctorRef)));
        System.out.println(((Supplier<?>) roundTrip(ctorRef)).get());
        Comparator<String> cmp = (Comparator<String> & Serializable) (x, y) -> y.compareTo(x);
        Comparator<String> cmp2 = (Comparator<String>) roundTrip(cmp);
        List<String> words = new ArrayList<>(Arrays.asList("b", "c", "a"));
        words.sort(cmp2);
        System.out.println(words);
        Comparator<String> chain = Comparator.comparing((Function<String, Integer> & Serializable) String::length).thenComparing(Comparator.reverseOrder());
        try { roundTrip(chain); System.out.println("chain ok"); } catch (NotSerializableException e) { System.out.println("chain " + e); }
        Comparator<String> nat = Comparator.naturalOrder();
        System.out.println(roundTrip(nat) == nat);
        System.out.println(roundTrip(Comparator.reverseOrder()) == Comparator.reverseOrder());
        try { roundTrip((Runnable) () -> {}); } catch (NotSerializableException e) { System.out.println("plain " + e.getMessage().replaceAll("\\$\\$Lambda.*", "\\$\\$Lambda")); }
        // lambda class facts
        Runnable r1 = () -> {};
        Class<?> lc = r1.getClass();
        System.out.println(lc.isSynthetic() + " " + lc.getName().contains("$$Lambda$") + " " + lc.getInterfaces().length + " " + lc.getInterfaces()[0].getName() + " " + lc.getSuperclass().getName()
            + " " + java.lang.reflect.Modifier.toString(lc.getModifiers()) + " " + lc.isAnonymousClass() + " " + lc.getSimpleName().startsWith("Main$$Lambda$"));
        Class<?> sc = rs.getClass();
        System.out.println(Arrays.stream(sc.getInterfaces()).map(Class::getName).collect(Collectors.toList()));
        // altMetafactory with markers and bridges
        MethodHandles.Lookup L = MethodHandles.lookup();
        MethodType sam = MethodType.methodType(Object.class, Object.class);
        MethodHandle impl = L.findStatic(Main.class, "twice", MethodType.methodType(String.class, String.class));
        CallSite cs = LambdaMetafactory.altMetafactory(L, "apply", MethodType.methodType(SerFn.class), sam, impl, MethodType.methodType(String.class, String.class),
            LambdaMetafactory.FLAG_SERIALIZABLE | LambdaMetafactory.FLAG_MARKERS | LambdaMetafactory.FLAG_BRIDGES, 1, Cloneable.class, 1, MethodType.methodType(String.class, String.class));
        Object fn = cs.getTarget().invoke();
        System.out.println(((Function<String, String>) fn).apply("ab") + " " + (fn instanceof Cloneable) + " " + (fn instanceof Serializable));
        for (java.lang.reflect.Method m : sortMethods(fn.getClass().getDeclaredMethods())) System.out.println("  " + m.getName() + Arrays.toString(m.getParameterTypes()) + m.getReturnType().getSimpleName() + " bridge=" + m.isBridge());
        try {
            LambdaMetafactory.metafactory(L, "apply", MethodType.methodType(Function.class), sam, impl, MethodType.methodType(Integer.class, String.class));
        } catch (LambdaConversionException e) { System.out.println("LCE " + e.getMessage()); }
        try {
            LambdaMetafactory.metafactory(L, "apply", MethodType.methodType(String.class), sam, impl, sam);
        } catch (LambdaConversionException e) { System.out.println("LCE not an interface"); }
        GenFn<String> mx = (x, y) -> x.compareTo(y) >= 0 ? x : y;
        System.out.println(mx.pick("k", "m") + " " + ((GenFn) mx).pick("z", "a"));
        try { ((GenFn) mx).pick(1, 2); } catch (ClassCastException e) { System.out.println("CCE"); }
        IntSupplierX<Integer> isx = () -> 5;
        System.out.println(isx.get());
        // the members of lambda classes
        int k = 3;
        long big = 4L;
        Object[] lambdas = {r1, rs, (IntSupplier) () -> k, (LongSupplier & Serializable) () -> big + k, mx, len, cap, fn};
        for (Object l : lambdas) {
            Class<?> lcls = l.getClass();
            StringBuilder sb = new StringBuilder(lcls.getInterfaces()[0].getSimpleName()).append(':');
            java.lang.reflect.Field[] fs = lcls.getDeclaredFields();
            Arrays.sort(fs, Comparator.comparing(java.lang.reflect.Field::getName));
            for (java.lang.reflect.Field f : fs) {
                sb.append(' ').append(java.lang.reflect.Modifier.toString(f.getModifiers())).append(' ').append(f.getType().getName()).append(' ').append(f.getName());
            }
            sb.append(" |");
            for (java.lang.reflect.Method m : sortMethods(lcls.getDeclaredMethods())) {
                if (!m.getName().equals("get$Lambda")) {   // a capturing lambda's factory in Java 8, none later
                    sb.append(' ').append(java.lang.reflect.Modifier.toString(m.getModifiers())).append(' ').append(m.getName())
                      .append(Arrays.toString(m.getParameterTypes())).append(m.isBridge() ? " bridge" : "").append(m.isSynthetic() ? " synthetic" : "");
                }
            }
            sb.append(" | constructors ").append(lcls.getDeclaredConstructors().length);
            System.out.println(sb);
        }
    }
    static java.lang.reflect.Method[] sortMethods(java.lang.reflect.Method[] ms) { Arrays.sort(ms, Comparator.comparing((java.lang.reflect.Method m) -> m.getName()).thenComparing(m -> m.getReturnType().getName())); return ms; }
    static String twice(String s) { return s + s; }
}
