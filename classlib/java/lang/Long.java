package java.lang;

public final class Long extends Number implements Comparable<Long> {
    private static final long serialVersionUID = 4290774380558885855L;

    public static final long MIN_VALUE = 0x8000000000000000L;
    public static final long MAX_VALUE = 0x7fffffffffffffffL;
    public static final int SIZE = 64;
    public static final int BYTES = 8;
    @SuppressWarnings("unchecked")
    public static final Class<Long> TYPE = (Class<Long>) Class.getPrimitiveClass('J');

    static final char[] digits = {
        '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h',
        'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'
    };

    private final long value;

    // Boxes of -128 to 127, made once: valueOf returns the same object for each of these values.
    private static final Long[] cache = new Long[256];

    static {
        for (int i = 0; i < cache.length; i++) {
            cache[i] = new Long((long) (i - 128));
        }
    }

    public Long(long value) {
        this.value = value;
    }

    public Long(String s) throws NumberFormatException {
        this.value = parseLong(s, 10);
    }

    public static Long valueOf(long v) {
        if (v >= -128 && v <= 127) {
            return cache[(int) v + 128];
        }
        return new Long(v);
    }

    public static String toString(long i, int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            radix = 10;
        }
        char[] buf = new char[65];
        int p = buf.length;
        boolean negative = i < 0;
        // Work with the negative value so that MIN_VALUE needs no special case.
        long n = negative ? i : -i;
        do {
            buf[--p] = digits[(int) -(n % radix)];
            n /= radix;
        } while (n != 0);
        if (negative) {
            buf[--p] = '-';
        }
        return String.copyOf(buf, p, buf.length - p);
    }

    public static String toString(long i) {
        int size = stringSize(i);
        char[] buf = new char[size];
        getChars(i, size, buf);
        return String.adopt(buf, size);
    }

    /** The number of characters of i in decimal, its sign included. */
    static int stringSize(long i) {
        long v = i < 0 ? i : -i;   // negative, so that MIN_VALUE needs no special case
        int size = i < 0 ? 2 : 1;
        for (long bound = -10; size < (i < 0 ? 20 : 19) && v <= bound; bound *= 10) {
            size++;
        }
        return size;
    }

    /** Writes i in decimal into buf, its last character at end - 1 (stringSize(i) characters). */
    static void getChars(long i, int end, char[] buf) {
        long v = i < 0 ? i : -i;
        int p = end;
        while (v <= Integer.MIN_VALUE) {
            long q = v / 10;
            buf[--p] = (char) ('0' + (int) (q * 10 - v));
            v = q;
        }
        int w = (int) v;   // the remaining digits in int arithmetic
        do {
            int q = w / 10;
            buf[--p] = (char) ('0' + (q * 10 - w));
            w = q;
        } while (w != 0);
        if (i < 0) {
            buf[--p] = '-';
        }
    }

    private static String toUnsignedPowerOfTwo(long i, int shift) {
        char[] buf = new char[64];
        int p = buf.length;
        long mask = (1 << shift) - 1;
        do {
            buf[--p] = digits[(int) (i & mask)];
            i >>>= shift;
        } while (i != 0);
        return String.copyOf(buf, p, buf.length - p);
    }

    public static String toHexString(long i) {
        return toUnsignedPowerOfTwo(i, 4);
    }

    public static String toOctalString(long i) {
        return toUnsignedPowerOfTwo(i, 3);
    }

    public static String toBinaryString(long i) {
        return toUnsignedPowerOfTwo(i, 1);
    }

    public static long parseLong(String s, int radix) throws NumberFormatException {
        if (s == null) {
            throw new NumberFormatException("null");
        }
        if (radix < Character.MIN_RADIX) {
            throw new NumberFormatException("radix " + radix + " less than Character.MIN_RADIX");
        }
        if (radix > Character.MAX_RADIX) {
            throw new NumberFormatException("radix " + radix + " greater than Character.MAX_RADIX");
        }
        int len = s.length();
        if (len == 0) {
            throw NumberFormatException.forInputString(s);
        }
        int i = 0;
        boolean negative = false;
        long limit = -MAX_VALUE;
        char first = s.charAt(0);
        if (first == '-' || first == '+') {
            negative = first == '-';
            if (negative) {
                limit = MIN_VALUE;
            }
            i = 1;
            if (len == 1) {
                throw NumberFormatException.forInputString(s);
            }
        }
        long multmin = limit / radix;
        long result = 0;
        // Accumulate negatively, which reaches MIN_VALUE without overflow.
        for (; i < len; i++) {
            int d = Character.digit(s.charAt(i), radix);
            if (d < 0 || result < multmin) {
                throw NumberFormatException.forInputString(s);
            }
            result *= radix;
            if (result < limit + d) {
                throw NumberFormatException.forInputString(s);
            }
            result -= d;
        }
        return negative ? result : -result;
    }

    public static long parseLong(String s) throws NumberFormatException {
        return parseLong(s, 10);
    }

    public static Long valueOf(String s, int radix) throws NumberFormatException {
        return valueOf(parseLong(s, radix));
    }

    public static Long valueOf(String s) throws NumberFormatException {
        return valueOf(parseLong(s, 10));
    }

    public static Long decode(String nm) throws NumberFormatException {
        if (nm.length() == 0) {
            throw new NumberFormatException("Zero length string");
        }
        int index = 0;
        boolean negative = false;
        char first = nm.charAt(0);
        if (first == '-' || first == '+') {
            negative = first == '-';
            index++;
        }
        int radix = 10;
        if (nm.startsWith("0x", index) || nm.startsWith("0X", index)) {
            index += 2;
            radix = 16;
        } else if (nm.startsWith("#", index)) {
            index++;
            radix = 16;
        } else if (nm.startsWith("0", index) && nm.length() > 1 + index) {
            index++;
            radix = 8;
        }
        if (nm.startsWith("-", index) || nm.startsWith("+", index)) {
            throw new NumberFormatException("Sign character in wrong position");
        }
        String digitsText = nm.substring(index);
        return valueOf(parseLong(negative ? "-" + digitsText : digitsText, radix));
    }

    public byte byteValue() {
        return (byte) value;
    }

    public short shortValue() {
        return (short) value;
    }

    public int intValue() {
        return (int) value;
    }

    public long longValue() {
        return value;
    }

    public float floatValue() {
        return value;
    }

    public double doubleValue() {
        return value;
    }

    public String toString() {
        return toString(value);
    }

    public int hashCode() {
        return (int) (value ^ (value >>> 32));
    }

    public static int hashCode(long v) {
        return (int) (v ^ (v >>> 32));
    }

    public boolean equals(Object obj) {
        return obj instanceof Long && value == ((Long) obj).value;
    }

    public int compareTo(Long other) {
        return compare(value, other.value);
    }

    public static int compare(long x, long y) {
        return (x < y) ? -1 : ((x == y) ? 0 : 1);
    }

    public static int compareUnsigned(long x, long y) {
        return compare(x + MIN_VALUE, y + MIN_VALUE);
    }

    public static long sum(long a, long b) {
        return a + b;
    }

    public static long max(long a, long b) {
        return Math.max(a, b);
    }

    public static long min(long a, long b) {
        return Math.min(a, b);
    }

    public static int bitCount(long i) {
        int n = 0;
        while (i != 0) {
            i &= i - 1;
            n++;
        }
        return n;
    }

    public static int numberOfLeadingZeros(long i) {
        if (i == 0) {
            return 64;
        }
        int n = 0;
        while (i > 0) {
            i <<= 1;
            n++;
        }
        return n;
    }

    public static int numberOfTrailingZeros(long i) {
        if (i == 0) {
            return 64;
        }
        int n = 0;
        while ((i & 1) == 0) {
            i >>>= 1;
            n++;
        }
        return n;
    }

    public static long highestOneBit(long i) {
        return i == 0 ? 0 : (MIN_VALUE >>> numberOfLeadingZeros(i));
    }

    public static long lowestOneBit(long i) {
        return i & -i;
    }

    public static long rotateLeft(long i, int distance) {
        return (i << distance) | (i >>> -distance);
    }

    public static long rotateRight(long i, int distance) {
        return (i >>> distance) | (i << -distance);
    }

    public static long reverse(long i) {
        long r = 0;
        for (int k = 0; k < 64; k++) {
            r = (r << 1) | (i & 1);
            i >>>= 1;
        }
        return r;
    }

    public static long reverseBytes(long i) {
        long r = 0;
        for (int k = 0; k < 8; k++) {
            r = (r << 8) | (i & 0xFF);
            i >>>= 8;
        }
        return r;
    }

    public static int signum(long i) {
        return (int) ((i >> 63) | (-i >>> 63));
    }

    public static String toUnsignedString(long i) {
        if (i >= 0) {
            return toString(i);
        }
        long quot = (i >>> 1) / 5;
        long rem = i - quot * 10;
        return toString(quot) + rem;
    }

    public static String toUnsignedString(long i, int radix) {
        if (i >= 0) {
            return toString(i, radix);
        }
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            radix = 10;
        }
        long quot = divideUnsigned(i, radix);
        int digit = (int) (i - quot * radix);
        return toString(quot, radix) + Character.forDigit(digit, radix);
    }

    /** Parses s as an unsigned value up to 2^64 - 1 ("+" allowed, "-" refused). */
    public static long parseUnsignedLong(String s, int radix) throws NumberFormatException {
        if (s == null) {
            throw new NumberFormatException("null");
        }
        int len = s.length();
        if (len == 0) {
            throw NumberFormatException.forInputString(s);
        }
        if (s.charAt(0) == '-') {
            throw new NumberFormatException("Illegal leading minus sign on unsigned string " + s + ".");
        }
        if (len <= 12) {
            return parseLong(s, radix);  // at most 12 digits of base 36 fit a signed long
        }
        // All but the last digit fit a signed long; the last is added with an unsigned overflow check.
        long first = parseLong(s.substring(0, len - 1), radix);
        int last = Character.digit(s.charAt(len - 1), radix);
        if (last < 0) {
            throw new NumberFormatException("Bad digit at end of " + s);
        }
        if (compareUnsigned(first, divideUnsigned(-1L - last, radix)) > 0) {
            throw new NumberFormatException("String value " + s + " exceeds range of unsigned long.");
        }
        return first * radix + last;
    }

    public static long parseUnsignedLong(String s) throws NumberFormatException {
        return parseUnsignedLong(s, 10);
    }

    public static long divideUnsigned(long dividend, long divisor) {
        if (divisor < 0) {
            return compareUnsigned(dividend, divisor) < 0 ? 0 : 1;
        }
        if (dividend >= 0) {
            return dividend / divisor;
        }
        long quotient = ((dividend >>> 1) / divisor) << 1;
        long rem = dividend - quotient * divisor;
        return quotient + (compareUnsigned(rem, divisor) >= 0 ? 1 : 0);
    }

    public static long remainderUnsigned(long dividend, long divisor) {
        return dividend - divideUnsigned(dividend, divisor) * divisor;
    }

    public static Long getLong(String nm) {
        return getLong(nm, null);
    }

    public static Long getLong(String nm, long val) {
        Long result = getLong(nm, null);
        return result == null ? valueOf(val) : result;
    }

    public static Long getLong(String nm, Long val) {
        String v = nm == null || nm.length() == 0 ? null : System.getProperty(nm);
        if (v != null) {
            try {
                return decode(v);
            } catch (NumberFormatException e) {
                return val;
            }
        }
        return val;
    }
}
