import java.text.DateFormat;
import java.text.ParseException;
import java.text.SimpleDateFormat;
import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.time.zone.ZoneOffsetTransition;
import java.util.*;

/**
 * A meeting scheduler: recurring meetings planned across time zones and daylight-saving changes,
 * reminders computed with Period and Duration, agendas printed with patterns and localized styles,
 * and an import of legacy java.util.Date/Calendar records. Runs with TZ=America/New_York (env file).
 * The localized styles are Java 8's texts (the JDK compared with -Djava.locale.providers=COMPAT),
 * hence expected.out.
 */
public class Main {
    enum Recurrence { DAILY, WEEKLY, MONTHLY_LAST_FRIDAY, FIRST_MONDAY }

    static final class Meeting {
        final String title;
        final ZonedDateTime start;
        final Duration length;
        final Recurrence rule;

        Meeting(String title, ZonedDateTime start, Duration length, Recurrence rule) {
            this.title = title;
            this.start = start;
            this.length = length;
            this.rule = rule;
        }

        ZonedDateTime next(ZonedDateTime from) {
            switch (rule) {
                case DAILY:
                    return from.plusDays(1);
                case WEEKLY:
                    return from.plusWeeks(1);
                case MONTHLY_LAST_FRIDAY:
                    return from.plusMonths(1).with(TemporalAdjusters.lastInMonth(DayOfWeek.FRIDAY));
                case FIRST_MONDAY:
                    return from.with(TemporalAdjusters.firstDayOfNextMonth()).with(TemporalAdjusters.firstInMonth(DayOfWeek.MONDAY));
                default:
                    throw new AssertionError(rule);
            }
        }
    }

    static void dstTransitions() {
        System.out.println("== DST ==");
        String[] zones = {"Europe/Berlin", "America/New_York", "Australia/Sydney", "Asia/Kolkata", "America/Sao_Paulo", "Pacific/Chatham"};
        LocalDateTime[] probes = {LocalDateTime.of(2019, 3, 10, 2, 30), LocalDateTime.of(2019, 3, 31, 2, 30), LocalDateTime.of(2019, 10, 27, 2, 30),
            LocalDateTime.of(2019, 11, 3, 1, 30), LocalDateTime.of(2019, 4, 7, 2, 30), LocalDateTime.of(2019, 10, 6, 2, 30)};
        for (String z : zones) {
            ZoneId id = ZoneId.of(z);
            StringBuilder sb = new StringBuilder(z + ":");
            for (LocalDateTime p : probes) {
                List<ZoneOffset> valid = id.getRules().getValidOffsets(p);
                ZonedDateTime zdt = ZonedDateTime.of(p, id);
                sb.append(' ').append(valid.size()).append('/').append(zdt.toLocalTime()).append(zdt.getOffset());
                if (valid.size() == 2) {
                    sb.append("|later ").append(zdt.withLaterOffsetAtOverlap().getOffset());
                }
            }
            System.out.println(sb);
            ZoneOffsetTransition t = id.getRules().nextTransition(Instant.parse("2019-01-01T00:00:00Z"));
            System.out.println("  next " + t + " gap=" + (t == null ? "-" : t.isGap() + " " + t.getDuration()));
        }
        ZonedDateTime before = ZonedDateTime.of(2019, 3, 31, 1, 30, 0, 0, ZoneId.of("Europe/Berlin"));
        System.out.println("plusHours(1) " + before.plusHours(1) + " plus(Duration 1h) " + before.plus(Duration.ofHours(1)) + " plusDays(1) " + before.plusDays(1));
        ZonedDateTime fall = ZonedDateTime.of(2019, 11, 3, 0, 30, 0, 0, ZoneId.of("America/New_York"));
        for (int i = 0; i < 4; i++) {
            ZonedDateTime s = fall.plusMinutes(45L * i);
            System.out.println("  fall +" + (45 * i) + "min " + s + " instant " + s.toInstant());
        }
        System.out.println("hours between across fall " + ChronoUnit.HOURS.between(fall, fall.plusDays(1)) + " days " + ChronoUnit.DAYS.between(fall, fall.plusHours(25)));
        System.out.println("same instant Tokyo " + fall.withZoneSameInstant(ZoneId.of("Asia/Tokyo")) + " same local " + fall.withZoneSameLocal(ZoneOffset.ofHoursMinutes(5, 45)));
    }

    static void schedule() {
        System.out.println("== schedule ==");
        List<Meeting> meetings = Arrays.asList(
            new Meeting("Standup", ZonedDateTime.of(2019, 10, 25, 9, 15, 0, 0, ZoneId.of("Europe/London")), Duration.ofMinutes(15), Recurrence.DAILY),
            new Meeting("Review", ZonedDateTime.of(2019, 10, 4, 16, 0, 0, 0, ZoneId.of("America/Los_Angeles")), Duration.ofMinutes(90), Recurrence.WEEKLY),
            new Meeting("Board", ZonedDateTime.of(2019, 1, 25, 14, 0, 0, 0, ZoneId.of("Europe/Paris")), Duration.ofHours(3), Recurrence.MONTHLY_LAST_FRIDAY),
            new Meeting("Payroll", ZonedDateTime.of(2020, 1, 6, 8, 0, 0, 0, ZoneId.of("Asia/Singapore")), Duration.ofHours(1), Recurrence.FIRST_MONDAY));
        DateTimeFormatter f = DateTimeFormatter.ofPattern("EEE dd MMM uuuu HH:mm zzz (xxx)", Locale.US);
        ZoneId viewer = ZoneId.of("America/New_York");
        for (Meeting m : meetings) {
            System.out.println(m.title + " every " + m.rule.name().toLowerCase(Locale.ROOT).replace('_', ' ') + ", " + m.length);
            ZonedDateTime at = m.start;
            for (int i = 0; i < 4; i++) {
                ZonedDateTime end = at.plus(m.length);
                System.out.println("  " + f.format(at) + " -> " + end.toLocalTime() + " | NY " + f.format(at.withZoneSameInstant(viewer)));
                at = m.next(at);
            }
        }
        LocalDate d = LocalDate.of(2020, 2, 29);
        TemporalAdjuster[] adj = {TemporalAdjusters.firstDayOfMonth(), TemporalAdjusters.lastDayOfMonth(), TemporalAdjusters.firstDayOfNextYear(),
            TemporalAdjusters.next(DayOfWeek.SATURDAY), TemporalAdjusters.previousOrSame(DayOfWeek.SATURDAY), TemporalAdjusters.dayOfWeekInMonth(-2, DayOfWeek.TUESDAY),
            TemporalAdjusters.dayOfWeekInMonth(5, DayOfWeek.MONDAY), TemporalAdjusters.lastDayOfYear()};
        StringBuilder sb = new StringBuilder("adjusters of " + d + ":");
        for (TemporalAdjuster a : adj) {
            sb.append(' ').append(d.with(a));
        }
        System.out.println(sb);
        TemporalAdjuster nextWorkday = t -> {
            DayOfWeek dow = DayOfWeek.from(t);
            int add = dow == DayOfWeek.FRIDAY ? 3 : dow == DayOfWeek.SATURDAY ? 2 : 1;
            return t.plus(add, ChronoUnit.DAYS);
        };
        System.out.println("next workdays " + d.with(nextWorkday) + " " + d.minusDays(1).with(nextWorkday) + " " + d.plusDays(1).with(nextWorkday));
    }

    static void periods() {
        System.out.println("== periods and durations ==");
        LocalDate[][] pairs = {{LocalDate.of(2019, 1, 31), LocalDate.of(2019, 3, 1)}, {LocalDate.of(2020, 2, 29), LocalDate.of(2021, 2, 28)},
            {LocalDate.of(2021, 5, 15), LocalDate.of(2020, 3, 20)}, {LocalDate.of(2000, 1, 1), LocalDate.of(2024, 12, 31)}};
        for (LocalDate[] p : pairs) {
            Period per = Period.between(p[0], p[1]);
            System.out.println(p[0] + ".." + p[1] + " period " + per + " normalized " + per.normalized() + " total months " + per.toTotalMonths()
                + " days " + ChronoUnit.DAYS.between(p[0], p[1]) + " weeks " + ChronoUnit.WEEKS.between(p[0], p[1]) + " months " + ChronoUnit.MONTHS.between(p[0], p[1])
                + " until " + p[0].until(p[1]));
        }
        Period[] ps = {Period.ZERO, Period.of(1, 14, -3), Period.ofWeeks(3), Period.parse("P-1Y2M"), Period.parse("P2W3D")};
        for (Period p : ps) {
            System.out.print(p + "=" + p.normalized() + " ");
        }
        System.out.println();
        Duration[] ds = {Duration.ZERO, Duration.ofSeconds(3661), Duration.ofMillis(1500), Duration.ofDays(2).plusNanos(1), Duration.ofMinutes(-90),
            Duration.ofSeconds(-3661, 0), Duration.parse("PT1H30M"), Duration.parse("P1DT-1H"), Duration.ofNanos(123456789L), Duration.between(LocalTime.of(23, 0), LocalTime.of(1, 0))};
        for (Duration x : ds) {
            System.out.print(x + "[" + x.toMinutes() + "m," + x.getSeconds() + "s," + x.getNano() + "n] ");
        }
        System.out.println();
        System.out.println("dividedBy " + Duration.ofHours(1).dividedBy(7) + " multipliedBy " + Duration.ofMillis(333).multipliedBy(3) + " negated " + Duration.ofSeconds(5).negated().abs() + " plus " + Duration.parse("PT1H2M3.456S").plus(59, ChronoUnit.SECONDS));
        String[] badParses = {"P1Y2H", "PT", "1H", "P1.5D"};
        for (String s : badParses) {
            try {
                System.out.println(Duration.parse(s));
            } catch (DateTimeParseException e) {
                System.out.println("Duration.parse " + s + ": " + e.getMessage() + " @" + e.getErrorIndex());
            }
        }
        try {
            LocalDate.of(2019, 2, 29);
        } catch (DateTimeException e) {
            System.out.println("Feb 29: " + e.getMessage());
        }
        try {
            LocalTime.of(24, 0);
        } catch (DateTimeException e) {
            System.out.println("24:00: " + e.getMessage());
        }
        try {
            LocalDate.of(2019, 1, 1).plus(1, ChronoUnit.HOURS);
        } catch (UnsupportedTemporalTypeException e) {
            System.out.println("date plus hours: " + e.getMessage());
        }
        System.out.println("instants " + Instant.parse("2019-06-30T23:59:60Z".replace(":60", ":59")) + " " + Instant.ofEpochSecond(-1, 999_999_999) + " " + Instant.ofEpochMilli(1_600_000_000_123L)
            + " " + Instant.EPOCH.plus(Duration.ofDays(-365)) + " " + Instant.parse("2020-01-01T10:15:30.5Z").truncatedTo(ChronoUnit.HOURS));
        System.out.println("year facts " + Year.of(2100).isLeap() + " " + Year.of(2000).length() + " " + YearMonth.of(2019, 2).lengthOfMonth() + " " + YearMonth.parse("2020-02").atEndOfMonth()
            + " " + MonthDay.of(2, 29).isValidYear(2019) + " " + LocalDate.of(2019, 12, 30).get(IsoFields.WEEK_OF_WEEK_BASED_YEAR) + "/" + LocalDate.of(2019, 12, 30).get(IsoFields.WEEK_BASED_YEAR)
            + " Q" + LocalDate.of(2019, 8, 15).get(IsoFields.QUARTER_OF_YEAR) + " dayOfQuarter " + LocalDate.of(2019, 8, 15).get(IsoFields.DAY_OF_QUARTER));
    }

    static void formatting() {
        System.out.println("== formatting ==");
        ZonedDateTime z = ZonedDateTime.of(2021, 7, 4, 18, 5, 9, 7_000_000, ZoneId.of("America/Chicago"));
        Locale[] locales = {Locale.US, Locale.UK, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN, Locale.ITALY};
        for (Locale l : locales) {
            StringBuilder sb = new StringBuilder(l + ":");
            for (FormatStyle s : new FormatStyle[]{FormatStyle.SHORT, FormatStyle.MEDIUM, FormatStyle.LONG, FormatStyle.FULL}) {
                sb.append(" [").append(DateTimeFormatter.ofLocalizedDate(s).withLocale(l).format(z)).append(']');
            }
            sb.append(" time [").append(DateTimeFormatter.ofLocalizedTime(FormatStyle.SHORT).withLocale(l).format(z)).append("] [")
                .append(DateTimeFormatter.ofLocalizedDateTime(FormatStyle.MEDIUM).withLocale(l).format(z)).append(']');
            System.out.println(sb);
        }
        String[] patterns = {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "EEEE d MMMM yyyy, h:mm a", "dd/MM/yy", "ww/YYYY e", "G yyyy QQQQ", "kk:mm K a", "VV"};
        for (String p : patterns) {
            System.out.println(p + " -> " + DateTimeFormatter.ofPattern(p, Locale.US).format(z) + " | " + DateTimeFormatter.ofPattern(p, Locale.FRANCE).format(z));
        }
        System.out.println("zone names " + DateTimeFormatter.ofPattern("zzzz z", Locale.US).format(z) + " " + DateTimeFormatter.ofPattern("zzzz", Locale.US).format(z.withZoneSameInstant(ZoneId.of("Europe/Paris"))));
        DateTimeFormatter lenient = new DateTimeFormatterBuilder().parseCaseInsensitive().appendPattern("d-MMM-uuuu").toFormatter(Locale.US);
        System.out.println("case insensitive " + LocalDate.parse("5-JAN-2020", lenient));
        DateTimeFormatter strict = DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.STRICT);
        for (String s : new String[]{"2019-02-28", "2019-02-29", "2019-04-31"}) {
            try {
                System.out.println("strict " + LocalDate.parse(s, strict));
            } catch (DateTimeParseException e) {
                System.out.println("strict " + s + ": " + e.getMessage());
            }
            System.out.println("smart " + LocalDate.parse(s, DateTimeFormatter.ofPattern("uuuu-MM-dd")) + " lenient " + LocalDate.parse(s, DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.LENIENT)));
        }
        System.out.println("parse offset " + OffsetDateTime.parse("2019-06-01T10:00+05:30") + " zoned " + ZonedDateTime.parse("2019-11-03T01:30-05:00[America/New_York]")
            + " local " + LocalDateTime.parse("2019-06-01T10:00:00.100"));
    }

    static void legacy() throws ParseException {
        System.out.println("== legacy ==");
        TimeZone tz = TimeZone.getDefault();
        System.out.println("default zone " + tz.getID() + " raw " + tz.getRawOffset() + " dst " + tz.getDSTSavings() + " name " + tz.getDisplayName(false, TimeZone.SHORT, Locale.US)
            + "/" + tz.getDisplayName(true, TimeZone.LONG, Locale.US));
        Calendar c = new GregorianCalendar(2019, Calendar.MARCH, 10, 1, 59, 59);
        Date d = c.getTime();
        System.out.println("date " + d + " millis " + d.getTime());
        c.add(Calendar.SECOND, 1);
        System.out.println("one second later " + c.getTime() + " hour " + c.get(Calendar.HOUR_OF_DAY) + " dst " + c.get(Calendar.DST_OFFSET));
        c.add(Calendar.MONTH, 11);
        c.set(Calendar.DAY_OF_MONTH, 31);
        System.out.println("month overflow " + c.getTime() + " week " + c.get(Calendar.WEEK_OF_YEAR) + " doy " + c.get(Calendar.DAY_OF_YEAR) + " max " + c.getActualMaximum(Calendar.DAY_OF_MONTH));
        SimpleDateFormat[] fmts = {new SimpleDateFormat("yyyy-MM-dd HH:mm:ss zzz", Locale.US), new SimpleDateFormat("EEE, d MMM yyyy HH:mm:ss Z", Locale.US),
            new SimpleDateFormat("dd.MM.yy 'um' H:mm 'Uhr'", Locale.GERMANY), new SimpleDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSSXXX", Locale.US),
            new SimpleDateFormat("h:mm a, EEEE MMMM d G", Locale.US), new SimpleDateFormat("w W F D u k K S", Locale.US)};
        for (SimpleDateFormat f : fmts) {
            System.out.println(f.toPattern() + " => " + f.format(d));
        }
        SimpleDateFormat utc = new SimpleDateFormat("yyyy-MM-dd HH:mm zzz", Locale.US);
        utc.setTimeZone(TimeZone.getTimeZone("UTC"));
        System.out.println("utc " + utc.format(d) + " parse back " + utc.parse("2019-03-10 06:59 UTC").getTime());
        SimpleDateFormat lenient = new SimpleDateFormat("yyyy-MM-dd", Locale.US);
        System.out.println("lenient 2019-02-30 " + lenient.format(lenient.parse("2019-02-30")));
        lenient.setLenient(false);
        try {
            lenient.parse("2019-02-30");
        } catch (ParseException e) {
            System.out.println("strict: " + e.getMessage() + " @" + e.getErrorOffset());
        }
        DateFormat[] styles = {DateFormat.getDateInstance(DateFormat.SHORT, Locale.US), DateFormat.getDateInstance(DateFormat.LONG, Locale.GERMANY),
            DateFormat.getDateTimeInstance(DateFormat.MEDIUM, DateFormat.SHORT, Locale.UK), DateFormat.getTimeInstance(DateFormat.FULL, Locale.US),
            DateFormat.getDateTimeInstance(DateFormat.FULL, DateFormat.FULL, Locale.FRANCE)};
        for (DateFormat f : styles) {
            System.out.println("style " + f.format(d));
        }
        Instant i = d.toInstant();
        System.out.println("interop " + i + " " + Date.from(i.plusSeconds(86400)) + " " + LocalDateTime.ofInstant(i, ZoneId.systemDefault()) + " "
            + GregorianCalendar.from(ZonedDateTime.ofInstant(i, ZoneId.of("Asia/Tokyo"))).get(Calendar.HOUR_OF_DAY) + " " + new java.sql.Timestamp(d.getTime()));
        String[] ids = {"GMT+05:30", "UTC", "PST", "Europe/Kiev", "Nowhere/Special", "GMT-8", "EST5EDT"};
        for (String id : ids) {
            TimeZone t = TimeZone.getTimeZone(id);
            System.out.println("zone " + id + " -> " + t.getID() + " raw " + t.getRawOffset() / 60000 + "min dst " + t.useDaylightTime() + " inDst " + t.inDaylightTime(d));
        }
        System.out.println("zoneid of ESTs " + TimeZone.getTimeZone(ZoneId.of("America/New_York")).getID() + " " + TimeZone.getTimeZone("GMT+05:30").toZoneId());
        try {
            ZoneId.of("Nowhere/Special");
        } catch (DateTimeException e) {
            System.out.println("ZoneId: " + e.getClass().getSimpleName() + " " + e.getMessage());
        }
        try {
            ZoneId.of("bad id!");
        } catch (DateTimeException e) {
            System.out.println("ZoneId: " + e.getClass().getSimpleName() + " " + e.getMessage());
        }
    }

    public static void main(String[] args) throws ParseException {
        dstTransitions();
        schedule();
        periods();
        formatting();
        legacy();
    }
}
