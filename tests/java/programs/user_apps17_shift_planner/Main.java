import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.time.zone.*;
import java.util.*;
import java.util.stream.*;

/** A shift planner: rosters across DST changes, overtime durations, pay periods and parsed time sheets. */
public class Main {
    public static void main(String[] args) {
        durations();
        periods();
        dstShifts();
        adjusters();
        parsing();
        roster();
    }

    static void durations() {
        Duration[] ds = {Duration.ZERO, Duration.ofMillis(-500), Duration.ofSeconds(-1, 1), Duration.ofSeconds(59, 999_999_999),
                Duration.ofHours(25).plusMinutes(61), Duration.ofSeconds(-90061, -5_000_000), Duration.ofNanos(1), Duration.ofDays(-2).plusNanos(10),
                Duration.between(LocalTime.of(22, 0), LocalTime.of(6, 30)), Duration.of(3, ChronoUnit.HALF_DAYS)};
        for (Duration d : ds) {
            System.out.println(String.format("%-22s h=%d m=%d s=%d n=%d neg=%s abs=%s half=%s mul=%s", d, d.toHours(), d.toMinutes(), d.getSeconds(), d.getNano(),
                    d.isNegative(), d.abs(), d.dividedBy(2), d.multipliedBy(-3)));
        }
        String[] texts = {"PT8H30M", "P2DT3H4M", "-PT6H3M", "PT-6H3M", "PT0.5S", "PT-0.000000001S", "P-1DT+2H", "pt1m", "PT1.1234567891S", "P1W", "PT", "PT1H1H"};
        for (String t : texts) {
            try {
                System.out.println("parse " + t + " -> " + Duration.parse(t));
            } catch (DateTimeParseException e) {
                System.out.println("parse " + t + " : " + e.getMessage() + " @" + e.getErrorIndex());
            }
        }
        try { Duration.ofSeconds(Long.MAX_VALUE).plusSeconds(1); } catch (ArithmeticException e) { System.out.println("overflow: " + e.getMessage()); }
        try { Duration.of(1, ChronoUnit.MONTHS); } catch (UnsupportedTemporalTypeException e) { System.out.println("months: " + e.getMessage()); }
    }

    static void periods() {
        LocalDate hired = LocalDate.of(2019, 1, 31);
        LocalDate[] ends = {LocalDate.of(2019, 2, 28), LocalDate.of(2020, 2, 29), LocalDate.of(2026, 12, 18), LocalDate.of(2018, 12, 1), hired};
        for (LocalDate e : ends) {
            Period p = Period.between(hired, e);
            System.out.println("between " + hired + " " + e + " " + p + " months " + p.toTotalMonths() + " days " + ChronoUnit.DAYS.between(hired, e)
                    + " weeks " + ChronoUnit.WEEKS.between(hired, e) + " monthsU " + ChronoUnit.MONTHS.between(hired, e) + " until " + hired.until(e, ChronoUnit.YEARS));
        }
        Period p = Period.of(1, 14, -40);
        System.out.println("period " + p + " norm " + p.normalized() + " neg " + p.negated() + " x3 " + p.multipliedBy(3) + " plus " + hired.plus(p)
                + " units " + p.getUnits() + " zero " + Period.ZERO + " " + Period.ofWeeks(3));
        for (String t : new String[] {"P1Y2M3D", "P-1Y2W", "p2m", "P1.5Y", "P", "+P1D", "-P-1M"}) {
            try {
                System.out.println("period parse " + t + " -> " + Period.parse(t));
            } catch (DateTimeParseException e) {
                System.out.println("period parse " + t + " : " + e.getMessage());
            }
        }
        System.out.println("plus months " + LocalDate.of(2024, 1, 31).plusMonths(1) + " " + LocalDate.of(2023, 1, 31).plus(Period.ofMonths(1)) + " minus " + LocalDate.of(2024, 3, 31).minusMonths(1)
                + " year " + LocalDate.of(2024, 2, 29).plusYears(1) + " ym " + YearMonth.of(2024, 2).lengthOfMonth() + " " + YearMonth.of(2023, 2).atEndOfMonth()
                + " leap " + Year.isLeap(1900) + Year.isLeap(2000) + " yday " + Year.of(2024).atDay(366));
    }

    static void dstShifts() {
        ZoneId ny = ZoneId.of("America/New_York");
        ZoneId berlin = ZoneId.of("Europe/Berlin");
        ZoneId lordHowe = ZoneId.of("Australia/Lord_Howe");
        LocalDateTime[] starts = {LocalDateTime.of(2026, 3, 8, 1, 30), LocalDateTime.of(2026, 3, 8, 2, 30), LocalDateTime.of(2026, 11, 1, 1, 30),
                LocalDateTime.of(2026, 3, 29, 2, 15), LocalDateTime.of(2026, 10, 25, 2, 45), LocalDateTime.of(2026, 4, 5, 1, 45), LocalDateTime.of(2026, 10, 4, 2, 10)};
        for (LocalDateTime s : starts) {
            for (ZoneId z : new ZoneId[] {ny, berlin, lordHowe}) {
                ZonedDateTime zs = s.atZone(z);
                ZonedDateTime end = zs.plusHours(8);
                ZonedDateTime endLocal = zs.plusDays(1);
                ZoneOffsetTransition tr = z.getRules().getTransition(s);
                System.out.println(String.format("%-16s %-19s %s -> %s | day %s | hours %d | later %s | valid %s | %s", s, z, zs, end.toLocalTime(), endLocal.toOffsetDateTime(),
                        ChronoUnit.HOURS.between(zs, endLocal), zs.withLaterOffsetAtOverlap().getOffset(), z.getRules().getValidOffsets(s), tr));
            }
        }
        ZonedDateTime z = ZonedDateTime.of(2026, 11, 1, 1, 30, 0, 0, ny).withLaterOffsetAtOverlap();
        System.out.println("overlap later " + z + " earlier " + z.withEarlierOffsetAtOverlap() + " +1h " + z.plusHours(1) + " -1h " + z.minusHours(1)
                + " trunc " + z.truncatedTo(ChronoUnit.HOURS) + " sameInstant " + z.withZoneSameInstant(ZoneId.of("Asia/Kolkata")) + " sameLocal " + z.withZoneSameLocal(berlin));
        ZoneOffsetTransition next = berlin.getRules().nextTransition(Instant.parse("2026-12-18T00:00:00Z"));
        System.out.println("next " + next + " gap " + next.isGap() + " dur " + next.getDuration() + " prev " + berlin.getRules().previousTransition(next.getInstant()));
        System.out.println("std " + ny.getRules().getStandardOffset(Instant.parse("2026-07-01T00:00:00Z")) + " dst " + ny.getRules().isDaylightSavings(Instant.parse("2026-07-01T00:00:00Z"))
                + " saving " + ny.getRules().getDaylightSavings(Instant.parse("2026-07-01T00:00:00Z")) + " fixed " + ZoneId.of("UTC+05:30").getRules().isFixedOffset()
                + " " + ZoneId.of("GMT-3").normalized() + " " + ZoneOffset.of("+5") + " " + ZoneOffset.ofTotalSeconds(-3723));
    }

    static void adjusters() {
        LocalDate d = LocalDate.of(2026, 12, 18);
        List<TemporalAdjuster> adj = Arrays.asList(TemporalAdjusters.firstDayOfMonth(), TemporalAdjusters.lastDayOfMonth(), TemporalAdjusters.firstDayOfNextMonth(),
                TemporalAdjusters.firstDayOfYear(), TemporalAdjusters.lastDayOfYear(), TemporalAdjusters.firstDayOfNextYear(),
                TemporalAdjusters.firstInMonth(DayOfWeek.MONDAY), TemporalAdjusters.lastInMonth(DayOfWeek.FRIDAY), TemporalAdjusters.dayOfWeekInMonth(2, DayOfWeek.TUESDAY),
                TemporalAdjusters.dayOfWeekInMonth(-1, DayOfWeek.SUNDAY), TemporalAdjusters.dayOfWeekInMonth(0, DayOfWeek.WEDNESDAY), TemporalAdjusters.dayOfWeekInMonth(6, DayOfWeek.MONDAY),
                TemporalAdjusters.next(DayOfWeek.FRIDAY), TemporalAdjusters.nextOrSame(DayOfWeek.FRIDAY), TemporalAdjusters.previous(DayOfWeek.FRIDAY),
                TemporalAdjusters.previousOrSame(DayOfWeek.THURSDAY), TemporalAdjusters.ofDateAdjuster(x -> x.plusDays(10)));
        System.out.println("adjust " + adj.stream().map(a -> d.with(a).toString()).collect(Collectors.joining(" ")));
        LocalDateTime ldt = d.atTime(17, 45);
        System.out.println("ldt " + ldt.with(TemporalAdjusters.lastInMonth(DayOfWeek.WEDNESDAY)) + " week " + d.get(WeekFields.ISO.weekOfWeekBasedYear()) + " " + d.get(WeekFields.SUNDAY_START.weekOfYear())
                + " " + LocalDate.of(2027, 1, 1).get(IsoFields.WEEK_OF_WEEK_BASED_YEAR) + " q " + d.get(IsoFields.QUARTER_OF_YEAR) + " dq " + d.get(IsoFields.DAY_OF_QUARTER)
                + " range " + d.range(ChronoField.DAY_OF_MONTH) + " " + LocalDate.of(2026, 2, 1).range(ChronoField.DAY_OF_MONTH) + " aligned " + d.get(ChronoField.ALIGNED_WEEK_OF_MONTH));
        try { d.with(ChronoField.DAY_OF_MONTH, 32); } catch (DateTimeException e) { System.out.println("dom 32: " + e.getMessage()); }
        try { LocalDate.of(2026, 2, 29); } catch (DateTimeException e) { System.out.println("feb 29: " + e.getMessage()); }
        try { LocalDate.of(2026, 4, 31); } catch (DateTimeException e) { System.out.println("apr 31: " + e.getMessage()); }
        try { LocalTime.of(24, 0); } catch (DateTimeException e) { System.out.println("24:00: " + e.getMessage()); }
        try { d.get(ChronoField.HOUR_OF_DAY); } catch (UnsupportedTemporalTypeException e) { System.out.println("hour: " + e.getMessage()); }
        try { d.plus(1, ChronoUnit.HOURS); } catch (UnsupportedTemporalTypeException e) { System.out.println("plus hours: " + e.getMessage()); }
        try { LocalTime.NOON.until(d, ChronoUnit.MINUTES); } catch (DateTimeException e) { System.out.println("until: " + e.getMessage()); }
    }

    static void parsing() {
        DateTimeFormatter f = new DateTimeFormatterBuilder().parseCaseInsensitive().appendPattern("uuuu-MM-dd[ HH:mm[:ss]][ VV]")
                .parseDefaulting(ChronoField.HOUR_OF_DAY, 9).parseDefaulting(ChronoField.MINUTE_OF_HOUR, 0).toFormatter(Locale.US);
        String[] in = {"2026-12-18", "2026-12-18 17:45", "2026-12-18 17:45:30", "2026-12-18 17:45 europe/paris", "2026-13-01", "2026-02-30", "2026-12-18 25:00",
                "2026-12-18 17", "2026-12-18x", "26-12-18"};
        for (String s : in) {
            try {
                TemporalAccessor t = f.parse(s);
                System.out.println("sheet " + s + " -> " + LocalDateTime.from(t) + (t.query(TemporalQueries.zoneId()) == null ? "" : " @" + t.query(TemporalQueries.zoneId())));
            } catch (DateTimeParseException e) {
                System.out.println("sheet " + s + " : " + e.getMessage() + " @" + e.getErrorIndex());
            }
        }
        DateTimeFormatter strict = DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.STRICT);
        DateTimeFormatter lenient = DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.LENIENT);
        DateTimeFormatter yoe = DateTimeFormatter.ofPattern("yyyy-MM-dd").withResolverStyle(ResolverStyle.STRICT);
        for (String s : new String[] {"2026-02-29", "2026-04-31", "2026-14-40"}) {
            StringBuilder sb = new StringBuilder(s + ":");
            for (DateTimeFormatter x : new DateTimeFormatter[] {DateTimeFormatter.ISO_LOCAL_DATE, strict, lenient, yoe}) {
                try {
                    sb.append(' ').append(LocalDate.parse(s, x));
                } catch (DateTimeParseException e) {
                    // the parsed fields' order in the message is a hash map's
                    String m = e.getMessage();
                    sb.append(" [").append(m.contains("{") ? m.substring(0, m.indexOf('{')) : m).append(']');
                }
            }
            System.out.println(sb);
        }
        ZonedDateTime z = ZonedDateTime.of(2026, 3, 8, 3, 5, 9, 120_000_000, ZoneId.of("America/New_York"));
        String[] patterns = {"EEEE, MMMM d, uuuu h:mm a zzzz", "EEE dd MMM yy HH:mm:ss.SSS z", "'week' w 'of' YYYY, e c", "QQQ qqqq LLLL", "xxx XXX ZZZZZ O OOOO", "G GGGG u D",
                "hh 'o''clock' a, K k H", "n N A", "[yyyy][-MM]"};
        for (String p : patterns) {
            System.out.println(p + " => " + DateTimeFormatter.ofPattern(p, Locale.US).format(z));
        }
        for (FormatStyle st : FormatStyle.values()) {
            try {
                System.out.println(st + " " + DateTimeFormatter.ofLocalizedDateTime(st).withLocale(Locale.US).format(z) + " | "
                        + DateTimeFormatter.ofLocalizedDate(st).withLocale(Locale.GERMANY).format(z));
            } catch (DateTimeException e) {
                System.out.println(st + " " + e.getMessage());
            }
        }
        try { DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm ppp"); } catch (IllegalArgumentException e) { System.out.println("pattern: " + e.getMessage()); }
        try { DateTimeFormatter.ofPattern("{x}"); } catch (IllegalArgumentException e) { System.out.println("pattern2: " + e.getMessage()); }
        try { DateTimeFormatter.ofPattern("HH:mm").format(LocalDate.of(2026, 1, 1)); } catch (DateTimeException e) { System.out.println("format: " + e.getMessage()); }
        System.out.println("instant " + Instant.ofEpochSecond(1, 500) + " " + Instant.ofEpochMilli(-1) + " " + Instant.parse("2026-12-18T10:15:30.100Z") + " " + Instant.EPOCH.minusNanos(1)
                + " " + OffsetDateTime.of(2026, 1, 1, 0, 0, 0, 10_000, ZoneOffset.ofHoursMinutes(-3, -30)) + " " + LocalTime.of(7, 0) + " " + LocalTime.of(7, 0, 0, 1000));
    }

    static void roster() {
        ZoneId z = ZoneId.of("Europe/London");
        ZonedDateTime start = ZonedDateTime.of(2026, 3, 27, 22, 0, 0, 0, z);
        Map<DayOfWeek, Duration> perDay = new EnumMap<>(DayOfWeek.class);
        Duration total = Duration.ZERO;
        for (int i = 0; i < 5; i++) {
            ZonedDateTime s = start.plusDays(i);
            ZonedDateTime e = s.toLocalDate().plusDays(1).atTime(6, 0).atZone(z);
            Duration d = Duration.between(s, e);
            perDay.merge(s.getDayOfWeek(), d, Duration::plus);
            total = total.plus(d);
            System.out.println("shift " + s.getDayOfWeek().getDisplayName(TextStyle.SHORT, Locale.UK) + " " + s.toOffsetDateTime() + " .. " + e.toOffsetDateTime() + " = " + d
                    + " " + String.format("%d:%02d", d.toHours(), d.toMinutes() % 60));
        }
        System.out.println("total " + total + " per day " + perDay + " over 40h " + total.minusHours(40));
        System.out.println("names " + Arrays.stream(Month.values()).map(m -> m.getDisplayName(TextStyle.NARROW, Locale.US) + m.getDisplayName(TextStyle.SHORT, Locale.FRANCE)
                + m.firstMonthOfQuarter().getValue()).collect(Collectors.joining(",")) + " " + DayOfWeek.SUNDAY.plus(-8) + " " + Month.FEBRUARY.maxLength() + Month.FEBRUARY.length(false));
    }
}
