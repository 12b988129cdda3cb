package java.util;

import java.io.IOException;

/**
 * printf-style formatting: %[index$][flags][width][.precision]conversion with the general (b h s),
 * character (c), integral (d o x), floating-point (e f g) conversions and %n, %%. Floating-point
 * values are printed from the digits of Double.toString, rounded half up at the requested place.
 * Date/time conversions (%t and %T with a suffix letter) take a long, Long, Calendar, Date or
 * TemporalAccessor and use the formatter's locale for names. %a is not part of this library yet and
 * throws UnsupportedOperationException.
 */
public final class Formatter implements java.io.Closeable, java.io.Flushable {
    private final Appendable a;
    private final Locale l;
    private IOException lastException;
    private boolean closed;

    public Formatter() {
        this(new StringBuilder(), Locale.getDefault(Locale.Category.FORMAT));
    }

    public Formatter(Appendable a) {
        this(a, Locale.getDefault(Locale.Category.FORMAT));
    }

    public Formatter(Locale l) {
        this(new StringBuilder(), l);
    }

    public Formatter(Appendable a, Locale l) {
        this.a = a == null ? new StringBuilder() : a;
        this.l = l;
    }

    public Locale locale() {
        ensureOpen();
        return l;
    }

    public Appendable out() {
        ensureOpen();
        return a;
    }

    public String toString() {
        ensureOpen();
        return a.toString();
    }

    public void flush() {
        ensureOpen();
        if (a instanceof java.io.Flushable) {
            try {
                ((java.io.Flushable) a).flush();
            } catch (IOException e) {
                lastException = e;
            }
        }
    }

    public void close() {
        if (closed) {
            return;
        }
        closed = true;
        if (a instanceof java.io.Closeable) {
            try {
                ((java.io.Closeable) a).close();
            } catch (IOException e) {
                lastException = e;
            }
        }
    }

    public IOException ioException() {
        return lastException;
    }

    private void ensureOpen() {
        if (closed) {
            throw new FormatterClosedException();
        }
    }

    private static final String FLAGS = "-#+ 0,(";

    public Formatter format(String format, Object... args) {
        return format(l, format, args);
    }

    public Formatter format(Locale l, String format, Object... args) {
        ensureOpen();
        StringBuilder sb = new StringBuilder();
        int ordinary = 0;                 // next argument for specifiers without an index
        int last = -1;                    // the argument of the previous specifier
        int i = 0;
        int n = format.length();
        while (i < n) {
            char ch = format.charAt(i);
            if (ch != '%') {
                sb.append(ch);
                i++;
                continue;
            }
            int start = i++;
            // Argument index (digits followed by '$') or width: read digits first.
            int index = -1;
            boolean relative = false;
            int j = i;
            while (j < n && Character.isDigit(format.charAt(j))) {
                j++;
            }
            if (j < n && j > i && format.charAt(j) == '$') {
                index = Integer.parseInt(format.substring(i, j)) - 1;
                i = j + 1;
            }
            String flags = "";
            while (i < n && (FLAGS.indexOf(format.charAt(i)) >= 0 || format.charAt(i) == '<')) {
                if (format.charAt(i) == '<') {
                    relative = true;
                } else {
                    flags += format.charAt(i);
                }
                i++;
            }
            int width = -1;
            j = i;
            while (j < n && Character.isDigit(format.charAt(j))) {
                j++;
            }
            if (j > i) {
                width = Integer.parseInt(format.substring(i, j));
                i = j;
            }
            int precision = -1;
            if (i < n && format.charAt(i) == '.') {
                j = ++i;
                while (j < n && Character.isDigit(format.charAt(j))) {
                    j++;
                }
                if (j == i) {
                    throw new UnknownFormatConversionException(".");
                }
                precision = Integer.parseInt(format.substring(i, j));
                i = j;
            }
            if (i >= n) {
                throw new UnknownFormatConversionException("%");
            }
            char conv = format.charAt(i++);
            char timeConv = 0;
            if (conv == 't' || conv == 'T') {
                if (i >= n) {
                    throw new UnknownFormatConversionException(String.valueOf(conv));
                }
                timeConv = format.charAt(i++);
                if (TIME_CONVERSIONS.indexOf(timeConv) < 0) {
                    throw new UnknownFormatConversionException(String.valueOf(conv) + timeConv);
                }
            }
            String spec = format.substring(start, i);
            if (conv == 'n') {
                sb.append(System.lineSeparator());
                continue;
            }
            if (conv == '%') {
                pad(sb, "%", flags, width);
                continue;
            }
            if ("bBhHsScCdoxXeEfgGtT".indexOf(conv) < 0) {
                if (conv == 'a' || conv == 'A') {
                    throw new UnsupportedOperationException("Formatter conversion %" + conv);
                }
                throw new UnknownFormatConversionException(String.valueOf(conv));
            }
            int argIndex;
            if (relative) {
                argIndex = last;
            } else if (index >= 0) {
                argIndex = index;
            } else {
                argIndex = ordinary++;
            }
            if (args == null || argIndex < 0 || argIndex >= args.length) {
                if (args == null && argIndex == 0 && !relative) {
                    args = new Object[] { null };          // format("%s", (Object[]) null)
                } else {
                    throw new MissingFormatArgumentException(spec);
                }
            }
            last = argIndex;
            String text = timeConv != 0 ? dateTime(conv, timeConv, args[argIndex], l)
                : convert(conv, flags, precision, args[argIndex]);
            if (Character.isUpperCase(conv)) {
                text = text.toUpperCase();
            }
            boolean numeric = "doxXeEfgG".indexOf(conv) >= 0 && args[argIndex] != null;
            if (numeric && flags.indexOf('0') >= 0 && width > text.length() && isFiniteText(text)) {
                text = zeroPad(text, width);
            }
            pad(sb, text, flags, width);
        }
        try {
            a.append(sb);
        } catch (IOException e) {
            lastException = e;
        }
        return this;
    }

    private static final String TIME_CONVERSIONS = "HIklMSLNpzZsQBbhAaCYyjmdeRTrDFc";

    // A %t conversion of a long, Calendar, Date or TemporalAccessor.
    private static String dateTime(char conv, char c, Object arg, Locale l) {
        if (arg == null) {
            return "null";
        }
        Locale locale = l == null ? Locale.US : l;
        if (arg instanceof Long || arg instanceof Date || arg instanceof Calendar) {
            Calendar cal;
            if (arg instanceof Calendar) {
                cal = (Calendar) arg;
            } else {
                cal = new GregorianCalendar();
                cal.setTimeInMillis(arg instanceof Long ? (Long) arg : ((Date) arg).getTime());
            }
            StringBuilder sb = new StringBuilder();
            calendarField(sb, c, cal, locale);
            return sb.toString();
        }
        if (arg instanceof java.time.temporal.TemporalAccessor) {
            StringBuilder sb = new StringBuilder();
            try {
                temporalField(sb, c, (java.time.temporal.TemporalAccessor) arg, locale);
            } catch (java.time.DateTimeException e) {
                throw new IllegalFormatConversionException(c, arg.getClass());
            }
            return sb.toString();
        }
        throw new IllegalFormatConversionException(c, arg.getClass());
    }

    // The composite conversions as the letters they are made of ('.' stands for the text between).
    private static String composite(char c) {
        switch (c) {
            case 'R':
                return "H:M";
            case 'T':
                return "H:M:S";
            case 'r':
                return "I:M:S P";
            case 'D':
                return "m/d/y";
            case 'F':
                return "Y-m-d";
            case 'c':
                return "a b d T Z Y";
            default:
                return null;
        }
    }

    private static void calendarField(StringBuilder sb, char c, Calendar cal, Locale l) {
        String parts = composite(c);
        if (parts != null) {
            compose(sb, parts, cal, null, l);
            return;
        }
        int hour = cal.get(Calendar.HOUR_OF_DAY);
        int year = cal.get(Calendar.YEAR);
        if (cal.get(Calendar.ERA) == GregorianCalendar.BC) {
            year = 1 - year;
        }
        java.text.DateFormatSymbols names = null;
        if ("pPBbhAa".indexOf(c) >= 0) {
            names = java.text.DateFormatSymbols.getInstance(l);
        }
        switch (c) {
            case 'H': digits(sb, hour, 2); break;
            case 'I': digits(sb, hour % 12 == 0 ? 12 : hour % 12, 2); break;
            case 'k': sb.append(hour); break;
            case 'l': sb.append(hour % 12 == 0 ? 12 : hour % 12); break;
            case 'M': digits(sb, cal.get(Calendar.MINUTE), 2); break;
            case 'S': digits(sb, cal.get(Calendar.SECOND), 2); break;
            case 'L': digits(sb, cal.get(Calendar.MILLISECOND), 3); break;
            case 'N': digits(sb, cal.get(Calendar.MILLISECOND) * 1000000L, 9); break;
            case 'p': sb.append(names.getAmPmStrings()[cal.get(Calendar.AM_PM)].toLowerCase()); break;
            case 'P': sb.append(names.getAmPmStrings()[cal.get(Calendar.AM_PM)].toUpperCase()); break;
            case 'z': offset(sb, cal.get(Calendar.ZONE_OFFSET) + cal.get(Calendar.DST_OFFSET)); break;
            case 'Z': {
                java.text.SimpleDateFormat zone = new java.text.SimpleDateFormat("z", l);
                zone.setTimeZone(cal.getTimeZone());
                sb.append(zone.format(cal.getTime()));
                break;
            }
            case 's': sb.append(Math.floorDiv(cal.getTimeInMillis(), 1000L)); break;
            case 'Q': sb.append(cal.getTimeInMillis()); break;
            case 'B': sb.append(names.getMonths()[cal.get(Calendar.MONTH)]); break;
            case 'b':
            case 'h': sb.append(names.getShortMonths()[cal.get(Calendar.MONTH)]); break;
            case 'A': sb.append(names.getWeekdays()[cal.get(Calendar.DAY_OF_WEEK)]); break;
            case 'a': sb.append(names.getShortWeekdays()[cal.get(Calendar.DAY_OF_WEEK)]); break;
            case 'C': digits(sb, year / 100, 2); break;
            case 'Y': digits(sb, year, 4); break;
            case 'y': digits(sb, year % 100, 2); break;
            case 'j': digits(sb, cal.get(Calendar.DAY_OF_YEAR), 3); break;
            case 'm': digits(sb, cal.get(Calendar.MONTH) + 1, 2); break;
            case 'd': digits(sb, cal.get(Calendar.DAY_OF_MONTH), 2); break;
            case 'e': sb.append(cal.get(Calendar.DAY_OF_MONTH)); break;
            default: throw new UnknownFormatConversionException("t" + c);
        }
    }

    // The letters of a composite conversion, each formatted from the calendar or the temporal.
    private static void compose(StringBuilder sb, String parts, Calendar cal,
                                java.time.temporal.TemporalAccessor t, Locale l) {
        for (int k = 0; k < parts.length(); k++) {
            char p = parts.charAt(k);
            if (Character.isLetter(p)) {
                if (cal != null) {
                    calendarField(sb, p, cal, l);
                } else {
                    temporalField(sb, p, t, l);
                }
            } else {
                sb.append(p);
            }
        }
    }

    private static void temporalField(StringBuilder sb, char c, java.time.temporal.TemporalAccessor t, Locale l) {
        String parts = composite(c);
        if (parts != null) {
            compose(sb, parts, null, t, l);
            return;
        }
        java.time.temporal.ChronoField f;
        switch (c) {
            case 'H': case 'I': case 'k': case 'l': case 'p': case 'P':
                f = java.time.temporal.ChronoField.HOUR_OF_DAY;
                break;
            case 'M': f = java.time.temporal.ChronoField.MINUTE_OF_HOUR; break;
            case 'S': f = java.time.temporal.ChronoField.SECOND_OF_MINUTE; break;
            case 'L': f = java.time.temporal.ChronoField.MILLI_OF_SECOND; break;
            case 'N': f = java.time.temporal.ChronoField.NANO_OF_SECOND; break;
            case 'z': f = java.time.temporal.ChronoField.OFFSET_SECONDS; break;
            case 's': f = java.time.temporal.ChronoField.INSTANT_SECONDS; break;
            case 'B': case 'b': case 'h': case 'm': f = java.time.temporal.ChronoField.MONTH_OF_YEAR; break;
            case 'A': case 'a': f = java.time.temporal.ChronoField.DAY_OF_WEEK; break;
            case 'C': case 'Y': case 'y': f = java.time.temporal.ChronoField.YEAR_OF_ERA; break;
            case 'j': f = java.time.temporal.ChronoField.DAY_OF_YEAR; break;
            case 'd': case 'e': f = java.time.temporal.ChronoField.DAY_OF_MONTH; break;
            default: f = null; break;
        }
        if (c == 'Q') {
            long seconds = t.getLong(java.time.temporal.ChronoField.INSTANT_SECONDS);
            sb.append(seconds * 1000 + t.getLong(java.time.temporal.ChronoField.MILLI_OF_SECOND));
            return;
        }
        if (c == 'Z') {
            java.time.ZoneId zone = t.query(java.time.temporal.TemporalQueries.zone());
            if (zone == null) {
                throw new IllegalFormatConversionException(c, t.getClass());
            }
            if (!(zone instanceof java.time.ZoneOffset) && t.isSupported(java.time.temporal.ChronoField.INSTANT_SECONDS)) {
                GregorianCalendar cal = new GregorianCalendar(TimeZone.getTimeZone(zone.getId()));
                cal.setTimeInMillis(t.getLong(java.time.temporal.ChronoField.INSTANT_SECONDS) * 1000);
                calendarField(sb, 'Z', cal, l);
            } else {
                sb.append(zone.getId());
            }
            return;
        }
        long v = t.getLong(f);
        if (c == 's' || c == 'k') {
            sb.append(v);
            return;
        }
        if ("pPBbhAa".indexOf(c) >= 0) {
            java.text.DateFormatSymbols names = java.text.DateFormatSymbols.getInstance(l);
            String text;
            if (c == 'p' || c == 'P') {
                text = names.getAmPmStrings()[(int) v / 12];
                text = c == 'p' ? text.toLowerCase() : text.toUpperCase();
            } else if (c == 'B') {
                text = names.getMonths()[(int) v - 1];
            } else if (c == 'b' || c == 'h') {
                text = names.getShortMonths()[(int) v - 1];
            } else {
                int day = (int) v % 7 + 1;
                text = c == 'A' ? names.getWeekdays()[day] : names.getShortWeekdays()[day];
            }
            sb.append(text);
            return;
        }
        switch (c) {
            case 'H': case 'M': case 'S': case 'm': case 'd': digits(sb, v, 2); break;
            case 'I': digits(sb, v % 12 == 0 ? 12 : v % 12, 2); break;
            case 'l': sb.append(v % 12 == 0 ? 12 : v % 12); break;
            case 'L': case 'j': digits(sb, v, 3); break;
            case 'N': digits(sb, v, 9); break;
            case 'z': offset(sb, (int) v * 1000); break;
            case 'C': digits(sb, v / 100, 2); break;
            case 'Y': digits(sb, v, 4); break;
            case 'y': digits(sb, v % 100, 2); break;
            default: sb.append(v); break;
        }
    }

    private static void digits(StringBuilder sb, long value, int width) {
        String s = Long.toString(value);
        for (int k = s.length(); k < width; k++) {
            sb.append('0');
        }
        sb.append(s);
    }

    // An RFC 822 offset: -0800.
    private static void offset(StringBuilder sb, int millis) {
        int minutes = millis / 60000;
        sb.append(minutes < 0 ? '-' : '+');
        minutes = Math.abs(minutes);
        digits(sb, minutes / 60 * 100 + minutes % 60, 4);
    }

    private static boolean isFiniteText(String text) {
        return text.indexOf("Infinity") < 0 && text.indexOf("NaN") < 0
                && text.indexOf("INFINITY") < 0;
    }

    /** Zeros after the sign (and after a 0x prefix) up to the width. */
    private static String zeroPad(String text, int width) {
        int p = 0;
        if (p < text.length() && "+- (".indexOf(text.charAt(p)) >= 0) {
            p++;
        }
        if (text.startsWith("0x", p) || text.startsWith("0X", p)) {
            p += 2;
        }
        StringBuilder sb = new StringBuilder(text.substring(0, p));
        for (int k = text.length(); k < width; k++) {
            sb.append('0');
        }
        return sb.append(text, p, text.length()).toString();
    }

    private static void pad(StringBuilder sb, String text, String flags, int width) {
        boolean left = flags.indexOf('-') >= 0;
        if (left) {
            sb.append(text);
        }
        for (int k = text.length(); k < width; k++) {
            sb.append(' ');
        }
        if (!left) {
            sb.append(text);
        }
    }

    private static String convert(char conv, String flags, int precision, Object arg) {
        switch (Character.toLowerCase(conv)) {
            case 'b': {
                String s = arg == null ? "false" : (arg instanceof Boolean ? arg.toString() : "true");
                return precision >= 0 && precision < s.length() ? s.substring(0, precision) : s;
            }
            case 'h': {
                String s = arg == null ? "null" : Integer.toHexString(arg.hashCode());
                return precision >= 0 && precision < s.length() ? s.substring(0, precision) : s;
            }
            case 's': {
                String s = String.valueOf(arg);
                return precision >= 0 && precision < s.length() ? s.substring(0, precision) : s;
            }
            case 'c': {
                if (arg == null) {
                    return "null";
                }
                if (arg instanceof Character) {
                    return arg.toString();
                }
                if (arg instanceof Byte || arg instanceof Short || arg instanceof Integer) {
                    int cp = ((Number) arg).intValue();
                    if (arg instanceof Byte) {
                        cp &= 0xFF;
                    } else if (arg instanceof Short) {
                        cp &= 0xFFFF;
                    }
                    return new String(Character.toChars(cp));
                }
                throw new IllegalFormatConversionException(conv, arg.getClass());
            }
            case 'd':
            case 'o':
            case 'x':
                if (arg == null) {
                    return "null";
                }
                if (!(arg instanceof Byte || arg instanceof Short || arg instanceof Integer || arg instanceof Long)) {
                    throw new IllegalFormatConversionException(conv, arg.getClass());
                }
                return integral(Character.toLowerCase(conv), flags, (Number) arg);
            default:
                if (arg == null) {
                    return "null";
                }
                double v;
                if (arg instanceof Double || arg instanceof Float) {
                    v = ((Number) arg).doubleValue();
                } else {
                    throw new IllegalFormatConversionException(conv, arg.getClass());
                }
                return floating(Character.toLowerCase(conv), flags, precision, v);
        }
    }

    private static String integral(char conv, String flags, Number arg) {
        long v = arg.longValue();
        if (conv == 'd') {
            boolean negative = v < 0;
            String digits = negative ? Long.toString(v).substring(1) : Long.toString(v);
            if (flags.indexOf(',') >= 0) {
                digits = group(digits);
            }
            return sign(negative, digits, flags);
        }
        // o and x show the two's complement bits of the argument's own width.
        int bits = arg instanceof Byte ? 8 : arg instanceof Short ? 16 : arg instanceof Integer ? 32 : 64;
        if (bits < 64) {
            v &= (1L << bits) - 1;
        }
        String digits = conv == 'o' ? Long.toOctalString(v) : Long.toHexString(v);
        if (flags.indexOf('#') >= 0) {
            digits = (conv == 'o' ? "0" : "0x") + digits;
        }
        return digits;
    }

    private static String sign(boolean negative, String magnitude, String flags) {
        if (negative) {
            return flags.indexOf('(') >= 0 ? "(" + magnitude + ")" : "-" + magnitude;
        }
        if (flags.indexOf('+') >= 0) {
            return "+" + magnitude;
        }
        if (flags.indexOf(' ') >= 0) {
            return " " + magnitude;
        }
        return magnitude;
    }

    private static String group(String digits) {
        StringBuilder sb = new StringBuilder();
        int first = digits.length() % 3;
        if (first == 0) {
            first = 3;
        }
        sb.append(digits, 0, Math.min(first, digits.length()));
        for (int k = first; k < digits.length(); k += 3) {
            sb.append(',').append(digits, k, k + 3);
        }
        return sb.toString();
    }

    // ---- floating point: value = 0.d1d2d3... * 10^exp with the digits of Double.toString

    private static final class Decimal {
        char[] digits;                    // no leading zero; empty for zero
        int exp;
    }

    private static Decimal decimalOf(double v) {
        String s = Double.toString(v);
        Decimal d = new Decimal();
        int e = s.indexOf('E');
        int exp10 = 0;
        String mant = s;
        if (e >= 0) {
            exp10 = Integer.parseInt(s.substring(e + 1));
            mant = s.substring(0, e);
        }
        int point = mant.indexOf('.');
        String intPart = mant.substring(0, point);
        String frac = mant.substring(point + 1);
        String all = intPart + frac;
        int exp = intPart.length() + exp10;
        int lead = 0;
        while (lead < all.length() && all.charAt(lead) == '0') {
            lead++;
            exp--;
        }
        int end = all.length();
        while (end > lead && all.charAt(end - 1) == '0') {
            end--;
        }
        d.digits = all.substring(lead, end).toCharArray();
        d.exp = d.digits.length == 0 ? 0 : exp;
        return d;
    }

    /** Keeps the first keep digits, rounding half up on the next one (keep may be 0 or less). */
    private static void round(Decimal d, int keep) {
        if (keep >= d.digits.length) {
            return;
        }
        if (keep < 0) {
            d.digits = new char[0];
            d.exp = 0;
            return;
        }
        boolean up = d.digits[keep] >= '5';
        char[] kept = Arrays.copyOf(d.digits, keep);
        if (up) {
            int k = keep - 1;
            while (k >= 0 && kept[k] == '9') {
                kept[k] = '0';
                k--;
            }
            if (k >= 0) {
                kept[k]++;
            } else {
                char[] longer = new char[keep + 1];
                longer[0] = '1';
                for (int m = 1; m <= keep; m++) {
                    longer[m] = '0';
                }
                kept = longer;
                d.exp++;
            }
        }
        int end = kept.length;
        while (end > 0 && kept[end - 1] == '0') {
            end--;
        }
        d.digits = Arrays.copyOf(kept, end);
        if (end == 0) {
            d.exp = 0;
        }
    }

    private static char digitAt(Decimal d, int k) {
        return k >= 0 && k < d.digits.length ? d.digits[k] : '0';
    }

    private static String fixed(Decimal d, int precision, boolean grouping) {
        round(d, d.exp + precision);
        StringBuilder ip = new StringBuilder();
        if (d.exp <= 0 || d.digits.length == 0) {
            ip.append('0');
        } else {
            for (int k = 0; k < d.exp; k++) {
                ip.append(digitAt(d, k));
            }
        }
        String intPart = grouping ? group(ip.toString()) : ip.toString();
        if (precision == 0) {
            return intPart;
        }
        StringBuilder sb = new StringBuilder(intPart).append('.');
        for (int k = 0; k < precision; k++) {
            sb.append(d.digits.length == 0 ? '0' : digitAt(d, d.exp + k));
        }
        return sb.toString();
    }

    private static String scientific(Decimal d, int precision) {
        round(d, precision + 1);
        StringBuilder sb = new StringBuilder();
        sb.append(digitAt(d, 0));
        if (precision > 0) {
            sb.append('.');
            for (int k = 1; k <= precision; k++) {
                sb.append(digitAt(d, k));
            }
        }
        int e = d.digits.length == 0 ? 0 : d.exp - 1;
        sb.append('e').append(e < 0 ? '-' : '+');
        int ae = Math.abs(e);
        if (ae < 10) {
            sb.append('0');
        }
        return sb.append(ae).toString();
    }

    private static String floating(char conv, String flags, int precision, double v) {
        if (v != v) {
            return "NaN";
        }
        boolean negative = v < 0 || (v == 0 && 1 / v < 0);
        if (v == Double.POSITIVE_INFINITY || v == Double.NEGATIVE_INFINITY) {
            return sign(negative, "Infinity", flags);
        }
        Decimal d = decimalOf(Math.abs(v));
        if (precision < 0) {
            precision = 6;
        }
        String magnitude;
        if (conv == 'f') {
            magnitude = fixed(d, precision, flags.indexOf(',') >= 0);
        } else if (conv == 'e') {
            magnitude = scientific(d, precision);
        } else {
            if (precision == 0) {
                precision = 1;
            }
            Decimal r = new Decimal();
            r.digits = d.digits;
            r.exp = d.exp;
            round(r, precision);
            // Decimal layout for 10^-4 <= rounded value < 10^precision, else scientific.
            if (r.digits.length == 0 || (r.exp >= -3 && r.exp <= precision)) {
                int frac = r.digits.length == 0 ? precision - 1 : precision - r.exp;
                magnitude = fixed(d, frac, flags.indexOf(',') >= 0);
            } else {
                magnitude = scientific(d, precision - 1);
            }
        }
        return sign(negative, magnitude, flags);
    }
}
