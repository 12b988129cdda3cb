import java.math.*;
import java.time.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    static void f(Locale l, String fmt, Object... a) {
        try { p(fmt + " => [" + String.format(l, fmt, a) + "]"); } catch (IllegalFormatException e) { p(fmt + " => " + e.getClass().getSimpleName() + ": " + e.getMessage()); }
    }
    public static void main(String[] args) {
        Calendar cal = new GregorianCalendar(TimeZone.getTimeZone("America/Los_Angeles"), Locale.US);
        cal.clear();
        cal.set(2021, Calendar.JULY, 4, 15, 7, 9);
        cal.set(Calendar.MILLISECOND, 45);
        Date date = cal.getTime();
        ZonedDateTime zdt = ZonedDateTime.of(2021, 12, 31, 23, 59, 58, 123456789, ZoneId.of("Asia/Tokyo"));
        LocalDate ld = LocalDate.of(2020, 2, 29);
        Locale[] ls = {Locale.US, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN};
        String[] tfs = {"%tc", "%tF %tT", "%tD %tr", "%tR %tL %tN", "%tA %ta %tB %tb %th", "%tC %ty %tY %tj %tm %td %te", "%tH %tI %tk %tl %tM %tS %tp %Tp", "%tZ %tz %ts %tQ", "%TA %TB", "%-12tA|", "%12tB|"};
        for (Locale l : ls) {
            for (String t : tfs) {
                int n = t.split("%").length - 1;
                Object[] a1 = new Object[n]; Arrays.fill(a1, cal);
                Object[] a2 = new Object[n]; Arrays.fill(a2, zdt);
                f(l, t + " ~ " + t.replace("%", "%%"), a1);
                if (l == Locale.US) f(l, t, a2);
            }
        }
        f(Locale.US, "%tF %tA %tj", ld, ld, ld);
        f(Locale.US, "%tH", ld);
        f(Locale.US, "%tc", 0L);
        f(Locale.US, "%tc", date);
        f(Locale.US, "%tY %tB", LocalDateTime.of(1999, 1, 1, 0, 0), YearMonth.of(2000, 5));
        f(Locale.US, "%tz", Instant.EPOCH);
        f(Locale.US, "%tQ %<ts", Instant.ofEpochSecond(5, 7000000));
        f(Locale.US, "%tT", LocalTime.of(1, 2, 3));
        f(Locale.US, "%tT", "x");
        f(Locale.US, "%tq", cal);
        f(Locale.US, "%-tF", cal);
        f(Locale.US, "%#tF", cal);
        // numbers
        Object[] nums = {0, -0.0, 1234567.891, -1234567.891, 1e-5, 123456789012345L, new BigDecimal("-12345.6789"), new BigInteger("-123456789012345678901234567890"), 0.000123456, Double.NaN, Double.NEGATIVE_INFINITY, 1e100, (byte) -1, (short) -300, 255f};
        String[] nfs = {"%,d", "%,.2f", "%g", "%.3g", "%10.4e", "%a", "%x", "%o", "%(,.1f", "%+ d", "% ,d", "%-+12.3f|", "%012.2f", "%.0f", "%#.0f", "%#x", "%s", "%e", "%,g", "%.0e", "%h"};
        for (String nf : nfs) {
            StringBuilder sb = new StringBuilder(String.format("%-9s", nf));
            for (Locale l : new Locale[]{Locale.US, Locale.GERMANY, new Locale("ar", "EG"), new Locale("hi", "IN")}) {
                sb.append(l.getLanguage()).append(':');
                for (Object o : nums) {
                    try { sb.append(String.format(l, nf, o)); } catch (IllegalFormatException e) { sb.append('!').append(e.getClass().getSimpleName().charAt(0)); }
                    sb.append(' ');
                }
                if (l != Locale.US && !nf.contains(",")) break;
            }
            p(sb);
        }
        f(Locale.US, "%,.3f %,d", new BigDecimal("1234567.0005"), new BigInteger("-1000000"));
        f(Locale.US, "%.1f %.1f %.1f %.1f %.2f %.2f", 0.05, 0.15, 0.25, 0.35, 1.005, 2.675);
        f(Locale.US, "%.3f %.10f %.20f", 1e-10, 1.0 / 3, 0.1);
        f(Locale.US, "%g %g %g %g %g", 0.0001, 0.00001, 123456.0, 1234567.0, 99999.95);
        f(Locale.US, "%.17g %.1g %G", 0.1, 0.95, 1e-20);
        f(Locale.US, "%a %A %.2a %a", 1.0, -0.1, Math.PI, Double.MIN_VALUE);
        f(Locale.US, "%a", 1.5f);
        f(Locale.US, "%,x", 255);
        f(Locale.US, "%+s", "x");
        f(Locale.US, "%c %c %C %c", 'a', 0x1F600, 'b', (byte) 65);
        f(Locale.US, "%c", 0x110000);
        f(Locale.US, "%c", "str");
        f(Locale.US, "%b %B %b %.2b", null, "x", false, true);
        f(Locale.US, "%n%%|%5%|%-5%|");
        f(Locale.US, "%1$s %1$s %3$s", "a", "b", "c");
        f(Locale.US, "%3$s", "a");
        f(Locale.US, "%s %s", "only");
        f(Locale.US, "%-08d", 5);
        f(Locale.US, "%+-(d", 5);
        f(Locale.US, "%,e", 5.0);
        f(Locale.US, "%#b", true);
        f(Locale.US, "%10.3s|%-10.3S|", "abcdef", "abcdef");
        f(Locale.US, "%s %10s %-10s|", new Formattable() {
            public void formatTo(Formatter fm, int flags, int width, int precision) {
                fm.format("F[%d,%d,%d]", flags, width, precision);
            }
        }, new Formattable() {
            public void formatTo(Formatter fm, int flags, int width, int precision) {
                fm.format("G[%d,%d,%d]", flags, width, precision);
            }
        }, new Formattable() {
            public void formatTo(Formatter fm, int flags, int width, int precision) {
                fm.format("H[%d,%d,%d,%s]", flags, width, precision, fm.locale());
            }
        });
        Formatter fm = new Formatter(new StringBuilder(), Locale.FRANCE);
        fm.format("%,.2f", 1234.5).format(" %s", fm.locale());
        p(fm.toString() + " " + fm.out().getClass().getSimpleName());
        fm.close();
        try { fm.format("x"); } catch (FormatterClosedException e) { p("closed"); }
        // Objects / Optional / StringJoiner / String.join corner texts
        p(Objects.toString(null) + " " + Objects.toString(null, "dflt") + " " + Objects.hash() + " " + Objects.hash((Object) null) + " " + Objects.hash(1, "a") + " " + Objects.equals(null, null) + " " + Objects.deepEquals(new int[]{1}, new int[]{1}) + " " + Objects.compare("a", "b", Comparator.reverseOrder()) + " " + Objects.isNull(null) + Objects.nonNull(null));
        try { Objects.requireNonNull(null, "must not be null"); } catch (NullPointerException e) { p(e.getMessage()); }
        try { Objects.requireNonNull(null, () -> "supplied"); } catch (NullPointerException e) { p(e.getMessage()); }
        try { Objects.requireNonNull(null); } catch (NullPointerException e) { p(e.getMessage()); }
        p(Optional.empty() + " " + Optional.of("x") + " " + Optional.ofNullable(null).map(Object::toString).orElse("none") + " " + Optional.of(5).filter(i -> i > 9) + " " + Optional.of(Optional.of(1)) + " " + OptionalInt.of(3) + " " + OptionalDouble.empty() + " " + OptionalLong.of(-1) + " " + Optional.of("a").equals(Optional.of("a")) + " " + Optional.empty().hashCode() + " " + Optional.of("a").hashCode());
        try { Optional.empty().get(); } catch (NoSuchElementException e) { p(e.getMessage()); }
        try { OptionalInt.empty().getAsInt(); } catch (NoSuchElementException e) { p(e.getMessage()); }
        try { Optional.empty().orElseThrow(IllegalStateException::new); } catch (IllegalStateException e) { p("ISE " + e.getMessage()); }
        try { Optional.of(null); } catch (NullPointerException e) { p("NPE " + e.getMessage()); }
        StringJoiner sj = new StringJoiner(", ", "{", "}");
        p(sj + " " + sj.length());
        sj.setEmptyValue("EMPTY");
        p(sj + " " + sj.length());
        sj.add("a").add(null).add("");
        StringJoiner other = new StringJoiner("-", "<", ">").add("x").add("y");
        p(sj.merge(other) + " " + sj.length() + " " + new StringJoiner("/").merge(new StringJoiner(",")).toString().isEmpty() + " " + new StringJoiner("|").setEmptyValue("E").merge(new StringJoiner(",", "[", "]")));
        p(String.join("/", "a", null, "") + " " + String.join(",", new ArrayList<String>()) + "|" + String.join("-", Arrays.asList("x", "y")) + " " + String.join("", new StringBuilder("sb"), "s"));
    }
}
