import java.text.SimpleDateFormat;
import java.time.DayOfWeek;
import java.time.Duration;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.MonthDay;
import java.time.OffsetDateTime;
import java.time.Period;
import java.time.Year;
import java.time.YearMonth;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.format.DateTimeParseException;
import java.time.format.ResolverStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.ChronoUnit;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalAdjusters;
import java.time.temporal.WeekFields;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

/**
 * A meeting scheduler: recurring meetings across daylight-saving changes in fixed zones, reminders by
 * period and duration, week numbers for reports, and the legacy calendar API of an older module it
 * talks to.
 */
public class Main {
    public static void main(String[] args) {
        ZoneId[] zones = {ZoneId.of("Europe/Berlin"), ZoneId.of("America/New_York"), ZoneId.of("Australia/Sydney")};
        for (ZoneId zone : zones) {
            ZonedDateTime start = ZonedDateTime.of(LocalDateTime.of(2021, 3, 13, 2, 30), zone);
            StringBuilder b = new StringBuilder(zone.getId()).append(':');
            for (int i = 0; i < 4; i++) {
                ZonedDateTime next = start.plusDays(i);
                b.append(' ').append(next).append(" /").append(next.plusHours(24).getHour());
            }
            System.out.println(b);
            ZonedDateTime gap = ZonedDateTime.of(LocalDateTime.of(2021, 3, 28, 2, 30), zone);
            ZonedDateTime overlap = ZonedDateTime.of(LocalDateTime.of(2021, 10, 31, 2, 30), zone);
            ZonedDateTime nyOverlap = ZonedDateTime.of(LocalDateTime.of(2021, 11, 7, 1, 30), zone);
            System.out.println("  gap " + gap + " overlap " + overlap + " later " + overlap.withLaterOffsetAtOverlap()
                    + " ny " + nyOverlap + " " + nyOverlap.withLaterOffsetAtOverlap() + " rules dst "
                    + zone.getRules().isDaylightSavings(Instant.parse("2021-07-01T00:00:00Z")) + " "
                    + zone.getRules().nextTransition(Instant.parse("2021-01-01T00:00:00Z")));
        }
        ZonedDateTime meeting = ZonedDateTime.of(2021, 3, 27, 9, 0, 0, 0, ZoneId.of("Europe/Berlin"));
        System.out.println(meeting.plus(Duration.ofDays(1)) + " " + meeting.plus(Period.ofDays(1)) + " "
                + meeting.withZoneSameInstant(ZoneId.of("Asia/Tokyo")) + " " + meeting.withZoneSameLocal(ZoneOffset.UTC)
                + " " + Duration.between(meeting, meeting.plusDays(1)) + " " + ChronoUnit.HOURS.between(meeting, meeting.plusDays(2)));

        Period[] periods = {Period.of(1, 14, 40), Period.ofWeeks(3), Period.ZERO, Period.between(LocalDate.of(2020, 1, 31),
            LocalDate.of(2021, 3, 1)), Period.parse("P-1Y2M-3D"), Period.of(1, 14, 40).normalized()};
        for (Period p : periods) {
            System.out.println("period " + p + " months=" + p.toTotalMonths() + " neg=" + p.isNegative() + " on 2020-01-31 "
                    + LocalDate.of(2020, 1, 31).plus(p));
        }
        Duration[] durations = {Duration.ofSeconds(3661, 5000), Duration.ofMillis(-1500), Duration.ZERO, Duration.ofDays(2),
            Duration.parse("PT-0.5S"), Duration.ofNanos(1), Duration.ofMinutes(90).negated(), Duration.parse("P1DT2H3M4.05S")};
        for (Duration d : durations) {
            System.out.println("duration " + d + " ms=" + d.toMillis() + " min=" + d.toMinutes() + " nano=" + d.getNano()
                    + " sec=" + d.getSeconds() + " half=" + d.dividedBy(2) + " x3=" + d.multipliedBy(3));
        }

        LocalDate day = LocalDate.of(2021, 1, 3);
        System.out.println(day.with(TemporalAdjusters.firstInMonth(DayOfWeek.MONDAY)) + " "
                + day.with(TemporalAdjusters.lastDayOfMonth()) + " " + day.with(TemporalAdjusters.next(DayOfWeek.SUNDAY)) + " "
                + day.with(TemporalAdjusters.previousOrSame(DayOfWeek.SUNDAY)) + " "
                + day.with(TemporalAdjusters.dayOfWeekInMonth(-1, DayOfWeek.FRIDAY)) + " "
                + day.with(TemporalAdjusters.firstDayOfNextYear()));
        for (LocalDate d : new LocalDate[] {LocalDate.of(2021, 1, 3), LocalDate.of(2020, 12, 31), LocalDate.of(2021, 1, 4),
            LocalDate.of(2027, 1, 1)}) {
            System.out.println("weeks " + d + " iso=" + d.get(IsoFields.WEEK_OF_WEEK_BASED_YEAR) + "/"
                    + d.get(IsoFields.WEEK_BASED_YEAR) + " us=" + d.get(WeekFields.of(Locale.US).weekOfYear()) + " sunday1="
                    + d.get(WeekFields.SUNDAY_START.weekOfWeekBasedYear()) + " min4=" + d.get(WeekFields.of(DayOfWeek.MONDAY, 4)
                    .weekOfMonth()) + " q=" + d.get(IsoFields.QUARTER_OF_YEAR) + " dq=" + d.get(IsoFields.DAY_OF_QUARTER)
                    + " dow=" + d.get(WeekFields.of(Locale.US).dayOfWeek()));
        }
        System.out.println(YearMonth.of(2020, 2).lengthOfMonth() + " " + YearMonth.of(2021, 2).atEndOfMonth() + " "
                + YearMonth.parse("2021-11").plusMonths(3) + " " + MonthDay.of(2, 29).isValidYear(2021) + " "
                + MonthDay.parse("--02-29").atYear(2021) + " " + Year.of(2000).isLeap() + " " + Year.of(1900).length() + " "
                + Year.of(2021).atDay(256));
        OffsetDateTime odt = OffsetDateTime.of(2021, 6, 30, 23, 59, 59, 999_000_000, ZoneOffset.ofHoursMinutes(-3, -30));
        System.out.println(odt + " " + odt.toInstant() + " " + odt.toEpochSecond() + " " + odt.withOffsetSameInstant(ZoneOffset.UTC)
                + " " + odt.truncatedTo(ChronoUnit.HOURS) + " " + odt.getDayOfYear() + " " + ZoneOffset.ofTotalSeconds(-45296));
        Instant[] instants = {Instant.ofEpochSecond(-1, 1), Instant.ofEpochMilli(1_600_000_000_123L), Instant.EPOCH,
            Instant.parse("1969-12-31T23:59:59.999999999Z"), Instant.ofEpochSecond(253402300800L)};
        for (Instant i : instants) {
            System.out.println("instant " + i + " ms=" + i.toEpochMilli() + " s=" + i.getEpochSecond() + " n=" + i.getNano()
                    + " utc=" + LocalDateTime.ofEpochSecond(i.getEpochSecond(), i.getNano(), ZoneOffset.UTC));
        }

        LocalDateTime t = LocalDateTime.of(2021, 7, 4, 15, 7, 9, 120_000_000);
        String[] patterns = {"yyyy-MM-dd'T'HH:mm:ss.SSS", "EEEE, MMMM d, uuuu h:mm a", "EEE dd MMM yy", "D w e W Q",
            "hh 'o''clock' a, KK k", "[yyyy][-MM]", "n N A", "G yyyy", "MMMMM", "Y-'W'ww-e", "ss.SSSSSS n"};
        for (String p : patterns) {
            try {
                System.out.println("pattern " + p + " -> " + DateTimeFormatter.ofPattern(p, Locale.US).format(t));
            } catch (RuntimeException e) {
                System.out.println("pattern " + p + " -> " + e);
            }
        }
        System.out.println(DateTimeFormatter.ISO_WEEK_DATE.format(t) + " " + DateTimeFormatter.ISO_ORDINAL_DATE.format(t) + " "
                + DateTimeFormatter.BASIC_ISO_DATE.format(t) + " " + DateTimeFormatter.ISO_INSTANT.format(Instant.ofEpochSecond(5))
                + " " + DateTimeFormatter.RFC_1123_DATE_TIME.format(t.atZone(ZoneId.of("Europe/Berlin")))
                + " " + DateTimeFormatter.ISO_ZONED_DATE_TIME.format(t.atZone(ZoneId.of("Europe/Berlin")))
                + " " + DateTimeFormatter.ISO_OFFSET_TIME.format(odt));
        String[][] parses = {{"yyyy-MM-dd", "2021-02-30"}, {"yyyy-MM-dd", "2021-2-3"}, {"uuuu-MM-dd", "2021-13-01"},
            {"HH:mm", "25:00"}, {"yyyy-MM-dd", "2021-02-03x"}, {"dd/MM/uuuu", "31/04/2021"}, {"yyyy-MM-dd HH:mm", "2021-02-03"}};
        for (String[] p : parses) {
            for (ResolverStyle style : new ResolverStyle[] {ResolverStyle.SMART, ResolverStyle.STRICT}) {
                try {
                    DateTimeFormatter f = DateTimeFormatter.ofPattern(p[0]).withResolverStyle(style);
                    System.out.println("parse " + p[1] + " " + style + " -> " + f.parse(p[1]).query(LocalDate::from));
                } catch (DateTimeParseException e) {
                    System.out.println("parse " + p[1] + " " + style + " -> " + e.getMessage() + " @" + e.getErrorIndex());
                } catch (RuntimeException e) {
                    System.out.println("parse " + p[1] + " " + style + " -> " + e.getClass().getName());
                }
            }
        }
        DateTimeFormatter custom = new DateTimeFormatterBuilder().parseCaseInsensitive().appendPattern("MMM")
                .appendLiteral(' ').appendValue(ChronoField.YEAR, 4).parseDefaulting(ChronoField.DAY_OF_MONTH, 1)
                .toFormatter(Locale.US);
        System.out.println(LocalDate.parse("FEB 2021", custom));
        System.out.println(LocalTime.parse("10:15").plusMinutes(-30) + " " + LocalTime.MIDNIGHT.minusNanos(1) + " "
                + LocalTime.of(12, 0).until(LocalTime.of(9, 30), ChronoUnit.MINUTES) + " " + LocalTime.ofSecondOfDay(3661));

        // ---- the legacy module
        TimeZone berlin = TimeZone.getTimeZone("Europe/Berlin");
        TimeZone old = TimeZone.getDefault();
        TimeZone.setDefault(TimeZone.getTimeZone("America/New_York"));
        try {
            Date date = new Date(1616893200000L);
            System.out.println(date + " " + berlin.getOffset(date.getTime()) + " " + berlin.inDaylightTime(date) + " "
                    + berlin.getDSTSavings() + " " + berlin.getRawOffset() + " " + TimeZone.getTimeZone("GMT+05:30").getID() + " "
                    + TimeZone.getTimeZone("Nowhere/City").getID());
            GregorianCalendar cal = new GregorianCalendar(berlin, Locale.GERMANY);
            cal.setTimeInMillis(1616893200000L);
            System.out.println(cal.get(Calendar.HOUR_OF_DAY) + " " + cal.get(Calendar.DST_OFFSET) + " " + cal.get(Calendar.WEEK_OF_YEAR)
                    + " " + cal.getFirstDayOfWeek() + " " + cal.getMinimalDaysInFirstWeek() + " " + cal.getActualMaximum(Calendar.DAY_OF_MONTH));
            cal.set(2021, Calendar.JANUARY, 31, 10, 0, 0);
            cal.add(Calendar.MONTH, 1);
            System.out.print(cal.get(Calendar.DAY_OF_MONTH) + "." + (cal.get(Calendar.MONTH) + 1) + " ");
            cal.roll(Calendar.DAY_OF_MONTH, 5);
            System.out.print(cal.get(Calendar.DAY_OF_MONTH) + " ");
            cal.roll(Calendar.MONTH, -3);
            System.out.print(cal.get(Calendar.MONTH) + "/" + cal.get(Calendar.YEAR) + " ");
            cal.roll(Calendar.HOUR_OF_DAY, true);
            cal.add(Calendar.DAY_OF_YEAR, -400);
            System.out.println(cal.getTime() + " " + cal.get(Calendar.DAY_OF_WEEK) + " " + cal.get(Calendar.ERA));
            GregorianCalendar us = new GregorianCalendar(Locale.US);
            us.clear();
            us.set(2021, Calendar.JANUARY, 1);
            System.out.println(us.get(Calendar.WEEK_OF_YEAR) + " " + us.getWeeksInWeekYear() + " " + us.getWeekYear() + " "
                    + us.isLeapYear(2100) + " " + us.getActualMaximum(Calendar.WEEK_OF_YEAR) + " " + us.getTime());
            SimpleDateFormat sdf = new SimpleDateFormat("EEE, d MMM yyyy HH:mm:ss Z z zzzz X", Locale.US);
            sdf.setTimeZone(berlin);
            System.out.println(sdf.format(new Date(1616893200000L)) + " | " + sdf.toPattern());
            SimpleDateFormat lenient = new SimpleDateFormat("yyyy-MM-dd", Locale.US);
            System.out.println(lenient.parse("2021-02-30") + " " + lenient.format(lenient.parse("2021-14-01")));
            lenient.setLenient(false);
            try {
                lenient.parse("2021-02-30");
            } catch (java.text.ParseException e) {
                System.out.println(e.getMessage() + " @" + e.getErrorOffset());
            }
            Date fromLocal = Date.from(LocalDateTime.of(2021, 3, 14, 2, 30).atZone(ZoneId.systemDefault()).toInstant());
            System.out.println(fromLocal + " " + fromLocal.toInstant() + " " + new java.sql.Timestamp(0).toString() + " "
                    + GregorianCalendar.from(meeting).getTimeZone().getID() + " " + cal.toZonedDateTime().getOffset());
        } catch (java.text.ParseException e) {
            System.out.println(e);
        } finally {
            TimeZone.setDefault(old);
        }
    }
}
