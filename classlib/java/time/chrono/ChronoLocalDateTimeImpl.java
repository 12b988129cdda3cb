package java.time.chrono;

import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.ZoneId;
import java.time.temporal.ChronoField;
import java.time.temporal.ChronoUnit;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAdjuster;
import java.time.temporal.TemporalField;
import java.time.temporal.TemporalUnit;
import java.time.temporal.ValueRange;

/** A date of any chronology with a time of day: the date for the date fields, the time for the rest. */
final class ChronoLocalDateTimeImpl<D extends ChronoLocalDate>
        implements ChronoLocalDateTime<D>, Temporal, TemporalAdjuster, java.io.Serializable {
    private static final long serialVersionUID = 1L;

    private final D date;
    private final LocalTime time;

    private ChronoLocalDateTimeImpl(D date, LocalTime time) {
        if (date == null) {
            throw new NullPointerException("date");
        }
        if (time == null) {
            throw new NullPointerException("time");
        }
        this.date = date;
        this.time = time;
    }

    static <R extends ChronoLocalDate> ChronoLocalDateTimeImpl<R> of(R date, LocalTime time) {
        return new ChronoLocalDateTimeImpl<R>(date, time);
    }

    // The ISO date-time on the same day and time.
    LocalDateTime toIso() {
        return LocalDate.ofEpochDay(date.toEpochDay()).atTime(time);
    }

    // This date-time moved to the ISO date-time's day and time.
    @SuppressWarnings("unchecked")
    ChronoLocalDateTimeImpl<D> withIso(LocalDateTime iso) {
        long days = iso.toLocalDate().toEpochDay() - date.toEpochDay();
        D newDate = days == 0 ? date : (D) date.plus(days, ChronoUnit.DAYS);
        return with(newDate, iso.toLocalTime());
    }

    private ChronoLocalDateTimeImpl<D> with(Temporal newDate, LocalTime newTime) {
        if (date == newDate && time == newTime) {
            return this;
        }
        @SuppressWarnings("unchecked")
        D cd = (D) ChronoDates.ensureValid(date.getChronology(), newDate);
        return new ChronoLocalDateTimeImpl<D>(cd, newTime);
    }

    public D toLocalDate() {
        return date;
    }

    public LocalTime toLocalTime() {
        return time;
    }

    public boolean isSupported(TemporalField field) {
        if (field instanceof ChronoField) {
            return field.isDateBased() || field.isTimeBased();
        }
        return field != null && field.isSupportedBy(this);
    }

    public ValueRange range(TemporalField field) {
        if (field instanceof ChronoField) {
            return field.isTimeBased() ? time.range(field) : date.range(field);
        }
        return field.rangeRefinedBy(this);
    }

    public int get(TemporalField field) {
        if (field instanceof ChronoField) {
            return field.isTimeBased() ? time.get(field) : date.get(field);
        }
        return range(field).checkValidIntValue(getLong(field), field);
    }

    public long getLong(TemporalField field) {
        if (field instanceof ChronoField) {
            return field.isTimeBased() ? time.getLong(field) : date.getLong(field);
        }
        return field.getFrom(this);
    }

    @SuppressWarnings("unchecked")
    public ChronoLocalDateTimeImpl<D> with(TemporalAdjuster adjuster) {
        if (adjuster instanceof ChronoLocalDate) {
            return with((ChronoLocalDate) adjuster, time);
        } else if (adjuster instanceof LocalTime) {
            return with(date, (LocalTime) adjuster);
        } else if (adjuster instanceof ChronoLocalDateTimeImpl) {
            return (ChronoLocalDateTimeImpl<D>) ChronoDates.ensureValidDateTime(date.getChronology(),
                    (ChronoLocalDateTimeImpl<?>) adjuster);
        }
        return (ChronoLocalDateTimeImpl<D>) ChronoDates.ensureValidDateTime(date.getChronology(),
                adjuster.adjustInto(this));
    }

    @SuppressWarnings("unchecked")
    public ChronoLocalDateTimeImpl<D> with(TemporalField field, long newValue) {
        if (field instanceof ChronoField) {
            if (field.isTimeBased()) {
                return with(date, time.with(field, newValue));
            }
            return with(date.with(field, newValue), time);
        }
        return (ChronoLocalDateTimeImpl<D>) ChronoDates.ensureValidDateTime(date.getChronology(),
                field.adjustInto(this, newValue));
    }

    public boolean isSupported(TemporalUnit unit) {
        if (unit instanceof ChronoUnit) {
            return unit != ChronoUnit.FOREVER;
        }
        return unit != null && unit.isSupportedBy(this);
    }

    @SuppressWarnings("unchecked")
    public ChronoLocalDateTimeImpl<D> plus(long amountToAdd, TemporalUnit unit) {
        if (unit instanceof ChronoUnit) {
            if (unit.isTimeBased()) {
                return withIso(toIso().plus(amountToAdd, unit));
            }
            return with(date.plus(amountToAdd, unit), time);
        }
        return (ChronoLocalDateTimeImpl<D>) ChronoDates.ensureValidDateTime(date.getChronology(),
                unit.addTo(this, amountToAdd));
    }

    public ChronoZonedDateTime<D> atZone(ZoneId zone) {
        return ChronoZonedDateTimeImpl.ofBest(this, zone, null);
    }

    public long until(Temporal endExclusive, TemporalUnit unit) {
        if (endExclusive == null) {
            throw new NullPointerException("endExclusive");
        }
        @SuppressWarnings("unchecked")
        ChronoLocalDateTime<D> end = (ChronoLocalDateTime<D>) date.getChronology().localDateTime(endExclusive);
        if (unit instanceof ChronoUnit) {
            if (unit.isTimeBased()) {
                // Whole days in the unit, then the times of day apart (each part truncated on its own).
                long amount = end.toLocalDate().toEpochDay() - date.toEpochDay();
                long perDay = ChronoUnit.DAYS.getDuration().toNanos() / unit.getDuration().toNanos();
                amount = Math.multiplyExact(amount, perDay);
                return Math.addExact(amount, time.until(end.toLocalTime(), unit));
            }
            // The end day counts only when its time of day is not before this one's.
            ChronoLocalDate endDate = end.toLocalDate();
            if (end.toLocalTime().isBefore(time)) {
                endDate = endDate.minus(1, ChronoUnit.DAYS);
            }
            return date.until(endDate, unit);
        }
        if (unit == null) {
            throw new NullPointerException("unit");
        }
        return unit.between(this, end);
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (obj instanceof ChronoLocalDateTime) {
            return compareTo((ChronoLocalDateTime<?>) obj) == 0;
        }
        return false;
    }

    public int hashCode() {
        return toLocalDate().hashCode() ^ toLocalTime().hashCode();
    }

    public String toString() {
        return toLocalDate().toString() + 'T' + toLocalTime().toString();
    }
}
