import java.lang.invoke.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Method handles the way libraries use them: a command dispatcher that binds handles found on
 * interfaces, defaults of functional interfaces called through handles, private members reached by
 * unreflect, checked exceptions thrown out of lambdas by the generic trick, lambdas made while an
 * interface initializes, and recursion through this:: references.
 */
public class Main {
    /** Lambdas in an interface's static fields: made while the interface initializes. */
    interface Codes {
        List<String> TRACE = new ArrayList<>();
        Function<String, String> UPPER = s -> { TRACE.add("upper " + s); return s.toUpperCase(); };
        Function<String, String> TWICE = UPPER.andThen(s -> s + s);
        Map<String, IntBinaryOperator> OPS = Init.ops();
        static String describe() { return "codes " + OPS.keySet(); }
    }

    static final class Init {
        static Map<String, IntBinaryOperator> ops() {
            Map<String, IntBinaryOperator> m = new TreeMap<>();
            m.put("add", Math::addExact);
            m.put("max", Math::max);
            m.put("pow", (a, b) -> IntStream.range(0, b).reduce(1, (x, y) -> x * a));
            return Collections.unmodifiableMap(m);
        }
    }

    interface Shape {
        double area();
        default String label() { return getClass().getSimpleName() + " of area " + area(); }
    }
    static final class Square implements Shape {
        private final double side;
        Square(double side) { this.side = side; }
        public double area() { return side * side; }
        private String secret(int n) { return "secret " + n + " of " + side; }
        private static int hidden(int a, int b) { return a * 100 + b; }
        private double side() { return side; }
    }

    /** The generic trick that lets a lambda throw a checked exception undeclared. */
    @SuppressWarnings("unchecked")
    static <E extends Throwable> RuntimeException sneaky(Throwable t) throws E {
        throw (E) t;
    }

    @FunctionalInterface
    interface ThrowingFunction<T, R> {
        R apply(T t) throws Exception;
        static <T, R> Function<T, R> unchecked(ThrowingFunction<T, R> f) {
            return t -> {
                try {
                    return f.apply(t);
                } catch (Exception e) {
                    throw Main.<RuntimeException>sneaky(e);
                }
            };
        }
    }

    static int parsePositive(String s) throws java.io.IOException {
        int v = Integer.parseInt(s);
        if (v < 0) throw new java.io.IOException("negative: " + s);
        return v;
    }

    /** Recursion through this:: references held in fields. */
    static final class Walker {
        final Map<Integer, List<Integer>> tree = new HashMap<>();
        final Function<Integer, Integer> depth = this::depthOf;
        final ToIntFunction<Integer> size = this::sizeOf;
        int depthOf(Integer n) {
            return 1 + tree.getOrDefault(n, Collections.emptyList()).stream().mapToInt(depth::apply).max().orElse(0);
        }
        int sizeOf(Integer n) {
            return 1 + tree.getOrDefault(n, Collections.emptyList()).stream().mapToInt(size).sum();
        }
    }

    /** A command dispatcher: names to method handles bound on a receiver, found through its interface. */
    interface Service {
        String greet(String who);
        int count(String s, char c);
        default String shout(String s) { return s.toUpperCase() + "!"; }
    }
    static final class ServiceImpl implements Service {
        public String greet(String who) { return "hello " + who; }
        public int count(String s, char c) { return (int) s.chars().filter(x -> x == c).count(); }
    }

    public static void main(String[] args) throws Throwable {
        System.out.println("before: " + Codes.TRACE.getClass().getSimpleName());
        System.out.println(Codes.TWICE.apply("ab") + " " + Codes.TRACE);
        System.out.println(Codes.describe() + " " + Codes.OPS.get("pow").applyAsInt(3, 4) + " " + Codes.OPS.get("max").applyAsInt(-2, -7));
        try {
            Codes.OPS.get("add").applyAsInt(Integer.MAX_VALUE, 1);
        } catch (ArithmeticException e) {
            System.out.println("add: " + e.getMessage());
        }

        MethodHandles.Lookup lookup = MethodHandles.lookup();
        Service svc = new ServiceImpl();
        Map<String, MethodHandle> commands = new TreeMap<>();
        commands.put("greet", lookup.findVirtual(Service.class, "greet", MethodType.methodType(String.class, String.class)).bindTo(svc));
        commands.put("count", lookup.findVirtual(Service.class, "count", MethodType.methodType(int.class, String.class, char.class)).bindTo(svc));
        commands.put("shout", lookup.findVirtual(Service.class, "shout", MethodType.methodType(String.class, String.class)).bindTo(svc));
        commands.put("label", lookup.findVirtual(Shape.class, "label", MethodType.methodType(String.class)));
        System.out.println(commands.keySet());
        System.out.println((String) commands.get("greet").invokeExact("ann"));
        System.out.println((int) commands.get("count").invokeExact("banana", 'a'));
        System.out.println(commands.get("shout").invoke("quiet"));
        System.out.println(commands.get("label").invoke(new Square(3)));
        System.out.println(commands.get("count").type() + " " + commands.get("label").type());
        try {
            commands.get("count").invokeExact("banana", 'a');
        } catch (WrongMethodTypeException e) {
            System.out.println("WrongMethodTypeException");
        }
        // Defaults of the functional interfaces through handles.
        MethodHandle andThen = lookup.findVirtual(Function.class, "andThen", MethodType.methodType(Function.class, Function.class));
        Function<String, Integer> len = String::length;
        @SuppressWarnings("unchecked")
        Function<String, Integer> doubled = (Function<String, Integer>) andThen.invoke(len, (Function<Integer, Integer>) x -> x * 2);
        System.out.println(doubled.apply("four"));
        MethodHandle negate = lookup.findVirtual(Predicate.class, "negate", MethodType.methodType(Predicate.class));
        @SuppressWarnings("unchecked")
        Predicate<String> notEmpty = (Predicate<String>) negate.invoke((Predicate<String>) String::isEmpty);
        System.out.println(notEmpty.test("") + " " + notEmpty.test("x"));
        MethodHandle reversed = lookup.findVirtual(Comparator.class, "reversed", MethodType.methodType(Comparator.class));
        @SuppressWarnings("unchecked")
        Comparator<String> rev = (Comparator<String>) reversed.invoke(Comparator.<String>naturalOrder());
        System.out.println(Stream.of("b", "c", "a").sorted(rev).collect(Collectors.toList()));
        MethodHandle identity = lookup.findStatic(Function.class, "identity", MethodType.methodType(Function.class));
        System.out.println(((Function<?, ?>) identity.invoke()).apply(null) + " " + (identity.invoke() == Function.identity()));
        MethodHandle isEqual = lookup.findStatic(Predicate.class, "isEqual", MethodType.methodType(Predicate.class, Object.class));
        @SuppressWarnings("unchecked")
        Predicate<Object> isNull = (Predicate<Object>) isEqual.invoke((Object) null);
        System.out.println(isNull.test(null) + " " + isNull.test("x"));

        // Private members through reflection handed to unreflect.
        Method secret = Square.class.getDeclaredMethod("secret", int.class);
        secret.setAccessible(true);
        MethodHandle secretH = lookup.unreflect(secret);
        System.out.println((String) secretH.invokeExact(new Square(2), 7));
        Method hidden = Square.class.getDeclaredMethod("hidden", int.class, int.class);
        hidden.setAccessible(true);
        System.out.println((int) lookup.unreflect(hidden).invokeExact(3, 4));
        Field side = Square.class.getDeclaredField("side");
        side.setAccessible(true);
        System.out.println((double) lookup.unreflectGetter(side).invokeExact(new Square(5)));
        Constructor<Square> ctor = Square.class.getDeclaredConstructor(double.class);
        ctor.setAccessible(true);
        System.out.println(((Shape) lookup.unreflectConstructor(ctor).invoke(1.5)).label());
        Method sideM = Square.class.getDeclaredMethod("side");
        sideM.setAccessible(true);
        MethodHandle sideH = lookup.unreflect(sideM);
        try {
            lookup.findVirtual(Square.class, "side", MethodType.methodType(double.class));
            System.out.println("findVirtual of a private method of another class found it");
        } catch (IllegalAccessException e) {
            System.out.println("findVirtual private: IllegalAccessException");
        }
        Method plain = Square.class.getDeclaredMethod("secret", int.class);
        try {
            lookup.unreflect(plain);
            System.out.println("unreflect of an inaccessible private method worked");
        } catch (IllegalAccessException e) {
            System.out.println("unreflect private: IllegalAccessException");
        }
        List<Square> squares = Arrays.asList(new Square(3), new Square(1), new Square(2));
        Function<Square, Double> viaHandle = s -> {
            try {
                return (double) sideH.invokeExact(s);
            } catch (Throwable t) {
                throw Main.<RuntimeException>sneaky(t);
            }
        };
        System.out.println(squares.stream().map(viaHandle).sorted().collect(Collectors.toList()));
        MethodHandle filtered = MethodHandles.filterReturnValue(secretH,
                lookup.findVirtual(String.class, "length", MethodType.methodType(int.class)));
        System.out.println(filtered.invoke(new Square(2), 123));
        // A handle in a generic library: a getter map built from reflection, sorted by handle result.
        Map<String, MethodHandle> getters = new TreeMap<>();
        for (Method m : Service.class.getMethods()) {
            if (m.getParameterCount() == 1 && m.getParameterTypes()[0] == String.class) {
                getters.put(m.getName(), lookup.unreflect(m).bindTo(svc));
            }
        }
        for (Map.Entry<String, MethodHandle> e : getters.entrySet()) {
            System.out.println(e.getKey() + " -> " + e.getValue().invoke("x"));
        }

        // Checked exceptions out of lambdas.
        Function<String, Integer> parse = ThrowingFunction.unchecked(Main::parsePositive);
        System.out.println(Stream.of("1", "22", "333").map(parse).collect(Collectors.toList()));
        try {
            Stream.of("5", "-3", "7").map(parse).forEach(x -> System.out.println("parsed " + x));
        } catch (Exception e) {
            System.out.println("caught " + e.getClass().getName() + ": " + e.getMessage()
                    + " checked " + !(e instanceof RuntimeException));
        }
        try {
            Stream.of("5", "-3", "7").parallel().map(parse).collect(Collectors.toList());
        } catch (Exception e) {
            System.out.println("parallel caught " + e.getClass().getName() + " " + String.valueOf(e.getMessage()).contains("negative: -3"));
        }
        try {
            Optional.of("x").map(parse);
        } catch (Exception e) {
            System.out.println("optional caught " + e.getClass().getName());
        }

        // Recursion through this:: references.
        Walker w = new Walker();
        w.tree.put(1, Arrays.asList(2, 3));
        w.tree.put(2, Arrays.asList(4, 5, 6));
        w.tree.put(5, Arrays.asList(7));
        System.out.println("depth " + w.depth.apply(1) + " size " + w.size.applyAsInt(1) + " sub " + w.size.applyAsInt(2));
    }
}
