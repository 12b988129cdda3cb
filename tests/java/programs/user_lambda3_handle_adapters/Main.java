import java.lang.invoke.*;
import java.util.*;
import java.util.function.*;

// Method handle adapters: conversions done by invoke and invokeWithArguments, varargs collectors,
// spreading, filters, guards, handlers, permutations and the texts of their argument checks.
public class Main {
    static final MethodHandles.Lookup L = MethodHandles.lookup();
    interface Greeter { default String greet(String n) { return "hello " + n; } static Greeter make() { return () -> "made"; } String name(); }
    static class Impl implements Greeter {
        public String name() { return "impl"; }
        public String greet(String n) { return "impl greets " + n; }
        static MethodHandle defaultGreet() throws Exception { return MethodHandles.lookup().findSpecial(Greeter.class, "greet", MethodType.methodType(String.class, String.class), Impl.class); }
    }
    static long mix(int a, long b, double c, float d, char e, byte f, short g, boolean h, String i, Object j, long k) {
        return a + b + (long) c + (long) d + e + f + g + (h ? 1 : 0) + i.length() + (j == null ? 0 : 1) + k;
    }
    static void noop() { System.out.println("noop ran"); }
    static int twice(int x) { return 2 * x; }
    static double half(double x) { return x / 2; }
    static Integer boxed(Integer x) { return x == null ? -1 : x + 1; }
    static String show(Object... xs) { return xs.length + Arrays.deepToString(xs); }
    static String pair(String a, int[] rest) { return a + Arrays.toString(rest); }
    static Object[] collect(Object a, Object b) { return new Object[]{a, b}; }

    public static void main(String[] args) throws Throwable {
        MethodHandle len = L.findVirtual(String.class, "length", MethodType.methodType(int.class));
        System.out.println(len + " | " + len.type() + " | " + MethodHandles.constant(int.class, 1));
        MethodHandle greet = L.findVirtual(Greeter.class, "greet", MethodType.methodType(String.class, String.class));
        System.out.println(greet.invoke(new Impl(), "a") + "; " + greet.invoke(Greeter.make(), "b") + "; " + Impl.defaultGreet().invoke(new Impl(), "c"));
        MethodHandle make = L.findStatic(Greeter.class, "make", MethodType.methodType(Greeter.class));
        System.out.println(((Greeter) make.invoke()).greet("d"));
        MethodHandle nameH = L.findVirtual(Greeter.class, "name", MethodType.methodType(String.class));
        System.out.println(nameH.invoke(new Impl()));
        MethodHandle mix = L.findStatic(Main.class, "mix", MethodType.methodType(long.class, int.class, long.class, double.class, float.class, char.class, byte.class, short.class, boolean.class, String.class, Object.class, long.class));
        System.out.println((long) mix.invokeExact(1, 2L, 3.9, 4.9f, 'A', (byte) 6, (short) 7, true, "nine", (Object) "x", 11L));
        System.out.println(mix.invoke((byte) 1, 2, 3, 4L, 'B', (byte) 6, (short) 7, false, "n", null, 11));
        System.out.println(mix.invokeWithArguments(1, 2L, 3.0, 4f, 'C', (byte) 6, (short) 7, true, "", "o", 0L));
        System.out.println(mix.invokeWithArguments(Arrays.asList(1, 2, 3.0, 4f, 'C', (byte) 6, (short) 7, true, "", "o", 0)));
        Attempt.attempt("invokeWithArguments wrong count", () -> mix.invokeWithArguments(1, 2));
        Attempt.quiet("invokeWithArguments unbox null", () -> mix.invokeWithArguments(null, 2L, 3.0, 4f, 'C', (byte) 6, (short) 7, true, "", "o", 0L));
        Attempt.attempt("invoke narrowing", () -> L.findStatic(Main.class, "twice", MethodType.methodType(int.class, int.class)).invoke(3L));
        MethodHandle twice = L.findStatic(Main.class, "twice", MethodType.methodType(int.class, int.class));
        System.out.println(twice.invoke((short) 4) + " " + twice.invoke('a') + " " + twice.invoke(Integer.valueOf(5)) + " " + (long) twice.invoke(6) + " " + (double) twice.invoke(7));
        Attempt.attempt("invoke Object to int", () -> { Object o = 3; return twice.invoke(o); });
        Attempt.quiet("invoke Object wrong box", () -> { Object o = "3"; return twice.invoke(o); });
        Attempt.attempt("invoke Long box", () -> twice.invoke(Long.valueOf(3)));
        MethodHandle half = L.findStatic(Main.class, "half", MethodType.methodType(double.class, double.class));
        System.out.println(half.invoke(5) + " " + half.invoke(5L) + " " + half.invoke(2.5f) + " " + half.invoke(Double.valueOf(9)));
        MethodHandle boxed = L.findStatic(Main.class, "boxed", MethodType.methodType(Integer.class, Integer.class));
        System.out.println(boxed.invoke(3) + " " + boxed.invoke((Object) null) + " " + (int) boxed.invoke(4));
        Attempt.quiet("unbox null result", () -> { int r = (int) boxed.invoke(-2 + 1 == -1 ? (Integer) null : 0); return r; });
        MethodHandle noop = L.findStatic(Main.class, "noop", MethodType.methodType(void.class));
        noop.invokeExact();
        System.out.println(noop.invoke() + " " + noop.type() + " " + noop.asType(MethodType.methodType(Object.class)).invoke() + " " + noop.asType(MethodType.methodType(int.class)).invoke());
        System.out.println(MethodHandles.explicitCastArguments(twice, MethodType.methodType(byte.class, long.class)).invoke(200L) + " " + MethodHandles.explicitCastArguments(twice, MethodType.methodType(boolean.class, boolean.class)).invoke(true));
        Attempt.attempt("asType int->boolean", () -> twice.asType(MethodType.methodType(boolean.class, int.class)));
        MethodHandle show = L.findStatic(Main.class, "show", MethodType.methodType(String.class, Object[].class));
        System.out.println(show.invoke() + " " + show.invoke(1, "two") + " " + show.invoke(new Object[]{"arr"}) + " " + show.invoke((Object) new Object[]{"nested"}) + " " + show.invoke(new String[]{"s1", "s2"}));
        System.out.println(show.invokeWithArguments("a", "b", "c") + " " + show.invokeWithArguments() + " " + show.asType(MethodType.methodType(String.class, String.class, int.class)).invoke("q", 1));
        MethodHandle pair = L.findStatic(Main.class, "pair", MethodType.methodType(String.class, String.class, int[].class)).asVarargsCollector(int[].class);
        System.out.println(pair.invoke("p") + " " + pair.invoke("p", 1, 2) + " " + pair.invoke("p", new int[]{3}) + " " + pair.type() + " " + pair.asCollector(int[].class, 2).type());
        Attempt.quiet("asVarargsCollector non-array", () -> twice.asVarargsCollector(int[].class));
        Attempt.quiet("asCollector non-array", () -> twice.asCollector(int[].class, 1));
        Attempt.attempt("asSpreader too many", () -> twice.asSpreader(Object[].class, 2));
        MethodHandle spreadInts = pair.asFixedArity().asSpreader(Object[].class, 2);
        System.out.println(spreadInts.invoke(new Object[]{"sp", new int[]{5}}) + " " + spreadInts.type());
        MethodHandle mixSpread = mix.asSpreader(Object[].class, 3);
        System.out.println(mixSpread.type());
        System.out.println(MethodHandles.collectArguments(show, 0, L.findStatic(Main.class, "collect", MethodType.methodType(Object[].class, Object.class, Object.class))).invoke("x", "y"));
        MethodHandle lenPlusTwice = MethodHandles.filterReturnValue(len, twice);
        System.out.println(lenPlusTwice.invoke("abc") + " " + MethodHandles.filterArguments(twice, 0, len).invoke("four") + " " + MethodHandles.filterArguments(mix, 8, (MethodHandle) null).type());
        Attempt.attempt("filterArguments mismatch", () -> MethodHandles.filterArguments(twice, 0, MethodHandles.identity(String.class)));
        Attempt.attempt("filterReturnValue mismatch", () -> MethodHandles.filterReturnValue(len, MethodHandles.identity(String.class)));
        Attempt.attempt("guardWithTest mismatch", () -> MethodHandles.guardWithTest(MethodHandles.constant(boolean.class, true), twice, len));
        Attempt.attempt("guardWithTest bad test", () -> MethodHandles.guardWithTest(twice, twice, twice));
        Attempt.quiet("permute bad index", () -> MethodHandles.permuteArguments(twice, MethodType.methodType(int.class, int.class), 1));
        Attempt.attempt("permute bad type", () -> MethodHandles.permuteArguments(twice, MethodType.methodType(int.class, String.class), 0));
        Attempt.attempt("insertArguments too many", () -> MethodHandles.insertArguments(twice, 0, 1, 2));
        Attempt.quiet("insertArguments wrong type", () -> MethodHandles.insertArguments(twice, 0, "x"));
        System.out.println(MethodHandles.insertArguments(twice, 0, 21).invoke() + " " + MethodHandles.dropArguments(twice, 0, Arrays.<Class<?>>asList(String.class, long.class)).type() + " " + MethodHandles.dropArguments(twice, 1, String.class).invoke(1, "z"));
        Attempt.quiet("dropArguments bad pos", () -> MethodHandles.dropArguments(twice, 3, String.class));
        Attempt.attempt("catchException non-throwable result", () -> MethodHandles.catchException(twice, RuntimeException.class, len));
        MethodHandle rethrow = MethodHandles.catchException(MethodHandles.throwException(int.class, IllegalStateException.class).bindTo(new IllegalStateException("inner")),
            IllegalArgumentException.class, MethodHandles.dropArguments(MethodHandles.constant(int.class, 0), 0, IllegalArgumentException.class));
        Attempt.attempt("uncaught type passes through", () -> rethrow.invoke());
        MethodHandle caught = MethodHandles.catchException(MethodHandles.throwException(int.class, RuntimeException.class).bindTo(new IllegalArgumentException("inner2")),
            IllegalArgumentException.class, MethodHandles.dropArguments(MethodHandles.constant(int.class, 7), 0, IllegalArgumentException.class));
        System.out.println(caught.invoke());
        MethodHandle aLen = MethodHandles.arrayElementGetter(long[].class);
        System.out.println(aLen.invoke(new long[]{5, 6}, 1) + " " + aLen.type());
        Attempt.attempt("arrayElementGetter non-array", () -> MethodHandles.arrayElementGetter(String.class));
        Attempt.quiet("aset store wrong", () -> { MethodHandle s = MethodHandles.arrayElementSetter(Object[].class); s.invoke(new String[1], 0, 1); return "stored"; });
        Attempt.quiet("constant bad", () -> MethodHandles.constant(int.class, "x"));
        Attempt.attempt("constant void", () -> MethodHandles.constant(void.class, null));
        Attempt.attempt("identity void", () -> MethodHandles.identity(void.class));
        System.out.println(MethodHandles.constant(double.class, 3).invoke() + " " + MethodHandles.constant(Object.class, null).invoke() + " " + MethodHandles.constant(char.class, 'c').type());
        Attempt.quiet("findConstructor abstract", () -> L.findConstructor(AbstractList.class, MethodType.methodType(void.class)));
        Attempt.quiet("findConstructor interface", () -> L.findConstructor(Runnable.class, MethodType.methodType(void.class)));
        Attempt.quiet("findVirtual on static", () -> L.findVirtual(Main.class, "twice", MethodType.methodType(int.class, int.class)));
        Attempt.quiet("findStaticGetter on instance", () -> L.findStaticGetter(Impl2.class, "fixed", int.class));
        Attempt.quiet("findSetter final", () -> L.findSetter(Impl2.class, "fixed", int.class));
        Attempt.attempt("findVirtual <init>", () -> L.findVirtual(Object.class, "<init>", MethodType.methodType(void.class)));
        System.out.println(L.findStaticGetter(Impl2.class, "counter", int.class).invoke() + " " + L.findGetter(Impl2.class, "fixed", int.class).invoke(new Impl2()));
        MethodHandle sset = L.findStaticSetter(Impl2.class, "counter", int.class);
        sset.invoke(41);
        System.out.println(Impl2.counter + " " + sset.type());
        Attempt.quiet("getter null receiver", () -> L.findGetter(Impl2.class, "fixed", int.class).invoke((Impl2) null));
        MethodHandle hashH = L.findVirtual(Object.class, "hashCode", MethodType.methodType(int.class));
        System.out.println(hashH.invoke("a") + " " + L.findVirtual(Object.class, "toString", MethodType.methodType(String.class)).invoke(new StringBuilder("sb")));
        MethodHandle getClassH = L.findVirtual(Object.class, "getClass", MethodType.methodType(Class.class));
        System.out.println(getClassH.invoke("s"));
        System.out.println(L.toString() + " " + MethodHandles.publicLookup().lookupClass().getName() + " " + (L.lookupModes() & MethodHandles.Lookup.PRIVATE));
        System.out.println(MethodType.methodType(int.class).toString() + " " + MethodType.methodType(void.class, int[][].class, Map.Entry.class) + " " + (MethodType.methodType(Object.class, Object.class).hashCode() == MethodType.genericMethodType(1).hashCode()) + " " + MethodType.fromMethodDescriptorString("()V", null).parameterList());
        MethodType gen = MethodType.genericMethodType(3);
        System.out.println(gen + " " + gen.lastParameterType() + " " + MethodType.methodType(void.class).lastParameterType() + " " + Arrays.toString(gen.parameterArray()) + " " + MethodType.methodType(int.class, Integer.class).unwrap() + " " + MethodType.methodType(Integer.class, int.class).wrap());
        Attempt.quiet("dropParameterTypes bad", () -> gen.dropParameterTypes(2, 1));
        Attempt.attempt("changeParameterType void", () -> gen.changeParameterType(0, void.class));
        Attempt.quiet("methodType null", () -> MethodType.methodType(null));
        Attempt.quiet("descriptor unterminated", () -> MethodType.fromMethodDescriptorString("(Ljava/lang/String", null));
        Attempt.quiet("descriptor no parens", () -> MethodType.fromMethodDescriptorString("V", null));
    }
    static class Impl2 { final int fixed = 5; static int counter = 3; }
}
