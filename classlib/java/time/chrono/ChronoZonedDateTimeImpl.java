package java.time.chrono;

import java.time.Instant;
import java.time.LocalDateTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.temporal.ChronoField;
import java.time.temporal.ChronoUnit;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalField;
import java.time.temporal.TemporalUnit;
import java.time.zone.ZoneOffsetTransition;

/**
 * A date-time of any chronology in a zone. The zone rules are applied to the ISO date-time of the
 * same day and time; arithmetic works on the local time-line and keeps the offset where it can.
 */
final class ChronoZonedDateTimeImpl<D extends ChronoLocalDate>
        implements ChronoZonedDateTime<D>, java.io.Serializable {
    private static final long serialVersionUID = 1L;

    private final ChronoLocalDateTimeImpl<D> dateTime;
    private final ZoneOffset offset;
    private final ZoneId zone;

    private ChronoZonedDateTimeImpl(ChronoLocalDateTimeImpl<D> dateTime, ZoneOffset offset, ZoneId zone) {
        this.dateTime = dateTime;
        this.offset = offset;
        this.zone = zone;
    }

    // The local date-time in the zone, moved over a gap, with the preferred offset in an overlap.
    static <R extends ChronoLocalDate> ChronoZonedDateTimeImpl<R> ofBest(ChronoLocalDateTimeImpl<R> localDateTime,
                                                                          ZoneId zone, ZoneOffset preferredOffset) {
        if (zone == null) {
            throw new NullPointerException("zone");
        }
        LocalDateTime iso = localDateTime.toIso();
        ZonedDateTime zdt = ZonedDateTime.ofLocal(iso, zone, preferredOffset);
        ChronoLocalDateTimeImpl<R> ldt = zdt.toLocalDateTime().equals(iso)
                ? localDateTime : localDateTime.withIso(zdt.toLocalDateTime());
        return new ChronoZonedDateTimeImpl<R>(ldt, zdt.getOffset(), zone);
    }

    @SuppressWarnings("unchecked")
    static <R extends ChronoLocalDate> ChronoZonedDateTimeImpl<R> ofInstant(Chronology chrono, Instant instant,
                                                                             ZoneId zone) {
        ZonedDateTime zdt = ZonedDateTime.ofInstant(instant, zone);
        R date = (R) chrono.date(zdt.toLocalDate());
        return new ChronoZonedDateTimeImpl<R>(ChronoLocalDateTimeImpl.of(date, zdt.toLocalTime()),
                zdt.getOffset(), zone);
    }

    private ChronoZonedDateTimeImpl<D> create(Instant instant, ZoneId zone) {
        return ofInstant(getChronology(), instant, zone);
    }

    public ZoneOffset getOffset() {
        return offset;
    }

    public ZoneId getZone() {
        return zone;
    }

    public ChronoLocalDateTime<D> toLocalDateTime() {
        return dateTime;
    }

    private ChronoZonedDateTime<D> withOffset(ZoneOffset newOffset) {
        return newOffset.equals(offset) ? this : new ChronoZonedDateTimeImpl<D>(dateTime, newOffset, zone);
    }

    public ChronoZonedDateTime<D> withEarlierOffsetAtOverlap() {
        ZoneOffsetTransition trans = zone.getRules().getTransition(dateTime.toIso());
        if (trans != null && trans.isOverlap()) {
            return withOffset(trans.getOffsetBefore());
        }
        return this;
    }

    public ChronoZonedDateTime<D> withLaterOffsetAtOverlap() {
        ZoneOffsetTransition trans = zone.getRules().getTransition(dateTime.toIso());
        if (trans != null && trans.isOverlap()) {
            return withOffset(trans.getOffsetAfter());
        }
        return this;
    }

    public ChronoZonedDateTime<D> withZoneSameLocal(ZoneId zone) {
        return ofBest(dateTime, zone, offset);
    }

    public ChronoZonedDateTime<D> withZoneSameInstant(ZoneId zone) {
        if (zone == null) {
            throw new NullPointerException("zone");
        }
        return this.zone.equals(zone) ? this : create(dateTime.toInstant(offset), zone);
    }

    public boolean isSupported(TemporalField field) {
        return field instanceof ChronoField || (field != null && field.isSupportedBy(this));
    }

    @SuppressWarnings("unchecked")
    public ChronoZonedDateTime<D> with(TemporalField field, long newValue) {
        if (field instanceof ChronoField) {
            ChronoField f = (ChronoField) field;
            switch (f) {
                case INSTANT_SECONDS:
                    return plus(newValue - toEpochSecond(), ChronoUnit.SECONDS);
                case OFFSET_SECONDS: {
                    ZoneOffset newOffset = ZoneOffset.ofTotalSeconds(f.checkValidIntValue(newValue));
                    return create(dateTime.toInstant(newOffset), zone);
                }
                default:
                    return ofBest(dateTime.with(field, newValue), zone, offset);
            }
        }
        return (ChronoZonedDateTime<D>) ChronoDates.ensureValidZoned(getChronology(),
                field.adjustInto(this, newValue));
    }

    @SuppressWarnings("unchecked")
    public ChronoZonedDateTime<D> plus(long amountToAdd, TemporalUnit unit) {
        if (unit instanceof ChronoUnit) {
            return ofBest(dateTime.plus(amountToAdd, unit), zone, offset);
        }
        return (ChronoZonedDateTime<D>) ChronoDates.ensureValidZoned(getChronology(),
                unit.addTo(this, amountToAdd));
    }

    public long until(Temporal endExclusive, TemporalUnit unit) {
        if (endExclusive == null) {
            throw new NullPointerException("endExclusive");
        }
        @SuppressWarnings("unchecked")
        ChronoZonedDateTime<D> end = (ChronoZonedDateTime<D>) getChronology().zonedDateTime(endExclusive);
        if (unit instanceof ChronoUnit) {
            end = end.withZoneSameInstant(offset);
            return dateTime.until(end.toLocalDateTime(), unit);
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
        if (obj instanceof ChronoZonedDateTime) {
            return compareTo((ChronoZonedDateTime<?>) obj) == 0;
        }
        return false;
    }

    public int hashCode() {
        return toLocalDateTime().hashCode() ^ getOffset().hashCode() ^ Integer.rotateLeft(getZone().hashCode(), 3);
    }

    public String toString() {
        String str = toLocalDateTime().toString() + getOffset().toString();
        if (getOffset() != getZone()) {
            str += '[' + getZone().toString() + ']';
        }
        return str;
    }
}
