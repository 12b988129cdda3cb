// The whole skip-list map's spliterators as Java 8 makes them: they do not count the map, so a
// non-empty map's estimate is Integer.MAX_VALUE and an empty one's 0 (later JDKs count). Golden for
// that reason. Both parts of a split keep the characteristics and see every element once.
import java.util.*;
import java.util.concurrent.*;
import java.util.function.Supplier;

public class Main {
    static void row(String what, Supplier<Spliterator<?>> source) {
        Spliterator<?> s = source.get();
        System.out.println(what + ": characteristics=0x" + Integer.toHexString(s.characteristics())
                           + " est=" + s.estimateSize() + " exact=" + s.getExactSizeIfKnown());
        Spliterator<?> prefix = s.trySplit();
        List<Object> seen = new ArrayList<Object>();
        if (prefix != null) {
            if (prefix.characteristics() != s.characteristics()) System.out.println("    split changed characteristics");
            prefix.forEachRemaining(seen::add);
        }
        s.forEachRemaining(seen::add);
        System.out.println("    elements after a split: " + seen.size() + " first " + (seen.isEmpty() ? "-" : seen.get(0)));
    }

    public static void main(String[] args) {
        ConcurrentSkipListMap<Integer, String> skip = new ConcurrentSkipListMap<Integer, String>();
        for (int i = 0; i < 100; i++) skip.put(i, "v" + i);
        row("keySet", () -> skip.keySet().spliterator());
        row("values", () -> skip.values().spliterator());
        row("entrySet", () -> skip.entrySet().spliterator());
        ConcurrentSkipListSet<Integer> set = new ConcurrentSkipListSet<Integer>(skip.keySet());
        row("ConcurrentSkipListSet", () -> set.spliterator());
        row("empty keySet", () -> new ConcurrentSkipListMap<String, String>().keySet().spliterator());
        Spliterator<Map.Entry<Integer, String>> entries = skip.entrySet().spliterator();
        System.out.println("entry order: " + entries.getComparator().compare(new AbstractMap.SimpleEntry<Integer, String>(1, "a"),
                                                         new AbstractMap.SimpleEntry<Integer, String>(2, "b")));
        System.out.println("key order natural: " + (skip.keySet().spliterator().getComparator() == null));
        ConcurrentSkipListMap<String, Integer> reversed = new ConcurrentSkipListMap<String, Integer>(Comparator.reverseOrder());
        reversed.put("a", 1);
        reversed.put("b", 2);
        System.out.println("entry order reversed: " + reversed.entrySet().spliterator().getComparator()
                .compare(new AbstractMap.SimpleEntry<String, Integer>("a", 1), new AbstractMap.SimpleEntry<String, Integer>("b", 2)));
    }
}
