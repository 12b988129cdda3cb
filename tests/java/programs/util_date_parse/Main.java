import java.text.DateFormat;
import java.util.Date;
import java.util.Locale;
import java.util.SimpleTimeZone;
import java.util.TimeZone;

// The old date syntax read by Date.parse and Date(String), instants from UTC fields, the locale
// form of a date, and zone names asked for in a locale.
@SuppressWarnings("deprecation")
public class Main {
    public static void main(String[] args) {
        TimeZone.setDefault(TimeZone.getTimeZone("America/New_York"));
        Locale.setDefault(Locale.US);
        String[] inputs = {
            "Sat, 12 Aug 1995 13:30:00 GMT", "Sat, 12 Aug 1995 13:30:00 GMT+0430", "12 Aug 1995 13:30:00", "8/12/1995",
            "8/12/95 1:30 PM", "8/12/95 12:30 AM", "8/12/95 12:30 PM", "8/12/95 13:30 PM", "8/12/95 PM", "Aug 12, 1995",
            "12 ma 1995", "12 ju 1995", "12 mar 1995", "12 j 1995", "12 s 1995", "1995-08-12", "1995/08/12",
            "12 Aug 95 (comment (nested)) 10:00", "12 Aug 1995 10:00 EST", "12 Aug 1995 10:00 PDT", "12 Aug 1995 10:00 -5",
            "12 Aug 1995 10:00 +130", "12 Aug 1995 10:00 utc-0800", "12:30", "Aug 1995", "12 Aug", "12 Aug 10", "12 Aug 45",
            "12 Aug 46", "12 Aug 1995 10:00:05:07", "12 Aug 1995 10:00 xyz", "12 Aug 1995 #", "", "Thurs, 3 Jan 2000",
            "3 Jan 2000 25:00", "31 Feb 2000", "12 Aug 1995 10", "12 Aug 1995 10:", "3 Jan 2000 10:00 GMT-5",
            "Jan 3 2000 10:00 GMT", "1 2 2000", "3 Jan 2000 10:20:30 AM", "3 Jan 2000 0:20 AM", "-3 Jan 2000",
            "3 Jan 2000 10:00 +", "3 Jan 2000 +5", "3 Jan 1969", "3 Jan 69", "3 Jan 70", "(unclosed 3 Jan 2000", "3 Jan 2000)",
            "3 jan 2000 10.00", "3 Jan, 2000", "2000 3 jan", "3\tJan\n2000", "1 Jan 1901", "3 Jan 2000 10:00 CST CDT",
            "Mon Jan 03 10:00:00 EST 2000", "Jan Feb 3 2000", "3 Jan 2000 10am", "3 Jan 2000 2001", "3/4/5/2000",
            "12 Aug 1995 10:00 MST", "12 Aug 1995 10:00 mdt", "Tu 3 Jan 2000", "3 Jan 2000 7:00 GMT+10", "3 Jan 2000 7:00 GMT-1030",
            "3 Jan 2000 \u00e9", "Sunday, 2 Apr 2000 02:30", "29 Oct 2000 01:30",
        };
        for (String s : inputs) {
            String shown = s.replace("\t", "\\t").replace("\n", "\\n");
            try {
                long t = Date.parse(s);
                Date d = new Date(s);
                System.out.println("'" + shown + "' -> " + t + " " + new Date(t).toGMTString() + (d.getTime() == t ? "" : " differs"));
            } catch (IllegalArgumentException e) {
                System.out.println("'" + shown + "' !! " + e.getClass().getName() + " " + e.getMessage());
            }
        }
        try {
            new Date((String) null);
        } catch (IllegalArgumentException e) {
            System.out.println("null !! IllegalArgumentException");
        }
        int[][] utc = {{95, 7, 12, 13, 30, 0}, {95, 13, 40, 25, 70, 70}, {100, 1, 29, 0, 0, 0}, {70, 0, 1, 0, 0, -1},
                       {69, 11, 31, 23, 59, 59}, {200, 0, 1, 0, 0, 0}};
        for (int[] u : utc) {
            long t = Date.UTC(u[0], u[1], u[2], u[3], u[4], u[5]);
            System.out.println("UTC " + java.util.Arrays.toString(u) + " -> " + t + " " + new Date(t).toGMTString());
        }

        // The locale form is the default locale's medium date and time.
        Date d = new Date(Date.UTC(113, 4, 6, 17, 8, 9));
        System.out.println("toLocaleString matches " + d.toLocaleString().equals(DateFormat.getDateTimeInstance().format(d)));
        Locale.setDefault(Locale.GERMANY);
        System.out.println("toLocaleString in Germany matches " + d.toLocaleString().equals(DateFormat.getDateTimeInstance().format(d)));

        TimeZone[] zones = {TimeZone.getTimeZone("America/New_York"), TimeZone.getTimeZone("GMT+05:30"),
                            new SimpleTimeZone(-3 * 3600000, "Custom"), TimeZone.getTimeZone("UTC")};
        for (TimeZone z : zones) {
            StringBuilder b = new StringBuilder(z.getID());
            for (boolean daylight : new boolean[] {false, true}) {
                b.append(' ').append(z.getDisplayName(daylight, TimeZone.SHORT, Locale.US))
                 .append(' ').append(z.getDisplayName(daylight, TimeZone.SHORT, Locale.FRANCE));
            }
            System.out.println(b);
        }
        try {
            TimeZone.getTimeZone("UTC").getDisplayName(false, TimeZone.SHORT, null);
        } catch (NullPointerException e) {
            System.out.println("null locale !! NullPointerException");
        }
        try {
            TimeZone.getTimeZone("UTC").getDisplayName(false, 2, Locale.US);
        } catch (IllegalArgumentException e) {
            System.out.println("style 2 !! " + e.getMessage());
        }
    }
}
