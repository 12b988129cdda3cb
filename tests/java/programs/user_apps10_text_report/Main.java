import java.text.ChoiceFormat;
import java.text.DecimalFormat;
import java.text.MessageFormat;
import java.text.NumberFormat;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.Scanner;
import java.util.TimeZone;

/**
 * A build server's nightly report: it reads a results file with Scanner, summarizes each module with
 * MessageFormat and ChoiceFormat in the team's locales, and prints a table with String.format.
 */
public class Main {
    static final String RESULTS =
        "# module tests failures seconds coverage\n"
        + "core 1204 0 83.25 0.912\n"
        + "net\t310 2 12.5 0.75\n"
        + "ui 0 0 0 0\n"
        + "storage 1 1 1,234.5 0.5\n"
        + "bad line here\n"
        + "tools 77 -3 0.001 1.0\n";

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("Europe/Rome"));
        Date night = new GregorianCalendar(2024, 1, 29, 3, 7, 9).getTime();
        Locale[] team = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.ITALY, new Locale("es", "ES")};

        String pattern = "{0}: {1,choice,0#no tests|1#one test|1<{1,number,integer} tests}, "
            + "{2,choice,-1#invalid|0#all passed|1#one failure|2#{2} failures} in {3,number,#,##0.0#} s "
            + "({4,number,percent}) on {5,date,long} at {5,time,short}";
        Scanner in = new Scanner(RESULTS);
        in.useLocale(Locale.US);
        while (in.hasNextLine()) {
            String line = in.nextLine();
            if (line.startsWith("#")) {
                continue;
            }
            Scanner row = new Scanner(line).useLocale(Locale.US);
            String module = row.next();
            if (!row.hasNextInt()) {
                System.out.println("skipped: " + line + " (next token \"" + row.next() + "\")");
                continue;
            }
            int tests = row.nextInt();
            int failures = row.nextInt();
            double seconds = row.nextDouble();
            double coverage = row.nextDouble();
            Object[] values = {module, tests, failures, seconds, coverage, night};
            for (Locale l : team) {
                System.out.println(l + " " + new MessageFormat(pattern, l).format(values));
            }
        }

        // the scanner's own number syntax: groups, signs, radix, locale separators
        Scanner s = new Scanner("1.234,5 -0,25 +7 1_000 ff 0x1F 12e3 NaN Infinity \u0663\u0664 9999999999");
        s.useLocale(Locale.GERMANY);
        System.out.println(s.nextDouble() + " " + s.nextDouble() + " " + s.hasNextInt() + " " + s.nextInt());
        System.out.println(s.hasNextInt() + " " + s.next() + " " + s.hasNextInt(16) + " " + s.nextInt(16) + " "
                           + s.hasNextInt(16) + " " + s.next() + " " + s.hasNextDouble() + " " + s.next());
        System.out.println(s.hasNextDouble() + " " + s.nextDouble() + " " + s.nextDouble() + " " + s.hasNextInt()
                           + " " + s.nextInt() + " " + s.hasNextInt() + " " + s.hasNextLong() + " " + s.nextLong());
        Scanner csv = new Scanner("a,b,,c;;d").useDelimiter("[,;]");
        StringBuilder tokens = new StringBuilder();
        while (csv.hasNext()) {
            tokens.append('[').append(csv.next()).append(']');
        }
        System.out.println(tokens);
        Scanner finder = new Scanner("id=42 name=box id=7");
        System.out.println(finder.findInLine("id=(\\d+)") + " " + finder.match().group(1) + " "
                           + finder.findWithinHorizon("id=\\d", 0) + " " + finder.hasNext());

        // ChoiceFormat on its own: limits, nextDouble, patterns it prints back
        ChoiceFormat cf = new ChoiceFormat("-1#minus|0#zero|0<small|1#one|1<many|10\u2264lots");
        for (double d : new double[] {-5, -1, -0.0, 0, 0.5, 1, 1.0000001, 9.99, 10, Double.NaN, Double.POSITIVE_INFINITY}) {
            System.out.print(cf.format(d) + " ");
        }
        System.out.println();
        System.out.println(cf.toPattern() + " | " + ChoiceFormat.nextDouble(1.0) + " " + ChoiceFormat.previousDouble(0.0)
                           + " | " + cf.parse("many", new java.text.ParsePosition(0)));
        System.out.println(new ChoiceFormat(new double[] {0, 1, 2}, new String[] {"none", "one|x", "two#y"}).toPattern());

        // MessageFormat quoting, nested choices and the formats it reports
        MessageFormat mf = new MessageFormat("'{0}' is ''{0}'' = {0} {1,number,0.00} {2,choice,0#nothing|1#{2}}",
                                             Locale.FRANCE);
        System.out.println(mf.format(new Object[] {"x", 3.14159, 0}) + " | " + mf.format(new Object[] {"y", -2, 5}));
        System.out.println(mf.toPattern());
        System.out.println(MessageFormat.format("{1} before {0}; missing {3}; null {2}", "a", "b", null));
        System.out.println(new MessageFormat("{0,number,currency} {0,number} {1,date,short} {1,time,medium}",
                                             Locale.ITALY).format(new Object[] {1234.565, night}));
        Object[] parsed = new MessageFormat("{0} has {1,number} items").parse("cart has 1,234.5 items");
        System.out.println(parsed[0] + " " + parsed[1] + " " + parsed[1].getClass().getSimpleName());

        // String.format corners
        String[] fmts = {"%,d|%+,d|%(d|% d|%08d|%-8d|", "%x|%X|%o|%#x|%#o|%08X|", "%.3e|%10.2E|%g|%.0f|%a|",
                         "%s|%S|%10s|%-10s|%.2s|", "%b|%B|%c|%C|%%|%n", "%,.2f|%(,.2f|%+.1f|%010.3f|",
                         "%2$s %1$s %<s|", "%h|%H|"};
        Object[][] fargs = {{1234567, 1234567, -42, 42, -42, 42}, {255, 255, 8, 255, 8, -1},
                            {12345.6789, 0.000123, 0.0001, 2.5, 1.0}, {"abc", "abc", "abc", "abc", "abc"},
                            {null, "x", 'c', 'c'}, {-1234567.891, -1234567.891, 0.05, -3.14159},
                            {"a", "b"}, {"hello", "hello"}};
        for (int i = 0; i < fmts.length; i++) {
            System.out.println(String.format(Locale.US, fmts[i], fargs[i]));
        }
        System.out.println(String.format(Locale.GERMANY, "%,.2f|%e|%,d", 1234567.891, 1234.5, 9876543));
        System.out.println(String.format(Locale.FRANCE, "%,.2f|%,d", 1234567.891, 9876543));
        System.out.println(String.format(Locale.US, "%.2f %.1f %.0f %.3f %.2f", 0.125, 0.05, 0.5, 1.0005, 2.675));
        System.out.println(String.format(Locale.US, "%tY-%<tm-%<td %<tH:%<tM:%<tS %<tB %<tA %<tj %<tZ", night));
        System.out.println(String.format(Locale.ITALY, "%tc | %<tD | %<tr | %<tb", night));
        for (String bad : new String[] {"%q", "%5", "%-d", "%#d", "%.2d", "%,x", "%2$s"}) {
            try {
                System.out.println(String.format(bad, 1));
            } catch (java.util.IllegalFormatException e) {
                System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        NumberFormat pct = NumberFormat.getPercentInstance(Locale.FRANCE);
        pct.setMinimumFractionDigits(1);
        System.out.println(pct.format(0.12345) + " " + new DecimalFormat("#,##0.###;(#)").format(-1234.5678)
                           + " " + NumberFormat.getIntegerInstance(Locale.US).format(2.5)
                           + " " + NumberFormat.getIntegerInstance(Locale.US).format(3.5));
    }
}
