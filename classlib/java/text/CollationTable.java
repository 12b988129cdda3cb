package java.text;

import java.util.ArrayList;
import java.util.HashMap;

/**
 * The ordering a {@link RuleBasedCollator} applies, built from its rules text.
 *
 * <p>The rules are read into one ordered list of entries: a relation ('<' primary, ';' secondary,
 * ',' tertiary, '=' identical) places its text after the entry before it; a reset ('&' text)
 * moves the place of the next entries to just after the entry for that text (or for its longest
 * leading part, the rest then expanding each following entry). An entry that names a text again
 * leaves its old place. Walking the list gives each entry an order: a 16-bit primary, an 8-bit
 * secondary and an 8-bit tertiary weight, each relation raising its own level and clearing the
 * weaker ones. A text of several characters is a contraction; text after '/' an expansion,
 * whose orders follow the entry's own.
 *
 * <p>A character that the rules leave out but whose canonical decomposition starts with a
 * character they give (and whose other characters they give too) orders as that decomposition;
 * any other character left out is unmapped: it orders after every mapped one, by code unit.
 */
final class CollationTable {
    static final int UNMAPPED = 0x7fff0000;
    private static final int PRIMARY = 0;
    private static final int SECONDARY = 1;
    private static final int TERTIARY = 2;
    private static final int IDENTICAL = 3;

    final String rules;
    final boolean french;
    private final int[][] single = new int[0x10000][];
    /** The contractions starting with a character, longest first. */
    private final HashMap<Character, ArrayList<String>> contractions = new HashMap<Character, ArrayList<String>>();
    private final HashMap<String, int[]> contractionOrders = new HashMap<String, int[]>();

    private static CollationTable root;
    private static CollationTable frenchRoot;

    /** The table of the root ordering, built once. */
    static synchronized CollationTable root() {
        if (root == null) {
            root = rootWith("");
        }
        return root;
    }

    /** The root ordering in French accent order (the rules end in '@'), built once: French's collation. */
    static synchronized CollationTable frenchRoot() {
        if (frenchRoot == null) {
            frenchRoot = rootWith("@");
        }
        return frenchRoot;
    }

    private static CollationTable rootWith(String tailoring) {
        try {
            return new CollationTable(CollationRules.rootRules() + tailoring);
        } catch (ParseException e) {
            throw new InternalError(e);
        }
    }

    private static final class Entry {
        final String chars;
        final String extension;
        final int strength;

        Entry(String chars, String extension, int strength) {
            this.chars = chars;
            this.extension = extension;
            this.strength = strength;
        }
    }

    CollationTable(String rules) throws ParseException {
        this.rules = rules;
        if (rules.isEmpty()) {
            throw new ParseException("Build rules empty.", 0);
        }
        boolean frenchSeen = false;
        ArrayList<Entry> list = new ArrayList<Entry>();
        int insert = 0;
        String resetRest = "";
        String unfoundReset = null;
        int n = rules.length();
        int i = 0;
        StringBuilder text = new StringBuilder();
        StringBuilder ext = new StringBuilder();
        while (true) {
            while (i < n && isSpace(rules.charAt(i))) {
                i++;
            }
            if (i >= n) {
                break;
            }
            char rel = rules.charAt(i);
            int strength;
            switch (rel) {
                case '<': strength = PRIMARY; break;
                case ';': strength = SECONDARY; break;
                case ',': strength = TERTIARY; break;
                case '=': strength = IDENTICAL; break;
                case '&': strength = -1; break;
                default:
                    throw new ParseException("missing char (=,;<&) : " + rules.substring(i, Math.min(i + 10, n)), i);
            }
            i++;
            text.setLength(0);
            ext.setLength(0);
            StringBuilder target = text;
            boolean quoted = false;
            while (i < n) {
                char c = rules.charAt(i);
                if (c == '\'') {
                    if (i + 1 < n && rules.charAt(i + 1) == '\'') {
                        target.append('\'');
                        i += 2;
                        continue;
                    }
                    quoted = !quoted;
                    i++;
                    continue;
                }
                if (quoted) {
                    target.append(c);
                    i++;
                    continue;
                }
                if (isSpace(c)) {
                    i++;
                    continue;
                }
                if (c == '<' || c == ';' || c == ',' || c == '=' || c == '&') {
                    break;
                }
                if (c == '/') {
                    target = ext;
                    i++;
                    continue;
                }
                if (c == '@') {
                    frenchSeen = true;
                    i++;
                    continue;
                }
                if (isSyntax(c)) {
                    throw new ParseException("Unquoted punctuation character : " + Integer.toHexString(c), i);
                }
                target.append(c);
                i++;
            }
            if (text.length() == 0) {
                throw new ParseException("missing chars (=,;<&): " + rules.substring(i, Math.min(i + 10, n)), i);
            }
            String chars = text.toString();
            if (strength < 0) {
                // A reset: the next entries go after the entry for the text's longest known start.
                unfoundReset = "&" + chars;
                for (int len = chars.length(); len > 0 && unfoundReset != null; len--) {
                    String start = chars.substring(0, len);
                    for (int k = list.size() - 1; k >= 0; k--) {
                        if (list.get(k).chars.equals(start)) {
                            insert = k + 1;
                            resetRest = chars.substring(len);
                            unfoundReset = null;
                            break;
                        }
                    }
                }
                continue;
            }
            if (unfoundReset != null) {
                throw new ParseException("couldn't find: " + unfoundReset, -1);
            }
            for (int k = 0; k < list.size(); k++) {
                if (list.get(k).chars.equals(chars)) {
                    list.remove(k);
                    if (k < insert) {
                        insert--;
                    }
                    break;
                }
            }
            list.add(insert++, new Entry(chars, resetRest + ext, strength));
        }
        french = frenchSeen;
        build(list);
    }

    private static boolean isSpace(char c) {
        return (c >= 0x09 && c <= 0x0d) || c == ' ';
    }

    private static boolean isSyntax(char c) {
        return (c >= 0x21 && c <= 0x2f) || (c >= 0x3a && c <= 0x40) || (c >= 0x5b && c <= 0x60) || (c >= 0x7b && c <= 0x7e);
    }

    private void build(ArrayList<Entry> list) {
        int primary = 0;
        int secondary = 0;
        int tertiary = 0;
        int[] orders = new int[list.size()];
        for (int k = 0; k < list.size(); k++) {
            switch (list.get(k).strength) {
                case PRIMARY: primary++; secondary = 0; tertiary = 0; break;
                case SECONDARY: secondary++; tertiary = 0; break;
                case TERTIARY: tertiary++; break;
                default: break;
            }
            orders[k] = (primary << 16) | ((secondary & 0xff) << 8) | (tertiary & 0xff);
        }
        for (int k = 0; k < list.size(); k++) {
            put(list.get(k).chars, new int[] {orders[k]});
        }
        // A text with a canonical decomposition orders the same in its decomposed form (which is
        // what the collator sees under decomposition), unless the rules give that form its own
        // place or the form starts with a combining mark (which then keeps its own order).
        for (int k = 0; k < list.size(); k++) {
            String chars = list.get(k).chars;
            String d = Normalizer.normalize(chars, Normalizer.Form.NFD);
            if (!d.equals(chars) && lookup(d) == null && Character.getType(d.charAt(0)) != Character.NON_SPACING_MARK) {
                put(d, new int[] {orders[k]});
            }
        }
        // Expansions read the orders of the plain entries.
        for (int k = 0; k < list.size(); k++) {
            Entry e = list.get(k);
            if (e.extension.isEmpty()) {
                continue;
            }
            IntList out = new IntList();
            out.add(orders[k]);
            appendMappedOrders(e.extension, out);
            int[] expanded = out.toArray();
            put(e.chars, expanded);
            String d = Normalizer.normalize(e.chars, Normalizer.Form.NFD);
            if (!d.equals(e.chars) && lookup(d) != null && lookup(d)[0] == orders[k]) {
                put(d, expanded);
            }
        }
        addComposed();
    }

    private void put(String chars, int[] orders) {
        if (chars.length() == 1) {
            single[chars.charAt(0)] = orders;
            return;
        }
        Character first = chars.charAt(0);
        ArrayList<String> starts = contractions.get(first);
        if (starts == null) {
            starts = new ArrayList<String>();
            contractions.put(first, starts);
        }
        if (!contractionOrders.containsKey(chars)) {
            int at = 0;
            while (at < starts.size() && starts.get(at).length() >= chars.length()) {
                at++;
            }
            starts.add(at, chars);
        }
        contractionOrders.put(chars, orders);
    }

    private int[] lookup(String chars) {
        return chars.length() == 1 ? single[chars.charAt(0)] : contractionOrders.get(chars);
    }

    /** Appends the orders of a text, leaving out its unmapped characters (an expansion's). */
    private void appendMappedOrders(String text, IntList out) {
        int i = 0;
        while (i < text.length()) {
            int before = out.size;
            i = next(text, i, out);
            if (out.data[before] == UNMAPPED) {
                out.size = before;
            }
        }
    }

    /** The characters of the Basic Multilingual Plane with a canonical decomposition, and those decompositions. */
    private static char[] composed;
    private static String[] composedForms;

    private static synchronized void loadComposed() {
        if (composed != null) {
            return;
        }
        StringBuilder chars = new StringBuilder();
        ArrayList<String> forms = new ArrayList<String>();
        for (String piece : NormalizerData.DECOMPOSITIONS) {
            for (String entry : piece.split(",")) {
                String[] f = entry.split(":");
                int cp = Integer.parseInt(f[0], 16);
                if (f[1].equals("c") && cp <= 0xffff) {
                    chars.append((char) cp);
                    forms.add(Normalizer.normalize(String.valueOf((char) cp), Normalizer.Form.NFD));
                }
            }
        }
        composedForms = forms.toArray(new String[forms.size()]);
        composed = chars.toString().toCharArray();
    }

    /** Characters with a canonical decomposition that the rules leave out order as that decomposition. */
    private void addComposed() {
        loadComposed();
        for (int k = 0; k < composed.length; k++) {
            char c = composed[k];
            if (single[c] != null || contractions.containsKey(c)) {
                continue;
            }
            String d = composedForms[k];
            boolean mapped = true;
            for (int i = 0; i < d.length() && mapped; i++) {
                mapped = single[d.charAt(i)] != null;
            }
            if (mapped) {
                IntList out = new IntList();
                appendOrders(d, out);
                single[c] = out.toArray();
            }
        }
    }

    /** Appends the orders of a text, read from its start. */
    void appendOrders(String text, IntList out) {
        int i = 0;
        while (i < text.length()) {
            i = next(text, i, out);
        }
    }

    /** Appends the orders of the unit of text at i (a character, a pair or a contraction); returns its end. */
    int next(String text, int i, IntList out) {
        char c = text.charAt(i);
        ArrayList<String> starts = contractions.get(c);
        if (starts != null) {
            for (String s : starts) {
                if (text.startsWith(s, i)) {
                    out.addAll(contractionOrders.get(s));
                    return i + s.length();
                }
            }
        }
        int[] o = single[c];
        if (o != null) {
            out.addAll(o);
            return i + 1;
        }
        out.add(UNMAPPED);
        out.add(c << 16);
        if (Character.isHighSurrogate(c) && i + 1 < text.length() && Character.isLowSurrogate(text.charAt(i + 1))) {
            out.add(text.charAt(i + 1) << 16);
            return i + 2;
        }
        return i + 1;
    }

    /** The longest expansion (in orders) that ends with order, 1 when none does. */
    int maxExpansion(int order) {
        int max = 1;
        for (int[] o : single) {
            if (o != null && o.length > max && o[o.length - 1] == order) {
                max = o.length;
            }
        }
        for (int[] o : contractionOrders.values()) {
            if (o.length > max && o[o.length - 1] == order) {
                max = o.length;
            }
        }
        return max;
    }

    /** A growable list of orders. */
    static final class IntList {
        int[] data = new int[16];
        int size;

        void add(int v) {
            if (size == data.length) {
                data = java.util.Arrays.copyOf(data, size * 2);
            }
            data[size++] = v;
        }

        void addAll(int[] values) {
            for (int v : values) {
                add(v);
            }
        }

        int[] toArray() {
            return java.util.Arrays.copyOf(data, size);
        }
    }
}
