// Stream corners a user meets: Kahan sums meeting infinities, toArray with a wrong generator, bad
// limits and skips, nulls through distinct/sorted/findFirst/reduce, ranges at the ends of int and
// long, surrogates in chars/codePoints, seeded Random streams, bad array ranges, iterators and
// spliterators of streams. It carries expected.out: Java 8's toMap names the first value of a
// duplicate key, its count() runs the pipeline (sorting objects that are not comparable fails where
// later versions only count), its Random.ints with a power-of-two range gives nextInt's values
// (later versions give others), and the NullPointerException and cast texts are the VM's.
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    static void attempt(String what, Supplier<Object> s) {
        try { System.out.println(what + ": " + s.get()); }
        catch (RuntimeException e) { System.out.println(what + ": " + e.getClass().getName() + ": " + e.getMessage()); }
    }
    public static void main(String[] args) {
        attempt("sum inf inf", () -> DoubleStream.of(Double.POSITIVE_INFINITY, Double.POSITIVE_INFINITY).sum());
        attempt("sum big", () -> DoubleStream.of(1e308, 1e308, -1e308).sum());
        attempt("sum -inf", () -> DoubleStream.of(Double.NEGATIVE_INFINITY, -1).sum());
        attempt("avg inf", () -> DoubleStream.of(Double.POSITIVE_INFINITY, 1).average());
        attempt("summing inf", () -> Stream.of(Double.POSITIVE_INFINITY, Double.POSITIVE_INFINITY).collect(Collectors.summingDouble(x -> x)));
        attempt("averaging inf", () -> Stream.of(Double.MAX_VALUE, Double.MAX_VALUE).collect(Collectors.averagingDouble(x -> x)));
        attempt("stats inf", () -> DoubleStream.of(Double.MAX_VALUE, Double.MAX_VALUE).summaryStatistics().getSum());
        attempt("stats combine", () -> { DoubleSummaryStatistics a = DoubleStream.of(1e16, 1).summaryStatistics(); a.combine(DoubleStream.of(1, 1).summaryStatistics()); return a.getSum(); });
        attempt("toMap dup", () -> Stream.of("a", "bb", "c").collect(Collectors.toMap(String::length, s -> s)));
        attempt("joining null", () -> Stream.of("a", null, "b").collect(Collectors.joining(",")));
        attempt("flatMap null", () -> Stream.of(1, 2).flatMap(x -> x == 1 ? null : Stream.of(x, x)).collect(Collectors.toList()));
        attempt("flatMapToInt null", () -> Arrays.toString(Stream.of(1, 2).flatMapToInt(x -> x == 1 ? null : IntStream.of(x)).toArray()));
        attempt("sorted non comparable", () -> Stream.of(new Object(), new Object()).sorted().count());
        attempt("sorted one non comparable", () -> Stream.of(new Object()).sorted().count());
        attempt("toArray wrong", () -> Stream.of("a", "b").toArray(Integer[]::new));
        attempt("toArray short", () -> Stream.of("a", "b").toArray(n -> new String[1]).length);
        attempt("toArray long", () -> Stream.of("a", "b").toArray(n -> new String[5]).length);
        attempt("limit neg", () -> Stream.of(1).limit(-1));
        attempt("skip neg", () -> Stream.of(1).skip(-1));
        attempt("skip huge", () -> Stream.of(1, 2).skip(Long.MAX_VALUE).count());
        attempt("limit 0 generate", () -> Stream.generate(() -> { throw new IllegalStateException("called"); }).limit(0).count());
        attempt("distinct order", () -> Stream.of(3, 1, 3, 2, 1).distinct().collect(Collectors.toList()));
        attempt("distinct null", () -> Stream.of("a", null, "a", null).distinct().collect(Collectors.toList()));
        attempt("sorted null", () -> Stream.of("b", null).sorted().collect(Collectors.toList()));
        attempt("max null", () -> Stream.of("b", null).max(Comparator.nullsFirst(Comparator.naturalOrder())));
        attempt("findFirst null", () -> Stream.of((String) null, "a").findFirst());
        attempt("min empty reduce", () -> Stream.<Integer>empty().reduce(Integer::min));
        attempt("reduce null result", () -> Stream.of(1, 2).reduce((a, b) -> null));
        attempt("map null fn", () -> Stream.of(1).map(null));
        attempt("concat", () -> Stream.concat(Stream.of(1), Stream.of(2, 3)).collect(Collectors.toList()));
        attempt("concat ints", () -> Arrays.toString(IntStream.concat(IntStream.range(0, 2), IntStream.rangeClosed(5, 6)).toArray()));
        attempt("iterate overflow", () -> Arrays.toString(IntStream.iterate(Integer.MAX_VALUE - 1, x -> x + 1).limit(3).toArray()));
        attempt("rangeClosed full limit", () -> Arrays.toString(IntStream.rangeClosed(Integer.MIN_VALUE, Integer.MAX_VALUE).limit(2).toArray()));
        attempt("rangeClosed full skip", () -> Arrays.toString(IntStream.rangeClosed(Integer.MAX_VALUE - 1, Integer.MAX_VALUE).skip(1).toArray()));
        attempt("long rangeClosed full", () -> Arrays.toString(LongStream.rangeClosed(Long.MIN_VALUE, Long.MAX_VALUE).limit(2).toArray()));
        attempt("rangeClosed empty", () -> IntStream.rangeClosed(1, 0).count() + " " + LongStream.rangeClosed(Long.MAX_VALUE, Long.MAX_VALUE - 1).count());
        attempt("range sum", () -> LongStream.rangeClosed(1, 100000).sum());
        attempt("average overflow", () -> IntStream.of(Integer.MAX_VALUE, Integer.MAX_VALUE).average());
        attempt("long sum overflow", () -> LongStream.of(Long.MAX_VALUE, 1).sum());
        attempt("boxed distinct doubles", () -> Stream.of(0.0, -0.0, Double.NaN, 0.0 / 0.0).distinct().collect(Collectors.toList()));
        attempt("sorted longs", () -> Arrays.toString(LongStream.of(3, Long.MIN_VALUE, -1, Long.MAX_VALUE).sorted().toArray()));
        attempt("double sorted dup", () -> Arrays.toString(DoubleStream.of(Double.NaN, -0.0, Double.MIN_VALUE, -Double.MIN_VALUE, 0.0).sorted().distinct().toArray()));
        attempt("chars surrogate", () -> "a\uD800b".codePoints().count() + " " + "\uDC00\uD800".codePoints().count() + " " + "\uD83D\uDE00".chars().boxed().collect(Collectors.toList()));
        attempt("chars builder", () -> new StringBuilder("xyz").chars().map(c -> c - 'x').sum() + " " + new StringBuilder("\uD83D\uDE00!").codePoints().count());
        attempt("ints seed", () -> new Random(42).ints(3).boxed().collect(Collectors.toList()));
        attempt("ints range seed", () -> new Random(42).ints(4, Integer.MIN_VALUE, Integer.MAX_VALUE).boxed().collect(Collectors.toList()));
        attempt("longs range seed", () -> new Random(42).longs(3, 0, 1000).boxed().collect(Collectors.toList()));
        attempt("longs big range", () -> new Random(42).longs(3, Long.MIN_VALUE, Long.MAX_VALUE).boxed().collect(Collectors.toList()));
        attempt("doubles range", () -> new Random(42).doubles(2, 5, 6).boxed().collect(Collectors.toList()));
        attempt("doubles bad", () -> new Random(42).doubles(2, 6, 5));
        attempt("doubles nan", () -> new Random(42).doubles(2, 0, Double.NaN));
        attempt("ints power of two", () -> new Random(5).ints(4, 0, 16).boxed().collect(Collectors.toList()) + " " + new Random(5).ints(0, 16).limit(2).boxed().collect(Collectors.toList()));
        attempt("nextInt power of two", () -> { Random q = new Random(5); return q.nextInt(16) + " " + q.nextInt(16); });
        attempt("ints infinite limit", () -> new Random(1).ints(0, 3).limit(6).boxed().collect(Collectors.toList()));
        attempt("toList iterate mutable", () -> { List<Integer> l = Stream.of(1).collect(Collectors.toList()); l.add(2); return l; });
        attempt("stream of array null", () -> Arrays.stream((int[]) null));
        attempt("Arrays.stream range", () -> Arrays.toString(Arrays.stream(new long[] {1, 2, 3, 4}, 1, 3).toArray()) + " " + Arrays.stream(new double[] {1, 2}, 2, 2).count());
        attempt("Arrays.stream bad", () -> Arrays.stream(new double[2], 0, 3));
        attempt("Arrays.stream neg", () -> Arrays.stream(new Object[2], -2, 1));
        attempt("Arrays spliterator bad", () -> Arrays.spliterator(new int[2], 1, 0));
        attempt("Stream.of empty array", () -> Stream.of(new String[0]).count());
        attempt("Stream.of list", () -> Stream.of(Arrays.asList(1, 2)).count());
        attempt("groupingBy TreeMap downstream", () -> Stream.of("aa", "b", "cc", "d").collect(Collectors.groupingBy(String::length, TreeMap::new, Collectors.collectingAndThen(Collectors.toList(), l -> l.size()))));
        attempt("partitioning mapping", () -> Stream.of(1, 2, 3, 4).collect(Collectors.partitioningBy(x -> x % 2 == 0, Collectors.mapping(x -> x * 10, Collectors.toSet()))));
        attempt("summarizing empty avg", () -> Stream.<String>empty().collect(Collectors.summarizingDouble(String::length)).getAverage());
        attempt("joining sb", () -> Stream.of("a", "b").collect(StringBuilder::new, StringBuilder::append, StringBuilder::append).toString());
        attempt("collect 3-arg list", () -> Stream.of(3, 1).collect(ArrayList::new, ArrayList::add, ArrayList::addAll));
        attempt("IntStream collect", () -> IntStream.range(0, 4).collect(StringBuilder::new, (sb, i) -> sb.append(i), StringBuilder::append));
        attempt("iterator of stream", () -> { Iterator<Integer> it = Stream.of(1, 2).iterator(); it.next(); it.next(); return it.hasNext(); });
        attempt("iterator exhausted", () -> { Iterator<Integer> it = Stream.of(1).iterator(); it.next(); return it.next(); });
        attempt("prim iterator exhausted", () -> { PrimitiveIterator.OfInt it = IntStream.empty().iterator(); return it.nextInt(); });
        attempt("spliterator stream", () -> { Spliterator<Integer> sp = Stream.of(1, 2, 3).spliterator(); StringBuilder sb = new StringBuilder(); sp.tryAdvance(sb::append); sp.forEachRemaining(sb::append); return sb + " " + sp.tryAdvance(x -> {}); });
    }
}
