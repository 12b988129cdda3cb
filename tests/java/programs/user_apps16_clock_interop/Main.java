import java.text.*;
import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    public static void main(String[] args) {
        Clock fixed = Clock.fixed(Instant.parse("2024-02-29T12:34:56.789Z"), ZoneId.of("Australia/Adelaide"));
        p(LocalDateTime.now(fixed) + " " + ZonedDateTime.now(fixed) + " " + OffsetTime.now(fixed) + " " + Year.now(fixed) + " " + MonthDay.now(fixed) + " " + YearMonth.now(fixed) + " " + fixed + " " + Clock.offset(fixed, Duration.ofHours(-13)).instant());
        ZonedDateTime z = ZonedDateTime.now(fixed);
        GregorianCalendar gc = GregorianCalendar.from(z);
        p(gc.get(Calendar.YEAR) + "-" + gc.get(Calendar.MONTH) + "-" + gc.get(Calendar.DAY_OF_MONTH) + " " + gc.get(Calendar.HOUR_OF_DAY) + " " + gc.getTimeZone().getID() + " " + gc.getFirstDayOfWeek() + " " + gc.getMinimalDaysInFirstWeek() + " " + gc.getGregorianChange().getTime() + " " + gc.toZonedDateTime().equals(z));
        Date d = Date.from(z.toInstant());
        p(d.getTime() + " " + d.toInstant() + " " + TimeZone.getTimeZone("Australia/Adelaide").toZoneId() + " " + TimeZone.getTimeZone(ZoneId.of("Europe/Paris")).getID() + " " + TimeZone.getTimeZone(ZoneOffset.ofHoursMinutes(5, 30)).getID() + " " + TimeZone.getTimeZone("GMT+05:30").toZoneId());
        SimpleDateFormat sdf = new SimpleDateFormat("EEE, d MMM yyyy HH:mm:ss.SSS z Z X", Locale.US);
        sdf.setTimeZone(TimeZone.getTimeZone("Australia/Adelaide"));
        p(sdf.format(d));
        sdf.setTimeZone(TimeZone.getTimeZone("America/St_Johns"));
        p(sdf.format(d));
        // Year / MonthDay / YearMonth
        p(Year.of(2100).isLeap() + " " + Year.isLeap(2000) + " " + Year.of(2024).atDay(60) + " " + Year.of(2023).length() + " " + Year.parse("-0001") + " " + Year.of(-1) + " " + Year.of(12345) + " " + YearMonth.of(2024, 2).lengthOfMonth() + " " + YearMonth.of(2024, 2).atEndOfMonth() + " " + YearMonth.parse("2024-13".replace("13", "12")).plusMonths(1));
        p(MonthDay.of(2, 29).isValidYear(2023) + " " + MonthDay.of(2, 29).atYear(2023) + " " + MonthDay.parse("--12-25") + " " + MonthDay.of(Month.JANUARY, 31).with(Month.FEBRUARY));
        try { MonthDay.of(4, 31); } catch (DateTimeException e) { p(e.getMessage()); }
        try { LocalDate.of(2023, 2, 29); } catch (DateTimeException e) { p(e.getMessage()); }
        try { LocalTime.of(24, 0); } catch (DateTimeException e) { p(e.getMessage()); }
        try { ZoneId.of("Mars/Base"); } catch (DateTimeException e) { p(e.getClass().getSimpleName() + " " + e.getMessage()); }
        try { ZoneId.of("+25:00"); } catch (DateTimeException e) { p(e.getMessage()); }
        try { Instant.parse("2024-02-30T00:00:00Z"); } catch (DateTimeParseException e) { p(e.getMessage()); }
        p(ZoneId.of("UTC") + " " + ZoneId.of("UTC").normalized() + " " + ZoneId.of("GMT+2") + " " + ZoneId.of("UT-03:30").normalized() + " " + ZoneOffset.of("-0830") + " " + ZoneOffset.of("+5") + " " + ZoneOffset.ofTotalSeconds(3661) + " " + ZoneId.of("Z") + " " + ZoneId.SHORT_IDS.get("EST") + " " + ZoneId.of("EST", ZoneId.SHORT_IDS));
        // Instant and OffsetDateTime texts
        p(Instant.ofEpochSecond(-1, 1) + " " + Instant.ofEpochMilli(-1) + " " + Instant.MAX + " " + Instant.MIN + " " + Instant.parse("2020-01-01T00:00:00.100Z") + " " + Instant.ofEpochSecond(253402300800L) + " " + Instant.EPOCH.plus(1, ChronoUnit.HALF_DAYS) + " " + Instant.EPOCH.truncatedTo(ChronoUnit.DAYS));
        try { Instant.EPOCH.plus(1, ChronoUnit.MONTHS); } catch (UnsupportedTemporalTypeException e) { p(e.getMessage()); }
        OffsetDateTime odt = OffsetDateTime.of(2024, 3, 10, 2, 30, 0, 0, ZoneOffset.ofHours(-8));
        p(odt + " " + odt.atZoneSameInstant(ZoneId.of("America/Los_Angeles")) + " " + odt.atZoneSimilarLocal(ZoneId.of("America/Los_Angeles")) + " " + odt.toOffsetTime() + " " + odt.withOffsetSameInstant(ZoneOffset.UTC) + " " + odt.format(DateTimeFormatter.ISO_OFFSET_DATE_TIME) + " " + odt.format(DateTimeFormatter.ISO_ZONED_DATE_TIME));
        LocalTime t = LocalTime.of(23, 59, 59, 999_999_999);
        p(t + " " + t.plusNanos(1) + " " + LocalTime.MIDNIGHT + " " + LocalTime.NOON.minusSeconds(1) + " " + LocalTime.of(10, 0, 0, 1000) + " " + LocalTime.of(10, 0, 0, 1000000) + " " + LocalTime.of(1, 2).toSecondOfDay() + " " + LocalTime.ofNanoOfDay(1) + " " + t.truncatedTo(ChronoUnit.MINUTES) + " " + LocalTime.parse("10:15").until(LocalTime.parse("08:00"), ChronoUnit.MINUTES));
        LocalDate ld = LocalDate.of(2024, 1, 31);
        p(ld.plusMonths(1) + " " + ld.plusMonths(1).plusMonths(1) + " " + ld.plusMonths(2) + " " + ld.minusYears(1).plusMonths(1) + " " + ld.withDayOfYear(366) + " " + ld.lengthOfYear() + " " + ld.toEpochDay() + " " + LocalDate.ofEpochDay(-1) + " " + LocalDate.MIN + " " + LocalDate.MAX + " " + ld.range(ChronoField.DAY_OF_MONTH) + " " + ld.plusMonths(1).range(ChronoField.DAY_OF_MONTH) + " " + ChronoField.YEAR.range() + " " + ld.getDayOfWeek().getDisplayName(TextStyle.SHORT, Locale.FRANCE) + " " + Month.MAY.getDisplayName(TextStyle.NARROW, Locale.US) + " " + Month.SEPTEMBER.getDisplayName(TextStyle.FULL_STANDALONE, Locale.GERMAN));
    }
}
