import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.OffsetDateTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

// Formatter date/time conversions over every argument kind and a few locales, and the locale-aware
// case conversions of String.
public class Main {
    static final String CONVERSIONS = "HIklMSLNpzZsQBbhAaCYyjmdeRTrDFc";

    public static void main(String[] args) {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        long millis = 1615093449045L; // 2021-03-07T05:04:09.045Z
        GregorianCalendar newYork = new GregorianCalendar(TimeZone.getTimeZone("America/New_York"));
        newYork.setTimeInMillis(1593864000123L); // 2020-07-04T08:00:00.123-04:00
        Object[] values = {
            millis, new Date(millis), newYork,
            ZonedDateTime.of(2019, 12, 31, 23, 7, 5, 123456789, ZoneId.of("America/New_York")),
            OffsetDateTime.of(2001, 2, 3, 14, 5, 6, 0, ZoneOffset.ofHoursMinutes(5, 30)),
        };
        for (Locale locale : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRANCE, new Locale("ru")}) {
            for (Object value : values) {
                StringBuilder line = new StringBuilder("t " + locale + " " + value.getClass().getSimpleName());
                for (char c : CONVERSIONS.toCharArray()) {
                    line.append(" |").append(c).append('=').append(String.format(locale, "%t" + c, value));
                }
                System.out.println(line);
            }
        }
        System.out.println("upper " + String.format(Locale.US, "%Tc|%TB|%Tp|%Tr", millis, millis, millis, millis));
        System.out.println("width " + String.format(Locale.US, "[%12tF][%-8tR][%1$tY-%<tm][%3$s]", millis, millis, "x"));
        System.out.println("null " + String.format("%tH %Tc", null, null));
        LocalDateTime local = LocalDateTime.of(2022, 8, 9, 10, 11, 12);
        System.out.println("local " + String.format(Locale.US, "%tF %<tT %<tp %<tB %<tA %<tj %<tL %<tN", local));
        Object[][] errors = {
            {"%tH", "text"}, {"%tq", millis}, {"%t", millis}, {"%tH", LocalDate.of(2020, 1, 2)},
            {"%tZ", local}, {"%tz", local}, {"%ts", local}, {"%tB", 1.5},
        };
        for (Object[] e : errors) {
            try {
                System.out.println("error " + e[0] + " -> " + String.format(Locale.US, (String) e[0], e[1]));
            } catch (RuntimeException ex) {
                System.out.println("error " + e[0] + " -> " + ex.getClass().getName() + ": " + ex.getMessage());
            }
        }
        java.util.Formatter f = new java.util.Formatter(Locale.GERMANY);
        f.format("%tB", millis).format(Locale.FRANCE, " %tB", millis).format(" %tA", millis);
        System.out.println("formatter " + f + " " + f.locale());
        Calendar bc = new GregorianCalendar(TimeZone.getTimeZone("UTC"));
        bc.setTimeInMillis(-1000L);
        System.out.println("epoch edge " + String.format("%tF %<tT %<ts %<tQ", bc));

        String[] texts = {"TITLE", "title", "\u0130stanbul", "Diyarbak\u0131r", "I\u0307i", "Stra\u00dfe",
                          "\u03a3\u039f\u03a6\u039f\u03a3 \u039f\u0394\u039f\u03a3", "A\u03a3 \u03a3", "\ufb03 \u0149 \u01f0",
                          "MiXeD 123"};
        Locale[] locales = {Locale.ROOT, Locale.ENGLISH, new Locale("tr", "TR"), new Locale("az")};
        for (String t : texts) {
            StringBuilder line = new StringBuilder("case " + t);
            for (Locale locale : locales) {
                line.append(" | ").append(locale).append(' ').append(t.toLowerCase(locale)).append(' ')
                    .append(t.toUpperCase(locale));
            }
            System.out.println(line);
        }
    }
}
