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

public final class MinguoDate extends IsoBasedDate<MinguoDate> {
    private static final long serialVersionUID = 1L;

    MinguoDate(LocalDate isoDate) {
        super(isoDate);
    }

    public static MinguoDate now() {
        return now(Clock.systemDefaultZone());
    }

    public static MinguoDate now(ZoneId zone) {
        return now(Clock.system(zone));
    }

    public static MinguoDate now(Clock clock) {
        return new MinguoDate(LocalDate.now(clock));
    }

    public static MinguoDate of(int prolepticYear, int month, int dayOfMonth) {
        return MinguoChronology.INSTANCE.date(prolepticYear, month, dayOfMonth);
    }

    public static MinguoDate from(TemporalAccessor temporal) {
        return MinguoChronology.INSTANCE.date(temporal);
    }

    MinguoDate wrap(LocalDate date) {
        return date.equals(isoDate) ? this : new MinguoDate(date);
    }

    public MinguoChronology getChronology() {
        return MinguoChronology.INSTANCE;
    }

    public MinguoEra getEra() {
        return prolepticYear() >= 1 ? MinguoEra.ROC : MinguoEra.BEFORE_ROC;
    }

    int prolepticYear() {
        return isoDate.getYear() - MinguoChronology.YEARS_DIFFERENCE;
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
                MinguoChronology.YEARS_DIFFERENCE);
    }

    ValueRange yearOfEraRange() {
        return IsoBasedDate.offsetYearOfEraRange(prolepticYear(), MinguoChronology.YEARS_DIFFERENCE);
    }

    public ChronoLocalDateTime<MinguoDate> atTime(LocalTime localTime) {
        return super.atTime(localTime);
    }

    // The arithmetic and field changes answer this type.
    public MinguoDate with(TemporalAdjuster adjuster) {
        return super.with(adjuster);
    }

    public MinguoDate with(TemporalField field, long newValue) {
        return super.with(field, newValue);
    }

    public MinguoDate plus(TemporalAmount amount) {
        return super.plus(amount);
    }

    public MinguoDate minus(TemporalAmount amount) {
        return super.minus(amount);
    }

    public MinguoDate plus(long amountToAdd, TemporalUnit unit) {
        return super.plus(amountToAdd, unit);
    }

    public MinguoDate minus(long amountToSubtract, TemporalUnit unit) {
        return super.minus(amountToSubtract, unit);
    }
}
