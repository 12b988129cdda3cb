package java.time.format;

import java.time.DateTimeException;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.Year;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.temporal.ChronoField;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalField;
import java.time.temporal.TemporalQueries;
import java.time.temporal.TemporalQuery;
import java.time.temporal.ValueRange;
import java.time.zone.ZoneRulesProvider;
import com.vantri.kelvra.time.ZoneNames;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.Iterator;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.concurrent.ConcurrentHashMap;
import java.time.chrono.Chronology;
import java.time.chrono.IsoChronology;
import java.time.temporal.WeekFields;
import java.time.zone.ZoneRules;
import java.time.Instant;

import static java.time.temporal.ChronoField.*;

public final class DateTimeFormatterBuilder {
    private DateTimeFormatterBuilder active = this;
    private final DateTimeFormatterBuilder parent;
    private final List<PrinterParser> printerParsers = new ArrayList<PrinterParser>();
    private final boolean optional;
    // The index of the last variable-width value whose width later fixed-width values reserve.
    private int valueParserIndex = -1;
    // The width and character of a pad requested for the next printer-parser, 0 for none.
    private int padNextWidth;
    private char padNextChar;

    public DateTimeFormatterBuilder() {
        parent = null;
        optional = false;
    }

    private DateTimeFormatterBuilder(DateTimeFormatterBuilder parent, boolean optional) {
        this.parent = parent;
        this.optional = optional;
    }

    public DateTimeFormatterBuilder parseCaseSensitive() {
        appendInternal(Settings.SENSITIVE);
        return this;
    }

    public DateTimeFormatterBuilder parseCaseInsensitive() {
        appendInternal(Settings.INSENSITIVE);
        return this;
    }

    public DateTimeFormatterBuilder parseStrict() {
        appendInternal(Settings.STRICT);
        return this;
    }

    public DateTimeFormatterBuilder parseLenient() {
        appendInternal(Settings.LENIENT);
        return this;
    }

    public DateTimeFormatterBuilder parseDefaulting(TemporalField field, long value) {
        if (field == null) {
            throw new NullPointerException("field");
        }
        appendInternal(new DefaultValueParser(field, value));
        return this;
    }

    public DateTimeFormatterBuilder appendValue(TemporalField field) {
        if (field == null) {
            throw new NullPointerException("field");
        }
        appendValue(new NumberPrinterParser(field, 1, 19, SignStyle.NORMAL));
        return this;
    }

    public DateTimeFormatterBuilder appendValue(TemporalField field, int width) {
        if (field == null) {
            throw new NullPointerException("field");
        }
        if (width < 1 || width > 19) {
            throw new IllegalArgumentException("The width must be from 1 to 19 inclusive but was " + width);
        }
        appendValue(new NumberPrinterParser(field, width, width, SignStyle.NOT_NEGATIVE));
        return this;
    }

    public DateTimeFormatterBuilder appendValue(TemporalField field, int minWidth, int maxWidth,
                                                SignStyle signStyle) {
        if (minWidth == maxWidth && signStyle == SignStyle.NOT_NEGATIVE) {
            return appendValue(field, maxWidth);
        }
        if (field == null) {
            throw new NullPointerException("field");
        }
        if (signStyle == null) {
            throw new NullPointerException("signStyle");
        }
        if (minWidth < 1 || minWidth > 19) {
            throw new IllegalArgumentException("The minimum width must be from 1 to 19 inclusive but was " + minWidth);
        }
        if (maxWidth < 1 || maxWidth > 19) {
            throw new IllegalArgumentException("The maximum width must be from 1 to 19 inclusive but was " + maxWidth);
        }
        if (maxWidth < minWidth) {
            throw new IllegalArgumentException("The maximum width must exceed or equal the minimum width but "
                    + maxWidth + " < " + minWidth);
        }
        appendValue(new NumberPrinterParser(field, minWidth, maxWidth, signStyle));
        return this;
    }

    public DateTimeFormatterBuilder appendValueReduced(TemporalField field, int width, int maxWidth, int baseValue) {
        if (field == null) {
            throw new NullPointerException("field");
        }
        ReducedPrinterParser pp = new ReducedPrinterParser(field, width, maxWidth, baseValue, null);
        appendValue(pp);
        return this;
    }

    // The base value is the field's value in the base date, in the chronology printed or parsed.
    public DateTimeFormatterBuilder appendValueReduced(TemporalField field, int width, int maxWidth,
                                                       java.time.chrono.ChronoLocalDate baseDate) {
        if (field == null) {
            throw new NullPointerException("field");
        }
        if (baseDate == null) {
            throw new NullPointerException("baseDate");
        }
        ReducedPrinterParser pp = new ReducedPrinterParser(field, width, maxWidth, baseDate.get(field), baseDate);
        appendValue(pp);
        return this;
    }

    // A fixed-width value directly after a variable-width one leaves its digits to this one.
    private void appendValue(NumberPrinterParser pp) {
        DateTimeFormatterBuilder b = active;
        if (b.valueParserIndex >= 0) {
            NumberPrinterParser basePP = (NumberPrinterParser) b.printerParsers.get(b.valueParserIndex);
            if (pp.minWidth == pp.maxWidth && pp.signStyle == SignStyle.NOT_NEGATIVE) {
                basePP.subsequentWidth += pp.maxWidth;
                appendInternal(pp);
                b.valueParserIndex = b.printerParsers.indexOf(basePP);
                return;
            }
        }
        b.valueParserIndex = appendInternal(pp);
    }

    public DateTimeFormatterBuilder appendFraction(TemporalField field, int minWidth, int maxWidth,
                                                   boolean decimalPoint) {
        appendInternal(new FractionPrinterParser(field, minWidth, maxWidth, decimalPoint));
        return this;
    }

    public DateTimeFormatterBuilder appendText(TemporalField field) {
        return appendText(field, TextStyle.FULL);
    }

    public DateTimeFormatterBuilder appendText(TemporalField field, TextStyle textStyle) {
        if (field == null) {
            throw new NullPointerException("field");
        }
        if (textStyle == null) {
            throw new NullPointerException("textStyle");
        }
        appendInternal(new TextPrinterParser(field, textStyle, null));
        return this;
    }

    public DateTimeFormatterBuilder appendText(TemporalField field, Map<Long, String> textLookup) {
        if (field == null) {
            throw new NullPointerException("field");
        }
        appendInternal(new TextPrinterParser(field, TextStyle.FULL, new HashMap<Long, String>(textLookup)));
        return this;
    }

    public DateTimeFormatterBuilder appendInstant() {
        appendInternal(new InstantPrinterParser(-2));
        return this;
    }

    public DateTimeFormatterBuilder appendInstant(int fractionalDigits) {
        if (fractionalDigits < -1 || fractionalDigits > 9) {
            throw new IllegalArgumentException("The fractional digits must be from -1 to 9 inclusive but was "
                    + fractionalDigits);
        }
        appendInternal(new InstantPrinterParser(fractionalDigits));
        return this;
    }

    public DateTimeFormatterBuilder appendOffsetId() {
        appendInternal(OffsetIdPrinterParser.INSTANCE_ID_Z);
        return this;
    }

    public DateTimeFormatterBuilder appendOffset(String pattern, String noOffsetText) {
        appendInternal(new OffsetIdPrinterParser(pattern, noOffsetText));
        return this;
    }

    public DateTimeFormatterBuilder appendLocalizedOffset(TextStyle style) {
        if (style != TextStyle.FULL && style != TextStyle.SHORT) {
            throw new IllegalArgumentException("Style must be either full or short");
        }
        appendInternal(new LocalizedOffsetPrinterParser(style));
        return this;
    }

    public DateTimeFormatterBuilder appendZoneId() {
        appendInternal(new ZoneIdPrinterParser(TemporalQueries.zoneId(), "ZoneId()"));
        return this;
    }

    public DateTimeFormatterBuilder appendZoneRegionId() {
        appendInternal(new ZoneIdPrinterParser(QUERY_REGION_ONLY, "ZoneRegionId()"));
        return this;
    }

    public DateTimeFormatterBuilder appendZoneOrOffsetId() {
        appendInternal(new ZoneIdPrinterParser(TemporalQueries.zone(), "ZoneOrOffsetId()"));
        return this;
    }

    public DateTimeFormatterBuilder appendLiteral(char literal) {
        appendInternal(new StringLiteralPrinterParser(String.valueOf(literal)));
        return this;
    }

    public DateTimeFormatterBuilder appendLiteral(String literal) {
        if (literal == null) {
            throw new NullPointerException("literal");
        }
        if (literal.length() > 0) {
            appendInternal(new StringLiteralPrinterParser(literal));
        }
        return this;
    }

    public DateTimeFormatterBuilder append(DateTimeFormatter formatter) {
        if (formatter == null) {
            throw new NullPointerException("formatter");
        }
        appendInternal(formatter.toPrinterParser(false));
        return this;
    }

    public DateTimeFormatterBuilder appendOptional(DateTimeFormatter formatter) {
        if (formatter == null) {
            throw new NullPointerException("formatter");
        }
        appendInternal(formatter.toPrinterParser(true));
        return this;
    }

    public DateTimeFormatterBuilder appendPattern(String pattern) {
        if (pattern == null) {
            throw new NullPointerException("pattern");
        }
        parsePattern(pattern);
        return this;
    }

    public DateTimeFormatterBuilder optionalStart() {
        active.valueParserIndex = -1;
        active = new DateTimeFormatterBuilder(active, true);
        return this;
    }

    public DateTimeFormatterBuilder optionalEnd() {
        if (active.parent == null) {
            throw new IllegalStateException("Cannot call optionalEnd() as there was no previous call to optionalStart()");
        }
        if (active.printerParsers.size() > 0) {
            CompositePrinterParser cpp = new CompositePrinterParser(active.printerParsers, active.optional);
            active = active.parent;
            appendInternal(cpp);
        } else {
            active = active.parent;
        }
        return this;
    }

    private int appendInternal(PrinterParser pp) {
        if (pp == null) {
            throw new NullPointerException("pp");
        }
        if (active.padNextWidth > 0) {
            pp = new PadPrinterParser(pp, active.padNextWidth, active.padNextChar);
            active.padNextWidth = 0;
            active.padNextChar = 0;
        }
        active.printerParsers.add(pp);
        active.valueParserIndex = -1;
        return active.printerParsers.size() - 1;
    }

    public DateTimeFormatter toFormatter() {
        return toFormatter(Locale.getDefault(Locale.Category.FORMAT));
    }

    public DateTimeFormatter toFormatter(Locale locale) {
        return toFormatter(ResolverStyle.SMART, locale, null);
    }

    // A formatter of the ISO chronology in the default locale.
    DateTimeFormatter toFormatter(ResolverStyle resolverStyle) {
        return toFormatter(resolverStyle, Locale.getDefault(Locale.Category.FORMAT), IsoChronology.INSTANCE);
    }

    private DateTimeFormatter toFormatter(ResolverStyle resolverStyle, Locale locale, Chronology chrono) {
        if (locale == null) {
            throw new NullPointerException("locale");
        }
        while (active.parent != null) {
            optionalEnd();
        }
        CompositePrinterParser pp = new CompositePrinterParser(printerParsers, false);
        return new DateTimeFormatter(pp, resolverStyle, null, DecimalStyle.STANDARD, locale, chrono);
    }

    public static String getLocalizedDateTimePattern(FormatStyle dateStyle, FormatStyle timeStyle,
                                                     Chronology chrono, Locale locale) {
        if (chrono == null) {
            throw new NullPointerException("chrono");
        }
        if (locale == null) {
            throw new NullPointerException("locale");
        }
        return LocalePatterns.pattern(dateStyle, timeStyle, locale, chrono);
    }

    public DateTimeFormatterBuilder appendLocalized(FormatStyle dateStyle, FormatStyle timeStyle) {
        if (dateStyle == null && timeStyle == null) {
            throw new IllegalArgumentException("Either the date or time style must be non-null");
        }
        appendInternal(new LocalizedPrinterParser(dateStyle, timeStyle));
        return this;
    }

    public DateTimeFormatterBuilder appendChronologyId() {
        appendInternal(new ChronoPrinterParser(null));
        return this;
    }

    public DateTimeFormatterBuilder appendChronologyText(TextStyle textStyle) {
        if (textStyle == null) {
            throw new NullPointerException("textStyle");
        }
        appendInternal(new ChronoPrinterParser(textStyle));
        return this;
    }

    public DateTimeFormatterBuilder appendZoneText(TextStyle textStyle) {
        return appendZoneText(textStyle, null);
    }

    public DateTimeFormatterBuilder appendZoneText(TextStyle textStyle, Set<ZoneId> preferredZones) {
        if (textStyle == null) {
            throw new NullPointerException("textStyle");
        }
        appendInternal(new ZoneTextPrinterParser(textStyle, preferredZones));
        return this;
    }

    public DateTimeFormatterBuilder padNext(int padWidth) {
        return padNext(padWidth, ' ');
    }

    public DateTimeFormatterBuilder padNext(int padWidth, char padChar) {
        if (padWidth < 1) {
            throw new IllegalArgumentException("The pad width must be at least one but was " + padWidth);
        }
        active.padNextWidth = padWidth;
        active.padNextChar = padChar;
        active.valueParserIndex = -1;
        return this;
    }

    // ---- patterns ----

    private static final Map<Character, TemporalField> FIELD_MAP = new HashMap<Character, TemporalField>();
    static {
        FIELD_MAP.put('G', ERA);
        FIELD_MAP.put('y', YEAR_OF_ERA);
        FIELD_MAP.put('u', YEAR);
        FIELD_MAP.put('Q', IsoFields.QUARTER_OF_YEAR);
        FIELD_MAP.put('q', IsoFields.QUARTER_OF_YEAR);
        FIELD_MAP.put('M', MONTH_OF_YEAR);
        FIELD_MAP.put('L', MONTH_OF_YEAR);
        FIELD_MAP.put('D', DAY_OF_YEAR);
        FIELD_MAP.put('d', DAY_OF_MONTH);
        FIELD_MAP.put('F', ALIGNED_DAY_OF_WEEK_IN_MONTH);
        FIELD_MAP.put('E', DAY_OF_WEEK);
        FIELD_MAP.put('c', DAY_OF_WEEK);
        FIELD_MAP.put('e', DAY_OF_WEEK);
        FIELD_MAP.put('a', AMPM_OF_DAY);
        FIELD_MAP.put('H', HOUR_OF_DAY);
        FIELD_MAP.put('k', CLOCK_HOUR_OF_DAY);
        FIELD_MAP.put('K', HOUR_OF_AMPM);
        FIELD_MAP.put('h', CLOCK_HOUR_OF_AMPM);
        FIELD_MAP.put('m', MINUTE_OF_HOUR);
        FIELD_MAP.put('s', SECOND_OF_MINUTE);
        FIELD_MAP.put('S', NANO_OF_SECOND);
        FIELD_MAP.put('A', MILLI_OF_DAY);
        FIELD_MAP.put('n', NANO_OF_SECOND);
        FIELD_MAP.put('N', NANO_OF_DAY);
    }

    private void parsePattern(String pattern) {
        for (int pos = 0; pos < pattern.length(); pos++) {
            char cur = pattern.charAt(pos);
            if ((cur >= 'A' && cur <= 'Z') || (cur >= 'a' && cur <= 'z')) {
                int start = pos++;
                while (pos < pattern.length() && pattern.charAt(pos) == cur) {
                    pos++;
                }
                int count = pos - start;
                if (cur == 'p') {
                    // The count of p is the width the following letters are padded to.
                    int pad = 0;
                    if (pos < pattern.length()) {
                        char next = pattern.charAt(pos);
                        if ((next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z')) {
                            pad = count;
                            cur = next;
                            start = pos++;
                            while (pos < pattern.length() && pattern.charAt(pos) == cur) {
                                pos++;
                            }
                            count = pos - start;
                        }
                    }
                    if (pad == 0) {
                        throw new IllegalArgumentException("Pad letter 'p' must be followed by valid pad pattern: "
                                + pattern);
                    }
                    padNext(pad);
                }
                TemporalField field = FIELD_MAP.get(cur);
                if (field != null) {
                    parseField(cur, count, field);
                } else if (cur == 'z') {
                    if (count > 4) {
                        throw new IllegalArgumentException("Too many pattern letters: " + cur);
                    }
                    appendZoneText(count == 4 ? TextStyle.FULL : TextStyle.SHORT);
                } else if (cur == 'V') {
                    if (count != 2) {
                        throw new IllegalArgumentException("Pattern letter count must be 2: " + cur);
                    }
                    appendZoneId();
                } else if (cur == 'Z') {
                    if (count < 4) {
                        appendOffset("+HHMM", "+0000");
                    } else if (count == 4) {
                        appendLocalizedOffset(TextStyle.FULL);
                    } else if (count == 5) {
                        appendOffset("+HH:MM:ss", "Z");
                    } else {
                        throw new IllegalArgumentException("Too many pattern letters: " + cur);
                    }
                } else if (cur == 'O') {
                    if (count == 1) {
                        appendLocalizedOffset(TextStyle.SHORT);
                    } else if (count == 4) {
                        appendLocalizedOffset(TextStyle.FULL);
                    } else {
                        throw new IllegalArgumentException("Pattern letter count must be 1 or 4: " + cur);
                    }
                } else if (cur == 'X') {
                    if (count > 5) {
                        throw new IllegalArgumentException("Too many pattern letters: " + cur);
                    }
                    appendOffset(OffsetIdPrinterParser.PATTERNS[count + (count == 1 ? 0 : 1)], "Z");
                } else if (cur == 'x') {
                    if (count > 5) {
                        throw new IllegalArgumentException("Too many pattern letters: " + cur);
                    }
                    String zero = (count == 1 ? "+00" : (count % 2 == 0 ? "+0000" : "+00:00"));
                    appendOffset(OffsetIdPrinterParser.PATTERNS[count + (count == 1 ? 0 : 1)], zero);
                } else if (cur == 'W' || cur == 'w' || cur == 'Y') {
                    if ((cur == 'W' && count > 1) || (cur == 'w' && count > 2)) {
                        throw new IllegalArgumentException("Too many pattern letters: " + cur);
                    }
                    appendInternal(new WeekBasedFieldPrinterParser(cur, count));
                } else {
                    throw new IllegalArgumentException("Unknown pattern letter: " + cur);
                }
                pos--;
            } else if (cur == '\'') {
                int start = pos++;
                for (; pos < pattern.length(); pos++) {
                    if (pattern.charAt(pos) == '\'') {
                        if (pos + 1 < pattern.length() && pattern.charAt(pos + 1) == '\'') {
                            pos++;
                        } else {
                            break;
                        }
                    }
                }
                if (pos >= pattern.length()) {
                    throw new IllegalArgumentException("Pattern ends with an incomplete string literal: " + pattern);
                }
                String str = pattern.substring(start + 1, pos);
                if (str.isEmpty()) {
                    appendLiteral('\'');
                } else {
                    appendLiteral(str.replace("''", "'"));
                }
            } else if (cur == '[') {
                optionalStart();
            } else if (cur == ']') {
                if (active.parent == null) {
                    throw new IllegalArgumentException("Pattern invalid as it contains ] without previous [");
                }
                optionalEnd();
            } else if (cur == '{' || cur == '}' || cur == '#') {
                throw new IllegalArgumentException("Pattern includes reserved character: '" + cur + "'");
            } else {
                appendLiteral(cur);
            }
        }
    }

    private void parseField(char cur, int count, TemporalField field) {
        switch (cur) {
            case 'u':
            case 'y':
                if (count == 2) {
                    // Two-letter years count from the start of 2000 in the chronology printed or parsed.
                    appendValueReduced(field, 2, 2, LocalDate.of(2000, 1, 1));
                } else if (count < 4) {
                    appendValue(field, count, 19, SignStyle.NORMAL);
                } else {
                    appendValue(field, count, 19, SignStyle.EXCEEDS_PAD);
                }
                break;
            case 'c':
                if (count == 2) {
                    throw new IllegalArgumentException("Invalid pattern \"cc\"");
                }
                if (count == 1) {
                    appendInternal(new WeekBasedFieldPrinterParser(cur, count));
                } else {
                    appendDayText(cur, count, true);
                }
                break;
            case 'e':
                if (count <= 2) {
                    appendInternal(new WeekBasedFieldPrinterParser(cur, count));
                } else {
                    appendDayText(cur, count, false);
                }
                break;
            case 'E':
                appendDayText(cur, Math.max(count, 3), false);
                break;
            case 'Q':
            case 'q':
            case 'M':
            case 'L':
                boolean standalone = cur == 'q' || cur == 'L';
                switch (count) {
                    case 1:
                        appendValue(field);
                        break;
                    case 2:
                        appendValue(field, 2);
                        break;
                    case 3:
                        appendText(field, standalone ? TextStyle.SHORT_STANDALONE : TextStyle.SHORT);
                        break;
                    case 4:
                        appendText(field, standalone ? TextStyle.FULL_STANDALONE : TextStyle.FULL);
                        break;
                    case 5:
                        appendText(field, standalone ? TextStyle.NARROW_STANDALONE : TextStyle.NARROW);
                        break;
                    default:
                        throw new IllegalArgumentException("Too many pattern letters: " + cur);
                }
                break;
            case 'a':
                if (count == 1) {
                    appendText(field, TextStyle.SHORT);
                } else {
                    throw new IllegalArgumentException("Too many pattern letters: " + cur);
                }
                break;
            case 'G':
                if (count <= 3) {
                    appendText(field, TextStyle.SHORT);
                } else if (count == 4) {
                    appendText(field, TextStyle.FULL);
                } else if (count == 5) {
                    appendText(field, TextStyle.NARROW);
                } else {
                    throw new IllegalArgumentException("Too many pattern letters: " + cur);
                }
                break;
            case 'S':
                appendFraction(NANO_OF_SECOND, count, count, false);
                break;
            case 'F':
                if (count == 1) {
                    appendValue(field);
                } else {
                    throw new IllegalArgumentException("Too many pattern letters: " + cur);
                }
                break;
            case 'd':
            case 'h':
            case 'H':
            case 'k':
            case 'K':
            case 'm':
            case 's':
                if (count == 1) {
                    appendValue(field);
                } else if (count == 2) {
                    appendValue(field, count);
                } else {
                    throw new IllegalArgumentException("Too many pattern letters: " + cur);
                }
                break;
            case 'D':
                if (count == 1) {
                    appendValue(field);
                } else if (count <= 3) {
                    appendValue(field, count, 3, SignStyle.NOT_NEGATIVE);
                } else {
                    throw new IllegalArgumentException("Too many pattern letters: " + cur);
                }
                break;
            default:
                if (count == 1) {
                    appendValue(field);
                } else {
                    appendValue(field, count);
                }
                break;
        }
    }

    // The day of the week as text: 3 letters short, 4 full, 5 narrow.
    private void appendDayText(char cur, int count, boolean standalone) {
        TextStyle[] styles = standalone
                ? new TextStyle[] {TextStyle.SHORT_STANDALONE, TextStyle.FULL_STANDALONE, TextStyle.NARROW_STANDALONE}
                : new TextStyle[] {TextStyle.SHORT, TextStyle.FULL, TextStyle.NARROW};
        if (count > 5) {
            throw new IllegalArgumentException("Too many pattern letters: " + cur);
        }
        appendText(DAY_OF_WEEK, styles[count - 3]);
    }

    // ---- the printer-parsers ----

    static final TemporalQuery<ZoneId> QUERY_REGION_ONLY = new TemporalQuery<ZoneId>() {
        public ZoneId queryFrom(TemporalAccessor temporal) {
            ZoneId zone = temporal.query(TemporalQueries.zoneId());
            return zone != null && !(zone instanceof ZoneOffset) ? zone : null;
        }
    };

    /** Formats into the buffer (false: an optional value is missing) and parses from a position. */
    interface PrinterParser {
        boolean format(PrintContext context, StringBuilder buf);

        // The position after the parsed text, or the complement of the failing position.
        int parse(ParseContext context, CharSequence text, int position);
    }

    static final class PrintContext {
        final TemporalAccessor temporal;
        final DecimalStyle decimalStyle;
        final Locale locale;
        int optional;

        PrintContext(TemporalAccessor temporal, DecimalStyle decimalStyle, Locale locale) {
            this.temporal = temporal;
            this.decimalStyle = decimalStyle;
            this.locale = locale;
        }

        Long getValue(TemporalField field) {
            if (optional > 0 && !temporal.isSupported(field)) {
                return null;
            }
            return temporal.getLong(field);
        }

        // The zone of the temporal by the query; null when missing in an optional part.
        ZoneId getZone(TemporalQuery<ZoneId> query) {
            ZoneId zone = temporal.query(query);
            if (zone == null && optional == 0) {
                throw new DateTimeException("Unable to extract ZoneId from temporal " + temporal);
            }
            return zone;
        }

        <R> R getValue(TemporalQuery<R> query) {
            R result = temporal.query(query);
            if (result == null && optional == 0) {
                throw new DateTimeException("Unable to extract value: " + temporal.getClass());
            }
            return result;
        }
    }

    static final class ParseContext {
        boolean caseSensitive = true;
        boolean strict = true;
        final DecimalStyle decimalStyle;
        final Locale locale;
        final Chronology chrono;
        final List<Parsed> parsed = new ArrayList<Parsed>();

        // The chronology is the formatter's override (ISO without one) until the text names one;
        // only a chronology of the text is kept in the fields parsed (an unresolved result has none).
        ParseContext(DecimalStyle decimalStyle, Locale locale, Chronology chrono) {
            this.decimalStyle = decimalStyle;
            this.locale = locale;
            this.chrono = chrono != null ? chrono : Parsed.iso();
            parsed.add(new Parsed());
        }

        /** The chronology the text is read in: the one it named, else the formatter's (or ISO). */
        Chronology chronology() {
            Chronology named = current().chrono;
            return named != null ? named : chrono;
        }

        // A context with nothing parsed yet and this one's settings.
        ParseContext fresh() {
            ParseContext context = new ParseContext(decimalStyle, locale, chrono);
            context.caseSensitive = caseSensitive;
            context.strict = strict;
            return context;
        }

        Parsed current() {
            return parsed.get(parsed.size() - 1);
        }

        void startOptional() {
            parsed.add(current().copy());
        }

        void endOptional(boolean successful) {
            if (successful) {
                parsed.remove(parsed.size() - 2);
            } else {
                parsed.remove(parsed.size() - 1);
            }
        }

        boolean charEquals(char ch1, char ch2) {
            if (caseSensitive) {
                return ch1 == ch2;
            }
            return ch1 == ch2 || Character.toUpperCase(ch1) == Character.toUpperCase(ch2)
                    || Character.toLowerCase(ch1) == Character.toLowerCase(ch2);
        }

        boolean subSequenceEquals(CharSequence cs1, int offset1, CharSequence cs2, int offset2, int length) {
            if (offset1 + length > cs1.length() || offset2 + length > cs2.length()) {
                return false;
            }
            for (int i = 0; i < length; i++) {
                if (!charEquals(cs1.charAt(offset1 + i), cs2.charAt(offset2 + i))) {
                    return false;
                }
            }
            return true;
        }

        int setParsedField(TemporalField field, long value, int errorPos, int successPos) {
            Long old = current().fieldValues.put(field, value);
            return (old != null && old.longValue() != value) ? ~errorPos : successPos;
        }
    }

    static final class CompositePrinterParser implements PrinterParser {
        private final PrinterParser[] printerParsers;
        private final boolean optional;

        CompositePrinterParser(List<PrinterParser> printerParsers, boolean optional) {
            this.printerParsers = printerParsers.toArray(new PrinterParser[printerParsers.size()]);
            this.optional = optional;
        }

        CompositePrinterParser withOptional(boolean optional) {
            if (optional == this.optional) {
                return this;
            }
            List<PrinterParser> list = new ArrayList<PrinterParser>();
            for (PrinterParser pp : printerParsers) {
                list.add(pp);
            }
            return new CompositePrinterParser(list, optional);
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            int length = buf.length();
            if (optional) {
                context.optional++;
            }
            try {
                for (PrinterParser pp : printerParsers) {
                    if (!pp.format(context, buf)) {
                        buf.setLength(length);
                        return true;
                    }
                }
            } finally {
                if (optional) {
                    context.optional--;
                }
            }
            return true;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            if (optional) {
                context.startOptional();
                int pos = position;
                for (PrinterParser pp : printerParsers) {
                    pos = pp.parse(context, text, pos);
                    if (pos < 0) {
                        context.endOptional(false);
                        return position;
                    }
                }
                context.endOptional(true);
                return pos;
            }
            for (PrinterParser pp : printerParsers) {
                position = pp.parse(context, text, position);
                if (position < 0) {
                    break;
                }
            }
            return position;
        }

        public String toString() {
            StringBuilder buf = new StringBuilder();
            buf.append(optional ? "[" : "(");
            for (PrinterParser pp : printerParsers) {
                buf.append(pp);
            }
            buf.append(optional ? "]" : ")");
            return buf.toString();
        }
    }

    static final class Settings implements PrinterParser {
        static final Settings SENSITIVE = new Settings(0, "ParseCaseSensitive(true)");
        static final Settings INSENSITIVE = new Settings(1, "ParseCaseSensitive(false)");
        static final Settings STRICT = new Settings(2, "ParseStrict(true)");
        static final Settings LENIENT = new Settings(3, "ParseStrict(false)");

        private final int kind;
        private final String name;

        private Settings(int kind, String name) {
            this.kind = kind;
            this.name = name;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            return true;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            switch (kind) {
                case 0: context.caseSensitive = true; break;
                case 1: context.caseSensitive = false; break;
                case 2: context.strict = true; break;
                default: context.strict = false; break;
            }
            return position;
        }

        public String toString() {
            return name;
        }
    }

    /** Sets a field to a value when the parsed text gave none; the formatter's text names it by its class. */
    static final class DefaultValueParser implements PrinterParser {
        private final TemporalField field;
        private final long value;

        DefaultValueParser(TemporalField field, long value) {
            this.field = field;
            this.value = value;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            return true;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            if (!context.current().fieldValues.containsKey(field)) {
                context.setParsedField(field, value, position, position);
            }
            return position;
        }
    }

    static final class StringLiteralPrinterParser implements PrinterParser {
        private final String literal;

        StringLiteralPrinterParser(String literal) {
            this.literal = literal;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            buf.append(literal);
            return true;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            if (position > text.length() || position < 0) {
                throw new IndexOutOfBoundsException();
            }
            if (!context.subSequenceEquals(text, position, literal, 0, literal.length())) {
                return ~position;
            }
            return position + literal.length();
        }

        public String toString() {
            return literal.equals("'") ? "''" : "'" + literal.replace("'", "''") + "'";
        }
    }

    static class NumberPrinterParser implements PrinterParser {
        static final long[] EXCEED_POINTS = {
            0L, 10L, 100L, 1000L, 10000L, 100000L, 1000000L, 10000000L, 100000000L, 1000000000L, 10000000000L,
        };

        final TemporalField field;
        final int minWidth;
        final int maxWidth;
        final SignStyle signStyle;
        int subsequentWidth;

        NumberPrinterParser(TemporalField field, int minWidth, int maxWidth, SignStyle signStyle) {
            this.field = field;
            this.minWidth = minWidth;
            this.maxWidth = maxWidth;
            this.signStyle = signStyle;
        }

        long getValue(PrintContext context, long value) {
            return value;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            Long valueLong = context.getValue(field);
            if (valueLong == null) {
                return false;
            }
            long value = getValue(context, valueLong);
            DecimalStyle decimalStyle = context.decimalStyle;
            String str = (value == Long.MIN_VALUE ? "9223372036854775808" : Long.toString(Math.abs(value)));
            if (str.length() > maxWidth) {
                throw new DateTimeException("Field " + field + " cannot be printed as the value " + value
                        + " exceeds the maximum print width of " + maxWidth);
            }
            str = decimalStyle.convertNumberToI18N(str);
            if (value >= 0) {
                switch (signStyle) {
                    case EXCEEDS_PAD:
                        if (minWidth < 19 && value >= EXCEED_POINTS[Math.min(minWidth, 10)] && minWidth <= 9) {
                            buf.append(decimalStyle.getPositiveSign());
                        }
                        break;
                    case ALWAYS:
                        buf.append(decimalStyle.getPositiveSign());
                        break;
                    default:
                        break;
                }
            } else {
                switch (signStyle) {
                    case NORMAL:
                    case EXCEEDS_PAD:
                    case ALWAYS:
                        buf.append(decimalStyle.getNegativeSign());
                        break;
                    case NOT_NEGATIVE:
                        throw new DateTimeException("Field " + field + " cannot be printed as the value " + value
                                + " cannot be negative according to the SignStyle");
                    default:
                        break;
                }
            }
            for (int i = 0; i < minWidth - str.length(); i++) {
                buf.append(decimalStyle.getZeroDigit());
            }
            buf.append(str);
            return true;
        }

        boolean isFixedWidth() {
            return minWidth == maxWidth && signStyle == SignStyle.NOT_NEGATIVE;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            int length = text.length();
            if (position == length) {
                return ~position;
            }
            char sign = text.charAt(position);
            boolean negative = false;
            boolean positive = false;
            if (sign == context.decimalStyle.getPositiveSign()) {
                if (!parseSign(true, context.strict, minWidth == maxWidth)) {
                    return ~position;
                }
                positive = true;
                position++;
            } else if (sign == context.decimalStyle.getNegativeSign()) {
                if (!parseSign(false, context.strict, minWidth == maxWidth)) {
                    return ~position;
                }
                negative = true;
                position++;
            } else if (signStyle == SignStyle.ALWAYS && context.strict) {
                return ~position;
            }
            int effMinWidth = (context.strict || isFixedWidth() ? minWidth : 1);
            int effMaxWidth = (context.strict || isFixedWidth() ? maxWidth : 9) + Math.max(subsequentWidth, 0);
            int available = 0;
            while (available < effMaxWidth && position + available < length
                    && context.decimalStyle.convertToDigit(text.charAt(position + available)) >= 0) {
                available++;
            }
            int digits = Math.min(available, effMaxWidth);
            if (subsequentWidth > 0) {
                digits = Math.max(effMinWidth, available - subsequentWidth);
                digits = Math.min(digits, effMaxWidth - subsequentWidth);
            }
            if (available < effMinWidth || digits < effMinWidth) {
                return ~position;
            }
            java.math.BigInteger big = null;
            long total = 0;
            for (int i = 0; i < digits; i++) {
                int digit = context.decimalStyle.convertToDigit(text.charAt(position + i));
                if (big == null && i < 18) {
                    total = total * 10 + digit;
                } else {
                    if (big == null) {
                        big = java.math.BigInteger.valueOf(total);
                    }
                    big = big.multiply(java.math.BigInteger.TEN).add(java.math.BigInteger.valueOf(digit));
                }
            }
            int pos = position + digits;
            if (negative) {
                if (big != null) {
                    if (big.equals(java.math.BigInteger.ZERO) && context.strict) {
                        return ~(position - 1);
                    }
                    big = big.negate();
                } else {
                    if (total == 0 && context.strict) {
                        return ~(position - 1);
                    }
                    total = -total;
                }
            } else if (signStyle == SignStyle.EXCEEDS_PAD && context.strict) {
                int parseLen = digits;
                if (positive) {
                    if (parseLen <= minWidth) {
                        return ~(position - 1);
                    }
                } else if (parseLen > minWidth) {
                    return ~position;
                }
            }
            if (big != null) {
                if (big.bitLength() > 63) {
                    big = big.divide(java.math.BigInteger.TEN);
                    pos--;
                }
                return setValue(context, big.longValue(), position, pos);
            }
            return setValue(context, total, position, pos);
        }

        private boolean parseSign(boolean positive, boolean strict, boolean fixedWidth) {
            switch (signStyle) {
                case NORMAL:
                    return !positive || !strict;
                case ALWAYS:
                case EXCEEDS_PAD:
                    return true;
                default:
                    return !strict && !fixedWidth;
            }
        }

        int setValue(ParseContext context, long value, int errorPos, int successPos) {
            return context.setParsedField(field, value, errorPos, successPos);
        }

        public String toString() {
            if (minWidth == 1 && maxWidth == 19 && signStyle == SignStyle.NORMAL) {
                return "Value(" + field + ")";
            }
            if (minWidth == maxWidth && signStyle == SignStyle.NOT_NEGATIVE) {
                return "Value(" + field + "," + minWidth + ")";
            }
            return "Value(" + field + "," + minWidth + "," + maxWidth + "," + signStyle + ")";
        }
    }

    static final class ReducedPrinterParser extends NumberPrinterParser {
        private final int baseValue;
        private final Object baseDate;

        ReducedPrinterParser(TemporalField field, int minWidth, int maxWidth, int baseValue, Object baseDate) {
            super(field, minWidth, maxWidth, SignStyle.NOT_NEGATIVE);
            if (minWidth < 1 || minWidth > 10) {
                throw new IllegalArgumentException("The minWidth must be from 1 to 10 inclusive but was " + minWidth);
            }
            if (maxWidth < 1 || maxWidth > 10) {
                throw new IllegalArgumentException("The maxWidth must be from 1 to 10 inclusive but was " + maxWidth);
            }
            if (maxWidth < minWidth) {
                throw new IllegalArgumentException("Maximum width must exceed or equal the minimum width but "
                        + maxWidth + " < " + minWidth);
            }
            this.baseValue = baseValue;
            this.baseDate = baseDate;
        }

        // The base value of a base date is the field's value in the date as the chronology counts it.
        private int baseValue(Chronology chrono) {
            if (baseDate instanceof java.time.chrono.ChronoLocalDate && chrono != null) {
                return chrono.date((java.time.chrono.ChronoLocalDate) baseDate).get(field);
            }
            return baseValue;
        }

        long getValue(PrintContext context, long value) {
            long absValue = Math.abs(value);
            int baseValue = baseValue(context.temporal.query(TemporalQueries.chronology()));
            if (value >= baseValue && value < baseValue + EXCEED_POINTS[minWidth]) {
                return absValue % EXCEED_POINTS[minWidth];
            }
            return absValue % EXCEED_POINTS[maxWidth];
        }

        int setValue(ParseContext context, long value, int errorPos, int successPos) {
            int parseLen = successPos - errorPos;
            if (parseLen == minWidth && value >= 0) {
                int baseValue = baseValue(context.chronology());
                long range = EXCEED_POINTS[minWidth];
                long lastPart = baseValue % range;
                long basePart = baseValue - lastPart;
                if (baseValue > 0) {
                    value = basePart + value;
                } else {
                    value = basePart - value;
                }
                if (value < baseValue) {
                    value += range;
                }
            }
            return context.setParsedField(field, value, errorPos, successPos);
        }

        public String toString() {
            return "ReducedValue(" + field + "," + minWidth + "," + maxWidth + ","
                    + (baseDate != null ? baseDate : baseValue) + ")";
        }
    }

    static final class FractionPrinterParser implements PrinterParser {
        private final TemporalField field;
        private final int minWidth;
        private final int maxWidth;
        private final boolean decimalPoint;
        private final int digits;

        FractionPrinterParser(TemporalField field, int minWidth, int maxWidth, boolean decimalPoint) {
            if (field == null) {
                throw new NullPointerException("field");
            }
            ValueRange range = field.range();
            if (!range.isFixed()) {
                throw new IllegalArgumentException("Field must have a fixed set of values: " + field);
            }
            if (minWidth < 0 || minWidth > 9) {
                throw new IllegalArgumentException("Minimum width must be from 0 to 9 inclusive but was " + minWidth);
            }
            if (maxWidth < 1 || maxWidth > 9) {
                throw new IllegalArgumentException("Maximum width must be from 1 to 9 inclusive but was " + maxWidth);
            }
            if (maxWidth < minWidth) {
                throw new IllegalArgumentException("Maximum width must exceed or equal the minimum width but "
                        + maxWidth + " < " + minWidth);
            }
            long size = range.getMaximum() - range.getMinimum() + 1;
            int d = 0;
            while (size > 1 && size % 10 == 0) {
                size /= 10;
                d++;
            }
            if (range.getMinimum() != 0 || size != 1) {
                throw new UnsupportedOperationException("DateTimeFormatterBuilder.appendFraction of " + field);
            }
            this.field = field;
            this.minWidth = minWidth;
            this.maxWidth = maxWidth;
            this.decimalPoint = decimalPoint;
            this.digits = d;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            Long value = context.getValue(field);
            if (value == null) {
                return false;
            }
            long v = field.range().checkValidValue(value, field);
            String text = Long.toString(v + pow10(digits)).substring(1);
            int end = Math.min(text.length(), maxWidth);
            while (end > minWidth && text.charAt(end - 1) == '0') {
                end--;
            }
            text = text.substring(0, end);
            if (text.isEmpty()) {
                return true;
            }
            if (decimalPoint) {
                buf.append(context.decimalStyle.getDecimalSeparator());
            }
            buf.append(context.decimalStyle.convertNumberToI18N(text));
            return true;
        }

        private static long pow10(int n) {
            long p = 1;
            for (int i = 0; i < n; i++) {
                p *= 10;
            }
            return p;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            int effectiveMin = (context.strict ? minWidth : 0);
            int effectiveMax = (context.strict ? maxWidth : 9);
            int length = text.length();
            if (position == length) {
                return (effectiveMin > 0 ? ~position : position);
            }
            if (decimalPoint) {
                if (text.charAt(position) != context.decimalStyle.getDecimalSeparator()) {
                    return (effectiveMin > 0 ? ~position : position);
                }
                position++;
            }
            int minEndPos = position + effectiveMin;
            if (minEndPos > length) {
                return ~position;
            }
            int maxEndPos = Math.min(position + effectiveMax, length);
            long total = 0;
            int pos = position;
            while (pos < maxEndPos) {
                int digit = context.decimalStyle.convertToDigit(text.charAt(pos));
                if (digit < 0) {
                    if (pos < minEndPos) {
                        return ~position;
                    }
                    break;
                }
                total = total * 10 + digit;
                pos++;
            }
            int count = pos - position;
            long value;
            if (count > digits) {
                value = total / pow10(count - digits);
            } else {
                value = total * pow10(digits - count);
            }
            return context.setParsedField(field, value, position, pos);
        }

        public String toString() {
            return "Fraction(" + field + "," + minWidth + "," + maxWidth + (decimalPoint ? ",DecimalPoint" : "")
                    + ")";
        }
    }

    static final class TextPrinterParser implements PrinterParser {
        private final TemporalField field;
        private final TextStyle textStyle;
        private final Map<Long, String> lookup;

        TextPrinterParser(TemporalField field, TextStyle textStyle, Map<Long, String> lookup) {
            this.field = field;
            this.textStyle = textStyle;
            this.lookup = lookup;
        }

        // The text of the value; the eras of a calendar system other than ISO have their own names.
        private String textOf(Chronology chrono, long value, TextStyle style, Locale locale) {
            if (lookup != null) {
                return lookup.get(value);
            }
            if (field == ChronoField.ERA && !isIso(chrono)) {
                return TextNames.eraText(chrono.getCalendarType(), value, style);
            }
            return TextNames.text(field, value, style, locale);
        }

        private List<Long> textValues(Chronology chrono) {
            if (lookup != null) {
                return new ArrayList<Long>(lookup.keySet());
            }
            if (field == ChronoField.ERA && !isIso(chrono)) {
                return TextNames.eraValues(chrono.getCalendarType());
            }
            return TextNames.values(field);
        }

        private static boolean isIso(Chronology chrono) {
            return chrono == null || chrono == IsoChronology.INSTANCE;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            Long value = context.getValue(field);
            if (value == null) {
                return false;
            }
            Chronology chrono = context.temporal.query(TemporalQueries.chronology());
            String text = textOf(chrono, value, textStyle, context.locale);
            if (text == null) {
                return new NumberPrinterParser(field, 1, 19, SignStyle.NORMAL).format(context, buf);
            }
            buf.append(text);
            return true;
        }

        public int parse(ParseContext context, CharSequence parseText, int position) {
            int length = parseText.length();
            if (position < 0 || position > length) {
                throw new IndexOutOfBoundsException();
            }
            Chronology chrono = context.chronology();
            List<Long> values = textValues(chrono);
            if (values != null) {
                TextStyle[] styles = context.strict ? new TextStyle[] {textStyle} : TextStyle.values();
                int bestEnd = -1;
                long bestValue = 0;
                for (TextStyle style : styles) {
                    for (Iterator<Long> it = values.iterator(); it.hasNext();) {
                        long value = it.next();
                        String text = textOf(chrono, value, style, context.locale);
                        if (text != null && text.length() > bestEnd - position
                                && context.subSequenceEquals(text, 0, parseText, position, text.length())) {
                            bestEnd = position + text.length();
                            bestValue = value;
                        }
                    }
                }
                if (bestEnd >= 0) {
                    return context.setParsedField(field, bestValue, position, bestEnd);
                }
                if (context.strict) {
                    return ~position;
                }
            }
            return new NumberPrinterParser(field, 1, 19, SignStyle.NORMAL).parse(context, parseText, position);
        }

        public String toString() {
            if (textStyle == TextStyle.FULL) {
                return "Text(" + field + ")";
            }
            return "Text(" + field + "," + textStyle + ")";
        }
    }

    static final class InstantPrinterParser implements PrinterParser {
        private static final long SECONDS_PER_400_YEARS = 146097L * 86400L;
        private static final long MIN_LOCAL_SECOND = LocalDate.MIN.toEpochDay() * 86400L;
        private static final long MAX_LOCAL_SECOND = LocalDate.MAX.toEpochDay() * 86400L + 86399L;

        private final int fractionalDigits;

        InstantPrinterParser(int fractionalDigits) {
            this.fractionalDigits = fractionalDigits;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            Long inSecs = context.getValue(INSTANT_SECONDS);
            Long inNanos = null;
            if (context.temporal.isSupported(NANO_OF_SECOND)) {
                inNanos = context.temporal.getLong(NANO_OF_SECOND);
            }
            if (inSecs == null) {
                return false;
            }
            long inSec = inSecs;
            int inNano = NANO_OF_SECOND.checkValidIntValue(inNanos != null ? inNanos : 0);
            // An instant's years reach one past LocalDateTime's: such a second is shifted by whole
            // 400-year cycles (the calendar repeats after each) and its year shifted back.
            long cycles = 0;
            if (inSec < MIN_LOCAL_SECOND || inSec > MAX_LOCAL_SECOND) {
                cycles = inSec / SECONDS_PER_400_YEARS;
                inSec -= cycles * SECONDS_PER_400_YEARS;
            }
            LocalDateTime ldt = LocalDateTime.ofEpochSecond(inSec, 0, ZoneOffset.UTC);
            if (cycles == 0) {
                buf.append(ldt.toLocalDate());
            } else {
                long year = ldt.getYear() + cycles * 400;
                int month = ldt.getMonthValue();
                int day = ldt.getDayOfMonth();
                buf.append(year > 0 ? "+" : "").append(year).append(month < 10 ? "-0" : "-").append(month)
                        .append(day < 10 ? "-0" : "-").append(day);
            }
            buf.append('T');
            int hour = ldt.getHour();
            int minute = ldt.getMinute();
            int second = ldt.getSecond();
            buf.append(hour < 10 ? "0" : "").append(hour).append(minute < 10 ? ":0" : ":").append(minute)
                    .append(second < 10 ? ":0" : ":").append(second);
            if ((fractionalDigits < 0 && inNano > 0) || fractionalDigits > 0) {
                buf.append('.');
                int div = 100_000_000;
                for (int i = 0; ((fractionalDigits == -1 && inNano > 0) || (fractionalDigits == -2
                        && (inNano > 0 || (i % 3) != 0)) || i < fractionalDigits); i++) {
                    int digit = inNano / div;
                    buf.append((char) (digit + '0'));
                    inNano = inNano - (digit * div);
                    div = div / 10;
                }
            }
            buf.append('Z');
            return true;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            DateTimeFormatter parser = new DateTimeFormatterBuilder().append(DateTimeFormatter.ISO_LOCAL_DATE)
                    .appendLiteral('T').appendValue(HOUR_OF_DAY, 2).appendLiteral(':')
                    .appendValue(MINUTE_OF_HOUR, 2).appendLiteral(':').appendValue(SECOND_OF_MINUTE, 2)
                    .appendFraction(NANO_OF_SECOND, fractionalDigits < 0 ? 0 : fractionalDigits,
                            fractionalDigits < 0 ? 9 : fractionalDigits, true)
                    .appendLiteral('Z').toFormatter();
            ParseContext newContext = context.fresh();
            int pos = parser.toPrinterParser(false).parse(newContext, text, position);
            if (pos < 0) {
                return pos;
            }
            Map<TemporalField, Long> values = newContext.current().fieldValues;
            long yearParsed = values.get(YEAR);
            int month = values.get(MONTH_OF_YEAR).intValue();
            int day = values.get(DAY_OF_MONTH).intValue();
            int hour = values.get(HOUR_OF_DAY).intValue();
            int min = values.get(MINUTE_OF_HOUR).intValue();
            Long secVal = values.get(SECOND_OF_MINUTE);
            Long nanoVal = values.get(NANO_OF_SECOND);
            int sec = (secVal != null ? secVal.intValue() : 0);
            int nano = (nanoVal != null ? nanoVal.intValue() : 0);
            // A leap second reads as the second before it, and the parse remembers it.
            if (sec == 60) {
                context.current().leapSecond = true;
                sec = 59;
            }
            int days = 0;
            if (hour == 24 && min == 0 && sec == 0 && nano == 0) {
                hour = 0;
                days = 1;
            }
            long instantSecs;
            try {
                // Years past LocalDateTime's are read 400-year cycles nearer, as they are printed.
                long cycles = 0;
                if (yearParsed < Year.MIN_VALUE || yearParsed > Year.MAX_VALUE) {
                    cycles = yearParsed / 400;
                    yearParsed -= cycles * 400;
                }
                LocalDateTime ldt = LocalDateTime.of((int) yearParsed, month, day, hour, min, sec, 0).plusDays(days);
                instantSecs = Math.addExact(ldt.toEpochSecond(ZoneOffset.UTC),
                        Math.multiplyExact(cycles, SECONDS_PER_400_YEARS));
            } catch (RuntimeException ex) {
                return ~position;
            }
            int successPos = pos;
            successPos = context.setParsedField(INSTANT_SECONDS, instantSecs, position, successPos);
            return context.setParsedField(NANO_OF_SECOND, nano, position, successPos);
        }

        public String toString() {
            return "Instant()";
        }
    }

    static final class OffsetIdPrinterParser implements PrinterParser {
        static final String[] PATTERNS = new String[] {
            "+HH", "+HHmm", "+HH:mm", "+HHMM", "+HH:MM", "+HHMMss", "+HH:MM:ss", "+HHMMSS", "+HH:MM:SS",
        };
        static final OffsetIdPrinterParser INSTANCE_ID_Z = new OffsetIdPrinterParser("+HH:MM:ss", "Z");

        private final String noOffsetText;
        private final int type;

        OffsetIdPrinterParser(String pattern, String noOffsetText) {
            if (pattern == null) {
                throw new NullPointerException("pattern");
            }
            if (noOffsetText == null) {
                throw new NullPointerException("noOffsetText");
            }
            int found = -1;
            for (int i = 0; i < PATTERNS.length; i++) {
                if (PATTERNS[i].equals(pattern)) {
                    found = i;
                }
            }
            if (found < 0) {
                throw new IllegalArgumentException("Invalid zone offset pattern: " + pattern);
            }
            this.type = found;
            this.noOffsetText = noOffsetText;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            Long offsetSecs = context.getValue(OFFSET_SECONDS);
            if (offsetSecs == null) {
                return false;
            }
            int totalSecs = Math.toIntExact(offsetSecs);
            if (totalSecs == 0) {
                buf.append(noOffsetText);
            } else {
                int absHours = Math.abs((totalSecs / 3600) % 100);
                int absMinutes = Math.abs((totalSecs / 60) % 60);
                int absSeconds = Math.abs(totalSecs % 60);
                int bufPos = buf.length();
                int output = absHours;
                buf.append(totalSecs < 0 ? "-" : "+").append((char) (absHours / 10 + '0'))
                        .append((char) (absHours % 10 + '0'));
                if (type >= 3 || (type >= 1 && absMinutes > 0)) {
                    buf.append((type % 2) == 0 ? ":" : "").append((char) (absMinutes / 10 + '0'))
                            .append((char) (absMinutes % 10 + '0'));
                    output += absMinutes;
                    if (type >= 7 || (type >= 5 && absSeconds > 0)) {
                        buf.append((type % 2) == 0 ? ":" : "").append((char) (absSeconds / 10 + '0'))
                                .append((char) (absSeconds % 10 + '0'));
                        output += absSeconds;
                    }
                }
                if (output == 0) {
                    buf.setLength(bufPos);
                    buf.append(noOffsetText);
                }
            }
            return true;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            int length = text.length();
            int noOffsetLen = noOffsetText.length();
            if (noOffsetLen == 0) {
                if (position == length) {
                    return context.setParsedField(OFFSET_SECONDS, 0, position, position);
                }
            } else {
                if (position == length) {
                    return ~position;
                }
                if (context.subSequenceEquals(text, position, noOffsetText, 0, noOffsetLen)) {
                    return context.setParsedField(OFFSET_SECONDS, 0, position, position + noOffsetLen);
                }
            }
            char sign = text.charAt(position);
            if (sign == '+' || sign == '-') {
                int negative = (sign == '-' ? -1 : 1);
                int[] array = new int[4];
                array[0] = position + 1;
                if (!(parseNumber(array, 1, text, true) || parseNumber(array, 2, text, type >= 3)
                        || parseNumber(array, 3, text, false))) {
                    long offsetSecs = negative * (array[1] * 3600L + array[2] * 60L + array[3]);
                    return context.setParsedField(OFFSET_SECONDS, offsetSecs, position, array[0]);
                }
            }
            if (noOffsetLen == 0) {
                return context.setParsedField(OFFSET_SECONDS, 0, position, position + noOffsetLen);
            }
            return ~position;
        }

        // Reads one two-digit part into array[arrayIndex]; true when a required part is missing.
        private boolean parseNumber(int[] array, int arrayIndex, CharSequence parseText, boolean required) {
            if ((type + 3) / 2 < arrayIndex) {
                return false;
            }
            int pos = array[0];
            if ((type % 2) == 0 && arrayIndex > 1) {
                if (pos + 1 > parseText.length() || parseText.charAt(pos) != ':') {
                    return required;
                }
                pos++;
            }
            if (pos + 2 > parseText.length()) {
                return required;
            }
            char ch1 = parseText.charAt(pos++);
            char ch2 = parseText.charAt(pos++);
            if (ch1 < '0' || ch1 > '9' || ch2 < '0' || ch2 > '9') {
                return required;
            }
            int value = (ch1 - 48) * 10 + (ch2 - 48);
            if (value < 0 || value > 59) {
                return required;
            }
            array[arrayIndex] = value;
            array[0] = pos;
            return false;
        }

        public String toString() {
            String converted = noOffsetText.replace("'", "''");
            return "Offset(" + PATTERNS[type] + ",'" + converted + "')";
        }
    }

    static final class LocalizedOffsetPrinterParser implements PrinterParser {
        private final TextStyle style;

        LocalizedOffsetPrinterParser(TextStyle style) {
            this.style = style;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            Long offsetSecs = context.getValue(OFFSET_SECONDS);
            if (offsetSecs == null) {
                return false;
            }
            buf.append("GMT");
            int totalSecs = Math.toIntExact(offsetSecs);
            if (totalSecs != 0) {
                int absHours = Math.abs((totalSecs / 3600) % 100);
                int absMinutes = Math.abs((totalSecs / 60) % 60);
                int absSeconds = Math.abs(totalSecs % 60);
                buf.append(totalSecs < 0 ? "-" : "+");
                if (style == TextStyle.FULL) {
                    appendTwo(buf, absHours);
                    buf.append(':');
                    appendTwo(buf, absMinutes);
                    if (absSeconds != 0) {
                        buf.append(':');
                        appendTwo(buf, absSeconds);
                    }
                } else {
                    buf.append(absHours);
                    if (absMinutes != 0 || absSeconds != 0) {
                        buf.append(':');
                        appendTwo(buf, absMinutes);
                        if (absSeconds != 0) {
                            buf.append(':');
                            appendTwo(buf, absSeconds);
                        }
                    }
                }
            }
            return true;
        }

        private static void appendTwo(StringBuilder buf, int value) {
            buf.append((char) (value / 10 + '0')).append((char) (value % 10 + '0'));
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            if (!context.subSequenceEquals(text, position, "GMT", 0, 3)) {
                return ~position;
            }
            int pos = position + 3;
            int end = text.length();
            if (pos == end || (text.charAt(pos) != '+' && text.charAt(pos) != '-')) {
                return context.setParsedField(OFFSET_SECONDS, 0, position, pos);
            }
            int negative = text.charAt(pos) == '-' ? -1 : 1;
            pos++;
            int[] parts = new int[3];
            for (int part = 0; part < 3; part++) {
                if (part > 0) {
                    if (pos >= end || text.charAt(pos) != ':') {
                        break;
                    }
                    pos++;
                }
                int start = pos;
                while (pos < end && pos - start < 2 && text.charAt(pos) >= '0' && text.charAt(pos) <= '9') {
                    parts[part] = parts[part] * 10 + (text.charAt(pos) - '0');
                    pos++;
                }
                if (pos == start || (style == TextStyle.FULL && pos - start != 2)
                        || (part > 0 && pos - start != 2)) {
                    return ~position;
                }
            }
            if (parts[0] > 18 || parts[1] > 59 || parts[2] > 59) {
                return ~position;
            }
            long offset = negative * (parts[0] * 3600L + parts[1] * 60L + parts[2]);
            return context.setParsedField(OFFSET_SECONDS, offset, position, pos);
        }

        public String toString() {
            return "LocalizedOffset(" + style + ")";
        }
    }

    static final class ZoneIdPrinterParser implements PrinterParser {
        private final TemporalQuery<ZoneId> query;
        private final String description;

        ZoneIdPrinterParser(TemporalQuery<ZoneId> query, String description) {
            this.query = query;
            this.description = description;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            ZoneId zone = context.getZone(query);
            if (zone == null) {
                return false;
            }
            buf.append(zone.getId());
            return true;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            int length = text.length();
            if (position > length) {
                throw new IndexOutOfBoundsException();
            }
            if (position == length) {
                return ~position;
            }
            char nextChar = text.charAt(position);
            if (nextChar == '+' || nextChar == '-') {
                return parseOffset(context, text, position, position, OffsetIdPrinterParser.INSTANCE_ID_Z);
            } else if (length >= position + 2) {
                char nextNextChar = text.charAt(position + 1);
                if (context.charEquals(nextChar, 'U') && context.charEquals(nextNextChar, 'T')) {
                    if (length >= position + 3 && context.charEquals(text.charAt(position + 2), 'C')) {
                        return parseOffsetBased(context, text, position, position + 3);
                    }
                    return parseOffsetBased(context, text, position, position + 2);
                } else if (context.charEquals(nextChar, 'G') && length >= position + 3
                        && context.charEquals(nextNextChar, 'M') && context.charEquals(text.charAt(position + 2), 'T')) {
                    return parseOffsetBased(context, text, position, position + 3);
                }
            }
            int end = position;
            while (end < length && isIdChar(text.charAt(end))) {
                end++;
            }
            for (int stop = end; stop > position; stop--) {
                String candidate = text.subSequence(position, stop).toString();
                if (candidate.equals("Z")) {
                    context.current().zone = ZoneOffset.UTC;
                    return stop;
                }
                String region = region(context, candidate);
                if (region != null) {
                    context.current().zone = ZoneId.of(region);
                    return stop;
                }
            }
            if (context.charEquals(nextChar, 'Z')) {
                context.current().zone = ZoneOffset.UTC;
                return position + 1;
            }
            return ~position;
        }

        private static boolean isIdChar(char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '~'
                    || c == '/' || c == '.' || c == '_' || c == '+' || c == '-';
        }

        /**
         * The region ID that candidate names, in its own spelling; a case-insensitive parse takes
         * the ID whatever the case of its letters. Null when no region has that name.
         */
        private static String region(ParseContext context, String candidate) {
            if (candidate.length() < 2 || !Character.isLetter(candidate.charAt(0))) {
                return null;
            }
            try {
                ZoneRulesProvider.getRules(candidate, false);
                return candidate;
            } catch (DateTimeException ex) {
                if (context.caseSensitive) {
                    return null;
                }
            }
            Set<String> ids = ZoneRulesProvider.getAvailableZoneIds();
            Map<String, String> byName = idsIgnoringCase;
            if (byName == null || byName.size() != ids.size()) {
                byName = new TreeMap<String, String>(String.CASE_INSENSITIVE_ORDER);
                for (String id : ids) {
                    byName.put(id, id);
                }
                idsIgnoringCase = byName;
            }
            return byName.get(candidate);
        }

        // The known region IDs by their names ignoring case, made again when providers add IDs.
        private static volatile Map<String, String> idsIgnoringCase;

        private int parseOffset(ParseContext context, CharSequence text, int prefixPos, int position,
                                OffsetIdPrinterParser parser) {
            String prefix = text.toString().substring(prefixPos, position).toUpperCase();
            if (position >= text.length()) {
                context.current().zone = ZoneId.of(prefix);
                return position;
            }
            if (text.charAt(position) == '0' || context.charEquals(text.charAt(position), 'Z')) {
                context.current().zone = ZoneId.of(prefix);
                return position;
            }
            ParseContext newContext = context.fresh();
            int endPos = parser.parse(newContext, text, position);
            try {
                if (endPos < 0) {
                    if (parser == OffsetIdPrinterParser.INSTANCE_ID_Z) {
                        return ~prefixPos;
                    }
                    context.current().zone = ZoneId.of(prefix);
                    return position;
                }
                int offset = (int) newContext.current().fieldValues.get(OFFSET_SECONDS).longValue();
                ZoneOffset zoneOffset = ZoneOffset.ofTotalSeconds(offset);
                context.current().zone = prefix.isEmpty() ? zoneOffset : ZoneId.ofOffset(prefix, zoneOffset);
                return endPos;
            } catch (DateTimeException dte) {
                return ~prefixPos;
            }
        }

        private int parseOffsetBased(ParseContext context, CharSequence text, int prefixPos, int nextPos) {
            if (nextPos < text.length() && (text.charAt(nextPos) == '+' || text.charAt(nextPos) == '-')) {
                return parseOffset(context, text, prefixPos, nextPos, new OffsetIdPrinterParser("+HH:mm:ss", "Z"));
            }
            int end = nextPos;
            while (end < text.length() && isIdChar(text.charAt(end))) {
                end++;
            }
            for (int stop = end; stop > nextPos; stop--) {
                String region = region(context, text.subSequence(prefixPos, stop).toString());
                if (region != null) {
                    context.current().zone = ZoneId.of(region);
                    return stop;
                }
            }
            context.current().zone = ZoneId.of(text.subSequence(prefixPos, nextPos).toString().toUpperCase());
            return nextPos;
        }

        public String toString() {
            return description;
        }
    }

    /** Formats and parses by a printer-parser that the formatter's locale chooses. */
    abstract static class LocaleDependentPrinterParser implements PrinterParser {
        abstract PrinterParser printerParser(Locale locale);

        public boolean format(PrintContext context, StringBuilder buf) {
            return printerParser(context.locale).format(context, buf);
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            return printerParser(context.locale).parse(context, text, position);
        }
    }

    /** A value of the week fields of the formatter's locale: Y, w, W, e and c of a pattern. */
    static final class WeekBasedFieldPrinterParser extends LocaleDependentPrinterParser {
        // Two-letter week-based years count from the start of 2000.
        private static final LocalDate BASE_DATE = LocalDate.of(2000, 1, 1);

        private final char letter;
        private final int count;

        WeekBasedFieldPrinterParser(char letter, int count) {
            this.letter = letter;
            this.count = count;
        }

        NumberPrinterParser printerParser(Locale locale) {
            WeekFields weekDef = WeekFields.of(locale);
            switch (letter) {
                case 'Y':
                    TemporalField field = weekDef.weekBasedYear();
                    if (count == 2) {
                        return new ReducedPrinterParser(field, 2, 2, 2000, BASE_DATE);
                    }
                    return new NumberPrinterParser(field, count, 19,
                            count < 4 ? SignStyle.NORMAL : SignStyle.EXCEEDS_PAD);
                case 'e':
                case 'c':
                    return new NumberPrinterParser(weekDef.dayOfWeek(), count, count, SignStyle.NOT_NEGATIVE);
                case 'w':
                    return new NumberPrinterParser(weekDef.weekOfWeekBasedYear(), count, 2, SignStyle.NOT_NEGATIVE);
                default:
                    return new NumberPrinterParser(weekDef.weekOfMonth(), 1, 1, SignStyle.NOT_NEGATIVE);
            }
        }


        public String toString() {
            if (letter == 'Y') {
                if (count == 1) {
                    return "Localized(WeekBasedYear)";
                }
                if (count == 2) {
                    return "Localized(ReducedValue(WeekBasedYear,2,2," + BASE_DATE + "))";
                }
                return "Localized(WeekBasedYear," + count + ",19,"
                        + (count < 4 ? SignStyle.NORMAL : SignStyle.EXCEEDS_PAD) + ")";
            }
            String name = letter == 'w' ? "WeekOfWeekBasedYear" : letter == 'W' ? "WeekOfMonth" : "DayOfWeek";
            return "Localized(" + name + "," + count + ")";
        }
    }

    /** The pattern of a date style, a time style or both, taken from the formatter's locale. */
    static final class LocalizedPrinterParser extends LocaleDependentPrinterParser {
        private static final ConcurrentHashMap<String, DateTimeFormatter> FORMATTERS =
                new ConcurrentHashMap<String, DateTimeFormatter>(16, 0.75f, 2);

        private final FormatStyle dateStyle;
        private final FormatStyle timeStyle;

        LocalizedPrinterParser(FormatStyle dateStyle, FormatStyle timeStyle) {
            this.dateStyle = dateStyle;
            this.timeStyle = timeStyle;
        }

        CompositePrinterParser printerParser(Locale locale) {
            return printerParser(locale, IsoChronology.INSTANCE);
        }

        // The pattern depends on the chronology of the temporal (when formatting) or of the parse.
        public boolean format(PrintContext context, StringBuilder buf) {
            Chronology chrono = context.temporal.query(TemporalQueries.chronology());
            return printerParser(context.locale, chrono).format(context, buf);
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            return printerParser(context.locale, context.chronology()).parse(context, text, position);
        }

        private CompositePrinterParser printerParser(Locale locale, Chronology chrono) {
            if (chrono == null) {
                chrono = IsoChronology.INSTANCE;
            }
            String key = chrono.getId() + "|" + locale.toLanguageTag() + "|" + dateStyle + "|" + timeStyle;
            DateTimeFormatter formatter = FORMATTERS.get(key);
            if (formatter == null) {
                String pattern = LocalePatterns.pattern(dateStyle, timeStyle, locale, chrono);
                formatter = new DateTimeFormatterBuilder().appendPattern(pattern).toFormatter(locale);
                DateTimeFormatter old = FORMATTERS.putIfAbsent(key, formatter);
                if (old != null) {
                    formatter = old;
                }
            }
            return formatter.toPrinterParser(false);
        }


        public String toString() {
            return "Localized(" + (dateStyle != null ? dateStyle : "") + "," + (timeStyle != null ? timeStyle : "")
                    + ")";
        }
    }

    /** Pads what another printer-parser prints on the left to a fixed width. */
    static final class PadPrinterParser implements PrinterParser {
        private final PrinterParser printerParser;
        private final int padWidth;
        private final char padChar;

        PadPrinterParser(PrinterParser printerParser, int padWidth, char padChar) {
            this.printerParser = printerParser;
            this.padWidth = padWidth;
            this.padChar = padChar;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            int start = buf.length();
            if (!printerParser.format(context, buf)) {
                return false;
            }
            int length = buf.length() - start;
            if (length > padWidth) {
                throw new DateTimeException("Cannot print as output of " + length
                        + " characters exceeds pad width of " + padWidth);
            }
            for (int i = length; i < padWidth; i++) {
                buf.insert(start, padChar);
            }
            return true;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            if (position > text.length() || position < 0) {
                throw new IndexOutOfBoundsException();
            }
            if (position == text.length()) {
                return ~position;
            }
            // The padded text is exactly the pad width when strict, up to it when lenient.
            int end = position + padWidth;
            if (end > text.length()) {
                if (context.strict) {
                    return ~position;
                }
                end = text.length();
            }
            int pos = position;
            while (pos < end && context.charEquals(text.charAt(pos), padChar)) {
                pos++;
            }
            int result = printerParser.parse(context, text.subSequence(0, end), pos);
            if (result != end && context.strict) {
                return ~(position + pos);
            }
            return result;
        }

        public String toString() {
            return "Pad(" + printerParser + "," + padWidth + (padChar == ' ' ? ")" : ",'" + padChar + "')");
        }
    }

    /** The name of the zone: standard or daylight-saving for an instant, generic without one. */
    static final class ZoneTextPrinterParser implements PrinterParser {
        private final TextStyle textStyle;
        private final Set<String> preferredIds = new java.util.HashSet<String>();

        ZoneTextPrinterParser(TextStyle textStyle, Set<ZoneId> preferredZones) {
            this.textStyle = textStyle;
            if (preferredZones != null) {
                for (ZoneId zone : preferredZones) {
                    preferredIds.add(zone.getId());
                }
            }
        }

        private int nameIndex(int kind) {
            return kind + (textStyle.asNormal() == TextStyle.FULL ? 1 : 0);
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            ZoneId zone = context.getZone(TemporalQueries.zoneId());
            if (zone == null) {
                return false;
            }
            String text = zone.getId();
            String[] names = zone instanceof ZoneOffset ? null : ZoneNames.names(text, context.locale);
            if (names != null) {
                int kind = ZoneNames.GENERIC;
                if (context.temporal.isSupported(INSTANT_SECONDS)) {
                    Instant instant = Instant.from(context.temporal);
                    kind = zone.getRules().isDaylightSavings(instant) ? ZoneNames.DAYLIGHT : ZoneNames.STANDARD;
                }
                text = names[nameIndex(kind)];
            }
            buf.append(text);
            return true;
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            int length = text.length();
            if (position < 0 || position > length) {
                throw new IndexOutOfBoundsException();
            }
            // The longest name or id that the text starts with; a preferred zone wins a tie.
            String bestZone = null;
            int bestEnd = -1;
            boolean bestPreferred = false;
            Set<String> available = ZoneRulesProvider.getAvailableZoneIds();
            for (String id : ZoneNames.ids()) {
                if (!available.contains(id)) {
                    continue;
                }
                String[] names = ZoneNames.names(id, context.locale);
                boolean preferred = preferredIds.contains(id);
                for (int kind = 0; kind < 6; kind += 2) {
                    String name = names[nameIndex(kind)];
                    int end = position + name.length();
                    if (context.subSequenceEquals(text, position, name, 0, name.length())
                            && (end > bestEnd || (end == bestEnd && preferred && !bestPreferred))) {
                        bestZone = id;
                        bestEnd = end;
                        bestPreferred = preferred;
                    }
                }
            }
            for (String id : available) {
                int end = position + id.length();
                if (end > bestEnd && context.subSequenceEquals(text, position, id, 0, id.length())) {
                    bestZone = id;
                    bestEnd = end;
                }
            }
            if (bestZone != null) {
                context.current().zone = ZoneId.of(bestZone);
                return bestEnd;
            }
            // An offset id or a prefixed offset, as for a zone id.
            return new ZoneIdPrinterParser(TemporalQueries.zone(), "").parse(context, text, position);
        }

        public String toString() {
            return "ZoneText(" + textStyle + ")";
        }
    }

    /** The chronology by its id, or by its name in the locale's language. */
    static final class ChronoPrinterParser implements PrinterParser {
        private final TextStyle textStyle;

        ChronoPrinterParser(TextStyle textStyle) {
            this.textStyle = textStyle;
        }

        public boolean format(PrintContext context, StringBuilder buf) {
            Chronology chrono = context.getValue(TemporalQueries.chronology());
            if (chrono == null) {
                return false;
            }
            buf.append(name(chrono, context.locale));
            return true;
        }

        // The id, or with a text style the calendar system's name in the locale.
        private String name(Chronology chrono, Locale locale) {
            return textStyle == null ? chrono.getId() : TextNames.chronologyName(chrono.getCalendarType(), chrono.getId(), locale);
        }

        public int parse(ParseContext context, CharSequence text, int position) {
            if (position < 0 || position > text.length()) {
                throw new IndexOutOfBoundsException();
            }
            Chronology best = null;
            int bestEnd = -1;
            for (Chronology chrono : Chronology.getAvailableChronologies()) {
                String name = name(chrono, context.locale);
                if (position + name.length() > bestEnd && context.subSequenceEquals(text, position, name, 0, name.length())) {
                    best = chrono;
                    bestEnd = position + name.length();
                }
            }
            if (best == null) {
                return ~position;
            }
            context.current().chrono = best;
            return bestEnd;
        }

        public String toString() {
            return textStyle == null ? "ChronologyId()" : "ChronologyText(" + textStyle + ")";
        }
    }
}
