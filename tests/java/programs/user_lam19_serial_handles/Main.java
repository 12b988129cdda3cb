import java.io.*;
import java.lang.invoke.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Serializable lambdas and method references written and read back (their SerializedLambda, as
 * writeReplace gives it, with captured values and a bound receiver), intersection casts with a
 * marker interface, and the method-handle combinators, adapters, call sites and texts that
 * libraries use.
 */
public class Main {
    interface Marker {}
    static int counter = 5;
    static String greet(String a, int n) { return a + n; }
    public static void main(String[] args) throws Throwable {
        // serializable lambdas
        int cap = 42; String s = "hi";
        Supplier<String> sup = (Supplier<String> & Serializable) () -> s + cap;
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        ObjectOutputStream oo = new ObjectOutputStream(bo);
        oo.writeObject(sup);
        oo.writeObject((Function<String,Integer> & Serializable) String::length);
        oo.writeObject((BiFunction<String,Integer,String> & Serializable) Main::greet);
        oo.close();
        ObjectInputStream oi = new ObjectInputStream(new ByteArrayInputStream(bo.toByteArray()));
        @SuppressWarnings("unchecked") Supplier<String> back = (Supplier<String>) oi.readObject();
        System.out.println(back.get());
        @SuppressWarnings("unchecked") Function<String,Integer> f = (Function<String,Integer>) oi.readObject();
        System.out.println(f.apply("abcd"));
        @SuppressWarnings("unchecked") BiFunction<String,Integer,String> g = (BiFunction<String,Integer,String>) oi.readObject();
        System.out.println(g.apply("x", 3));
        java.lang.reflect.Method wr = sup.getClass().getDeclaredMethod("writeReplace");
        wr.setAccessible(true);
        SerializedLambda sl = (SerializedLambda) wr.invoke(sup);
        System.out.println(sl.getCapturingClass() + " " + sl.getFunctionalInterfaceClass() + " " + sl.getFunctionalInterfaceMethodName()
            + " " + sl.getFunctionalInterfaceMethodSignature() + " " + sl.getImplClass() + " " + sl.getImplMethodKind()
            + " " + sl.getImplMethodSignature() + " " + sl.getInstantiatedMethodType() + " " + sl.getCapturedArgCount()
            + " " + sl.getCapturedArg(0) + " " + sl.getCapturedArg(1));
        String t = sl.toString();
        System.out.println(t.replaceAll("lambda\\$main\\$[0-9a-f]+\\$[0-9]+", "LAMBDA"));
        Object mref = (Function<String,Integer> & Serializable) String::length;
        java.lang.reflect.Method wr2 = mref.getClass().getDeclaredMethod("writeReplace");
        wr2.setAccessible(true);
        System.out.println(wr2.invoke(mref));
        Supplier<String> boundRef = (Supplier<String> & Serializable) "abc"::toUpperCase;
        java.lang.reflect.Method wr3 = boundRef.getClass().getDeclaredMethod("writeReplace");
        wr3.setAccessible(true);
        SerializedLambda bsl = (SerializedLambda) wr3.invoke(boundRef);
        System.out.println(bsl + " " + bsl.getCapturedArg(0) + " " + bsl.getImplMethodKind());
        ByteArrayOutputStream bo2 = new ByteArrayOutputStream();
        try (ObjectOutputStream o2 = new ObjectOutputStream(bo2)) {
            o2.writeObject(boundRef);
            o2.writeObject(boundRef);
        }
        try (ObjectInputStream i2 = new ObjectInputStream(new ByteArrayInputStream(bo2.toByteArray()))) {
            Object x1 = i2.readObject();
            Object x2 = i2.readObject();
            System.out.println(((Supplier<?>) x1).get() + " " + (x1 == x2) + " " + (x1 instanceof Serializable));
        }
        Runnable r = (Runnable & Marker) () -> {};
        System.out.println((r instanceof Marker) + " " + (r instanceof Serializable));
        Runnable r2 = (Runnable & Serializable & Marker) () -> {};
        System.out.println((r2 instanceof Marker) + " " + (r2 instanceof Serializable));
        Runnable plain = () -> {};
        System.out.println(plain instanceof Serializable);
        try { new ObjectOutputStream(new ByteArrayOutputStream()).writeObject(plain); } catch (NotSerializableException e) { System.out.println("NSE " + e.getMessage().replaceAll("\\$\\$Lambda.*", "LAMBDA")); }

        // MethodHandles
        MethodHandles.Lookup lk = MethodHandles.lookup();
        MethodHandle greetH = lk.findStatic(Main.class, "greet", MethodType.methodType(String.class, String.class, int.class));
        System.out.println(greetH);
        System.out.println(greetH.type());
        MethodHandle up = lk.findVirtual(String.class, "toUpperCase", MethodType.methodType(String.class));
        MethodHandle fr = MethodHandles.filterReturnValue(greetH, up);
        System.out.println(fr.invoke("ab", 1));
        MethodHandle len = lk.findVirtual(String.class, "length", MethodType.methodType(int.class));
        MethodHandle fa = MethodHandles.filterArguments(greetH, 1, len);
        System.out.println(fa.type() + " " + fa.invoke("a", "xyz"));
        MethodHandle perm = MethodHandles.permuteArguments(greetH, MethodType.methodType(String.class, int.class, String.class), 1, 0);
        System.out.println(perm.invoke(5, "q"));
        MethodHandle ins = MethodHandles.insertArguments(greetH, 0, "pre");
        System.out.println(ins.type() + " " + ins.invoke(9));
        MethodHandle drop = MethodHandles.dropArguments(greetH, 1, double.class, Object.class);
        System.out.println(drop.type() + " " + drop.invoke("d", 1.0, null, 2));
        MethodHandle concat = lk.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class));
        MethodHandle fold = MethodHandles.foldArguments(concat, MethodHandles.identity(String.class));
        System.out.println(fold.type() + " " + fold.invoke("ab"));
        MethodHandle isEmpty = lk.findVirtual(String.class, "isEmpty", MethodType.methodType(boolean.class));
        MethodHandle gwt = MethodHandles.guardWithTest(isEmpty, MethodHandles.dropArguments(MethodHandles.constant(String.class, "EMPTY"), 0, String.class), up);
        System.out.println(gwt.invoke("") + " " + gwt.invoke("x"));
        MethodHandle parse = lk.findStatic(Integer.class, "parseInt", MethodType.methodType(int.class, String.class));
        MethodHandle handler = MethodHandles.dropArguments(MethodHandles.constant(int.class, -1), 0, NumberFormatException.class, String.class);
        MethodHandle safe = MethodHandles.catchException(parse, NumberFormatException.class, handler);
        System.out.println(safe.invoke("12") + " " + safe.invoke("zz"));
        MethodHandle asList = lk.findStatic(Arrays.class, "asList", MethodType.methodType(List.class, Object[].class));
        System.out.println(asList + " " + asList.isVarargsCollector());
        System.out.println(asList.invoke("a", "b", 3));
        System.out.println(asList.invokeWithArguments("a", 1, 2.5));
        System.out.println(asList.invokeWithArguments(Arrays.asList(1, 2)));
        MethodHandle coll = asList.asCollector(Object[].class, 3);
        System.out.println(coll.type() + " " + coll.isVarargsCollector());
        MethodHandle spread = greetH.asSpreader(Object[].class, 2);
        System.out.println(spread.type() + " " + spread.invoke(new Object[]{"s", 7}));
        try { spread.invoke(new Object[]{"s"}); } catch (IllegalArgumentException e) { System.out.println("IAE " + e.getMessage()); }
        System.out.println(greetH.invokeWithArguments("w", 4));
        try { greetH.invokeWithArguments("w"); } catch (WrongMethodTypeException e) { System.out.println("WMTE " + e.getMessage()); }
        try { String x = (String) greetH.invokeExact("w", 4L); } catch (WrongMethodTypeException e) { System.out.println("WMTE " + e.getMessage()); }
        try { Object x = greetH.invokeExact("w", 4); } catch (WrongMethodTypeException e) { System.out.println("WMTE " + e.getMessage()); }
        try { greetH.invoke("w", "v"); } catch (ClassCastException e) { System.out.println("CCE " + e.getMessage()); } catch (WrongMethodTypeException e) { System.out.println("WMTE " + e.getMessage()); }
        System.out.println(MethodType.fromMethodDescriptorString("(I[JLjava/lang/String;)V", null));
        System.out.println(MethodType.methodType(void.class).toMethodDescriptorString() + " " + MethodType.genericMethodType(2, true));
        MethodType mt = MethodType.methodType(int.class, long.class, String.class);
        System.out.println(mt.wrap() + " " + mt.wrap().unwrap() + " " + mt.erase() + " " + mt.generic() + " " + mt.hasPrimitives() + " " + mt.hasWrappers());
        Comparator<String> cmp = MethodHandleProxies.asInterfaceInstance(Comparator.class, lk.findVirtual(String.class, "compareTo", MethodType.methodType(int.class, String.class)));
        System.out.println(cmp.compare("a", "b") + " " + MethodHandleProxies.isWrapperInstance(cmp));
        System.out.println(MethodHandleProxies.wrapperInstanceTarget(cmp));
        MutableCallSite mcs = new MutableCallSite(MethodType.methodType(String.class));
        MethodHandle inv = mcs.dynamicInvoker();
        mcs.setTarget(MethodHandles.constant(String.class, "one"));
        System.out.println(inv.invoke());
        mcs.setTarget(MethodHandles.constant(String.class, "two"));
        System.out.println(inv.invoke());
        SwitchPoint sp = new SwitchPoint();
        MethodHandle sw = sp.guardWithTest(MethodHandles.constant(String.class, "before"), MethodHandles.constant(String.class, "after"));
        System.out.println(sw.invoke() + " " + sp.hasBeenInvalidated());
        SwitchPoint.invalidateAll(new SwitchPoint[]{sp});
        System.out.println(sw.invoke() + " " + sp.hasBeenInvalidated());
        MethodHandle getter = lk.findStaticGetter(Main.class, "counter", int.class);
        System.out.println(getter + " " + getter.invoke());
        MethodHandle ctor = lk.findConstructor(StringBuilder.class, MethodType.methodType(void.class, String.class));
        System.out.println(ctor + " " + ctor.invoke("sb"));
        MethodHandle arrG = MethodHandles.arrayElementGetter(int[].class);
        System.out.println(arrG + " " + arrG.invoke(new int[]{4, 5}, 1));
        System.out.println(MethodHandles.exactInvoker(MethodType.methodType(int.class)) + " " + MethodHandles.invoker(MethodType.methodType(int.class, String.class)));
        System.out.println(MethodHandles.throwException(void.class, IOException.class));
        System.out.println(MethodHandles.identity(int.class) + " " + MethodHandles.constant(Object.class, 1));
        MethodHandle bound = up.bindTo("bound");
        System.out.println(bound + " " + bound.invoke());
        
    }
}
