import java.util.*;
import java.util.regex.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    static String all(String re, int flags, String in) {
        try {
            Matcher m = Pattern.compile(re, flags).matcher(in);
            StringBuilder sb = new StringBuilder();
            while (m.find()) {
                sb.append('<').append(m.start()).append(':').append(m.group());
                for (int g = 1; g <= m.groupCount(); g++) sb.append('|').append(m.group(g));
                sb.append('>');
            }
            return sb.toString();
        } catch (PatternSyntaxException e) {
            return "PSE " + e.getDescription() + " @" + e.getIndex();
        }
    }
    public static void main(String[] args) {
        Object[][] cases = {
            {"\\p{IsAlphabetic}+", 0, "abc\u00e9\u0661x1\u2160"},
            {"\\p{InGreek}+", 0, "alpha \u03b1\u03b2\u03b3 end"},
            {"\\p{IsGreek}+", 0, "\u03b1\u03b2 \u1f00"},
            {"\\p{javaLowerCase}+", 0, "abCDef\u00df"},
            {"\\p{Lu}\\p{Ll}+", 0, "Hello World \u00c9cole"},
            {"\\p{L}+", 0, "na\u00efve caf\u00e9"},
            {"\\p{Sc}", 0, "$5 \u20ac7 \u00a38"},
            {"\\p{Punct}+", 0, "a!b\"#c"},
            {"\\p{IsPunctuation}+", 0, "a!b\u00bfc"},
            {"\\w+", Pattern.UNICODE_CHARACTER_CLASS, "caf\u00e9 na\u00efve \u0661\u0662"},
            {"\\w+", 0, "caf\u00e9 na\u00efve"},
            {"\\b\\w", Pattern.UNICODE_CHARACTER_CLASS, "\u00e9t\u00e9 ok"},
            {"\\d+", Pattern.UNICODE_CHARACTER_CLASS, "12\u0661\u0662 x"},
            {"\\s+", Pattern.UNICODE_CHARACTER_CLASS, "a\u00a0b\u2003c"},
            {"\\h+", 0, "a\u00a0\t b\u2003c"},
            {"\\v+", 0, "a\n\u000b\u2028b\rc"},
            {"\\R", 0, "a\r\nb\nc\rd\u0085e"},
            {"a\\Rb", 0, "a\r\nb"},
            {"(?i)stra\u00dfe", 0, "STRASSE strasse STRA\u00dfE"},
            {"(?iu)\u00e9", 0, "\u00c9\u00e9E"},
            {"(?i)\u00e9", 0, "\u00c9\u00e9E"},
            {"(?i)(a)\\1", 0, "aA Aa aa"},
            {"(\\w)\\1", Pattern.CASE_INSENSITIVE, "xX yy Zz"},
            {"a++b|a*+", 0, "aaab aaa"},
            {"(?>a|ab)c", 0, "abc ac"},
            {"x*?y", 0, "xxyxy"},
            {"^\\w+$", Pattern.MULTILINE, "one\ntwo\r\nthree\u2028four"},
            {"^\\w+$", Pattern.MULTILINE | Pattern.UNIX_LINES, "one\ntwo\r\nthree"},
            {".+", 0, "a\rb\u0085c\u2029d"},
            {".+", Pattern.DOTALL, "a\rb"},
            {"(?x) a b # comment\n c", 0, "abc a b c"},
            {"[a-z&&[^aeiou]]+", 0, "strength aeiou"},
            {"[\\p{L}&&[^\\p{Lu}]]+", 0, "abCDe"},
            {"[a-c[x-z]]+", 0, "abxyz def"},
            {"\\Qa.b*\\E+", 0, "a.b*a.b** a.b*"},
            {"\\x41\\u0042\\0103\\cA?\\t?", 0, "ABC\u0001"},
            {"\\x{1F600}+", 0, "\ud83d\ude00\ud83d\ude00x"},
            {"[\\x{1F600}-\\x{1F64F}]", 0, "a\ud83d\ude03b"},
            {".", 0, "\ud83d\ude00"},
            {"\\G\\d", 0, "123a45"},
            {"(?<y>\\d{4})-(?<m>\\d\\d)", 0, "2021-03 1999-12"},
            {"(a)|(b)", 0, "ab"},
            {"(a*)*", 0, "aa"},
            {"(?=(\\d\\d))", 0, "1234"},
            {"\\Bx\\B", 0, "x axa xa"},
            {"\\Z", 0, "ab\n"},
            {"\\z", 0, "ab\n"},
            {"$", 0, "ab\n"},
            {"a{2,}?", 0, "aaaa"},
            {"a{,2}", 0, "a{,2}"},
            {"[]", 0, "x"},
            {"[^]a]", 0, "]ab"},
            {"*a", 0, "a"},
            {"a{3,2}", 0, "a"},
            {"\\p{Foo}", 0, "a"},
            {"(?<n>a)\\k<m>", 0, "a"},
            {"\\8", 0, "8"},
            {"(a)\\11", 0, "aa1"},
            {"\\c", 0, "x"},
            {"[a-\\d]", 0, "x"},
            {"x(?", 0, "x"},
            {"(?z)a", 0, "a"},
            {"a)", 0, "a"},
        };
        for (Object[] c : cases) p(String.format("%-28s %s", c[0], all((String) c[0], (Integer) c[1], (String) c[2])));
        // Matcher regions and bounds
        Matcher m = Pattern.compile("\\bfoo\\b|^bar|baz$").matcher("xfoo bar baz foo");
        m.region(1, 12);
        List<String> hits = new ArrayList<>();
        while (m.find()) hits.add(m.start() + m.group());
        p("opaque anchoring " + hits + " " + m.hasTransparentBounds() + m.hasAnchoringBounds() + " " + m.regionStart() + "-" + m.regionEnd());
        m.reset(); m.region(1, 12).useTransparentBounds(true).useAnchoringBounds(false);
        hits.clear(); while (m.find()) hits.add(m.start() + m.group());
        p("transparent " + hits + " " + m.regionStart() + "-" + m.regionEnd());
        m.reset();
        p("after reset " + m.regionStart() + "-" + m.regionEnd() + " " + m.hasTransparentBounds());
        Matcher he = Pattern.compile("abc|abcd").matcher("ab");
        p(he.find() + " hitEnd=" + he.hitEnd());
        he.reset("abc"); p(he.find() + " hitEnd=" + he.hitEnd() + " requireEnd=" + he.requireEnd());
        Matcher re = Pattern.compile("\\d+$").matcher("x12"); p(re.find() + " " + re.hitEnd() + " " + re.requireEnd());
        Matcher lk = Pattern.compile("a+").matcher("aab");
        p(lk.lookingAt() + " " + lk.end() + " " + lk.matches() + " " + lk.usePattern(Pattern.compile("a+b")).matches() + " " + lk.pattern());
        p(lk.toString());
        Matcher st = Pattern.compile("(x)(y)?").matcher("xz");
        st.find();
        p(st.group(2) + " " + st.start(2) + " " + st.end(1) + " " + st.groupCount() + " " + st.toMatchResult().group() );
        try { st.start(3); } catch (IndexOutOfBoundsException e) { p(e.getMessage()); }
        try { Pattern.compile("x").matcher("x").start(); } catch (IllegalStateException e) { p(e.getMessage()); }
        try { Pattern.compile("x").matcher("abc").region(2, 1); } catch (IndexOutOfBoundsException e) { p(e.getMessage()); }
        try { Pattern.compile("x").matcher("abc").find(4); } catch (IndexOutOfBoundsException e) { p(e.getMessage()); }
        p(Pattern.compile("a|b", Pattern.CASE_INSENSITIVE | Pattern.COMMENTS).flags() + " " + Pattern.compile("(?i)x").flags() + " " + Pattern.quote("a\\Eb") + " " + Pattern.matches("a\\Eb".replace("\\", "\\\\"), "a\\Eb") + " " + Pattern.compile("a\\Qb\\E").toString());
        p(Matcher.quoteReplacement("$1\\x") + " " + "a.b.c".replaceAll(".", "-") + " " + "a.b.c".replace(".", "$") + " " + "aaa".replaceFirst("a*?", "X") + " " + "abc".replaceAll("", "-") + " " + "x1y22".replaceAll("(\\d+)", "<$1$0>"));
        p(Pattern.compile("\u00c5", Pattern.CANON_EQ).matcher("A\u030a").matches() + " " + Pattern.compile("A\u030a", Pattern.CANON_EQ).matcher("\u00c5").matches() + " " + Pattern.compile("\u00c5").matcher("A\u030a").matches());
        p(Pattern.compile(",").splitAsStream("a,b,,c,,").collect(java.util.stream.Collectors.toList()));
        p(Pattern.compile("\\d").asPredicate().test("ab3") + " " + Pattern.compile("^\\d$").asPredicate().test("ab3"));
    }
}
