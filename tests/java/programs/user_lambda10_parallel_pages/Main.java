import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Pages through search results with parallel streams (skip and limit) and hands each page on as a
 * spliterator, the way a paging component sizes its buffers: what the page's spliterator reports
 * (characteristics, estimate, exact size) before and while it is consumed, and that every page holds
 * what the sequential pipeline gives.
 */
public class Main {
    static final String[] NAMES = {"DISTINCT", "SORTED", "ORDERED", "SIZED", "SUBSIZED"};
    static final int[] FLAGS = {Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.ORDERED, Spliterator.SIZED,
        Spliterator.SUBSIZED};

    /** The characteristics among mask, with the estimate and the exact size. */
    static String report(Spliterator<?> s, int mask) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < FLAGS.length; i++) {
            if ((FLAGS[i] & mask) != 0 && s.hasCharacteristics(FLAGS[i])) {
                sb.append(NAMES[i]).append(' ');
            }
        }
        return sb + "est=" + s.estimateSize() + " exact=" + s.getExactSizeIfKnown();
    }

    static final int ALL = Spliterator.DISTINCT | Spliterator.SORTED | Spliterator.ORDERED | Spliterator.SIZED
            | Spliterator.SUBSIZED;
    /** Where the split of the evaluated results decides SUBSIZED, it is left out. */
    static final int NO_SUBSIZED = ALL & ~Spliterator.SUBSIZED;

    static final class Case {
        final String name;
        final Supplier<Stream<Integer>> source;
        final UnaryOperator<Stream<Integer>> page;
        final int mask;

        Case(String name, Supplier<Stream<Integer>> source, UnaryOperator<Stream<Integer>> page, int mask) {
            this.name = name;
            this.source = source;
            this.page = page;
            this.mask = mask;
        }
    }

    static List<Integer> results(int n) {
        List<Integer> list = new ArrayList<>();
        for (int i = 0; i < n; i++) {
            list.add(i * 7 % 23);
        }
        return list;
    }

    public static void main(String[] args) {
        List<Integer> hits = results(23);
        LinkedList<Integer> linked = new LinkedList<>(hits);
        Integer[] array = hits.toArray(new Integer[0]);
        TreeSet<Integer> ranked = new TreeSet<>(hits);
        List<Case> cases = Arrays.asList(
            new Case("list page 2", hits::stream, s -> s.skip(5).limit(5), ALL),
            new Case("list last page", hits::stream, s -> s.skip(20).limit(5), ALL),
            new Case("list past end", hits::stream, s -> s.skip(30), ALL),
            new Case("list first page", hits::stream, s -> s.limit(5), ALL),
            new Case("list limit over size", hits::stream, s -> s.limit(100), ALL),
            new Case("list mapped page", hits::stream, s -> s.map(h -> h * 10).skip(3).limit(4).map(h -> h + 1), ALL),
            new Case("list page then filter", hits::stream, s -> s.skip(3).filter(h -> h % 2 == 0), ALL),
            new Case("linked page", () -> linked.stream(), s -> s.skip(8).limit(6), ALL),
            new Case("array range page", () -> Arrays.stream(array, 2, 20), s -> s.skip(4).limit(9), ALL),
            new Case("empty page", () -> new ArrayList<Integer>().stream(), s -> s.skip(2).limit(3), ALL),
            new Case("filtered page", hits::stream, s -> s.filter(h -> h % 3 == 0).skip(2).limit(3), NO_SUBSIZED),
            new Case("filtered to nothing", hits::stream, s -> s.filter(h -> h > 100).skip(1), ALL),
            new Case("ranked page", () -> ranked.stream(), s -> s.skip(4).limit(5), NO_SUBSIZED),
            new Case("sorted page", hits::stream, s -> s.sorted().skip(4).limit(5), ALL),
            new Case("sorted by page", hits::stream, s -> s.sorted(Comparator.reverseOrder()).limit(4), ALL),
            new Case("distinct remainders", hits::stream, s -> s.map(h -> h % 5).distinct(), ALL),
            new Case("ranked distinct", () -> ranked.stream(), s -> s.distinct().skip(20), NO_SUBSIZED),
            new Case("generated page", () -> Stream.iterate(1, x -> x * 3 % 101), s -> s.limit(6), NO_SUBSIZED),
            new Case("two pages", hits::stream, s -> s.skip(2).limit(10).skip(3).limit(4), ALL));

        for (Case c : cases) {
            List<Integer> sequential = c.page.apply(c.source.get()).collect(Collectors.toList());
            Spliterator<Integer> page = c.page.apply(c.source.get().parallel()).spliterator();
            String before = report(page, c.mask);
            List<Integer> taken = new ArrayList<>();
            page.tryAdvance(taken::add);
            page.tryAdvance(taken::add);
            // the estimate of results evaluated in parts goes with how the parts were split
            String during = c.mask == ALL ? report(page, c.mask) : "exact=" + page.getExactSizeIfKnown();
            page.forEachRemaining(taken::add);
            System.out.println(c.name + ": " + before + " | after two: " + during + " | "
                    + (taken.equals(sequential) ? "same " : "DIFFERS " + sequential + " ") + taken);
        }

        // an unordered source keeps no size through a page; which elements it holds is not fixed
        Set<Integer> tags = new HashSet<>(hits);
        Spliterator<Integer> unordered = tags.parallelStream().skip(5).spliterator();
        System.out.println("hash set page: " + report(unordered, ALL));
        long count = 0;
        while (unordered.tryAdvance(x -> { })) {
            count++;
        }
        System.out.println("hash set page holds " + count);

        // primitive pages
        Spliterator.OfInt ints = IntStream.range(0, 50).parallel().skip(10).limit(15).spliterator();
        System.out.println("int page: " + report(ints, ALL));
        int[] sum = {0};
        ints.tryAdvance((int i) -> sum[0] += i);
        System.out.println("int page after one: " + report(ints, ALL) + " first=" + sum[0]);
        Spliterator.OfLong longs = LongStream.rangeClosed(1, 30).parallel().map(v -> v * v).limit(7).spliterator();
        System.out.println("long page: " + report(longs, ALL));
        Spliterator.OfDouble doubles = DoubleStream.of(1.5, 2.5, 3.5, 4.5).parallel().skip(1).spliterator();
        System.out.println("double page: " + report(doubles, ALL));
        Spliterator.OfInt evens = IntStream.range(0, 40).parallel().filter(i -> i % 2 == 0).limit(6).spliterator();
        System.out.println("even page: " + report(evens, NO_SUBSIZED));
        StringBuilder sb = new StringBuilder();
        evens.forEachRemaining((int i) -> sb.append(i).append(' '));
        System.out.println("even page holds " + sb.toString().trim());
        Spliterator.OfInt codes = "banana".chars().parallel().distinct().spliterator();
        System.out.println("distinct chars: " + report(codes, ALL));
        codes.tryAdvance((int ch) -> System.out.println("first " + (char) ch + " then " + report(codes, ALL)));

        // a page's iterator and its spliterator after the page is read through
        Iterator<Integer> it = hits.parallelStream().skip(18).iterator();
        StringBuilder tail = new StringBuilder();
        it.forEachRemaining(h -> tail.append(h).append(' '));
        System.out.println("tail " + tail.toString().trim());
    }
}
