import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Stream edges: close handlers and their suppressed failures, iterators and spliterators of
// pipelines, ranges at the integer limits, parallel order, nulls and argument checks.
public class Main {
    public static void main(String[] args) {
        List<String> log = new ArrayList<>();
        Stream<String> s = Stream.of("a", "b").onClose(() -> log.add("first")).onClose(() -> log.add("second"));
        try (Stream<String> t = s.map(String::toUpperCase).onClose(() -> log.add("third"))) {
            System.out.println(t.collect(Collectors.toList()));
        }
        System.out.println(log);
        log.clear();
        Stream<Integer> bad = Stream.of(1).onClose(() -> { log.add("a"); throw new IllegalStateException("close a"); })
                                          .onClose(() -> { log.add("b"); throw new IllegalArgumentException("close b"); })
                                          .onClose(() -> log.add("c"));
        try { bad.close(); } catch (RuntimeException e) {
            System.out.println(e + " suppressed=" + Arrays.toString(e.getSuppressed()) + " " + log);
        }
        log.clear();
        Stream<String> cc = Stream.concat(Stream.of("x").onClose(() -> log.add("left")), Stream.of("y").onClose(() -> log.add("right")));
        cc.close();
        System.out.println(log);
        log.clear();
        System.out.println(Stream.of(1, 2).flatMap(i -> Stream.of(i, i * 10).onClose(() -> log.add("inner" + i))).collect(Collectors.toList()) + " " + log);
        log.clear();
        IntStream is = IntStream.range(0, 3).onClose(() -> log.add("int closed"));
        is.close(); is.close();
        System.out.println(log);

        Stream<Integer> p = Stream.of(1, 2, 3).parallel();
        System.out.println(p.isParallel() + " " + p.sequential().isParallel() + " " + Stream.of(1).unordered().isParallel());
        Iterator<Integer> it = Stream.of(4, 5, 6).map(i -> i + 1).iterator();
        StringBuilder sb = new StringBuilder();
        while (it.hasNext()) sb.append(it.next()).append(',');
        System.out.println(sb);
        PrimitiveIterator.OfInt pit = IntStream.rangeClosed(1, 3).iterator();
        int tot = 0; while (pit.hasNext()) tot += pit.nextInt();
        System.out.println(tot);
        Spliterator<String> spl = Stream.of("u", "v", "w").filter(x -> !x.equals("v")).spliterator();
        spl.tryAdvance(x -> System.out.println("first " + x));
        spl.forEachRemaining(x -> System.out.println("rest " + x));

        System.out.println(LongStream.range(Long.MAX_VALUE - 3, Long.MAX_VALUE).count() + " " + LongStream.rangeClosed(Long.MAX_VALUE - 2, Long.MAX_VALUE).sum() + " " + IntStream.rangeClosed(Integer.MAX_VALUE - 1, Integer.MAX_VALUE).count() + " " + IntStream.range(5, 5).count() + " " + IntStream.rangeClosed(5, 4).count() + " " + IntStream.rangeClosed(Integer.MAX_VALUE - 5000, Integer.MAX_VALUE).parallel().filter(i -> i % 7 == 0).count());
        System.out.println(LongStream.rangeClosed(1, 100000).parallel().sum() + " " + IntStream.range(0, 10).parallel().skip(3).limit(4).boxed().collect(Collectors.toList()));
        System.out.println(Stream.of("bb", "a", "cc", "d", "ee").sorted(Comparator.comparing(String::length)).collect(Collectors.toList()));
        System.out.println(Stream.of("bb", "a", "cc", "d", "ee").parallel().sorted(Comparator.comparing(String::length)).collect(Collectors.toList()));
        Map<Integer, Integer> tm = IntStream.range(0, 200).boxed().parallel().collect(Collectors.toMap(i -> i % 10, i -> 1, Integer::sum, TreeMap::new));
        System.out.println(tm);
        System.out.println(IntStream.range(0, 50).boxed().parallel().collect(Collectors.groupingBy(i -> i % 3, LinkedHashMap::new, Collectors.mapping(i -> i, Collectors.toList()))).get(2));
        System.out.println(Stream.of("x", "y", "z").parallel().findFirst().get() + " " + IntStream.range(0, 100).parallel().map(i -> i * i).filter(i -> i > 50).findFirst().getAsInt() + " " + Stream.of(1, 2, 3).parallel().reduce((a, b) -> a * 10 + b).get() + " " + Stream.of("a", "b", "c", "d").parallel().reduce("", String::concat));
        System.out.println(Collections.nCopies(3, "n").stream().collect(Collectors.joining()) + " " + Stream.of(1, 2, 3, 4, 5, 6).parallel().unordered().filter(i -> i % 2 == 0).sorted().collect(Collectors.toList()));
        List<Integer> source = IntStream.range(0, 20).boxed().collect(Collectors.toList());
        System.out.println(source.parallelStream().filter(i -> i % 3 == 0).mapToInt(i -> i).max().getAsInt() + " " + source.stream().mapToDouble(i -> i / 4.0).filter(d -> d == Math.floor(d)).boxed().collect(Collectors.toList()));
        Attempt.quiet("sorted nulls", () -> Stream.of("b", null, "a").sorted().collect(Collectors.toList()).size());
        Attempt.attempt("sorted nullsFirst", () -> Stream.of("b", null, "a").sorted(Comparator.nullsFirst(Comparator.naturalOrder())).collect(Collectors.toList()));
        Attempt.attempt("joining with null", () -> Stream.of("a", null).collect(Collectors.joining(",")));
        Attempt.attempt("findFirst null", () -> Stream.of((String) null).findFirst());
        Attempt.attempt("max null", () -> Stream.of("a", null).max(Comparator.nullsLast(Comparator.<String>naturalOrder())));
        Attempt.attempt("toList null elements", () -> Stream.of(null, "q", null).collect(Collectors.toList()));
        Attempt.attempt("toSet", () -> new TreeSet<>(Stream.of("c", "a", "c").collect(Collectors.toSet())));
        Attempt.attempt("iterate null", () -> Stream.iterate((String) null, x -> x == null ? "v" : x + "v").limit(3).collect(Collectors.toList()));
        Attempt.attempt("generate null supplier", () -> Stream.generate(null));
        Attempt.quiet("of null array", () -> Stream.of((Object[]) null));
        Attempt.attempt("skip negative", () -> Stream.of(1).skip(-2));
        Attempt.attempt("range bad", () -> IntStream.range(3, 1).sum());
        Attempt.attempt("boxed average", () -> Stream.of(1, 2).mapToInt(Integer::intValue).average().getAsDouble());
        Attempt.attempt("distinct with null", () -> Stream.of("a", null, "a", null).distinct().collect(Collectors.toList()));
        Attempt.attempt("min on empty", () -> Stream.<Integer>empty().min(Integer::compare));
        Attempt.attempt("reduce identity parallel", () -> IntStream.rangeClosed(1, 5).parallel().reduce(1, (a, b) -> a * b));
        Attempt.attempt("count after limit", () -> Stream.iterate(0, i -> i + 1).limit(12345).count());
        Attempt.attempt("anyMatch infinite", () -> Stream.iterate(0, i -> i + 1).anyMatch(i -> i > 1000));
        Attempt.attempt("toArray size", () -> IntStream.range(0, 3).mapToObj(i -> "e" + i).toArray().length);
        Attempt.attempt("double stream", () -> DoubleStream.iterate(1.0, d -> d / 2).limit(4).mapToObj(Double::toString).collect(Collectors.joining(" ")));
        Attempt.attempt("long boxed", () -> LongStream.of(3, 1, 2).boxed().sorted(Comparator.reverseOrder()).collect(Collectors.toList()));
        Attempt.attempt("char stream", () -> "abc".chars().map(Character::toUpperCase).collect(StringBuilder::new, StringBuilder::appendCodePoint, StringBuilder::append).toString());
        Attempt.attempt("mapToObj parallel order", () -> IntStream.range(0, 30).parallel().mapToObj(Integer::toString).collect(Collectors.joining(",")));
        Attempt.attempt("forEachOrdered parallel", () -> { StringBuilder b = new StringBuilder(); IntStream.range(0, 30).parallel().forEachOrdered(b::append); return b; });
        Attempt.attempt("collect summarizing parallel", () -> IntStream.range(0, 1000).parallel().boxed().collect(Collectors.summarizingInt(i -> i)));
        Attempt.attempt("averagingDouble", () -> Stream.of(0.1, 0.2, 0.3).collect(Collectors.averagingDouble(d -> d)));
        Attempt.attempt("summingDouble", () -> Stream.of(0.1, 0.2, 0.3).collect(Collectors.summingDouble(d -> d)));
        Attempt.attempt("counting parallel", () -> IntStream.range(0, 5000).parallel().boxed().collect(Collectors.counting()));
    }
}
