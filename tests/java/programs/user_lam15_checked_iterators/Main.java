// The checked wrappers' type checks through the Map and List defaults (merge, putIfAbsent, compute*,
// replaceAll, replace, entry setValue), and Iterator.forEachRemaining after a partial walk on each
// collection's iterator: what it hands over, a second call, a null action, remove and a change
// made by the action.
import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;

public class Main {
    static String run(Supplier<Object> s) { try { return String.valueOf(s.get()); } catch (RuntimeException e) { return e.getClass().getSimpleName() + ": " + e.getMessage(); } }
    @SuppressWarnings({"unchecked", "rawtypes"})
    public static void main(String[] args) {
        Map<String, Integer> cm = Collections.checkedMap(new HashMap<>(), String.class, Integer.class);
        Map raw = cm;
        System.out.println(run(() -> raw.merge("a", "x", (x, y) -> y)));
        System.out.println(run(() -> raw.putIfAbsent("a", "x")));
        System.out.println(run(() -> raw.computeIfAbsent("a", k -> "x")));
        System.out.println(run(() -> raw.compute("a", (k, v) -> "x")));
        cm.put("b", 1);
        System.out.println(run(() -> raw.computeIfPresent("b", (k, v) -> "x")));
        System.out.println(run(() -> raw.merge("b", 2, (x, y) -> "z")));
        System.out.println(run(() -> { raw.replaceAll((k, v) -> "r"); return cm; }));
        System.out.println(run(() -> raw.replace("b", "s")));
        System.out.println(run(() -> raw.replace("b", 1, "s")));
        System.out.println(run(() -> raw.put(3, 1)));
        List cl = Collections.checkedList(new ArrayList<>(Arrays.asList(1, 2)), Integer.class);
        System.out.println(run(() -> { cl.replaceAll(x -> "s"); return cl; }));
        System.out.println(run(() -> { cl.add("s"); return cl; }));
        System.out.println(run(() -> { cl.listIterator().set(1.5); return cl; }));
        Set cs = Collections.checkedSet(new HashSet<>(), String.class);
        System.out.println(run(() -> cs.add(1)));
        System.out.println(run(() -> cs.removeIf(x -> true)));
        Queue cq = Collections.checkedQueue(new ArrayDeque<>(), Long.class);
        System.out.println(run(() -> cq.offer(1)));
        NavigableMap cn = Collections.checkedNavigableMap(new TreeMap<>(), String.class, String.class);
        System.out.println(run(() -> cn.put("k", 1)));
        System.out.println(run(() -> { Map.Entry e = (Map.Entry) cm.entrySet().iterator().next(); return e.setValue("bad"); }));
        // forEachRemaining after a partial walk
        List<Iterator<Integer>> its = Arrays.asList(new TreeSet<>(Arrays.asList(5, 1, 3, 2)).iterator(), new ArrayDeque<>(Arrays.asList(5, 1, 3, 2)).iterator(),
            new ArrayDeque<>(Arrays.asList(5, 1, 3, 2)).descendingIterator(), new LinkedList<>(Arrays.asList(5, 1, 3, 2)).descendingIterator(),
            new PriorityQueue<>(Arrays.asList(5, 1, 3, 2)).iterator(), new TreeMap<>(Collections.singletonMap(4, 4)).keySet().iterator(),
            new CopyOnWriteArrayList<>(Arrays.asList(5, 1, 3, 2)).iterator(), new ConcurrentSkipListSet<>(Arrays.asList(5, 1, 3, 2)).iterator(), new ConcurrentSkipListSet<>(Arrays.asList(5, 1, 3, 2)).descendingIterator(),
            new ConcurrentSkipListMap<>(Collections.singletonMap(1, 1)).headMap(5).values().iterator(), new ConcurrentSkipListMap<>(Collections.singletonMap(1, 1)).keySet().iterator(),
            Collections.unmodifiableList(Arrays.asList(5, 1, 3, 2)).iterator(), new LinkedBlockingQueue<>(Arrays.asList(5, 1, 3, 2)).iterator(),
            new ArrayBlockingQueue<>(4, false, Arrays.asList(5, 1, 3, 2)).iterator(), Collections.emptyIterator(), Arrays.asList(7).listIterator(),
            new Vector<>(Arrays.asList(5, 1, 3, 2)).listIterator(2), new LinkedList<>(Arrays.asList(5, 1, 3, 2)).listIterator(3));
        for (Iterator<Integer> it : its) {
            StringBuilder sb = new StringBuilder();
            if (it.hasNext()) sb.append(it.next()).append('|');
            it.forEachRemaining(x -> sb.append(x).append(','));
            sb.append(" end=").append(it.hasNext());
            sb.append(" again=").append(run(() -> { it.forEachRemaining(x -> { throw new IllegalStateException("called"); }); return "ok"; }));
            sb.append(" null=").append(run(() -> { it.forEachRemaining(null); return "ok"; }));
            System.out.println(sb);
        }
        Iterator<Integer> ri = new ArrayList<>(Arrays.asList(1, 2, 3)).iterator();
        ri.next();
        ri.forEachRemaining(x -> { });
        System.out.println("remove after forEachRemaining: " + run(() -> { ri.remove(); return "removed"; }));
        List<Integer> src = new ArrayList<>(Arrays.asList(1, 2, 3, 4));
        Iterator<Integer> mi = src.iterator();
        System.out.println("modify in forEachRemaining: " + run(() -> { mi.forEachRemaining(x -> { if (x == 2) src.add(9); }); return src; }));
    }
}
