import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.time.zone.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    public static void main(String[] args) {
        ZoneId ny = ZoneId.of("America/New_York");
        ZoneId berlin = ZoneId.of("Europe/Berlin");
        // DST gap and overlap
        LocalDateTime gap = LocalDateTime.of(2021, 3, 14, 2, 30);
        LocalDateTime overlap = LocalDateTime.of(2021, 11, 7, 1, 30);
        p(ZonedDateTime.of(gap, ny));
        ZonedDateTime ov = ZonedDateTime.of(overlap, ny);
        p(ov + " " + ov.withLaterOffsetAtOverlap() + " " + ov.withEarlierOffsetAtOverlap());
        p(ZonedDateTime.ofStrict(overlap, ZoneOffset.ofHours(-5), ny));
        try { ZonedDateTime.ofStrict(gap, ZoneOffset.ofHours(-5), ny); } catch (DateTimeException e) { p(e.getMessage()); }
        p(ZonedDateTime.ofLocal(overlap, ny, ZoneOffset.ofHours(-5)));
        ZoneRules rules = ny.getRules();
        p(rules.getTransition(gap) + " " + rules.getValidOffsets(gap) + " " + rules.getValidOffsets(overlap) + " " + rules.isDaylightSavings(Instant.parse("2021-07-01T00:00:00Z")));
        p(rules.nextTransition(Instant.parse("2021-06-01T00:00:00Z")) + " " + rules.previousTransition(Instant.parse("2021-06-01T00:00:00Z")));
        ZonedDateTime meeting = ZonedDateTime.of(2021, 3, 13, 9, 0, 0, 0, ny);
        for (int i = 0; i < 3; i++) {
            ZonedDateTime d = meeting.plusDays(i);
            ZonedDateTime h = meeting.plusHours(24 * i);
            p(d + " | " + h + " | " + d.withZoneSameInstant(berlin) + " | " + Duration.between(meeting, d) + " " + ChronoUnit.DAYS.between(meeting, h) + " " + ChronoUnit.HOURS.between(meeting, d));
        }
        // TemporalAdjusters
        LocalDate base = LocalDate.of(2024, 2, 14);
        TemporalAdjuster[] adj = {TemporalAdjusters.firstDayOfMonth(), TemporalAdjusters.lastDayOfMonth(), TemporalAdjusters.firstDayOfNextMonth(),
            TemporalAdjusters.firstDayOfYear(), TemporalAdjusters.lastDayOfYear(), TemporalAdjusters.firstDayOfNextYear(),
            TemporalAdjusters.firstInMonth(DayOfWeek.MONDAY), TemporalAdjusters.lastInMonth(DayOfWeek.FRIDAY), TemporalAdjusters.dayOfWeekInMonth(2, DayOfWeek.TUESDAY),
            TemporalAdjusters.dayOfWeekInMonth(-1, DayOfWeek.WEDNESDAY), TemporalAdjusters.dayOfWeekInMonth(0, DayOfWeek.WEDNESDAY), TemporalAdjusters.dayOfWeekInMonth(5, DayOfWeek.THURSDAY),
            TemporalAdjusters.next(DayOfWeek.WEDNESDAY), TemporalAdjusters.nextOrSame(DayOfWeek.WEDNESDAY), TemporalAdjusters.previous(DayOfWeek.SUNDAY), TemporalAdjusters.previousOrSame(DayOfWeek.WEDNESDAY),
            TemporalAdjusters.ofDateAdjuster(d -> d.plusWeeks(2))};
        StringBuilder sb = new StringBuilder();
        for (TemporalAdjuster a : adj) sb.append(base.with(a)).append(' ');
        p(sb);
        // Period / Duration
        p(Period.between(LocalDate.of(2020, 1, 31), LocalDate.of(2021, 3, 1)) + " " + Period.between(LocalDate.of(2021, 3, 1), LocalDate.of(2020, 1, 31)) + " " + Period.ofMonths(14).normalized() + " " + Period.of(1, -25, 3).normalized() + " " + Period.ZERO + " " + Period.ofWeeks(3) + " " + Period.parse("P1Y2M3W4D") + " " + Period.parse("-P1Y2M"));
        p(Duration.ofSeconds(-1, 1) + " " + Duration.ofMillis(-1500) + " " + Duration.ofHours(49).plusMinutes(1) + " " + Duration.ZERO + " " + Duration.ofNanos(1) + " " + Duration.parse("PT-1.5S") + " " + Duration.parse("P2DT3H4M") + " " + Duration.parse("-PT6H3M") + " " + Duration.ofSeconds(59, 999999999).toMillis() + " " + Duration.ofDays(1).toMinutes());
        try { Period.parse("P1.5Y"); } catch (DateTimeParseException e) { p(e.getMessage() + " @" + e.getErrorIndex()); }
        try { Duration.parse("PT"); } catch (DateTimeParseException e) { p(e.getMessage() + " @" + e.getErrorIndex()); }
        // ChronoUnit.between
        LocalDateTime a = LocalDateTime.of(2020, 2, 29, 23, 59, 59), b = LocalDateTime.of(2024, 2, 28, 0, 0, 1);
        for (ChronoUnit u : new ChronoUnit[]{ChronoUnit.NANOS, ChronoUnit.MILLIS, ChronoUnit.SECONDS, ChronoUnit.HOURS, ChronoUnit.HALF_DAYS, ChronoUnit.DAYS, ChronoUnit.WEEKS, ChronoUnit.MONTHS, ChronoUnit.YEARS, ChronoUnit.DECADES})
            sb.setLength(0);
        for (ChronoUnit u : new ChronoUnit[]{ChronoUnit.NANOS, ChronoUnit.MILLIS, ChronoUnit.SECONDS, ChronoUnit.HOURS, ChronoUnit.HALF_DAYS, ChronoUnit.DAYS, ChronoUnit.WEEKS, ChronoUnit.MONTHS, ChronoUnit.YEARS, ChronoUnit.DECADES})
            sb.append(u).append('=').append(u.between(a, b)).append('/').append(u.between(b, a)).append(' ');
        p(sb);
        try { ChronoUnit.HOURS.between(LocalDate.of(2020, 1, 1), LocalDate.of(2020, 1, 2)); } catch (Exception e) { p(e.getClass().getName() + ": " + e.getMessage()); }
        p(ChronoUnit.MONTHS.between(YearMonth.of(2020, 5), YearMonth.of(2019, 7)) + " " + ChronoUnit.DAYS.between(LocalDate.of(2020, 1, 1), LocalDateTime.of(2020, 3, 1, 10, 0)));
        // WeekFields
        LocalDate[] dates = {LocalDate.of(2021, 1, 1), LocalDate.of(2021, 1, 3), LocalDate.of(2021, 1, 4), LocalDate.of(2020, 12, 31), LocalDate.of(2024, 12, 30)};
        WeekFields[] wfs = {WeekFields.ISO, WeekFields.SUNDAY_START, WeekFields.of(Locale.US), WeekFields.of(Locale.GERMANY), WeekFields.of(DayOfWeek.WEDNESDAY, 3)};
        for (WeekFields wf : wfs) {
            sb.setLength(0);
            sb.append(wf).append(':');
            for (LocalDate d : dates) sb.append(' ').append(d.get(wf.weekOfYear())).append('/').append(d.get(wf.weekOfWeekBasedYear())).append('/').append(d.get(wf.weekBasedYear())).append('/').append(d.get(wf.dayOfWeek())).append('/').append(d.get(wf.weekOfMonth()));
            p(sb);
        }
        p(LocalDate.of(2021, 6, 15).with(WeekFields.ISO.dayOfWeek(), 1) + " " + LocalDate.of(2021, 6, 15).with(WeekFields.SUNDAY_START.dayOfWeek(), 1) + " " + LocalDate.of(2021, 6, 15).with(IsoFields.WEEK_OF_WEEK_BASED_YEAR, 1) + " " + LocalDate.of(2021, 6, 15).get(IsoFields.QUARTER_OF_YEAR) + " " + LocalDate.of(2021, 6, 15).get(IsoFields.DAY_OF_QUARTER));
        // formatter with optional sections
        DateTimeFormatter opt = DateTimeFormatter.ofPattern("yyyy-MM-dd['T'HH:mm[:ss[.SSS]]][ VV]");
        for (String s : new String[]{"2021-03-04", "2021-03-04T05:06", "2021-03-04T05:06:07", "2021-03-04T05:06:07.123", "2021-03-04T05:06 Europe/Paris"}) {
            TemporalAccessor t = opt.parseBest(s, ZonedDateTime::from, LocalDateTime::from, LocalDate::from);
            p(s + " -> " + t.getClass().getSimpleName() + " " + t);
        }
        p(opt.format(LocalDateTime.of(2021, 3, 4, 5, 6, 7, 8000000)) + " | " + opt.format(LocalDate.of(2021, 3, 4)) + " | " + opt.format(ZonedDateTime.of(2021, 3, 4, 5, 6, 0, 0, berlin)));
        DateTimeFormatter f2 = new DateTimeFormatterBuilder().appendPattern("dd MMM uuuu").optionalStart().appendLiteral(' ').appendValue(ChronoField.HOUR_OF_DAY, 2).optionalEnd()
            .parseDefaulting(ChronoField.HOUR_OF_DAY, 12).toFormatter(Locale.US);
        p(LocalDateTime.parse("05 Jan 2022", f2) + " " + LocalDateTime.parse("05 Jan 2022 07", f2));
        String[] pats = {"EEEE, MMMM d, uuuu", "EEE dd.MM.yy HH:mm", "h:mm a", "QQQ yyyy 'week' w", "D DDD", "G yyyy", "xxx XXX ZZZZZ O", "z zzzz", "n N A", "e c", "YYYY-'W'ww-e", "LLLL", "kk KK hh HH"};
        ZonedDateTime zdt = ZonedDateTime.of(2021, 1, 3, 0, 5, 9, 123456789, berlin);
        for (String pat : pats) {
            try { p(pat + " -> " + DateTimeFormatter.ofPattern(pat, Locale.US).format(zdt)); } catch (Exception e) { p(pat + " -> " + e.getClass().getName() + ": " + e.getMessage()); }
        }
        try { DateTimeFormatter.ofPattern("yyyy-MM-dd").parse("2021-02-30", LocalDate::from); } catch (DateTimeParseException e) { p(e.getMessage()); }
        try { LocalDate.parse("2021-02-30"); } catch (DateTimeParseException e) { p(e.getMessage()); }
        try { LocalDate.parse("2021-2-3"); } catch (DateTimeParseException e) { p(e.getMessage()); }
        p(LocalDate.parse("2021-02-28", DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.STRICT)));
        try { LocalDate.parse("2021-02-28", DateTimeFormatter.ofPattern("yyyy-MM-dd").withResolverStyle(ResolverStyle.STRICT)); } catch (DateTimeParseException e) { p(e.getMessage().substring(0, e.getMessage().indexOf('{'))); }
        p(LocalDate.parse("2021-02-31", DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.SMART)) + " " + LocalDate.parse("2021-13-45", DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.LENIENT)));
        p(DateTimeFormatter.ISO_WEEK_DATE.format(LocalDate.of(2021, 1, 3)) + " " + DateTimeFormatter.ISO_ORDINAL_DATE.format(LocalDate.of(2021, 12, 31)) + " " + DateTimeFormatter.BASIC_ISO_DATE.format(LocalDate.of(2021, 12, 31)) + " " + DateTimeFormatter.RFC_1123_DATE_TIME.format(zdt) + " " + DateTimeFormatter.ISO_INSTANT.format(zdt));
        p(opt);
    }
}
