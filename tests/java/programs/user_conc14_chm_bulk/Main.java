import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.LongAdder;

/**
 * A word-count index shared by indexer threads, then queried with the map's bulk operations as an
 * analytics job does: each bulk operation runs once sequentially (threshold Long.MAX_VALUE) and
 * once allowed to go parallel (threshold 1), and the two must agree. The sequential walks also
 * show the map's iteration order. Key-set views with and without a default value, newKeySet and
 * mappingCount complete it.
 */
public class Main {
    static final long SEQ = Long.MAX_VALUE;
    static final long PAR = 1L;

    static List<String> sorted(List<String> l) {
        List<String> c = new ArrayList<>(l);
        Collections.sort(c);
        return c;
    }

    static ConcurrentHashMap<String, Long> index() throws Exception {
        ConcurrentHashMap<String, LongAdder> counts = new ConcurrentHashMap<>();
        String[] docs = {
            "the quick brown fox jumps over the lazy dog",
            "the dog barks and the fox runs",
            "a quick brown dog outpaces a quick red fox",
            "lazy afternoons are for the dog and the cat"};
        ExecutorService indexers = Executors.newFixedThreadPool(4);
        for (int round = 0; round < 25; round++) {
            for (String doc : docs) {
                indexers.execute(() -> {
                    for (String w : doc.split(" ")) {
                        counts.computeIfAbsent(w, k -> new LongAdder()).increment();
                    }
                });
            }
        }
        indexers.shutdown();
        if (!indexers.awaitTermination(60, TimeUnit.SECONDS)) {
            System.out.println("indexers did not finish");
        }
        // filled in sorted order, so that the iteration order (which keeps the order of insertion
        // within a bin) does not depend on which indexer came first
        java.util.TreeMap<String, Long> sortedCounts = new java.util.TreeMap<>();
        counts.forEach((w, n) -> sortedCounts.put(w, n.sum()));
        return new ConcurrentHashMap<>(sortedCounts);
    }

    public static void main(String[] args) throws Exception {
        ConcurrentHashMap<String, Long> words = index();
        System.out.println("words=" + words.size() + " mappingCount=" + words.mappingCount());
        System.out.println("map: " + words);

        for (long threshold : new long[] {SEQ, PAR}) {
            String tag = threshold == SEQ ? "sequential" : "parallel";
            List<String> seen = Collections.synchronizedList(new ArrayList<>());
            words.forEach(threshold, (w, n) -> seen.add(w + "=" + n));
            List<String> frequent = Collections.synchronizedList(new ArrayList<>());
            words.forEach(threshold, (w, n) -> n >= 100 ? w.toUpperCase() : null, frequent::add);
            List<String> keys = Collections.synchronizedList(new ArrayList<>());
            words.forEachKey(threshold, w -> w.length() > 5 ? w : null, keys::add);
            LongAdder valueSum = new LongAdder();
            words.forEachValue(threshold, valueSum::add);
            List<String> entries = Collections.synchronizedList(new ArrayList<>());
            words.forEachEntry(threshold, e -> {
                if (e.getKey().startsWith("b")) {
                    entries.add(e.toString());
                }
            });
            System.out.println(tag + ": pairs " + (threshold == SEQ ? seen : sorted(seen)));
            System.out.println(tag + ": frequent " + sorted(frequent) + " long keys " + sorted(keys) + " sum "
                + valueSum.sum() + " b-entries " + sorted(entries));

            // searches: a unique hit, no hit, and a hit found through keys, values and entries
            System.out.println(tag + ": search " + words.search(threshold, (w, n) -> w.equals("cat") ? w + "#" + n : null)
                + " none " + words.search(threshold, (w, n) -> n > 1000 ? w : null)
                + " key " + words.searchKeys(threshold, w -> w.startsWith("outp") ? w : null)
                + " value " + words.searchValues(threshold, n -> n == 150 ? "count 150" : null)
                + " entry " + words.searchEntries(threshold, e -> e.getKey().equals("red") ? e.getValue() : null));

            // reductions: commutative, so any split gives the same answer
            System.out.println(tag + ": total " + words.reduceValuesToLong(threshold, Long::longValue, 0L, Long::sum)
                + " longest " + words.reduceKeys(threshold, (a, b) -> a.length() != b.length()
                    ? (a.length() > b.length() ? a : b) : (a.compareTo(b) < 0 ? a : b))
                + " max " + words.reduceValues(threshold, Math::max)
                + " letters " + words.reduceKeysToInt(threshold, String::length, 0, Integer::sum)
                + " weighted " + words.reduceToLong(threshold, (w, n) -> w.length() * n, 0L, Long::sum)
                + " rare " + words.reduce(threshold, (w, n) -> n <= 25 ? 1 : null, Integer::sum)
                + " entryMax " + words.reduceEntries(threshold, (a, b) -> a.getValue() >= b.getValue()
                    ? (a.getValue().equals(b.getValue()) && a.getKey().compareTo(b.getKey()) > 0 ? b : a) : b)
                + " transformed " + words.reduceEntries(threshold, e -> e.getValue() > 100 ? e.getKey() : null,
                    (a, b) -> a.compareTo(b) < 0 ? a : b)
                + " doubles " + words.reduceValuesToDouble(threshold, n -> n / 4.0, 0.0, Double::sum));
        }

        ConcurrentHashMap<String, Long> empty = new ConcurrentHashMap<>();
        System.out.println("empty: reduce " + empty.reduceValues(PAR, Math::max) + " toLong " + empty.reduceValuesToLong(PAR,
            Long::longValue, 7L, Long::sum) + " search " + empty.search(PAR, (k, v) -> k));
        try {
            words.forEach(PAR, null);
        } catch (NullPointerException e) {
            System.out.println("null action: NullPointerException");
        }
        try {
            words.reduce(SEQ, (k, v) -> k, null);
        } catch (NullPointerException e) {
            System.out.println("null reducer: NullPointerException");
        }

        // key-set views
        ConcurrentHashMap.KeySetView<String, Long> plain = words.keySet();
        try {
            plain.add("zebra");
        } catch (UnsupportedOperationException e) {
            System.out.println("add to a key set without default: UnsupportedOperationException");
        }
        System.out.println("plain default=" + plain.getMappedValue() + " sameMap=" + (plain.getMap() == words));
        ConcurrentHashMap.KeySetView<String, Long> withDefault = words.keySet(0L);
        System.out.println("add new=" + withDefault.add("zebra") + " add again=" + withDefault.add("zebra")
            + " add existing=" + withDefault.add("fox") + " zebra=" + words.get("zebra") + " fox=" + words.get("fox")
            + " default=" + withDefault.getMappedValue());
        List<String> more = new ArrayList<>();
        Collections.addAll(more, "yak", "zebra", "gnu");
        System.out.println("addAll=" + withDefault.addAll(more) + " size=" + words.size() + " removed="
            + withDefault.remove("yak") + " containsKey(yak)=" + words.containsKey("yak"));
        try {
            words.keySet(null);
        } catch (NullPointerException e) {
            System.out.println("keySet(null): NullPointerException");
        }

        Set<String> seenIds = ConcurrentHashMap.newKeySet();
        ExecutorService pool = Executors.newFixedThreadPool(4);
        LongAdder firsts = new LongAdder();
        for (int t = 0; t < 4; t++) {
            pool.execute(() -> {
                for (int i = 0; i < 500; i++) {
                    if (seenIds.add("id" + (i % 250))) {
                        firsts.increment();
                    }
                }
            });
        }
        pool.shutdown();
        pool.awaitTermination(60, TimeUnit.SECONDS);
        Set<Integer> sized = ConcurrentHashMap.newKeySet(64);
        sized.add(3);
        System.out.println("newKeySet: size=" + seenIds.size() + " first adds=" + firsts.sum() + " class="
            + seenIds.getClass().getName() + " sized=" + sized + " " + sized.getClass().getSimpleName());
        try {
            seenIds.add(null);
        } catch (NullPointerException e) {
            System.out.println("newKeySet add(null): NullPointerException");
        }
        Map<String, Long> copy = new java.util.TreeMap<>(words);
        System.out.println("final sorted: " + copy);
    }
}
