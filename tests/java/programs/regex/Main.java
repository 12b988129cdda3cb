import java.util.Arrays;
import java.util.regex.MatchResult;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

/** Regular expressions: tables of patterns against inputs (matches, finds with groups, splits, replacements, errors). */
public class Main {
    static String show(String s) {
        return s == null ? "null" : "\"" + s.replace("\n", "\\n").replace("\r", "\\r") + "\"";
    }

    /** matches(), lookingAt() and every find() with its groups. */
    static void run(String regex, int flags, String input) {
        StringBuilder sb = new StringBuilder();
        sb.append(show(regex)).append(flags != 0 ? "/" + flags : "").append(" on ").append(show(input)).append(": ");
        try {
            Pattern p = Pattern.compile(regex, flags);
            Matcher m = p.matcher(input);
            sb.append("matches=").append(m.matches());
            sb.append(" lookingAt=").append(m.lookingAt());
            m.reset();
            int finds = 0;
            while (m.find() && finds < 20) {
                finds++;
                sb.append(" [").append(m.start()).append(',').append(m.end());
                for (int g = 1; g <= m.groupCount(); g++) {
                    sb.append(' ').append(g).append('=').append(show(m.group(g)));
                }
                sb.append(']');
            }
            sb.append(" hitEnd=").append(m.hitEnd());
        } catch (PatternSyntaxException e) {
            sb.append("PSE ").append(e.getDescription()).append(" @").append(e.getIndex());
        }
        System.out.println(sb);
    }

    static void run(String regex, String... inputs) {
        runAll(regex, 0, inputs);
    }

    static void runAll(String regex, int flags, String... inputs) {
        for (String in : inputs) {
            run(regex, flags, in);
        }
    }

    static void split(String input, String regex, int limit) {
        String line = show(input) + ".split(" + show(regex) + "," + limit + ")";
        try {
            String[] parts = input.split(regex, limit);
            StringBuilder sb = new StringBuilder();
            for (String part : parts) {
                sb.append(show(part)).append(' ');
            }
            System.out.println(line + " = " + parts.length + ": " + sb);
        } catch (PatternSyntaxException e) {
            System.out.println(line + " PSE " + e.getDescription());
        }
    }

    static void replace(String input, String regex, String replacement) {
        String line = show(input) + " ~ " + show(regex) + " -> " + show(replacement) + ": ";
        try {
            System.out.println(line + show(input.replaceAll(regex, replacement)) + " first " + show(input.replaceFirst(regex, replacement)));
        } catch (IllegalArgumentException e) {
            System.out.println(line + e.getClass().getSimpleName() + " " + e.getMessage());
        } catch (IndexOutOfBoundsException e) {
            System.out.println(line + e.getClass().getSimpleName() + " " + e.getMessage());
        }
    }

    static void syntax(String regex) {
        try {
            Pattern.compile(regex);
            System.out.println(show(regex) + ": compiles");
        } catch (PatternSyntaxException e) {
            System.out.println(show(regex) + ": " + e.getDescription() + " | index " + e.getIndex() + " | pattern " + show(e.getPattern()));
        }
    }

    public static void main(String[] args) {
        // ---- literals, classes, predefined classes ----
        run("abc", "abc", "xabcx", "ab", "");
        run("a.c", "abc", "a\nc", "a\rc");
        run("[abc]+", "aabbccd", "xyz");
        run("[^abc]+", "abcxyzabc");
        run("[a-z&&[^aeiou]]+", "hello world");
        run("[a-d[m-p]]+", "abmnxq");
        run("[a-z&&def]+", "abcdefg");
        run("[\\w&&[^\\d]]+", "ab12cd_3");
        run("[]a]+", "]a]b");
        run("[a-]+", "a-b");
        run("[\\-x]", "-");
        run("\\d+\\s*\\w+", "  42  apples", "x9y");
        run("\\D\\S\\W", "a  ", "a b!");
        run("\\h+\\v", "a \t\nb");
        run("[\\p{Lower}\\p{Digit}]+", "abcDEF123");
        run("\\p{Upper}\\p{Alpha}*", "Hello World");
        run("\\p{Punct}+", "a!?.b");
        run("\\p{XDigit}+|\\p{Space}+", "beef  12G");
        run("\\p{Alnum}+\\p{Blank}\\p{Cntrl}", "ab1 \u0001");
        run("\\p{L}+", "Grüße, Ωμέγα!");
        run("\\p{Lu}\\p{Ll}+", "Émile and Zoë");
        run("\\P{L}+", "ab12!cd");
        run("\\p{IsAlphabetic}+", "abc1");
        run("\\p{InGreek}+", "abc\u03b1\u03b2\u03b3def");
        run("\\p{IsGreek}+", "x\u03a9\u03c9y");
        run("\\p{IsLatin}+", "abc\u03b1");
        run("\\p{InBasicLatin}+", "ab\u00e9");
        run("\\p{javaLowerCase}+", "abcD");
        run("\\x41\\u0042\\0103\\x{44}\\t", "ABCD\t");
        run("\\cA\\e\\a", "\u0001\u001b\u0007");
        run("\\Qa.b*c\\E+", "a.b*cc", "aXbc");
        run("x\\Q(\\E)?", "x(", "x");
        // ---- quantifiers ----
        run("a*", "aaab", "b");
        run("a+?", "aaa");
        run("a{2,3}", "aaaaaaa");
        run("a{2,}?b", "aaab");
        run("a{3}", "aa", "aaa");
        run("(ab)*c", "ababc", "c");
        run("(a|ab)(c|bcd)(d*)", "abcd");
        run(".*foo", "xfooxxxxxxfoo");
        run(".*?foo", "xfooxxxxxxfoo");
        run(".*+foo", "xfooxxxxxxfoo");
        run("a++b", "aaab");
        run("(a|b)*+b", "aab");
        run("(?>a+)b", "aaab");
        run("(?>a|ab)c", "abc");
        run("x(a|b)?y", "xy", "xay");
        run("(a*)*b", "aab", "b");
        run("(a?)+?b", "aab");
        run("(\\w+?)(\\d*)", "abc123");
        run("(.)(?:x|y){2}", "axyb");
        // ---- groups, names, back references ----
        run("(\\w)(\\w)?\\2?", "ab", "aa");
        run("(\\w+)\\s\\1", "hello hello world", "bye by");
        run("(?<year>\\d{4})-(?<month>\\d\\d)", "on 2024-05, 1999-12");
        run("(?<q>['\"]).*?\\k<q>", "say 'hi' \"there\"");
        run("(a)|b", "b");
        run("((a)|(b))+", "ab");
        run("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\\10", "abcdefghijj");
        run("(a)\\11", "aa1");
        run("(?i)(ab)\\1", "abAB");
        // ---- look-around ----
        run("\\w+(?=!)", "hey! you!");
        run("\\w+(?!!)\\b", "hey! you");
        run("(?<=\\$)\\d+", "cost $42 or 17");
        run("(?<!\\$)\\b\\d+", "cost $42 or 17");
        run("(?<=ab|c)x", "abx cx bx");
        run("(?<=a{1,3})b", "aaab");
        run("(?=(\\w+))a", "ab");
        // ---- anchors and boundaries ----
        run("^abc$", "abc", "abc\n", "abc\n\n", "xabc");
        run("^\\w+$", Pattern.MULTILINE, "one\ntwo\r\nthree");
        run("$", Pattern.MULTILINE, "a\nb");
        run("^", Pattern.MULTILINE, "a\nb\n");
        run("\\Aa|b\\z|c\\Z", "a b c\n");
        run("\\bcat\\b", "cat concat cat.");
        run("\\Bat\\B", "bath at");
        run("\\Ga", "aab");
        run("a$", 0, "a\r\n");
        run("a.b", Pattern.DOTALL, "a\nb");
        run("a.b", Pattern.UNIX_LINES, "a\rb");
        run("^b", Pattern.MULTILINE | Pattern.UNIX_LINES, "a\rb\nb");
        run("\\R", "a\r\nb\nc\u2028");
        // ---- flags ----
        run("hello", Pattern.CASE_INSENSITIVE, "HeLLo");
        run("[a-c]+", Pattern.CASE_INSENSITIVE, "ABCabcd");
        run("\u00e9t\u00e9", Pattern.CASE_INSENSITIVE, "\u00c9T\u00c9");
        run("\u00e9t\u00e9", Pattern.CASE_INSENSITIVE | Pattern.UNICODE_CASE, "\u00c9T\u00c9");
        run("(?i)a(?-i)b", "AB", "Ab");
        run("a(?i:b)c", "aBc", "aBC");
        run("(?x) a b # comment\n c", "abc");
        runAll("a b", Pattern.COMMENTS, "ab", "a b");
        runAll("a.b*", Pattern.LITERAL, "a.b*", "aab");
        run("(?s).+", "a\nb");
        run("(?m)^x", "a\nx");
        run("(?u)(?i)\u00fc", "\u00dc");
        run("\\p{Lower}+", Pattern.CASE_INSENSITIVE, "abCD");
        // ---- surrogate pairs ----
        run(".", "\ud83d\ude00");
        run("[\ud83d\ude00-\ud83d\ude4f]+", "x\ud83d\ude00\ud83d\ude01y");
        // ---- splits ----
        split("a,b,,c,,", ",", 0);
        split("a,b,,c,,", ",", -1);
        split("a,b,,c,,", ",", 2);
        split(",a,b", ",", 0);
        split("", ",", 0);
        split(",", ",", 0);
        split("boo:and:foo", "o", 0);
        split("boo:and:foo", "o", -2);
        split("boo:and:foo", "o", 5);
        split("a1b22c333", "\\d+", 0);
        split("abc", "", 0);
        split("abc", "", 2);
        split(" a  b ", "\\s+", 0);
        split("a.b.c", ".", 0);
        split("a.b.c", "\\.", 0);
        split("a|b", "\\|", 0);
        split("x1y", "(?=\\d)", 0);
        split("1x", "(?=\\d)|(?<=\\d)", 0);
        split("a:b:c", ":", 1);
        System.out.println("Pattern.split " + Arrays.toString(Pattern.compile("-").split("a-b-c")) + " "
                + Arrays.toString(Pattern.compile("-").split("a-b-c-", 2)));
        // ---- replacements ----
        replace("hello world", "o", "0");
        replace("John Smith", "(\\w+) (\\w+)", "$2, $1");
        replace("2024-05-06", "(?<y>\\d+)-(?<m>\\d+)-(?<d>\\d+)", "${d}.${m}.${y}");
        replace("a1b2", "\\d", "\\$");
        replace("cost", "o", "\\\\");
        replace("abc", "", "-");
        replace("aaa", "a*", "X");
        replace("abc", "(b)", "$11");
        replace("abc", "b", "$");
        replace("abc", "b", "\\");
        replace("abc", "b", "$2");
        replace("abc", "(b)", "${nope}");
        replace("abc", "(b)", "${}");
        replace("abc", "(b)", "$x");
        replace("x.y", Pattern.quote("."), Matcher.quoteReplacement("$\\"));
        System.out.println("quote " + Pattern.quote("a\\Eb") + " " + Pattern.quote("a.b") + " matches "
                + "a\\Eb".matches(Pattern.quote("a\\Eb")));
        // ---- syntax errors ----
        syntax("*a");
        syntax("a**");
        syntax("a{2");
        syntax("a{x}");
        syntax("a{3,2}");
        syntax("(ab");
        syntax("ab)");
        syntax("[ab");
        syntax("[z-a]");
        syntax("a\\");
        syntax("\\y");
        syntax("(?<n>a)(?<n>b)");
        syntax("\\k<nope>");
        syntax("(?<ab");
        syntax("(?z)");
        syntax("\\p{Nope}");
        syntax("\\p{L");
        syntax("\\xZ");
        syntax("\\u12");
        syntax("[a&&]");
        syntax("+");
        syntax("x{}");
        syntax("\\x{110000}");
        syntax("\\x{12");
        syntax("(?<a");
        syntax("[a-\\d]");
        syntax("a{2,1");
        syntax("(?<=(a)\\1)x");
        syntax("[[a]");
        syntax("[^]");
        syntax("\\c");
        try {
            Pattern.compile("ab(c)+*");
        } catch (PatternSyntaxException e) {
            System.out.println("message: " + e.getMessage().replace(System.lineSeparator(), "|"));
        }
        try {
            Pattern.compile("a)");
        } catch (PatternSyntaxException e) {
            System.out.println("message: " + e.getMessage().replace(System.lineSeparator(), "|"));
        }
        // ---- Matcher API ----
        Matcher m = Pattern.compile("(\\d+)(x)?").matcher("ab12cd345");
        try {
            m.group();
        } catch (IllegalStateException e) {
            System.out.println("group before match: " + e.getMessage());
        }
        try {
            m.start();
        } catch (IllegalStateException e) {
            System.out.println("start before match: " + e.getMessage());
        }
        System.out.println("find " + m.find() + " " + m.group() + " start " + m.start(1) + " end " + m.end(1)
                + " group2 " + m.group(2) + " start2 " + m.start(2) + " " + m);
        MatchResult r = m.toMatchResult();
        System.out.println("find(5) " + m.find(5) + " " + m.group() + " saved " + r.group() + " " + r.start() + " " + r.groupCount());
        try {
            m.group(3);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("group(3): " + e.getMessage());
        }
        try {
            m.find(100);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("find(100): " + e.getMessage());
        }
        try {
            Pattern.compile("(?<a>x)").matcher("x").group("a");
        } catch (IllegalStateException e) {
            System.out.println("named before match: " + e.getMessage());
        }
        Matcher named = Pattern.compile("(?<a>x)").matcher("x");
        named.find();
        try {
            named.group("b");
        } catch (IllegalArgumentException e) {
            System.out.println("no such name: " + e.getMessage() + " start(a)=" + named.start("a") + " end(a)=" + named.end("a"));
        }
        // regions and bounds
        Matcher rm = Pattern.compile("^\\d+$").matcher("ab123cd");
        rm.region(2, 5);
        System.out.println("region matches " + rm.matches() + " " + rm.regionStart() + "-" + rm.regionEnd());
        rm.useAnchoringBounds(false);
        System.out.println("no anchoring " + rm.matches() + " hasAnchoring " + rm.hasAnchoringBounds());
        Matcher tb = Pattern.compile("\\b\\d+").matcher("ab123");
        tb.region(2, 5);
        System.out.println("opaque bounds " + tb.lookingAt());
        tb.useTransparentBounds(true);
        System.out.println("transparent bounds " + tb.lookingAt() + " " + tb.hasTransparentBounds());
        Matcher la = Pattern.compile("\\d(?=c)").matcher("ab123cd");
        la.region(2, 5);
        System.out.println("lookahead opaque " + la.find());
        la.region(2, 5).useTransparentBounds(true);
        System.out.println("lookahead transparent " + la.find() + " " + la.start());
        try {
            rm.region(4, 2);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("region: " + e.getMessage());
        }
        // hitEnd and requireEnd
        String[][] ends = {{"abc", "ab"}, {"abc", "abc"}, {"abc", "abd"}, {"\\d+", "123"}, {"\\d+$", "123"},
                           {"a$", "a"}, {"\\d+\\b", "12"}, {"x|\\d+", "x"}, {"a.*", "abc"}};
        for (String[] e : ends) {
            Matcher em = Pattern.compile(e[0]).matcher(e[1]);
            boolean found = em.lookingAt();
            System.out.println("ends " + e[0] + " " + e[1] + " lookingAt=" + found + " hitEnd=" + em.hitEnd() + " requireEnd=" + em.requireEnd());
        }
        // append, replace, reset, usePattern
        Matcher am = Pattern.compile("cat").matcher("one cat two cats in the yard");
        StringBuffer sb = new StringBuffer();
        while (am.find()) {
            am.appendReplacement(sb, "dog");
        }
        am.appendTail(sb);
        System.out.println("append: " + sb);
        Matcher up = Pattern.compile("a").matcher("aXbX");
        System.out.println("usePattern " + up.find() + " " + up.usePattern(Pattern.compile("X")).find() + " " + up.start());
        try {
            up.usePattern(null);
        } catch (IllegalArgumentException e) {
            System.out.println("usePattern(null): " + e.getMessage());
        }
        System.out.println("reset " + up.reset("zzX").find() + " " + up.start() + " replaceFirst " + up.replaceFirst("Y") + " replaceAll " + up.replaceAll("Y"));
        Pattern fp = Pattern.compile("a+b", Pattern.CASE_INSENSITIVE);
        System.out.println("pattern " + fp.pattern() + " " + fp + " flags " + fp.flags() + " predicate "
                + fp.asPredicate().test("xAAB") + " " + fp.asPredicate().test("xyz") + " groupCount " + fp.matcher("").groupCount());
        // strings and deep inputs
        System.out.println("String.matches " + "abc123".matches("[a-z]+\\d+") + " " + "abc".matches("b"));
        StringBuilder big = new StringBuilder();
        for (int i = 0; i < 100000; i++) {
            big.append(i % 7 == 0 ? ' ' : 'x');
        }
        String bigs = big.toString();
        System.out.println("long input: " + bigs.matches("[x ]*") + " " + bigs.split(" +").length + " " + bigs.replaceAll("x+", "y").length()
                + " " + Pattern.compile(".*").matcher(bigs).lookingAt());
    }
}
