import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    static final int[] FLAGS = {Spliterator.ORDERED, Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.SIZED, Spliterator.NONNULL, Spliterator.IMMUTABLE, Spliterator.CONCURRENT, Spliterator.SUBSIZED};
    static final String[] NAMES = {"ORDERED", "DISTINCT", "SORTED", "SIZED", "NONNULL", "IMMUTABLE", "CONCURRENT", "SUBSIZED"};

    static String chars(Spliterator<?> s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < FLAGS.length; i++) if (s.hasCharacteristics(FLAGS[i])) sb.append(NAMES[i].charAt(0)).append(NAMES[i].charAt(1));
        return sb.toString();
    }

    static <T> String describe(String name, Collection<T> c) {
        Spliterator<T> s = c.spliterator();
        String before = chars(s) + " est=" + s.estimateSize();
        Spliterator<T> p = s.trySplit();
        List<T> first = new ArrayList<>(), rest = new ArrayList<>();
        if (p != null) p.forEachRemaining(first::add);
        s.forEachRemaining(rest::add);
        boolean ordered = s.hasCharacteristics(Spliterator.ORDERED);
        return name + " " + before + " split=" + (p == null ? "none" : (ordered ? first + "|" + rest : first.size() + "|" + rest.size()) + " prefixChars=" + chars(p));
    }

    public static void main(String[] args) {
        List<Integer> base = IntStream.range(0, 10).boxed().collect(Collectors.toList());
        Map<String, Supplier<Collection<Integer>>> cols = new LinkedHashMap<>();
        cols.put("ArrayList", () -> new ArrayList<>(base));
        cols.put("LinkedList", () -> new LinkedList<>(base));
        cols.put("ArraysAsList", () -> Arrays.asList(base.toArray(new Integer[0])));
        cols.put("Vector", () -> new Vector<>(base));
        cols.put("ArrayDeque", () -> new ArrayDeque<>(base));
        cols.put("ArrayDeque.wrapped", () -> { ArrayDeque<Integer> d = new ArrayDeque<>(base); for (int i = 0; i < 6; i++) { d.pollFirst(); d.addLast(10 + i); } return d; });
        cols.put("PriorityQueue", () -> new PriorityQueue<>(base));
        cols.put("HashSet", () -> new HashSet<>(base));
        cols.put("LinkedHashSet", () -> new LinkedHashSet<>(base));
        cols.put("TreeSet", () -> new TreeSet<>(base));
        cols.put("TreeSet.subSet", () -> new TreeSet<>(base).subSet(2, 8));
        cols.put("unmodifiableList", () -> Collections.unmodifiableList(new ArrayList<>(base)));
        cols.put("synchronizedList", () -> Collections.synchronizedList(new ArrayList<>(base)));
        cols.put("singleton", () -> Collections.singleton(5));
        cols.put("emptyList", Collections::emptyList);
        cols.put("CopyOnWriteArrayList", () -> new CopyOnWriteArrayList<>(base));
        cols.put("CopyOnWriteArraySet", () -> new CopyOnWriteArraySet<>(base));
        cols.put("HashMap.values", () -> new HashMap<>(base.stream().collect(Collectors.toMap(i -> i, i -> i))).values());
        cols.put("LinkedHashMap.values", () -> { Map<Integer, Integer> m = new LinkedHashMap<>(); for (int i = 9; i >= 0; i--) m.put(i, i * 10); return m.values(); });
        cols.put("LinkedHashMap.keySet", () -> new LinkedHashMap<>(base.stream().collect(Collectors.toMap(i -> i, i -> i))).keySet());
        cols.put("EnumSet", () -> { EnumSet<TimeUnit> e = EnumSet.of(TimeUnit.SECONDS, TimeUnit.DAYS, TimeUnit.NANOSECONDS); return e.stream().map(Enum::ordinal).collect(Collectors.toList()); });
        for (Map.Entry<String, Supplier<Collection<Integer>>> e : cols.entrySet()) System.out.println(describe(e.getKey(), e.getValue().get()));
        EnumSet<TimeUnit> units = EnumSet.of(TimeUnit.SECONDS, TimeUnit.DAYS, TimeUnit.NANOSECONDS);
        System.out.println("EnumSet spliterator " + chars(units.spliterator()));
        TreeMap<String, Integer> tm = new TreeMap<>(Comparator.reverseOrder());
        tm.put("a", 1); tm.put("b", 2);
        System.out.println("TreeMap keySet comparator " + (tm.keySet().spliterator().getComparator() != null)
            + " HashMap entrySet " + chars(new HashMap<>(tm).entrySet().spliterator()));
        System.out.println("Stream chars: of " + chars(Stream.of(1, 2).spliterator()) + " iterate " + chars(Stream.iterate(1, x -> x).spliterator()) + " generate " + chars(Stream.generate(() -> 1).spliterator())
            + " range " + chars(IntStream.range(0, 3).spliterator()) + " sorted " + chars(Stream.of(3, 1).sorted().spliterator()) + " distinct " + chars(Stream.of(3, 1).distinct().spliterator())
            + " map " + chars(Stream.of(1).map(x -> x).spliterator()) + " filter " + chars(Stream.of(1).filter(x -> true).spliterator()) + " empty " + chars(Stream.empty().spliterator())
            + " array " + chars(Arrays.spliterator(new int[] {1})));
        Spliterator<Integer> big = new ArrayList<>(IntStream.range(0, 1000).boxed().collect(Collectors.toList())).spliterator();
        List<Long> sizes = new ArrayList<>();
        Deque<Spliterator<Integer>> work = new ArrayDeque<>();
        work.push(big);
        while (!work.isEmpty()) {
            Spliterator<Integer> s = work.pop();
            Spliterator<Integer> p = s.estimateSize() > 100 ? s.trySplit() : null;
            if (p == null) sizes.add(s.estimateSize()); else { work.push(s); work.push(p); }
        }
        System.out.println("recursive split " + sizes);
        Spliterator<Integer> its = Spliterators.spliterator(IntStream.range(0, 3000).boxed().iterator(), 3000, Spliterator.ORDERED);
        Spliterator<Integer> head = its.trySplit();
        System.out.println("iterator spliterator first batch " + head.estimateSize() + " rest " + its.estimateSize() + " " + chars(head) + " / " + chars(its));
        Spliterator<Integer> unk = Spliterators.spliteratorUnknownSize(IntStream.range(0, 5000).boxed().iterator(), 0);
        Spliterator<Integer> h1 = unk.trySplit(), h2 = unk.trySplit();
        System.out.println("unknown size batches " + h1.estimateSize() + " " + h2.estimateSize() + " rest est " + unk.estimateSize() + " " + chars(h1));
    }
}
