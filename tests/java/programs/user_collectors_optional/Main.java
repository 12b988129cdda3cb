import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Collectors as users meet them at the edges (merging, concurrent grouping, finishers, statistics
 * texts, joining of nothing, characteristics) and the Optional types' methods and texts.
 */
public class Main {
    interface Step { Object run() throws Throwable; }
    static void step(String what, Step s) {
        String r;
        try { r = String.valueOf(s.run()); }
        catch (Throwable t) {
            // (the text of toMap's duplicate-key error differs between releases: see the
            // collectors_duplicate_key program)
            boolean ownText = !(t instanceof IllegalStateException && t.getMessage().startsWith("Duplicate key"));
            r = "threw " + t.getClass().getName() + (ownText ? ": " + t.getMessage() : "");
        }
        System.out.println(what + " -> " + r);
    }
    public static void main(String[] args) {
        step("toMap duplicate", () -> Stream.of("a", "bb", "cc").collect(Collectors.toMap(String::length, s -> s)));
        step("toMap duplicate values", () -> Stream.of("x", "y", "x").collect(Collectors.toMap(s -> s, String::length)));
        step("toMap null value", () -> Stream.of("a").collect(Collectors.toMap(s -> s, s -> null)));
        step("toMap merge", () -> Stream.of("a", "bb", "cc", "d").collect(Collectors.toMap(String::length, s -> s, (x, y) -> x + "+" + y)));
        step("toMap treemap", () -> Stream.of("b", "a", "c").collect(Collectors.toMap(s -> s, s -> s.charAt(0) - 'a', (x, y) -> x, TreeMap::new)));
        step("toConcurrentMap duplicate", () -> Stream.of("a", "b", "a").collect(Collectors.toConcurrentMap(s -> s, s -> 1)));
        step("toConcurrentMap merge", () -> new TreeMap<>(Stream.of("a", "b", "a").collect(Collectors.toConcurrentMap(s -> s, s -> 1, Integer::sum))));
        step("groupingByConcurrent", () -> new TreeMap<>(IntStream.rangeClosed(1, 20).boxed().collect(Collectors.groupingByConcurrent(i -> i % 3, Collectors.counting()))));
        step("groupingByConcurrent class", () -> Stream.of(1).collect(Collectors.groupingByConcurrent(i -> i)).getClass().getName());
        step("groupingBy null key", () -> Stream.of("a", null).collect(Collectors.groupingBy(s -> s)));
        step("groupingBy treemap mapping", () -> Stream.of("apple", "avocado", "banana", "blueberry", "cherry").collect(Collectors.groupingBy(s -> s.charAt(0), TreeMap::new, Collectors.mapping(String::length, Collectors.toList()))));
        step("partitioningBy empty", () -> Stream.<Integer>empty().collect(Collectors.partitioningBy(i -> i > 0)));
        step("partitioningBy counting", () -> IntStream.range(0, 7).boxed().collect(Collectors.partitioningBy(i -> i % 2 == 0, Collectors.counting())));
        step("collectingAndThen unmodifiable", () -> { List<Integer> l = Stream.of(3, 1, 2).collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList)); try { l.add(4); return "added"; } catch (UnsupportedOperationException e) { return "unmodifiable " + l; } });
        step("collectingAndThen size", () -> Stream.of("a", "b").collect(Collectors.collectingAndThen(Collectors.toSet(), Set::size)));
        step("summarizingInt", () -> IntStream.of(4, -2, 9).boxed().collect(Collectors.summarizingInt(i -> i)));
        step("summarizingInt empty", () -> Stream.<Integer>empty().collect(Collectors.summarizingInt(i -> i)));
        step("summarizingLong", () -> Stream.of(5L, Long.MAX_VALUE).collect(Collectors.summarizingLong(l -> l)));
        step("summarizingDouble", () -> Stream.of(1.5, 2.25, -0.0).collect(Collectors.summarizingDouble(d -> d)));
        step("summarizingDouble empty", () -> Stream.<Double>empty().collect(Collectors.summarizingDouble(d -> d)));
        step("summarizingDouble NaN", () -> Stream.of(1.0, Double.NaN).collect(Collectors.summarizingDouble(d -> d)));
        step("IntSummaryStatistics combine", () -> { IntSummaryStatistics a = new IntSummaryStatistics(); a.accept(3); IntSummaryStatistics b = new IntSummaryStatistics(); b.accept(-7); b.accept(10); a.combine(b); return a; });
        step("averagingInt empty", () -> Stream.<Integer>empty().collect(Collectors.averagingInt(i -> i)));
        step("averagingLong", () -> Stream.of(1L, 2L).collect(Collectors.averagingLong(l -> l)));
        step("averagingDouble", () -> Stream.of(0.1, 0.2, 0.3).collect(Collectors.averagingDouble(d -> d)));
        step("summingInt overflow", () -> Stream.of(Integer.MAX_VALUE, 1).collect(Collectors.summingInt(i -> i)));
        step("summingDouble", () -> Stream.of(1e100, 1.0, -1e100).collect(Collectors.summingDouble(d -> d)));
        step("joining empty prefix suffix", () -> Stream.<String>empty().collect(Collectors.joining(", ", "[", "]")));
        step("joining one", () -> Stream.of("x").collect(Collectors.joining(", ", "<", ">")));
        step("joining many", () -> Stream.of("a", "b", "c").collect(Collectors.joining("|", "{", "}")));
        step("joining plain", () -> Stream.of("a", "b").collect(Collectors.joining()));
        step("joining null element", () -> Stream.of("a", null).collect(Collectors.joining("-")));
        step("minBy empty", () -> Stream.<Integer>empty().collect(Collectors.minBy(Comparator.naturalOrder())));
        step("maxBy", () -> Stream.of("pear", "fig", "banana").collect(Collectors.maxBy(Comparator.comparing(String::length))));
        step("reducing identity", () -> Stream.of(1, 2, 3).collect(Collectors.reducing(10, Integer::sum)));
        step("reducing optional", () -> Stream.<Integer>empty().collect(Collectors.reducing(Integer::sum)));
        step("reducing mapped", () -> Stream.of("a", "bcd").collect(Collectors.reducing(0, String::length, Integer::sum)));
        step("counting", () -> Stream.of(1, 2).collect(Collectors.counting()).getClass().getSimpleName());
        step("toCollection", () -> Stream.of(3, 1, 3).collect(Collectors.toCollection(TreeSet::new)));
        step("toList type", () -> Stream.of(1).collect(Collectors.toList()).getClass().getName());
        step("toSet type", () -> Stream.of(1).collect(Collectors.toSet()).getClass().getName());
        step("toMap type", () -> Stream.of(1).collect(Collectors.toMap(i -> i, i -> i)).getClass().getName());
        step("groupingBy type", () -> Stream.of(1).collect(Collectors.groupingBy(i -> i)).getClass().getName());
        step("characteristics toSet", () -> new TreeSet<>(Collectors.toSet().characteristics()));
        step("characteristics toList", () -> Collectors.toList().characteristics());
        step("characteristics joining", () -> Collectors.joining().characteristics());
        step("characteristics groupingByConcurrent", () -> new TreeSet<>(Collectors.groupingByConcurrent(x -> x).characteristics()));
        step("characteristics toConcurrentMap", () -> new TreeSet<>(Collectors.toConcurrentMap(x -> x, x -> x).characteristics()));
        step("characteristics collectingAndThen", () -> new TreeSet<>(Collectors.collectingAndThen(Collectors.toSet(), x -> x).characteristics()));
        step("Collector.of", () -> Stream.of("a", "b").collect(Collector.of(StringBuilder::new, StringBuilder::append, StringBuilder::append, StringBuilder::reverse)));
        step("Collector.of characteristics", () -> new TreeSet<>(Collector.of(ArrayList::new, ArrayList::add, (a, b) -> a, Collector.Characteristics.UNORDERED).characteristics()));
        step("Collector.of finisher identity characteristics", () -> new TreeSet<>(Collector.<Object, List<Object>>of(ArrayList::new, List::add, (a, b) -> a).characteristics()));
        // Optional
        step("Optional.empty", () -> Optional.empty());
        step("Optional.of", () -> Optional.of("v"));
        step("Optional.of null", () -> Optional.of(null));
        step("Optional.ofNullable null", () -> Optional.ofNullable(null).isPresent());
        step("Optional.get empty", () -> Optional.empty().get());
        step("Optional map to null", () -> Optional.of("a").map(s -> null));
        step("Optional flatMap null", () -> Optional.of("a").flatMap(s -> null));
        step("Optional filter", () -> Optional.of(5).filter(i -> i > 9));
        step("Optional orElseGet", () -> Optional.<String>empty().orElseGet(() -> "got"));
        step("Optional orElseThrow", () -> Optional.empty().orElseThrow(() -> new IllegalStateException("none")));
        step("Optional equals hash", () -> Optional.of("a").equals(Optional.of("a")) + " " + Optional.empty().hashCode() + " " + Optional.of("a").hashCode());
        step("OptionalInt", () -> OptionalInt.of(3) + " " + OptionalInt.empty() + " " + OptionalInt.of(3).hashCode());
        step("OptionalInt getAsInt empty", () -> OptionalInt.empty().getAsInt());
        step("OptionalLong", () -> OptionalLong.of(-4) + " " + OptionalLong.empty().orElse(7));
        step("OptionalDouble", () -> OptionalDouble.of(0.5) + " " + OptionalDouble.empty() + " " + OptionalDouble.of(-0.0).equals(OptionalDouble.of(0.0)));
        step("OptionalDouble NaN equals", () -> OptionalDouble.of(Double.NaN).equals(OptionalDouble.of(Double.NaN)));
        step("OptionalInt ifPresent", () -> { StringBuilder sb = new StringBuilder(); OptionalInt.of(9).ifPresent(sb::append); OptionalInt.empty().ifPresent(sb::append); return sb; });
        step("OptionalDouble orElseThrow", () -> OptionalDouble.empty().orElseThrow(() -> new ArithmeticException("nothing")));
        step("Optional map null mapper", () -> Optional.empty().map(null));
        step("Optional filter null predicate on empty", () -> Optional.empty().filter(null));
    }
}
