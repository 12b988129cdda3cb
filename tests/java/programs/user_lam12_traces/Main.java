import java.io.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

// Exceptions thrown through lambdas and every kind of method reference: the program's own frames
// (class, method, file, line) in order, and the trace lengths where only the program's frames and
// the functional interface's call stand between the throw and main.
public class Main {
    static final List<String> FRAMES = new ArrayList<>();

    static String frames(Throwable t) {
        StringBuilder sb = new StringBuilder();
        for (StackTraceElement e : t.getStackTrace()) {
            if (!e.getClassName().startsWith("Main")) continue;
            sb.append("\n    ").append(e.getClassName()).append('.').append(e.getMethodName())
              .append(" [").append(e.getFileName()).append(':').append(e.getLineNumber()).append(']');
        }
        return sb.toString();
    }

    static void report(String what, Runnable r) {
        try {
            r.run();
            System.out.println(what + ": no exception");
        } catch (RuntimeException | Error e) {
            Throwable t = e;
            System.out.print(what + ": " + t);
            System.out.println(frames(t));
            while ((t = t.getCause()) != null) System.out.println("  cause " + t + frames(t));
        }
    }

    static int fail(String s) { throw new IllegalArgumentException("static " + s); }
    static int sum(int... xs) { if (xs.length == 0) throw new IllegalStateException("no values"); return IntStream.of(xs).sum(); }

    static class Account {
        final String id;
        Account(String id) {
            if (id.isEmpty()) throw new IllegalArgumentException("empty id");
            this.id = id;
        }
        int withdraw(int amount) {
            if (amount > 10) throw new ArithmeticException(id + " overdrawn by " + (amount - 10));
            return 10 - amount;
        }
        Supplier<String> describer() { return () -> Integer.valueOf(id).toString(); }
        private String secret() { throw new SecurityException("secret of " + id); }
    }

    static class Savings extends Account {
        Savings(String id) { super(id); }
        @Override int withdraw(int amount) { throw new UnsupportedOperationException("savings"); }
        IntUnaryOperator parent() { return super::withdraw; }
    }

    class Inner {
        Inner(int n) { if (n < 0) throw new NegativeArraySizeException("inner " + n); }
    }

    interface Shape {
        double area();
        default Supplier<Double> scaled(double k) {
            return () -> { if (k < 0) throw new IllegalArgumentException("negative scale"); return k * area(); };
        }
        static Shape of(double a) { return () -> { if (a < 0) throw new IllegalStateException("negative area"); return a; }; }
    }

    static final Supplier<String> EARLY;
    static {
        Supplier<String> s = () -> { throw new IllegalStateException("from static init lambda"); };
        EARLY = s;
    }

    final Runnable made;
    Main() { made = () -> { throw new IllegalStateException("from constructor lambda"); }; }

    static <T extends Comparable<T>> T largest(List<T> xs) {
        if (xs.isEmpty()) throw new NoSuchElementException("largest of none");
        return Collections.max(xs);
    }

    public static void main(String[] args) throws Exception {
        report("plain lambda", () -> { throw new IllegalStateException("plain"); });
        Function<String, Integer> staticRef = Main::fail;
        report("static reference", () -> staticRef.apply("x"));
        Account acct = new Account("acct-1");
        IntUnaryOperator bound = acct::withdraw;
        report("bound reference", () -> bound.applyAsInt(12));
        ToIntBiFunction<Account, Integer> unbound = Account::withdraw;
        report("unbound reference", () -> unbound.applyAsInt(acct, 15));
        Function<String, Account> ctor = Account::new;
        report("constructor reference", () -> ctor.apply(""));
        IntFunction<Inner> innerCtor = new Main()::makeInner;
        report("inner constructor", () -> innerCtor.apply(-2));
        Function<Integer, Inner> innerRef = new Main().innerFactory();
        report("inner constructor reference", () -> innerRef.apply(-3));
        Supplier<Integer> varargs = Main::sum;
        report("varargs reference", () -> varargs.get());
        Function<Account, String> privateRef = Account::secret;
        report("private reference", () -> privateRef.apply(acct));
        report("super reference", () -> new Savings("save-1").parent().applyAsInt(11));
        Function<List<String>, String> generic = Main::largest;
        report("generic reference", () -> generic.apply(Collections.emptyList()));
        report("captured this", () -> acct.describer().get());
        report("nested lambdas", () -> {
            Runnable outer = () -> {
                Supplier<Runnable> mid = () -> () -> { throw new ArithmeticException("innermost"); };
                mid.get().run();
            };
            outer.run();
        });
        report("default method lambda", () -> Shape.of(2).scaled(-1).get());
        report("interface static lambda", () -> Shape.of(-1).area());
        report("static init lambda", () -> EARLY.get());
        report("constructor lambda", () -> new Main().made.run());
        report("wrapped", () -> {
            Callable<String> c = () -> { throw new IOException("disk"); };
            try { c.call(); } catch (Exception e) { throw new RuntimeException("wrapped", e); }
        });
        report("composed", () -> {
            Function<Integer, Integer> half = x -> { if (x % 2 != 0) throw new ArithmeticException("odd " + x); return x / 2; };
            half.andThen(half).andThen(half).apply(12);
        });
        report("stream map", () -> Stream.of("1", "2", "x").map(Integer::valueOf).collect(Collectors.toList()));
        report("stream filter", () -> IntStream.rangeClosed(1, 9).filter(i -> 12 / (i - 5) > 0).count());
        report("stream sorted", () -> Stream.of("b", "a", "c").sorted((a, b) -> { throw new ClassCastException("cmp " + a + b); }).toArray());
        report("stream flatMap", () -> Stream.of(1, 2).flatMap(i -> Stream.of(i, i / (i - 2))).forEach(i -> {}));
        report("stream reduce", () -> Stream.of(1, 2, 3).reduce(0, (a, b) -> { if (b == 3) throw new IllegalStateException("reduce at " + a); return a + b; }));
        report("collector", () -> Stream.of("a", "b", "a").collect(Collectors.toMap(s -> s, s -> 1, (x, y) -> { throw new IllegalStateException("merge " + x + y); })));
        report("optional", () -> Optional.empty().orElseThrow(() -> new NoSuchElementException("none here")));
        report("map compute", () -> new HashMap<String, Integer>().computeIfAbsent("k", Main::fail));

        // The trace's length: the lambda's body and main, with nothing between them.
        Runnable direct = () -> { throw new IllegalStateException(); };
        try { direct.run(); } catch (IllegalStateException e) { System.out.println("direct length " + e.getStackTrace().length); }
        try { staticRef.apply("y"); } catch (IllegalArgumentException e) { System.out.println("static reference length " + e.getStackTrace().length); }
        try { ctor.apply(""); } catch (IllegalArgumentException e) { System.out.println("constructor reference length " + e.getStackTrace().length); }
        try { bound.applyAsInt(20); } catch (ArithmeticException e) { System.out.println("bound reference length " + e.getStackTrace().length); }
        Supplier<Supplier<Throwable>> twice = () -> () -> new Throwable("made");
        Throwable made = twice.get().get();
        System.out.println("made length " + made.getStackTrace().length + frames(made));

        // The thread's own view of its stack from inside a lambda.
        Supplier<List<String>> self = () -> {
            List<String> names = new ArrayList<>();
            for (StackTraceElement e : Thread.currentThread().getStackTrace()) {
                if (e.getClassName().startsWith("Main")) names.add(e.getMethodName() + ":" + e.getLineNumber());
            }
            return names;
        };
        System.out.println("current thread " + self.get());

        // A thread whose body is a lambda: the lambda's frame, then Thread.run.
        Throwable[] seen = new Throwable[1];
        Thread th = new Thread(() -> { throw new IllegalStateException("in thread"); });
        th.setUncaughtExceptionHandler((t, e) -> seen[0] = e);
        th.start();
        th.join();
        StackTraceElement[] st = seen[0].getStackTrace();
        System.out.println("thread: " + seen[0] + " length " + st.length + frames(seen[0]));
        System.out.println("thread bottom " + st[st.length - 1].getClassName() + "." + st[st.length - 1].getMethodName());

        // printStackTrace text of a chain made entirely in the program's frames.
        StringWriter sw = new StringWriter();
        try {
            Runnable thrower = () -> { throw new IllegalArgumentException("root"); };
            Runnable wrapper = () -> {
                try { thrower.run(); } catch (IllegalArgumentException e) { throw new IllegalStateException("outer", e); }
            };
            wrapper.run();
        } catch (IllegalStateException e) {
            e.printStackTrace(new PrintWriter(sw, true));
        }
        System.out.print(sw.toString().replace("\r", ""));
    }

    Inner makeInner(int n) { return new Inner(n); }
    Function<Integer, Inner> innerFactory() { return Inner::new; }
}
