import java.text.CollationElementIterator;
import java.text.CollationKey;
import java.text.Collator;
import java.text.ParseException;
import java.text.RuleBasedCollator;
import java.text.StringCharacterIterator;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Locale;

/** Collator, RuleBasedCollator, CollationKey and CollationElementIterator against Java's orderings. */
public class Main {
    static final String[][] WORDS = {
        // English words, case pairs, prefixes
        {"peach", "Peach", "péché", "pêche", "peaches", "pea", "Pea", "PEACH", "apple", "Apple", "apples", "zoo", "Zoo", "zebra"},
        // French and German accents, ligatures and sharp s
        {"cote", "côte", "coté", "côté", "Côte", "Müller", "Mueller", "Muller", "mull", "Straße", "Strasse", "strasse",
            "Æsop", "Aesop", "aesop", "œuvre", "oeuvre", "Œuvre", "élan", "Elan", "eland", "Ångström", "Angstrom", "naïve", "naive"},
        // punctuation, spaces, hyphens and controls
        {"a b", "ab", "a-b", "a_b", "a.b", "a,b", "a;b", "a!b", "a?b", "a/b", "a(b", "a'b", "a\"b", "a@b", "a$b", "a&b", "a#b",
            "a%b", "a+b", "a<b", "a=b", "a|b", "a\tb", "a\u00a0b", "a\u00adb", "a\u0000b", "co-op", "coop", "co op", "-", " ", ""},
        // digits and symbols
        {"1", "10", "2", "20", "100", "9", "09", "1.5", "1,5", "\u00bd", "\u00bc", "\u00b2", "$5", "\u20ac5", "\u00a35", "5%", "#5", "x1", "x10", "x2"},
        // mixed scripts, composed and decomposed forms, unmapped characters
        {"\u03b1\u03b2\u03b3", "\u0391\u0392\u0393", "\u03ac", "\u0430\u0431\u0432", "\u0410\u0411", "\u05e9\u05dc\u05d5\u05dd",
            "\u0645\u0631\u062d\u0628\u0627", "\u65e5\u672c", "\u3072\u3089\u304c\u306a", "\ud55c\uad6d\uc5b4", "\u0e44\u0e17\u0e22",
            "e\u0301", "\u00e9", "E\u0301", "\u00c9", "A\u030a", "\u212b", "\u00c5", "K", "\u212a", "\ufb01", "fi", "\u0133", "ij",
            "x\ud83d\ude00", "x\ud83d\ude01", "x\u00f8", "xo", "xz", "\u00df", "ss", "SS"},
    };
    static final String[] STRENGTHS = {"PRIMARY", "SECONDARY", "TERTIARY", "IDENTICAL"};
    static final String[] MODES = {"NO_DECOMPOSITION", "CANONICAL_DECOMPOSITION", "FULL_DECOMPOSITION"};

    static String show(String s) {
        StringBuilder b = new StringBuilder("\"");
        for (char c : s.toCharArray()) {
            if (c >= 0x20 && c < 0x7f) {
                b.append(c);
            } else {
                b.append(String.format("\\u%04x", (int) c));
            }
        }
        return b.append('"').toString();
    }

    static char sign(int v) {
        return v < 0 ? '<' : v > 0 ? '>' : '=';
    }

    /** Sorts a copy with the collator and prints it with the relation of each neighbour pair. */
    static void sortAndShow(Collator c, String[] words) {
        List<String> list = new ArrayList<String>(Arrays.asList(words));
        Collections.sort(list, c);
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < list.size(); i++) {
            if (i > 0) {
                String x = list.get(i - 1);
                String y = list.get(i);
                CollationKey kx = c.getCollationKey(x);
                CollationKey ky = c.getCollationKey(y);
                char bySign = sign(c.compare(x, y));
                char byKey = sign(kx.compareTo(ky));
                b.append(' ').append(bySign);
                if (byKey != bySign) {
                    b.append("(key ").append(byKey).append(')');
                }
                b.append(' ');
            }
            b.append(show(list.get(i)));
        }
        System.out.println("  " + b);
    }

    /** Every pair's compare sign against its reverse and against its keys' order. */
    static void checkPairs(Collator c, String[] words) {
        int faults = 0;
        for (String x : words) {
            for (String y : words) {
                int xy = c.compare(x, y);
                int yx = c.compare(y, x);
                int keys = c.getCollationKey(x).compareTo(c.getCollationKey(y));
                if (Integer.signum(xy) != -Integer.signum(yx) || Integer.signum(xy) != Integer.signum(keys)) {
                    System.out.println("  inconsistent: " + show(x) + " " + show(y) + " " + sign(xy) + " " + sign(yx) + " " + sign(keys));
                    faults++;
                }
            }
        }
        System.out.println("  pairs consistent: " + (faults == 0));
    }

    static void defaultOrderings() {
        Collator c = Collator.getInstance(Locale.ROOT);
        System.out.println("root: strength " + c.getStrength() + " decomposition " + c.getDecomposition()
                + " class " + c.getClass().getName());
        System.out.println("default equals root: " + c.equals(Collator.getInstance()) + " US: " + c.equals(Collator.getInstance(Locale.US)));
        for (int mode = 0; mode < 3; mode++) {
            for (int strength = 0; strength < 4; strength++) {
                Collator k = (Collator) c.clone();
                k.setStrength(strength);
                k.setDecomposition(mode);
                System.out.println(STRENGTHS[strength] + " " + MODES[mode]);
                for (String[] table : WORDS) {
                    sortAndShow(k, table);
                }
                checkPairs(k, WORDS[1]);
            }
        }
    }

    /** The elements forward with offsets, then (for a text the rules map) backward. */
    static void elements(RuleBasedCollator c, String text) {
        CollationElementIterator it = c.getCollationElementIterator(text);
        StringBuilder b = new StringBuilder(show(text) + ":");
        int o;
        while ((o = it.next()) != CollationElementIterator.NULLORDER) {
            b.append(' ').append(Integer.toHexString(o)).append('@').append(it.getOffset());
        }
        boolean mapped = true;
        it.reset();
        while ((o = it.next()) != CollationElementIterator.NULLORDER) {
            mapped &= CollationElementIterator.primaryOrder(o) != 0x7fff;
        }
        b.append(mapped ? " | back:" : "");
        while (mapped && (o = it.previous()) != CollationElementIterator.NULLORDER) {
            b.append(' ').append(CollationElementIterator.primaryOrder(o)).append('/')
                    .append(CollationElementIterator.secondaryOrder(o)).append('/')
                    .append(CollationElementIterator.tertiaryOrder(o)).append('@').append(it.getOffset());
        }
        System.out.println("  " + b);
    }

    static final String[][] RULES = {
        {"< a < b < c", "c", "b", "a", "ab", "ba", "A", "d", "\u00e1"},
        {"< a, A < b, B < c, C", "B", "b", "A", "a", "Ab", "aB", "ab", "AB"},
        {"< a ; \u00e0 , A ; \u00c0 < b", "\u00c0", "A", "\u00e0", "a", "b", "a\u0300"},
        {"< a , A < c & a < b", "a", "A", "b", "c"},
        {"< a < b < c & b , B", "a", "B", "b", "c"},
        {"< a < ch < c < h", "ca", "ch", "cz", "ha", "cha", "c", "h"},
        {"< a < b < e & ae , x", "ae", "x", "ad", "af", "b"},
        {"< a < b/c < c", "a", "b", "bc", "c", "ca", "cb"},
        {"= a < b", "a", "b", "ab", "ba", "bb"},
        {"; x < a < b", "a", "b", "ax", "xa", "ab", "xb"},
        {"< a < b < c < b", "a", "b", "c"},
        {"< a < 'b-c' < '''", "a", "b-c", "'", "'b-c"},
        {"< a < b @ ; c < d", "ac", "ba", "ab", "ca", "d", "bd"},
        {"< a; \u0301; \u0300 < e @", "\u00e9a", "\u00e8a", "ea\u0301", "ea\u0300", "e\u0301a\u0300", "e\u0300a\u0301"},
        {"< a; \u0301; \u0300 < e", "\u00e9a", "\u00e8a", "ea\u0301", "ea\u0300", "e\u0301a\u0300", "e\u0300a\u0301"},
    };

    static void rules() throws ParseException {
        for (String[] row : RULES) {
            RuleBasedCollator c = new RuleBasedCollator(row[0]);
            System.out.println("rules " + show(row[0]) + " -> " + show(c.getRules()) + " strength " + c.getStrength()
                    + " decomposition " + c.getDecomposition() + " hash " + c.hashCode());
            String[] words = Arrays.copyOfRange(row, 1, row.length);
            for (int strength = 0; strength < 3; strength++) {
                c.setStrength(strength);
                sortAndShow(c, words);
            }
            c.setStrength(Collator.TERTIARY);
            checkPairs(c, words);
            c.setDecomposition(Collator.NO_DECOMPOSITION);
            sortAndShow(c, words);
        }
        String[] bad = {"", "a < b", "& a < b", "< a < b &", "< a < b < ", "< a # b", "< a < b-c", "@ < a", "& q < a",
            "< a & q", "< a < b & zz < c"};
        for (String r : bad) {
            try {
                RuleBasedCollator c = new RuleBasedCollator(r);
                System.out.println("accepted " + show(r) + " -> " + show(c.getRules()));
            } catch (ParseException e) {
                System.out.println("ParseException " + show(r) + ": " + e.getMessage() + " at " + e.getErrorOffset());
            }
        }
    }

    static void iterators() throws ParseException {
        RuleBasedCollator c = new RuleBasedCollator("< a, A < b ; \u00e0 < c < ch < d < e/a < f ; \u00e6/f");
        c.setDecomposition(Collator.NO_DECOMPOSITION);
        for (String s : new String[] {"abc", "Achd", "\u00e0cha", "ez", "\u00e6", "", "zz", "x\ud83d\ude00"}) {
            elements(c, s);
        }
        RuleBasedCollator root = (RuleBasedCollator) Collator.getInstance(Locale.ROOT);
        for (String s : new String[] {"aA\u00e1", "\u00c6\u00df", "a b-c", "\u00c5\u212b\u00bd", "9,\u00e7\u0000\u2014"}) {
            elements(root, s);
        }
        CollationElementIterator it = c.getCollationElementIterator("abchd");
        for (int off : new int[] {0, 2, 3, 4, 5, 1}) {
            it.setOffset(off);
            int first = it.next();
            System.out.println("  setOffset " + off + " -> " + it.getOffset() + " next " + Integer.toHexString(first)
                    + " previous " + Integer.toHexString(it.previous()) + " at " + it.getOffset());
        }
        it.reset();
        System.out.println("  reset: " + it.getOffset() + " " + Integer.toHexString(it.next()));
        it.setText(new StringCharacterIterator("fe"));
        System.out.println("  setText: " + Integer.toHexString(it.next()) + " " + Integer.toHexString(it.next()) + " "
                + Integer.toHexString(it.next()) + " " + (it.next() == CollationElementIterator.NULLORDER));
        it.setText("d");
        int d = it.next();
        System.out.println("  max expansion of a: " + it.getMaxExpansion(c.getCollationElementIterator("a").next())
                + " of d: " + it.getMaxExpansion(d));
        System.out.println("  orders of -1: " + CollationElementIterator.primaryOrder(-1) + " "
                + CollationElementIterator.secondaryOrder(-1) + " " + CollationElementIterator.tertiaryOrder(-1));
    }

    static void api() throws ParseException {
        Collator c = Collator.getInstance(Locale.ROOT);
        Collator d = (Collator) c.clone();
        System.out.println("clone equal " + c.equals(d) + " hash " + (c.hashCode() == d.hashCode()) + " same " + (c == d));
        d.setStrength(Collator.PRIMARY);
        System.out.println("after setStrength equal " + c.equals(d) + " equals(String): " + d.equals("Abc", "abc") + " "
                + c.equals("Abc", "abc") + " compare(Object) " + sign(d.compare((Object) "b", (Object) "A")));
        for (int bad : new int[] {-1, 4}) {
            try {
                c.setStrength(bad);
            } catch (IllegalArgumentException e) {
                System.out.println("setStrength(" + bad + "): " + e.getMessage());
            }
            try {
                c.setDecomposition(bad - 1);
            } catch (IllegalArgumentException e) {
                System.out.println("setDecomposition(" + (bad - 1) + "): " + e.getMessage());
            }
        }
        RuleBasedCollator r1 = new RuleBasedCollator("< a < b");
        RuleBasedCollator r2 = new RuleBasedCollator("< a < b");
        RuleBasedCollator r3 = new RuleBasedCollator("< b < a");
        System.out.println("rules equal " + r1.equals(r2) + " " + r1.equals(r3) + " hash " + (r1.hashCode() == r2.hashCode())
                + " " + (r1.hashCode() == "< a < b".hashCode()) + " vs root " + r1.equals(c));
        CollationKey k1 = c.getCollationKey("Hello");
        CollationKey k2 = c.getCollationKey("Hello");
        CollationKey k3 = c.getCollationKey("hello");
        System.out.println("keys: " + k1.getSourceString() + " equal " + k1.equals(k2) + " " + k1.equals(k3)
                + " hash " + (k1.hashCode() == k2.hashCode()) + " bytes " + Arrays.equals(k1.toByteArray(), k2.toByteArray())
                + " " + sign(k1.compareTo(k3)) + " null key " + c.getCollationKey(null));
        try {
            c.compare(null, "a");
        } catch (NullPointerException e) {
            System.out.println("compare(null): NullPointerException");
        }
        try {
            new RuleBasedCollator(null);
        } catch (NullPointerException e) {
            System.out.println("RuleBasedCollator(null): NullPointerException");
        }
        List<Locale> locales = Arrays.asList(Collator.getAvailableLocales());
        System.out.println("available has US: " + locales.contains(Locale.US) + " has FRANCE " + locales.contains(Locale.FRANCE));
        String[] sorted = {"b", "A", "a", "B", "\u00e1"};
        Arrays.sort(sorted, Collator.getInstance(Locale.US));
        System.out.println("Arrays.sort: " + Arrays.toString(sorted));
    }

    /**
     * The root ordering's elements for every character of the Basic Multilingual Plane that it
     * maps (the unmapped ones only counted). Left out: the four letters AE with macron or acute,
     * to which the installed JDK gives an element no other character has.
     */
    static void rootTable() {
        RuleBasedCollator root = (RuleBasedCollator) Collator.getInstance(Locale.ROOT);
        CollationElementIterator it = root.getCollationElementIterator("");
        int unmapped = 0;
        StringBuilder line = new StringBuilder();
        for (int c = 0; c <= 0xffff; c++) {
            if (Character.isSurrogate((char) c) || c == 0x1e2 || c == 0x1e3 || c == 0x1fc || c == 0x1fd) {
                continue;
            }
            it.setText(String.valueOf((char) c));
            int o = it.next();
            if (o == 0x7fff0000) {
                unmapped++;
                continue;
            }
            line.setLength(0);
            for (; o != CollationElementIterator.NULLORDER; o = it.next()) {
                line.append(' ').append(Integer.toHexString(o));
            }
            System.out.println("  " + Integer.toHexString(c) + ":" + line);
        }
        System.out.println("  unmapped: " + unmapped);
    }

    public static void main(String[] args) throws Exception {
        rootTable();
        defaultOrderings();
        rules();
        iterators();
        api();
    }
}
