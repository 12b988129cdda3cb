package java.math;

/**
 * Immutable decimal numbers: an unscaled integer and a scale, the value being
 * unscaledValue / 10^scale.
 */
public class BigDecimal extends Number implements Comparable<BigDecimal> {
    private static final long serialVersionUID = 6108874887143696463L;

    public static final int ROUND_UP = 0;
    public static final int ROUND_DOWN = 1;
    public static final int ROUND_CEILING = 2;
    public static final int ROUND_FLOOR = 3;
    public static final int ROUND_HALF_UP = 4;
    public static final int ROUND_HALF_DOWN = 5;
    public static final int ROUND_HALF_EVEN = 6;
    public static final int ROUND_UNNECESSARY = 7;

    private final BigInteger intVal;
    private final int scale;
    private transient int precision;      // 0 until computed

    public static final BigDecimal ZERO = new BigDecimal(BigInteger.ZERO, 0);
    public static final BigDecimal ONE = new BigDecimal(BigInteger.ONE, 0);
    public static final BigDecimal TEN = new BigDecimal(BigInteger.TEN, 0);

    // Powers of ten as BigIntegers, filled as they are asked for.
    private static BigInteger[] tenPowers = new BigInteger[32];

    // =============================================================================================
    // Construction

    public BigDecimal(BigInteger unscaledVal, int scale) {
        if (unscaledVal == null) {
            throw new NullPointerException();
        }
        this.intVal = unscaledVal;
        this.scale = scale;
    }

    public BigDecimal(BigInteger unscaledVal, int scale, MathContext mc) {
        this(rounded(unscaledVal, scale, mc));
    }

    public BigDecimal(BigInteger val) {
        this(val, 0);
    }

    public BigDecimal(BigInteger val, MathContext mc) {
        this(val, 0, mc);
    }

    public BigDecimal(int val) {
        this(BigInteger.valueOf(val), 0);
    }

    public BigDecimal(int val, MathContext mc) {
        this(BigInteger.valueOf(val), 0, mc);
    }

    public BigDecimal(long val) {
        this(BigInteger.valueOf(val), 0);
    }

    public BigDecimal(long val, MathContext mc) {
        this(BigInteger.valueOf(val), 0, mc);
    }

    private BigDecimal(BigDecimal v) {
        this.intVal = v.intVal;
        this.scale = v.scale;
        this.precision = v.precision;
    }

    /** The exact value of the double: its binary fraction written out in decimal. */
    public BigDecimal(double val) {
        this(exactOf(val));
    }

    public BigDecimal(double val, MathContext mc) {
        this(exactOf(val).round(mc));
    }

    private static BigDecimal exactOf(double val) {
        if (Double.isNaN(val) || Double.isInfinite(val)) {
            throw new NumberFormatException("Infinite or NaN");
        }
        long bits = Double.doubleToLongBits(val);
        int sign = (bits >> 63) == 0 ? 1 : -1;
        int exponent = (int) ((bits >> 52) & 0x7FF);
        long significand = exponent == 0 ? (bits & ((1L << 52) - 1)) << 1 : (bits & ((1L << 52) - 1)) | (1L << 52);
        exponent -= 1075;
        if (significand == 0) {
            return ZERO;
        }
        while ((significand & 1) == 0) {
            significand >>= 1;
            exponent++;
        }
        BigInteger m = BigInteger.valueOf(sign * significand);
        if (exponent >= 0) {
            return new BigDecimal(m.shiftLeft(exponent), 0);
        }
        // m / 2^k = m * 5^k / 10^k
        return new BigDecimal(m.multiply(BigInteger.valueOf(5).pow(-exponent)), -exponent);
    }

    public BigDecimal(String val) {
        this(parse(val.toCharArray(), 0, val.length()));
    }

    public BigDecimal(String val, MathContext mc) {
        this(parse(val.toCharArray(), 0, val.length()).round(mc));
    }

    public BigDecimal(char[] in) {
        this(parse(in, 0, in.length));
    }

    public BigDecimal(char[] in, MathContext mc) {
        this(parse(in, 0, in.length).round(mc));
    }

    public BigDecimal(char[] in, int offset, int len) {
        this(parse(in, offset, len));
    }

    public BigDecimal(char[] in, int offset, int len, MathContext mc) {
        this(parse(in, offset, len).round(mc));
    }

    /** [sign] digits [. digits] [e [sign] digits]; the digits may be any Unicode decimal digits. */
    private static BigDecimal parse(char[] in, int offset, int len) {
        if (offset < 0 || len < 0 || offset + len > in.length || offset + len < 0) {
            throw new NumberFormatException("Bad offset or len arguments for char[] input.");
        }
        if (len == 0) {
            throw new NumberFormatException();
        }
        int end = offset + len;
        int i = offset;
        boolean negative = false;
        if (in[i] == '-' || in[i] == '+') {
            negative = in[i] == '-';
            i++;
        }
        StringBuilder digits = new StringBuilder(len);
        boolean dot = false;
        long fraction = 0;
        long exp = 0;
        for (; i < end; i++) {
            char c = in[i];
            if (c == '.') {
                if (dot) {
                    throw new NumberFormatException("Character array contains more than one decimal point.");
                }
                dot = true;
                continue;
            }
            if (c == 'e' || c == 'E') {
                exp = parseExponent(in, i + 1, end);
                break;
            }
            int d = c >= '0' && c <= '9' ? c - '0' : Character.digit(c, 10);
            if (d < 0) {
                throw new NumberFormatException("Character " + c
                        + " is neither a decimal digit number, decimal point, nor \"e\" notation exponential mark.");
            }
            digits.append((char) ('0' + d));
            if (dot) {
                fraction++;
            }
        }
        if (digits.length() == 0) {
            throw new NumberFormatException("No digits found.");
        }
        if ((int) exp != exp) {
            throw new NumberFormatException("Exponent overflow.");
        }
        long scale = fraction - exp;
        if (scale > Integer.MAX_VALUE || scale < Integer.MIN_VALUE) {
            throw new NumberFormatException("Scale out of range.");
        }
        BigInteger unscaled = new BigInteger(digits.toString());
        return new BigDecimal(negative ? unscaled.negate() : unscaled, (int) scale);
    }

    private static long parseExponent(char[] in, int i, int end) {
        if (i >= end) {
            throw new NumberFormatException();
        }
        boolean negative = false;
        if (in[i] == '-' || in[i] == '+') {
            negative = in[i] == '-';
            i++;
        }
        if (i >= end) {
            throw new NumberFormatException();
        }
        while (end - i > 10 && Character.digit(in[i], 10) == 0) {
            i++;
        }
        if (end - i > 10) {
            throw new NumberFormatException("Too many nonzero exponent digits.");
        }
        long exp = 0;
        for (; i < end; i++) {
            int d = Character.digit(in[i], 10);
            if (d < 0) {
                throw new NumberFormatException();
            }
            exp = exp * 10 + d;
        }
        return negative ? -exp : exp;
    }

    public static BigDecimal valueOf(long unscaledVal, int scale) {
        if (scale == 0) {
            return valueOf(unscaledVal);
        }
        return new BigDecimal(BigInteger.valueOf(unscaledVal), scale);
    }

    public static BigDecimal valueOf(long val) {
        if (val == 0) {
            return ZERO;
        }
        if (val == 1) {
            return ONE;
        }
        if (val == 10) {
            return TEN;
        }
        return new BigDecimal(BigInteger.valueOf(val), 0);
    }

    /** The decimal of the double's shortest text (Double.toString). */
    public static BigDecimal valueOf(double val) {
        if (Double.isNaN(val) || Double.isInfinite(val)) {
            throw new NumberFormatException("Infinite or NaN");
        }
        return new BigDecimal(Double.toString(val));
    }

    private static BigDecimal zeroWithScale(int scale) {
        return scale == 0 ? ZERO : new BigDecimal(BigInteger.ZERO, scale);
    }

    // =============================================================================================
    // Helpers

    static BigInteger tenPow(int n) {
        BigInteger[] table = tenPowers;
        if (n < table.length) {
            BigInteger p = table[n];
            if (p == null) {
                p = BigInteger.TEN.pow(n);
                table[n] = p;
            }
            return p;
        }
        if (n < 1024) {
            BigInteger[] bigger = new BigInteger[Math.max(n + 1, table.length * 2)];
            System.arraycopy(table, 0, bigger, 0, table.length);
            tenPowers = bigger;
            return tenPow(n);
        }
        return BigInteger.TEN.pow(n);
    }

    /** The number of decimal digits of |v| (1 for zero). */
    static int digitLength(BigInteger v) {
        if (v.signum == 0) {
            return 1;
        }
        int bits = v.abs().bitLength();
        int estimate = (int) ((bits - 1) * 0.30102999566398120) + 1;   // digits of 2^(bits-1)
        BigInteger abs = v.abs();
        while (abs.compareTo(tenPow(estimate)) >= 0) {
            estimate++;
        }
        return estimate;
    }

    private static int checkScale(long s) {
        if (s > Integer.MAX_VALUE) {
            throw new ArithmeticException("Underflow");
        }
        if (s < Integer.MIN_VALUE) {
            throw new ArithmeticException("Overflow");
        }
        return (int) s;
    }

    private static int saturate(long s) {
        return s > Integer.MAX_VALUE ? Integer.MAX_VALUE : s < Integer.MIN_VALUE ? Integer.MIN_VALUE : (int) s;
    }

    /** num / den rounded to an integer by the mode. */
    static BigInteger divideAndRound(BigInteger num, BigInteger den, RoundingMode mode) {
        BigInteger[] qr = num.divideAndRemainder(den);
        BigInteger q = qr[0];
        BigInteger r = qr[1];
        if (r.signum == 0) {
            return q;
        }
        int sign = num.signum * den.signum;
        boolean away;
        switch (mode) {
            case UP:
                away = true;
                break;
            case DOWN:
                away = false;
                break;
            case CEILING:
                away = sign > 0;
                break;
            case FLOOR:
                away = sign < 0;
                break;
            case UNNECESSARY:
                throw new ArithmeticException("Rounding necessary");
            default: {
                int half = r.abs().shiftLeft(1).compareTo(den.abs());
                if (half != 0) {
                    away = half > 0;
                } else if (mode == RoundingMode.HALF_UP) {
                    away = true;
                } else if (mode == RoundingMode.HALF_DOWN) {
                    away = false;
                } else {
                    away = q.testBit(0);
                }
                break;
            }
        }
        return away ? q.add(BigInteger.valueOf(sign)) : q;
    }

    /** unscaled / 10^scale rounded to the context's precision. */
    private static BigDecimal rounded(BigInteger unscaled, int scale, MathContext mc) {
        int p = mc.precision;
        if (p == 0) {
            return new BigDecimal(unscaled, scale);
        }
        int drop = digitLength(unscaled) - p;
        while (drop > 0) {
            unscaled = divideAndRound(unscaled, tenPow(drop), mc.roundingMode);
            scale = checkScale((long) scale - drop);
            drop = digitLength(unscaled) - p;
        }
        return new BigDecimal(unscaled, scale);
    }

    /** The value at a scale at or above this one (no rounding). */
    private BigInteger unscaledAt(int newScale) {
        return newScale == scale ? intVal : intVal.multiply(tenPow(checkScale((long) newScale - scale)));
    }

    /** v / 10^scale with trailing zeros removed while the scale stays above preferred. */
    private static BigDecimal stripToScale(BigInteger v, long scale, long preferred) {
        BigInteger ten = BigInteger.TEN;
        while (v.signum != 0 && scale > preferred && !v.testBit(0)) {
            BigInteger[] qr = v.divideAndRemainder(ten);
            if (qr[1].signum != 0) {
                break;
            }
            v = qr[0];
            scale--;
        }
        return new BigDecimal(v, checkScale(scale));
    }

    // =============================================================================================
    // Arithmetic

    public BigDecimal add(BigDecimal augend) {
        int s = Math.max(scale, augend.scale);
        return new BigDecimal(unscaledAt(s).add(augend.unscaledAt(s)), s);
    }

    public BigDecimal add(BigDecimal augend, MathContext mc) {
        if (mc.precision == 0) {
            return add(augend);
        }
        boolean thisZero = signum() == 0;
        boolean augendZero = augend.signum() == 0;
        if (thisZero || augendZero) {
            // The other operand, rounded, at the scale closest to the larger of the two scales.
            int preferred = Math.max(scale, augend.scale);
            if (thisZero && augendZero) {
                return zeroWithScale(preferred);
            }
            BigDecimal r = (thisZero ? augend : this).round(mc);
            if (r.scale == preferred) {
                return r;
            }
            if (r.scale > preferred) {
                return stripToScale(r.intVal, r.scale, preferred);
            }
            int room = mc.precision - r.precision();
            int wanted = preferred - r.scale;
            return r.setScale(r.scale + Math.min(room, wanted));
        }
        return add(augend).round(mc);
    }

    public BigDecimal subtract(BigDecimal subtrahend) {
        return add(subtrahend.negate());
    }

    public BigDecimal subtract(BigDecimal subtrahend, MathContext mc) {
        return add(subtrahend.negate(), mc);
    }

    public BigDecimal multiply(BigDecimal multiplicand) {
        return new BigDecimal(intVal.multiply(multiplicand.intVal), checkScale((long) scale + multiplicand.scale));
    }

    public BigDecimal multiply(BigDecimal multiplicand, MathContext mc) {
        return multiply(multiplicand).round(mc);
    }

    private void checkDivisor(BigDecimal divisor) {
        if (divisor.signum() == 0) {
            if (signum() == 0) {
                throw new ArithmeticException("Division undefined");
            }
            throw new ArithmeticException("Division by zero");
        }
    }

    /** this / divisor at the given scale, rounded by the mode. */
    public BigDecimal divide(BigDecimal divisor, int scale, RoundingMode roundingMode) {
        if (divisor.signum() == 0) {
            throw new ArithmeticException("/ by zero");
        }
        // this / divisor * 10^scale = p * 10^(scale - this.scale + divisor.scale) / q
        BigInteger[] nd = shifted(intVal, divisor.intVal, (long) scale - this.scale + divisor.scale);
        return new BigDecimal(divideAndRound(nd[0], nd[1], roundingMode), scale);
    }

    public BigDecimal divide(BigDecimal divisor, int scale, int roundingMode) {
        return divide(divisor, scale, modeOf(roundingMode));
    }

    public BigDecimal divide(BigDecimal divisor, RoundingMode roundingMode) {
        return divide(divisor, scale, roundingMode);
    }

    public BigDecimal divide(BigDecimal divisor, int roundingMode) {
        return divide(divisor, scale, modeOf(roundingMode));
    }

    private static RoundingMode modeOf(int roundingMode) {
        if (roundingMode < ROUND_UP || roundingMode > ROUND_UNNECESSARY) {
            throw new IllegalArgumentException("Invalid rounding mode");
        }
        return RoundingMode.valueOf(roundingMode);
    }

    /**
     * The exact quotient, at the scale this.scale - divisor.scale when that holds it, else at the
     * smallest scale that does; ArithmeticException when the decimal expansion does not end.
     */
    public BigDecimal divide(BigDecimal divisor) {
        checkDivisor(divisor);
        long preferred = (long) scale - divisor.scale;
        if (signum() == 0) {
            return zeroWithScale(saturate(preferred));
        }
        BigInteger p = intVal;
        BigInteger q = divisor.intVal;
        BigInteger g = p.gcd(q);
        p = p.divide(g);
        q = q.divide(g);
        if (q.signum < 0) {
            p = p.negate();
            q = q.negate();
        }
        // q must be 2^i * 5^j; then p/q = p * 10^max(i,j) / q / 10^max(i,j).
        int twos = q.getLowestSetBit();
        BigInteger rest = q.shiftRight(twos);
        int fives = 0;
        BigInteger five = BigInteger.valueOf(5);
        while (!rest.equals(BigInteger.ONE)) {
            BigInteger[] qr = rest.divideAndRemainder(five);
            if (qr[1].signum != 0) {
                throw new ArithmeticException("Non-terminating decimal expansion; no exact representable decimal result.");
            }
            rest = qr[0];
            fives++;
        }
        int k = Math.max(twos, fives);
        BigInteger unscaled = p.multiply(tenPow(k)).divide(q);
        return stripToScale(unscaled, preferred + k, preferred);
    }

    /**
     * The quotient rounded to the context's precision, with trailing zeros removed while the scale
     * stays above this.scale - divisor.scale.
     */
    public BigDecimal divide(BigDecimal divisor, MathContext mc) {
        if (mc.precision == 0) {
            return divide(divisor);
        }
        checkDivisor(divisor);
        long preferred = (long) scale - divisor.scale;
        if (signum() == 0) {
            return zeroWithScale(saturate(preferred));
        }
        int p = mc.precision;
        BigInteger num = intVal.abs();
        BigInteger den = divisor.intVal.abs();
        // num * 10^t / den has p or p+1 digits before rounding when t = p - digits(num) + digits(den).
        long t = (long) p - digitLength(num) + digitLength(den);
        BigInteger[] nd = shifted(num, den, t);
        if (digitLength(nd[0].divide(nd[1])) > p) {
            t--;
            nd = shifted(num, den, t);
        }
        BigInteger n = nd[0];
        BigInteger d = nd[1];
        if (signum() * divisor.signum() < 0) {
            n = n.negate();
        }
        BigInteger q = divideAndRound(n, d, mc.roundingMode);
        long resultScale = preferred + t;
        if (digitLength(q) > p) {
            q = q.divide(BigInteger.TEN);          // rounding carried into a new digit: it ends in 0
            resultScale--;
        }
        return stripToScale(q, resultScale, preferred);
    }

    /** The integer part of the quotient, at the scale this.scale - divisor.scale where it can be. */
    public BigDecimal divideToIntegralValue(BigDecimal divisor) {
        long preferred = (long) scale - divisor.scale;
        if (compareMagnitude(divisor) < 0) {
            return zeroWithScale(saturate(preferred));
        }
        checkDivisor(divisor);
        BigInteger whole = truncatedQuotient(divisor);
        if (whole.signum == 0) {
            return zeroWithScale(saturate(preferred));
        }
        if (preferred > 0) {
            return new BigDecimal(whole, 0).setScale(checkScale(preferred));
        }
        return stripToScale(whole, 0, preferred);
    }

    /** trunc(this / divisor) as an integer. */
    private BigInteger truncatedQuotient(BigDecimal divisor) {
        BigInteger[] nd = shifted(intVal, divisor.intVal, (long) divisor.scale - scale);
        return nd[0].divide(nd[1]);
    }

    /** {num * 10^shift, den} or {num, den * 10^-shift}: the fraction num/den times 10^shift. */
    private static BigInteger[] shifted(BigInteger num, BigInteger den, long shift) {
        if (shift > 0) {
            num = num.multiply(tenPow(checkScale(shift)));
        } else if (shift < 0) {
            den = den.multiply(tenPow(checkScale(-shift)));
        }
        return new BigInteger[] {num, den};
    }

    public BigDecimal divideToIntegralValue(BigDecimal divisor, MathContext mc) {
        if (mc.precision == 0 || compareMagnitude(divisor) < 0) {
            return divideToIntegralValue(divisor);
        }
        long preferred = (long) scale - divisor.scale;
        BigDecimal result = divide(divisor, new MathContext(mc.precision, RoundingMode.DOWN));
        if (result.scale < 0) {
            BigDecimal product = result.multiply(divisor);
            if (subtract(product).compareMagnitude(divisor) >= 0) {
                throw new ArithmeticException("Division impossible");
            }
        } else if (result.scale > 0) {
            result = result.setScale(0, RoundingMode.DOWN);
        }
        int room = mc.precision - result.precision();
        if (preferred > result.scale && room > 0) {
            return result.setScale(result.scale + (int) Math.min(room, preferred - result.scale));
        }
        return stripToScale(result.intVal, result.scale, preferred);
    }

    public BigDecimal remainder(BigDecimal divisor) {
        return divideAndRemainder(divisor)[1];
    }

    public BigDecimal remainder(BigDecimal divisor, MathContext mc) {
        return divideAndRemainder(divisor, mc)[1];
    }

    public BigDecimal[] divideAndRemainder(BigDecimal divisor) {
        BigDecimal q = divideToIntegralValue(divisor);
        return new BigDecimal[] {q, subtract(q.multiply(divisor))};
    }

    public BigDecimal[] divideAndRemainder(BigDecimal divisor, MathContext mc) {
        if (mc.precision == 0) {
            return divideAndRemainder(divisor);
        }
        BigDecimal q = divideToIntegralValue(divisor, mc);
        return new BigDecimal[] {q, subtract(q.multiply(divisor))};
    }

    public BigDecimal pow(int n) {
        if (n < 0 || n > 999999999) {
            throw new ArithmeticException("Invalid operation");
        }
        return new BigDecimal(intVal.pow(n), checkScale((long) scale * n));
    }

    /** The power by repeated squaring at two more digits than asked for (ANSI X3.274), then rounded. */
    public BigDecimal pow(int n, MathContext mc) {
        if (mc.precision == 0) {
            return pow(n);
        }
        if (n < -999999999 || n > 999999999) {
            throw new ArithmeticException("Invalid operation");
        }
        if (n == 0) {
            return ONE;
        }
        int mag = Math.abs(n);
        int elength = Integer.toString(mag).length();
        if (elength > mc.precision) {
            throw new ArithmeticException("Invalid operation");
        }
        MathContext work = new MathContext(mc.precision + elength + 1, mc.roundingMode);
        BigDecimal acc = ONE;
        boolean seen = false;
        for (int i = 1;; i++) {
            mag += mag;
            if (mag < 0) {
                seen = true;
                acc = acc.multiply(this, work);
            }
            if (i == 31) {
                break;
            }
            if (seen) {
                acc = acc.multiply(acc, work);
            }
        }
        if (n < 0) {
            acc = ONE.divide(acc, work);
        }
        return acc.round(mc);
    }

    public BigDecimal abs() {
        return signum() < 0 ? negate() : this;
    }

    public BigDecimal abs(MathContext mc) {
        return abs().round(mc);
    }

    public BigDecimal negate() {
        return new BigDecimal(intVal.negate(), scale);
    }

    public BigDecimal negate(MathContext mc) {
        return negate().round(mc);
    }

    public BigDecimal plus() {
        return this;
    }

    public BigDecimal plus(MathContext mc) {
        return round(mc);
    }

    public BigDecimal round(MathContext mc) {
        if (mc.precision == 0 || precision() <= mc.precision) {
            return this;
        }
        return rounded(intVal, scale, mc);
    }

    public int signum() {
        return intVal.signum;
    }

    public int scale() {
        return scale;
    }

    public int precision() {
        int p = precision;
        if (p == 0) {
            p = digitLength(intVal);
            precision = p;
        }
        return p;
    }

    public BigInteger unscaledValue() {
        return intVal;
    }

    public BigDecimal ulp() {
        return new BigDecimal(BigInteger.ONE, scale);
    }

    // =============================================================================================
    // Scale

    public BigDecimal setScale(int newScale, RoundingMode roundingMode) {
        if (newScale == scale) {
            return this;
        }
        if (newScale > scale) {
            return new BigDecimal(unscaledAt(newScale), newScale);
        }
        BigInteger divisor = tenPow(checkScale((long) scale - newScale));
        return new BigDecimal(divideAndRound(intVal, divisor, roundingMode), newScale);
    }

    public BigDecimal setScale(int newScale, int roundingMode) {
        return setScale(newScale, modeOf(roundingMode));
    }

    public BigDecimal setScale(int newScale) {
        return setScale(newScale, RoundingMode.UNNECESSARY);
    }

    public BigDecimal movePointLeft(int n) {
        int newScale = checkScale((long) scale + n);
        BigDecimal num = new BigDecimal(intVal, newScale);
        return num.scale < 0 ? num.setScale(0, RoundingMode.UNNECESSARY) : num;
    }

    public BigDecimal movePointRight(int n) {
        int newScale = checkScale((long) scale - n);
        BigDecimal num = new BigDecimal(intVal, newScale);
        return num.scale < 0 ? num.setScale(0, RoundingMode.UNNECESSARY) : num;
    }

    public BigDecimal scaleByPowerOfTen(int n) {
        return new BigDecimal(intVal, checkScale((long) scale - n));
    }

    public BigDecimal stripTrailingZeros() {
        if (signum() == 0) {
            return ZERO;
        }
        return stripToScale(intVal, scale, Long.MIN_VALUE);
    }

    // =============================================================================================
    // Comparison

    private int compareMagnitude(BigDecimal val) {
        return abs().compareTo(val.abs());
    }

    @Override
    public int compareTo(BigDecimal val) {
        if (signum() != val.signum()) {
            return signum() < val.signum() ? -1 : 1;
        }
        if (scale == val.scale) {
            return intVal.compareTo(val.intVal);
        }
        int s = Math.max(scale, val.scale);
        return unscaledAt(s).compareTo(val.unscaledAt(s));
    }

    /** Equal in value and scale (2.0 is not 2.00). */
    @Override
    public boolean equals(Object x) {
        if (!(x instanceof BigDecimal)) {
            return false;
        }
        BigDecimal b = (BigDecimal) x;
        return b == this || (scale == b.scale && intVal.equals(b.intVal));
    }

    public BigDecimal min(BigDecimal val) {
        return compareTo(val) <= 0 ? this : val;
    }

    public BigDecimal max(BigDecimal val) {
        return compareTo(val) >= 0 ? this : val;
    }

    @Override
    public int hashCode() {
        return 31 * intVal.hashCode() + scale;
    }

    // =============================================================================================
    // Text

    /** Plain notation when the scale is not negative and the exponent is at least -6; else scientific. */
    @Override
    public String toString() {
        return layout(true);
    }

    /** As toString, but with an exponent that is a multiple of three. */
    public String toEngineeringString() {
        return layout(false);
    }

    private String layout(boolean scientific) {
        String coeff = intVal.abs().toString();
        StringBuilder buf = new StringBuilder(coeff.length() + 14);
        if (signum() < 0) {
            buf.append('-');
        }
        int coeffLen = coeff.length();
        long adjusted = -(long) scale + (coeffLen - 1);
        if (scale >= 0 && adjusted >= -6) {
            appendPlain(buf, coeff, scale);
            return buf.toString();
        }
        if (scientific) {
            buf.append(coeff.charAt(0));
            if (coeffLen > 1) {
                buf.append('.').append(coeff, 1, coeffLen);
            }
        } else {
            int sig = (int) (adjusted % 3);
            if (sig < 0) {
                sig += 3;
            }
            adjusted -= sig;
            sig++;
            if (signum() == 0) {
                if (sig == 1) {
                    buf.append('0');
                } else if (sig == 2) {
                    buf.append("0.00");
                    adjusted += 3;
                } else {
                    buf.append("0.0");
                    adjusted += 3;
                }
            } else if (sig >= coeffLen) {
                buf.append(coeff);
                for (int i = sig - coeffLen; i > 0; i--) {
                    buf.append('0');
                }
            } else {
                buf.append(coeff, 0, sig).append('.').append(coeff, sig, coeffLen);
            }
        }
        if (adjusted != 0) {
            buf.append('E');
            if (adjusted > 0) {
                buf.append('+');
            }
            buf.append(adjusted);
        }
        return buf.toString();
    }

    /** coeff with a decimal point scale digits from its end (scale not negative). */
    private static void appendPlain(StringBuilder buf, String coeff, int scale) {
        int coeffLen = coeff.length();
        if (scale == 0) {
            buf.append(coeff);
        } else if (coeffLen > scale) {
            buf.append(coeff, 0, coeffLen - scale).append('.').append(coeff, coeffLen - scale, coeffLen);
        } else {
            buf.append("0.");
            for (int i = coeffLen; i < scale; i++) {
                buf.append('0');
            }
            buf.append(coeff);
        }
    }

    /** Without an exponent: trailing zeros for a negative scale. */
    public String toPlainString() {
        if (scale == 0) {
            return intVal.toString();
        }
        if (scale < 0) {
            if (signum() == 0) {
                return "0";
            }
            StringBuilder sb = new StringBuilder(intVal.toString());
            for (long i = scale; i < 0; i++) {
                sb.append('0');
            }
            return sb.toString();
        }
        StringBuilder buf = new StringBuilder();
        if (signum() < 0) {
            buf.append('-');
        }
        appendPlain(buf, intVal.abs().toString(), scale);
        return buf.toString();
    }

    // =============================================================================================
    // Conversion

    public BigInteger toBigInteger() {
        if (scale <= 0) {
            return unscaledAt(0);
        }
        return intVal.divide(tenPow(scale));
    }

    public BigInteger toBigIntegerExact() {
        return setScale(0, RoundingMode.UNNECESSARY).intVal;
    }

    @Override
    public long longValue() {
        if (scale < -64) {
            return 0;                              // a multiple of 2^64
        }
        return toBigInteger().longValue();
    }

    @Override
    public int intValue() {
        return (int) longValue();
    }

    public long longValueExact() {
        if (signum() == 0) {
            return 0;
        }
        if ((long) precision() - scale > 19) {
            throw new ArithmeticException("Overflow");
        }
        BigInteger v = setScale(0, RoundingMode.UNNECESSARY).intVal;
        if (v.bitLength() > 63) {
            throw new ArithmeticException("Overflow");
        }
        return v.longValue();
    }

    public int intValueExact() {
        long v = longValueExact();
        if ((int) v != v) {
            throw new ArithmeticException("Overflow");
        }
        return (int) v;
    }

    public short shortValueExact() {
        long v = longValueExact();
        if ((short) v != v) {
            throw new ArithmeticException("Overflow");
        }
        return (short) v;
    }

    public byte byteValueExact() {
        long v = longValueExact();
        if ((byte) v != v) {
            throw new ArithmeticException("Overflow");
        }
        return (byte) v;
    }

    @Override
    public float floatValue() {
        return Float.parseFloat(toString());
    }

    @Override
    public double doubleValue() {
        return Double.parseDouble(toString());
    }

    // ---- serialized form: the fields intVal and scale ----

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        if (intVal == null) {
            throw new java.io.StreamCorruptedException("BigDecimal: null intVal");
        }
    }
}
