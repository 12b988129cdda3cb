// Method-handle utilities as users meet them: interface proxies, switch points, mutable and volatile
// call sites with their dynamic invokers, array element accessors, identity/constant/throwException,
// exact and spread invokers, the texts of WrongMethodTypeException, and MethodType's conversions.
import java.lang.invoke.*;
import java.util.*;
import java.util.concurrent.Callable;
import java.util.function.*;

public class Main {
    public interface Greeter { String greet(String name); }
    public interface Counter { int next(); default String label() { return "counter"; } }
    public interface Overloaded { Object call(Object a); }

    static int calls;
    static String hello(String name) { return "hello " + name; }
    static String bye(String name) { return "bye " + name; }
    static int count() { return ++calls; }
    static String join(String a, int b, long c) { return a + b + "/" + c; }
    static String all(Object... parts) { return Arrays.toString(parts); }

    interface Body { void run() throws Throwable; }

    // Only the class of most failures is shown; the texts of these are the API's own and stable.
    static final Set<Class<?>> WITH_TEXT = new HashSet<Class<?>>(Arrays.asList(WrongMethodTypeException.class,
            IllegalStateException.class, IllegalArgumentException.class, UnsupportedOperationException.class));

    static void attempt(String what, Body body) {
        try {
            body.run();
            System.out.println(what + ": no exception");
        } catch (Throwable t) {
            System.out.println(what + ": " + t.getClass().getName()
                               + (WITH_TEXT.contains(t.getClass()) ? ": " + t.getMessage() : ""));
        }
    }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup lookup = MethodHandles.lookup();
        MethodType stringToString = MethodType.methodType(String.class, String.class);
        MethodHandle helloHandle = lookup.findStatic(Main.class, "hello", stringToString);
        MethodHandle byeHandle = lookup.findStatic(Main.class, "bye", stringToString);

        // ---- interface proxies
        Greeter greeter = MethodHandleProxies.asInterfaceInstance(Greeter.class, helloHandle);
        System.out.println("proxy: " + greeter.greet("proxy"));
        System.out.println("isWrapperInstance: " + MethodHandleProxies.isWrapperInstance(greeter)
                           + " plain object: " + MethodHandleProxies.isWrapperInstance("text"));
        System.out.println("target is the handle: " + (MethodHandleProxies.wrapperInstanceTarget(greeter) == helloHandle));
        System.out.println("wrapperInstanceType: " + MethodHandleProxies.wrapperInstanceType(greeter).getName());
        Counter counter = MethodHandleProxies.asInterfaceInstance(Counter.class,
                lookup.findStatic(Main.class, "count", MethodType.methodType(int.class)));
        System.out.println("counter: " + counter.next() + " " + counter.next() + " default: " + counter.label());
        Runnable runnable = MethodHandleProxies.asInterfaceInstance(Runnable.class,
                lookup.findStatic(Main.class, "count", MethodType.methodType(int.class)));
        runnable.run();
        System.out.println("runnable dropped the result, calls=" + calls);
        Callable<?> boxing = MethodHandleProxies.asInterfaceInstance(Callable.class,
                lookup.findStatic(Main.class, "count", MethodType.methodType(int.class)));
        System.out.println("callable boxes: " + boxing.call() + " " + boxing.call().getClass().getSimpleName());
        Overloaded converting = MethodHandleProxies.asInterfaceInstance(Overloaded.class, helloHandle);
        System.out.println("converting proxy: " + converting.call("obj"));
        attempt("converting proxy, wrong argument", () -> converting.call(42));
        attempt("not an interface", () -> MethodHandleProxies.asInterfaceInstance(String.class, helloHandle));
        attempt("no single method", () -> MethodHandleProxies.asInterfaceInstance(Collection.class, helloHandle));
        attempt("target of a plain object", () -> MethodHandleProxies.wrapperInstanceTarget("text"));
        attempt("proxy with an unconvertible handle",
                () -> MethodHandleProxies.asInterfaceInstance(Greeter.class, MethodHandles.constant(int.class, 3)));

        // ---- switch points
        SwitchPoint point = new SwitchPoint();
        MethodHandle guarded = point.guardWithTest(helloHandle, byeHandle);
        System.out.println("switch point before: " + (String) guarded.invokeExact("sp") + " invalidated="
                           + point.hasBeenInvalidated());
        SwitchPoint other = new SwitchPoint();
        SwitchPoint.invalidateAll(new SwitchPoint[] { point, other });
        System.out.println("switch point after: " + (String) guarded.invokeExact("sp") + " invalidated="
                           + point.hasBeenInvalidated() + "," + other.hasBeenInvalidated());
        MethodHandle late = point.guardWithTest(helloHandle, byeHandle);
        System.out.println("guard made after: " + (String) late.invokeExact("late"));
        attempt("guard with different types", () -> new SwitchPoint().guardWithTest(helloHandle,
                MethodHandles.constant(String.class, "c")));

        // ---- call sites
        MutableCallSite mutable = new MutableCallSite(helloHandle);
        MethodHandle dynamic = mutable.dynamicInvoker();
        System.out.println("mutable: " + (String) dynamic.invokeExact("m1"));
        mutable.setTarget(byeHandle);
        MutableCallSite.syncAll(new MutableCallSite[] { mutable });
        System.out.println("mutable retargeted: " + (String) dynamic.invokeExact("m2") + " type=" + mutable.type());
        MutableCallSite empty = new MutableCallSite(stringToString);
        attempt("mutable with no target yet", () -> System.out.println((String) empty.dynamicInvoker().invokeExact("x")));
        attempt("setTarget of another type", () -> mutable.setTarget(MethodHandles.constant(String.class, "c")));
        attempt("setTarget null", () -> mutable.setTarget(null));
        VolatileCallSite vol = new VolatileCallSite(byeHandle);
        MethodHandle volInvoker = vol.dynamicInvoker();
        vol.setTarget(helloHandle);
        System.out.println("volatile: " + (String) volInvoker.invokeExact("v") + " target is hello: "
                           + (vol.getTarget() == helloHandle));
        ConstantCallSite constant = new ConstantCallSite(helloHandle);
        attempt("constant setTarget", () -> constant.setTarget(byeHandle));
        System.out.println("constant: " + (String) constant.dynamicInvoker().invokeExact("c"));

        // ---- array elements
        MethodHandle intGetter = MethodHandles.arrayElementGetter(int[].class);
        MethodHandle intSetter = MethodHandles.arrayElementSetter(int[].class);
        int[] ints = { 1, 2, 3 };
        intSetter.invokeExact(ints, 1, 20);
        System.out.println("int[]: " + (int) intGetter.invokeExact(ints, 1) + " " + Arrays.toString(ints)
                           + " getter type " + intGetter.type() + " setter type " + intSetter.type());
        MethodHandle stringSetter = MethodHandles.arrayElementSetter(String[].class);
        MethodHandle objectGetter = MethodHandles.arrayElementGetter(Object[].class);
        String[] strings = new String[2];
        stringSetter.invoke(strings, 0, "s0");
        System.out.println("String[]: " + objectGetter.invoke(strings, 0) + " setter type " + stringSetter.type());
        attempt("getter past the end", () -> System.out.println((int) intGetter.invokeExact(ints, 3)));
        attempt("getter of null", () -> System.out.println((int) intGetter.invokeExact((int[]) null, 0)));
        Object[] covariant = new String[1];
        MethodHandle objectSetter = MethodHandles.arrayElementSetter(Object[].class);
        attempt("store of an Integer into String[]", () -> { objectSetter.invokeExact(covariant, 0, (Object) 5); });
        attempt("getter of a non-array", () -> MethodHandles.arrayElementGetter(String.class));
        MethodHandle doubleGetter = MethodHandles.arrayElementGetter(double[].class);
        System.out.println("double[]: " + doubleGetter.invoke(new double[] { 2.5 }, 0));

        // ---- identity, constant, throwException
        System.out.println("identity: " + (int) MethodHandles.identity(int.class).invokeExact(9) + " "
                           + MethodHandles.identity(String.class).type());
        MethodHandle answer = MethodHandles.constant(long.class, 42);
        System.out.println("constant long from an int: " + (long) answer.invokeExact() + " " + answer.type());
        System.out.println("constant Object: " + MethodHandles.constant(Object.class, "k").invoke());
        attempt("constant of an unconvertible value", () -> MethodHandles.constant(int.class, "no"));
        attempt("constant of void", () -> MethodHandles.constant(void.class, null));
        MethodHandle thrower = MethodHandles.throwException(String.class, IllegalStateException.class);
        System.out.println("thrower type: " + thrower.type());
        attempt("thrown by the handle", () -> System.out.println((String) thrower.invokeExact(new IllegalStateException("boom"))));
        attempt("throwException of a non-throwable", () -> MethodHandles.throwException(int.class, (Class) String.class));

        // ---- exact and spread invokers
        MethodHandle joinHandle = lookup.findStatic(Main.class, "join",
                MethodType.methodType(String.class, String.class, int.class, long.class));
        MethodHandle exact = MethodHandles.exactInvoker(joinHandle.type());
        System.out.println("exactInvoker: " + (String) exact.invokeExact(joinHandle, "a", 1, 2L) + " type " + exact.type());
        attempt("exactInvoker with another handle",
                () -> System.out.println((String) exact.invokeExact(helloHandle, "a", 1, 2L)));
        MethodHandle general = MethodHandles.invoker(joinHandle.type());
        System.out.println("invoker: " + (String) general.invokeExact(joinHandle, "b", 3, 4L));
        MethodHandle spread = MethodHandles.spreadInvoker(joinHandle.type(), 1);
        System.out.println("spreadInvoker: " + spread.invoke(joinHandle, "c", new Object[] { 5, 6L }) + " type " + spread.type());
        attempt("spread with too few elements", () -> spread.invoke(joinHandle, "c", new Object[] { 5 }));
        attempt("spread with a wrong element", () -> spread.invoke(joinHandle, "c", new Object[] { "five", 6L }));
        MethodHandle spreader = joinHandle.asSpreader(Object[].class, 3);
        System.out.println("asSpreader: " + spreader.invoke(new Object[] { "d", 7, 8L }));
        MethodHandle allHandle = lookup.findStatic(Main.class, "all", MethodType.methodType(String.class, Object[].class));
        System.out.println("varargs collector: " + allHandle.isVarargsCollector() + " " + allHandle.invoke("x", 1, 'c'));

        // ---- WrongMethodTypeException texts
        attempt("invokeExact with a wrong return", () -> { Object o = helloHandle.invokeExact("w"); });
        attempt("invokeExact with a wrong argument", () -> { String s = (String) helloHandle.invokeExact((Object) "w"); });
        attempt("invoke with too many arguments", () -> helloHandle.invoke("a", "b"));
        attempt("asType impossible", () -> helloHandle.asType(MethodType.methodType(int.class, int.class)));
        attempt("invoke with an unconvertible argument", () -> helloHandle.invoke(3));

        // ---- MethodType conversions
        MethodType[] types = {
            MethodType.methodType(void.class),
            MethodType.methodType(int.class, long.class, String[].class),
            MethodType.methodType(Object.class, int[][].class, double.class, char.class),
            MethodType.methodType(boolean.class, Integer.class, Map.Entry.class),
        };
        for (MethodType t : types) {
            String descriptor = t.toMethodDescriptorString();
            MethodType back = MethodType.fromMethodDescriptorString(descriptor, Main.class.getClassLoader());
            System.out.println(t + " -> " + descriptor + " back equal: " + back.equals(t) + " wrap " + t.wrap()
                               + " unwrap " + t.wrap().unwrap() + " erase " + t.erase() + " generic " + t.generic()
                               + " hasPrimitives " + t.hasPrimitives() + " hasWrappers " + t.hasWrappers()
                               + " slots " + t.parameterCount());
        }
        for (int n = 0; n < 3; n++) {
            System.out.println("genericMethodType(" + n + ") " + MethodType.genericMethodType(n) + " with varargs "
                               + MethodType.genericMethodType(n, true));
        }
        for (String bad : new String[] { "(I", "()", "(Q)V", "(Ljava/lang/String)V", "I()V", "(V)V", "([)V" }) {
            attempt("fromMethodDescriptorString " + bad, () -> MethodType.fromMethodDescriptorString(bad, null));
        }
        attempt("fromMethodDescriptorString of a missing class",
                () -> MethodType.fromMethodDescriptorString("(Lno/Such;)V", null));
        MethodType withInt = MethodType.methodType(Integer.class, int.class, Character.class);
        System.out.println("unwrap " + withInt.unwrap() + " wrap " + withInt.wrap() + " changeReturnType "
                           + withInt.changeReturnType(void.class) + " insert " + withInt.insertParameterTypes(1, byte.class)
                           + " drop " + withInt.dropParameterTypes(0, 1) + " list " + withInt.parameterList());
    }
}
