import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;

/**
 * Iterable.forEach, Collection.removeIf, List.replaceAll and sort, and Map.forEach and
 * replaceAll on every kind of collection, views and unmodifiable ones included: where each
 * throws UnsupportedOperationException, and where it does not.
 */
public class Main {
    interface Step { Object run() throws Throwable; }
    static void step(String what, Step s) {
        String r;
        try { r = String.valueOf(s.run()); }
        catch (Throwable t) { r = "threw " + t.getClass().getName() + (quiet(t) ? "" : ": " + t.getMessage()); }
        System.out.println(what + " -> " + r);
    }
    /**
     * Texts left out: a NullPointerException's; an UnsupportedOperationException's, which later
     * releases give where Java 8 gives none (Arrays.asList's iterator).
     */
    static boolean quiet(Throwable t) {
        return t instanceof NullPointerException || t instanceof UnsupportedOperationException || t.getMessage() == null;
    }

    static List<Integer> nums() { return new ArrayList<>(Arrays.asList(5, 2, 8, 1, 9, 4)); }

    /** forEach, removeIf and (for lists) replaceAll on one collection, each reported. */
    static void bulk(String kind, Supplier<? extends Collection<Integer>> make) {
        step(kind + " forEach", () -> { List<Integer> seen = new ArrayList<>(); make.get().forEach(seen::add); return seen; });
        step(kind + " removeIf even", () -> { Collection<Integer> c = make.get(); boolean changed = c.removeIf(x -> x % 2 == 0); return changed + " " + c; });
        step(kind + " removeIf none", () -> { Collection<Integer> c = make.get(); boolean changed = c.removeIf(x -> x > 100); return changed + " " + c; });
        step(kind + " removeIf null", () -> make.get().removeIf(null));
        step(kind + " iterator forEachRemaining", () -> { Iterator<Integer> it = make.get().iterator(); it.next(); List<Integer> rest = new ArrayList<>(); it.forEachRemaining(rest::add); return rest; });
        Collection<Integer> probe = make.get();
        if (probe instanceof List) {
            step(kind + " replaceAll", () -> { List<Integer> l = (List<Integer>) make.get(); l.replaceAll(x -> x * 10); return l; });
            step(kind + " sort", () -> { List<Integer> l = (List<Integer>) make.get(); l.sort(null); return l; });
        }
    }

    public static void main(String[] args) {
        bulk("ArrayList", Main::nums);
        bulk("LinkedList", () -> new LinkedList<>(nums()));
        bulk("Arrays.asList", () -> Arrays.asList(5, 2, 8, 1, 9, 4));
        bulk("Vector", () -> new Vector<>(nums()));
        bulk("CopyOnWriteArrayList", () -> new CopyOnWriteArrayList<>(nums()));
        bulk("subList", () -> nums().subList(1, 5));
        bulk("unmodifiableList", () -> Collections.unmodifiableList(nums()));
        bulk("unmodifiableCollection", () -> Collections.unmodifiableCollection(nums()));
        bulk("synchronizedList", () -> Collections.synchronizedList(nums()));
        bulk("checkedList", () -> Collections.checkedList(nums(), Integer.class));
        bulk("emptyList", Collections::emptyList);
        bulk("singletonList", () -> Collections.singletonList(4));
        bulk("nCopies", () -> Collections.nCopies(3, 6));
        bulk("HashSet", () -> new HashSet<>(nums()));
        bulk("LinkedHashSet", () -> new LinkedHashSet<>(nums()));
        bulk("TreeSet", () -> new TreeSet<>(nums()));
        bulk("TreeSet descendingSet", () -> new TreeSet<>(nums()).descendingSet());
        bulk("TreeSet headSet", () -> new TreeSet<>(nums()).headSet(8));
        bulk("unmodifiableSet", () -> Collections.unmodifiableSet(new TreeSet<>(nums())));
        bulk("emptySet", Collections::emptySet);
        bulk("singleton", () -> Collections.singleton(3));
        bulk("ArrayDeque", () -> new ArrayDeque<>(nums()));
        bulk("PriorityQueue", () -> new PriorityQueue<>(nums()));
        bulk("ConcurrentLinkedQueue", () -> new ConcurrentLinkedQueue<>(nums()));
        bulk("ArrayBlockingQueue", () -> new ArrayBlockingQueue<>(10, false, nums()));
        bulk("LinkedBlockingDeque", () -> new LinkedBlockingDeque<>(nums()));
        bulk("ConcurrentSkipListSet", () -> new ConcurrentSkipListSet<>(nums()));
        bulk("TreeMap keySet", () -> { TreeMap<Integer, String> m = new TreeMap<>(); for (int x : nums()) m.put(x, "v" + x); return m.keySet(); });
        bulk("HashMap values", () -> { Map<String, Integer> m = new LinkedHashMap<>(); for (int x : nums()) m.put("k" + x, x); return m.values(); });
        bulk("unmodifiableMap values", () -> { Map<String, Integer> m = new LinkedHashMap<>(); for (int x : nums()) m.put("k" + x, x); return Collections.unmodifiableMap(m).values(); });
        bulk("ConcurrentHashMap keySet", () -> { ConcurrentHashMap<Integer, Integer> m = new ConcurrentHashMap<>(); for (int x : nums()) m.put(x, x); return m.keySet(); });
        step("entrySet removeIf", () -> { Map<String, Integer> m = new TreeMap<>(); m.put("a", 1); m.put("b", 2); m.put("c", 3); m.entrySet().removeIf(e -> e.getValue() == 2); return m; });
        step("unmodifiable entrySet removeIf", () -> { Map<String, Integer> m = new TreeMap<>(); m.put("a", 1); return Collections.unmodifiableMap(m).entrySet().removeIf(e -> false); });
        step("unmodifiable entry setValue", () -> { Map<String, Integer> m = new TreeMap<>(); m.put("a", 1); for (Map.Entry<String, Integer> e : Collections.unmodifiableMap(m).entrySet()) e.setValue(3); return m; });
        step("Map.forEach order", () -> { Map<String, Integer> m = new LinkedHashMap<>(16, 0.75f, true); m.put("a", 1); m.put("b", 2); m.get("a"); StringBuilder sb = new StringBuilder(); m.forEach((k, v) -> sb.append(k).append(v)); return sb; });
        step("Map.replaceAll", () -> { Map<String, Integer> m = new TreeMap<>(); m.put("a", 1); m.put("b", 2); m.replaceAll((k, v) -> v * 100 + k.length()); return m; });
        step("unmodifiableMap replaceAll", () -> { Map<String, Integer> m = new TreeMap<>(); m.put("a", 1); Collections.unmodifiableMap(m).replaceAll((k, v) -> v); return m; });
        step("emptyMap replaceAll", () -> { Collections.<String, Integer>emptyMap().replaceAll((k, v) -> v); return "ok"; });
        step("singletonMap replaceAll", () -> { Collections.singletonMap("k", 1).replaceAll((k, v) -> v); return "ok"; });
        step("HashMap forEach modification", () -> { Map<Integer, Integer> m = new HashMap<>(); m.put(1, 1); m.put(2, 2); m.forEach((k, v) -> m.put(k + 10, v)); return m; });
        step("ArrayList forEach modification", () -> { List<Integer> l = nums(); l.forEach(x -> { if (x == 8) l.add(0); }); return l; });
        step("ArrayList removeIf throws midway", () -> { List<Integer> l = nums(); try { l.removeIf(x -> { if (x == 1) throw new IllegalStateException("stop"); return x == 2; }); } catch (IllegalStateException e) { return e.getMessage() + " " + l; } return l; });
        step("ArrayList replaceAll modification", () -> { List<Integer> l = nums(); l.replaceAll(x -> { if (x == 9) l.add(1); return x; }); return l; });
        step("ArrayList sort modification", () -> { List<Integer> l = nums(); l.sort((a, b) -> { if (l.size() < 8) l.add(0); return a - b; }); return l; });
    }
}
