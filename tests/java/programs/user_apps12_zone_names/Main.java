import java.text.DateFormatSymbols;
import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.time.LocalDateTime;
import java.time.ZoneId;
import java.time.ZonedDateTime;
import java.time.format.DateTimeFormatter;
import java.time.format.TextStyle;
import java.util.Date;
import java.util.Locale;
import java.util.TimeZone;

// A meeting planner that shows each participant's zone in their own language: the long and short
// names of zones in Spanish, Portuguese (Brazil and Portugal), Swedish and Japanese, through
// TimeZone, SimpleDateFormat and java.time, and parsing the long names back.
public class Main {
    static final String[] ZONES = {
        "UTC", "GMT", "America/New_York", "America/Chicago", "America/Denver", "America/Los_Angeles",
        "America/Anchorage", "Pacific/Honolulu", "America/Sao_Paulo", "America/Halifax", "America/St_Johns",
        "America/Argentina/Buenos_Aires", "Europe/London", "Europe/Dublin", "Europe/Lisbon", "Europe/Paris",
        "Europe/Madrid", "Europe/Stockholm", "MET", "Europe/Athens", "Europe/Moscow", "Asia/Jerusalem",
        "Asia/Dubai", "Asia/Karachi", "Asia/Bangkok", "Asia/Kolkata", "Asia/Shanghai", "Asia/Hong_Kong",
        "Asia/Singapore", "Asia/Tokyo", "Asia/Seoul", "Australia/Sydney", "Australia/Melbourne",
        "Australia/Brisbane", "Australia/Perth", "Australia/Adelaide", "Australia/Lord_Howe",
        "Pacific/Auckland", "Africa/Johannesburg",
    };
    static final Locale[] LOCALES = {
        new Locale("es"), new Locale("es", "ES"), new Locale("pt", "BR"), new Locale("pt", "PT"),
        new Locale("sv", "SE"), Locale.JAPAN,
    };

    public static void main(String[] args) throws Exception {
        for (Locale l : LOCALES) {
            System.out.println("== " + l);
            for (String id : ZONES) {
                TimeZone z = TimeZone.getTimeZone(id);
                System.out.println(id + ": " + z.getDisplayName(false, TimeZone.LONG, l) + " / "
                                   + z.getDisplayName(true, TimeZone.LONG, l) + " / "
                                   + z.getDisplayName(false, TimeZone.SHORT, l) + " / "
                                   + z.getDisplayName(true, TimeZone.SHORT, l) + " / "
                                   + ZoneId.of(id).getDisplayName(TextStyle.FULL, l));
            }
        }
        formatted();
        parsed();
        symbols();
    }

    // A winter and a summer instant in several zones, formatted with zzzz and z.
    static void formatted() {
        long[] instants = {1389528000000L, 1405166400000L};   // 2014-01-12 and 2014-07-12, 12:00 UTC
        String[] ids = {"Europe/Madrid", "America/Sao_Paulo", "Europe/Stockholm", "Asia/Tokyo", "America/New_York",
                        "Australia/Sydney"};
        for (Locale l : LOCALES) {
            SimpleDateFormat f = new SimpleDateFormat("yyyy-MM-dd HH:mm zzzz (z)", l);
            DateTimeFormatter jt = DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm zzzz (z)", l);
            for (String id : ids) {
                f.setTimeZone(TimeZone.getTimeZone(id));
                for (long t : instants) {
                    ZonedDateTime zdt = ZonedDateTime.ofInstant(new Date(t).toInstant(), ZoneId.of(id));
                    System.out.println(l + " " + f.format(new Date(t)) + " | " + jt.format(zdt));
                }
            }
        }
    }

    // The long names read back, each to the zone and instant it names.
    static void parsed() throws Exception {
        String[][] cases = {
            {"es", "2014-07-01 12:00 Hora de verano de Europa Central"},
            {"es", "2014-01-01 12:00 Hora est\u00e1ndar del Pac\u00edfico"},
            {"pt_BR", "2014-01-01 12:00 Fuso hor\u00e1rio da Europa Central"},
            {"pt_BR", "2014-07-01 12:00 Fuso hor\u00e1rio padr\u00e3o do Jap\u00e3o"},
            {"sv", "2014-07-01 12:00 Centraleuropeisk sommartid"},
            {"sv", "2014-01-01 12:00 Eastern, normaltid"},
            {"ja", "2014-07-01 12:00 \u65e5\u672c\u6a19\u6e96\u6642"},
            {"ja", "2014-07-01 12:00 \u592a\u5e73\u6d0b\u590f\u6642\u9593"},
        };
        for (String[] c : cases) {
            String[] tag = c[0].split("_");
            Locale l = tag.length == 1 ? new Locale(tag[0]) : new Locale(tag[0], tag[1]);
            SimpleDateFormat f = new SimpleDateFormat("yyyy-MM-dd HH:mm zzzz", l);
            f.setTimeZone(TimeZone.getTimeZone("UTC"));
            ParsePosition pos = new ParsePosition(0);
            Date d = f.parse(c[1], pos);
            System.out.println(c[0] + " parse: " + (d == null ? "error at " + pos.getErrorIndex() : d.getTime() / 1000)
                               + " zone " + f.getTimeZone().getID());
            DateTimeFormatter jt = DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm zzzz", l);
            ZonedDateTime zdt = ZonedDateTime.parse(c[1], jt);
            System.out.println(c[0] + " java.time: " + zdt.toEpochSecond() + " " + zdt.getOffset());
        }
    }

    static void symbols() {
        for (Locale l : LOCALES) {
            String[][] rows = DateFormatSymbols.getInstance(l).getZoneStrings();
            for (String[] row : rows) {
                if (row[0].equals("Europe/Paris") || row[0].equals("Asia/Tokyo")) {
                    System.out.println(l + " " + String.join(" | ", java.util.Arrays.copyOf(row, 5)));
                }
            }
        }
    }
}
