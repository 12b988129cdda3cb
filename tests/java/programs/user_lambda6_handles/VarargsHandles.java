import java.lang.invoke.*;
import java.util.*;
import java.util.function.*;

// Variable-arity handles adapted by invoke and asType (too few arguments for the leading parameters,
// exact arrays, boxed and widened elements), invokers, array element handles and the combinators
// a dynamic language runtime builds its call sites from.
final class VarargsHandles {
    static void t(String label, Attempt.Step s) { Attempt.attempt(label, s); }
    static void q(String label, Attempt.Step s) { Attempt.quiet(label, s); }
    static String join(String sep, String... parts) { return String.join(sep, parts); }
    static int sum(int... xs) { int s = 0; for (int x : xs) s += x; return s; }
    static String both(int a, String... rest) { return a + Arrays.toString(rest); }

    static void run() throws Throwable {
        MethodHandles.Lookup lk = MethodHandles.lookup();
        MethodHandle join = lk.findStatic(VarargsHandles.class, "join", MethodType.methodType(String.class, String.class, String[].class));
        MethodHandle sum = lk.findStatic(VarargsHandles.class, "sum", MethodType.methodType(int.class, int[].class));
        MethodHandle both = lk.findStatic(VarargsHandles.class, "both", MethodType.methodType(String.class, int.class, String[].class));
        t("vc asType short", () -> join.asType(MethodType.methodType(String.class)));
        t("vc invoke short", () -> { String s = (String) join.invoke(); return s; });
        t("vc asType one", () -> join.asType(MethodType.methodType(String.class, String.class)).type());
        t("vc invoke exact", () -> (String) join.invokeExact("-", new String[] {"a"}));
        t("vc invoke exact spread", () -> { String s = (String) join.invokeExact("-", "a", "b"); return s; });
        t("vc sum", () -> { int s = (int) sum.invoke(1, 2, 3); return s + " " + (int) sum.invoke() + " " + (int) sum.invoke(new int[] {4, 5}); });
        t("vc sum boxed", () -> sum.invoke((Object) 1, (Object) 2));
        t("vc sum Integer", () -> { int s = (int) sum.invoke(Integer.valueOf(7)); return s; });
        t("vc sum long", () -> { int s = (int) sum.invoke(7L); return s; });
        q("vc sum null", () -> { int s = (int) sum.invoke((int[]) null); return s; });
        t("vc both", () -> both.invoke(1, "a", "b") + " " + both.invoke(2) + " " + both.invoke((byte) 3, "z") + " " + both.invoke('a', (Object) "q"));
        t("vc both object array", () -> both.invoke(1, (Object) new String[] {"x"}));
        t("vc with args", () -> both.invokeWithArguments(1, "a") + " " + both.invokeWithArguments(Arrays.asList(2)) + " " + sum.invokeWithArguments(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
        t("bind vc", () -> { MethodHandle b = join.bindTo("+"); return b.isVarargsCollector() + " " + b.type(); });
        t("insert vc", () -> { MethodHandle b = MethodHandles.insertArguments(join, 0, "+"); return b.isVarargsCollector() + " " + b.invoke((Object) new String[] {"a", "b"}); });
        t("vc asType same", () -> join.asType(join.type()) == join);
        t("vc wmte", () -> { MethodHandle fixed = join.asFixedArity(); return (String) fixed.invoke("x", "y"); });
        MethodHandle invoker = MethodHandles.invoker(MethodType.methodType(String.class, String.class, String.class));
        t("invoker vc", () -> (String) invoker.invokeExact(join, "-", "only"));
        MethodHandle exact = MethodHandles.exactInvoker(MethodType.methodType(String.class, String.class, String.class));
        t("exactInvoker vc", () -> (String) exact.invokeExact(join, "-", "only"));
        t("arrayElementGetter", () -> MethodHandles.arrayElementGetter(int[].class).invoke(new int[] {3, 4}, 1));
        t("arrayElementSetter bad", () -> { Object[] arr = new String[1]; MethodHandles.arrayElementSetter(Object[].class).invoke(arr, 0, 5); return arr[0]; });
        q("array index", () -> MethodHandles.arrayElementGetter(int[].class).invoke(new int[] {3}, 2));
        t("not array", () -> MethodHandles.arrayElementGetter(String.class));
        t("dropArguments vc", () -> MethodHandles.dropArguments(join, 0, int.class).isVarargsCollector());
        t("filterReturn", () -> MethodHandles.filterReturnValue(join, lk.findVirtual(String.class, "length", MethodType.methodType(int.class))).invoke("--", new String[] {"a", "b"}));
        t("filterReturn bad", () -> MethodHandles.filterReturnValue(join, lk.findStatic(Math.class, "abs", MethodType.methodType(int.class, int.class))));
        t("guard", () -> { MethodHandle g = MethodHandles.guardWithTest(lk.findVirtual(String.class, "isEmpty", MethodType.methodType(boolean.class)),
            MethodHandles.dropArguments(MethodHandles.constant(String.class, "empty"), 0, String.class), MethodHandles.identity(String.class)); return g.invoke("") + "/" + g.invoke("x"); });
        t("constant prim", () -> MethodHandles.constant(int.class, 'c').invoke());
        q("constant bad", () -> MethodHandles.constant(int.class, "c"));
        t("constant void", () -> MethodHandles.constant(void.class, null));
        t("identity void", () -> MethodHandles.identity(void.class));
        t("throwException", () -> MethodHandles.throwException(String.class, IllegalStateException.class).invoke(new IllegalStateException("thrown")));
        t("catchException", () -> MethodHandles.catchException(MethodHandles.throwException(String.class, IllegalStateException.class),
            IllegalStateException.class, lk.findVirtual(Throwable.class, "getMessage", MethodType.methodType(String.class)).asType(MethodType.methodType(String.class, IllegalStateException.class))).invoke(new IllegalStateException("caught")));
        t("permute", () -> MethodHandles.permuteArguments(lk.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class)), MethodType.methodType(String.class, String.class, String.class), 1, 0).invoke("a", "b"));
        q("permute bad", () -> MethodHandles.permuteArguments(lk.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class)), MethodType.methodType(String.class, String.class, String.class), 1, 2));
        t("fold", () -> MethodHandles.foldArguments(lk.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class)), lk.findVirtual(String.class, "toUpperCase", MethodType.methodType(String.class))).invoke("ab"));
        t("filterArgs", () -> MethodHandles.filterArguments(join, 0, lk.findVirtual(String.class, "trim", MethodType.methodType(String.class))).invoke("  .  ", new String[] {"1", "2"}));
        t("collectArguments", () -> MethodHandles.collectArguments(lk.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class)), 1, join.asCollector(String[].class, 2)).invoke("<", "-", "a", "b"));
        MutableCallSite site = new MutableCallSite(MethodType.methodType(String.class, String.class));
        MethodHandle dyn = site.dynamicInvoker();
        site.setTarget(MethodHandles.identity(String.class));
        String first = (String) dyn.invokeExact("one");
        site.setTarget(lk.findVirtual(String.class, "toUpperCase", MethodType.methodType(String.class)));
        t("mutable site", () -> first + " " + (String) dyn.invokeExact("two"));
        t("mutable bad", () -> { site.setTarget(MethodHandles.identity(Object.class)); return "set"; });
        SwitchPoint sp = new SwitchPoint();
        MethodHandle guarded = sp.guardWithTest(MethodHandles.constant(String.class, "fast"), MethodHandles.constant(String.class, "slow"));
        String before = (String) guarded.invokeExact();
        SwitchPoint.invalidateAll(new SwitchPoint[] {sp});
        t("switchpoint", () -> before + " " + (String) guarded.invokeExact() + " " + sp.hasBeenInvalidated());
        q("callsite ctor bad", () -> new ConstantCallSite(null));
    }
}
