// Serializable lambdas a user meets beyond the plain round trip: a default method's lambda capturing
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
    public static void main(String[] args) throws Exception {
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
