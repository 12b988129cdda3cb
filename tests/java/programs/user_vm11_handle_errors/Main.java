import java.lang.invoke.LambdaMetafactory;
import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.util.function.IntFunction;

// Method handles used wrongly, each with the exception it ends in: exact invocation with other
// types, conversions asType cannot make, invokers with leading-argument counts out of range (and in
// range), combinators given handles of types that do not fit, lookups of members of the wrong kind,
// and a lambda factory asked to adapt what it cannot. Texts a program may rely on are shown in full;
// where the class library and the VM word a text by design, only the exception's class.
public class Main {
    interface Case {
        Object run() throws Throwable;
    }

    static int add(int a, int b) {
        return a + b;
    }

    static String pos(int x) {
        return "pos" + x;
    }

    static void row(String label, boolean fullText, Case c) {
        String outcome;
        try {
            outcome = String.valueOf(c.run());
        } catch (Throwable t) {
            outcome = fullText ? t.toString() : t.getClass().getName();
        }
        System.out.println(label + ": " + outcome);
    }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup l = MethodHandles.lookup();
        MethodType ii = MethodType.methodType(int.class, int.class, int.class);
        MethodHandle add = l.findStatic(Main.class, "add", ii);
        MethodHandle id = MethodHandles.identity(int.class);
        row("invokeExact to long", true, () -> (long) add.invokeExact(2, 3));
        row("invokeExact to Object", true, () -> {
            Object o = add.invokeExact(2, 3);
            return o;
        });
        row("invokeExact with a long", true, () -> (int) add.invokeExact(1, 2L));
        row("invoke with one argument", true, () -> add.invoke(1));
        row("asType from String", true, () -> add.asType(MethodType.methodType(int.class, String.class, int.class)));
        row("asType widening", true, () -> add.asType(MethodType.methodType(long.class, byte.class, short.class))
                .invoke((byte) 1, (short) 2));
        row("asType generic, a Long", true, () -> add.asType(ii.generic()).invoke(1L, 2));
        row("asType generic, a String", false, () -> add.asType(ii.generic()).invoke("x", 2));
        row("asType generic, null", false, () -> add.asType(ii.generic()).invoke(null, 2));
        for (int leading : new int[] {-1, 0, 1, 2, 3}) {
            row("spreadInvoker leading " + leading, true, () -> {
                MethodHandle spread = MethodHandles.spreadInvoker(ii, leading);
                Object[] rest = leading == 0 ? new Object[] {4, 5} : leading == 1 ? new Object[] {5} : new Object[0];
                Object r = leading == 0 ? spread.invoke(add, rest) : leading == 1 ? spread.invoke(add, 4, rest)
                        : spread.invoke(add, 4, 5, rest);
                return spread.type() + " -> " + r;
            });
        }
        row("asSpreader short array", true, () -> add.asSpreader(Object[].class, 2).invoke(new Object[] {3}));
        row("asSpreader too long", true, () -> id.asSpreader(Object[].class, 5));
        row("guard not a predicate", true, () -> MethodHandles.guardWithTest(id, id, id));
        row("guard branches differ", true, () -> MethodHandles.guardWithTest(MethodHandles.identity(boolean.class), id,
                MethodHandles.identity(long.class)));
        row("handler without the exception", true, () -> MethodHandles.catchException(id, Exception.class, id));
        row("filter of another type", true, () -> MethodHandles.filterReturnValue(id,
                MethodHandles.identity(String.class)));
        row("genericMethodType(-1)", true, () -> MethodType.genericMethodType(-1));
        row("genericMethodType(256)", true, () -> MethodType.genericMethodType(256));
        row("void parameter", true, () -> MethodType.methodType(int.class, void.class));
        row("bindTo an int", false, () -> add.bindTo(1));
        row("bindTo of the wrong class", true, () -> MethodHandles.identity(String.class).bindTo(5));
        row("findVirtual missing", true, () -> l.findVirtual(Main.class, "nope", MethodType.methodType(String.class)));
        row("findVirtual of a static", true, () -> l.findVirtual(Main.class, "add", ii));
        row("findConstructor missing", true, () -> l.findConstructor(Main.class,
                MethodType.methodType(void.class, String.class)));
        row("findGetter wrong type", true, () -> l.findGetter(Case.class, "x", long.class));
        MethodHandle target = l.findStatic(Main.class, "pos", MethodType.methodType(String.class, int.class));
        row("metafactory", true, () -> ((IntFunction<?>) LambdaMetafactory.metafactory(l, "apply",
                MethodType.methodType(IntFunction.class), MethodType.methodType(Object.class, int.class), target,
                MethodType.methodType(String.class, int.class)).getTarget().invoke()).apply(7));
        row("metafactory mismatch", true, () -> LambdaMetafactory.metafactory(l, "apply",
                MethodType.methodType(IntFunction.class), MethodType.methodType(Object.class, String.class), target,
                MethodType.methodType(String.class, String.class)));
    }
}
