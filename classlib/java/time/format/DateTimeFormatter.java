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
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.chrono.ChronoLocalDate;
import java.time.chrono.Chronology;
import java.time.chrono.IsoChronology;
import java.time.temporal.ChronoField;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalField;
import java.time.temporal.TemporalQueries;
import java.time.temporal.TemporalQuery;
import java.text.FieldPosition;
import java.text.Format;
import java.text.ParseException;
import java.text.ParsePosition;
import java.time.Period;
import java.util.Arrays;
import java.util.Collections;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Set;
import java.util.Locale;
import java.util.Map;

public final class DateTimeFormatter {
    private final DateTimeFormatterBuilder.CompositePrinterParser printerParser;
    private final ResolverStyle resolverStyle;
    private final ZoneId zone;
    private final DecimalStyle decimalStyle;
    private final Locale locale;
    private final Set<TemporalField> resolverFields;
    private final Chronology chrono;

    private static final TemporalQuery<Period> PARSED_EXCESS_DAYS = new TemporalQuery<Period>() {
        public Period queryFrom(TemporalAccessor temporal) {
            return temporal instanceof Parsed ? ((Parsed) temporal).excessDays() : Period.ZERO;
        }
    };

    private static final TemporalQuery<Boolean> PARSED_LEAP_SECOND = new TemporalQuery<Boolean>() {
        public Boolean queryFrom(TemporalAccessor temporal) {
            return temporal instanceof Parsed && ((Parsed) temporal).leapSecond;
        }
    };

    public static final TemporalQuery<Period> parsedExcessDays() {
        return PARSED_EXCESS_DAYS;
    }

    public static final TemporalQuery<Boolean> parsedLeapSecond() {
        return PARSED_LEAP_SECOND;
    }

    public static DateTimeFormatter ofPattern(String pattern) {
        return new DateTimeFormatterBuilder().appendPattern(pattern).toFormatter();
    }

    public static DateTimeFormatter ofPattern(String pattern, Locale locale) {
        return new DateTimeFormatterBuilder().appendPattern(pattern).toFormatter(locale);
    }

    public static DateTimeFormatter ofLocalizedDate(FormatStyle dateStyle) {
        if (dateStyle == null) {
            throw new NullPointerException("dateStyle");
        }
        return new DateTimeFormatterBuilder().appendLocalized(dateStyle, null).toFormatter(ResolverStyle.SMART);
    }

    public static DateTimeFormatter ofLocalizedTime(FormatStyle timeStyle) {
        if (timeStyle == null) {
            throw new NullPointerException("timeStyle");
        }
        return new DateTimeFormatterBuilder().appendLocalized(null, timeStyle).toFormatter(ResolverStyle.SMART);
    }

    public static DateTimeFormatter ofLocalizedDateTime(FormatStyle dateTimeStyle) {
        return ofLocalizedDateTime(dateTimeStyle, dateTimeStyle);
    }

    public static DateTimeFormatter ofLocalizedDateTime(FormatStyle dateStyle, FormatStyle timeStyle) {
        if (dateStyle == null) {
            throw new NullPointerException("dateStyle");
        }
        if (timeStyle == null) {
            throw new NullPointerException("timeStyle");
        }
        return new DateTimeFormatterBuilder().appendLocalized(dateStyle, timeStyle).toFormatter(ResolverStyle.SMART);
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
                      ZoneId zone, DecimalStyle decimalStyle, Locale locale, Chronology chrono) {
        this(printerParser, resolverStyle, zone, decimalStyle, locale, null, chrono);
    }

    private DateTimeFormatter(DateTimeFormatterBuilder.CompositePrinterParser printerParser,
                              ResolverStyle resolverStyle, ZoneId zone, DecimalStyle decimalStyle, Locale locale,
                              Set<TemporalField> resolverFields, Chronology chrono) {
        this.resolverFields = resolverFields;
        this.chrono = chrono;
        this.printerParser = printerParser;
        this.locale = locale;
        this.resolverStyle = resolverStyle;
        this.zone = zone;
        this.decimalStyle = decimalStyle;
    }

    public Locale getLocale() {
        return locale;
    }

    public DateTimeFormatter withLocale(Locale locale) {
        if (locale == null) {
            throw new NullPointerException("locale");
        }
        if (this.locale.equals(locale)) {
            return this;
        }
        return new DateTimeFormatter(printerParser, resolverStyle, zone, decimalStyle, locale, resolverFields, chrono);
    }

    public Set<TemporalField> getResolverFields() {
        return resolverFields;
    }

    public DateTimeFormatter withResolverFields(TemporalField... resolverFields) {
        return withResolverFields(resolverFields == null ? null
                : new HashSet<TemporalField>(Arrays.asList(resolverFields)));
    }

    public DateTimeFormatter withResolverFields(Set<TemporalField> resolverFields) {
        Set<TemporalField> fields = resolverFields == null ? null
                : Collections.unmodifiableSet(new HashSet<TemporalField>(resolverFields));
        if (fields == null ? this.resolverFields == null : fields.equals(this.resolverFields)) {
            return this;
        }
        return new DateTimeFormatter(printerParser, resolverStyle, zone, decimalStyle, locale, fields, chrono);
    }

    public DecimalStyle getDecimalStyle() {
        return decimalStyle;
    }

    public DateTimeFormatter withDecimalStyle(DecimalStyle decimalStyle) {
        if (this.decimalStyle.equals(decimalStyle)) {
            return this;
        }
        return new DateTimeFormatter(printerParser, resolverStyle, zone, decimalStyle, locale, resolverFields, chrono);
    }

    public Chronology getChronology() {
        return chrono;
    }

    public DateTimeFormatter withChronology(Chronology chrono) {
        if (chrono == null ? this.chrono == null : chrono.equals(this.chrono)) {
            return this;
        }
        return new DateTimeFormatter(printerParser, resolverStyle, zone, decimalStyle, locale, resolverFields, chrono);
    }

    public ZoneId getZone() {
        return zone;
    }

    public DateTimeFormatter withZone(ZoneId zone) {
        if (zone == null ? this.zone == null : zone.equals(this.zone)) {
            return this;
        }
        return new DateTimeFormatter(printerParser, resolverStyle, zone, decimalStyle, locale, resolverFields, chrono);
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
        return new DateTimeFormatter(printerParser, resolverStyle, zone, decimalStyle, locale, resolverFields, chrono);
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
                new DateTimeFormatterBuilder.PrintContext(withOverrides(temporal), decimalStyle, locale);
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

    // The temporal as the override chronology and zone see it: an instant moves into the override
    // zone, a whole date becomes a date of the override chronology; anything else answers the
    // chronology and zone queries with the overrides.
    private TemporalAccessor withOverrides(final TemporalAccessor temporal) {
        Chronology temporalChrono = temporal.query(TemporalQueries.chronology());
        ZoneId temporalZone = temporal.query(TemporalQueries.zoneId());
        Chronology chronoOverride = chrono == null || chrono.equals(temporalChrono) ? null : chrono;
        ZoneId zoneOverride = zone == null || zone.equals(temporalZone) ? null : zone;
        if (chronoOverride == null && zoneOverride == null) {
            return temporal;
        }
        final Chronology effectiveChrono = chronoOverride != null ? chronoOverride : temporalChrono;
        if (zoneOverride != null) {
            if (temporal.isSupported(ChronoField.INSTANT_SECONDS)) {
                Chronology target = effectiveChrono != null ? effectiveChrono : IsoChronology.INSTANCE;
                return target.zonedDateTime(Instant.from(temporal), zoneOverride);
            }
            if (zoneOverride.normalized() instanceof ZoneOffset && temporal.isSupported(ChronoField.OFFSET_SECONDS)
                    && temporal.get(ChronoField.OFFSET_SECONDS)
                    != zoneOverride.getRules().getOffset(Instant.EPOCH).getTotalSeconds()) {
                throw new DateTimeException("Unable to apply override zone '" + zoneOverride
                        + "' because the temporal object being formatted has a different offset but"
                        + " does not represent an instant: " + temporal);
            }
        }
        final ZoneId effectiveZone = zoneOverride != null ? zoneOverride : temporalZone;
        ChronoLocalDate overrideDate = null;
        if (chronoOverride != null) {
            if (temporal.isSupported(ChronoField.EPOCH_DAY)) {
                overrideDate = effectiveChrono.date(temporal);
            } else if (!(chronoOverride == IsoChronology.INSTANCE && temporalChrono == null)) {
                for (ChronoField f : ChronoField.values()) {
                    if (f.isDateBased() && temporal.isSupported(f)) {
                        throw new DateTimeException("Unable to apply override chronology '" + chronoOverride
                                + "' because the temporal object being formatted contains date fields but"
                                + " does not represent a whole date: " + temporal);
                    }
                }
            }
        }
        final ChronoLocalDate effectiveDate = overrideDate;
        return new TemporalAccessor() {
            public boolean isSupported(TemporalField field) {
                if (effectiveDate != null && field.isDateBased()) {
                    return effectiveDate.isSupported(field);
                }
                return temporal.isSupported(field);
            }

            public java.time.temporal.ValueRange range(TemporalField field) {
                if (effectiveDate != null && field.isDateBased()) {
                    return effectiveDate.range(field);
                }
                return temporal.range(field);
            }

            public long getLong(TemporalField field) {
                if (effectiveDate != null && field.isDateBased()) {
                    return effectiveDate.getLong(field);
                }
                return temporal.getLong(field);
            }

            @SuppressWarnings("unchecked")
            public <R> R query(TemporalQuery<R> query) {
                if (query == TemporalQueries.zoneId()) {
                    return (R) effectiveZone;
                }
                if (query == TemporalQueries.chronology()) {
                    return (R) effectiveChrono;
                }
                if (query == TemporalQueries.precision()) {
                    return temporal.query(query);
                }
                return query.queryFrom(this);
            }

            public String toString() {
                return temporal + (effectiveChrono != null ? " with chronology " + effectiveChrono : "")
                        + (effectiveZone != null ? " with zone " + effectiveZone : "");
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

    public TemporalAccessor parse(CharSequence text, ParsePosition position) {
        if (text == null) {
            throw new NullPointerException("text");
        }
        if (position == null) {
            throw new NullPointerException("position");
        }
        try {
            return parseResolved(text, position);
        } catch (DateTimeParseException | IndexOutOfBoundsException ex) {
            throw ex;
        } catch (RuntimeException ex) {
            throw createError(text, ex);
        }
    }

    public TemporalAccessor parseUnresolved(CharSequence text, ParsePosition position) {
        if (text == null) {
            throw new NullPointerException("text");
        }
        if (position == null) {
            throw new NullPointerException("position");
        }
        return parseUnresolvedFields(text, position);
    }

    // The fields of the text from the position on, or null with the error index set.
    private Parsed parseUnresolvedFields(CharSequence text, ParsePosition position) {
        DateTimeFormatterBuilder.ParseContext context =
                new DateTimeFormatterBuilder.ParseContext(decimalStyle, locale, chrono);
        int pos = printerParser.parse(context, text, position.getIndex());
        if (pos < 0) {
            position.setErrorIndex(~pos);
            return null;
        }
        position.setIndex(pos);
        return context.current();
    }

    private TemporalAccessor parseResolved(CharSequence text) {
        ParsePosition position = new ParsePosition(0);
        Parsed parsed = parseChecked(text, position);
        if (position.getIndex() < text.length()) {
            throw new DateTimeParseException("Text '" + abbreviate(text)
                    + "' could not be parsed, unparsed text found at index " + position.getIndex(), text,
                    position.getIndex());
        }
        return resolve(parsed);
    }

    // Parses from the position on, leaving it after the parsed text; text may follow.
    private TemporalAccessor parseResolved(CharSequence text, ParsePosition position) {
        return resolve(parseChecked(text, position));
    }

    private Parsed parseChecked(CharSequence text, ParsePosition position) {
        Parsed parsed = parseUnresolvedFields(text, position);
        if (parsed == null) {
            throw new DateTimeParseException("Text '" + abbreviate(text) + "' could not be parsed at index "
                    + position.getErrorIndex(), text, position.getErrorIndex());
        }
        return parsed;
    }

    private TemporalAccessor resolve(Parsed parsed) {
        if (parsed.zone == null) {
            parsed.zone = zone;
        }
        if (parsed.chrono == null) {
            parsed.chrono = chrono != null ? chrono : Parsed.iso();
        }
        if (resolverFields != null) {
            parsed.fieldValues.keySet().retainAll(resolverFields);
        }
        return parsed.resolve(resolverStyle);
    }

    public Format toFormat() {
        return new ClassicFormat(this, null);
    }

    public Format toFormat(TemporalQuery<?> parseQuery) {
        if (parseQuery == null) {
            throw new NullPointerException("parseQuery");
        }
        return new ClassicFormat(this, parseQuery);
    }

    /** The formatter as a java.text.Format: formats temporals, parses to a temporal or a query's result. */
    static final class ClassicFormat extends Format {
        private static final long serialVersionUID = 1L;

        private final DateTimeFormatter formatter;
        private final TemporalQuery<?> parseType;

        ClassicFormat(DateTimeFormatter formatter, TemporalQuery<?> parseType) {
            this.formatter = formatter;
            this.parseType = parseType;
        }

        public StringBuffer format(Object obj, StringBuffer toAppendTo, FieldPosition pos) {
            if (obj == null) {
                throw new NullPointerException("obj");
            }
            if (toAppendTo == null) {
                throw new NullPointerException("toAppendTo");
            }
            if (pos == null) {
                throw new NullPointerException("pos");
            }
            if (!(obj instanceof TemporalAccessor)) {
                throw new IllegalArgumentException("Format target must implement TemporalAccessor");
            }
            pos.setBeginIndex(0);
            pos.setEndIndex(0);
            try {
                formatter.formatTo((TemporalAccessor) obj, toAppendTo);
            } catch (RuntimeException ex) {
                throw new IllegalArgumentException(ex.getMessage(), ex);
            }
            return toAppendTo;
        }

        public Object parseObject(String text) throws ParseException {
            if (text == null) {
                throw new NullPointerException("text");
            }
            try {
                if (parseType == null) {
                    return formatter.parseResolved(text);
                }
                return formatter.parse(text, parseType);
            } catch (DateTimeParseException ex) {
                ParseException pe = new ParseException(ex.getMessage(), ex.getErrorIndex());
                pe.initCause(ex);
                throw pe;
            } catch (RuntimeException ex) {
                ParseException pe = new ParseException(ex.getMessage(), 0);
                pe.initCause(ex);
                throw pe;
            }
        }

        public Object parseObject(String text, ParsePosition pos) {
            if (text == null) {
                throw new NullPointerException("text");
            }
            int start = pos.getIndex();
            Parsed unresolved = formatter.parseUnresolvedFields(text, pos);
            if (unresolved == null) {
                if (pos.getErrorIndex() < 0) {
                    pos.setErrorIndex(0);
                }
                return null;
            }
            try {
                TemporalAccessor resolved = formatter.resolve(unresolved);
                return parseType == null ? resolved : resolved.query(parseType);
            } catch (RuntimeException ex) {
                pos.setIndex(start);
                pos.setErrorIndex(0);
                return null;
            }
        }
    }

    DateTimeFormatterBuilder.CompositePrinterParser toPrinterParser(boolean optional) {
        return printerParser.withOptional(optional);
    }

    public String toString() {
        String pattern = printerParser.toString();
        return pattern.startsWith("[") ? pattern : pattern.substring(1, pattern.length() - 1);
    }
}
