import java.util.*;
import java.util.regex.*;
import java.math.*;
/**
 * What a command-line tool's output and option checks lean on: Formatter conversions of doubles
 * at their edges (%e %g %a %f with precision, flags and widths), of integers, big numbers, chars,
 * booleans and hashes, grouping in two locales, the exceptions of bad format strings, date
 * conversions, Math's rounding and exact operations, and regular expressions (quantifiers,
 * back-references, inline flags, Unicode classes, regions, hitEnd/requireEnd, replacements and
 * the descriptions and indexes of syntax errors).
 */
public class Main {
    public static void main(String[] args) {
        double[] ds = {0.0, -0.0, 1e-5, 1e7, 123456.789, 0.000123456, 9.9995, 99.995, 1.5, 2.5, -2.5, 0.125, 1e300, Double.MIN_VALUE, Double.MAX_VALUE, Float.MIN_VALUE, Double.NaN, Double.NEGATIVE_INFINITY, 5e-324, 1234567890123.0, 0.1, 0.5e-4, 9.999999e-5, 0.00009999995};
        String[] fs = {"%e", "%.0e", "%.3e", "%g", "%.0g", "%.3g", "%10.4g", "%a", "%.2a", "%.0f", "%.2f", "%,.3f", "%+.1f", "%(.2f", "% .4e", "%-12.3eX", "%012.3f", "%s", "%.3s"};
        for (String f : fs) {
            StringBuilder sb = new StringBuilder(f + ":");
            for (double d : ds) {
                try { sb.append(" [").append(String.format(Locale.US, f, d)).append(']'); } catch (Exception e) { sb.append(" <").append(e.getClass().getSimpleName()).append(':').append(e.getMessage()).append('>'); }
            }
            System.out.println(sb);
        }
        Object[] os = {0, -1, 123456789, Long.MIN_VALUE, (byte) -1, (short) -300, new BigInteger("-123456789012345678901234567890"), 'x', "str", null, true, 3.5f, new BigDecimal("1234.5678")};
        String[] ofs = {"%d", "%,d", "%(,d", "%x", "%#x", "%X", "%o", "%#o", "%h", "%H", "%b", "%B", "%c", "%10s", "%-10s|", "%S", "%08d", "%+d", "% d", "%.2f", "%e", "%,.2f"};
        for (String f : ofs) {
            StringBuilder sb = new StringBuilder(f + ":");
            for (Object o : os) {
                try { sb.append(" [").append(String.format(Locale.US, f, o)).append(']'); } catch (Exception e) { sb.append(" <").append(e.getClass().getSimpleName()).append(':').append(e.getMessage()).append('>'); }
            }
            System.out.println(sb);
        }
        for (Locale l : new Locale[]{Locale.US, Locale.GERMANY}) System.out.println(l + " " + String.format(l, "%,d %,.2f %e %g", 1234567, 1234567.891, 1234.5, 0.00012345));
        String[] bad = {"%q", "%-d", "%0s", "%.2d", "%#s", "%,c", "%3$s", "%<s", "%-05d", "%+s", "%"};
        for (String f : bad) { try { System.out.println(f + " -> " + String.format(f, 5)); } catch (Exception e) { System.out.println(f + " -> " + e.getClass().getName() + ": " + e.getMessage()); } }
        System.out.println(String.format("%2$s %1$s %<s %s %n%%", "a", "b").replace("\n", "\\n"));
        System.out.println(String.format("%tY-%<tm-%<td %<tH:%<tM:%<tS.%<tL %<tB %<tA %<tj %<tp %<tZ %<ts %<tQ", new GregorianCalendar(2024, 1, 29, 13, 5, 9) {{ setTimeZone(TimeZone.getTimeZone("UTC")); set(Calendar.MILLISECOND, 7); }}));
        double[] ms = {0.5, -0.5, 1.5, 2.5, -2.5, 0.49999999999999994, 4503599627370497.0, -0.0, 1e20, Double.NaN};
        for (double m : ms) System.out.println(m + " round " + Math.round(m) + " rint " + Math.rint(m) + " floor " + Math.floor(m) + " ceil " + Math.ceil(m) + " ulp " + Math.ulp(m) + " nextUp " + Math.nextUp(m) + " nextDown " + Math.nextDown(m) + " signum " + Math.signum(m) + " getExponent " + Math.getExponent(m) + " roundf " + Math.round((float) m));
        System.out.println(Math.floorDiv(-7, 2) + " " + Math.floorMod(-7, 2) + " " + Math.floorMod(7, -2) + " " + Math.floorDiv(Long.MIN_VALUE, -1) + " " + Math.hypot(3, 4) + " " + Math.cbrt(27) + " " + Math.cbrt(-8) + " " + Math.expm1(1e-10) + " " + Math.log1p(1e-10) + " " + Math.sqrt(2) + " " + Math.pow(2, 0.5) + " " + Math.scalb(1.0, -1074) + " " + Math.copySign(3.0, -0.0) + " " + Math.IEEEremainder(5, 3) + " " + StrictMath.cbrt(100));
        try { Math.addExact(Integer.MAX_VALUE, 1); } catch (ArithmeticException e) { System.out.println(e.getMessage()); }
        try { Math.multiplyExact(Long.MAX_VALUE, 2L); } catch (ArithmeticException e) { System.out.println(e.getMessage()); }
        try { Math.toIntExact(1L << 40); } catch (ArithmeticException e) { System.out.println(e.getMessage()); }
        String[][] rx = {{"(a+)+b", "aaab"}, {"(?i)straSSe", "STRASSE"}, {"a{2,3}?", "aaaa"}, {"(\\w)\\1", "hello"}, {"(?m)^x$", "a\nx\nb"}, {"(?s)a.b", "a\nb"}, {"(?x) a b # c", "ab"}, {"\\p{L}+", "héllo wörld"}, {"\\p{IsAlphabetic}+", "ab1"}, {"\\p{javaLowerCase}+", "abC"}, {"\\p{Lu}\\p{Ll}*", "Hello World"}, {"(?<year>\\d{4})-(?<m>\\d\\d)", "on 2024-02 and"}, {"\\bcat\\b", "cat concat cat."}, {"a*", "baaa"}, {"(?=(\\d\\d))", "12345"}, {"[a-z&&[^aeiou]]+", "strength"}, {"\\Qa.b\\E", "xa.b"}, {"x*+x", "xxx"}, {"(a|ab)(c|bcd)(d*)", "abcd"}};
        for (String[] r : rx) {
            Matcher m = Pattern.compile(r[0]).matcher(r[1]);
            StringBuilder sb = new StringBuilder(r[0] + " on " + r[1].replace("\n", "\\n") + ":");
            while (m.find()) { sb.append(" [").append(m.group()).append('@').append(m.start()); for (int g = 1; g <= m.groupCount(); g++) sb.append(',').append(m.group(g)); sb.append(']'); if (m.end() == m.start() && m.end() >= r[1].length()) break; }
            m.reset(); sb.append(" matches=").append(m.matches()).append(" hitEnd=").append(m.hitEnd()).append(" requireEnd=").append(m.requireEnd()); m.reset(); sb.append(" lookingAt=").append(m.lookingAt());
            System.out.println(sb);
        }
        System.out.println("a1b22c333".replaceAll("(\\d+)", "<$1>") + " " + "x.y".replaceAll("\\.", "\\$") + " " + "aaa".replaceAll("a*", "X") + " " + "hello".replaceFirst("(?<first>l)", "[${first}]") + " " + Matcher.quoteReplacement("$1\\") + " " + Pattern.quote("a\\Eb"));
        Matcher rm = Pattern.compile("\\d+").matcher("abc 123 def 45");
        rm.region(4, 9); System.out.println(rm.find() + " " + rm.group() + " " + rm.regionStart() + " " + rm.hitEnd() + " " + rm.find() + " " + rm.hitEnd());
        String[] badRx = {"(a", "a)", "[a-", "a{2,1}", "*a", "\\p{Foo}", "(?<n>a)(?<n>b)", "a{", "\\k<x>", "[z-a]", "(?q)", "\\"};
        for (String b : badRx) { try { Pattern.compile(b); System.out.println(b + " ok"); } catch (PatternSyntaxException e) { System.out.println(b + " :: " + e.getDescription() + " @" + e.getIndex() + " in " + e.getPattern()); } }
        System.out.println(Arrays.toString("a,b,,c,,".split(",")) + Arrays.toString("a,b,,c,,".split(",", -1)) + Arrays.toString(",a".split(",")) + Arrays.toString("".split(",")) + Arrays.toString("abc".split("")) + Arrays.toString(Pattern.compile("\\s*").split(" a b ")));
    }
}
