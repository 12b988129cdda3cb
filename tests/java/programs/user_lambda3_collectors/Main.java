import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A staff report built with Collectors and streams: grouping into sorted maps with downstream
// collectors, summaries, infinite and parallel sources, Optional texts, null-tolerant comparators
// and the Map defaults (merge, compute*) with their failures.
public class Main {
    static class Emp {
        final String name, dept; final int age; final double salary;
        Emp(String n, String d, int a, double s) { name = n; dept = d; age = a; salary = s; }
        String name() { return name; } String dept() { return dept; } int age() { return age; } double salary() { return salary; }
        public String toString() { return name; }
    }
    static final List<Emp> EMPS = Arrays.asList(
        new Emp("ann", "eng", 34, 120.5), new Emp("bob", "ops", 45, 80), new Emp("cid", "eng", 28, 99.25),
        new Emp("dee", "hr", 51, 70), new Emp("eve", "ops", 39, 85.75), new Emp("fay", "eng", 41, 130));

    static void p(Object o) { System.out.println(o); }
    public static void main(String[] args) {
        TreeMap<String, List<String>> byDept = EMPS.stream().collect(Collectors.groupingBy(Emp::dept, TreeMap::new, Collectors.mapping(Emp::name, Collectors.toList())));
        System.out.println(byDept + " " + byDept.getClass().getSimpleName());
        p(EMPS.stream().collect(Collectors.groupingBy(Emp::dept, TreeMap::new, Collectors.counting())));
        p(EMPS.stream().collect(Collectors.groupingBy(Emp::dept, TreeMap::new, Collectors.averagingDouble(Emp::salary))));
        p(EMPS.stream().collect(Collectors.groupingBy(Emp::dept, TreeMap::new, Collectors.summingInt(Emp::age))));
        p(EMPS.stream().collect(Collectors.groupingBy(Emp::dept, TreeMap::new, Collectors.maxBy(Comparator.comparingInt(Emp::age)))));
        System.out.println(EMPS.stream().collect(Collectors.partitioningBy(e -> e.age >= 40)));
        System.out.println(EMPS.stream().collect(Collectors.partitioningBy(e -> e.age >= 100, Collectors.counting())));
        System.out.println(Stream.<String>empty().collect(Collectors.partitioningBy(String::isEmpty)));
        System.out.println(EMPS.stream().map(Emp::name).collect(Collectors.joining(", ", "{", "}")) + " " + Stream.<String>empty().collect(Collectors.joining(",", "[", "]")) + " " + Stream.of("x").collect(Collectors.joining()));
        System.out.println(EMPS.stream().collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList)).size());
        System.out.println(EMPS.stream().collect(Collectors.summarizingDouble(Emp::salary)));
        System.out.println(EMPS.stream().collect(Collectors.summarizingInt(Emp::age)));
        System.out.println(EMPS.stream().collect(Collectors.summarizingLong(e -> (long) e.age * 1000000000L)));
        System.out.println(Stream.<Emp>empty().collect(Collectors.summarizingDouble(Emp::salary)));
        System.out.println(Stream.<Emp>empty().collect(Collectors.summarizingInt(Emp::age)));
        System.out.println(EMPS.stream().collect(Collectors.reducing(0, Emp::age, Integer::sum)) + " " + EMPS.stream().map(Emp::age).collect(Collectors.reducing(Integer::max)) + " " + Stream.<Integer>empty().collect(Collectors.reducing(Integer::max)));
        System.out.println(EMPS.stream().map(Emp::name).collect(Collectors.toCollection(ArrayDeque::new)).peekLast());
        Attempt.attempt("toMap merge", () -> EMPS.stream().collect(Collectors.toMap(Emp::dept, Emp::name, (a, b) -> a + "+" + b, TreeMap::new)));
        Attempt.attempt("toMap null value", () -> Stream.of("a").collect(Collectors.toMap(s -> s, s -> null)));
        Attempt.attempt("groupingBy null key", () -> Stream.of("a", null).collect(Collectors.groupingBy(s -> s)));
        Attempt.attempt("averaging empty", () -> Stream.<Integer>empty().collect(Collectors.averagingInt(i -> i)));
        ConcurrentMapCheck.run();
        System.out.println(EMPS.parallelStream().collect(Collectors.groupingByConcurrent(Emp::dept, ConcurrentSkipListMapSupplier.get(), Collectors.counting())));

        System.out.println(Stream.iterate(1, x -> x * 3).limit(6).collect(Collectors.toList()));
        System.out.println(Stream.iterate(1, x -> x + 1).skip(5).limit(3).collect(Collectors.toList()));
        System.out.println(Stream.iterate(1, x -> x + 1).parallel().filter(x -> x % 7 == 0).limit(5).collect(Collectors.toList()));
        System.out.println(Stream.iterate(1, x -> x + 1).limit(15).parallel().skip(10).reduce(0, Integer::sum));
        int[] g = {0};
        System.out.println(Stream.generate(() -> ++g[0]).limit(4).collect(Collectors.toList()));
        System.out.println(Stream.concat(Stream.of(1, 2), Stream.of(3)).map(String::valueOf).collect(Collectors.joining("-")));
        System.out.println(IntStream.concat(IntStream.range(0, 3), IntStream.of(9)).boxed().collect(Collectors.toList()));
        System.out.println(Stream.of("a b", "c", "d e f").flatMap(s -> Arrays.stream(s.split(" "))).collect(Collectors.toList()));
        System.out.println(Stream.of(1, 2, 3).flatMapToInt(i -> IntStream.range(0, i)).sum());
        List<String> peeked = new ArrayList<>();
        System.out.println(Stream.of("p", "q", "r").peek(peeked::add).filter(s -> !s.equals("q")).collect(Collectors.toList()) + " " + peeked);
        System.out.println(Stream.iterate(1, x -> x + 1).flatMap(x -> Stream.of(x, -x)).limit(5).collect(Collectors.toList()));
        System.out.println(Stream.generate(() -> "z").parallel().limit(3).collect(Collectors.joining()));
        System.out.println(Stream.of(5, 3, 5, 1, 3).distinct().sorted(Comparator.reverseOrder()).collect(Collectors.toList()));
        System.out.println(Stream.of(5, 3, 5, 1, 3).parallel().distinct().collect(Collectors.toList()));
        System.out.println(IntStream.range(0, 100).parallel().filter(i -> i % 9 == 0).boxed().collect(Collectors.toList()));
        System.out.println(IntStream.range(0, 1000).parallel().map(i -> i * 2).skip(990).boxed().collect(Collectors.toList()));
        System.out.println(Stream.of("b", "a", "c").parallel().sorted().findFirst().get() + " " + IntStream.range(0, 50).parallel().anyMatch(i -> i == 49) + " " + IntStream.range(0, 50).parallel().allMatch(i -> i < 49) + " " + IntStream.empty().allMatch(i -> false) + " " + IntStream.empty().noneMatch(i -> true));

        System.out.println(IntStream.of(3, 1, 4, 1, 5).summaryStatistics());
        System.out.println(LongStream.rangeClosed(1, 5).summaryStatistics());
        System.out.println(DoubleStream.of(1.5, 2.25, -0.5).summaryStatistics());
        System.out.println(DoubleStream.empty().summaryStatistics());
        System.out.println(IntStream.empty().summaryStatistics());
        System.out.println(IntStream.range(0, 4).asDoubleStream().boxed().collect(Collectors.toList()) + " " + IntStream.range(0, 3).asLongStream().sum() + " " + LongStream.of(1, 2).asDoubleStream().average());
        System.out.println(IntStream.of(1, 2, 3).average() + " " + IntStream.empty().average() + " " + IntStream.of(4, 2).max() + " " + LongStream.empty().min() + " " + DoubleStream.of(0.1, 0.2).sum());
        System.out.println(DoubleStream.of(1e308, 1e308, -1e308).sum() + " " + DoubleStream.of(0.1, 0.2, 0.3).sum() + " " + DoubleStream.of(1.0, 1e-17, 1e-17).sum());
        System.out.println(IntStream.iterate(1, i -> i * 2).limit(10).mapToObj(Integer::toBinaryString).collect(Collectors.joining(",")));
        System.out.println(Arrays.toString(IntStream.rangeClosed(1, 5).map(i -> 6 - i).sorted().toArray()) + " " + Arrays.toString(DoubleStream.of(2, 1).sorted().toArray()));
        System.out.println(IntStream.range(0, 5).mapToObj(i -> (char) ('a' + i)).map(String::valueOf).reduce("", String::concat));
        System.out.println("hello".chars().filter(Character::isLetter).mapToObj(c -> String.valueOf((char) c)).collect(Collectors.joining("/")) + " " + "héllo".codePoints().count());

        System.out.println(Optional.of(5) + " " + Optional.empty() + " " + OptionalInt.of(3) + " " + OptionalInt.empty() + " " + OptionalLong.of(7) + " " + OptionalDouble.of(2.5) + " " + OptionalDouble.empty() + " " + OptionalLong.empty());
        System.out.println(Optional.ofNullable(null).map(Object::toString).orElse("dflt") + " " + Optional.of("v").filter(s -> s.length() > 3).isPresent() + " " + Optional.of("w").flatMap(s -> Optional.of(s + s)).get() + " " + Optional.of(1).equals(Optional.of(1)) + " " + Optional.empty().hashCode() + " " + Optional.of("a").hashCode());
        Attempt.attempt("Optional.get empty", () -> Optional.empty().get());
        Attempt.attempt("OptionalInt.getAsInt empty", () -> OptionalInt.empty().getAsInt());
        Attempt.attempt("Optional.of null", () -> Optional.of(null));
        Attempt.attempt("orElseThrow", () -> Optional.empty().orElseThrow(IllegalStateException::new));
        Attempt.attempt("flatMap null", () -> Optional.of(1).flatMap(x -> null));

        List<String> names = Arrays.asList("bob", null, "Al", "carl", null, "al");
        List<String> s1 = new ArrayList<>(names); s1.sort(Comparator.nullsFirst(String.CASE_INSENSITIVE_ORDER)); System.out.println(s1);
        List<String> s2 = new ArrayList<>(names); s2.sort(Comparator.nullsLast(Comparator.<String>naturalOrder().reversed())); System.out.println(s2);
        List<String> s3 = new ArrayList<>(names); s3.sort(Comparator.nullsLast(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()))); System.out.println(s3);
        Attempt.quiet("natural with null", () -> { List<String> l = new ArrayList<>(names); l.sort(Comparator.naturalOrder()); return l; });
        List<Emp> es = new ArrayList<>(EMPS);
        es.sort(Comparator.comparing(Emp::dept).reversed().thenComparingDouble(Emp::salary).thenComparing(Emp::name, Comparator.reverseOrder()));
        System.out.println(es);
        es.sort(Comparator.comparingInt(Emp::age).reversed());
        System.out.println(es + " " + Collections.max(EMPS, Comparator.comparingDouble(Emp::salary)) + " " + EMPS.stream().min(Comparator.comparing(Emp::name, String.CASE_INSENSITIVE_ORDER.reversed())).get());
        System.out.println(Comparator.<Integer>naturalOrder().reversed().reversed().compare(1, 2) + " " + Collections.reverseOrder(Comparator.<Integer>naturalOrder()).compare(1, 2) + " " + BinaryOperator.minBy(Comparator.<Integer>naturalOrder()).apply(3, 2) + " " + BinaryOperator.maxBy(Comparator.<String>reverseOrder()).apply("a", "b"));

        Map<String, Integer> inv = new TreeMap<>();
        for (String w : "the cat the hat a cat the".split(" ")) inv.merge(w, 1, Integer::sum);
        System.out.println(inv);
        inv.merge("the", 1, (a, b) -> null);
        inv.compute("cat", (k, v) -> v == null ? 1 : v * 10);
        inv.compute("dog", (k, v) -> v == null ? 1 : v + 1);
        inv.compute("hat", (k, v) -> null);
        inv.computeIfPresent("a", (k, v) -> v + 100);
        inv.computeIfPresent("zzz", (k, v) -> 1);
        inv.computeIfAbsent("new", String::length);
        inv.computeIfAbsent("nul", k -> null);
        System.out.println(inv);
        Map<String, Integer> hm = new HashMap<>(inv);
        hm.put("nv", null);
        hm.merge("nv", 5, Integer::sum);
        hm.computeIfAbsent("nv", k -> 99);
        System.out.println(new TreeMap<>(hm) + " " + hm.getOrDefault("missing", -1) + " " + hm.putIfAbsent("a", 0) + " " + hm.replace("a", 7) + " " + hm.replace("a", 7, 8) + " " + hm.get("a"));
        hm.replaceAll((k, v) -> v * 2);
        System.out.println(new TreeMap<>(hm));
        Attempt.attempt("merge null value", () -> hm.merge("a", null, Integer::sum));
        Attempt.attempt("merge null fn", () -> hm.merge("a", 1, null));
        Attempt.attempt("compute null fn", () -> hm.compute("a", null));
        Attempt.quiet("TreeMap compute null key", () -> new TreeMap<String, Integer>().compute(null, (k, v) -> 1));
        Attempt.attempt("forEach CME", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); l.forEach(x -> { if (x == 2) l.add(9); }); return l; });
        Attempt.attempt("removeIf", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3, 4)); l.removeIf(x -> x % 2 == 0); return l; });
        Attempt.attempt("stream reuse", () -> { Stream<Integer> st = Stream.of(1); st.count(); return st.count(); });
        Attempt.attempt("iterator after op", () -> { IntStream st = IntStream.of(1); st.map(i -> i); return st.sum(); });
        Attempt.attempt("limit negative", () -> Stream.of(1).limit(-1));
        Attempt.attempt("toArray wrong type", () -> Stream.of(1, 2).toArray(String[]::new));
        Attempt.quiet("sorted non-comparable", () -> Stream.of(new Object(), new Object()).sorted().collect(Collectors.toList()));
    }
}
class ConcurrentMapCheck {
    static void run() {
        java.util.concurrent.ConcurrentMap<Integer, List<Integer>> m = IntStream.range(0, 20).boxed().parallel().collect(Collectors.groupingByConcurrent(i -> i % 3));
        System.out.println(new TreeMap<>(m).keySet() + " " + m.values().stream().mapToInt(List::size).sum());
    }
}
class ConcurrentSkipListMapSupplier {
    static Supplier<java.util.concurrent.ConcurrentSkipListMap<String, Long>> get() { return java.util.concurrent.ConcurrentSkipListMap::new; }
}
