import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * A simulation harness: seeded random streams with bounds and sizes, feature flags in bit sets,
 * leaderboards from map entries ordered by value, merged event feeds (Stream.concat of parallel and
 * sequential streams) and windows over arrays (Arrays.stream ranges). Each pipeline also runs in
 * parallel where order is defined, and the two results are compared.
 */
public class Main {
    interface Check {
        Object run();
    }

    static void attempt(String label, Check check) {
        try {
            System.out.println(label + ": " + check.run());
        } catch (NullPointerException e) {
            // the text of a null dereference is the VM's own
            System.out.println(label + ": " + e.getClass().getName());
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        randoms();
        bitSets();
        leaderboards();
        feeds();
        windows();
    }

    static void randoms() {
        System.out.println("ints " + Arrays.toString(new Random(42).ints(6, 10, 20).toArray()));
        System.out.println("ints unbounded " + Arrays.toString(new Random(42).ints(3).toArray()));
        System.out.println("longs " + Arrays.toString(new Random(7).longs(4, -5L, 5L).toArray()));
        System.out.println("longs wide " + Arrays.toString(new Random(7).longs(3, Long.MIN_VALUE, Long.MAX_VALUE).toArray()));
        System.out.println("longs big bound " + Arrays.toString(new Random(9).longs(3, 0, (1L << 40) + 3).toArray()));
        System.out.println("doubles " + Arrays.toString(new Random(3).doubles(3, 1.0, 2.0).toArray()));
        System.out.println("doubles plain " + Arrays.toString(new Random(3).doubles(2).toArray()));
        System.out.println("endless limited " + Arrays.toString(new Random(5).ints(0, 3).limit(8).toArray()));
        System.out.println("endless longs " + Arrays.toString(new Random(5).longs(100, 103).limit(4).toArray()));
        System.out.println("endless doubles " + Arrays.toString(new Random(5).doubles(-1, 0).limit(2).toArray()));
        // the same seeded draws, consumed in parallel: a sized random stream hands out the same values
        System.out.println("parallel sum " + new Random(11).ints(1000, 0, 100).parallel().sum()
                + " sequential sum " + new Random(11).ints(1000, 0, 100).sum());
        System.out.println("parallel sorted head " + Arrays.toString(new Random(11).ints(1000, 0, 1000).parallel()
                .sorted().limit(5).toArray()));
        Map<Integer, Long> dice = new Random(2024).ints(600, 1, 7).boxed()
                .collect(Collectors.groupingBy(Function.identity(), TreeMap::new, Collectors.counting()));
        System.out.println("dice " + dice);
        Spliterator.OfInt sized = new Random(1).ints(100, 0, 10).spliterator();
        Spliterator.OfInt part = sized.trySplit();
        System.out.println("random split " + part.estimateSize() + "+" + sized.estimateSize()
                + " SIZED=" + sized.hasCharacteristics(Spliterator.SIZED)
                + " NONNULL=" + sized.hasCharacteristics(Spliterator.NONNULL)
                + " IMMUTABLE=" + sized.hasCharacteristics(Spliterator.IMMUTABLE));
        System.out.println("endless est " + new Random(1).ints().spliterator().estimateSize());
        attempt("ints bad bounds", () -> new Random(1).ints(5, 5));
        attempt("ints negative size", () -> new Random(1).ints(-1));
        attempt("longs bad bounds", () -> new Random(1).longs(3, 9, 2));
        attempt("doubles bad bounds", () -> new Random(1).doubles(3, 2.0, 1.0));
        attempt("doubles NaN bound", () -> new Random(1).doubles(3, 0.0, Double.NaN));
        attempt("doubles endless bad", () -> new Random(1).doubles(1.0, 1.0));
        attempt("zero size", () -> new Random(1).ints(0).count());
    }

    static void bitSets() {
        BitSet features = new BitSet();
        features.set(3);
        features.set(64, 68);
        features.set(1000);
        System.out.println("bits " + Arrays.toString(features.stream().toArray()) + " card " + features.cardinality());
        System.out.println("bits parallel " + features.stream().parallel().boxed().collect(Collectors.toList()));
        System.out.println("bits sum " + features.stream().asLongStream().sum() + " max " + features.stream().max().getAsInt());
        System.out.println("empty bits " + new BitSet().stream().count());
        BitSet primes = new BitSet(100);
        primes.set(2, 100);
        for (int p = 2; p * p < 100; p = primes.nextSetBit(p + 1)) {
            for (int m = p * p; m < 100; m += p) {
                primes.clear(m);
            }
        }
        System.out.println("primes " + primes.stream().filter(p -> p > 80).mapToObj(Integer::toString)
                .collect(Collectors.joining(",")));
        Spliterator.OfInt sp = primes.stream().spliterator();
        System.out.println("bit stream ORDERED=" + sp.hasCharacteristics(Spliterator.ORDERED)
                + " DISTINCT=" + sp.hasCharacteristics(Spliterator.DISTINCT)
                + " SORTED=" + sp.hasCharacteristics(Spliterator.SORTED)
                + " SIZED=" + sp.hasCharacteristics(Spliterator.SIZED)
                + " est=" + sp.estimateSize());
        BitSet fromStream = IntStream.of(5, 1, 5, 9).collect(BitSet::new, BitSet::set, BitSet::or);
        System.out.println("collected " + fromStream);
        BitSet live = new BitSet();
        live.set(1);
        live.set(4);
        IntStream lazy = live.stream();
        live.set(7);
        System.out.println("bound at terminal " + Arrays.toString(lazy.toArray()));
    }

    static void leaderboards() {
        Map<String, Integer> scores = new HashMap<>();
        String[] players = {"ana", "bo", "cy", "dee", "eli", "fay", "gus"};
        int[] points = {40, 75, 40, 90, 12, 75, 60};
        for (int i = 0; i < players.length; i++) {
            scores.merge(players[i], points[i], Integer::sum);
        }
        scores.merge("ana", 35, Integer::sum);
        String top = scores.entrySet().stream()
                .sorted(Map.Entry.<String, Integer>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey()))
                .limit(4).map(e -> e.getKey() + ":" + e.getValue()).collect(Collectors.joining(" "));
        System.out.println("top " + top);
        String bottom = scores.entrySet().parallelStream()
                .sorted(Map.Entry.<String, Integer>comparingByValue(Comparator.naturalOrder()).thenComparing(Map.Entry.<String, Integer>comparingByKey(Comparator.reverseOrder())))
                .limit(3).map(Map.Entry::getKey).collect(Collectors.joining(","));
        System.out.println("bottom " + bottom);
        Collector<Map.Entry<String, Integer>, ?, List<String>> sortedKeys = Collectors.mapping(Map.Entry::getKey,
                Collectors.collectingAndThen(Collectors.toList(), l -> {
                    Collections.sort(l);
                    return l;
                }));
        Supplier<TreeMap<Integer, List<String>>> descending = () -> new TreeMap<>(Comparator.reverseOrder());
        Map<Integer, List<String>> byScore = scores.entrySet().stream()
                .collect(Collectors.groupingBy(Map.Entry::getValue, descending, sortedKeys));
        System.out.println("by score " + byScore);
        LinkedHashMap<String, Integer> ranked = scores.entrySet().stream()
                .sorted(Collections.reverseOrder(Map.Entry.comparingByValue()))
                .filter(e -> e.getValue() >= 60)
                .sorted(Map.Entry.comparingByKey())
                .collect(Collectors.toMap(Map.Entry::getKey, Map.Entry::getValue, (a, b) -> a, LinkedHashMap::new));
        System.out.println("ranked " + ranked);
        Optional<Map.Entry<String, Integer>> best = scores.entrySet().stream().max(Map.Entry.comparingByValue());
        System.out.println("best value " + best.map(Map.Entry::getValue).orElse(-1));
        Map.Entry<String, Integer> probe = new AbstractMap.SimpleEntry<>("zed", null);
        attempt("null value compare", () -> Map.Entry.<String, Integer>comparingByValue().compare(probe, probe));
        TreeMap<String, Integer> sortedScores = new TreeMap<>(scores);
        System.out.println("head by value " + sortedScores.headMap("dee", true).entrySet().stream()
                .sorted(Map.Entry.comparingByValue()).map(Map.Entry::getKey).collect(Collectors.toList()));
    }

    static void feeds() {
        List<String> mobile = Arrays.asList("m1", "m2", "m3");
        List<String> web = Arrays.asList("w1", "w2");
        Stream<String> merged = Stream.concat(mobile.parallelStream(), web.stream());
        System.out.println("concat parallel+sequential isParallel=" + merged.isParallel());
        System.out.println("merged " + merged.map(String::toUpperCase).collect(Collectors.toList()));
        Stream<String> seqFirst = Stream.concat(mobile.stream(), web.parallelStream());
        System.out.println("concat sequential+parallel isParallel=" + seqFirst.isParallel() + " "
                + seqFirst.collect(Collectors.joining(",")));
        System.out.println("concat both parallel ordered " + Stream.concat(mobile.parallelStream(), web.parallelStream())
                .skip(1).limit(3).collect(Collectors.toList()));
        System.out.println("concat forEachOrdered " + Stream.concat(IntStream.range(0, 50).boxed().parallel(),
                Stream.of(-1, -2)).filter(i -> i % 10 == 0 || i < 0).map(String::valueOf).collect(Collectors.joining(" ")));
        Spliterator<String> cs = Stream.concat(mobile.stream(), web.stream()).spliterator();
        System.out.println("concat spliterator SIZED=" + cs.hasCharacteristics(Spliterator.SIZED)
                + " ORDERED=" + cs.hasCharacteristics(Spliterator.ORDERED) + " est=" + cs.estimateSize());
        Spliterator<String> first = cs.trySplit();
        System.out.println("concat split " + first.estimateSize() + "+" + cs.estimateSize());
        Spliterator<String> unsized = Stream.concat(mobile.stream(), Stream.iterate("x", s -> s + "x").limit(2)).spliterator();
        System.out.println("concat with unsized SIZED=" + unsized.hasCharacteristics(Spliterator.SIZED));
        List<String> closes = new ArrayList<>();
        try (Stream<String> s = Stream.concat(mobile.stream().onClose(() -> closes.add("mobile")),
                web.stream().onClose(() -> closes.add("web"))).onClose(() -> closes.add("merged"))) {
            System.out.println("count " + s.count());
        }
        System.out.println("closed " + closes);
        IntStream ids = IntStream.concat(IntStream.rangeClosed(1, 3), IntStream.of(10, 20).parallel());
        System.out.println("int concat isParallel=" + ids.isParallel() + " " + Arrays.toString(ids.toArray()));
        Stream<Integer> deep = Stream.of(1);
        for (int i = 2; i <= 40; i++) {
            deep = Stream.concat(deep, Stream.of(i));
        }
        System.out.println("deep concat sum " + deep.parallel().mapToInt(Integer::intValue).sum());
        attempt("concat used", () -> {
            Stream<String> a = mobile.stream();
            Stream<String> c = Stream.concat(a, web.stream());
            return a.count();
        });
    }

    static void windows() {
        double[] temps = {12.5, 14.0, 13.25, 18.5, 21.0, 19.75, 16.0, 11.5};
        for (int from = 0; from + 3 <= temps.length; from += 2) {
            DoubleSummaryStatistics w = Arrays.stream(temps, from, from + 3).summaryStatistics();
            System.out.printf("window %d: min %.2f max %.2f avg %.4f%n", from, w.getMin(), w.getMax(), w.getAverage());
        }
        int[] counts = IntStream.rangeClosed(1, 20).map(i -> i * i % 17).toArray();
        System.out.println("range sum " + Arrays.stream(counts, 5, 15).sum() + " parallel " + Arrays.stream(counts, 5, 15).parallel().sum());
        System.out.println("range sorted " + Arrays.toString(Arrays.stream(counts, 3, 12).parallel().sorted().distinct().toArray()));
        long[] stamps = {100L, 250L, 400L, 900L, 1600L};
        System.out.println("long range gaps " + Arrays.toString(IntStream.range(1, 4)
                .mapToLong(i -> Arrays.stream(stamps, i, i + 2).reduce((a, b) -> b - a).getAsLong()).toArray()));
        String[] names = {"ada", "bob", "cleo", "dan", "eve", "finn"};
        System.out.println("object range " + Arrays.stream(names, 1, 5).parallel().map(String::toUpperCase)
                .collect(Collectors.toList()));
        System.out.println("empty range " + Arrays.stream(names, 3, 3).count());
        Spliterator<String> rs = Arrays.stream(names, 1, 5).spliterator();
        Spliterator<String> lo = rs.trySplit();
        System.out.println("range split " + lo.estimateSize() + "+" + rs.estimateSize() + " SUBSIZED="
                + rs.hasCharacteristics(Spliterator.SUBSIZED) + " IMMUTABLE=" + rs.hasCharacteristics(Spliterator.IMMUTABLE));
        attempt("range past end", () -> Arrays.stream(counts, 15, 25).sum());
        attempt("range reversed", () -> Arrays.stream(names, 4, 2).count());
        attempt("range negative", () -> Arrays.stream(temps, -1, 2).sum());
        attempt("spliterator range", () -> Arrays.spliterator(stamps, 2, 9).estimateSize());
    }
}
