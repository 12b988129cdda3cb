package java.lang;

/**
 * Conversions between binary floating point and decimal text.
 *
 * Formatting gives the digits Java prints (a digit generation that stops within half the ulp, in
 * 32-bit or 64-bit words where the scaled values fit them, with those words' wrap-around, else in
 * multi-word integers; not always the shortest or the nearest digits), laid out as Double.toString
 * and Float.toString specify, and the hexadecimal texts of toHexString.
 * Parsing gives the correctly rounded double or float (ties to even, one rounding) for any number
 * of decimal or hexadecimal digits.
 */
final class FloatingText {
    private FloatingText() {
    }

    private static final int[] INT_POW10 = {
        1, 10, 100, 1_000, 10_000, 100_000, 1_000_000, 10_000_000, 100_000_000,
    };

    // ---- A small non-negative big integer: 32-bit words, least significant first. ----
    private static final class Big {
        int[] w;
        int n;

        Big(long v) {
            w = new int[40];
            w[0] = (int) v;
            w[1] = (int) (v >>> 32);
            n = w[1] != 0 ? 2 : (w[0] != 0 ? 1 : 0);
        }

        Big copy() {
            Big b = new Big(0);
            b.w = new int[w.length];
            System.arraycopy(w, 0, b.w, 0, n);
            b.n = n;
            return b;
        }

        private void room(int words) {
            if (words > w.length) {
                int[] bigger = new int[words + 8];
                System.arraycopy(w, 0, bigger, 0, n);
                w = bigger;
            }
        }

        void mulSmall(int m) {
            long carry = 0;
            for (int i = 0; i < n; i++) {
                long t = (w[i] & 0xFFFFFFFFL) * m + carry;
                w[i] = (int) t;
                carry = t >>> 32;
            }
            if (carry != 0) {
                room(n + 1);
                w[n++] = (int) carry;
            }
        }

        /** this *= 10^count, nine decimal places a step. */
        void mulPow10(int count) {
            for (; count >= 9; count -= 9) {
                mulSmall(1_000_000_000);
            }
            if (count > 0) {
                mulSmall(INT_POW10[count]);
            }
        }

        /** this *= 5^count, thirteen factors a step. */
        void mulPow5(int count) {
            for (; count >= 13; count -= 13) {
                mulSmall(1_220_703_125);
            }
            int p = 1;
            for (; count > 0; count--) {
                p *= 5;
            }
            if (p != 1) {
                mulSmall(p);
            }
        }

        /** this >>>= 1. */
        void shiftRightOne() {
            for (int i = 0; i < n; i++) {
                w[i] = (w[i] >>> 1) | (i + 1 < n ? w[i + 1] << 31 : 0);
            }
            if (n > 0 && w[n - 1] == 0) {
                n--;
            }
        }

        void shiftLeft(int bits) {
            if (n == 0 || bits == 0) {
                return;
            }
            int words = bits >>> 5;
            int rest = bits & 31;
            room(n + words + 1);
            if (rest == 0) {
                for (int i = n - 1; i >= 0; i--) {
                    w[i + words] = w[i];
                }
            } else {
                w[n + words] = 0;
                for (int i = n - 1; i >= 0; i--) {
                    w[i + words + 1] |= w[i] >>> (32 - rest);
                    w[i + words] = w[i] << rest;
                }
            }
            for (int i = 0; i < words; i++) {
                w[i] = 0;
            }
            n += words + 1;
            while (n > 0 && w[n - 1] == 0) {
                n--;
            }
        }

        void add(Big b) {
            int m = Math.max(n, b.n);
            room(m + 1);
            long carry = 0;
            for (int i = 0; i < m; i++) {
                long t = (i < n ? (w[i] & 0xFFFFFFFFL) : 0) + (i < b.n ? (b.w[i] & 0xFFFFFFFFL) : 0) + carry;
                w[i] = (int) t;
                carry = t >>> 32;
            }
            n = m;
            if (carry != 0) {
                w[n++] = (int) carry;
            }
        }

        /** this -= b; requires this >= b. */
        void sub(Big b) {
            long borrow = 0;
            for (int i = 0; i < n; i++) {
                long t = (w[i] & 0xFFFFFFFFL) - (i < b.n ? (b.w[i] & 0xFFFFFFFFL) : 0) - borrow;
                w[i] = (int) t;
                borrow = t < 0 ? 1 : 0;
            }
            while (n > 0 && w[n - 1] == 0) {
                n--;
            }
        }

        int compareTo(Big b) {
            if (n != b.n) {
                return n < b.n ? -1 : 1;
            }
            for (int i = n - 1; i >= 0; i--) {
                if (w[i] != b.w[i]) {
                    return (w[i] & 0xFFFFFFFFL) < (b.w[i] & 0xFFFFFFFFL) ? -1 : 1;
                }
            }
            return 0;
        }

        int bitLength() {
            if (n == 0) {
                return 0;
            }
            return 32 * (n - 1) + (32 - Integer.numberOfLeadingZeros(w[n - 1]));
        }

        /** Compares this + b with c. */
        int compareSum(Big b, Big c) {
            Big s = copy();
            s.add(b);
            return s.compareTo(c);
        }
    }

    /** Bit lengths of 5^i (0 for i = 0, where the factor leaves the significand's length alone). */
    private static final int[] FIVE_POW_BITS = {
        0, 3, 5, 7, 10, 12, 14, 17, 19, 21, 24, 26, 28, 31, 33, 35, 38, 40, 42, 45, 47, 49, 52, 54, 56, 59, 61,
    };

    private static int fivePowBits(int i) {
        return i < FIVE_POW_BITS.length ? FIVE_POW_BITS[i] : i * 3;
    }

    /** 5^i in a long, i < 27. */
    private static long fivePow(int i) {
        long p = 1;
        for (; i > 0; i--) {
            p *= 5;
        }
        return p;
    }

    /**
     * The digits of the positive finite value f * 2^e (f of at most precisionBits bits; minExp is
     * the exponent of the subnormals) as Java prints them, with the decimal exponent (value =
     * 0.d1d2... * 10^exp) in out[0].
     *
     * An integer below 2^63 prints its exact digits, less those below the leading decimal place of
     * half its ulp. Any other value generates digits one at a time and stops at the first digit
     * whose decimal lies strictly within m of the value, where m is half the ulp (halved again
     * for a significand of a single bit, a power of two, so it may print more digits than the
     * shortest text needs). At the last digit the remainder decides: under half rounds down,
     * half or more up. Text in the E form shows two significant digits at least, so there the
     * first digit never ends the generation.
     *
     * The scaled value b, the scaled power of ten s and the scaled margin m are held in 32-bit
     * words when b and 10 s fit them, in 64-bit words when they fit those, else in big integers.
     * The word forms wrap: m times ten may overflow (then both ends count as reached) and so may
     * b + m, which then does not count as reaching the upper end; Java's texts keep the digits
     * this gives (a last digit rounded down although nearer the upper decimal), so these do too.
     */
    private static char[] javaDigits(long f, int e, int precisionBits, int minExp, int[] out) {
        int tz = Long.numberOfTrailingZeros(f);
        int binExp = e + 63 - Long.numberOfLeadingZeros(f);        // value in [2^binExp, 2^(binExp+1))
        int significantBits = 64 - Long.numberOfLeadingZeros(f);  // precisionBits, fewer for a subnormal
        long fraction = f >>> tz;
        int fractionBits = 64 - Long.numberOfLeadingZeros(fraction);
        int tinyBits = Math.max(0, fractionBits - binExp - 1);     // binary places after the point
        if (tinyBits == 0 && binExp <= 62) {
            return integerDigits(e >= 0 ? f << e : f >> -e, binExp - significantBits - 1, out);
        }
        // The decimal exponent dec (value in [10^dec, 10^(dec+1))) comes from the tangent of log10
        // at 1.5 over the significand in [1, 2): log10(x) ~ log10(1.5) + (x - 1.5) / (1.5 ln 10).
        // That line lies above log10, so dec may be one too large: the first digit is then 0 and
        // is dropped unless the value already rounds up to 10^dec.
        double unit = (double) (f << Long.numberOfLeadingZeros(f) >>> 11) * 0x1p-52;
        int dec = (int) Math.floor((unit - 1.5) * 0.289529654 + 0.176091259 + binExp * 0.301029995663981);
        // value * 10^-dec = b / s and m / s is half the ulp, b = fraction * 5^b5 * 2^b2 and so on.
        int b5 = Math.max(0, -dec);
        int s5 = Math.max(0, dec);
        int b2 = b5 + tinyBits + binExp;
        int s2 = s5 + tinyBits;
        int m2 = b2 - significantBits;
        b2 -= fractionBits - 1;
        int common = Math.min(b2, s2);
        b2 -= common;
        s2 -= common;
        m2 -= common;
        if (fractionBits == 1) {
            m2--;
        }
        if (m2 < 0) {
            b2 -= m2;
            s2 -= m2;
            m2 = 0;
        }
        int bBits = fractionBits + b2 + fivePowBits(b5);
        int tenSBits = s2 + 1 + fivePowBits(s5 + 1);
        boolean eForm = dec < -3 || dec >= 8;
        char[] digits = new char[26];
        int count;
        if (bBits < 64 && tenSBits < 64) {
            count = wordDigits(fraction * fivePow(b5) << b2, fivePow(s5) << s2, fivePow(b5) << m2,
                               bBits < 32 && tenSBits < 32, eForm, digits);
        } else {
            count = bigDigits(fraction, b5, b2, s5, s2, b5, m2, eForm, digits);
        }
        if (count < 0) {                                           // the first digit was a dropped 0
            dec--;
            count = -count;
        }
        return finish(digits, count, dec + 1, out);
    }

    /** Wraps a word value to 32 bits when narrow. */
    private static long wrap(long v, boolean narrow) {
        return narrow ? (int) v : v;
    }

    /**
     * Generates the digits of b / s with the margin m in words (32-bit ones when narrow), rounding
     * the last one; the count, negated when a leading 0 was dropped (the decimal exponent one lower).
     */
    private static int wordDigits(long b, long s, long m, boolean narrow, boolean eForm, char[] digits) {
        long tens = s * 10;
        int count = 0;
        boolean dropped = false;
        int q = (int) (b / s);
        b = 10 * (b % s);
        m = wrap(m * 10, narrow);
        boolean low = b < m;
        boolean high = wrap(b + m, narrow) > tens;
        if (q == 0 && !high) {
            dropped = true;
        } else {
            digits[count++] = (char) ('0' + q);
        }
        if (eForm) {
            low = false;
            high = false;
        }
        while (!low && !high) {
            q = (int) (b / s);
            b = 10 * (b % s);
            m = wrap(m * 10, narrow);
            if (m > 0) {
                low = b < m;
                high = wrap(b + m, narrow) > tens;
            } else {
                low = true;
                high = true;
            }
            digits[count++] = (char) ('0' + q);
        }
        if (high) {
            long difference = wrap(wrap(b << 1, narrow) - tens, narrow);
            if (!low || difference > 0 || (difference == 0 && (digits[count - 1] & 1) != 0)) {
                digits[count - 1]++;
            }
        }
        return dropped ? -count : count;
    }

    /**
     * Generates the digits of b / s with the margin m, b = fraction * 5^b5 * 2^b2, s = 5^s5 * 2^s2,
     * m = 5^m5 * 2^m2, in big integers; the count as wordDigits gives it.
     */
    private static int bigDigits(long fraction, int b5, int b2, int s5, int s2, int m5, int m2, boolean eForm,
                                 char[] digits) {
        Big r = new Big(fraction);
        r.mulPow5(b5);
        r.shiftLeft(b2);
        Big s = new Big(1);
        s.mulPow5(s5);
        s.shiftLeft(s2);
        Big m = new Big(1);
        m.mulPow5(m5);
        m.shiftLeft(m2);
        Big tens = s.copy();
        tens.mulSmall(10);
        int count = 0;
        boolean dropped = false;
        boolean first = true;
        boolean low;
        boolean high;
        do {
            int d = 0;
            while (r.compareTo(s) >= 0) {
                r.sub(s);
                d++;
            }
            r.mulSmall(10);
            m.mulSmall(10);
            low = r.compareTo(m) < 0;
            high = r.compareSum(m, tens) > 0;
            if (!first) {
                digits[count++] = (char) ('0' + d);
            } else {
                first = false;
                if (d == 0 && !high) {
                    dropped = true;
                } else {
                    digits[count++] = (char) ('0' + d);
                }
                if (eForm) {
                    low = false;
                    high = false;
                }
            }
        } while (!low && !high);
        if (high) {
            Big twice = r.copy();
            twice.shiftLeft(1);
            int c = twice.compareTo(tens);
            if (!low || c > 0 || (c == 0 && (digits[count - 1] & 1) != 0)) {
                digits[count - 1]++;
            }
        }
        return dropped ? -count : count;
    }

    /**
     * The digits of the integer v (below 2^63) rounded (half up) to the leading decimal place of
     * 2^dropExp, with the decimal exponent in out[0].
     */
    private static char[] integerDigits(long v, int dropExp, int[] out) {
        int insignificant = dropExp > 0 ? (int) Math.floor(dropExp * 0.30102999566398114) : 0;
        String text = Long.toString(v);
        int n = text.length();
        char[] digits = new char[n];
        text.getChars(0, n, digits, 0);
        int count = n - insignificant;
        if (insignificant > 0 && digits[count] >= '5') {
            digits[count - 1]++;
        }
        return finish(digits, count, n, out);
    }

    /**
     * Carries a digit of ten into the digits before it, drops a leading zero (a first digit of 0
     * that nothing carried into) and trailing zeros; out[0] gets the decimal exponent.
     */
    private static char[] finish(char[] digits, int count, int k, int[] out) {
        int i = count - 1;
        while (i > 0 && digits[i] > '9') {
            digits[i] = '0';
            digits[--i]++;
        }
        if (digits[0] > '9') {
            digits[0] = '1';
            k++;
            for (int j = 1; j < count; j++) {
                digits[j] = '0';
            }
        }
        int lead = 0;
        while (lead < count - 1 && digits[lead] == '0') {
            lead++;
            k--;
        }
        while (count > lead + 1 && digits[count - 1] == '0') {
            count--;
        }
        char[] result = new char[count - lead];
        System.arraycopy(digits, lead, result, 0, count - lead);
        out[0] = k;
        return result;
    }

    static String toJavaFormat(double d) {
        long bits = Double.doubleToRawLongBits(d);
        boolean negative = bits < 0;
        int be = (int) ((bits >>> 52) & 0x7FF);
        long f = bits & 0xFFFFFFFFFFFFFL;
        if (be == 0x7FF) {
            return f != 0 ? "NaN" : (negative ? "-Infinity" : "Infinity");
        }
        if (be == 0 && f == 0) {
            return negative ? "-0.0" : "0.0";
        }
        int e;
        if (be == 0) {
            e = -1074;
        } else {
            f |= 1L << 52;
            e = be - 1075;
        }
        int[] exp = new int[1];
        char[] digits = javaDigits(f, e, 53, -1074, exp);
        return layout(negative, digits, exp[0]);
    }

    static String toJavaFormat(float v) {
        int bits = Float.floatToRawIntBits(v);
        boolean negative = bits < 0;
        int be = (bits >>> 23) & 0xFF;
        long f = bits & 0x7FFFFF;
        if (be == 0xFF) {
            return f != 0 ? "NaN" : (negative ? "-Infinity" : "Infinity");
        }
        if (be == 0 && f == 0) {
            return negative ? "-0.0" : "0.0";
        }
        int e;
        if (be == 0) {
            e = -149;
        } else {
            f |= 1L << 23;
            e = be - 150;
        }
        int[] exp = new int[1];
        char[] digits = javaDigits(f, e, 24, -149, exp);
        return layout(negative, digits, exp[0]);
    }

    /**
     * Java's hexadecimal text of a value whose significand has fractionBits bits after the point
     * (52 or 23), exponent field width given by its bias: "0x1.<hex fraction>p<exp>" for a normal
     * value, "0x0.<hex fraction>p<min exp>" for a subnormal, trailing zero digits dropped but one.
     */
    private static String hexText(boolean negative, long fraction, int biasedExp, int fractionBits, int bias) {
        StringBuilder sb = new StringBuilder(24);
        if (negative) {
            sb.append('-');
        }
        if (biasedExp == 0 && fraction == 0) {
            return sb.append("0x0.0p0").toString();
        }
        boolean subnormal = biasedExp == 0;
        sb.append(subnormal ? "0x0." : "0x1.");
        int digitsCount = (fractionBits + 3) / 4;
        long aligned = fraction << (digitsCount * 4 - fractionBits);
        char[] hex = new char[digitsCount];
        for (int i = digitsCount - 1; i >= 0; i--) {
            hex[i] = Character.forDigit((int) (aligned & 15), 16);
            aligned >>>= 4;
        }
        int n = digitsCount;
        while (n > 1 && hex[n - 1] == '0') {
            n--;
        }
        sb.append(hex, 0, n).append('p').append(subnormal ? 1 - bias : biasedExp - bias);
        return sb.toString();
    }

    static String toHexString(double d) {
        if (d != d) {
            return "NaN";
        }
        if (Double.isInfinite(d)) {
            return d > 0 ? "Infinity" : "-Infinity";
        }
        long bits = Double.doubleToRawLongBits(d);
        return hexText(bits < 0, bits & 0xFFFFFFFFFFFFFL, (int) ((bits >>> 52) & 0x7FF), 52, 1023);
    }

    static String toHexString(float f) {
        if (f != f) {
            return "NaN";
        }
        if (Float.isInfinite(f)) {
            return f > 0 ? "Infinity" : "-Infinity";
        }
        int bits = Float.floatToRawIntBits(f);
        return hexText(bits < 0, bits & 0x7FFFFF, (bits >>> 23) & 0xFF, 23, 127);
    }

    /** Lays out 0.digits * 10^k as plain decimal for 10^-3 <= |v| < 10^7, else as d.dddE<n>. */
    private static String layout(boolean negative, char[] digits, int k) {
        StringBuilder sb = new StringBuilder(26);
        if (negative) {
            sb.append('-');
        }
        int n = digits.length;
        if (k > -3 && k <= 7) {
            if (k <= 0) {
                sb.append("0.");
                for (int i = k; i < 0; i++) {
                    sb.append('0');
                }
                sb.append(digits, 0, n);
            } else {
                for (int i = 0; i < k; i++) {
                    sb.append(i < n ? digits[i] : '0');
                }
                sb.append('.');
                if (n > k) {
                    sb.append(digits, k, n - k);
                } else {
                    sb.append('0');
                }
            }
        } else {
            sb.append(digits[0]).append('.');
            if (n > 1) {
                sb.append(digits, 1, n - 1);
            } else {
                sb.append('0');
            }
            sb.append('E').append(k - 1);
        }
        return sb.toString();
    }

    // ---- Parsing ----
    private static final double[] POW10 = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22
    };

    /** Significand bits of a double and of a float. */
    static final int DOUBLE_BITS = 53;
    static final int FLOAT_BITS = 24;

    /**
     * The value nearest to (the integer of the decimal digits) * 10^e10 in the format of the given
     * precision (a double, or a float held in a double), ties to even.
     */
    private static double exactValue(char[] digits, int nd, int e10, int precision) {
        if (nd + e10 > 310) {
            return Double.POSITIVE_INFINITY;
        }
        if (nd + e10 < -326) {
            return 0.0;
        }
        if (nd <= 18) {
            long m = 0;
            for (int i = 0; i < nd; i++) {
                m = m * 10 + (digits[i] - '0');
            }
            // Both operands are exact in the format: one correctly rounded operation gives the result.
            if (precision == DOUBLE_BITS && e10 >= -22 && e10 <= 22 && m < (1L << 53)) {
                return e10 >= 0 ? (double) m * POW10[e10] : (double) m / POW10[-e10];
            }
            if (precision == FLOAT_BITS && e10 >= -10 && e10 <= 10 && m < (1L << 24)) {
                float p = (float) POW10[e10 >= 0 ? e10 : -e10];
                return e10 >= 0 ? (float) m * p : (float) m / p;
            }
        }
        Big a = new Big(0);
        Big digit = new Big(0);
        for (int i = 0; i < nd; i++) {
            a.mulSmall(10);
            digit.w[0] = digits[i] - '0';
            digit.n = digit.w[0] != 0 ? 1 : 0;
            a.add(digit);
        }
        Big b = new Big(1);
        if (e10 >= 0) {
            a.mulPow10(e10);
        } else {
            b.mulPow10(-e10);
        }
        // q = floor(a * 2^k / b) with 61 to 63 bits; the value is q * 2^-k (plus the remainder).
        int k = 62 - (a.bitLength() - b.bitLength());
        if (k >= 0) {
            a.shiftLeft(k);
        } else {
            b.shiftLeft(-k);
        }
        long q = 0;
        Big t = b.copy();
        t.shiftLeft(63);
        for (int i = 63; i >= 0; i--) {
            if (t.compareTo(a) <= 0) {
                a.sub(t);
                q |= 1L << i;
            }
            t.shiftRightOne();
        }
        return roundBinary(q, a.n != 0, -k, precision);
    }

    static double parseDouble(String in) throws NumberFormatException {
        return parse(in, DOUBLE_BITS);
    }

    static float parseFloat(String in) throws NumberFormatException {
        return (float) parse(in, FLOAT_BITS);
    }

    /** Parses Java's decimal or hexadecimal floating text, rounded once to the given precision. */
    private static double parse(String in, int precision) throws NumberFormatException {
        String s = in.trim();
        int len = s.length();
        if (len == 0) {
            throw new NumberFormatException("empty String");
        }
        int i = 0;
        boolean negative = false;
        if (i < len && (s.charAt(i) == '+' || s.charAt(i) == '-')) {
            negative = s.charAt(i) == '-';
            i++;
        }
        if (s.startsWith("0x", i) || s.startsWith("0X", i)) {
            double v = parseHex(s, i + 2, s, precision);
            return negative ? -v : v;
        }
        if (s.startsWith("NaN", i) && i + 3 == len) {
            return Double.NaN;
        }
        if (s.startsWith("Infinity", i) && i + 8 == len) {
            return negative ? Double.NEGATIVE_INFINITY : Double.POSITIVE_INFINITY;
        }
        char[] digits = new char[Math.max(len, 1)];
        int nd = 0;
        int decimalShift = 0;
        boolean anyDigit = false;
        boolean point = false;
        for (; i < len; i++) {
            char c = s.charAt(i);
            if (c >= '0' && c <= '9') {
                anyDigit = true;
                if (point) {
                    decimalShift--;
                }
                if (nd == 0 && c == '0') {
                    continue;                   // leading zero
                }
                digits[nd++] = c;
            } else if (c == '.') {
                if (point) {
                    throw new NumberFormatException("multiple points");
                }
                point = true;
            } else {
                break;
            }
        }
        if (!anyDigit) {
            throw badInput(s);
        }
        int exponent = 0;
        if (i < len && (s.charAt(i) == 'e' || s.charAt(i) == 'E')) {
            i++;
            boolean expNegative = false;
            if (i < len && (s.charAt(i) == '+' || s.charAt(i) == '-')) {
                expNegative = s.charAt(i) == '-';
                i++;
            }
            int start = i;
            for (; i < len && s.charAt(i) >= '0' && s.charAt(i) <= '9'; i++) {
                if (exponent < 100000) {
                    exponent = exponent * 10 + (s.charAt(i) - '0');
                }
            }
            if (i == start) {
                throw badInput(s);
            }
            if (expNegative) {
                exponent = -exponent;
            }
        }
        if (i < len && "fFdD".indexOf(s.charAt(i)) >= 0) {
            i++;
        }
        if (i != len) {
            throw badInput(s);
        }
        double v = nd == 0 ? 0.0 : exactValue(digits, nd, exponent + decimalShift, precision);
        return negative ? -v : v;
    }

    private static NumberFormatException badInput(String in) {
        return new NumberFormatException("For input string: \"" + in + "\"");
    }

    /**
     * A hexadecimal significand with a binary exponent (the text after 0x of "0x1.8p3"): the
     * significand's first 62 bits are kept with a sticky bit for the rest, then rounded once.
     */
    private static double parseHex(String s, int i, String in, int precision) {
        int len = s.length();
        long m = 0;
        boolean sticky = false;
        long exp2 = 0;
        boolean anyDigit = false;
        boolean point = false;
        for (; i < len; i++) {
            char c = s.charAt(i);
            int d = Character.digit(c, 16);
            if (d >= 0) {
                anyDigit = true;
                if (m >>> 58 == 0) {
                    m = (m << 4) | d;
                    if (point) {
                        exp2 -= 4;
                    }
                } else {
                    sticky |= d != 0;
                    if (!point) {
                        exp2 += 4;
                    }
                }
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (!anyDigit || i >= len || (s.charAt(i) != 'p' && s.charAt(i) != 'P')) {
            throw badInput(in);
        }
        i++;
        boolean expNegative = false;
        if (i < len && (s.charAt(i) == '+' || s.charAt(i) == '-')) {
            expNegative = s.charAt(i) == '-';
            i++;
        }
        int start = i;
        long e = 0;
        for (; i < len && s.charAt(i) >= '0' && s.charAt(i) <= '9'; i++) {
            if (e < 100000) {
                e = e * 10 + (s.charAt(i) - '0');
            }
        }
        if (i == start) {
            throw badInput(in);
        }
        if (i < len && "fFdD".indexOf(s.charAt(i)) >= 0) {
            i++;
        }
        if (i != len) {
            throw badInput(in);
        }
        if (m == 0) {
            return 0.0;
        }
        return roundBinary(m, sticky, exp2 + (expNegative ? -e : e), precision);
    }

    /**
     * The value nearest to (m + a sticky fraction below it) * 2^exp2, ties to even, in the format
     * of the given precision (a double, or a float held in a double); m > 0.
     */
    private static double roundBinary(long m, boolean sticky, long exp2, int precision) {
        int minExp = precision == DOUBLE_BITS ? -1022 : -126;     // exponent of the smallest normal
        int maxExp = precision == DOUBLE_BITS ? 1023 : 127;
        int high = 63 - Long.numberOfLeadingZeros(m);
        long topExp = exp2 + high;                        // the value lies in [2^topExp, 2^(topExp+1))
        if (topExp > maxExp) {
            return Double.POSITIVE_INFINITY;
        }
        long lowestExp = minExp - (precision - 1);        // exponent of the smallest subnormal
        if (topExp < lowestExp - 1) {
            return 0.0;                                   // below half the smallest subnormal
        }
        long drop = high - (precision - 1);               // low bits of m beyond the significant ones
        if (topExp < minExp) {
            drop += minExp - topExp;                      // a subnormal keeps fewer
        }
        long mant;
        if (drop <= 0) {
            mant = m << -drop;                            // exact (m was not cut, so no sticky bit)
        } else {
            long kept = drop >= 64 ? 0 : m >>> drop;
            boolean half = drop <= 64 && ((m >>> (drop - 1)) & 1) != 0;
            boolean below = sticky || (drop > 1 && (drop > 64 || (m & ((1L << (drop - 1)) - 1)) != 0));
            if (half && (below || (kept & 1) != 0)) {
                kept++;
            }
            mant = kept;
        }
        long e = exp2 + drop;                             // value = mant * 2^e
        if (mant == (1L << precision)) {
            mant >>>= 1;
            e++;
        }
        if (mant == 0) {
            return 0.0;
        }
        if (e + precision - 1 > maxExp) {
            return Double.POSITIVE_INFINITY;
        }
        return Math.scalb((double) mant, (int) e);        // exact: mant fits the format at e
    }
}
