import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;

/**
 * Map.compute, computeIfAbsent, computeIfPresent, merge and the other default methods on every
 * kind of map: null results remove, access order moves, unchangeable maps throw.
 */
public class Main {
    interface Step { Object run() throws Throwable; }
    static void step(String what, Step s) {
        String r;
        try { r = String.valueOf(s.run()); }
        catch (Throwable t) { r = "threw " + t.getClass().getName() + (t instanceof NullPointerException || t.getMessage() == null ? "" : ": " + t.getMessage()); }
        System.out.println(what + " -> " + r);
    }
    static Map<String, Integer> fill(Map<String, Integer> m) { m.put("a", 1); m.put("b", 2); m.put("c", 3); return m; }
    static String show(Map<String, Integer> m) { return m instanceof HashMap || m instanceof ConcurrentHashMap || m instanceof Hashtable ? new TreeMap<>(m).toString() : m.toString(); }

    static void maps(String kind, Supplier<Map<String, Integer>> make) {
        step(kind + " compute to null removes", () -> { Map<String, Integer> m = make.get(); Object r = m.compute("b", (k, v) -> null); return r + " " + show(m); });
        step(kind + " compute absent to null", () -> { Map<String, Integer> m = make.get(); Object r = m.compute("z", (k, v) -> null); return r + " " + show(m); });
        step(kind + " compute update", () -> { Map<String, Integer> m = make.get(); Object r = m.compute("a", (k, v) -> v == null ? -1 : v + 10); return r + " " + show(m); });
        step(kind + " compute new", () -> { Map<String, Integer> m = make.get(); Object r = m.compute("d", (k, v) -> v == null ? 4 : v); return r + " " + show(m); });
        step(kind + " computeIfAbsent present", () -> { Map<String, Integer> m = make.get(); Object r = m.computeIfAbsent("a", k -> 99); return r + " " + show(m); });
        step(kind + " computeIfAbsent null result", () -> { Map<String, Integer> m = make.get(); Object r = m.computeIfAbsent("q", k -> null); return r + " " + show(m); });
        step(kind + " computeIfAbsent new", () -> { Map<String, Integer> m = make.get(); Object r = m.computeIfAbsent("e", String::length); return r + " " + show(m); });
        step(kind + " computeIfPresent to null", () -> { Map<String, Integer> m = make.get(); Object r = m.computeIfPresent("c", (k, v) -> null); return r + " " + show(m); });
        step(kind + " computeIfPresent absent", () -> { Map<String, Integer> m = make.get(); Object r = m.computeIfPresent("x", (k, v) -> 1); return r + " " + show(m); });
        step(kind + " merge to null removes", () -> { Map<String, Integer> m = make.get(); Object r = m.merge("a", 5, (x, y) -> null); return r + " " + show(m); });
        step(kind + " merge sum", () -> { Map<String, Integer> m = make.get(); Object r = m.merge("b", 5, Integer::sum); return r + " " + show(m); });
        step(kind + " merge absent", () -> { Map<String, Integer> m = make.get(); Object r = m.merge("n", 7, Integer::sum); return r + " " + show(m); });
        step(kind + " merge null value", () -> make.get().merge("a", null, Integer::sum));
        step(kind + " compute null function", () -> make.get().compute("a", null));
        step(kind + " getOrDefault", () -> { Map<String, Integer> m = make.get(); return m.getOrDefault("a", 0) + " " + m.getOrDefault("zz", 0); });
        step(kind + " putIfAbsent", () -> { Map<String, Integer> m = make.get(); return m.putIfAbsent("a", 9) + " " + m.putIfAbsent("y", 8) + " " + show(m); });
        step(kind + " remove key value", () -> { Map<String, Integer> m = make.get(); return m.remove("a", 2) + " " + m.remove("a", 1) + " " + show(m); });
        step(kind + " replace", () -> { Map<String, Integer> m = make.get(); return m.replace("b", 20) + " " + m.replace("zz", 1) + " " + m.replace("c", 3, 30) + " " + m.replace("c", 3, 31) + " " + show(m); });
        step(kind + " compute throws", () -> { Map<String, Integer> m = make.get(); try { m.compute("a", (k, v) -> { throw new IllegalStateException("boom"); }); } catch (IllegalStateException e) { return e.getMessage() + " " + show(m); } return "no"; });
    }

    public static void main(String[] args) {
        maps("HashMap", () -> fill(new HashMap<>()));
        maps("TreeMap", () -> fill(new TreeMap<>()));
        maps("LinkedHashMap", () -> fill(new LinkedHashMap<>()));
        maps("LinkedHashMap access order", () -> fill(new LinkedHashMap<>(16, 0.75f, true)));
        maps("ConcurrentHashMap", () -> fill(new ConcurrentHashMap<>()));
        maps("ConcurrentSkipListMap", () -> fill(new ConcurrentSkipListMap<>()));
        maps("Hashtable", () -> fill(new Hashtable<>()));
        maps("IdentityHashMap", () -> { Map<String, Integer> m = new IdentityHashMap<>(); return new TreeMap<>(fill(m)); });
        maps("TreeMap subMap", () -> ((TreeMap<String, Integer>) fill(new TreeMap<>())).subMap("a", true, "z", true));
        maps("unmodifiableMap", () -> Collections.unmodifiableMap(fill(new TreeMap<>())));
        maps("synchronizedMap", () -> Collections.synchronizedMap(fill(new TreeMap<>())));
        maps("checkedMap", () -> Collections.checkedMap(fill(new TreeMap<>()), String.class, Integer.class));
        maps("singletonMap", () -> Collections.singletonMap("a", 1));
        maps("emptyMap", Collections::emptyMap);
        step("access order after compute", () -> { Map<String, Integer> m = fill(new LinkedHashMap<>(16, 0.75f, true)); m.compute("a", (k, v) -> v + 1); m.merge("b", 1, Integer::sum); m.computeIfAbsent("c", k -> 0); m.getOrDefault("a", 0); return m; });
        step("access order after putIfAbsent and replace", () -> { Map<String, Integer> m = fill(new LinkedHashMap<>(16, 0.75f, true)); m.putIfAbsent("a", 5); m.replace("b", 7); return m; });
        step("HashMap null key compute", () -> { Map<String, Integer> m = new HashMap<>(); m.put(null, 1); m.compute(null, (k, v) -> v + 1); m.merge(null, 5, Integer::sum); return m; });
        step("HashMap null value computeIfAbsent", () -> { Map<String, Integer> m = new HashMap<>(); m.put("k", null); m.computeIfAbsent("k", k -> 3); return m; });
        step("HashMap null value merge", () -> { Map<String, Integer> m = new HashMap<>(); m.put("k", null); m.merge("k", 4, (a, b) -> 100); return m; });
        step("HashMap null value computeIfPresent", () -> { Map<String, Integer> m = new HashMap<>(); m.put("k", null); return m.computeIfPresent("k", (k, v) -> 1) + " " + m; });
        step("TreeMap null key compute", () -> new TreeMap<String, Integer>().compute(null, (k, v) -> 1));
        step("ConcurrentHashMap null key", () -> new ConcurrentHashMap<String, Integer>().computeIfAbsent(null, k -> 1));
        step("HashMap computeIfAbsent nested", () -> { Map<Integer, Integer> m = new HashMap<>(); m.computeIfAbsent(1, k -> 10); return m; });
        step("counting words with merge", () -> { Map<String, Integer> m = new TreeMap<>(); for (String w : "the cat and the hat and the bat".split(" ")) m.merge(w, 1, Integer::sum); return m; });
        step("grouping with computeIfAbsent", () -> { Map<Integer, List<String>> m = new TreeMap<>(); for (String w : "one two three four five six".split(" ")) m.computeIfAbsent(w.length(), k -> new ArrayList<>()).add(w); return m; });
    }
}
