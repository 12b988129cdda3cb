package java.time.chrono;

import java.time.Clock;
import java.time.DateTimeException;
import java.time.Instant;
import java.time.LocalDate;
import java.time.Year;
import java.time.ZoneId;
import java.time.format.ResolverStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalField;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.time.temporal.ValueRange;
import java.util.Arrays;
import java.util.List;
import java.util.Map;

/**
 * The Japanese imperial calendar: ISO days, months and leap years, with years counted in eras.
 * Dates before Meiji 6 (ISO 1873-01-01) are not supported.
 */
public final class JapaneseChronology extends AbstractChronology implements java.io.Serializable {
    private static final long serialVersionUID = 1L;

    public static final JapaneseChronology INSTANCE = new JapaneseChronology();

    private JapaneseChronology() {
    }

    public String getId() {
        return "Japanese";
    }

    public String getCalendarType() {
        return "japanese";
    }

    public JapaneseDate date(Era era, int yearOfEra, int month, int dayOfMonth) {
        if (!(era instanceof JapaneseEra)) {
            throw new ClassCastException("Era must be JapaneseEra");
        }
        return JapaneseDate.of((JapaneseEra) era, yearOfEra, month, dayOfMonth);
    }

    public JapaneseDate date(int prolepticYear, int month, int dayOfMonth) {
        return new JapaneseDate(LocalDate.of(prolepticYear, month, dayOfMonth));
    }

    // The day of year counts from the era's first day in the era's first year.
    public JapaneseDate dateYearDay(Era era, int yearOfEra, int dayOfYear) {
        if (!(era instanceof JapaneseEra)) {
            throw new ClassCastException("Era must be JapaneseEra");
        }
        JapaneseEra jera = (JapaneseEra) era;
        int isoYear = prolepticYear(jera, yearOfEra);
        LocalDate date;
        try {
            if (yearOfEra == 1) {
                date = jera.since().plusDays(ChronoField.DAY_OF_YEAR.checkValidIntValue(dayOfYear) - 1);
            } else {
                date = LocalDate.ofYearDay(isoYear, dayOfYear);
            }
        } catch (DateTimeException ex) {
            throw new DateTimeException("Invalid parameters");
        }
        if (date.getYear() != isoYear || JapaneseEra.from(date) != jera) {
            throw new DateTimeException("Invalid parameters");
        }
        return new JapaneseDate(date);
    }

    public JapaneseDate dateYearDay(int prolepticYear, int dayOfYear) {
        return new JapaneseDate(LocalDate.ofYearDay(prolepticYear, dayOfYear));
    }

    public JapaneseDate dateEpochDay(long epochDay) {
        return new JapaneseDate(LocalDate.ofEpochDay(epochDay));
    }

    public JapaneseDate dateNow() {
        return dateNow(Clock.systemDefaultZone());
    }

    public JapaneseDate dateNow(ZoneId zone) {
        return dateNow(Clock.system(zone));
    }

    public JapaneseDate dateNow(Clock clock) {
        return date(LocalDate.now(clock));
    }

    public JapaneseDate date(TemporalAccessor temporal) {
        if (temporal instanceof JapaneseDate) {
            return (JapaneseDate) temporal;
        }
        return new JapaneseDate(LocalDate.from(temporal));
    }

    @SuppressWarnings("unchecked")
    public ChronoLocalDateTime<JapaneseDate> localDateTime(TemporalAccessor temporal) {
        return (ChronoLocalDateTime<JapaneseDate>) super.localDateTime(temporal);
    }

    @SuppressWarnings("unchecked")
    public ChronoZonedDateTime<JapaneseDate> zonedDateTime(TemporalAccessor temporal) {
        return (ChronoZonedDateTime<JapaneseDate>) super.zonedDateTime(temporal);
    }

    @SuppressWarnings("unchecked")
    public ChronoZonedDateTime<JapaneseDate> zonedDateTime(Instant instant, ZoneId zone) {
        return (ChronoZonedDateTime<JapaneseDate>) super.zonedDateTime(instant, zone);
    }

    public boolean isLeapYear(long prolepticYear) {
        return IsoChronology.INSTANCE.isLeapYear(prolepticYear);
    }

    public int prolepticYear(Era era, int yearOfEra) {
        if (!(era instanceof JapaneseEra)) {
            throw new ClassCastException("Era must be JapaneseEra");
        }
        JapaneseEra jera = (JapaneseEra) era;
        if (yearOfEra < 1 || yearOfEra > lastYearOfEra(jera)) {
            throw IsoBasedDate.invalidYearOfEra();
        }
        return jera.since().getYear() + yearOfEra - 1;
    }

    // The last year of era: the year the next era begins in, or the last ISO year.
    static long lastYearOfEra(JapaneseEra era) {
        LocalDate until = era.until();
        long lastIsoYear = until != null ? until.getYear() : Year.MAX_VALUE;
        return lastIsoYear - era.since().getYear() + 1;
    }

    public JapaneseEra eraOf(int eraValue) {
        return JapaneseEra.of(eraValue);
    }

    public List<Era> eras() {
        return Arrays.<Era>asList(JapaneseEra.values());
    }

    public ValueRange range(ChronoField field) {
        switch (field) {
            case ALIGNED_DAY_OF_WEEK_IN_MONTH:
            case ALIGNED_DAY_OF_WEEK_IN_YEAR:
            case ALIGNED_WEEK_OF_MONTH:
            case ALIGNED_WEEK_OF_YEAR:
                throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
            case YEAR_OF_ERA: {
                JapaneseEra[] eras = JapaneseEra.values();
                long shortest = Long.MAX_VALUE;
                for (int i = 0; i < eras.length - 1; i++) {
                    shortest = Math.min(shortest, lastYearOfEra(eras[i]));
                }
                JapaneseEra last = eras[eras.length - 1];
                return ValueRange.of(1, shortest, Year.MAX_VALUE - last.since().getYear());
            }
            case DAY_OF_YEAR: {
                long shortest = Long.MAX_VALUE;
                for (JapaneseEra era : JapaneseEra.values()) {
                    LocalDate since = era.since();
                    shortest = Math.min(shortest, since.lengthOfYear() - since.getDayOfYear() + 1);
                    if (era.until() != null) {
                        shortest = Math.min(shortest, era.until().getDayOfYear() - 1);
                    }
                }
                return ValueRange.of(1, shortest, 366);
            }
            case YEAR:
                return ValueRange.of(JapaneseDate.MEIJI_6_ISODATE.getYear(), Year.MAX_VALUE);
            case ERA:
                return ValueRange.of(JapaneseEra.MEIJI.getValue(), JapaneseEra.HEISEI.getValue());
            default:
                return field.range();
        }
    }

    public JapaneseDate resolveDate(Map<TemporalField, Long> fieldValues, ResolverStyle resolverStyle) {
        return (JapaneseDate) super.resolveDate(fieldValues, resolverStyle);
    }
}
