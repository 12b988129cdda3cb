package java.util;

import java.io.Closeable;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.Reader;
import java.io.StringReader;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.nio.CharBuffer;
import java.nio.channels.Channels;
import java.nio.channels.ReadableByteChannel;
import java.nio.charset.Charset;
import java.nio.charset.IllegalCharsetNameException;
import java.nio.charset.UnsupportedCharsetException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.NumberFormat;
import java.util.regex.MatchResult;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Breaks its input into tokens separated by a delimiter pattern and reads them as strings or as
 * numbers of the scanner's locale and radix. The input is read into a buffer that starts at 1024
 * characters: it is compacted from the first character still needed when it is full, and doubled
 * when nothing can be dropped. A search that reaches the end of the buffer while input may follow
 * reads more and searches again, so a token never ends at a buffer boundary.
 */
public final class Scanner implements Iterator<String>, Closeable {
    private static final int BUFFER_SIZE = 1024;
    private static final Pattern WHITESPACE_PATTERN = Pattern.compile("\\p{javaWhitespace}+");
    private static final Pattern FIND_ANY_PATTERN = Pattern.compile("(?s).*");
    private static final Pattern NON_ASCII_DIGIT = Pattern.compile("[\\p{javaDigit}&&[^0-9]]");
    private static final String LINE_SEPARATOR = "\r\n|[\n\r\u2028\u2029\u0085]";
    private static final Pattern SEPARATOR_PATTERN = Pattern.compile(LINE_SEPARATOR);
    private static final Pattern LINE_PATTERN = Pattern.compile(".*(" + LINE_SEPARATOR + ")|.+$");
    private static final Pattern BOOLEAN_PATTERN = Pattern.compile("true|false", Pattern.CASE_INSENSITIVE);
    private static final String DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz";
    private static final String NON_ZERO_DIGIT = "[\\p{javaDigit}&&[^0]]";
    // The group of a plain run of digits in the integer pattern (no grouping, prefix or suffix).
    private static final int SIMPLE_GROUP_INDEX = 5;

    private Readable source;
    private char[] buf = new char[BUFFER_SIZE];
    private int limit;
    private final CharSequence text = new CharSequence() {
        public int length() {
            return limit;
        }

        public char charAt(int index) {
            if (index < 0 || index >= limit) {
                throw new IndexOutOfBoundsException();
            }
            return buf[index];
        }

        public CharSequence subSequence(int start, int end) {
            return new String(buf, start, end - start);
        }

        @Override
        public String toString() {
            return new String(buf, 0, limit);
        }
    };
    private final Matcher matcher;
    private int position;
    private int savedPosition = -1;
    private boolean needInput;
    private boolean sourceClosed;
    private boolean closed;
    private boolean skipped;
    private boolean matchValid;
    private IOException lastException;

    private Pattern delimPattern;
    // What the last hasNext found, so that the next call of the same pattern takes it.
    private Pattern hasNextPattern;
    private String hasNextResult;
    private int hasNextPosition;
    private Object typeCache;

    private Locale locale;
    private int radix = 10;
    private int defaultRadix = 10;
    private String groupSeparator = "\\,";
    private String decimalSeparator = "\\.";
    private String nanString = "NaN";
    private String infinityString = "Infinity";
    private String positivePrefix = "";
    private String negativePrefix = "\\-";
    private String positiveSuffix = "";
    private String negativeSuffix = "";
    private Pattern integerPattern;
    private Pattern floatPattern;
    private Pattern decimalPattern;
    private final HashMap<String, Pattern> patternCache = new HashMap<String, Pattern>();

    private Scanner(Readable source, Pattern delimiter) {
        this.source = source;
        this.delimPattern = delimiter;
        this.matcher = delimiter.matcher(text);
        matcher.useTransparentBounds(true);
        matcher.useAnchoringBounds(false);
        useLocale(Locale.getDefault(Locale.Category.FORMAT));
    }

    public Scanner(Readable source) {
        this(Objects.requireNonNull(source, "source"), WHITESPACE_PATTERN);
    }

    public Scanner(InputStream source) {
        this(new InputStreamReader(source), WHITESPACE_PATTERN);
    }

    public Scanner(InputStream source, String charsetName) {
        this(readerOf(Objects.requireNonNull(source, "source"), charset(charsetName)), WHITESPACE_PATTERN);
    }

    public Scanner(File source) throws FileNotFoundException {
        this(new InputStreamReader(new FileInputStream(source)), WHITESPACE_PATTERN);
    }

    public Scanner(File source, String charsetName) throws FileNotFoundException {
        this(readerOf(Objects.requireNonNull(source), charsetName), WHITESPACE_PATTERN);
    }

    public Scanner(Path source) throws IOException {
        this(Files.newInputStream(source));
    }

    public Scanner(Path source, String charsetName) throws IOException {
        this(readerOf(Objects.requireNonNull(source), charsetName), WHITESPACE_PATTERN);
    }

    public Scanner(String source) {
        this(new StringReader(source), WHITESPACE_PATTERN);
    }

    public Scanner(ReadableByteChannel source) {
        this(new InputStreamReader(Channels.newInputStream(Objects.requireNonNull(source, "source"))),
            WHITESPACE_PATTERN);
    }

    public Scanner(ReadableByteChannel source, String charsetName) {
        this(readerOf(Channels.newInputStream(Objects.requireNonNull(source, "source")), charset(charsetName)),
            WHITESPACE_PATTERN);
    }

    private static Charset charset(String charsetName) {
        Objects.requireNonNull(charsetName, "charsetName");
        try {
            return Charset.forName(charsetName);
        } catch (IllegalCharsetNameException e) {
            throw new IllegalArgumentException(e);
        } catch (UnsupportedCharsetException e) {
            throw new IllegalArgumentException(e);
        }
    }

    private static Reader readerOf(InputStream in, Charset cs) {
        try {
            return new InputStreamReader(in, cs.name());
        } catch (java.io.UnsupportedEncodingException e) {
            throw new IllegalArgumentException(e);
        }
    }

    private static Reader readerOf(File source, String charsetName) throws FileNotFoundException {
        // The charset is checked before the file is opened.
        Charset cs = charset(charsetName);
        return readerOf(new FileInputStream(source), cs);
    }

    private static Reader readerOf(Path source, String charsetName) throws IOException {
        Charset cs = charset(charsetName);
        return readerOf(Files.newInputStream(source), cs);
    }

    // ---- Settings ----

    public Pattern delimiter() {
        return delimPattern;
    }

    public Scanner useDelimiter(Pattern pattern) {
        delimPattern = pattern;
        return this;
    }

    public Scanner useDelimiter(String pattern) {
        delimPattern = cachedPattern(pattern);
        return this;
    }

    public Locale locale() {
        return locale;
    }

    public Scanner useLocale(Locale locale) {
        if (locale.equals(this.locale)) {
            return this;
        }
        this.locale = locale;
        DecimalFormat df = (DecimalFormat) NumberFormat.getNumberInstance(locale);
        DecimalFormatSymbols dfs = DecimalFormatSymbols.getInstance(locale);
        groupSeparator = "\\" + dfs.getGroupingSeparator();
        decimalSeparator = "\\" + dfs.getDecimalSeparator();
        nanString = "\\Q" + dfs.getNaN() + "\\E";
        infinityString = "\\Q" + dfs.getInfinity() + "\\E";
        positivePrefix = quoted(df.getPositivePrefix());
        negativePrefix = quoted(df.getNegativePrefix());
        positiveSuffix = quoted(df.getPositiveSuffix());
        negativeSuffix = quoted(df.getNegativeSuffix());
        integerPattern = null;
        floatPattern = null;
        return this;
    }

    private static String quoted(String affix) {
        return affix.isEmpty() ? affix : "\\Q" + affix + "\\E";
    }

    public int radix() {
        return defaultRadix;
    }

    public Scanner useRadix(int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            throw new IllegalArgumentException("radix:" + radix);
        }
        if (defaultRadix == radix) {
            return this;
        }
        defaultRadix = radix;
        integerPattern = null;
        return this;
    }

    private void setRadix(int radix) {
        if (radix > Character.MAX_RADIX) {
            throw new IllegalArgumentException("radix:" + radix);
        }
        if (this.radix != radix) {
            integerPattern = null;
            this.radix = radix;
        }
    }

    public Scanner reset() {
        delimPattern = WHITESPACE_PATTERN;
        useLocale(Locale.getDefault(Locale.Category.FORMAT));
        useRadix(10);
        clearCaches();
        return this;
    }

    public MatchResult match() {
        if (!matchValid) {
            throw new IllegalStateException("No match result available");
        }
        return matcher.toMatchResult();
    }

    public IOException ioException() {
        return lastException;
    }

    public void close() {
        if (closed) {
            return;
        }
        if (source instanceof Closeable) {
            try {
                ((Closeable) source).close();
            } catch (IOException e) {
                lastException = e;
            }
        }
        sourceClosed = true;
        source = null;
        closed = true;
    }

    public void remove() {
        throw new UnsupportedOperationException();
    }

    @Override
    public String toString() {
        return "java.util.Scanner[delimiters=" + delimPattern + "][position=" + position + "][match valid="
            + matchValid + "][need input=" + needInput + "][source closed=" + sourceClosed + "][skipped="
            + skipped + "][group separator=" + groupSeparator + "][decimal separator=" + decimalSeparator
            + "][positive prefix=" + positivePrefix + "][negative prefix=" + negativePrefix
            + "][positive suffix=" + positiveSuffix + "][negative suffix=" + negativeSuffix + "][NaN string="
            + nanString + "][infinity string=" + infinityString + "]";
    }

    // ---- The buffer ----

    private void ensureOpen() {
        if (closed) {
            throw new IllegalStateException("Scanner closed");
        }
    }

    private Pattern cachedPattern(String regex) {
        Pattern p = patternCache.get(regex);
        if (p == null) {
            p = Pattern.compile(regex);
            patternCache.put(regex, p);
        }
        return p;
    }

    private void readInput() {
        if (limit == buf.length) {
            makeSpace();
        }
        int n;
        try {
            if (source instanceof Reader) {
                n = ((Reader) source).read(buf, limit, buf.length - limit);
            } else {
                CharBuffer cb = CharBuffer.wrap(buf, limit, buf.length - limit);
                n = source.read(cb);
                if (n > 0 && cb.position() != limit + n) {
                    n = cb.position() - limit;
                }
            }
        } catch (IOException e) {
            lastException = e;
            n = -1;
        }
        if (n == -1) {
            sourceClosed = true;
            needInput = false;
        }
        if (n > 0) {
            limit += n;
            needInput = false;
        }
        matcher.reset(text);
    }

    /** Drops what is before the first position still needed, or doubles the buffer. */
    private void makeSpace() {
        clearCaches();
        int offset = savedPosition == -1 ? position : savedPosition;
        if (offset > 0) {
            System.arraycopy(buf, offset, buf, 0, limit - offset);
            limit -= offset;
            position -= offset;
            if (savedPosition != -1) {
                savedPosition -= offset;
            }
        } else {
            buf = Arrays.copyOf(buf, buf.length * 2);
        }
        matcher.reset(text);
    }

    private void clearCaches() {
        hasNextPattern = null;
        typeCache = null;
    }

    private String getCachedResult() {
        position = hasNextPosition;
        hasNextPattern = null;
        typeCache = null;
        return hasNextResult;
    }

    private void useTypeCache() {
        if (closed) {
            throw new IllegalStateException("Scanner closed");
        }
        position = hasNextPosition;
        hasNextPattern = null;
        typeCache = null;
    }

    private void cacheResult(Pattern pattern, String result) {
        hasNextResult = result;
        hasNextPosition = matcher.end();
        hasNextPattern = pattern;
    }

    private void saveState() {
        savedPosition = position;
    }

    private boolean revertState(boolean b) {
        position = savedPosition;
        savedPosition = -1;
        skipped = false;
        return b;
    }

    private void throwFor() {
        skipped = false;
        if (sourceClosed && position == limit) {
            throw new NoSuchElementException();
        }
        throw new InputMismatchException();
    }

    /** Whether a token starts after the delimiters at the position (which moves past them). */
    private boolean hasTokenInBuffer() {
        matchValid = false;
        matcher.usePattern(delimPattern);
        matcher.region(position, limit);
        if (matcher.lookingAt()) {
            position = matcher.end();
        }
        return position != limit;
    }

    /**
     * The next token if it is complete in the buffer and matches the pattern (null: any); null with
     * needInput set when more input may complete it, null without it when it does not match.
     */
    private String getCompleteTokenInBuffer(Pattern pattern) {
        matchValid = false;
        matcher.usePattern(delimPattern);
        if (!skipped) {
            matcher.region(position, limit);
            if (matcher.lookingAt()) {
                // Delimiters up to the end of the buffer may go on in the input.
                if (matcher.hitEnd() && !sourceClosed) {
                    needInput = true;
                    return null;
                }
                skipped = true;
                position = matcher.end();
            }
        }
        if (position == limit) {
            if (sourceClosed) {
                return null;
            }
            needInput = true;
            return null;
        }
        matcher.region(position, limit);
        boolean foundDelimiter = matcher.find();
        if (foundDelimiter && matcher.end() == position) {
            // A delimiter that matches nothing at the token's start: the one after it ends the token.
            foundDelimiter = matcher.find();
        }
        if (foundDelimiter) {
            if (matcher.requireEnd() && !sourceClosed) {
                needInput = true;
                return null;
            }
            int tokenEnd = matcher.start();
            matcher.usePattern(pattern == null ? FIND_ANY_PATTERN : pattern);
            matcher.region(position, tokenEnd);
            if (matcher.matches()) {
                String s = matcher.group();
                position = matcher.end();
                return s;
            }
            return null;
        }
        if (sourceClosed) {
            matcher.usePattern(pattern == null ? FIND_ANY_PATTERN : pattern);
            matcher.region(position, limit);
            if (matcher.matches()) {
                String s = matcher.group();
                position = matcher.end();
                return s;
            }
            return null;
        }
        needInput = true;
        return null;
    }

    private String findPatternInBuffer(Pattern pattern, int horizon) {
        matchValid = false;
        matcher.usePattern(pattern);
        int horizonLimit = -1;
        int searchLimit = limit;
        if (horizon > 0) {
            horizonLimit = position + horizon;
            if (horizonLimit < limit) {
                searchLimit = horizonLimit;
            }
        }
        matcher.region(position, searchLimit);
        if (matcher.find()) {
            if (matcher.hitEnd() && !sourceClosed) {
                if (searchLimit != horizonLimit) {
                    // The match may grow with more input.
                    needInput = true;
                    return null;
                }
                if (matcher.requireEnd()) {
                    needInput = true;
                    return null;
                }
            }
            position = matcher.end();
            return matcher.group();
        }
        if (sourceClosed) {
            return null;
        }
        if (horizon == 0 || searchLimit != horizonLimit) {
            needInput = true;
        }
        return null;
    }

    private String matchPatternInBuffer(Pattern pattern) {
        matchValid = false;
        matcher.usePattern(pattern);
        matcher.region(position, limit);
        if (matcher.lookingAt()) {
            if (matcher.hitEnd() && !sourceClosed) {
                needInput = true;
                return null;
            }
            position = matcher.end();
            return matcher.group();
        }
        if (sourceClosed) {
            return null;
        }
        needInput = true;
        return null;
    }

    // ---- Tokens ----

    public boolean hasNext() {
        ensureOpen();
        saveState();
        while (!sourceClosed) {
            if (hasTokenInBuffer()) {
                return revertState(true);
            }
            readInput();
        }
        return revertState(hasTokenInBuffer());
    }

    public String next() {
        ensureOpen();
        clearCaches();
        while (true) {
            String token = getCompleteTokenInBuffer(null);
            if (token != null) {
                matchValid = true;
                skipped = false;
                return token;
            }
            if (needInput) {
                readInput();
            } else {
                throwFor();
            }
        }
    }

    public boolean hasNext(String pattern) {
        return hasNext(cachedPattern(pattern));
    }

    public String next(String pattern) {
        return next(cachedPattern(pattern));
    }

    public boolean hasNext(Pattern pattern) {
        ensureOpen();
        if (pattern == null) {
            throw new NullPointerException();
        }
        hasNextPattern = null;
        saveState();
        while (true) {
            String token = getCompleteTokenInBuffer(pattern);
            if (token != null) {
                matchValid = true;
                cacheResult(pattern, token);
                return revertState(true);
            }
            if (needInput) {
                readInput();
            } else {
                return revertState(false);
            }
        }
    }

    public String next(Pattern pattern) {
        ensureOpen();
        if (pattern == null) {
            throw new NullPointerException();
        }
        if (hasNextPattern == pattern) {
            return getCachedResult();
        }
        clearCaches();
        while (true) {
            String token = getCompleteTokenInBuffer(pattern);
            if (token != null) {
                matchValid = true;
                skipped = false;
                return token;
            }
            if (needInput) {
                readInput();
            } else {
                throwFor();
            }
        }
    }

    public boolean hasNextLine() {
        saveState();
        String result = findWithinHorizon(LINE_PATTERN, 0);
        if (result != null) {
            String separator = matcher.group(1);
            if (separator != null) {
                result = result.substring(0, result.length() - separator.length());
            }
            cacheResult(LINE_PATTERN, result);
        }
        revertState(false);
        return result != null;
    }

    public String nextLine() {
        if (hasNextPattern == LINE_PATTERN) {
            return getCachedResult();
        }
        clearCaches();
        String result = findWithinHorizon(LINE_PATTERN, 0);
        if (result == null) {
            throw new NoSuchElementException("No line found");
        }
        String separator = matcher.group(1);
        if (separator != null) {
            result = result.substring(0, result.length() - separator.length());
        }
        return result;
    }

    public String findInLine(String pattern) {
        return findInLine(cachedPattern(pattern));
    }

    public String findInLine(Pattern pattern) {
        ensureOpen();
        if (pattern == null) {
            throw new NullPointerException();
        }
        clearCaches();
        // The horizon: up to the next line separator, or the end of input.
        int endPosition;
        saveState();
        while (true) {
            String token = findPatternInBuffer(SEPARATOR_PATTERN, 0);
            if (token != null) {
                endPosition = matcher.start();
                break;
            }
            if (needInput) {
                readInput();
            } else {
                endPosition = limit;
                break;
            }
        }
        revertState(false);
        int horizon = endPosition - position;
        if (horizon == 0) {
            return null;
        }
        return findWithinHorizon(pattern, horizon);
    }

    public String findWithinHorizon(String pattern, int horizon) {
        return findWithinHorizon(cachedPattern(pattern), horizon);
    }

    public String findWithinHorizon(Pattern pattern, int horizon) {
        ensureOpen();
        if (pattern == null) {
            throw new NullPointerException();
        }
        if (horizon < 0) {
            throw new IllegalArgumentException("horizon < 0");
        }
        clearCaches();
        while (true) {
            String token = findPatternInBuffer(pattern, horizon);
            if (token != null) {
                matchValid = true;
                return token;
            }
            if (needInput) {
                readInput();
            } else {
                return null;
            }
        }
    }

    public Scanner skip(Pattern pattern) {
        ensureOpen();
        if (pattern == null) {
            throw new NullPointerException();
        }
        clearCaches();
        while (true) {
            String token = matchPatternInBuffer(pattern);
            if (token != null) {
                matchValid = true;
                position = matcher.end();
                return this;
            }
            if (needInput) {
                readInput();
            } else {
                throw new NoSuchElementException();
            }
        }
    }

    public Scanner skip(String pattern) {
        return skip(cachedPattern(pattern));
    }

    // ---- Numbers and booleans ----

    private Pattern integerPattern() {
        if (integerPattern == null) {
            String radixDigits = DIGITS.substring(0, radix);
            String digit = "((?i)[" + radixDigits + "]|\\p{javaDigit})";
            String groupedNumeral = "(" + NON_ZERO_DIGIT + digit + "?" + digit + "?(" + groupSeparator + digit + digit
                + digit + ")+)";
            String numeral = "((" + digit + "++)|" + groupedNumeral + ")";
            String javaStyleInteger = "([-+]?(" + numeral + "))";
            String negativeInteger = negativePrefix + numeral + negativeSuffix;
            String positiveInteger = positivePrefix + numeral + positiveSuffix;
            integerPattern = cachedPattern("(" + javaStyleInteger + ")|(" + positiveInteger + ")|(" + negativeInteger
                + ")");
        }
        return integerPattern;
    }

    private void buildFloatPatterns() {
        String digit = "([0-9]|(\\p{javaDigit}))";
        String exponent = "([eE][+-]?" + digit + "+)?";
        String groupedNumeral = "(" + NON_ZERO_DIGIT + digit + "?" + digit + "?(" + groupSeparator + digit + digit
            + digit + ")+)";
        String numeral = "((" + digit + "++)|" + groupedNumeral + ")";
        String decimalNumeral = "(" + numeral + "|" + numeral + decimalSeparator + digit + "*+|" + decimalSeparator
            + digit + "++)";
        String nonNumber = "(NaN|" + nanString + "|Infinity|" + infinityString + ")";
        String positiveFloat = "(" + positivePrefix + decimalNumeral + positiveSuffix + exponent + ")";
        String negativeFloat = "(" + negativePrefix + decimalNumeral + negativeSuffix + exponent + ")";
        String decimal = "(([-+]?" + decimalNumeral + exponent + ")|" + positiveFloat + "|" + negativeFloat + ")";
        String hexFloat = "[-+]?0[xX][0-9a-fA-F]*\\.[0-9a-fA-F]+([pP][-+]?[0-9]+)?";
        String positiveNonNumber = "(" + positivePrefix + nonNumber + positiveSuffix + ")";
        String negativeNonNumber = "(" + negativePrefix + nonNumber + negativeSuffix + ")";
        String signedNonNumber = "(([-+]?" + nonNumber + ")|" + positiveNonNumber + "|" + negativeNonNumber + ")";
        floatPattern = Pattern.compile(decimal + "|" + hexFloat + "|" + signedNonNumber);
        decimalPattern = Pattern.compile(decimal);
    }

    private Pattern floatPattern() {
        if (floatPattern == null) {
            buildFloatPatterns();
        }
        return floatPattern;
    }

    private Pattern decimalPattern() {
        if (decimalPattern == null || floatPattern == null) {
            buildFloatPatterns();
        }
        return decimalPattern;
    }

    /**
     * An integer token without its group separators. (The locale's negative affixes are kept in
     * their quoted pattern form, which no token starts or ends with: a token in the locale's
     * negative form is left to the parser, as Java 8 does.)
     */
    private String processIntegerToken(String token) {
        return token.replaceAll(groupSeparator, "");
    }

    private String processFloatToken(String token) {
        String result = token.replaceAll(groupSeparator, "");
        if (!decimalSeparator.equals("\\.")) {
            result = result.replaceAll(decimalSeparator, ".");
        }
        if (NON_ASCII_DIGIT.matcher(result).find()) {
            StringBuilder ascii = new StringBuilder(result.length());
            for (int i = 0; i < result.length(); i++) {
                char c = result.charAt(i);
                int d = Character.isDigit(c) ? Character.digit(c, 10) : -1;
                if (d != -1) {
                    ascii.append(d);
                } else {
                    ascii.append(c);
                }
            }
            result = ascii.toString();
        }
        return result;
    }

    /** The kinds of integer, read through one routine. */
    private static final int BYTE = 0;
    private static final int SHORT = 1;
    private static final int INT = 2;
    private static final int LONG = 3;
    private static final int BIG = 4;

    private static boolean isKind(Object cached, int kind) {
        switch (kind) {
            case BYTE:
                return cached instanceof Byte;
            case SHORT:
                return cached instanceof Short;
            case INT:
                return cached instanceof Integer;
            case LONG:
                return cached instanceof Long;
            default:
                return cached instanceof BigInteger;
        }
    }

    private static Object parseInteger(String s, int radix, int kind) {
        switch (kind) {
            case BYTE:
                return Byte.parseByte(s, radix);
            case SHORT:
                return Short.parseShort(s, radix);
            case INT:
                return Integer.parseInt(s, radix);
            case LONG:
                return Long.parseLong(s, radix);
            default:
                return new BigInteger(s, radix);
        }
    }

    private boolean hasNextInteger(int radix, int kind) {
        setRadix(radix);
        boolean result = hasNext(integerPattern());
        if (result) {
            try {
                String s = matcher.group(SIMPLE_GROUP_INDEX) == null ? processIntegerToken(hasNextResult)
                    : hasNextResult;
                typeCache = parseInteger(s, radix, kind);
            } catch (NumberFormatException e) {
                result = false;
            }
        }
        return result;
    }

    private Object nextInteger(int radix, int kind) {
        if (typeCache != null && isKind(typeCache, kind) && this.radix == radix) {
            Object value = typeCache;
            useTypeCache();
            return value;
        }
        setRadix(radix);
        clearCaches();
        try {
            String s = next(integerPattern());
            if (matcher.group(SIMPLE_GROUP_INDEX) == null) {
                s = processIntegerToken(s);
            }
            return parseInteger(s, radix, kind);
        } catch (NumberFormatException e) {
            position = matcher.start();
            throw new InputMismatchException(e.getMessage());
        }
    }

    public boolean hasNextBoolean() {
        return hasNext(BOOLEAN_PATTERN);
    }

    public boolean nextBoolean() {
        clearCaches();
        return Boolean.parseBoolean(next(BOOLEAN_PATTERN));
    }

    public boolean hasNextByte() {
        return hasNextByte(defaultRadix);
    }

    public boolean hasNextByte(int radix) {
        return hasNextInteger(radix, BYTE);
    }

    public byte nextByte() {
        return nextByte(defaultRadix);
    }

    public byte nextByte(int radix) {
        return (Byte) nextInteger(radix, BYTE);
    }

    public boolean hasNextShort() {
        return hasNextShort(defaultRadix);
    }

    public boolean hasNextShort(int radix) {
        return hasNextInteger(radix, SHORT);
    }

    public short nextShort() {
        return nextShort(defaultRadix);
    }

    public short nextShort(int radix) {
        return (Short) nextInteger(radix, SHORT);
    }

    public boolean hasNextInt() {
        return hasNextInt(defaultRadix);
    }

    public boolean hasNextInt(int radix) {
        return hasNextInteger(radix, INT);
    }

    public int nextInt() {
        return nextInt(defaultRadix);
    }

    public int nextInt(int radix) {
        return (Integer) nextInteger(radix, INT);
    }

    public boolean hasNextLong() {
        return hasNextLong(defaultRadix);
    }

    public boolean hasNextLong(int radix) {
        return hasNextInteger(radix, LONG);
    }

    public long nextLong() {
        return nextLong(defaultRadix);
    }

    public long nextLong(int radix) {
        return (Long) nextInteger(radix, LONG);
    }

    public boolean hasNextBigInteger() {
        return hasNextBigInteger(defaultRadix);
    }

    public boolean hasNextBigInteger(int radix) {
        return hasNextInteger(radix, BIG);
    }

    public BigInteger nextBigInteger() {
        return nextBigInteger(defaultRadix);
    }

    public BigInteger nextBigInteger(int radix) {
        return (BigInteger) nextInteger(radix, BIG);
    }

    /** The kinds of floating-point number, read through one routine. */
    private static final int FLOAT = 0;
    private static final int DOUBLE = 1;
    private static final int DECIMAL = 2;

    private static boolean isFloatingKind(Object cached, int kind) {
        return kind == FLOAT ? cached instanceof Float : kind == DOUBLE ? cached instanceof Double
            : cached instanceof BigDecimal;
    }

    private static Object parseFloating(String s, int kind) {
        return kind == FLOAT ? (Object) Float.valueOf(Float.parseFloat(s))
            : kind == DOUBLE ? (Object) Double.valueOf(Double.parseDouble(s)) : new BigDecimal(s);
    }

    private boolean hasNextFloating(int kind) {
        setRadix(10);
        boolean result = hasNext(kind == DECIMAL ? decimalPattern() : floatPattern());
        if (result) {
            try {
                typeCache = parseFloating(processFloatToken(hasNextResult), kind);
            } catch (NumberFormatException e) {
                result = false;
            }
        }
        return result;
    }

    private Object nextFloating(int kind) {
        if (typeCache != null && isFloatingKind(typeCache, kind)) {
            Object value = typeCache;
            useTypeCache();
            return value;
        }
        setRadix(10);
        clearCaches();
        try {
            return parseFloating(processFloatToken(next(kind == DECIMAL ? decimalPattern() : floatPattern())), kind);
        } catch (NumberFormatException e) {
            position = matcher.start();
            throw new InputMismatchException(e.getMessage());
        }
    }

    public boolean hasNextFloat() {
        return hasNextFloating(FLOAT);
    }

    public float nextFloat() {
        return (Float) nextFloating(FLOAT);
    }

    public boolean hasNextDouble() {
        return hasNextFloating(DOUBLE);
    }

    public double nextDouble() {
        return (Double) nextFloating(DOUBLE);
    }

    public boolean hasNextBigDecimal() {
        return hasNextFloating(DECIMAL);
    }

    public BigDecimal nextBigDecimal() {
        return (BigDecimal) nextFloating(DECIMAL);
    }
}
