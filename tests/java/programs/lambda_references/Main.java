import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.function.BiFunction;
import java.util.function.DoubleUnaryOperator;
import java.util.function.Function;
import java.util.function.IntFunction;
import java.util.function.IntUnaryOperator;
import java.util.function.LongBinaryOperator;
import java.util.function.Supplier;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;
import java.util.function.UnaryOperator;

/**
 * Method references and lambdas of every kind an application writes, each row calling one through
 * its functional interface: static, bound, unbound, constructor and array-constructor references,
 * super:: and this::, varargs and generic targets, boxing and widening between the interface and the
 * target, captured state, recursion, lambdas of static initialisers and enum constants, intersection
 * casts, serializable lambdas written and read back, and what Object's methods answer on them.
 */
public class Main {
    interface Row {
        Object run() throws Exception;
    }

    static void row(String what, Row r) {
        String result;
        try {
            Object o = r.run();
            result = o instanceof Object[] ? Arrays.deepToString((Object[]) o)
                     : o instanceof int[] ? Arrays.toString((int[]) o) : String.valueOf(o);
        } catch (Exception e) {
            // (the class alone: the texts of these exceptions changed after release 8)
            result = e.getClass().getName();
        }
        System.out.println(what + " -> " + result);
    }

    static class Base {
        String name() { return "base"; }
        String greet(String who) { return "base greets " + who; }
    }

    static class Derived extends Base {
        final String tag;
        Derived() { this("default"); }
        Derived(String tag) { this.tag = tag; }
        Derived(int n) { this("n" + n); }
        @Override String name() { return "derived " + tag; }
        Supplier<String> superName() { return super::name; }
        Supplier<String> thisName() { return this::name; }
        Function<String, String> superGreet() { return super::greet; }
        Supplier<String> outerAndThis() { return () -> name() + " / " + Main.this_name(); }
    }

    static String this_name() { return "static helper"; }

    interface Shape {
        double area();
        default String describe() { return getClass().isSynthetic() + " area " + area(); }
        static Shape square(double side) { return () -> side * side; }
    }

    enum Op {
        ADD((a, b) -> a + b), MUL((a, b) -> a * b), MAX(Math::max);

        final LongBinaryOperator f;

        Op(LongBinaryOperator f) { this.f = f; }
    }

    static final Function<Integer, Integer> SQUARE;
    static {
        int offset = 0;
        final int captured = offset;
        SQUARE = x -> x * x + captured;
    }

    static IntUnaryOperator factorial;

    static <T extends Comparable<T>> T maxOf(List<T> xs) {
        T best = xs.get(0);
        for (T x : xs) {
            if (x.compareTo(best) > 0) {
                best = x;
            }
        }
        return best;
    }

    static String joinAll(String sep, Object... parts) {
        StringBuilder sb = new StringBuilder();
        for (Object p : parts) {
            if (sb.length() > 0) {
                sb.append(sep);
            }
            sb.append(p);
        }
        return sb.toString();
    }

    static int sumInts(int... xs) {
        int s = 0;
        for (int x : xs) {
            s += x;
        }
        return s;
    }

    static long widen(long x) { return x * 2; }

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
    }

    interface SerFunction<T, R> extends Function<T, R>, Serializable {
    }

    static String shape(Object lambda) {
        String n = lambda.getClass().getName();
        int at = n.indexOf("$$Lambda$");
        return (at >= 0 ? n.substring(0, at) + "$$Lambda$N" : n) + " synthetic " + lambda.getClass().isSynthetic()
               + " toString starts with class name " + lambda.toString().startsWith(lambda.getClass().getName() + "@");
    }

    int counter = 10;

    Supplier<Integer> counterReader() {
        return () -> counter++;
    }

    public static void main(String[] args) throws Exception {
        // kinds of method references
        Function<String, Integer> parse = Integer::parseInt;
        row("static reference", () -> parse.apply("41") + 1);
        String prefix = "pre-";
        Function<String, String> bound = prefix::concat;
        row("bound reference", () -> bound.apply("fix"));
        Function<String, String> unbound = String::trim;
        row("unbound reference", () -> "[" + unbound.apply("  x  ") + "]");
        BiFunction<String, Integer, Character> unboundTwo = String::charAt;
        row("unbound with an argument", () -> unboundTwo.apply("hello", 1));
        Supplier<Derived> ctor = Derived::new;
        Function<String, Derived> ctorString = Derived::new;
        IntFunction<Derived> ctorInt = Derived::new;
        row("constructor references", () -> ctor.get().name() + ", " + ctorString.apply("s").name() + ", "
                + ctorInt.apply(3).name());
        IntFunction<int[]> intArray = int[]::new;
        IntFunction<String[][]> stringMatrix = String[][]::new;
        row("array constructors", () -> intArray.apply(3).length + " " + stringMatrix.apply(2).getClass().getName());
        row("negative array size", () -> intArray.apply(-1));
        Function<Integer, List<String>> listOf = ArrayList::new;
        row("generic constructor with capacity", () -> listOf.apply(5).size());
        Derived d = new Derived("d");
        row("super:: and this::", () -> d.superName().get() + ", " + d.thisName().get() + ", "
                + d.superGreet().apply("you"));
        row("outer and this in a lambda", () -> d.outerAndThis().get());
        Function<Base, String> virtualRef = Base::name;
        row("unbound virtual dispatch", () -> virtualRef.apply(new Base()) + ", " + virtualRef.apply(d));
        String nothing = null;
        row("bound reference to null", () -> {
            Supplier<Integer> s = nothing::length;
            return s;
        });

        // varargs, generics, boxing and widening
        BiFunction<String, String, String> joinTwo = Main::joinAll;
        Function<String, String> joinNone = Main::joinAll;
        row("varargs reference", () -> joinTwo.apply(",", "a") + " | " + joinNone.apply(","));
        IntUnaryOperator sumOne = Main::sumInts;
        Supplier<Integer> sumNone = Main::sumInts;
        row("primitive varargs reference", () -> sumOne.applyAsInt(5) + " " + sumNone.get());
        Function<List<String>, String> maxString = Main::maxOf;
        Function<List<Integer>, Integer> maxInt = Main::maxOf;
        row("generic method", () -> maxString.apply(Arrays.asList("b", "c", "a")) + " "
                + maxInt.apply(Arrays.asList(3, 9, 4)));
        ToIntFunction<Integer> unboxing = Integer::intValue;
        Function<Integer, Integer> boxingBoth = Math::abs;
        ToLongFunction<Integer> widening = Main::widen;
        DoubleUnaryOperator intToDouble = Math::abs;
        row("boxing and widening", () -> unboxing.applyAsInt(7) + " " + boxingBoth.apply(-4) + " "
                + widening.applyAsLong(21) + " " + intToDouble.applyAsDouble(-2.5));
        row("unboxing a null", () -> unboxing.applyAsInt(null));
        Comparator<String> byLength = Comparator.comparingInt(String::length);
        List<String> words = new ArrayList<String>(Arrays.asList("ccc", "a", "bb", "dddd", "ee"));
        words.sort(byLength.thenComparing(Comparator.reverseOrder()));
        row("comparators from references", () -> words);
        UnaryOperator<String> upper = String::toUpperCase;
        Function<String, Integer> composed = upper.andThen(String::length).compose(s -> s + "!");
        row("composition", () -> composed.apply("abc") + " " + Function.<String>identity().apply("id"));

        // captured state
        int base = 100;
        long big = 1L << 40;
        double scale = 0.5;
        char c = 'z';
        boolean flag = true;
        Supplier<String> captures = () -> base + " " + big + " " + scale + " " + c + " " + flag;
        row("captured primitives", () -> captures.get());
        Main m = new Main();
        Supplier<Integer> reader = m.counterReader();
        row("instance field through this", () -> reader.get() + " " + reader.get() + " " + m.counter);
        factorial = n -> n <= 1 ? 1 : n * factorial.applyAsInt(n - 1);
        row("recursion through a field", () -> factorial.applyAsInt(10));
        row("static initialiser lambda", () -> SQUARE.apply(12));
        row("enum constant lambdas", () -> {
            StringBuilder sb = new StringBuilder();
            for (Op op : Op.values()) {
                sb.append(op).append('=').append(op.f.applyAsLong(6, 7)).append(' ');
            }
            return sb.toString().trim();
        });
        row("default and static interface methods", () -> Shape.square(3).describe());
        List<Supplier<Integer>> suppliers = new ArrayList<Supplier<Integer>>();
        for (int i = 0; i < 3; i++) {
            final int j = i;
            suppliers.add(() -> j * j);
        }
        row("a lambda per loop value", () -> suppliers.get(0).get() + " " + suppliers.get(1).get() + " "
                + suppliers.get(2).get());

        // identity, classes, Object methods
        Runnable r1 = () -> { };
        row("lambda class shape", () -> shape(r1));
        row("method reference class shape", () -> shape(parse));
        row("non-capturing lambda evaluated twice", () -> {
            List<Runnable> rs = new ArrayList<Runnable>();
            for (int i = 0; i < 2; i++) {
                rs.add(() -> { });
            }
            return (rs.get(0) == rs.get(1)) + " " + rs.get(0).equals(rs.get(0));
        });
        row("capturing lambdas differ", () -> {
            Supplier<String> a = prefix::toString;
            Supplier<String> b = prefix::toString;
            return a.equals(b) + " " + (a.hashCode() == System.identityHashCode(a));
        });
        row("lambda implements only its interface", () -> Arrays.toString(r1.getClass().getInterfaces())
                + " super " + r1.getClass().getSuperclass().getName());
        Runnable both = (Runnable & Serializable) () -> System.out.println("intersection ran");
        row("intersection cast", () -> {
            both.run();
            return (both instanceof Serializable) + " " + Arrays.toString(both.getClass().getInterfaces());
        });
        row("plain lambda is not serializable", () -> r1 instanceof Serializable);

        // serializable lambdas through object streams
        String suffix = "-suffix";
        SerFunction<String, String> ser = s -> s + suffix;
        row("serializable lambda", () -> {
            @SuppressWarnings("unchecked")
            Function<String, String> back = (Function<String, String>) roundTrip(ser);
            return back.apply("word") + " " + (back != ser) + " " + (back instanceof Serializable);
        });
        SerFunction<String, Integer> serRef = String::length;
        row("serializable method reference", () -> {
            @SuppressWarnings("unchecked")
            Function<String, Integer> back = (Function<String, Integer>) roundTrip(serRef);
            return back.apply("four");
        });
        Comparator<String> serComparator = (Comparator<String> & Serializable) (a, b) -> b.compareTo(a);
        row("serializable comparator", () -> {
            @SuppressWarnings("unchecked")
            Comparator<String> back = (Comparator<String>) roundTrip(serComparator);
            return back.compare("a", "b");
        });
        row("serializing a plain lambda", () -> roundTrip(r1));
    }
}
