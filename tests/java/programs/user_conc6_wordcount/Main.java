import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.stream.*;

// A map-reduce word count the way an indexing job does it: documents split by a RecursiveTask on a
// pool of four, partial counts merged into a ConcurrentHashMap, then queried with its parallel bulk
// operations and with parallel streams; every answer is checked against a sequential count.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static final String[] VOCABULARY = ("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi "
        + "omicron pi rho sigma tau upsilon phi chi psi omega").split(" ");

    static List<String> documents(int count) {
        List<String> docs = new ArrayList<>();
        long seed = 17;
        for (int d = 0; d < count; d++) {
            StringBuilder sb = new StringBuilder();
            int words = 20 + d % 13;
            for (int w = 0; w < words; w++) {
                seed = seed * 6364136223846793005L + 1442695040888963407L;
                int pick = (int) ((seed >>> 33) % (VOCABULARY.length + d % 5));
                sb.append(pick < VOCABULARY.length ? VOCABULARY[pick] : "w" + (pick * 7 + d % 3)).append(' ');
            }
            docs.add(sb.toString());
        }
        return docs;
    }

    static Map<String, Long> sequential(List<String> docs) {
        Map<String, Long> m = new TreeMap<>();
        for (String d : docs) for (String w : d.trim().split(" +")) m.merge(w, 1L, Long::sum);
        return m;
    }

    static final class CountTask extends RecursiveTask<Map<String, Long>> {
        final List<String> docs;
        final int lo, hi;
        CountTask(List<String> docs, int lo, int hi) { this.docs = docs; this.lo = lo; this.hi = hi; }
        @Override protected Map<String, Long> compute() {
            if (hi - lo <= 4) {
                Map<String, Long> m = new HashMap<>();
                for (int i = lo; i < hi; i++) for (String w : docs.get(i).trim().split(" +")) m.merge(w, 1L, Long::sum);
                return m;
            }
            int mid = (lo + hi) >>> 1;
            CountTask left = new CountTask(docs, lo, mid);
            CountTask right = new CountTask(docs, mid, hi);
            left.fork();
            Map<String, Long> r = right.compute();
            Map<String, Long> l = left.join();
            for (Map.Entry<String, Long> e : r.entrySet()) l.merge(e.getKey(), e.getValue(), Long::sum);
            return l;
        }
    }

    // Each leaf merges straight into the shared map; invokeAll forks all but the first.
    static final class MergeAction extends RecursiveAction {
        final List<String> docs;
        final int lo, hi;
        final ConcurrentHashMap<String, LongAdder> into;
        MergeAction(List<String> docs, int lo, int hi, ConcurrentHashMap<String, LongAdder> into) {
            this.docs = docs; this.lo = lo; this.hi = hi; this.into = into;
        }
        @Override protected void compute() {
            if (hi - lo <= 3) {
                for (int i = lo; i < hi; i++)
                    for (String w : docs.get(i).trim().split(" +")) into.computeIfAbsent(w, k -> new LongAdder()).increment();
                return;
            }
            int third = (hi - lo) / 3;
            invokeAll(new MergeAction(docs, lo, lo + third, into), new MergeAction(docs, lo + third, lo + 2 * third, into),
                      new MergeAction(docs, lo + 2 * third, hi, into));
        }
    }

    // A counting task whose leaf needs a stop-word list that is loaded through a CompletableFuture
    // on the same pool, while the task that forked it waits in a join: the waiting leaf must not
    // keep the loader from running.
    static final class FilteredCount extends RecursiveTask<Long> {
        final List<String> docs;
        final AtomicBoolean leafStarted;
        final boolean leaf;
        FilteredCount(List<String> docs, AtomicBoolean leafStarted, boolean leaf) {
            this.docs = docs; this.leafStarted = leafStarted; this.leaf = leaf;
        }
        @Override protected Long compute() {
            if (leaf) {
                leafStarted.set(true);
                Set<String> stop = CompletableFuture.supplyAsync(
                    () -> new HashSet<>(Arrays.asList("alpha", "beta", "gamma")), getPool()).join();
                long n = 0;
                for (String d : docs) for (String w : d.trim().split(" +")) if (!stop.contains(w)) n++;
                return n;
            }
            FilteredCount child = new FilteredCount(docs, leafStarted, true);
            child.fork();
            // the forking task waits until another worker has taken the leaf, then joins it
            while (!leafStarted.get()) Thread.yield();
            return child.join();
        }
    }

    public static void main(String[] args) throws Exception {
        List<String> docs = documents(400);
        Map<String, Long> expected = sequential(docs);
        long totalWords = expected.values().stream().mapToLong(Long::longValue).sum();
        p("distinct " + expected.size() + " total " + totalWords);

        ForkJoinPool pool = new ForkJoinPool(4);
        try {
            for (int round = 0; round < 3; round++) {
                Map<String, Long> counted = pool.invoke(new CountTask(docs, 0, docs.size()));
                p("round " + round + " recursive task matches " + new TreeMap<>(counted).equals(expected));
            }
            ConcurrentHashMap<String, LongAdder> chm = new ConcurrentHashMap<>();
            pool.invoke(new MergeAction(docs, 0, docs.size(), chm));
            Map<String, Long> merged = new TreeMap<>();
            chm.forEach((k, v) -> merged.put(k, v.sum()));
            p("merge action matches " + merged.equals(expected));
            p("parallelism " + pool.getParallelism());
            p("quiescent " + pool.awaitQuiescence(10, TimeUnit.SECONDS) + " active " + pool.getActiveThreadCount()
              + " queued " + pool.getQueuedTaskCount() + " submissions " + pool.getQueuedSubmissionCount());

            // queries over the concurrent map with parallel bulk operations at several thresholds
            ConcurrentHashMap<String, Long> counts = new ConcurrentHashMap<>(expected);
            for (long threshold : new long[] {1, 8, Long.MAX_VALUE}) {
                long sum = counts.reduceValuesToLong(threshold, Long::longValue, 0L, Long::sum);
                String longest = counts.reduceKeys(threshold, (a, b) -> a.length() != b.length()
                    ? (a.length() > b.length() ? a : b) : (a.compareTo(b) < 0 ? a : b));
                Map.Entry<String, Long> top = counts.reduceEntries(threshold, (a, b) -> a.getValue() > b.getValue()
                    || (a.getValue().equals(b.getValue()) && a.getKey().compareTo(b.getKey()) < 0) ? a : b);
                String found = counts.search(threshold, (k, v) -> k.equals("omega") ? k + "=" + v : null);
                LongAdder rare = new LongAdder();
                counts.forEachValue(threshold, v -> { if (v < 300) rare.increment(); });
                p("threshold " + (threshold == Long.MAX_VALUE ? "max" : threshold) + ": sum " + (sum == totalWords)
                  + " longest " + longest + " top " + top.getKey() + "=" + top.getValue() + " found " + found
                  + " rare " + rare.sum() + " mapping " + counts.mappingCount());
            }
            // keySet with a default value as a set of seen words
            ConcurrentHashMap.KeySetView<String, Boolean> seen = ConcurrentHashMap.newKeySet();
            ConcurrentHashMap<String, Long> marks = new ConcurrentHashMap<>();
            Set<String> marking = marks.keySet(0L);
            docs.parallelStream().flatMap(d -> Arrays.stream(d.trim().split(" +"))).forEach(w -> { seen.add(w); marking.add(w); });
            p("seen " + seen.size() + " marks " + marks.size() + " all zero " + marks.values().stream().allMatch(v -> v == 0L)
              + " added again " + marking.add("alpha"));

            // the same count with parallel streams, inside the custom pool and in the common pool
            Map<String, Long> streamed = pool.submit(() -> docs.parallelStream()
                .flatMap(d -> Arrays.stream(d.trim().split(" +")))
                .collect(Collectors.groupingByConcurrent(w -> w, Collectors.counting()))).get();
            p("stream in pool matches " + new TreeMap<>(streamed).equals(expected));
            TreeMap<String, Long> common = docs.parallelStream()
                .flatMap(d -> Arrays.stream(d.trim().split(" +")))
                .collect(Collectors.groupingBy(w -> w, TreeMap::new, Collectors.counting()));
            p("stream in common pool matches " + common.equals(expected));
            List<String> top5 = expected.entrySet().parallelStream()
                .sorted(Map.Entry.<String, Long>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey()))
                .limit(5).map(e -> e.getKey() + "=" + e.getValue()).collect(Collectors.toList());
            p("top five " + top5);
        } finally {
            pool.shutdown();
            p("pool terminated " + pool.awaitTermination(10, TimeUnit.SECONDS));
        }
        long unfiltered = 0;
        for (Map.Entry<String, Long> e : expected.entrySet())
            if (!e.getKey().equals("alpha") && !e.getKey().equals("beta") && !e.getKey().equals("gamma")) unfiltered += e.getValue();
        ForkJoinPool two = new ForkJoinPool(2);
        try {
            for (int round = 0; round < 3; round++) {
                ForkJoinTask<Long> job = two.submit(new FilteredCount(docs, new AtomicBoolean(), false));
                p("filtered count round " + round + " matches " + (job.get(30, TimeUnit.SECONDS) == unfiltered));
            }
        } finally {
            two.shutdown();
            p("second pool terminated " + two.awaitTermination(10, TimeUnit.SECONDS));
        }
    }
}
