package java.util;

import java.io.IOException;

/**
 * printf-style formatting: %[index$][flags][width][.precision]conversion with the general (b h s,
 * and Formattable arguments), character (c), integral (d o x of the primitive integers and
 * BigInteger), floating-point (e f g a of float, double and BigDecimal) and date/time (t, T)
 * conversions and %n, %%. The whole format is parsed and checked before anything is written.
 * Numbers take the locale's digits, decimal and grouping separators and grouping size. Double
 * values are printed from the digits of Double.toString, rounded half up at the requested place;
 * BigDecimal values are rounded half up from their own digits.
 */
public final class Formatter implements java.io.Closeable, java.io.Flushable {
    /** The layouts of a BigDecimal's text: d.ddde+n or ddd.ddd. */
    public enum BigDecimalLayoutForm {
        SCIENTIFIC, DECIMAL_FLOAT
    }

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

    public Formatter(String fileName) throws java.io.FileNotFoundException {
        this(new java.io.File(fileName));
    }

    public Formatter(String fileName, String csn) throws java.io.FileNotFoundException,
        java.io.UnsupportedEncodingException {
        this(fileName, csn, Locale.getDefault(Locale.Category.FORMAT));
    }

    public Formatter(String fileName, String csn, Locale l) throws java.io.FileNotFoundException,
        java.io.UnsupportedEncodingException {
        this(new java.io.File(fileName), csn, l);
    }

    public Formatter(java.io.File file) throws java.io.FileNotFoundException {
        this(new java.io.BufferedWriter(new java.io.OutputStreamWriter(new java.io.FileOutputStream(file))),
            Locale.getDefault(Locale.Category.FORMAT));
    }

    public Formatter(java.io.File file, String csn) throws java.io.FileNotFoundException,
        java.io.UnsupportedEncodingException {
        this(file, csn, Locale.getDefault(Locale.Category.FORMAT));
    }

    public Formatter(java.io.File file, String csn, Locale l) throws java.io.FileNotFoundException,
        java.io.UnsupportedEncodingException {
        this(writerOf(checkedCharset(csn), file), l);
    }

    public Formatter(java.io.PrintStream ps) {
        this((Appendable) java.util.Objects.requireNonNull(ps), Locale.getDefault(Locale.Category.FORMAT));
    }

    public Formatter(java.io.OutputStream os) {
        this(new java.io.BufferedWriter(new java.io.OutputStreamWriter(os)), Locale.getDefault(Locale.Category.FORMAT));
    }

    public Formatter(java.io.OutputStream os, String csn) throws java.io.UnsupportedEncodingException {
        this(os, csn, Locale.getDefault(Locale.Category.FORMAT));
    }

    public Formatter(java.io.OutputStream os, String csn, Locale l) throws java.io.UnsupportedEncodingException {
        this(new java.io.BufferedWriter(new java.io.OutputStreamWriter(os, checkedCharset(csn))), l);
    }

    /** The charset name, refused before any file is opened when the library cannot encode it. */
    private static String checkedCharset(String csn) throws java.io.UnsupportedEncodingException {
        if (csn == null) {
            throw new NullPointerException("charsetName");
        }
        new java.io.OutputStreamWriter(new java.io.ByteArrayOutputStream(), csn);
        return csn;
    }

    private static Appendable writerOf(String csn, java.io.File file) throws java.io.FileNotFoundException,
        java.io.UnsupportedEncodingException {
        return new java.io.BufferedWriter(new java.io.OutputStreamWriter(new java.io.FileOutputStream(file), csn));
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

    // Flag bits in the order their characters are listed; the first three are FormattableFlags'.
    private static final int LEFT = 1;
    private static final int UPPER = 2;
    private static final int ALT = 4;
    private static final int PLUS = 8;
    private static final int SPACE = 16;
    private static final int ZERO = 32;
    private static final int GROUP = 64;
    private static final int PAREN = 128;
    private static final int PREVIOUS = 256;
    private static final String FLAG_CHARS = "-^#+ 0,(<";
    private static final String CONVERSIONS = "bBhHsScCdoxXeEfgGaAtT%n";

    private static String flagText(int flags) {
        StringBuilder sb = new StringBuilder();
        for (int k = 0; k < FLAG_CHARS.length(); k++) {
            if ((flags & (1 << k)) != 0) {
                sb.append(FLAG_CHARS.charAt(k));
            }
        }
        return sb.toString();
    }

    /** One format specifier: %[index$][flags][width][.precision][t]conversion. */
    private static final class Spec {
        int index;          // -2: takes no argument, -1: the previous one, 0: the next one, n: the n-th
        int flags;
        int width = -1;
        int precision = -1;
        boolean dt;
        char c;             // the conversion in lower case (the date/time conversion as given)

        @Override
        public String toString() {
            StringBuilder sb = new StringBuilder("%").append(flagText(flags & ~UPPER));
            if (index > 0) {
                sb.append(index).append('$');
            }
            if (width != -1) {
                sb.append(width);
            }
            if (precision != -1) {
                sb.append('.').append(precision);
            }
            if (dt) {
                sb.append((flags & UPPER) != 0 ? 'T' : 't');
            }
            return sb.append((flags & UPPER) != 0 ? Character.toUpperCase(c) : c).toString();
        }

        void mismatch(int flag) {
            throw new FormatFlagsConversionMismatchException(flagText(flag), c);
        }

        void badFlags(int bad) {
            for (int bit = 1; bit <= PREVIOUS; bit <<= 1) {
                if ((flags & bad & bit) != 0) {
                    mismatch(bit);
                }
            }
        }

        void needWidthForLeft() {
            if (width == -1 && (flags & LEFT) != 0) {
                throw new MissingFormatWidthException(toString());
            }
        }

        void checkNumeric() {
            if (width == -1 && (flags & (LEFT | ZERO)) != 0) {
                throw new MissingFormatWidthException(toString());
            }
            if ((flags & (PLUS | SPACE)) == (PLUS | SPACE) || (flags & (LEFT | ZERO)) == (LEFT | ZERO)) {
                throw new IllegalFormatFlagsException(flagText(flags));
            }
        }

        void noPrecision() {
            if (precision != -1) {
                throw new IllegalFormatPrecisionException(precision);
            }
        }

        /** The checks of the conversion's flags, width and precision. */
        void check() {
            if (dt) {
                noPrecision();
                if (TIME_CONVERSIONS.indexOf(c) < 0) {
                    throw new UnknownFormatConversionException("t" + c);
                }
                badFlags(ALT | PLUS | SPACE | ZERO | GROUP | PAREN);
                needWidthForLeft();
                return;
            }
            switch (c) {
                case 'b':
                case 'h':
                case 's':
                    if (c != 's' && (flags & ALT) != 0) {
                        mismatch(ALT);
                    }
                    needWidthForLeft();
                    badFlags(PLUS | SPACE | ZERO | GROUP | PAREN);
                    break;
                case 'c':
                    noPrecision();
                    badFlags(ALT | PLUS | SPACE | ZERO | GROUP | PAREN);
                    needWidthForLeft();
                    break;
                case 'd':
                case 'o':
                case 'x':
                    checkNumeric();
                    noPrecision();
                    badFlags(c == 'd' ? ALT : GROUP);
                    break;
                case 'e':
                case 'f':
                case 'g':
                case 'a':
                    checkNumeric();
                    if (c == 'a') {
                        badFlags(PAREN | GROUP);
                    } else if (c == 'e') {
                        badFlags(GROUP);
                    } else if (c == 'g') {
                        badFlags(ALT);
                    }
                    break;
                case '%':
                    noPrecision();
                    if ((flags & ~UPPER) != LEFT && (flags & ~UPPER) != 0) {
                        throw new IllegalFormatFlagsException(flagText(flags));
                    }
                    needWidthForLeft();
                    break;
                default: // 'n'
                    noPrecision();
                    if (width != -1) {
                        throw new IllegalFormatWidthException(width);
                    }
                    if (flags != 0) {
                        throw new IllegalFormatFlagsException(flagText(flags));
                    }
                    break;
            }
        }
    }

    private static boolean isDigit(char ch) {
        return ch >= '0' && ch <= '9';
    }

    /** The specifier at format[start] (a '%'), or null when none starts there; end[0] is set past it. */
    private static Spec specAt(String format, int start, int[] end) {
        int n = format.length();
        int i = start + 1;
        Spec fs = new Spec();
        int j = i;
        while (j < n && isDigit(format.charAt(j))) {
            j++;
        }
        if (j > i && j < n && format.charAt(j) == '$') {
            try {
                fs.index = Integer.parseInt(format.substring(i, j));
            } catch (NumberFormatException e) {
                fs.index = 0;
            }
            i = j + 1;
        }
        int flagStart = i;
        while (i < n && FLAG_CHARS.indexOf(format.charAt(i)) >= 0 && format.charAt(i) != '^') {
            i++;
        }
        String flagChars = format.substring(flagStart, i);
        j = i;
        while (j < n && isDigit(format.charAt(j))) {
            j++;
        }
        String width = j > i ? format.substring(i, j) : null;
        i = j;
        String precision = null;
        if (i < n && format.charAt(i) == '.') {
            j = i + 1;
            while (j < n && isDigit(format.charAt(j))) {
                j++;
            }
            if (j == i + 1) {
                return null;
            }
            precision = format.substring(i + 1, j);
            i = j;
        }
        boolean dt = false;
        boolean upperT = false;
        if (i < n && (format.charAt(i) == 't' || format.charAt(i) == 'T')) {
            // "%t" followed by a letter is a date/time specifier; a bare "%t" at the end is a conversion.
            if (i + 1 < n && isConversionLetter(format.charAt(i + 1))) {
                dt = true;
                upperT = format.charAt(i) == 'T';
                i++;
            }
        }
        if (i >= n || !isConversionLetter(format.charAt(i))) {
            return null;
        }
        char conv = format.charAt(i++);
        end[0] = i;
        // The specifier's parts are checked in order: flags, width, precision, conversion.
        for (int k = 0; k < flagChars.length(); k++) {
            int bit = 1 << FLAG_CHARS.indexOf(flagChars.charAt(k));
            if ((fs.flags & bit) != 0) {
                throw new DuplicateFormatFlagsException(flagText(bit));
            }
            fs.flags |= bit;
        }
        if ((fs.flags & PREVIOUS) != 0) {
            fs.index = -1;
        }
        if (width != null) {
            try {
                fs.width = Integer.parseInt(width);
            } catch (NumberFormatException e) {
                throw new IllegalFormatWidthException(Integer.MIN_VALUE);
            }
        }
        if (precision != null) {
            try {
                fs.precision = Integer.parseInt(precision);
            } catch (NumberFormatException e) {
                throw new IllegalFormatPrecisionException(Integer.MIN_VALUE);
            }
        }
        if (dt) {
            fs.dt = true;
            if (upperT) {
                fs.flags |= UPPER;
            }
            fs.c = conv;
        } else {
            if (CONVERSIONS.indexOf(conv) < 0) {
                throw new UnknownFormatConversionException(String.valueOf(conv));
            }
            if (conv == 't' || conv == 'T') {
                // A date/time specifier without its conversion: named as written.
                throw new UnknownFormatConversionException(String.valueOf(conv));
            }
            if (Character.isUpperCase(conv)) {
                fs.flags |= UPPER;
            }
            fs.c = Character.toLowerCase(conv);
            if (fs.c == '%' || fs.c == 'n') {
                fs.index = -2;
            }
        }
        fs.check();
        return fs;
    }

    private static boolean isConversionLetter(char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '%';
    }

    /** The format's fixed texts (String) and specifiers (Spec); all of it is checked before output. */
    private static List<Object> parse(String format) {
        List<Object> parts = new ArrayList<Object>();
        int n = format.length();
        int i = 0;
        int[] end = new int[1];
        while (i < n) {
            int p = format.indexOf('%', i);
            if (p < 0) {
                parts.add(format.substring(i));
                break;
            }
            Spec fs = specAt(format, p, end);
            if (fs == null) {
                throw new UnknownFormatConversionException(p + 1 < n ? String.valueOf(format.charAt(p + 1)) : "%");
            }
            if (p > i) {
                parts.add(format.substring(i, p));
            }
            parts.add(fs);
            i = end[0];
        }
        return parts;
    }

    public Formatter format(String format, Object... args) {
        return format(l, format, args);
    }

    public Formatter format(Locale l, String format, Object... args) {
        ensureOpen();
        List<Object> parts = parse(format);
        int last = -1;
        int lastOrdinary = -1;
        try {
            for (Object part : parts) {
                if (part instanceof String) {
                    a.append((String) part);
                    continue;
                }
                Spec fs = (Spec) part;
                int index;
                switch (fs.index) {
                    case -2:
                        print(fs, null, l);
                        continue;
                    case -1:
                        index = last;
                        if (last < 0 || (args != null && last > args.length - 1)) {
                            throw new MissingFormatArgumentException(fs.toString());
                        }
                        break;
                    case 0:
                        index = ++lastOrdinary;
                        last = index;
                        break;
                    default:
                        index = fs.index - 1;
                        last = index;
                        break;
                }
                if (args != null && index > args.length - 1) {
                    throw new MissingFormatArgumentException(fs.toString());
                }
                print(fs, args == null ? null : args[index], l);
            }
        } catch (IOException e) {
            lastException = e;
        }
        return this;
    }

    private void print(Spec fs, Object arg, Locale l) throws IOException {
        if (fs.dt) {
            String text = dateTime(fs.c, fs.c, arg, l);
            appendText(fs, text, false);
            return;
        }
        switch (fs.c) {
            case 'n':
                a.append(System.lineSeparator());
                return;
            case '%':
                appendText(fs, "%", false);
                return;
            case 'b':
                appendText(fs, arg == null ? "false" : arg instanceof Boolean ? arg.toString() : "true", true);
                return;
            case 'h':
                appendText(fs, arg == null ? "null" : Integer.toHexString(arg.hashCode()), true);
                return;
            case 's':
                if (arg instanceof Formattable) {
                    Formatter target = this;
                    if (l != this.l) {
                        target = new Formatter(a, l);
                    }
                    ((Formattable) arg).formatTo(target, fs.flags & (LEFT | UPPER | ALT), fs.width, fs.precision);
                    return;
                }
                if ((fs.flags & ALT) != 0) {
                    fs.mismatch(ALT);
                }
                appendText(fs, arg == null ? "null" : arg.toString(), true);
                return;
            case 'c':
                appendText(fs, character(fs, arg), true);
                return;
            case 'd':
            case 'o':
            case 'x':
                if (arg == null) {
                    appendText(fs, "null", true);
                } else if (arg instanceof Byte || arg instanceof Short || arg instanceof Integer
                    || arg instanceof Long) {
                    justify(fs, integral(fs, (Number) arg, l));
                } else if (arg instanceof java.math.BigInteger) {
                    justify(fs, bigInteger(fs, (java.math.BigInteger) arg, l));
                } else {
                    throw new IllegalFormatConversionException(fs.c, arg.getClass());
                }
                return;
            default: // e f g a
                if (arg == null) {
                    appendText(fs, "null", true);
                } else if (arg instanceof Double || arg instanceof Float) {
                    justify(fs, floating(fs, ((Number) arg).doubleValue(), l));
                } else if (arg instanceof java.math.BigDecimal && fs.c != 'a') {
                    justify(fs, bigDecimal(fs, (java.math.BigDecimal) arg, l));
                } else {
                    throw new IllegalFormatConversionException(fs.c, arg.getClass());
                }
                return;
        }
    }

    private static String character(Spec fs, Object arg) {
        if (arg == null) {
            return "null";
        }
        if (arg instanceof Character) {
            return arg.toString();
        }
        if (arg instanceof Byte || arg instanceof Short || arg instanceof Integer) {
            int cp = ((Number) arg).intValue();
            if (!Character.isValidCodePoint(cp)) {
                throw new IllegalFormatCodePointException(cp);
            }
            return new String(Character.toChars(cp));
        }
        throw new IllegalFormatConversionException(fs.c, arg.getClass());
    }

    /** A text conversion: cut to the precision, upper-cased for an upper-case conversion, justified. */
    private void appendText(Spec fs, String s, boolean precise) throws IOException {
        if (precise && fs.precision != -1 && fs.precision < s.length()) {
            s = s.substring(0, fs.precision);
        }
        if ((fs.flags & UPPER) != 0) {
            s = s.toUpperCase();
        }
        justify(fs, s);
    }

    private void justify(Spec fs, CharSequence s) throws IOException {
        int pad = fs.width - s.length();
        boolean left = (fs.flags & LEFT) != 0;
        if (left) {
            a.append(s);
        }
        for (int k = 0; k < pad; k++) {
            a.append(' ');
        }
        if (!left) {
            a.append(s);
        }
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

    // A composite conversion that the temporal cannot give names the letter of the part that failed.
    private static void temporalField(StringBuilder sb, char c, java.time.temporal.TemporalAccessor t, Locale l) {
        String parts = composite(c);
        if (parts != null) {
            compose(sb, parts, null, t, l);
            return;
        }
        try {
            temporalLetter(sb, c, t, l);
        } catch (java.time.DateTimeException e) {
            throw new IllegalFormatConversionException(c, t.getClass());
        }
    }

    private static void temporalLetter(StringBuilder sb, char c, java.time.temporal.TemporalAccessor t, Locale l) {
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

    // ---- Numbers: sign, localized digits, separators and zero padding ----

    private static char zeroOf(Locale l) {
        return l == null || l.equals(Locale.US) ? '0' : java.text.DecimalFormatSymbols.getInstance(l).getZeroDigit();
    }

    private static void leadingSign(StringBuilder sb, int flags, boolean negative) {
        if (!negative) {
            if ((flags & PLUS) != 0) {
                sb.append('+');
            } else if ((flags & SPACE) != 0) {
                sb.append(' ');
            }
        } else {
            sb.append((flags & PAREN) != 0 ? '(' : '-');
        }
    }

    private static void trailingSign(StringBuilder sb, int flags, boolean negative) {
        if (negative && (flags & PAREN) != 0) {
            sb.append(')');
        }
    }

    /** The width left for the digits when a closing parenthesis follows them. */
    private static int adjustWidth(int width, int flags, boolean negative) {
        return width != -1 && negative && (flags & PAREN) != 0 ? width - 1 : width;
    }

    /**
     * Appends ASCII digits (with at most one '.') in the locale's digits, decimal separator and, with
     * the grouping flag, grouping; then zeros after what sb held before, up to the width.
     */
    private static void localizedMagnitude(StringBuilder sb, CharSequence value, int flags, int width, Locale l) {
        int begin = sb.length();
        char zero = zeroOf(l);
        int len = value.length();
        int dot = len;
        for (int j = 0; j < len; j++) {
            if (value.charAt(j) == '.') {
                dot = j;
                break;
            }
        }
        char decSep = '.';
        if (dot < len && l != null && !l.equals(Locale.US)) {
            decSep = java.text.DecimalFormatSymbols.getInstance(l).getDecimalSeparator();
        }
        char grpSep = 0;
        int grpSize = -1;
        if ((flags & GROUP) != 0) {
            if (l == null || l.equals(Locale.US)) {
                grpSep = ',';
                grpSize = 3;
            } else {
                grpSep = java.text.DecimalFormatSymbols.getInstance(l).getGroupingSeparator();
                grpSize = ((java.text.DecimalFormat) java.text.NumberFormat.getIntegerInstance(l)).getGroupingSize();
            }
        }
        for (int j = 0; j < len; j++) {
            if (j == dot) {
                sb.append(decSep);
                grpSep = 0;
                continue;
            }
            sb.append((char) (value.charAt(j) - '0' + zero));
            if (grpSep != 0 && grpSize > 0 && j != dot - 1 && (dot - j) % grpSize == 1) {
                sb.append(grpSep);
            }
        }
        if (width != -1 && (flags & ZERO) != 0) {
            for (int k = sb.length(); k < width; k++) {
                sb.insert(begin, zero);
            }
        }
    }

    private static String integral(Spec fs, Number arg, Locale l) {
        long v = arg.longValue();
        StringBuilder sb = new StringBuilder();
        if (fs.c == 'd') {
            boolean negative = v < 0;
            String digits = negative ? Long.toString(v).substring(1) : Long.toString(v);
            leadingSign(sb, fs.flags, negative);
            localizedMagnitude(sb, digits, fs.flags, adjustWidth(fs.width, fs.flags, negative), l);
            trailingSign(sb, fs.flags, negative);
            return sb.toString();
        }
        fs.badFlags(PAREN | SPACE | PLUS);
        // o and x show the two's complement bits of the argument's own width.
        int bits = arg instanceof Byte ? 8 : arg instanceof Short ? 16 : arg instanceof Integer ? 32 : 64;
        if (bits < 64) {
            v &= (1L << bits) - 1;
        }
        String digits = fs.c == 'o' ? Long.toOctalString(v) : Long.toHexString(v);
        String prefix = (fs.flags & ALT) == 0 ? "" : fs.c == 'o' ? "0" : (fs.flags & UPPER) != 0 ? "0X" : "0x";
        sb.append(prefix);
        if ((fs.flags & ZERO) != 0) {
            for (int k = prefix.length() + digits.length(); k < fs.width; k++) {
                sb.append('0');
            }
        }
        sb.append((fs.flags & UPPER) != 0 ? digits.toUpperCase() : digits);
        return sb.toString();
    }

    private static String bigInteger(Spec fs, java.math.BigInteger value, Locale l) {
        StringBuilder sb = new StringBuilder();
        boolean negative = value.signum() < 0;
        java.math.BigInteger v = value.abs();
        leadingSign(sb, fs.flags, negative);
        if (fs.c == 'd') {
            localizedMagnitude(sb, v.toString(), fs.flags, adjustWidth(fs.width, fs.flags, negative), l);
        } else {
            String digits = v.toString(fs.c == 'o' ? 8 : 16);
            int len = digits.length() + sb.length();
            if (negative && (fs.flags & PAREN) != 0) {
                len++;
            }
            if ((fs.flags & ALT) != 0) {
                String prefix = fs.c == 'o' ? "0" : (fs.flags & UPPER) != 0 ? "0X" : "0x";
                len += prefix.length();
                sb.append(prefix);
            }
            if ((fs.flags & ZERO) != 0) {
                for (int k = len; k < fs.width; k++) {
                    sb.append('0');
                }
            }
            sb.append((fs.flags & UPPER) != 0 ? digits.toUpperCase() : digits);
        }
        trailingSign(sb, fs.flags, negative);
        return sb.toString();
    }

    /** The exponent part: 'e' or 'E', its sign and at least two localized digits. */
    private static void exponent(StringBuilder sb, Spec fs, int e, Locale l) {
        sb.append((fs.flags & UPPER) != 0 ? 'E' : 'e').append(e < 0 ? '-' : '+');
        int ae = Math.abs(e);
        localizedMagnitude(sb, (ae < 10 ? "0" : "") + ae, fs.flags & ~(GROUP | ZERO), -1, l);
    }

    private static int exponentLength(int e) {
        return Math.abs(e) < 100 ? 4 : 2 + Integer.toString(Math.abs(e)).length();
    }

    private static String floating(Spec fs, double value, Locale l) {
        StringBuilder sb = new StringBuilder();
        if (value != value) {
            return (fs.flags & UPPER) != 0 ? "NAN" : "NaN";
        }
        boolean negative = Double.compare(value, 0.0) < 0;
        double v = Math.abs(value);
        leadingSign(sb, fs.flags, negative);
        if (Double.isInfinite(v)) {
            sb.append((fs.flags & UPPER) != 0 ? "INFINITY" : "Infinity");
        } else if (fs.c == 'a') {
            hexFloat(sb, fs, v);
        } else {
            Decimal d = decimalOf(v);
            int precision = fs.precision == -1 ? 6 : fs.precision;
            if (fs.c == 'f') {
                String mant = fixed(d, precision);
                if ((fs.flags & ALT) != 0 && precision == 0) {
                    mant += ".";
                }
                localizedMagnitude(sb, mant, fs.flags, adjustWidth(fs.width, fs.flags, negative), l);
            } else if (fs.c == 'e') {
                scientificParts(sb, fs, d, precision, l, negative);
            } else {
                if (fs.precision == 0) {
                    precision = 1;
                }
                Decimal r = new Decimal();
                r.digits = d.digits;
                r.exp = d.exp;
                round(r, precision);
                // Decimal layout for 10^-4 <= rounded value < 10^precision, else scientific.
                if (r.digits.length == 0 || (r.exp >= -3 && r.exp <= precision)) {
                    int frac = r.digits.length == 0 ? precision - 1 : precision - r.exp;
                    localizedMagnitude(sb, fixed(d, frac), fs.flags, adjustWidth(fs.width, fs.flags, negative), l);
                } else {
                    scientificParts(sb, fs, d, precision - 1, l, negative);
                }
            }
        }
        trailingSign(sb, fs.flags, negative);
        return sb.toString();
    }

    private static void scientificParts(StringBuilder sb, Spec fs, Decimal d, int precision, Locale l,
                                        boolean negative) {
        round(d, precision + 1);
        StringBuilder mant = new StringBuilder();
        mant.append(digitAt(d, 0));
        if (precision > 0 || (fs.flags & ALT) != 0) {
            mant.append('.');
        }
        for (int k = 1; k <= precision; k++) {
            mant.append(digitAt(d, k));
        }
        int e = d.digits.length == 0 ? 0 : d.exp - 1;
        int width = fs.width == -1 ? -1 : adjustWidth(fs.width - exponentLength(e), fs.flags, negative);
        localizedMagnitude(sb, mant, fs.flags, width, l);
        exponent(sb, fs, e, l);
    }

    /** %a: the hexadecimal significand rounded (half even) to the precision's hex digits. */
    private static void hexFloat(StringBuilder sb, Spec fs, double v) {
        int precision = fs.precision == -1 ? 0 : fs.precision == 0 ? 1 : fs.precision;
        String s;
        if (v == 0.0 || precision == 0 || precision >= 13) {
            s = Double.toHexString(v).substring(2);
        } else {
            int exponent = Math.getExponent(v);
            boolean subnormal = exponent == Double.MIN_EXPONENT - 1;
            if (subnormal) {
                v *= 0x1p54;
            }
            int shift = 52 - precision * 4;
            long bits = Double.doubleToRawLongBits(v);
            long kept = bits >>> shift;
            long dropped = bits & ((1L << shift) - 1);
            long half = 1L << (shift - 1);
            if (dropped > half || (dropped == half && (kept & 1) != 0)) {
                kept++;
            }
            double rounded = Double.longBitsToDouble(kept << shift);
            if (Double.isInfinite(rounded)) {
                s = "1.0p1024";
            } else {
                s = Double.toHexString(rounded).substring(2);
                if (subnormal) {
                    int p = s.indexOf('p');
                    s = s.substring(0, p) + "p" + (Integer.parseInt(s.substring(p + 1)) - 54);
                }
            }
        }
        boolean upper = (fs.flags & UPPER) != 0;
        sb.append(upper ? "0X" : "0x");
        if ((fs.flags & ZERO) != 0) {
            for (int k = s.length() + 2; k < fs.width; k++) {
                sb.append('0');
            }
        }
        int p = s.indexOf('p');
        String mant = s.substring(0, p);
        if (precision != 0) {
            int frac = mant.length() - mant.indexOf('.') - 1;
            StringBuilder m = new StringBuilder(mant);
            for (int k = frac; k < precision; k++) {
                m.append('0');
            }
            mant = m.toString();
        }
        sb.append(upper ? mant.toUpperCase() : mant).append(upper ? 'P' : 'p').append(s.substring(p + 1));
    }

    private static String bigDecimal(Spec fs, java.math.BigDecimal value, Locale l) {
        StringBuilder sb = new StringBuilder();
        boolean negative = value.signum() < 0;
        java.math.BigDecimal v = value.abs();
        leadingSign(sb, fs.flags, negative);
        int precision = fs.precision == -1 ? 6 : fs.precision;
        char c = fs.c;
        if (c == 'g') {
            if (fs.precision == 0) {
                precision = 1;
            }
            // The layout follows the value rounded to the precision's significant digits.
            java.math.BigDecimal r = v.round(new java.math.MathContext(precision, java.math.RoundingMode.HALF_UP));
            if (v.signum() == 0 && v.scale() == 0
                || (r.compareTo(java.math.BigDecimal.valueOf(1, 4)) >= 0
                    && r.compareTo(java.math.BigDecimal.ONE.movePointRight(precision)) < 0)) {
                int e = r.signum() == 0 ? 0 : r.precision() - r.scale() - 1;
                precision = precision - e - 1;
                c = 'f';
            } else {
                precision = precision - 1;
                c = 'e';
            }
        }
        if (c == 'f') {
            String mant = v.setScale(precision, java.math.RoundingMode.HALF_UP).toPlainString();
            if ((fs.flags & ALT) != 0 && precision == 0) {
                mant += ".";
            }
            localizedMagnitude(sb, mant, fs.flags, adjustWidth(fs.width, fs.flags, negative), l);
        } else {
            // Rounded half up to precision + 1 significant digits, then d.ddd and the exponent.
            java.math.BigDecimal r = v.round(new java.math.MathContext(precision + 1, java.math.RoundingMode.HALF_UP));
            String digits = r.unscaledValue().toString();
            int e = digits.length() - 1 - r.scale();
            StringBuilder mant = new StringBuilder().append(digits.charAt(0));
            if (precision > 0 || (fs.flags & ALT) != 0) {
                mant.append('.');
            }
            for (int k = 1; k <= precision; k++) {
                mant.append(k < digits.length() ? digits.charAt(k) : '0');
            }
            int width = fs.width == -1 ? -1 : adjustWidth(fs.width - exponentLength(e), fs.flags, negative);
            localizedMagnitude(sb, mant, fs.flags, width, l);
            exponent(sb, fs, e, l);
        }
        trailingSign(sb, fs.flags, negative);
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

    private static String fixed(Decimal d, int precision) {
        round(d, d.exp + precision);
        StringBuilder sb = new StringBuilder();
        if (d.exp <= 0 || d.digits.length == 0) {
            sb.append('0');
        } else {
            for (int k = 0; k < d.exp; k++) {
                sb.append(digitAt(d, k));
            }
        }
        if (precision == 0) {
            return sb.toString();
        }
        sb.append('.');
        for (int k = 0; k < precision; k++) {
            sb.append(d.digits.length == 0 ? '0' : digitAt(d, d.exp + k));
        }
        return sb.toString();
    }
}
