import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A job scheduler that persists its queue: jobs, filters, sort orders and factories are serializable
// lambdas and method references of every kind (super::, Outer.this::, inner class constructors,
// array constructors, varargs, interface static and default methods), kept in object graphs that go
// through object streams and come back working.
public class Main implements Serializable {
    interface Job extends Runnable, Serializable { }
    interface Task<T> extends Supplier<T>, Serializable { }
    interface Rule<T> extends Predicate<T>, Serializable {
        default Rule<T> and(Rule<? super T> other) { return t -> test(t) && other.test(t); }
        static <T> Rule<T> not(Rule<T> r) { return t -> !r.test(t); }
    }
    interface Maker<A, R> extends Function<A, R>, Serializable { }
    interface Joiner extends Serializable { String join(String... parts); }
    interface Namer extends Serializable { default String name() { return "namer"; } String named(String s); }

    final String tag;
    Main(String tag) { this.tag = tag; }

    static class Base implements Serializable {
        String greet(String who) { return "base hello " + who; }
    }
    static class Child extends Base {
        @Override String greet(String who) { return "child hello " + who; }
        Maker<String, String> viaSuper() { return super::greet; }
        Maker<String, String> viaThis() { return this::greet; }
    }

    class Inner implements Serializable {
        final String v;
        Inner(String v) { this.v = v; }
        Maker<String, String> outerRef() { return Main.this::decorate; }
        public String toString() { return "Inner(" + tag + "/" + v + ")"; }
    }

    String decorate(String s) { return tag + "[" + s + "]"; }
    static String joinAll(String... parts) { return parts.length + ":" + String.join("+", parts); }
    private static int secretLength(String s) { return s.length() * 10; }

    // A queue persisted as a whole: lambdas are fields of ordinary serializable objects.
    static class Scheduled implements Serializable {
        final String name; final Task<String> task; final Rule<String> when;
        Scheduled(String name, Task<String> task, Rule<String> when) { this.name = name; this.task = task; this.when = when; }
    }

    static class Generic<T extends Comparable<T>> implements Serializable {
        final T floor;
        Generic(T floor) { this.floor = floor; }
        Rule<T> atLeast() { return t -> t.compareTo(floor) >= 0; }
        Maker<T, String> show() { return t -> "<" + t + " vs " + floor + ">"; }
    }

    @SuppressWarnings("unchecked")
    static <T> T roundTrip(T obj) throws IOException, ClassNotFoundException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) {
            out.writeObject(obj);
        }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()))) {
            return (T) in.readObject();
        }
    }

    static void t(String label, Attempt.Step s) { Attempt.attempt(label, s); }

    public static void main(String[] args) throws Exception {
        Main outer = new Main("outer");
        Child child = new Child();
        Maker<String, String> viaSuper = roundTrip(child.viaSuper());
        Maker<String, String> viaThis = roundTrip(child.viaThis());
        t("super::greet", () -> viaSuper.apply("ann"));
        t("this::greet", () -> viaThis.apply("ann"));
        Inner inner = outer.new Inner("i1");
        t("Outer.this::decorate", () -> roundTrip(inner.outerRef()).apply("x"));
        Maker<String, Inner> innerCtor = outer.makeInner();
        t("inner constructor", () -> roundTrip(innerCtor).apply("i2"));
        Maker<Integer, String[][]> grid = String[][]::new;
        t("array constructor", () -> { String[][] g = roundTrip(grid).apply(3); return g.length + " " + g.getClass().getSimpleName(); });
        Maker<Integer, int[]> ints = int[]::new;
        t("int[]::new", () -> Arrays.toString(roundTrip(ints).apply(4)));
        Joiner joiner = Main::joinAll;
        t("varargs ref", () -> roundTrip(joiner).join("a", "b", "c"));
        t("varargs ref empty", () -> roundTrip(joiner).join());
        Maker<String, String> varargsOne = Main::joinAll;
        t("varargs ref as Function", () -> roundTrip(varargsOne).apply("solo"));
        Maker<String, Integer> privateRef = Main::secretLength;
        t("private static ref", () -> roundTrip(privateRef).apply("abc"));
        Rule<String> shortWord = s -> s.length() < 5;
        Rule<String> noA = Rule.not(s -> s.contains("a"));
        Rule<String> both = shortWord.and(noA);
        Rule<String> bothBack = roundTrip(both);
        t("default method lambda", () -> Stream.of("fig", "pear", "lemon", "kiwi", "plum").filter(bothBack).collect(Collectors.toList()));
        Maker<Namer, String> defaultRef = Namer::name;
        t("interface default ref", () -> roundTrip(defaultRef).apply(s -> s));
        Maker<String, String> trimRef = String::trim;
        t("unbound JDK ref", () -> "[" + roundTrip(trimRef).apply("  pad  ") + "]");
        Maker<String, Integer> parse = Integer::parseInt;
        t("static JDK ref", () -> roundTrip(parse).apply("123") + 1);
        Task<List<String>> listCtor = ArrayList::new;
        t("constructor ref", () -> roundTrip(listCtor).get().getClass().getName());

        // a captured array and a captured list are copied; the original stays apart
        int[] counter = {0};
        Job bump = () -> counter[0]++;
        Job bumpBack = roundTrip(bump);
        bumpBack.run(); bumpBack.run(); bump.run();
        t("captured array copied", () -> counter[0]);
        List<String> seen = new ArrayList<>(Arrays.asList("seed"));
        Task<Integer> size = () -> seen.size();
        seen.add("more");
        t("captured list", () -> roundTrip(size).get() + " " + size.get());

        // a graph: the same lambda written twice comes back as one object
        Task<String> hello = () -> "hello";
        List<Object> graph = new ArrayList<>(Arrays.asList(hello, hello, new Scheduled("a", hello, s -> true)));
        List<Object> graphBack = roundTrip(graph);
        t("shared lambda identity", () -> (graphBack.get(0) == graphBack.get(1)) + " " + (((Scheduled) graphBack.get(2)).task == graphBack.get(0)));

        // a queue of jobs with state in captured values
        List<Scheduled> queue = new ArrayList<>();
        for (int i = 0; i < 4; i++) {
            final int n = i;
            String label = "job" + i;
            queue.add(new Scheduled(label, () -> label + " ran with " + n * n, s -> s.hashCode() % 2 == n % 2));
        }
        List<Scheduled> restored = roundTrip(queue);
        for (Scheduled s : restored) System.out.println(s.name + ": " + s.task.get() + " when(x)=" + s.when.test("x"));

        // nested lambdas capturing lambdas
        Maker<Integer, Maker<Integer, Integer>> adder = a -> (Maker<Integer, Integer>) b -> a + b;
        Maker<Integer, Integer> add5 = roundTrip(adder).apply(5);
        t("curried", () -> roundTrip(add5).apply(37));
        Maker<Integer, Integer> composed = compose(x -> x * 3, x -> x - 1);
        t("composed", () -> roundTrip(composed).apply(10));

        // generics: erased bridges through the serialized form
        Generic<String> g = new Generic<>("m");
        Rule<String> atLeastM = roundTrip(g.atLeast());
        t("generic rule", () -> Stream.of("a", "m", "z", "k", "q").filter(atLeastM).collect(Collectors.joining(",")));
        Generic<Integer> gi = new Generic<>(10);
        @SuppressWarnings("rawtypes") Function raw = roundTrip(gi.show());
        t("generic show", () -> raw.apply(12));
        t("generic show wrong type", () -> raw.apply("str"));

        // JDK comparators made of serializable parts
        Comparator<String> byLen = Comparator.comparing((Maker<String, Integer>) String::length);
        Comparator<String> order = byLen.thenComparing(Comparator.reverseOrder());
        t("comparing serializable", () -> byLen instanceof Serializable);
        t("natural order serializable", () -> Comparator.naturalOrder() instanceof Serializable);
        List<String> words = new ArrayList<>(Arrays.asList("bb", "a", "ccc", "aa", "c", "b"));
        Comparator<String> orderBack = roundTrip(order);
        words.sort(orderBack);
        t("thenComparing after trip", () -> words);
        Comparator<Map.Entry<String, Integer>> byValue = roundTrip(Map.Entry.<String, Integer>comparingByValue().reversed());
        Map<String, Integer> m = new HashMap<>();
        m.put("x", 1); m.put("y", 3); m.put("z", 2);
        t("entry comparator", () -> m.entrySet().stream().sorted(byValue).map(Map.Entry::getKey).collect(Collectors.joining()));
        t("nullsFirst trip", () -> { List<String> l = new ArrayList<>(Arrays.asList("b", null, "a")); l.sort(roundTrip(Comparator.nullsFirst(Comparator.<String>naturalOrder()))); return l; });
        TreeMap<String, Integer> tm = new TreeMap<>(order);
        tm.putAll(m); tm.put("longer", 9);
        t("TreeMap comparator trip", () -> roundTrip(tm));

        // what cannot be written
        Object lock = new Object();
        Task<String> capturesObject = () -> "lock " + lock.hashCode();
        t("captures non-serializable", () -> roundTrip(capturesObject));
        Runnable plain = () -> { };
        Attempt.quiet("plain lambda", () -> roundTrip(plain));
        Attempt.quiet("identity function", () -> roundTrip(Function.identity()));
    }

    Maker<String, Inner> makeInner() { return Inner::new; }

    static <A> Maker<A, A> compose(Maker<A, A> f, Maker<A, A> g) { return a -> g.apply(f.apply(a)); }
}
