package java.time;

import java.time.temporal.ChronoField;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalField;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.time.temporal.ValueRange;

/** The fields of a local date-time placed on the time-line by an offset (zoned and offset date-times). */
final class InstantFields {
    private InstantFields() {
    }

    static ValueRange range(TemporalAccessor self, LocalDateTime dateTime, TemporalField field) {
        if (field instanceof ChronoField) {
            if (field == ChronoField.INSTANT_SECONDS || field == ChronoField.OFFSET_SECONDS) {
                return field.range();
            }
            return dateTime.range(field);
        }
        return field.rangeRefinedBy(self);
    }

    static int get(LocalDateTime dateTime, ZoneOffset offset, TemporalField field) {
        if (field == ChronoField.INSTANT_SECONDS) {
            throw new UnsupportedTemporalTypeException(
                    "Invalid field 'InstantSeconds' for get() method, use getLong() instead");
        }
        if (field == ChronoField.OFFSET_SECONDS) {
            return offset.getTotalSeconds();
        }
        return dateTime.get(field);
    }

    static long getLong(LocalDateTime dateTime, ZoneOffset offset, TemporalField field) {
        if (field == ChronoField.INSTANT_SECONDS) {
            return dateTime.toEpochSecond(offset);
        }
        if (field == ChronoField.OFFSET_SECONDS) {
            return offset.getTotalSeconds();
        }
        return dateTime.getLong(field);
    }
}
