import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;
// How the library's sources split for parallel work and what their spliterators report: iterator
// batches, collections of every kind, concatenation, builders, late binding, seeded random streams.
final class Splits {
    static void t(String label, Attempt.Step s) { Attempt.attempt(label, s); }
    static void q(String label, Attempt.Step s) { Attempt.quiet(label, s); }
    static String splits(Spliterator<?> sp, int times) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < times; i++) {
            Spliterator<?> p = sp.trySplit();
            sb.append(p == null ? "null" : p.estimateSize() + "/" + p.getExactSizeIfKnown()).append(' ');
            if (p == null) break;
        }
        return sb.append("rest ").append(sp.estimateSize()).toString();
    }
    static Iterator<Integer> iter(int n) { return IntStream.range(0, n).iterator(); }
    static void run() {
        t("unknown batches", () -> splits(Spliterators.spliteratorUnknownSize(iter(5000), 0), 5));
        t("sized iterator", () -> splits(Spliterators.spliterator(iter(5000), 5000, Spliterator.SIZED), 5));
        t("collection it", () -> splits(Spliterators.spliterator(new LinkedList<>(Collections.nCopies(3000, 1)), 0), 4));
        t("linkedlist", () -> splits(new LinkedList<>(Collections.nCopies(3000, 1)).spliterator(), 4));
        t("linkedlist small", () -> splits(new LinkedList<>(Collections.nCopies(3, 1)).spliterator(), 4));
        t("int unknown", () -> splits(Spliterators.spliteratorUnknownSize(PrimitiveIterator.OfInt.class.cast(iter(3000)), 0), 3));
        t("abstract", () -> splits(new Spliterators.AbstractSpliterator<Integer>(Long.MAX_VALUE, 0) { int i; public boolean tryAdvance(Consumer<? super Integer> c) { if (i >= 2500) return false; c.accept(i++); return true; } }, 4));
        t("abstract sized", () -> { Spliterator<Integer> s = new Spliterators.AbstractSpliterator<Integer>(100, Spliterator.SIZED) { int i; public boolean tryAdvance(Consumer<? super Integer> c) { if (i >= 100) return false; c.accept(i++); return true; } }; Spliterator<Integer> p = s.trySplit(); return p.estimateSize() + " " + p.characteristics() + " " + s.estimateSize() + " " + s.characteristics(); });
        t("arraydeque", () -> splits(new ArrayDeque<>(Collections.nCopies(10, 1)).spliterator(), 4));
        t("priorityqueue", () -> splits(new PriorityQueue<>(Collections.nCopies(10, 1)).spliterator(), 4));
        t("vector", () -> splits(new Vector<>(Collections.nCopies(10, 1)).spliterator(), 4));
        t("treeset", () -> splits(new TreeSet<>(IntStream.range(0, 100).boxed().collect(Collectors.toList())).spliterator(), 3));
        t("treemap keys", () -> splits(new TreeMap<>(IntStream.range(0, 100).boxed().collect(Collectors.toMap(i -> i, i -> i))).keySet().spliterator(), 3));
        t("hashmap", () -> splits(new HashMap<>(IntStream.range(0, 100).boxed().collect(Collectors.toMap(i -> i, i -> i))).values().spliterator(), 3));
        t("clq", () -> splits(new ConcurrentLinkedQueue<>(Collections.nCopies(3000, 1)).spliterator(), 3));
        t("lbq", () -> splits(new LinkedBlockingQueue<>(Collections.nCopies(3000, 1)).spliterator(), 3));
        t("cow", () -> splits(new CopyOnWriteArrayList<>(Collections.nCopies(10, 1)).spliterator(), 3));
        t("chm keys", () -> splits(new ConcurrentHashMap<>(IntStream.range(0, 64).boxed().collect(Collectors.toMap(i -> i, i -> i))).keySet().spliterator(), 3));
        t("asList", () -> splits(Arrays.asList(1, 2, 3, 4, 5).spliterator(), 3));
        t("bitset", () -> { BitSet b = new BitSet(); b.set(3); b.set(70); b.set(5); return b.stream().boxed().collect(Collectors.toList()); });
        t("stream ops split", () -> splits(IntStream.range(0, 100).boxed().filter(i -> i % 2 == 0).spliterator(), 2));
        t("stream map split", () -> splits(IntStream.range(0, 100).boxed().map(i -> i).spliterator(), 2));
        t("concat split", () -> splits(Stream.concat(Stream.of(1, 2, 3), Stream.of(4, 5)).spliterator(), 3));
        t("concat chars", () -> Stream.concat(Stream.of(1, 2), Stream.of(3)).spliterator().characteristics() + " " + Stream.concat(Stream.of(1, 2), Stream.of(3).filter(x -> true)).spliterator().characteristics() + " " + IntStream.concat(IntStream.range(0, 2), IntStream.range(5, 7)).spliterator().characteristics());
        t("concat close", () -> { List<String> l = new ArrayList<>(); Stream<Integer> s = Stream.concat(Stream.of(1).onClose(() -> l.add("a")), Stream.of(2).onClose(() -> l.add("b"))).onClose(() -> l.add("c")); s.close(); return l; });
        t("concat parallel", () -> Stream.concat(Stream.of(1, 2), Stream.of(3, 4).parallel()).isParallel() + " " + Stream.concat(IntStream.range(0, 500).boxed(), IntStream.range(500, 1000).boxed()).parallel().filter(i -> i % 97 == 0).collect(Collectors.toList()));
        // a range of 2^24 values or more gives its prefix an eighth when split, a smaller one a half
        t("range splits", () -> splits(IntStream.range(0, 100).spliterator(), 2) + " | " + splits(IntStream.rangeClosed(0, Integer.MAX_VALUE).spliterator(), 3)
            + " | " + splits(LongStream.range(0, 1L << 40).spliterator(), 2) + " | " + splits(IntStream.range(-(1 << 23), 1 << 23).spliterator(), 1)
            + " | " + splits(LongStream.rangeClosed(1, 1 << 24).spliterator(), 1));
        t("huge range head", () -> IntStream.range(0, Integer.MAX_VALUE).parallel().filter(i -> i % 1000 == 999).limit(4).boxed().collect(Collectors.toList())
            + " " + LongStream.range(0, 1L << 50).parallel().skip(3).findFirst().getAsLong());
        t("builder", () -> { Stream.Builder<String> b = Stream.builder(); b.add("a").add("b"); b.accept("c"); Stream<String> s = b.build(); try { b.add("d"); } catch (IllegalStateException e) { return s.collect(Collectors.toList()) + " ise"; } return "no"; });
        t("int builder", () -> { IntStream.Builder b = IntStream.builder(); b.add(1).add(2); IntStream s = b.build(); try { b.build(); } catch (IllegalStateException e) { return s.sum() + " ise " + e.getMessage(); } return "no"; });
        t("empty builder chars", () -> Integer.toHexString(Stream.builder().build().spliterator().characteristics()) + " " + Integer.toHexString(Stream.of(1).spliterator().characteristics()) + " " + Integer.toHexString(Stream.of(1, 2).spliterator().characteristics()) + " " + Integer.toHexString(Stream.empty().spliterator().characteristics()));
        t("iterator spliterator", () -> { Spliterator<Integer> sp = Arrays.asList(1, 2, 3).spliterator(); sp.tryAdvance(x -> {}); Iterator<Integer> it = Spliterators.iterator(sp); StringBuilder sb = new StringBuilder(); it.forEachRemaining(sb::append); return sb + " " + sp.estimateSize(); });
        t("array spliterator", () -> { Spliterator<String> sp = Spliterators.spliterator(new String[] {"a", "b", "c", "d"}, 1, 4, Spliterator.NONNULL); return Integer.toHexString(sp.characteristics()) + " " + splits(sp, 2); });
        t("array bad range", () -> Spliterators.spliterator(new String[2], 1, 3, 0));
        t("empty spliterators", () -> Spliterators.emptySpliterator().estimateSize() + " " + Integer.toHexString(Spliterators.emptyIntSpliterator().characteristics()) + " " + Spliterators.emptyDoubleSpliterator().trySplit());
        t("sorted skip", () -> { List<String> log = new ArrayList<>(); new TreeSet<>(Arrays.asList("b", "a", "c")).stream().sorted().forEach(log::add); return log + " " + Integer.toHexString(new TreeSet<>(Arrays.asList(1)).stream().sorted().spliterator().characteristics()) + " " + Integer.toHexString(new TreeSet<>(Arrays.asList(1)).stream().sorted(Comparator.reverseOrder()).spliterator().characteristics()); });
        t("distinct parallel order", () -> Stream.of(5, 1, 5, 2, 1, 3, 2, 5).parallel().distinct().collect(Collectors.toList()) + " " + IntStream.range(0, 3000).map(i -> i % 37).parallel().distinct().limit(5).boxed().collect(Collectors.toList()));
        q("toMap parallel dup", () -> IntStream.range(0, 100).boxed().parallel().collect(Collectors.toMap(i -> i % 50, i -> i)));
        t("limit 0", () -> Stream.iterate(1, x -> x + 1).limit(0).count() + " " + Stream.generate(() -> "x").limit(0).collect(Collectors.toList()) + " " + IntStream.iterate(1, x -> x).skip(3).limit(2).sum());
        t("sequential after parallel", () -> { Stream<Integer> s = Stream.of(1, 2).parallel().map(x -> x).sequential(); return s.isParallel(); });
        t("unordered", () -> Integer.toHexString(Stream.of(1, 2).unordered().spliterator().characteristics()) + " " + Integer.toHexString(new HashSet<>(Arrays.asList(1)).stream().spliterator().characteristics()));
        t("charSequence chars", () -> new StringBuilder("hey").chars().map(Character::toUpperCase).collect(StringBuilder::new, StringBuilder::appendCodePoint, StringBuilder::append) + " " + Integer.toHexString(new StringBuilder("x").chars().spliterator().characteristics()));
        t("chars late binding", () -> { StringBuilder sb = new StringBuilder("ab"); IntStream s = sb.chars(); sb.append("cd"); return s.count(); });
        t("list late binding", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2)); Stream<Integer> s = l.stream(); l.add(3); return s.count(); });
        t("random parallel", () -> new Random(5).ints(1000, 0, 10).parallel().sum() + " " + new SplittableRandom(7).ints(5, 0, 100).boxed().collect(Collectors.toList()) + " " + new SplittableRandom(7).split().nextInt(100));
        t("random bad", () -> new Random(1).ints(5, 10, 10));
        t("random neg", () -> new Random(1).ints(-1));
        t("tlr", () -> ThreadLocalRandom.current().ints(10, 3, 4).distinct().boxed().collect(Collectors.toList()));
    }
}
