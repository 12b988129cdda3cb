import java.time.Duration;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.OffsetDateTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.temporal.ChronoUnit;
import java.time.zone.ZoneOffsetTransition;
import java.time.zone.ZoneOffsetTransitionRule;
import java.time.zone.ZoneRules;
import java.util.Date;
import java.util.TimeZone;

// Zoned times across the daylight-saving gaps and overlaps of three zones, the transitions of a
// zone with a long history, offsets and zone ids.
public class Main {
    static void line(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    static void attempt(String label, Runnable action) {
        try {
            action.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException ex) {
            System.out.println(label + ": " + ex.getClass().getName() + ": " + ex.getMessage());
        }
    }

    public static void main(String[] args) {
        // zone, a local time in its spring gap, one in its autumn overlap
        String[][] cases = {
            {"America/New_York", "2024-03-10T02:30", "2024-11-03T01:30"},
            {"Europe/Berlin", "2024-03-31T02:30", "2024-10-27T02:30"},
            {"Australia/Lord_Howe", "2024-10-06T02:15", "2024-04-07T01:45"},
        };
        for (String[] c : cases) {
            ZoneId zone = ZoneId.of(c[0]);
            ZoneRules rules = zone.getRules();
            LocalDateTime gap = LocalDateTime.parse(c[1]);
            LocalDateTime overlap = LocalDateTime.parse(c[2]);
            ZonedDateTime inGap = ZonedDateTime.of(gap, zone);
            ZonedDateTime inOverlap = ZonedDateTime.of(overlap, zone);
            line(c[0] + " gap", inGap + " valid " + rules.getValidOffsets(gap) + " transition " + rules.getTransition(gap));
            line(c[0] + " overlap", inOverlap + " later " + inOverlap.withLaterOffsetAtOverlap() + " earlier "
                    + inOverlap.withLaterOffsetAtOverlap().withEarlierOffsetAtOverlap() + " valid " + rules.getValidOffsets(overlap));
            line(c[0] + " overlap transition", rules.getTransition(overlap));
            ZonedDateTime before = inGap.minusHours(2);
            line(c[0] + " hours across gap", before + " +1h " + before.plusHours(1) + " +2h " + before.plusHours(2)
                    + " +3h " + before.plusHours(3));
            line(c[0] + " day across gap", before.plusDays(1) + " " + before.plus(Duration.ofDays(1)) + " "
                    + ChronoUnit.HOURS.between(before, before.plusDays(1)) + "h");
            ZonedDateTime beforeOverlap = inOverlap.minusHours(2);
            line(c[0] + " hours across overlap", beforeOverlap.plusHours(1) + " " + beforeOverlap.plusHours(2) + " "
                    + beforeOverlap.plusHours(3) + " " + beforeOverlap.plusMinutes(150));
            line(c[0] + " start of gap day", gap.toLocalDate().atStartOfDay(zone));
            Instant probe = inGap.toInstant().minusSeconds(86400 * 40);
            line(c[0] + " probe", rules.getOffset(probe) + " std " + rules.getStandardOffset(probe) + " dst "
                    + rules.isDaylightSavings(probe) + " saving " + rules.getDaylightSavings(probe));
            ZoneOffsetTransition next = rules.nextTransition(probe);
            ZoneOffsetTransition prev = rules.previousTransition(probe);
            line(c[0] + " next", next + " " + next.getInstant() + " " + next.getDuration() + " gap " + next.isGap());
            line(c[0] + " previous", prev + " " + prev.getDateTimeAfter() + " overlap " + prev.isOverlap());
            line(c[0] + " same instant", inGap.withZoneSameInstant(ZoneId.of("UTC")) + " "
                    + inGap.withZoneSameLocal(ZoneOffset.ofHours(3)) + " " + inGap.toOffsetDateTime());
            line(c[0] + " future", ZonedDateTime.of(LocalDateTime.of(2075, 7, 1, 12, 0), zone) + " "
                    + ZonedDateTime.of(LocalDateTime.of(2075, 1, 1, 12, 0), zone) + " "
                    + rules.nextTransition(Instant.parse("2075-01-01T00:00:00Z")));
        }
        attempt("ofStrict in gap", () -> ZonedDateTime.ofStrict(LocalDateTime.of(2024, 3, 31, 2, 30),
                ZoneOffset.ofHours(1), ZoneId.of("Europe/Berlin")));
        attempt("ofStrict wrong offset", () -> ZonedDateTime.ofStrict(LocalDateTime.of(2024, 6, 1, 12, 0),
                ZoneOffset.ofHours(1), ZoneId.of("Europe/Berlin")));

        // a zone with a long history: every transition of Europe/London from 1916 to 1947 (with
        // its double summer time), and the New York offsets each 1 January and 1 July since 1900
        ZoneRules london = ZoneId.of("Europe/London").getRules();
        ZoneOffsetTransition t = london.nextTransition(Instant.parse("1916-01-01T00:00:00Z"));
        while (t != null && t.getInstant().isBefore(Instant.parse("1948-01-01T00:00:00Z"))) {
            line("London", t + " std " + london.getStandardOffset(t.getInstant()) + " dst "
                    + london.isDaylightSavings(t.getInstant()));
            t = london.nextTransition(t.getInstant());
        }
        line("London 1900", london.getOffset(Instant.parse("1900-06-01T00:00:00Z")));
        ZoneRules newYork = ZoneId.of("America/New_York").getRules();
        StringBuilder offsets = new StringBuilder();
        for (int year = 1900; year <= 2030; year += 5) {
            offsets.append(year).append(' ').append(newYork.getOffset(LocalDateTime.of(year, 1, 1, 12, 0))).append('/')
                    .append(newYork.getOffset(LocalDateTime.of(year, 7, 1, 12, 0))).append(' ');
        }
        line("New York", offsets);
        line("New York LMT", newYork.getOffset(Instant.parse("1850-01-01T00:00:00Z")));
        ZoneOffsetTransition back = newYork.previousTransition(Instant.parse("2024-03-10T07:00:00Z"));
        line("previous at a transition", back + " " + newYork.previousTransition(Instant.parse("2024-03-10T07:00:00.5Z")));

        // zones whose winter time is marked in the zone files as a negative daylight saving: the
        // standard offset, daylight flag and saving at instants of each side of their changes
        String[][] negative = {
            {"Europe/Dublin", "1960-01-15T12:00:00Z", "1969-01-15T12:00:00Z", "1972-01-15T12:00:00Z",
                "1972-07-15T12:00:00Z", "2024-01-15T12:00:00Z", "2024-07-15T12:00:00Z", "2080-01-15T12:00:00Z",
                "2080-07-15T12:00:00Z"},
            {"Europe/Prague", "1946-11-15T12:00:00Z", "1947-01-15T12:00:00Z", "1947-03-15T12:00:00Z",
                "1947-07-15T12:00:00Z", "2024-07-15T12:00:00Z"},
            {"Africa/Windhoek", "1994-05-15T12:00:00Z", "1995-01-15T12:00:00Z", "1995-07-15T12:00:00Z",
                "2016-12-15T12:00:00Z"},
            {"Africa/Casablanca", "2017-07-15T12:00:00Z", "2018-12-15T12:00:00Z", "2019-05-20T12:00:00Z",
                "2019-08-15T12:00:00Z", "2024-03-20T12:00:00Z", "2024-08-15T12:00:00Z"},
        };
        for (String[] c : negative) {
            ZoneRules rules = ZoneId.of(c[0]).getRules();
            TimeZone tz = TimeZone.getTimeZone(c[0]);
            for (int i = 1; i < c.length; i++) {
                Instant at = Instant.parse(c[i]);
                Date date = Date.from(at);
                ZoneOffsetTransition next = rules.nextTransition(at);
                line(c[0] + " " + c[i], rules.getOffset(at) + " std " + rules.getStandardOffset(at) + " dst "
                        + rules.isDaylightSavings(at) + " saving " + rules.getDaylightSavings(at) + " | tz "
                        + tz.getOffset(date.getTime()) + " in dst " + tz.inDaylightTime(date) + " | next "
                        + (next == null ? null : next.getInstant() + " " + next.getOffsetBefore() + " -> "
                        + next.getOffsetAfter() + " std " + rules.getStandardOffset(next.getInstant())));
            }
            StringBuilder yearly = new StringBuilder();
            for (ZoneOffsetTransitionRule rule : rules.getTransitionRules()) {
                ZoneOffsetTransition yearTransition = rule.createTransition(2030);
                yearly.append(yearTransition.getInstant()).append(" ").append(yearTransition.getOffsetBefore()).append(" -> ")
                        .append(yearTransition.getOffsetAfter()).append(" std ").append(rule.getStandardOffset())
                        .append(' ').append(rule.getMonth()).append(' ').append(rule.getDayOfMonthIndicator()).append("; ");
            }
            line(c[0] + " yearly rules", yearly);
        }
        for (String id : new String[] {"Europe/Dublin", "Europe/Prague"}) {
            TimeZone tz = TimeZone.getTimeZone(id);
            line(id + " time zone", tz.getRawOffset() + " savings " + tz.getDSTSavings() + " uses " + tz.useDaylightTime()
                    + " names " + tz.getDisplayName(false, TimeZone.SHORT) + " " + tz.getDisplayName(true, TimeZone.SHORT)
                    + " in dst " + tz.inDaylightTime(Date.from(Instant.parse("2024-07-15T12:00:00Z")))
                    + " " + tz.inDaylightTime(Date.from(Instant.parse("2024-01-15T12:00:00Z"))));
        }

        // offsets and ids
        String[] offsetIds = {"Z", "+1", "+01", "-0130", "+01:30", "+013045", "-01:30:45", "+18:00", "+19", "+1:30", "01:00", "+01:60"};
        for (String id : offsetIds) {
            attempt("offset " + id, () -> System.out.print(ZoneOffset.of(id) + " " + ZoneOffset.of(id).getTotalSeconds() + " | "));
        }
        String[] zoneIds = {"UTC", "GMT", "UT", "UTC+01:00", "GMT-5", "Europe/Paris", "Mars/Olympus", "Europe/../etc/passwd",
            "!bad", "Z", "PST", "America/Argentina/Buenos_Aires"};
        for (String id : zoneIds) {
            attempt("zone " + id, () -> {
                ZoneId zone = ZoneId.of(id, ZoneId.SHORT_IDS);
                System.out.print(zone + " " + zone.getClass().getSimpleName().replace("ZoneRegion", "region")
                        + " normalized " + zone.normalized() + " | ");
            });
        }
        line("offset order", ZoneOffset.ofHours(2).compareTo(ZoneOffset.ofHours(-2)) + " " + ZoneOffset.UTC.getRules());
        line("fixed rules", ZoneOffset.ofHoursMinutes(5, 30).getRules().isFixedOffset() + " "
                + ZoneOffset.ofHoursMinutes(5, 30).getRules().nextTransition(Instant.EPOCH));
        line("available", ZoneId.getAvailableZoneIds().contains("Europe/Berlin") + " "
                + ZoneId.getAvailableZoneIds().contains("posix/Europe/Berlin"));

        // offset date-times
        OffsetDateTime odt = OffsetDateTime.of(2024, 2, 29, 23, 30, 0, 0, ZoneOffset.ofHours(-5));
        line("offset date-time", odt + " " + odt.withOffsetSameInstant(ZoneOffset.ofHours(9)) + " " + odt.toInstant()
                + " " + odt.plusHours(1) + " " + odt.atZoneSameInstant(ZoneId.of("Europe/Berlin")));
        line("compare instants", odt.isEqual(odt.withOffsetSameInstant(ZoneOffset.UTC)) + " "
                + odt.compareTo(odt.withOffsetSameInstant(ZoneOffset.UTC)) + " "
                + odt.equals(odt.withOffsetSameInstant(ZoneOffset.UTC)));
        line("epoch days in zones", LocalDate.ofEpochDay(19782).atStartOfDay(ZoneId.of("Asia/Kolkata")) + " "
                + Instant.ofEpochSecond(1709251200L).atZone(ZoneId.of("Pacific/Auckland")));
    }
}
