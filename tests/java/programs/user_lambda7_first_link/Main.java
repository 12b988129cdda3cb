import java.lang.invoke.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

// A worker pool whose threads all reach the same lambda and method reference sites for the first
// time together: every thread must get a working object from each site, the same one for a
// non-capturing lambda, and the values it captured for a capturing one. Then parallel streams and
// concurrent collectors compared with their sequential results.
public class Main {
    static final int THREADS = 8;

    // Each holder class is first used by all threads at once, so its lambda sites link under contention.
    static class Sites {
        static Supplier<String> constant() { return () -> "constant"; }
        static Function<Integer, String> capture(String prefix) { return n -> prefix + n; }
        static IntBinaryOperator prim() { return (a, b) -> a * 31 + b; }
        static Function<String, Integer> ref() { return String::length; }
        static Supplier<List<String>> ctor() { return ArrayList::new; }
        static BiFunction<String, Integer, Character> bound() { return String::charAt; }
        static Function<String, String> boundThis(String s) { return s::concat; }
        static IntFunction<String[]> array() { return String[]::new; }
    }
    static class Lazy {
        static final Map<String, Function<String, String>> TABLE = new HashMap<>();
        static {
            TABLE.put("upper", String::toUpperCase);
            TABLE.put("rev", s -> new StringBuilder(s).reverse().toString());
        }
    }
    static String handleTarget(String s, int n) { return s + "#" + n; }

    public static void main(String[] args) throws Exception {
        CyclicBarrier start = new CyclicBarrier(THREADS);
        ConcurrentHashMap<String, Set<Object>> identities = new ConcurrentHashMap<>();
        ConcurrentLinkedQueue<String> problems = new ConcurrentLinkedQueue<>();
        AtomicInteger done = new AtomicInteger();
        MethodHandle mh = MethodHandles.lookup().findStatic(Main.class, "handleTarget",
                MethodType.methodType(String.class, String.class, int.class));
        Thread[] ts = new Thread[THREADS];
        for (int i = 0; i < THREADS; i++) {
            final int id = i;
            ts[i] = new Thread(() -> {
                try {
                    start.await();
                    Supplier<String> c = Sites.constant();
                    record(identities, "constant", c);
                    check(problems, "constant", c.get(), "constant");
                    check(problems, "capture", Sites.capture("t" + id).apply(id), "t" + id + id);
                    check(problems, "prim", Sites.prim().applyAsInt(id, 1), id * 31 + 1);
                    check(problems, "ref", Sites.ref().apply("abc" + id), 3 + String.valueOf(id).length());
                    List<String> made = Sites.ctor().get();
                    made.add("x");
                    check(problems, "ctor", made.size(), 1);
                    check(problems, "bound", Sites.bound().apply("hello", id % 5), "hello".charAt(id % 5));
                    check(problems, "boundThis", Sites.boundThis("w" + id).apply("!"), "w" + id + "!");
                    check(problems, "array", Sites.array().apply(id).length, id);
                    check(problems, "static init", Lazy.TABLE.get(id % 2 == 0 ? "upper" : "rev").apply("ab"), id % 2 == 0 ? "AB" : "ba");
                    check(problems, "handle", (String) mh.invokeExact("h", id), "h#" + id);
                    check(problems, "handle invoke", mh.invoke((Object) "g", (Object) id), "g#" + id);
                    done.incrementAndGet();
                } catch (Throwable t) {
                    problems.add("thread " + id + ": " + t);
                }
            });
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        System.out.println("threads done: " + done.get());
        System.out.println("problems: " + problems);
        System.out.println("non-capturing lambda objects seen: " + identities.get("constant").size());

        // parallel streams against sequential ones
        List<String> words = new ArrayList<>();
        Random r = new Random(42);
        for (int i = 0; i < 20000; i++) {
            StringBuilder sb = new StringBuilder();
            int len = 1 + r.nextInt(6);
            for (int k = 0; k < len; k++) sb.append((char) ('a' + r.nextInt(5)));
            words.add(sb.toString());
        }
        Map<Integer, Long> seqCounts = words.stream().collect(Collectors.groupingBy(String::length, TreeMap::new, Collectors.counting()));
        ConcurrentMap<Integer, Long> parCounts = words.parallelStream().collect(Collectors.groupingByConcurrent(String::length, Collectors.counting()));
        System.out.println("groupingByConcurrent counting equal: " + seqCounts.equals(parCounts) + " " + seqCounts);
        System.out.println("groupingByConcurrent map type: " + (parCounts instanceof ConcurrentHashMap));
        ConcurrentSkipListMap<Character, Set<String>> byFirst = words.parallelStream().collect(
                Collectors.groupingByConcurrent(w -> w.charAt(0), ConcurrentSkipListMap::new, Collectors.toCollection(TreeSet::new)));
        Map<Character, Set<String>> byFirstSeq = words.stream().collect(
                Collectors.groupingBy(w -> w.charAt(0), TreeMap::new, Collectors.toCollection(TreeSet::new)));
        System.out.println("byFirst equal: " + byFirstSeq.equals(byFirst) + " keys " + byFirst.keySet() + " sizes "
                + byFirst.values().stream().map(Set::size).collect(Collectors.toList()));
        ConcurrentMap<String, Integer> toConc = words.parallelStream().collect(Collectors.toConcurrentMap(Function.identity(), w -> 1, Integer::sum));
        Map<String, Integer> toSeq = words.stream().collect(Collectors.toMap(Function.identity(), w -> 1, Integer::sum));
        System.out.println("toConcurrentMap equal: " + toSeq.equals(toConc) + " distinct " + toConc.size()
                + " total " + toConc.values().stream().mapToInt(Integer::intValue).sum());
        ConcurrentSkipListMap<String, Integer> sortedConc = words.parallelStream().collect(
                Collectors.toConcurrentMap(w -> w, String::length, Math::max, ConcurrentSkipListMap::new));
        System.out.println("toConcurrentMap supplier first/last: " + sortedConc.firstKey() + " " + sortedConc.lastKey());
        try {
            words.parallelStream().collect(Collectors.toConcurrentMap(Function.identity(), w -> 1));
            System.out.println("no duplicate failure");
        } catch (IllegalStateException e) {
            System.out.println("toConcurrentMap duplicate: " + e.getClass().getName());
        }
        Map<Boolean, Long> part = words.parallelStream().collect(Collectors.partitioningBy(w -> w.length() > 3, Collectors.counting()));
        System.out.println("partitioningBy parallel: " + part);
        IntSummaryStatistics stats = words.parallelStream().collect(Collectors.summarizingInt(String::length));
        System.out.println("summarizingInt parallel: " + stats);
        System.out.println("joining parallel equal: " + words.parallelStream().collect(Collectors.joining(",", "[", "]"))
                .equals(words.stream().collect(Collectors.joining(",", "[", "]"))));
        System.out.println("reduce parallel: " + words.parallelStream().map(String::length).reduce(0, Integer::sum, Integer::sum)
                + " " + words.parallelStream().reduce("", (a, w) -> a.length() >= w.length() ? a : w, (a, b) -> a.length() >= b.length() ? a : b));
        System.out.println("skip/limit parallel ordered: " + words.parallelStream().skip(19990).limit(5).collect(Collectors.toList())
                + " " + words.subList(19990, 19995));
        System.out.println("distinct parallel ordered equal: " + words.parallelStream().distinct().collect(Collectors.toList())
                .equals(words.stream().distinct().collect(Collectors.toList())));
        System.out.println("sorted parallel equal: " + words.parallelStream().sorted().collect(Collectors.toList())
                .equals(words.stream().sorted().collect(Collectors.toList())));
        System.out.println("findFirst parallel: " + words.parallelStream().filter(w -> w.length() == 6).findFirst().get());
        System.out.println("findAny parallel present: " + words.parallelStream().filter(w -> w.length() == 6).findAny().map(w -> w.length()).get());
        System.out.println("unordered distinct count: " + words.parallelStream().unordered().distinct().count());
        ConcurrentMap<Integer, List<String>> grouped = words.parallelStream().filter(w -> w.startsWith("ab"))
                .collect(Collectors.groupingByConcurrent(String::length));
        System.out.println("groupingByConcurrent lists (sorted): " + new TreeMap<>(grouped).entrySet().stream()
                .map(e -> e.getKey() + "=" + e.getValue().stream().sorted().distinct().count()).collect(Collectors.joining(" ")));
        long[] parSum = IntStream.range(0, 1000).parallel().mapToLong(i -> (long) i * i).collect(() -> new long[1], (a, v) -> a[0] += v, (a, b) -> a[0] += b[0]);
        System.out.println("collect parallel long[]: " + parSum[0]);
        System.out.println("groupingByConcurrent characteristics: " + new TreeSet<>(Collectors.groupingByConcurrent(String::length).characteristics()));
        System.out.println("toConcurrentMap characteristics: " + new TreeSet<>(Collectors.toConcurrentMap(w -> w, w -> w).characteristics()));
    }

    static void record(ConcurrentHashMap<String, Set<Object>> ids, String site, Object o) {
        ids.computeIfAbsent(site, k -> Collections.newSetFromMap(new ConcurrentHashMap<>())).add(System.identityHashCode(o));
    }
    static void check(Queue<String> problems, String what, Object got, Object want) {
        if (!Objects.equals(got, want)) problems.add(what + ": got " + got + " want " + want);
    }
}
