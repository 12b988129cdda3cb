import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * How each collection's spliterator splits: the sizes of the halves, what each half holds, the
 * characteristics left on both sides, and forEachRemaining after a few elements were taken.
 */
public class Main {
    static String chars(Spliterator<?> s) {
        String[] names = {"DISTINCT", "SORTED", "ORDERED", "SIZED", "NONNULL", "IMMUTABLE", "CONCURRENT", "SUBSIZED"};
        int[] bits = {Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.ORDERED, Spliterator.SIZED,
                Spliterator.NONNULL, Spliterator.IMMUTABLE, Spliterator.CONCURRENT, Spliterator.SUBSIZED};
        StringJoiner j = new StringJoiner(",", "{", "}");
        for (int i = 0; i < bits.length; i++) if (s.hasCharacteristics(bits[i])) j.add(names[i]);
        return j.toString();
    }

    static <T> List<Object> drain(Spliterator<T> s) {
        List<Object> out = new ArrayList<>();
        s.forEachRemaining(out::add);
        return out;
    }

    /** Splits twice (the prefix and the rest again) and prints every piece. */
    static void split(String what, Supplier<Spliterator<?>> make) {
        Spliterator<?> s = make.get();
        long before = s.estimateSize();
        String c0 = chars(s);
        Spliterator<?> p = s.trySplit();
        StringBuilder sb = new StringBuilder(what + " size " + before + " " + c0);
        if (p == null) {
            sb.append(" no split ").append(drain(s));
        } else {
            Spliterator<?> q = s.trySplit();
            sb.append(" prefix ").append(p.estimateSize()).append(chars(p)).append(drain(p));
            if (q != null) sb.append(" middle ").append(q.estimateSize()).append(drain(q));
            sb.append(" rest ").append(s.estimateSize()).append(chars(s)).append(drain(s));
        }
        System.out.println(sb);
    }

    static void partial(String what, Supplier<Iterator<?>> make) {
        Iterator<?> it = make.get();
        List<Object> first = new ArrayList<>();
        for (int i = 0; i < 2 && it.hasNext(); i++) first.add(it.next());
        List<Object> rest = new ArrayList<>();
        it.forEachRemaining(rest::add);
        boolean more = it.hasNext();
        it.forEachRemaining(x -> rest.add("again " + x));
        System.out.println(what + " first " + first + " rest " + rest + " hasNext " + more);
    }

    public static void main(String[] args) {
        List<Integer> base = IntStream.rangeClosed(1, 12).boxed().collect(Collectors.toList());
        ArrayList<Integer> al = new ArrayList<>(base);
        split("ArrayList", al::spliterator);
        split("ArrayList.subList", () -> al.subList(2, 9).spliterator());
        split("ArrayList.subList.subList", () -> al.subList(2, 9).subList(1, 5).spliterator());
        split("LinkedList", () -> new LinkedList<>(base).spliterator());
        split("ArrayDeque", () -> new ArrayDeque<>(base).spliterator());
        ArrayDeque<Integer> wrapped = new ArrayDeque<>(base);
        for (int i = 0; i < 5; i++) { wrapped.addLast(wrapped.pollFirst() + 100); }
        split("ArrayDeque wrapped", wrapped::spliterator);
        split("PriorityQueue", () -> new PriorityQueue<>(base).spliterator());
        split("PriorityQueue reversed", () -> {
            PriorityQueue<Integer> pq = new PriorityQueue<>(Comparator.reverseOrder());
            pq.addAll(base);
            return pq.spliterator();
        });
        HashMap<Integer, String> hm = new HashMap<>();
        for (int i : base) hm.put(i * 7, "v" + i);
        split("HashMap.keySet", () -> hm.keySet().spliterator());
        split("HashMap.values", () -> hm.values().spliterator());
        split("HashMap.entrySet", () -> hm.entrySet().spliterator());
        split("HashSet", () -> new HashSet<>(base).spliterator());
        TreeMap<Integer, String> tm = new TreeMap<>(hm);
        split("TreeMap.keySet", () -> tm.keySet().spliterator());
        split("TreeMap.values", () -> tm.values().spliterator());
        split("TreeMap.entrySet", () -> tm.entrySet().spliterator());
        split("TreeMap.headMap.keySet", () -> tm.headMap(50).keySet().spliterator());
        ConcurrentHashMap<Integer, String> chm = new ConcurrentHashMap<>(hm);
        split("CopyOnWriteArrayList", () -> new CopyOnWriteArrayList<>(base).spliterator());
        split("CopyOnWriteArraySet", () -> new CopyOnWriteArraySet<>(base).spliterator());
        split("Vector", () -> new Vector<>(base).spliterator());
        split("Arrays.asList", () -> Arrays.asList(base.toArray()).spliterator());
        split("IntStream.range", () -> IntStream.range(0, 12).spliterator());
        split("IntStream.rangeClosed", () -> IntStream.rangeClosed(0, 11).spliterator());
        split("LongStream.range", () -> LongStream.range(5, 17).spliterator());
        split("Stream.of", () -> Stream.of(1, 2, 3, 4, 5).spliterator());
        split("Stream.of(1)", () -> Stream.of(1).spliterator());
        split("Collections.singletonList", () -> Collections.singletonList(1).spliterator());
        split("EnumSet", () -> EnumSet.allOf(TimeUnit.class).spliterator());
        split("LinkedBlockingQueue", () -> new LinkedBlockingQueue<>(base).spliterator());
        split("ConcurrentLinkedQueue", () -> new ConcurrentLinkedQueue<>(base).spliterator());

        partial("ArrayList", al::iterator);
        partial("ArrayList.listIterator(3)", () -> al.listIterator(3));
        partial("ArrayList.subList", () -> al.subList(3, 7).iterator());
        partial("LinkedList", () -> new LinkedList<>(base).iterator());
        partial("LinkedList.descending", () -> new LinkedList<>(base).descendingIterator());
        partial("ArrayDeque", () -> new ArrayDeque<>(base).iterator());
        partial("ArrayDeque.descending", () -> new ArrayDeque<>(base).descendingIterator());
        partial("PriorityQueue", () -> new PriorityQueue<>(base).iterator());
        partial("HashMap.keySet", () -> hm.keySet().iterator());
        partial("TreeMap.values", () -> tm.values().iterator());
        partial("TreeMap.descendingMap.entrySet", () -> tm.descendingMap().entrySet().iterator());
        partial("ConcurrentHashMap.keySet", () -> chm.keySet().iterator());
        partial("CopyOnWriteArrayList", () -> new CopyOnWriteArrayList<>(base).iterator());
        partial("Vector", () -> new Vector<>(base).iterator());
        partial("Arrays.asList", () -> Arrays.asList(1, 2, 3, 4).iterator());
        partial("Collections.unmodifiableList", () -> Collections.unmodifiableList(al).iterator());
        partial("Stream.iterator", () -> Stream.of(1, 2, 3, 4, 5).iterator());
        partial("IntStream.iterator", () -> IntStream.range(0, 5).iterator());
        partial("Scanner", () -> new Scanner("a b c d"));
        partial("EnumSet", () -> EnumSet.range(TimeUnit.SECONDS, TimeUnit.DAYS).iterator());
        partial("LinkedHashMap.entrySet", () -> new LinkedHashMap<>(tm).entrySet().iterator());

        // Removing through the iterator after forEachRemaining removes the last element returned.
        ArrayList<Integer> r = new ArrayList<>(base.subList(0, 5));
        Iterator<Integer> it = r.iterator();
        it.next();
        it.forEachRemaining(x -> {});
        it.remove();
        System.out.println("ArrayList remove after forEachRemaining " + r);
        LinkedList<Integer> rl = new LinkedList<>(base.subList(0, 5));
        Iterator<Integer> lit = rl.iterator();
        lit.next();
        lit.forEachRemaining(x -> {});
        lit.remove();
        System.out.println("LinkedList remove after forEachRemaining " + rl);
        ArrayDeque<Integer> rd = new ArrayDeque<>(base.subList(0, 5));
        Iterator<Integer> dit = rd.iterator();
        dit.next();
        dit.forEachRemaining(x -> {});
        dit.remove();
        System.out.println("ArrayDeque remove after forEachRemaining " + rd);
        // A change to the list during forEachRemaining shows as ConcurrentModificationException.
        try {
            ArrayList<Integer> m = new ArrayList<>(base);
            m.iterator().forEachRemaining(x -> { if (x == 3) m.add(99); });
            System.out.println("no CME");
        } catch (ConcurrentModificationException e) {
            System.out.println("ArrayList.forEachRemaining CME");
        }
        try {
            ArrayList<Integer> m = new ArrayList<>(base);
            m.spliterator().forEachRemaining(x -> { if (x == 3) m.add(99); });
            System.out.println("no CME");
        } catch (ConcurrentModificationException e) {
            System.out.println("ArrayList.spliterator.forEachRemaining CME");
        }
    }
}
