import java.util.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    static String bits(double d) { return d + (d == 0 && 1 / d < 0 ? "(neg)" : ""); }

    public static void main(String[] args) {
        // iterate / generate with limit
        System.out.println(Stream.iterate(1, x -> x * 3).limit(8).collect(Collectors.toList()));
        System.out.println(Stream.iterate("a", s -> s + "b").skip(2).limit(3).collect(Collectors.joining(",")));
        AtomicInteger gen = new AtomicInteger();
        System.out.println(Stream.generate(gen::incrementAndGet).limit(5).map(String::valueOf).collect(Collectors.joining("+")));
        System.out.println("generated " + gen.get());
        System.out.println(IntStream.iterate(1, i -> i << 1).limit(12).sum());
        System.out.println(LongStream.iterate(1, l -> l * 10).limit(19).max().getAsLong());
        System.out.println(DoubleStream.iterate(1.0, d -> d / 2).limit(6).boxed().collect(Collectors.toList()));
        System.out.println(Arrays.toString(DoubleStream.generate(() -> 0.25).limit(3).toArray()));
        // iterate does not call the function more than needed
        AtomicInteger calls = new AtomicInteger();
        Stream.iterate(0, x -> { calls.incrementAndGet(); return x + 1; }).limit(4).forEach(x -> {});
        System.out.println("iterate calls " + calls.get());
        // limit 0 on an infinite stream
        System.out.println(Stream.generate(() -> "x").limit(0).count());

        // flatMap of nested streams
        List<List<Integer>> nested = Arrays.asList(Arrays.asList(1, 2), Collections.emptyList(), Arrays.asList(3), Arrays.asList(4, 5, 6));
        System.out.println(nested.stream().flatMap(List::stream).map(i -> i * i).collect(Collectors.toList()));
        System.out.println(Stream.of("ab", "", "cde").flatMapToInt(String::chars).mapToObj(c -> String.valueOf((char) c)).collect(Collectors.joining()));
        System.out.println(IntStream.rangeClosed(1, 4).flatMap(i -> IntStream.range(0, i)).boxed().collect(Collectors.toList()));
        System.out.println(Stream.of(1, 2, 3).flatMap(i -> Stream.of(i, -i)).flatMap(i -> i > 0 ? Stream.of(i) : null).collect(Collectors.toList()));
        System.out.println(Stream.of(Stream.of("x", "y"), Stream.of("z")).flatMap(Function.identity()).collect(Collectors.toList()));
        System.out.println(LongStream.of(1, 2).flatMap(l -> LongStream.of(l, l * 100)).boxed().collect(Collectors.toList()));
        System.out.println(DoubleStream.of(1.5).flatMap(d -> DoubleStream.of(d, -d)).sum());
        // flatMap with short-circuit downstream on infinite inner stream (Java 8 consumes the whole inner stream; so inner is finite here)
        System.out.println(Stream.of(1, 2, 3).flatMap(i -> IntStream.range(0, 1000).boxed()).anyMatch(x -> x == 5));

        // range edge cases
        System.out.println(IntStream.range(5, 5).count() + " " + IntStream.range(5, 1).count() + " " + IntStream.rangeClosed(5, 5).count());
        System.out.println(IntStream.rangeClosed(Integer.MAX_VALUE - 2, Integer.MAX_VALUE).boxed().collect(Collectors.toList()));
        System.out.println(IntStream.range(Integer.MIN_VALUE, Integer.MIN_VALUE + 3).sum());
        System.out.println(LongStream.rangeClosed(Long.MAX_VALUE - 1, Long.MAX_VALUE).boxed().collect(Collectors.toList()));
        System.out.println(LongStream.range(-3, 3).mapToObj(Long::toString).collect(Collectors.joining(" ")));
        System.out.println(IntStream.rangeClosed(1, 0).sum() + " " + IntStream.rangeClosed(0, -1).max());
        System.out.println(IntStream.range(0, 1000).parallel().filter(i -> i % 7 == 0).count());
        System.out.println(LongStream.rangeClosed(1, 100000).parallel().sum());
        System.out.println(IntStream.range(0, 10).skip(3).limit(4).boxed().collect(Collectors.toList()));
        System.out.println(IntStream.range(0, 20).parallel().skip(5).limit(5).boxed().collect(Collectors.toList()));

        // boxed, average, summaryStatistics
        System.out.println(IntStream.of(1, 2, 4).average() + " " + IntStream.empty().average());
        System.out.println(LongStream.of(Long.MAX_VALUE, Long.MAX_VALUE).average());
        System.out.println(IntStream.of(Integer.MAX_VALUE, Integer.MAX_VALUE).average() + " " + IntStream.of(Integer.MAX_VALUE, 1).sum());
        System.out.println(DoubleStream.of(0.1, 0.2, 0.3).sum() + " " + DoubleStream.of(0.1, 0.2, 0.3).average());
        System.out.println(DoubleStream.of(1e308, 1e308, -1e308).sum() + " " + DoubleStream.of(1e308, 1e308).average());
        System.out.println(DoubleStream.empty().max() + " " + DoubleStream.of(Double.NaN, 1).max() + " " + DoubleStream.of(1, Double.NaN).min());
        System.out.println(DoubleStream.of(-0.0, 0.0).max().getAsDouble() + " " + DoubleStream.of(0.0, -0.0).min().getAsDouble());
        System.out.println(IntStream.of(3, 1, 2).summaryStatistics());
        System.out.println(LongStream.of(-7).summaryStatistics());
        System.out.println(DoubleStream.of(2.5, -1.25).summaryStatistics());
        System.out.println(IntStream.of(3, 1, 2).boxed().getClass() == Stream.of(1).getClass());
        System.out.println(IntStream.of(3, 1, 2).asLongStream().asDoubleStream().boxed().collect(Collectors.toList()));
        System.out.println(IntStream.of(-1, 65).mapToObj(Integer::toHexString).collect(Collectors.toList()));
        System.out.println(DoubleStream.of(1.9, -1.9, 2.5).mapToInt(d -> (int) d).boxed().collect(Collectors.toList()));
        System.out.println(DoubleStream.of(1.9, -1.9, 2.5).mapToLong(Math::round).boxed().collect(Collectors.toList()));

        // sorted and distinct on doubles with -0.0 and NaN
        double[] ds = {3.0, Double.NaN, -0.0, 0.0, -1.0, Double.NaN, 0.0, Double.NEGATIVE_INFINITY, -0.0, Double.POSITIVE_INFINITY, 1e-300};
        System.out.println(Arrays.toString(DoubleStream.of(ds).sorted().toArray()));
        System.out.println(Arrays.toString(DoubleStream.of(ds).distinct().toArray()));
        System.out.println(Arrays.toString(DoubleStream.of(ds).distinct().sorted().toArray()));
        System.out.println(Arrays.toString(DoubleStream.of(ds).parallel().sorted().toArray()));
        System.out.println(DoubleStream.of(ds).boxed().distinct().count() + " " + DoubleStream.of(ds).boxed().collect(Collectors.toSet()).size());
        System.out.println(DoubleStream.of(ds).boxed().sorted(Comparator.reverseOrder()).map(Main::bits).collect(Collectors.toList()));
        System.out.println(new TreeSet<>(DoubleStream.of(ds).boxed().collect(Collectors.toList())));
        System.out.println(Arrays.toString(IntStream.of(5, 3, 5, 1, 3, 9).distinct().toArray()) + " " + Arrays.toString(IntStream.of(5, 3, 5, 1, 3, 9).sorted().distinct().toArray()));
        System.out.println(Arrays.toString(LongStream.of(5, -3, 5, Long.MIN_VALUE).sorted().toArray()));
        System.out.println(Arrays.toString(IntStream.of(5, 3, 5, 1, 3, 9).parallel().distinct().toArray()));
        double[] dsum = {Double.NaN};
        System.out.println(DoubleStream.of(dsum).sum() + " " + DoubleStream.of(Double.POSITIVE_INFINITY, 1).sum() + " " + DoubleStream.of(Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY).sum());
        System.out.println(DoubleStream.of(-0.0).sum() + " " + DoubleStream.of(-0.0, -0.0).sum() + " " + DoubleStream.empty().sum());

        // reduce forms
        System.out.println(IntStream.range(1, 6).reduce((a, b) -> a * b) + " " + IntStream.range(1, 6).reduce(10, Integer::sum));
        System.out.println(Stream.of("a", "bb", "ccc").reduce(0, (acc, s) -> acc + s.length(), Integer::sum));
        System.out.println(Stream.of("a", "bb", "ccc").parallel().reduce(0, (acc, s) -> acc + s.length(), Integer::sum));
        System.out.println(Stream.<String>empty().reduce(String::concat) + " " + Stream.of("z").reduce(String::concat));

        // peek order and laziness
        StringBuilder trace = new StringBuilder();
        List<Integer> r = Stream.of(5, 2, 8, 1).peek(i -> trace.append("p").append(i)).filter(i -> i > 1).map(i -> { trace.append("m").append(i); return i * 2; })
            .sorted().peek(i -> trace.append("s").append(i)).limit(2).collect(Collectors.toList());
        System.out.println(r + " " + trace);
        StringBuilder trace2 = new StringBuilder();
        Optional<Integer> first = Stream.of(5, 2, 8, 1).peek(i -> trace2.append(i)).filter(i -> i > 4).findFirst();
        System.out.println(first + " " + trace2);

        // toArray with generator and wrong array type
        String[] arr = Stream.of("a", "b").toArray(String[]::new);
        System.out.println(arr.length + " " + arr.getClass().getSimpleName());
        try {
            Integer[] bad = Stream.of("a", "b").toArray(Integer[]::new);
            System.out.println("no ASE " + bad.length);
        } catch (ArrayStoreException e) {
            System.out.println("ASE " + e.getClass().getName());
        }
        try {
            Stream.of("a", "b").toArray(n -> new String[n + 1]);
            System.out.println("no ISE");
        } catch (IllegalStateException e) {
            System.out.println("ISE");
        }
        Object[] objs = Stream.of(1, "two").toArray();
        System.out.println(objs.getClass().getSimpleName() + " " + Arrays.toString(objs));

        // stream reuse
        Stream<String> used = Stream.of("x");
        used.count();
        try { used.count(); } catch (IllegalStateException e) { System.out.println("reuse " + e.getMessage()); }
        IntStream iu = IntStream.of(1);
        iu.map(x -> x);
        try { iu.sum(); } catch (IllegalStateException e) { System.out.println("reuse int " + e.getMessage()); }

        // onClose order and exception suppression
        StringBuilder closes = new StringBuilder();
        Stream<String> s = Stream.of("a").onClose(() -> closes.append("1")).onClose(() -> { closes.append("2"); throw new IllegalStateException("two"); })
            .onClose(() -> { closes.append("3"); throw new IllegalArgumentException("three"); });
        try { s.close(); } catch (RuntimeException e) {
            System.out.println(closes + " " + e.getClass().getSimpleName() + " " + e.getMessage() + " suppressed=" + Arrays.toString(e.getSuppressed()));
        }
        try (Stream<Integer> ts = Stream.of(1, 2).onClose(() -> System.out.println("closed twr"))) {
            System.out.println("twr " + ts.mapToInt(x -> x).sum());
        }
        // concat
        System.out.println(Stream.concat(Stream.of(1, 2), Stream.of(3)).collect(Collectors.toList()) + " " +
            IntStream.concat(IntStream.range(0, 2), IntStream.of(9)).boxed().collect(Collectors.toList()));
        StringBuilder cc = new StringBuilder();
        Stream<String> c1 = Stream.of("a").onClose(() -> cc.append("A"));
        Stream<String> c2 = Stream.of("b").onClose(() -> cc.append("B"));
        Stream.concat(c1, c2).close();
        System.out.println("concat close " + cc);

        // Arrays.stream ranges and errors
        int[] ia = {4, 5, 6, 7};
        System.out.println(Arrays.stream(ia, 1, 3).sum());
        try { Arrays.stream(ia, 3, 2); } catch (ArrayIndexOutOfBoundsException e) { System.out.println("range " + e); }
        try { Arrays.stream(ia, -1, 2); } catch (ArrayIndexOutOfBoundsException e) { System.out.println("range AIOOBE " + e.getClass().getName()); }
        try { Arrays.stream(ia, 0, 5); } catch (ArrayIndexOutOfBoundsException e) { System.out.println("range " + e); }
        System.out.println(Arrays.stream(new String[]{"p", "q", "r"}, 1, 3).collect(Collectors.toList()));

        // chars / codePoints
        String text = "a\uD83D\uDE00b";
        System.out.println(text.chars().count() + " " + text.codePoints().count() + " " + text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.toList()));
        System.out.println(new StringBuilder("xyz").chars().map(Character::toUpperCase).collect(StringBuilder::new, StringBuilder::appendCodePoint, StringBuilder::append));

        // mapToObj / asDoubleStream / sum overflow
        System.out.println(LongStream.of(Long.MAX_VALUE, 1).sum() + " " + IntStream.of(1, 2).mapToLong(i -> i * 10000000000L).sum());
        System.out.println(IntStream.of(7).asDoubleStream().map(Math::sqrt).findFirst().getAsDouble());

        // OptionalInt etc.
        OptionalInt oi = IntStream.of(4, 9).filter(i -> i > 5).findFirst();
        System.out.println(oi + " " + oi.getAsInt() + " " + OptionalInt.empty() + " " + OptionalLong.of(3) + " " + OptionalDouble.of(-0.0));
        try { OptionalDouble.empty().getAsDouble(); } catch (NoSuchElementException e) { System.out.println("NSEE " + e.getMessage()); }
        System.out.println(OptionalInt.empty().orElseGet(() -> -1) + " " + OptionalLong.empty().orElse(5) + " " + OptionalInt.of(2).equals(OptionalInt.of(2)));
        try { OptionalInt.empty().orElseThrow(() -> new IllegalArgumentException("none")); } catch (IllegalArgumentException e) { System.out.println(e.getMessage()); }
        OptionalInt.of(8).ifPresent(v -> System.out.println("present " + v));
    }
}
