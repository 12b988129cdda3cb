import java.math.*;
import java.text.*;
import java.util.*;
/**
 * An invoicing tool prints amounts through DecimalFormat patterns (grouping, exponents, percent and
 * per mille, rounding modes, negative subpatterns), parses them back with a ParsePosition, formats
 * currency and percent in several locales, and lays out its report lines with String.format, whose
 * refusals of bad specifiers it logs.
 */
public class Main {
    static void df(String pat, double... vs) {
        DecimalFormat f = new DecimalFormat(pat, DecimalFormatSymbols.getInstance(Locale.US));
        StringBuilder sb = new StringBuilder(pat + " ->");
        for (double v : vs) sb.append(" [").append(f.format(v)).append("]");
        System.out.println(sb);
    }
    static class Money implements Formattable {
        public void formatTo(Formatter f, int flags, int width, int precision) {
            f.format("M[%d,%d,%d]", flags, width, precision);
        }
    }
    static void f(String fmt, Object... args) {
        try {
            System.out.println(fmt + " => [" + String.format(Locale.US, fmt, args) + "]");
        } catch (Exception e) {
            System.out.println(fmt + " => " + e.getClass().getName() + ": " + e.getMessage());
        }
    }
    public static void main(String[] a) {
        // the report's own Formattable amounts, date columns and the refusals of broken specifiers
        f("%s|%-10s|%#s|%.3s|%10.1S", new Money(), new Money(), new Money(), new Money(), new Money());
        f("%,.2e", 1.5); f("%(x", 5); f("%+x", 5); f("%#g", 1.5); f("%,g", 123456.789); f("%(g", -1.5); f("%0g", 1.5);
        f("%#e", 1.0); f("%#.0e", 1.0); f("%#.0f", 1.0); f("%#a", 1.0); f("%+a", 1.0); f("% a", 1.0); f("%,a", 1.0); f("%.0a", 1.0);
        f("%e", Float.valueOf(0.1f)); f("%.20e", 0.1); f("%.17g", 0.1); f("%g", 0.0001); f("%g", 0.00009999); f("%.0g", 5.5); f("%g", Double.NaN); f("%+08.2f", Double.NEGATIVE_INFINITY); f("%(f", Double.NEGATIVE_INFINITY);
        f("%o %x", -8L, (byte) -1); f("%x", (short) -1); f("%#X", new java.math.BigInteger("-255")); f("%+o", new java.math.BigInteger("8")); f("%,o", 8);
        f("%c %c %c", 'a', 0x1F600, (short) 66); f("%-3c|", 'x'); f("%.1c", 'x'); f("%#c", 'x'); f("%c", true);
        f("%b %5b %.2b %B", null, false, true, "x");
        f("%h", (Object) null); f("%10h|", 255);
        f("%tF %<tT %<tL %<tN %<tz %<ts %<tQ %<tC %<ty %<te %<tk %<tl %<tI %<tr %<tR %<tD %<tc", new GregorianCalendar(2021, 11, 31, 23, 59, 58));
        f("%tQ %<tF", 86400000L); f("%tH", "x"); f("%tq", new Date()); f("%-tY", new Date()); f("%T", new Date()); f("%t", new Date()); f("%-5T", new Date()); f("%Tx", new Date());
        f("%1$s %1$s %s %s %2$s", "a", "b"); f("%-1$s", "a"); f("%99999999999d", 1);
        f("%n%%%n"); f("%5n"); f("%-%"); f("%.2%"); f("%d%"); f("%"); f("%,(.2f", -1234567.891); f("%010.3f|%-10.3f|", -1.5, 1.5);
        f("%g %g %g %g %g", 0.0, 1.0, 123456789.0, 0.0001234, 1e-5);
        f("%.3g %10.2g %-10.4g| %G", 1234.5678, 0.000012345, 99999.9, 1e100);
        f("%a %a %A %.2a %a", 1.0, -0.1, 255.5, 3.14159, Double.MIN_VALUE);
        f("%a %a", Double.NaN, Float.valueOf(1.5f));
        f("%e %.0e %E %12.4e %-12.2e|", 12345.678, 5.5, 1e-300, -0.000123, 7.0);
        f("%,d %,d %,.2f %,15d|", 1234567, -987654321L, 1234567.891, 42);
        f("%(d %(d %(,.2f % d %+d %+(d", -42, 42, -1234.5, 7, 7, -7);
        f("%08.2f %-8d| %08d %+08d %x %X %o %#x %#o", -3.14159, 5, -42, 42, -1, 255, 8, 255, 8);
        f("%s %S %10s|%-10s| %.2s %b %B %c %C %%%n", "hi", "hi", "r", "l", "trunc", null, true, 'x', 'y');
        f("%h %H", "hello", "hello");
        f("%2$s %1$s %<s %s", "a", "b");
        f("%-d", 5);
        f("%05s", "x");
        f("%,x", 5);
        f("%#d", 5);
        f("%+s", "x");
        f("%.2d", 5);
        f("%q", 5);
        f("%d", "str");
        f("%c", 0x110000);
        f("%s");
        f("%3$s", "a");
        f("%-5%|");
        f("%0-5d", 1);
        f("% +d", 1);
        f("%<s", "x");
        f("%.f", 1.0);
        f("%10.3e|%-+12.5f|%x", 1.0, Math.PI, 255L);
        f("%d %d", Long.MIN_VALUE, new java.math.BigInteger("-123456789012345678901234567890"));
        f("%.30f %.3f %.0f %.0f %.0f", 0.1, 2.0005, 0.5, 1.5, 2.5);
        f("%,.3f %(,.3f %e", new java.math.BigDecimal("-1234567.8915"), new java.math.BigDecimal("-0.0005"), new java.math.BigDecimal("123.456"));
        f("%tY-%<tm-%<td %<tH:%<tM:%<tS %<tB %<tb %<tA %<ta %<tj %<tp %<tZ", new GregorianCalendar(2020, 1, 29, 13, 5, 9));
        f("%s %s", new Object[] {null});
        f("%b %c", "x", (byte) 65);

        df("#,##0.00", 1234567.891, -0.005, 0.015, 0.025, 1e10, Double.NaN, Double.POSITIVE_INFINITY, -0.0);
        df("#,##,###", 1234567, 12);
        df("0.###E0", 12345, 0.00012345, 0, -1e-10);
        df("##0.##E0", 12345, 123456, 0.00012345, 1);
        df("00.00E00", 12345, 0.5);
        df("#%", 0.256, 1.5, -0.004);
        df("#.#\u2030", 0.01234, 1);
        df("#,##0.00;(#,##0.00)", -1234.5, 1234.5, -0.001);
        df("'#'0.0' units'", 5.55, 5.65);
        df("0.0", 0.05, 0.15, 0.25, 0.35, 0.45, 1.05, 2.5, -2.5);
        df("0", 0.5, 1.5, 2.5, -0.5, -1.5);
        df("\u00a4#,##0.00", 12.345);
        df("#", 1e20, 123456789012345678.0);
        df("0.00000000000000000000", 0.1);
        for (RoundingMode m : RoundingMode.values()) {
            if (m == RoundingMode.UNNECESSARY) continue;
            DecimalFormat f = new DecimalFormat("0.0");
            f.setRoundingMode(m);
            StringBuilder sb = new StringBuilder(m + ":");
            for (double v : new double[] {1.25, 1.35, -1.25, 1.251, 0.05, -0.05, 2.449}) sb.append(' ').append(f.format(v));
            System.out.println(sb);
        }
        try { DecimalFormat f = new DecimalFormat("0"); f.setRoundingMode(RoundingMode.UNNECESSARY); System.out.println(f.format(1.5)); } catch (ArithmeticException e) { System.out.println("AE " + e.getMessage()); }
        DecimalFormat p = new DecimalFormat("#,##0.00;(#,##0.00)");
        for (String s : new String[] {"1,234.56", "(1,234.56)", "abc", "12abc", "-5", "1.2.3", "(7)"}) {
            ParsePosition pp = new ParsePosition(0);
            Number n = p.parse(s, pp);
            System.out.println("parse " + s + " -> " + n + (n == null ? "" : " " + n.getClass().getSimpleName()) + " idx=" + pp.getIndex() + " err=" + pp.getErrorIndex());
        }
        p.setParseBigDecimal(true);
        System.out.println(p.parse("1,234.5600", new ParsePosition(0)) + " " + p.toPattern() + " " + p.toLocalizedPattern());
        try { new DecimalFormat("0.0.0"); } catch (IllegalArgumentException e) { System.out.println("IAE " + e.getMessage()); }
        try { new DecimalFormat("#,##0.0#0"); } catch (IllegalArgumentException e) { System.out.println("IAE " + e.getMessage()); }
        try { new DecimalFormat("'"); System.out.println("ok quote"); } catch (IllegalArgumentException e) { System.out.println("IAE " + e.getMessage()); }
        for (Locale l : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.ITALY, new Locale("es", "ES"), new Locale("pt", "BR"), new Locale("nl", "NL"), Locale.JAPAN, Locale.UK, new Locale("de", "CH"), new Locale("en", "IN")}) {
            NumberFormat c = NumberFormat.getCurrencyInstance(l);
            NumberFormat pc = NumberFormat.getPercentInstance(l);
            NumberFormat n = NumberFormat.getInstance(l);
            NumberFormat i = NumberFormat.getIntegerInstance(l);
            System.out.println(l + " " + c.format(-1234567.891) + " | " + c.format(0.5) + " | " + pc.format(-0.1234) + " | " + n.format(-1234567.891) + " | " + i.format(2.5) + " " + i.format(3.5) + " | " + ((DecimalFormat) c).toPattern() + " | " + ((DecimalFormat) n).toPattern());
            try { System.out.println("  parse " + c.parse(c.format(42.5)) + " " + n.parse("1.234,5")); } catch (ParseException e) { System.out.println("  PE " + e.getMessage() + " " + e.getErrorOffset()); }
        }
    }
}
