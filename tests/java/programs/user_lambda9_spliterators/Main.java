import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    static final String[] NAMES = {"ORDERED", "DISTINCT", "SORTED", "SIZED", "NONNULL", "IMMUTABLE", "CONCURRENT", "SUBSIZED"};
    static final int[] FLAGS = {Spliterator.ORDERED, Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.SIZED,
        Spliterator.NONNULL, Spliterator.IMMUTABLE, Spliterator.CONCURRENT, Spliterator.SUBSIZED};

    static String chars(Spliterator<?> s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < FLAGS.length; i++) if (s.hasCharacteristics(FLAGS[i])) sb.append(sb.length() == 0 ? "" : "|").append(NAMES[i]);
        return sb + " est=" + s.estimateSize() + " exact=" + s.getExactSizeIfKnown();
    }

    static void show(String label, Collection<Integer> c) {
        Spliterator<Integer> s = c.spliterator();
        String cmp = "";
        if (s.hasCharacteristics(Spliterator.SORTED)) cmp = " cmpNull=" + (s.getComparator() == null);
        System.out.println(label + ": " + chars(s) + cmp);
    }

    public static void main(String[] args) {
        List<Integer> base = Arrays.asList(5, 1, 4, 2, 3);
        show("ArrayList", new ArrayList<>(base));
        show("LinkedList", new LinkedList<>(base));
        show("Arrays.asList", base);
        show("HashSet", new HashSet<>(base));
        show("LinkedHashSet", new LinkedHashSet<>(base));
        show("TreeSet", new TreeSet<>(base));
        show("TreeSet desc", new TreeSet<>(base).descendingSet());
        show("TreeSet rev cmp", new TreeSet<Integer>(Comparator.reverseOrder()) {{ addAll(base); }});
        show("ArrayDeque", new ArrayDeque<>(base));
        show("PriorityQueue", new PriorityQueue<>(base));
        show("Vector", new Vector<>(base));
        show("HashMap.keySet", new HashMap<Integer, String>() {{ for (Integer i : base) put(i, "v"); }}.keySet());
        show("HashMap.values", new HashMap<String, Integer>() {{ for (Integer i : base) put("k" + i, i); }}.values());
        show("TreeMap.keySet", new TreeMap<Integer, String>() {{ for (Integer i : base) put(i, "v"); }}.keySet());
        show("TreeMap.values", new TreeMap<String, Integer>() {{ for (Integer i : base) put("k" + i, i); }}.values());
        show("LinkedHashMap.values", new LinkedHashMap<String, Integer>() {{ for (Integer i : base) put("k" + i, i); }}.values());
        show("CopyOnWriteArrayList", new CopyOnWriteArrayList<>(base));
        show("CopyOnWriteArraySet", new CopyOnWriteArraySet<>(base));
        show("ConcurrentLinkedQueue", new ConcurrentLinkedQueue<>(base));
        show("ConcurrentLinkedDeque", new ConcurrentLinkedDeque<>(base));
        show("LinkedBlockingQueue", new LinkedBlockingQueue<>(base));
        show("ArrayBlockingQueue", new ArrayBlockingQueue<>(10, false, base));
        show("ConcurrentHashMap.keySet", new ConcurrentHashMap<Integer, String>() {{ for (Integer i : base) put(i, "v"); }}.keySet());
        show("unmodifiableList", Collections.unmodifiableList(new ArrayList<>(base)));
        show("synchronizedList", Collections.synchronizedList(new ArrayList<>(base)));
        show("emptyList", Collections.<Integer>emptyList());
        show("emptySet", Collections.<Integer>emptySet());
        show("singletonList", Collections.singletonList(7));
        show("singleton", Collections.singleton(7));
        show("nCopies", Collections.nCopies(3, 7));
        show("subList", new ArrayList<>(base).subList(1, 4));
        show("LinkedList subList", new LinkedList<>(base).subList(1, 4));
        show("emptySortedSet? treeset empty", new TreeSet<Integer>());

        System.out.println("Arrays.spliterator: " + chars(Arrays.spliterator(new int[]{1, 2, 3})));
        System.out.println("Stream.of: " + chars(Stream.of(1, 2).spliterator()));
        System.out.println("Stream.of single: " + chars(Stream.of(1).spliterator()));
        System.out.println("IntStream.range: " + chars(IntStream.range(0, 5).spliterator()));
        System.out.println("iterate: " + chars(Stream.iterate(1, x -> x).spliterator()));
        System.out.println("generate: " + chars(Stream.generate(() -> 1).spliterator()));
        System.out.println("empty: " + chars(Stream.empty().spliterator()));
        System.out.println("sorted: " + chars(Stream.of(3, 1).sorted().spliterator()));
        System.out.println("emptySpliterator: " + chars(Spliterators.emptySpliterator()));
        System.out.println("iterator-based: " + chars(Spliterators.spliterator(base.iterator(), 5, Spliterator.ORDERED)));
        System.out.println("unknown size: " + chars(Spliterators.spliteratorUnknownSize(base.iterator(), Spliterator.NONNULL)));
        System.out.println("array with flags: " + chars(Spliterators.spliterator(new Object[]{"a"}, Spliterator.DISTINCT)));

        // the views of the weak and identity maps: characteristics, estimates, splits, and the bucket
        // order a weak map's forEach and streams share (its iterators walk the other way)
        WeakHashMap<Integer, String> weak = new WeakHashMap<>();
        for (Integer k : new Integer[]{1, 2, 3, 17, 40, 99}) weak.put(k, "v" + k);   // cached boxes stay reachable
        System.out.println("weak iterator " + weak.keySet() + " " + weak);
        StringBuilder weakOrder = new StringBuilder();
        weak.forEach((k, v) -> weakOrder.append(k).append('=').append(v).append(' '));
        System.out.println("weak forEach " + weakOrder.toString().trim());
        System.out.println("weak streams " + weak.keySet().stream().collect(Collectors.toList()) + " "
            + weak.values().stream().collect(Collectors.toList()) + " " + weak.entrySet().stream().map(Object::toString).collect(Collectors.joining(",")));
        List<String> replaced = new ArrayList<>();
        weak.replaceAll((k, v) -> { replaced.add(v); return v + "!"; });
        System.out.println("weak replaceAll " + replaced + " " + weak.get(40));
        try {
            weak.forEach((k, v) -> { if (k == 2) weak.put(1000, "new"); });
            System.out.println("weak forEach no CME");
        } catch (ConcurrentModificationException e) {
            System.out.println("weak forEach CME");
        }
        weak.remove(1000);
        try {
            weak.entrySet().stream().forEach(e -> e.setValue("changed"));
            System.out.println("weak stream entry set");
        } catch (UnsupportedOperationException e) {
            System.out.println("weak stream entry immutable " + weak.get(17));
        }
        System.out.println("weak views cached " + (weak.keySet() == weak.keySet()) + " " + (weak.entrySet() == weak.entrySet()) + " " + (weak.values() == weak.values()));
        System.out.println("weak keySet " + chars(weak.keySet().spliterator()) + " values " + chars(weak.values().spliterator()) + " entries " + chars(weak.entrySet().spliterator()));
        Spliterator<Integer> weakWhole = weak.keySet().spliterator();
        Spliterator<Integer> weakPrefix = weakWhole.trySplit();
        List<Integer> weakParts = new ArrayList<>();
        weakPrefix.forEachRemaining(weakParts::add);
        weakWhole.forEachRemaining(weakParts::add);
        System.out.println("weak split " + chars(weakPrefix) + " / " + chars(weakWhole) + " " + weakParts);
        IdentityHashMap<String, Integer> ident = new IdentityHashMap<>();
        ident.put("a", 1);
        ident.put("b", 2);
        ident.put(new String("a"), 3);
        System.out.println("identity keySet " + chars(ident.keySet().spliterator()) + " values " + chars(ident.values().spliterator()) + " entries " + chars(ident.entrySet().spliterator()));
        Spliterator<String> identWhole = ident.keySet().spliterator();
        Spliterator<String> identPrefix = identWhole.trySplit();
        int[] identCount = new int[1];
        if (identPrefix != null) identPrefix.forEachRemaining(k -> identCount[0]++);
        identWhole.forEachRemaining(k -> identCount[0]++);
        System.out.println("identity split " + (identPrefix == null ? "none" : chars(identPrefix)) + " / " + chars(identWhole) + " total " + identCount[0]);
        System.out.println("identity stream sum " + ident.values().stream().mapToInt(Integer::intValue).sum() + " keys " + new TreeSet<>(ident.keySet().stream().collect(Collectors.toList())));
        Map.Entry<String, Integer> copied = ident.entrySet().stream().filter(e -> e.getValue() == 3).findFirst().get();
        System.out.println("identity stream entry equals by value " + copied.equals(new AbstractMap.SimpleEntry<>("a", 3)));
        try {
            ident.keySet().stream().forEach(k -> ident.remove(k));
            System.out.println("identity no CME");
        } catch (ConcurrentModificationException e) {
            System.out.println("identity CME");
        }
        Map<String, Integer> none = Collections.emptyMap();
        System.out.println("empty map views " + ((Object) none.keySet() == Collections.emptySet()) + " " + ((Object) none.values() == Collections.emptySet()) + " "
            + chars(none.keySet().spliterator()) + " " + chars(none.values().spliterator()));

        // splitting: trySplit halves of an ArrayList and of a range
        Spliterator<Integer> whole = new ArrayList<>(IntStream.range(0, 10).boxed().collect(Collectors.toList())).spliterator();
        Spliterator<Integer> prefix = whole.trySplit();
        List<Integer> a = new ArrayList<>(), b = new ArrayList<>();
        prefix.forEachRemaining(a::add);
        whole.forEachRemaining(b::add);
        System.out.println("split " + a + " " + b);
        Spliterator.OfInt r = IntStream.range(0, 7).spliterator();
        Spliterator.OfInt rp = r.trySplit();
        System.out.println("range split " + rp.estimateSize() + " " + r.estimateSize());
        Spliterator<Integer> one = Collections.singletonList(1).spliterator();
        System.out.println("singleton split null " + (one.trySplit() == null));
        Spliterator<Integer> tree = new TreeSet<>(IntStream.range(0, 100).boxed().collect(Collectors.toList())).spliterator();
        Spliterator<Integer> treePrefix = tree.trySplit();
        int[] cnt = new int[2];
        treePrefix.forEachRemaining(x -> cnt[0]++);
        tree.forEachRemaining(x -> cnt[1]++);
        System.out.println("tree split total " + (cnt[0] + cnt[1]) + " both nonempty " + (cnt[0] > 0 && cnt[1] > 0));

        // tryAdvance after exhaustion; ConcurrentModification through spliterator
        Spliterator<String> sp = Arrays.asList("x", "y").spliterator();
        StringBuilder got = new StringBuilder();
        while (sp.tryAdvance(got::append)) got.append(',');
        System.out.println(got + " after=" + sp.tryAdvance(got::append));
        List<Integer> mod = new ArrayList<>(base);
        try {
            mod.stream().forEach(x -> { if (x == 4) mod.add(99); });
            System.out.println("no CME");
        } catch (ConcurrentModificationException e) {
            System.out.println("CME " + e.getClass().getSimpleName());
        }
        List<Integer> mod2 = new ArrayList<>(base);
        try {
            mod2.spliterator().forEachRemaining(x -> { if (Integer.valueOf(1).equals(x)) mod2.remove(0); });
            System.out.println("no CME 2");
        } catch (ConcurrentModificationException e) {
            System.out.println("CME 2");
        }
        List<Integer> mod3 = new ArrayList<>(base);
        try {
            mod3.forEach(x -> { if (x == 3) mod3.clear(); });
            System.out.println("no CME 3");
        } catch (ConcurrentModificationException e) {
            System.out.println("CME 3");
        }
        // late-binding: modification before terminal op is seen
        List<String> late = new ArrayList<>(Arrays.asList("a"));
        Stream<String> lateStream = late.stream();
        late.add("b");
        System.out.println("late " + lateStream.collect(Collectors.toList()));

        // parallel streams: findAny/anyMatch short-circuit, unordered, forEachOrdered
        Optional<Integer> any = IntStream.range(0, 10000).boxed().parallel().filter(i -> i % 1000 == 999).findAny();
        System.out.println("findAny ok " + (any.isPresent() && any.get() % 1000 == 999));
        System.out.println("findFirst parallel " + IntStream.range(0, 10000).parallel().filter(i -> i % 1000 == 999).findFirst());
        System.out.println("anyMatch " + IntStream.range(0, 100000).parallel().anyMatch(i -> i == 77777));
        System.out.println("allMatch " + IntStream.range(0, 100000).parallel().allMatch(i -> i < 99999));
        System.out.println("noneMatch " + LongStream.range(0, 1000).parallel().noneMatch(i -> i < 0));
        System.out.println("empty matches " + Stream.empty().anyMatch(x -> true) + " " + Stream.empty().allMatch(x -> false) + " " + Stream.empty().noneMatch(x -> true));
        List<Integer> ordered = new ArrayList<>();
        IntStream.range(0, 50).parallel().map(i -> i * 2).forEachOrdered(ordered::add);
        System.out.println("forEachOrdered " + ordered.equals(IntStream.range(0, 50).map(i -> i * 2).boxed().collect(Collectors.toList())));
        ConcurrentLinkedQueue<Integer> seen = new ConcurrentLinkedQueue<>();
        IntStream.range(0, 200).parallel().forEach(seen::add);
        System.out.println("forEach count " + seen.size() + " sum " + seen.stream().mapToInt(Integer::intValue).sum());
        Set<Integer> unorderedLimit = IntStream.range(0, 1000).boxed().parallel().unordered().filter(i -> i % 2 == 0).limit(10).collect(Collectors.toSet());
        System.out.println("unordered limit size " + unorderedLimit.size() + " all even " + unorderedLimit.stream().allMatch(i -> i % 2 == 0));
        System.out.println("unordered distinct " + Stream.of(3, 3, 1, 1, 2).parallel().unordered().distinct().sorted().collect(Collectors.toList()));
        System.out.println("ordered distinct parallel " + Stream.of(3, 3, 1, 1, 2, 3, 5, 1).parallel().distinct().collect(Collectors.toList()));
        System.out.println("parallel sorted " + Stream.of("d", "a", "c", "b").parallel().sorted().collect(Collectors.joining()));
        System.out.println("isParallel " + Stream.of(1).parallel().isParallel() + " " + Stream.of(1).parallel().sequential().isParallel() + " " + Arrays.asList(1).parallelStream().isParallel());
        System.out.println("parallel toMap " + IntStream.range(0, 100).boxed().parallel().collect(Collectors.toMap(i -> i % 10, i -> 1, Integer::sum, TreeMap::new)));
        System.out.println("parallel joining " + IntStream.range(0, 30).parallel().mapToObj(Integer::toString).collect(Collectors.joining(",")));
        System.out.println("parallel reduce " + IntStream.rangeClosed(1, 20).parallel().mapToObj(String::valueOf).reduce("", (x, y) -> x + y));
        System.out.println("parallel skip " + IntStream.range(0, 100).boxed().parallel().skip(95).collect(Collectors.toList()));
        System.out.println("parallel limit " + Stream.iterate(0, i -> i + 1).parallel().limit(6).collect(Collectors.toList()));
        System.out.println("parallel array stream " + Arrays.stream(new double[]{1, 2, 3, 4}).parallel().map(x -> x * x).sum());
        System.out.println("parallel exception type:");
        try {
            IntStream.range(0, 1000).parallel().forEach(i -> { if (i == 500) throw new IllegalStateException("boom " + i); });
        } catch (IllegalStateException e) {
            // a worker thread's exception comes back as a copy whose cause is the original
            Throwable original = e.getCause() instanceof IllegalStateException ? e.getCause() : e;
            System.out.println("  " + original.getMessage());
        }
        // common pool parallelism reported consistently
        int par = ForkJoinPool.getCommonPoolParallelism();
        System.out.println("common pool parallelism positive " + (par > 0));
        AtomicLong total = new AtomicLong();
        ForkJoinPool pool = new ForkJoinPool(2);
        try {
            long r2 = pool.submit(() -> LongStream.rangeClosed(1, 5000).parallel().peek(total::addAndGet).sum()).get();
            System.out.println("custom pool " + r2 + " " + total.get());
        } catch (InterruptedException | ExecutionException e) {
            System.out.println("custom pool failed " + e);
        } finally {
            pool.shutdown();
        }
        // Iterator from a stream, and stream from an iterator
        Iterator<Integer> it = Stream.of(1, 2, 3).map(x -> x * 10).iterator();
        StringBuilder itb = new StringBuilder();
        while (it.hasNext()) itb.append(it.next()).append(' ');
        System.out.println("iterator " + itb.toString().trim());
        Iterable<String> iterable = () -> Arrays.asList("i", "j").iterator();
        System.out.println("from iterable " + StreamSupport.stream(iterable.spliterator(), false).collect(Collectors.toList()) + " " + chars(iterable.spliterator()));
        PrimitiveIterator.OfInt pit = IntStream.of(7, 8).iterator();
        System.out.println("prim it " + pit.nextInt() + " " + pit.next() + " " + pit.hasNext());
        try { pit.nextInt(); } catch (NoSuchElementException e) { System.out.println("prim NSEE"); }
    }
}
