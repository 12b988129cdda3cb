import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

// An inventory kept in maps and lists through their default methods (compute, merge, replaceAll,
// removeIf, forEachRemaining), walked with spliterators, on several map and list kinds.
public class Main {
    static <M extends Map<String, Integer>> M stock(M map) {
        map.put("bolt", 40);
        map.put("nut", 25);
        map.put("gear", 3);
        map.put("axle", 0);
        return map;
    }

    static void run(String label, Map<String, Integer> m) {
        StringBuilder log = new StringBuilder();
        log.append(m.getOrDefault("cog", -1)).append(' ').append(m.getOrDefault("nut", -1)).append(' ');
        log.append(m.putIfAbsent("cog", 7)).append(' ').append(m.putIfAbsent("cog", 8)).append(' ');
        log.append(m.computeIfAbsent("spring", k -> k.length())).append(' ');
        log.append(m.computeIfAbsent("gear", k -> 99)).append(' ');
        log.append(m.computeIfAbsent("none", k -> null)).append(' ').append(m.containsKey("none")).append(' ');
        log.append(m.computeIfPresent("axle", (k, v) -> null)).append(' ').append(m.containsKey("axle")).append(' ');
        log.append(m.computeIfPresent("bolt", (k, v) -> v - 5)).append(' ');
        log.append(m.compute("nut", (k, v) -> v == null ? 1 : v * 2)).append(' ');
        log.append(m.compute("washer", (k, v) -> v == null ? 1 : v * 2)).append(' ');
        log.append(m.compute("cog", (k, v) -> null)).append(' ').append(m.containsKey("cog")).append(' ');
        log.append(m.merge("gear", 10, Integer::sum)).append(' ');
        log.append(m.merge("pin", 4, Integer::sum)).append(' ');
        log.append(m.merge("spring", 1, (a, b) -> null)).append(' ').append(m.containsKey("spring")).append(' ');
        log.append(m.replace("bolt", 35, 36)).append(' ').append(m.replace("bolt", 0, 1)).append(' ');
        log.append(m.replace("ghost", 1)).append(' ').append(m.replace("pin", 5)).append(' ');
        log.append(m.remove("washer", 2)).append(' ').append(m.remove("washer", 1)).append(' ');
        m.replaceAll((k, v) -> v + k.length());
        StringBuilder each = new StringBuilder();
        m.forEach((k, v) -> each.append(k).append('=').append(v).append(';'));
        System.out.println(label + ": " + log + "| " + (m instanceof HashMap && !(m instanceof LinkedHashMap) ? new TreeMap<>(m) : m)
            + (m instanceof HashMap && !(m instanceof LinkedHashMap) ? "" : " | " + each));
        try {
            m.merge("x", null, (a, b) -> a);
            System.out.println(label + " merge null: accepted");
        } catch (NullPointerException e) {
            System.out.println(label + " merge null: NullPointerException");
        }
    }

    public static void main(String[] args) {
        run("HashMap", stock(new HashMap<>()));
        run("LinkedHashMap", stock(new LinkedHashMap<>()));
        run("TreeMap", stock(new TreeMap<>()));
        run("TreeMap reversed", stock(new TreeMap<>(Comparator.reverseOrder())));
        run("ConcurrentHashMap", stock(new ConcurrentHashMap<>()));
        run("ConcurrentSkipListMap", stock(new ConcurrentSkipListMap<>()));
        run("Hashtable", stock(new Hashtable<>()));

        // access order: the default-method reads count as accesses
        LinkedHashMap<String, Integer> lru = new LinkedHashMap<String, Integer>(16, 0.75f, true) {
            @Override protected boolean removeEldestEntry(Map.Entry<String, Integer> eldest) { return size() > 3; }
        };
        stock(lru);
        System.out.println("lru start " + lru);
        lru.getOrDefault("nut", 0);
        lru.computeIfAbsent("gear", k -> 1);
        lru.merge("nut", 1, Integer::sum);
        lru.computeIfAbsent("shim", k -> 2);
        lru.compute("gear", (k, v) -> v + 1);
        System.out.println("lru after " + lru);
        lru.replace("nut", -1, 0);
        lru.remove("shim", -1);
        System.out.println("lru after values that do not match " + lru);
        lru.replace("shim", 2, 3);
        lru.replace("nut", 27);
        System.out.println("lru after replacements " + lru);

        // a memo filled recursively through computeIfAbsent on a TreeMap (Java 8's TreeMap takes
        // the default method, which allows the function to add entries; later releases throw
        // ConcurrentModificationException here, hence this program's expected.out)
        Map<Integer, Long> memo = new TreeMap<>();
        System.out.println("fib 60 = " + fib(60, memo) + ", memo size " + memo.size());

        // an empty tree map with natural ordering refuses a null key before any function runs (in
        // Java 8 the compute methods and merge look the key up first; later releases call the
        // function and fail when storing its result)
        List<String> called = new ArrayList<>();
        List<Function<TreeMap<String, Integer>, Object>> nullKeyOps = Arrays.asList(
            t -> t.get(null), t -> t.containsKey(null), t -> t.remove(null), t -> t.getOrDefault(null, 0),
            t -> t.computeIfAbsent(null, k -> { called.add("computeIfAbsent"); return 1; }),
            t -> t.compute(null, (k, v) -> { called.add("compute"); return 1; }),
            t -> t.computeIfPresent(null, (k, v) -> { called.add("computeIfPresent"); return 1; }),
            t -> t.merge(null, 1, (a, b) -> { called.add("merge"); return a; }),
            t -> t.replace(null, 1), t -> t.keySet().contains(null), t -> t.put(null, 1));
        StringBuilder nullKeys = new StringBuilder();
        for (Function<TreeMap<String, Integer>, Object> op : nullKeyOps) {
            TreeMap<String, Integer> empty = new TreeMap<>();
            try {
                nullKeys.append(op.apply(empty));
            } catch (NullPointerException e) {
                nullKeys.append("NPE");
            }
            nullKeys.append(empty.isEmpty() ? " " : "! ");
        }
        TreeMap<String, Integer> nullsFirst = new TreeMap<>(Comparator.nullsFirst(Comparator.<String>naturalOrder()));
        System.out.println("null keys: " + nullKeys + "functions run " + called + ", nullsFirst " + nullsFirst.computeIfAbsent(null, k -> 5)
            + " " + nullsFirst.get(null) + " " + nullsFirst.merge(null, 2, Integer::sum));
        TreeMap<Object, Integer> incomparable = new TreeMap<>();
        try {
            incomparable.computeIfAbsent(new Object(), k -> { called.add("incomparable"); return 1; });
        } catch (ClassCastException e) {
            System.out.println("incomparable key: ClassCastException, functions run " + called + ", size " + incomparable.size());
        }

        // the default methods of a map that refuses changes
        Map<String, Integer> fixed = Collections.unmodifiableMap(stock(new TreeMap<>()));
        List<String> outcomes = new ArrayList<>();
        List<Consumer<Map<String, Integer>>> ops = Arrays.asList(
            mm -> mm.putIfAbsent("bolt", 1), mm -> mm.computeIfAbsent("bolt", k -> 1), mm -> mm.merge("z", 1, Integer::sum),
            mm -> mm.replaceAll((k, v) -> v), mm -> mm.getOrDefault("q", 0), mm -> mm.forEach((k, v) -> {}),
            mm -> mm.remove("bolt", 40), mm -> mm.entrySet().removeIf(e -> false));
        for (Consumer<Map<String, Integer>> op : ops) {
            try {
                op.accept(fixed);
                outcomes.add("ok");
            } catch (UnsupportedOperationException e) {
                outcomes.add("UOE");
            }
        }
        System.out.println("unmodifiable " + outcomes);

        // lists: removeIf, replaceAll, sort, iterators and spliterators
        List<Integer> nums = IntStream.rangeClosed(1, 20).boxed().collect(Collectors.toCollection(ArrayList::new));
        System.out.println("removeIf " + nums.removeIf(n -> n % 3 == 0) + " " + nums.removeIf(n -> n > 100) + " " + nums);
        nums.replaceAll(n -> n * n % 17);
        nums.sort(Comparator.<Integer>naturalOrder().reversed());
        System.out.println("replaceAll+sort " + nums);
        LinkedList<String> linked = new LinkedList<>(Arrays.asList("d", "a", "c", "b"));
        linked.sort(null);
        linked.replaceAll(String::toUpperCase);
        System.out.println("linked " + linked + " " + linked.removeIf("B"::equals) + " " + linked);
        List<String> fixedList = Arrays.asList("q", "p", "r");
        fixedList.sort(Comparator.naturalOrder());
        fixedList.replaceAll(s -> s + s);
        System.out.println("asList " + fixedList);
        try {
            fixedList.removeIf(s -> s.startsWith("p"));
        } catch (UnsupportedOperationException e) {
            System.out.println("asList removeIf: UnsupportedOperationException");
        }
        try {
            List<Integer> cme = new ArrayList<>(Arrays.asList(1, 2, 3));
            cme.forEach(i -> { if (i == 2) cme.add(9); });
        } catch (ConcurrentModificationException e) {
            System.out.println("forEach modification: " + e.getClass().getSimpleName());
        }
        try {
            List<Integer> cme = new ArrayList<>(Arrays.asList(3, 1, 2));
            cme.sort((a, b) -> { cme.add(0); return a - b; });
        } catch (ConcurrentModificationException e) {
            System.out.println("sort modification: " + e.getClass().getSimpleName());
        }
        try {
            Map<String, Integer> hm = stock(new HashMap<>());
            hm.forEach((k, v) -> hm.remove("nut"));
        } catch (ConcurrentModificationException e) {
            System.out.println("map forEach modification: " + e.getClass().getSimpleName());
        }
        try {
            Map<String, Integer> hm = stock(new HashMap<>());
            hm.replaceAll((k, v) -> { hm.put("new" + k, 1); return v; });
        } catch (ConcurrentModificationException e) {
            System.out.println("map replaceAll modification: " + e.getClass().getSimpleName());
        }

        Iterator<String> it = Arrays.asList("one", "two", "three", "four").iterator();
        it.next();
        StringBuilder rest = new StringBuilder();
        it.forEachRemaining(s -> rest.append(s).append(','));
        System.out.println("forEachRemaining " + rest + " hasNext " + it.hasNext());
        PrimitiveIterator.OfInt pit = IntStream.of(5, 6, 7).iterator();
        pit.nextInt();
        pit.forEachRemaining((IntConsumer) i -> rest.append(i));
        System.out.println("primitive rest " + rest);

        Spliterator<Integer> sp = IntStream.range(0, 100).boxed().collect(Collectors.toList()).spliterator();
        System.out.println("list spliterator size " + sp.estimateSize() + " exact " + sp.getExactSizeIfKnown()
            + " sized " + sp.hasCharacteristics(Spliterator.SIZED) + " ordered " + sp.hasCharacteristics(Spliterator.ORDERED));
        Spliterator<Integer> prefix = sp.trySplit();
        System.out.println("split " + prefix.estimateSize() + "+" + sp.estimateSize());
        sp.tryAdvance(i -> System.out.println("advanced to " + i));
        int[] total = {0};
        prefix.forEachRemaining(i -> total[0] += i);
        System.out.println("prefix total " + total[0] + " prefix advance " + prefix.tryAdvance(i -> {}));

        Spliterator.OfInt arr = Arrays.spliterator(new int[] {1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, 7);
        System.out.println("array range " + arr.estimateSize() + " chars " + Integer.toHexString(arr.characteristics()));
        Spliterator.OfInt half = arr.trySplit();
        StringBuilder halves = new StringBuilder();
        half.forEachRemaining((IntConsumer) halves::append);
        halves.append('|');
        arr.forEachRemaining((IntConsumer) halves::append);
        System.out.println("array halves " + halves);
        Spliterator<String> fromIterator = Spliterators.spliterator(Arrays.asList("a", "b", "c").iterator(), 3, Spliterator.ORDERED);
        System.out.println("from iterator " + StreamSupport.stream(fromIterator, false).collect(Collectors.joining()));
        Spliterator<String> unknown = Spliterators.spliteratorUnknownSize(Arrays.asList("x", "y").iterator(), 0);
        System.out.println("unknown size " + unknown.estimateSize() + " " + unknown.getExactSizeIfKnown());
        Spliterator<Map.Entry<String, Integer>> tree = stock(new TreeMap<String, Integer>()).entrySet().spliterator();
        System.out.println("tree entries chars " + Integer.toHexString(tree.characteristics()) + " comparator null " + (tree.getComparator() == null));
        Set<String> hashed = new HashSet<>(Arrays.asList("k1", "k2", "k3"));
        System.out.println("hash set chars " + Integer.toHexString(hashed.spliterator().characteristics()));
        try {
            Spliterators.emptySpliterator().getComparator();
        } catch (IllegalStateException e) {
            System.out.println("getComparator: IllegalStateException");
        }

        // entries and comparators of Map.Entry
        Map<String, Integer> inv = stock(new HashMap<>());
        System.out.println("by value " + inv.entrySet().stream().sorted(Map.Entry.<String, Integer>comparingByValue().reversed())
            .map(Map.Entry::getKey).collect(Collectors.toList()));
        System.out.println("by key desc " + inv.entrySet().stream().sorted(Map.Entry.comparingByKey(Comparator.reverseOrder()))
            .map(e -> e.getKey() + ":" + e.getValue()).collect(Collectors.joining(" ")));
        Map.Entry<String, Integer> simple = new AbstractMap.SimpleEntry<>("k", 1);
        Map.Entry<String, Integer> immutable = new AbstractMap.SimpleImmutableEntry<>("k", 1);
        System.out.println("entries " + simple + " " + simple.equals(immutable) + " " + (simple.hashCode() == immutable.hashCode()));
    }

    static long fib(int n, Map<Integer, Long> memo) {
        if (n < 2) return n;
        return memo.computeIfAbsent(n, k -> fib(k - 1, memo) + fib(k - 2, memo));
    }
}
