package java.time.chrono;

import java.time.DateTimeException;
import java.time.LocalDate;
import java.time.LocalTime;
import java.time.Period;
import java.time.temporal.ChronoField;
import java.time.temporal.ChronoUnit;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAdjuster;
import java.time.temporal.TemporalAmount;
import java.time.temporal.TemporalField;
import java.time.temporal.TemporalUnit;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.time.temporal.ValueRange;

/**
 * A date of a calendar system whose days, months and leap years are the ISO ones and only the years
 * are counted differently. The ISO date is the state; a subclass maps the year fields.
 */
abstract class IsoBasedDate<D extends IsoBasedDate<D>> implements ChronoLocalDate, java.io.Serializable {
    private static final long serialVersionUID = 1L;

    final LocalDate isoDate;

    IsoBasedDate(LocalDate isoDate) {
        if (isoDate == null) {
            throw new NullPointerException("isoDate");
        }
        this.isoDate = isoDate;
    }

    /** A date of the same calendar system on the ISO date. */
    abstract D wrap(LocalDate date);

    abstract int prolepticYear();

    abstract int yearOfEra();

    abstract int eraValue();

    /** The ISO date with the year field (YEAR, YEAR_OF_ERA or ERA) set to the checked value. */
    abstract LocalDate withYearField(ChronoField field, int value);

    /** The range of the year of era in this date's era. */
    abstract ValueRange yearOfEraRange();

    public abstract Chronology getChronology();

    public int lengthOfMonth() {
        return isoDate.lengthOfMonth();
    }

    public int lengthOfYear() {
        return isoDate.lengthOfYear();
    }

    public boolean isLeapYear() {
        return isoDate.isLeapYear();
    }

    public ValueRange range(TemporalField field) {
        if (field instanceof ChronoField) {
            if (!isSupported(field)) {
                throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
            }
            switch ((ChronoField) field) {
                case DAY_OF_MONTH:
                case DAY_OF_YEAR:
                case ALIGNED_WEEK_OF_MONTH:
                    return isoDate.range(field);
                case YEAR_OF_ERA:
                    return yearOfEraRange();
                default:
                    return getChronology().range((ChronoField) field);
            }
        }
        if (field == null) {
            throw new NullPointerException("field");
        }
        return field.rangeRefinedBy(this);
    }

    public long getLong(TemporalField field) {
        if (field instanceof ChronoField) {
            if (!isSupported(field)) {
                throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
            }
            switch ((ChronoField) field) {
                case PROLEPTIC_MONTH:
                    return prolepticYear() * 12L + isoDate.getMonthValue() - 1;
                case YEAR_OF_ERA:
                    return yearOfEra();
                case YEAR:
                    return prolepticYear();
                case ERA:
                    return eraValue();
                default:
                    return isoDate.getLong(field);
            }
        }
        if (field == null) {
            throw new NullPointerException("field");
        }
        return field.getFrom(this);
    }

    @SuppressWarnings("unchecked")
    public D with(TemporalAdjuster adjuster) {
        return (D) ChronoLocalDate.super.with(adjuster);
    }

    @SuppressWarnings("unchecked")
    public D with(TemporalField field, long newValue) {
        if (field instanceof ChronoField) {
            ChronoField f = (ChronoField) field;
            if (!isSupported(f)) {
                throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
            }
            if (getLong(f) == newValue) {
                return (D) this;
            }
            switch (f) {
                case PROLEPTIC_MONTH:
                    getChronology().range(f).checkValidValue(newValue, f);
                    return plusMonths(newValue - getLong(ChronoField.PROLEPTIC_MONTH));
                case YEAR_OF_ERA:
                case YEAR:
                case ERA:
                    return wrap(withYearField(f, getChronology().range(f).checkValidIntValue(newValue, f)));
                default:
                    return wrap(isoDate.with(field, newValue));
            }
        }
        return (D) ChronoLocalDate.super.with(field, newValue);
    }

    @SuppressWarnings("unchecked")
    public D plus(TemporalAmount amount) {
        return (D) ChronoLocalDate.super.plus(amount);
    }

    @SuppressWarnings("unchecked")
    public D minus(TemporalAmount amount) {
        return (D) ChronoLocalDate.super.minus(amount);
    }

    @SuppressWarnings("unchecked")
    public D plus(long amountToAdd, TemporalUnit unit) {
        if (unit instanceof ChronoUnit) {
            switch ((ChronoUnit) unit) {
                case DAYS:
                    return wrap(isoDate.plusDays(amountToAdd));
                case WEEKS:
                    return wrap(isoDate.plusWeeks(amountToAdd));
                case MONTHS:
                    return plusMonths(amountToAdd);
                case YEARS:
                    return wrap(isoDate.plusYears(amountToAdd));
                case DECADES:
                    return wrap(isoDate.plusYears(Math.multiplyExact(amountToAdd, 10)));
                case CENTURIES:
                    return wrap(isoDate.plusYears(Math.multiplyExact(amountToAdd, 100)));
                case MILLENNIA:
                    return wrap(isoDate.plusYears(Math.multiplyExact(amountToAdd, 1000)));
                case ERAS:
                    return with(ChronoField.ERA, Math.addExact(getLong(ChronoField.ERA), amountToAdd));
                default:
                    throw new UnsupportedTemporalTypeException("Unsupported unit: " + unit);
            }
        }
        return (D) ChronoLocalDate.super.plus(amountToAdd, unit);
    }

    @SuppressWarnings("unchecked")
    public D minus(long amountToSubtract, TemporalUnit unit) {
        return (D) ChronoLocalDate.super.minus(amountToSubtract, unit);
    }

    private D plusMonths(long months) {
        return wrap(isoDate.plusMonths(months));
    }

    public long until(Temporal endExclusive, TemporalUnit unit) {
        if (endExclusive == null) {
            throw new NullPointerException("endExclusive");
        }
        ChronoLocalDate end = getChronology().date(endExclusive);
        if (unit instanceof ChronoUnit) {
            switch ((ChronoUnit) unit) {
                case DAYS:
                    return end.toEpochDay() - toEpochDay();
                case WEEKS:
                    return (end.toEpochDay() - toEpochDay()) / 7;
                case MONTHS:
                    return monthsUntil(end);
                case YEARS:
                    return monthsUntil(end) / 12;
                case DECADES:
                    return monthsUntil(end) / 120;
                case CENTURIES:
                    return monthsUntil(end) / 1200;
                case MILLENNIA:
                    return monthsUntil(end) / 12000;
                case ERAS:
                    return end.getLong(ChronoField.ERA) - getLong(ChronoField.ERA);
                default:
                    throw new UnsupportedTemporalTypeException("Unsupported unit: " + unit);
            }
        }
        if (unit == null) {
            throw new NullPointerException("unit");
        }
        return unit.between(this, end);
    }

    private long monthsUntil(ChronoLocalDate end) {
        long packed1 = getLong(ChronoField.PROLEPTIC_MONTH) * 32L + get(ChronoField.DAY_OF_MONTH);
        long packed2 = end.getLong(ChronoField.PROLEPTIC_MONTH) * 32L + end.get(ChronoField.DAY_OF_MONTH);
        return (packed2 - packed1) / 32;
    }

    public ChronoPeriod until(ChronoLocalDate endDateExclusive) {
        Period period = isoDate.until(endDateExclusive);
        return getChronology().period(period.getYears(), period.getMonths(), period.getDays());
    }

    @SuppressWarnings("unchecked")
    public ChronoLocalDateTime<D> atTime(LocalTime localTime) {
        return (ChronoLocalDateTime<D>) ChronoLocalDateTimeImpl.of(this, localTime);
    }

    public long toEpochDay() {
        return isoDate.toEpochDay();
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (obj != null && obj.getClass() == getClass()) {
            return isoDate.equals(((IsoBasedDate<?>) obj).isoDate);
        }
        return false;
    }

    public int hashCode() {
        return getChronology().getId().hashCode() ^ isoDate.hashCode();
    }

    // The chronology, the era, then the year of era, month and day: "Minguo ROC 103-06-15".
    public String toString() {
        int month = isoDate.getMonthValue();
        int day = isoDate.getDayOfMonth();
        StringBuilder buf = new StringBuilder(30);
        buf.append(getChronology().toString()).append(' ').append(getEra()).append(' ').append(yearOfEra())
                .append(month < 10 ? "-0" : "-").append(month)
                .append(day < 10 ? "-0" : "-").append(day);
        return buf.toString();
    }

    // The ranges of a calendar whose year is the ISO year less the difference.
    static ValueRange offsetRange(ChronoField field, int difference) {
        ValueRange r;
        switch (field) {
            case PROLEPTIC_MONTH:
                r = ChronoField.PROLEPTIC_MONTH.range();
                return ValueRange.of(r.getMinimum() - difference * 12L, r.getMaximum() - difference * 12L);
            case YEAR_OF_ERA: {
                r = ChronoField.YEAR.range();
                long current = r.getMaximum() - difference;
                long before = -r.getMinimum() + 1 + difference;
                return ValueRange.of(1, Math.min(current, before), Math.max(current, before));
            }
            case YEAR:
                r = ChronoField.YEAR.range();
                return ValueRange.of(r.getMinimum() - difference, r.getMaximum() - difference);
            default:
                return field.range();
        }
    }

    // The year of era's range in the era of the proleptic year (of a calendar offset from ISO).
    static ValueRange offsetYearOfEraRange(int prolepticYear, int difference) {
        ValueRange r = ChronoField.YEAR.range();
        long max = prolepticYear <= 0 ? -r.getMinimum() + 1 + difference : r.getMaximum() - difference;
        return ValueRange.of(1, max);
    }

    // The ISO date with a year field of a calendar offset from ISO set: the year of era stays in
    // its era, a new era keeps the year of era.
    static LocalDate withOffsetYear(LocalDate isoDate, ChronoField field, int value, int prolepticYear,
                                    int difference) {
        switch (field) {
            case YEAR_OF_ERA:
                return isoDate.withYear(prolepticYear >= 1 ? value + difference : 1 - value + difference);
            case YEAR:
                return isoDate.withYear(value + difference);
            default:
                return isoDate.withYear(1 - prolepticYear + difference);
        }
    }

    static void checkNotNull(Object value, String name) {
        if (value == null) {
            throw new NullPointerException(name);
        }
    }

    static DateTimeException invalidYearOfEra() {
        return new DateTimeException("Invalid yearOfEra value");
    }
}
