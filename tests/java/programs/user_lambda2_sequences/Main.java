import java.io.*;
import java.math.BigInteger;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.regex.Pattern;
import java.util.stream.*;

// A lazy sequence library over hand-written spliterators, and the stream sources of text and files.
public class Main {
    // A range of longs that splits in halves and knows its size, optionally reporting SORTED and DISTINCT.
    static final class Range implements Spliterator.OfLong {
        private long from; private final long to; private final int extra;
        final AtomicIntegerCounter splits;
        Range(long from, long to, int extra, AtomicIntegerCounter splits) { this.from = from; this.to = to; this.extra = extra; this.splits = splits; }
        @Override public OfLong trySplit() {
            long mid = (from + to) >>> 1;
            if (to - from < 4) return null;
            splits.inc();
            Range head = new Range(from, mid, extra, splits);
            from = mid;
            return head;
        }
        @Override public boolean tryAdvance(LongConsumer action) {
            if (from >= to) return false;
            action.accept(from++);
            return true;
        }
        @Override public long estimateSize() { return to - from; }
        @Override public int characteristics() { return ORDERED | SIZED | SUBSIZED | NONNULL | IMMUTABLE | extra; }
        @Override public Comparator<? super Long> getComparator() {
            if ((extra & SORTED) != 0) return null;
            throw new IllegalStateException();
        }
    }
    static final class AtomicIntegerCounter {
        private final java.util.concurrent.atomic.AtomicInteger n = new java.util.concurrent.atomic.AtomicInteger();
        void inc() { n.incrementAndGet(); }
        int get() { return n.get(); }
    }

    // A sequence of words with a comparator: sorted() must keep it when the comparator is the natural one.
    static final class Words implements Spliterator<String> {
        private final Iterator<String> it; private final int ch; private final Comparator<? super String> cmp;
        Words(Collection<String> src, int ch, Comparator<? super String> cmp) { this.it = src.iterator(); this.ch = ch; this.cmp = cmp; }
        public boolean tryAdvance(Consumer<? super String> a) { if (!it.hasNext()) return false; a.accept(it.next()); return true; }
        public Spliterator<String> trySplit() { return null; }
        public long estimateSize() { return Long.MAX_VALUE; }
        public int characteristics() { return ch; }
        public Comparator<? super String> getComparator() { return cmp; }
    }

    // A lazy sequence: a head and a supplier of the rest, turned into a stream through an iterator.
    static final class Seq<T> {
        final T head; final Supplier<Seq<T>> tail;
        Seq(T head, Supplier<Seq<T>> tail) { this.head = head; this.tail = tail; }
        static <T> Seq<T> unfold(T seed, UnaryOperator<T> next) { return new Seq<>(seed, () -> unfold(next.apply(seed), next)); }
        Seq<T> filter(Predicate<? super T> p) {
            Seq<T> s = this;
            while (!p.test(s.head)) s = s.tail.get();
            Seq<T> found = s;
            return new Seq<>(found.head, () -> found.tail.get().filter(p));
        }
        Stream<T> stream() {
            Iterator<T> it = new Iterator<T>() {
                Seq<T> cur = Seq.this;
                public boolean hasNext() { return true; }
                public T next() { T v = cur.head; cur = cur.tail.get(); return v; }
            };
            return StreamSupport.stream(Spliterators.spliteratorUnknownSize(it, Spliterator.ORDERED), false);
        }
    }

    static Seq<Integer> sieve(Seq<Integer> s) {
        return new Seq<>(s.head, () -> sieve(s.tail.get().filter(x -> x % s.head != 0)));
    }

    public static void main(String[] args) throws IOException {
        AtomicIntegerCounter splits = new AtomicIntegerCounter();
        long sum = StreamSupport.longStream(new Range(0, 10_000, 0, splits), true).map(x -> x * x % 1009).sum();
        System.out.println("parallel sum " + sum + " split=" + (splits.get() > 0));
        System.out.println("parallel list " + StreamSupport.longStream(new Range(5, 40, 0, new AtomicIntegerCounter()), true)
                .filter(x -> x % 3 == 0).boxed().collect(Collectors.toList()));
        System.out.println("parallel reduce " + StreamSupport.longStream(new Range(1, 21, 0, new AtomicIntegerCounter()), true)
                .mapToObj(BigInteger::valueOf).reduce(BigInteger.ONE, BigInteger::multiply));
        System.out.println("parallel join " + StreamSupport.longStream(new Range(0, 26, 0, new AtomicIntegerCounter()), true)
                .mapToObj(i -> String.valueOf((char) ('a' + i))).collect(Collectors.joining()));
        Spliterator.OfLong r = new Range(0, 100, Spliterator.SORTED | Spliterator.DISTINCT, new AtomicIntegerCounter());
        Spliterator.OfLong h = r.trySplit();
        System.out.println("split sizes " + h.estimateSize() + " " + r.estimateSize() + " " + h.getExactSizeIfKnown()
                + " sorted=" + h.hasCharacteristics(Spliterator.SORTED) + " cmp=" + h.getComparator());

        // Characteristics and sorted()/distinct(): a stream already SORTED in natural order skips sorting,
        // a DISTINCT stream skips distinct(); the elements here break those promises on purpose.
        List<String> unsorted = Arrays.asList("pear", "apple", "fig", "apple", "kiwi");
        System.out.println("plain sorted " + StreamSupport.stream(new Words(unsorted, Spliterator.ORDERED, null), false)
                .sorted().collect(Collectors.toList()));
        System.out.println("claims sorted " + StreamSupport.stream(new Words(unsorted, Spliterator.ORDERED | Spliterator.SORTED, null), false)
                .sorted().collect(Collectors.toList()));
        System.out.println("claims distinct " + StreamSupport.stream(new Words(unsorted, Spliterator.ORDERED | Spliterator.DISTINCT, null), false)
                .distinct().collect(Collectors.toList()));
        System.out.println("sorted by length " + StreamSupport.stream(new Words(unsorted, Spliterator.ORDERED | Spliterator.SORTED,
                Comparator.comparingInt(String::length)), false).sorted().collect(Collectors.toList()));
        System.out.println("sorted reverse " + StreamSupport.stream(new Words(unsorted, Spliterator.ORDERED | Spliterator.SORTED, null), false)
                .sorted(Comparator.reverseOrder()).collect(Collectors.toList()));
        // A primitive stream's distinct() boxes its elements, and Java 8's boxing forgets DISTINCT and
        // SORTED: duplicates go even from a source claiming DISTINCT (later JDKs keep the flags).
        int[] claimed = {3, 1, 3, 2};
        System.out.println("int claims " + Arrays.toString(StreamSupport.intStream(Spliterators.spliterator(claimed, Spliterator.SORTED), false)
                .sorted().toArray()) + " " + Arrays.toString(StreamSupport.intStream(Spliterators.spliterator(claimed, Spliterator.DISTINCT), false)
                .distinct().toArray()) + " " + Arrays.toString(StreamSupport.longStream(Spliterators.spliterator(new long[]{5, 4, 5}, Spliterator.SORTED
                | Spliterator.DISTINCT), false).distinct().sorted().toArray()) + " " + Arrays.toString(StreamSupport.doubleStream(
                Spliterators.spliterator(new double[]{2, -1}, Spliterator.SORTED), false).map(d -> d * 2).sorted().toArray()));
        Spliterator<String> tss = new TreeSet<>(unsorted).spliterator();
        System.out.println("treeset " + tss.hasCharacteristics(Spliterator.SORTED) + " " + tss.hasCharacteristics(Spliterator.DISTINCT)
                + " " + tss.getComparator() + " " + new TreeSet<>(unsorted).stream().sorted().distinct().collect(Collectors.toList()));

        System.out.println("primes " + sieve(Seq.unfold(2, x -> x + 1)).stream().limit(15).collect(Collectors.toList()));
        System.out.println("collatz " + Seq.unfold(27L, x -> x % 2 == 0 ? x / 2 : 3 * x + 1).stream().limit(12).map(String::valueOf)
                .collect(Collectors.joining(" ")));

        List<BigInteger> pow = Stream.iterate(BigInteger.ONE, b -> b.shiftLeft(13).add(BigInteger.valueOf(7))).limit(8).collect(Collectors.toList());
        System.out.println("bigs " + pow.get(7) + " bits=" + pow.stream().mapToInt(BigInteger::bitLength).boxed().collect(Collectors.toList()));
        Stream<BigInteger[]> fibs = Stream.iterate(new BigInteger[]{BigInteger.ZERO, BigInteger.ONE}, p -> new BigInteger[]{p[1], p[0].add(p[1])});
        System.out.println("fib100 " + fibs.skip(100).findFirst().map(p -> p[0]).get());
        System.out.println("big sum " + Stream.iterate(BigInteger.TEN, b -> b.multiply(b)).limit(5).reduce(BigInteger::add).get().mod(BigInteger.valueOf(1_000_000_007)));

        String s = "Grüße, 𝄞 naïve café!";
        System.out.println("chars " + s.chars().count() + " codePoints " + s.codePoints().count());
        System.out.println("upper " + s.codePoints().filter(Character::isLetter).map(Character::toUpperCase)
                .collect(StringBuilder::new, StringBuilder::appendCodePoint, StringBuilder::append));
        System.out.println("high " + s.chars().filter(c -> c > 127).mapToObj(c -> String.format("%04x", c)).collect(Collectors.joining(",")));
        System.out.println("cp hist " + s.codePoints().filter(c -> c != ' ').mapToObj(Character::getName).filter(n -> n.contains("LATIN SMALL LETTER"))
                .map(n -> n.substring(19)).collect(Collectors.groupingBy(Function.identity(), TreeMap::new, Collectors.counting())));

        Pattern sep = Pattern.compile("\\s*[,;]\\s*");
        System.out.println("split " + sep.splitAsStream("a, b;c ,, d;").map(x -> "[" + x + "]").collect(Collectors.joining()));
        System.out.println("split lead " + sep.splitAsStream(",x,y").collect(Collectors.toList()) + " " + sep.splitAsStream("").count()
                + " " + Pattern.compile("").splitAsStream("abc").collect(Collectors.toList()));
        System.out.println("asPredicate " + Stream.of("a1", "bb", "c22", "").filter(Pattern.compile("\\d").asPredicate()).collect(Collectors.toList()));

        BufferedReader br = new BufferedReader(new StringReader("alpha\nbeta\r\ngamma\rdelta\n\nepsilon"));
        System.out.println("lines " + br.lines().map(String::length).collect(Collectors.toList()) + " after=" + br.readLine());
        Path tmp = Files.createTempFile("seq", ".txt");
        try {
            Files.write(tmp, Arrays.asList("# header", "3 three", "1 one", "", "2 two", "# trailer"), StandardCharsets.UTF_8);
            try (Stream<String> lines = Files.lines(tmp)) {
                System.out.println("file " + lines.filter(l -> !l.startsWith("#") && !l.isEmpty())
                        .map(l -> l.split(" ")).sorted(Comparator.comparing(a -> a[0])).map(a -> a[1]).collect(Collectors.toList()));
            }
            int[] closed = {0};
            try (Stream<String> lines = Files.lines(tmp, StandardCharsets.UTF_8).onClose(() -> closed[0]++)) {
                System.out.println("file count " + lines.count());
            }
            System.out.println("closed " + closed[0]);
            try (BufferedReader r2 = Files.newBufferedReader(tmp)) {
                System.out.println("reader " + r2.lines().skip(1).limit(2).collect(Collectors.joining("|")));
            }
        } finally {
            Files.delete(tmp);
        }

        Random rnd = new Random(42);
        System.out.println("ints " + Arrays.toString(rnd.ints(6, 0, 100).toArray()));
        System.out.println("longs " + Arrays.toString(new Random(7).longs(3, -5, 5).toArray()));
        System.out.println("doubles " + new Random(7).doubles(3).mapToObj(d -> String.format("%.6f", d)).collect(Collectors.toList()));
        System.out.println("unbounded " + Arrays.toString(new Random(1).ints().limit(3).toArray()) + " "
                + Arrays.toString(new Random(1).ints(3, Integer.MIN_VALUE, Integer.MAX_VALUE).toArray()));
        System.out.println("gauss-free " + new Random(99).ints(1000, 1, 7).boxed().collect(Collectors.groupingBy(i -> i, TreeMap::new, Collectors.counting())));
        System.out.println("longsBig " + Arrays.toString(new Random(3).longs(2, 0, 1L << 40).toArray()) + " "
                + Arrays.toString(new Random(3).doubles(2, 10, 20).toArray()));
        SplittableRandom sr = new SplittableRandom(5);
        System.out.println("splittable " + Arrays.toString(sr.ints(4, 0, 1000).toArray()));

        // Iterable.forEach and the bulk mutators on every kind of collection.
        List<Collection<Integer>> kinds = Arrays.asList(new ArrayList<>(), new LinkedList<>(), new ArrayDeque<>(), new HashSet<>(),
                new LinkedHashSet<>(), new TreeSet<>(Comparator.reverseOrder()), new PriorityQueue<>(), new Vector<>(), new Stack<>(),
                new CopyOnWriteArrayList<>(), new CopyOnWriteArraySet<>(), new ConcurrentLinkedQueue<>(), new ConcurrentLinkedDeque<>(),
                new ConcurrentSkipListSet<>(), new LinkedBlockingQueue<>(), new ArrayBlockingQueue<>(20), new LinkedBlockingDeque<>(),
                new PriorityBlockingQueue<>(), Collections.synchronizedList(new ArrayList<>()), Collections.checkedList(new ArrayList<>(), Integer.class));
        for (Collection<Integer> c : kinds) {
            Arrays.asList(5, 3, 8, 1, 9, 2, 7).forEach(c::add);
            StringBuilder sb = new StringBuilder();
            boolean removed = c.removeIf(x -> x % 3 == 0);
            c.forEach(x -> sb.append(x));
            System.out.println(c.getClass().getSimpleName() + " " + removed + " " + (c instanceof PriorityQueue || c instanceof PriorityBlockingQueue
                    ? c.stream().sorted().map(String::valueOf).collect(Collectors.joining()) : sb) + " " + c.removeIf(x -> x > 100));
        }
        List<String> fixed = Arrays.asList("x", "y", "z");
        fixed.replaceAll(String::toUpperCase);
        fixed.sort(Comparator.reverseOrder());
        System.out.println("fixed " + fixed);
        // Java 8's Arrays.asList list iterates with AbstractList's iterator, whose remove fails in the list's
        // remove(int) with no message; later JDKs give the list its own iterator, failing with "remove".
        // expected.out holds Java 8's line.
        attempt("asList removeIf", () -> fixed.removeIf("X"::equals));
        System.out.println("asList removeIf none " + fixed.removeIf("Q"::equals));
        List<String> ro = Collections.unmodifiableList(new ArrayList<>(fixed));
        attempt("unmodifiable replaceAll", () -> { ro.replaceAll(String::trim); return "ok"; });
        attempt("unmodifiable removeIf", () -> ro.removeIf(x -> false));
        attempt("unmodifiable sort", () -> { ro.sort(null); return "ok"; });
        Map<String, Integer> rom = Collections.unmodifiableMap(new TreeMap<>(Collections.singletonMap("k", 1)));
        attempt("unmodifiable map replaceAll", () -> { rom.replaceAll((k, v) -> v); return "ok"; });
        attempt("unmodifiable map computeIfAbsent", () -> rom.computeIfAbsent("k", k -> 2));
        attempt("unmodifiable map merge", () -> rom.merge("z", 1, Integer::sum));
        attempt("singleton removeIf", () -> Collections.singleton(1).removeIf(x -> true));
        attempt("emptyList replaceAll", () -> { Collections.<String>emptyList().replaceAll(x -> x); return "ok"; });

        Map<String, Integer> stock = new TreeMap<>();
        Arrays.asList("ant", "bee", "cat", "dog", "eel").forEach(k -> stock.put(k, k.charAt(0) - 'a'));
        stock.replaceAll((k, v) -> v * 10 + k.length());
        stock.entrySet().removeIf(e -> e.getValue() > 30);
        stock.values().removeIf(v -> v == 13);
        stock.keySet().removeIf(k -> k.startsWith("z"));
        System.out.println("stock " + stock);
        Map<String, List<Integer>> multi = new HashMap<>();
        for (int i = 0; i < 10; i++) multi.computeIfAbsent(i % 3 == 0 ? "fizz" : "other", k -> new ArrayList<>()).add(i);
        multi.computeIfPresent("other", (k, v) -> v.size() > 3 ? null : v);
        System.out.println("multi " + multi + " " + multi.getOrDefault("other", Collections.emptyList()));
    }

    static void attempt(String what, Callable<?> c) {
        try {
            System.out.println(what + " -> " + c.call());
        } catch (Exception e) {
            System.out.println(what + " -> " + e.getClass().getName() + (e.getMessage() == null ? "" : ": " + e.getMessage()));
        }
    }
}
