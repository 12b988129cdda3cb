package java.lang;

/**
 * Conversions between binary floating point and decimal text.
 *
 * Formatting gives the shortest decimal digit string that reads back as the same value (the free
 * format digit generation with exact multi-word integer arithmetic), laid out as Double.toString
 * and Float.toString specify. Parsing gives the correctly rounded double (ties to even) for any
 * number of digits.
 */
final class FloatingText {
    private FloatingText() {
    }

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

    /**
     * Shortest digits of the positive finite value f * 2^e, where f has the given precision in
     * bits (53 or 24) and the value's binary exponent is minExp at the least. Returns the digits
     * and stores the decimal exponent (value = 0.d1d2... * 10^exp) in out[0].
     */
    private static char[] shortestDigits(long f, int e, int precisionBits, int minExp, int[] out) {
        boolean even = (f & 1) == 0;
        // Rounding interval: the value 2f * 2^(e-1), the gaps below and above it.
        boolean unequalGaps = f == (1L << (precisionBits - 1)) && e > minExp;
        Big r;
        Big s;
        Big mPlus;
        Big mMinus;
        if (e >= 0) {
            r = new Big(f);
            r.shiftLeft(e + (unequalGaps ? 2 : 1));
            s = new Big(unequalGaps ? 4 : 2);
            mPlus = new Big(1);
            mPlus.shiftLeft(e + (unequalGaps ? 1 : 0));
            mMinus = new Big(1);
            mMinus.shiftLeft(e);
        } else {
            r = new Big(f);
            r.shiftLeft(unequalGaps ? 2 : 1);
            s = new Big(1);
            s.shiftLeft(-e + (unequalGaps ? 2 : 1));
            mPlus = new Big(unequalGaps ? 2 : 1);
            mMinus = new Big(1);
        }
        // Estimate the decimal exponent k = ceil(log10(value)), then scale so that
        // r / s lies in [0.1, 1).
        double approx = (e + 63 - Long.numberOfLeadingZeros(f)) * 0.30102999566398114;
        int k = (int) approx;
        if (approx > k) {
            k++;
        }
        if (k >= 0) {
            for (int i = 0; i < k; i++) {
                s.mulSmall(10);
            }
        } else {
            for (int i = 0; i < -k; i++) {
                r.mulSmall(10);
                mPlus.mulSmall(10);
                mMinus.mulSmall(10);
            }
        }
        // Fix the estimate: the high end of the interval must stay below s (or at it, for even).
        while (true) {
            int c = r.compareSum(mPlus, s);
            if (c > 0 || (even && c == 0)) {
                s.mulSmall(10);
                k++;
            } else {
                break;
            }
        }
        while (true) {
            Big r10 = r.copy();
            r10.mulSmall(10);
            Big p10 = mPlus.copy();
            p10.mulSmall(10);
            int c = r10.compareSum(p10, s);
            if (c < 0 || (!even && c == 0)) {
                r = r10;
                mPlus = p10;
                mMinus.mulSmall(10);
                k--;
            } else {
                break;
            }
        }
        char[] digits = new char[20];
        int count = 0;
        while (true) {
            r.mulSmall(10);
            mPlus.mulSmall(10);
            mMinus.mulSmall(10);
            int d = 0;
            while (r.compareTo(s) >= 0) {
                r.sub(s);
                d++;
            }
            int cLow = r.compareTo(mMinus);
            boolean low = even ? cLow <= 0 : cLow < 0;
            int cHigh = r.compareSum(mPlus, s);
            boolean high = even ? cHigh >= 0 : cHigh > 0;
            if (!low && !high) {
                digits[count++] = (char) ('0' + d);
                continue;
            }
            if (low && high) {
                // Both neighbours qualify: take the nearer one (2r against s), ties round up.
                Big twice = r.copy();
                twice.shiftLeft(1);
                if (twice.compareTo(s) >= 0) {
                    d++;
                }
            } else if (high) {
                d++;
            }
            digits[count++] = (char) ('0' + d);
            break;
        }
        // A final digit of 10 carries into the digits before it.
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
        while (count > 1 && digits[count - 1] == '0') {
            count--;
        }
        char[] result = new char[count];
        System.arraycopy(digits, 0, result, 0, count);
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
        char[] digits = shortestDigits(f, e, 53, -1074, exp);
        if (digits.length == 1) {
            digits = closestTwoDigits(f, e, exp, digits, false);
        }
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
        char[] digits = shortestDigits(f, e, 24, -149, exp);
        if (digits.length == 1) {
            digits = closestTwoDigits(f, e, exp, digits, true);
        }
        return layout(negative, digits, exp[0]);
    }

    /**
     * The text always shows at least two significant digits in its layout (d.0 for one digit), so
     * when the shortest digits are a single one, the two-digit decimal nearest to f * 2^e is just as
     * long and no farther from the value: it is taken when it reads back as the same value (4.9E-324,
     * not 5.0E-324). exp[0] is the decimal exponent (value = 0.d1d2 * 10^exp) and may change.
     */
    private static char[] closestTwoDigits(long f, int e, int[] exp, char[] oneDigit, boolean isFloat) {
        int k = exp[0];
        // q = round(f * 2^e * 10^(2-k)) with num / den = f * 2^e * 10^(2-k) exactly.
        Big num = new Big(f);
        Big den = new Big(1);
        if (e >= 0) {
            num.shiftLeft(e);
        } else {
            den.shiftLeft(-e);
        }
        for (int i = 0; i < 2 - k; i++) {
            num.mulSmall(10);
        }
        for (int i = 0; i < k - 2; i++) {
            den.mulSmall(10);
        }
        int q = 0;
        while (num.compareTo(den) >= 0 && q < 1000) {
            num.sub(den);
            q++;
        }
        num.shiftLeft(1);
        int c = num.compareTo(den);
        if (c > 0 || (c == 0 && (q & 1) != 0)) {
            q++;
        }
        if (q < 10 || q > 100) {
            return oneDigit;                       // not two digits at this exponent
        }
        if (q == 100) {
            q = 10;
            k++;
        }
        char[] two = { (char) ('0' + q / 10), (char) ('0' + q % 10) };
        if (two[1] == '0') {
            return oneDigit;                       // d.0 is the nearest: the shortest digits stand
        }
        double back = exactValue(two, 2, k - 2);
        double value = isFloat ? (double) (float) back : back;
        double target = (double) f * Math.scalb(1.0, e);
        if (value != target) {
            return oneDigit;
        }
        exp[0] = k;
        return two;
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

    /** The double nearest to (the integer of the decimal digits) * 10^e10, ties to even. */
    private static double exactValue(char[] digits, int nd, int e10) {
        if (nd + e10 > 310) {
            return Double.POSITIVE_INFINITY;
        }
        if (nd + e10 < -326) {
            return 0.0;
        }
        long m = 0;
        if (nd <= 18) {
            for (int i = 0; i < nd; i++) {
                m = m * 10 + (digits[i] - '0');
            }
            if (e10 >= -22 && e10 <= 22 && m < (1L << 53)) {
                // Both operands are exact doubles: one correctly rounded operation gives the result.
                return e10 >= 0 ? (double) m * POW10[e10] : (double) m / POW10[-e10];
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
        boolean sticky = false;
        Big b = new Big(1);
        for (int i = 0; i < e10; i++) {
            a.mulSmall(10);
        }
        for (int i = 0; i < -e10; i++) {
            b.mulSmall(10);
        }
        // q = floor(a * 2^k / b) with 61 to 63 bits; the value is q * 2^-k (plus the remainder).
        int k = 62 - (a.bitLength() - b.bitLength());
        if (k >= 0) {
            a.shiftLeft(k);
        } else {
            b.shiftLeft(-k);
        }
        long q = 0;
        for (int i = 63; i >= 0; i--) {
            Big t = b.copy();
            t.shiftLeft(i);
            if (t.compareTo(a) <= 0) {
                a.sub(t);
                q |= 1L << i;
            }
        }
        if (a.n != 0) {
            sticky = true;
        }
        int bl = 64 - Long.numberOfLeadingZeros(q);
        int e2 = bl - 1 - k;                     // exponent of the leading bit
        if (e2 > 1023) {
            return Double.POSITIVE_INFINITY;
        }
        int bits = e2 >= -1022 ? 53 : 53 - (-1022 - e2);
        if (bits < 0) {
            return 0.0;
        }
        int shift = bl - bits;
        long mant = q >>> shift;
        long rem = q & ((1L << shift) - 1);
        long half = 1L << (shift - 1);
        if (rem > half || (rem == half && (sticky || (mant & 1) != 0))) {
            mant++;
        }
        if (e2 >= -1022) {
            if (mant == (1L << 53)) {
                mant >>>= 1;
                e2++;
                if (e2 > 1023) {
                    return Double.POSITIVE_INFINITY;
                }
            }
            return Double.longBitsToDouble(((long) (e2 + 1023) << 52) | (mant & 0xFFFFFFFFFFFFFL));
        }
        return Double.longBitsToDouble(mant);      // subnormal; 2^52 becomes the smallest normal
    }

    static double parseDouble(String in) throws NumberFormatException {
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
            double v = parseHex(s, i + 2, in);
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
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (!anyDigit) {
            throw new NumberFormatException("For input string: \"" + in + "\"");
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
                throw new NumberFormatException("For input string: \"" + in + "\"");
            }
            if (expNegative) {
                exponent = -exponent;
            }
        }
        if (i < len && "fFdD".indexOf(s.charAt(i)) >= 0) {
            i++;
        }
        if (i != len) {
            throw new NumberFormatException("For input string: \"" + in + "\"");
        }
        double v = nd == 0 ? 0.0 : exactValue(digits, nd, exponent + decimalShift);
        return negative ? -v : v;
    }

    private static NumberFormatException badInput(String in) {
        return new NumberFormatException("For input string: \"" + in + "\"");
    }

    /**
     * A hexadecimal significand with a binary exponent (the text after 0x of "0x1.8p3"): the
     * significand's first 62 bits are kept with a sticky bit for the rest, then rounded once.
     */
    private static double parseHex(String s, int i, String in) {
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
        return roundBinary(m, sticky, exp2 + (expNegative ? -e : e));
    }

    /** The double nearest to (m + a sticky fraction below it) * 2^exp2, ties to even; m > 0. */
    private static double roundBinary(long m, boolean sticky, long exp2) {
        int high = 63 - Long.numberOfLeadingZeros(m);
        long topExp = exp2 + high;                        // the value lies in [2^topExp, 2^(topExp+1))
        if (topExp > 1023) {
            return Double.POSITIVE_INFINITY;
        }
        if (topExp < -1076) {
            return 0.0;                                   // below half the smallest subnormal
        }
        long drop = high - 52;                            // low bits of m beyond 53 significant ones
        if (topExp < -1022) {
            drop += -1022 - topExp;                       // a subnormal keeps fewer
        }
        long mant;
        if (drop <= 0) {
            mant = m << -drop;                            // exact (m was not cut, so no sticky bit)
        } else {
            long kept = drop >= 64 ? 0 : m >>> drop;
            boolean half = ((m >>> (drop - 1)) & 1) != 0;
            boolean below = sticky || (drop > 1 && (m & ((1L << (drop - 1)) - 1)) != 0);
            if (half && (below || (kept & 1) != 0)) {
                kept++;
            }
            mant = kept;
        }
        long e = exp2 + drop;                             // value = mant * 2^e
        if (mant == (1L << 53)) {
            mant >>>= 1;
            e++;
        }
        if (mant == 0) {
            return 0.0;
        }
        if (mant < (1L << 52)) {
            return Double.longBitsToDouble(mant);         // a subnormal: e is -1074
        }
        long biased = e + 52 + 1023;
        if (biased >= 0x7FF) {
            return Double.POSITIVE_INFINITY;
        }
        return Double.longBitsToDouble((biased << 52) | (mant & 0xFFFFFFFFFFFFFL));
    }
}
