import java.util.Arrays;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

/**
 * A log scanner pulls amounts and addresses out of text with look-behind and named groups, rewrites
 * them with replacement strings holding $ and backslashes, splits records, and reports the flags
 * and errors of the patterns its users type (embedded flags show in flags()).
 */
public class Main {
    public static void main(String[] a) {
        Pattern p = Pattern.compile("(?<=\\$)(?<amt>\\d+(?:\\.\\d\\d)?)");
        Matcher m = p.matcher("cost $12.50 and $7, not 9 or $x");
        while (m.find()) System.out.println("amt=" + m.group("amt") + " at " + m.start() + "-" + m.end());
        Matcher m2 = Pattern.compile("(\\w+)@(\\w+)\\.com").matcher("a@b.com, cc@dd.com; e@f.org");
        StringBuffer sb = new StringBuffer();
        while (m2.find()) m2.appendReplacement(sb, "$2\\$at\\\\$1");
        m2.appendTail(sb);
        System.out.println(sb);
        System.out.println("x1y22z".replaceAll("(?<d>\\d+)", "<${d}>"));
        try { "abc".replaceAll("b", "$2"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { "abc".replaceAll("b", "\\"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { "abc".replaceAll("b", "${nope}"); } catch (Exception e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { Pattern.compile("*a"); } catch (PatternSyntaxException e) { System.out.println(e.getMessage()); }
        try { Pattern.compile("a{3,1}"); } catch (PatternSyntaxException e) { System.out.println(e.getMessage()); }
        try { Matcher mm = Pattern.compile("a").matcher("a"); mm.group(); } catch (IllegalStateException e) { System.out.println(e.getMessage()); }
        try { Matcher mm = Pattern.compile("(a)").matcher("a"); mm.find(); mm.group(2); } catch (IndexOutOfBoundsException e) { System.out.println(e.getMessage()); }
        try { Matcher mm = Pattern.compile("(a)").matcher("a"); mm.find(); mm.group("x"); } catch (IllegalArgumentException e) { System.out.println(e.getMessage()); }
        String[][] splits = {{"a,b,,c,,", ","}, {",a,b", ","}, {"", ","}, {"abc", ""}, {"a1b2c3", "\\d"}, {" a  b ", "\\s+"}, {"aaa", "a"}, {"boo:and:foo", "o"}};
        for (String[] s : splits) {
            System.out.println(Arrays.toString(s[0].split(s[1])) + " " + Arrays.toString(s[0].split(s[1], -1)) + " " + Arrays.toString(s[0].split(s[1], 2)) + " " + s[0].split(s[1]).length);
        }
        System.out.println(Arrays.toString(Pattern.compile(",").split("a,b,,", 0)) + Pattern.compile("x").splitAsStream("axbx").count());
        Pattern ci = Pattern.compile("straße|ǅ", Pattern.CASE_INSENSITIVE | Pattern.UNICODE_CASE);
        System.out.println(ci.matcher("STRASSE").matches() + " " + ci.matcher("STRAßE").matches() + " " + ci.matcher("ǆ").matches());
        Pattern ml = Pattern.compile("^(\\w+)$", Pattern.MULTILINE);
        Matcher mm = ml.matcher("one\ntwo\r\nthree\n");
        while (mm.find()) System.out.print(mm.group(1) + ";");
        System.out.println();
        System.out.println(Pattern.compile("a.b", Pattern.DOTALL).matcher("a\nb").matches() + " " + Pattern.compile("a.b").matcher("a\nb").matches()
            + " " + Pattern.compile("a b # comment\n c", Pattern.COMMENTS).matcher("abc").matches() + " " + Pattern.compile("A.B", Pattern.LITERAL | Pattern.CASE_INSENSITIVE).matcher("a.b").matches()
            + " " + Pattern.compile("(?i)é").matcher("É").matches() + " " + Pattern.compile("(?iu)é").matcher("É").matches() + " " + Pattern.compile("\\w", Pattern.UNICODE_CHARACTER_CLASS).matcher("é").matches()
            + " " + Pattern.compile("(?<=\\d{1,3})x").matcher("12x").find() + " " + Pattern.compile("(?<!a)b").matcher("ab cb").find());
        System.out.println(Pattern.quote("a\\Eb") + " " + Matcher.quoteReplacement("$1\\x") + " " + Pattern.compile("(?m)x").flags() + " " + Pattern.compile("a", Pattern.CASE_INSENSITIVE | Pattern.COMMENTS).flags());
        Matcher hm = Pattern.compile("(a)|(b)").matcher("b");
        hm.matches();
        System.out.println(hm.group(1) + " " + hm.start(1) + " " + hm.group(2) + " " + hm.groupCount() + " " + hm.hitEnd() + " " + hm.toString());
        Matcher rm = Pattern.compile("\\d+").matcher("ab12cd345ef");
        rm.region(3, 9);
        while (rm.find()) System.out.print(rm.group() + "@" + rm.start() + " ");
        System.out.println(rm.regionStart() + " " + rm.lookingAt() + " " + Pattern.matches("\\p{Lu}\\p{javaLowerCase}+", "Hello") + " " + "a.b.c".replace(".", "$"));
        String[] flagged = {"(?m)x", "a(?i)b", "(?i)a(?-i)b", "((?i)a)b", "(?i:a)b", "(?s)(?x)a", "x(?u)", "(?U)a",
                            "(?d)a", "(?idmsux)a", "(?i)(?-i)"};
        StringBuilder fl = new StringBuilder("flags:");
        for (String f : flagged) {
            fl.append(" ").append(f).append("=").append(Pattern.compile(f).flags());
        }
        System.out.println(fl + " " + Pattern.compile("a", Pattern.UNICODE_CHARACTER_CLASS).flags() + " "
                           + Pattern.compile("(?m)a", Pattern.CASE_INSENSITIVE).flags() + " "
                           + Pattern.compile("(?-i)a", Pattern.CASE_INSENSITIVE | Pattern.LITERAL).flags() + " "
                           + Pattern.compile("(?i)a", Pattern.LITERAL).flags());
    }
}
