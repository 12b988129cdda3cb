import java.util.Collections;
import java.util.Comparator;
import java.util.Iterator;
import java.util.NavigableMap;
import java.util.NavigableSet;
import java.util.TreeMap;
import java.util.TreeSet;

// Navigable maps and sets in reverse: descending maps, key sets and sets of tree maps, of their
// range views and of unmodifiable views; navigation, ranges and writes through the reversed view.
public class Main {
    static String nav(NavigableMap<Integer, String> m, int k) {
        return "lower=" + m.lowerKey(k) + " floor=" + m.floorKey(k) + " ceiling=" + m.ceilingKey(k) + " higher=" + m.higherKey(k);
    }

    public static void main(String[] args) {
        TreeMap<Integer, String> m = new TreeMap<Integer, String>();
        for (int i = 0; i < 10; i++) {
            m.put(i * 10, "v" + i);
        }
        NavigableMap<Integer, String> d = m.descendingMap();
        System.out.println("desc " + d + " first=" + d.firstKey() + " last=" + d.lastKey() + " " + d.firstEntry() + " " + d.lastEntry());
        System.out.println("comparator " + d.comparator().compare(1, 2) + " twice " + d.descendingMap());
        int[] probes = {-5, 0, 35, 40, 90, 95};
        for (int k : probes) {
            System.out.println("at " + k + ": " + nav(d, k) + " " + d.lowerEntry(k) + " " + d.ceilingEntry(k));
        }
        System.out.println("ranges " + d.headMap(50) + " | " + d.headMap(50, true) + " | " + d.tailMap(50) + " | " + d.tailMap(50, false) + " | "
                + d.subMap(70, 20) + " | " + d.subMap(70, false, 20, true) + " | " + d.headMap(50, false).descendingMap());
        System.out.println("keys " + d.keySet() + " " + d.navigableKeySet().first() + " " + d.descendingKeySet() + " " + m.descendingKeySet()
                + " " + m.descendingKeySet().descendingSet() + " " + d.values());
        d.put(55, "new");
        d.remove(0);
        System.out.println("writes " + m + " " + d.pollFirstEntry() + " " + d.pollLastEntry() + " " + m.size() + " " + d.size());
        Iterator<Integer> it = d.keySet().iterator();
        while (it.hasNext()) {
            if (it.next() % 20 == 0) {
                it.remove();
            }
        }
        System.out.println("iterator remove " + m + " " + d.containsKey(30) + " " + d.get(30) + " " + d.containsValue("new"));
        NavigableMap<Integer, String> view = m.subMap(20, true, 70, true).descendingMap();
        System.out.println("view " + view + " " + view.firstKey() + " " + view.headMap(50) + " " + view.ceilingKey(100) + " " + view.floorKey(100));
        try {
            view.put(100, "x");
        } catch (IllegalArgumentException e) {
            System.out.println("out of range: IllegalArgumentException");
        }
        TreeSet<String> s = new TreeSet<String>(Comparator.comparing(String::length).thenComparing(Comparator.<String>naturalOrder()));
        Collections.addAll(s, "pear", "fig", "banana", "kiwi", "apple", "date");
        NavigableSet<String> ds = s.descendingSet();
        System.out.println("set " + ds + " " + ds.first() + " " + ds.headSet("kiwi") + " " + ds.tailSet("kiwi", false) + " " + ds.subSet("banana", true, "fig", true)
                + " " + ds.higher("kiwi") + " " + ds.lower("kiwi") + " " + ds.descendingSet() + " " + ds.comparator().compare("fig", "kiwi"));
        ds.add("plum");
        ds.pollFirst();
        Iterator<String> di = ds.descendingIterator();
        System.out.println("set writes " + s + " " + di.next() + " " + di.next() + " " + ds.size());
        NavigableMap<Integer, String> um = Collections.unmodifiableNavigableMap(m);
        System.out.println("unmodifiable " + um.descendingMap() + " " + um.descendingKeySet());
        try {
            um.descendingMap().pollFirstEntry();
        } catch (UnsupportedOperationException e) {
            System.out.println("unmodifiable desc: UnsupportedOperationException");
        }
        System.out.println("empty " + new TreeMap<String, String>().descendingMap() + " " + new TreeMap<String, String>().descendingMap().firstEntry()
                + " " + Collections.emptyNavigableMap().descendingMap() + " " + new TreeSet<Integer>().descendingSet().pollFirst());
    }
}
