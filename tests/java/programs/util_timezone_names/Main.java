import java.text.DateFormatSymbols;
import java.text.SimpleDateFormat;
import java.time.Instant;
import java.time.ZoneId;
import java.time.format.DateTimeFormatter;
import java.util.Calendar;
import java.util.Date;
import java.util.Locale;
import java.util.SimpleTimeZone;
import java.util.TimeZone;

/** Time zone names: TimeZone's display names, and the same names in %tZ, %tc, SimpleDateFormat and Date. */
public class Main {
    static final long WINTER = 1700000000000L;   // 2023-11-14T22:13:20Z
    static final long SUMMER = 1690000000000L;   // 2023-07-22T04:26:40Z

    public static void main(String[] args) {
        String[] ids = {"UTC", "Etc/UTC", "GMT", "Europe/Paris", "Europe/London", "America/Los_Angeles",
            "America/New_York", "Asia/Kolkata", "Asia/Tokyo", "Australia/Sydney", "America/Halifax", "PST", "ECT",
            "EST", "MET", "GMT+05:30", "GMT-08:00", "No/Such_Zone"};
        for (String id : ids) {
            TimeZone tz = TimeZone.getTimeZone(id);
            System.out.println(id + " -> " + tz.getID() + ": " + tz.getDisplayName() + " | "
                + tz.getDisplayName(true, TimeZone.LONG) + " | " + tz.getDisplayName(false, TimeZone.SHORT) + " | "
                + tz.getDisplayName(true, TimeZone.SHORT, Locale.US) + " | " + tz.getDisplayName(Locale.ENGLISH));
            shown(tz);
        }
        // zones built by hand: a known id is named by it, another by its offset
        TimeZone[] own = {new SimpleTimeZone(-8 * 3600000, "PST"), new SimpleTimeZone(3600000, "Mine"),
            new SimpleTimeZone(-3 * 3600000 - 1800000, "Mine2", Calendar.MARCH, 8, -Calendar.SUNDAY, 7200000,
                Calendar.NOVEMBER, 1, -Calendar.SUNDAY, 7200000)};
        for (TimeZone tz : own) {
            System.out.println(tz.getID() + ": " + tz.getDisplayName(false, TimeZone.LONG, Locale.US) + " | "
                + tz.getDisplayName(true, TimeZone.LONG, Locale.US) + " | " + tz.getDisplayName(false, TimeZone.SHORT, Locale.US)
                + " | " + tz.getDisplayName(true, TimeZone.SHORT, Locale.US));
            shown(tz);
        }
        TimeZone utc = TimeZone.getTimeZone("UTC");
        for (int style : new int[] {-1, 2}) {
            try {
                utc.getDisplayName(false, style, Locale.US);
            } catch (IllegalArgumentException e) {
                System.out.println("style " + style + ": " + e);
            }
        }
        try {
            utc.getDisplayName(false, TimeZone.SHORT, null);
        } catch (NullPointerException e) {
            System.out.println("null locale: NullPointerException");
        }

        // the default zone: %tc, %tZ and Date.toString name it as TimeZone does, in 1938 too (when
        // the zone files have other abbreviations)
        for (String id : new String[] {"Etc/UTC", "UTC", "Europe/Berlin", "Asia/Kolkata", "America/Sao_Paulo"}) {
            TimeZone.setDefault(TimeZone.getTimeZone(id));
            for (long t : new long[] {-1000000000000L, WINTER}) {
                Date d = new Date(t);
                System.out.println("default " + id + ": " + String.format(Locale.US, "%tc", d) + " | "
                    + String.format(Locale.US, "%tZ", d) + " | " + d);
            }
        }

        // zone strings set on the symbols win over the zone's own names; an id without a row is an offset
        DateFormatSymbols symbols = new DateFormatSymbols(Locale.US);
        symbols.setZoneStrings(new String[][] {{"Europe/Paris", "Paris Time", "PAR", "Paris Summer", "PARS"}});
        SimpleDateFormat custom = new SimpleDateFormat("z zzzz", symbols);
        for (String id : new String[] {"Europe/Paris", "America/Los_Angeles"}) {
            custom.setTimeZone(TimeZone.getTimeZone(id));
            System.out.println("custom symbols " + id + ": " + custom.format(new Date(WINTER)) + " / "
                + custom.format(new Date(SUMMER)));
        }
        String[][] zoneStrings = new DateFormatSymbols(Locale.US).getZoneStrings();
        boolean found = false;
        for (String[] row : zoneStrings) {
            if (row[0].equals("America/Los_Angeles")) {
                found = true;
                System.out.println("zone strings row: " + row[0] + "," + row[1] + "," + row[2] + "," + row[3] + ","
                    + row[4]);
            }
        }
        System.out.println("zone strings have Los Angeles: " + found);

        // java.time's zone texts agree
        DateTimeFormatter f = DateTimeFormatter.ofPattern("z zzzz", Locale.US);
        for (String id : new String[] {"UTC", "Europe/Paris", "America/Los_Angeles", "Asia/Kolkata"}) {
            ZoneId zone = ZoneId.of(id);
            System.out.println("java.time " + id + ": " + f.format(Instant.ofEpochMilli(WINTER).atZone(zone)) + " / "
                + f.format(Instant.ofEpochMilli(SUMMER).atZone(zone)));
        }
    }

    static void shown(TimeZone tz) {
        StringBuilder sb = new StringBuilder("  ");
        for (long t : new long[] {WINTER, SUMMER}) {
            Calendar c = Calendar.getInstance(tz, Locale.US);
            c.setTimeInMillis(t);
            SimpleDateFormat sdf = new SimpleDateFormat("z zzzz", Locale.US);
            sdf.setTimeZone(tz);
            sb.append(String.format(Locale.US, "%tc [%tZ] ", c, c)).append(sdf.format(new Date(t))).append("; ");
        }
        System.out.println(sb);
    }
}
