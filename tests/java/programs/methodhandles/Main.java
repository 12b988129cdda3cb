import java.lang.invoke.CallSite;
import java.lang.invoke.ConstantCallSite;
import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandleInfo;
import java.lang.invoke.MethodHandleProxies;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.invoke.MutableCallSite;
import java.lang.invoke.VolatileCallSite;
import java.lang.invoke.WrongMethodTypeException;
import java.util.Arrays;
import java.util.function.Supplier;

/** Method types, Lookup finds with their access errors, invoke and invokeExact, combinators, call sites. */
public class Main {
    interface Action {
        Object call(Object x) throws Throwable;
    }

    static void check(String name, Action a, Object x) {
        try {
            System.out.println(name + ": " + a.call(x));
        } catch (Throwable t) {
            System.out.println(name + ": " + t.getClass().getName());
        }
    }

    public static class Point {
        public int x;
        private int y = 7;
        public final int fixed = 1;
        public static String label = "pt";

        public Point(int x) {
            this.x = x;
        }

        public int sum(int d) {
            return x + y + d;
        }

        private String secret() {
            return "secret";
        }

        public static String join(String a, String b) {
            return a + "+" + b;
        }

        public String name() {
            return "point";
        }
    }

    public static class Sub extends Point {
        public Sub() {
            super(1);
        }

        public String name() {
            return "sub";
        }
    }

    static int countArgs(Object... xs) {
        return xs.length;
    }

    static boolean isPositive(int v) {
        return v > 0;
    }

    public static void main(String[] args) throws Throwable {
        final MethodHandles.Lookup lookup = MethodHandles.lookup();
        MethodType mt = MethodType.methodType(int.class, String.class, long[].class);
        System.out.println("type: " + mt + " " + mt.toMethodDescriptorString());
        System.out.println("from descriptor: " + MethodType.fromMethodDescriptorString("(IJLjava/lang/String;)[D", null));
        System.out.println("generic/erase/wrap: " + mt.generic() + " " + mt.erase() + " " + mt.wrap() + " "
                           + mt.wrap().unwrap());
        System.out.println("change: " + mt.changeParameterType(0, int.class).insertParameterTypes(1, char.class)
                           .dropParameterTypes(2, 3).changeReturnType(void.class));

        final MethodHandle join = lookup.findStatic(Point.class, "join",
                                                    MethodType.methodType(String.class, String.class, String.class));
        System.out.println("findStatic: " + join + " " + (String) join.invokeExact("a", "b"));
        MethodHandle sum = lookup.findVirtual(Point.class, "sum", MethodType.methodType(int.class, int.class));
        Point p = new Point(3);
        System.out.println("findVirtual: " + sum + " " + (int) sum.invokeExact(p, 10));
        MethodHandle name = lookup.findVirtual(Point.class, "name", MethodType.methodType(String.class));
        System.out.println("virtual dispatch: " + (String) name.invokeExact((Point) new Sub()));
        MethodHandle special = lookup.findSpecial(Object.class, "toString", MethodType.methodType(String.class), Main.class);
        System.out.println("findSpecial: " + ((String) special.invoke(new Main())).startsWith("Main@"));
        MethodHandle ctor = lookup.findConstructor(Point.class, MethodType.methodType(void.class, int.class));
        System.out.println("findConstructor: " + ((Point) ctor.invoke(5)).x);
        MethodHandle getX = lookup.findGetter(Point.class, "x", int.class);
        MethodHandle setX = lookup.findSetter(Point.class, "x", int.class);
        setX.invoke(p, 42);
        System.out.println("getter/setter: " + (int) getX.invokeExact(p));
        MethodHandle label = lookup.findStaticGetter(Point.class, "label", String.class);
        lookup.findStaticSetter(Point.class, "label", String.class).invoke("changed");
        System.out.println("static getter/setter: " + label.invoke());
        MethodHandle unreflected = lookup.unreflect(Point.class.getMethod("sum", int.class));
        System.out.println("unreflect: " + unreflected.invoke(p, 1));
        System.out.println("unreflectGetter: " + lookup.unreflectGetter(Point.class.getField("x")).invoke(p));

        check("no such method", x -> lookup.findStatic(Point.class, "nothere", MethodType.methodType(void.class)), null);
        check("no such field", x -> lookup.findGetter(Point.class, "z", int.class), null);
        check("static as virtual", x -> lookup.findStatic(Point.class, "sum", MethodType.methodType(int.class, int.class)), null);
        check("private from public lookup", x -> MethodHandles.publicLookup().findVirtual(Point.class, "secret",
                                                                                           MethodType.methodType(String.class)), null);
        check("private of String", x -> lookup.findVirtual(String.class, "indexOfSupplementary",
                                                             MethodType.methodType(int.class, int.class, int.class)), null);
        check("special caller", x -> lookup.findSpecial(Object.class, "toString", MethodType.methodType(String.class),
                                                          String.class), null);
        check("setter of final", x -> lookup.findSetter(Point.class, "fixed", int.class), null);
        System.out.println("lookup: " + lookup + " " + (lookup.lookupModes() & 15) + " "
                           + lookup.in(String.class).lookupClass().getName() + " "
                           + ((lookup.in(String.class).lookupModes() & MethodHandles.Lookup.PRIVATE) != 0) + " "
                           + MethodHandles.publicLookup().lookupClass().getName());

        check("invokeExact wrong type", x -> (Object) join.invokeExact("a", "b"), null);
        check("invokeExact wrong arity", x -> (String) join.invokeExact("a"), null);
        check("invoke converts", x -> join.invoke((Object) "p", (CharSequence) "q"), null);
        check("invoke bad cast", x -> join.invoke((Object) 1, "q"), null);
        check("invoke boxing", x -> sum.invoke(p, Integer.valueOf(1)), null);
        check("invokeWithArguments", x -> join.invokeWithArguments("u", "v"), null);
        check("invokeWithArguments arity", x -> join.invokeWithArguments("u"), null);

        MethodHandle bound = join.bindTo("left");
        System.out.println("bindTo: " + bound.type() + " " + bound.invoke("right"));
        System.out.println("insertArguments: " + MethodHandles.insertArguments(join, 1, "two").invoke("one"));
        MethodHandle dropped = MethodHandles.dropArguments(join, 0, int.class, double.class);
        System.out.println("dropArguments: " + dropped.type() + " " + dropped.invoke(1, 2.0, "x", "y"));
        MethodHandle upper = lookup.findVirtual(String.class, "toUpperCase", MethodType.methodType(String.class));
        System.out.println("filterArguments: " + MethodHandles.filterArguments(join, 1, upper).invoke("a", "b"));
        MethodHandle length = lookup.findVirtual(String.class, "length", MethodType.methodType(int.class));
        System.out.println("filterReturnValue: " + MethodHandles.filterReturnValue(join, length).invoke("ab", "cd"));
        MethodHandle fold = MethodHandles.foldArguments(
            MethodHandles.dropArguments(join, 2, String.class), join);
        System.out.println("foldArguments: " + fold.type() + " " + fold.invoke("l", "r"));
        MethodHandle test = lookup.findStatic(Main.class, "isPositive", MethodType.methodType(boolean.class, int.class));
        MethodHandle pos = MethodHandles.dropArguments(MethodHandles.constant(String.class, "positive"), 0, int.class);
        MethodHandle neg = MethodHandles.dropArguments(MethodHandles.constant(String.class, "not positive"), 0, int.class);
        MethodHandle guard = MethodHandles.guardWithTest(test, pos, neg);
        System.out.println("guardWithTest: " + guard.invoke(5) + ", " + guard.invoke(-5));
        MethodHandle thrower = MethodHandles.throwException(String.class, IllegalStateException.class);
        MethodHandle handler = MethodHandles.dropArguments(MethodHandles.constant(String.class, "caught"), 0,
                                                           IllegalStateException.class);
        System.out.println("catchException: "
                           + MethodHandles.catchException(thrower, IllegalStateException.class, handler)
                               .invoke(new IllegalStateException()));
        MethodHandle swapped = MethodHandles.permuteArguments(join, join.type(), 1, 0);
        System.out.println("permuteArguments: " + swapped.invoke("a", "b"));
        System.out.println("identity/constant: " + MethodHandles.identity(int.class).invoke(9) + " "
                           + MethodHandles.constant(long.class, 3).invoke());
        int[] ints = {1, 2, 3};
        MethodHandles.arrayElementSetter(int[].class).invoke(ints, 1, 20);
        System.out.println("array element: " + MethodHandles.arrayElementGetter(int[].class).invoke(ints, 1));
        MethodHandle spread = join.asSpreader(String[].class, 2);
        System.out.println("asSpreader: " + spread.type() + " " + spread.invoke(new String[] {"s", "t"}));
        MethodHandle varargs = lookup.findStatic(Main.class, "countArgs", MethodType.methodType(int.class, Object[].class));
        System.out.println("varargs: " + varargs.isVarargsCollector() + " " + varargs.invoke(1, 2, 3) + " "
                           + varargs.invoke() + " " + varargs.asFixedArity().invoke(new Object[] {1}));
        MethodHandle collect = varargs.asCollector(Object[].class, 2);
        System.out.println("asCollector: " + collect.type() + " " + collect.invoke("a", "b"));
        MethodHandle asType = join.asType(MethodType.methodType(Object.class, Object.class, Object.class));
        System.out.println("asType: " + asType.type() + " " + asType.invokeExact((Object) "o", (Object) "p"));
        check("asType impossible", x -> join.asType(MethodType.methodType(int.class, int.class, String.class)), null);
        System.out.println("exactInvoker: " + MethodHandles.exactInvoker(join.type()).invoke(join, "e", "i"));
        System.out.println("invoker: " + MethodHandles.invoker(join.type()).invoke(join, "g", "i"));
        System.out.println("spreadInvoker: " + MethodHandles.spreadInvoker(join.type(), 0).invoke(join, new Object[] {"x", "y"}));

        MethodHandleInfo info = lookup.revealDirect(join);
        System.out.println("revealDirect: " + MethodHandleInfo.referenceKindToString(info.getReferenceKind()) + " "
                           + info.getName() + info.getMethodType() + " " + info.getDeclaringClass().getSimpleName());
        check("revealDirect of adapter", x -> lookup.revealDirect(bound), null);
        @SuppressWarnings("unchecked")
        Supplier<Object> proxy = MethodHandleProxies.asInterfaceInstance(Supplier.class,
                                                                          MethodHandles.constant(String.class, "proxied"));
        System.out.println("proxy: " + proxy.get() + " " + MethodHandleProxies.isWrapperInstance(proxy));

        MethodType type = MethodType.methodType(String.class, String.class, String.class);
        MutableCallSite site = new MutableCallSite(type);
        MethodHandle invoker = site.dynamicInvoker();
        check("uninitialized site", x -> invoker.invoke("a", "b"), null);
        site.setTarget(join);
        System.out.println("mutable site: " + invoker.invoke("a", "b"));
        site.setTarget(MethodHandles.permuteArguments(join, type, 1, 0));
        System.out.println("retargeted: " + invoker.invoke("a", "b"));
        check("retarget wrong type", x -> {
            site.setTarget(upper);
            return null;
        }, null);
        VolatileCallSite vsite = new VolatileCallSite(join);
        CallSite csite = new ConstantCallSite(join);
        System.out.println("volatile/constant: " + vsite.dynamicInvoker().invoke("v", "w") + " "
                           + (csite.dynamicInvoker() == join) + " " + csite.type());
        check("constant setTarget", x -> {
            csite.setTarget(join);
            return null;
        }, null);
        System.out.println("toString: " + Arrays.asList(sum.type(), MethodType.methodType(void.class)));
        proxies();
    }

    // ---- MethodHandleProxies ----
    public interface Overloaded {
        String call(String s);

        Object call(Object o);

        int call(int x);

        boolean equals(Object o);
    }

    public interface Fn<T> {
        T apply(T t);
    }

    public interface StringFn extends Fn<String> {
        String apply(String s);
    }

    public interface TwoNames {
        void first();

        void second();
    }

    public interface NoAbstract {
        default void run() {
        }
    }

    interface NotPublic {
        void run();
    }

    public interface Reader {
        String read(String s) throws java.io.IOException;
    }

    public static String fail(String kind) throws Exception {
        if (kind.equals("io")) {
            throw new java.io.FileNotFoundException("io");
        }
        if (kind.equals("checked")) {
            throw new InterruptedException("checked");
        }
        if (kind.equals("unchecked")) {
            throw new IllegalStateException("unchecked");
        }
        return "ok:" + kind;
    }

    static String outcome(Throwable t) {
        String s = t.getClass().getName() + ": " + t.getMessage();
        if (t instanceof java.lang.reflect.UndeclaredThrowableException) {
            Throwable cause = ((java.lang.reflect.UndeclaredThrowableException) t).getUndeclaredThrowable();
            s += " wrapping " + cause.getClass().getName() + " (cause " + (t.getCause() == cause) + ")";
        }
        return s;
    }

    static void proxies() throws Throwable {
        MethodHandles.Lookup lookup = MethodHandles.lookup();
        MethodHandle id = MethodHandles.identity(Object.class);
        Overloaded o = MethodHandleProxies.asInterfaceInstance(Overloaded.class, id);
        System.out.println("overloaded: " + o.call("s") + " " + o.call((Object) Integer.valueOf(4)) + " "
                           + (o.call(41) + 1) + " " + o.equals(o) + " "
                           + (MethodHandleProxies.wrapperInstanceType(o) == Overloaded.class) + " "
                           + (MethodHandleProxies.wrapperInstanceTarget(o) == id));
        MethodHandle upper = lookup.findVirtual(String.class, "toUpperCase", MethodType.methodType(String.class));
        StringFn f = MethodHandleProxies.asInterfaceInstance(StringFn.class, upper);
        @SuppressWarnings({"unchecked", "rawtypes"})
        Fn<Object> raw = (Fn) f;
        System.out.println("bridged: " + f.apply("abc") + " " + raw.apply("def"));
        check("bridged with a wrong argument", x -> raw.apply(Integer.valueOf(1)), null);
        final MethodHandle join = lookup.findVirtual(String.class, "concat",
                                                     MethodType.methodType(String.class, String.class));
        Class<?>[] refused = { TwoNames.class, NoAbstract.class, NotPublic.class, String.class };
        for (final Class<?> c : refused) {
            try {
                MethodHandleProxies.asInterfaceInstance(c, id);
                System.out.println("proxy of " + c.getSimpleName() + ": made");
            } catch (IllegalArgumentException e) {
                System.out.println("proxy of " + c.getSimpleName() + ": " + outcome(e));
            }
        }
        check("proxy with a target of the wrong type",
              x -> MethodHandleProxies.asInterfaceInstance(Supplier.class, join), null);
        check("proxy of a null target", x -> MethodHandleProxies.asInterfaceInstance(Supplier.class, null), null);
        MethodHandle failing = lookup.findStatic(Main.class, "fail", MethodType.methodType(String.class, String.class));
        Reader reader = MethodHandleProxies.asInterfaceInstance(Reader.class, failing);
        StringFn fn = MethodHandleProxies.asInterfaceInstance(StringFn.class, failing);
        for (String kind : new String[] { "fine", "io", "checked", "unchecked" }) {
            String viaReader;
            String viaFn;
            try {
                viaReader = reader.read(kind);
            } catch (Throwable t) {
                viaReader = outcome(t);
            }
            try {
                viaFn = fn.apply(kind);
            } catch (Throwable t) {
                viaFn = outcome(t);
            }
            System.out.println("throws " + kind + ": " + viaReader + " | " + viaFn);
        }
        System.out.println("wrapper checks: " + MethodHandleProxies.isWrapperInstance(reader) + " "
                           + MethodHandleProxies.isWrapperInstance("no") + " " + (reader instanceof StringFn));
        check("target of a non-wrapper", x -> MethodHandleProxies.wrapperInstanceTarget("no"), null);
    }
}
