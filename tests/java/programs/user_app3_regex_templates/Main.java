import java.util.*;
import java.util.regex.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    static String render(String tpl, Map<String, String> vars) {
        Pattern p = Pattern.compile("\\$\\{(?<name>[A-Za-z_][\\w.]*)(?::(?<def>[^}]*))?\\}");
        Matcher m = p.matcher(tpl);
        StringBuffer sb = new StringBuffer();
        while (m.find()) {
            String v = vars.get(m.group("name"));
            if (v == null) v = m.group("def") == null ? "<" + m.group("name") + "?>" : m.group("def");
            m.appendReplacement(sb, Matcher.quoteReplacement(v));
        }
        m.appendTail(sb);
        return sb.toString();
    }

    public static void main(String[] args) {
        Map<String, String> vars = new HashMap<>();
        vars.put("user", "Ann $1 \\back");
        vars.put("n", "3");
        p(render("Hello ${user}, you have ${n} items; ${missing:none} ${x.y}", vars));

        String[] splits = {"a,b,,c,,", ",a,b", "", "abc", "a1b22c333"};
        for (String s : splits) {
            for (int lim : new int[]{-1, 0, 1, 2, 5}) {
                p("split(" + s + "," + lim + ")=" + Arrays.toString(s.split(",", lim)) + " " + Arrays.toString(s.split("\\d+", lim)));
            }
        }
        p(Arrays.toString("boo:and:foo".split("o", -2)));
        p(Arrays.toString("boo:and:foo".split("")));
        p(Arrays.toString("a b  c".split(" ")));
        p(Arrays.toString(Pattern.compile("(?=[A-Z])").split("HelloWorldFooBar")));
        p("price: 100 dollars 200".replaceAll("(?<=\\s)(\\d+)(?=\\s|$)", "[$1]"));
        p("aaa".replaceAll("a*", "X"));
        p("abc".replaceAll("", "-"));
        p("Hello World".replaceAll("(?i)[aeiou]", "*"));
        p("a.b.c".replace(".", "\\"));
        p("x1y2".replaceFirst("(\\d)", "<$1>"));
        Matcher m = Pattern.compile("(\\w+)@(\\w+)\\.(com|org)").matcher("mail ann@site.com, bob@web.org; bad@x.net");
        while (m.find()) p(m.start() + "-" + m.end() + " " + m.group(1) + " at " + m.group(2) + " g3=" + m.group(3) + " start2=" + m.start(2));
        p(Pattern.matches("\\p{Lu}\\p{Ll}+", "Émile"));
        p(Pattern.matches("\\p{L}+", "naïve"));
        p(Pattern.matches("\\p{IsAlphabetic}+", "abcΔ"));
        p(Pattern.matches("\\p{InGreek}+", "αβγ"));
        p(Pattern.matches("\\p{javaLowerCase}+", "abc"));
        p(Pattern.matches("\\p{Punct}+", "!?.,"));
        p(Pattern.matches("[\\p{Alpha}&&[^aeiou]]+", "bcd"));
        p(Pattern.matches("[a-z&&[def]]", "e"));
        p(Pattern.compile("^\\s*#.*$", Pattern.MULTILINE).matcher("a\n  # c1\nb\n#c2").replaceAll("--"));
        p(Pattern.compile("a.c", Pattern.DOTALL).matcher("a\nc").matches());
        p(Pattern.compile("(?x) a b # comment\n c").matcher("abc").matches());
        p(Pattern.compile("ß", Pattern.CASE_INSENSITIVE | Pattern.UNICODE_CASE).matcher("ß").matches());
        p(Pattern.compile("é", Pattern.CASE_INSENSITIVE | Pattern.UNICODE_CASE).matcher("É").matches());
        p(Pattern.compile("é", Pattern.CASE_INSENSITIVE).matcher("É").matches());
        p(Pattern.quote("a.b$c") + " " + "a.b$c".matches(Pattern.quote("a.b$c")));
        p("tab\tsep".matches("tab\\tsep"));
        p(Pattern.compile("(a)(b)?").matcher("a").replaceAll("[$1|$2]"));
        Matcher mm = Pattern.compile("(\\d+)").matcher("a12b345");
        p(mm.lookingAt() + " " + mm.find() + " " + mm.group() + " " + mm.hitEnd());
        mm.reset("999");
        p(mm.matches() + " " + mm.groupCount() + " " + mm.hitEnd() + " " + mm.requireEnd());
        Matcher r = Pattern.compile("b+").matcher("aabbbcc");
        r.region(1, 4);
        p(r.find() + " " + r.group() + " " + r.regionStart() + " " + r.regionEnd());
        p(Pattern.compile("(\\w)\\1").matcher("hello").find());
        p("aAbB".replaceAll("(?<lower>[a-z])", "${lower}${lower}"));
        p(Pattern.compile("x*").matcher("").matches());
        p("one  two\tthree\nfour".split("\\s+").length);
        p(Pattern.compile("(?<!\\d)\\d{3}(?!\\d)").matcher("12 123 1234 567").replaceAll("N"));
        p("Straße".toUpperCase() + " " + "İ".toLowerCase().length() + " " + "ΣΑΣ".toLowerCase());
        p(Pattern.compile("a{2,3}?").matcher("aaaa").replaceAll("X"));
        p(Pattern.compile("(?:ab)++b").matcher("ababb").find());
        p(Pattern.compile("[^\\p{ASCII}]").matcher("café ñ").replaceAll("?"));
        p(Pattern.compile("\\bcat\\b").matcher("cat concat cat.").replaceAll("dog"));
        p(Pattern.compile("\\Gx").matcher("xxyx").replaceAll("o"));
        p(Pattern.compile("\\R").split("a\r\nb\nc\rd").length);
        p(Pattern.compile("\\h+").matcher("a \t b").replaceAll("_"));
        p(Pattern.compile("(?<year>\\d{4})-(?<m>\\d\\d)").matcher("2020-05").replaceAll("${m}/${year}"));
        try { Pattern.compile("(abc"); } catch (PatternSyntaxException e) { p(e.getDescription() + " @" + e.getIndex() + " " + e.getPattern()); }
        try { Pattern.compile("[z-a]"); } catch (PatternSyntaxException e) { p(e.getDescription() + " @" + e.getIndex()); }
        try { Pattern.compile("a**"); } catch (PatternSyntaxException e) { p(e.getDescription() + " @" + e.getIndex()); }
        try { "x".replaceAll("x", "$2"); } catch (IndexOutOfBoundsException e) { p(e.getMessage()); }
        try { "x".replaceAll("x", "${nope}"); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        try { Matcher q = Pattern.compile("a").matcher("b"); q.group(); } catch (IllegalStateException e) { p(e.getMessage()); }
        p(Pattern.compile("a|b").pattern() + " " + Pattern.compile("a", Pattern.CASE_INSENSITIVE).flags());
        p(Pattern.compile("(?i)abc").matcher("ABC").matches());
        p(Pattern.compile("[\\u0041-\\u0043]+").matcher("ABCD").lookingAt());
        p(Pattern.compile("\\x41\\0101\\cA").matcher("AA\u0001").matches());
        p(Pattern.compile("[\\w&&\\D]+").matcher("ab12cd").replaceAll("#"));
        p(Pattern.compile("\\Qa+b\\E+").matcher("a+ba+b").matches());
        p(Pattern.compile("(a+)+$").matcher("aaaaab").find());
        p(Pattern.compile("\\p{Sc}").matcher("$5 €6 ¥7").replaceAll("C"));
        // Unicode categories, their groups and scripts: one row a class, the characters it matches of a fixed sample
        String sample = "Aa\u01C5\u02B0\u05D0\u0301\u0903\u20DD1\u2160\u00BD \u2028\u2029\u0007\u00AD\uE000_-([)]\u00AB\u00BB!+$^\u00A9\u0378\u03A9\u0416\u0627\u4E2D\u3042\u30A2\uAC00\u0E01";
        String[] classes = {"L", "Lu", "Ll", "Lt", "Lm", "Lo", "LC", "LD", "L1", "M", "Mn", "Mc", "Me", "N", "Nd", "Nl", "No",
            "Z", "Zs", "Zl", "Zp", "C", "Cc", "Cf", "Co", "Cn", "P", "Pc", "Pd", "Ps", "Pe", "Pi", "Pf", "Po", "S", "Sm", "Sc", "Sk", "So",
            "IsL", "IsSo", "gc=Nd", "general_category=Pd", "IsPunctuation", "IsLatin", "IsGreek", "IsCyrillic", "IsArabic", "IsHan",
            "IsHiragana", "IsKatakana", "IsHangul", "IsThai", "IsHebrew", "IsDevanagari", "IsCommon", "IsInherited", "script=Latn",
            "sc=Grek", "IsCYRILLIC", "IsAlphabetic", "IsLetter", "IsUppercase", "IsWhite_Space", "IsControl", "IsDigit"};
        for (String cls : classes) {
            Matcher cm = Pattern.compile("\\p{" + cls + "}").matcher(sample);
            StringBuilder hits = new StringBuilder();
            while (cm.find()) hits.append(String.format("%04X ", cm.group().codePointAt(0)));
            p(cls + ": " + hits.toString().trim() + " | not: " + Pattern.compile("\\P{" + cls + "}+").matcher(sample).replaceAll("~").length());
        }
        p(Pattern.compile("\\p{Lu}+", Pattern.CASE_INSENSITIVE).matcher("abCD\u01C5").matches() + " " + Pattern.compile("[\\p{Ll}&&\\p{IsLatin}]+").matcher("a\u0101\u03B1").replaceAll("#") + " " + Pattern.compile("[^\\p{L}\\p{N}\\s]+").matcher("Hello, w\u00F6rld! 42\u2026 \u00BFS\u00ED?").replaceAll(""));
        for (String bad : new String[]{"\\p{Xx}", "\\p{IsXyzzy}", "\\p{sc=Xx}", "\\p{gc=Xx}", "\\p{InNoSuchBlock}"}) {
            try { Pattern.compile(bad); p("compiled " + bad); } catch (PatternSyntaxException e) { p(bad + ": " + e.getClass().getSimpleName()); }
        }
        p(Pattern.compile("\\p{IsLatin}+").matcher("abc").matches() + " " + Pattern.compile("\\p{IsDigit}").matcher("٣").matches());
        p(Pattern.compile("\\p{javaWhitespace}").matcher("\u00a0").matches() + " " + Pattern.compile("\\s").matcher("\u00a0").matches());
        p(Pattern.compile("(?U)\\w+").matcher("héllo").matches() + " " + Pattern.compile("\\w+").matcher("héllo").matches());
    }
}
