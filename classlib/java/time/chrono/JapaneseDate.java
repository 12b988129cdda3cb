package java.time.chrono;

import java.time.Clock;
import java.time.DateTimeException;
import java.time.LocalDate;
import java.time.LocalTime;
import java.time.ZoneId;
import java.time.temporal.ChronoField;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalAdjuster;
import java.time.temporal.TemporalAmount;
import java.time.temporal.TemporalField;
import java.time.temporal.TemporalUnit;
import java.time.temporal.ValueRange;

public final class JapaneseDate extends IsoBasedDate<JapaneseDate> {
    private static final long serialVersionUID = 1L;

    static final LocalDate MEIJI_6_ISODATE = LocalDate.of(1873, 1, 1);

    // The largest year the date's era can count to when it is the current era.
    private static final int LAST_CALENDAR_YEAR = 292278994;

    private final transient JapaneseEra era;
    private final transient int yearOfEra;

    JapaneseDate(LocalDate isoDate) {
        super(isoDate);
        if (isoDate.isBefore(MEIJI_6_ISODATE)) {
            throw new DateTimeException("JapaneseDate before Meiji 6 is not supported");
        }
        this.era = JapaneseEra.from(isoDate);
        this.yearOfEra = isoDate.getYear() - era.since().getYear() + 1;
    }

    public static JapaneseDate now() {
        return now(Clock.systemDefaultZone());
    }

    public static JapaneseDate now(ZoneId zone) {
        return now(Clock.system(zone));
    }

    public static JapaneseDate now(Clock clock) {
        return new JapaneseDate(LocalDate.now(clock));
    }

    public static JapaneseDate of(JapaneseEra era, int yearOfEra, int month, int dayOfMonth) {
        if (era == null) {
            throw new NullPointerException("era");
        }
        LocalDate date = LocalDate.of(era.since().getYear() + yearOfEra - 1, month, dayOfMonth);
        if (yearOfEra < 1 || JapaneseEra.from(date) != era) {
            throw new DateTimeException("year, month, and day not valid for Era");
        }
        return new JapaneseDate(date);
    }

    public static JapaneseDate of(int prolepticYear, int month, int dayOfMonth) {
        return new JapaneseDate(LocalDate.of(prolepticYear, month, dayOfMonth));
    }

    public static JapaneseDate from(TemporalAccessor temporal) {
        return JapaneseChronology.INSTANCE.date(temporal);
    }

    JapaneseDate wrap(LocalDate date) {
        return date.equals(isoDate) ? this : new JapaneseDate(date);
    }

    public JapaneseChronology getChronology() {
        return JapaneseChronology.INSTANCE;
    }

    public JapaneseEra getEra() {
        return era;
    }

    int prolepticYear() {
        return isoDate.getYear();
    }

    int yearOfEra() {
        return yearOfEra;
    }

    int eraValue() {
        return era.getValue();
    }

    public boolean isSupported(TemporalField field) {
        if (field == ChronoField.ALIGNED_DAY_OF_WEEK_IN_MONTH || field == ChronoField.ALIGNED_DAY_OF_WEEK_IN_YEAR
                || field == ChronoField.ALIGNED_WEEK_OF_MONTH || field == ChronoField.ALIGNED_WEEK_OF_YEAR) {
            return false;
        }
        return super.isSupported(field);
    }

    // The first year of an era starts on the era's first day, its last year ends the day before the next.
    public ValueRange range(TemporalField field) {
        if (field == ChronoField.DAY_OF_YEAR) {
            LocalDate until = era.until();
            if (until != null && until.getYear() == isoDate.getYear()) {
                return ValueRange.of(1, until.getDayOfYear() - 1);
            }
            if (yearOfEra == 1) {
                return ValueRange.of(1, isoDate.lengthOfYear() - era.since().getDayOfYear() + 1);
            }
            return ValueRange.of(1, isoDate.lengthOfYear());
        }
        return super.range(field);
    }

    // The year of a date in an era's first or last year is the part of it in the era.
    public int lengthOfYear() {
        return (int) range(ChronoField.DAY_OF_YEAR).getMaximum();
    }

    public long getLong(TemporalField field) {
        if (field == ChronoField.DAY_OF_YEAR && yearOfEra == 1) {
            return isoDate.getDayOfYear() - era.since().getDayOfYear() + 1;
        }
        return super.getLong(field);
    }

    LocalDate withYearField(ChronoField field, int value) {
        switch (field) {
            case YEAR_OF_ERA:
                return isoDate.withYear(getChronology().prolepticYear(era, value));
            case YEAR:
                return isoDate.withYear(value);
            default:
                return isoDate.withYear(getChronology().prolepticYear(JapaneseEra.of(value), yearOfEra));
        }
    }

    ValueRange yearOfEraRange() {
        LocalDate until = era.until();
        if (until != null) {
            return ValueRange.of(1, until.getYear() - era.since().getYear() + 1);
        }
        return ValueRange.of(1, LAST_CALENDAR_YEAR - era.since().getYear() + 1);
    }

    public ChronoLocalDateTime<JapaneseDate> atTime(LocalTime localTime) {
        return super.atTime(localTime);
    }

    // The arithmetic and field changes answer this type.
    public JapaneseDate with(TemporalAdjuster adjuster) {
        return super.with(adjuster);
    }

    public JapaneseDate with(TemporalField field, long newValue) {
        return super.with(field, newValue);
    }

    public JapaneseDate plus(TemporalAmount amount) {
        return super.plus(amount);
    }

    public JapaneseDate minus(TemporalAmount amount) {
        return super.minus(amount);
    }

    public JapaneseDate plus(long amountToAdd, TemporalUnit unit) {
        return super.plus(amountToAdd, unit);
    }

    public JapaneseDate minus(long amountToSubtract, TemporalUnit unit) {
        return super.minus(amountToSubtract, unit);
    }
}
