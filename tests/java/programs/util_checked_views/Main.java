import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.HashMap;
import java.util.Iterator;
import java.util.LinkedList;
import java.util.List;
import java.util.ListIterator;
import java.util.Map;
import java.util.NavigableMap;
import java.util.NavigableSet;
import java.util.Queue;
import java.util.RandomAccess;
import java.util.Set;
import java.util.SortedMap;
import java.util.SortedSet;
import java.util.TreeMap;
import java.util.TreeSet;

// Checked views (what they refuse, with the texts, and that a refused bulk operation adds nothing),
// synchronized sorted and navigable views and their sub-views, and the object-array range methods
// of Arrays.
public class Main {
    interface Action {
        Object run() throws Exception;
    }

    static void check(String label, Action a) {
        try {
            System.out.println(label + " = " + a.run());
        } catch (Exception e) {
            System.out.println(label + " -> " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    /** For errors whose text is the VM's own: the class only. */
    static void checkClass(String label, Action a) {
        try {
            System.out.println(label + " = " + a.run());
        } catch (Exception e) {
            System.out.println(label + " -> " + e.getClass().getName());
        }
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    static void checkedCollections() {
        List<String> backing = new ArrayList<String>(Arrays.asList("a", "b"));
        List raw = Collections.checkedList(backing, String.class);
        check("list add", () -> raw.add("c") + " " + backing);
        check("list add Integer", () -> raw.add(1));
        check("list add null", () -> raw.add(null) + " " + backing);
        check("list set", () -> raw.set(0, 2.5));
        check("list add at", () -> {
            raw.add(1, 'x');
            return backing;
        });
        check("list addAll mixed", () -> raw.addAll(Arrays.asList("d", 7, "e")));
        check("after the refused addAll", () -> backing);
        check("list addAll at", () -> raw.addAll(0, Arrays.asList("z", "y")) + " " + backing);
        check("list iterator set", () -> {
            ListIterator it = raw.listIterator();
            it.next();
            it.set(Boolean.TRUE);
            return backing;
        });
        check("list iterator add", () -> {
            ListIterator it = raw.listIterator(2);
            it.add("ok");
            it.add(3L);
            return backing;
        });
        check("subList add", () -> {
            List sub = raw.subList(0, 2);
            sub.add("s");
            return sub.add(new Object());
        });
        check("replaceAll to Integer", () -> {
            raw.replaceAll(e -> e == null ? 0 : e);
            return backing;
        });
        check("random access", () -> (raw instanceof RandomAccess) + " "
            + (Collections.checkedList(new LinkedList<String>(), String.class) instanceof RandomAccess));
        check("equals and hashCode", () -> raw.equals(backing) + " " + (raw.hashCode() == backing.hashCode())
            + " " + raw);

        Set rawSet = Collections.checkedSet(new TreeSet<String>(), String.class);
        check("set add", () -> rawSet.add("k") + " " + rawSet.add(new StringBuilder("sb")));
        Collection coll = Collections.checkedCollection(new ArrayList<Number>(), Number.class);
        check("collection add", () -> coll.add(1) + " " + coll.add(2.5) + " " + coll.add("3"));
        check("collection iterator remove", () -> {
            Iterator it = coll.iterator();
            it.next();
            it.remove();
            return coll;
        });
        Queue q = Collections.checkedQueue(new ArrayDeque<String>(), String.class);
        check("queue offer", () -> q.offer("x") + " " + q.offer(4));
        check("queue poll", () -> q.peek() + " " + q.poll() + " " + q.poll());

        SortedSet ss = Collections.checkedSortedSet(new TreeSet<Integer>(Arrays.asList(5, 1, 9)), Integer.class);
        check("sorted set", () -> ss.first() + " " + ss.last() + " " + ss.headSet(6) + " " + ss.tailSet(5));
        check("sorted set sub add", () -> ss.subSet(0, 8).add("no"));
        NavigableSet ns = Collections.checkedNavigableSet(new TreeSet<Integer>(Arrays.asList(2, 4, 6, 8)), Integer.class);
        check("navigable set", () -> ns.lower(4) + " " + ns.floor(5) + " " + ns.ceiling(5) + " " + ns.higher(8)
            + " " + ns.descendingSet() + " " + ns.headSet(6, true) + " " + ns.subSet(2, false, 8, true));
        check("navigable descending add", () -> ns.descendingSet().add(1.5));
        check("navigable poll", () -> ns.pollFirst() + " " + ns.pollLast() + " " + ns);
        check("null type", () -> Collections.checkedList(new ArrayList<String>(), null));
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    static void checkedMaps() {
        Map<String, Integer> backing = new TreeMap<String, Integer>();
        Map raw = Collections.checkedMap(backing, String.class, Integer.class);
        check("map put", () -> raw.put("a", 1) + " " + raw.put("a", 2) + " " + backing);
        check("map put bad key", () -> raw.put(1, 1));
        check("map put bad value", () -> raw.put("b", "1"));
        check("map put nulls", () -> {
            Map m = Collections.checkedMap(new HashMap<String, Integer>(), String.class, Integer.class);
            m.put(null, null);
            return m;
        });
        Map mixed = new TreeMap();
        mixed.put("c", 3);
        mixed.put("d", "four");
        check("map putAll mixed", () -> {
            raw.putAll(mixed);
            return null;
        });
        check("after the refused putAll", () -> backing);
        check("map putIfAbsent", () -> raw.putIfAbsent("e", 5L));
        check("map replace", () -> raw.replace("a", 1.0f));
        check("map replace 3", () -> raw.replace("a", 2, "x"));
        check("map entry setValue", () -> {
            Map.Entry e = (Map.Entry) raw.entrySet().iterator().next();
            return e.setValue("bad");
        });
        check("map entry setValue ok", () -> {
            Map.Entry e = (Map.Entry) raw.entrySet().iterator().next();
            return e.setValue(10) + " " + backing;
        });
        check("entry set toArray", () -> {
            Object[] a = raw.entrySet().toArray();
            return a.length + " " + ((Map.Entry) a[0]).setValue(new Object());
        });
        check("entry set add", () -> raw.entrySet().add(new java.util.AbstractMap.SimpleEntry("q", 1)));
        check("entry set contains", () -> raw.entrySet().contains(new java.util.AbstractMap.SimpleEntry("a", 10)));
        check("compute to String", () -> raw.compute("a", (k, v) -> "str"));
        check("computeIfAbsent", () -> raw.computeIfAbsent("z", k -> 26) + " " + raw.computeIfAbsent("y", k -> 'y'));
        check("merge", () -> raw.merge("a", 5, (x, y) -> (Integer) x + (Integer) y) + " "
            + raw.merge("a", 1, (x, y) -> "s"));
        check("replaceAll", () -> {
            raw.replaceAll((k, v) -> k);
            return null;
        });
        check("map now", () -> backing + " " + raw + " " + raw.equals(backing));

        SortedMap sm = Collections.checkedSortedMap(new TreeMap<Integer, String>(), Integer.class, String.class);
        sm.put(1, "one");
        sm.put(5, "five");
        check("sorted map", () -> sm.firstKey() + " " + sm.lastKey() + " " + sm.headMap(3) + " " + sm.tailMap(3));
        check("sorted map sub put", () -> sm.subMap(0, 9).put(2, 2));
        NavigableMap nm = Collections.checkedNavigableMap(new TreeMap<Integer, String>(), Integer.class, String.class);
        nm.put(10, "ten");
        nm.put(20, "twenty");
        nm.put(30, "thirty");
        check("navigable map", () -> nm.lowerKey(20) + " " + nm.floorEntry(25) + " " + nm.ceilingKey(25) + " "
            + nm.higherEntry(30) + " " + nm.firstEntry() + " " + nm.lastEntry() + " " + nm.descendingMap()
            + " " + nm.navigableKeySet() + " " + nm.descendingKeySet() + " " + nm.headMap(20, true));
        check("navigable entry setValue", () -> nm.firstEntry().setValue(1));
        check("navigable descending put", () -> nm.descendingMap().put("k", "v"));
        check("navigable key set add", () -> nm.navigableKeySet().add(5));
        check("navigable poll", () -> nm.pollFirstEntry() + " " + nm.pollLastEntry() + " " + nm);
    }

    static void synchronizedViews() throws InterruptedException {
        NavigableSet<Integer> ns = Collections.synchronizedNavigableSet(new TreeSet<Integer>());
        NavigableMap<Integer, Integer> nm = Collections.synchronizedNavigableMap(new TreeMap<Integer, Integer>());
        SortedSet<Integer> ss = Collections.synchronizedSortedSet(new TreeSet<Integer>());
        SortedMap<Integer, Integer> sm = Collections.synchronizedSortedMap(new TreeMap<Integer, Integer>());
        Thread[] threads = new Thread[4];
        for (int t = 0; t < threads.length; t++) {
            final int base = t * 1000;
            threads[t] = new Thread(() -> {
                for (int i = 0; i < 200; i++) {
                    ns.add(base + i);
                    nm.merge(i % 50, 1, Integer::sum);
                    ss.add(base + i);
                    sm.put(base + i, i);
                    // Sub-views share the view's lock.
                    ns.headSet(base + 5).isEmpty();
                }
            });
            threads[t].start();
        }
        for (Thread t : threads) {
            t.join();
        }
        check("sizes", () -> ns.size() + " " + nm.size() + " " + ss.size() + " " + sm.size());
        check("merged counts", () -> nm.get(0) + " " + nm.get(49) + " " + nm.values().stream().mapToInt(i -> i).sum());
        check("navigable set", () -> ns.first() + " " + ns.last() + " " + ns.lower(1000) + " " + ns.ceiling(1500)
            + " " + ns.higher(3199) + " " + ns.floor(-1) + " " + ns.headSet(3, true) + " " + ns.tailSet(3197, false)
            + " " + ns.subSet(998, 1002) + " " + ns.descendingSet().first() + " " + ns.descendingIterator().next());
        check("navigable set polls", () -> ns.pollFirst() + " " + ns.pollLast() + " " + ns.size());
        check("sorted set", () -> ss.first() + " " + ss.last() + " " + ss.headSet(2) + " " + ss.tailSet(3198)
            + " " + ss.subSet(1000, 1002) + " " + ss.comparator());
        check("sorted map", () -> sm.firstKey() + " " + sm.lastKey() + " " + sm.headMap(2) + " " + sm.tailMap(3199)
            + " " + sm.subMap(2000, 2002));
        check("navigable map", () -> nm.firstKey() + " " + nm.lowerEntry(10) + " " + nm.floorKey(60) + " "
            + nm.ceilingEntry(-5) + " " + nm.higherKey(49) + " " + nm.headMap(2) + " " + nm.tailMap(48, false)
            + " " + nm.subMap(5, true, 7, true) + " " + nm.descendingMap().firstKey() + " "
            + nm.descendingKeySet().first() + " " + nm.navigableKeySet().headSet(2) + " " + nm.keySet().getClass()
            .getSimpleName().isEmpty());
        check("navigable map polls", () -> nm.pollFirstEntry() + " " + nm.pollLastEntry() + " " + nm.size()
            + " " + nm.firstEntry() + " " + nm.lastEntry());
        NavigableSet<Integer> head = ns.headSet(5, false);
        check("write through a sub-view", () -> head.add(-7) + " " + ns.first() + " " + head.remove(1) + " "
            + ns.contains(1));
        check("out of a sub-view's range", () -> head.add(100));
        check("equals", () -> ns.equals(new TreeSet<Integer>(ns)) + " " + sm.equals(new TreeMap<Integer, Integer>(sm)));
        check("null", () -> Collections.synchronizedNavigableSet(null));
    }

    static void arrayRanges() {
        String[] words = {"ant", "bee", "cat", "dog", "eel", "fox"};
        Object[][] table = {{0, 6, "cat"}, {3, 6, "cat"}, {3, 6, "eel"}, {1, 1, "bee"}, {0, 6, "zebra"}, {2, 4, "aaa"}};
        for (Object[] row : table) {
            int from = (Integer) row[0];
            int to = (Integer) row[1];
            check("binarySearch [" + from + "," + to + ") " + row[2], () -> Arrays.binarySearch(words, from, to, row[2]));
        }
        check("binarySearch bad range", () -> Arrays.binarySearch(words, 4, 2, "x"));
        check("binarySearch past the end", () -> Arrays.binarySearch(words, 0, 7, "x"));
        checkClass("binarySearch incomparable", () -> Arrays.binarySearch(new Object[] {new Object(), new Object()}, 0, 2, "x"));
        Object[] objects = {"a", "b", "c", "d"};
        check("copyOfRange as String[]", () -> {
            String[] s = Arrays.copyOfRange(objects, 1, 3, String[].class);
            return s.getClass().getSimpleName() + Arrays.toString(s);
        });
        check("copyOfRange past the end", () -> Arrays.toString(Arrays.copyOfRange(objects, 2, 6, CharSequence[].class)));
        check("copyOfRange as Object[]", () -> Arrays.copyOfRange(words, 0, 2, Object[].class).getClass().getSimpleName());
        checkClass("copyOfRange wrong type", () -> Arrays.copyOfRange(objects, 0, 2, Integer[].class));
        check("copyOfRange from > to", () -> Arrays.copyOfRange(objects, 3, 1, String[].class));
        checkClass("copyOfRange from < 0", () -> Arrays.copyOfRange(objects, -1, 1, String[].class));
    }

    public static void main(String[] args) throws Exception {
        checkedCollections();
        checkedMaps();
        synchronizedViews();
        arrayRanges();
    }
}
