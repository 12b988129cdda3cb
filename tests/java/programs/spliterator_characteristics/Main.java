// The spliterators of the collections and their views: characteristics, sizes, and what a split
// leaves on both sides, in one table.
import java.util.*;
import java.util.concurrent.*;
import java.util.function.Supplier;

public class Main {
    static final String[] NAMES = { "DISTINCT", "SORTED", "ORDERED", "SIZED", "NONNULL", "IMMUTABLE",
                                    "CONCURRENT", "SUBSIZED" };
    static final int[] BITS = { Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.ORDERED, Spliterator.SIZED,
                                Spliterator.NONNULL, Spliterator.IMMUTABLE, Spliterator.CONCURRENT,
                                Spliterator.SUBSIZED };

    static String names(int c) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < BITS.length; i++) {
            if ((c & BITS[i]) != 0) b.append(b.length() == 0 ? "" : "|").append(NAMES[i]);
        }
        return "0x" + Integer.toHexString(c) + "(" + b + ")";
    }

    static String describe(Spliterator<?> s) {
        return names(s.characteristics()) + " est=" + s.estimateSize() + " exact=" + s.getExactSizeIfKnown();
    }

    static void row(String what, Supplier<Spliterator<?>> source) {
        Spliterator<?> s = source.get();
        System.out.println(what + ": " + describe(s));
        Spliterator<?> prefix = s.trySplit();
        if (prefix == null) {
            System.out.println("    split: none; rest " + describe(s));
        } else {
            System.out.println("    split: prefix " + describe(prefix));
            System.out.println("           rest   " + describe(s));
        }
        // what is left after walking one element
        Spliterator<?> fresh = source.get();
        fresh.tryAdvance(x -> { });
        System.out.println("    after one: est=" + fresh.estimateSize() + " exact=" + fresh.getExactSizeIfKnown());
    }

    static <M extends Map<Integer, String>> M fill(M map, int n) {
        for (int i = 0; i < n; i++) map.put(i, "v" + i);
        return map;
    }

    static <C extends Collection<Integer>> C fill(C c, int n) {
        for (int i = n - 1; i >= 0; i--) c.add(i);
        return c;
    }

    public static void main(String[] args) {
        final int n = 100;
        TreeMap<Integer, String> tree = fill(new TreeMap<Integer, String>(), n);
        row("TreeMap.keySet", () -> tree.keySet().spliterator());
        row("TreeMap.values", () -> tree.values().spliterator());
        row("TreeMap.entrySet", () -> tree.entrySet().spliterator());
        row("TreeMap.descendingMap.keySet", () -> tree.descendingMap().keySet().spliterator());
        row("TreeMap.descendingMap.values", () -> tree.descendingMap().values().spliterator());
        row("TreeMap.descendingMap.entrySet", () -> tree.descendingMap().entrySet().spliterator());
        row("TreeMap.descendingKeySet", () -> tree.descendingKeySet().spliterator());
        row("TreeMap.subMap.keySet", () -> tree.subMap(10, 60).keySet().spliterator());
        row("TreeMap.subMap.values", () -> tree.subMap(10, 60).values().spliterator());
        row("TreeMap.subMap.entrySet", () -> tree.subMap(10, 60).entrySet().spliterator());
        row("TreeMap.headMap.descendingMap.values", () -> tree.headMap(30, false).descendingMap().values().spliterator());
        row("TreeMap.subMap.descendingMap.keySet", () -> tree.subMap(10, true, 60, false).descendingMap().keySet().spliterator());
        row("TreeMap.clone.descendingMap.keySet", () -> {
            TreeMap<Integer, String> copy = new TreeMap<Integer, String>(tree);
            copy.descendingMap();
            TreeMap<Integer, String> clone = (TreeMap<Integer, String>) copy.clone();
            clone.remove(99);
            return clone.descendingMap().keySet().spliterator();
        });
        row("TreeSet", () -> new TreeSet<Integer>(tree.keySet()).spliterator());
        row("TreeSet.subSet", () -> new TreeSet<Integer>(tree.keySet()).subSet(5, 50).spliterator());

        ConcurrentHashMap<Integer, String> chm = fill(new ConcurrentHashMap<Integer, String>(), n);
        row("ConcurrentHashMap.keySet", () -> chm.keySet().spliterator());
        row("ConcurrentHashMap.values", () -> chm.values().spliterator());
        row("ConcurrentHashMap.entrySet", () -> chm.entrySet().spliterator());
        row("ConcurrentHashMap.newKeySet", () -> fill(ConcurrentHashMap.<Integer>newKeySet(), n).spliterator());

        // The whole skip-list map's own spliterators are in spliterator_sizes_java8.
        ConcurrentSkipListMap<Integer, String> skip = fill(new ConcurrentSkipListMap<Integer, String>(), n);
        row("ConcurrentSkipListMap.descendingMap.values", () -> skip.descendingMap().values().spliterator());
        row("ConcurrentSkipListMap.headMap.entrySet", () -> skip.headMap(40).entrySet().spliterator());
        row("ConcurrentSkipListSet.subSet", () -> fill(new ConcurrentSkipListSet<Integer>(), n).subSet(3, 9).spliterator());
        row("ConcurrentSkipListMap.descendingMap.keySet", () -> skip.descendingMap().keySet().spliterator());
        row("ConcurrentSkipListMap.subMap.values", () -> skip.subMap(10, 60).values().spliterator());

        row("ConcurrentLinkedQueue", () -> fill(new ConcurrentLinkedQueue<Integer>(), n).spliterator());
        row("ConcurrentLinkedDeque", () -> fill(new ConcurrentLinkedDeque<Integer>(), n).spliterator());
        row("LinkedBlockingQueue", () -> fill(new LinkedBlockingQueue<Integer>(), n).spliterator());
        row("LinkedBlockingDeque", () -> fill(new LinkedBlockingDeque<Integer>(), n).spliterator());
        row("ArrayBlockingQueue", () -> fill(new ArrayBlockingQueue<Integer>(n), n).spliterator());
        row("PriorityQueue", () -> fill(new PriorityQueue<Integer>(), n).spliterator());
        row("PriorityBlockingQueue", () -> fill(new PriorityBlockingQueue<Integer>(), n).spliterator());
        row("ArrayDeque", () -> fill(new ArrayDeque<Integer>(), n).spliterator());
        row("LinkedList", () -> fill(new LinkedList<Integer>(), n).spliterator());
        row("ArrayList", () -> fill(new ArrayList<Integer>(), n).spliterator());
        row("Vector", () -> fill(new Vector<Integer>(), n).spliterator());
        row("CopyOnWriteArrayList", () -> fill(new CopyOnWriteArrayList<Integer>(), n).spliterator());
        row("CopyOnWriteArraySet", () -> fill(new CopyOnWriteArraySet<Integer>(), n).spliterator());

        HashMap<Integer, String> hash = fill(new HashMap<Integer, String>(), n);
        row("HashMap.keySet", () -> hash.keySet().spliterator());
        row("HashMap.values", () -> hash.values().spliterator());
        row("HashMap.entrySet", () -> hash.entrySet().spliterator());
        row("HashSet", () -> new HashSet<Integer>(hash.keySet()).spliterator());
        LinkedHashMap<Integer, String> linked = fill(new LinkedHashMap<Integer, String>(), n);
        row("LinkedHashMap.keySet", () -> linked.keySet().spliterator());
        row("LinkedHashMap.values", () -> linked.values().spliterator());
        row("LinkedHashMap.entrySet", () -> linked.entrySet().spliterator());
        row("LinkedHashSet", () -> new LinkedHashSet<Integer>(linked.keySet()).spliterator());
        EnumMap<Thread.State, String> enums = new EnumMap<Thread.State, String>(Thread.State.class);
        for (Thread.State s : Thread.State.values()) enums.put(s, s.name());
        row("EnumMap.keySet", () -> enums.keySet().spliterator());
        row("EnumSet", () -> EnumSet.allOf(Thread.State.class).spliterator());
        row("Collections.unmodifiableList", () -> Collections.unmodifiableList(fill(new ArrayList<Integer>(), n)).spliterator());
        row("Collections.synchronizedMap.values", () -> Collections.synchronizedMap(hash).values().spliterator());
        row("Arrays.asList", () -> Arrays.asList(1, 2, 3, 4, 5, 6, 7).spliterator());
        row("Collections.emptyList", () -> Collections.emptyList().spliterator());
        row("Collections.singletonList", () -> Collections.singletonList(1).spliterator());
    }
}
