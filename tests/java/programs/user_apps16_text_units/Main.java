import java.text.*;
import java.util.*;
import java.util.stream.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    static String esc(String s) {
        StringBuilder b = new StringBuilder();
        for (char ch : s.toCharArray()) b.append(ch < 128 ? String.valueOf(ch) : String.format("\\u%04x", (int) ch));
        return b.toString();
    }
    static List<String> pieces(BreakIterator bi, String text) {
        bi.setText(text);
        List<String> out = new ArrayList<>();
        for (int s = bi.first(), e = bi.next(); e != BreakIterator.DONE; s = e, e = bi.next()) out.add(text.substring(s, e));
        return out;
    }
    public static void main(String[] args) {
        String text = "Mr. Smith paid $3.50 for 2 coffees. Wow! Did he really? Yes... \"Quoted.\" End";
        p(pieces(BreakIterator.getSentenceInstance(Locale.US), text));
        List<String> words = pieces(BreakIterator.getWordInstance(Locale.US), "It's a well-known fact: 3.14 isn't \u03c0, e.g. caf\u00e9's tea_pot x2 \u0915\u093f\u0924\u093e\u092c");
        p(words.stream().map(Main::esc).collect(Collectors.toList()));
        p(pieces(BreakIterator.getCharacterInstance(), "e\u0301a\ud83d\ude00\r\n\u1100\u1161\u11a8").stream().map(Main::esc).collect(Collectors.toList()));
        p(pieces(BreakIterator.getLineInstance(Locale.US), "Hello, world-wide web! (test) 123-456 a/b").stream().map(Main::esc).collect(Collectors.toList()));
        BreakIterator wb = BreakIterator.getWordInstance();
        wb.setText("one two  three");
        p(wb.following(5) + " " + wb.preceding(5) + " " + wb.isBoundary(4) + " " + wb.isBoundary(5) + " " + wb.last() + " " + wb.previous() + " " + wb.current());
        // case mappings
        Locale tr = new Locale("tr", "TR");
        String[] cs = {"TITLE", "title", "\u0130stanbul", "\u00df", "\ufb03", "\u03a3\u03b1\u03c3", "\u01c5", "I\u0307", "\u0149"};
        for (String s : cs) p(esc(s) + " up=" + esc(s.toUpperCase(Locale.ROOT)) + " low=" + esc(s.toLowerCase(Locale.ROOT)) + " trUp=" + esc(s.toUpperCase(tr)) + " trLow=" + esc(s.toLowerCase(tr)) + " len=" + s.toUpperCase(Locale.ROOT).length());
        p(esc("ODYSSEUS \u039f\u0394\u03a5\u03a3\u03a3\u0395\u03a5\u03a3".toLowerCase(Locale.ROOT)) + " " + esc("\u03a3".toLowerCase()) + " " + esc("A\u03a3 B".toLowerCase()));
        p("Stra\u00dfe".equalsIgnoreCase("STRASSE") + " " + "\u0130".equalsIgnoreCase("i") + " " + "abc".compareToIgnoreCase("ABD") + " " + "\u00e9".compareToIgnoreCase("\u00c9") + " " + String.CASE_INSENSITIVE_ORDER.compare("a_", "A[") + " " + "Hello World".regionMatches(true, 6, "WORLDS", 0, 5) + " " + "x".regionMatches(0, "xy", 0, 2));
        List<String> names = new ArrayList<>(Arrays.asList("\u00e9clair", "Eclair", "eclair", "zebra", "\u00c9CLAIR", "apple", "Apple", "\u00e4pfel", "Zoo", "a-b", "ab"));
        Collections.sort(names); p(names);
        names.sort(String.CASE_INSENSITIVE_ORDER); p(names);
        for (int strength : new int[]{Collator.PRIMARY, Collator.SECONDARY, Collator.TERTIARY, Collator.IDENTICAL}) {
            Collator c = Collator.getInstance(Locale.US); c.setStrength(strength);
            List<String> n2 = new ArrayList<>(names); n2.sort(c);
            p(strength + " " + n2 + " " + c.compare("\u00e9clair", "eclair") + " " + c.compare("Apple", "apple") + " " + c.equals("a-b", "ab"));
        }
        Collator de = Collator.getInstance(Locale.GERMANY);
        p(de.compare("\u00e4pfel", "apfel") + " " + de.compare("\u00e4pfel", "azur"));
        CollationKey k1 = de.getCollationKey("Bar"), k2 = de.getCollationKey("bar");
        p(k1.compareTo(k2) + " " + k1.getSourceString());
        // Normalizer
        String[] ns = {"\u00c5", "A\u030a", "\ufb01", "\u1e9b\u0323", "\u2460", "\uac00", "e\u0302\u0323"};
        for (String s : ns) {
            StringBuilder sb = new StringBuilder(esc(s));
            for (Normalizer.Form f : Normalizer.Form.values()) sb.append(' ').append(f).append('=').append(esc(Normalizer.normalize(s, f))).append(Normalizer.isNormalized(s, f) ? "*" : "");
            p(sb);
        }
        // code point walking
        String cp = "a\ud83d\ude00b\ud800c";
        p(cp.length() + " " + cp.codePointCount(0, cp.length()) + " " + cp.offsetByCodePoints(0, 2) + " " + Integer.toHexString(cp.codePointAt(1)) + " " + Integer.toHexString(cp.codePointBefore(3)) + " " + Integer.toHexString(cp.codePointAt(2)) + " " + cp.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(",")) + " " + new StringBuilder(cp).reverse().codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(",")) + " " + cp.chars().count());
        try { cp.offsetByCodePoints(0, 9); } catch (IndexOutOfBoundsException e) { p("IOOBE " + e.getClass().getSimpleName()); }
        p(esc(new String(new int[]{0x1F600, 65, 0x10FFFF}, 0, 3)) + " " + esc(String.valueOf(Character.toChars(0x10437))) + " " + Character.toCodePoint('\ud801', '\udc37') + " " + esc(new StringBuilder().appendCodePoint(0x1F600).toString()));
        try { new String(new int[]{0x110000}, 0, 1); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        p("  \t trim\u2003 ".trim().length() + " [" + "a,b;c".replaceAll("[,;]", "|") + "]");
    }
}
