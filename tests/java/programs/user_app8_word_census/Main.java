import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * A word census over a few texts that counts with each of HashMap's ways of adding a key (put,
 * merge, compute, computeIfAbsent) and prints the maps as they iterate. The order shows where each
 * way puts a new key in its bucket and when it grows the table: put appends and grows right after
 * the insertion that passes the threshold; the compute family prepends and grows only when a later
 * call starts over the threshold.
 */
public class Main {
    static final String TEXT = "the quick brown fox jumps over the lazy dog again and again until night falls "
        + "on the town where every dog and every fox sleeps under a quiet moon while owls watch the fields "
        + "and rivers run past mills barns bridges towers gates walls roads lanes";

    /** Strings of equal hash: every concatenation of "Aa" and "BB" collides with the others. */
    static List<String> colliding(int pairs) {
        List<String> out = new ArrayList<>();
        for (int mask = 0; mask < (1 << pairs); mask++) {
            StringBuilder sb = new StringBuilder();
            for (int bit = 0; bit < pairs; bit++) {
                sb.append((mask >> bit & 1) == 0 ? "Aa" : "BB");
            }
            out.add(sb.toString());
        }
        return out;
    }

    static void census(String label, String[] words, int limit) {
        Map<String, Integer> byPut = new HashMap<>();
        Map<String, Integer> byMerge = new HashMap<>();
        Map<String, Integer> byCompute = new HashMap<>();
        Map<String, List<Integer>> byComputeIfAbsent = new HashMap<>();
        Map<String, Integer> linked = new LinkedHashMap<>();
        for (int i = 0; i < limit && i < words.length; i++) {
            String w = words[i];
            byPut.put(w, byPut.getOrDefault(w, 0) + 1);
            byMerge.merge(w, 1, Integer::sum);
            byCompute.compute(w, (k, v) -> v == null ? 1 : v + 1);
            byComputeIfAbsent.computeIfAbsent(w, k -> new ArrayList<>()).add(i);
            linked.merge(w, 1, Integer::sum);
        }
        System.out.println(label + " (" + byPut.size() + " words)");
        System.out.println("  put:             " + byPut);
        System.out.println("  merge:           " + byMerge);
        System.out.println("  compute:         " + byCompute);
        System.out.println("  computeIfAbsent: " + byComputeIfAbsent.keySet());
        System.out.println("  linked merge:    " + linked.keySet());
    }

    public static void main(String[] args) {
        String[] words = TEXT.split(" ");
        for (int limit : new int[] {12, 13, 14, 20, 30, words.length}) {
            census("first " + limit + " words", words, limit);
        }

        // a lookup through computeIfAbsent grows a table that merges left over its threshold
        Map<String, Integer> m = new HashMap<>();
        for (int i = 0; i < 13; i++) {
            m.merge(words[i], 1, Integer::sum);
        }
        String before = m.toString();
        m.computeIfAbsent("the", k -> 0);
        System.out.println("lookup regrows: " + !before.equals(m.toString()) + " " + m);
        m.computeIfAbsent("absent", k -> null);
        m.merge("dog", 5, (a, b) -> null);
        m.compute("fox", (k, v) -> null);
        System.out.println("after removals: " + m);

        // colliding keys fill one bucket; a long bucket in a small table makes it grow (put when its
        // ninth key comes, the compute family at its eighth), which moves the other keys
        List<String> same = colliding(4).subList(0, 9);
        String[] others = {"x", "q", "zz"};
        for (int n = 7; n <= 9; n++) {
            Map<String, Integer> chainPut = new HashMap<>();
            Map<String, Integer> chainMerge = new HashMap<>();
            HashSet<String> chainSet = new HashSet<>();
            for (String o : others) {
                chainPut.put(o, 0);
                chainMerge.merge(o, 0, Integer::sum);
                chainSet.add(o);
            }
            for (String c : same.subList(0, n)) {
                chainPut.put(c, 1);
                chainMerge.merge(c, 1, Integer::sum);
                chainSet.add(c);
            }
            System.out.println(n + " colliding, put:   " + chainPut.keySet());
            System.out.println(n + " colliding, merge: " + chainMerge.keySet());
            System.out.println(n + " colliding, set:   " + chainSet);
        }
    }
}
