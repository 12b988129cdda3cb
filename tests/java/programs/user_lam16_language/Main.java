import java.io.*;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.util.*;
import java.util.function.*;
import java.util.jar.*;
import java.util.stream.*;

/** An event-sourced ledger, lambdas across the language's corners and streams over files and jars. */
public class Main {
    // ------------------------------------------------------------------ ledger
    interface Event { String account(); long apply(long balance); }

    static final class Deposited implements Event {
        final String account; final long cents;
        Deposited(String account, long cents) { this.account = account; this.cents = cents; }
        public String account() { return account; }
        public long apply(long b) { return b + cents; }
        public String toString() { return "+" + cents + "@" + account; }
    }
    static final class Withdrawn implements Event {
        final String account; final long cents;
        Withdrawn(String account, long cents) { this.account = account; this.cents = cents; }
        public String account() { return account; }
        public long apply(long b) {
            if (b < cents) throw new IllegalStateException("overdraft on " + account + ": " + b + " < " + cents);
            return b - cents;
        }
        public String toString() { return "-" + cents + "@" + account; }
    }
    static final class Interest implements Event {
        final String account; final int basisPoints;
        Interest(String account, int bp) { this.account = account; this.basisPoints = bp; }
        public String account() { return account; }
        public long apply(long b) { return b + Math.round(b * basisPoints / 10000.0); }
        public String toString() { return "%" + basisPoints + "@" + account; }
    }

    static final class Ledger {
        final List<Event> events;
        Ledger(List<Event> events) { this.events = Collections.unmodifiableList(new ArrayList<>(events)); }
        Ledger with(Event e) {
            List<Event> copy = new ArrayList<>(events);
            copy.add(e);
            return new Ledger(copy);
        }
        long balance(String account) {
            return events.stream().filter(e -> e.account().equals(account))
                    .reduce(0L, (b, e) -> e.apply(b), (x, y) -> { throw new UnsupportedOperationException("sequential only"); });
        }
        Map<String, Long> balances() {
            return events.stream().collect(Collectors.groupingBy(Event::account, TreeMap::new,
                    Collectors.collectingAndThen(Collectors.toList(),
                            list -> list.stream().reduce(0L, (b, e) -> e.apply(b), Long::sum))));
        }
    }

    static void ledger() {
        Ledger empty = new Ledger(Collections.emptyList());
        Ledger l = Stream.<Event>of(new Deposited("alice", 10_000), new Deposited("bob", 2_500),
                new Withdrawn("alice", 1_250), new Interest("alice", 150), new Interest("bob", 99),
                new Deposited("carol", 1), new Withdrawn("bob", 2_500))
                .reduce(empty, Ledger::with, (a, b) -> { throw new AssertionError(); });
        System.out.println(l.events + " empty " + empty.events.size());
        System.out.println("balances " + l.balances() + " alice " + l.balance("alice") + " nobody " + l.balance("x"));
        Ledger bad = l.with(new Withdrawn("carol", 5));
        try {
            bad.balances();
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }
        Map<Class<?>, Long> kinds = l.events.stream().collect(Collectors.groupingBy(Object::getClass,
                () -> new TreeMap<>(Comparator.comparing(Class::getSimpleName)), Collectors.counting()));
        System.out.println(kinds.entrySet().stream().map(e -> e.getKey().getSimpleName() + "=" + e.getValue())
                .collect(Collectors.joining(", ")));
        List<Long> history = new ArrayList<>();
        l.events.stream().filter(e -> e.account().equals("alice"))
                .reduce(0L, (b, e) -> { long n = e.apply(b); history.add(n); return n; }, Long::sum);
        System.out.println("alice history " + history);
        Optional<Event> biggest = l.events.stream().filter(Deposited.class::isInstance)
                .max(Comparator.comparingLong(e -> ((Deposited) e).cents));
        System.out.println("biggest deposit " + biggest.map(Event::toString).orElse("none")
                + " unmodifiable " + tryAdd(l.events));
        Map<String, Long> snapshot = l.balances();
        List<String> rich = snapshot.entrySet().stream().filter(e -> e.getValue() > 100)
                .map(Map.Entry::getKey).collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList));
        System.out.println("rich " + rich + " " + rich.getClass().getSimpleName());
    }

    static String tryAdd(List<Event> events) {
        try {
            events.add(null);
            return "no";
        } catch (UnsupportedOperationException e) {
            return "yes";
        }
    }

    // ------------------------------------------------------------------ language corners
    static final List<String> LOG = new ArrayList<>();
    static final Map<String, IntBinaryOperator> TABLE;
    static final Supplier<String> GREETING;
    static {
        Map<String, IntBinaryOperator> t = new LinkedHashMap<>();
        t.put("add", (a, b) -> a + b);
        t.put("max", Math::max);
        t.put("gcd", Main::gcd);
        t.put("pow", (a, b) -> IntStream.range(0, b).reduce(1, (acc, i) -> acc * a));
        TABLE = Collections.unmodifiableMap(t);
        String who = "static init";
        GREETING = () -> "hello from " + who;
        LOG.add("static block ran");
    }
    static int gcd(int a, int b) { return b == 0 ? a : gcd(b, a % b); }

    enum Op implements IntUnaryOperator {
        INC(x -> x + 1), DOUBLE(x -> x * 2), NEGATE(x -> -x),
        SQUARE(x -> x * x) {
            @Override public String describe() { return "square (special)"; }
        };
        private final IntUnaryOperator f;
        Op(IntUnaryOperator f) { this.f = f; }
        public int applyAsInt(int x) { return f.applyAsInt(x); }
        public String describe() { return name().toLowerCase(); }
        static final Map<String, Op> BY_NAME = Arrays.stream(values()).collect(Collectors.toMap(Op::describe, o -> o, (a, b) -> a, TreeMap::new));
    }

    interface Shape {
        double area();
        default String describe() { return name() + " of area " + String.format("%.3f", area()); }
        default String name() { return "shape"; }
        static Shape unit() { return () -> 1.0; }
        static <S extends Shape> Comparator<S> byArea() { return Comparator.comparingDouble(Shape::area); }
    }
    interface Polygon extends Shape {
        int sides();
        @Override default String name() { return sides() + "-gon"; }
    }
    static class Rect implements Polygon {
        final double w, h;
        Rect(double w, double h) { this.w = w; this.h = h; }
        public double area() { return w * h; }
        public int sides() { return 4; }
    }
    static class Square extends Rect {
        Square(double s) { super(s, s); }
        @Override public String name() { return "square"; }
        @Override public String describe() { return "[" + toString().startsWith("Main$Square@") + "] " + super.describe(); }
    }
    interface Named { default String name() { return "named"; } }
    static class Circle implements Shape, Named {
        final double r;
        Circle(double r) { this.r = r; }
        public double area() { return Math.PI * r * r; }
        public String name() { return Named.super.name() + "-circle/" + Shape.super.name(); }
    }

    final String label;
    int calls;
    Main(String label) { this.label = label; }

    class Counter {
        final int step;
        Counter(int step) { this.step = step; }
        IntSupplier supplier() { return () -> { calls++; return step * calls; }; }
        Supplier<String> owner() { return () -> label + "/" + Main.this.label.length() + "/" + step; }
    }

    String captureAll() {
        boolean z = true; byte b = -7; short s = 300; char c = 'Q'; int i = 123456; long j = 1L << 40;
        float f = 1.5f; double d = Math.E; String str = "s";
        Supplier<String> anon = new Supplier<String>() {
            int own = 5;
            public String get() {
                Function<Integer, String> inner = k -> label + ":" + z + b + s + c + i + j + f + d + str + own + k;
                return inner.apply(calls);
            }
        };
        Callable lambda = () -> String.valueOf(z ^ true) + (b + 1) + (s * 2) + (char) (c + 1) + (i % 1000) + (j >> 39) + (f * 2) + (d > 2.7) + this.label;
        try {
            return anon.get() + " | " + lambda.call();
        } catch (Exception e) {
            throw new RuntimeException(e);
        }
    }
    interface Callable { Object call() throws Exception; }

    static void language() {
        System.out.println(LOG + " " + GREETING.get());
        TABLE.forEach((k, f) -> System.out.println(k + "(12, 18) = " + f.applyAsInt(12, 18)));
        IntUnaryOperator chain = Arrays.stream(Op.values()).map(o -> (IntUnaryOperator) o).reduce(IntUnaryOperator.identity(), IntUnaryOperator::andThen);
        System.out.println("chain(3) = " + chain.applyAsInt(3) + " " + Op.BY_NAME.keySet() + " " + Op.SQUARE.getClass().getSuperclass().getSimpleName()
                + " " + Op.SQUARE.getDeclaringClass().getSimpleName() + " " + Op.valueOf("DOUBLE").compose(Op.INC).applyAsInt(4));
        EnumMap<Op, Integer> results = Arrays.stream(Op.values()).collect(Collectors.toMap(o -> o, o -> o.applyAsInt(-3), Integer::sum, () -> new EnumMap<>(Op.class)));
        System.out.println(results);

        List<Shape> shapes = Arrays.asList(new Rect(2, 3), new Square(2), new Circle(1), Shape.unit(), () -> 0.5);
        shapes.stream().sorted(Shape.byArea()).map(Shape::describe).forEach(System.out::println);
        Function<Shape, String> nm = Shape::name;
        System.out.println(shapes.stream().map(nm).collect(Collectors.joining(",")));
        List<Rect> rects = Arrays.asList(new Square(3), new Rect(1, 10));
        System.out.println(rects.stream().max(Shape.byArea()).get().describe());

        Main m = new Main("outer");
        Main.Counter c3 = m.new Counter(3);
        IntSupplier sup = c3.supplier();
        System.out.println(sup.getAsInt() + " " + sup.getAsInt() + " " + m.calls + " " + c3.owner().get());
        System.out.println(m.captureAll());
        Runnable r = new Runnable() {
            final int x = 4;
            public void run() {
                Runnable nested = () -> System.out.println("nested sees " + x + " and " + this.getClass().getName()
                        + " " + toString().startsWith("Main$"));
                nested.run();
            }
        };
        r.run();
        int[] box = {0};
        Runnable incr = () -> box[0]++;
        IntStream.range(0, 5).forEach(k -> incr.run());
        System.out.println("box " + box[0]);
        Function<Integer, Function<Integer, Function<Integer, Integer>>> curried = a -> b -> c -> a * 100 + b * 10 + c;
        System.out.println(curried.apply(1).apply(2).apply(3));
        Supplier<Supplier<String>> ss = () -> () -> "deep";
        System.out.println(ss.get().get());
        Object o = (Runnable & Serializable) () -> { };
        System.out.println((o instanceof Serializable) + " " + (o instanceof Runnable));
        Comparator<String> cmp = (Comparator<String> & Serializable) String::compareTo;
        System.out.println(Stream.of("b", "c", "a").sorted(cmp.reversed()).collect(Collectors.toList()));
    }

    // ------------------------------------------------------------------ files and jar resources
    static void files() throws IOException {
        Path dir = Files.createTempDirectory("lam16");
        try {
            Path csv = dir.resolve("data.txt");
            List<String> lines = IntStream.rangeClosed(1, 50).mapToObj(i -> i + ";" + (i % 4 == 0 ? "four" : "item" + i) + ";" + (i * 1.5))
                    .collect(Collectors.toList());
            Files.write(csv, lines, StandardCharsets.UTF_8);
            try (Stream<String> s = Files.lines(csv)) {
                System.out.println("fours " + s.filter(l -> l.contains("four")).map(l -> l.split(";")[0]).collect(Collectors.joining(",")));
            }
            try (Stream<String> s = Files.lines(csv, StandardCharsets.UTF_8)) {
                System.out.println("sum " + s.parallel().mapToDouble(l -> Double.parseDouble(l.split(";")[2])).sum());
            }
            List<String> closed = new ArrayList<>();
            try (Stream<String> s = Files.lines(csv).onClose(() -> closed.add("first")).onClose(() -> closed.add("second"))) {
                System.out.println("count " + s.count());
            }
            System.out.println("closed " + closed);
            try (BufferedReader br = Files.newBufferedReader(csv)) {
                br.readLine();
                System.out.println("after header " + br.lines().skip(47).collect(Collectors.toList()) + " then " + br.readLine());
            }
            Files.write(dir.resolve("b.log"), Arrays.asList("x", "", "y"));
            Files.write(dir.resolve("a.log"), "no newline at end".getBytes(StandardCharsets.UTF_8));
            Files.createDirectories(dir.resolve("sub/deeper"));
            Files.write(dir.resolve("sub/deeper/c.log"), Arrays.asList("z1", "z2"));
            try (Stream<Path> walk = Files.walk(dir)) {
                System.out.println("walk " + walk.map(p -> dir.relativize(p).toString().replace(File.separatorChar, '/')).sorted().collect(Collectors.toList()));
            }
            try (Stream<Path> found = Files.find(dir, 5, (p, a) -> a.isRegularFile() && p.toString().endsWith(".log"))) {
                System.out.println("log lines " + found.sorted(Comparator.comparing(Path::getFileName)).flatMap(p -> {
                    try {
                        return Files.lines(p).map(line -> p.getFileName() + ":" + line);
                    } catch (IOException e) {
                        throw new UncheckedIOException(e);
                    }
                }).collect(Collectors.toList()));
            }
            try (Stream<Path> list = Files.list(dir)) {
                System.out.println("list " + list.map(Path::getFileName).map(Path::toString).sorted(Comparator.reverseOrder()).collect(Collectors.toList()));
            }
            Path missing = dir.resolve("missing.txt");
            try (Stream<String> s = Files.lines(missing)) {
                System.out.println("unexpected " + s.count());
            } catch (NoSuchFileException e) {
                System.out.println("NoSuchFileException " + dir.relativize(Paths.get(e.getMessage())));
            }

            Path jar = dir.resolve("res.jar");
            try (JarOutputStream out = new JarOutputStream(Files.newOutputStream(jar))) {
                out.putNextEntry(new JarEntry("conf/words.txt"));
                out.write("gamma\nalpha\r\nbeta\n\ndelta".getBytes(StandardCharsets.UTF_8));
                out.closeEntry();
                out.putNextEntry(new JarEntry("conf/kv.properties"));
                out.write("b=2\na=1\n# c=3\n".getBytes(StandardCharsets.ISO_8859_1));
                out.closeEntry();
            }
            try (URLClassLoader loader = new URLClassLoader(new URL[] {jar.toUri().toURL()}, null)) {
                try (BufferedReader br = new BufferedReader(new InputStreamReader(loader.getResourceAsStream("conf/words.txt"), StandardCharsets.UTF_8))) {
                    System.out.println("jar words " + br.lines().filter(w -> !w.isEmpty()).sorted().collect(Collectors.toList()));
                }
                URL url = loader.getResource("conf/kv.properties");
                System.out.println("url " + url.getProtocol() + " " + url.getPath().endsWith("res.jar!/conf/kv.properties"));
                Properties p = new Properties();
                try (InputStream in = url.openStream()) {
                    p.load(in);
                }
                System.out.println("props " + p.stringPropertyNames().stream().sorted().map(k -> k + "=" + p.getProperty(k)).collect(Collectors.joining(";")));
                System.out.println("missing resource " + loader.getResource("conf/none.txt"));
            }
            try (JarFile jf = new JarFile(jar.toFile())) {
                System.out.println("entries " + jf.stream().map(JarEntry::getName).collect(Collectors.toList()) + " "
                        + Collections.list(jf.entries()).stream().mapToLong(JarEntry::getSize).sum());
            }
            BufferedReader text = new BufferedReader(new StringReader("one\ntwo\rthree\r\nfour"));
            System.out.println(text.lines().map(String::length).collect(Collectors.toList()));
        } finally {
            try (Stream<Path> walk = Files.walk(dir)) {
                walk.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
        System.out.println("cleaned " + !Files.exists(dir));
    }

    public static void main(String[] args) throws IOException {
        ledger();
        language();
        files();
    }
}
