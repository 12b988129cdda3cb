import java.time.DateTimeException;
import java.time.DayOfWeek;
import java.time.Duration;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.Month;
import java.time.Period;
import java.time.temporal.ChronoField;
import java.time.temporal.ChronoUnit;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalAdjusters;

// Local dates, times, periods, durations and instants: arithmetic at month ends and leap days,
// differences, adjusters and the text forms.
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
        // month ends and leap days
        String[][] plusMonths = {
            {"2024-01-31", "1"}, {"2023-01-31", "1"}, {"2024-03-31", "-1"}, {"2024-02-29", "12"},
            {"2024-02-29", "48"}, {"2000-02-29", "-1200"}, {"1999-12-31", "2"}, {"-0001-03-31", "-1"},
        };
        for (String[] c : plusMonths) {
            line(c[0] + " plusMonths " + c[1], LocalDate.parse(c[0]).plusMonths(Long.parseLong(c[1])));
        }
        line("2024-02-29 plusYears 1", LocalDate.of(2024, 2, 29).plusYears(1));
        line("2024-02-29 minusYears 4", LocalDate.of(2024, 2, 29).minusYears(4));
        line("1900 leap", LocalDate.of(1900, 1, 1).isLeapYear() + " 2000 " + LocalDate.of(2000, 1, 1).isLeapYear());
        line("lengths", LocalDate.of(2023, 2, 1).lengthOfMonth() + " " + LocalDate.of(2024, 2, 1).lengthOfMonth()
                + " " + LocalDate.of(2024, 4, 1).lengthOfMonth() + " " + LocalDate.of(2024, 1, 1).lengthOfYear());
        attempt("2023-02-29", () -> LocalDate.of(2023, 2, 29));
        attempt("2024-04-31", () -> LocalDate.of(2024, 4, 31));
        attempt("month 13", () -> LocalDate.of(2024, 13, 1));
        attempt("day 0", () -> LocalDate.of(2024, 1, 0));
        attempt("ofYearDay 366 in 2023", () -> LocalDate.ofYearDay(2023, 366));
        line("ofYearDay 2024 60", LocalDate.ofYearDay(2024, 60));
        line("ofYearDay 2023 365", LocalDate.ofYearDay(2023, 365));

        // epoch days and days of week across eras
        long[] epochDays = {0, -1, 59, 11016, -719528, -719529, 2932896, -365243219162L, 365241780471L};
        for (long d : epochDays) {
            LocalDate date = LocalDate.ofEpochDay(d);
            line("epochDay " + d, date + " " + date.getDayOfWeek() + " doy " + date.getDayOfYear()
                    + " back " + date.toEpochDay());
        }
        line("text years", LocalDate.of(12345, 6, 7) + " " + LocalDate.of(-5, 1, 1) + " " + LocalDate.of(999, 1, 1)
                + " " + LocalDate.MIN + " " + LocalDate.MAX);

        // differences
        String[][] spans = {
            {"2024-01-31", "2024-03-01"}, {"2024-03-01", "2024-01-31"}, {"2023-02-28", "2024-02-29"},
            {"2020-02-29", "2021-02-28"}, {"2020-02-29", "2024-02-28"}, {"2024-05-15", "2024-05-14"},
            {"1970-01-01", "2038-01-19"},
        };
        for (String[] s : spans) {
            LocalDate a = LocalDate.parse(s[0]);
            LocalDate b = LocalDate.parse(s[1]);
            line(s[0] + ".." + s[1], Period.between(a, b) + " days " + ChronoUnit.DAYS.between(a, b) + " weeks "
                    + a.until(b, ChronoUnit.WEEKS) + " months " + a.until(b, ChronoUnit.MONTHS) + " years "
                    + a.until(b, ChronoUnit.YEARS));
        }

        // periods
        line("period text", Period.of(1, 2, 3) + " " + Period.ZERO + " " + Period.ofWeeks(3) + " "
                + Period.of(0, -14, 5).normalized() + " " + Period.of(1, 25, 0).normalized() + " "
                + Period.ofMonths(-3).negated());
        String[] periodTexts = {"P1Y2M3D", "P-1Y2M", "-P1Y2M", "P2W", "p1w2d", "P+3M", "P", "P1D2Y", "PT1H", "P1.5D", "P2147483648D"};
        for (String t : periodTexts) {
            attempt("Period.parse " + t, () -> System.out.print(Period.parse(t) + " | "));
        }
        line("2024-01-31 plus P1M1D", LocalDate.of(2024, 1, 31).plus(Period.of(0, 1, 1)));
        line("2024-03-31 minus P1M", LocalDate.of(2024, 3, 31).minus(Period.ofMonths(1)));

        // durations
        Duration[] durations = {
            Duration.ZERO, Duration.ofSeconds(1, 500_000_000), Duration.ofMillis(-1), Duration.ofSeconds(-1, 1),
            Duration.ofHours(25).plusMinutes(61), Duration.ofNanos(1), Duration.ofDays(-2).plusSeconds(3),
            Duration.ofSeconds(-90061, -1), Duration.ofMinutes(-1).plusMillis(250),
        };
        for (Duration d : durations) {
            line("duration " + d.getSeconds() + "/" + d.getNano(), d + " millis " + d.toMillis() + " neg "
                    + d.negated() + " abs " + d.abs() + " x3 " + d.multipliedBy(3) + " /7 " + d.dividedBy(7));
        }
        String[] durationTexts = {"PT20.345S", "PT15M", "PT10H", "P2D", "P2DT3H4M", "PT-6H3M", "-PT6H3M", "-PT-6H+3M",
            "PT-0.5S", "pt1h", "PT", "P1Y", "PT1.1234567891S", "PT1S2M"};
        for (String t : durationTexts) {
            attempt("Duration.parse " + t, () -> System.out.print(Duration.parse(t) + " | "));
        }
        line("between times", Duration.between(LocalTime.of(23, 59, 59, 900_000_000), LocalTime.of(0, 0, 1)));
        line("between date-times", Duration.between(LocalDateTime.of(2024, 2, 28, 12, 0),
                LocalDateTime.of(2024, 3, 1, 11, 30, 15)));
        attempt("divide by zero", () -> Duration.ofSeconds(1).dividedBy(0));

        // instants and their text
        long[][] instants = {
            {0, 0}, {1_700_000_000L, 0}, {1_700_000_000L, 120_000_000}, {-1, 999_999_999}, {253402300799L, 0},
            {253402300800L, 1}, {-62135596800L, 1000}, {-62135596801L, 0}, {951782400L, 123_456_000},
        };
        for (long[] i : instants) {
            Instant instant = Instant.ofEpochSecond(i[0], i[1]);
            line("instant " + i[0] + "/" + i[1], instant + " millis " + (i[0] < 9_000_000_000L && i[0] > -9_000_000_000L
                    ? String.valueOf(instant.toEpochMilli()) : "-") + " parsed " + Instant.parse(instant.toString()).equals(instant));
        }
        line("instant truncated", Instant.parse("2024-02-29T23:59:59.987654321Z").truncatedTo(ChronoUnit.SECONDS)
                + " " + Instant.parse("2024-02-29T23:59:59.987654321Z").truncatedTo(ChronoUnit.HOURS));
        line("instant plus", Instant.parse("2024-02-28T23:00:00Z").plus(1, ChronoUnit.DAYS)
                + " " + Instant.ofEpochMilli(-1500) + " " + Instant.EPOCH.minusNanos(1));
        attempt("Instant beyond max", () -> Instant.MAX.plusSeconds(1));

        // times
        line("times", LocalTime.of(0, 0) + " " + LocalTime.of(9, 5, 0, 1000) + " " + LocalTime.of(23, 59, 59, 999_999_999)
                + " " + LocalTime.of(12, 0, 7, 10_000_000) + " " + LocalTime.MAX.plusNanos(1) + " "
                + LocalTime.NOON.minusHours(13) + " " + LocalTime.of(1, 2).plusSeconds(-3));
        attempt("hour 24", () -> LocalTime.of(24, 0));
        line("date-time overflow", LocalDateTime.of(2023, 12, 31, 23, 59, 30).plusSeconds(45) + " "
                + LocalDateTime.of(2024, 3, 1, 0, 0).minusNanos(1) + " "
                + LocalDateTime.of(2024, 1, 1, 0, 0).plusHours(-1) + " " + LocalDateTime.of(2024, 1, 1, 5, 0).until(
                        LocalDateTime.of(2024, 1, 3, 4, 59), ChronoUnit.DAYS));

        // adjusters
        LocalDate base = LocalDate.of(2024, 2, 14);
        line("adjusters", base.with(TemporalAdjusters.firstDayOfMonth()) + " "
                + base.with(TemporalAdjusters.lastDayOfMonth()) + " " + base.with(TemporalAdjusters.firstDayOfNextMonth())
                + " " + base.with(TemporalAdjusters.lastDayOfYear()) + " " + base.with(TemporalAdjusters.firstDayOfNextYear()));
        for (DayOfWeek dow : DayOfWeek.values()) {
            line("adjust " + dow, base.with(TemporalAdjusters.next(dow)) + " " + base.with(TemporalAdjusters.nextOrSame(dow))
                    + " " + base.with(TemporalAdjusters.previous(dow)) + " " + base.with(TemporalAdjusters.previousOrSame(dow))
                    + " " + base.with(TemporalAdjusters.firstInMonth(dow)) + " " + base.with(TemporalAdjusters.lastInMonth(dow))
                    + " " + base.with(TemporalAdjusters.dayOfWeekInMonth(2, dow)) + " "
                    + base.with(TemporalAdjusters.dayOfWeekInMonth(-2, dow)) + " " + base.with(TemporalAdjusters.dayOfWeekInMonth(0, dow)));
        }

        // fields, ranges and ISO weeks
        LocalDate[] weekDates = {LocalDate.of(2020, 12, 31), LocalDate.of(2021, 1, 3), LocalDate.of(2021, 1, 4),
            LocalDate.of(2024, 12, 30), LocalDate.of(2026, 12, 31), LocalDate.of(2027, 1, 1)};
        for (LocalDate d : weekDates) {
            line("iso week " + d, d.get(IsoFields.WEEK_BASED_YEAR) + "-W" + d.get(IsoFields.WEEK_OF_WEEK_BASED_YEAR)
                    + " q" + d.get(IsoFields.QUARTER_OF_YEAR) + " dq" + d.get(IsoFields.DAY_OF_QUARTER)
                    + " aligned " + d.get(ChronoField.ALIGNED_WEEK_OF_YEAR) + "/" + d.get(ChronoField.ALIGNED_WEEK_OF_MONTH));
        }
        line("ranges", base.range(ChronoField.DAY_OF_MONTH) + " " + LocalDate.of(2023, 2, 1).range(ChronoField.ALIGNED_WEEK_OF_MONTH)
                + " " + ChronoField.DAY_OF_MONTH.range() + " " + ChronoField.YEAR_OF_ERA.range());
        attempt("get EPOCH_DAY", () -> base.get(ChronoField.EPOCH_DAY));
        attempt("date HourOfDay", () -> base.getLong(ChronoField.HOUR_OF_DAY));
        attempt("time plus days", () -> LocalTime.NOON.plus(1, ChronoUnit.DAYS));
        line("with fields", base.with(ChronoField.DAY_OF_YEAR, 366) + " " + base.with(ChronoField.MONTH_OF_YEAR, 2)
                + " " + base.with(ChronoField.YEAR, 2023).with(ChronoField.DAY_OF_MONTH, 28) + " "
                + base.with(ChronoField.ERA, 0) + " " + base.with(Month.NOVEMBER));
        line("month arithmetic", Month.JANUARY.plus(-13) + " " + Month.FEBRUARY.firstDayOfYear(true) + " "
                + Month.DECEMBER.firstMonthOfQuarter() + " " + DayOfWeek.SUNDAY.plus(8));
        line("compare", LocalDate.of(2024, 1, 1).compareTo(LocalDate.of(2023, 12, 31)) + " "
                + LocalDateTime.of(2024, 1, 1, 0, 0).isBefore(LocalDateTime.of(2024, 1, 1, 0, 0, 0, 1)) + " "
                + LocalDate.of(2024, 5, 6).hashCode() + " " + LocalTime.of(1, 2, 3).hashCode());
        attempt("DateTimeException kind", () -> {
            throw new DateTimeException("x");
        });
    }
}
