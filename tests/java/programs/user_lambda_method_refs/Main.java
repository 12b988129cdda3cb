import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A small plug-in registry built from method references of every form: static, bound, unbound,
// constructors (plain, inner, generic, array), super and this, varargs, boxing and widening
// adaptations, bridges of generic interfaces, and lambdas capturing locals, this and the outer instance.
public class Main {
    interface Handler<T, R> { R handle(T t); }

    interface Named { default String name() { return "named:" + getClass().getSimpleName(); } }

    static abstract class Base {
        String greet(String who) { return "base hello " + who; }
        protected int weight() { return 1; }
    }

    static class Derived extends Base implements Named {
        @Override String greet(String who) { return "derived hello " + who; }
        @Override protected int weight() { return 5; }
        Function<String, String> viaSuper() { return super::greet; }
        Function<String, String> viaThis() { return this::greet; }
        Supplier<String> viaDefault() { return Named.super::name; }
        IntSupplier superWeight() { return super::weight; }
    }

    // A generic interface implemented with a narrower type: the call goes through the bridge
    static class Upper implements Handler<CharSequence, String> {
        public String handle(CharSequence s) { return s.toString().toUpperCase(); }
    }

    static class Box<T extends Comparable<T>> {
        final T value;
        Box(T value) { this.value = value; }
        <U extends Comparable<U>> Box<U> map(Function<? super T, ? extends U> f) { return new Box<>(f.apply(value)); }
        @Override public String toString() { return "Box(" + value + ")"; }
    }

    class Counter {
        int count;
        Counter(int start) { count = start + base; }
        IntUnaryOperator adder() { return x -> x + count + base; }
    }

    int base = 100;

    static String joinAll(String sep, String... parts) { return parts.length + ":" + String.join(sep, parts); }
    static int sumAll(int... xs) { int s = 0; for (int x : xs) s += x; return s; }
    static long widen(int x) { return x * 3L; }
    static Integer boxedTwice(int x) { return x * 2; }
    static int unboxed(Integer x) { return x + 1; }
    private static String secret(String s) { return "secret " + s; }
    private String secretOf(int i) { return "private instance " + (i + base); }

    public static void main(String[] args) throws Exception {
        // static, bound and unbound references
        Function<String, Integer> parse = Integer::parseInt;
        BiFunction<String, Integer, Character> charAt = String::charAt;
        String text = "lambda";
        IntFunction<Character> boundCharAt = text::charAt;
        Supplier<Integer> len = text::length;
        Function<String, String> priv = Main::secret;
        System.out.println(parse.apply("-42") + " " + charAt.apply("hello", 1) + " " + boundCharAt.apply(3) + " " + len.get() + " " + priv.apply("x"));
        Main m = new Main();
        IntFunction<String> privInstance = m::secretOf;
        System.out.println(privInstance.apply(5));

        // the bound receiver is evaluated once, when the reference is made; a null receiver fails then
        StringBuilder sb = new StringBuilder("a");
        Supplier<String> snap = sb.append("b")::toString;
        sb.append("c");
        System.out.println("bound receiver: " + snap.get());
        String nothing = null;
        try {
            Supplier<Integer> broken = nothing::length;
            System.out.println("not reached " + broken);
        } catch (NullPointerException e) {
            System.out.println("null receiver: " + e.getClass().getSimpleName());
        }

        // constructors: plain, generic, inner (captures outer), array
        Function<String, StringBuilder> sbNew = StringBuilder::new;
        Supplier<ArrayList<String>> listNew = ArrayList::new;
        Function<Integer, ArrayList<String>> sizedList = ArrayList::new;
        IntFunction<int[]> intArr = int[]::new;
        IntFunction<String[][]> matrix = String[][]::new;
        Function<Integer, Counter> counterNew = m.new Counter(0).getClass() == Counter.class ? (Integer i) -> m.new Counter(i) : null;
        System.out.println(sbNew.apply("x").reverse() + " " + listNew.get().size() + " " + sizedList.apply(10).isEmpty()
            + " " + intArr.apply(4).length + " " + matrix.apply(3).length + " " + counterNew.apply(7).count);
        Function<Integer, Box<Integer>> boxNew = Box::new;
        Box<String> mapped = boxNew.apply(12).map(Object::toString).map(s -> s + "!");
        System.out.println(mapped);
        String[] arr = Stream.of("b", "a", "c").sorted().toArray(String[]::new);
        Integer[][] grid = IntStream.range(0, 3).mapToObj(i -> new Integer[] {i, i * i}).toArray(Integer[][]::new);
        System.out.println(Arrays.toString(arr) + " " + arr.getClass().getSimpleName() + " " + Arrays.deepToString(grid));
        try {
            Object[] wrong = Stream.of(1, 2).toArray(String[]::new);
            System.out.println("not reached " + wrong.length);
        } catch (ArrayStoreException e) {
            System.out.println("toArray store: " + e.getClass().getName());
        }

        // super, this and interface-default references
        Derived d = new Derived();
        System.out.println(d.viaSuper().apply("ann") + " / " + d.viaThis().apply("bob") + " / " + d.viaDefault().get()
            + " / " + d.superWeight().getAsInt());
        Function<Base, String> unboundVirtual = b -> b.greet("cy");
        System.out.println(unboundVirtual.apply(d) + " / " + unboundVirtual.apply(new Base() {}));
        ToIntFunction<Base> protectedRef = Base::weight;
        System.out.println("protected " + protectedRef.applyAsInt(d));

        // varargs references and adaptations
        BiFunction<String, String, String> two = (a, b) -> joinAll("-", a, b);
        Function<String, String> oneVar = s -> joinAll(s);
        BiFunction<String, String[], String> arrayForm = Main::joinAll;
        IntBinaryOperator sum2 = Main::sumAll;
        IntSupplier sum0 = Main::sumAll;
        System.out.println(two.apply("p", "q") + " " + oneVar.apply("+") + " " + arrayForm.apply(",", new String[] {"x", "y", "z"})
            + " " + sum2.applyAsInt(3, 4) + " " + sum0.getAsInt());
        TriFunction<String, String, String, String> three = Main::joinAll;
        System.out.println(three.apply("/", "a", "b"));
        IntToLongFunction widened = Main::widen;
        LongUnaryOperator widenArg = Main::widen2;
        IntFunction<Integer> boxed = Main::boxedTwice;
        ToIntFunction<Integer> unbox = Main::unboxed;
        IntUnaryOperator unboxResult = Main::boxedTwice;
        DoubleUnaryOperator intToDouble = x -> Math.floor(x);
        ToDoubleFunction<Integer> widenToDouble = Integer::intValue;
        Function<Integer, Object> toObject = Main::boxedTwice;
        System.out.println(widened.applyAsLong(Integer.MAX_VALUE) + " " + widenArg.applyAsLong(7) + " " + boxed.apply(21) + " "
            + unbox.applyAsInt(41) + " " + unboxResult.applyAsInt(-4) + " " + intToDouble.applyAsDouble(2.7) + " "
            + widenToDouble.applyAsDouble(9) + " " + toObject.apply(5).getClass().getSimpleName());
        Comparator<String> cmp = String::compareToIgnoreCase;
        BinaryOperator<Integer> max = Math::max;
        ToLongFunction<String> hash = s -> s.hashCode();
        System.out.println(cmp.compare("ABC", "abd") + " " + max.apply(3, 9) + " " + hash.applyAsLong("hash"));

        // bridges of generic interfaces
        Handler<CharSequence, String> upper = new Upper();
        Function<CharSequence, String> fromBridge = upper::handle;
        Handler<String, Object> widerHandler = upper::handle;
        System.out.println(fromBridge.apply(new StringBuilder("mixed Case")) + " " + widerHandler.handle("ok"));
        @SuppressWarnings({"unchecked", "rawtypes"})
        Handler<Object, Object> raw = (Handler) upper;
        try {
            raw.handle(42);
        } catch (ClassCastException e) {
            System.out.println("bridge cast: " + e.getClass().getSimpleName());
        }

        // lambdas capturing locals, this and the outer instance
        m.run();

        // references to Object methods through interfaces, and to array clone
        Function<int[], Object> cloner = int[]::clone;
        int[] original = {1, 2, 3};
        int[] copy = (int[]) cloner.apply(original);
        copy[0] = 9;
        Function<List<String>, String> listToString = Object::toString;
        ToIntFunction<Object> hashOf = Objects::hashCode;
        System.out.println(Arrays.toString(original) + " " + Arrays.toString(copy) + " " + listToString.apply(Arrays.asList("u", "v"))
            + " " + hashOf.applyAsInt(null));

        // a registry of handlers keyed by name, run in order
        Map<String, Function<String, ?>> registry = new LinkedHashMap<>();
        registry.put("length", String::length);
        registry.put("upper", String::toUpperCase);
        registry.put("chars", s -> s.chars().mapToObj(c -> String.valueOf((char) c)).collect(Collectors.toList()));
        registry.put("builder", StringBuilder::new);
        registry.put("split", s -> Arrays.asList(s.split("")));
        registry.put("intern", String::intern);
        registry.forEach((k, f) -> System.out.println(k + " -> " + f.apply("kelp")));
        System.out.println("same intern: " + (registry.get("intern").apply(new String("kelp")) == "kelp"));

        // the same lambda expression evaluated twice, and lambdas' identity
        List<Runnable> runs = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            final int k = i;
            runs.add(() -> System.out.print("run" + k + " "));
        }
        runs.forEach(Runnable::run);
        System.out.println();
        Supplier<String> s1 = Main::staticName;
        System.out.println("not equal to another object: " + s1.equals(new Object()) + ", equal to itself: " + s1.equals(s1));
    }

    static long widen2(long x) { return x << 1; }
    static String staticName() { return "static"; }

    interface TriFunction<A, B, C, R> { R apply(A a, B b, C c); }

    void run() {
        int local = 3;
        String prefix = "p";
        Counter c = new Counter(10);
        IntUnaryOperator add = c.adder();
        Function<Integer, String> capturing = x -> prefix + (x + local + base);
        Runnable bumpBase = () -> base++;
        bumpBase.run();
        bumpBase.run();
        System.out.println(capturing.apply(1) + " " + add.applyAsInt(1) + " " + c.count);
        class LocalHelper {
            final int factor;
            LocalHelper(int factor) { this.factor = factor; }
            int apply(int x) { return x * factor + local; }
        }
        Function<Integer, LocalHelper> localNew = LocalHelper::new;
        IntUnaryOperator viaLocal = x -> localNew.apply(x).apply(x);
        System.out.println("local class " + viaLocal.applyAsInt(4));
        Object anon = new Object() {
            Supplier<String> get() { return () -> "anon sees " + base + " " + prefix + toString().startsWith("Main$"); }
        };
        try {
            Object got = anon.getClass().getDeclaredMethod("get").invoke(anon);
            System.out.println(((Supplier<?>) got).get());
        } catch (ReflectiveOperationException e) {
            System.out.println("reflect failed " + e);
        }
    }
}
