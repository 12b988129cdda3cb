package java.time.chrono;

import java.time.Clock;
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

public final class ThaiBuddhistDate extends IsoBasedDate<ThaiBuddhistDate> {
    private static final long serialVersionUID = 1L;

    ThaiBuddhistDate(LocalDate isoDate) {
        super(isoDate);
    }

    public static ThaiBuddhistDate now() {
        return now(Clock.systemDefaultZone());
    }

    public static ThaiBuddhistDate now(ZoneId zone) {
        return now(Clock.system(zone));
    }

    public static ThaiBuddhistDate now(Clock clock) {
        return new ThaiBuddhistDate(LocalDate.now(clock));
    }

    public static ThaiBuddhistDate of(int prolepticYear, int month, int dayOfMonth) {
        return ThaiBuddhistChronology.INSTANCE.date(prolepticYear, month, dayOfMonth);
    }

    public static ThaiBuddhistDate from(TemporalAccessor temporal) {
        return ThaiBuddhistChronology.INSTANCE.date(temporal);
    }

    ThaiBuddhistDate wrap(LocalDate date) {
        return date.equals(isoDate) ? this : new ThaiBuddhistDate(date);
    }

    public ThaiBuddhistChronology getChronology() {
        return ThaiBuddhistChronology.INSTANCE;
    }

    public ThaiBuddhistEra getEra() {
        return prolepticYear() >= 1 ? ThaiBuddhistEra.BE : ThaiBuddhistEra.BEFORE_BE;
    }

    int prolepticYear() {
        return isoDate.getYear() - ThaiBuddhistChronology.YEARS_DIFFERENCE;
    }

    int yearOfEra() {
        int y = prolepticYear();
        return y >= 1 ? y : 1 - y;
    }

    int eraValue() {
        return prolepticYear() >= 1 ? 1 : 0;
    }

    LocalDate withYearField(ChronoField field, int value) {
        return IsoBasedDate.withOffsetYear(isoDate, field, value, prolepticYear(),
                ThaiBuddhistChronology.YEARS_DIFFERENCE);
    }

    ValueRange yearOfEraRange() {
        return IsoBasedDate.offsetYearOfEraRange(prolepticYear(), ThaiBuddhistChronology.YEARS_DIFFERENCE);
    }

    public ChronoLocalDateTime<ThaiBuddhistDate> atTime(LocalTime localTime) {
        return super.atTime(localTime);
    }

    // The arithmetic and field changes answer this type.
    public ThaiBuddhistDate with(TemporalAdjuster adjuster) {
        return super.with(adjuster);
    }

    public ThaiBuddhistDate with(TemporalField field, long newValue) {
        return super.with(field, newValue);
    }

    public ThaiBuddhistDate plus(TemporalAmount amount) {
        return super.plus(amount);
    }

    public ThaiBuddhistDate minus(TemporalAmount amount) {
        return super.minus(amount);
    }

    public ThaiBuddhistDate plus(long amountToAdd, TemporalUnit unit) {
        return super.plus(amountToAdd, unit);
    }

    public ThaiBuddhistDate minus(long amountToSubtract, TemporalUnit unit) {
        return super.minus(amountToSubtract, unit);
    }
}
