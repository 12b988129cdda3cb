import java.text.SimpleDateFormat;
import java.time.Instant;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeParseException;
import java.time.temporal.ChronoUnit;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

// An archive of dated records, from old registers to far-future placeholders: legacy zones before
// 1900 (where they use their raw offset, not the local mean time), the calendar's fields and times
// of such dates, and instants up to the ends of their range printed and read back.
public class Main {
    static final String[] ZONES = {"America/New_York", "Europe/Berlin", "Asia/Kolkata", "Australia/Sydney", "UTC"};

    public static void main(String[] args) throws Exception {
        long[] times = {Long.MIN_VALUE / 1000, -100000000000000L, -5000000000000L, -2717668800000L, -2208988800001L,
            -2208988800000L, -2208988000000L, -2000000000000L, -1633280000000L, 0L, 4102444800000L};
        for (String id : ZONES) {
            TimeZone tz = TimeZone.getTimeZone(id);
            StringBuilder sb = new StringBuilder(String.format("%-17s raw %9d:", id, tz.getRawOffset()));
            for (long t : times) {
                sb.append(' ').append(tz.getOffset(t)).append(tz.inDaylightTime(new Date(t)) ? "d" : "");
            }
            System.out.println(sb);
            GregorianCalendar c = new GregorianCalendar(tz, Locale.US);
            for (int year : new int[] {1492, 1850, 1899, 1900, 1920}) {
                c.clear();
                c.set(year, Calendar.JUNE, 1, 12, 0);
                long millis = c.getTimeInMillis();
                System.out.printf("  %d-06-01 12:00 -> %d zone %d dst %d offset %d; back: %s%n", year, millis,
                        c.get(Calendar.ZONE_OFFSET), c.get(Calendar.DST_OFFSET),
                        tz.getOffset(GregorianCalendar.AD, year, Calendar.JUNE, 1, Calendar.SUNDAY, 43200000),
                        fields(millis, tz));
            }
        }
        SimpleDateFormat register = new SimpleDateFormat("EEE d MMM yyyy G HH:mm:ss zzz", Locale.US);
        for (String id : ZONES) {
            TimeZone.setDefault(TimeZone.getTimeZone(id));
            register.setTimeZone(TimeZone.getTimeZone(id));
            System.out.println(id + ": " + new Date(-2500000000000L) + " | " + new Date(-100000000000000L) + " | "
                    + register.format(new Date(-5000000000000L)) + " | " + register.parse("Sat 1 Jun 1850 AD 12:00:00 GMT").getTime()
                    + " | " + register.parse("Sat 1 Jun 1850 AD 12:00:00 " + register.getTimeZone().getDisplayName(false, TimeZone.SHORT, Locale.US)).getTime());
        }

        Instant[] instants = {Instant.MAX, Instant.MIN, Instant.MAX.minus(366, ChronoUnit.DAYS), Instant.MIN.plusSeconds(86399),
            Instant.ofEpochSecond(31556889832780799L), Instant.ofEpochSecond(31556889832780800L, 120000000),
            Instant.ofEpochSecond(-31557014135596800L), Instant.ofEpochSecond(-31557014135596801L, 5), Instant.ofEpochSecond(253402300800L)};
        for (Instant i : instants) {
            String text = i.toString();
            String back;
            try {
                back = Instant.parse(text).equals(i) ? "same" : "differs: " + Instant.parse(text).getEpochSecond();
            } catch (DateTimeParseException e) {
                back = "parse error: " + e.getMessage();
            }
            System.out.println(text + " " + DateTimeFormatter.ISO_INSTANT.format(i) + " " + i.getEpochSecond() + " " + back);
        }
        for (String text : new String[] {"+1000000000-12-31T23:59:59.999999999Z", "-1000000000-01-01T00:00:00Z",
            "+1000000001-01-01T00:00:00Z", "-1000000000-12-31T23:59:59Z"}) {
            try {
                System.out.println(text + " -> " + Instant.parse(text).getEpochSecond());
            } catch (RuntimeException e) {
                System.out.println(text + " -> " + e.getClass().getSimpleName());
            }
        }
    }

    static String fields(long millis, TimeZone tz) {
        GregorianCalendar c = new GregorianCalendar(tz, Locale.US);
        c.setTimeInMillis(millis);
        return String.format("%d-%02d-%02d %02d:%02d:%02d %s", c.get(Calendar.YEAR), c.get(Calendar.MONTH) + 1,
                c.get(Calendar.DAY_OF_MONTH), c.get(Calendar.HOUR_OF_DAY), c.get(Calendar.MINUTE), c.get(Calendar.SECOND),
                c.get(Calendar.ERA) == GregorianCalendar.AD ? "AD" : "BC");
    }
}
