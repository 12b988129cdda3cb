import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Edges of the primitive streams a numeric job meets: ranges at the ends of int and long, ranges of
// more values than a long counts, splitting of ranges and of concatenations (also in parallel),
// sums and statistics that overflow or meet NaN and infinities, Optional texts and equality,
// array ranges out of bounds.
public class Main {
    static <T> String splits(Spliterator<T> s) {
        Spliterator<T> a = s.trySplit();
        return (a == null ? "null" : a.estimateSize() + "/" + a.characteristics()) + " " + s.estimateSize() + "/" + s.characteristics();
    }
    public static void main(String[] args) {
        Attempt.attempt("rangeClosed max", () -> IntStream.rangeClosed(Integer.MAX_VALUE - 2, Integer.MAX_VALUE).boxed().collect(Collectors.toList()));
        Attempt.attempt("range min", () -> IntStream.range(Integer.MIN_VALUE, Integer.MIN_VALUE + 3).boxed().collect(Collectors.toList()));
        Attempt.attempt("rangeClosed full count", () -> IntStream.rangeClosed(Integer.MIN_VALUE, Integer.MAX_VALUE).spliterator().estimateSize());
        Attempt.attempt("long rangeClosed max", () -> LongStream.rangeClosed(Long.MAX_VALUE - 1, Long.MAX_VALUE).boxed().collect(Collectors.toList()));
        Attempt.attempt("long range huge size", () -> LongStream.range(Long.MIN_VALUE, Long.MAX_VALUE).spliterator().estimateSize());
        Attempt.attempt("long rangeClosed huge", () -> LongStream.rangeClosed(Long.MIN_VALUE, Long.MAX_VALUE).spliterator().estimateSize());
        Attempt.attempt("long rangeClosed huge parallel limit", () -> LongStream.rangeClosed(Long.MIN_VALUE, Long.MAX_VALUE).parallel().limit(3).boxed().collect(Collectors.toList()));
        Attempt.attempt("long range huge split", () -> { Spliterator.OfLong s = LongStream.rangeClosed(Long.MIN_VALUE, Long.MAX_VALUE).spliterator(); Spliterator.OfLong a = s.trySplit(); return a.estimateSize() + " " + s.estimateSize(); });
        Attempt.attempt("range split", () -> { Spliterator.OfInt s = IntStream.range(0, 10).spliterator(); Spliterator.OfInt a = s.trySplit(); Spliterator.OfInt b = s.trySplit(); return a.estimateSize() + " " + s.estimateSize() + " " + b.estimateSize(); });
        Attempt.attempt("rangeClosed split", () -> { Spliterator.OfInt s = IntStream.rangeClosed(0, 10).spliterator(); Spliterator.OfInt a = s.trySplit(); return a.estimateSize() + " " + s.estimateSize() + " " + s.getComparator(); });
        Attempt.attempt("empty ranges", () -> IntStream.range(5, 5).count() + " " + IntStream.range(6, 5).count() + " " + IntStream.rangeClosed(6, 5).count() + " " + LongStream.rangeClosed(1, 0).count());
        Attempt.attempt("range sum overflow", () -> IntStream.rangeClosed(1, 100000).sum() + " " + IntStream.rangeClosed(1, 100000).asLongStream().sum());
        Attempt.attempt("int average big", () -> IntStream.of(Integer.MAX_VALUE, Integer.MAX_VALUE).average().getAsDouble());
        Attempt.attempt("int summary big", () -> IntStream.of(Integer.MAX_VALUE, Integer.MAX_VALUE).summaryStatistics());
        Attempt.attempt("long summary overflow", () -> LongStream.of(Long.MAX_VALUE, 1).summaryStatistics());
        Attempt.attempt("double summary nan", () -> DoubleStream.of(1, Double.NaN, 3).summaryStatistics());
        Attempt.attempt("double summary inf", () -> DoubleStream.of(Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY).summaryStatistics());
        Attempt.attempt("double sum compensation", () -> DoubleStream.of(1e100, 1.0, -1e100).sum() + " " + DoubleStream.generate(() -> 0.1).limit(10).sum() + " " + Stream.of(0.1, 0.2, 0.3).collect(Collectors.summingDouble(d -> d)) + " " + Stream.of(0.1, 0.2, 0.3).mapToDouble(d -> d).average().getAsDouble());
        Attempt.attempt("double sum inf", () -> DoubleStream.of(Double.POSITIVE_INFINITY, 1).sum() + " " + DoubleStream.of(Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY).sum() + " " + DoubleStream.of(Double.MAX_VALUE, Double.MAX_VALUE).sum());
        Attempt.attempt("double summary sum", () -> { DoubleSummaryStatistics d = new DoubleSummaryStatistics(); d.accept(1e100); d.accept(1); d.accept(-1e100); return d.getSum() + " " + d.getAverage(); });
        Attempt.attempt("averagingDouble compensated", () -> Stream.of(1e100, 1.0, -1e100).collect(Collectors.averagingDouble(d -> d)));
        Attempt.attempt("max min double", () -> DoubleStream.of(-0.0, 0.0).max().getAsDouble() + " " + DoubleStream.of(0.0, -0.0).min().getAsDouble() + " " + DoubleStream.of(1, Double.NaN).max().getAsDouble() + " " + DoubleStream.of(Double.NaN, 1).min().getAsDouble());
        Attempt.attempt("double sorted", () -> Arrays.toString(DoubleStream.of(3, Double.NaN, -0.0, 0.0, Double.NEGATIVE_INFINITY).sorted().toArray()));
        Attempt.attempt("distinct doubles", () -> Arrays.toString(DoubleStream.of(0.0, -0.0, Double.NaN, Double.NaN, 1).distinct().toArray()));
        Attempt.attempt("iterate limit 0", () -> IntStream.iterate(0, i -> i + 1).limit(0).count() + " " + Stream.iterate("x", s -> { throw new IllegalStateException("not called"); }).limit(1).collect(Collectors.toList()));
        Attempt.attempt("iterate seed only", () -> Stream.iterate("x", s -> { throw new IllegalStateException("called"); }).findFirst().get());
        Attempt.attempt("iterate second", () -> Stream.iterate("x", s -> { throw new IllegalStateException("called for " + s); }).limit(2).collect(Collectors.toList()));
        Attempt.attempt("asDoubleStream", () -> Arrays.toString(IntStream.of(1, 2).asDoubleStream().toArray()) + " " + Arrays.toString(LongStream.of(Long.MAX_VALUE).asDoubleStream().toArray()) + " " + Arrays.toString(IntStream.of(-1).asLongStream().toArray()));
        Attempt.attempt("mapToObj chars", () -> "abc".chars().mapToObj(c -> (char) c).map(String::valueOf).collect(Collectors.joining("-")));
        Attempt.attempt("Arrays.stream bad range", () -> Arrays.stream(new int[3], 2, 1));
        Attempt.attempt("Arrays.stream out of range", () -> Arrays.stream(new int[3], 0, 4));
        Attempt.attempt("Arrays.stream negative", () -> Arrays.stream(new String[3], -1, 2));
        Attempt.attempt("Arrays.spliterator bad", () -> Arrays.spliterator(new long[2], 1, 0));
        Attempt.attempt("Spliterators.spliterator bad", () -> Spliterators.spliterator(new Object[2], 3, 4, 0));
        Attempt.attempt("boxed sorted nat", () -> IntStream.of(3, 1, 2).boxed().sorted(Comparator.reverseOrder()).collect(Collectors.toList()));
        Attempt.attempt("long iterate overflow", () -> LongStream.iterate(Long.MAX_VALUE, x -> x + 1).limit(2).boxed().collect(Collectors.toList()));
        Attempt.attempt("IntStream.concat", () -> IntStream.concat(IntStream.range(0, 2), IntStream.of(9)).boxed().collect(Collectors.toList()) + " " + IntStream.concat(IntStream.range(0, 2), IntStream.of(9)).spliterator().getExactSizeIfKnown());
        Attempt.attempt("concat sizes overflow", () -> LongStream.concat(LongStream.range(0, Long.MAX_VALUE), LongStream.range(0, Long.MAX_VALUE)).spliterator().estimateSize());
        Attempt.attempt("Stream.concat characteristics", () -> Stream.concat(Stream.of(1), Stream.of(2)).spliterator().characteristics() + " " + Stream.concat(new TreeSet<>(Arrays.asList(1)).stream(), new TreeSet<>(Arrays.asList(2)).stream()).spliterator().characteristics() + " " + Stream.concat(new HashSet<>(Arrays.asList(1)).stream(), Stream.of(2)).spliterator().characteristics());
        Attempt.attempt("empty stream spliterator", () -> Stream.empty().spliterator().characteristics() + " " + IntStream.empty().spliterator().characteristics() + " " + Stream.of(1).spliterator().characteristics() + " " + IntStream.of(1).spliterator().characteristics() + " " + Stream.generate(() -> 1).spliterator().characteristics() + " " + Stream.iterate(1, x -> x).spliterator().characteristics());
        Attempt.attempt("OptionalX texts", () -> Optional.empty() + " " + Optional.of(1) + " " + OptionalInt.of(2) + " " + OptionalInt.empty() + " " + OptionalLong.of(3) + " " + OptionalDouble.of(0.5) + " " + OptionalDouble.empty() + " " + OptionalLong.empty());
        Attempt.attempt("OptionalX equality", () -> Optional.of("a").equals(Optional.of("a")) + " " + Optional.empty().hashCode() + " " + Optional.of("a").hashCode() + " " + OptionalInt.of(7).hashCode() + " " + OptionalDouble.of(1.5).hashCode() + " " + OptionalLong.of(1L << 40).hashCode() + " " + OptionalDouble.of(Double.NaN).equals(OptionalDouble.of(Double.NaN)) + " " + OptionalDouble.of(0.0).equals(OptionalDouble.of(-0.0)));
        Attempt.attempt("Optional ops", () -> Optional.of(5).filter(x -> x > 9).isPresent() + " " + Optional.ofNullable(null).map(Object::toString).orElse("dflt") + " " + Optional.of("v").map(v -> null).isPresent() + " " + Optional.of(1).flatMap(x -> Optional.empty()).orElseGet(() -> 42));
        Attempt.attempt("Optional flatMap null", () -> Optional.of(1).flatMap(x -> null));
        Attempt.attempt("Optional ifPresent", () -> { StringBuilder sb = new StringBuilder(); Optional.of("x").ifPresent(sb::append); Optional.empty().ifPresent(sb::append); OptionalInt.of(3).ifPresent(sb::append); OptionalDouble.empty().ifPresent(sb::append); return sb; });
        Attempt.attempt("summaryStatistics combine", () -> { IntSummaryStatistics a = IntStream.of(1, 2).summaryStatistics(); a.combine(IntStream.of(10).summaryStatistics()); a.combine(new IntSummaryStatistics()); return a; });
        Attempt.attempt("empty summaries", () -> new IntSummaryStatistics() + " | " + new LongSummaryStatistics() + " | " + new DoubleSummaryStatistics());
        Attempt.attempt("summarizingLong", () -> Stream.of("a", "bb", "ccc").collect(Collectors.summarizingLong(String::length)) + " " + Stream.of("a").collect(Collectors.averagingLong(s -> Long.MAX_VALUE)));
        Attempt.attempt("averagingInt overflow", () -> Stream.of(Integer.MAX_VALUE, Integer.MAX_VALUE).collect(Collectors.averagingInt(x -> x)) + " " + Stream.of(Integer.MAX_VALUE, Integer.MAX_VALUE).collect(Collectors.summingInt(x -> x)) + " " + Stream.<Integer>empty().collect(Collectors.averagingInt(x -> x)));
        Attempt.attempt("concat split", () -> splits(Stream.concat(Stream.of(1, 2, 3), Stream.of(4, 5)).spliterator()));
        Attempt.attempt("concat split then", () -> { Spliterator<Integer> s = Stream.concat(Stream.of(1, 2, 3), Stream.of(4, 5)).spliterator(); Spliterator<Integer> a = s.trySplit(); Spliterator<Integer> b = s.trySplit(); StringBuilder sb = new StringBuilder(); a.forEachRemaining(sb::append); sb.append('|'); if (b != null) b.forEachRemaining(sb::append); sb.append('|'); s.forEachRemaining(sb::append); return sb; });
        Attempt.attempt("int concat split", () -> { Spliterator.OfInt s = IntStream.concat(IntStream.range(0, 4), IntStream.range(10, 12)).spliterator(); Spliterator.OfInt a = s.trySplit(); StringBuilder sb = new StringBuilder(); a.forEachRemaining((IntConsumer) sb::append); sb.append('|'); s.forEachRemaining((IntConsumer) sb::append); return sb; });
        Attempt.attempt("concat sorted sets", () -> { Spliterator<Integer> s = Stream.concat(new TreeSet<>(Arrays.asList(1, 2)).stream(), new TreeSet<>(Arrays.asList(5, 6)).stream()).spliterator(); s.trySplit(); return s.characteristics() + " " + s.getComparator(); });
        Attempt.attempt("concat comparator before split", () -> Stream.concat(Stream.of(1), Stream.of(2)).spliterator().getComparator());
        Attempt.attempt("parallel concat", () -> Stream.concat(IntStream.range(0, 500).boxed(), IntStream.range(500, 1000).boxed()).parallel().filter(i -> i % 100 == 0).collect(Collectors.toList()));
        Attempt.attempt("parallel concat sum", () -> LongStream.concat(LongStream.range(0, 1000), LongStream.rangeClosed(1, 10)).parallel().sum() + " " + IntStream.concat(IntStream.empty(), IntStream.of(3)).parallel().boxed().collect(Collectors.toList()));
        Attempt.attempt("nested concat parallel", () -> Stream.of("a", "b", "c", "d").map(Stream::of).reduce(Stream::concat).get().parallel().collect(Collectors.joining()));
        Attempt.attempt("concat limit skip", () -> Stream.concat(Stream.of(1, 2, 3), Stream.of(4, 5, 6)).parallel().skip(2).limit(3).collect(Collectors.toList()));
        Attempt.attempt("long rangeClosed max span findFirst", () -> LongStream.rangeClosed(Long.MIN_VALUE + 1, Long.MAX_VALUE).findFirst().getAsLong() + " " + LongStream.range(-5, Long.MAX_VALUE).skip(3).findFirst().getAsLong() + " " + LongStream.range(Long.MIN_VALUE, Long.MAX_VALUE).spliterator().hasCharacteristics(Spliterator.SIZED) + " " + LongStream.range(0, Long.MAX_VALUE).spliterator().hasCharacteristics(Spliterator.SIZED));
        Attempt.attempt("long rangeClosed tail", () -> { Spliterator.OfLong s = LongStream.rangeClosed(Long.MAX_VALUE - 2, Long.MAX_VALUE).spliterator(); StringBuilder sb = new StringBuilder(); s.forEachRemaining((LongConsumer) x -> sb.append(x - Long.MAX_VALUE).append(' ')); return sb + "" + s.estimateSize(); });
    }
}
