import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Lambdas capturing many values, in static initialisers and enum constants, and their classes;
 * stable sorts, grouping and partitioning collectors, primitive flatMaps, concatenated parallel
 * streams, spliterator adapters and defaults, close actions with their order and exceptions, and
 * the failure of a stream used twice.
 */
public class Main {
    interface Shape {
        double area();
        default String describe() { return getClass().isSynthetic() + " area " + String.format("%.2f", area()); }
        static Shape square(double s) { return () -> s * s; }
    }

    enum Op implements IntBinaryOperator {
        PLUS("+", (a, b) -> a + b), TIMES("*", (a, b) -> a * b), MAX("max", Math::max);
        final String sym;
        final IntBinaryOperator f;
        Op(String sym, IntBinaryOperator f) { this.sym = sym; this.f = f; }
        public int applyAsInt(int a, int b) { return f.applyAsInt(a, b); }
    }

    static final Map<String, Function<String, String>> TRANSFORMS = new LinkedHashMap<>();
    static {
        String suffix = "!";
        TRANSFORMS.put("upper", String::toUpperCase);
        TRANSFORMS.put("shout", s -> s.toUpperCase() + suffix);
        TRANSFORMS.put("rev", s -> new StringBuilder(s).reverse().toString());
    }

    static final class Person {
        final String name; final String city; final int age;
        Person(String name, String city, int age) { this.name = name; this.city = city; this.age = age; }
        public String toString() { return name; }
    }

    public static void main(String[] args) {
        // lambdas capturing many and primitive values
        byte b = 1; short sh = 2; char c = 'c'; int i = 4; long l = 5L; float f = 6.5f; double d = 7.25; boolean z = true;
        String s = "str"; int[] big = new int[1000]; big[999] = 42;
        Supplier<String> many = () -> b + "," + sh + "," + c + "," + i + "," + l + "," + f + "," + d + "," + z + "," + s + "," + big[999];
        System.out.println("captured: " + many.get());
        Class<?> lc = many.getClass();
        System.out.println("lambda class: synthetic=" + lc.isSynthetic() + " interfaces=" + Arrays.toString(lc.getInterfaces())
            + " anonymous=" + lc.isAnonymousClass() + " local=" + lc.isLocalClass() + " member=" + lc.isMemberClass()
            + " final=" + java.lang.reflect.Modifier.isFinal(lc.getModifiers()) + " super=" + lc.getSuperclass().getName());
        Runnable r = () -> {};
        System.out.println("runnable interfaces: " + Arrays.toString(r.getClass().getInterfaces()));
        Shape sq = Shape.square(3);
        System.out.println("default via lambda: " + sq.describe());
        for (Op op : Op.values()) {
            System.out.println("enum lambda " + op + " " + op.sym + " " + op.applyAsInt(6, 7));
        }
        TRANSFORMS.forEach((k, fn) -> System.out.println("static init " + k + " " + fn.apply("abc")));

        // sorted stability
        List<Person> people = Arrays.asList(new Person("ann", "oslo", 30), new Person("bob", "rome", 25),
            new Person("cy", "oslo", 25), new Person("dee", "rome", 30), new Person("eve", "lima", 25),
            new Person("fay", "oslo", 30), new Person("gus", "lima", 41));
        System.out.println("stable sort: " + people.stream().sorted(Comparator.comparingInt(p -> p.age)).collect(Collectors.toList()));
        System.out.println("stable parallel sort: " + people.parallelStream().sorted(Comparator.comparing(p -> p.city)).collect(Collectors.toList()));
        List<Integer> bigList = IntStream.range(0, 5000).boxed().collect(Collectors.toList());
        List<Integer> sortedByMod = bigList.parallelStream().sorted(Comparator.comparingInt(x -> x % 7)).collect(Collectors.toList());
        boolean stable = true;
        for (int k = 1; k < sortedByMod.size(); k++) {
            int a = sortedByMod.get(k - 1), bb = sortedByMod.get(k);
            if (a % 7 == bb % 7 && a > bb) stable = false;
        }
        System.out.println("parallel sort stable: " + stable);

        // collectors
        Map<Boolean, List<String>> part = people.stream().collect(Collectors.partitioningBy(p -> p.age > 28,
            Collectors.mapping(p -> p.name, Collectors.toList())));
        System.out.println("partitioningBy: " + part);
        System.out.println("partitioningBy empty: " + Stream.<Person>empty().collect(Collectors.partitioningBy(p -> p.age > 1)));
        System.out.println("partitioningBy counting: " + people.stream().collect(Collectors.partitioningBy(p -> p.city.startsWith("o"), Collectors.counting())));
        TreeMap<String, Set<Integer>> byCity = people.stream().collect(Collectors.groupingBy(p -> p.city, TreeMap::new,
            Collectors.mapping(p -> p.age, Collectors.toCollection(TreeSet::new))));
        System.out.println("groupingBy TreeMap: " + byCity + " " + byCity.getClass().getName());
        Map<Integer, String> byAge = people.stream().collect(Collectors.groupingBy(p -> p.age, () -> new TreeMap<Integer, String>(Comparator.reverseOrder()),
            Collectors.mapping(p -> p.name, Collectors.joining("|", "<", ">"))));
        System.out.println("groupingBy reversed: " + byAge);
        System.out.println("groupingByConcurrent: " + new TreeMap<>(people.parallelStream().collect(Collectors.groupingByConcurrent(p -> p.city, Collectors.counting()))));
        System.out.println("summarizing: " + people.stream().collect(Collectors.summarizingInt(p -> p.age)));
        System.out.println("averaging: " + people.stream().collect(Collectors.averagingDouble(p -> p.age)));
        System.out.println("toMap merge: " + people.stream().collect(Collectors.toMap(p -> p.city, p -> p.name, (x, y) -> x + "&" + y, TreeMap::new)));
        try {
            people.stream().collect(Collectors.toMap(p -> p.city, p -> p.name));
        } catch (IllegalStateException e) {
            System.out.println("toMap duplicate: IllegalStateException");
        }
        System.out.println("collectingAndThen: " + people.stream().map(p -> p.name).collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList)));
        System.out.println("reducing: " + people.stream().collect(Collectors.groupingBy(p -> p.city, TreeMap::new, Collectors.reducing(0, p -> p.age, Integer::sum))));
        System.out.println("minBy: " + people.stream().collect(Collectors.minBy(Comparator.comparing(p -> p.name))));

        // flatMap of primitive streams
        System.out.println("flatMapToInt: " + Stream.of("ab", "cde").flatMapToInt(String::chars).mapToObj(ch -> String.valueOf((char) ch)).collect(Collectors.joining(",")));
        System.out.println("IntStream.flatMap: " + Arrays.toString(IntStream.rangeClosed(1, 4).flatMap(n -> IntStream.range(0, n)).toArray()));
        System.out.println("LongStream.flatMap: " + LongStream.of(1, 2).flatMap(n -> LongStream.of(n, n * 10)).sum());
        System.out.println("DoubleStream.flatMap: " + DoubleStream.of(0.5, 1.5).flatMap(x -> DoubleStream.of(x, -x)).boxed().collect(Collectors.toList()));
        System.out.println("flatMap parallel: " + IntStream.range(0, 100).parallel().flatMap(n -> IntStream.of(n, n)).sum());

        // concat of parallel streams
        Stream<Integer> cat = Stream.concat(IntStream.range(0, 50).boxed().parallel(), IntStream.range(50, 100).boxed());
        System.out.println("concat parallel: " + cat.isParallel());
        System.out.println("concat ordered: " + Stream.concat(Stream.of(1, 2, 3).parallel(), Stream.of(4, 5, 6)).map(x -> x * 10).collect(Collectors.toList()));
        System.out.println("IntStream.concat: " + IntStream.concat(IntStream.range(0, 3).parallel(), IntStream.of(9)).isParallel()
            + " " + Arrays.toString(IntStream.concat(IntStream.range(0, 3), IntStream.of(9)).parallel().toArray()));
        List<String> closes = new ArrayList<>();
        Stream<String> ca = Stream.of("a").onClose(() -> closes.add("a"));
        Stream<String> cb = Stream.of("b").onClose(() -> closes.add("b"));
        try (Stream<String> both = Stream.concat(ca, cb).onClose(() -> closes.add("both"))) {
            System.out.println("concat content: " + both.collect(Collectors.toList()));
        }
        System.out.println("concat close order: " + closes);

        // Spliterators adapters
        Iterator<String> it = Arrays.asList("x", "y", "z").iterator();
        Spliterator<String> sp = Spliterators.spliterator(it, 3, Spliterator.ORDERED);
        System.out.println("spliterator from iterator: size=" + sp.estimateSize() + " chars=" + sp.characteristics()
            + " sized=" + sp.hasCharacteristics(Spliterator.SIZED) + " exact=" + sp.getExactSizeIfKnown());
        StringBuilder sb = new StringBuilder();
        sp.forEachRemaining(sb::append);
        System.out.println("spliterator walk: " + sb);
        Spliterator<String> unknown = Spliterators.spliteratorUnknownSize(Arrays.asList("p", "q").iterator(), 0);
        System.out.println("unknown size: " + unknown.estimateSize() + " " + unknown.characteristics() + " " + unknown.getExactSizeIfKnown());
        Iterator<Integer> back = Spliterators.iterator(Arrays.asList(1, 2, 3).spliterator());
        int total = 0;
        while (back.hasNext()) total += back.next();
        System.out.println("iterator from spliterator: " + total);
        try {
            back.next();
        } catch (NoSuchElementException e) {
            System.out.println("iterator exhausted: NoSuchElementException");
        }
        PrimitiveIterator.OfInt pit = Spliterators.iterator(Spliterators.spliterator(new int[] {5, 6, 7}, 0, 3, 0));
        System.out.println("primitive iterator: " + pit.nextInt() + pit.nextInt() + pit.nextInt() + " " + pit.hasNext());
        Spliterator<Integer> arrSp = Spliterators.spliterator(new Object[] {1, 2, 3, 4}, Spliterator.ORDERED);
        System.out.println("array spliterator chars: " + arrSp.characteristics() + " split " + arrSp.trySplit().estimateSize() + "/" + arrSp.estimateSize());
        System.out.println("empty spliterator: " + Spliterators.emptySpliterator().estimateSize() + " " + Spliterators.emptyIntSpliterator().characteristics());

        // Iterable default spliterator
        Iterable<String> iterable = () -> Arrays.asList("one", "two", "three").iterator();
        Spliterator<String> isp = iterable.spliterator();
        System.out.println("Iterable.spliterator: " + isp.estimateSize() + " " + isp.characteristics());
        System.out.println("Iterable stream: " + StreamSupport.stream(iterable.spliterator(), false).map(String::length).collect(Collectors.toList()));
        Collection<Integer> custom = new AbstractCollection<Integer>() {
            public Iterator<Integer> iterator() { return Arrays.asList(3, 1, 2).iterator(); }
            public int size() { return 3; }
        };
        Spliterator<Integer> csp = custom.spliterator();
        System.out.println("Collection.spliterator: " + csp.estimateSize() + " " + csp.characteristics());
        Set<Integer> customSet = new AbstractSet<Integer>() {
            public Iterator<Integer> iterator() { return Arrays.asList(3, 1, 2).iterator(); }
            public int size() { return 3; }
        };
        System.out.println("Set.spliterator: " + customSet.spliterator().characteristics());
        List<Integer> customList = new AbstractList<Integer>() {
            public Integer get(int k) { return k * k; }
            public int size() { return 4; }
        };
        System.out.println("List.spliterator: " + customList.spliterator().characteristics() + " " + customList.stream().collect(Collectors.toList()));
        SortedSet<String> ts = new TreeSet<>(Arrays.asList("b", "a"));
        System.out.println("SortedSet.spliterator: " + ts.spliterator().characteristics() + " " + (ts.spliterator().getComparator() == null));

        // onClose ordering and exceptions
        List<String> order = new ArrayList<>();
        Stream<Integer> st = Stream.of(1, 2).onClose(() -> order.add("first")).onClose(() -> order.add("second"))
            .map(x -> x + 1).onClose(() -> order.add("third"));
        st.close();
        st.close();
        System.out.println("onClose order: " + order);
        Stream<Integer> bad = Stream.of(1).onClose(() -> { throw new IllegalStateException("one"); })
            .onClose(() -> { throw new IllegalArgumentException("two"); })
            .onClose(() -> { throw new UnsupportedOperationException("three"); });
        try {
            bad.close();
        } catch (RuntimeException e) {
            System.out.println("onClose thrown: " + e + " suppressed " + Arrays.toString(e.getSuppressed()));
        }
        RuntimeException same = new RuntimeException("same");
        try {
            Stream.of(1).onClose(() -> { throw same; }).onClose(() -> { throw same; }).close();
        } catch (RuntimeException e) {
            System.out.println("same thrown twice: " + e + " suppressed " + e.getSuppressed().length);
        }
        try (IntStream is = IntStream.range(0, 3).onClose(() -> order.add("int closed"))) {
            System.out.println("try-with-resources sum " + is.sum());
        }
        System.out.println("after twr: " + order);

        // closed-stream texts
        Stream<String> used = Stream.of("a", "b");
        used.count();
        tryIt("reuse after count", () -> used.count());
        Stream<String> linked = Stream.of("a");
        linked.map(String::length);
        tryIt("second op on same stage", () -> linked.filter(x -> true));
        Stream<String> closed = Stream.of("a");
        closed.close();
        tryIt("op after close", () -> closed.map(x -> x));
        tryIt("terminal after close", () -> closed.forEach(x -> {}));
        IntStream ints = IntStream.of(1);
        ints.sum();
        tryIt("int reuse", () -> ints.max());
        Stream<String> sp2 = Stream.of("q");
        sp2.spliterator();
        tryIt("after spliterator", () -> sp2.iterator());
        Stream<String> par = Stream.of("q");
        par.count();
        tryIt("parallel after use", () -> par.parallel());
    }

    static void tryIt(String what, Runnable r) {
        try {
            r.run();
            System.out.println(what + ": no exception");
        } catch (IllegalStateException e) {
            System.out.println(what + ": " + e.getMessage());
        }
    }
}
