import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.util.function.Supplier;

/** Week definitions and Julian day fields: values around year ends, ranges, adjusting and resolving. */
public class Main {
    static void show(String label, Supplier<Object> s) {
        String out;
        try {
            out = String.valueOf(s.get());
        } catch (RuntimeException e) {
            out = e.getClass().getSimpleName() + ": " + e.getMessage();
        }
        System.out.println(label + " -> " + out);
    }

    public static void main(String[] args) {
        WeekFields[] defs = {WeekFields.ISO, WeekFields.SUNDAY_START, WeekFields.of(DayOfWeek.WEDNESDAY, 7),
            WeekFields.of(DayOfWeek.SATURDAY, 3)};
        LocalDate[] dates = {LocalDate.of(2020, 12, 31), LocalDate.of(2021, 1, 1), LocalDate.of(2021, 1, 3),
            LocalDate.of(2021, 1, 4), LocalDate.of(2015, 12, 27), LocalDate.of(2016, 1, 2), LocalDate.of(2024, 2, 29),
            LocalDate.of(2026, 12, 31), LocalDate.of(2027, 1, 1)};
        for (WeekFields wf : defs) {
            for (LocalDate d : dates) {
                System.out.println(wf + " " + d + " dow=" + d.get(wf.dayOfWeek()) + " wom=" + d.get(wf.weekOfMonth())
                        + " woy=" + d.get(wf.weekOfYear()) + " wowby=" + d.get(wf.weekOfWeekBasedYear())
                        + " wby=" + d.get(wf.weekBasedYear()) + " ranges=" + d.range(wf.weekOfMonth())
                        + d.range(wf.weekOfYear()) + d.range(wf.weekOfWeekBasedYear()));
            }
        }
        WeekFields iso = WeekFields.ISO;
        show("ISO equals of(MONDAY,4)", () -> iso.equals(WeekFields.of(DayOfWeek.MONDAY, 4)) + " "
                + (WeekFields.of(DayOfWeek.SUNDAY, 1) == WeekFields.SUNDAY_START));
        show("of(MONDAY,0)", () -> WeekFields.of(DayOfWeek.MONDAY, 0));
        show("of(MONDAY,8)", () -> WeekFields.of(DayOfWeek.MONDAY, 8));
        show("field names", () -> iso.dayOfWeek() + " " + iso.weekBasedYear() + " " + iso.weekOfMonth().getBaseUnit()
                + " " + iso.weekOfMonth().getRangeUnit() + " " + iso.weekBasedYear().getRangeUnit());
        show("ranges", () -> iso.dayOfWeek().range() + " " + iso.weekOfMonth().range() + " " + iso.weekOfYear().range()
                + " " + iso.weekOfWeekBasedYear().range());
        show("ISO agrees with IsoFields", () -> {
            LocalDate d = LocalDate.of(1990, 1, 1);
            for (int i = 0; i < 4000; i++, d = d.plusDays(1)) {
                if (d.get(iso.weekOfWeekBasedYear()) != d.get(IsoFields.WEEK_OF_WEEK_BASED_YEAR)
                        || d.get(iso.weekBasedYear()) != d.get(IsoFields.WEEK_BASED_YEAR)) {
                    return "differs at " + d;
                }
            }
            return "same for 4000 days";
        });
        WeekFields us = WeekFields.SUNDAY_START;
        LocalDate base = LocalDate.of(2021, 6, 16);
        show("with dayOfWeek 1 (Sunday start)", () -> base.with(us.dayOfWeek(), 1));
        show("with weekOfMonth 1", () -> base.with(us.weekOfMonth(), 1));
        show("with weekOfYear 53", () -> base.with(us.weekOfYear(), 53));
        show("with weekOfYear 60", () -> base.with(us.weekOfYear(), 60));
        show("with weekBasedYear 2020 (ISO)", () -> LocalDate.of(2021, 1, 3).with(iso.weekBasedYear(), 2020));
        show("with weekBasedYear 2015 in week 53", () -> LocalDate.of(2020, 12, 31).with(iso.weekBasedYear(), 2019));
        show("with weekOfWeekBasedYear 1", () -> LocalDate.of(2020, 12, 31).with(iso.weekOfWeekBasedYear(), 1));
        show("LocalTime isSupported", () -> LocalTime.NOON.isSupported(iso.dayOfWeek()) + " "
                + LocalDateTime.of(2000, 1, 1, 0, 0).isSupported(iso.weekBasedYear()));
        show("LocalTime get", () -> LocalTime.NOON.get(iso.weekOfYear()));

        // Resolving through a formatter built from the fields.
        DateTimeFormatter wbyFmt = new DateTimeFormatterBuilder().appendValue(iso.weekBasedYear(), 4)
                .appendLiteral("-W").appendValue(iso.weekOfWeekBasedYear(), 2).appendLiteral('-')
                .appendValue(iso.dayOfWeek(), 1).toFormatter();
        show("format week date", () -> wbyFmt.format(LocalDate.of(2021, 1, 3)));
        show("parse 2020-W53-7", () -> LocalDate.parse("2020-W53-7", wbyFmt));
        show("parse 2021-W01-1", () -> LocalDate.parse("2021-W01-1", wbyFmt));
        show("parse 2021-W53-1 smart", () -> LocalDate.parse("2021-W53-1", wbyFmt));
        show("parse 2021-W53-1 strict", () -> LocalDate.parse("2021-W53-1", wbyFmt.withResolverStyle(ResolverStyle.STRICT)));
        show("parse 2021-W60-1 lenient", () -> LocalDate.parse("2021-W60-1", wbyFmt.withResolverStyle(ResolverStyle.LENIENT)));
        DateTimeFormatter womFmt = new DateTimeFormatterBuilder().appendValue(ChronoField.YEAR, 4).appendLiteral('-')
                .appendValue(ChronoField.MONTH_OF_YEAR, 2).appendLiteral(" w").appendValue(us.weekOfMonth(), 1)
                .appendLiteral(" d").appendValue(us.dayOfWeek(), 1).toFormatter();
        show("parse week of month", () -> LocalDate.parse("2021-06 w3 d4", womFmt));
        show("parse week of month 0 smart", () -> LocalDate.parse("2021-06 w0 d1", womFmt));
        show("parse week of month 0 strict", () -> LocalDate.parse("2021-06 w0 d1", womFmt.withResolverStyle(ResolverStyle.STRICT)));
        DateTimeFormatter woyFmt = new DateTimeFormatterBuilder().appendValue(ChronoField.YEAR, 4)
                .appendLiteral(" w").appendValue(us.weekOfYear(), 2).appendLiteral(" d").appendValue(us.dayOfWeek(), 1)
                .toFormatter();
        show("parse week of year", () -> LocalDate.parse("2021 w10 d1", woyFmt));
        show("parse week of year lenient 60", () -> LocalDate.parse("2021 w60 d2", woyFmt.withResolverStyle(ResolverStyle.LENIENT)));

        // Julian fields
        LocalDate epoch = LocalDate.of(1970, 1, 1);
        show("julian fields at epoch", () -> epoch.getLong(JulianFields.JULIAN_DAY) + " "
                + epoch.getLong(JulianFields.MODIFIED_JULIAN_DAY) + " " + epoch.getLong(JulianFields.RATA_DIE));
        show("julian names", () -> JulianFields.JULIAN_DAY + " " + JulianFields.MODIFIED_JULIAN_DAY + " "
                + JulianFields.RATA_DIE + " " + JulianFields.RATA_DIE.getRangeUnit());
        show("julian range", () -> JulianFields.JULIAN_DAY.range());
        show("with MJD 0", () -> epoch.with(JulianFields.MODIFIED_JULIAN_DAY, 0));
        show("with RATA_DIE 1", () -> epoch.with(JulianFields.RATA_DIE, 1));
        show("with JULIAN_DAY too big", () -> epoch.with(JulianFields.JULIAN_DAY, Long.MAX_VALUE));
        show("LocalTime JULIAN_DAY", () -> LocalTime.NOON.getLong(JulianFields.JULIAN_DAY));
        show("LocalTime range JULIAN_DAY", () -> LocalTime.NOON.range(JulianFields.JULIAN_DAY));
        show("ZonedDateTime MJD", () -> ZonedDateTime.of(2000, 1, 1, 23, 0, 0, 0, ZoneOffset.UTC)
                .getLong(JulianFields.MODIFIED_JULIAN_DAY));
        DateTimeFormatter mjd = new DateTimeFormatterBuilder().appendValue(JulianFields.MODIFIED_JULIAN_DAY).toFormatter();
        show("parse MJD 51544", () -> LocalDate.parse("51544", mjd));
    }
}
