import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Sorted collections saved and restored with object serialization, as a cache snapshot does: the
// comparators of the library (natural, reverse, nulls first and last, case-insensitive, composed
// from serialisable key extractors) travel with the collection; one built from a plain lambda fails.
public class Main {
    static final class Item implements Serializable {
        final String name; final int rank;
        Item(String name, int rank) { this.name = name; this.rank = rank; }
        String name() { return name; }
        int rank() { return rank; }
        public String toString() { return name + "#" + rank; }
    }

    @SuppressWarnings("unchecked")
    static <T> T roundTrip(T o) throws Exception {
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        try (ObjectOutputStream oos = new ObjectOutputStream(bos)) { oos.writeObject(o); }
        try (ObjectInputStream ois = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) { return (T) ois.readObject(); }
    }

    static <T> String check(String label, Comparator<T> cmp, List<T> items) {
        TreeSet<T> set = new TreeSet<>(cmp);
        set.addAll(items);
        try {
            TreeSet<T> back = roundTrip(set);
            back.addAll(items);
            return label + " -> " + back + " " + (back.comparator() == null ? "natural" : "comparator");
        } catch (Exception e) {
            return label + " !! " + e.getClass().getName();
        }
    }

    public static void main(String[] args) throws Exception {
        List<String> words = Arrays.asList("pear", "Apple", "fig", "banana");
        System.out.println(check("reverseOrder", Comparator.<String>reverseOrder(), words));
        System.out.println(check("naturalOrder", Comparator.<String>naturalOrder(), words));
        System.out.println(check("Collections.reverseOrder", Collections.<String>reverseOrder(), words));
        System.out.println(check("CASE_INSENSITIVE", String.CASE_INSENSITIVE_ORDER, words));
        System.out.println(check("reverse of case-insensitive", Collections.reverseOrder(String.CASE_INSENSITIVE_ORDER), words));
        System.out.println(check("case-insensitive reversed", String.CASE_INSENSITIVE_ORDER.reversed(), words));
        System.out.println(check("natural reversed", Comparator.<String>naturalOrder().reversed(), words));
        System.out.println(check("reverse reversed", Comparator.<String>reverseOrder().reversed(), words));
        System.out.println(check("nullsFirst", Comparator.nullsFirst(Comparator.<String>naturalOrder()), words));
        System.out.println(check("nullsLast reversed", Comparator.nullsLast(Comparator.<String>reverseOrder()).reversed(), words));
        System.out.println(check("nullsFirst thenComparing", Comparator.nullsFirst(String.CASE_INSENSITIVE_ORDER).thenComparing(Comparator.reverseOrder()), words));
        System.out.println(check("comparing serializable key", Comparator.comparing((Function<String, Integer> & Serializable) String::length), words));
        System.out.println(check("comparingInt serializable", Comparator.comparingInt((ToIntFunction<String> & Serializable) String::length).thenComparing(Comparator.naturalOrder()), words));
        System.out.println(check("comparing key with comparator", Comparator.comparing((Function<String, String> & Serializable) s -> s.substring(1), Comparator.<String>reverseOrder()), words));
        System.out.println(check("thenComparing key", Comparator.comparingDouble((ToDoubleFunction<String> & Serializable) s -> s.charAt(0)).thenComparing((Function<String, Integer> & Serializable) String::length), words));
        System.out.println(check("thenComparingLong", Comparator.comparingLong((ToLongFunction<String> & Serializable) String::length).thenComparingLong((ToLongFunction<String> & Serializable) s -> s.charAt(1)), words));
        System.out.println(check("serializable lambda", (Comparator<String> & Serializable) (a, b) -> b.length() - a.length(), words));
        System.out.println(check("plain lambda", (a, b) -> a.compareTo(b), words));
        System.out.println(check("comparing plain key", Comparator.comparing(String::length), words));
        System.out.println(check("serializable reversed plain", Comparator.comparing((Function<String, Integer> & Serializable) String::length).reversed(), words));
        List<Item> items = Arrays.asList(new Item("b", 2), new Item("a", 2), new Item("c", 1));
        System.out.println(check("item key chain", Comparator.comparingInt((ToIntFunction<Item> & Serializable) Item::rank).thenComparing((Function<Item, String> & Serializable) Item::name, Comparator.reverseOrder()), items));
        TreeMap<String, Integer> index = new TreeMap<>(Comparator.nullsFirst(Comparator.<String>reverseOrder()));
        index.put("x", 1); index.put(null, 0); index.put("y", 2);
        TreeMap<String, Integer> restored = roundTrip(index);
        restored.put("a", 9);
        System.out.println(restored + " " + restored.firstKey() + " " + restored.headMap("x"));
        Map.Entry<String, Integer> entry = roundTrip(new AbstractMap.SimpleImmutableEntry<>("k", 1));
        Comparator<Map.Entry<String, Integer>> byKey = Map.Entry.comparingByKey();
        Comparator<Map.Entry<String, Integer>> byValue = Map.Entry.comparingByValue(Comparator.reverseOrder());
        System.out.println(entry + " " + roundTrip(byKey).compare(entry, new AbstractMap.SimpleEntry<>("j", 0)) + " " + roundTrip(byValue).compare(entry, new AbstractMap.SimpleEntry<>("j", 0)));
        Attempt.quiet("serialize Function.identity", () -> roundTrip(Function.identity()));
        Attempt.quiet("serialize Predicate.isEqual", () -> roundTrip(Predicate.isEqual("x")));
        Attempt.quiet("serialize BinaryOperator.minBy", () -> roundTrip(BinaryOperator.minBy(Comparator.<String>naturalOrder())));
        Attempt.quiet("serialize Collectors.toList", () -> roundTrip(Collectors.toList()));
        Attempt.quiet("serialize Optional", () -> roundTrip(Optional.of(1)));
        Attempt.attempt("serialize summary statistics", () -> roundTrip(new ArrayList<>(Arrays.asList(Collections.emptyList(), Collections.singletonList(3), Collections.nCopies(2, "z")))));
        Attempt.attempt("unmodifiable sorted views", () -> { SortedSet<String> s = roundTrip(Collections.unmodifiableSortedSet(new TreeSet<>(Comparator.<String>reverseOrder()))); return s.comparator().compare("a", "b") + " " + s.getClass().getSimpleName(); });
        Attempt.attempt("synchronized sorted map", () -> { SortedMap<String, Integer> m = roundTrip(Collections.synchronizedSortedMap(new TreeMap<String, Integer>(String.CASE_INSENSITIVE_ORDER))); m.put("B", 1); m.put("a", 2); return m; });
        Attempt.attempt("PriorityQueue with comparator", () -> { PriorityQueue<String> q = new PriorityQueue<>(Comparator.<String>reverseOrder()); q.addAll(words); PriorityQueue<String> back = roundTrip(q); StringBuilder sb = new StringBuilder(); while (!back.isEmpty()) sb.append(back.poll()).append(' '); return sb; });
    }
}
