import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * A batch job hands the collections of an inventory service to parallel workers through their
 * spliterators. For each implementation: what the spliterator reports before and after a split,
 * how the parts share the elements (together exactly the collection, in order where it is
 * ORDERED), and that a parallel pipeline over it gives the sequential result.
 */
public class Main {
    enum Day { MON, TUE, WED, THU, FRI, SAT, SUN }

    static final String[] NAMES = {"ORDERED", "DISTINCT", "SORTED", "SIZED", "NONNULL", "IMMUTABLE", "CONCURRENT", "SUBSIZED"};
    static final int[] FLAGS = {Spliterator.ORDERED, Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.SIZED,
        Spliterator.NONNULL, Spliterator.IMMUTABLE, Spliterator.CONCURRENT, Spliterator.SUBSIZED};

    static String flags(Spliterator<?> s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < FLAGS.length; i++) {
            if (s.hasCharacteristics(FLAGS[i])) {
                sb.append(sb.length() == 0 ? "" : "|").append(NAMES[i]);
            }
        }
        return sb.toString();
    }

    /** A size is reported as estimated or exact: exact only where SIZED. */
    static String size(Spliterator<?> s) {
        return s.hasCharacteristics(Spliterator.SIZED) ? "=" + s.getExactSizeIfKnown() : "~" + s.estimateSize();
    }

    /** Splits twice, reports the parts and checks they hold the collection's elements between them. */
    static <T> void splits(String label, Collection<T> c) {
        Spliterator<T> whole = c.spliterator();
        String before = flags(whole) + " " + size(whole);
        Spliterator<T> prefix = whole.trySplit();
        List<Spliterator<T>> parts = new ArrayList<>();
        StringBuilder shape = new StringBuilder();
        if (prefix == null) {
            parts.add(whole);
            shape.append("no split");
        } else {
            shape.append("prefix ").append(flags(prefix)).append(' ').append(size(prefix))
                 .append(" / rest ").append(flags(whole)).append(' ').append(size(whole));
            Spliterator<T> quarter = prefix.trySplit();
            if (quarter != null) {
                parts.add(quarter);
                shape.append(" / quarter ").append(size(quarter)).append('+').append(size(prefix));
            }
            parts.add(prefix);
            parts.add(whole);
        }
        List<T> joined = new ArrayList<>();
        for (Spliterator<T> p : parts) {
            p.forEachRemaining(joined::add);
        }
        List<T> iterated = new ArrayList<>(c);
        boolean ordered = c.spliterator().hasCharacteristics(Spliterator.ORDERED);
        boolean covers = ordered ? joined.equals(iterated) : sameElements(joined, iterated);
        System.out.println(label + ": " + before + " | " + shape + " | parts cover " + (ordered ? "in order " : "")
                + covers + " | after " + size(parts.get(parts.size() - 1)));
    }

    static <T> boolean sameElements(List<T> a, List<T> b) {
        Map<T, Integer> count = new HashMap<>();
        a.forEach(x -> count.merge(x, 1, Integer::sum));
        b.forEach(x -> count.merge(x, -1, Integer::sum));
        return a.size() == b.size() && count.values().stream().allMatch(v -> v == 0);
    }

    /** The same pipeline sequential and parallel: equal lists where ordered, equal sums always. */
    static void sameInParallel(String label, Collection<Integer> c) {
        Function<Stream<Integer>, List<Integer>> pipeline = s -> s.filter(x -> x % 3 != 0).map(x -> x * 2)
                .collect(Collectors.toList());
        List<Integer> seq = pipeline.apply(c.stream());
        List<Integer> par = pipeline.apply(c.parallelStream());
        boolean ordered = c.spliterator().hasCharacteristics(Spliterator.ORDERED);
        long seqSum = c.stream().mapToLong(Integer::longValue).sum();
        long parSum = c.parallelStream().mapToLong(Integer::longValue).sum();
        System.out.println(label + " parallel: " + (ordered ? "same list " + seq.equals(par) : "same elements " + sameElements(seq, par))
                + " sums " + seqSum + "/" + parSum + " count " + c.parallelStream().filter(x -> x > 10).count());
    }

    public static void main(String[] args) {
        List<Integer> numbers = IntStream.range(0, 40).map(i -> i * 13 % 41).boxed().collect(Collectors.toList());
        Map<String, Collection<Integer>> collections = new LinkedHashMap<>();
        collections.put("ArrayList", new ArrayList<>(numbers));
        collections.put("LinkedList", new LinkedList<>(numbers));
        collections.put("ArrayDeque", new ArrayDeque<>(numbers));
        collections.put("PriorityQueue", new PriorityQueue<>(numbers));
        collections.put("HashSet", new HashSet<>(numbers));
        collections.put("LinkedHashSet", new LinkedHashSet<>(numbers));
        collections.put("TreeSet", new TreeSet<>(numbers));
        collections.put("TreeSet subSet", new TreeSet<>(numbers).subSet(5, true, 30, false));
        collections.put("TreeSet headSet desc", new TreeSet<>(numbers).headSet(20, false).descendingSet());
        collections.put("Vector", new Vector<>(numbers));
        collections.put("CopyOnWriteArrayList", new CopyOnWriteArrayList<>(numbers));
        collections.put("CopyOnWriteArraySet", new CopyOnWriteArraySet<>(numbers));
        collections.put("ConcurrentLinkedQueue", new ConcurrentLinkedQueue<>(numbers));
        collections.put("ConcurrentLinkedDeque", new ConcurrentLinkedDeque<>(numbers));
        collections.put("LinkedBlockingQueue", new LinkedBlockingQueue<>(numbers));
        collections.put("LinkedBlockingDeque", new LinkedBlockingDeque<>(numbers));
        collections.put("ArrayBlockingQueue", new ArrayBlockingQueue<>(64, false, numbers));
        collections.put("PriorityBlockingQueue", new PriorityBlockingQueue<>(numbers));
        collections.put("ArrayList subList", new ArrayList<>(numbers).subList(3, 33));
        collections.put("ArrayList subList of subList", new ArrayList<>(numbers).subList(2, 38).subList(5, 30));
        collections.put("LinkedList subList", new LinkedList<>(numbers).subList(3, 33));
        collections.put("unmodifiable list", Collections.unmodifiableList(new LinkedList<>(numbers)));
        collections.put("synchronized set", Collections.synchronizedSet(new TreeSet<>(numbers)));
        collections.put("checked list", Collections.checkedList(new ArrayList<>(numbers), Integer.class));

        Map<Integer, String> labels = new HashMap<>();
        TreeMap<Integer, String> sorted = new TreeMap<>();
        LinkedHashMap<Integer, String> accessOrder = new LinkedHashMap<>(16, 0.75f, true);
        ConcurrentHashMap<Integer, String> shared = new ConcurrentHashMap<>();
        ConcurrentSkipListMap<Integer, String> skip = new ConcurrentSkipListMap<>();
        for (Integer n : numbers) {
            labels.put(n, "n" + n);
            sorted.put(n, "n" + n);
            accessOrder.put(n, "n" + n);
            shared.put(n, "n" + n);
            skip.put(n, "n" + n);
        }
        accessOrder.get(13);
        accessOrder.get(0);
        collections.put("HashMap keySet", labels.keySet());
        collections.put("TreeMap keySet", sorted.keySet());
        collections.put("TreeMap subMap keys", sorted.subMap(4, 25).keySet());
        collections.put("TreeMap tailMap desc keys", sorted.tailMap(30, false).descendingMap().keySet());
        collections.put("TreeMap headMap navigableKeySet", sorted.headMap(12, true).navigableKeySet());
        collections.put("LinkedHashMap access keySet", accessOrder.keySet());
        collections.put("ConcurrentHashMap keySet", shared.keySet());
        collections.put("ConcurrentHashMap newKeySet", numbers.stream().collect(Collectors.toCollection(ConcurrentHashMap::newKeySet)));

        for (Map.Entry<String, Collection<Integer>> e : collections.entrySet()) {
            splits(e.getKey(), e.getValue());
        }
        // a skip list's splits follow its random index levels: only its pipelines are compared
        collections.put("ConcurrentSkipListSet", new ConcurrentSkipListSet<>(numbers));
        collections.put("ConcurrentSkipListMap keySet", skip.keySet());
        collections.put("ConcurrentSkipListMap descending keys", skip.descendingKeySet());
        for (Map.Entry<String, Collection<Integer>> e : collections.entrySet()) {
            sameInParallel(e.getKey(), e.getValue());
        }

        // value and entry views
        Map<String, Collection<?>> views = new LinkedHashMap<>();
        views.put("HashMap values", labels.values());
        views.put("HashMap entrySet", labels.entrySet());
        views.put("TreeMap values", sorted.values());
        views.put("TreeMap subMap entrySet", sorted.subMap(10, 20).entrySet());
        views.put("TreeMap descending values", sorted.descendingMap().values());
        views.put("LinkedHashMap values", accessOrder.values());
        views.put("LinkedHashMap entrySet", accessOrder.entrySet());
        views.put("ConcurrentHashMap values", shared.values());
        views.put("ConcurrentHashMap entrySet", shared.entrySet());
        views.put("ConcurrentSkipListMap subMap entries", skip.subMap(8, 16).entrySet());
        for (Map.Entry<String, Collection<?>> e : views.entrySet()) {
            splits(e.getKey(), e.getValue());
        }

        // enum collections
        EnumSet<Day> weekdays = EnumSet.range(Day.MON, Day.FRI);
        EnumMap<Day, Integer> hours = new EnumMap<>(Day.class);
        hours.put(Day.WED, 6);
        hours.put(Day.MON, 8);
        hours.put(Day.SAT, 2);
        splits("EnumSet", weekdays);
        splits("EnumSet complement", EnumSet.complementOf(weekdays));
        splits("EnumMap keySet", hours.keySet());
        splits("EnumMap values", hours.values());
        splits("EnumMap entrySet", hours.entrySet());
        System.out.println("enum pipelines " + weekdays.parallelStream().map(Day::name).collect(Collectors.joining(","))
                + " " + hours.entrySet().stream().sorted(Map.Entry.<Day, Integer>comparingByValue().reversed())
                .map(e -> e.getKey() + "=" + e.getValue()).collect(Collectors.joining(",")));
        System.out.println("enum grouping " + Arrays.stream(Day.values()).parallel()
                .collect(Collectors.groupingBy(d -> d.name().charAt(0), TreeMap::new,
                        Collectors.mapping(Day::ordinal, Collectors.toList()))));
        // a sub-list's spliterator after the list changed under it, and writes through it
        List<Integer> stock = new ArrayList<>(numbers);
        List<Integer> shelf = stock.subList(10, 20);
        Spliterator<Integer> shelfSplit = shelf.spliterator();
        stock.set(12, -1);
        List<Integer> shelfSeen = new ArrayList<>();
        shelfSplit.forEachRemaining(shelfSeen::add);
        System.out.println("sub-list sees set " + shelfSeen.contains(-1) + " " + shelfSeen.size());
        Spliterator<Integer> stale = shelf.spliterator();
        stock.add(99);
        try {
            stale.forEachRemaining(x -> { });
            System.out.println("stale sub-list spliterator no failure");
        } catch (ConcurrentModificationException ex) {
            System.out.println("stale sub-list spliterator ConcurrentModificationException");
        }
        try {
            shelf.spliterator();
            System.out.println("spliterator of stale sub-list made");
        } catch (ConcurrentModificationException ex) {
            System.out.println("spliterator of stale sub-list ConcurrentModificationException");
        }
        System.out.println("to EnumSet " + Stream.of(Day.SUN, Day.MON, Day.SUN)
                .collect(Collectors.toCollection(() -> EnumSet.noneOf(Day.class))));

        // a large LinkedList and queues split in batches: the sizes of the first parts
        LinkedList<Integer> big = IntStream.range(0, 5000).boxed().collect(Collectors.toCollection(LinkedList::new));
        Spliterator<Integer> bs = big.spliterator();
        List<Long> batches = new ArrayList<>();
        Spliterator<Integer> part;
        while ((part = bs.trySplit()) != null && batches.size() < 4) {
            batches.add(part.estimateSize());
        }
        System.out.println("LinkedList batches " + batches + " rest " + size(bs));
        System.out.println("LinkedList parallel sum " + big.parallelStream().mapToLong(Integer::longValue).sum()
                + " ordered head " + big.parallelStream().filter(x -> x % 997 == 0).collect(Collectors.toList()));
        ConcurrentLinkedQueue<Integer> jobs = new ConcurrentLinkedQueue<>(big);
        Spliterator<Integer> js = jobs.spliterator();
        Spliterator<Integer> jp = js.trySplit();
        System.out.println("queue first batch " + jp.estimateSize() + " " + flags(jp) + " rest " + flags(js));
        ArrayDeque<Integer> window = new ArrayDeque<>();
        for (int i = 0; i < 20; i++) {
            window.addLast(i);
            if (window.size() > 12) {
                window.pollFirst();
            }
        }
        splits("ArrayDeque wrapped", window);
        System.out.println("wrapped deque parallel " + window.parallelStream().map(String::valueOf).collect(Collectors.joining(" ")));

        // modification during a spliterator walk, per implementation
        Map<String, Collection<Integer>> modified = new LinkedHashMap<>();
        modified.put("ArrayList", new ArrayList<>(numbers));
        modified.put("LinkedList", new LinkedList<>(numbers));
        modified.put("ArrayDeque", new ArrayDeque<>(numbers));
        modified.put("PriorityQueue", new PriorityQueue<>(numbers));
        modified.put("HashSet", new HashSet<>(numbers));
        modified.put("TreeSet", new TreeSet<>(numbers));
        modified.put("CopyOnWriteArrayList", new CopyOnWriteArrayList<>(numbers));
        modified.put("ConcurrentLinkedQueue", new ConcurrentLinkedQueue<>(numbers));
        List<Integer> backing = new ArrayList<>(numbers);
        modified.put("ArrayList subList", backing.subList(4, 20));
        for (Map.Entry<String, Collection<Integer>> e : modified.entrySet()) {
            Collection<Integer> c = e.getValue();
            int[] seen = {0};
            String outcome;
            try {
                c.spliterator().forEachRemaining(x -> {
                    if (seen[0]++ == 3) {
                        c.add(1000);
                    }
                });
                outcome = "no failure";
            } catch (ConcurrentModificationException ex) {
                outcome = "ConcurrentModificationException";
            }
            System.out.println("add during walk " + e.getKey() + ": " + outcome + " size " + c.size());
        }
    }
}
