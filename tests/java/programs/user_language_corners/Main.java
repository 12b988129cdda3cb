import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/** Language corners: generic default methods, captures by inner classes and lambdas, exceptions printed the ways programs print them. */
public class Main {
    interface Shape<S extends Shape<S>> extends Comparable<S> {
        double area();

        S scaled(double f);

        default int compareTo(S o) {
            return Double.compare(area(), o.area());
        }

        default <R> R fold(R start, BiFunction<R, ? super S, R> f) {
            @SuppressWarnings("unchecked") S self = (S) this;
            return f.apply(start, self);
        }

        static <S extends Shape<S>> S largest(Collection<S> all) {
            return Collections.max(all);
        }
    }

    static final class Square implements Shape<Square> {
        final double side;

        Square(double side) {
            this.side = side;
        }

        public double area() {
            return side * side;
        }

        public Square scaled(double f) {
            return new Square(side * f);
        }

        public String toString() {
            return "Square(" + side + ")";
        }
    }

    interface Named {
        default String name() {
            return "named";
        }
    }

    interface Titled {
        default String name() {
            return "titled";
        }
    }

    static class Both implements Named, Titled {
        public String name() {
            return Named.super.name() + "+" + Titled.super.name();
        }
    }

    interface Visitor<R> {
        R num(int n);

        R add(Expr a, Expr b);

        default R visit(Expr e) {
            return e.accept(this);
        }
    }

    interface Expr {
        <R> R accept(Visitor<R> v);
    }

    static Expr num(int n) {
        return new Expr() {
            public <R> R accept(Visitor<R> v) {
                return v.num(n);
            }
        };
    }

    static Expr add(Expr a, Expr b) {
        return new Expr() {
            public <R> R accept(Visitor<R> v) {
                return v.add(a, b);
            }
        };
    }

    class Counter {
        int count;

        class Step {
            int by;

            Step(int by) {
                this.by = by;
            }

            void apply() {
                count += by;
                total += by;
            }
        }
    }

    int total;

    static void generics() {
        List<Square> squares = Arrays.asList(new Square(2), new Square(5), new Square(3));
        System.out.println("largest " + Shape.largest(squares) + " sorted " + squares.stream().sorted().collect(Collectors.toList())
                + " fold " + new Square(4).fold(1.0, (acc, s) -> acc + s.area()) + " scaled " + new Square(1).scaled(2.5));
        System.out.println("diamond defaults " + new Both().name());
        Expr e = add(num(3), add(num(4), num(5)));
        int value = new Visitor<Integer>() {
            public Integer num(int n) {
                return n;
            }

            public Integer add(Expr a, Expr b) {
                return visit(a) + visit(b);
            }
        }.visit(e);
        String shown = e.accept(new Visitor<String>() {
            public String num(int n) {
                return String.valueOf(n);
            }

            public String add(Expr a, Expr b) {
                return "(" + visit(a) + " + " + visit(b) + ")";
            }
        });
        System.out.println("visitor " + shown + " = " + value);
        Function<Integer, Function<Integer, Integer>> curried = a -> b -> a * 10 + b;
        BinaryOperator<UnaryOperator<Integer>> compose = (f, g) -> x -> g.apply(f.apply(x));
        UnaryOperator<Integer> inc = x -> x + 1;
        UnaryOperator<Integer> dbl = x -> x * 2;
        System.out.println("curried " + curried.apply(4).apply(2) + " compose " + compose.apply(inc, dbl).apply(5) + " andThen " + inc.andThen(dbl).apply(5)
                + " compose2 " + inc.compose(dbl).apply(5) + " identity " + Function.<String>identity().apply("id") + " pick " + pick(1, 2.5) + " " + pick("a", "b")
                + " varargs " + count() + count(1) + count(1, 2, 3) + count((Object[]) null) + count((Object) null) + " wildcard " + sum(Arrays.asList(1, 2.5, 3L)));
    }

    static <T extends Comparable<? super T>> T max2(T a, T b) {
        return a.compareTo(b) >= 0 ? a : b;
    }

    static <T> String pick(T a, T b) {
        return a.getClass().getSimpleName() + "/" + b.getClass().getSimpleName() + " max " + (a instanceof String ? max2((String) a, (String) b) : "n/a");
    }

    static String count(Object... xs) {
        return xs == null ? "[null]" : "[" + xs.length + "]";
    }

    static double sum(List<? extends Number> ns) {
        double s = 0;
        for (Number n : ns) {
            s += n.doubleValue();
        }
        return s;
    }

    static void captures() {
        List<Supplier<Integer>> fromLoop = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            final int k = i;
            fromLoop.add(() -> k * k);
        }
        for (int v : new int[] {5, 6}) {
            fromLoop.add(() -> v);
        }
        int[] box = {0};
        Runnable bump = () -> box[0]++;
        bump.run();
        bump.run();
        StringBuilder log = new StringBuilder();
        Consumer<String> logger = log::append;
        logger.andThen(s -> log.append('|')).accept("x");
        System.out.println("loop captures " + fromLoop.stream().map(Supplier::get).collect(Collectors.toList()) + " box " + box[0] + " log " + log);
        Main outer = new Main();
        Main.Counter c = outer.new Counter();
        Main.Counter.Step s1 = c.new Step(2);
        Main.Counter.Step s2 = c.new Step(5);
        s1.apply();
        s2.apply();
        s1.apply();
        System.out.println("inner count " + c.count + " outer total " + outer.total);
        String prefix = "p-";
        Function<String, String> viaMethodRef = prefix::concat;
        Supplier<Supplier<String>> nested = () -> () -> prefix + "nested";
        Object anon = new Object() {
            int hits;

            @Override
            public String toString() {
                hits++;
                return prefix + "anon" + hits;
            }
        };
        System.out.println(viaMethodRef.apply("ref") + " " + nested.get().get() + " " + anon + " " + anon + " this-capture " + outer.describe());
        Supplier<List<String>> ctor = ArrayList::new;
        Function<Integer, int[]> arr = int[]::new;
        BiFunction<String, Integer, Character> charAt = String::charAt;
        List<String> made = ctor.get();
        made.add("m");
        System.out.println("constructor refs " + made + " " + arr.apply(3).length + " " + charAt.apply("hello", 1) + " recursion " + fact.applyAsLong(15));
        Runnable r = new Runnable() {
            int calls;

            public void run() {
                calls++;
                if (calls < 3) {
                    this.run();
                }
                System.out.println("anonymous self-call depth " + calls);
                calls--;
            }
        };
        r.run();
    }

    static LongUnaryOperator fact;

    static {
        fact = n -> n <= 1 ? 1 : n * fact.applyAsLong(n - 1);
    }

    String describe() {
        Supplier<String> s = () -> "total " + this.total + " via " + getClass().getSimpleName();
        return s.get();
    }

    static class Resource implements AutoCloseable {
        final String name;
        final boolean failClose;
        final List<String> log;

        Resource(String name, boolean failClose, List<String> log) {
            this.name = name;
            this.failClose = failClose;
            this.log = log;
            log.add("open " + name);
        }

        public void close() throws IOException {
            log.add("close " + name);
            if (failClose) {
                throw new IOException("close failed: " + name);
            }
        }
    }

    static class AppException extends Exception {
        final int code;

        AppException(String msg, int code, Throwable cause) {
            super(msg, cause);
            this.code = code;
        }

        @Override
        public String getMessage() {
            return super.getMessage() + " (code " + code + ")";
        }
    }

    static class Quiet extends RuntimeException {
        Quiet(String m) {
            super(m, null, false, false);
        }
    }

    static void exceptions() {
        List<String> log = new ArrayList<>();
        try (Resource a = new Resource("a", true, log); Resource b = new Resource("b", true, log)) {
            log.add("body");
            throw new IllegalStateException("body failed");
        } catch (Exception e) {
            System.out.println("primary " + e + " suppressed " + Arrays.toString(e.getSuppressed()) + " log " + log);
        }
        log.clear();
        try (Resource a = new Resource("only", true, log)) {
            log.add("body ok");
        } catch (IOException e) {
            System.out.println("close failure alone " + e.getMessage() + " suppressed " + e.getSuppressed().length + " log " + log);
        }
        Throwable root = new FileNotFoundException("config.xml");
        AppException app = new AppException("load failed", 7, new UncheckedIOException("wrapped", (IOException) root));
        app.addSuppressed(new Quiet("quiet one"));
        app.setStackTrace(new StackTraceElement[] {new StackTraceElement("com.example.Loader", "load", "Loader.java", 42),
            new StackTraceElement("com.example.Main", "main", null, -1), new StackTraceElement("com.example.Native", "call", null, -2),
            new StackTraceElement("com.example.Main", "start", "Main.java", -1)});
        app.getCause().setStackTrace(new StackTraceElement[] {new StackTraceElement("com.example.Io", "read", "Io.java", 10),
            new StackTraceElement("com.example.Loader", "load", "Loader.java", 40), new StackTraceElement("com.example.Main", "main", null, -1),
            new StackTraceElement("com.example.Native", "call", null, -2), new StackTraceElement("com.example.Main", "start", "Main.java", -1)});
        root.setStackTrace(new StackTraceElement[] {new StackTraceElement("java.io.FileInputStream", "open0", "FileInputStream.java", -2),
            new StackTraceElement("com.example.Io", "read", "Io.java", 9), new StackTraceElement("com.example.Main", "start", "Main.java", -1)});
        StringWriter sw = new StringWriter();
        app.printStackTrace(new PrintWriter(sw, true));
        System.out.print(sw.toString().replace("\r", ""));
        System.out.println("cause chain:");
        for (Throwable t = app; t != null; t = t.getCause()) {
            System.out.println("  " + t.getClass().getName() + ": " + t.getMessage() + " | localized " + t.getLocalizedMessage());
        }
        Quiet q = new Quiet("no trace");
        q.addSuppressed(new RuntimeException("ignored"));
        System.out.println("quiet trace " + q.getStackTrace().length + " suppressed " + q.getSuppressed().length);
        try {
            app.initCause(new RuntimeException());
        } catch (IllegalStateException e) {
            System.out.println("initCause twice: " + e.getMessage());
        }
        Throwable self = new RuntimeException("self");
        try {
            self.initCause(self);
        } catch (IllegalArgumentException e) {
            System.out.println("self cause: " + e.getMessage());
        }
        try {
            self.addSuppressed(self);
        } catch (IllegalArgumentException e) {
            System.out.println("self suppression: " + e.getMessage());
        }
        Throwable loop1 = new Exception("one");
        Throwable loop2 = new Exception("two", loop1);
        loop1.initCause(loop2);
        loop1.setStackTrace(new StackTraceElement[] {new StackTraceElement("A", "a", "A.java", 1)});
        loop2.setStackTrace(new StackTraceElement[] {new StackTraceElement("B", "b", "B.java", 2)});
        StringWriter cyc = new StringWriter();
        loop2.printStackTrace(new PrintWriter(cyc, true));
        System.out.print("cyclic causes:\n" + cyc);
        System.out.println("finally order " + finallyOrder() + " nested finally " + nested());
        int[] tries = {0};
        String outcome = retry(() -> {
            if (++tries[0] < 3) {
                throw new IllegalStateException("attempt " + tries[0]);
            }
            return "ok after " + tries[0];
        });
        System.out.println("retry " + outcome + " " + new Error("err", null) + " " + new ExceptionInInitializerError(new ArithmeticException("x")).getCause()
                + " " + new NullPointerException().getMessage() + " " + new Exception((String) null).toString() + " " + new Exception(new IOException("inner")).getMessage());
    }

    static String retry(Supplier<String> s) {
        RuntimeException last = null;
        for (int i = 0; i < 5; i++) {
            try {
                return s.get();
            } catch (RuntimeException e) {
                if (last != null) {
                    e.addSuppressed(last);
                }
                last = e;
            }
        }
        throw last;
    }

    @SuppressWarnings("finally")
    static String finallyOrder() {
        StringBuilder sb = new StringBuilder();
        outer:
        for (int i = 0; i < 3; i++) {
            try {
                try {
                    if (i == 1) {
                        continue outer;
                    }
                    if (i == 2) {
                        break outer;
                    }
                    sb.append("body").append(i).append(' ');
                } finally {
                    sb.append("inner").append(i).append(' ');
                }
            } finally {
                sb.append("outer").append(i).append(' ');
            }
        }
        return sb.toString().trim();
    }

    @SuppressWarnings("finally")
    static int nested() {
        int x = 1;
        try {
            try {
                throw new RuntimeException("lost");
            } finally {
                x = 2;
                return x * 10;
            }
        } finally {
            x = 3;
        }
    }

    public static void main(String[] args) {
        generics();
        captures();
        exceptions();
    }
}
