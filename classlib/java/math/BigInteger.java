package java.math;

import java.util.Random;

/**
 * Immutable integers of any size.
 *
 * A value is a sign (-1, 0, 1) and a magnitude: an int array of 32-bit digits, least significant
 * first, with no zero digit at the top (zero has an empty magnitude). Multiplication is schoolbook
 * below KARATSUBA_THRESHOLD digits and Karatsuba above; division is Knuth's algorithm D. Bit
 * operations act on the two's complement form.
 */
public class BigInteger extends Number implements Comparable<BigInteger> {
    private static final long serialVersionUID = -8287574255936472291L;

    /**
     * The serialized fields: the sign and the magnitude's bytes (big-endian, no leading zero), and
     * four fields kept for older readers, written as -1 and -2.
     */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("signum", Integer.TYPE),
        new java.io.ObjectStreamField("magnitude", byte[].class),
        new java.io.ObjectStreamField("bitCount", Integer.TYPE),
        new java.io.ObjectStreamField("bitLength", Integer.TYPE),
        new java.io.ObjectStreamField("firstNonzeroByteNum", Integer.TYPE),
        new java.io.ObjectStreamField("lowestSetBit", Integer.TYPE),
    };

    static final long MASK = 0xFFFFFFFFL;
    private static final int KARATSUBA_THRESHOLD = 48;
    private static final int[] EMPTY = new int[0];

    final int signum;
    final int[] mag;

    private static final BigInteger[] SMALL = new BigInteger[17];

    public static final BigInteger ZERO = new BigInteger(0, EMPTY);
    public static final BigInteger ONE = valueOf(1);
    public static final BigInteger TEN = valueOf(10);

    /** Takes mag as it is (least significant first); strips zero digits at the top. */
    BigInteger(int signum, int[] mag) {
        int len = mag.length;
        while (len > 0 && mag[len - 1] == 0) {
            len--;
        }
        if (len != mag.length) {
            int[] m = new int[len];
            System.arraycopy(mag, 0, m, 0, len);
            mag = m;
        }
        this.signum = len == 0 ? 0 : signum;
        this.mag = mag;
    }

    /** Two's complement, big-endian. */
    public BigInteger(byte[] val) {
        if (val.length == 0) {
            throw new NumberFormatException("Zero length BigInteger");
        }
        int[] words = wordsOf(val, 0, val.length, val[0] < 0);
        BigInteger v = fromTwos(words);
        this.signum = v.signum;
        this.mag = v.mag;
    }

    public BigInteger(int signum, byte[] magnitude) {
        if (signum < -1 || signum > 1) {
            throw new NumberFormatException("Invalid signum value");
        }
        int[] m = stripped(wordsOf(magnitude, 0, magnitude.length, false));
        if (signum == 0 && m.length != 0) {
            throw new NumberFormatException("signum-magnitude mismatch");
        }
        this.signum = m.length == 0 ? 0 : signum;
        this.mag = m;
    }

    public BigInteger(String val) {
        this(val, 10);
    }

    // Decimal digits per int-sized group when parsing, by radix.
    private static final int[] DIGITS_PER_INT = {0, 0, 30, 19, 15, 13, 11, 11, 10, 9, 9, 8, 8, 8, 8, 7, 7, 7, 7,
                                                 7, 7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 5};

    public BigInteger(String val, int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            throw new NumberFormatException("Radix out of range");
        }
        int len = val.length();
        if (len == 0) {
            throw new NumberFormatException("Zero length BigInteger");
        }
        int sign = 1;
        int cursor = 0;
        int minus = val.lastIndexOf('-');
        int plus = val.lastIndexOf('+');
        if (minus >= 0) {
            if (minus != 0 || plus >= 0) {
                throw new NumberFormatException("Illegal embedded sign character");
            }
            sign = -1;
            cursor = 1;
        } else if (plus >= 0) {
            if (plus != 0) {
                throw new NumberFormatException("Illegal embedded sign character");
            }
            cursor = 1;
        }
        if (cursor == len) {
            throw new NumberFormatException("Zero length BigInteger");
        }
        while (cursor < len && Character.digit(val.charAt(cursor), radix) == 0) {
            cursor++;
        }
        if (cursor == len) {
            this.signum = 0;
            this.mag = EMPTY;
            return;
        }
        // The digits go in groups that each fit an int: the first group takes the remainder.
        int per = DIGITS_PER_INT[radix];
        int groupRadix = 1;
        for (int i = 0; i < per; i++) {
            groupRadix *= radix;
        }
        int numDigits = len - cursor;
        int firstLen = numDigits % per;
        if (firstLen == 0) {
            firstLen = per;
        }
        int[] m = new int[(int) (((long) numDigits * bitsPerDigit(radix)) / 32) + 2];
        int used = 0;
        int end = cursor + firstLen;
        while (cursor < len) {
            String group = val.substring(cursor, end);
            int g = Integer.parseInt(group, radix);
            if (g < 0) {
                throw new NumberFormatException("Illegal digit");
            }
            used = mulAddInPlace(m, used, groupRadix, g);
            cursor = end;
            end = cursor + per;
        }
        this.signum = sign;
        this.mag = stripped(m);
    }

    private static int pow(int base, int e) {
        int r = 1;
        for (int i = 0; i < e; i++) {
            r *= base;
        }
        return r;
    }

    private static double bitsPerDigit(int radix) {
        return Math.log(radix) / Math.log(2) + 1e-9;
    }

    /** m[0..used) = m * mul + add; returns the new used length. */
    private static int mulAddInPlace(int[] m, int used, int mul, int add) {
        long carry = add & MASK;
        long f = mul & MASK;
        for (int i = 0; i < used; i++) {
            long p = (m[i] & MASK) * f + carry;
            m[i] = (int) p;
            carry = p >>> 32;
        }
        if (carry != 0) {
            m[used++] = (int) carry;
        }
        return used;
    }

    public BigInteger(int numBits, Random rnd) {
        if (numBits < 0) {
            throw new IllegalArgumentException("numBits must be non-negative");
        }
        int[] m = randomBits(numBits, rnd);
        this.mag = m;
        this.signum = m.length == 0 ? 0 : 1;
    }

    public BigInteger(int bitLength, int certainty, Random rnd) {
        if (bitLength < 2) {
            throw new ArithmeticException("bitLength < 2");
        }
        BigInteger p = randomPrime(bitLength, certainty, rnd);
        this.signum = p.signum;
        this.mag = p.mag;
    }

    /** numBits random bits: the random bytes taken big-endian, the excess top bits cleared. */
    private static int[] randomBits(int numBits, Random rnd) {
        int numBytes = (int) (((long) numBits + 7) / 8);
        byte[] bytes = new byte[numBytes];
        if (numBytes > 0) {
            rnd.nextBytes(bytes);
            int excess = 8 * numBytes - numBits;
            bytes[0] &= (1 << (8 - excess)) - 1;
        }
        return stripped(wordsOf(bytes, 0, numBytes, false));
    }

    /** Digits (least significant first) of big-endian bytes, sign-extended when negative. */
    private static int[] wordsOf(byte[] b, int off, int len, boolean negative) {
        int[] w = new int[(len + 3) / 4];
        for (int i = 0; i < len; i++) {
            int byteIndex = len - 1 - i;             // from the least significant byte
            w[i / 4] |= (b[off + byteIndex] & 0xFF) << (8 * (i % 4));
        }
        if (negative && len % 4 != 0) {
            w[w.length - 1] |= -1 << (8 * (len % 4));
        }
        return w;
    }

    private static int[] stripped(int[] m) {
        int len = m.length;
        while (len > 0 && m[len - 1] == 0) {
            len--;
        }
        if (len == m.length) {
            return m;
        }
        int[] r = new int[len];
        System.arraycopy(m, 0, r, 0, len);
        return r;
    }

    public static BigInteger valueOf(long val) {
        if (val >= 0 && val < SMALL.length && SMALL[(int) val] != null) {
            return SMALL[(int) val];
        }
        if (val == 0) {
            return ZERO;
        }
        int sign = val < 0 ? -1 : 1;
        long abs = val < 0 ? -val : val;        // Long.MIN_VALUE stays, read unsigned below
        int[] m = (abs >>> 32) == 0 ? new int[] {(int) abs} : new int[] {(int) abs, (int) (abs >>> 32)};
        BigInteger b = new BigInteger(sign, m);
        if (val > 0 && val < SMALL.length) {
            SMALL[(int) val] = b;
        }
        return b;
    }

    // =============================================================================================
    // Magnitude arithmetic (least significant digit first)

    static int compareMag(int[] a, int[] b) {
        if (a.length != b.length) {
            return a.length < b.length ? -1 : 1;
        }
        for (int i = a.length - 1; i >= 0; i--) {
            if (a[i] != b[i]) {
                return (a[i] & MASK) < (b[i] & MASK) ? -1 : 1;
            }
        }
        return 0;
    }

    static int[] addMag(int[] a, int[] b) {
        if (a.length < b.length) {
            int[] t = a;
            a = b;
            b = t;
        }
        // A carry out of the top digit is only possible when the top digits sum to 2^32 - 1 or more.
        int top = a.length - 1;
        long topSum = (a[top] & MASK) + (top < b.length ? b[top] & MASK : 0) + 1;
        int[] r = new int[topSum > MASK ? a.length + 1 : a.length];
        long carry = 0;
        int i = 0;
        for (; i < b.length; i++) {
            long s = (a[i] & MASK) + (b[i] & MASK) + carry;
            r[i] = (int) s;
            carry = s >>> 32;
        }
        for (; i < a.length; i++) {
            long s = (a[i] & MASK) + carry;
            r[i] = (int) s;
            carry = s >>> 32;
        }
        if (i < r.length) {
            r[i] = (int) carry;
        }
        return r;
    }

    /** a - b for a >= b. */
    static int[] subMag(int[] a, int[] b) {
        int[] r = new int[a.length];
        long borrow = 0;
        int i = 0;
        for (; i < b.length; i++) {
            long d = (a[i] & MASK) - (b[i] & MASK) + borrow;
            r[i] = (int) d;
            borrow = d >> 32;
        }
        for (; i < a.length; i++) {
            long d = (a[i] & MASK) + borrow;
            r[i] = (int) d;
            borrow = d >> 32;
        }
        return r;
    }

    static int[] mulMag(int[] a, int[] b) {
        if (a.length == 0 || b.length == 0) {
            return EMPTY;
        }
        if (a.length < KARATSUBA_THRESHOLD || b.length < KARATSUBA_THRESHOLD) {
            return schoolbook(a, a.length, b, b.length);
        }
        return karatsuba(a, b);
    }

    private static int[] schoolbook(int[] a, int alen, int[] b, int blen) {
        if (alen > blen) {
            // the longer operand in the inner loop
            int[] t = a;
            a = b;
            b = t;
            int tl = alen;
            alen = blen;
            blen = tl;
        }
        // The product has at most bitLength(a) + bitLength(b) bits: its top digit is often known to be 0.
        int bits = bitLengthOf(a, alen) + bitLengthOf(b, blen);
        int[] r = new int[Math.min(alen + blen, (bits + 31) >>> 5)];
        if (alen == 1) {
            long w = a[0] & MASK;
            long carry = 0;
            for (int j = 0; j < blen; j++) {
                long p = w * (b[j] & MASK) + carry;
                r[j] = (int) p;
                carry = p >>> 32;
            }
            if (blen < r.length) {
                r[blen] = (int) carry;
            }
            return r;
        }
        for (int i = 0; i < alen; i++) {
            long ai = a[i] & MASK;
            if (ai == 0) {
                continue;
            }
            long carry = 0;
            for (int j = 0; j < blen; j++) {
                long p = ai * (b[j] & MASK) + (r[i + j] & MASK) + carry;
                r[i + j] = (int) p;
                carry = p >>> 32;
            }
            if (i + blen < r.length) {
                r[i + blen] = (int) carry;
            }
        }
        return r;
    }

    /** a*b by splitting both at half the longer length: three products instead of four. */
    private static int[] karatsuba(int[] a, int[] b) {
        int half = (Math.max(a.length, b.length) + 1) / 2;
        int[] a0 = stripped(low(a, half));
        int[] a1 = high(a, half);
        int[] b0 = stripped(low(b, half));
        int[] b1 = high(b, half);
        int[] z0 = mulMag(a0, b0);
        int[] z2 = mulMag(a1, b1);
        int[] z1 = stripped(mulMag(stripped(addMag(a0, a1)), stripped(addMag(b0, b1))));
        z1 = subMag(subMag(z1, stripped(z0)), stripped(z2));
        int[] r = new int[a.length + b.length + 1];
        addInto(r, z0, 0);
        addInto(r, stripped(z1), half);
        addInto(r, z2, 2 * half);
        return r;
    }

    private static int[] low(int[] a, int n) {
        int[] r = new int[Math.min(n, a.length)];
        System.arraycopy(a, 0, r, 0, r.length);
        return r;
    }

    private static int[] high(int[] a, int n) {
        if (a.length <= n) {
            return EMPTY;
        }
        int[] r = new int[a.length - n];
        System.arraycopy(a, n, r, 0, r.length);
        return r;
    }

    /** r += x << (32 * shift); r is long enough. */
    private static void addInto(int[] r, int[] x, int shift) {
        long carry = 0;
        int i = 0;
        for (; i < x.length; i++) {
            long s = (r[i + shift] & MASK) + (x[i] & MASK) + carry;
            r[i + shift] = (int) s;
            carry = s >>> 32;
        }
        for (int k = i + shift; carry != 0 && k < r.length; k++) {
            long s = (r[k] & MASK) + carry;
            r[k] = (int) s;
            carry = s >>> 32;
        }
    }

    /** The unsigned quotient of n by d (d below 2^32). */
    private static long divideUnsigned(long n, long d) {
        if (n >= 0) {
            return n / d;
        }
        long q = ((n >>> 1) / d) << 1;
        long r = n - q * d;
        while (r < 0 || r >= d) {
            q++;
            r -= d;
        }
        return q;
    }

    /** Divides a by one digit d: the quotient, and the remainder in rem[0]. */
    static int[] divideByDigit(int[] a, int d, long[] rem) {
        long dl = d & MASK;
        int[] q = new int[a.length];
        long r = 0;
        for (int i = a.length - 1; i >= 0; i--) {
            long n = (r << 32) | (a[i] & MASK);
            long qd = divideUnsigned(n, dl);
            q[i] = (int) qd;
            r = n - qd * dl;
        }
        rem[0] = r;
        return q;
    }

    /** Knuth's algorithm D: a / b for b of two digits or more; the remainder goes to rem[0]. */
    static int[] divideMag(int[] a, int[] b, int[][] rem) {
        int n = b.length;
        int m = a.length - n;
        int s = Integer.numberOfLeadingZeros(b[n - 1]);
        int[] v = shiftLeftBits(b, s, n);
        int[] u = shiftLeftBits(a, s, a.length + 1);
        int[] q = new int[m + 1];
        long vTop = v[n - 1] & MASK;
        long vNext = v[n - 2] & MASK;
        long base = 1L << 32;
        for (int j = m; j >= 0; j--) {
            long num = ((u[j + n] & MASK) << 32) | (u[j + n - 1] & MASK);
            long qhat = divideUnsigned(num, vTop);
            long rhat = num - qhat * vTop;
            while (qhat >= base || Long.compareUnsigned(qhat * vNext, (rhat << 32) | (u[j + n - 2] & MASK)) > 0) {
                qhat--;
                rhat += vTop;
                if (rhat >= base) {
                    break;
                }
            }
            // u[j..j+n] -= qhat * v
            long k = 0;
            long t;
            for (int i = 0; i < n; i++) {
                long p = qhat * (v[i] & MASK);
                t = (u[i + j] & MASK) - k - (p & MASK);
                u[i + j] = (int) t;
                k = (p >>> 32) - (t >> 32);
            }
            t = (u[j + n] & MASK) - k;
            u[j + n] = (int) t;
            if (t < 0) {
                // qhat was one too large: add v back
                qhat--;
                long c = 0;
                for (int i = 0; i < n; i++) {
                    long sum = (u[i + j] & MASK) + (v[i] & MASK) + c;
                    u[i + j] = (int) sum;
                    c = sum >>> 32;
                }
                u[j + n] += (int) c;
            }
            q[j] = (int) qhat;
        }
        if (rem != null) {
            int[] r = new int[n];
            for (int i = 0; i < n; i++) {
                r[i] = s == 0 ? u[i] : (u[i] >>> s) | (u[i + 1] << (32 - s));
            }
            rem[0] = stripped(r);
        }
        return stripped(q);
    }

    /** a << bits (bits below 32) into an array of len digits. */
    private static int[] shiftLeftBits(int[] a, int bits, int len) {
        int[] r = new int[len];
        if (bits == 0) {
            System.arraycopy(a, 0, r, 0, a.length);
            return r;
        }
        int carry = 0;
        for (int i = 0; i < a.length; i++) {
            r[i] = (a[i] << bits) | carry;
            carry = a[i] >>> (32 - bits);
        }
        if (a.length < len) {
            r[a.length] = carry;
        }
        return r;
    }

    /** {quotient, remainder} of the magnitudes; truncating. */
    static int[][] divRemMag(int[] a, int[] b) {
        int c = compareMag(a, b);
        if (c < 0) {
            return new int[][] {EMPTY, a};
        }
        if (c == 0) {
            return new int[][] {new int[] {1}, EMPTY};
        }
        if (b.length == 1) {
            long[] r = new long[1];
            int[] q = stripped(divideByDigit(a, b[0], r));
            return new int[][] {q, r[0] == 0 ? EMPTY : new int[] {(int) r[0]}};
        }
        int[][] rem = new int[1][];
        int[] q = divideMag(a, b, rem);
        return new int[][] {q, rem[0]};
    }

    // =============================================================================================
    // Arithmetic

    public BigInteger add(BigInteger val) {
        if (val.signum == 0) {
            return this;
        }
        if (signum == 0) {
            return val;
        }
        if (signum == val.signum) {
            return new BigInteger(signum, addMag(mag, val.mag));
        }
        int c = compareMag(mag, val.mag);
        if (c == 0) {
            return ZERO;
        }
        return c > 0 ? new BigInteger(signum, subMag(mag, val.mag)) : new BigInteger(val.signum, subMag(val.mag, mag));
    }

    public BigInteger subtract(BigInteger val) {
        return add(val.negate());
    }

    public BigInteger multiply(BigInteger val) {
        if (signum == 0 || val.signum == 0) {
            return ZERO;
        }
        return new BigInteger(signum * val.signum, mulMag(mag, val.mag));
    }

    private static void checkDivisor(BigInteger val) {
        if (val.signum == 0) {
            throw new ArithmeticException("BigInteger divide by zero");
        }
    }

    public BigInteger divide(BigInteger val) {
        checkDivisor(val);
        return new BigInteger(signum * val.signum, divRemMag(mag, val.mag)[0]);
    }

    public BigInteger remainder(BigInteger val) {
        checkDivisor(val);
        return new BigInteger(signum, divRemMag(mag, val.mag)[1]);
    }

    public BigInteger[] divideAndRemainder(BigInteger val) {
        checkDivisor(val);
        int[][] qr = divRemMag(mag, val.mag);
        return new BigInteger[] {new BigInteger(signum * val.signum, qr[0]), new BigInteger(signum, qr[1])};
    }

    public BigInteger mod(BigInteger m) {
        if (m.signum <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        BigInteger r = remainder(m);
        return r.signum < 0 ? r.add(m) : r;
    }

    public BigInteger pow(int exponent) {
        if (exponent < 0) {
            throw new ArithmeticException("Negative exponent");
        }
        BigInteger result = ONE;
        BigInteger base = this;
        while (exponent != 0) {
            if ((exponent & 1) != 0) {
                result = result.multiply(base);
            }
            exponent >>>= 1;
            if (exponent != 0) {
                base = base.multiply(base);
            }
        }
        return result;
    }

    public BigInteger gcd(BigInteger val) {
        int[] a = mag;
        int[] b = val.mag;
        while (b.length != 0) {
            int[] r = divRemMag(a, b)[1];
            a = b;
            b = r;
        }
        return new BigInteger(1, a);
    }

    public BigInteger abs() {
        return signum < 0 ? negate() : this;
    }

    public BigInteger negate() {
        return signum == 0 ? this : new BigInteger(-signum, mag);
    }

    public int signum() {
        return signum;
    }

    public BigInteger modPow(BigInteger exponent, BigInteger m) {
        if (m.signum <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        if (exponent.signum == 0) {
            return m.equals(ONE) ? ZERO : ONE;
        }
        BigInteger base = mod(m);
        if (exponent.signum < 0) {
            base = base.modInverse(m);
            exponent = exponent.negate();
        }
        if (m.testBit(0)) {
            return montgomeryPow(base, exponent, m);
        }
        BigInteger result = ONE.mod(m);
        int bits = exponent.bitLength();
        for (int i = bits - 1; i >= 0; i--) {
            result = result.multiply(result).mod(m);
            if (exponent.testBit(i)) {
                result = result.multiply(base).mod(m);
            }
        }
        return result;
    }

    /**
     * base^exponent mod m for an odd m (0 <= base < m, exponent > 0) in Montgomery form with a
     * window of four exponent bits: no division and no new number inside the loop.
     */
    private static BigInteger montgomeryPow(BigInteger base, BigInteger exponent, BigInteger m) {
        int n = m.mag.length;
        int[] mod = m.mag;
        int inv = mod[0];   // Newton's iteration for the inverse of mod[0] modulo 2^32
        for (int i = 0; i < 5; i++) {
            inv *= 2 - mod[0] * inv;
        }
        int mPrime = -inv;
        int[] t = new int[n + 2];
        int[][] table = new int[16][];
        table[0] = padded(ONE.shiftLeft(32 * n).mod(m).mag, n);
        table[1] = padded(base.shiftLeft(32 * n).mod(m).mag, n);
        for (int i = 2; i < 16; i++) {
            table[i] = new int[n];
            montgomeryMultiply(table[i - 1], table[1], mod, n, mPrime, t, table[i]);
        }
        int[] acc = table[0].clone();
        int bits = exponent.bitLength();
        int top = (bits + 3) / 4 * 4;
        for (int pos = top - 4; pos >= 0; pos -= 4) {
            for (int k = 0; k < 4; k++) {
                montgomeryMultiply(acc, acc, mod, n, mPrime, t, acc);
            }
            int w = 0;
            for (int k = 3; k >= 0; k--) {
                w = (w << 1) | (exponent.testBit(pos + k) ? 1 : 0);
            }
            if (w != 0) {
                montgomeryMultiply(acc, table[w], mod, n, mPrime, t, acc);
            }
        }
        int[] one = new int[n];
        one[0] = 1;
        montgomeryMultiply(acc, one, mod, n, mPrime, t, acc);
        return new BigInteger(1, acc);
    }

    private static int[] padded(int[] a, int n) {
        int[] r = new int[n];
        System.arraycopy(a, 0, r, 0, a.length);
        return r;
    }

    /** out = a * b / 2^(32n) mod m (all n words, below m); t is scratch of n + 2 words; out may be a or b. */
    private static void montgomeryMultiply(int[] a, int[] b, int[] m, int n, int mPrime, int[] t, int[] out) {
        java.util.Arrays.fill(t, 0);
        for (int i = 0; i < n; i++) {
            long ai = a[i] & MASK;
            long c = 0;
            for (int j = 0; j < n; j++) {
                long s = (t[j] & MASK) + ai * (b[j] & MASK) + c;
                t[j] = (int) s;
                c = s >>> 32;
            }
            long s = (t[n] & MASK) + c;
            t[n] = (int) s;
            t[n + 1] = (int) (s >>> 32);
            long u = (t[0] * mPrime) & MASK;
            s = (t[0] & MASK) + u * (m[0] & MASK);
            c = s >>> 32;
            for (int j = 1; j < n; j++) {
                s = (t[j] & MASK) + u * (m[j] & MASK) + c;
                t[j - 1] = (int) s;
                c = s >>> 32;
            }
            s = (t[n] & MASK) + c;
            t[n - 1] = (int) s;
            t[n] = (int) ((t[n + 1] & MASK) + (s >>> 32));
            t[n + 1] = 0;
        }
        boolean subtract = t[n] != 0;
        if (!subtract) {
            subtract = true;   // t >= m unless a word from the top down is smaller
            for (int j = n - 1; j >= 0; j--) {
                int cmp = Integer.compareUnsigned(t[j], m[j]);
                if (cmp != 0) {
                    subtract = cmp > 0;
                    break;
                }
            }
        }
        if (subtract) {
            long borrow = 0;
            for (int j = 0; j < n; j++) {
                long d = (t[j] & MASK) - (m[j] & MASK) - borrow;
                t[j] = (int) d;
                borrow = d < 0 ? 1 : 0;
            }
        }
        System.arraycopy(t, 0, out, 0, n);
    }

    /** The inverse of this modulo m by the extended Euclidean algorithm. */
    public BigInteger modInverse(BigInteger m) {
        if (m.signum != 1) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        if (m.equals(ONE)) {
            return ZERO;
        }
        BigInteger a = mod(m);
        BigInteger b = m;
        BigInteger x0 = ONE;
        BigInteger x1 = ZERO;
        while (b.signum != 0) {
            BigInteger[] qr = a.divideAndRemainder(b);
            BigInteger t = x0.subtract(qr[0].multiply(x1));
            x0 = x1;
            x1 = t;
            a = b;
            b = qr[1];
        }
        if (!a.equals(ONE)) {
            throw new ArithmeticException("BigInteger not invertible.");
        }
        return x0.mod(m);
    }

    // =============================================================================================
    // Bits (two's complement)

    /** The two's complement of this value in len digits (len large enough for the sign). */
    private int[] twos(int len) {
        int[] t = new int[len];
        System.arraycopy(mag, 0, t, 0, Math.min(mag.length, len));
        if (signum < 0) {
            long carry = 1;
            for (int i = 0; i < len; i++) {
                long v = (~t[i] & MASK) + carry;
                t[i] = (int) v;
                carry = v >>> 32;
            }
        }
        return t;
    }

    /** The value of a two's complement digit array. */
    private static BigInteger fromTwos(int[] t) {
        if (t.length == 0 || t[t.length - 1] >= 0) {
            return new BigInteger(1, t);
        }
        int[] m = new int[t.length];
        long carry = 1;
        for (int i = 0; i < t.length; i++) {
            long v = (~t[i] & MASK) + carry;
            m[i] = (int) v;
            carry = v >>> 32;
        }
        return new BigInteger(-1, m);
    }

    private static final int AND = 0;
    private static final int OR = 1;
    private static final int XOR = 2;
    private static final int AND_NOT = 3;

    /** A bitwise operation digit by digit on the two's complement forms. */
    private BigInteger bitwise(BigInteger val, int op) {
        int len = Math.max(mag.length, val.mag.length) + 1;
        int[] a = twos(len);
        int[] b = val.twos(len);
        for (int i = 0; i < len; i++) {
            switch (op) {
                case AND:
                    a[i] &= b[i];
                    break;
                case OR:
                    a[i] |= b[i];
                    break;
                case XOR:
                    a[i] ^= b[i];
                    break;
                default:
                    a[i] &= ~b[i];
                    break;
            }
        }
        return fromTwos(a);
    }

    public BigInteger and(BigInteger val) {
        return bitwise(val, AND);
    }

    public BigInteger or(BigInteger val) {
        return bitwise(val, OR);
    }

    public BigInteger xor(BigInteger val) {
        return bitwise(val, XOR);
    }

    public BigInteger andNot(BigInteger val) {
        return bitwise(val, AND_NOT);
    }

    public BigInteger not() {
        return negate().subtract(ONE);
    }

    private static void checkBit(int n) {
        if (n < 0) {
            throw new ArithmeticException("Negative bit address");
        }
    }

    public boolean testBit(int n) {
        checkBit(n);
        if (signum >= 0) {
            return n / 32 < mag.length && (mag[n / 32] & (1 << (n % 32))) != 0;
        }
        int[] t = twos(Math.max(mag.length, n / 32 + 1) + 1);
        return (t[n / 32] & (1 << (n % 32))) != 0;
    }

    private BigInteger withBit(int n, int op) {
        checkBit(n);
        int[] t = twos(Math.max(mag.length, n / 32 + 1) + 1);
        int bit = 1 << (n % 32);
        if (op == 0) {
            t[n / 32] |= bit;
        } else if (op == 1) {
            t[n / 32] &= ~bit;
        } else {
            t[n / 32] ^= bit;
        }
        return fromTwos(t);
    }

    public BigInteger setBit(int n) {
        return withBit(n, 0);
    }

    public BigInteger clearBit(int n) {
        return withBit(n, 1);
    }

    public BigInteger flipBit(int n) {
        return withBit(n, 2);
    }

    public int getLowestSetBit() {
        if (signum == 0) {
            return -1;
        }
        int i = 0;
        while (mag[i] == 0) {
            i++;
        }
        return i * 32 + Integer.numberOfTrailingZeros(mag[i]);
    }

    private static int bitLengthOf(int[] m) {
        return bitLengthOf(m, m.length);
    }

    /** The bit length of the first len digits of m (its top digit not zero). */
    private static int bitLengthOf(int[] m, int len) {
        return len == 0 ? 0 : len * 32 - Integer.numberOfLeadingZeros(m[len - 1]);
    }

    /** The bits of the two's complement form without its sign bit. */
    public int bitLength() {
        if (signum >= 0) {
            return bitLengthOf(mag);
        }
        return bitLengthOf(subMag(mag, new int[] {1}));
    }

    /** The bits that differ from the sign bit. */
    public int bitCount() {
        int[] m = signum >= 0 ? mag : subMag(mag, new int[] {1});
        int c = 0;
        for (int w : m) {
            c += Integer.bitCount(w);
        }
        return c;
    }

    public BigInteger shiftLeft(int n) {
        if (signum == 0) {
            return this;
        }
        if (n < 0) {
            return n == Integer.MIN_VALUE ? (signum < 0 ? ONE.negate() : ZERO) : shiftRight(-n);
        }
        int words = n >>> 5;
        int bits = n & 31;
        int[] r = new int[(int) (((long) bitLengthOf(mag) + n + 31) >>> 5)];
        if (bits == 0) {
            System.arraycopy(mag, 0, r, words, mag.length);
        } else {
            int carry = 0;
            for (int i = 0; i < mag.length; i++) {
                r[i + words] = (mag[i] << bits) | carry;
                carry = mag[i] >>> (32 - bits);
            }
            if (mag.length + words < r.length) {
                r[mag.length + words] = carry;
            }
        }
        return new BigInteger(signum, r);
    }

    /** this >> n, rounding toward negative infinity. */
    public BigInteger shiftRight(int n) {
        if (signum == 0) {
            return this;
        }
        if (n < 0) {
            if (n == Integer.MIN_VALUE) {
                throw new ArithmeticException("BigInteger would overflow supported range");
            }
            return shiftLeft(-n);
        }
        if (signum < 0) {
            // -((|x| - 1) >> n) - 1
            BigInteger t = new BigInteger(1, subMag(mag, new int[] {1})).shiftRight(n);
            return t.negate().subtract(ONE);
        }
        int words = n >>> 5;
        if (words >= mag.length) {
            return ZERO;
        }
        int bits = n & 31;
        int[] r = new int[mag.length - words];
        for (int i = 0; i < r.length; i++) {
            int lo = mag[i + words] >>> bits;
            int hi = (bits != 0 && i + words + 1 < mag.length) ? mag[i + words + 1] << (32 - bits) : 0;
            r[i] = lo | hi;
        }
        return new BigInteger(1, r);
    }

    // =============================================================================================
    // Primes

    private static final int[] SMALL_PRIMES = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71,
                                               73, 79, 83, 89, 97};

    public boolean isProbablePrime(int certainty) {
        if (certainty <= 0) {
            return true;
        }
        BigInteger w = abs();
        if (w.equals(ONE) || w.signum == 0) {
            return false;
        }
        if (w.equals(valueOf(2))) {
            return true;
        }
        if (!w.testBit(0)) {
            return false;
        }
        for (int p : SMALL_PRIMES) {
            BigInteger bp = valueOf(p);
            if (w.equals(bp)) {
                return true;
            }
            if (w.remainder(bp).signum == 0) {
                return false;
            }
        }
        int rounds = Math.min((certainty + 1) / 2, 50);
        return millerRabin(w, Math.max(rounds, 12));
    }

    /** Miller-Rabin with the first small primes and then pseudo-random bases. */
    private static boolean millerRabin(BigInteger n, int rounds) {
        BigInteger nMinus1 = n.subtract(ONE);
        int s = nMinus1.getLowestSetBit();
        BigInteger d = nMinus1.shiftRight(s);
        Random r = new Random(n.hashCode());
        for (int k = 0; k < rounds; k++) {
            BigInteger a;
            if (k < 12) {
                a = valueOf(k == 0 ? 2 : SMALL_PRIMES[k - 1]);
            } else {
                do {
                    a = new BigInteger(n.bitLength(), r);
                } while (a.compareTo(ONE) <= 0 || a.compareTo(nMinus1) >= 0);
            }
            if (a.compareTo(nMinus1) >= 0) {
                continue;
            }
            BigInteger x = a.modPow(d, n);
            if (x.equals(ONE) || x.equals(nMinus1)) {
                continue;
            }
            boolean composite = true;
            for (int i = 1; i < s; i++) {
                x = x.multiply(x).mod(n);
                if (x.equals(nMinus1)) {
                    composite = false;
                    break;
                }
                if (x.equals(ONE)) {
                    return false;
                }
            }
            if (composite) {
                return false;
            }
        }
        return true;
    }

    public BigInteger nextProbablePrime() {
        if (signum < 0) {
            throw new ArithmeticException("start < 0: " + this);
        }
        BigInteger two = valueOf(2);
        if (compareTo(two) < 0) {
            return two;
        }
        BigInteger c = add(ONE);
        if (!c.testBit(0)) {
            c = c.add(ONE);
        }
        while (!c.isProbablePrime(100)) {
            c = c.add(two);
        }
        return c;
    }

    public static BigInteger probablePrime(int bitLength, Random rnd) {
        if (bitLength < 2) {
            throw new ArithmeticException("bitLength < 2");
        }
        return randomPrime(bitLength, 100, rnd);
    }

    private static BigInteger randomPrime(int bitLength, int certainty, Random rnd) {
        for (;;) {
            BigInteger c = new BigInteger(bitLength, rnd).setBit(bitLength - 1);
            if (bitLength > 2) {
                c = c.setBit(0);
            }
            if (c.isProbablePrime(certainty)) {
                return c;
            }
        }
    }

    // =============================================================================================
    // Comparison and conversion

    @Override
    public int compareTo(BigInteger val) {
        if (signum != val.signum) {
            return signum < val.signum ? -1 : 1;
        }
        int c = compareMag(mag, val.mag);
        return signum >= 0 ? c : -c;
    }

    @Override
    public boolean equals(Object x) {
        if (x == this) {
            return true;
        }
        if (!(x instanceof BigInteger)) {
            return false;
        }
        BigInteger b = (BigInteger) x;
        return signum == b.signum && compareMag(mag, b.mag) == 0;
    }

    public BigInteger min(BigInteger val) {
        return compareTo(val) <= 0 ? this : val;
    }

    public BigInteger max(BigInteger val) {
        return compareTo(val) >= 0 ? this : val;
    }

    /** 31 * h + digit over the digits from the most significant, times the sign. */
    @Override
    public int hashCode() {
        int h = 0;
        for (int i = mag.length - 1; i >= 0; i--) {
            h = (int) (31 * h + (mag[i] & MASK));
        }
        return h * signum;
    }

    @Override
    public String toString() {
        return toString(10);
    }

    public String toString(int radix) {
        if (signum == 0) {
            return "0";
        }
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            radix = 10;
        }
        if (mag.length == 1 || (mag.length == 2 && mag[1] > 0)) {
            long v = mag.length == 1 ? mag[0] & MASK : ((long) mag[1] << 32) | (mag[0] & MASK);
            return Long.toString(signum * v, radix);
        }
        // Peel off groups of digits by dividing by the largest power of the radix in a digit.
        int per = DIGITS_PER_INT[radix];
        int divisor = pow(radix, per);
        int[] m = mag.clone();
        int len = m.length;
        String[] groups = new String[(int) (bitLengthOf(mag) / bitsPerDigit(radix)) / per + 2];
        int count = 0;
        long dl = divisor & MASK;
        while (len > 0) {
            long r = 0;
            for (int i = len - 1; i >= 0; i--) {
                long n = (r << 32) | (m[i] & MASK);
                long q = divideUnsigned(n, dl);
                m[i] = (int) q;
                r = n - q * dl;
            }
            while (len > 0 && m[len - 1] == 0) {
                len--;
            }
            groups[count++] = Long.toString(r, radix);
        }
        StringBuilder sb = new StringBuilder(count * per + 1);
        if (signum < 0) {
            sb.append('-');
        }
        sb.append(groups[count - 1]);
        for (int i = count - 2; i >= 0; i--) {
            for (int z = groups[i].length(); z < per; z++) {
                sb.append('0');
            }
            sb.append(groups[i]);
        }
        return sb.toString();
    }

    /** Two's complement, big-endian, in the fewest bytes that hold the sign bit. */
    public byte[] toByteArray() {
        int byteLen = bitLength() / 8 + 1;
        int[] t = twos(byteLen / 4 + 1);
        byte[] b = new byte[byteLen];
        for (int i = 0; i < byteLen; i++) {
            b[byteLen - 1 - i] = (byte) (t[i / 4] >>> (8 * (i % 4)));
        }
        return b;
    }

    @Override
    public int intValue() {
        return (int) longValue();
    }

    @Override
    public long longValue() {
        long v = 0;
        if (mag.length > 0) {
            v = mag[0] & MASK;
        }
        if (mag.length > 1) {
            v |= (long) mag[1] << 32;
        }
        return signum < 0 ? -v : v;
    }

    public long longValueExact() {
        if (bitLength() <= 63) {
            return longValue();
        }
        throw new ArithmeticException("BigInteger out of long range");
    }

    public int intValueExact() {
        if (bitLength() <= 31) {
            return intValue();
        }
        throw new ArithmeticException("BigInteger out of int range");
    }

    public short shortValueExact() {
        if (bitLength() <= 15) {
            return (short) intValue();
        }
        throw new ArithmeticException("BigInteger out of short range");
    }

    public byte byteValueExact() {
        if (bitLength() <= 7) {
            return (byte) intValue();
        }
        throw new ArithmeticException("BigInteger out of byte range");
    }

    @Override
    public double doubleValue() {
        return bitLength() <= 62 ? (double) longValue() : toBinaryFloat(53, 1023);
    }

    @Override
    public float floatValue() {
        return bitLength() <= 62 ? (float) longValue() : (float) toBinaryFloat(24, 127);
    }

    /**
     * The nearest binary float with precision bits of significand and the given largest exponent
     * (ties to even), as a double; infinity beyond.
     */
    private double toBinaryFloat(int precision, int maxExponent) {
        if (signum == 0) {
            return 0.0;
        }
        int bits = bitLengthOf(mag);
        if (bits - 1 > maxExponent) {
            return signum * Double.POSITIVE_INFINITY;
        }
        int shift = bits - precision;               // bits dropped below the significand
        BigInteger abs = abs();
        long top = abs.shiftRight(shift).longValue();
        boolean half = abs.testBit(shift - 1);
        boolean sticky = abs.getLowestSetBit() < shift - 1;
        if (half && (sticky || (top & 1) != 0)) {
            top++;
            if (top == (1L << precision)) {
                top >>= 1;
                shift++;
            }
        }
        if (shift + precision - 1 > maxExponent) {
            return signum * Double.POSITIVE_INFINITY;
        }
        return signum * Math.scalb((double) top, shift);
    }

    // ---- serialized form ----

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        byte[] twos = abs().toByteArray();
        int skip = twos.length > 1 && twos[0] == 0 ? 1 : 0;
        byte[] magnitude = signum == 0 ? new byte[0] : java.util.Arrays.copyOfRange(twos, skip, twos.length);
        java.io.ObjectOutputStream.PutField fields = s.putFields();
        fields.put("signum", signum);
        fields.put("magnitude", magnitude);
        fields.put("bitCount", -1);
        fields.put("bitLength", -1);
        fields.put("lowestSetBit", -2);
        fields.put("firstNonzeroByteNum", -2);
        s.writeFields();
    }

    /** The sign and magnitude are checked; the final fields are set as a constructor would. */
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField fields = s.readFields();
        int sign = fields.get("signum", -2);
        Object magnitude = fields.get("magnitude", null);
        if (sign < -1 || sign > 1) {
            throw new java.io.StreamCorruptedException("BigInteger: Invalid signum value");
        }
        if (!(magnitude instanceof byte[])) {
            throw new java.io.StreamCorruptedException("BigInteger: no magnitude");
        }
        int[] m = stripped(wordsOf((byte[]) magnitude, 0, ((byte[]) magnitude).length, false));
        if ((m.length == 0) != (sign == 0)) {
            throw new java.io.StreamCorruptedException("BigInteger: signum-magnitude mismatch");
        }
        SerialFields.UNSAFE.putInt(this, SerialFields.SIGNUM, sign);
        SerialFields.UNSAFE.putObject(this, SerialFields.MAG, m);
    }

    /** Where the final fields a stream gives are. */
    private static final class SerialFields {
        static final sun.misc.Unsafe UNSAFE = sun.misc.Unsafe.getUnsafe();
        static final long SIGNUM;
        static final long MAG;

        static {
            try {
                SIGNUM = UNSAFE.objectFieldOffset(BigInteger.class.getDeclaredField("signum"));
                MAG = UNSAFE.objectFieldOffset(BigInteger.class.getDeclaredField("mag"));
            } catch (NoSuchFieldException e) {
                throw new InternalError(e);
            }
        }
    }
}
