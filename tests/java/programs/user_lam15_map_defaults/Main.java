// The Map defaults (getOrDefault, putIfAbsent, remove/replace, compute*, merge, replaceAll, forEach)
// on every map implementation and wrapper, with each one's null rules; the List and Collection
// defaults (forEachRemaining, removeIf, replaceAll, sort) on every list; modifications from inside
// the lambdas.
import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;

public class Main {
    static String run(Supplier<Object> s) {
        try { return String.valueOf(s.get()); }
        catch (RuntimeException e) { return e.getClass().getSimpleName(); }
    }
    static String sorted(Map<String, Integer> m) {
        if (m instanceof SortedMap || m instanceof LinkedHashMap) return m.toString();
        Map<String, Integer> t = new TreeMap<>(Comparator.nullsFirst(Comparator.<String>naturalOrder()));
        t.putAll(m);
        return t.toString();
    }
    static void exercise(String name, Supplier<Map<String, Integer>> maker) {
        Map<String, Integer> m = maker.get();
        m.put("a", 1); m.put("b", 2); m.put("c", 3);
        StringBuilder out = new StringBuilder(name).append(":");
        out.append(" getOrDefault=").append(run(() -> m.getOrDefault("a", 9) + "/" + m.getOrDefault("z", 9)));
        out.append(" getOrDefaultNull=").append(run(() -> m.getOrDefault(null, 9)));
        out.append(" putIfAbsent=").append(run(() -> m.putIfAbsent("a", 5) + "/" + m.putIfAbsent("d", 4)));
        out.append(" putIfAbsentNullV=").append(run(() -> m.putIfAbsent("e", null)));
        out.append(" remove2=").append(run(() -> m.remove("d", 5) + "/" + m.remove("d", 4)));
        out.append(" replace3=").append(run(() -> m.replace("a", 7, 8) + "/" + m.replace("a", 1, 10)));
        out.append(" replace2=").append(run(() -> m.replace("b", 20) + "/" + m.replace("zz", 1)));
        out.append(" computeIfAbsent=").append(run(() -> m.computeIfAbsent("f", k -> 6) + "/" + m.computeIfAbsent("a", k -> 0) + "/" + m.computeIfAbsent("g", k -> null)));
        out.append(" computeIfPresent=").append(run(() -> m.computeIfPresent("f", (k, v) -> v * 10) + "/" + m.computeIfPresent("f", (k, v) -> null) + "/" + m.containsKey("f")));
        out.append(" compute=").append(run(() -> m.compute("c", (k, v) -> v == null ? -1 : v + 100) + "/" + m.compute("h", (k, v) -> v == null ? -1 : v) + "/" + m.compute("h", (k, v) -> null) + "/" + m.containsKey("h")));
        out.append(" merge=").append(run(() -> m.merge("a", 5, Integer::sum) + "/" + m.merge("i", 5, Integer::sum) + "/" + m.merge("i", 1, (x, y) -> null) + "/" + m.containsKey("i")));
        out.append(" mergeNullV=").append(run(() -> m.merge("a", null, Integer::sum)));
        out.append(" computeNullKey=").append(run(() -> m.compute(null, (k, v) -> 1)));
        out.append(" mergeNullKey=").append(run(() -> m.merge(null, 1, Integer::sum)));
        out.append(" putNull=").append(run(() -> m.put("n", null)));
        out.append(" getOrDefaultOnNullValue=").append(run(() -> m.getOrDefault("n", 42)));
        out.append(" putIfAbsentOverNull=").append(run(() -> m.putIfAbsent("n", 43) + "/" + m.get("n")));
        m.remove("n");
        out.append(" replaceAll=").append(run(() -> { m.replaceAll((k, v) -> v == null ? -1 : v + String.valueOf(k).length()); return sorted(m); }));
        out.append(" replaceAllNull=").append(run(() -> { m.replaceAll((k, v) -> null); return sorted(m); }));
        StringBuilder fe = new StringBuilder();
        m.forEach((k, v) -> fe.append(k).append(v == null ? "-" : v));
        out.append(" forEach=").append(m instanceof SortedMap || m instanceof LinkedHashMap ? fe.toString() : String.valueOf(fe.length()));
        out.append(" forEachNull=").append(run(() -> { m.forEach(null); return "ok"; }));
        out.append(" computeIfAbsentNullFn=").append(run(() -> m.computeIfAbsent("a", null)));
        out.append(" final=").append(sorted(m));
        System.out.println(out);
    }
    static Map<String, Integer> treeNullsFirst() { return new TreeMap<>(Comparator.nullsFirst(Comparator.<String>naturalOrder())); }
    public static void main(String[] args) {
        exercise("HashMap", HashMap::new);
        exercise("LinkedHashMap", LinkedHashMap::new);
        exercise("LinkedHashMapAccess", () -> new LinkedHashMap<>(16, 0.75f, true));
        exercise("TreeMap", TreeMap::new);
        exercise("TreeMapNullsFirst", Main::treeNullsFirst);
        exercise("Hashtable", Hashtable::new);
        exercise("IdentityHashMap", IdentityHashMap::new);
        exercise("WeakHashMap", WeakHashMap::new);
        exercise("ConcurrentHashMap", ConcurrentHashMap::new);
        exercise("ConcurrentSkipListMap", ConcurrentSkipListMap::new);
        exercise("synchronizedMap", () -> Collections.synchronizedMap(new HashMap<>()));
        exercise("synchronizedSortedMap", () -> Collections.synchronizedSortedMap(new TreeMap<>()));
        exercise("checkedMap", () -> Collections.checkedMap(new HashMap<>(), String.class, Integer.class));
        exercise("subMap", () -> new TreeMap<String, Integer>().subMap("a", "zz"));
        exercise("headMap", () -> new TreeMap<String, Integer>().headMap("zz", true));
        Map<String, Integer> um = Collections.unmodifiableMap(new HashMap<>(Collections.singletonMap("a", 1)));
        System.out.println("unmodifiable: " + run(() -> um.getOrDefault("a", 0)) + " " + run(() -> um.putIfAbsent("a", 2)) + " " + run(() -> um.merge("a", 1, Integer::sum))
            + " " + run(() -> um.computeIfAbsent("a", k -> 1)) + " " + run(() -> um.replace("x", 1)) + " " + run(() -> { um.replaceAll((k, v) -> v); return "ok"; })
            + " " + run(() -> { um.forEach((k, v) -> {}); return "ok"; }) + " " + run(() -> um.remove("q", 1)) + " " + run(() -> um.computeIfPresent("q", (k, v) -> v)));
        Map<String, Integer> em = Collections.emptyMap();
        System.out.println("empty: " + run(() -> em.getOrDefault("a", 5)) + " " + run(() -> em.putIfAbsent("a", 2)) + " " + run(() -> em.computeIfAbsent("a", k -> null))
            + " " + run(() -> em.merge("a", 1, Integer::sum)) + " " + run(() -> { em.replaceAll((k, v) -> v); return "ok"; }) + " " + run(() -> em.remove("a", 1)) + " " + run(() -> em.replace("a", 1)));
        Map<String, Integer> sm = Collections.singletonMap("k", 1);
        System.out.println("singleton: " + run(() -> sm.getOrDefault("k", 5)) + " " + run(() -> sm.putIfAbsent("k", 2)) + " " + run(() -> sm.computeIfAbsent("k", k -> 3))
            + " " + run(() -> sm.computeIfAbsent("q", k -> null)) + " " + run(() -> sm.merge("k", 1, Integer::sum)) + " " + run(() -> { sm.replaceAll((k, v) -> v); return "ok"; })
            + " " + run(() -> sm.replace("q", 1)) + " " + run(() -> sm.computeIfPresent("q", (k, v) -> 1)) + " " + run(() -> sm.remove("k", 2)));
        // Iterator.forEachRemaining, removeIf, replaceAll and sort on lists
        List<Supplier<List<Integer>>> makers = Arrays.asList(ArrayList::new, LinkedList::new, Vector::new, Stack::new, CopyOnWriteArrayList::new,
            () -> Collections.synchronizedList(new ArrayList<>()), () -> Collections.checkedList(new ArrayList<>(), Integer.class),
            () -> new ArrayList<>(Arrays.asList(0, 0, 0, 0, 0, 0, 0, 0)).subList(2, 2), () -> new LinkedList<>(Arrays.asList(9, 9)).subList(1, 1));
        for (Supplier<List<Integer>> mk : makers) {
            List<Integer> l = mk.get();
            l.addAll(Arrays.asList(5, 3, 8, 1, 9, 2));
            StringBuilder o = new StringBuilder(l.getClass().getSimpleName()).append(":");
            Iterator<Integer> it = l.iterator(); it.next(); it.next();
            it.forEachRemaining(x -> o.append(' ').append(x));
            o.append(" hasNext=").append(it.hasNext());
            o.append(" removeIf=").append(run(() -> l.removeIf(x -> x % 2 == 0))).append(' ').append(l);
            o.append(" removeIfNone=").append(run(() -> l.removeIf(x -> x > 100)));
            l.replaceAll(x -> x * 10); o.append(" replaceAll=").append(l);
            l.sort(null); o.append(" sortNull=").append(l);
            l.sort(Comparator.reverseOrder()); o.append(" sortRev=").append(l);
            o.append(" replaceAllNull=").append(run(() -> { l.replaceAll(null); return "ok"; }));
            o.append(" removeIfNull=").append(run(() -> l.removeIf(null)));
            ListIterator<Integer> li = l.listIterator(1);
            StringBuilder rest = new StringBuilder();
            li.forEachRemaining(rest::append);
            o.append(" listItRest=").append(rest).append(" prevIdx=").append(li.previousIndex());
            System.out.println(o);
        }
        List<Integer> fixed = Arrays.asList(4, 2, 3);
        fixed.sort(null); fixed.replaceAll(x -> -x);
        System.out.println("asList: " + fixed + " " + run(() -> fixed.removeIf(x -> x < -3)) + " " + run(() -> fixed.removeIf(x -> x > 100)));
        List<Integer> ul = Collections.unmodifiableList(new ArrayList<>(Arrays.asList(2, 1)));
        System.out.println("unmodifiableList: " + run(() -> { ul.sort(null); return ul; }) + " " + run(() -> { ul.replaceAll(x -> x); return ul; }) + " " + run(() -> ul.removeIf(x -> false)));
        List<Integer> single = Collections.singletonList(1);
        System.out.println("singletonList: " + run(() -> { single.sort(null); return single; }) + " " + run(() -> { single.replaceAll(x -> x); return single; }) + " " + run(() -> single.removeIf(x -> false)) + " " + run(() -> single.removeIf(x -> true)));
        List<Integer> empt = Collections.emptyList();
        System.out.println("emptyList: " + run(() -> { empt.sort(null); return empt; }) + " " + run(() -> { empt.replaceAll(x -> x); return empt; }) + " " + run(() -> empt.removeIf(x -> true)) + " " + run(() -> { empt.replaceAll(null); return "ok"; }));
        List<Integer> nc = Collections.nCopies(3, 7);
        System.out.println("nCopies: " + run(() -> { nc.sort(null); return nc; }) + " " + run(() -> { nc.replaceAll(x -> x); return nc; }) + " " + run(() -> nc.removeIf(x -> false)));
        // concurrent modification through the lambdas
        List<Integer> cm = new ArrayList<>(Arrays.asList(1, 2, 3));
        System.out.println("forEach add: " + run(() -> { cm.forEach(x -> { if (x == 1) cm.add(4); }); return cm; }) + " " + cm);
        List<Integer> cm2 = new ArrayList<>(Arrays.asList(1, 2, 3));
        System.out.println("replaceAll add: " + run(() -> { cm2.replaceAll(x -> { if (x == 3) cm2.add(4); return x; }); return cm2; }) + " " + cm2);
        List<Integer> cm3 = new ArrayList<>(Arrays.asList(3, 2, 1));
        System.out.println("sort modify: " + run(() -> { cm3.sort((x, y) -> { if (cm3.size() < 4) cm3.add(0); return x - y; }); return cm3; }));
        Map<String, Integer> hm = new HashMap<>(); hm.put("a", 1); hm.put("b", 2);
        System.out.println("map forEach put: " + run(() -> { hm.forEach((k, v) -> hm.put(k + k, v)); return "ok"; }));
        Set<Integer> hs = new HashSet<>(Arrays.asList(1, 2, 3, 4, 5, 6));
        System.out.println("set removeIf: " + hs.removeIf(x -> x % 3 == 0) + " " + hs);
        Collection<Integer> vals = new TreeMap<>(Collections.singletonMap("a", 1)).values();
        System.out.println("values removeIf: " + vals.removeIf(x -> x == 1) + " " + vals);
        ArrayDeque<Integer> dq = new ArrayDeque<>(Arrays.asList(1, 2, 3, 4));
        System.out.println("deque removeIf: " + dq.removeIf(x -> x > 2) + " " + dq);
        PriorityQueue<Integer> pq = new PriorityQueue<>(Arrays.asList(5, 1, 4, 2));
        System.out.println("pq removeIf: " + pq.removeIf(x -> x == 1) + " " + pq.peek() + " " + pq.size());
    }
}
