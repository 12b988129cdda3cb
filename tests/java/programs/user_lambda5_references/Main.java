import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

// Method references an application writes against its own class hierarchy: varargs methods adapted
// to functional interfaces, super:: and this:: references from inner and local classes, constructor
// references of inner and local classes capturing their enclosing state, multi-dimensional array
// constructors, protected members of a superclass in another package, and recursion through fields.
public class Main {
    static String joinAll(String sep, Object... parts) { return Arrays.stream(parts).map(String::valueOf).collect(Collectors.joining(sep)); }
    static int count(int... xs) { return xs.length; }

    class Inner {
        final String tag;
        Inner(String tag) { this.tag = tag; }
        public String toString() { return owner + "." + tag; }
    }
    final String owner;
    Main(String owner) { this.owner = owner; }

    static class Base {
        String greet(String who) { return "hello " + who; }
        static String shout(String s) { return s.toUpperCase(); }
    }
    static class Derived extends Base {
        @Override String greet(String who) { return "hi " + who; }
        Function<String, String> parentGreeting() { return super::greet; }
        Function<String, String> ownGreeting() { return this::greet; }
        class Helper {
            Function<String, String> viaOuterSuper() { return Derived.super::greet; }
            Supplier<String> viaOuterThis() { return () -> Derived.this.greet("helper"); }
        }
    }

    static class Node {
        final int value; final List<Node> kids = new ArrayList<>();
        Node(int v, Node... ks) { value = v; kids.addAll(Arrays.asList(ks)); }
    }
    static final Function<Node, Integer>[] SUM = new Function[1];
    static { SUM[0] = n -> n.value + n.kids.stream().mapToInt(k -> SUM[0].apply(k)).sum(); }
    Function<Integer, Long> factorial;
    { factorial = n -> n <= 1 ? 1L : n * factorial.apply(n - 1); }

    static class Task extends java.util.TimerTask {
        final List<String> log;
        Task(List<String> log) { this.log = log; }
        public void run() { log.add("ran"); }
    }

    public static void main(String[] args) throws Exception {
        BiFunction<String, Object[], String> fmt = String::format;
        Function<String, String> noArgs = String::format;
        BiFunction<String, Object, String> oneArg = String::format;
        System.out.println(fmt.apply("%s=%d", new Object[]{"x", 3}) + " " + noArgs.apply("plain%%") + " " + oneArg.apply("<%s>", "one"));
        BiFunction<String, String, String> two = Main::joinAll;
        Function<String, String> none = Main::joinAll;
        IntSupplier zero = Main::count;
        IntBinaryOperator pair = Main::count;
        ToIntFunction<int[]> arr = Main::count;
        System.out.println(two.apply("-", "a") + "|" + none.apply("-") + "|" + zero.getAsInt() + pair.applyAsInt(1, 2) + arr.applyAsInt(new int[5]));
        Function<Object[], List<Object>> asList = Arrays::asList;
        BiFunction<Integer, Integer, List<Integer>> pairList = Arrays::asList;
        System.out.println(asList.apply(new Object[]{1, "b"}) + " " + pairList.apply(3, 4));

        Main outer = new Main("root");
        Function<String, Inner> mk = outer.new Inner("x").tag.isEmpty() ? null : t -> outer.new Inner(t);
        Function<String, Main.Inner> mkRef = s -> outer.new Inner(s);
        System.out.println(mk.apply("a") + " " + mkRef.apply("b") + " " + outer.innerFactory().apply("c"));
        Derived d = new Derived();
        Derived.Helper h = d.new Helper();
        System.out.println(d.parentGreeting().apply("p") + " | " + d.ownGreeting().apply("o") + " | " + h.viaOuterSuper().apply("s") + " | " + h.viaOuterThis().get());
        Function<Base, String> virt = b -> b.greet("v");
        Function<String, String> stat = Derived::shout;
        System.out.println(virt.apply(new Base()) + " " + virt.apply(d) + " " + stat.apply("static via subclass"));

        int base = 10;
        class Counter {
            int n;
            Counter(int start) { n = start + base; }
            int next() { return n++; }
        }
        IntFunction<Counter> counters = Counter::new;
        Counter c = counters.apply(5);
        IntSupplier nextRef = c::next;
        System.out.println(nextRef.getAsInt() + " " + nextRef.getAsInt() + " " + counters.apply(0).next());

        IntFunction<int[][]> grid = int[][]::new;
        BiFunction<Integer, Integer, String[][]> table = (r, col) -> new String[r][col];
        Function<Integer, List<String>[]> lists = List[]::new;
        int[][] g = grid.apply(3);
        System.out.println(g.length + " " + (g[0] == null) + " " + table.apply(2, 3)[1].length + " " + lists.apply(4).getClass().getSimpleName() + " " + Stream.of("a", "b").map(s -> new String[]{s}).toArray(String[][]::new).getClass().getSimpleName());
        Object[] mixed = Stream.of(1, 2).map(i -> new int[i]).toArray(int[][]::new);
        System.out.println(mixed.getClass().getSimpleName() + " " + ((int[][]) mixed)[1].length);

        List<String> log = new ArrayList<>();
        Function<List<String>, Task> tasks = Task::new;
        Runnable run = tasks.apply(log)::run;
        Supplier<Boolean> cancel = tasks.apply(log)::cancel;
        ToLongFunction<Task> schedTime = Task::scheduledExecutionTime;
        run.run();
        System.out.println(log + " " + cancel.get() + " " + schedTime.applyAsLong(tasks.apply(log)));
        Function<Object, Integer> hash = Object::hashCode;
        Function<String, Integer> strHash = String::hashCode;
        Supplier<Class<?>> cls = "s"::getClass;
        System.out.println(hash.apply("abc") + " " + strHash.apply("abc") + " " + cls.get().getName());

        Node tree = new Node(1, new Node(2, new Node(4)), new Node(3, new Node(5), new Node(6)));
        System.out.println(SUM[0].apply(tree) + " " + outer.factorial.apply(15));

        Callable<String> callable = outer::toString;
        Callable<List<String>> emptyList = Collections::emptyList;
        PrivilegedLike<Integer> priv = outer.owner::length;
        System.out.println(callable.call().startsWith("Main@") + " " + emptyList.call() + " " + priv.run());
        ExecutorService pool = Executors.newSingleThreadExecutor();
        try {
            Future<String> f1 = pool.submit(() -> "callable");
            Future<?> f2 = pool.submit(() -> log.add("runnable"));
            Future<Integer> f3 = pool.submit(outer.owner::length);
            Future<String> f4 = pool.submit(() -> { throw new java.io.IOException("task failed"); });
            System.out.println(f1.get() + " " + f2.get() + " " + f3.get() + " " + log);
            Attempt.attempt("failed task", () -> f4.get());
            Attempt.attempt("failed task cause", () -> { try { return f4.get(); } catch (ExecutionException e) { return e.getCause(); } });
            List<Callable<Integer>> jobs = IntStream.range(1, 5).<Callable<Integer>>mapToObj(i -> () -> i * i).collect(Collectors.toList());
            System.out.println(pool.invokeAll(jobs).stream().map(fu -> { try { return fu.get(); } catch (Exception e) { return -1; } }).collect(Collectors.toList()));
        } finally {
            pool.shutdown();
        }
        CompletableFuture<Integer> cf = CompletableFuture.supplyAsync(() -> 6).thenApplyAsync(x -> x * 7).thenCompose(x -> CompletableFuture.supplyAsync(() -> x + 0));
        CompletableFuture<String> failed = CompletableFuture.<String>supplyAsync(() -> { throw new IllegalStateException("async boom"); }).exceptionally(t -> "recovered " + t.getClass().getSimpleName() + " / " + t.getCause().getMessage());
        CompletableFuture<String> handled = CompletableFuture.completedFuture("v").thenApply(s -> { if (s.equals("v")) throw new IllegalArgumentException("bad v"); return s; }).handle((v, t) -> v != null ? v : "handled " + t.getCause().getMessage());
        System.out.println(cf.get() + " | " + failed.get() + " | " + handled.join());
        CompletableFuture<String> joinFail = CompletableFuture.supplyAsync(() -> { throw new UnsupportedOperationException("join boom"); });
        Attempt.attempt("join failure", () -> joinFail.join());
        Attempt.attempt("get failure", () -> joinFail.get());
        System.out.println(CompletableFuture.allOf(CompletableFuture.runAsync(() -> { }), cf).thenApply(v -> "all " + v).get() + " " + CompletableFuture.anyOf(CompletableFuture.completedFuture("first")).get());
    }

    Function<String, Inner> innerFactory() { return Inner::new; }

    interface PrivilegedLike<T> { T run(); }
}
