import java.lang.annotation.*;
import java.lang.invoke.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A small test framework: finds annotated methods by reflection, orders them, runs them through
// method handles (unreflect, bindTo, asType, invokeExact/invokeWithArguments), with expected
// exceptions, parameterised cases spread from arrays, setup/teardown hooks and assertion
// messages built lazily by Supplier<String>.
public class Main {
    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.METHOD)
    @interface Test { Class<? extends Throwable> expected() default None.class; int order() default 100; }
    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.METHOD)
    @interface Cases { String[] value(); }
    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.METHOD)
    @interface Before { }
    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.METHOD)
    @interface After { }
    static final class None extends Throwable { }

    static final class AssertionFailed extends RuntimeException {
        AssertionFailed(String m) { super(m); }
    }
    static final class Assert {
        static int messagesBuilt;
        static void that(boolean cond, Supplier<String> message) {
            if (!cond) { messagesBuilt++; throw new AssertionFailed(message.get()); }
        }
        static <T> void equal(T expected, T actual) {
            that(Objects.equals(expected, actual), () -> "expected <" + expected + "> but was <" + actual + ">");
        }
        static <T extends Throwable> T raises(Class<T> type, Runnable body) {
            try { body.run(); } catch (Throwable t) {
                if (type.isInstance(t)) return type.cast(t);
                throw new AssertionFailed("expected " + type.getSimpleName() + " but got " + t);
            }
            throw new AssertionFailed("expected " + type.getSimpleName() + " but nothing was thrown");
        }
    }

    // ---- code under test ----
    static final class Inventory {
        private final Map<String, Integer> stock = new TreeMap<>();
        void add(String sku, int n) {
            if (n <= 0) throw new IllegalArgumentException("quantity must be positive: " + n);
            stock.merge(Objects.requireNonNull(sku, "sku"), n, Integer::sum);
        }
        int take(String sku, int n) {
            int have = stock.getOrDefault(sku, 0);
            if (have < n) throw new IllegalStateException("only " + have + " of " + sku);
            stock.computeIfPresent(sku, (k, v) -> v - n == 0 ? null : v - n);
            return have - n;
        }
        Map<String, Integer> snapshot() { return Collections.unmodifiableMap(stock); }
    }

    // ---- the tests ----
    public static class InventoryTests {
        Inventory inv;
        final List<String> events = new ArrayList<>();
        @Before public void setUp() { inv = new Inventory(); inv.add("bolt", 10); events.add("setUp"); }
        @After public void tearDown() { events.add("tearDown"); }

        @Test(order = 1) public void addsUp() { inv.add("bolt", 5); Assert.equal(15, inv.snapshot().get("bolt")); }
        @Test(order = 2) public void takesDown() { Assert.equal(3, inv.take("bolt", 7)); }
        @Test(order = 3) public void emptiedEntriesVanish() { inv.take("bolt", 10); Assert.equal(Collections.emptyMap(), inv.snapshot()); }
        @Test(order = 4, expected = IllegalStateException.class) public void overdraw() { inv.take("bolt", 11); }
        @Test(order = 5, expected = NullPointerException.class) public void nullSku() { inv.add(null, 1); }
        @Test(order = 6) public void wrongExpectation() { Assert.equal(99, inv.take("bolt", 1)); }
        @Test(order = 7, expected = IllegalArgumentException.class) public void noThrow() { inv.add("nut", 1); }
        @Test(order = 8) public void snapshotIsReadOnly() {
            UnsupportedOperationException e = Assert.raises(UnsupportedOperationException.class, () -> inv.snapshot().put("x", 1));
            Assert.that(e.getMessage() == null, () -> "message " + e.getMessage());
        }
        @Test(order = 9) public void raisesWrongType() { Assert.raises(IllegalStateException.class, () -> inv.add("x", -1)); }
        @Test(order = 10) @Cases({"bolt:3:7", "bolt:10:0", "nut:1:-1"})
        public void takeCases(String sku, int n, int left) {
            if (left < 0) { Assert.raises(IllegalStateException.class, () -> inv.take(sku, n)); return; }
            Assert.equal(left, inv.take(sku, n));
        }
        @Test(order = 11) public void unexpectedError() { Object o = "text"; Integer i = (Integer) o; events.add("unreached " + i); }
        public void notATest() { throw new AssertionError("never run"); }
    }

    public static class StaticTests {
        static int runs;
        @Test public static void staticOne() { runs++; Assert.equal("a-b", String.join("-", "a", "b")); }
        @Test(order = 0) public static void staticZero() { runs++; Assert.that(runs == 1, () -> "runs " + runs); }
    }

    static final class Outcome {
        final String name, status, detail;
        Outcome(String name, String status, String detail) { this.name = name; this.status = status; this.detail = detail; }
        public String toString() { return String.format("%-22s %-5s %s", name, status, detail); }
    }

    static final MethodHandles.Lookup LOOKUP = MethodHandles.lookup();

    static List<Outcome> runClass(Class<?> type) throws Throwable {
        Function<Class<? extends Annotation>, List<MethodHandle>> hooks = ann -> Arrays.stream(type.getDeclaredMethods())
                .filter(m -> m.isAnnotationPresent(ann))
                .sorted(Comparator.comparing(Method::getName))
                .map(m -> { try { return LOOKUP.unreflect(m); } catch (IllegalAccessException e) { throw new IllegalStateException(e); } })
                .collect(Collectors.toList());
        List<MethodHandle> before = hooks.apply(Before.class), after = hooks.apply(After.class);
        MethodHandle ctor = LOOKUP.findConstructor(type, MethodType.methodType(void.class));
        List<Method> tests = Arrays.stream(type.getDeclaredMethods())
                .filter(m -> m.isAnnotationPresent(Test.class))
                .sorted(Comparator.comparingInt((Method m) -> m.getAnnotation(Test.class).order()).thenComparing(Method::getName))
                .collect(Collectors.toList());
        List<Outcome> out = new ArrayList<>();
        for (Method m : tests) {
            Test t = m.getAnnotation(Test.class);
            boolean isStatic = Modifier.isStatic(m.getModifiers());
            MethodHandle mh = LOOKUP.unreflect(m);
            List<Object[]> argLists = new ArrayList<>();
            Cases cases = m.getAnnotation(Cases.class);
            if (cases == null) argLists.add(new Object[0]);
            else for (String c : cases.value()) {
                String[] parts = c.split(":");
                Class<?>[] ps = m.getParameterTypes();
                argLists.add(IntStream.range(0, ps.length)
                        .mapToObj(i -> ps[i] == int.class ? (Object) Integer.valueOf(parts[i]) : parts[i]).toArray());
            }
            for (Object[] a : argLists) {
                String name = m.getName() + (cases == null ? "" : Arrays.toString(a));
                Object instance = isStatic ? null : ctor.invoke();
                for (MethodHandle h : before) h.invoke(instance);
                MethodHandle call = isStatic ? mh : mh.bindTo(instance);
                Outcome o;
                try {
                    if (a.length == 0) call.asType(MethodType.methodType(void.class)).invokeExact();
                    else call.asSpreader(Object[].class, a.length).invoke(a);
                    o = t.expected() == None.class ? new Outcome(name, "ok", "")
                            : new Outcome(name, "FAIL", "expected " + t.expected().getSimpleName());
                } catch (AssertionFailed f) {
                    o = new Outcome(name, "FAIL", f.getMessage());
                } catch (Throwable e) {
                    o = t.expected().isInstance(e) ? new Outcome(name, "ok", "threw " + e.getClass().getSimpleName() + ": " + e.getMessage())
                            : new Outcome(name, "ERROR", e.getClass().getName());
                }
                for (MethodHandle h : after) h.invoke(instance);
                if (instance instanceof InventoryTests) {
                    List<String> ev = ((InventoryTests) instance).events;
                    if (!ev.equals(Arrays.asList("setUp", "tearDown"))) o = new Outcome(name, o.status, o.detail + " events " + ev);
                }
                out.add(o);
            }
        }
        return out;
    }

    public static void main(String[] args) throws Throwable {
        for (Class<?> c : Arrays.asList(InventoryTests.class, StaticTests.class)) {
            List<Outcome> res = runClass(c);
            System.out.println("== " + c.getSimpleName());
            res.forEach(System.out::println);
            Map<String, Long> tally = res.stream().collect(Collectors.groupingBy(o -> o.status, TreeMap::new, Collectors.counting()));
            System.out.println("tally " + tally);
        }
        System.out.println("messages built " + Assert.messagesBuilt + " static runs " + StaticTests.runs);

        // handle texts users meet when a framework wires a method wrongly
        MethodHandle take = LOOKUP.findVirtual(Inventory.class, "take", MethodType.methodType(int.class, String.class, int.class));
        Inventory inv = new Inventory();
        inv.add("gear", 4);
        Attempt.attempt("invokeWithArguments", () -> take.invokeWithArguments(inv, "gear", 1));
        Attempt.attempt("invoke boxed", () -> (Object) take.invoke(inv, "gear", (Object) Integer.valueOf(1)));
        Attempt.attempt("bound type", () -> take.bindTo(inv).type());
        Attempt.attempt("spreader type", () -> take.asSpreader(Object[].class, 2).type());
        Attempt.attempt("spreader short array", () -> take.bindTo(inv).asSpreader(Object[].class, 2).invoke(new Object[] {"gear"}));
        Attempt.quiet("spreader null arg to int", () -> take.bindTo(inv).asSpreader(Object[].class, 2).invoke(new Object[] {"gear", null}));
        Attempt.attempt("collector", () -> {
            MethodHandle join = LOOKUP.findStatic(String.class, "join", MethodType.methodType(String.class, CharSequence.class, CharSequence[].class));
            MethodHandle c = join.asCollector(CharSequence[].class, 3);
            return c.type() + " " + (String) c.invokeExact((CharSequence) "/", (CharSequence) "a", (CharSequence) "b", (CharSequence) "c");
        });
        Attempt.attempt("varargs collector arities", () -> {
            MethodHandle fmt = LOOKUP.findStatic(String.class, "format", MethodType.methodType(String.class, String.class, Object[].class));
            return fmt.isVarargsCollector() + " " + fmt.invoke("%s|%s", "x", 2) + " " + fmt.invoke("only") + " " + fmt.invokeWithArguments("%s-%s", 1, 2);
        });
        Attempt.attempt("bindTo of static", () -> LOOKUP.findStatic(Main.class, "main", MethodType.methodType(void.class, String[].class)).bindTo(new String[0]));
        Attempt.attempt("unreflect notATest", () -> {
            MethodHandle h = LOOKUP.unreflect(InventoryTests.class.getMethod("notATest"));
            h.invoke(new InventoryTests());
            return "returned";
        });
        Attempt.attempt("generic invoker", () -> {
            MethodHandle g = take.asType(MethodType.genericMethodType(3));
            return g.type() + " -> " + g.invokeWithArguments(inv, "gear", 2);
        });
        Attempt.attempt("stock after", inv::snapshot);
    }
}
