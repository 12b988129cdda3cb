import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

// Primitive streams at their edges, infinite streams cut short, parallel streams whose results are
// defined, spliterator characteristics (and sizes where they are exact) of the common collections, and the lambda-taking methods of
// maps, iterators, Optional and Comparator.
public class Main {
    static String flags(Spliterator<?> s) {
        String[] names = {"DISTINCT", "SORTED", "ORDERED", "SIZED", "NONNULL", "IMMUTABLE", "CONCURRENT", "SUBSIZED"};
        int[] bits = {Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.ORDERED, Spliterator.SIZED, Spliterator.NONNULL,
            Spliterator.IMMUTABLE, Spliterator.CONCURRENT, Spliterator.SUBSIZED};
        String size = s.hasCharacteristics(Spliterator.SIZED) ? " size=" + s.estimateSize() : "";
        StringJoiner j = new StringJoiner("|", "", size + " exact=" + s.getExactSizeIfKnown());
        for (int i = 0; i < bits.length; i++) if (s.hasCharacteristics(bits[i])) j.add(names[i]);
        return j.toString();
    }

    public static void main(String[] args) {
        // Primitive streams: boxing, widening, statistics, range edges.
        System.out.println(IntStream.range(0, 5).boxed().collect(Collectors.toList()));
        System.out.println(IntStream.of(1, 2, 3).asDoubleStream().map(d -> d / 2).boxed().collect(Collectors.toList()));
        System.out.println(IntStream.of(Integer.MAX_VALUE, 1).asLongStream().sum() + " " + IntStream.of(Integer.MAX_VALUE, 1).sum());
        System.out.println(LongStream.of(1L << 60, 3).asDoubleStream().summaryStatistics());
        System.out.println(IntStream.rangeClosed(-3, 3).summaryStatistics());
        System.out.println(IntStream.range(5, 5).count() + " " + IntStream.range(6, 5).count() + " " + IntStream.rangeClosed(5, 5).count()
            + " " + IntStream.rangeClosed(6, 5).count());
        System.out.println(IntStream.range(Integer.MAX_VALUE - 2, Integer.MAX_VALUE).boxed().collect(Collectors.toList()));
        System.out.println(IntStream.rangeClosed(Integer.MAX_VALUE - 2, Integer.MAX_VALUE).boxed().collect(Collectors.toList()));
        System.out.println(IntStream.rangeClosed(Integer.MIN_VALUE, Integer.MIN_VALUE + 1).boxed().collect(Collectors.toList()));
        System.out.println(IntStream.rangeClosed(Integer.MIN_VALUE, Integer.MAX_VALUE).spliterator().estimateSize() + " "
            + IntStream.range(Integer.MIN_VALUE, Integer.MAX_VALUE).spliterator().estimateSize());
        System.out.println(LongStream.rangeClosed(Long.MAX_VALUE - 1, Long.MAX_VALUE).boxed().collect(Collectors.toList()) + " "
            + LongStream.range(Long.MAX_VALUE - 3, Long.MAX_VALUE).skip(2).boxed().collect(Collectors.toList()));
        System.out.println(IntStream.rangeClosed(Integer.MAX_VALUE - 3, Integer.MAX_VALUE).parallel().sum() + " "
            + IntStream.rangeClosed(Integer.MAX_VALUE - 3, Integer.MAX_VALUE).parallel().asLongStream().sum());
        System.out.println(IntStream.empty().max() + " " + IntStream.empty().sum() + " " + LongStream.empty().min() + " "
            + DoubleStream.empty().findFirst() + " " + IntStream.of(3).average());
        System.out.println(IntStream.of(5, 3, 9).mapToObj(Integer::toHexString).collect(Collectors.joining("")) + " "
            + DoubleStream.of(1.5, -0.0, 0.0).sorted().boxed().collect(Collectors.toList()) + " "
            + DoubleStream.of(Double.NaN, 1).max().getAsDouble() + " " + DoubleStream.of(-0.0, 0.0).min().getAsDouble());
        System.out.println("chars " + "héllo".chars().filter(Character::isLetter).count() + " " + "ab".chars().mapToObj(c -> (char) c).collect(Collectors.toList()));
        System.out.println(Arrays.toString(IntStream.iterate(1, i -> i * 3).limit(6).toArray()) + " "
            + Arrays.toString(LongStream.iterate(1, l -> l << 13).limit(5).toArray()));

        // Infinite streams cut short.
        System.out.println(Stream.iterate("a", s -> s + "b").filter(s -> s.length() > 4).findFirst().get());
        System.out.println(Stream.iterate(1, i -> i + 1).anyMatch(i -> i * i > 1000) + " " + IntStream.iterate(0, i -> i + 2).allMatch(i -> i < 10)
            + " " + Stream.generate(() -> "x").noneMatch(s -> s.equals("x")));
        AtomicInteger calls = new AtomicInteger();
        List<Integer> firstThree = Stream.generate(calls::incrementAndGet).limit(3).collect(Collectors.toList());
        System.out.println(firstThree + " calls=" + calls.get());
        calls.set(0);
        Optional<Integer> found = Stream.iterate(1, i -> { calls.incrementAndGet(); return i * 2; }).peek(i -> { }).filter(i -> i > 100).findFirst();
        System.out.println(found + " steps=" + calls.get());
        System.out.println(Stream.iterate(1, i -> i + 1).skip(10).limit(3).collect(Collectors.toList()) + " "
            + Stream.iterate(1, i -> i + 1).limit(0).count() + " " + Stream.generate(() -> 1).limit(5).reduce(0, Integer::sum));
        List<String> trail = new ArrayList<>();
        Stream.of("a", "b", "c", "d").peek(s -> trail.add("peek " + s)).filter(s -> !s.equals("b")).map(String::toUpperCase)
            .peek(s -> trail.add("map " + s)).limit(2).forEach(s -> trail.add("got " + s));
        System.out.println(trail);
        trail.clear();
        Stream.of(3, 1, 2).peek(i -> trail.add("in " + i)).sorted().peek(i -> trail.add("out " + i)).findFirst();
        System.out.println(trail);

        // Parallel streams whose results are defined.
        List<Integer> nums = IntStream.rangeClosed(1, 2000).boxed().collect(Collectors.toList());
        System.out.println(nums.parallelStream().reduce(0, Integer::sum) + " " + nums.parallelStream().mapToLong(i -> (long) i * i).sum());
        System.out.println(nums.parallelStream().reduce(0, (acc, i) -> acc + i % 10, Integer::sum));
        System.out.println(nums.parallelStream().map(i -> i % 97).collect(Collectors.toList()).subList(95, 100));
        StringBuilder ordered = new StringBuilder();
        nums.parallelStream().filter(i -> i % 250 == 0).forEachOrdered(i -> ordered.append(i).append(' '));
        System.out.println(ordered);
        Object[] arr = nums.parallelStream().filter(i -> i % 400 == 0).toArray();
        System.out.println(Arrays.toString(arr) + " " + Arrays.toString(nums.parallelStream().skip(1995).mapToInt(i -> i).toArray()));
        System.out.println(nums.parallelStream().map(String::valueOf).collect(Collectors.joining(",")).length() + " "
            + nums.parallelStream().map(i -> i % 3).distinct().collect(Collectors.toList()) + " "
            + nums.parallelStream().sorted(Comparator.reverseOrder()).limit(3).collect(Collectors.toList()));
        Map<Integer, Long> quarters = nums.parallelStream().collect(Collectors.groupingBy(i -> i % 4, TreeMap::new, Collectors.summingLong(i -> i)));
        System.out.println(quarters);
        System.out.println(nums.parallelStream().filter(i -> i > 1234).findFirst().get() + " " + nums.parallelStream().anyMatch(i -> i == 1999)
            + " " + nums.parallelStream().min(Comparator.naturalOrder()).get() + " " + nums.parallelStream().count());
        System.out.println(Arrays.asList(5, 3, 8, 1).parallelStream().sorted().collect(Collectors.toList()) + " " + nums.stream().parallel().isParallel()
            + " " + nums.parallelStream().sequential().isParallel() + " " + nums.parallelStream().unordered().map(i -> 1).reduce(0, Integer::sum));
        int[] big = IntStream.range(0, 10000).map(i -> (i * 7919) % 10007).toArray();
        int[] sortedCopy = big.clone();
        Arrays.parallelSort(sortedCopy);
        System.out.println(sortedCopy[0] + " " + sortedCopy[9999] + " " + Arrays.stream(big).parallel().max().getAsInt());
        long[] prefix = LongStream.rangeClosed(1, 10).toArray();
        Arrays.parallelPrefix(prefix, Long::sum);
        System.out.println(Arrays.toString(prefix));
        double[] filled = new double[5];
        Arrays.parallelSetAll(filled, i -> i * 0.5);
        System.out.println(Arrays.toString(filled));

        // Spliterator characteristics.
        Map<String, Integer> hm = new HashMap<>();
        hm.put("a", 1); hm.put("b", 2);
        Map<String, Spliterator<?>> table = new LinkedHashMap<>();
        table.put("ArrayList", new ArrayList<>(Arrays.asList(1, 2, 3)).spliterator());
        table.put("Arrays.asList", Arrays.asList(1, 2, 3).spliterator());
        table.put("array", Arrays.spliterator(new String[]{"x", "y"}));
        table.put("LinkedList", new LinkedList<>(Arrays.asList(1, 2)).spliterator());
        table.put("HashSet", new HashSet<>(Arrays.asList(1, 2)).spliterator());
        table.put("LinkedHashSet", new LinkedHashSet<>(Arrays.asList(1, 2)).spliterator());
        table.put("TreeSet", new TreeSet<>(Arrays.asList(1, 2)).spliterator());
        table.put("HashMap.keySet", hm.keySet().spliterator());
        table.put("HashMap.values", hm.values().spliterator());
        table.put("HashMap.entrySet", hm.entrySet().spliterator());
        table.put("TreeMap.keySet", new TreeMap<>(hm).keySet().spliterator());
        table.put("TreeMap.values", new TreeMap<>(hm).values().spliterator());
        table.put("ArrayDeque", new ArrayDeque<>(Arrays.asList(1, 2)).spliterator());
        table.put("PriorityQueue", new PriorityQueue<>(Arrays.asList(1, 2)).spliterator());
        table.put("Vector", new Vector<>(Arrays.asList(1, 2)).spliterator());
        table.put("CopyOnWriteArrayList", new CopyOnWriteArrayList<>(Arrays.asList(1, 2)).spliterator());
        table.put("ConcurrentHashMap.keySet", new ConcurrentHashMap<>(hm).keySet().spliterator());
        table.put("ConcurrentLinkedQueue", new ConcurrentLinkedQueue<>(Arrays.asList(1, 2)).spliterator());
        table.put("ConcurrentSkipListSet", new ConcurrentSkipListSet<>(Arrays.asList(1, 2)).spliterator());
        table.put("LinkedBlockingQueue", new LinkedBlockingQueue<>(Arrays.asList(1, 2)).spliterator());
        table.put("ArrayBlockingQueue", new ArrayBlockingQueue<>(4, false, Arrays.asList(1, 2)).spliterator());
        table.put("EnumSet", EnumSet.of(TimeUnit.SECONDS, TimeUnit.DAYS).spliterator());
        table.put("singletonList", Collections.singletonList(1).spliterator());
        table.put("unmodifiableList", Collections.unmodifiableList(new ArrayList<>(Arrays.asList(1))).spliterator());
        table.put("IntStream.range", IntStream.range(0, 10).spliterator());
        table.put("Stream.of", Stream.of(1, 2, 3).spliterator());
        table.put("Stream.iterate", Stream.iterate(1, i -> i).spliterator());
        for (Map.Entry<String, Spliterator<?>> e : table.entrySet()) System.out.println(e.getKey() + ": " + flags(e.getValue()));
        Spliterator<Integer> whole = new ArrayList<>(IntStream.range(0, 10).boxed().collect(Collectors.toList())).spliterator();
        Spliterator<Integer> prefixPart = whole.trySplit();
        StringBuilder halves = new StringBuilder();
        prefixPart.forEachRemaining(i -> halves.append(i));
        halves.append('/');
        whole.tryAdvance(i -> halves.append('<').append(i).append('>'));
        whole.forEachRemaining(halves::append);
        System.out.println(halves + " " + flags(prefixPart));

        // Maps with lambdas.
        Map<String, Integer> stock = new TreeMap<>();
        for (String w : "pen ink pen pad pen ink".split(" ")) stock.merge(w, 1, Integer::sum);
        System.out.println(stock);
        stock.merge("ink", 5, (a, b) -> null);
        stock.compute("pad", (k, v) -> v == null ? 100 : v * 10);
        stock.compute("tape", (k, v) -> v == null ? 1 : v + 1);
        stock.compute("gone", (k, v) -> null);
        stock.computeIfPresent("pen", (k, v) -> v + k.length());
        stock.computeIfPresent("none", (k, v) -> 0);
        System.out.println(stock);
        Map<Integer, List<String>> byLength = new HashMap<>();
        for (String w : Arrays.asList("aa", "b", "cc", "ddd")) byLength.computeIfAbsent(w.length(), k -> new ArrayList<>()).add(w);
        System.out.println(byLength + " " + byLength.computeIfAbsent(9, k -> null) + " " + byLength.containsKey(9));
        byLength.replaceAll((k, v) -> Collections.singletonList(String.join("+", v)));
        System.out.println(byLength + " " + byLength.getOrDefault(4, Collections.emptyList()));
        Map<String, String> hmNull = new HashMap<>();
        hmNull.put("k", null);
        System.out.println(hmNull.merge("k", "v", String::concat) + " " + hmNull.putIfAbsent("k", "w") + " " + hmNull.computeIfPresent("k", (k, v) -> null) + " " + hmNull);
        ConcurrentHashMap<String, Long> chm = new ConcurrentHashMap<>();
        IntStream.range(0, 1000).parallel().forEach(i -> chm.merge("k" + i % 3, 1L, Long::sum));
        System.out.println(new TreeMap<>(chm) + " " + chm.reduceValues(1, Long::sum) + " " + chm.search(1, (k, v) -> v > 333 ? k : null));
        StringBuilder visits = new StringBuilder();
        new TreeMap<>(stock).forEach((k, v) -> visits.append(k).append('=').append(v).append(';'));
        System.out.println(visits);

        // Iterators.
        Iterator<Integer> it = Arrays.asList(1, 2, 3, 4, 5).iterator();
        it.next();
        StringBuilder rest = new StringBuilder();
        it.forEachRemaining(rest::append);
        System.out.println(rest + " " + it.hasNext());
        ListIterator<String> li = new ArrayList<>(Arrays.asList("x", "y", "z")).listIterator(1);
        li.forEachRemaining(s -> rest.append(s));
        System.out.println(rest + " " + li.previousIndex());
        PrimitiveIterator.OfInt pit = IntStream.range(0, 4).iterator();
        pit.nextInt();
        int[] acc = {0};
        pit.forEachRemaining((IntConsumer) i -> acc[0] += i);
        System.out.println(acc[0]);
        List<Integer> removable = new ArrayList<>(Arrays.asList(1, 2, 3, 4, 5, 6));
        System.out.println(removable.removeIf(i -> i % 2 == 0) + " " + removable + " " + removable.removeIf(i -> i > 10));
        removable.replaceAll(i -> i * 100);
        System.out.println(removable);
        try {
            List<Integer> src = new ArrayList<>(Arrays.asList(1, 2, 3));
            src.forEach(i -> { if (i == 2) src.add(9); });
        } catch (ConcurrentModificationException e) { System.out.println("forEach: CME"); }

        // Optional chains.
        Optional<String> name = Optional.of("  Ada ");
        System.out.println(name.map(String::trim).filter(s -> s.length() > 2).map(String::toUpperCase).orElse("?"));
        System.out.println(name.map(s -> (String) null) + " " + name.flatMap(s -> Optional.of(s.length())) + " " + Optional.ofNullable(null).isPresent());
        System.out.println(Optional.empty().orElseGet(() -> "lazy") + " " + Optional.of(1).orElseGet(() -> { throw new AssertionError(); }));
        try { Optional.empty().orElseThrow(IllegalStateException::new); } catch (IllegalStateException e) { System.out.println("orElseThrow " + e.getMessage()); }
        try { Optional.empty().get(); } catch (NoSuchElementException e) { System.out.println(e.getMessage()); }
        try { Optional.of("x").flatMap(s -> null); } catch (NullPointerException e) { System.out.println("flatMap null: NPE"); }
        StringBuilder present = new StringBuilder();
        Optional.of(3).ifPresent(present::append);
        Optional.empty().ifPresent(present::append);
        System.out.println(present + " " + Optional.of(2).equals(Optional.of(2)) + " " + Optional.of("h").hashCode() + " " + Optional.empty().hashCode()
            + " " + OptionalInt.of(4) + " " + OptionalLong.empty() + " " + OptionalDouble.of(0.5));

        // Comparator combinators with nulls.
        List<String> words = Arrays.asList("pear", null, "Fig", "apple", null, "fig", "kiwi", "Apple");
        List<String> w1 = new ArrayList<>(words);
        w1.sort(Comparator.nullsFirst(String.CASE_INSENSITIVE_ORDER.thenComparing(Comparator.reverseOrder())));
        System.out.println(w1);
        w1.sort(Comparator.nullsLast(Comparator.comparing(String::length).thenComparing(Function.identity())));
        System.out.println(w1);
        w1.sort(Comparator.nullsLast(Comparator.<String>naturalOrder()).reversed());
        System.out.println(w1);
        List<String[]> people = Arrays.asList(new String[]{"kim", null}, new String[]{"lee", "b"}, new String[]{"ann", "a"}, new String[]{"bo", null});
        List<String[]> p1 = new ArrayList<>(people);
        p1.sort(Comparator.comparing((String[] p) -> p[1], Comparator.nullsFirst(Comparator.naturalOrder())).thenComparing(p -> p[0], Comparator.reverseOrder()));
        System.out.println(p1.stream().map(Arrays::toString).collect(Collectors.joining(" ")));
        try {
            new ArrayList<>(words).sort(Comparator.naturalOrder());
        } catch (NullPointerException e) { System.out.println("natural order with null: NPE"); }
        Comparator<Integer> byMod = Comparator.comparingInt((Integer i) -> i % 3).thenComparingInt(i -> -i);
        System.out.println(Stream.of(1, 2, 3, 4, 5, 6, 7).sorted(byMod).collect(Collectors.toList()) + " "
            + Stream.of(1, 2, 3, 4, 5, 6, 7).max(byMod.reversed()).get() + " " + Collections.max(Arrays.asList(3, 9, 4), Comparator.reverseOrder()));
        System.out.println(Comparator.<Integer>nullsFirst(Comparator.naturalOrder()).compare(null, null) + " "
            + Comparator.<Integer>nullsLast(Comparator.naturalOrder()).compare(null, 1) + " "
            + Comparator.<Integer>nullsFirst(null).compare(1, 2) + " " + Comparator.comparingDouble((Double d) -> d).compare(-0.0, 0.0)
            + " " + Comparator.comparingDouble((Double d) -> d).compare(Double.NaN, 1.0));
    }
}
