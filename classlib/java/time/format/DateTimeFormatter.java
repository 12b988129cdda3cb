package java.time.format;

import static java.time.temporal.ChronoField.DAY_OF_MONTH;
import static java.time.temporal.ChronoField.DAY_OF_WEEK;
import static java.time.temporal.ChronoField.DAY_OF_YEAR;
import static java.time.temporal.ChronoField.HOUR_OF_DAY;
import static java.time.temporal.ChronoField.MINUTE_OF_HOUR;
import static java.time.temporal.ChronoField.MONTH_OF_YEAR;
import static java.time.temporal.ChronoField.NANO_OF_SECOND;
import static java.time.temporal.ChronoField.SECOND_OF_MINUTE;
import static java.time.temporal.ChronoField.YEAR;

import java.io.IOException;
import java.time.DateTimeException;
import java.time.Instant;
import java.time.ZoneId;
import java.time.ZonedDateTime;
import java.time.chrono.Chronology;
import java.time.chrono.IsoChronology;
import java.time.temporal.ChronoField;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalField;
import java.time.temporal.TemporalQueries;
import java.time.temporal.TemporalQuery;
import java.util.HashMap;
import java.util.Map;

public final class DateTimeFormatter {
    private final DateTimeFormatterBuilder.CompositePrinterParser printerParser;
    private final ResolverStyle resolverStyle;
    private final ZoneId zone;
    private final DecimalStyle decimalStyle;

    public static DateTimeFormatter ofPattern(String pattern) {
        return new DateTimeFormatterBuilder().appendPattern(pattern).toFormatter();
    }

    // English (United States) forms, the one locale the library has.
    public static DateTimeFormatter ofLocalizedDate(FormatStyle dateStyle) {
        return ofPattern(datePattern(dateStyle));
    }

    public static DateTimeFormatter ofLocalizedTime(FormatStyle timeStyle) {
        return ofPattern(timePattern(timeStyle));
    }

    public static DateTimeFormatter ofLocalizedDateTime(FormatStyle dateTimeStyle) {
        return ofLocalizedDateTime(dateTimeStyle, dateTimeStyle);
    }

    public static DateTimeFormatter ofLocalizedDateTime(FormatStyle dateStyle, FormatStyle timeStyle) {
        return ofPattern(datePattern(dateStyle) + " " + timePattern(timeStyle));
    }

    private static String datePattern(FormatStyle style) {
        switch (style) {
            case FULL: return "EEEE, MMMM d, yyyy";
            case LONG: return "MMMM d, yyyy";
            case MEDIUM: return "MMM d, yyyy";
            default: return "M/d/yy";
        }
    }

    private static String timePattern(FormatStyle style) {
        switch (style) {
            case FULL:
            case LONG:
                throw new UnsupportedOperationException("DateTimeFormatter.ofLocalizedTime(" + style + ")");
            case MEDIUM: return "h:mm:ss a";
            default: return "h:mm a";
        }
    }

    public static final DateTimeFormatter ISO_LOCAL_DATE = new DateTimeFormatterBuilder()
            .appendValue(YEAR, 4, 10, SignStyle.EXCEEDS_PAD).appendLiteral('-').appendValue(MONTH_OF_YEAR, 2)
            .appendLiteral('-').appendValue(DAY_OF_MONTH, 2).toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_OFFSET_DATE = new DateTimeFormatterBuilder().parseCaseInsensitive()
            .append(ISO_LOCAL_DATE).appendOffsetId().toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_DATE = new DateTimeFormatterBuilder().parseCaseInsensitive()
            .append(ISO_LOCAL_DATE).optionalStart().appendOffsetId().toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_LOCAL_TIME = new DateTimeFormatterBuilder()
            .appendValue(HOUR_OF_DAY, 2).appendLiteral(':').appendValue(MINUTE_OF_HOUR, 2).optionalStart()
            .appendLiteral(':').appendValue(SECOND_OF_MINUTE, 2).optionalStart()
            .appendFraction(NANO_OF_SECOND, 0, 9, true).toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_OFFSET_TIME = new DateTimeFormatterBuilder().parseCaseInsensitive()
            .append(ISO_LOCAL_TIME).appendOffsetId().toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_TIME = new DateTimeFormatterBuilder().parseCaseInsensitive()
            .append(ISO_LOCAL_TIME).optionalStart().appendOffsetId().toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_LOCAL_DATE_TIME = new DateTimeFormatterBuilder()
            .parseCaseInsensitive().append(ISO_LOCAL_DATE).appendLiteral('T').append(ISO_LOCAL_TIME)
            .toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_OFFSET_DATE_TIME = new DateTimeFormatterBuilder()
            .parseCaseInsensitive().append(ISO_LOCAL_DATE_TIME).appendOffsetId().toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_ZONED_DATE_TIME = new DateTimeFormatterBuilder()
            .append(ISO_OFFSET_DATE_TIME).optionalStart().appendLiteral('[').parseCaseSensitive()
            .appendZoneRegionId().appendLiteral(']').toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_DATE_TIME = new DateTimeFormatterBuilder()
            .append(ISO_LOCAL_DATE_TIME).optionalStart().appendOffsetId().optionalStart().appendLiteral('[')
            .parseCaseSensitive().appendZoneRegionId().appendLiteral(']').toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_ORDINAL_DATE = new DateTimeFormatterBuilder().parseCaseInsensitive()
            .appendValue(YEAR, 4, 10, SignStyle.EXCEEDS_PAD).appendLiteral('-').appendValue(DAY_OF_YEAR, 3)
            .optionalStart().appendOffsetId().toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_WEEK_DATE = new DateTimeFormatterBuilder().parseCaseInsensitive()
            .appendValue(IsoFields.WEEK_BASED_YEAR, 4, 10, SignStyle.EXCEEDS_PAD).appendLiteral("-W")
            .appendValue(IsoFields.WEEK_OF_WEEK_BASED_YEAR, 2).appendLiteral('-').appendValue(DAY_OF_WEEK, 1)
            .optionalStart().appendOffsetId().toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter ISO_INSTANT = new DateTimeFormatterBuilder().parseCaseInsensitive()
            .appendInstant().toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter BASIC_ISO_DATE = new DateTimeFormatterBuilder().parseCaseInsensitive()
            .appendValue(YEAR, 4).appendValue(MONTH_OF_YEAR, 2).appendValue(DAY_OF_MONTH, 2).optionalStart()
            .appendOffset("+HHMMss", "Z").toFormatter(ResolverStyle.STRICT);

    public static final DateTimeFormatter RFC_1123_DATE_TIME;
    static {
        Map<Long, String> dow = new HashMap<Long, String>();
        String[] days = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        for (int i = 0; i < days.length; i++) {
            dow.put((long) i + 1, days[i]);
        }
        Map<Long, String> moy = new HashMap<Long, String>();
        String[] months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        for (int i = 0; i < months.length; i++) {
            moy.put((long) i + 1, months[i]);
        }
        RFC_1123_DATE_TIME = new DateTimeFormatterBuilder().parseCaseInsensitive().parseLenient().optionalStart()
                .appendText(DAY_OF_WEEK, dow).appendLiteral(", ").optionalEnd()
                .appendValue(DAY_OF_MONTH, 1, 2, SignStyle.NOT_NEGATIVE).appendLiteral(' ')
                .appendText(MONTH_OF_YEAR, moy).appendLiteral(' ').appendValue(YEAR, 4).appendLiteral(' ')
                .appendValue(HOUR_OF_DAY, 2).appendLiteral(':').appendValue(MINUTE_OF_HOUR, 2).optionalStart()
                .appendLiteral(':').appendValue(SECOND_OF_MINUTE, 2).optionalEnd().appendLiteral(' ')
                .appendOffset("+HHMM", "GMT").toFormatter(ResolverStyle.SMART);
    }

    DateTimeFormatter(DateTimeFormatterBuilder.CompositePrinterParser printerParser, ResolverStyle resolverStyle,
                      ZoneId zone, DecimalStyle decimalStyle) {
        this.printerParser = printerParser;
        this.resolverStyle = resolverStyle;
        this.zone = zone;
        this.decimalStyle = decimalStyle;
    }

    public DecimalStyle getDecimalStyle() {
        return decimalStyle;
    }

    public DateTimeFormatter withDecimalStyle(DecimalStyle decimalStyle) {
        if (this.decimalStyle.equals(decimalStyle)) {
            return this;
        }
        return new DateTimeFormatter(printerParser, resolverStyle, zone, decimalStyle);
    }

    public Chronology getChronology() {
        return null;
    }

    public ZoneId getZone() {
        return zone;
    }

    public DateTimeFormatter withZone(ZoneId zone) {
        if (zone == null ? this.zone == null : zone.equals(this.zone)) {
            return this;
        }
        return new DateTimeFormatter(printerParser, resolverStyle, zone, decimalStyle);
    }

    public ResolverStyle getResolverStyle() {
        return resolverStyle;
    }

    public DateTimeFormatter withResolverStyle(ResolverStyle resolverStyle) {
        if (resolverStyle == null) {
            throw new NullPointerException("resolverStyle");
        }
        if (this.resolverStyle == resolverStyle) {
            return this;
        }
        return new DateTimeFormatter(printerParser, resolverStyle, zone, decimalStyle);
    }

    public String format(TemporalAccessor temporal) {
        StringBuilder buf = new StringBuilder(32);
        formatTo(temporal, buf);
        return buf.toString();
    }

    public void formatTo(TemporalAccessor temporal, Appendable appendable) {
        if (temporal == null) {
            throw new NullPointerException("temporal");
        }
        if (appendable == null) {
            throw new NullPointerException("appendable");
        }
        DateTimeFormatterBuilder.PrintContext context =
                new DateTimeFormatterBuilder.PrintContext(withOverrideZone(temporal), decimalStyle);
        if (appendable instanceof StringBuilder) {
            printerParser.format(context, (StringBuilder) appendable);
            return;
        }
        StringBuilder buf = new StringBuilder(32);
        printerParser.format(context, buf);
        try {
            appendable.append(buf);
        } catch (IOException ex) {
            throw new DateTimeException(ex.getMessage(), ex);
        }
    }

    // The temporal as seen in the override zone: an instant moves into the zone; anything else
    // only answers the zone queries with it.
    private TemporalAccessor withOverrideZone(final TemporalAccessor temporal) {
        if (zone == null) {
            return temporal;
        }
        ZoneId temporalZone = temporal.query(TemporalQueries.zoneId());
        if (zone.equals(temporalZone)) {
            return temporal;
        }
        if (temporal.isSupported(ChronoField.INSTANT_SECONDS)) {
            return ZonedDateTime.ofInstant(Instant.from(temporal), zone);
        }
        final ZoneId override = zone;
        return new TemporalAccessor() {
            public boolean isSupported(TemporalField field) {
                return temporal.isSupported(field);
            }

            public long getLong(TemporalField field) {
                return temporal.getLong(field);
            }

            @SuppressWarnings("unchecked")
            public <R> R query(TemporalQuery<R> query) {
                if (query == TemporalQueries.zoneId() || query == TemporalQueries.zone()) {
                    return (R) override;
                }
                if (query == TemporalQueries.chronology()) {
                    return (R) IsoChronology.INSTANCE;
                }
                return temporal.query(query);
            }

            public String toString() {
                return temporal + " with zone " + override;
            }
        };
    }

    public TemporalAccessor parse(CharSequence text) {
        if (text == null) {
            throw new NullPointerException("text");
        }
        try {
            return parseResolved(text);
        } catch (DateTimeParseException ex) {
            throw ex;
        } catch (RuntimeException ex) {
            throw createError(text, ex);
        }
    }

    public <T> T parse(CharSequence text, TemporalQuery<T> query) {
        if (text == null) {
            throw new NullPointerException("text");
        }
        if (query == null) {
            throw new NullPointerException("query");
        }
        try {
            return parseResolved(text).query(query);
        } catch (DateTimeParseException ex) {
            throw ex;
        } catch (RuntimeException ex) {
            throw createError(text, ex);
        }
    }

    public TemporalAccessor parseBest(CharSequence text, TemporalQuery<?>... queries) {
        if (text == null) {
            throw new NullPointerException("text");
        }
        if (queries.length < 2) {
            throw new IllegalArgumentException("At least two queries must be specified");
        }
        try {
            TemporalAccessor resolved = parseResolved(text);
            for (TemporalQuery<?> query : queries) {
                try {
                    return (TemporalAccessor) resolved.query(query);
                } catch (RuntimeException ex) {
                    // try the next query
                }
            }
            throw new DateTimeException("Unable to convert parsed text using any of the specified queries");
        } catch (DateTimeParseException ex) {
            throw ex;
        } catch (RuntimeException ex) {
            throw createError(text, ex);
        }
    }

    private DateTimeParseException createError(CharSequence text, RuntimeException ex) {
        return new DateTimeParseException("Text '" + abbreviate(text) + "' could not be parsed: " + ex.getMessage(),
                text, 0, ex);
    }

    private static String abbreviate(CharSequence text) {
        if (text.length() > 64) {
            return text.subSequence(0, 64).toString() + "...";
        }
        return text.toString();
    }

    private TemporalAccessor parseResolved(CharSequence text) {
        DateTimeFormatterBuilder.ParseContext context = new DateTimeFormatterBuilder.ParseContext(decimalStyle);
        int pos = printerParser.parse(context, text, 0);
        if (pos < 0) {
            throw new DateTimeParseException("Text '" + abbreviate(text) + "' could not be parsed at index " + ~pos,
                    text, ~pos);
        }
        if (pos < text.length()) {
            throw new DateTimeParseException("Text '" + abbreviate(text)
                    + "' could not be parsed, unparsed text found at index " + pos, text, pos);
        }
        Parsed parsed = context.current();
        if (parsed.zone == null) {
            parsed.zone = zone;
        }
        return parsed.resolve(resolverStyle);
    }

    DateTimeFormatterBuilder.CompositePrinterParser toPrinterParser(boolean optional) {
        return printerParser.withOptional(optional);
    }

    public String toString() {
        String pattern = printerParser.toString();
        return pattern.startsWith("[") ? pattern : pattern.substring(1, pattern.length() - 1);
    }
}
