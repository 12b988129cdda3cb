import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * The characteristics, sizes, comparators and first split of the spliterators of arrays,
 * lists, sets, maps, queues and streams.
 */
public class Main {
    static final int[] FLAGS = {Spliterator.ORDERED, Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.SIZED,
        Spliterator.NONNULL, Spliterator.IMMUTABLE, Spliterator.CONCURRENT, Spliterator.SUBSIZED};
    static final String[] NAMES = {"ORDERED", "DISTINCT", "SORTED", "SIZED", "NONNULL", "IMMUTABLE", "CONCURRENT", "SUBSIZED"};
    static String flags(int c) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < FLAGS.length; i++) if ((c & FLAGS[i]) != 0) sb.append(sb.length() == 0 ? "" : ",").append(NAMES[i]);
        return sb.toString();
    }
    static void show(String what, Supplier<Spliterator<?>> make) {
        String r;
        try {
            Spliterator<?> s = make.get();
            long exact = s.getExactSizeIfKnown();
            String cmp;
            try { Comparator<?> c = s.getComparator(); cmp = c == null ? "natural" : "given"; } catch (IllegalStateException e) { cmp = "unsorted"; }
            Spliterator<?> half = s.trySplit();
            r = flags(s.characteristics()) + " size=" + s.estimateSize() + " exact=" + exact + " cmp=" + cmp
                + (half == null ? " nosplit" : " split=" + half.estimateSize() + "/" + flags(half.characteristics()));
        } catch (Throwable t) { r = "threw " + t.getClass().getName(); }
        System.out.println(what + " -> " + r);
    }
    static List<Integer> nums() { return new ArrayList<>(Arrays.asList(5, 2, 8, 1, 9, 4, 7, 3)); }

    public static void main(String[] args) {
        show("array", () -> Arrays.spliterator(new String[] {"a", "b", "c"}));
        show("array range", () -> Arrays.spliterator(new Integer[] {1, 2, 3, 4, 5}, 1, 4));
        show("int array", () -> Arrays.spliterator(new int[] {1, 2, 3, 4}));
        show("long array range", () -> Arrays.spliterator(new long[] {1, 2, 3, 4}, 2, 4));
        show("double array empty", () -> Arrays.spliterator(new double[0]));
        show("Spliterators.spliterator array flags", () -> Spliterators.spliterator(new Object[] {1, 2}, Spliterator.DISTINCT));
        show("Spliterators.spliterator iterator", () -> Spliterators.spliterator(nums().iterator(), 8, Spliterator.ORDERED));
        show("Spliterators.spliteratorUnknownSize", () -> Spliterators.spliteratorUnknownSize(nums().iterator(), Spliterator.ORDERED));
        show("Spliterators.emptySpliterator", Spliterators::emptySpliterator);
        show("Arrays.asList", () -> Arrays.asList(1, 2, 3).spliterator());
        show("ArrayList", () -> nums().spliterator());
        show("ArrayList empty", () -> new ArrayList<Integer>().spliterator());
        show("LinkedList", () -> new LinkedList<>(nums()).spliterator());
        show("Vector", () -> new Vector<>(nums()).spliterator());
        show("unmodifiableList", () -> Collections.unmodifiableList(nums()).spliterator());
        show("CopyOnWriteArrayList", () -> new CopyOnWriteArrayList<>(nums()).spliterator());
        show("emptyList", () -> Collections.emptyList().spliterator());
        show("singletonList", () -> Collections.singletonList(1).spliterator());
        show("HashSet", () -> new HashSet<>(nums()).spliterator());
        show("LinkedHashSet", () -> new LinkedHashSet<>(nums()).spliterator());
        show("TreeSet", () -> new TreeSet<>(nums()).spliterator());
        show("TreeSet comparator", () -> { TreeSet<Integer> t = new TreeSet<>(Comparator.reverseOrder()); t.addAll(nums()); return t.spliterator(); });
        show("TreeMap keySet", () -> new TreeMap<>(Collections.singletonMap(1, 2)).keySet().spliterator());
        show("HashMap values", () -> new HashMap<>(Collections.singletonMap(1, 2)).values().spliterator());
        show("HashMap entrySet", () -> new HashMap<>(Collections.singletonMap(1, 2)).entrySet().spliterator());
        show("ArrayDeque", () -> new ArrayDeque<>(nums()).spliterator());
        show("PriorityQueue", () -> new PriorityQueue<>(nums()).spliterator());
        show("ArrayBlockingQueue", () -> new ArrayBlockingQueue<>(10, false, nums()).spliterator());
        show("IntStream.range", () -> IntStream.range(0, 10).spliterator());
        show("IntStream.rangeClosed", () -> IntStream.rangeClosed(0, 10).spliterator());
        show("LongStream.range", () -> LongStream.range(0, 10).spliterator());
        show("Stream.of", () -> Stream.of(1, 2, 3).spliterator());
        show("Stream.of one", () -> Stream.of(1).spliterator());
        show("Stream.empty", () -> Stream.empty().spliterator());
        show("Stream.iterate", () -> Stream.iterate(1, x -> x + 1).spliterator());
        show("Stream.generate", () -> Stream.generate(() -> 1).spliterator());
        show("sorted stream", () -> Stream.of(3, 1, 2).sorted().spliterator());
        show("mapped stream", () -> Arrays.asList(3, 1, 2).stream().map(x -> x).spliterator());
        show("filtered stream", () -> Arrays.asList(3, 1, 2).stream().filter(x -> true).spliterator());
        show("distinct stream", () -> Arrays.asList(3, 1, 2).stream().distinct().spliterator());
        show("Random ints", () -> new Random(1).ints(5).spliterator());
        show("Iterable default", () -> { Iterable<Integer> it = () -> nums().iterator(); return it.spliterator(); });
        show("Collection default", () -> new AbstractCollection<Integer>() {
            public Iterator<Integer> iterator() { return nums().iterator(); }
            public int size() { return 8; } }.spliterator());
        show("AbstractList default", () -> new AbstractList<Integer>() {
            public Integer get(int i) { return i; }
            public int size() { return 6; } }.spliterator());
        show("Set default", () -> new AbstractSet<Integer>() {
            public Iterator<Integer> iterator() { return nums().iterator(); }
            public int size() { return 8; } }.spliterator());
        show("SortedSet default", () -> Collections.unmodifiableSortedSet(new TreeSet<>(nums())).spliterator());
        System.out.println("tryAdvance order: " + StreamSupport.stream(Arrays.spliterator(new Integer[] {4, 5, 6}), false).collect(Collectors.toList()));
        Spliterator<Integer> s = nums().spliterator();
        List<Integer> seen = new ArrayList<>();
        s.tryAdvance(seen::add);
        Spliterator<Integer> first = s.trySplit();
        first.forEachRemaining(seen::add);
        seen.add(-1);
        s.forEachRemaining(seen::add);
        System.out.println("split halves: " + seen + " " + s.tryAdvance(seen::add));
    }
}
