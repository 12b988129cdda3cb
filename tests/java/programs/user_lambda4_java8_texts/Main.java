import java.lang.invoke.*;
import java.math.BigInteger;
import java.util.function.*;
import java.util.stream.*;
import static java.lang.invoke.MethodType.methodType;

// Failure texts pinned to Java 8's: a value asType or invoke cannot unbox fails as a cast to Number
// (no number at all) or to the primitive's wrapper (a number of the wrong kind); null unboxes to a
// NullPointerException without message, as a virtual or interface handle called on null fails; the
// metafactory names the instantiated type that does not fit the interface method's; toMap names the
// first of two values that meet under one key.
public class Main {
    static int twice(int x) { return 2 * x; }
    static boolean not(boolean b) { return !b; }
    static char next(char c) { return (char) (c + 1); }
    static Object echo(Object o) { return o; }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup L = MethodHandles.lookup();
        MethodHandle twice = L.findStatic(Main.class, "twice", methodType(int.class, int.class));
        MethodHandle not = L.findStatic(Main.class, "not", methodType(boolean.class, boolean.class));
        MethodHandle next = L.findStatic(Main.class, "next", methodType(char.class, char.class));
        MethodHandle gTwice = twice.asType(methodType(Object.class, Object.class));
        MethodHandle gNot = not.asType(methodType(Object.class, Object.class));
        MethodHandle gNext = next.asType(methodType(Object.class, Object.class));
        Object[] values = {21, 'a', (short) 3, 4L, true, "7", new BigInteger("8"), null};
        for (Object v : values) {
            String shown = v == null ? "null" : v.getClass().getSimpleName() + " " + v;
            Attempt.attempt("int <- " + shown, () -> gTwice.invoke(v));
            Attempt.attempt("boolean <- " + shown, () -> gNot.invoke(v));
            Attempt.attempt("char <- " + shown, () -> gNext.invoke(v));
        }
        MethodHandle echo = L.findStatic(Main.class, "echo", methodType(Object.class, Object.class));
        Attempt.attempt("result long <- String", () -> (long) echo.invoke((Object) "x"));
        Attempt.attempt("result double <- Integer", () -> (double) echo.invoke((Object) 5));
        Attempt.attempt("result float <- Double", () -> (float) echo.invoke((Object) 2.5));
        Attempt.attempt("result String <- Integer", () -> (String) echo.invoke((Object) 5));
        Attempt.attempt("explicit int <- String", () -> MethodHandles.explicitCastArguments(echo, methodType(int.class, Object.class)).invoke((Object) "s"));
        Attempt.attempt("explicit int <- BigInteger", () -> MethodHandles.explicitCastArguments(echo, methodType(int.class, Object.class)).invoke((Object) BigInteger.TEN));

        MethodHandle size = L.findVirtual(java.util.List.class, "size", methodType(int.class));
        MethodHandle length = L.findVirtual(String.class, "length", methodType(int.class));
        Attempt.attempt("interface handle on null", () -> size.invoke((Object) null));
        Attempt.attempt("virtual handle on null", () -> (int) length.invokeExact((String) null));
        Attempt.attempt("toMap duplicate", () -> Stream.of("ab", "ac", "b").collect(Collectors.toMap(s -> s.charAt(0), s -> s)));
        MethodHandle hash = L.findVirtual(Object.class, "hashCode", methodType(int.class));
        Object[][] bad = {
            {methodType(Object.class, String.class), methodType(Object.class, Object.class)},
            {methodType(Object.class, Object.class), methodType(Object.class, int.class)},
            {methodType(String.class, Object.class), methodType(Object.class, Object.class)},
            {methodType(Object.class, Object.class), methodType(void.class, Object.class)},
            {methodType(int.class, Object.class), methodType(long.class, Object.class)},
        };
        for (Object[] b : bad) {
            Attempt.attempt("metafactory " + b[0] + " as " + b[1], () -> LambdaMetafactory.metafactory(L, "apply", methodType(Function.class), (MethodType) b[0], hash, (MethodType) b[1]).type());
        }
    }
}
