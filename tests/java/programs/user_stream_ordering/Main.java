import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Stream pipelines as users write them: infinite sources cut by limit and skip, sort stability,
 * distinct, flatMap and close handlers, range edges, primitive conversions, averages and sums.
 */
public class Main {
    interface Step { Object run() throws Throwable; }
    static void step(String what, Step s) {
        String r;
        try { r = String.valueOf(s.run()); }
        catch (Throwable t) {
            // (the texts of these three are the virtual machine's own, and differ between releases)
            boolean vmText = t instanceof NullPointerException || t instanceof ClassCastException
                             || t instanceof ArrayStoreException;
            r = "threw " + t.getClass().getName() + (vmText ? "" : ": " + t.getMessage());
        }
        System.out.println(what + " -> " + r);
    }
    static final class Item {
        final String key; final int order;
        Item(String key, int order) { this.key = key; this.order = order; }
        public String toString() { return key + order; }
    }
    static final class Same {
        final int id;
        Same(int id) { this.id = id; }
        public boolean equals(Object o) { return o instanceof Same; }
        public int hashCode() { return 1; }
        public String toString() { return "S" + id; }
    }
    public static void main(String[] args) {
        List<String> log = new ArrayList<>();
        step("iterate limit skip", () -> Stream.iterate(1, x -> x * 3).skip(2).limit(4).collect(Collectors.toList()));
        step("iterate limit 0", () -> Stream.iterate("s", x -> { log.add("f"); return x + "s"; }).limit(0).count() + " " + log);
        step("iterate limit evaluations", () -> { log.clear(); Stream.iterate(0, x -> { log.add("f" + x); return x + 1; }).limit(3).forEach(x -> log.add("c" + x)); return log; });
        step("generate limit", () -> { int[] n = {0}; return Stream.generate(() -> n[0]++).limit(5).map(String::valueOf).collect(Collectors.joining(",")); });
        step("skip beyond", () -> Stream.of(1, 2).skip(5).count());
        step("skip negative", () -> Stream.of(1).skip(-1));
        step("limit negative", () -> Stream.of(1).limit(-1));
        step("peek with limit", () -> { log.clear(); Stream.of("a", "b", "c", "d").peek(log::add).limit(2).forEach(log::add); return log; });
        step("sorted stable", () -> Stream.of(new Item("b", 1), new Item("a", 2), new Item("b", 3), new Item("a", 4), new Item("b", 5)).sorted(Comparator.comparing(i -> i.key)).collect(Collectors.toList()));
        step("sorted stable reversed", () -> Stream.of(new Item("b", 1), new Item("a", 2), new Item("b", 3), new Item("a", 4)).sorted(Comparator.comparing((Item i) -> i.key).reversed()).collect(Collectors.toList()));
        step("sorted not comparable", () -> Stream.of(new Object(), new Object()).sorted().collect(Collectors.toList()));
        step("sorted nulls", () -> Stream.of("b", null, "a").sorted().collect(Collectors.toList()));
        step("distinct keeps first", () -> Stream.of(new Same(1), new Same(2), new Same(3)).distinct().collect(Collectors.toList()));
        step("distinct ordered", () -> Stream.of(5, 3, 5, 1, 3, 9).distinct().collect(Collectors.toList()));
        step("distinct null", () -> Stream.of("x", null, "x", null).distinct().collect(Collectors.toList()));
        step("distinct unordered set", () -> new TreeSet<>(Stream.of(4, 4, 2, 2).unordered().distinct().collect(Collectors.toList())));
        step("distinct then sorted", () -> Stream.of(3, 1, 3, 2, 1).distinct().sorted().collect(Collectors.toList()));
        step("flatMap closes inner", () -> { log.clear(); List<Integer> r = Stream.of(1, 2).flatMap(i -> Stream.of(i, i * 10).onClose(() -> log.add("close" + i))).collect(Collectors.toList()); return r + " " + log; });
        step("flatMap closes inner on short circuit", () -> { log.clear(); Optional<Integer> r = Stream.of(1, 2, 3).flatMap(i -> Stream.of(i).onClose(() -> log.add("close" + i))).filter(i -> i == 2).findFirst(); return r + " " + log; });
        step("flatMap null", () -> Stream.of(1, 2).flatMap(i -> i == 1 ? null : Stream.of(i)).collect(Collectors.toList()));
        step("flatMapToInt", () -> Stream.of("ab", "c").flatMapToInt(String::chars).sum());
        step("close order", () -> { log.clear(); Stream<Integer> s = Stream.of(1).onClose(() -> log.add("first")).onClose(() -> log.add("second")); s.close(); s.close(); return log; });
        step("close suppressed", () -> {
            Stream<Integer> s = Stream.of(1).onClose(() -> { throw new IllegalStateException("one"); })
                .onClose(() -> { throw new IllegalArgumentException("two"); })
                .onClose(() -> { throw new IllegalStateException("one"); });
            try { s.close(); return "closed"; } catch (RuntimeException e) {
                return e + " suppressed " + Arrays.toString(e.getSuppressed());
            }
        });
        step("close same exception", () -> {
            RuntimeException same = new RuntimeException("same");
            Stream<Integer> s = Stream.of(1).onClose(() -> { throw same; }).onClose(() -> { throw same; });
            try { s.close(); return "closed"; } catch (RuntimeException e) { return e + " suppressed " + e.getSuppressed().length; }
        });
        step("close after map", () -> { log.clear(); Stream<Integer> s = Stream.of(1).onClose(() -> log.add("a")); Stream<Integer> m = s.map(x -> x).onClose(() -> log.add("b")); m.close(); return log; });
        step("try with resources", () -> { log.clear(); try (Stream<String> s = Stream.of("q").onClose(() -> log.add("closed"))) { log.add(s.findAny().get()); } return log; });
        step("reuse", () -> { Stream<Integer> s = Stream.of(1); s.count(); return s.count(); });
        step("range MIN", () -> IntStream.range(Integer.MIN_VALUE, Integer.MIN_VALUE + 3).boxed().collect(Collectors.toList()));
        step("rangeClosed MAX", () -> IntStream.rangeClosed(Integer.MAX_VALUE - 2, Integer.MAX_VALUE).boxed().collect(Collectors.toList()));
        step("rangeClosed MAX count", () -> IntStream.rangeClosed(Integer.MAX_VALUE, Integer.MAX_VALUE).count());
        step("range empty", () -> IntStream.range(5, 5).count() + " " + IntStream.range(6, 5).count());
        step("long rangeClosed MAX", () -> LongStream.rangeClosed(Long.MAX_VALUE - 1, Long.MAX_VALUE).boxed().collect(Collectors.toList()));
        step("long range MIN", () -> LongStream.range(Long.MIN_VALUE, Long.MIN_VALUE + 2).sum());
        step("range sum", () -> IntStream.range(0, 100000).sum() + " " + IntStream.range(0, 100000).asLongStream().sum());
        step("boxed", () -> IntStream.of(3, 1).boxed().map(Object::getClass).map(Class::getSimpleName).collect(Collectors.toList()));
        step("asDoubleStream", () -> IntStream.of(Integer.MAX_VALUE, -1).asDoubleStream().boxed().collect(Collectors.toList()));
        step("asLongStream", () -> IntStream.of(Integer.MIN_VALUE).asLongStream().map(x -> x * 2).boxed().collect(Collectors.toList()));
        step("long asDoubleStream", () -> LongStream.of(Long.MAX_VALUE).asDoubleStream().boxed().collect(Collectors.toList()));
        step("average empty", () -> IntStream.empty().average() + " " + LongStream.empty().average() + " " + DoubleStream.empty().average());
        step("average", () -> IntStream.of(1, 2).average() + " " + LongStream.of(Long.MAX_VALUE, Long.MAX_VALUE).average() + " " + DoubleStream.of(0.1, 0.2).average());
        step("sum double", () -> DoubleStream.of(1e308, 1e308, -1e308).sum() + " " + DoubleStream.of(0.1, 0.2, 0.3).sum());
        step("sum NaN inf", () -> DoubleStream.of(Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY).sum() + " " + DoubleStream.of(Double.POSITIVE_INFINITY, 1).sum());
        step("min max empty", () -> IntStream.empty().min() + " " + DoubleStream.empty().max());
        step("double min max NaN", () -> DoubleStream.of(1, Double.NaN, -1).min() + " " + DoubleStream.of(1, Double.NaN).max());
        step("double min negative zero", () -> DoubleStream.of(0.0, -0.0).min() + " " + DoubleStream.of(-0.0, 0.0).max());
        step("summaryStatistics", () -> IntStream.of(7, -3).summaryStatistics() + " / " + LongStream.empty().summaryStatistics() + " / " + DoubleStream.of(2.5).summaryStatistics());
        step("IntStream iterate", () -> IntStream.iterate(1, i -> i * 2).limit(6).boxed().collect(Collectors.toList()));
        step("IntStream generate", () -> IntStream.generate(() -> 7).limit(3).sum());
        step("IntStream concat", () -> IntStream.concat(IntStream.of(1), IntStream.range(5, 7)).boxed().collect(Collectors.toList()));
        step("Stream concat close", () -> { log.clear(); Stream<Integer> s = Stream.concat(Stream.of(1).onClose(() -> log.add("a")), Stream.of(2).onClose(() -> log.add("b"))); s.close(); return log; });
        step("mapToObj chars", () -> "héllo".chars().mapToObj(c -> String.valueOf((char) c)).collect(Collectors.joining("/")));
        step("anyMatch empty", () -> Stream.empty().anyMatch(x -> true) + " " + Stream.empty().allMatch(x -> false) + " " + Stream.empty().noneMatch(x -> true));
        step("allMatch short circuit", () -> { log.clear(); boolean r = Stream.of(1, 2, 3).peek(x -> log.add("" + x)).allMatch(x -> x < 2); return r + " " + log; });
        step("findFirst null", () -> Stream.of((Object) null).findFirst());
        step("toArray", () -> Arrays.toString(Stream.of("a", "b").toArray(String[]::new)));
        step("toArray wrong type", () -> Arrays.toString(Stream.of("a", 1).toArray(String[]::new)));
        step("toArray bad size", () -> Arrays.toString(Stream.of("a", "b").toArray(n -> new String[1])));
        step("reduce three", () -> Stream.of("a", "bb", "ccc").reduce(0, (acc, s) -> acc + s.length(), Integer::sum));
        step("collect three", () -> Stream.of(3, 4).collect(StringBuilder::new, StringBuilder::append, StringBuilder::append));
        step("sorted limit", () -> Stream.of(9, 2, 7, 4, 1).sorted().limit(3).collect(Collectors.toList()));
        step("sorted comparator null", () -> Stream.of(1, 2).sorted(null).count());
        step("iterator", () -> { Iterator<Integer> it = Stream.of(1, 2).iterator(); it.next(); it.next(); return it.hasNext(); });
        step("spliterator of stream", () -> Stream.of(1, 2, 3).spliterator().estimateSize());
        step("isParallel", () -> Stream.of(1).parallel().sequential().isParallel() + " " + Arrays.asList(1).parallelStream().isParallel());
        step("Stream.of null array", () -> Stream.of((Object[]) null).count());
        step("Stream.of single null", () -> Stream.of((Object) null).count());
        step("Arrays.stream range", () -> Arrays.stream(new int[] {1, 2, 3, 4}, 1, 3).sum());
        step("Arrays.stream bad range", () -> Arrays.stream(new int[] {1, 2}, 1, 3).sum());
        step("String.chars sorted distinct", () -> "mississippi".chars().sorted().distinct().mapToObj(c -> "" + (char) c).collect(Collectors.joining()));
    }
}
