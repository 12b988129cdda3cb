// A memo filled recursively through computeIfAbsent, and compute/merge functions that change other
// keys of the map: Java 8's HashMap, LinkedHashMap, Hashtable and TreeMap store the result and throw
// nothing (later versions throw ConcurrentModificationException, so this program carries expected.out
// with Java 8's results).
import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;

public class Main {
    static Map<Integer, Long> memo;
    static long fib(int n) {
        if (n < 2) return n;
        Long v = memo.get(n);
        if (v != null) return v;
        return memo.computeIfAbsent(n, k -> fib(k - 1) + fib(k - 2));
    }
    static String run(Supplier<Object> s) { try { return String.valueOf(s.get()); } catch (RuntimeException e) { return e.getClass().getSimpleName(); } }
    public static void main(String[] args) {
        List<Supplier<Map<Integer, Long>>> makers = Arrays.asList(HashMap::new, LinkedHashMap::new, TreeMap::new, Hashtable::new, WeakHashMap::new, IdentityHashMap::new, ConcurrentSkipListMap::new,
            () -> Collections.synchronizedMap(new HashMap<>()));
        for (Supplier<Map<Integer, Long>> mk : makers) {
            memo = mk.get();
            String name = memo.getClass().getSimpleName();
            System.out.println(name + " fib: " + run(() -> fib(8)) + " " + memo.size());
        }
        for (Supplier<Map<String, Integer>> mk : Arrays.<Supplier<Map<String, Integer>>>asList(HashMap::new, Hashtable::new, TreeMap::new, LinkedHashMap::new, WeakHashMap::new)) {
            Map<String, Integer> m = mk.get();
            String name = m.getClass().getSimpleName();
            System.out.println(name + " cia: " + run(() -> m.computeIfAbsent("x", k -> { m.put("y", 1); return 2; })) + " " + new TreeMap<>(m) + " " + m.size());
            System.out.println(name + " compute: " + run(() -> m.compute("z", (k, v) -> { m.put("w", 1); return 3; })) + " " + new TreeMap<>(m) + " " + m.size());
            System.out.println(name + " merge: " + run(() -> m.merge("z", 5, (a, b) -> { m.remove("w"); return a + b; })) + " " + new TreeMap<>(m) + " " + m.size());
            System.out.println(name + " cip: " + run(() -> m.computeIfPresent("x", (k, v) -> { m.put("q", 7); return v + 1; })) + " " + new TreeMap<>(m) + " " + m.size());
            System.out.println(name + " cip removed: " + run(() -> m.computeIfPresent("q", (k, v) -> { m.put("r", 0); return null; })) + " " + new TreeMap<>(m) + " " + m.size());
        }
    }
}
