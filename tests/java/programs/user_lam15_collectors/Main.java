// Collectors in depth and primitive streams, with Java 8's results where later versions changed them
// (so this program carries expected.out): toConcurrentMap's duplicate key text names the first value
// ("Duplicate key 1"), and count() runs the pipeline, so peek and map see every element.
import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    static void attempt(String what, Supplier<Object> s) {
        try { System.out.println(what + ": " + s.get()); }
        catch (RuntimeException e) { System.out.println(what + ": " + e.getClass().getName() + ": " + e.getMessage()); }
    }
    public static void main(String[] args) {
        attempt("toMap merge", () -> Stream.of("a", "bb", "cc", "d").collect(Collectors.toMap(String::length, s -> s, (x, y) -> x + "+" + y, TreeMap::new)));
        attempt("toMap linked", () -> Stream.of("z", "y", "x").collect(Collectors.toMap(s -> s, String::hashCode, Integer::sum, LinkedHashMap::new)));
        attempt("toMap null value", () -> Stream.of("a").collect(Collectors.toMap(s -> s, s -> null)));
        attempt("groupingByConcurrent", () -> new TreeMap<>(Stream.of("a", "bb", "c", "dd", "eee").collect(Collectors.groupingByConcurrent(String::length))));
        attempt("groupingByConcurrent type", () -> Stream.of("a").collect(Collectors.groupingByConcurrent(String::length)).getClass().getName());
        attempt("groupingByConcurrent counting", () -> Stream.of("a", "bb", "c").collect(Collectors.groupingByConcurrent(String::length, ConcurrentSkipListMap::new, Collectors.counting())));
        attempt("toConcurrentMap", () -> new TreeMap<>(Stream.of("a", "bb").collect(Collectors.toConcurrentMap(s -> s, String::length))));
        attempt("toConcurrentMap dup", () -> Stream.of("a", "a").collect(Collectors.toConcurrentMap(s -> s, String::length)));
        attempt("joining empty", () -> Stream.<String>empty().collect(Collectors.joining(", ", "[", "]")));
        attempt("joining one", () -> Stream.of("x").collect(Collectors.joining(", ", "<", ">")));
        attempt("joining chars", () -> Stream.of(new StringBuilder("a"), "b").collect(Collectors.joining()));
        attempt("summarizingInt", () -> IntStream.of(3, -1, 7).boxed().collect(Collectors.summarizingInt(x -> x)));
        attempt("summarizingInt empty", () -> Stream.<Integer>empty().collect(Collectors.summarizingInt(x -> x)));
        attempt("summarizingLong", () -> LongStream.of(1L << 40, 5).boxed().collect(Collectors.summarizingLong(x -> x)));
        attempt("summarizingLong empty", () -> LongStream.empty().summaryStatistics());
        attempt("summarizingDouble", () -> DoubleStream.of(0.1, 0.2, 1e10).boxed().collect(Collectors.summarizingDouble(x -> x)));
        attempt("summarizingDouble empty", () -> DoubleStream.empty().summaryStatistics());
        attempt("summarizingDouble NaN", () -> DoubleStream.of(1, Double.NaN, 3).summaryStatistics());
        attempt("summarizingDouble inf", () -> DoubleStream.of(Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY).summaryStatistics());
        attempt("int stats big", () -> IntStream.of(Integer.MAX_VALUE, Integer.MAX_VALUE).summaryStatistics());
        attempt("averagingDouble empty", () -> Stream.<Double>empty().collect(Collectors.averagingDouble(x -> x)));
        attempt("averagingInt empty", () -> Stream.<Integer>empty().collect(Collectors.averagingInt(x -> x)));
        attempt("averagingInt", () -> Stream.of(1, 2).collect(Collectors.averagingInt(x -> x)));
        attempt("averagingLong max", () -> Stream.of(Long.MAX_VALUE, Long.MAX_VALUE).collect(Collectors.averagingLong(x -> x)));
        attempt("averagingDouble small", () -> Stream.generate(() -> 0.1).limit(10).collect(Collectors.averagingDouble(x -> x)));
        attempt("summingDouble small", () -> Stream.generate(() -> 0.1).limit(10).collect(Collectors.summingDouble(x -> x)));
        attempt("summingInt overflow", () -> Stream.of(Integer.MAX_VALUE, 1).collect(Collectors.summingInt(x -> x)));
        attempt("reducing", () -> Stream.of(1, 2, 3).collect(Collectors.reducing(0, x -> x * x, Integer::sum)));
        attempt("reducing opt", () -> Stream.<Integer>empty().collect(Collectors.reducing(Integer::sum)));
        attempt("reducing opt 2", () -> Stream.of(4, 5).collect(Collectors.reducing(Integer::max)));
        attempt("reducing identity", () -> Stream.<Integer>empty().collect(Collectors.reducing(42, Integer::sum)));
        attempt("counting type", () -> Stream.of(1, 2).collect(Collectors.counting()).getClass().getName());
        attempt("collectingAndThen", () -> {
            List<String> l = Stream.of("a").collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList));
            try { l.add("b"); return "added"; } catch (UnsupportedOperationException e) { return "unmodifiable " + l + " " + l.getClass().getName(); } });
        attempt("mapping", () -> Stream.of("ab", "cd", "e").collect(Collectors.groupingBy(String::length, TreeMap::new, Collectors.mapping(s -> s.toUpperCase(), Collectors.joining("|")))));
        attempt("partitioning empty", () -> Stream.<Integer>empty().collect(Collectors.partitioningBy(x -> x > 1)));
        attempt("partitioning counting", () -> Stream.of(1, 2, 3).collect(Collectors.partitioningBy(x -> x > 1, Collectors.counting())));
        attempt("partitioning type", () -> Stream.of(1).collect(Collectors.partitioningBy(x -> x > 1)).getClass().getName());
        attempt("groupingBy null key", () -> Stream.of("a", null).collect(Collectors.groupingBy(s -> s)));
        attempt("toSet type", () -> Stream.of(1).collect(Collectors.toSet()).getClass().getName());
        attempt("toList type", () -> Stream.of(1).collect(Collectors.toList()).getClass().getName());
        attempt("groupingBy type", () -> Stream.of(1).collect(Collectors.groupingBy(x -> x)).getClass().getName());
        attempt("minBy", () -> Stream.of("bb", "a", "ccc").collect(Collectors.minBy(Comparator.naturalOrder())));
        attempt("maxBy empty", () -> Stream.<String>empty().collect(Collectors.maxBy(Comparator.naturalOrder())));
        attempt("toCollection", () -> Stream.of(3, 1, 2).collect(Collectors.toCollection(TreeSet::new)).descendingSet());
        attempt("nested groupingBy", () -> Stream.of("apple", "avocado", "banana", "blueberry", "cherry").collect(Collectors.groupingBy(s -> s.charAt(0), TreeMap::new, Collectors.groupingBy(String::length, TreeMap::new, Collectors.toList()))));
        attempt("summarizing combine", () -> { IntSummaryStatistics a = IntStream.of(1, 2).summaryStatistics(); a.combine(IntStream.of(9).summaryStatistics()); return a; });
        attempt("double stats accept", () -> { DoubleSummaryStatistics d = new DoubleSummaryStatistics(); d.accept(1e-5); d.accept(123456789.125); return d; });
        attempt("long stats accept int", () -> { LongSummaryStatistics d = new LongSummaryStatistics(); d.accept(3); return d.getAverage() + " " + d.getMin(); });
        // primitive streams
        attempt("range empty", () -> IntStream.range(5, 5).count());
        attempt("range reversed", () -> IntStream.range(5, 1).count());
        attempt("rangeClosed max", () -> IntStream.rangeClosed(Integer.MAX_VALUE - 2, Integer.MAX_VALUE).boxed().collect(Collectors.toList()));
        attempt("range max", () -> IntStream.range(Integer.MAX_VALUE - 2, Integer.MAX_VALUE).sum());
        attempt("rangeClosed min", () -> IntStream.rangeClosed(Integer.MIN_VALUE, Integer.MIN_VALUE + 1).boxed().collect(Collectors.toList()));
        attempt("range count big", () -> IntStream.range(Integer.MIN_VALUE, Integer.MIN_VALUE + 100000).count());
        attempt("peek count", () -> { List<Integer> seen = new ArrayList<>(); long n = Stream.of(1, 2, 3).peek(seen::add).count(); return n + " " + seen; });
        attempt("peek count list", () -> { List<Integer> seen = new ArrayList<>(); long n = Arrays.asList(4, 5).stream().peek(seen::add).count(); return n + " " + seen; });
        attempt("peek count int", () -> { int[] seen = {0}; long n = IntStream.range(0, 5).peek(x -> seen[0]++).count(); return n + " " + seen[0]; });
        attempt("map count", () -> { int[] seen = {0}; long n = Stream.of("a", "b").map(x -> { seen[0]++; return x; }).count(); return n + " " + seen[0]; });
        attempt("long rangeClosed max", () -> LongStream.rangeClosed(Long.MAX_VALUE - 1, Long.MAX_VALUE).boxed().collect(Collectors.toList()));
        attempt("long range count", () -> LongStream.range(Long.MIN_VALUE, Long.MAX_VALUE).limit(3).count());
        attempt("long rangeClosed skip", () -> LongStream.rangeClosed(1, 10).skip(8).boxed().collect(Collectors.toList()));
        attempt("iterate limit", () -> IntStream.iterate(1, x -> x * 3).limit(6).boxed().collect(Collectors.toList()));
        attempt("generate limit", () -> { int[] c = {0}; return IntStream.generate(() -> c[0]++).limit(4).sum() + " calls=" + c[0]; });
        attempt("iterate calls", () -> { int[] c = {0}; List<Integer> r = Stream.iterate(0, x -> { c[0]++; return x + 1; }).limit(3).collect(Collectors.toList()); return r + " calls=" + c[0]; });
        attempt("asLongStream", () -> IntStream.of(Integer.MAX_VALUE, 1).asLongStream().sum());
        attempt("asDoubleStream", () -> IntStream.of(1, 2).asDoubleStream().boxed().collect(Collectors.toList()));
        attempt("average empty", () -> IntStream.empty().average());
        attempt("average", () -> IntStream.of(1, 2).average());
        attempt("long average", () -> LongStream.of(Long.MAX_VALUE, Long.MAX_VALUE).average());
        attempt("sum overflow", () -> IntStream.of(Integer.MAX_VALUE, 1).sum());
        attempt("max empty", () -> IntStream.empty().max() + " " + DoubleStream.empty().min());
        attempt("double sum small", () -> DoubleStream.generate(() -> 0.1).limit(1000).sum());
        attempt("double sum naive", () -> { double s = 0; for (int i = 0; i < 1000; i++) s += 0.1; return s; });
        attempt("double sum 1e-3", () -> DoubleStream.iterate(0.001, x -> x).limit(100000).sum());
        attempt("double sum cancel", () -> DoubleStream.of(1e100, 1.0, -1e100).sum());
        attempt("double sum mixed", () -> DoubleStream.of(1.0, 1e-16, 1e-16, 1e-16, 1e-16).sum());
        attempt("double sum tail", () -> DoubleStream.of(1e16, 1.0, 1.0).sum() + " " + DoubleStream.of(0.1, 0.2, 0.3).sum() + " " + DoubleStream.of(1.0, 1e-16, 1e-16).sum());
        attempt("double average", () -> DoubleStream.generate(() -> 0.1).limit(1000).average());
        attempt("double sum inf", () -> DoubleStream.of(Double.POSITIVE_INFINITY, 1).sum() + " " + DoubleStream.of(Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY).sum() + " " + DoubleStream.of(Double.MAX_VALUE, Double.MAX_VALUE).sum());
        attempt("double sum nan", () -> DoubleStream.of(Double.NaN, 1).sum());
        attempt("sorted doubles", () -> Arrays.toString(DoubleStream.of(3, Double.NaN, -0.0, 0.0, -1, Double.NEGATIVE_INFINITY, 0.0, -0.0).sorted().toArray()));
        attempt("distinct doubles", () -> Arrays.toString(DoubleStream.of(0.0, -0.0, Double.NaN, Double.NaN, 0.0, 1).distinct().toArray()));
        attempt("max doubles", () -> DoubleStream.of(-0.0, 0.0).max() + " " + DoubleStream.of(0.0, -0.0).min() + " " + DoubleStream.of(1, Double.NaN).max());
        attempt("boxed sorted", () -> Stream.of(0.0, -0.0, Double.NaN, -1.0).sorted().collect(Collectors.toList()));
        attempt("int stream toString stats", () -> IntStream.rangeClosed(1, 4).summaryStatistics());
        attempt("mapToObj", () -> IntStream.range(0, 3).mapToObj(i -> "s" + i).collect(Collectors.joining(",")));
        attempt("flatMap int", () -> Arrays.toString(IntStream.range(1, 4).flatMap(i -> IntStream.range(0, i)).toArray()));
        attempt("reduce", () -> IntStream.rangeClosed(1, 5).reduce(1, (a, b) -> a * b) + " " + IntStream.empty().reduce(Integer::sum));
        attempt("anyMatch empty", () -> IntStream.empty().anyMatch(x -> true) + " " + IntStream.empty().allMatch(x -> false) + " " + IntStream.empty().noneMatch(x -> true));
    }
}
