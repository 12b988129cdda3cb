import java.time.DayOfWeek;
import java.time.Duration;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.Month;
import java.time.Period;
import java.time.ZoneId;
import java.time.ZonedDateTime;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.format.DateTimeParseException;
import java.time.format.FormatStyle;
import java.time.format.ResolverStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.ChronoUnit;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalAdjusters;
import java.time.temporal.WeekFields;
import java.util.Locale;

// A scheduling service's calendar work: dates in each user's locale, flexible input formats,
// friendly errors for bad input, billing periods, meetings across clock changes, and ISO weeks.
public class Main {
    public static void main(String[] args) {
        localizedStyles();
        optionalSections();
        parseErrors();
        periodsAndDurations();
        clockChanges();
        adjusters();
        weeks();
    }

    static void localizedStyles() {
        LocalDateTime t = LocalDateTime.of(2014, 3, 9, 17, 5, 42);
        Locale[] locales = {Locale.US, Locale.UK, Locale.GERMANY, Locale.FRANCE, Locale.ITALY, new Locale("es", "ES"),
                            new Locale("pt", "BR"), new Locale("sv", "SE"), new Locale("nl", "NL"), Locale.JAPAN};
        for (Locale l : locales) {
            StringBuilder sb = new StringBuilder(l.toString());
            for (FormatStyle s : new FormatStyle[] {FormatStyle.FULL, FormatStyle.LONG, FormatStyle.MEDIUM, FormatStyle.SHORT}) {
                sb.append(" | ").append(DateTimeFormatter.ofLocalizedDate(s).withLocale(l).format(t));
            }
            sb.append(" | ").append(DateTimeFormatter.ofLocalizedTime(FormatStyle.MEDIUM).withLocale(l).format(t));
            sb.append(" | ").append(DateTimeFormatter.ofLocalizedDateTime(FormatStyle.SHORT).withLocale(l).format(t));
            sb.append(" | ").append(DateTimeFormatter.ofLocalizedDateTime(FormatStyle.MEDIUM, FormatStyle.SHORT)
                                                       .withLocale(l).format(t));
            System.out.println(sb);
        }
        ZonedDateTime z = t.atZone(ZoneId.of("America/New_York"));
        System.out.println(DateTimeFormatter.ofLocalizedDateTime(FormatStyle.FULL).withLocale(Locale.US).format(z));
        System.out.println(DateTimeFormatter.ofLocalizedDateTime(FormatStyle.LONG).withLocale(Locale.GERMANY).format(z));
        try {
            DateTimeFormatter.ofLocalizedDateTime(FormatStyle.FULL).withLocale(Locale.US).format(t);
        } catch (java.time.DateTimeException e) {
            System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage());
        }
    }

    static void optionalSections() {
        DateTimeFormatter f = new DateTimeFormatterBuilder()
            .appendPattern("yyyy-MM-dd")
            .optionalStart().appendLiteral('T').appendPattern("HH:mm").optionalStart().appendPattern(":ss")
            .optionalEnd().optionalEnd()
            .optionalStart().appendOffsetId().optionalEnd()
            .parseDefaulting(ChronoField.HOUR_OF_DAY, 9)
            .parseDefaulting(ChronoField.MINUTE_OF_HOUR, 0)
            .toFormatter(Locale.US);
        for (String s : new String[] {"2014-07-12", "2014-07-12T18:30", "2014-07-12T18:30:15", "2014-07-12T18:30+02:00",
                                      "2014-07-12+05:30"}) {
            java.time.temporal.TemporalAccessor ta = f.parse(s);
            System.out.println(s + " -> " + LocalDateTime.from(ta)
                               + (ta.isSupported(ChronoField.OFFSET_SECONDS) ? " offset " + ta.get(ChronoField.OFFSET_SECONDS) : ""));
        }
        System.out.println(f.format(LocalDateTime.of(2014, 1, 2, 3, 4, 5)));
        DateTimeFormatter ordinal = new DateTimeFormatterBuilder().parseCaseInsensitive()
            .appendText(ChronoField.DAY_OF_WEEK, java.time.format.TextStyle.SHORT).appendLiteral(", ")
            .appendValue(ChronoField.DAY_OF_MONTH).appendLiteral(' ').appendText(ChronoField.MONTH_OF_YEAR)
            .appendLiteral(' ').appendValueReduced(ChronoField.YEAR, 2, 2, 1950).toFormatter(Locale.UK);
        LocalDate d = LocalDate.parse("SAT, 12 JULY 14", ordinal);
        System.out.println(d + " " + ordinal.format(LocalDate.of(1999, 12, 31)) + " " + ordinal);
        DateTimeFormatter padded = new DateTimeFormatterBuilder().padNext(6, '*').appendValue(ChronoField.DAY_OF_YEAR)
            .appendLiteral('|').appendValue(ChronoField.YEAR, 4, 10, java.time.format.SignStyle.EXCEEDS_PAD)
            .appendFraction(ChronoField.NANO_OF_SECOND, 0, 6, true).toFormatter();
        System.out.println(padded.format(LocalDateTime.of(12345, 2, 1, 0, 0, 0, 120000000)) + " "
                           + padded.format(LocalDateTime.of(2014, 12, 31, 0, 0)));
    }

    static void parseErrors() {
        String[][] cases = {
            {"yyyy-MM-dd", "2014-02-30"}, {"yyyy-MM-dd", "2014-13-01"}, {"yyyy-MM-dd", "2014-1-01"},
            {"yyyy-MM-dd", "2014-01-01x"}, {"dd.MM.uuuu", "29.02.2015"}, {"HH:mm", "25:00"}, {"MMM d, yyyy", "Jly 4, 2014"},
        };
        for (String[] c : cases) {
            for (ResolverStyle style : new ResolverStyle[] {ResolverStyle.SMART, ResolverStyle.STRICT}) {
                try {
                    DateTimeFormatter f = DateTimeFormatter.ofPattern(c[0], Locale.US).withResolverStyle(style);
                    java.time.temporal.TemporalAccessor parsed = f.parse(c[1]);
                    System.out.println(c[1] + " " + style + " -> " + parsed.query(java.time.temporal.TemporalQueries.localDate())
                                       + " " + parsed.query(java.time.temporal.TemporalQueries.localTime()));
                } catch (DateTimeParseException e) {
                    System.out.println(c[1] + " " + style + " -> " + e.getMessage() + " @" + e.getErrorIndex());
                }
            }
        }
        try {
            LocalDate.parse("2014/07/12");
        } catch (DateTimeParseException e) {
            System.out.println(e.getMessage() + " [" + e.getParsedString() + "]");
        }
        try {
            Duration.parse("PT1H-");
        } catch (DateTimeParseException e) {
            System.out.println(e.getMessage());
        }
        try {
            Period.parse("P1Y2X");
        } catch (DateTimeParseException e) {
            System.out.println(e.getMessage());
        }
        try {
            LocalDate.of(2014, 2, 29);
        } catch (java.time.DateTimeException e) {
            System.out.println(e.getMessage());
        }
        try {
            LocalTime.of(24, 0);
        } catch (java.time.DateTimeException e) {
            System.out.println(e.getMessage());
        }
    }

    static void periodsAndDurations() {
        LocalDate start = LocalDate.of(2012, 1, 31);
        for (Period p : new Period[] {Period.ofMonths(1), Period.of(1, 1, 1), Period.ofWeeks(3), Period.of(0, 14, -40),
                                      Period.parse("P-1Y2M"), Period.ZERO}) {
            System.out.println(p + " normalized=" + p.normalized() + " months=" + p.toTotalMonths() + " from " + start
                               + " = " + start.plus(p) + " back " + start.minus(p) + " neg=" + p.negated()
                               + " x3=" + p.multipliedBy(3));
        }
        System.out.println(Period.between(LocalDate.of(2014, 1, 31), LocalDate.of(2014, 3, 1)) + " "
                           + Period.between(LocalDate.of(2014, 3, 31), LocalDate.of(2014, 2, 28)) + " "
                           + LocalDate.of(2014, 1, 31).until(LocalDate.of(2016, 2, 29)) + " "
                           + ChronoUnit.MONTHS.between(LocalDate.of(2014, 1, 31), LocalDate.of(2014, 2, 28)));
        Duration[] durations = {Duration.ofSeconds(3661, 5), Duration.ofMillis(-1500), Duration.ofDays(2).plusNanos(1),
                                Duration.ofSeconds(-1, 999999999), Duration.ofMinutes(-90), Duration.parse("P2DT-3H4.5S"),
                                Duration.ZERO, Duration.ofSeconds(59, -1)};
        for (Duration d : durations) {
            System.out.println(d + " s=" + d.getSeconds() + " n=" + d.getNano() + " ms=" + d.toMillis() + " min="
                               + d.toMinutes() + " abs=" + d.abs() + " /3=" + d.dividedBy(3) + " neg=" + d.negated());
        }
        System.out.println(Duration.between(LocalTime.of(23, 0), LocalTime.of(1, 30)) + " "
                           + Duration.of(3, ChronoUnit.HALF_DAYS) + " " + Duration.ofHours(25).toDays()
                           + " " + Duration.ofSeconds(90061).toDays());
    }

    static void clockChanges() {
        ZoneId ny = ZoneId.of("America/New_York");
        ZoneId paris = ZoneId.of("Europe/Paris");
        LocalDateTime gap = LocalDateTime.of(2014, 3, 9, 2, 30);
        LocalDateTime overlap = LocalDateTime.of(2014, 11, 2, 1, 30);
        ZonedDateTime g = ZonedDateTime.of(gap, ny);
        ZonedDateTime o = ZonedDateTime.of(overlap, ny);
        System.out.println(g + " " + ZonedDateTime.ofLocal(gap, ny, java.time.ZoneOffset.ofHours(-4)));
        System.out.println(o + " " + o.withLaterOffsetAtOverlap() + " " + o.withEarlierOffsetAtOverlap() + " "
                           + ZonedDateTime.ofLocal(overlap, ny, java.time.ZoneOffset.ofHours(-5)));
        System.out.println(ZonedDateTime.ofStrict(overlap, java.time.ZoneOffset.ofHours(-4), ny));
        try {
            ZonedDateTime.ofStrict(gap, java.time.ZoneOffset.ofHours(-5), ny);
        } catch (java.time.DateTimeException e) {
            System.out.println(e.getMessage());
        }
        ZonedDateTime before = ZonedDateTime.of(LocalDateTime.of(2014, 3, 30, 1, 30), paris);
        System.out.println(before.plusHours(1) + " " + before.plusDays(1) + " " + before.plus(Duration.ofDays(1)) + " "
                           + before.plusMinutes(30) + " " + ChronoUnit.HOURS.between(before, before.plusDays(1)));
        ZonedDateTime fall = ZonedDateTime.of(LocalDateTime.of(2014, 10, 26, 2, 30), paris);
        System.out.println(fall + " " + fall.plusHours(1) + " " + fall.withZoneSameInstant(ny) + " "
                           + fall.truncatedTo(ChronoUnit.HOURS) + " " + fall.with(LocalTime.of(2, 59)));
        System.out.println(ny.getRules().getTransition(gap) + " " + ny.getRules().getTransition(overlap) + " "
                           + ny.getRules().getValidOffsets(overlap) + " " + ny.getRules().isDaylightSavings(g.toInstant())
                           + " " + ny.getRules().nextTransition(g.toInstant()));
    }

    static void adjusters() {
        LocalDate d = LocalDate.of(2014, 7, 12);
        System.out.println(d.with(TemporalAdjusters.firstDayOfMonth()) + " " + d.with(TemporalAdjusters.lastDayOfMonth())
                           + " " + d.with(TemporalAdjusters.firstDayOfNextMonth()) + " " + d.with(TemporalAdjusters.firstDayOfYear())
                           + " " + d.with(TemporalAdjusters.lastDayOfYear()) + " " + d.with(TemporalAdjusters.firstDayOfNextYear()));
        System.out.println(d.with(TemporalAdjusters.firstInMonth(DayOfWeek.MONDAY)) + " "
                           + d.with(TemporalAdjusters.lastInMonth(DayOfWeek.FRIDAY)) + " "
                           + d.with(TemporalAdjusters.dayOfWeekInMonth(3, DayOfWeek.TUESDAY)) + " "
                           + d.with(TemporalAdjusters.dayOfWeekInMonth(-2, DayOfWeek.SUNDAY)) + " "
                           + d.with(TemporalAdjusters.dayOfWeekInMonth(0, DayOfWeek.WEDNESDAY)) + " "
                           + d.with(TemporalAdjusters.next(DayOfWeek.SATURDAY)) + " "
                           + d.with(TemporalAdjusters.nextOrSame(DayOfWeek.SATURDAY)) + " "
                           + d.with(TemporalAdjusters.previous(DayOfWeek.MONDAY)) + " "
                           + d.with(TemporalAdjusters.previousOrSame(DayOfWeek.SATURDAY)));
        java.time.temporal.TemporalAdjuster nextWorkday = TemporalAdjusters.ofDateAdjuster(x -> {
            LocalDate n = x.plusDays(1);
            while (n.getDayOfWeek() == DayOfWeek.SATURDAY || n.getDayOfWeek() == DayOfWeek.SUNDAY) {
                n = n.plusDays(1);
            }
            return n;
        });
        System.out.println(d.with(nextWorkday) + " " + LocalDateTime.of(d, LocalTime.NOON).with(nextWorkday) + " "
                           + d.with(Month.FEBRUARY).with(TemporalAdjusters.lastDayOfMonth()));
    }

    static void weeks() {
        LocalDate[] dates = {LocalDate.of(2014, 12, 29), LocalDate.of(2015, 1, 4), LocalDate.of(2016, 1, 3),
                             LocalDate.of(2020, 12, 31), LocalDate.of(2021, 1, 1), LocalDate.of(2008, 12, 28)};
        WeekFields us = WeekFields.of(Locale.US);
        WeekFields iso = WeekFields.ISO;
        for (LocalDate d : dates) {
            System.out.println(d + " " + d.getDayOfWeek() + " isoWeek=" + d.get(IsoFields.WEEK_OF_WEEK_BASED_YEAR) + " wby="
                               + d.get(IsoFields.WEEK_BASED_YEAR) + " q=" + d.get(IsoFields.QUARTER_OF_YEAR) + " dq="
                               + d.get(IsoFields.DAY_OF_QUARTER) + " us=" + d.get(us.weekOfYear()) + "/"
                               + d.get(us.weekOfWeekBasedYear()) + "/" + d.get(us.weekBasedYear()) + " usDow="
                               + d.get(us.dayOfWeek()) + " isoWom=" + d.get(iso.weekOfMonth()) + " range="
                               + d.range(IsoFields.WEEK_OF_WEEK_BASED_YEAR));
        }
        LocalDate w = LocalDate.of(2015, 1, 1).with(IsoFields.WEEK_OF_WEEK_BASED_YEAR, 53).with(ChronoField.DAY_OF_WEEK, 1);
        System.out.println(w + " " + w.plus(1, IsoFields.QUARTER_YEARS) + " " + IsoFields.WEEK_BASED_YEARS.between(
            LocalDate.of(2014, 12, 29), LocalDate.of(2016, 1, 3)) + " " + us + " " + WeekFields.of(Locale.GERMANY) + " "
                           + WeekFields.of(DayOfWeek.SUNDAY, 4).weekOfYear());
        DateTimeFormatter isoWeek = DateTimeFormatter.ofPattern("YYYY-'W'ww-e", Locale.GERMANY);
        System.out.println(isoWeek.format(LocalDate.of(2014, 12, 29)) + " " + DateTimeFormatter.ISO_WEEK_DATE.format(LocalDate.of(2014, 12, 29))
                           + " " + LocalDate.parse("2015-W01-1", DateTimeFormatter.ISO_WEEK_DATE) + " "
                           + DateTimeFormatter.ofPattern("YYYY-'W'ww-e", Locale.US).format(LocalDate.of(2014, 12, 29)));
    }
}
