import java.text.SimpleDateFormat;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

/** A word index shared by worker threads: ConcurrentHashMap bulk operations, a memoizer and per-thread state. */
public class Main {
    /** Caches a function's results; each key is computed once even when threads ask together. */
    static final class Memo<K, V> implements Function<K, V> {
        private final ConcurrentHashMap<K, V> cache = new ConcurrentHashMap<>();
        private final Function<K, V> fn;
        final AtomicInteger computed = new AtomicInteger();
        Memo(Function<K, V> fn) { this.fn = fn; }
        @Override public V apply(K k) {
            return cache.computeIfAbsent(k, key -> { computed.incrementAndGet(); return fn.apply(key); });
        }
        int size() { return cache.size(); }
    }

    static long slowFib(int n) {
        long a = 0, b = 1;
        for (int i = 0; i < n; i++) { long t = a + b; a = b; b = t; }
        return a;
    }

    static final ThreadLocal<StringBuilder> SCRATCH = ThreadLocal.withInitial(StringBuilder::new);
    static final AtomicInteger FORMATTERS = new AtomicInteger();
    static final ThreadLocal<SimpleDateFormat> FORMAT = ThreadLocal.withInitial(() -> {
        FORMATTERS.incrementAndGet();
        SimpleDateFormat f = new SimpleDateFormat("yyyy-MM-dd HH:mm", Locale.ROOT);
        f.setTimeZone(TimeZone.getTimeZone("UTC"));
        return f;
    });

    static String shout(String s) {
        StringBuilder sb = SCRATCH.get();
        sb.setLength(0);
        return sb.append(s.toUpperCase(Locale.ROOT)).append('!').toString();
    }

    public static void main(String[] args) throws Exception {
        String text = "the quick brown fox jumps over the lazy dog while the cat sleeps and the dog "
                + "barks at the quick fox that jumps again over a sleeping cat near the brown barn";
        List<String> words = Arrays.asList(text.split(" "));

        // fill the index from four threads with merge
        ConcurrentHashMap<String, Integer> counts = new ConcurrentHashMap<>();
        ExecutorService workers = Executors.newFixedThreadPool(4);
        List<Future<?>> fs = new ArrayList<>();
        for (int w = 0; w < 4; w++) {
            final int shard = w;
            fs.add(workers.submit(() -> {
                for (int rep = 0; rep < 25; rep++)
                    for (int i = shard; i < words.size(); i += 4) counts.merge(words.get(i), 1, Integer::sum);
            }));
        }
        for (Future<?> f : fs) f.get();
        System.out.println("distinct " + counts.size() + " mappingCount " + counts.mappingCount()
                + " the=" + counts.get("the") + " fox=" + counts.get("fox"));

        // bulk operations at several parallelism thresholds must agree
        for (long threshold : new long[] {Long.MAX_VALUE, 1, 4}) {
            LongAdder total = new LongAdder();
            counts.forEach(threshold, (k, v) -> total.add(v));
            ConcurrentSkipListSet<String> frequent = new ConcurrentSkipListSet<>();
            counts.forEach(threshold, (k, v) -> v >= 50 ? k : null, frequent::add);
            Integer sum = counts.reduceValues(threshold, Integer::sum);
            String longest = counts.reduceKeys(threshold, (a, b) -> a.length() != b.length()
                    ? (a.length() > b.length() ? a : b) : (a.compareTo(b) < 0 ? a : b));
            long letters = counts.reduceKeysToLong(threshold, String::length, 0L, Long::sum);
            int weighted = counts.reduceToInt(threshold, (k, v) -> k.length() * v, 0, Integer::sum);
            String found = counts.search(threshold, (k, v) -> v == 50 && k.startsWith("j") ? k : null);
            String none = counts.searchValues(threshold, v -> v > 1000 ? "big" : null);
            String entry = counts.reduceEntries(threshold, e -> e.getValue() == 25 && e.getKey().startsWith("s") ? e.getKey() : null,
                    (a, b) -> a.compareTo(b) < 0 ? a : b);
            System.out.println("threshold " + (threshold == Long.MAX_VALUE ? "MAX" : threshold)
                    + ": total " + total.sum() + " frequent " + frequent + " sum " + sum + " longest " + longest
                    + " letters " + letters + " weighted " + weighted + " found " + found + " none " + none
                    + " entry " + entry);
        }
        Map.Entry<String, Integer> top = counts.reduceEntries(1, (a, b) -> a.getValue() > b.getValue()
                || (a.getValue().equals(b.getValue()) && a.getKey().compareTo(b.getKey()) < 0) ? a : b);
        System.out.println("top " + top.getKey() + "=" + top.getValue());
        System.out.println("empty reduce " + new ConcurrentHashMap<String, Integer>().reduceValues(1, Integer::sum)
                + " empty search " + new ConcurrentHashMap<String, Integer>().search(1, (k, v) -> k));

        // compute-family updates from lambdas
        counts.computeIfPresent("dog", (k, v) -> v * 2);
        counts.computeIfPresent("barn", (k, v) -> null);
        counts.compute("zebra", (k, v) -> v == null ? 1 : v + 1);
        counts.compute("zebra", (k, v) -> v == null ? 1 : v + 1);
        counts.merge("cat", 5, (a, b) -> null);
        counts.replaceAll((k, v) -> k.length() == 3 ? v + 1000 : v);
        System.out.println("updated " + new TreeMap<>(counts));
        try {
            counts.computeIfAbsent("null-value", k -> null);
            System.out.println("computeIfAbsent null leaves " + counts.containsKey("null-value"));
            counts.merge("x", null, (a, b) -> a);
        } catch (NullPointerException e) {
            System.out.println("merge null value NPE");
        }
        ConcurrentHashMap.KeySetView<String, Integer> keys = counts.keySet(0);
        keys.add("added");
        System.out.println("keySet default " + counts.get("added") + " view contains " + keys.contains("quick"));
        Set<String> flags = ConcurrentHashMap.newKeySet();
        words.parallelStream().filter(s -> s.length() > 4).forEach(flags::add);
        System.out.println("newKeySet " + new TreeSet<>(flags));

        // a memoizing function shared by parallel streams and the pool
        Memo<Integer, Long> fib = new Memo<>(Main::slowFib);
        List<Long> fibs = IntStream.range(0, 200).parallel().map(i -> i % 50).boxed().map(fib)
                .collect(Collectors.toList());
        List<Callable<Long>> calls = IntStream.range(0, 50).mapToObj(i -> (Callable<Long>) () -> fib.apply(49 - i))
                .collect(Collectors.toList());
        long callSum = 0;
        for (Future<Long> f : workers.invokeAll(calls)) callSum += f.get();
        System.out.println("memo computed " + fib.computed.get() + " cached " + fib.size() + " fib(49) " + fibs.get(49)
                + " listSum " + fibs.stream().mapToLong(Long::longValue).sum() + " callSum " + callSum);
        Function<Integer, String> described = fib.andThen(v -> "fib=" + v).compose(n -> n / 2);
        System.out.println(described.apply(20) + " " + Function.<String>identity().apply("same"));

        // per-thread state from ThreadLocal.withInitial
        Set<String> shouts = ConcurrentHashMap.newKeySet();
        List<Future<String>> formatted = new ArrayList<>();
        for (int i = 0; i < 12; i++) {
            final long when = 1_000_000_000_000L + i * 86_400_000L;
            final String w = words.get(i);
            formatted.add(workers.submit(() -> {
                shouts.add(shout(w));
                return FORMAT.get().format(new Date(when));
            }));
        }
        for (Future<String> f : formatted) System.out.print(f.get().substring(5, 10) + " ");
        System.out.println();
        System.out.println("formatters per thread<=4 " + (FORMATTERS.get() <= 4) + " shouts " + new TreeSet<>(shouts));
        String mainFmt = FORMAT.get().format(new Date(0));
        FORMAT.remove();
        FORMAT.get();
        System.out.println("main " + mainFmt + " reinit after remove " + (FORMATTERS.get() >= 2));
        InheritableThreadLocal<String> tag = new InheritableThreadLocal<String>() {
            @Override protected String childValue(String parent) { return parent + "/child"; }
        };
        tag.set("main");
        AtomicReference<String> seen = new AtomicReference<>();
        Thread child = new Thread(() -> seen.set(tag.get()));
        child.start();
        child.join();
        System.out.println("inherited " + seen.get());

        workers.shutdown();
        System.out.println("terminated " + workers.awaitTermination(5, TimeUnit.SECONDS));
    }
}
