package java.time.temporal;

import java.time.DateTimeException;
import java.time.LocalDate;
import java.time.format.ResolverStyle;
import java.util.Map;

public final class JulianFields {
    public static final TemporalField JULIAN_DAY = Field.JULIAN_DAY;
    public static final TemporalField MODIFIED_JULIAN_DAY = Field.MODIFIED_JULIAN_DAY;
    public static final TemporalField RATA_DIE = Field.RATA_DIE;

    private JulianFields() {
    }

    /** Day counts that differ from the epoch day by a constant. */
    private enum Field implements TemporalField {
        JULIAN_DAY("JulianDay", 2440588L),
        MODIFIED_JULIAN_DAY("ModifiedJulianDay", 40587L),
        RATA_DIE("RataDie", 719163L);

        private final String name;
        private final long offset;
        private final ValueRange range;

        Field(String name, long offset) {
            this.name = name;
            this.offset = offset;
            this.range = ValueRange.of(-365243219162L + offset, 365241780471L + offset);
        }

        public TemporalUnit getBaseUnit() {
            return ChronoUnit.DAYS;
        }

        public TemporalUnit getRangeUnit() {
            return ChronoUnit.FOREVER;
        }

        public boolean isDateBased() {
            return true;
        }

        public boolean isTimeBased() {
            return false;
        }

        public ValueRange range() {
            return range;
        }

        public boolean isSupportedBy(TemporalAccessor temporal) {
            return temporal.isSupported(ChronoField.EPOCH_DAY);
        }

        public ValueRange rangeRefinedBy(TemporalAccessor temporal) {
            if (!isSupportedBy(temporal)) {
                throw new DateTimeException("Unsupported field: " + this);
            }
            return range;
        }

        public long getFrom(TemporalAccessor temporal) {
            return temporal.getLong(ChronoField.EPOCH_DAY) + offset;
        }

        @SuppressWarnings("unchecked")
        public <R extends Temporal> R adjustInto(R temporal, long newValue) {
            if (!range.isValidValue(newValue)) {
                throw new DateTimeException("Invalid value: " + name + " " + newValue);
            }
            return (R) temporal.with(ChronoField.EPOCH_DAY, Math.subtractExact(newValue, offset));
        }

        public TemporalAccessor resolve(Map<TemporalField, Long> fieldValues, TemporalAccessor partialTemporal,
                                        ResolverStyle resolverStyle) {
            long value = fieldValues.remove(this);
            if (resolverStyle == ResolverStyle.LENIENT) {
                return LocalDate.ofEpochDay(Math.subtractExact(value, offset));
            }
            range.checkValidValue(value, this);
            return LocalDate.ofEpochDay(value - offset);
        }

        public String toString() {
            return name;
        }
    }
}
