import java.math.*;
import java.text.*;
import java.util.*;

// A reporting tool's format strings: grouped and signed numbers in several locales, scientific,
// general and hexadecimal floating texts, integers in hex and octal, flags and widths users get
// wrong (with the exception texts they see), and dates through %t in several locales.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static void f(Locale l, String fmt, Object... a) {
        try {
            p(fmt + " => [" + String.format(l, fmt, a) + "]");
        } catch (RuntimeException e) {
            p(fmt + " !! " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Locale us = Locale.US;
        f(us, "%,d %,d %,d", 1234567, -1234567L, new BigInteger("-123456789012345678901234567890"));
        f(Locale.FRANCE, "%,d %,.2f %e", 1234567, -1234567.891, 12345.678);
        f(Locale.GERMANY, "%,d %,.2f %(,.2f", 1234567, -1234567.891, -5.5);
        f(new Locale("de", "CH"), "%,d %,.2f", 1234567, 1234567.891);
        f(new Locale("ar", "EG"), "%d %,.2f", 1234567, 1234567.891);
        f(us, "%+.3e|%+.3e|%.0e|%#.0e|%E|%.3e", 12345.6789, -0.000123456, 5.5, 5.5, 1e-300, 0.0);
        f(us, "%g|%g|%g|%g|%.3g|%G|%g|%#g|%g", 0.0001, 0.00001, 123456.0, 1234567.0, 99.95, 1e-10, 0.0, 1.0, new BigDecimal("123.456"));
        f(us, "%a|%a|%A|%.2a|%a|%a|%a", 1.0, -0.5, 255.0, 1.0 / 3, Double.MIN_VALUE, Double.NaN, 0.0);
        f(us, "%x|%x|%X|%#x|%o|%#o|%x|%x|%o", -1, -255L, (byte) -1, 255, -8, 8, (short) -2, new BigInteger("-255"), new BigInteger("-8"));
        f(us, "%08x|%-8x|%+d|% d|%(d|%08.2f|%-10s|%10s|%.2s", 255, 255, 5, 5, -5, -3.14159, "ab", "ab", "abc");
        f(us, "%b|%B|%b|%b|%c|%c|%C|%c", null, true, "false", 0, 'x', 65, 'q', 0x1F600);
        f(us, "%h|%h|%H|%h", "hello", null, 255, 1.5);
        f(us, "%n|%%|%5%|%-5%|", new Object[0]);
        f(us, "%S|%S|%S", "straße", null, new StringBuilder("mixed Case"));
        f(us, "%s %s %2$s %<s %s", "a", "b", "c");
        f(us, "%.3f|%.0f|%.0f|%.0f|%.1f|%f|%.20f", 2.0005, 0.5, 1.5, 2.5, 0.05, 1e20, 0.1);
        f(us, "%.2f|%.2f|%10.4f|%-10.1f|", new BigDecimal("2.345"), new BigDecimal("-2.355"), Math.PI, Math.E);
        f(us, "%f %f %e %g %a", Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.NaN, Double.POSITIVE_INFINITY);
        f(us, "%08.2f|%+08d|%(08d", Double.NaN, -42, -42);
        String[] bad = {"%#s", "%#d", "%-d", "%0s", "%,x", "%+s", "%(x", "%.2d", "%#c", "%-05d", "%+ d", "%d", "%q", "%", "%5n", "%.2n", "%-%", "%#b",
                        "%0-5d", "%,e", "%#x", "%c", "%c", "%d", "%3$s", "%.2c", "%-c", "%0c", "%<s", "%tQ", "%tq", "%,c", "%-08d", "% ,d", "%1$<s"};
        Object[] badArgs = {"x", 1, 1, "x", 1, "x", 1, 1, 'c', 1, 1, "s", 1, null, null, null, null, true, 1, 1.0, 1.5, -1, "str", 1.5, "a", 'c', 'c', 'c', "a", new Date(0), new Date(0), 'c', 1, 1, "a"};
        for (int i = 0; i < bad.length; i++) f(us, bad[i], badArgs[i]);
        f(us, "%c", 0x110000);
        f(us, "%s %s", "only");
        f(us, "%-s", "x");
        f(us, "%1$s %1$-5s|", "a");
        f(us, "%999999999999s", "a");
        Calendar c = new GregorianCalendar(TimeZone.getTimeZone("Europe/Berlin"), Locale.US);
        c.setTimeInMillis(1456789012345L);
        Locale[] ls = {us, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN, Locale.UK};
        for (Locale l : ls) {
            f(l, "%tA %ta %tB %tb %th %tC %ty %tY %tj %tm %td %te", c, c, c, c, c, c, c, c, c, c, c, c);
            f(l, "%tH %tI %tk %tl %tM %tS %tL %tN %tp %Tp %tz %tZ %ts %tQ", c, c, c, c, c, c, c, c, c, c, c, c, c, c);
            f(l, "%tR|%tT|%tr|%tD|%tF|%tc|%Tc", c, c, c, c, c, c, c);
        }
        java.time.ZonedDateTime z = java.time.ZonedDateTime.of(2016, 2, 29, 23, 5, 6, 789_000_000, java.time.ZoneId.of("Asia/Kolkata"));
        f(us, "%tc|%tZ|%tz|%ts|%tQ|%tN|%tp|%tF %<tT", z, z, z, z, z, z, z, z);
        f(us, "%tT %tF", java.time.LocalTime.of(1, 2, 3), java.time.LocalDate.of(2016, 1, 1));
        f(us, "%tF", java.time.LocalTime.of(1, 2, 3));
        f(us, "%tZ", java.time.LocalDateTime.of(2016, 1, 1, 0, 0));
        f(us, "%tH", java.time.Instant.EPOCH);
        f(us, "%tT", 0L);
        f(us, "%tT", "x");
        f(us, "%-10tY|%10tB|%TB", c, c, c);
        f(us, "%tY", (Object) null);
        Formatter fm = new Formatter(new StringBuilder(), Locale.GERMANY);
        fm.format("%.2f", 1.5).format(Locale.US, " %.2f", 1.5);
        p(fm + " " + fm.locale() + " " + fm.out().getClass().getSimpleName() + " " + fm.ioException());
        fm.close();
        try { fm.format("x"); } catch (FormatterClosedException e) { p("closed " + e.getMessage()); }
    }
}
