package java.text;

import java.util.HashMap;

/**
 * The Unicode normalization forms: full decomposition (canonical, or with the compatibility
 * mappings too), canonical ordering of combining marks by combining class, and canonical
 * composition of the decomposed text. Hangul syllables are decomposed and composed by rule; the
 * other mappings come from the Unicode character database (NormalizerData, generated at build time).
 */
public final class Normalizer {
    public static enum Form {
        NFD, NFC, NFKD, NFKC
    }

    private Normalizer() {
    }

    private static final int S_BASE = 0xAC00;
    private static final int L_BASE = 0x1100;
    private static final int V_BASE = 0x1161;
    private static final int T_BASE = 0x11A7;
    private static final int L_COUNT = 19;
    private static final int V_COUNT = 21;
    private static final int T_COUNT = 28;
    private static final int N_COUNT = V_COUNT * T_COUNT;
    private static final int S_COUNT = L_COUNT * N_COUNT;

    private static HashMap<Integer, Integer> combiningClasses;
    private static HashMap<Integer, int[]> canonical;
    private static HashMap<Integer, int[]> compatibility;
    private static HashMap<Long, Integer> compositions;

    /** Reads the generated tables once. */
    private static synchronized void load() {
        if (compositions != null) {
            return;
        }
        HashMap<Integer, Integer> ccc = new HashMap<Integer, Integer>();
        for (String piece : NormalizerData.COMBINING_CLASSES) {
            for (String entry : piece.split(",")) {
                int colon = entry.indexOf(':');
                ccc.put(Integer.parseInt(entry.substring(0, colon), 16), Integer.parseInt(entry.substring(colon + 1), 16));
            }
        }
        HashMap<Integer, int[]> canon = new HashMap<Integer, int[]>();
        HashMap<Integer, int[]> compat = new HashMap<Integer, int[]>();
        for (String piece : NormalizerData.DECOMPOSITIONS) {
            for (String entry : piece.split(",")) {
                String[] f = entry.split(":");
                String[] parts = f[2].split("\\.");
                int[] mapping = new int[parts.length];
                for (int k = 0; k < parts.length; k++) {
                    mapping[k] = Integer.parseInt(parts[k], 16);
                }
                int cp = Integer.parseInt(f[0], 16);
                (f[1].equals("c") ? canon : compat).put(cp, mapping);
            }
        }
        java.util.HashSet<Integer> excluded = new java.util.HashSet<Integer>();
        for (String piece : NormalizerData.EXCLUSIONS) {
            for (String entry : piece.split(",")) {
                excluded.add(Integer.parseInt(entry, 16));
            }
        }
        // Primary composites: pairs of a starter and another character, not excluded.
        HashMap<Long, Integer> comp = new HashMap<Long, Integer>();
        for (java.util.Map.Entry<Integer, int[]> e : canon.entrySet()) {
            int[] m = e.getValue();
            int cp = e.getKey();
            Integer first = ccc.get(cp);
            if (m.length == 2 && !excluded.contains(cp) && first == null && ccc.get(m[0]) == null) {
                comp.put(pair(m[0], m[1]), cp);
            }
        }
        combiningClasses = ccc;
        canonical = canon;
        compatibility = compat;
        compositions = comp;
    }

    private static long pair(int first, int second) {
        return ((long) first << 21) | second;
    }

    private static int combiningClass(int cp) {
        Integer c = combiningClasses.get(cp);
        return c == null ? 0 : c;
    }

    public static String normalize(CharSequence src, Form form) {
        if (src == null || form == null) {
            throw new NullPointerException();
        }
        load();
        boolean compat = form == Form.NFKD || form == Form.NFKC;
        int[] buf = new int[src.length() + 8];
        int n = 0;
        for (int i = 0; i < src.length();) {
            int cp = Character.codePointAt(src, i);
            i += Character.charCount(cp);
            int[][] out = {buf};
            n = decompose(cp, compat, out, n);
            buf = out[0];
        }
        reorder(buf, n);
        if (form == Form.NFC || form == Form.NFKC) {
            n = compose(buf, n);
        }
        StringBuilder sb = new StringBuilder(n);
        for (int k = 0; k < n; k++) {
            sb.appendCodePoint(buf[k]);
        }
        return sb.toString();
    }

    public static boolean isNormalized(CharSequence src, Form form) {
        if (src == null || form == null) {
            throw new NullPointerException();
        }
        return normalize(src, form).contentEquals(src);
    }

    /** Appends the full decomposition of cp to out[0] at n (growing it); the new length. */
    private static int decompose(int cp, boolean compat, int[][] out, int n) {
        if (cp >= S_BASE && cp < S_BASE + S_COUNT) {
            int s = cp - S_BASE;
            n = append(out, n, L_BASE + s / N_COUNT);
            n = append(out, n, V_BASE + (s % N_COUNT) / T_COUNT);
            int t = T_BASE + s % T_COUNT;
            return t != T_BASE ? append(out, n, t) : n;
        }
        int[] m = canonical.get(cp);
        if (m == null && compat) {
            m = compatibility.get(cp);
        }
        if (m == null) {
            return append(out, n, cp);
        }
        for (int c : m) {
            n = decompose(c, compat, out, n);
        }
        return n;
    }

    private static int append(int[][] out, int n, int cp) {
        if (n == out[0].length) {
            out[0] = java.util.Arrays.copyOf(out[0], n * 2 + 8);
        }
        out[0][n] = cp;
        return n + 1;
    }

    /** Sorts each run of combining marks by combining class, keeping the order of equal classes. */
    private static void reorder(int[] buf, int n) {
        for (int i = 1; i < n; i++) {
            int cc = combiningClass(buf[i]);
            if (cc == 0) {
                continue;
            }
            int j = i;
            int cp = buf[i];
            while (j > 0 && combiningClass(buf[j - 1]) > cc) {
                buf[j] = buf[j - 1];
                j--;
            }
            buf[j] = cp;
        }
    }

    /** Canonical composition in place; the new length. */
    private static int compose(int[] buf, int n) {
        if (n == 0) {
            return 0;
        }
        int starter = 0;
        int starterCp = buf[0];
        int lastClass = combiningClass(starterCp);
        if (lastClass != 0) {
            lastClass = 256;    // no starter yet: nothing composes with it
        }
        int out = 1;
        for (int i = 1; i < n; i++) {
            int cp = buf[i];
            int cc = combiningClass(cp);
            int composite = composite(starterCp, cp);
            if (composite >= 0 && (lastClass < cc || lastClass == 0)) {
                buf[starter] = composite;
                starterCp = composite;
                continue;
            }
            if (cc == 0) {
                starter = out;
                starterCp = cp;
            }
            lastClass = cc;
            buf[out++] = cp;
        }
        return out;
    }

    /** The primary composite of the two, or -1. */
    private static int composite(int first, int second) {
        if (first >= L_BASE && first < L_BASE + L_COUNT && second >= V_BASE && second < V_BASE + V_COUNT) {
            return S_BASE + ((first - L_BASE) * V_COUNT + (second - V_BASE)) * T_COUNT;
        }
        if (first >= S_BASE && first < S_BASE + S_COUNT && (first - S_BASE) % T_COUNT == 0
            && second > T_BASE && second < T_BASE + T_COUNT) {
            return first + (second - T_BASE);
        }
        Integer c = compositions.get(pair(first, second));
        return c == null ? -1 : c;
    }
}
