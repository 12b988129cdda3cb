import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.LinkedList;
import java.util.List;
import java.util.ListIterator;
import java.util.Map;
import java.util.NoSuchElementException;
import java.util.Queue;
import java.util.Set;
import java.util.TreeMap;

// The Collections utilities on lists (rotation, sub-list search, replacement), sets made from maps,
// LIFO queues over deques and synchronized sets and maps.
public class Main {
    public static void main(String[] args) {
        int[] distances = {0, 1, 3, -1, -4, 7, 12, Integer.MIN_VALUE};
        for (int d : distances) {
            List<Integer> a = new ArrayList<Integer>(Arrays.asList(0, 1, 2, 3, 4));
            List<Integer> l = new LinkedList<Integer>(a);
            Collections.rotate(a, d);
            Collections.rotate(l, d);
            System.out.println("rotate " + d + " " + a + " " + l);
        }
        List<Integer> empty = new ArrayList<Integer>();
        Collections.rotate(empty, 3);
        System.out.println("rotate empty " + empty);
        List<String> src = Arrays.asList("a", "b", null, "a", "b", null, "c");
        Object[][] subs = {{"a", "b"}, {"b", null}, {null, "c"}, {}, {"c", "d"}, {"a", "b", null, "a", "b", null, "c", "x"}, {"c"}};
        for (Object[] t : subs) {
            List<Object> target = Arrays.asList(t);
            System.out.println("sublist " + target + " " + Collections.indexOfSubList(src, target) + " " + Collections.lastIndexOfSubList(src, target));
        }
        List<String> r = new ArrayList<String>(src);
        System.out.println("replaceAll " + Collections.replaceAll(r, null, "N") + " " + r + " " + Collections.replaceAll(r, "a", null) + " " + r
                + " " + Collections.replaceAll(r, "zz", "y") + " " + r);
        ListIterator<String> eli = Collections.emptyListIterator();
        System.out.println("empty list iterator " + eli.hasNext() + " " + eli.hasPrevious() + " " + eli.nextIndex() + " " + eli.previousIndex());
        try {
            eli.next();
        } catch (NoSuchElementException e) {
            System.out.println("next: NoSuchElementException");
        }
        Set<String> fromMap = Collections.newSetFromMap(new TreeMap<String, Boolean>());
        System.out.println("set from map " + fromMap.add("pear") + " " + fromMap.add("apple") + " " + fromMap.add("pear") + " " + fromMap + " "
                + fromMap.contains("apple") + " " + fromMap.remove("apple") + " " + fromMap.remove("apple") + " " + fromMap.size() + " "
                + fromMap.equals(Collections.singleton("pear")) + " " + fromMap.hashCode());
        try {
            Collections.newSetFromMap(Collections.singletonMap("k", true));
        } catch (IllegalArgumentException e) {
            System.out.println("non-empty map: " + e.getMessage());
        }
        ArrayDeque<Integer> dq = new ArrayDeque<Integer>();
        Queue<Integer> lifo = Collections.asLifoQueue(dq);
        lifo.add(1);
        lifo.offer(2);
        lifo.add(3);
        System.out.println("lifo " + lifo + " " + lifo.peek() + " " + lifo.element() + " " + lifo.poll() + " " + lifo.remove() + " " + lifo + " " + dq
                + " " + lifo.size() + " " + lifo.contains(1) + " " + Arrays.toString(lifo.toArray()));
        lifo.clear();
        System.out.println("lifo empty " + lifo.poll() + " " + lifo.peek() + " " + lifo.isEmpty());
        Map<String, Integer> sm = Collections.synchronizedMap(new TreeMap<String, Integer>());
        sm.put("b", 2);
        sm.put("a", 1);
        System.out.println("sync map " + sm + " " + sm.get("a") + " " + sm.keySet() + " " + sm.values() + " " + sm.entrySet() + " " + sm.merge("a", 5, Integer::sum)
                + " " + sm.computeIfAbsent("c", String::length) + " " + sm + " " + sm.equals(new TreeMap<String, Integer>(sm)) + " " + sm.hashCode());
        sm.keySet().remove("c");
        Set<Integer> ss = Collections.synchronizedSet(new java.util.TreeSet<Integer>(Arrays.asList(3, 1, 2)));
        ss.add(0);
        System.out.println("sync set " + sm + " " + ss + " " + ss.equals(new java.util.HashSet<Integer>(Arrays.asList(0, 1, 2, 3))) + " " + ss.hashCode());
    }
}
