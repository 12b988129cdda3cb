import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Number crunching with infinite, primitive and parallel streams: every parallel result that the
// stream defines is printed beside its sequential one and must be equal.
public class Main {
    static void both(String label, Function<Boolean, Object> run) {
        Object seq = run.apply(false);
        Object par = run.apply(true);
        System.out.println(label + ": " + seq + (Objects.deepEquals(seq, par) ? "" : " PARALLEL DIFFERS " + par));
    }

    static <T> Stream<T> maybe(Stream<T> s, boolean parallel) { return parallel ? s.parallel() : s.sequential(); }
    static IntStream maybe(IntStream s, boolean parallel) { return parallel ? s.parallel() : s; }

    static boolean isPrime(int n) {
        return n > 1 && IntStream.rangeClosed(2, (int) Math.sqrt(n)).noneMatch(d -> n % d == 0);
    }

    public static void main(String[] args) {
        // infinite sources cut by limit and short-circuiting operations
        System.out.println("iterate " + Stream.iterate(1, x -> x * 3).limit(8).collect(Collectors.toList()));
        System.out.println("primes " + IntStream.iterate(2, i -> i + 1).filter(Main::isPrime).limit(15).boxed().collect(Collectors.toList()));
        int[] counter = {0};
        System.out.println("generate " + Stream.generate(() -> "g" + counter[0]++).skip(2).limit(4).collect(Collectors.joining(",")) + " calls " + counter[0]);
        System.out.println("fib " + Stream.iterate(new long[] {0, 1}, p -> new long[] {p[1], p[0] + p[1]}).mapToLong(p -> p[0]).limit(12)
            .mapToObj(Long::toString).collect(Collectors.joining(" ")));
        System.out.println("first square above 500 " + IntStream.iterate(1, i -> i + 1).map(i -> i * i).filter(i -> i > 500).findFirst().getAsInt());
        System.out.println("anyMatch infinite " + Stream.iterate("a", s -> s + "a").anyMatch(s -> s.length() == 6));
        List<String> visited = new ArrayList<>();
        boolean all = Stream.of(5, 3, -1, 7, 9).peek(i -> visited.add("p" + i)).allMatch(i -> i > 0);
        System.out.println("allMatch " + all + " visited " + visited);
        visited.clear();
        Optional<Integer> found = Stream.of(4, 8, 15, 16, 23, 42).filter(i -> { visited.add("f" + i); return i % 2 == 1; })
            .map(i -> { visited.add("m" + i); return i * 10; }).findFirst();
        System.out.println("lazy findFirst " + found + " visited " + visited);
        visited.clear();
        List<Integer> sortedPeek = Stream.of(3, 1, 2).peek(i -> visited.add("before" + i)).sorted().peek(i -> visited.add("after" + i))
            .limit(2).collect(Collectors.toList());
        System.out.println("peek around sorted " + sortedPeek + " " + visited);
        System.out.println("empty matches " + Stream.empty().allMatch(x -> false) + " " + Stream.empty().anyMatch(x -> true) + " " + Stream.empty().noneMatch(x -> true));

        // primitive streams and boxing
        System.out.println("range " + IntStream.range(5, 5).count() + " " + IntStream.range(5, 2).count() + " " + IntStream.rangeClosed(-2, 2).sum()
            + " " + LongStream.rangeClosed(1, 20).reduce(1, (a, b) -> a * b) + " " + LongStream.range(Long.MAX_VALUE - 3, Long.MAX_VALUE).count());
        System.out.println("rangeClosed at max " + IntStream.rangeClosed(Integer.MAX_VALUE - 2, Integer.MAX_VALUE).mapToObj(Integer::toString).collect(Collectors.joining(",")));
        IntSummaryStatistics st = IntStream.of(7, -3, 12, 0, 5).summaryStatistics();
        System.out.println("stats " + st + " avg " + st.getAverage());
        System.out.println("average " + IntStream.of(1, 2).average() + " " + IntStream.empty().average() + " " + DoubleStream.of(0.5).max()
            + " " + LongStream.of(3, 9).min() + " " + IntStream.empty().findAny());
        System.out.println("asDouble " + IntStream.of(1, 2, 3).asDoubleStream().map(Math::sqrt).mapToObj(d -> String.format("%.4f", d)).collect(Collectors.toList())
            + " asLong " + IntStream.of(Integer.MAX_VALUE).asLongStream().map(l -> l * 2).sum());
        System.out.println("chars " + "Hello, World".chars().filter(Character::isLetter).map(Character::toLowerCase)
            .collect(StringBuilder::new, StringBuilder::appendCodePoint, StringBuilder::append));
        System.out.println("codePoints " + "a\uD83D\uDE00b".codePoints().count() + " vs chars " + "a\uD83D\uDE00b".chars().count());
        double[] ds = DoubleStream.iterate(1.0, d -> d / 2).limit(6).toArray();
        System.out.println("doubles " + Arrays.toString(ds) + " sum " + Arrays.stream(ds).sum());
        System.out.println("array range " + Arrays.stream(new int[] {9, 8, 7, 6, 5}, 1, 4).boxed().collect(Collectors.toList())
            + " " + Arrays.stream(new String[] {"a", "b", "c", "d"}, 2, 4).collect(Collectors.toList()));
        try {
            Arrays.stream(new int[3], 2, 5);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("array range out of bounds: " + e.getClass().getSimpleName());
        }
        Integer[] boxedArr = IntStream.range(0, 5).boxed().toArray(Integer[]::new);
        int unboxedSum = Stream.of(boxedArr).mapToInt(Integer::intValue).sum();
        System.out.println("boxed " + Arrays.toString(boxedArr) + " " + unboxedSum);
        System.out.println("flatMapToInt " + Stream.of("ab", "c").flatMapToInt(String::chars).mapToObj(c -> (char) c + "").collect(Collectors.joining("-")));
        System.out.println("flatMap " + Stream.of(Arrays.asList(1, 2), Collections.<Integer>emptyList(), Arrays.asList(3)).flatMap(List::stream).map(i -> i * i).collect(Collectors.toList()));
        System.out.println("concat " + Stream.concat(Stream.of("x"), Stream.of("y", "z")).collect(Collectors.toList())
            + " " + IntStream.concat(IntStream.range(0, 2), IntStream.of(9)).boxed().collect(Collectors.toList()));
        System.out.println("distinct sorted " + IntStream.of(5, 1, 5, 3, 1).distinct().sorted().boxed().collect(Collectors.toList())
            + " " + DoubleStream.of(0.0, -0.0, Double.NaN, Double.NaN).distinct().count() + " " + Arrays.toString(DoubleStream.of(2.0, -0.0, 0.0, Double.NaN, -1.5).sorted().toArray()));

        // parallel streams: results that must equal the sequential ones
        both("sum of squares", p -> maybe(IntStream.rangeClosed(1, 10_000), p).mapToLong(i -> (long) i * i).sum());
        both("toList order", p -> maybe(IntStream.range(0, 2_000).boxed(), p).filter(i -> i % 7 == 0).map(i -> i / 7).collect(Collectors.toList()));
        both("findFirst", p -> maybe(IntStream.range(0, 5_000).boxed(), p).filter(i -> i > 1234 && i % 11 == 0).findFirst());
        both("limit", p -> maybe(Stream.iterate(1, i -> i + 2), p).limit(20).reduce(0, Integer::sum));
        both("skip", p -> maybe(IntStream.range(0, 1000), p).skip(990).boxed().collect(Collectors.toList()));
        both("sorted stable", p -> maybe(IntStream.range(0, 500).boxed(), p).sorted(Comparator.comparing(i -> i % 5)).limit(12).collect(Collectors.toList()));
        both("distinct order", p -> maybe(IntStream.range(0, 300).map(i -> (i * 37) % 50).boxed(), p).distinct().limit(10).collect(Collectors.toList()));
        both("joining", p -> maybe(IntStream.range(0, 40).boxed(), p).map(Object::toString).collect(Collectors.joining(",", "[", "]")));
        both("groupingBy", p -> maybe(IntStream.range(0, 200).boxed(), p).collect(Collectors.groupingBy(i -> i % 3, TreeMap::new, Collectors.toList())).get(2).subList(0, 8));
        both("toArray", p -> Arrays.toString(maybe(IntStream.range(0, 64), p).map(i -> i ^ 5).toArray()));
        both("reduce with combiner", p -> maybe(Stream.of("aa", "b", "cccc", "dd", "e"), p).reduce(0, (acc, s) -> acc + s.length(), Integer::sum));
        both("collect StringBuilder", p -> maybe(Stream.of("p", "a", "r", "a", "l", "l", "e", "l"), p).collect(StringBuilder::new, StringBuilder::append, StringBuilder::append).toString());
        both("forEachOrdered", p -> { StringBuffer sb = new StringBuffer(); maybe(IntStream.range(0, 30), p).forEachOrdered(sb::append); return sb.toString(); });
        both("partition counts", p -> maybe(IntStream.range(0, 1000).boxed(), p).collect(Collectors.partitioningBy(Main::isPrime, Collectors.counting())));
        both("max", p -> maybe(Stream.of("pear", "fig", "banana", "kiwi"), p).max(Comparator.comparing(String::length)));
        both("summary", p -> maybe(IntStream.range(-50, 51), p).summaryStatistics().toString());
        both("unordered count", p -> maybe(IntStream.range(0, 1000).boxed(), p).unordered().filter(i -> i % 3 == 0).count());
        both("flatMap parallel", p -> maybe(IntStream.range(1, 6).boxed(), p).flatMap(i -> Collections.nCopies(i, i).stream()).collect(Collectors.toList()));
        System.out.println("isParallel " + Stream.of(1).isParallel() + " " + Stream.of(1).parallel().isParallel() + " " + Stream.of(1).parallel().sequential().isParallel()
            + " " + Arrays.asList(1, 2).parallelStream().isParallel() + " " + IntStream.range(0, 3).parallel().boxed().isParallel());
        both("iterator", p -> { Iterator<Integer> it = maybe(IntStream.range(0, 6).boxed(), p).map(i -> i * i).iterator(); StringBuilder sb = new StringBuilder(); it.forEachRemaining(sb::append); return sb.toString(); });
        both("spliterator", p -> { Spliterator<Integer> s = maybe(Stream.of(1, 2, 3), p).spliterator(); List<Integer> l = new ArrayList<>(); s.forEachRemaining(l::add); return l; });
        Set<String> threadsSeen = Collections.synchronizedSet(new HashSet<>());
        long n = IntStream.range(0, 100).parallel().filter(i -> true).peek(i -> threadsSeen.add(Thread.currentThread().getName().isEmpty() ? "?" : "t")).count();
        System.out.println("parallel count " + n + " ran " + !threadsSeen.isEmpty());

        // comparator chains
        List<String> words = Arrays.asList("delta", "Alpha", null, "charlie", "bravo", "Echo", null, "alpha");
        System.out.println("nullsFirst " + words.stream().sorted(Comparator.nullsFirst(String.CASE_INSENSITIVE_ORDER.thenComparing(Comparator.reverseOrder()))).collect(Collectors.toList()));
        System.out.println("nullsLast reversed " + words.stream().sorted(Comparator.nullsLast(Comparator.<String>naturalOrder()).reversed()).collect(Collectors.toList()));
        List<String> nonNull = words.stream().filter(Objects::nonNull).collect(Collectors.toList());
        System.out.println("length then alpha " + nonNull.stream().sorted(Comparator.comparingInt(String::length).thenComparing(Function.identity())).collect(Collectors.toList()));
        System.out.println("reversed chain " + nonNull.stream().sorted(Comparator.comparing(String::length).reversed().thenComparing(String::toLowerCase, Comparator.reverseOrder())).collect(Collectors.toList()));
        System.out.println("comparingDouble " + Stream.of(2.5, -0.0, 0.0, Double.NaN, -7.0).sorted(Comparator.comparingDouble(Double::doubleValue)).collect(Collectors.toList()));
        System.out.println("min max by " + BinaryOperator.minBy(Comparator.<Integer>reverseOrder()).apply(3, 8) + " " + BinaryOperator.maxBy(Comparator.<Integer>naturalOrder()).apply(3, 8));
        System.out.println("reverseOrder of reverseOrder " + (Collections.reverseOrder(Collections.reverseOrder()).compare(1, 2))
            + " " + (Comparator.<Integer>naturalOrder().reversed().reversed().compare(1, 2)));

        // function composition
        Function<Integer, Integer> dbl = x -> x * 2, inc = x -> x + 1;
        System.out.println("compose " + dbl.compose(inc).apply(5) + " andThen " + dbl.andThen(inc).apply(5) + " identity " + Function.<String>identity().apply("id"));
        BiFunction<String, Integer, String> rep = (s, k) -> String.join("", Collections.nCopies(k, s));
        System.out.println("bi andThen " + rep.andThen(String::length).apply("ab", 3));
        Predicate<String> longWord = s -> s.length() > 4, capital = s -> Character.isUpperCase(s.charAt(0));
        System.out.println("predicates " + nonNull.stream().filter(longWord.and(capital.negate()).or(Predicate.isEqual("Echo"))).collect(Collectors.toList())
            + " " + Predicate.isEqual(null).test(null));
        UnaryOperator<String> trim = String::trim;
        IntUnaryOperator sq = x -> x * x;
        IntPredicate even = x -> x % 2 == 0;
        LongBinaryOperator gcd = Main::gcd;
        DoubleBinaryOperator hyp = Math::hypot;
        Consumer<List<String>> c1 = l -> l.add("one");
        Consumer<List<String>> c2 = c1.andThen(l -> l.add("two"));
        List<String> target = new ArrayList<>();
        c2.accept(target);
        System.out.println("ops " + UnaryOperator.identity().apply("u") + trim.apply("  t ") + " " + sq.andThen(x -> x + 1).compose(x -> x - 1).applyAsInt(4)
            + " " + even.negate().or(x -> x == 4).test(4) + " " + gcd.applyAsLong(84, 36) + " " + hyp.applyAsDouble(3, 4) + " " + target
            + " " + IntUnaryOperator.identity().applyAsInt(-9));
        BooleanSupplier bs = () -> target.size() == 2;
        ObjIntConsumer<StringBuilder> oic = (sb2, i) -> sb2.append(i);
        StringBuilder sb3 = new StringBuilder();
        oic.accept(sb3, 42);
        ToIntBiFunction<String, String> cmpLen = (a, b) -> a.length() - b.length();
        System.out.println("misc " + bs.getAsBoolean() + " " + sb3 + " " + cmpLen.applyAsInt("abc", "a"));

        // Optional chains
        Map<String, String> config = new HashMap<>();
        config.put("port", " 8080 ");
        config.put("host", "");
        System.out.println("port " + Optional.ofNullable(config.get("port")).map(String::trim).filter(s -> !s.isEmpty()).map(Integer::valueOf).orElse(80)
            + " host " + Optional.ofNullable(config.get("host")).filter(s -> !s.isEmpty()).orElseGet(() -> "localhost")
            + " user " + Optional.ofNullable(config.get("user")).flatMap(u -> Optional.of(u + "@")).orElse("anon"));
        Optional<String> some = Optional.of("v");
        StringBuilder log = new StringBuilder();
        some.ifPresent(log::append);
        Optional.empty().ifPresent(log::append);
        System.out.println("optional " + log + " " + some + " " + Optional.empty() + " " + some.equals(Optional.of("v")) + " " + some.hashCode()
            + " " + Optional.empty().hashCode() + " " + OptionalInt.of(3) + " " + OptionalLong.empty() + " " + OptionalDouble.of(1.5));
        try {
            some.flatMap(s -> null);
        } catch (NullPointerException e) {
            System.out.println("flatMap to null: NullPointerException");
        }
        System.out.println("map to null " + some.map(s -> null).isPresent());
    }

    static long gcd(long a, long b) { return b == 0 ? a : gcd(b, a % b); }
}
