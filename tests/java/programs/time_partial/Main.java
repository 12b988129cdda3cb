import java.time.*;
import java.time.format.DateTimeFormatter;
import java.time.temporal.*;
import java.util.*;
import java.util.function.Supplier;

/** Year, YearMonth, MonthDay and OffsetTime: construction, fields, arithmetic, text and their errors. */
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
        // Year
        show("Year.of(2024).isLeap", () -> Year.of(2024).isLeap());
        show("Year.of(1900).length", () -> Year.of(1900).length());
        show("Year.of(-5)", () -> Year.of(-5));
        show("Year.of(1_000_000_000)", () -> Year.of(1_000_000_000));
        show("Year.parse(+12345)", () -> Year.parse("+12345"));
        show("Year.parse(0042)", () -> Year.parse("0042"));
        show("Year.from(LocalDate)", () -> Year.from(LocalDate.of(1999, 12, 31)));
        show("Year.from(LocalTime)", () -> Year.from(LocalTime.NOON));
        show("Year YEAR_OF_ERA of -5", () -> Year.of(-5).get(ChronoField.YEAR_OF_ERA));
        show("Year ERA of 0", () -> Year.of(0).get(ChronoField.ERA));
        show("Year range YEAR_OF_ERA 0", () -> Year.of(0).range(ChronoField.YEAR_OF_ERA));
        show("Year get MONTH", () -> Year.of(2000).get(ChronoField.MONTH_OF_YEAR));
        show("Year with ERA 0", () -> Year.of(2000).with(ChronoField.ERA, 0));
        show("Year with YEAR_OF_ERA 10 (BCE)", () -> Year.of(-3).with(ChronoField.YEAR_OF_ERA, 10));
        show("Year plus 3 decades", () -> Year.of(2000).plus(3, ChronoUnit.DECADES));
        show("Year plus 1 era", () -> Year.of(-10).plus(1, ChronoUnit.ERAS));
        show("Year plus 1 month", () -> Year.of(2000).plus(1, ChronoUnit.MONTHS));
        show("Year minus Period 5y", () -> Year.of(2000).minus(Period.ofYears(5)));
        show("Year until centuries", () -> Year.of(1850).until(Year.of(2049), ChronoUnit.CENTURIES));
        show("Year until years", () -> Year.of(2049).until(LocalDate.of(1850, 6, 1), ChronoUnit.YEARS));
        show("Year atDay 366 of 2023", () -> Year.of(2023).atDay(366));
        show("Year atMonthDay Feb 29 2023", () -> Year.of(2023).atMonthDay(MonthDay.of(2, 29)));
        show("Year isValidMonthDay", () -> Year.of(2023).isValidMonthDay(MonthDay.of(2, 29)) + " "
                + Year.of(2024).isValidMonthDay(MonthDay.of(2, 29)));
        show("Year adjustInto date", () -> Year.of(2023).adjustInto(LocalDate.of(2024, 2, 29)));
        show("Year precision", () -> Year.of(2000).query(TemporalQueries.precision()));
        show("Year format", () -> Year.of(7).format(DateTimeFormatter.ofPattern("uuuu")));
        show("Year order", () -> Year.of(1).isBefore(Year.of(2)) + " " + Year.of(1).compareTo(Year.of(5)));

        // YearMonth
        show("YearMonth.of(2024,2) length", () -> YearMonth.of(2024, 2).lengthOfMonth());
        show("YearMonth.of(2023,13)", () -> YearMonth.of(2023, 13));
        show("YearMonth text", () -> YearMonth.of(5, 3) + " " + YearMonth.of(-5, 3) + " " + YearMonth.of(12345, 11)
                + " " + YearMonth.of(-12345, 1));
        show("YearMonth.parse 2024-02", () -> YearMonth.parse("2024-02"));
        show("YearMonth.parse +12345-06", () -> YearMonth.parse("+12345-06"));
        show("YearMonth.parse 2024-2", () -> YearMonth.parse("2024-2"));
        show("YearMonth.from(OffsetTime)", () -> YearMonth.from(OffsetTime.of(1, 2, 3, 4, ZoneOffset.UTC)));
        show("YearMonth plusMonths -25", () -> YearMonth.of(2000, 1).plusMonths(-25));
        show("YearMonth plus 1 millennium", () -> YearMonth.of(2000, 1).plus(1, ChronoUnit.MILLENNIA));
        show("YearMonth plus days", () -> YearMonth.of(2000, 1).plus(1, ChronoUnit.DAYS));
        show("YearMonth with PROLEPTIC_MONTH", () -> YearMonth.of(2000, 1).with(ChronoField.PROLEPTIC_MONTH, 0));
        show("YearMonth PROLEPTIC_MONTH", () -> YearMonth.of(-1, 12).getLong(ChronoField.PROLEPTIC_MONTH));
        show("YearMonth get PROLEPTIC_MONTH", () -> YearMonth.of(2000, 1).get(ChronoField.PROLEPTIC_MONTH));
        show("YearMonth with ERA", () -> YearMonth.of(2000, 5).with(ChronoField.ERA, 0));
        show("YearMonth until months", () -> YearMonth.of(2000, 5).until(YearMonth.of(2001, 4), ChronoUnit.MONTHS));
        show("YearMonth until years", () -> YearMonth.of(2000, 5).until(YearMonth.of(2001, 4), ChronoUnit.YEARS));
        show("YearMonth until -decades", () -> YearMonth.of(2000, 5).until(YearMonth.of(1979, 6), ChronoUnit.DECADES));
        show("YearMonth atEndOfMonth", () -> YearMonth.of(1900, 2).atEndOfMonth());
        show("YearMonth atDay 31 of Apr", () -> YearMonth.of(2000, 4).atDay(31));
        show("YearMonth isValidDay", () -> YearMonth.of(2000, 4).isValidDay(30) + " " + YearMonth.of(2000, 4).isValidDay(31));
        show("YearMonth adjustInto", () -> YearMonth.of(2023, 2).adjustInto(LocalDate.of(2024, 3, 31)));
        show("YearMonth format", () -> YearMonth.of(2024, 9).format(DateTimeFormatter.ofPattern("MM/uuuu")));
        show("YearMonth sort", () -> {
            List<YearMonth> l = new ArrayList<>(Arrays.asList(YearMonth.of(2000, 5), YearMonth.of(1999, 12),
                    YearMonth.of(2000, 1)));
            Collections.sort(l);
            return l;
        });
        show("YearMonth equals/hash", () -> YearMonth.of(2000, 5).equals(YearMonth.parse("2000-05")) + " "
                + (YearMonth.of(2000, 5).hashCode() == YearMonth.parse("2000-05").hashCode()));

        // MonthDay
        show("MonthDay.of(2,29)", () -> MonthDay.of(2, 29));
        show("MonthDay.of(2,30)", () -> MonthDay.of(2, 30));
        show("MonthDay.of(4,31)", () -> MonthDay.of(4, 31));
        show("MonthDay.of(4,0)", () -> MonthDay.of(4, 0));
        show("MonthDay.parse --12-03", () -> MonthDay.parse("--12-03"));
        show("MonthDay.parse 12-03", () -> MonthDay.parse("12-03"));
        show("MonthDay isValidYear", () -> MonthDay.of(2, 29).isValidYear(2023) + " " + MonthDay.of(2, 29).isValidYear(2000));
        show("MonthDay atYear", () -> MonthDay.of(2, 29).atYear(2023) + " " + MonthDay.of(2, 29).atYear(2024));
        show("MonthDay with(Month)", () -> MonthDay.of(3, 31).with(Month.APRIL));
        show("MonthDay withDayOfMonth 31 in June", () -> MonthDay.of(6, 1).withDayOfMonth(31));
        show("MonthDay range DAY_OF_MONTH", () -> MonthDay.of(2, 1).range(ChronoField.DAY_OF_MONTH));
        show("MonthDay get YEAR", () -> MonthDay.of(2, 1).get(ChronoField.YEAR));
        show("MonthDay adjustInto", () -> MonthDay.of(2, 29).adjustInto(LocalDate.of(2023, 7, 4)));
        show("MonthDay from LocalDateTime", () -> MonthDay.from(LocalDateTime.of(2020, 1, 5, 3, 4)));
        show("MonthDay order", () -> MonthDay.of(1, 31).isBefore(MonthDay.of(2, 1)) + " "
                + MonthDay.of(2, 1).compareTo(MonthDay.of(2, 3)));
        show("MonthDay format", () -> MonthDay.of(7, 4).format(DateTimeFormatter.ofPattern("dd.MM")));

        // OffsetTime
        ZoneOffset plus2 = ZoneOffset.ofHours(2);
        OffsetTime t = OffsetTime.of(10, 15, 30, 500, plus2);
        show("OffsetTime text", () -> t + " " + OffsetTime.of(0, 0, 0, 0, ZoneOffset.UTC));
        show("OffsetTime MIN MAX", () -> OffsetTime.MIN + " " + OffsetTime.MAX);
        show("OffsetTime.parse", () -> OffsetTime.parse("23:59:59.999-05:30"));
        show("OffsetTime.parse no offset", () -> OffsetTime.parse("23:59"));
        show("OffsetTime.from LocalTime", () -> OffsetTime.from(LocalTime.NOON));
        show("OffsetTime.from OffsetDateTime", () -> OffsetTime.from(OffsetDateTime.of(2000, 1, 2, 3, 4, 5, 6, plus2)));
        show("OffsetTime ofInstant", () -> OffsetTime.ofInstant(Instant.ofEpochSecond(86400L * 365 + 3661), ZoneOffset.ofHours(-3)));
        show("OffsetTime sameInstant", () -> t.withOffsetSameInstant(ZoneOffset.ofHours(-11)));
        show("OffsetTime sameLocal", () -> t.withOffsetSameLocal(ZoneOffset.UTC));
        show("OffsetTime OFFSET_SECONDS", () -> t.get(ChronoField.OFFSET_SECONDS));
        show("OffsetTime with OFFSET_SECONDS", () -> t.with(ChronoField.OFFSET_SECONDS, -3600));
        show("OffsetTime get DAY_OF_MONTH", () -> t.get(ChronoField.DAY_OF_MONTH));
        show("OffsetTime plus 15h", () -> t.plusHours(15));
        show("OffsetTime plus 1 day", () -> t.plus(1, ChronoUnit.DAYS));
        show("OffsetTime truncated", () -> t.truncatedTo(ChronoUnit.MINUTES));
        show("OffsetTime until", () -> t.until(OffsetTime.of(10, 15, 30, 500, ZoneOffset.UTC), ChronoUnit.MINUTES));
        show("OffsetTime until half days", () -> t.until(OffsetTime.of(23, 0, 0, 0, ZoneOffset.ofHours(-13)), ChronoUnit.HALF_DAYS));
        show("OffsetTime compare", () -> {
            OffsetTime a = OffsetTime.of(10, 0, 0, 0, plus2);
            OffsetTime b = OffsetTime.of(8, 0, 0, 0, ZoneOffset.UTC);
            return a.compareTo(b) + " " + a.isEqual(b) + " " + a.equals(b) + " " + a.isBefore(b);
        });
        show("OffsetTime atDate", () -> t.atDate(LocalDate.of(2020, 2, 29)));
        show("OffsetTime adjustInto", () -> t.adjustInto(OffsetDateTime.of(2000, 1, 1, 0, 0, 0, 0, ZoneOffset.UTC)));
        show("OffsetTime query", () -> t.query(TemporalQueries.zone()) + " " + t.query(TemporalQueries.localDate())
                + " " + t.query(TemporalQueries.precision()));
        show("OffsetTime format", () -> t.format(DateTimeFormatter.ISO_TIME));
        show("LocalTime atOffset", () -> LocalTime.of(1, 2).atOffset(ZoneOffset.ofHoursMinutes(5, 45)));
        show("LocalDate atTime(OffsetTime)", () -> LocalDate.of(2021, 3, 4).atTime(t));

        // OffsetDateTime additions
        OffsetDateTime odt = OffsetDateTime.of(2024, 3, 31, 12, 0, 0, 0, plus2);
        show("ODT minusMonths 1", () -> odt.minusMonths(1));
        show("ODT minusYears/Weeks/Minutes/Seconds/Nanos", () -> odt.minusYears(4).minusWeeks(1).minusMinutes(61)
                .minusSeconds(1).minusNanos(1));
        show("ODT withDayOfYear 60", () -> odt.withDayOfYear(60));
        show("ODT toOffsetTime", () -> odt.toOffsetTime());
        show("ODT timeLineOrder", () -> {
            OffsetDateTime a = OffsetDateTime.of(2000, 1, 1, 12, 0, 0, 0, plus2);
            OffsetDateTime b = OffsetDateTime.of(2000, 1, 1, 10, 0, 0, 0, ZoneOffset.UTC);
            return OffsetDateTime.timeLineOrder().compare(a, b) + " " + a.compareTo(b);
        });

        // Tick clocks
        Clock base = Clock.fixed(Instant.parse("2020-01-01T10:15:30.123456789Z"), ZoneOffset.UTC);
        show("tick 1s", () -> Clock.tick(base, Duration.ofSeconds(1)).instant());
        show("tick 250ms", () -> Clock.tick(base, Duration.ofMillis(250)).instant());
        show("tick 10us", () -> Clock.tick(base, Duration.ofNanos(10_000)).instant());
        show("tick 7min", () -> Clock.tick(base, Duration.ofMinutes(7)).instant());
        show("tick 1ns is base", () -> Clock.tick(base, Duration.ofNanos(1)) == base);
        show("tick 7ns", () -> Clock.tick(base, Duration.ofNanos(7)));
        show("tick -1s", () -> Clock.tick(base, Duration.ofSeconds(-1)));
        show("tick text", () -> Clock.tick(base, Duration.ofMillis(1500)));
        show("tick equals", () -> Clock.tick(base, Duration.ofSeconds(2)).equals(Clock.tick(base, Duration.ofSeconds(2))));
        show("tickMinutes zone", () -> Clock.tickMinutes(ZoneOffset.UTC).getZone());
        show("tickSeconds whole", () -> Clock.tickSeconds(ZoneOffset.UTC).instant().getNano());
    }
}
