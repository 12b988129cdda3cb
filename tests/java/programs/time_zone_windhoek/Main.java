import java.time.Instant;
import java.time.ZoneId;
import java.time.zone.ZoneOffsetTransition;
import java.time.zone.ZoneRules;
import java.util.Date;
import java.util.TimeZone;

// Namibia's winter time was marked as a negative daylight saving from 1994 to 2017; before and
// after it the zone keeps standard time of +02:00 (the installed JDK reports +01:00 with daylight
// time for both, so this program has its own expected output).
public class Main {
    public static void main(String[] args) {
        ZoneRules rules = ZoneId.of("Africa/Windhoek").getRules();
        String[] instants = {"1993-07-15T12:00:00Z", "1994-01-15T12:00:00Z", "2017-12-15T12:00:00Z",
            "2024-07-15T12:00:00Z"};
        for (String text : instants) {
            Instant at = Instant.parse(text);
            System.out.println(text + ": " + rules.getOffset(at) + " std " + rules.getStandardOffset(at) + " dst "
                    + rules.isDaylightSavings(at) + " saving " + rules.getDaylightSavings(at));
        }
        ZoneOffsetTransition first = rules.nextTransition(Instant.parse("1994-01-01T00:00:00Z"));
        System.out.println("1994 change: " + first + " std after " + rules.getStandardOffset(first.getInstant()));
        System.out.println("last change: " + rules.previousTransition(Instant.parse("2024-01-01T00:00:00Z"))
                + " rules " + rules.getTransitionRules());
        TimeZone tz = TimeZone.getTimeZone("Africa/Windhoek");
        System.out.println("time zone: " + tz.getRawOffset() + " savings " + tz.getDSTSavings() + " uses "
                + tz.useDaylightTime() + " in dst " + tz.inDaylightTime(Date.from(Instant.parse("2024-07-15T12:00:00Z")))
                + " " + tz.inDaylightTime(Date.from(Instant.parse("2024-01-15T12:00:00Z"))));
    }
}
