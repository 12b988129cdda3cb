import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Splits the spliterators of parallel pipelines (the stream's own spliterator, over its stages) and
 * prints the tree of parts: each part's estimate, exact size and characteristics before and after
 * it splits, and the elements of the leaves in order.
 */
public class Main {
    static final String[] NAMES = {"ORDERED", "DISTINCT", "SORTED", "SIZED", "NONNULL", "IMMUTABLE", "CONCURRENT", "SUBSIZED"};
    static final int[] FLAGS = {Spliterator.ORDERED, Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.SIZED,
        Spliterator.NONNULL, Spliterator.IMMUTABLE, Spliterator.CONCURRENT, Spliterator.SUBSIZED};

    static String state(Spliterator<?> s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < FLAGS.length; i++) {
            if (s.hasCharacteristics(FLAGS[i])) {
                sb.append(sb.length() == 0 ? "" : "|").append(NAMES[i]);
            }
        }
        return "est=" + s.estimateSize() + " exact=" + s.getExactSizeIfKnown() + " " + sb;
    }

    /** Splits s while depth lasts and prints every part; the leaves are traversed. */
    static <T> void tree(String indent, Spliterator<T> s, int depth) {
        System.out.println(indent + state(s));
        Spliterator<T> first = depth > 0 ? s.trySplit() : null;
        if (first == null) {
            List<Object> items = new ArrayList<>();
            s.forEachRemaining(items::add);
            System.out.println(indent + "  leaf " + items + " then est=" + s.estimateSize());
            return;
        }
        System.out.println(indent + "  rest after split: " + state(s));
        tree(indent + "  ", first, depth - 1);
        tree(indent + "  ", s, depth - 1);
    }

    static void show(String label, Supplier<? extends BaseStream<?, ?>> stream, int depth) {
        System.out.println("== " + label);
        try {
            tree("", stream.get().spliterator(), depth);
        } catch (RuntimeException e) {
            System.out.println("threw " + e);
        }
    }

    static List<Integer> list(int n) {
        List<Integer> l = new ArrayList<>();
        for (int i = 0; i < n; i++) {
            l.add((i * 37) % n);
        }
        return l;
    }

    public static void main(String[] args) {
        List<Integer> forty = list(40);
        List<Integer> dup = new ArrayList<>();
        for (int i = 0; i < 30; i++) {
            dup.add(i % 7);
        }
        Set<Integer> hashed = new HashSet<>(forty);
        TreeSet<Integer> sortedSet = new TreeSet<>(forty);
        LinkedList<Integer> linked = new LinkedList<>(forty);

        // stages that keep or drop the size over sources of every kind
        show("ArrayList map", () -> forty.parallelStream().map(i -> i * 2), 3);
        show("ArrayList filter", () -> forty.parallelStream().filter(i -> i % 3 == 0), 3);
        show("ArrayList peek map", () -> forty.parallelStream().peek(i -> { }).map(String::valueOf), 2);
        show("ArrayList flatMap", () -> forty.subList(0, 8).parallelStream().flatMap(i -> Stream.of(i, -i)), 2);
        show("HashSet map", () -> hashed.parallelStream().map(i -> i + 100), 3);
        show("TreeSet filter", () -> sortedSet.parallelStream().filter(i -> i % 2 == 1), 3);
        show("LinkedList map", () -> linked.parallelStream().map(i -> -i), 2);
        show("unsized iterator map", () -> StreamSupport.stream(Spliterators.spliteratorUnknownSize(forty.iterator(),
                Spliterator.ORDERED), true).map(i -> i * i), 2);
        show("unsized lines filter", () -> new java.io.BufferedReader(new java.io.StringReader("a\nbb\n\nccc\ndd\ne"))
                .lines().parallel().filter(l -> !l.isEmpty()).map(String::length), 2);
        show("int range map filter", () -> IntStream.range(0, 50).parallel().map(i -> i * 3).filter(i -> i % 2 == 0), 3);
        show("long rangeClosed mapToObj", () -> LongStream.rangeClosed(1, 16).parallel().mapToObj(Long::valueOf), 3);
        show("double array map", () -> Arrays.stream(new double[] {1.5, 2.5, 3.5, 4.5, 5.5}).parallel().map(d -> d * 2), 3);
        show("int range mapToObj", () -> IntStream.range(0, 12).parallel().mapToObj(i -> "s" + i), 2);

        // stages evaluated ahead: the parts split the results
        show("ArrayList sorted", () -> forty.parallelStream().sorted(), 3);
        show("ArrayList sorted map", () -> forty.parallelStream().sorted(Comparator.reverseOrder()).map(i -> i + 1), 3);
        show("ArrayList distinct", () -> dup.parallelStream().distinct(), 2);
        show("ArrayList filter distinct map", () -> dup.parallelStream().filter(i -> i > 1).distinct().map(i -> i * 10), 2);
        show("HashSet distinct", () -> hashed.parallelStream().distinct(), 2);
        show("int sorted", () -> IntStream.of(9, 3, 7, 1, 8, 2, 6, 4, 5, 0).parallel().sorted(), 3);
        show("int distinct", () -> IntStream.of(3, 1, 3, 2, 1, 5, 5, 4).parallel().distinct(), 2);

        // a distinct over unordered elements: its parts share the elements passed
        show("ArrayList unordered distinct", () -> dup.parallelStream().unordered().distinct(), 2);
        show("HashSet map distinct", () -> hashed.parallelStream().map(i -> i % 6).distinct().map(i -> i * 10), 3);
        show("int unordered distinct", () -> IntStream.of(3, 1, 3, 2, 1, 5, 5, 4, 2, 6).parallel().unordered().distinct(), 2);
        show("HashSet distinct sorted", () -> hashed.parallelStream().map(i -> i % 9).distinct().sorted(), 2);

        // slices whose input has a known size: parts outside the slice are dropped as it splits
        show("ArrayList skip", () -> forty.parallelStream().skip(13), 4);
        show("ArrayList limit", () -> forty.parallelStream().limit(27), 4);
        show("ArrayList skip limit", () -> forty.parallelStream().skip(6).limit(21), 4);
        show("ArrayList map skip limit map", () -> forty.parallelStream().map(i -> i * 2).skip(11).limit(3).map(i -> i + 1), 4);
        show("ArrayList limit beyond", () -> forty.parallelStream().limit(100), 3);
        show("ArrayList skip all", () -> forty.parallelStream().skip(40), 3);
        show("ArrayList limit 0", () -> forty.parallelStream().limit(0), 3);
        show("ArrayList sorted skip", () -> forty.parallelStream().sorted().skip(25), 4);
        show("ArrayList sorted limit map", () -> forty.parallelStream().sorted().limit(9).map(i -> i * 100), 4);
        show("int range skip limit", () -> IntStream.range(0, 100).parallel().skip(30).limit(40), 4);
        show("long range limit skip", () -> LongStream.range(0, 64).parallel().limit(50).skip(20), 4);

        // a sequential stream's spliterator does not split
        show("sequential map", () -> forty.stream().map(i -> i), 2);

        // once an element is taken, or all of them, no more splitting
        Spliterator<Integer> taken = forty.parallelStream().map(i -> i + 1).spliterator();
        taken.tryAdvance(i -> System.out.println("took " + i));
        System.out.println("split after take: " + taken.trySplit());
        Spliterator<Integer> drained = forty.parallelStream().filter(i -> i < 5).spliterator();
        drained.forEachRemaining(i -> { });
        System.out.println("split after all: " + drained.trySplit() + " " + drained.tryAdvance(i -> { }));

        // a new parallel stream over a pipeline's spliterator splits it again and keeps the order
        List<String> again = StreamSupport.stream(
                forty.parallelStream().filter(i -> i % 4 != 0).map(i -> "v" + i).spliterator(), true)
                .map(String::toUpperCase).collect(Collectors.toList());
        System.out.println("restreamed " + again.size() + " " + again);
        long sum = StreamSupport.intStream(
                IntStream.rangeClosed(1, 1000).parallel().skip(100).limit(500).map(i -> i * 2).spliterator(), true)
                .asLongStream().sum();
        System.out.println("restreamed sum " + sum);
        // large pipelines split by a parallel stream over their spliterators give the sequential results
        List<Integer> big = list(20000);
        List<Supplier<Stream<Integer>>> pipelines = Arrays.asList(
                () -> big.stream().map(i -> i * 3).filter(i -> i % 7 != 0),
                () -> big.stream().sorted().skip(1234).limit(15000).map(i -> i + 1),
                () -> big.stream().map(i -> i % 5000).distinct().sorted(Comparator.reverseOrder()),
                () -> big.stream().skip(77).limit(19000).skip(5).limit(17000),
                () -> big.stream().flatMap(i -> i % 100 == 0 ? Stream.of(i, i) : Stream.empty()),
                () -> big.stream().unordered().map(i -> i % 3001).distinct().sorted());
        for (Supplier<Stream<Integer>> p : pipelines) {
            List<Integer> sequential = p.get().collect(Collectors.toList());
            List<Integer> split = StreamSupport.stream(p.get().parallel().spliterator(), true)
                    .map(i -> i).collect(Collectors.toList());
            System.out.println("split pipeline " + sequential.size() + " same " + sequential.equals(split));
        }
        List<Integer> shared = StreamSupport.stream(big.parallelStream().unordered().map(i -> i % 3001).distinct()
                .spliterator(), true).collect(Collectors.toList());
        System.out.println("split unordered distinct " + shared.size() + " " + new TreeSet<>(shared).size()
                + " " + new TreeSet<>(shared).equals(big.stream().map(i -> i % 3001).collect(Collectors.toCollection(TreeSet::new))));
        System.out.println("concat " + Stream.concat(
                forty.parallelStream().filter(i -> i < 10), forty.parallelStream().map(i -> -i).limit(5))
                .collect(Collectors.toList()));
        Spliterator<Integer> both = Stream.concat(
                forty.parallelStream().filter(i -> i < 10), forty.parallelStream().map(i -> -i).limit(5)).spliterator();
        tree("", both, 3);
    }
}
