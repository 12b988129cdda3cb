import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.util.*;

// A payroll and scheduling back end: pay periods that cross month ends and leap days, durations
// between shifts, texts of periods and durations as they are stored and read back, instants with
// nanoseconds from an event log, and the errors users meet at the edges of the ranges.
public class Main {
    static void p(Object o) { System.out.println(o); }

    public static void main(String[] args) {
        LocalDate jan31 = LocalDate.of(2016, 1, 31);
        for (int i = 0; i < 14; i++) p("monthly " + i + " " + jan31.plusMonths(i) + " " + jan31.plusMonths(i).getDayOfWeek());
        LocalDate leap = LocalDate.of(2016, 2, 29);
        p(leap.plusYears(1) + " " + leap.minusYears(4) + " " + leap.plusYears(4) + " " + leap.withYear(2015));
        p(leap.until(LocalDate.of(2017, 2, 28)) + " " + leap.until(LocalDate.of(2017, 3, 1)));
        p(LocalDate.of(2017, 3, 31).until(leap) + " " + LocalDate.of(2016, 3, 31).until(LocalDate.of(2016, 2, 29)));
        for (ChronoUnit u : new ChronoUnit[] {ChronoUnit.DAYS, ChronoUnit.WEEKS, ChronoUnit.MONTHS, ChronoUnit.YEARS,
                                              ChronoUnit.DECADES, ChronoUnit.CENTURIES, ChronoUnit.MILLENNIA, ChronoUnit.ERAS}) {
            p(u + " " + u.getDuration() + " " + u.isDateBased() + " " + u.isDurationEstimated() + " "
              + LocalDate.of(1900, 2, 28).until(LocalDate.of(2016, 2, 29), u));
        }
        Attempt.attempt("hours on date", () -> leap.until(LocalDate.of(2017, 1, 1), ChronoUnit.HOURS));
        Attempt.attempt("plus hours on date", () -> leap.plus(3, ChronoUnit.HOURS));
        Attempt.attempt("time plus days", () -> LocalTime.NOON.plus(1, ChronoUnit.DAYS));
        Attempt.attempt("with Feb 30", () -> LocalDate.of(2015, 2, 1).withDayOfMonth(30));
        Attempt.attempt("of Feb 29 2015", () -> LocalDate.of(2015, 2, 29));
        Attempt.attempt("of month 13", () -> LocalDate.of(2015, 13, 1));
        Attempt.attempt("ofYearDay 366", () -> LocalDate.ofYearDay(2015, 366));
        Attempt.attempt("time 24", () -> LocalTime.of(24, 0));
        Attempt.attempt("epochDay max", () -> LocalDate.ofEpochDay(Long.MAX_VALUE));
        p(LocalDate.MIN + " " + LocalDate.MAX + " " + LocalDateTime.MIN + " " + LocalTime.MAX + " " + Instant.MIN + " " + Instant.MAX);
        p(LocalDate.of(10000, 1, 1) + " " + LocalDate.of(-1, 12, 31) + " " + LocalDate.of(0, 1, 1) + " " + LocalDate.of(-10000, 3, 4));

        LocalDateTime shiftStart = LocalDateTime.of(2016, 2, 28, 22, 30);
        LocalDateTime shiftEnd = LocalDateTime.of(2016, 3, 1, 6, 15, 0, 500_000_000);
        p(Duration.between(shiftStart, shiftEnd) + " " + Duration.between(shiftEnd, shiftStart));
        p(ChronoUnit.HOURS.between(shiftStart, shiftEnd) + " " + ChronoUnit.MINUTES.between(shiftEnd, shiftStart)
          + " " + ChronoUnit.HALF_DAYS.between(shiftStart, shiftEnd) + " " + ChronoUnit.MILLIS.between(shiftStart, shiftEnd));
        p(shiftStart.truncatedTo(ChronoUnit.HOURS) + " " + shiftEnd.truncatedTo(ChronoUnit.SECONDS) + " "
          + shiftEnd.truncatedTo(ChronoUnit.HALF_DAYS) + " " + LocalTime.of(13, 14, 15, 123456789).truncatedTo(ChronoUnit.MICROS));
        Attempt.attempt("truncate weeks", () -> shiftStart.truncatedTo(ChronoUnit.WEEKS));

        String[] durs = {"PT0S", "PT-0.5S", "PT0.5S", "-PT0.5S", "PT-1.5S", "PT1H30M", "P2DT3H4M", "PT-6H3M", "-PT6H3M",
                         "-PT-6H+3M", "PT1.123456789S", "PT1.1234567891S", "P1D", "PT25H", "PT1,5S", "pt10m", "P-1DT1H",
                         "PT", "P1W", "PT1.S", "PT.5S", "P1DT", "PT9223372036854775807S", "PT-9223372036854775808S",
                         "PT0.000000001S", "PT-0.000000001S", "PT1.0S", "PT+5M"};
        for (String s : durs) Attempt.attempt("Duration.parse " + s, () -> {
            Duration d = Duration.parse(s);
            return d + " sec=" + d.getSeconds() + " nano=" + d.getNano() + " neg=" + d.isNegative();
        });
        Duration[] ds = {Duration.ofMillis(-500), Duration.ofMillis(-1500), Duration.ofSeconds(-1, 1), Duration.ofSeconds(59, -1),
                         Duration.ofNanos(-1), Duration.ofHours(-25).plusMinutes(1), Duration.ofDays(2).negated(),
                         Duration.ofSeconds(3661, 100), Duration.ofMinutes(-61).plusSeconds(-1), Duration.ofSeconds(Long.MIN_VALUE)};
        for (Duration d : ds) Attempt.attempt("dur " + d, () -> d + " toMillis/Min/Hours/Days=" + d.toMillis() + "/" + d.toMinutes() + "/" + d.toHours() + "/" + d.toDays()
                                + " abs=" + (d.getSeconds() == Long.MIN_VALUE ? "-" : d.abs().toString()) + " half=" + d.dividedBy(2) + " x3=" + d.multipliedBy(3));
        Attempt.attempt("Duration overflow", () -> Duration.ofSeconds(Long.MAX_VALUE).plusSeconds(1));
        Attempt.attempt("Duration abs min", () -> Duration.ofSeconds(Long.MIN_VALUE).abs());
        Attempt.attempt("Duration divide 0", () -> Duration.ofSeconds(5).dividedBy(0));
        Attempt.attempt("Duration of months", () -> Duration.of(1, ChronoUnit.MONTHS));
        Attempt.attempt("Duration between dates", () -> Duration.between(LocalDate.of(2016, 1, 1), LocalDate.of(2016, 2, 1)));
        Attempt.attempt("Duration between mixed", () -> Duration.between(LocalTime.NOON, LocalDateTime.of(2016, 1, 1, 0, 0)));
        p(Duration.ofHours(5).getUnits() + " " + Duration.ofSeconds(61).get(ChronoUnit.SECONDS));
        Attempt.attempt("Duration get minutes", () -> Duration.ofSeconds(61).get(ChronoUnit.MINUTES));

        String[] periods = {"P1Y2M3D", "P-1Y2M", "-P1Y2M", "P2W", "P1Y2W3D", "p1y", "P", "P0D", "PT1H", "P+1M", "-P-1M",
                            "P2147483647D", "P2147483648D", "P1Y1Y", "P1D2M", "P1.5D"};
        for (String s : periods) Attempt.attempt("Period.parse " + s, () -> Period.parse(s));
        Period[] ps = {Period.of(1, 14, 40), Period.of(-1, 14, -40), Period.of(0, -25, 3), Period.ofWeeks(3), Period.ZERO,
                       Period.ofMonths(-13), Period.of(2, -3, 0)};
        for (Period pr : ps) p(pr + " norm=" + pr.normalized() + " months=" + pr.toTotalMonths() + " neg=" + pr.isNegative()
                               + " units=" + pr.getUnits() + " x2=" + pr.multipliedBy(2) + " -=" + pr.negated());
        p(Period.between(LocalDate.of(2016, 1, 31), LocalDate.of(2016, 3, 1)) + " " + Period.between(LocalDate.of(2016, 3, 1), LocalDate.of(2016, 1, 31))
          + " " + Period.between(LocalDate.of(2015, 12, 31), LocalDate.of(2016, 2, 29)) + " " + Period.between(LocalDate.of(2016, 5, 31), LocalDate.of(2016, 4, 30)));
        p(LocalDate.of(2016, 1, 31).plus(Period.of(0, 1, 1)) + " " + LocalDate.of(2016, 3, 31).minus(Period.of(0, 1, 1)));
        Attempt.attempt("Period from Duration", () -> Period.from(Duration.ofDays(1)));
        Attempt.attempt("Period plus Duration", () -> Period.ofDays(1).plus(Duration.ofDays(1)));
        Attempt.attempt("Period to time", () -> LocalTime.NOON.plus(Period.ofDays(1)));
        Attempt.attempt("Period zero to time", () -> LocalTime.NOON.plus(Period.ZERO));

        String[] insts = {"2016-02-29T23:59:60Z", "2016-02-29T12:00:00Z", "2016-02-29T12:00:00.1Z", "2016-02-29T12:00:00.123456789Z",
                          "2016-02-29T12:00Z", "1969-12-31T23:59:59.999999999Z", "-0001-01-01T00:00:00Z",
                          "+10000-01-01T00:00:00Z", "2016-02-29T12:00:00.1234567890Z", "2016-02-29 12:00:00Z", "2016-02-29T24:00:00Z"};
        for (String s : insts) Attempt.attempt("Instant.parse " + s, () -> {
            Instant in = Instant.parse(s);
            return in + " " + in.getEpochSecond() + " " + in.getNano() + " " + in.toEpochMilli();
        });
        Instant[] is = {Instant.ofEpochSecond(0, 1000), Instant.ofEpochSecond(0, 1000000), Instant.ofEpochSecond(-1, 999_999_999),
                        Instant.ofEpochMilli(-1), Instant.ofEpochSecond(-62135596800L), Instant.ofEpochSecond(-62135596801L),
                        Instant.ofEpochSecond(253402300800L), Instant.ofEpochSecond(1, 120000000)};
        for (Instant in : is) p(in + " trunc=" + in.truncatedTo(ChronoUnit.MILLIS) + " " + in.atOffset(ZoneOffset.ofHoursMinutes(5, 30)));
        Attempt.attempt("Instant plus months", () -> Instant.EPOCH.plus(1, ChronoUnit.MONTHS));
        Attempt.attempt("Instant get year", () -> Instant.EPOCH.get(ChronoField.YEAR));
        Attempt.attempt("Instant until days", () -> Instant.EPOCH.until(Instant.ofEpochSecond(86400 * 3 - 1), ChronoUnit.DAYS));
        Attempt.attempt("Instant millis overflow", () -> Instant.MAX.toEpochMilli());
    }
}
