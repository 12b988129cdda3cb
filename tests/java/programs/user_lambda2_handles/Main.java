import java.lang.invoke.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A command dispatcher wired with method handles: handlers are looked up, adapted, guarded and bound,
// and some are turned into functional interfaces by calling the lambda factory directly.
public class Main {
    static final class Inventory {
        String name; int count; private final List<String> log = new ArrayList<>();
        Inventory(String name, int count) { this.name = name; this.count = count; }
        Inventory(String name) { this(name, 0); }
        int add(int n) { count += n; log.add("add" + n); return count; }
        int take(int n) {
            if (n > count) throw new IllegalStateException("only " + count + " of " + name);
            count -= n; log.add("take" + n); return count;
        }
        String summary(String sep, Object... extra) { return name + sep + count + sep + Arrays.toString(extra); }
        static String pad(String s, int width) { StringBuilder b = new StringBuilder(s); while (b.length() < width) b.append('.'); return b.toString(); }
        static int sum(int... xs) { return IntStream.of(xs).sum(); }
        @Override public String toString() { return name + "#" + count + log; }
    }

    static boolean isSmall(int n) { return n < 10; }
    static int refuse(int n) { return -n; }
    static int recover(IllegalStateException e, Inventory inv, int n) { return -1000 - inv.count; }
    static String shout(String s) { return s.toUpperCase() + "!"; }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup lk = MethodHandles.lookup();
        MethodHandle add = lk.findVirtual(Inventory.class, "add", MethodType.methodType(int.class, int.class));
        MethodHandle take = lk.findVirtual(Inventory.class, "take", MethodType.methodType(int.class, int.class));
        MethodHandle pad = lk.findStatic(Inventory.class, "pad", MethodType.methodType(String.class, String.class, int.class));
        MethodHandle make = lk.findConstructor(Inventory.class, MethodType.methodType(void.class, String.class, int.class));
        MethodHandle make1 = lk.findConstructor(Inventory.class, MethodType.methodType(void.class, String.class));
        MethodHandle getCount = lk.findGetter(Inventory.class, "count", int.class);
        MethodHandle setName = lk.findSetter(Inventory.class, "name", String.class);
        MethodHandle summary = lk.findVirtual(Inventory.class, "summary", MethodType.methodType(String.class, String.class, Object[].class));
        System.out.println("types " + add.type() + " " + pad.type() + " " + make.type() + " " + getCount.type() + " " + setName.type() + " " + summary.type());
        System.out.println("methodType " + MethodType.methodType(void.class) + " " + MethodType.methodType(long[].class, Map.Entry.class, double.class)
                + " " + MethodType.genericMethodType(2, true) + " " + MethodType.methodType(int.class, int.class).wrap() + " "
                + MethodType.methodType(Integer.class, Character.class).unwrap() + " " + MethodType.methodType(String.class, int.class).erase()
                + " " + MethodType.methodType(Object.class, String.class).generic().parameterCount());

        Inventory bolts = (Inventory) make.invokeExact("bolts", 5);
        Inventory nuts = (Inventory) make1.invoke("nuts");
        int after = (int) add.invokeExact(bolts, 7);
        System.out.println("exact " + after + " " + (int) getCount.invokeExact(bolts) + " " + (String) pad.invokeExact("ab", 5) + " " + nuts);
        setName.invoke(nuts, "hex-nuts");
        System.out.println("setter " + nuts + " generic " + add.invoke(nuts, (Object) 3) + " " + add.invokeWithArguments(nuts, 4)
                + " " + add.invokeWithArguments(Arrays.<Object>asList(nuts, 1)));

        // Mismatched exact calls.
        try {
            Object o = add.invokeExact(bolts, 1);
            System.out.println("no error " + o);
        } catch (WrongMethodTypeException e) {
            System.out.println("WMTE " + e.getMessage());
        }
        try {
            String s = (String) pad.invokeExact((Object) "x", 2);
            System.out.println("no error " + s);
        } catch (WrongMethodTypeException e) {
            System.out.println("WMTE " + e.getMessage());
        }
        try {
            pad.invoke("x", "two");
        } catch (WrongMethodTypeException e) {
            System.out.println("invoke " + e.getMessage());
        }
        try {
            Object o = pad.invoke((Object) "x", (Object) "two");
            System.out.println("no error " + o);
        } catch (ClassCastException e) {
            System.out.println("CCE " + e.getClass().getSimpleName());
        }

        MethodHandle boundAdd = add.bindTo(bolts);
        System.out.println("bound " + boundAdd.type() + " " + (int) boundAdd.invokeExact(10) + " " + boundAdd.invoke(Integer.valueOf(1)));
        MethodHandle asObj = add.asType(MethodType.methodType(Object.class, Inventory.class, Object.class));
        MethodHandle asLong = add.asType(MethodType.methodType(long.class, Inventory.class, byte.class));
        System.out.println("asType " + asObj.type() + " " + asObj.invokeExact(bolts, (Object) 2) + " " + (long) asLong.invokeExact(bolts, (byte) 1));
        try {
            add.asType(MethodType.methodType(int.class, Inventory.class, String.class));
        } catch (WrongMethodTypeException e) {
            System.out.println("asType refused " + e.getMessage());
        }

        MethodHandle padTo8 = MethodHandles.insertArguments(pad, 1, 8);
        MethodHandle shout = lk.findStatic(Main.class, "shout", MethodType.methodType(String.class, String.class));
        MethodHandle loudPad = MethodHandles.filterReturnValue(padTo8, shout);
        MethodHandle lenOf = lk.findVirtual(String.class, "length", MethodType.methodType(int.class));
        MethodHandle padByOwnLength = MethodHandles.filterArguments(pad, 1, lenOf);
        System.out.println("insert/filter " + padTo8.type() + " " + (String) loudPad.invokeExact("id") + " "
                + padByOwnLength.invoke("k", "seven77") + " " + MethodHandles.dropArguments(padTo8, 0, int.class, long.class).type());

        MethodHandle small = lk.findStatic(Main.class, "isSmall", MethodType.methodType(boolean.class, int.class));
        MethodHandle refuse = lk.findStatic(Main.class, "refuse", MethodType.methodType(int.class, int.class));
        MethodHandle guarded = MethodHandles.guardWithTest(small, boundAdd, refuse);
        System.out.println("guard " + (int) guarded.invokeExact(3) + " " + (int) guarded.invokeExact(30) + " " + bolts);

        MethodHandle recover = lk.findStatic(Main.class, "recover", MethodType.methodType(int.class, IllegalStateException.class, Inventory.class, int.class));
        MethodHandle safeTake = MethodHandles.catchException(take, IllegalStateException.class, recover);
        System.out.println("catch " + (int) safeTake.invokeExact(bolts, 4) + " " + (int) safeTake.invokeExact(bolts, 500) + " " + bolts);
        try {
            take.invoke(nuts, 99);
        } catch (IllegalStateException e) {
            System.out.println("uncaught " + e.getMessage());
        }
        MethodHandle thrower = MethodHandles.throwException(int.class, IllegalStateException.class);
        MethodHandle alwaysFail = MethodHandles.filterReturnValue(MethodHandles.dropArguments(MethodHandles.constant(IllegalStateException.class,
                new IllegalStateException("planned")), 0, Inventory.class, int.class), thrower);
        System.out.println("rethrow " + (int) MethodHandles.catchException(alwaysFail, IllegalStateException.class, recover).invokeExact(nuts, 1));

        MethodHandle sum = lk.findStatic(Inventory.class, "sum", MethodType.methodType(int.class, int[].class));
        MethodHandle sum3 = sum.asCollector(int[].class, 3);
        System.out.println("collector " + sum3.type() + " " + (int) sum3.invokeExact(1, 2, 3) + " varargs=" + sum.isVarargsCollector()
                + " " + sum.asVarargsCollector(int[].class).invoke(4, 5, 6, 7) + " " + sum.asVarargsCollector(int[].class).invoke());
        MethodHandle spread = pad.asSpreader(Object[].class, 2);
        System.out.println("spreader " + spread.type() + " " + spread.invoke(new Object[]{"sp", 4}));
        try {
            spread.invoke(new Object[]{"sp"});
        } catch (IllegalArgumentException e) {
            System.out.println("spread short " + e.getMessage());
        }
        MethodHandle summ = summary.asFixedArity();
        System.out.println("summary " + summary.isVarargsCollector() + " " + summ.invoke(bolts, "|", new Object[]{1, "x"})
                + " " + summary.bindTo(nuts).asVarargsCollector(Object[].class).invoke("/", 'c', 2.5));

        MethodHandle perm = MethodHandles.permuteArguments(pad, MethodType.methodType(String.class, int.class, String.class), 1, 0);
        MethodHandle fold = MethodHandles.foldArguments(MethodHandles.dropArguments(pad, 1, String.class),
                lk.findVirtual(String.class, "trim", MethodType.methodType(String.class)));
        System.out.println("permute " + (String) perm.invokeExact(6, "pp") + " fold " + fold.invoke("  t ", 7));
        MethodHandle id = MethodHandles.identity(String.class);
        MethodHandle arrGet = MethodHandles.arrayElementGetter(String[].class);
        MethodHandle arrSet = MethodHandles.arrayElementSetter(int[].class);
        int[] cells = new int[3];
        arrSet.invoke(cells, 1, 42);
        System.out.println("misc " + id.invoke("same") + " " + arrGet.invoke(new String[]{"a", "b"}, 1) + " " + Arrays.toString(cells)
                + " " + MethodHandles.exactInvoker(pad.type()).type() + " " + MethodHandles.invoker(pad.type()).invoke(pad, "inv", 4));

        // Reflection back from handles.
        MethodHandleInfo info = lk.revealDirect(add);
        System.out.println("info " + info.getName() + " " + info.getMethodType() + " " + MethodHandleInfo.referenceKindToString(info.getReferenceKind())
                + " " + info.getDeclaringClass().getSimpleName() + " " + lk.revealDirect(make).getReferenceKind());
        System.out.println("unreflect " + lk.unreflect(Inventory.class.getDeclaredMethod("take", int.class)).type()
                + " " + lk.unreflectGetter(Inventory.class.getDeclaredField("name")).invoke(bolts));
        try {
            MethodHandles.publicLookup().findVirtual(Inventory.class, "add", MethodType.methodType(int.class, int.class));
        } catch (IllegalAccessException e) {
            System.out.println("public lookup " + e.getClass().getSimpleName());
        }
        try {
            lk.findVirtual(Inventory.class, "nope", MethodType.methodType(void.class));
        } catch (NoSuchMethodException e) {
            System.out.println("missing " + e.getClass().getSimpleName());
        }

        // The lambda factory called by hand.
        CallSite site = LambdaMetafactory.metafactory(lk, "applyAsInt", MethodType.methodType(IntUnaryOperator.class, Inventory.class),
                MethodType.methodType(int.class, int.class), add, MethodType.methodType(int.class, int.class));
        IntUnaryOperator adder = (IntUnaryOperator) site.getTarget().invokeExact(nuts);
        System.out.println("factory " + adder.applyAsInt(5) + " " + adder.applyAsInt(5) + " " + nuts.count + " " + site.type());
        CallSite fsite = LambdaMetafactory.metafactory(lk, "apply", MethodType.methodType(Function.class),
                MethodType.methodType(Object.class, Object.class), shout, MethodType.methodType(String.class, String.class));
        @SuppressWarnings("unchecked") Function<String, String> f = (Function<String, String>) fsite.getTarget().invoke();
        System.out.println("function " + f.apply("hey") + " " + f.andThen(String::length).apply("four"));
        try {
            ((Function<Object, String>) (Function) f).apply(12);
        } catch (ClassCastException e) {
            System.out.println("bridge check " + e.getClass().getSimpleName());
        }
        CallSite ssite = LambdaMetafactory.metafactory(lk, "get", MethodType.methodType(Supplier.class, Inventory.class),
                MethodType.methodType(Object.class), lk.findVirtual(Inventory.class, "toString", MethodType.methodType(String.class)),
                MethodType.methodType(String.class));
        Supplier<?> sup = (Supplier<?>) ssite.getTarget().invoke(bolts);
        System.out.println("supplier " + sup.get());
        CallSite csite = LambdaMetafactory.metafactory(lk, "apply", MethodType.methodType(BiFunction.class),
                MethodType.methodType(Object.class, Object.class, Object.class), make, MethodType.methodType(Inventory.class, String.class, Integer.class));
        @SuppressWarnings("unchecked") BiFunction<String, Integer, Inventory> ctor = (BiFunction<String, Integer, Inventory>) csite.getTarget().invoke();
        System.out.println("ctor " + ctor.apply("washers", 12));
        CallSite alt = LambdaMetafactory.altMetafactory(lk, "applyAsInt", MethodType.methodType(IntBinaryOperator.class),
                MethodType.methodType(int.class, int.class, int.class),
                lk.findStatic(Math.class, "max", MethodType.methodType(int.class, int.class, int.class)),
                MethodType.methodType(int.class, int.class, int.class),
                LambdaMetafactory.FLAG_SERIALIZABLE | LambdaMetafactory.FLAG_MARKERS, 1, Cloneable.class);
        IntBinaryOperator mx = (IntBinaryOperator) alt.getTarget().invoke();
        System.out.println("alt " + mx.applyAsInt(3, 9) + " ser=" + (mx instanceof java.io.Serializable) + " clone=" + (mx instanceof Cloneable));
        try {
            LambdaMetafactory.metafactory(lk, "run", MethodType.methodType(String.class), MethodType.methodType(void.class),
                    shout, MethodType.methodType(void.class));
        } catch (LambdaConversionException e) {
            System.out.println("refused " + e.getClass().getSimpleName());
        }
        MethodHandle viaProxy = lk.findVirtual(Runnable.class, "run", MethodType.methodType(void.class));
        Runnable pr = MethodHandleProxies.asInterfaceInstance(Runnable.class,
                MethodHandles.insertArguments(add, 0, bolts, 100).asType(MethodType.methodType(void.class)));
        pr.run();
        viaProxy.invokeExact(pr);
        System.out.println("proxy " + bolts.count + " " + MethodHandleProxies.isWrapperInstance(pr));
    }
}
