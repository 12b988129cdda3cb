package java.time.temporal;

import java.util.Map;
import java.time.format.ResolverStyle;

public interface TemporalField {
    TemporalUnit getBaseUnit();

    TemporalUnit getRangeUnit();

    ValueRange range();

    boolean isDateBased();

    boolean isTimeBased();

    boolean isSupportedBy(TemporalAccessor temporal);

    ValueRange rangeRefinedBy(TemporalAccessor temporal);

    long getFrom(TemporalAccessor temporal);

    <R extends Temporal> R adjustInto(R temporal, long newValue);

    default String getDisplayName(java.util.Locale locale) {
        if (locale == null) {
            throw new NullPointerException("locale");
        }
        return toString();
    }

    default TemporalAccessor resolve(Map<TemporalField, Long> fieldValues, TemporalAccessor partialTemporal,
                                     ResolverStyle resolverStyle) {
        return null;
    }

    String toString();
}
