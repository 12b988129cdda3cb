import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Stream shapes a reactive-style pipeline produces: infinite parallel sources cut by limit and
 * skip with peek in between, concatenations of parallel and sequential streams, and collectors made
 * with Collector.of whose characteristics decide how a parallel run uses them.
 */
public class Main {
    /** A collector that records how it was used: how many containers and combines it saw. */
    static final class Recorder {
        final AtomicInteger containers = new AtomicInteger();
        final AtomicInteger finishes = new AtomicInteger();
        final AtomicInteger combines = new AtomicInteger();
    }

    static <T> Collector<T, List<T>, List<T>> listing(Recorder r, Collector.Characteristics... cs) {
        return Collector.of(() -> { r.containers.incrementAndGet(); return new ArrayList<>(); },
                List::add,
                (a, b) -> { r.combines.incrementAndGet(); a.addAll(b); return a; },
                a -> { r.finishes.incrementAndGet(); return a; },
                cs);
    }

    public static void main(String[] args) {
        // Infinite parallel streams cut by limit/skip.
        List<Integer> evens = Stream.iterate(0, x -> x + 1).parallel().filter(x -> x % 2 == 0).limit(10)
                .collect(Collectors.toList());
        System.out.println("evens " + evens);
        System.out.println("skip/limit " + IntStream.iterate(1, x -> x + 1).parallel().limit(11).skip(5).boxed()
                .collect(Collectors.toList()));
        System.out.println("limit/skip " + IntStream.iterate(1, x -> x + 1).parallel().limit(20).skip(15).sum());
        Set<Integer> peeked = ConcurrentHashMap.newKeySet();
        List<Integer> cut = Stream.iterate(1, x -> x * 2).parallel().peek(peeked::add).limit(8).collect(Collectors.toList());
        System.out.println("cut " + cut + " peeked all " + peeked.containsAll(cut));
        AtomicLong gen = new AtomicLong();
        long distinct = LongStream.generate(gen::incrementAndGet).parallel().limit(1000).distinct().count();
        System.out.println("generated distinct " + distinct);
        System.out.println("unordered limit count " + Stream.generate(() -> "x").parallel().unordered().limit(50).count());
        System.out.println("sorted limit " + IntStream.iterate(100, x -> x - 3).parallel().limit(12).sorted().skip(2).limit(4)
                .boxed().collect(Collectors.toList()));
        System.out.println("anyMatch infinite " + IntStream.iterate(0, x -> x + 7).parallel().anyMatch(x -> x > 1000));
        System.out.println("findFirst infinite " + Stream.iterate(1, x -> x + 1).parallel().filter(x -> x % 97 == 0).findFirst().get());
        System.out.println("limit 0 " + Stream.iterate(1, x -> x + 1).parallel().limit(0).count());
        System.out.println("skip past end " + IntStream.range(0, 5).parallel().skip(9).count());
        System.out.println("flatMap limit " + Stream.iterate(1, x -> x + 1).parallel()
                .flatMap(x -> Stream.of(x, -x)).limit(7).collect(Collectors.toList()));

        // Concatenations.
        Stream<Integer> par = IntStream.range(0, 5).boxed().parallel();
        Stream<Integer> seq = IntStream.range(5, 10).boxed();
        Stream<Integer> both = Stream.concat(par, seq);
        System.out.println("concat parallel+sequential isParallel " + both.isParallel());
        System.out.println("  " + both.map(x -> x * 10).collect(Collectors.toList()));
        Stream<Integer> both2 = Stream.concat(IntStream.range(0, 3).boxed(), IntStream.range(3, 6).boxed().parallel());
        System.out.println("concat sequential+parallel isParallel " + both2.isParallel() + " " + both2.collect(Collectors.toList()));
        Stream<Integer> both3 = Stream.concat(IntStream.range(0, 3).boxed(), IntStream.range(3, 6).boxed());
        System.out.println("concat sequential+sequential isParallel " + both3.isParallel());
        IntStream ic = IntStream.concat(IntStream.range(0, 4).parallel(), IntStream.of(9, 8));
        System.out.println("IntStream.concat " + ic.isParallel() + " " + Arrays.toString(ic.toArray()));
        List<String> closed = new ArrayList<>();
        Stream<String> a = Stream.of("a", "b").onClose(() -> closed.add("first"));
        Stream<String> b = Stream.of("c").parallel().onClose(() -> closed.add("second"));
        try (Stream<String> ab = Stream.concat(a, b).onClose(() -> closed.add("outer"))) {
            System.out.println("concat " + ab.collect(Collectors.joining()));
        }
        System.out.println("closed " + closed);
        Stream<Integer> nested = Stream.of(Stream.of(1, 2), Stream.of(3).parallel(), Stream.<Integer>empty(), Stream.of(4, 5))
                .reduce(Stream::concat).get();
        System.out.println("reduced concat " + nested.isParallel() + " " + nested.collect(Collectors.toList()));
        Stream<Integer> inf = Stream.concat(Stream.of(-1, -2), Stream.iterate(1, x -> x + 1)).parallel();
        System.out.println("concat infinite " + inf.limit(6).collect(Collectors.toList()));
        Spliterator<Integer> cs = Stream.concat(Stream.of(1, 2, 3), Stream.of(4, 5)).spliterator();
        System.out.println("concat spliterator size " + cs.estimateSize() + " sized " + cs.hasCharacteristics(Spliterator.SIZED)
                + " ordered " + cs.hasCharacteristics(Spliterator.ORDERED));
        Spliterator<Integer> first = cs.trySplit();
        List<Integer> fl = new ArrayList<>();
        first.forEachRemaining(fl::add);
        List<Integer> rl = new ArrayList<>();
        cs.forEachRemaining(rl::add);
        System.out.println("concat split " + fl + " " + rl);
        Spliterator<Integer> cs2 = Stream.concat(Stream.of(1, 2, 3), Stream.of(4, 5).filter(x -> true)).spliterator();
        System.out.println("concat with filtered size known " + cs2.hasCharacteristics(Spliterator.SIZED) + " exact " + cs2.getExactSizeIfKnown());
        Spliterator<Integer> cs3 = Stream.concat(Stream.of(1, 2, 3).sorted(), Stream.of(4, 5).sorted()).spliterator();
        System.out.println("concat of sorted sorted " + cs3.hasCharacteristics(Spliterator.SORTED)
                + " distinct " + Stream.concat(Stream.of(1).distinct(), Stream.of(1).distinct()).spliterator().hasCharacteristics(Spliterator.DISTINCT));

        // Collector.of with characteristics, sequential and parallel.
        List<Integer> data = IntStream.range(0, 2000).boxed().collect(Collectors.toList());
        for (boolean parallel : new boolean[] {false, true}) {
            Recorder plain = new Recorder();
            List<Integer> r1 = (parallel ? data.parallelStream() : data.stream()).collect(listing(plain));
            System.out.println("plain parallel=" + parallel + " equal " + r1.equals(data) + " finishes " + plain.finishes
                    + " combines>0 " + (plain.combines.get() > 0) + " containers==combines+1 "
                    + (plain.containers.get() == plain.combines.get() + 1));
            Recorder ident = new Recorder();
            List<Integer> r2 = (parallel ? data.parallelStream() : data.stream())
                    .collect(listing(ident, Collector.Characteristics.IDENTITY_FINISH));
            System.out.println("identity parallel=" + parallel + " equal " + r2.equals(data) + " finishes " + ident.finishes);
            Recorder unordered = new Recorder();
            List<Integer> r3 = (parallel ? data.parallelStream() : data.stream())
                    .collect(listing(unordered, Collector.Characteristics.UNORDERED));
            Collections.sort(r3);
            System.out.println("unordered parallel=" + parallel + " sorted equal " + r3.equals(data));
            Recorder conc = new Recorder();
            Collector<Integer, Set<Integer>, Set<Integer>> concurrent = Collector.of(
                    () -> { conc.containers.incrementAndGet(); return ConcurrentHashMap.newKeySet(); },
                    Set::add,
                    (x, y) -> { conc.combines.incrementAndGet(); x.addAll(y); return x; },
                    Collector.Characteristics.CONCURRENT, Collector.Characteristics.UNORDERED,
                    Collector.Characteristics.IDENTITY_FINISH);
            Set<Integer> r4 = (parallel ? data.parallelStream() : data.stream()).collect(concurrent);
            System.out.println("concurrent unordered parallel=" + parallel + " size " + r4.size() + " containers "
                    + conc.containers + " combines " + conc.combines);
            Recorder concOrdered = new Recorder();
            Collector<Integer, Set<Integer>, Set<Integer>> concurrentOrdered = Collector.of(
                    () -> { concOrdered.containers.incrementAndGet(); return ConcurrentHashMap.newKeySet(); },
                    Set::add,
                    (x, y) -> { concOrdered.combines.incrementAndGet(); x.addAll(y); return x; },
                    Collector.Characteristics.CONCURRENT, Collector.Characteristics.IDENTITY_FINISH);
            Set<Integer> r5 = (parallel ? data.parallelStream() : data.stream()).collect(concurrentOrdered);
            Set<Integer> r6 = (parallel ? data.parallelStream() : data.stream()).unordered().collect(concurrentOrdered);
            System.out.println("concurrent ordered parallel=" + parallel + " sizes " + r5.size() + " " + r6.size()
                    + " one container for unordered run " + (concOrdered.containers.get() == (parallel ? 1 + concOrdered.combines.get() + 1 : 2)));
            Recorder hashSetConc = new Recorder();
            Set<Integer> r7 = (parallel ? new HashSet<>(data).parallelStream() : new HashSet<>(data).stream()).collect(Collector.of(
                    () -> { hashSetConc.containers.incrementAndGet(); return ConcurrentHashMap.<Integer>newKeySet(); },
                    Set::add, (x, y) -> { hashSetConc.combines.incrementAndGet(); x.addAll(y); return x; },
                    Collector.Characteristics.CONCURRENT));
            System.out.println("concurrent over unordered source parallel=" + parallel + " size " + r7.size()
                    + " containers " + hashSetConc.containers + " combines " + hashSetConc.combines);
        }
        Collector<Object, ?, ?> c = Collector.of(ArrayList::new, List::add, (x, y) -> x, Collector.Characteristics.CONCURRENT);
        System.out.println(new TreeSet<>(c.characteristics()));
        Collector<Object, List<Object>, Integer> c2 = Collector.of(ArrayList::new, List::add, (x, y) -> x, List::size,
                Collector.Characteristics.IDENTITY_FINISH, Collector.Characteristics.UNORDERED);
        System.out.println(new TreeSet<>(c2.characteristics()));
        try {
            c2.characteristics().add(Collector.Characteristics.CONCURRENT);
        } catch (UnsupportedOperationException e) {
            System.out.println("characteristics unmodifiable");
        }
        System.out.println(new TreeSet<>(Collectors.toSet().characteristics()) + " " + new TreeSet<>(Collectors.toList().characteristics())
                + " " + new TreeSet<>(Collectors.groupingByConcurrent(x -> x).characteristics())
                + " " + new TreeSet<>(Collectors.toConcurrentMap(x -> x, x -> x).characteristics())
                + " " + new TreeSet<>(Collectors.joining().characteristics())
                + " " + new TreeSet<>(Collectors.counting().characteristics())
                + " " + new TreeSet<>(Collectors.partitioningBy(x -> true).characteristics())
                + " " + new TreeSet<>(Collectors.groupingBy(x -> x).characteristics())
                + " " + new TreeSet<>(Collectors.groupingBy(x -> x, Collectors.counting()).characteristics())
                + " " + new TreeSet<>(Collectors.groupingByConcurrent(x -> x, Collectors.toSet()).characteristics())
                + " " + new TreeSet<>(Collectors.mapping(x -> x, Collectors.toSet()).characteristics())
                + " " + new TreeSet<>(Collectors.collectingAndThen(Collectors.toSet(), x -> x).characteristics()));
        try {
            Collector.of(ArrayList::new, List::add, (x, y) -> x, (Collector.Characteristics[]) null);
        } catch (NullPointerException e) {
            System.out.println("null characteristics NPE");
        }
    }
}
