import java.util.*;
import java.util.concurrent.ConcurrentHashMap;
import java.util.function.Supplier;

/**
 * Fills each hash-based map through every mutator with keys whose hash codes collide and spread,
 * and prints each in iteration order (the order a Java 8 program sees). No bucket holds more than
 * seven keys, so no HashMap bucket becomes a tree (user_apps18_hashmap_tree_bins has those).
 */
public class Main {
    /** Keys whose hash is chosen; not comparable, equal by id. */
    static final class Spread {
        final int id;
        final int hash;
        Spread(int id, int hash) { this.id = id; this.hash = hash; }
        public int hashCode() { return hash; }
        public boolean equals(Object o) { return o instanceof Spread && ((Spread) o).id == id; }
        public String toString() { return "S" + id; }
    }

    /** Comparable keys whose hash codes collide in full (a tree bin orders them by compareTo). */
    static final class Twin implements Comparable<Twin> {
        final int id;
        Twin(int id) { this.id = id; }
        public int hashCode() { return id % 3; }
        public boolean equals(Object o) { return o instanceof Twin && ((Twin) o).id == id; }
        public int compareTo(Twin t) { return Integer.compare(id, t.id); }
        public String toString() { return "T" + id; }
    }

    /** 2^n strings of "Aa" and "BB" pieces: all share one hash code. */
    static List<String> collidingStrings(int n) {
        List<String> out = new ArrayList<>();
        for (int bits = 0; bits < (1 << n); bits++) {
            StringBuilder b = new StringBuilder();
            for (int i = 0; i < n; i++) {
                b.append((bits >> i & 1) == 0 ? "Aa" : "BB");
            }
            out.add(b.toString());
        }
        return out;
    }

    static List<Object> keys() {
        List<Object> keys = new ArrayList<>();
        for (int i = 0; i < 40; i++) {
            keys.add(i * 7 - 60);                 // Integers, negatives included
        }
        for (int i = 0; i < 12; i++) {
            keys.add(i << 16);                    // equal low bits before spreading
        }
        for (int i = 0; i < 10; i++) {
            keys.add("k" + i * 31);
        }
        for (int i = 0; i < 4; i++) {
            keys.add(new Spread(i, i * 64));      // one bucket until the table passes 64
        }
        keys.addAll(collidingStrings(3).subList(1, 8));   // 7 strings in one bucket
        for (int i = 0; i < 6; i++) {
            keys.add(new Twin(i));
        }
        return keys;
    }

    /** Every key made on the way, held so that a WeakHashMap keeps its entries. */
    static final List<Object> KEEP = new ArrayList<>();

    static String key(String s) {
        KEEP.add(s);
        return s;
    }

    static String show(Map<?, ?> m) {
        return m.size() + " " + m;
    }

    static void fill(String name, Supplier<Map<Object, Object>> make) {
        List<Object> keys = keys();
        // (a WeakHashMap's null key stands in for an object of its own, whose identity hash places it)
        boolean nullsOk = !(make.get() instanceof Hashtable || make.get() instanceof ConcurrentHashMap
                            || make.get() instanceof WeakHashMap);

        Map<Object, Object> put = make.get();
        for (Object k : keys) put.put(k, k.toString().length());
        System.out.println(name + " put: " + show(put));
        System.out.println(name + " keySet: " + put.keySet());
        System.out.println(name + " values: " + put.values());

        StringBuilder each = new StringBuilder();
        put.forEach((k, v) -> each.append(k).append(' '));
        System.out.println(name + " forEach: " + each);

        Map<Object, Object> m = make.get();
        for (int i = keys.size() - 1; i >= 0; i--) m.merge(keys.get(i), i, (a, b) -> (Integer) a + (Integer) b);
        System.out.println(name + " merge: " + show(m));
        for (Object k : keys) m.merge(k, 1, (a, b) -> ((Integer) a % 3 == 0) ? null : (Integer) a + (Integer) b);
        System.out.println(name + " merge-remove: " + show(m));

        Map<Object, Object> c = make.get();
        for (Object k : keys) c.computeIfAbsent(k, x -> x.hashCode() & 15);
        System.out.println(name + " computeIfAbsent: " + show(c));
        for (Object k : keys) c.computeIfPresent(k, (x, v) -> ((Integer) v & 1) == 0 ? null : (Integer) v + 1);
        System.out.println(name + " computeIfPresent: " + show(c));
        for (int i = 0; i < keys.size(); i += 2) c.compute(keys.get(i), (x, v) -> v == null ? 100 : null);
        System.out.println(name + " compute: " + show(c));

        Map<Object, Object> pa = make.get();
        for (int i = 0; i < keys.size(); i += 3) pa.putIfAbsent(keys.get(i), i);
        for (Object k : keys) pa.putIfAbsent(k, -1);
        System.out.println(name + " putIfAbsent: " + show(pa));

        Map<Object, Object> it = make.get();
        it.putAll(put);
        int n = 0;
        for (Iterator<Object> i = it.keySet().iterator(); i.hasNext();) {
            i.next();
            if (n++ % 3 != 1) i.remove();
        }
        System.out.println(name + " iterator.remove: " + show(it));
        for (int i = 0; i < 20; i++) it.put(key("late" + i), i);
        System.out.println(name + " after refill: " + show(it));

        it.replaceAll((k, v) -> k.toString().length() + 100);
        System.out.println(name + " replaceAll: " + show(it));

        for (int size : new int[] {0, 1, 5, 13, 60}) {
            Map<Object, Object> src = new LinkedHashMap<>();
            for (int i = 0; i < size; i++) src.put(keys.get((i * 37) % keys.size()), i);
            Map<Object, Object> target = make.get();
            for (int i = 0; i < 6; i++) target.put(keys.get(keys.size() - 1 - i), -i);
            target.putAll(src);
            System.out.println(name + " putAll " + size + ": " + show(target));
        }

        if (nullsOk) {
            Map<Object, Object> nul = make.get();
            nul.put(null, 0);
            for (int i = 0; i < 20; i++) nul.put(keys.get(i * 3), null);
            nul.merge(keys.get(0), 5, (a, b) -> b);
            System.out.println(name + " nulls: " + show(nul));
        }
        Map<Object, Object> big = make.get();
        for (int round = 0; round < 3; round++) {
            for (int i = 0; i < 200; i++) big.put(key("r" + round + "-" + i), i);
            for (int i = 0; i < 200; i += 3) big.remove("r" + round + "-" + i);
        }
        List<Object> order = new ArrayList<>(big.keySet());
        System.out.println(name + " big: " + big.size() + " " + order.subList(0, 30) + " ... " + order.subList(order.size() - 10, order.size()));
    }

    public static void main(String[] args) {
        fill("HashMap", HashMap::new);
        fill("HashMap(3)", () -> new HashMap<>(3));
        fill("HashMap(100,0.5)", () -> new HashMap<>(100, 0.5f));
        fill("LinkedHashMap", LinkedHashMap::new);
        fill("LinkedHashMap(access)", () -> new LinkedHashMap<>(16, 0.75f, true));
        fill("WeakHashMap", WeakHashMap::new);
        fill("Hashtable", Hashtable::new);
        fill("Hashtable(3)", () -> new Hashtable<>(3));
        fill("Hashtable(0,2)", () -> new Hashtable<>(0, 2f));
        fill("ConcurrentHashMap", ConcurrentHashMap::new);
        fill("ConcurrentHashMap(5)", () -> new ConcurrentHashMap<>(5));

        List<Object> keys = keys();
        Map<Object, Object> base = new HashMap<>();
        for (Object k : keys) base.put(k, 1);
        System.out.println("HashMap(map): " + new HashMap<>(base));
        System.out.println("HashMap.clone: " + ((HashMap<?, ?>) base).clone());
        System.out.println("LinkedHashMap(map): " + new LinkedHashMap<>(base));
        Hashtable<Object, Object> table = new Hashtable<>(base);
        System.out.println("Hashtable(map): " + table);
        System.out.println("Hashtable.clone: " + table.clone());
        Enumeration<Object> e = table.keys();
        StringBuilder en = new StringBuilder();
        while (e.hasMoreElements()) en.append(e.nextElement()).append(' ');
        System.out.println("Hashtable.keys: " + en);
        System.out.println("WeakHashMap(map): " + new WeakHashMap<>(base));
        System.out.println("ConcurrentHashMap(map): " + new ConcurrentHashMap<>(base));

        Set<Object> hs = new HashSet<>();
        for (Object k : keys) hs.add(k);
        System.out.println("HashSet: " + hs);
        System.out.println("HashSet(coll): " + new HashSet<>(keys));
        System.out.println("HashSet(7): " + new HashSet<Object>(7) {{ addAll(keys); }});
        hs.removeIf(k -> k.toString().length() % 2 == 0);
        System.out.println("HashSet.removeIf: " + hs);
        System.out.println("HashSet.clone: " + ((HashSet<?>) hs).clone());
        System.out.println("LinkedHashSet: " + new LinkedHashSet<>(keys));

        LinkedHashMap<Object, Object> access = new LinkedHashMap<>(16, 0.75f, true);
        for (Object k : keys) access.put(k, 0);
        for (int i = 0; i < keys.size(); i += 5) access.get(keys.get(i));
        for (int i = 1; i < keys.size(); i += 7) access.put(keys.get(i), 9);
        access.getOrDefault(keys.get(3), 0);
        access.merge(keys.get(4), 1, (a, b) -> 2);
        access.compute(keys.get(6), (k, v) -> 3);
        access.replace(keys.get(8), 4);
        access.putIfAbsent(keys.get(9), 5);
        System.out.println("LinkedHashMap access: " + access.keySet());

        IdentityHashMap<Object, Object> ident = new IdentityHashMap<>();
        for (Object k : keys) ident.put(k, k.toString());
        for (int i = 0; i < keys.size(); i += 4) ident.remove(keys.get(i));
        List<String> sorted = new ArrayList<>();
        for (Map.Entry<Object, Object> en2 : ident.entrySet()) sorted.add(en2.getKey() + "=" + en2.getValue());
        Collections.sort(sorted);
        System.out.println("IdentityHashMap: " + ident.size() + " " + sorted);
    }
}
