package java.time.chrono;

import java.time.format.DateTimeFormatterBuilder;
import java.time.format.TextStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalField;
import java.time.temporal.TemporalQueries;
import java.time.temporal.TemporalQuery;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.util.Comparator;
import java.util.Locale;

/** The time-line orders and the chronology checks the chronology-neutral types share. */
final class ChronoDates {
    private ChronoDates() {
    }

    static final Comparator<ChronoLocalDate> DATE_ORDER = new DateOrder();
    static final Comparator<ChronoLocalDateTime<? extends ChronoLocalDate>> DATE_TIME_ORDER = new DateTimeOrder();
    static final Comparator<ChronoZonedDateTime<?>> INSTANT_ORDER = new InstantOrder();

    private static final class DateOrder implements Comparator<ChronoLocalDate>, java.io.Serializable {
        private static final long serialVersionUID = 1L;

        public int compare(ChronoLocalDate a, ChronoLocalDate b) {
            return Long.compare(a.toEpochDay(), b.toEpochDay());
        }
    }

    private static final class DateTimeOrder
            implements Comparator<ChronoLocalDateTime<? extends ChronoLocalDate>>, java.io.Serializable {
        private static final long serialVersionUID = 1L;

        public int compare(ChronoLocalDateTime<? extends ChronoLocalDate> a,
                           ChronoLocalDateTime<? extends ChronoLocalDate> b) {
            int cmp = Long.compare(a.toLocalDate().toEpochDay(), b.toLocalDate().toEpochDay());
            return cmp != 0 ? cmp : Long.compare(a.toLocalTime().toNanoOfDay(), b.toLocalTime().toNanoOfDay());
        }
    }

    private static final class InstantOrder implements Comparator<ChronoZonedDateTime<?>>, java.io.Serializable {
        private static final long serialVersionUID = 1L;

        public int compare(ChronoZonedDateTime<?> a, ChronoZonedDateTime<?> b) {
            int cmp = Long.compare(a.toEpochSecond(), b.toEpochSecond());
            return cmp != 0 ? cmp : Long.compare(a.toLocalTime().getNano(), b.toLocalTime().getNano());
        }
    }

    // The name of an era of the chronology, as an era field printed as text shows it.
    static String eraName(final Chronology chrono, final Era era, TextStyle style, Locale locale) {
        TemporalAccessor temporal = new TemporalAccessor() {
            public boolean isSupported(TemporalField field) {
                return field == ChronoField.ERA;
            }

            public long getLong(TemporalField field) {
                if (field == ChronoField.ERA) {
                    return era.getValue();
                }
                throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
            }

            @SuppressWarnings("unchecked")
            public <R> R query(TemporalQuery<R> query) {
                if (query == TemporalQueries.chronology()) {
                    return (R) chrono;
                }
                return TemporalAccessor.super.query(query);
            }
        };
        return new DateTimeFormatterBuilder().appendText(ChronoField.ERA, style).toFormatter(locale).format(temporal);
    }

    static ClassCastException mismatch(Chronology expected, Chronology actual) {
        return new ClassCastException("Chronology mismatch, expected: " + expected.getId()
                + ", actual: " + actual.getId());
    }

    // The temporal as a date of the chronology; a date of another chronology is refused.
    static ChronoLocalDate ensureValid(Chronology chrono, Temporal temporal) {
        ChronoLocalDate other = (ChronoLocalDate) temporal;
        if (!chrono.equals(other.getChronology())) {
            throw mismatch(chrono, other.getChronology());
        }
        return other;
    }

    static ChronoLocalDateTime<?> ensureValidDateTime(Chronology chrono, Temporal temporal) {
        ChronoLocalDateTime<?> other = (ChronoLocalDateTime<?>) temporal;
        if (!chrono.equals(other.getChronology())) {
            throw mismatch(chrono, other.getChronology());
        }
        return other;
    }

    static ChronoZonedDateTime<?> ensureValidZoned(Chronology chrono, Temporal temporal) {
        ChronoZonedDateTime<?> other = (ChronoZonedDateTime<?>) temporal;
        if (!chrono.equals(other.getChronology())) {
            throw mismatch(chrono, other.getChronology());
        }
        return other;
    }
}
