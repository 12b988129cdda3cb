import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Streams of boxed elements whose source is a primitive iterator or spliterator: the source sees a
 * pipeline stage that may also be a primitive consumer and must still deliver boxed elements.
 */
public class Main {
    /** A source of boxed ints written the way the library's own primitive spliterators are. */
    static final class Countdown implements Spliterator<Integer> {
        int next;
        Countdown(int from) { next = from; }
        public boolean tryAdvance(Consumer<? super Integer> action) {
            if (next <= 0) return false;
            if (action instanceof IntConsumer) ((IntConsumer) action).accept(next--);
            else action.accept(next--);
            return true;
        }
        public Spliterator<Integer> trySplit() { return null; }
        public long estimateSize() { return next; }
        public int characteristics() { return ORDERED | SIZED; }
    }

    static String run(String what, Supplier<Stream<?>> stream) {
        try {
            return what + ": " + stream.get().map(String::valueOf).collect(Collectors.joining(","));
        } catch (RuntimeException e) {
            return what + ": " + e;
        }
    }

    public static void main(String[] args) {
        Iterable<Integer> squares = () -> IntStream.range(0, 6).map(i -> i * i).iterator();
        Iterable<Long> powers = () -> LongStream.iterate(1, x -> x * 10).limit(4).iterator();
        Iterable<Double> halves = () -> DoubleStream.of(0.5, 1.5, 2.5).iterator();
        List<String> lines = new ArrayList<>();
        for (boolean parallel : new boolean[] {false, true}) {
            String p = parallel ? " parallel" : "";
            lines.add(run("iterable of ints" + p, () -> StreamSupport.stream(squares.spliterator(), parallel)));
            lines.add(run("iterable of longs" + p, () -> StreamSupport.stream(powers.spliterator(), parallel).map(x -> x + 1)));
            lines.add(run("iterable of doubles" + p, () -> StreamSupport.stream(halves.spliterator(), parallel).filter(d -> d > 1)));
            lines.add(run("int spliterator" + p, () -> StreamSupport.stream(IntStream.rangeClosed(1, 5).spliterator(), parallel)
                    .map(i -> i * 3)));
            lines.add(run("array spliterator" + p, () -> StreamSupport.stream(Spliterators.spliterator(new long[] {7, 8, 9}, 0), parallel)
                    .sorted(Comparator.reverseOrder())));
            lines.add(run("double array" + p, () -> StreamSupport.stream(Arrays.spliterator(new double[] {1, 2, 3, 4}, 1, 3), parallel)));
            lines.add(run("primitive iterator" + p, () -> StreamSupport.stream(
                    Spliterators.spliteratorUnknownSize(IntStream.of(4, 2, 4).iterator(), Spliterator.ORDERED), parallel).distinct()));
            lines.add(run("flatMap" + p, () -> Stream.of(2, 3).parallel().flatMap(n -> StreamSupport.stream(
                    IntStream.range(0, n).spliterator(), parallel))));
            lines.add(run("countdown" + p, () -> StreamSupport.stream(new Countdown(5), parallel).map(i -> i * i)));
        }
        lines.forEach(System.out::println);

        // short-circuiting stages pull one element at a time through tryAdvance
        System.out.println("first " + StreamSupport.stream(IntStream.range(10, 20).spliterator(), false).skip(2).findFirst().get()
                + " limit " + StreamSupport.stream(squares.spliterator(), false).limit(3).collect(Collectors.toList())
                + " anyMatch " + StreamSupport.stream(new Countdown(9), false).anyMatch(i -> i == 4)
                + " iterator " + toList(StreamSupport.stream(LongStream.of(5, 6).spliterator(), false).iterator()));
        Integer boxed = StreamSupport.stream(IntStream.of(127).spliterator(), false).findAny().get();
        System.out.println("cached box " + (boxed == Integer.valueOf(127)) + " " + boxed.getClass().getSimpleName());
        Spliterator<Integer> sp = StreamSupport.stream(IntStream.range(0, 4).spliterator(), false).spliterator();
        List<Integer> pulled = new ArrayList<>();
        sp.tryAdvance(pulled::add);
        sp.forEachRemaining(pulled::add);
        System.out.println("pulled " + pulled);
        System.out.println("sum " + StreamSupport.stream(IntStream.range(0, 1000).spliterator(), true).mapToInt(Integer::intValue).sum()
                + " count " + StreamSupport.stream(DoubleStream.generate(() -> 1).limit(50).spliterator(), true).count()
                + " reduce " + StreamSupport.stream(LongStream.rangeClosed(1, 20).spliterator(), true).reduce(1L, (a, b) -> a * b));
    }

    static <T> List<T> toList(Iterator<T> it) {
        List<T> out = new ArrayList<>();
        it.forEachRemaining(out::add);
        return out;
    }
}
