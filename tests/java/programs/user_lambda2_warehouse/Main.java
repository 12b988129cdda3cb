import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

// Warehouse bookkeeping on every kind of map, with the generic helpers such code grows: pipelines built
// from small typed stages, lazy evaluation checked by counting calls, and short-circuiting searches.
public class Main {
    enum Zone { COLD, DRY, HAZARD }

    static final class Stage<A, B> {
        final String name; final Function<? super A, ? extends B> f;
        Stage(String name, Function<? super A, ? extends B> f) { this.name = name; this.f = f; }
        <C> Stage<A, C> then(Stage<? super B, ? extends C> next) {
            return new Stage<A, C>(name + ">" + next.name, f.andThen(next.f));
        }
    }

    static <K, V extends Comparable<? super V>> List<K> topKeys(Map<K, V> m, int n) {
        return m.entrySet().stream().sorted(Map.Entry.<K, V>comparingByValue().reversed()).limit(n).map(Map.Entry::getKey)
                .collect(Collectors.toList());
    }

    static <T, K> Map<K, List<T>> index(Collection<T> items, Function<? super T, ? extends K> key, Supplier<? extends Map<K, List<T>>> maker) {
        return items.stream().collect(Collectors.groupingBy(key, maker, Collectors.toList()));
    }

    static <T> Collector<T, ?, List<List<T>>> chunked(int size) {
        return Collector.of(ArrayList::new, (List<List<T>> acc, T t) -> {
            if (acc.isEmpty() || acc.get(acc.size() - 1).size() == size) acc.add(new ArrayList<>());
            acc.get(acc.size() - 1).add(t);
        }, (l, r) -> { throw new UnsupportedOperationException("sequential only"); });
    }

    static String describe(Map<String, Integer> m) {
        StringBuilder sb = new StringBuilder();
        m.forEach((k, v) -> sb.append(k).append('=').append(v).append(' '));
        return m.getClass().getSimpleName() + "{" + sb.toString().trim() + "}";
    }

    public static void main(String[] args) {
        String[] skus = {"ice", "salt", "acid", "rice", "milk", "lye", "bean", "oil"};
        List<Supplier<Map<String, Integer>>> makers = Arrays.asList(TreeMap::new, LinkedHashMap::new,
                () -> new LinkedHashMap<>(16, 0.75f, true), ConcurrentSkipListMap::new, () -> new TreeMap<>(Comparator.reverseOrder()),
                () -> Collections.synchronizedSortedMap(new TreeMap<>()), () -> Collections.checkedSortedMap(new TreeMap<>(), String.class, Integer.class));
        for (Supplier<Map<String, Integer>> mk : makers) {
            Map<String, Integer> m = mk.get();
            for (int i = 0; i < skus.length; i++) m.put(skus[i], (i * 37) % 11);
            m.get("salt");
            m.replaceAll((k, v) -> v + k.length());
            m.computeIfPresent("acid", (k, v) -> null);
            m.computeIfAbsent("tea", k -> 4);
            m.compute("oil", (k, v) -> v == null ? 1 : v * 2);
            m.merge("ice", 100, Integer::sum);
            m.merge("lye", 0, (a, b) -> null);
            m.putIfAbsent("salt", -1);
            m.remove("rice", 999);
            m.replace("milk", m.getOrDefault("milk", 0), 77);
            System.out.println(describe(m) + " top=" + topKeys(m, 3));
        }
        // Maps whose order comes from hashing: compared after sorting.
        List<Map<String, Integer>> hashed = Arrays.asList(new HashMap<>(), new Hashtable<>(), new ConcurrentHashMap<>(), new WeakHashMap<>(),
                new IdentityHashMap<>());
        for (Map<String, Integer> m : hashed) {
            for (String s : skus) m.put(s, s.length());
            m.replaceAll((k, v) -> v * 10);
            m.entrySet().removeIf(e -> e.getKey().contains("i"));
            List<String> seen = new ArrayList<>();
            m.forEach((k, v) -> seen.add(k + v));
            Collections.sort(seen);
            System.out.println(m.getClass().getSimpleName() + " " + seen + " sum=" + m.values().stream().mapToInt(Integer::intValue).sum());
        }
        EnumMap<Zone, List<String>> zones = new EnumMap<>(Zone.class);
        for (String s : skus) zones.computeIfAbsent(s.length() == 3 ? Zone.DRY : s.contains("a") ? Zone.HAZARD : Zone.COLD, z -> new ArrayList<>()).add(s);
        zones.forEach((z, l) -> l.replaceAll(String::toUpperCase));
        System.out.println("enum " + zones);
        Properties props = new Properties();
        props.setProperty("b", "2");
        props.setProperty("a", "1");
        props.merge("a", "9", (x, y) -> x + "+" + y);
        System.out.println("props " + new TreeMap<>(props) + " " + props.getOrDefault("z", "none"));
        ConcurrentMap<String, LongAdderLike> counters = new ConcurrentHashMap<>();
        Stream.of(skus).flatMapToInt(String::chars).forEach(c -> counters.computeIfAbsent(String.valueOf((char) c), k -> new LongAdderLike()).inc());
        System.out.println("letters " + new TreeMap<>(counters));
        ConcurrentHashMap<String, Integer> chm = new ConcurrentHashMap<>();
        for (String s : skus) chm.put(s, s.hashCode() % 100);
        System.out.println("chm reduce " + chm.reduceValues(1, Integer::sum) + " search " + chm.search(1, (k, v) -> k.equals("oil") ? k + v : null)
                + " keys " + chm.reduceKeys(1, (a, b) -> a.compareTo(b) < 0 ? a : b) + " count " + chm.mappingCount());

        // Typed stages composed into a pipeline.
        Stage<String, String> trim = new Stage<>("trim", String::trim);
        Stage<String, Integer> len = new Stage<>("len", String::length);
        Stage<Object, String> show = new Stage<>("show", o -> "<" + o + ">");
        Stage<String, String> all = trim.then(len).then(show);
        System.out.println("stages " + all.name + " " + all.f.apply("  abc "));

        List<String> items = Arrays.asList("milk", "ice", "salt", "lye", "bean", "acid", "oil", "rice");
        Map<Integer, List<String>> byLen = index(items, String::length, TreeMap::new);
        Map<Character, List<String>> byFirst = index(items, s -> s.charAt(0), () -> new TreeMap<>(Comparator.<Character>reverseOrder()));
        System.out.println("index " + byLen + " " + byFirst);
        System.out.println("chunks " + items.stream().collect(chunked(3)));
        try {
            items.parallelStream().collect(chunked(2));
            System.out.println("parallel chunks combined");
        } catch (UnsupportedOperationException e) {
            System.out.println("parallel chunks refused " + e.getClass().getSimpleName());
        }

        // Laziness and short-circuiting, seen through counted calls.
        int[] seen = {0};
        Optional<String> firstLong = items.stream().peek(s -> seen[0]++).filter(s -> s.length() > 3).skip(1).findFirst();
        System.out.println("lazy " + firstLong.get() + " looked=" + seen[0]);
        seen[0] = 0;
        boolean any = IntStream.iterate(1, i -> i * 3).peek(i -> seen[0]++).anyMatch(i -> i > 500);
        System.out.println("anyMatch " + any + " looked=" + seen[0]);
        seen[0] = 0;
        List<Integer> sortedPeek = Stream.of(5, 3, 9, 1).peek(i -> seen[0] += i).sorted().limit(2).collect(Collectors.toList());
        System.out.println("sorted limit " + sortedPeek + " looked=" + seen[0]);
        StringBuilder order = new StringBuilder();
        Stream.of("a", "b", "c").peek(order::append).map(String::toUpperCase).peek(order::append).forEach(s -> order.append('|'));
        System.out.println("interleave " + order);
        System.out.println("noneMatch " + Stream.<String>empty().noneMatch(s -> true) + " allMatch " + Stream.<String>empty().allMatch(s -> false)
                + " generate " + Stream.generate(new Supplier<Integer>() { int n; public Integer get() { return n += 2; } }).limit(4).collect(Collectors.toList()));
        Stream.Builder<String> sb = Stream.builder();
        sb.add("x").add("y").accept("z");
        System.out.println("builder " + sb.build().collect(Collectors.joining("")) + " concat "
                + Stream.concat(Stream.of(1, 2), Stream.of(3)).map(String::valueOf).collect(Collectors.joining("+"))
                + " " + IntStream.concat(IntStream.range(0, 3), IntStream.of(9)).boxed().collect(Collectors.toList()));
        try {
            sb.add("late");
        } catch (IllegalStateException e) {
            System.out.println("builder closed " + e.getClass().getSimpleName());
        }
        Stream<String> once = items.stream();
        once.count();
        try {
            once.count();
        } catch (IllegalStateException e) {
            System.out.println("reuse " + e.getMessage());
        }
        System.out.println("flatMap " + items.stream().limit(3).flatMap(s -> s.chars().mapToObj(c -> (char) c)).map(String::valueOf)
                .collect(Collectors.joining()) + " " + Stream.of(Arrays.asList(1, 2), Collections.<Integer>emptyList(), Arrays.asList(3))
                .flatMap(List::stream).mapToInt(Integer::intValue).summaryStatistics());
        System.out.println("reducing " + items.stream().collect(Collectors.reducing(0, String::length, Integer::sum))
                + " " + items.stream().map(String::length).reduce(0, (a, b) -> a * 2 + b, Integer::sum)
                + " " + items.stream().reduce(new StringBuilder(), (b, s) -> b.append(s.charAt(0)), StringBuilder::append)
                + " " + items.parallelStream().skip(2).limit(4).collect(Collectors.toList())
                + " " + IntStream.range(0, 100).parallel().filter(i -> i % 7 == 3).skip(3).limit(3).boxed().collect(Collectors.toList()));
        System.out.println("toCollection " + items.stream().collect(Collectors.toCollection(() -> new TreeSet<>(Comparator.comparing(String::length)
                .thenComparing(Comparator.reverseOrder())))) + " " + items.stream().collect(Collectors.toCollection(ArrayDeque::new)).peekLast()
                + " " + items.stream().map(String::length).collect(Collectors.toSet()).getClass().getSimpleName());
    }

    static final class LongAdderLike {
        long n;
        void inc() { n++; }
        @Override public String toString() { return Long.toString(n); }
    }
}
