import java.io.*;
import java.nio.file.*;
import java.util.*;
import java.util.function.*;
import java.util.regex.*;
import java.util.stream.*;

// An order-processing service's plumbing: an event bus with handlers removed while it dispatches and
// handlers that throw, an access-ordered LRU cache, map defaults, the exceptions users meet out of
// collectors, streams, iterators and unmodifiable views, readers, regular expressions and files as
// stream sources, seeded random streams, and the frames of a failure inside a stream stage.
public class Main {
    static void t(String label, Attempt.Step s) { Attempt.attempt(label, s); }
    /** For exception texts that changed after Java 8. */
    static void q(String label, Attempt.Step s) { Attempt.quiet(label, s); }

    static final class EventBus {
        private final Map<Class<?>, List<Consumer<Object>>> handlers = new LinkedHashMap<>();
        private final List<String> errors = new ArrayList<>();
        @SuppressWarnings("unchecked")
        <E> Runnable subscribe(Class<E> type, Consumer<? super E> h) {
            Consumer<Object> c = o -> h.accept((E) o);
            handlers.computeIfAbsent(type, k -> new ArrayList<>()).add(c);
            return () -> handlers.getOrDefault(type, Collections.emptyList()).remove(c);
        }
        void publish(Object e) {
            handlers.entrySet().stream().filter(en -> en.getKey().isInstance(e))
                .flatMap(en -> new ArrayList<>(en.getValue()).stream())
                .forEach(h -> { try { h.accept(e); } catch (RuntimeException ex) { errors.add(ex.getClass().getSimpleName() + ":" + ex.getMessage()); } });
        }
    }

    static class Lru<K, V> extends LinkedHashMap<K, V> {
        final int max; final List<K> evicted = new ArrayList<>();
        Lru(int max) { super(16, 0.75f, true); this.max = max; }
        @Override protected boolean removeEldestEntry(Map.Entry<K, V> eldest) {
            boolean r = size() > max; if (r) evicted.add(eldest.getKey()); return r;
        }
    }

    static int parse(String s) { return Integer.parseInt(s); }

    public static void main(String[] args) throws Exception {
        EventBus bus = new EventBus();
        List<String> got = new ArrayList<>();
        Runnable[] unsub = new Runnable[1];
        bus.subscribe(String.class, s -> got.add("str:" + s));
        unsub[0] = bus.subscribe(CharSequence.class, s -> { got.add("cs:" + s); unsub[0].run(); });
        bus.subscribe(Integer.class, i -> { if (i < 0) throw new IllegalArgumentException("negative " + i); got.add("int:" + i); });
        bus.subscribe(Object.class, (Object o) -> got.add("obj:" + o.getClass().getSimpleName()));
        bus.publish("a"); bus.publish("b"); bus.publish(-1); bus.publish(2); bus.publish(new StringBuilder("sb"));
        System.out.println("bus " + got + " " + bus.errors);

        Lru<String, Integer> lru = new Lru<>(3);
        for (String k : "a b c a d e a f".split(" ")) lru.merge(k, 1, Integer::sum);
        lru.get("e");
        lru.computeIfAbsent("g", String::length);
        lru.getOrDefault("f", 0);
        lru.putIfAbsent("e", 9);
        lru.compute("x", (k, v) -> v == null ? 100 : v + 1);
        System.out.println("lru " + lru + " evicted " + lru.evicted);
        lru.replaceAll((k, v) -> v * 2);
        System.out.println("lru replaceAll " + lru);
        Map<String, List<Integer>> idx = new TreeMap<>(Comparator.reverseOrder());
        Stream.of("x1", "y2", "x3", "z4", "y5").forEach(s -> idx.computeIfAbsent(s.substring(0, 1), k -> new ArrayList<>()).add(s.charAt(1) - '0'));
        idx.computeIfPresent("z", (k, v) -> null);
        System.out.println("tree idx " + idx);
        Map<String, Integer> hm = new HashMap<>();
        t("computeIfAbsent recursive-free", () -> { hm.computeIfAbsent("k", k -> null); return hm.containsKey("k"); });
        t("merge null value", () -> hm.merge("k", null, (a, b) -> a));
        t("merge null fn", () -> hm.merge("k", 1, null));

        // exceptions out of collectors and streams
        q("toMap dup", () -> Stream.of("apple", "avocado", "banana").collect(Collectors.toMap(s -> s.charAt(0), s -> s)));
        t("toMap null value", () -> Stream.of("a").collect(Collectors.toMap(s -> s, s -> null)));
        t("toMap merge", () -> Stream.of("apple", "avocado", "banana").collect(Collectors.toMap(s -> s.charAt(0), String::length, Integer::sum, LinkedHashMap::new)));
        t("groupingBy null key", () -> Stream.of("a", "b").collect(Collectors.groupingBy(s -> s.equals("b") ? null : s)));
        t("requireNonNull", () -> Objects.requireNonNull(null, "config must not be null"));
        t("requireNonNull supplier", () -> Objects.requireNonNull(null, () -> "lazy " + 42));
        t("requireNonNull plain", () -> Objects.requireNonNull(null));
        t("reuse", () -> { Stream<String> s = Stream.of("x"); s.count(); return s.count(); });
        t("reuse after map", () -> { Stream<String> s = Stream.of("x"); s.map(String::trim); return s.filter(x -> true).count(); });
        t("reuse int", () -> { IntStream s = IntStream.of(1); s.sum(); return s.sum(); });
        t("iterator remove", () -> { Iterator<Integer> it = Stream.of(1, 2).iterator(); it.next(); it.remove(); return "removed"; });
        t("iterator exhausted", () -> { Iterator<Integer> it = Stream.of(1).iterator(); it.next(); return it.next(); });
        t("prim iterator", () -> { PrimitiveIterator.OfInt it = IntStream.range(0, 3).iterator(); int s = 0; while (it.hasNext()) s += it.nextInt(); return s + " " + it.hasNext(); });
        q("sorted non-comparable", () -> Stream.of(new Object(), new Object()).sorted().collect(Collectors.toList()));
        t("limit negative", () -> Stream.of(1).limit(-1));
        t("skip negative", () -> IntStream.of(1).skip(-2));
        t("reduce no identity empty", () -> Stream.<Integer>empty().reduce(Integer::sum));
        t("reduce null result", () -> Stream.of(1, 2).reduce((a, b) -> null));
        t("max null", () -> Stream.of("a", null).max(Comparator.nullsFirst(Comparator.<String>naturalOrder())));
        t("findFirst null", () -> Stream.of((String) null).findFirst());
        t("parse in map", () -> Stream.of("1", "x2", "3").map(Main::parse).collect(Collectors.toList()));
        t("lambda throws", () -> IntStream.range(0, 5).map(i -> 10 / (i - 3)).sum());
        t("onClose", () -> {
            List<String> log = new ArrayList<>();
            try (Stream<String> s = Stream.of("q").onClose(() -> log.add("first")).onClose(() -> log.add("second"))) {
                log.add("body " + s.count());
            }
            return log;
        });
        t("onClose throws", () -> {
            Stream<String> s = Stream.of("q").onClose(() -> { throw new IllegalStateException("c1"); }).onClose(() -> { throw new IllegalArgumentException("c2"); });
            try { s.close(); return "closed"; } catch (IllegalStateException e) { return e.getMessage() + " suppressed " + Arrays.toString(e.getSuppressed()); }
        });
        t("close twice", () -> { int[] n = {0}; Stream<String> s = Stream.of("q").onClose(() -> n[0]++); s.close(); s.close(); return n[0]; });
        t("after close", () -> { Stream<String> s = Stream.of("q"); s.close(); return s.count(); });
        t("spliterator characteristics", () -> {
            StringBuilder sb = new StringBuilder();
            for (Spliterator<?> sp : Arrays.<Spliterator<?>>asList(Stream.of(1, 2).spliterator(), Stream.of(1, 2).filter(x -> true).spliterator(), Stream.of(2, 1).sorted().spliterator(),
                    IntStream.range(0, 4).spliterator(), IntStream.range(0, 4).boxed().map(i -> i).distinct().spliterator(), new TreeSet<>(Arrays.asList(1)).stream().spliterator(),
                    Stream.iterate(1, x -> x).spliterator(), Stream.generate(() -> 1).spliterator(), Arrays.asList(1).stream().map(x -> x).spliterator())) {
                sb.append(Integer.toHexString(sp.characteristics())).append(',');
            }
            return sb;
        });

        // readers, regex, files
        BufferedReader br = new BufferedReader(new StringReader("alpha\nbeta\r\ngamma\n\ndelta"));
        System.out.println("lines " + br.lines().filter(l -> !l.isEmpty()).map(String::length).collect(Collectors.toList()));
        System.out.println("splitAsStream " + Pattern.compile("\\s*,\\s*").splitAsStream(" a , b,,c , ").collect(Collectors.toList()) + " " + Pattern.compile(",").splitAsStream("").count() + " " + Pattern.compile(",").splitAsStream(",a,,").collect(Collectors.toList()));
        Path tmp = Files.createTempFile("lam6", ".txt");
        try {
            Files.write(tmp, Arrays.asList("id,qty", "a,3", "b,4", "c,x", "d,5"));
            try (Stream<String> ls = Files.lines(tmp)) {
                System.out.println("files " + ls.skip(1).map(l -> l.split(",")).filter(p -> p[1].matches("\\d+")).mapToInt(p -> Integer.parseInt(p[1])).summaryStatistics());
            }
            try (Stream<String> ls = Files.lines(tmp)) {
                t("files throws", () -> ls.skip(1).mapToInt(l -> Integer.parseInt(l.split(",")[1])).sum());
            }
        } finally { Files.delete(tmp); }
        System.out.println("chars " + "Hello, World".chars().filter(Character::isUpperCase).mapToObj(c -> String.valueOf((char) c)).collect(Collectors.joining()) + " "
            + "a\uD83D\uDE00b".codePoints().count() + " " + "a\uD83D\uDE00b".chars().count() + " " + "a\uD83D\uDE00b".codePoints().mapToObj(Integer::toHexString).collect(Collectors.toList()));
        Random rnd = new Random(42);
        System.out.println("random " + rnd.ints(5, 0, 100).boxed().collect(Collectors.toList()) + " " + new Random(7).doubles(2).mapToObj(Double::toString).collect(Collectors.joining(",")) + " " + new Random(1).longs(2, -5, 5).boxed().collect(Collectors.toList()) + " " + new Random(3).ints(3).boxed().collect(Collectors.toList()));
        System.out.println("random gauss-free " + new Random(9).ints(0, 10).limit(6).boxed().collect(Collectors.toList()) + " " + new Random(11).doubles(3, 1.0, 2.0).boxed().map(d -> String.format("%.6f", d)).collect(Collectors.toList()));
        List<Integer> base = new ArrayList<>(Arrays.asList(5, 1, 4));
        List<Integer> view = Collections.unmodifiableList(base);
        base.add(2);
        System.out.println("views " + view.stream().sorted().collect(Collectors.toList()) + " " + Collections.unmodifiableMap(Collections.singletonMap("k", 1)).entrySet().stream().map(e -> e.getKey() + e.getValue()).findFirst().get());
        t("view remove", () -> { view.removeIf(x -> x > 3); return view; });
        t("view replaceAll", () -> { view.replaceAll(x -> x); return view; });
        t("view sort", () -> { view.sort(null); return view; });
        t("view forEach", () -> { StringBuilder sb = new StringBuilder(); view.forEach(sb::append); return sb; });
        t("singleton replaceAll", () -> { List<String> l = Collections.singletonList("a"); l.replaceAll(String::toUpperCase); return l; });
        q("asList removeIf", () -> Arrays.asList(1, 2).removeIf(x -> x == 1));
        t("asList removeIf none", () -> Arrays.asList(1, 2).removeIf(x -> x == 9));
        t("emptyList sort", () -> { Collections.<String>emptyList().sort(null); return "ok"; });
        t("unmodifiable computeIfAbsent", () -> Collections.unmodifiableMap(new HashMap<String, Integer>()).computeIfAbsent("a", k -> 1));
        t("unmodifiable getOrDefault", () -> Collections.unmodifiableMap(new HashMap<String, Integer>()).getOrDefault("a", 5));
        t("cme forEach", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); l.forEach(x -> { if (x == 2) l.add(9); }); return l; });
        t("cme stream", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); return l.stream().peek(x -> { if (x == 1) l.add(9); }).collect(Collectors.toList()); });
        t("cme map forEach", () -> { Map<Integer, Integer> m = new HashMap<>(); m.put(1, 1); m.put(2, 2); m.forEach((k, v) -> m.remove(2)); return m; });
        t("cme removeIf", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); l.removeIf(x -> { if (x == 1) l.add(0); return false; }); return l; });

        // stack traces through lambdas
        try {
            Stream.of("7", "8", "nine").map(Main::parse).forEach(x -> {});
        } catch (NumberFormatException e) {
            printTop(e, 1);
        }
        try {
            Optional.of("z").map(s -> s.charAt(4)).get();
        } catch (StringIndexOutOfBoundsException e) {
            System.out.println("sioobe " + e.getClass().getName());
        }
        Supplier<String> bad = () -> { throw new UnsupportedOperationException("nope"); };
        try { bad.get(); } catch (UnsupportedOperationException e) { printTop(e, 0); }
        Orders.run();
        Splits.run();
    }

    static void printTop(Throwable e, int skipped) {
        StringWriter sw = new StringWriter();
        e.printStackTrace(new PrintWriter(sw));
        String[] lines = sw.toString().split("\n");
        System.out.println("trace " + lines[0]);
        for (StackTraceElement el : e.getStackTrace()) {
            if (el.getClassName().equals("Main") || el.getClassName().startsWith("Main$")) {
                System.out.println("  frame " + el.getClassName() + "." + (el.getMethodName().startsWith("lambda$") ? "lambda" : el.getMethodName()) + ":" + el.getLineNumber());
            }
        }
    }
}
