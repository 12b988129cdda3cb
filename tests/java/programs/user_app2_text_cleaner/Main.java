import java.text.*;
import java.util.*;
import java.util.regex.*;

/**
 * A text-cleaning tool: classifies, folds, normalises, sorts and splits multilingual input.
 * expected.out holds Java 8's output: its StringBuilder.insert, StringBuilder.delete and
 * String.substring name the bad index alone (or nothing, for a reversed range), where later
 * versions name the whole range.
 */
public class Main {
    static String codes(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            sb.append(String.format("%04x ", (int) s.charAt(i)));
        }
        return sb.toString().trim();
    }

    static void classify() {
        int[] cps = {'A', 'z', 0xe9, 0xdf, 0x130, 0x131, 0x3a3, 0x3c2, 0x416, 0x5d0, 0x661, 0x2163, 0x1f600, 0x1d400, 0x3000, 0xa0, 0x2028, 0x5f, 0x24, 0x300, 0xffff};
        for (int cp : cps) {
            System.out.println(Integer.toHexString(cp) + " letter " + Character.isLetter(cp) + " digit " + Character.isDigit(cp) + " alpha " + Character.isAlphabetic(cp) + " upper " + Character.isUpperCase(cp)
                + " lower " + Character.isLowerCase(cp) + " ws " + Character.isWhitespace(cp) + " space " + Character.isSpaceChar(cp) + " idStart " + Character.isJavaIdentifierStart(cp)
                + " type " + Character.getType(cp) + " num " + Character.getNumericValue(cp) + " up " + Integer.toHexString(Character.toUpperCase(cp)) + " lo " + Integer.toHexString(Character.toLowerCase(cp))
                + " title " + Integer.toHexString(Character.toTitleCase(cp)) + " block " + Character.UnicodeBlock.of(cp) + " bmp " + Character.isBmpCodePoint(cp) + " dir " + Character.getDirectionality(cp));
        }
        System.out.println("digit " + Character.digit('z', 36) + " " + Character.digit(0x661, 10) + " " + Character.forDigit(11, 16) + " name-ish " + Character.isMirrored('(') + " " + Character.charCount(0x1f600));
    }

    static void casing() {
        Locale tr = new Locale("tr", "TR");
        String[] words = {"title", "TITLE", "stra\u00dfe", "\u0130stanbul", "I\u0307", "\u03a3\u039f\u03a6\u039f\u03a3", "\ufb01ne", "\u01c5ungla"};
        for (String w : words) {
            System.out.println(w + " | " + w.toUpperCase(Locale.ROOT) + " | " + w.toLowerCase(Locale.ROOT) + " | tr " + w.toUpperCase(tr) + " " + w.toLowerCase(tr) + " | len " + w.toUpperCase(Locale.ROOT).length()
                + " | " + codes(w.toLowerCase(Locale.ROOT)) + " | eqIC " + w.equalsIgnoreCase(w.toUpperCase(Locale.ROOT)));
        }
        System.out.println("regionMatches " + "STRASSE".regionMatches(true, 0, "stra\u00dfe", 0, 5) + " cmpIC " + "\u00e9a".compareToIgnoreCase("\u00c9B") + " " + String.CASE_INSENSITIVE_ORDER.compare("i", "\u0130"));
    }

    static void formatting() {
        String[] cells = {"na\u00efve", "\u65e5\u672c\u8a9e", "\ud83d\ude00smile", "x"};
        for (String c : cells) {
            System.out.println(String.format("[%8s][%-8s][%.3s][%-6.2S][%c][%h]", c, c, c, c, c.codePointAt(0), c));
        }
        System.out.println(String.format("%,d %,.2f %08.3f %+d %(d %x %#o %e %.0e %g %a %b %n", 1234567, 9876.545, -3.14159, 5, -42, -255, 8, 12345.678, 0.5, 0.0001234, 1.0, null).trim());
        System.out.println(String.format(Locale.GERMANY, "%,.2f %s %tB", 1234.5, 1.5, new GregorianCalendar(2020, Calendar.MARCH, 1)));
        String[] bad = {"%q", "%.2d", "%-d", "%,s", "%3$s", "%#s"};
        for (String f : bad) {
            try {
                System.out.println(String.format(f, 1, 2));
            } catch (IllegalFormatException ex) {
                System.out.println(f + " -> " + ex.getClass().getSimpleName() + ": " + ex.getMessage());
            }
        }
    }

    static void normalise() {
        String[] inputs = {"e\u0301", "\u00e9", "\ufb01", "\u2460", "\u1e9b\u0323", "A\u030a\u0301", "\uac00", "\u1100\u1161"};
        for (String s : inputs) {
            StringBuilder sb = new StringBuilder(codes(s));
            for (Normalizer.Form f : Normalizer.Form.values()) {
                sb.append(" | ").append(f).append(' ').append(codes(Normalizer.normalize(s, f))).append(Normalizer.isNormalized(s, f) ? " y" : " n");
            }
            System.out.println(sb);
        }
        String accents = Normalizer.normalize("Cr\u00e8me Br\u00fbl\u00e9e, \u00c5ngstr\u00f6m", Normalizer.Form.NFD).replaceAll("\\p{InCombiningDiacriticalMarks}+", "");
        System.out.println("stripped " + accents);
    }

    static void sorting() {
        List<String> words = Arrays.asList("peach", "P\u00e9ch\u00e9", "p\u00eache", "Peach", "apple", "\u00c4pfel", "zebra", "\u00e9clair", "eclair", "Zoo", "co-op", "coop", "a b", "ab");
        List<String> plain = new ArrayList<>(words);
        Collections.sort(plain);
        System.out.println("plain " + plain);
        for (int strength : new int[] {Collator.PRIMARY, Collator.SECONDARY, Collator.TERTIARY, Collator.IDENTICAL}) {
            Collator c = Collator.getInstance(Locale.US);
            c.setStrength(strength);
            List<String> sorted = new ArrayList<>(words);
            Collections.sort(sorted, c);
            System.out.println("strength " + strength + " " + sorted + " e/\u00e9 " + c.compare("e", "\u00e9") + " E/e " + c.compare("E", "e") + " eq " + c.equals("peach", "Peach"));
        }
        Collator dec = Collator.getInstance(Locale.US);
        dec.setDecomposition(Collator.CANONICAL_DECOMPOSITION);
        System.out.println("decomp " + dec.compare("e\u0301", "\u00e9") + " default decomp " + Collator.getInstance(Locale.US).getDecomposition() + " strength " + Collator.getInstance(Locale.US).getStrength());
        CollationKey k1 = dec.getCollationKey("apple"), k2 = dec.getCollationKey("Apple");
        System.out.println("keys " + k1.compareTo(k2) + " " + k1.getSourceString());
    }

    static void breaking() {
        String text = "Mr. Smith paid $3.50 for 2 coffees. Wasn't that cheap?! \"Yes,\" she said... Done";
        BreakIterator words = BreakIterator.getWordInstance(Locale.US);
        words.setText(text);
        List<String> ws = new ArrayList<>();
        for (int s = words.first(), e = words.next(); e != BreakIterator.DONE; s = e, e = words.next()) {
            ws.add(text.substring(s, e));
        }
        System.out.println("words " + ws);
        BreakIterator sentences = BreakIterator.getSentenceInstance(Locale.US);
        sentences.setText(text);
        for (int s = sentences.first(), e = sentences.next(); e != BreakIterator.DONE; s = e, e = sentences.next()) {
            System.out.println("sentence [" + text.substring(s, e) + "]");
        }
        BreakIterator chars = BreakIterator.getCharacterInstance();
        String cluster = "e\u0301a\ud83d\ude00\u1100\u1161\r\n!";
        chars.setText(cluster);
        List<Integer> bounds = new ArrayList<>();
        for (int b = chars.first(); b != BreakIterator.DONE; b = chars.next()) bounds.add(b);
        System.out.println("char bounds " + bounds + " following(1) " + chars.following(1) + " isBoundary(1) " + chars.isBoundary(1));
        BreakIterator lines = BreakIterator.getLineInstance(Locale.US);
        String para = "A well-known fact: line breaking (and hyphen-ation) isn't trivial.";
        lines.setText(para);
        List<String> ls = new ArrayList<>();
        for (int s = lines.first(), e = lines.next(); e != BreakIterator.DONE; s = e, e = lines.next()) ls.add(para.substring(s, e));
        System.out.println("lines " + ls);
    }

    static void patterns() {
        Pattern ci = Pattern.compile("stra\u00dfe|\u00e9t\u00e9", Pattern.CASE_INSENSITIVE);
        Pattern uci = Pattern.compile("stra\u00dfe|\u00e9t\u00e9", Pattern.CASE_INSENSITIVE | Pattern.UNICODE_CASE);
        for (String s : new String[] {"STRA\u00dfE", "\u00c9T\u00c9", "\u00e9t\u00e9"}) {
            System.out.println(s + " ci " + ci.matcher(s).matches() + " uci " + uci.matcher(s).matches());
        }
        Pattern commented = Pattern.compile("(?<year>\\d{4}) # year\n - (?<month>\\d{2}) # month\n", Pattern.COMMENTS);
        Matcher m = commented.matcher("on 2024-07 and 1999-12");
        while (m.find()) System.out.println("date " + m.group("year") + "/" + m.group("month") + " at " + m.start() + "-" + m.end());
        System.out.println("word chars " + "\u00e9l\u00e8ve na\u00efve \u65e5\u672c".replaceAll("\\w+", "W") + " | unicode class " + "\u00e9l\u00e8ve na\u00efve".replaceAll("(?U)\\w+", "W")
            + " | \\p{L} " + "\u00e9l\u00e8ve 42 \u65e5\u672c".replaceAll("\\p{L}+", "L") + " | \\p{Lu} " + "\u00c9a\u0416b".replaceAll("\\p{Lu}", "U") + " | \\p{IsGreek} " + "\u03b1b\u03b2".replaceAll("\\p{IsGreek}", "g"));
        String[][] splits = {{"a.b.c", "."}, {"a.b.c", "\\."}, {"a|b||c|", "\\|"}, {"1+2+3", "\\+"}, {"x$y$z", "$"}, {"x$y$z", Pattern.quote("$")}, {"a  b\t c", "\\s+"}, {" lead", " "}, {"abc", ""}, {"a^b", "^"}, {"a\\b", "\\\\"}, {"a[b]c", "[\\[\\]]"}};
        for (String[] sp : splits) {
            System.out.println("split '" + sp[0] + "' by '" + sp[1] + "' " + Arrays.toString(sp[0].split(sp[1])) + " limit -1 " + sp[0].split(sp[1], -1).length + " limit 2 " + Arrays.toString(sp[0].split(sp[1], 2)));
        }
        System.out.println("replace " + "a.b".replaceAll(".", "$0$0") + " " + "cost".replaceAll("o", Matcher.quoteReplacement("$1\\")) + " " + "aaa".replace("aa", "b"));
        try {
            "x".replaceAll("x", "$2");
        } catch (IndexOutOfBoundsException ex) {
            System.out.println("bad group: " + ex.getMessage());
        }
        try {
            Pattern.compile("(?<n>a)(?<n>b)");
        } catch (PatternSyntaxException ex) {
            System.out.println("dup name: " + ex.getDescription() + " at " + ex.getIndex());
        }
    }

    static void builders() {
        StringBuilder sb = new StringBuilder("a\ud83d\ude00b\ud834\udd1ec");
        System.out.println("reverse " + codes(new StringBuilder(sb).reverse().toString()) + " cps " + sb.codePointCount(0, sb.length()) + " offset " + sb.offsetByCodePoints(0, 3));
        StringBuilder lone = new StringBuilder("x\udc00\ud800y");
        System.out.println("lone reverse " + codes(lone.reverse().toString()));
        sb.insert(2, "[").insert(0, 1.5f).insert(sb.length(), new char[] {'!', '?'}, 1, 1).appendCodePoint(0x1f601);
        System.out.println("inserted " + codes(sb.toString()) + " cp at 5 " + Integer.toHexString(sb.codePointAt(5)) + " before 6 " + Integer.toHexString(sb.codePointBefore(6)));
        sb.setLength(4);
        sb.deleteCharAt(1).replace(0, 1, "\u00e9\u00e9");
        System.out.println("edited " + sb + " " + sb.indexOf("\u00e9", 1) + " " + sb.lastIndexOf("\u00e9"));
        try {
            sb.insert(99, "x");
        } catch (StringIndexOutOfBoundsException ex) {
            System.out.println("insert: " + ex.getMessage());
        }
        try {
            sb.delete(-1, 2);
        } catch (StringIndexOutOfBoundsException ex) {
            System.out.println("delete from -1: " + ex.getMessage());
        }
        try {
            sb.delete(3, 1);
        } catch (StringIndexOutOfBoundsException ex) {
            System.out.println("delete: " + ex.getMessage());
        }
        try {
            sb.setLength(-1);
        } catch (StringIndexOutOfBoundsException ex) {
            System.out.println("setLength: " + ex.getMessage());
        }
        try {
            "abc".substring(2, 1);
        } catch (StringIndexOutOfBoundsException ex) {
            System.out.println("substring: " + ex.getMessage());
        }
        System.out.println("join " + String.join("\u00b7", "a", "\u00df", "") + " repeat-free " + new String(new int[] {0x1f600, 0x41}, 0, 2) + " trim " + "\u00a0 x \u2003".trim().length() + " " + "\u0000x\u001f".trim());
    }

    public static void main(String[] args) {
        classify();
        casing();
        formatting();
        normalise();
        sorting();
        breaking();
        patterns();
        builders();
    }
}
