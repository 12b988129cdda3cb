package java.text;

import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

/**
 * Formats and parses dates by a pattern of letters (see DateFormatSymbols.PATTERN_CHARS); text
 * in single quotes is literal, '' is a quote. The pattern is compiled into a list of literal texts
 * and fields (a letter with its count). Parsing reads the fields in order into a set of calendar
 * fields (the later setting of a field wins, and resolution follows the order of setting), then
 * builds the date with the format's calendar.
 */
public class SimpleDateFormat extends DateFormat {
    private static final long serialVersionUID = 4774881970558875024L;

    private static final String GMT = "GMT";
    // The letters' indexes in DateFormatSymbols.PATTERN_CHARS.
    private static final int ERA = 0;
    private static final int YEAR = 1;
    private static final int MONTH = 2;
    private static final int HOUR_OF_DAY1 = 4;
    private static final int MILLISECOND = 8;
    private static final int DAY_OF_WEEK = 9;
    private static final int AM_PM = 14;
    private static final int HOUR1 = 15;
    private static final int ZONE_NAME = 17;
    private static final int ZONE_VALUE = 18;
    private static final int WEEK_YEAR = 19;
    private static final int ISO_DAY_OF_WEEK = 20;
    private static final int ISO_ZONE = 21;
    private static final int MONTH_STANDALONE = 22;
    // A parsed week year is kept after the calendar's own fields.
    private static final int WEEK_YEAR_SLOT = Calendar.FIELD_COUNT;

    // Per letter: the calendar field it shows, the DateFormat field number, the attribute.
    private static final int[] CALENDAR_FIELD = {
        Calendar.ERA, Calendar.YEAR, Calendar.MONTH, Calendar.DATE, Calendar.HOUR_OF_DAY, Calendar.HOUR_OF_DAY,
        Calendar.MINUTE, Calendar.SECOND, Calendar.MILLISECOND, Calendar.DAY_OF_WEEK, Calendar.DAY_OF_YEAR,
        Calendar.DAY_OF_WEEK_IN_MONTH, Calendar.WEEK_OF_YEAR, Calendar.WEEK_OF_MONTH, Calendar.AM_PM,
        Calendar.HOUR, Calendar.HOUR, Calendar.ZONE_OFFSET, Calendar.ZONE_OFFSET, WEEK_YEAR_SLOT,
        Calendar.DAY_OF_WEEK, Calendar.ZONE_OFFSET, Calendar.MONTH,
    };
    private static final int[] FORMAT_FIELD = {
        ERA_FIELD, YEAR_FIELD, MONTH_FIELD, DATE_FIELD, HOUR_OF_DAY1_FIELD, HOUR_OF_DAY0_FIELD, MINUTE_FIELD,
        SECOND_FIELD, MILLISECOND_FIELD, DAY_OF_WEEK_FIELD, DAY_OF_YEAR_FIELD, DAY_OF_WEEK_IN_MONTH_FIELD,
        WEEK_OF_YEAR_FIELD, WEEK_OF_MONTH_FIELD, AM_PM_FIELD, HOUR1_FIELD, HOUR0_FIELD, TIMEZONE_FIELD,
        TIMEZONE_FIELD, YEAR_FIELD, DAY_OF_WEEK_FIELD, TIMEZONE_FIELD, MONTH_FIELD,
    };
    private static final Field[] ATTRIBUTE = {
        Field.ERA, Field.YEAR, Field.MONTH, Field.DAY_OF_MONTH, Field.HOUR_OF_DAY1, Field.HOUR_OF_DAY0,
        Field.MINUTE, Field.SECOND, Field.MILLISECOND, Field.DAY_OF_WEEK, Field.DAY_OF_YEAR,
        Field.DAY_OF_WEEK_IN_MONTH, Field.WEEK_OF_YEAR, Field.WEEK_OF_MONTH, Field.AM_PM, Field.HOUR1,
        Field.HOUR0, Field.TIME_ZONE, Field.TIME_ZONE, Field.YEAR, Field.DAY_OF_WEEK, Field.TIME_ZONE,
        Field.MONTH,
    };

    private String pattern;
    private DateFormatSymbols formatData;
    private Date defaultCenturyStart;
    private transient int defaultCenturyStartYear;
    // The compiled pattern: per item a letter index (-1 for literal text), its count, its text.
    private transient int[] letters;
    private transient int[] counts;
    private transient String[] texts;

    public SimpleDateFormat() {
        this(DateFormat.pattern(SHORT, SHORT, Locale.getDefault(Locale.Category.FORMAT)),
             Locale.getDefault(Locale.Category.FORMAT));
    }

    public SimpleDateFormat(String pattern) {
        this(pattern, Locale.getDefault(Locale.Category.FORMAT));
    }

    public SimpleDateFormat(String pattern, Locale locale) {
        this(pattern, null, locale);
    }

    public SimpleDateFormat(String pattern, DateFormatSymbols formatSymbols) {
        this(pattern, (DateFormatSymbols) formatSymbols.clone(), Locale.getDefault(Locale.Category.FORMAT));
    }

    private SimpleDateFormat(String pattern, DateFormatSymbols symbols, Locale locale) {
        if (pattern == null || locale == null) {
            throw new NullPointerException();
        }
        this.formatData = symbols != null ? symbols : DateFormatSymbols.getInstance(locale);
        calendar = new GregorianCalendar(TimeZone.getDefault());
        String[] week = DateFormatData.get(locale, "week");
        calendar.setFirstDayOfWeek(Integer.parseInt(week[0]));
        calendar.setMinimalDaysInFirstWeek(Integer.parseInt(week[1]));
        numberFormat = NumberFormat.getIntegerInstance(locale);
        numberFormat.setGroupingUsed(false);
        applyPattern(pattern);
        calendar.setTimeInMillis(System.currentTimeMillis());
        calendar.add(Calendar.YEAR, -80);
        set2DigitYearStart(calendar.getTime());
    }

    public void set2DigitYearStart(Date startDate) {
        defaultCenturyStart = new Date(startDate.getTime());
        calendar.setTime(startDate);
        defaultCenturyStartYear = calendar.get(Calendar.YEAR);
    }

    public Date get2DigitYearStart() {
        return (Date) defaultCenturyStart.clone();
    }

    // ---- patterns ----

    public String toPattern() {
        return pattern;
    }

    public String toLocalizedPattern() {
        return translate(pattern, DateFormatSymbols.PATTERN_CHARS, formatData.getLocalPatternChars());
    }

    public void applyPattern(String pattern) {
        compile(pattern);
        this.pattern = pattern;
    }

    public void applyLocalizedPattern(String pattern) {
        String p = translate(pattern, formatData.getLocalPatternChars(), DateFormatSymbols.PATTERN_CHARS);
        compile(p);
        this.pattern = p;
    }

    // Maps the unquoted letters of a pattern from one set of pattern letters to another; a letter
    // beyond the end of the target set stays as it is.
    private static String translate(String pattern, String from, String to) {
        StringBuilder out = new StringBuilder(pattern.length());
        boolean quoted = false;
        for (int i = 0; i < pattern.length(); i++) {
            char c = pattern.charAt(i);
            if (c == '\'') {
                quoted = !quoted;
            } else if (!quoted && isAsciiLetter(c)) {
                int index = from.indexOf(c);
                if (index < 0) {
                    throw new IllegalArgumentException("Illegal pattern  character '" + c + "'");
                }
                if (index < to.length()) {
                    c = to.charAt(index);
                }
            }
            out.append(c);
        }
        if (quoted) {
            throw new IllegalArgumentException("Unfinished quote in pattern");
        }
        return out.toString();
    }

    private static boolean isAsciiLetter(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    private void compile(String pattern) {
        int n = pattern.length();
        int[] letter = new int[n];
        int[] count = new int[n];
        String[] text = new String[n];
        int items = 0;
        StringBuilder literal = new StringBuilder();
        boolean quoted = false;
        int i = 0;
        while (i < n) {
            char c = pattern.charAt(i);
            if (c == '\'') {
                if (i + 1 < n && pattern.charAt(i + 1) == '\'') {
                    literal.append('\'');
                    i += 2;
                } else {
                    quoted = !quoted;
                    i++;
                }
            } else if (quoted || !isAsciiLetter(c)) {
                literal.append(c);
                i++;
            } else {
                int index = DateFormatSymbols.PATTERN_CHARS.indexOf(c);
                if (index < 0) {
                    throw new IllegalArgumentException("Illegal pattern character '" + c + "'");
                }
                int run = 1;
                while (i + run < n && pattern.charAt(i + run) == c) {
                    run++;
                }
                if (index == ISO_ZONE && run > 3) {
                    throw new IllegalArgumentException("invalid ISO 8601 format: length=" + run);
                }
                if (literal.length() > 0) {
                    letter[items] = -1;
                    text[items++] = literal.toString();
                    literal.setLength(0);
                }
                letter[items] = index;
                count[items++] = run;
                i += run;
            }
        }
        if (quoted) {
            throw new IllegalArgumentException("Unterminated quote");
        }
        if (literal.length() > 0) {
            letter[items] = -1;
            text[items++] = literal.toString();
        }
        letters = java.util.Arrays.copyOf(letter, items);
        counts = java.util.Arrays.copyOf(count, items);
        texts = java.util.Arrays.copyOf(text, items);
    }

    // ---- formatting ----

    @Override
    public AttributedCharacterIterator formatToCharacterIterator(Object obj) {
        return formatWithFields(obj);
    }

    @Override
    public StringBuffer format(Date date, StringBuffer toAppendTo, FieldPosition pos) {
        pos.beginIndex = 0;
        pos.endIndex = 0;
        calendar.setTime(date);
        for (int i = 0; i < letters.length; i++) {
            if (letters[i] < 0) {
                toAppendTo.append(texts[i]);
            } else {
                int begin = toAppendTo.length();
                formatField(letters[i], counts[i], toAppendTo);
                pos.record(ATTRIBUTE[letters[i]], FORMAT_FIELD[letters[i]], begin, toAppendTo.length());
            }
        }
        return toAppendTo;
    }

    private void formatField(int letter, int count, StringBuffer out) {
        int value = letter == WEEK_YEAR ? weekYear() : calendar.get(CALENDAR_FIELD[letter]);
        switch (letter) {
            case ERA:
                out.append(formatData.eras[value]);
                return;
            case YEAR:
            case WEEK_YEAR:
                if (count == 2) {
                    number(value, 2, 2, out);
                } else {
                    number(value, count, Integer.MAX_VALUE, out);
                }
                return;
            case MONTH:
            case MONTH_STANDALONE:
                if (count >= 3) {
                    String[] names = letter == MONTH ? (count >= 4 ? formatData.months : formatData.shortMonths)
                        : formatData.standaloneMonths(count >= 4);
                    out.append(names[value]);
                } else {
                    number(value + 1, count, Integer.MAX_VALUE, out);
                }
                return;
            case HOUR_OF_DAY1:
                number(value == 0 ? 24 : value, count, Integer.MAX_VALUE, out);
                return;
            case HOUR1:
                number(value == 0 ? 12 : value, count, Integer.MAX_VALUE, out);
                return;
            case DAY_OF_WEEK:
                out.append(count >= 4 ? formatData.weekdays[value] : formatData.shortWeekdays[value]);
                return;
            case ISO_DAY_OF_WEEK:
                number(value == Calendar.SUNDAY ? 7 : value - 1, count, Integer.MAX_VALUE, out);
                return;
            case AM_PM:
                out.append(formatData.ampms[value]);
                return;
            case ZONE_NAME:
                out.append(zoneName(count >= 4));
                return;
            case ZONE_VALUE:
            case ISO_ZONE:
                zoneOffset(letter, count, out);
                return;
            default:
                number(value, count, Integer.MAX_VALUE, out);
        }
    }

    // The value through the number format with the digit limits (its own limits left as they were).
    private void number(int value, int minDigits, int maxDigits, StringBuffer out) {
        int min = numberFormat.getMinimumIntegerDigits();
        int max = numberFormat.getMaximumIntegerDigits();
        numberFormat.setMinimumIntegerDigits(minDigits);
        numberFormat.setMaximumIntegerDigits(maxDigits);
        numberFormat.format((long) value, out, new FieldPosition(0));
        numberFormat.setMaximumIntegerDigits(max);
        numberFormat.setMinimumIntegerDigits(min);
    }

    // The year the week of the year belongs to.
    private int weekYear() {
        int year = calendar.get(Calendar.YEAR);
        if (calendar.get(Calendar.ERA) == GregorianCalendar.BC) {
            year = 1 - year;
        }
        int week = calendar.get(Calendar.WEEK_OF_YEAR);
        int month = calendar.get(Calendar.MONTH);
        if (week == 1 && month == Calendar.DECEMBER) {
            return year + 1;
        }
        if (week >= 52 && month == Calendar.JANUARY) {
            return year - 1;
        }
        return year;
    }

    // The zone's own display name, unless zone strings were set: then their row, else the offset.
    private String zoneName(boolean full) {
        TimeZone zone = calendar.getTimeZone();
        boolean daylight = calendar.get(Calendar.DST_OFFSET) != 0;
        if (formatData.zoneStrings == null && formatData.locale != null) {
            return zone.getDisplayName(daylight, full ? TimeZone.LONG : TimeZone.SHORT, formatData.locale);
        }
        String[] row = zoneRow(zone.getID());
        if (row != null) {
            return row[(daylight ? 3 : 1) + (full ? 0 : 1)];
        }
        int minutes = (calendar.get(Calendar.ZONE_OFFSET) + calendar.get(Calendar.DST_OFFSET)) / 60000;
        if (minutes == 0) {
            return GMT;
        }
        StringBuffer out = new StringBuffer(GMT).append(minutes < 0 ? '-' : '+');
        minutes = Math.abs(minutes);
        twoDigits(minutes / 60, out);
        out.append(':');
        twoDigits(minutes % 60, out);
        return out.toString();
    }

    private String[] zoneRow(String id) {
        for (String[] row : formatData.zones()) {
            if (row[0].equals(id)) {
                return row;
            }
        }
        return null;
    }

    // Z: -0800; X: -08, -0800 or -08:00 by count, Z for UTC.
    private void zoneOffset(int letter, int count, StringBuffer out) {
        int minutes = (calendar.get(Calendar.ZONE_OFFSET) + calendar.get(Calendar.DST_OFFSET)) / 60000;
        if (letter == ISO_ZONE && minutes == 0) {
            out.append('Z');
            return;
        }
        out.append(minutes < 0 ? '-' : '+');
        minutes = Math.abs(minutes);
        twoDigits(minutes / 60, out);
        if (letter == ISO_ZONE && count == 1) {
            return;
        }
        if (letter == ISO_ZONE && count == 3) {
            out.append(':');
        }
        twoDigits(minutes % 60, out);
    }

    private static void twoDigits(int value, StringBuffer out) {
        out.append((char) ('0' + value / 10)).append((char) ('0' + value % 10));
    }

    // ---- parsing ----

    // The calendar fields a parse has read, with the order of their setting.
    private static final class Parsed {
        final int[] value = new int[Calendar.FIELD_COUNT + 1];
        final int[] stamp = new int[Calendar.FIELD_COUNT + 1];
        int next = 1;
        boolean ambiguousYear;

        void set(int field, int v) {
            value[field] = v;
            stamp[field] = next++;
        }

        boolean isSet(int field) {
            return stamp[field] > 0;
        }
    }

    @Override
    public Date parse(String text, ParsePosition pos) {
        if (text == null || pos == null) {
            throw new NullPointerException();
        }
        int start = pos.index;
        int oldStart = start;
        Parsed parsed = new Parsed();
        for (int i = 0; i < letters.length; i++) {
            if (letters[i] < 0) {
                String literal = texts[i];
                if (!text.startsWith(literal, start)) {
                    return fail(pos, oldStart, start);
                }
                start += literal.length();
                continue;
            }
            boolean obeyCount = i + 1 < letters.length && letters[i + 1] >= 0;
            int end = parseField(text, start, letters[i], counts[i], obeyCount, parsed);
            if (end < 0) {
                return fail(pos, oldStart, -end - 1);
            }
            start = end;
        }
        Date date;
        try {
            date = build(parsed, 0);
            if (parsed.ambiguousYear && date.before(defaultCenturyStart)) {
                date = build(parsed, 100);
            }
        } catch (IllegalArgumentException e) {
            return fail(pos, oldStart, start);
        }
        pos.index = start;
        return date;
    }

    private static Date fail(ParsePosition pos, int oldStart, int errorIndex) {
        pos.index = oldStart;
        pos.errorIndex = errorIndex;
        return null;
    }

    // Sets the parsed fields on the calendar in the order they were read and takes its time. Parsed
    // zone offsets put the calendar in a fixed zone of their sum while it computes.
    private Date build(Parsed parsed, int addYears) {
        TimeZone zone = calendar.getTimeZone();
        if (parsed.isSet(Calendar.ZONE_OFFSET)) {
            calendar.setTimeZone(new java.util.SimpleTimeZone(
                parsed.value[Calendar.ZONE_OFFSET] + parsed.value[Calendar.DST_OFFSET], "GMT"));
        }
        try {
            calendar.clear();
            boolean weekDate = parsed.isSet(WEEK_YEAR_SLOT)
                && parsed.stamp[WEEK_YEAR_SLOT] > parsed.stamp[Calendar.YEAR];
            for (int stamp = 1; stamp < parsed.next; stamp++) {
                for (int field = 0; field < Calendar.ZONE_OFFSET; field++) {
                    if (parsed.stamp[field] == stamp) {
                        calendar.set(field, parsed.value[field] + (field == Calendar.YEAR ? addYears : 0));
                    }
                }
            }
            if (weekDate) {
                calendar.set(Calendar.YEAR, parsed.value[WEEK_YEAR_SLOT] + addYears);
                calendar.set(Calendar.WEEK_OF_YEAR,
                             parsed.isSet(Calendar.WEEK_OF_YEAR) ? parsed.value[Calendar.WEEK_OF_YEAR] : 1);
                calendar.set(Calendar.DAY_OF_WEEK, parsed.isSet(Calendar.DAY_OF_WEEK)
                             ? parsed.value[Calendar.DAY_OF_WEEK] : calendar.getFirstDayOfWeek());
            } else if (parsed.isSet(WEEK_YEAR_SLOT) && !parsed.isSet(Calendar.YEAR)) {
                calendar.set(Calendar.YEAR, parsed.value[WEEK_YEAR_SLOT] + addYears);
            }
            return calendar.getTime();
        } finally {
            calendar.setTimeZone(zone);
        }
    }

    // Reads one field at start; returns the position after it, or -(error index) - 1.
    private int parseField(String text, int start, int letter, int count, boolean obeyCount, Parsed parsed) {
        int p = start;
        while (p < text.length() && (text.charAt(p) == ' ' || text.charAt(p) == '\t')) {
            p++;
        }
        if (p >= text.length()) {
            return -start - 1;
        }
        int field = CALENDAR_FIELD[letter];
        switch (letter) {
            case ERA:
                return matchName(text, p, formatData.eras, 0, field, parsed);
            case DAY_OF_WEEK: {
                int end = matchName(text, p, formatData.weekdays, 1, field, parsed);
                return end >= 0 ? end : matchName(text, p, formatData.shortWeekdays, 1, field, parsed);
            }
            case AM_PM:
                return matchName(text, p, formatData.ampms, 0, field, parsed);
            case MONTH:
            case MONTH_STANDALONE:
                if (count >= 3) {
                    String[][] lists = letter == MONTH
                        ? new String[][] {formatData.months, formatData.shortMonths}
                        : new String[][] {formatData.standaloneMonths(true), formatData.standaloneMonths(false),
                                          formatData.months, formatData.shortMonths};
                    for (String[] names : lists) {
                        int end = matchName(text, p, names, 0, field, parsed);
                        if (end >= 0) {
                            return end;
                        }
                    }
                    return -p - 1;
                }
                break;
            case ZONE_NAME:
            case ZONE_VALUE:
                return parseZone(text, p, parsed);
            case ISO_ZONE:
                return parseIsoZone(text, p, count, parsed);
            default:
                break;
        }
        // A number: at most count characters when the next item is a field too.
        int limit = obeyCount ? Math.min(text.length(), p + count) : text.length();
        int q = p;
        boolean negative = q < limit && text.charAt(q) == '-';
        if (negative) {
            q++;
        }
        int digitsStart = q;
        long v = 0;
        while (q < limit && Character.digit(text.charAt(q), 10) >= 0) {
            v = v * 10 + Character.digit(text.charAt(q), 10);
            q++;
        }
        if (q == digitsStart) {
            return -p - 1;
        }
        int value = (int) (negative ? -v : v);
        switch (letter) {
            case YEAR:
            case WEEK_YEAR:
                if (count <= 2 && !negative && q - p == 2) {
                    int ambiguous = defaultCenturyStartYear % 100;
                    parsed.ambiguousYear = value == ambiguous;
                    value += defaultCenturyStartYear / 100 * 100 + (value < ambiguous ? 100 : 0);
                }
                break;
            case MONTH:
            case MONTH_STANDALONE:
                value--;
                break;
            case HOUR_OF_DAY1:
                // A strict parse takes k from 1 to 24 and h from 1 to 12, failing after the number.
                if (!isLenient() && (value < 1 || value > 24)) {
                    return -q - 1;
                }
                value = value == 24 ? 0 : value;
                break;
            case HOUR1:
                if (!isLenient() && (value < 1 || value > 12)) {
                    return -q - 1;
                }
                value = value == 12 ? 0 : value;
                break;
            case ISO_DAY_OF_WEEK:
                // Monday 1 to Sunday 7 become the calendar's days; other numbers are kept as they
                // are, for the calendar to roll over (lenient) or to reject (strict).
                if (value >= 1 && value <= 7) {
                    value = value == 7 ? Calendar.SUNDAY : value + 1;
                }
                break;
            default:
                break;
        }
        parsed.set(field, value);
        return q;
    }

    // The longest of the names (from index first on) at p, ignoring case.
    private static int matchName(String text, int p, String[] names, int first, int field, Parsed parsed) {
        int best = -1;
        int bestLength = 0;
        for (int i = first; i < names.length; i++) {
            String name = names[i];
            int length = name.length();
            if (length > bestLength && text.regionMatches(true, p, name, 0, length)) {
                best = i;
                bestLength = length;
            }
        }
        if (best < 0) {
            return -p - 1;
        }
        parsed.set(field, best);
        return p + bestLength;
    }

    // z and Z: GMT with an optional +h:mm, an RFC 822 offset (-0800), or a zone name.
    private int parseZone(String text, int p, Parsed parsed) {
        char c = text.charAt(p);
        if (c == '+' || c == '-') {
            return numericZone(text, p + 1, c == '-' ? -1 : 1, false, parsed, p);
        }
        if (text.regionMatches(true, p, GMT, 0, GMT.length())) {
            int q = p + GMT.length();
            if (q < text.length() && (text.charAt(q) == '+' || text.charAt(q) == '-')) {
                return numericZone(text, q + 1, text.charAt(q) == '-' ? -1 : 1, true, parsed, p);
            }
            parsed.set(Calendar.ZONE_OFFSET, 0);
            parsed.set(Calendar.DST_OFFSET, 0);
            return q;
        }
        return zoneByName(text, p, parsed);
    }

    // After GMT and a sign: h:mm or hh:mm (the hours at most 23); after a sign alone: hhmm.
    private static int numericZone(String text, int p, int sign, boolean gmt, Parsed parsed, int errorAt) {
        int q = p;
        int hours;
        if (gmt) {
            hours = digits(text, q, 1);
            if (hours < 0) {
                return -q - 1;
            }
            q++;
            int more = digits(text, q, 1);
            if (more >= 0 && hours * 10 + more <= 23) {
                hours = hours * 10 + more;
                q++;
            }
            if (q >= text.length() || text.charAt(q) != ':') {
                return -q - 1;
            }
            q++;
        } else {
            hours = digits(text, q, 2);
            if (hours < 0) {
                return hours;
            }
            q += 2;
        }
        int minutes = digits(text, q, 2);
        if (minutes < 0) {
            return minutes;
        }
        q += 2;
        if (hours > 23 || minutes > 59) {
            return -errorAt - 1;
        }
        parsed.set(Calendar.ZONE_OFFSET, sign * (hours * 60 + minutes) * 60000);
        parsed.set(Calendar.DST_OFFSET, 0);
        return q;
    }

    // The value of n ASCII digits at p, or -(the position of the first missing digit) - 1.
    private static int digits(String text, int p, int n) {
        int value = 0;
        for (int i = 0; i < n; i++) {
            if (p + i >= text.length() || !isAsciiDigit(text.charAt(p + i))) {
                return -(p + i) - 1;
            }
            value = value * 10 + text.charAt(p + i) - '0';
        }
        return value;
    }

    private static boolean isAsciiDigit(char c) {
        return c >= '0' && c <= '9';
    }

    // X: Z, or a sign with hh, hhmm or hh:mm by count.
    private int parseIsoZone(String text, int p, int count, Parsed parsed) {
        char c = text.charAt(p);
        if (c == 'Z') {
            parsed.set(Calendar.ZONE_OFFSET, 0);
            parsed.set(Calendar.DST_OFFSET, 0);
            return p + 1;
        }
        if (c != '+' && c != '-') {
            return -p - 1;
        }
        int q = p + 1;
        int hours = digits(text, q, 2);
        if (hours < 0) {
            return hours;
        }
        q += 2;
        int minutes = 0;
        if (count > 1) {
            if (count == 3) {
                if (q >= text.length() || text.charAt(q) != ':') {
                    return -q - 1;
                }
                q++;
            }
            minutes = digits(text, q, 2);
            if (minutes < 0) {
                return minutes;
            }
            q += 2;
        }
        if (hours > 23 || minutes > 59) {
            return -p - 1;
        }
        parsed.set(Calendar.ZONE_OFFSET, (c == '-' ? -1 : 1) * (hours * 60 + minutes) * 60000);
        parsed.set(Calendar.DST_OFFSET, 0);
        return q;
    }

    // A zone name of the format's zone names, the current zone's first. A matched zone becomes the
    // format's zone; its offsets are taken from the name unless both kinds share it.
    private int zoneByName(String text, int p, Parsed parsed) {
        String[] current = zoneRow(getTimeZone().getID());
        int kind = current != null ? nameAt(text, p, current) : 0;
        String[] row = current;
        if (kind == 0) {
            for (String[] r : formatData.zones()) {
                kind = nameAt(text, p, r);
                if (kind != 0) {
                    row = r;
                    break;
                }
            }
        }
        if (kind == 0) {
            return -p - 1;
        }
        TimeZone zone = TimeZone.getTimeZone(row[0]);
        if (!zone.equals(getTimeZone())) {
            setTimeZone(zone);
        }
        boolean daylight = kind >= 3;
        int pair = kind % 2 == 1 ? 1 : 2;
        if (!row[pair].equals(row[pair + 2])) {
            parsed.set(Calendar.ZONE_OFFSET, zone.getRawOffset());
            parsed.set(Calendar.DST_OFFSET, daylight ? zone.getDSTSavings() : 0);
        }
        return p + row[kind].length();
    }

    // Which of the row's names (1..4) is at p, 0 for none.
    private static int nameAt(String text, int p, String[] row) {
        for (int i = 1; i <= 4; i++) {
            if (text.regionMatches(true, p, row[i], 0, row[i].length())) {
                return i;
            }
        }
        return 0;
    }

    // ---- the rest ----

    public DateFormatSymbols getDateFormatSymbols() {
        return (DateFormatSymbols) formatData.clone();
    }

    public void setDateFormatSymbols(DateFormatSymbols newFormatSymbols) {
        formatData = (DateFormatSymbols) newFormatSymbols.clone();
    }

    @Override
    public Object clone() {
        SimpleDateFormat other = (SimpleDateFormat) super.clone();
        other.formatData = (DateFormatSymbols) formatData.clone();
        return other;
    }

    @Override
    public int hashCode() {
        return pattern.hashCode();
    }

    @Override
    public boolean equals(Object obj) {
        if (!super.equals(obj)) {
            return false;
        }
        SimpleDateFormat other = (SimpleDateFormat) obj;
        return pattern.equals(other.pattern) && formatData.equals(other.formatData);
    }
}
