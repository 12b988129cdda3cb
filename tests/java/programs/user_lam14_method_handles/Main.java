import java.lang.invoke.*;
import java.lang.reflect.Method;
import java.util.*;
import java.util.function.*;

/**
 * Method handles as a program uses them: method types and their texts, lookups of methods,
 * constructors and fields, exact and converting calls and the texts of their failures, the
 * combinators, collectors and spreaders, interface instances over handles and the lambda
 * factory called directly.
 */
public class Main {
    static int counter;
    static String label = "start";
    public String name = "point";
    private final int x;

    public Main() { this(7); }
    public Main(int x) { this.x = x; }
    public int getX() { return x; }
    public String greet(String who, int times) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < times; i++) sb.append("hi ").append(who).append(';');
        return sb.toString();
    }
    static int add(int a, int b) { return a + b; }
    static String join(String... parts) { return String.join("+", parts); }
    static boolean isEven(int n) { return n % 2 == 0; }
    static String even(int n) { return "even " + n; }
    static String odd(int n) { return "odd " + n; }
    static int parse(String s) { return Integer.parseInt(s); }
    static int recover(NumberFormatException e, String s) { return -s.length(); }
    static String describe(int sum, int a, int b) { return a + "+" + b + "=" + sum; }
    static long widen(long v) { return v * 2; }

    public interface Adder { int add(int a, int b); }

    static void show(String what, Object v) {
        System.out.println(what + " -> " + v);
    }

    static void fail(String what, Throwable t) {
        System.out.println(what + " !! " + t.getClass().getName() + ": " + t.getMessage());
    }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup lk = MethodHandles.lookup();
        MethodType mt = MethodType.methodType(String.class, String.class, int.class);
        show("type", mt);
        show("type.changeReturnType", mt.changeReturnType(void.class));
        show("type.wrap", MethodType.methodType(int.class, long.class, Object.class).wrap());
        show("type.unwrap", MethodType.methodType(Integer.class, Long.class, String.class).unwrap());
        show("type.generic", mt.generic());
        show("type.erase", MethodType.methodType(String.class, List.class).erase());
        show("type.params", mt.parameterList() + " " + mt.parameterCount() + " " + mt.returnType());
        show("type.insert", mt.insertParameterTypes(1, double.class, Object[].class));
        show("type.drop", mt.dropParameterTypes(0, 1));
        show("type.hasPrimitives", mt.hasPrimitives() + " " + mt.hasWrappers());
        show("type.equals", mt.equals(MethodType.methodType(String.class, new Class<?>[] {String.class, int.class})));
        show("type.descriptor", mt.toMethodDescriptorString());
        show("type.genericMethodType", MethodType.genericMethodType(2, true));

        MethodHandle greet = lk.findVirtual(Main.class, "greet", mt);
        show("greet.toString", greet);
        show("greet.type", greet.type());
        Main m = new Main();
        show("greet.invokeExact", (String) greet.invokeExact(m, "bob", 2));
        show("greet.invoke", greet.invoke(m, "ann", Integer.valueOf(1)));
        MethodHandle bound = greet.bindTo(m);
        show("bound", bound);
        show("bound.invoke", (String) bound.invokeExact("cy", 1));

        MethodHandle add = lk.findStatic(Main.class, "add", MethodType.methodType(int.class, int.class, int.class));
        show("add", add);
        show("add.invokeExact", (int) add.invokeExact(2, 3));
        show("add.invoke boxed", add.invoke(Integer.valueOf(4), 5));
        try {
            Object o = (Object) add.invokeExact(2, 3);
            show("inexact", o);
        } catch (WrongMethodTypeException e) {
            fail("add.invokeExact as Object", e);
        }
        try {
            long l = (long) add.invokeExact(2, 3);
            show("inexact", l);
        } catch (WrongMethodTypeException e) {
            fail("add.invokeExact as long", e);
        }
        try {
            add.invoke("x", 3);
        } catch (WrongMethodTypeException e) {
            fail("add.invoke String", e);
        }
        try {
            add.invoke(1);
        } catch (WrongMethodTypeException e) {
            fail("add.invoke arity", e);
        }
        MethodHandle addAsObj = add.asType(MethodType.methodType(Object.class, Object.class, Object.class));
        show("asType obj", addAsObj.type() + " " + addAsObj.invoke(10, 20));
        MethodHandle addLong = add.asType(MethodType.methodType(long.class, int.class, int.class));
        show("asType long", (long) addLong.invokeExact(1, 2));
        try {
            add.asType(MethodType.methodType(int.class, String.class, int.class));
        } catch (WrongMethodTypeException e) {
            fail("asType String", e);
        }
        try {
            add.asType(MethodType.methodType(short.class, int.class, int.class));
        } catch (WrongMethodTypeException e) {
            fail("asType short", e);
        }
        try {
            add.asType(MethodType.methodType(int.class, int.class));
        } catch (WrongMethodTypeException e) {
            fail("asType arity", e);
        }

        MethodHandle ctor = lk.findConstructor(Main.class, MethodType.methodType(void.class, int.class));
        show("ctor", ctor);
        Main made = (Main) ctor.invokeExact(42);
        show("ctor.invoke", made.getX());
        MethodHandle getter = lk.findGetter(Main.class, "name", String.class);
        show("getter", getter + " " + getter.invoke(made));
        MethodHandle setter = lk.findSetter(Main.class, "name", String.class);
        setter.invoke(made, "renamed");
        show("setter", setter + " " + made.name);
        MethodHandle sset = lk.findStaticSetter(Main.class, "label", String.class);
        MethodHandle sget = lk.findStaticGetter(Main.class, "label", String.class);
        sset.invokeExact("changed");
        show("static field", sget + " " + sset + " " + (String) sget.invokeExact());
        Method reflected = Main.class.getDeclaredMethod("getX");
        MethodHandle unref = lk.unreflect(reflected);
        show("unreflect", unref + " " + (int) unref.invokeExact(made));
        MethodHandle unrefCtor = lk.unreflectConstructor(Main.class.getConstructor());
        show("unreflectConstructor", unrefCtor + " " + ((Main) unrefCtor.invoke()).getX());
        try {
            lk.findVirtual(Main.class, "nothere", MethodType.methodType(void.class));
        } catch (NoSuchMethodException e) {
            fail("findVirtual missing", e);
        }
        try {
            lk.findStatic(Main.class, "greet", mt);
        } catch (IllegalAccessException e) {
            fail("findStatic of virtual", e);
        }
        try {
            lk.findGetter(Main.class, "nofield", int.class);
        } catch (NoSuchFieldException e) {
            fail("findGetter missing", e);
        }
        MethodHandle len = lk.findVirtual(String.class, "length", MethodType.methodType(int.class));
        show("length", len);
        show("length.invoke", (int) len.invokeExact("hello"));
        try {
            int n = (int) len.invokeExact((String) null);
            show("null", n);
        } catch (NullPointerException e) {
            System.out.println("length of null !! NullPointerException");
        }

        // combinators
        MethodHandle add5 = MethodHandles.insertArguments(add, 1, 5);
        show("insertArguments", add5.type() + " " + (int) add5.invokeExact(10));
        MethodHandle dropped = MethodHandles.dropArguments(add, 0, String.class, double.class);
        show("dropArguments", dropped.type() + " " + (int) dropped.invokeExact("ignored", 1.5, 2, 3));
        MethodHandle parse = lk.findStatic(Main.class, "parse", MethodType.methodType(int.class, String.class));
        MethodHandle addStrings = MethodHandles.filterArguments(add, 0, parse, parse);
        show("filterArguments", addStrings.type() + " " + (int) addStrings.invokeExact("12", "30"));
        MethodHandle toStr = lk.findStatic(String.class, "valueOf", MethodType.methodType(String.class, int.class));
        MethodHandle addToString = MethodHandles.filterReturnValue(add, toStr);
        show("filterReturnValue", addToString.type() + " " + (String) addToString.invokeExact(1, 1));
        MethodHandle describe = lk.findStatic(Main.class, "describe",
            MethodType.methodType(String.class, int.class, int.class, int.class));
        MethodHandle folded = MethodHandles.foldArguments(describe, add);
        show("foldArguments", folded.type() + " " + (String) folded.invokeExact(4, 5));
        MethodHandle test = lk.findStatic(Main.class, "isEven", MethodType.methodType(boolean.class, int.class));
        MethodHandle evenH = lk.findStatic(Main.class, "even", MethodType.methodType(String.class, int.class));
        MethodHandle oddH = lk.findStatic(Main.class, "odd", MethodType.methodType(String.class, int.class));
        MethodHandle gwt = MethodHandles.guardWithTest(test, evenH, oddH);
        show("guardWithTest", (String) gwt.invokeExact(4) + ", " + (String) gwt.invokeExact(7));
        MethodHandle recover = lk.findStatic(Main.class, "recover",
            MethodType.methodType(int.class, NumberFormatException.class, String.class));
        MethodHandle safeParse = MethodHandles.catchException(parse, NumberFormatException.class, recover);
        show("catchException", (int) safeParse.invokeExact("17") + " " + (int) safeParse.invokeExact("abc"));
        MethodHandle thrower = MethodHandles.throwException(int.class, IllegalStateException.class);
        show("throwException type", thrower.type());
        try {
            int r = (int) thrower.invokeExact(new IllegalStateException("boom"));
            show("no throw", r);
        } catch (IllegalStateException e) {
            fail("throwException", e);
        }
        MethodHandle join = lk.findStatic(Main.class, "join", MethodType.methodType(String.class, String[].class));
        show("join varargs", join.isVarargsCollector() + " " + join);
        show("join.invoke spread", join.invoke("a", "b", "c"));
        show("join.invoke array", join.invoke(new String[] {"x", "y"}));
        show("join.invoke none", join.invoke());
        MethodHandle fixed = join.asFixedArity();
        show("asFixedArity", fixed.isVarargsCollector() + " " + fixed.type());
        MethodHandle collector = fixed.asCollector(String[].class, 3);
        show("asCollector", collector.type() + " " + (String) collector.invokeExact("p", "q", "r"));
        MethodHandle spreader = add.asSpreader(Object[].class, 2);
        show("asSpreader", spreader.type() + " " + (int) spreader.invokeExact(new Object[] {6, 7}));
        try {
            int r = (int) spreader.invokeExact(new Object[] {1});
            show("spread short", r);
        } catch (IllegalArgumentException e) {
            fail("asSpreader short", e);
        }
        MethodHandle collectorVar = fixed.asVarargsCollector(String[].class);
        show("asVarargsCollector", collectorVar.isVarargsCollector() + " " + collectorVar.invoke("1", "2"));
        MethodHandle getElem = MethodHandles.arrayElementGetter(int[].class);
        MethodHandle setElem = MethodHandles.arrayElementSetter(int[].class);
        int[] arr = {1, 2, 3};
        setElem.invoke(arr, 1, 20);
        show("arrayElementGetter", getElem.type() + " " + (int) getElem.invokeExact(arr, 1));
        try {
            getElem.invoke(arr, 5);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("arrayElementGetter out of range !! ArrayIndexOutOfBoundsException");
        }
        MethodHandle constant = MethodHandles.constant(String.class, "fixed");
        show("constant", constant.type() + " " + (String) constant.invokeExact());
        MethodHandle intConst = MethodHandles.constant(int.class, 9);
        show("constant int", intConst.type() + " " + (int) intConst.invokeExact());
        MethodHandle ident = MethodHandles.identity(String.class);
        show("identity", ident.type() + " " + (String) ident.invokeExact("same"));
        MethodHandle perm = MethodHandles.permuteArguments(
            lk.findStatic(Main.class, "describe", MethodType.methodType(String.class, int.class, int.class, int.class)),
            MethodType.methodType(String.class, int.class, int.class), 1, 0, 0);
        show("permuteArguments", (String) perm.invokeExact(3, 8));
        MethodHandle widen = lk.findStatic(Main.class, "widen", MethodType.methodType(long.class, long.class));
        show("invoke widening", widen.invoke(21));
        MethodHandle exact = MethodHandles.exactInvoker(add.type());
        show("exactInvoker", exact.type() + " " + (int) exact.invokeExact(add, 8, 9));
        MethodHandle generic = MethodHandles.invoker(MethodType.methodType(Object.class, Object.class, Object.class));
        show("invoker", generic.type() + " " + generic.invoke(add, 8, 9));
        show("invokeWithArguments", add.invokeWithArguments(1, 2) + " " + add.invokeWithArguments(Arrays.asList(3, 4)));

        Adder adder = MethodHandleProxies.asInterfaceInstance(Adder.class, add);
        show("asInterfaceInstance", adder.add(20, 22));
        Runnable r = MethodHandleProxies.asInterfaceInstance(Runnable.class,
            lk.findStatic(Main.class, "bump", MethodType.methodType(void.class)));
        r.run();
        r.run();
        show("proxy runnable", counter + " " + MethodHandleProxies.isWrapperInstance(r) + " "
            + (MethodHandleProxies.wrapperInstanceTarget(r).type()));
        Comparator<String> cmp = MethodHandleProxies.asInterfaceInstance(Comparator.class,
            lk.findVirtual(String.class, "compareTo", MethodType.methodType(int.class, String.class)));
        List<String> words = new ArrayList<>(Arrays.asList("pear", "apple", "fig"));
        words.sort(cmp);
        show("proxy comparator", words);

        // LambdaMetafactory by hand
        MethodHandle target = lk.findStatic(Main.class, "add", MethodType.methodType(int.class, int.class, int.class));
        CallSite site = LambdaMetafactory.metafactory(lk, "applyAsInt",
            MethodType.methodType(IntBinaryOperator.class), MethodType.methodType(int.class, int.class, int.class),
            target, MethodType.methodType(int.class, int.class, int.class));
        IntBinaryOperator op = (IntBinaryOperator) site.getTarget().invokeExact();
        show("metafactory", op.applyAsInt(30, 12));
        CallSite boundSite = LambdaMetafactory.metafactory(lk, "apply",
            MethodType.methodType(BiFunction.class, Main.class),
            MethodType.methodType(Object.class, Object.class, Object.class),
            lk.findVirtual(Main.class, "greet", mt),
            MethodType.methodType(String.class, String.class, Integer.class));
        @SuppressWarnings("unchecked")
        BiFunction<String, Integer, String> bf = (BiFunction<String, Integer, String>) boundSite.getTarget().invoke(m);
        show("metafactory bound", bf.apply("dee", 2));
        show("metafactory type", boundSite.type());
        Supplier<String> sup = (Supplier<String>) LambdaMetafactory.metafactory(lk, "get",
            MethodType.methodType(Supplier.class, String.class), MethodType.methodType(Object.class),
            lk.findVirtual(String.class, "toUpperCase", MethodType.methodType(String.class)),
            MethodType.methodType(String.class)).getTarget().invoke("shout");
        show("metafactory capture", sup.get() + " " + sup.getClass().isSynthetic());
    }

    static void bump() { counter++; }
}
