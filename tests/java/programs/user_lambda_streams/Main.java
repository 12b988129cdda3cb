import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    static final class Person {
        final String name; final String city; final int age; final Integer score;
        Person(String name, String city, int age, Integer score) { this.name = name; this.city = city; this.age = age; this.score = score; }
        String name() { return name; } String city() { return city; } int age() { return age; } Integer score() { return score; }
        @Override public String toString() { return name + "(" + city + "," + age + "," + score + ")"; }
    }

    interface Shape {
        double area();
        default String describe(Function<Double, String> fmt) { return getClass().getSimpleName() + ":" + fmt.apply(area()); }
        static Shape square(double s) { return () -> s * s; }
    }

    static final class Circle implements Shape {
        final double r; Circle(double r) { this.r = r; }
        public double area() { return Math.PI * r * r; }
    }

    static Function<Integer, Long> fact;
    static { fact = n -> n <= 1 ? 1L : n * fact.apply(n - 1); }

    static <T, R> List<R> mapAll(Collection<? extends T> in, Function<? super T, ? extends R> f) {
        List<R> out = new ArrayList<>();
        for (T t : in) out.add(f.apply(t));
        return out;
    }

    @SafeVarargs
    static <T> Set<T> setOf(T... xs) { return new LinkedHashSet<>(Arrays.asList(xs)); }

    interface SerFn extends Function<String, String>, Serializable {}

    public static void main(String[] args) throws Exception {
        List<Person> people = Arrays.asList(
            new Person("Ann", "Oslo", 31, 88), new Person("Bob", "Rome", 25, null),
            new Person("Cid", "Oslo", 45, 72), new Person("Dee", "Lima", 25, 95),
            new Person("Eve", "Rome", 31, 60), new Person("Fay", "Lima", 52, null),
            new Person("Gus", "Oslo", 25, 88));

        // groupingBy into a TreeMap with nested downstream collectors
        TreeMap<String, Map<Integer, List<String>>> byCityAge = people.stream().collect(
            Collectors.groupingBy(Person::city, TreeMap::new,
                Collectors.groupingBy(Person::age, TreeMap::new, Collectors.mapping(Person::name, Collectors.toList()))));
        System.out.println("byCityAge " + byCityAge);
        Map<Boolean, Long> scored = people.stream().collect(Collectors.partitioningBy(p -> p.score() != null, Collectors.counting()));
        System.out.println("scored " + scored);
        Map<Boolean, Optional<Person>> oldest = people.stream().collect(
            Collectors.partitioningBy(p -> p.age() > 30, Collectors.maxBy(Comparator.comparingInt(Person::age))));
        System.out.println("oldest " + oldest);
        Map<String, Integer> ageSum = people.stream().collect(Collectors.toMap(Person::city, Person::age, Integer::sum, LinkedHashMap::new));
        System.out.println("ageSum " + ageSum);
        Map<Integer, String> namesByAge = people.stream().collect(Collectors.toMap(Person::age, Person::name, (a, b) -> a + "|" + b, TreeMap::new));
        System.out.println("namesByAge " + namesByAge);
        try {
            people.stream().collect(Collectors.toMap(Person::city, Person::name));
            System.out.println("no duplicate?");
        } catch (IllegalStateException e) {
            System.out.println("duplicate key rejected: " + e.getClass().getSimpleName());
        }
        String joined = people.stream().map(Person::name).collect(Collectors.joining(", ", "<", ">"));
        System.out.println(joined + " empty=" + Stream.<String>empty().collect(Collectors.joining(",", "[", "]")));
        System.out.println("averaging " + people.stream().collect(Collectors.averagingInt(Person::age)));
        System.out.println("collectingAndThen " + people.stream().map(Person::city).distinct()
            .collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList)));
        System.out.println("reducing " + people.stream().collect(Collectors.groupingBy(Person::city, TreeMap::new,
            Collectors.reducing(0, Person::age, Math::max))));

        // comparator chains with nulls
        List<Person> sorted = new ArrayList<>(people);
        sorted.sort(Comparator.comparing(Person::score, Comparator.nullsFirst(Comparator.<Integer>naturalOrder()))
            .thenComparing(Person::city, Comparator.reverseOrder()).thenComparingInt(Person::age).thenComparing(Person::name));
        System.out.println("sorted " + sorted);
        sorted.sort(Comparator.comparing(Person::score, Comparator.nullsLast(Comparator.<Integer>reverseOrder()))
            .thenComparing(Comparator.comparing(Person::name).reversed()));
        System.out.println("sorted2 " + sorted);
        System.out.println("maxBy " + people.stream().collect(Collectors.maxBy(Comparator.comparing(Person::name, String.CASE_INSENSITIVE_ORDER).reversed())).get());
        List<String> words = new ArrayList<>(Arrays.asList("pear", "Apple", "fig", "banana", null, "Cherry", "date", null, "kiwi"));
        words.sort(Comparator.nullsLast(Comparator.comparing(String::length).thenComparing(String.CASE_INSENSITIVE_ORDER)));
        System.out.println("words " + words);
        words.sort(Comparator.nullsFirst(Comparator.<String>naturalOrder()).reversed());
        System.out.println("words reversed nullsFirst " + words);

        // flatMap and primitive streams
        List<List<Integer>> nested = Arrays.asList(Arrays.asList(1, 2, 3), Collections.emptyList(), Arrays.asList(4, 5), Arrays.asList(6));
        System.out.println("flat " + nested.stream().flatMap(List::stream).map(i -> i * i).collect(Collectors.toList()));
        System.out.println("flatToInt " + nested.stream().flatMapToInt(l -> l.stream().mapToInt(Integer::intValue)).sum());
        IntSummaryStatistics is = IntStream.rangeClosed(-5, 12).filter(i -> i % 3 != 0).summaryStatistics();
        System.out.println(is);
        LongSummaryStatistics ls = LongStream.range(1_000_000_000L, 1_000_000_010L).summaryStatistics();
        System.out.println(ls);
        DoubleSummaryStatistics ds = DoubleStream.of(1.5, -2.25, 3.125, 1e10).summaryStatistics();
        System.out.println(ds);
        System.out.println("empty " + new IntSummaryStatistics() + " " + new DoubleSummaryStatistics());
        System.out.println("empty avg " + IntStream.empty().average() + " max " + LongStream.empty().max());
        System.out.println("iterate " + Stream.iterate(1, x -> x * 3).limit(8).collect(Collectors.toList()));
        int[] counter = {0};
        System.out.println("generate " + Stream.generate(() -> "g" + counter[0]++).skip(2).limit(4).collect(Collectors.joining("-")));
        System.out.println("boxed " + IntStream.iterate(10, i -> i - 3).limit(5).boxed().collect(Collectors.toList()));
        System.out.println("asDouble " + Arrays.toString(IntStream.of(3, 1, 2).asDoubleStream().map(Math::sqrt).toArray()));
        System.out.println("mapToObj " + IntStream.range(0, 5).mapToObj(i -> (char) ('a' + i)).map(String::valueOf).collect(Collectors.joining()));
        System.out.println("chars " + "hello world".chars().filter(Character::isLetter).mapToObj(c -> String.valueOf((char) c)).distinct().sorted().collect(Collectors.joining()));
        System.out.println("reduce " + IntStream.rangeClosed(1, 10).reduce(1, (a, b) -> a * b % 1000003) + " " + Stream.of("a", "bb", "ccc").reduce("", String::concat)
            + " " + Stream.of(1, 2, 3, 4).reduce(0, (acc, x) -> acc + x * 2, Integer::sum));
        System.out.println("anyMatch " + IntStream.range(0, 100).anyMatch(i -> i * i > 50) + " allMatch " + Stream.empty().allMatch(x -> false)
            + " noneMatch " + LongStream.of(1, 3, 5).noneMatch(l -> l % 2 == 0));
        System.out.println("findFirst " + Stream.of(5, 8, 12).filter(i -> i % 4 == 0).findFirst() + " peek/count " +
            Stream.of("x", "y").peek(s -> {}).count());
        System.out.println("toArray " + Arrays.toString(Stream.of("q", "r").toArray(String[]::new)) + " " + Stream.of(1).toArray().getClass().getSimpleName());
        System.out.println("sorted desc " + IntStream.of(4, 9, 1, 7).boxed().sorted(Collections.reverseOrder()).collect(Collectors.toList()));
        System.out.println("minmax " + Stream.of("bb", "a", "ccc").min(Comparator.naturalOrder()).get() + Stream.of("bb", "a", "ccc").max(Comparator.comparingInt(String::length)).get());

        // Spliterators
        Spliterator<Integer> sp = Arrays.asList(1, 2, 3, 4, 5, 6, 7, 8).spliterator();
        Spliterator<Integer> half = sp.trySplit();
        List<Integer> a = new ArrayList<>(), b = new ArrayList<>();
        half.forEachRemaining(a::add);
        sp.tryAdvance(b::add);
        sp.forEachRemaining(b::add);
        System.out.println("split " + a + " " + b + " sized=" + sp.hasCharacteristics(Spliterator.SIZED) + " est=" + sp.estimateSize());
        Spliterator.OfInt ofInt = IntStream.range(0, 10).spliterator();
        System.out.println("range chars ordered=" + ofInt.hasCharacteristics(Spliterator.ORDERED) + " sorted=" + ofInt.hasCharacteristics(Spliterator.SORTED)
            + " distinct=" + ofInt.hasCharacteristics(Spliterator.DISTINCT) + " size=" + ofInt.getExactSizeIfKnown());
        Iterator<String> it = Arrays.asList("u", "v", "w").iterator();
        Stream<String> fromIt = StreamSupport.stream(Spliterators.spliteratorUnknownSize(it, Spliterator.ORDERED), false);
        System.out.println("fromIterator " + fromIt.map(String::toUpperCase).collect(Collectors.toList()));
        Spliterator<String> arrSp = Spliterators.spliterator(new String[] {"a", "b", "c", "d"}, 1, 3, Spliterator.IMMUTABLE);
        System.out.println("array spliterator size=" + arrSp.estimateSize() + " immutable=" + arrSp.hasCharacteristics(Spliterator.IMMUTABLE)
            + " subsized=" + arrSp.hasCharacteristics(Spliterator.SUBSIZED));
        arrSp.forEachRemaining(s -> System.out.print(s));
        System.out.println();
        PrimitiveIterator.OfInt pit = IntStream.of(7, 8).iterator();
        System.out.println("primitive iterator " + pit.nextInt() + pit.next() + pit.hasNext());
        TreeSet<String> ts = new TreeSet<>(Arrays.asList("m", "c", "x"));
        Spliterator<String> tsp = ts.spliterator();
        System.out.println("treeset sorted=" + tsp.hasCharacteristics(Spliterator.SORTED) + " comparator=" + tsp.getComparator());

        // Optional chains
        Optional<Person> none = people.stream().filter(p -> p.age() > 100).findAny();
        System.out.println("opt " + none.map(Person::name).orElse("nobody") + " " + none.isPresent()
            + " " + Optional.of(people.get(0)).map(Person::score).filter(s -> s > 80).map(s -> "high " + s).orElseGet(() -> "low")
            + " " + Optional.ofNullable(people.get(1).score()).flatMap(s -> Optional.of(s + 1)).orElse(-1)
            + " " + Optional.empty() + " " + Optional.of("z") + " " + OptionalInt.of(3) + " " + OptionalDouble.empty());
        try {
            none.orElseThrow(() -> new NoSuchElementException("none found"));
        } catch (NoSuchElementException e) {
            System.out.println("orElseThrow " + e.getMessage());
        }
        try {
            Optional.empty().get();
        } catch (NoSuchElementException e) {
            System.out.println("get on empty " + e.getMessage());
        }
        Optional.of("present").ifPresent(s -> System.out.println("ifPresent " + s));
        System.out.println("opt equals " + Optional.of(1).equals(Optional.of(1)) + " " + Optional.empty().hashCode() + " " + Optional.of("a").hashCode());

        // composed functional interfaces
        Function<Integer, Integer> inc = x -> x + 1, dbl = x -> x * 2;
        System.out.println("compose " + inc.andThen(dbl).apply(5) + " " + inc.compose(dbl).apply(5) + " " + Function.<Integer>identity().andThen(inc).apply(0));
        Predicate<String> empty = String::isEmpty, longer = s -> s.length() > 3;
        System.out.println("predicates " + Stream.of("", "ab", "abcd").map(s -> empty.negate().and(longer.negate()).or(s2 -> s2.startsWith("abc")).test(s)).collect(Collectors.toList())
            + " isEqual " + Predicate.isEqual("x").test("x") + Predicate.isEqual(null).test(null));
        BiFunction<Integer, Integer, Integer> mul = (x, y) -> x * y;
        System.out.println("bifunction " + mul.andThen(x -> "=" + x).apply(6, 7));
        UnaryOperator<String> up = String::toUpperCase;
        BinaryOperator<Integer> minOp = BinaryOperator.minBy(Comparator.reverseOrder());
        System.out.println("unary " + up.apply("abc") + " minBy(reverse) " + minOp.apply(3, 9) + " " + UnaryOperator.identity().apply("same"));
        Consumer<List<String>> c1 = l -> l.add("one");
        Consumer<List<String>> c2 = l -> l.add("two");
        List<String> sink = new ArrayList<>();
        c1.andThen(c2).andThen(c1).accept(sink);
        System.out.println("consumers " + sink);
        IntUnaryOperator sq = x -> x * x;
        IntPredicate even = x -> x % 2 == 0;
        IntBinaryOperator gcd = new IntBinaryOperator() {
            public int applyAsInt(int x, int y) { return y == 0 ? x : applyAsInt(y, x % y); }
        };
        System.out.println("int ops " + sq.andThen(x -> x + 1).applyAsInt(4) + " " + sq.compose(x -> x + 1).applyAsInt(4) + " " + even.negate().test(3) + " " + gcd.applyAsInt(84, 36));
        Supplier<Map<String, Integer>> ms = TreeMap::new;
        Map<String, Integer> m = ms.get();
        BiConsumer<String, Integer> put = m::put;
        put.andThen((k, v) -> m.merge(k, v, Integer::sum)).accept("k", 5);
        System.out.println("biconsumer " + m);
        ToIntFunction<String> len = String::length;
        ToDoubleBiFunction<Integer, Integer> ratio = (x, y) -> (double) x / y;
        System.out.println("to-prim " + len.applyAsInt("four") + " " + ratio.applyAsDouble(1, 3));

        // recursion through a Function field, default methods calling lambdas
        System.out.println("fact " + fact.apply(20));
        Shape sq2 = Shape.square(3);
        System.out.println("shapes " + new Circle(1).describe(d -> String.format("%.4f", d)) + " " + sq2.describe(d -> Long.toString(Math.round(d))).replaceAll("^.*:", "lambda:"));

        // lambdas capturing in inner classes and generic methods
        final String prefix = "#";
        class Labeler {
            int n;
            Function<String, String> labeler() { return s -> prefix + (++n) + s; }
        }
        Labeler lab = new Labeler();
        System.out.println("labeler " + mapAll(setOf("x", "y", "x", "z"), lab.labeler()) + " n=" + lab.n);
        Runnable r = new Runnable() {
            int runs;
            public void run() {
                Supplier<String> s = () -> "anon run " + (++runs) + " " + this.getClass().isAnonymousClass();
                System.out.println(s.get());
            }
        };
        r.run(); r.run();

        // serializable lambdas and method references
        SerFn f = s -> s + "!" + prefix;
        SerFn g = (SerFn & Serializable) String::trim;
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        try (ObjectOutputStream oos = new ObjectOutputStream(bos)) {
            oos.writeObject(f);
            oos.writeObject(g);
            oos.writeObject((Comparator<String> & Serializable) (x, y) -> y.compareTo(x));
        }
        try (ObjectInputStream ois = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) {
            @SuppressWarnings("unchecked") Function<String, String> f2 = (Function<String, String>) ois.readObject();
            @SuppressWarnings("unchecked") Function<String, String> g2 = (Function<String, String>) ois.readObject();
            @SuppressWarnings("unchecked") Comparator<String> c2r = (Comparator<String>) ois.readObject();
            List<String> l = new ArrayList<>(Arrays.asList("a", "c", "b"));
            l.sort(c2r);
            System.out.println("deserialized " + f2.apply("hi") + " [" + g2.apply("  pad  ") + "] " + l);
        }
        Comparator<String> serCmp = Comparator.comparing(String::length);
        System.out.println("comparator chain serializable: " + (serCmp instanceof Serializable));

        // Map defaults with lambdas
        Map<String, List<Integer>> multi = new TreeMap<>();
        for (int i = 0; i < 10; i++) multi.computeIfAbsent(i % 3 == 0 ? "three" : i % 2 == 0 ? "even" : "odd", k -> new ArrayList<>()).add(i);
        multi.computeIfPresent("odd", (k, v) -> v.size() > 2 ? null : v);
        multi.compute("new", (k, v) -> v == null ? new ArrayList<>(Collections.singletonList(-1)) : v);
        multi.replaceAll((k, v) -> v.stream().map(x -> x * 10).collect(Collectors.toList()));
        StringBuilder sb = new StringBuilder();
        multi.forEach((k, v) -> sb.append(k).append('=').append(v).append(';'));
        System.out.println("map defaults " + sb + " getOrDefault " + multi.getOrDefault("odd", Collections.emptyList()));
        List<Integer> nums = IntStream.range(0, 12).boxed().collect(Collectors.toCollection(ArrayList::new));
        nums.removeIf(x -> x % 3 == 0);
        nums.replaceAll(x -> -x);
        System.out.println("list defaults " + nums);
        // labeled break over a stream-built grid
        int[][] grid = IntStream.range(0, 4).mapToObj(i -> IntStream.range(0, 4).map(j -> i * 4 + j).toArray()).toArray(int[][]::new);
        String found = "none";
        outer:
        for (int[] row : grid) {
            for (int v : row) {
                if (v > 5 && v % 7 == 0) { found = "found " + v; break outer; }
                if (v % 2 == 1) continue outer;
            }
        }
        System.out.println(found + " grid " + Arrays.deepToString(grid));
    }
}
