package java.lang;

public final class Integer extends Number implements Comparable<Integer> {
    private static final long serialVersionUID = 1360826667806852920L;

    public static final int MIN_VALUE = 0x80000000;
    public static final int MAX_VALUE = 0x7fffffff;
    public static final int SIZE = 32;
    public static final int BYTES = 4;
    @SuppressWarnings("unchecked")
    public static final Class<Integer> TYPE = (Class<Integer>) Class.getPrimitiveClass('I');

    static final char[] digits = {
        '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h',
        'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'
    };

    private final int value;

    // Boxes of -128 to 127, made once: valueOf returns the same object for each of these values.
    private static final Integer[] cache = new Integer[256];

    static {
        for (int i = 0; i < cache.length; i++) {
            cache[i] = new Integer((int) (i - 128));
        }
    }

    public Integer(int value) {
        this.value = value;
    }

    public Integer(String s) throws NumberFormatException {
        this.value = parseInt(s, 10);
    }

    public static Integer valueOf(int v) {
        if (v >= -128 && v <= 127) {
            return cache[(int) v + 128];
        }
        return new Integer(v);
    }

    public static String toString(int i, int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            radix = 10;
        }
        char[] buf = new char[33];
        int p = buf.length;
        boolean negative = i < 0;
        // Work with the negative value so that MIN_VALUE needs no special case.
        int n = negative ? i : -i;
        do {
            buf[--p] = digits[(int) -(n % radix)];
            n /= radix;
        } while (n != 0);
        if (negative) {
            buf[--p] = '-';
        }
        return String.copyOf(buf, p, buf.length - p);
    }

    public static String toString(int i) {
        int size = stringSize(i);
        char[] buf = new char[size];
        getChars(i, size, buf);
        return String.adopt(buf, size);
    }

    /** The number of characters of i in decimal, its sign included. */
    static int stringSize(int i) {
        int v = i < 0 ? i : -i;   // negative, so that MIN_VALUE needs no special case
        int size = i < 0 ? 2 : 1;
        for (int bound = -10; size < (i < 0 ? 11 : 10) && v <= bound; bound *= 10) {
            size++;
        }
        return size;
    }

    /** Writes i in decimal into buf, its last character at end - 1 (stringSize(i) characters). */
    static void getChars(int i, int end, char[] buf) {
        int v = i < 0 ? i : -i;
        int p = end;
        do {
            int q = v / 10;
            buf[--p] = (char) ('0' + (q * 10 - v));
            v = q;
        } while (v != 0);
        if (i < 0) {
            buf[--p] = '-';
        }
    }

    private static String toUnsignedPowerOfTwo(int i, int shift) {
        char[] buf = new char[32];
        int p = buf.length;
        int mask = (1 << shift) - 1;
        do {
            buf[--p] = digits[(int) (i & mask)];
            i >>>= shift;
        } while (i != 0);
        return String.copyOf(buf, p, buf.length - p);
    }

    public static String toHexString(int i) {
        return toUnsignedPowerOfTwo(i, 4);
    }

    public static String toOctalString(int i) {
        return toUnsignedPowerOfTwo(i, 3);
    }

    public static String toBinaryString(int i) {
        return toUnsignedPowerOfTwo(i, 1);
    }

    public static int parseInt(String s, int radix) throws NumberFormatException {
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
        int limit = -MAX_VALUE;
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
        int multmin = limit / radix;
        int result = 0;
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

    public static int parseInt(String s) throws NumberFormatException {
        return parseInt(s, 10);
    }

    public static Integer valueOf(String s, int radix) throws NumberFormatException {
        return valueOf(parseInt(s, radix));
    }

    public static Integer valueOf(String s) throws NumberFormatException {
        return valueOf(parseInt(s, 10));
    }

    public static Integer decode(String nm) throws NumberFormatException {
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
        return valueOf(parseInt(negative ? "-" + digitsText : digitsText, radix));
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
        return value;
    }

    public static int hashCode(int v) {
        return v;
    }

    public boolean equals(Object obj) {
        return obj instanceof Integer && value == ((Integer) obj).value;
    }

    public int compareTo(Integer other) {
        return compare(value, other.value);
    }

    public static int compare(int x, int y) {
        return (x < y) ? -1 : ((x == y) ? 0 : 1);
    }

    public static int compareUnsigned(int x, int y) {
        return compare(x + MIN_VALUE, y + MIN_VALUE);
    }

    public static int sum(int a, int b) {
        return a + b;
    }

    public static int max(int a, int b) {
        return Math.max(a, b);
    }

    public static int min(int a, int b) {
        return Math.min(a, b);
    }

    public static int bitCount(int i) {
        int n = 0;
        while (i != 0) {
            i &= i - 1;
            n++;
        }
        return n;
    }

    public static int numberOfLeadingZeros(int i) {
        if (i == 0) {
            return 32;
        }
        int n = 0;
        while (i > 0) {
            i <<= 1;
            n++;
        }
        return n;
    }

    public static int numberOfTrailingZeros(int i) {
        if (i == 0) {
            return 32;
        }
        int n = 0;
        while ((i & 1) == 0) {
            i >>>= 1;
            n++;
        }
        return n;
    }

    public static int highestOneBit(int i) {
        return i == 0 ? 0 : (MIN_VALUE >>> numberOfLeadingZeros(i));
    }

    public static int lowestOneBit(int i) {
        return i & -i;
    }

    public static int rotateLeft(int i, int distance) {
        return (i << distance) | (i >>> -distance);
    }

    public static int rotateRight(int i, int distance) {
        return (i >>> distance) | (i << -distance);
    }

    public static int reverse(int i) {
        int r = 0;
        for (int k = 0; k < 32; k++) {
            r = (r << 1) | (i & 1);
            i >>>= 1;
        }
        return r;
    }

    public static int reverseBytes(int i) {
        int r = 0;
        for (int k = 0; k < 4; k++) {
            r = (r << 8) | (i & 0xFF);
            i >>>= 8;
        }
        return r;
    }

    public static int signum(int i) {
        return (int) ((i >> 31) | (-i >>> 31));
    }

    public static long toUnsignedLong(int x) {
        return x & 0xFFFFFFFFL;
    }

    public static String toUnsignedString(int i) {
        return Long.toString(i & 0xFFFFFFFFL);
    }

    public static String toUnsignedString(int i, int radix) {
        return Long.toString(i & 0xFFFFFFFFL, radix);
    }

    /** Parses s as an unsigned value up to 2^32 - 1 ("+" allowed, "-" refused). */
    public static int parseUnsignedInt(String s, int radix) throws NumberFormatException {
        if (s == null) {
            throw new NumberFormatException("null");
        }
        if (s.length() == 0) {
            throw NumberFormatException.forInputString(s);
        }
        if (s.charAt(0) == '-') {
            throw new NumberFormatException("Illegal leading minus sign on unsigned string " + s + ".");
        }
        long value = Long.parseLong(s, radix);
        if ((value >>> 32) != 0) {
            throw new NumberFormatException("String value " + s + " exceeds range of unsigned int.");
        }
        return (int) value;
    }

    public static int parseUnsignedInt(String s) throws NumberFormatException {
        return parseUnsignedInt(s, 10);
    }

    public static int divideUnsigned(int dividend, int divisor) {
        return (int) ((dividend & 0xFFFFFFFFL) / (divisor & 0xFFFFFFFFL));
    }

    public static int remainderUnsigned(int dividend, int divisor) {
        return (int) ((dividend & 0xFFFFFFFFL) % (divisor & 0xFFFFFFFFL));
    }

    public static Integer getInteger(String nm) {
        return getInteger(nm, null);
    }

    public static Integer getInteger(String nm, int val) {
        Integer result = getInteger(nm, null);
        return result == null ? valueOf(val) : result;
    }

    public static Integer getInteger(String nm, Integer val) {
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
