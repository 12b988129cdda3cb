import java.math.*;
import java.text.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    public static void main(String[] args) throws Exception {
        Locale.setDefault(Locale.US);
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        String[] pats = {"#,##0.00", "0.###E0", "00.00%", "#,##0.###;(#,##0.###)", "\u00a4#,##0.00", "000000", "#.#", "##0.#####E0", "'#'#", "0.00\u2030", "#,##,###"};
        double[] vals = {0, 1234567.891, -0.5, 0.0005, 1e-7, 12.345, -98765.4321, 2.5, 3.5, Double.POSITIVE_INFINITY};
        for (String pat : pats) {
            DecimalFormat df = new DecimalFormat(pat, DecimalFormatSymbols.getInstance(Locale.US));
            StringBuilder sb = new StringBuilder(pat).append(" ->");
            for (double v : vals) sb.append(" ").append(df.format(v));
            p(sb);
            p("  toPattern=" + df.toPattern() + " max=" + df.getMaximumFractionDigits() + " min=" + df.getMinimumFractionDigits() + " grp=" + df.getGroupingSize());
        }
        DecimalFormat h = new DecimalFormat("0.0");
        for (RoundingMode rm : RoundingMode.values()) {
            if (rm == RoundingMode.UNNECESSARY) continue;
            h.setRoundingMode(rm);
            p(rm + ": " + h.format(0.25) + " " + h.format(0.35) + " " + h.format(-0.25) + " " + h.format(1.05) + " " + h.format(2.45));
        }
        DecimalFormat pd = new DecimalFormat("#,##0.00");
        p(pd.parse("1,234.5") + " " + pd.parse("-0.00") + " " + pd.parse("12abc") + " " + pd.parse("1,2,3"));
        pd.setParseBigDecimal(true);
        p(pd.parse("1,234.50") + " " + pd.parse("-7"));
        ParsePosition pp = new ParsePosition(0);
        p(pd.parse("xyz", pp) + " err=" + pp.getErrorIndex());
        try { pd.parse("abc"); } catch (ParseException e) { p(e.getMessage() + " " + e.getErrorOffset()); }
        p(new DecimalFormat("0.00").format(new BigDecimal("123456789012345678901234567890.125")));
        p(new DecimalFormat("#,##0").format(new BigInteger("123456789012345678901234567890")));
        p(new DecimalFormat("0.0").format(Long.MIN_VALUE));

        for (Locale l : new Locale[]{Locale.US, Locale.UK, Locale.JAPAN}) {
            NumberFormat nf = NumberFormat.getInstance(l);
            NumberFormat pf = NumberFormat.getPercentInstance(l);
            NumberFormat inf = NumberFormat.getIntegerInstance(l);
            p(l + ": " + nf.format(1234567.891) + " | " + pf.format(0.256) + " | " + inf.format(2.5) + " " + inf.format(3.5) + " | " + nf.format(-0.0001));
        }
        NumberFormat cf = NumberFormat.getCurrencyInstance(Locale.US);
        p(cf.format(1234.565) + " " + cf.getCurrency() + " " + cf.getMaximumFractionDigits());
        p(NumberFormat.getCurrencyInstance(Locale.JAPAN).format(1234.5).replace('\uffe5', 'Y'));

        p(MessageFormat.format("{0} has {1,number,integer} files, {2,number,#.##} MB, on {3,date,yyyy-MM-dd}", "disk", 1234, 3.14159, new Date(0)));
        MessageFormat mf = new MessageFormat("There {0,choice,0#are no files|1#is one file|1<are {0,number,integer} files}.");
        for (int n : new int[]{0, 1, 2, 1273}) p(mf.format(new Object[]{n}));
        p(MessageFormat.format("It''s {0} o''clock, '{1}' {1}", 5, "x"));
        p(MessageFormat.format("{1} {0} {1}", "a", "b") + " " + MessageFormat.format("{0}", (Object) null) + " " + MessageFormat.format("{0} {1}", "only"));
        p(MessageFormat.format("{0,number,percent} {0,number,currency}", 0.5));
        MessageFormat mp = new MessageFormat("{0} is {1,number}");
        Object[] parsed = mp.parse("pi is 3.14");
        p(parsed[0] + " " + parsed[1] + " " + parsed[1].getClass().getSimpleName() + " " + mp.toPattern());
        ChoiceFormat chf = new ChoiceFormat("-1#neg|0#zero|0<pos|100#big");
        p(chf.format(-5) + " " + chf.format(0) + " " + chf.format(0.5) + " " + chf.format(100) + " " + chf.format(Double.NaN) + " " + chf.toPattern());
        ChoiceFormat chf2 = new ChoiceFormat(new double[]{0, 1, 2}, new String[]{"none", "one", "many"});
        p(chf2.format(1.5) + " " + chf2.parse("many", new ParsePosition(0)) + " " + ChoiceFormat.nextDouble(1.0) + " " + ChoiceFormat.previousDouble(1.0));

        SimpleDateFormat sdf = new SimpleDateFormat("EEE, d MMM yyyy HH:mm:ss.SSS Z zzz", Locale.US);
        Date d = new Date(1234567890123L);
        p(sdf.format(d));
        p(new SimpleDateFormat("EEEE MMMM dd yy hh a KK kk w W D F E u G", Locale.US).format(d));
        p(new SimpleDateFormat("yyyy-MM-dd'T'HH:mm:ssXXX", Locale.US).format(d) + " " + new SimpleDateFormat("X XX", Locale.US).format(d));
        SimpleDateFormat pf = new SimpleDateFormat("dd/MM/yyyy HH:mm", Locale.US);
        p(pf.parse("31/12/1999 23:59").getTime());
        pf.setLenient(true);
        p(pf.parse("32/13/1999 25:61").getTime());
        pf.setLenient(false);
        try { pf.parse("32/13/1999 25:61"); } catch (ParseException e) { p(e.getMessage() + " " + e.getErrorOffset()); }
        p(new SimpleDateFormat("yyyy-MM-dd", Locale.US).parse("2020-02-30x").getTime());
        p(new SimpleDateFormat("MMM d, yyyy", Locale.FRANCE).format(d) + " | " + new SimpleDateFormat("EEEE d MMMM yyyy", Locale.GERMANY).format(d));
        p(new SimpleDateFormat("yy", Locale.US).parse("05").getTime() < 0);
        p(new SimpleDateFormat("h:mm a", Locale.US).toPattern() + " " + new SimpleDateFormat("yyyy.MM.dd G 'at' HH:mm:ss z", Locale.US).format(d));
        p(DateFormat.getDateInstance(DateFormat.SHORT, Locale.US).format(d) + " | " + DateFormat.getDateInstance(DateFormat.MEDIUM, Locale.US).format(d) + " | " + DateFormat.getDateInstance(DateFormat.LONG, Locale.US).format(d) + " | " + DateFormat.getDateInstance(DateFormat.FULL, Locale.US).format(d));
        p(DateFormat.getDateInstance(DateFormat.MEDIUM, Locale.GERMANY).format(d));

        Collator c = Collator.getInstance(Locale.US);
        List<String> words = new ArrayList<>(Arrays.asList("peach", "Péché", "apple", "Apple", "péché", "pêche", "zebra", "Zebra", "a-b", "ab", "a b", "résumé", "resume"));
        Collections.sort(words, c);
        p(words);
        c.setStrength(Collator.PRIMARY);
        p(c.compare("abc", "ABC") + " " + c.compare("resume", "résumé") + " " + c.equals("a", "A"));
        c.setStrength(Collator.SECONDARY);
        p(c.compare("abc", "ABC") + " " + c.compare("resume", "résumé"));
        c.setStrength(Collator.TERTIARY);
        p(c.compare("abc", "ABC") + " " + Integer.signum(c.compare("a", "b")));

        p(String.format("|%10s|%-10s|%.2s|%S|", "hi", "left", "trunc", "up"));
        p(String.format("|%08.3f|%+d|% d|%(d|%,d|%x|%X|%o|%#x|%#o|", 3.14159, 5, 42, -7, 1234567, 255, 255, 8, 255, 8));
        p(String.format("|%e|%.3E|%g|%.3g|%a|%10.4e|", 12345.678, 0.000123, 0.0001234, 123456.0, 1.0, -1.5e-300));
        p(String.format("|%b|%c|%%|%n|%h|%5c|%-5b|", null, 'x', "hi", 'y', true).replace("\n", "\\n"));
        p(String.format("%2$s %1$s %<s %s", "a", "b"));
        p(String.format("%,.2f %,d %(,.2f", 1234567.891, -1234567, -1234.5));
        p(String.format(Locale.GERMANY, "%,.2f %e %,d", 1234567.891, 1.5, 1000000));
        p(String.format(Locale.FRANCE, "%,.2f", 1234567.891).replace('\u202f', '_').replace('\u00a0', '_'));
        p(String.format("%.0f %.0f %.0f %.1f %.2f %.3f", 0.5, 1.5, 2.5, 0.05, 1.005, 2.0005));
        p(String.format("%s %10.3s %d %x %x", new StringBuilder("sb"), "abcdef", Long.MIN_VALUE, -1, -1L));
        p(String.format("%x %o %d", new BigInteger("-255"), new BigInteger("64"), new BigInteger("123456789012345678901234567890")));
        p(String.format("%.3f %10.2e %s", new BigDecimal("1.0005"), new BigDecimal("12345.678"), new BigDecimal("1E+3")));
        p(String.format("%tY-%<tm-%<td %<tH:%<tM:%<tS %<tB %<tb %<tA %<ta %<tj %<tp %<tZ %<ts %<tQ %<tL %<tN", d));
        p(String.format("%tD %<tF %<tT %<tr %<tR %<tc", d));
        Calendar cal = new GregorianCalendar(TimeZone.getTimeZone("GMT+05:30"), Locale.US);
        cal.setTimeInMillis(0);
        p(String.format("%tz %<tZ %<tH %<tI %<tk %<tl %<te %<ty %<tC", cal));
        p(String.format("%-8s|%8.2f|%05d|%s", "item", 2.5, 42, Arrays.asList(1, 2)));
        String[] bad = {"%d", "%.2d", "%q", "%,s", "%-d", "%#b", "%3$s"};
        for (String b : bad) {
            try { String.format(b, "x"); p("no error " + b); } catch (IllegalFormatException e) { p(e.getClass().getSimpleName() + ": " + e.getMessage()); }
        }
        Formatter fm = new Formatter(new StringBuilder(), Locale.US);
        fm.format("%s=%d;", "a", 1).format("%s", "end");
        p(fm.toString() + " " + fm.locale());
        p(String.format("%10.4s|%-6b|%c|%c", "formatting", false, 65, 0x1F600));
        p(String.format("%08X %x %s %.3s", (byte) -1, (short) -1, (Object) null, true));
        p(String.format("%e %g %g %g %a", 0.0, 0.0, 1e-5, 1e10, -0.0));
        p(String.format("%.15g %.1e %f", Math.PI, 9.96, 1e20));
        p(String.format("%f %e %s", Double.NaN, Double.NEGATIVE_INFINITY, -0.0f));
    }
}
