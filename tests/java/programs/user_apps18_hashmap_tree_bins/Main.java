import java.util.*;
import java.util.stream.Collectors;

/**
 * A HashMap bucket that passes eight keys in a table of 64 or more buckets becomes a tree; its
 * iteration order is then the order of the tree's node list (a new key after its parent in the
 * tree, the root first), not the order of insertion. Each case fills one bucket that way.
 */
public class Main {
    /** Keys whose hash is chosen and distinct: a tree orders them by hash. */
    static final class Spread {
        final int id;
        Spread(int id) { this.id = id; }
        public int hashCode() { return id * 128; }
        public boolean equals(Object o) { return o instanceof Spread && ((Spread) o).id == id; }
        public String toString() { return "S" + id; }
    }

    /** Comparable keys whose hash codes collide in full: a tree orders them by compareTo. */
    static final class Twin implements Comparable<Twin> {
        final int id;
        Twin(int id) { this.id = id; }
        public int hashCode() { return 7; }
        public boolean equals(Object o) { return o instanceof Twin && ((Twin) o).id == id; }
        public int compareTo(Twin t) { return Integer.compare(id, t.id); }
        public String toString() { return "T" + id; }
    }

    /** 2^n strings of "Aa" and "BB" pieces: all share one hash code. */
    static List<String> colliding(int n) {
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

    static List<Object> keys(String kind, int n) {
        List<Object> keys = new ArrayList<>();
        for (int i = 0; i < n; i++) {
            keys.add(kind.equals("spread") ? new Spread((i * 5) % n) : new Twin((i * 7) % n));
        }
        if (kind.equals("strings")) {
            keys.clear();
            List<String> s = colliding(5);
            for (int i = 0; i < n; i++) {
                keys.add(s.get((i * 11) % s.size()));
            }
        }
        return keys;
    }

    public static void main(String[] args) {
        for (String kind : new String[] {"spread", "twin", "strings"}) {
            List<Object> keys = keys(kind, 20);

            HashMap<Object, Integer> put = new HashMap<>(64);
            for (int i = 0; i < keys.size(); i++) put.put(keys.get(i), i);
            System.out.println(kind + " put: " + put);

            HashMap<Object, Integer> small = new HashMap<>();
            for (int i = 0; i < keys.size(); i++) small.put(keys.get(i), i);
            System.out.println(kind + " put, growing: " + small.keySet());

            HashMap<Object, Integer> merged = new HashMap<>(64);
            for (int i = 0; i < keys.size(); i++) merged.merge(keys.get(i), i, Integer::sum);
            System.out.println(kind + " merge: " + merged.keySet());

            HashMap<Object, Integer> computed = new HashMap<>(64);
            for (Object k : keys) computed.computeIfAbsent(k, x -> 1);
            for (int i = 0; i < keys.size(); i += 4) computed.compute(keys.get(i), (k, v) -> null);
            System.out.println(kind + " computeIfAbsent, compute: " + computed.keySet());

            HashMap<Object, Integer> removed = new HashMap<>(put);
            for (int i = 0; i < keys.size(); i += 3) removed.remove(keys.get(i));
            System.out.println(kind + " remove: " + removed.keySet());
            int n = 0;
            for (Iterator<Object> it = removed.keySet().iterator(); it.hasNext(); n++) {
                it.next();
                if (n % 2 == 0) it.remove();
            }
            System.out.println(kind + " iterator.remove: " + removed.keySet());

            // doubling the table splits the tree bucket into two
            HashMap<Object, Integer> split = new HashMap<>(64);
            for (Object k : keys) split.put(k, 0);
            for (int i = 0; i < 60; i++) split.put(i * 64 + 1, i);
            List<Object> order = new ArrayList<>(split.keySet());
            order.removeIf(k -> k instanceof Integer);
            System.out.println(kind + " after growing: " + order);

            System.out.println(kind + " HashSet: " + new HashSet<>(keys));
            System.out.println(kind + " clone: " + ((HashMap<?, ?>) put.clone()).keySet());
            System.out.println(kind + " toMap: " + keys.stream()
                .collect(Collectors.toMap(k -> k, k -> 1, Integer::sum)).keySet());
            System.out.println(kind + " groupingBy: " + keys.stream()
                .collect(Collectors.groupingBy(k -> k, Collectors.counting())).keySet());
            System.out.println(kind + " toSet: " + keys.stream().collect(Collectors.toSet()));
        }
    }
}
