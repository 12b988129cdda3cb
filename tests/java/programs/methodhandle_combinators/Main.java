import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.invoke.WrongMethodTypeException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Method-handle combinators as a library builds call paths from them: each row makes a handle,
 * shows its type and calls it; a failure shows the exception (and the text where release 8's is
 * the one printed).
 */
public class Main {
    interface Make {
        Object run() throws Throwable;
    }

    static void row(String what, Make m) {
        String result;
        try {
            Object r = m.run();
            if (r instanceof MethodHandle) {
                result = "handle " + ((MethodHandle) r).type();
            } else if (r instanceof Object[]) {
                result = Arrays.deepToString((Object[]) r);
            } else if (r instanceof int[]) {
                result = Arrays.toString((int[]) r);
            } else {
                result = String.valueOf(r);
            }
        } catch (WrongMethodTypeException e) {
            result = "WrongMethodTypeException: " + e.getMessage();
        } catch (Throwable t) {
            result = t.getClass().getName();
        }
        System.out.println(what + " -> " + result);
    }

    static final MethodHandles.Lookup L = MethodHandles.lookup();

    static String concat(String a, String b) { return a + b; }
    static String three(String a, int b, long c) { return a + "/" + b + "/" + c; }
    static int add(int a, int b) { return a + b; }
    static long mul(long a, long b) { return a * b; }
    static double half(double d) { return d / 2; }
    static String join(String sep, String... parts) { return String.join(sep, parts); }
    static int count(Object... xs) { return xs.length; }
    static boolean isEmpty(String s) { return s.isEmpty(); }
    static String fail(String s) { throw new IllegalArgumentException("bad " + s); }
    static String recover(IllegalArgumentException e, String s) { return "recovered " + e.getMessage(); }
    static String logged(List<String> log, String s) { log.add(s); return s; }
    static void sink(String s) { }
    static String upper(String s) { return s.toUpperCase(); }
    static int length(String s) { return s.length(); }
    static String fold(String prefix, String a, String b) { return prefix + ":" + a + b; }
    static String prefix(String a, String b) { return "[" + a.length() + "," + b.length() + "]"; }
    static void noteArgs(List<String> log, String a) { log.add("before " + a); }

    static MethodHandle find(String name, Class<?> r, Class<?>... ps) throws Exception {
        return L.findStatic(Main.class, name, MethodType.methodType(r, ps));
    }

    public static void main(String[] args) throws Throwable {
        final MethodHandle concat = find("concat", String.class, String.class, String.class);
        final MethodHandle three = find("three", String.class, String.class, int.class, long.class);
        final MethodHandle add = find("add", int.class, int.class, int.class);
        final MethodHandle mul = find("mul", long.class, long.class, long.class);
        final MethodHandle half = find("half", double.class, double.class);
        final MethodHandle join = find("join", String.class, String.class, String[].class);
        final MethodHandle count = find("count", int.class, Object[].class);
        final MethodHandle upper = find("upper", String.class, String.class);
        final MethodHandle length = find("length", int.class, String.class);

        // insert, drop, permute
        row("insertArguments first", () -> (String) MethodHandles.insertArguments(concat, 0, "x").invokeExact("y"));
        row("insertArguments both", () -> (String) MethodHandles.insertArguments(concat, 0, "x", "y").invokeExact());
        row("insertArguments boxed int", () -> (String) MethodHandles.insertArguments(three, 1, 5, 6L)
                .invokeExact("s"));
        row("insertArguments wrong value", () -> MethodHandles.insertArguments(three, 1, "five"));
        row("insertArguments past end", () -> MethodHandles.insertArguments(concat, 2, "x"));
        row("dropArguments middle", () -> (String) MethodHandles.dropArguments(concat, 1, int.class, Object.class)
                .invokeExact("a", 1, (Object) null, "b"));
        row("dropArguments list", () -> MethodHandles.dropArguments(concat, 2, Arrays.<Class<?>>asList(long.class)));
        row("dropArguments void type", () -> MethodHandles.dropArguments(concat, 0, void.class));
        row("dropArguments bad position", () -> MethodHandles.dropArguments(concat, 3, int.class));
        row("permuteArguments swap", () -> (String) MethodHandles.permuteArguments(concat,
                MethodType.methodType(String.class, String.class, String.class), 1, 0).invokeExact("a", "b"));
        row("permuteArguments duplicate", () -> (String) MethodHandles.permuteArguments(concat,
                MethodType.methodType(String.class, String.class), 0, 0).invokeExact("ab"));
        row("permuteArguments drop", () -> (int) MethodHandles.permuteArguments(add,
                MethodType.methodType(int.class, int.class, String.class, int.class), 2, 2).invokeExact(1, "x", 4));
        row("permuteArguments bad index", () -> MethodHandles.permuteArguments(concat,
                MethodType.methodType(String.class, String.class), 0, 1));
        row("permuteArguments bad type", () -> MethodHandles.permuteArguments(concat,
                MethodType.methodType(String.class, String.class, Integer.class), 0, 1));
        row("permuteArguments wrong count", () -> MethodHandles.permuteArguments(concat,
                MethodType.methodType(String.class, String.class, String.class), 0));

        // filters and folds
        row("filterArguments", () -> (String) MethodHandles.filterArguments(concat, 0, upper, null)
                .invokeExact("a", "b"));
        row("filterArguments second", () -> (String) MethodHandles.filterArguments(concat, 1, upper)
                .invokeExact("a", "b"));
        row("filterArguments changes type", () -> (int) MethodHandles.filterArguments(add, 0, length, length)
                .invokeExact("abc", "de"));
        row("filterArguments mismatch", () -> MethodHandles.filterArguments(concat, 0, length));
        row("filterArguments too many", () -> MethodHandles.filterArguments(concat, 1, upper, upper));
        row("filterReturnValue", () -> (int) MethodHandles.filterReturnValue(concat, length).invokeExact("ab", "c"));
        row("filterReturnValue mismatch", () -> MethodHandles.filterReturnValue(add, length));
        final List<String> log = new ArrayList<String>();
        final MethodHandle note = MethodHandles.insertArguments(find("noteArgs", void.class, List.class,
                String.class), 0, log);
        row("foldArguments void combiner", () -> (String) MethodHandles.foldArguments(upper, note)
                .invokeExact("q") + " " + log);
        row("foldArguments value combiner", () -> (String) MethodHandles.foldArguments(
                find("fold", String.class, String.class, String.class, String.class),
                find("prefix", String.class, String.class, String.class)).invokeExact("ab", "cde"));
        row("foldArguments mismatch", () -> MethodHandles.foldArguments(concat, length));
        row("filterArguments with long", () -> (long) MethodHandles.filterArguments(mul, 1,
                MethodHandles.identity(long.class)).invokeExact(6L, 7L));

        // tests, exceptions
        final MethodHandle isEmpty = find("isEmpty", boolean.class, String.class);
        final MethodHandle guarded = MethodHandles.guardWithTest(isEmpty,
                MethodHandles.dropArguments(MethodHandles.constant(String.class, "<empty>"), 0, String.class), upper);
        row("guardWithTest true", () -> (String) guarded.invokeExact(""));
        row("guardWithTest false", () -> (String) guarded.invokeExact("full"));
        row("guardWithTest bad test", () -> MethodHandles.guardWithTest(length, upper, upper));
        final MethodHandle fail = find("fail", String.class, String.class);
        final MethodHandle recover = find("recover", String.class, IllegalArgumentException.class, String.class);
        final MethodHandle safe = MethodHandles.catchException(fail, IllegalArgumentException.class, recover);
        row("catchException caught", () -> (String) safe.invokeExact("x"));
        row("catchException passes other", () -> (String) MethodHandles.catchException(fail,
                IllegalStateException.class, MethodHandles.dropArguments(upper, 0, IllegalStateException.class))
                .invokeExact("y"));
        row("catchException handler of fewer args", () -> (String) MethodHandles.catchException(fail,
                RuntimeException.class, MethodHandles.dropArguments(MethodHandles.constant(String.class, "fell"), 0,
                RuntimeException.class)).invokeExact("z"));
        row("catchException bad handler", () -> MethodHandles.catchException(fail, IllegalArgumentException.class,
                upper));
        final MethodHandle thrower = MethodHandles.throwException(String.class, IllegalStateException.class);
        row("throwException type", () -> thrower);
        row("throwException call", () -> (String) thrower.invokeExact(new IllegalStateException("thrown")));
        row("throwException primitive", () -> (int) MethodHandles.throwException(int.class,
                UnsupportedOperationException.class).invoke(new UnsupportedOperationException()));

        // type conversions
        row("asType widen int to long", () -> (long) add.asType(MethodType.methodType(long.class, int.class,
                int.class)).invokeExact(2, 3));
        row("asType box return", () -> (Integer) add.asType(MethodType.methodType(Integer.class, int.class,
                int.class)).invokeExact(2, 3));
        row("asType unbox arguments", () -> (int) add.asType(MethodType.methodType(int.class, Integer.class,
                Integer.class)).invokeExact((Integer) 4, (Integer) 5));
        row("asType Object arguments", () -> (Object) add.asType(MethodType.methodType(Object.class, Object.class,
                Object.class)).invokeExact((Object) 4, (Object) 5));
        row("asType Object argument wrong box", () -> (Object) add.asType(MethodType.methodType(Object.class,
                Object.class, Object.class)).invokeExact((Object) "4", (Object) 5));
        row("asType null unboxed", () -> (int) add.asType(MethodType.methodType(int.class, Integer.class,
                Integer.class)).invokeExact((Integer) null, (Integer) 5));
        row("asType byte to int widen", () -> (int) add.asType(MethodType.methodType(int.class, byte.class,
                short.class)).invokeExact((byte) 2, (short) 3));
        row("asType Byte unboxed to int", () -> (int) add.asType(MethodType.methodType(int.class, Byte.class,
                Character.class)).invokeExact((Byte) (byte) 2, (Character) 'a'));
        row("asType narrowing refused", () -> add.asType(MethodType.methodType(int.class, long.class, int.class)));
        row("asType Long to int refused", () -> add.asType(MethodType.methodType(int.class, Long.class, int.class)));
        row("asType void return drops", () -> {
            add.asType(MethodType.methodType(void.class, int.class, int.class)).invokeExact(1, 2);
            return "dropped";
        });
        row("asType void to int zero", () -> (int) find("sink", void.class, String.class)
                .asType(MethodType.methodType(int.class, String.class)).invokeExact("s"));
        row("asType void to Object", () -> (Object) find("sink", void.class, String.class)
                .asType(MethodType.methodType(Object.class, String.class)).invokeExact("s"));
        row("asType boolean to int refused", () -> isEmpty.asType(MethodType.methodType(int.class, String.class)));
        row("asType double return to float refused", () -> half.asType(MethodType.methodType(float.class,
                double.class)));
        row("asType float argument widened", () -> (double) half.asType(MethodType.methodType(double.class,
                float.class)).invokeExact(3f));
        row("asType arity", () -> add.asType(MethodType.methodType(int.class, int.class)));
        row("asType cast argument", () -> (String) concat.asType(MethodType.methodType(String.class,
                Object.class, Object.class)).invokeExact((Object) "a", (Object) 1));
        row("asType interface argument", () -> (String) concat.asType(MethodType.methodType(String.class,
                CharSequence.class, String.class)).invokeExact((CharSequence) "a", "b"));
        row("invoke with conversions", () -> (Object) add.invoke((Object) 1, (short) 2));
        row("invokeExact mismatch", () -> (Object) add.invokeExact(1, 2));
        row("invokeExact boxed mismatch", () -> (int) add.invokeExact((Integer) 1, 2));
        row("invokeExact void mismatch", () -> {
            add.invokeExact(1, 2);
            return "called";
        });

        // spreading and collecting
        row("asSpreader all", () -> (String) concat.asSpreader(Object[].class, 2)
                .invokeExact(new Object[] {"s", "t"}));
        row("asSpreader typed", () -> (int) add.asSpreader(int[].class, 2).invokeExact(new int[] {7, 8}));
        row("asSpreader trailing", () -> (String) three.asSpreader(Object[].class, 2)
                .invokeExact("x", new Object[] {1, 2L}));
        row("asSpreader wrong length", () -> (String) concat.asSpreader(Object[].class, 2)
                .invokeExact(new Object[] {"s"}));
        row("asSpreader zero null array", () -> (String) concat.asSpreader(Object[].class, 0)
                .invokeExact("a", "b", (Object[]) null));
        row("asSpreader too many", () -> concat.asSpreader(Object[].class, 3));
        row("asSpreader bad array type", () -> concat.asSpreader(int[].class, 2));
        row("asCollector", () -> (String) join.asCollector(String[].class, 3).invokeExact("-", "a", "b", "c"));
        row("asCollector none", () -> (String) join.asCollector(String[].class, 0).invokeExact("-"));
        row("asCollector type", () -> count.asCollector(Object[].class, 2));
        row("asCollector not an array", () -> concat.asCollector(String[].class, 1));
        row("varargs join", () -> join.isVarargsCollector() + " " + (String) join.invoke(",", "a", "b")
                + " " + (String) join.invoke(",") + " " + (String) join.invoke(",", new String[] {"x", "y"}));
        row("varargs count null", () -> (int) count.invoke((Object[]) null));
        row("varargs count one array", () -> (int) count.invoke(new Object[] {1, 2, 3}));
        row("varargs count one null object", () -> (int) count.invoke((Object) null));
        row("varargs invokeExact needs array", () -> (int) count.invokeExact(new Object[] {1}));
        row("asVarargsCollector on concat", () -> concat.asVarargsCollector(String[].class));
        row("asFixedArity", () -> join.asFixedArity().isVarargsCollector() + " " + join.asFixedArity().type());
        row("invokeWithArguments varargs", () -> join.invokeWithArguments("+", "p", "q", "r"));
        row("invokeWithArguments list", () -> add.invokeWithArguments(Arrays.<Object>asList(20, 22)));
        row("invokeWithArguments wrong", () -> add.invokeWithArguments("20", 22));

        // invokers
        final MethodType ii = MethodType.methodType(int.class, int.class, int.class);
        row("exactInvoker", () -> (int) MethodHandles.exactInvoker(ii).invokeExact(add, 3, 4));
        row("exactInvoker type", () -> MethodHandles.exactInvoker(ii));
        row("exactInvoker mismatch", () -> (int) MethodHandles.exactInvoker(MethodType.methodType(int.class,
                Integer.class, int.class)).invokeExact(add, (Integer) 3, 4));
        row("invoker converts", () -> (int) MethodHandles.invoker(MethodType.methodType(int.class, Integer.class,
                int.class)).invokeExact(add, (Integer) 3, 4));
        row("spreadInvoker", () -> MethodHandles.spreadInvoker(ii, 0).invoke(add, new Object[] {5, 6}));
        row("spreadInvoker type", () -> MethodHandles.spreadInvoker(ii, 1));
        row("invoker of a bound handle", () -> (int) MethodHandles.invoker(MethodType.methodType(int.class,
                int.class)).invokeExact(MethodHandles.insertArguments(add, 0, 10), 5));

        // arrays, identity, constants
        final int[] ints = {1, 2, 3};
        final MethodHandle intGet = MethodHandles.arrayElementGetter(int[].class);
        final MethodHandle intSet = MethodHandles.arrayElementSetter(int[].class);
        row("arrayElementGetter type", () -> intGet);
        row("arrayElementSetter then get", () -> {
            intSet.invokeExact(ints, 1, 20);
            return (int) intGet.invokeExact(ints, 1);
        });
        row("arrayElementGetter out of bounds", () -> (int) intGet.invokeExact(ints, 3));
        row("arrayElementSetter store check", () -> {
            MethodHandles.arrayElementSetter(Object[].class).invoke(new String[1], 0, (Object) 1);
            return "stored";
        });
        row("arrayElementGetter String[]", () -> MethodHandles.arrayElementGetter(String[].class));
        row("arrayElementGetter not array", () -> MethodHandles.arrayElementGetter(String.class));
        row("identity", () -> (String) MethodHandles.identity(String.class).invokeExact("same"));
        row("identity void", () -> MethodHandles.identity(void.class));
        row("constant boxed to int", () -> (int) MethodHandles.constant(int.class, (short) 9).invokeExact());
        row("constant wrong value", () -> MethodHandles.constant(int.class, "nine"));
        row("constant void", () -> MethodHandles.constant(void.class, null));
        row("constant null reference", () -> (String) MethodHandles.constant(String.class, null).invokeExact());
        row("constant null primitive", () -> MethodHandles.constant(int.class, null));
        row("bindTo", () -> (String) concat.bindTo("pre-").invokeExact("fix"));
        row("bindTo primitive", () -> add.bindTo(1));
        row("bindTo wrong type", () -> concat.bindTo(1));
        row("toString of handles", () -> concat + " " + MethodHandles.insertArguments(concat, 0, "a") + " "
                + add.asType(MethodType.methodType(Object.class, Object.class, Object.class)));
    }
}
