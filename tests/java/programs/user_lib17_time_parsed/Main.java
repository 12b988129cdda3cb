import java.text.ParsePosition;
import java.time.chrono.JapaneseChronology;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalQueries;

// Unresolved parse results keep only what the text held: no chronology unless the text named one
// (not the formatter's override or ISO), no zone but the text's; resolving adds the effective ones.
public class Main {
    // The text of a result with its fields sorted (their order in the text follows hash codes).
    static String text(TemporalAccessor t) {
        String s = t.toString();
        int end = s.indexOf('}');
        String[] fields = s.substring(1, end).split(", ");
        java.util.Arrays.sort(fields);
        return java.util.Arrays.toString(fields) + s.substring(end + 1);
    }

    static void show(String what, DateTimeFormatter f, String text) {
        TemporalAccessor t = f.parseUnresolved(text, new ParsePosition(0));
        System.out.println(what + ": " + text(t) + ", chronology " + t.query(TemporalQueries.chronology()) + ", zone "
                + t.query(TemporalQueries.zoneId()));
    }

    public static void main(String[] args) {
        String[][] cases = {
            {"yyyy-MM-dd", "2024-02-29"}, {"HH:mm", "10:15"}, {"yyyy-MM-dd VV", "2024-02-29 Europe/Paris"},
            {"GGGG yyyy", "Anno Domini 2024"}};
        for (String[] c : cases) {
            show(c[0], DateTimeFormatter.ofPattern(c[0]), c[1]);
        }
        DateTimeFormatter japanese = DateTimeFormatter.ofPattern("yyyy-MM-dd").withChronology(JapaneseChronology.INSTANCE);
        show("override", japanese, "0020-01-02");
        show("zone override", DateTimeFormatter.ISO_LOCAL_DATE.withZone(java.time.ZoneOffset.UTC), "2024-02-29");
        show("named", new DateTimeFormatterBuilder().appendChronologyId().appendLiteral(' ').appendPattern("yyyy-MM-dd")
                .toFormatter(), "ThaiBuddhist 2567-01-05");
        System.out.println("resolved: " + japanese.parse("0020-01-02").query(TemporalQueries.chronology()) + "; "
                + DateTimeFormatter.ISO_LOCAL_DATE.parse("2024-02-29") + "; "
                + DateTimeFormatter.ISO_LOCAL_DATE.withZone(java.time.ZoneOffset.UTC).parse("2024-02-29"));
    }
}
