package java.lang;

/**
 * Elementary arithmetic in Java: exact operations, rounding, the correctly rounded square root, and
 * the transcendental functions by argument reduction and series (within a few units in the last
 * place); sin, cos and tan of arguments beyond 2^20 pi/2 are StrictMath's, whose reduction carries
 * enough bits of pi for any double. log10, log1p, expm1, cbrt, hypot and the hyperbolic functions
 * are StrictMath's: Java 8 gives their results bit for bit (and the sign of a zero argument).
 */
public final class Math {
    public static final double E = 2.7182818284590452354;
    public static final double PI = 3.14159265358979323846;

    private Math() {
    }

    public static int abs(int a) {
        return a < 0 ? -a : a;
    }

    public static long abs(long a) {
        return a < 0 ? -a : a;
    }

    public static float abs(float a) {
        return Float.intBitsToFloat(Float.floatToRawIntBits(a) & 0x7fffffff);
    }

    public static double abs(double a) {
        return Double.longBitsToDouble(Double.doubleToRawLongBits(a) & 0x7fffffffffffffffL);
    }

    public static int max(int a, int b) {
        return a >= b ? a : b;
    }

    public static long max(long a, long b) {
        return a >= b ? a : b;
    }

    public static int min(int a, int b) {
        return a <= b ? a : b;
    }

    public static long min(long a, long b) {
        return a <= b ? a : b;
    }

    public static double max(double a, double b) {
        if (a != a) {
            return a;
        }
        if (a == 0.0 && b == 0.0) {
            return Double.doubleToRawLongBits(a) == 0 ? a : b;   // +0.0 is the larger zero
        }
        return a >= b ? a : b;
    }

    public static double min(double a, double b) {
        if (a != a) {
            return a;
        }
        if (a == 0.0 && b == 0.0) {
            return Double.doubleToRawLongBits(b) != 0 ? b : a;   // -0.0 is the smaller zero
        }
        return a <= b ? a : b;
    }

    public static float max(float a, float b) {
        return (float) max((double) a, (double) b);
    }

    public static float min(float a, float b) {
        return (float) min((double) a, (double) b);
    }

    public static int addExact(int x, int y) {
        int r = x + y;
        if (((x ^ r) & (y ^ r)) < 0) {
            throw new ArithmeticException("integer overflow");
        }
        return r;
    }

    public static long addExact(long x, long y) {
        long r = x + y;
        if (((x ^ r) & (y ^ r)) < 0) {
            throw new ArithmeticException("long overflow");
        }
        return r;
    }

    public static int subtractExact(int x, int y) {
        int r = x - y;
        if (((x ^ y) & (x ^ r)) < 0) {
            throw new ArithmeticException("integer overflow");
        }
        return r;
    }

    public static long subtractExact(long x, long y) {
        long r = x - y;
        if (((x ^ y) & (x ^ r)) < 0) {
            throw new ArithmeticException("long overflow");
        }
        return r;
    }

    public static int multiplyExact(int x, int y) {
        long r = (long) x * (long) y;
        if ((int) r != r) {
            throw new ArithmeticException("integer overflow");
        }
        return (int) r;
    }

    public static long multiplyExact(long x, long y) {
        long r = x * y;
        if ((x != 0 && (r / x != y || (x == -1 && y == Long.MIN_VALUE)))) {
            throw new ArithmeticException("long overflow");
        }
        return r;
    }

    public static int toIntExact(long value) {
        if ((int) value != value) {
            throw new ArithmeticException("integer overflow");
        }
        return (int) value;
    }

    public static int negateExact(int a) {
        if (a == Integer.MIN_VALUE) {
            throw new ArithmeticException("integer overflow");
        }
        return -a;
    }

    public static long negateExact(long a) {
        if (a == Long.MIN_VALUE) {
            throw new ArithmeticException("long overflow");
        }
        return -a;
    }

    public static int floorDiv(int x, int y) {
        int q = x / y;
        if ((x ^ y) < 0 && q * y != x) {
            q--;
        }
        return q;
    }

    public static long floorDiv(long x, long y) {
        long q = x / y;
        if ((x ^ y) < 0 && q * y != x) {
            q--;
        }
        return q;
    }

    public static int floorMod(int x, int y) {
        return x - floorDiv(x, y) * y;
    }

    public static long floorMod(long x, long y) {
        return x - floorDiv(x, y) * y;
    }

    public static double signum(double d) {
        return (d == 0.0 || d != d) ? d : (d > 0 ? 1.0 : -1.0);
    }

    public static double floor(double a) {
        if (a != a || a == Double.POSITIVE_INFINITY || a == Double.NEGATIVE_INFINITY
                || abs(a) >= 4503599627370496.0 || a == 0.0) {
            return a;
        }
        double t = (double) (long) a;
        if (t > a) {
            t -= 1.0;
        }
        if (t == 0.0 && a < 0) {
            return -0.0;
        }
        return t;
    }

    public static double ceil(double a) {
        if (a != a || a == Double.POSITIVE_INFINITY || a == Double.NEGATIVE_INFINITY
                || abs(a) >= 4503599627370496.0 || a == 0.0) {
            return a;
        }
        double t = (double) (long) a;
        if (t < a) {
            t += 1.0;
        }
        if (t == 0.0 && a < 0) {
            return -0.0;
        }
        return t;
    }

    /** The closest long, ties rounding towards positive infinity; NaN gives 0. */
    public static long round(double a) {
        if (a != a) {
            return 0;
        }
        double fl = floor(a);
        // a - fl is exact or, for a just below zero, rounds to a value still at least 0.5.
        return (long) (a - fl >= 0.5 ? fl + 1.0 : fl);
    }

    /** The closest int, ties rounding towards positive infinity; NaN gives 0. */
    public static int round(float a) {
        if (a != a) {
            return 0;
        }
        double d = a;
        double fl = floor(d);
        return (int) (d - fl >= 0.5 ? fl + 1.0 : fl);
    }

    /**
     * The correctly rounded square root (IEEE 754 squareRoot; NaN for NaN and values below zero,
     * -0.0, 0.0 and infinity unchanged), which the VM computes directly.
     */
    public static native double sqrt(double a);

    /** The integer value closest to a, ties to the even one; -0.0, infinities and NaN unchanged. */
    public static double rint(double a) {
        if (a != a || abs(a) >= 4503599627370496.0 || a == 0.0) {
            return a;
        }
        double twoTo52 = 4503599627370496.0;
        double r = a > 0 ? (a + twoTo52) - twoTo52 : (a - twoTo52) + twoTo52;   // rounds to even
        return r == 0.0 ? copySign(0.0, a) : r;
    }

    public static double copySign(double magnitude, double sign) {
        return Double.longBitsToDouble((Double.doubleToRawLongBits(sign) & 0x8000000000000000L)
                | (Double.doubleToRawLongBits(magnitude) & 0x7fffffffffffffffL));
    }

    public static float copySign(float magnitude, float sign) {
        return Float.intBitsToFloat((Float.floatToRawIntBits(sign) & 0x80000000)
                | (Float.floatToRawIntBits(magnitude) & 0x7fffffff));
    }

    public static float signum(float f) {
        return (f == 0.0f || f != f) ? f : (f > 0 ? 1.0f : -1.0f);
    }

    public static double toRadians(double angdeg) {
        return angdeg / 180.0 * PI;
    }

    public static double toDegrees(double angrad) {
        return angrad * 180.0 / PI;
    }

    /** The distance from d to the next double of larger magnitude. */
    public static double ulp(double d) {
        if (d != d) {
            return d;
        }
        d = abs(d);
        if (d == Double.POSITIVE_INFINITY) {
            return d;
        }
        if (d == Double.MAX_VALUE) {
            return 0x1.0p971;
        }
        return Double.longBitsToDouble(Double.doubleToRawLongBits(d) + 1) - d;
    }

    public static double nextUp(double d) {
        if (d != d || d == Double.POSITIVE_INFINITY) {
            return d;
        }
        d += 0.0;                                   // -0.0 becomes +0.0
        return Double.longBitsToDouble(Double.doubleToRawLongBits(d) + (d >= 0.0 ? 1 : -1));
    }

    public static float nextUp(float f) {
        if (f != f || f == Float.POSITIVE_INFINITY) {
            return f;
        }
        f += 0.0f;
        return Float.intBitsToFloat(Float.floatToRawIntBits(f) + (f >= 0.0f ? 1 : -1));
    }

    public static double nextDown(double d) {
        if (d != d || d == Double.NEGATIVE_INFINITY) {
            return d;
        }
        if (d == 0.0) {
            return -Double.MIN_VALUE;
        }
        return Double.longBitsToDouble(Double.doubleToRawLongBits(d) + (d > 0.0 ? -1 : 1));
    }

    public static float nextDown(float f) {
        if (f != f || f == Float.NEGATIVE_INFINITY) {
            return f;
        }
        if (f == 0.0f) {
            return -Float.MIN_VALUE;
        }
        return Float.intBitsToFloat(Float.floatToRawIntBits(f) + (f > 0.0f ? -1 : 1));
    }

    /** The neighbour of start in the direction of direction; direction itself when they are equal. */
    public static double nextAfter(double start, double direction) {
        if (start > direction) {
            return nextDown(start);
        }
        if (start < direction) {
            return nextUp(start);
        }
        return start == direction ? direction : start + direction;   // equal, or a NaN
    }

    public static float nextAfter(float start, double direction) {
        if (start > direction) {
            return nextDown(start);
        }
        if (start < direction) {
            return nextUp(start);
        }
        return start == direction ? (float) direction : (float) (start + direction);
    }

    public static float ulp(float f) {
        int e = getExponent(f);
        if (e == Float.MAX_EXPONENT + 1) {
            return Math.abs(f);                       // NaN, or infinity for the infinities
        }
        if (e == Float.MIN_EXPONENT - 1) {
            return Float.MIN_VALUE;                   // zero and the subnormals
        }
        e -= 23;
        return e >= Float.MIN_EXPONENT ? Float.intBitsToFloat((e + 127) << 23)
                                       : Float.intBitsToFloat(1 << (e - (Float.MIN_EXPONENT - 23)));
    }

    public static int getExponent(float f) {
        return ((Float.floatToRawIntBits(f) >>> 23) & 0xff) - 127;
    }

    /** Exact unless the result overflows or is subnormal, then rounded once as float arithmetic does. */
    public static float scalb(float f, int scaleFactor) {
        int n = Math.max(-400, Math.min(400, scaleFactor));
        return (float) scalb((double) f, n);          // exact in double; one rounding to float
    }

    public static int incrementExact(int a) {
        if (a == Integer.MAX_VALUE) {
            throw new ArithmeticException("integer overflow");
        }
        return a + 1;
    }

    public static long incrementExact(long a) {
        if (a == Long.MAX_VALUE) {
            throw new ArithmeticException("long overflow");
        }
        return a + 1;
    }

    public static int decrementExact(int a) {
        if (a == Integer.MIN_VALUE) {
            throw new ArithmeticException("integer overflow");
        }
        return a - 1;
    }

    public static long decrementExact(long a) {
        if (a == Long.MIN_VALUE) {
            throw new ArithmeticException("long overflow");
        }
        return a - 1;
    }

    public static double IEEEremainder(double f1, double f2) {
        return StrictMath.IEEEremainder(f1, f2);
    }

    public static int getExponent(double d) {
        return (int) ((Double.doubleToRawLongBits(d) >>> 52) & 0x7ff) - 1023;
    }

    private static double twoTo(int n) {                 // 2^n for n in [-1022, 1023]
        return Double.longBitsToDouble((long) (n + 1023) << 52);
    }

    /** d * 2^n, rounded once. */
    public static double scalb(double d, int n) {
        if (d != d || d == 0 || abs(d) == Double.POSITIVE_INFINITY) {
            return d;
        }
        if (n > 2100) {
            n = 2100;
        } else if (n < -2100) {
            n = -2100;
        }
        while (n > 1023) {
            d *= twoTo(1023);                             // exact until it overflows
            n -= 1023;
        }
        if (n >= -1022) {
            return d * twoTo(n);
        }
        if (abs(d) < Double.MIN_NORMAL) {
            d *= twoTo(54);
            n -= 54;
        }
        int e = getExponent(d);
        double m = d * (e >= -1022 ? twoTo(-e) : 0x1.0p-1023);   // m in [1, 2), exact
        n += e;
        if (n >= -1022) {
            return m * twoTo(n);
        }
        if (n <= -1076) {
            return copySign(0.0, d);
        }
        return (m * twoTo(n + 1074)) * Double.MIN_VALUE;        // one rounding into the subnormals
    }

    private static final double LN2_HI = 0.6931471803691238;           // ln 2 in 32 bits
    private static final double LN2_LO = 1.9082149292705877e-10;       // ln 2 - LN2_HI

    // ---- double-double helpers: a value as an unevaluated sum hi + lo with |lo| <= ulp(hi) / 2

    private static final double SPLITTER = 134217729.0;                // 2^27 + 1

    /** The rounding error of a * b (a * b = p + error exactly, p the rounded product). */
    private static double productError(double a, double b, double p) {
        double t = SPLITTER * a;
        double aHi = t - (t - a);
        double aLo = a - aHi;
        t = SPLITTER * b;
        double bHi = t - (t - b);
        double bLo = b - bHi;
        return ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo;
    }

    /** The rounding error of a + b (a + b = s + error exactly, s the rounded sum). */
    private static double sumError(double a, double b, double s) {
        double bb = s - a;
        return (a - (s - bb)) + (b - bb);
    }

    /**
     * e^(x + xLo) for |xLo| tiny next to x; within about half a unit in the last place. The reduced
     * argument r is kept with its rounding error rLo, and 1 + r with its own, so that the only
     * rounding of size comparable to the result's last place is the final sum (e^1 needs this).
     */
    private static double expPlus(double x, double xLo) {
        double k = rint(x * 1.4426950408889634);                      // x / ln 2
        double a = x - k * LN2_HI;                                    // exact: LN2_HI has 32 bits
        double t = k * LN2_LO;
        double r = a - t;                                             // |r| <= ln 2 / 2 (+ a little)
        double rLo = (sumError(a, -t, r) - productError(k, LN2_LO, t)) + xLo;
        double rr = r + rLo;
        rLo = sumError(r, rLo, rr);
        r = rr;
        // e^r - 1 - r = r q with q = r/2! + r^2/3! + ... + r^13/14!, by Horner.
        double q = 0;
        for (int i = 14; i >= 2; i--) {
            q = (q + 1.0) * r / i;
        }
        // e^(r + rLo) = 1 + r + r q + rLo (1 + r) to well below the last place.
        double s = 1.0 + r;
        double tail = sumError(1.0, r, s) + (r * q + rLo * (1.0 + r));
        return scalb(s + tail, (int) k);
    }

    /** e^x: x = k ln 2 + r with |r| <= ln 2 / 2, e^r by its series, then scaled by 2^k. */
    public static double exp(double x) {
        if (x != x || x == Double.POSITIVE_INFINITY) {
            return x;
        }
        if (x == Double.NEGATIVE_INFINITY) {
            return 0.0;
        }
        if (x > 709.782712893384) {
            return Double.POSITIVE_INFINITY;
        }
        if (x < -745.1332191019412) {
            return 0.0;
        }
        return expPlus(x, 0.0);
    }

    /**
     * ln x as a double-double in out[0] + out[1]: x = m 2^e with m in [sqrt(1/2), sqrt(2)),
     * ln m = 2 atanh(f) with f = (m - 1) / (m + 1), whose leading term 2f is kept in double-double.
     * x is positive and finite.
     */
    private static void logDD(double x, double[] out) {
        int e = 0;
        if (x < Double.MIN_NORMAL) {
            x *= 0x1.0p54;
            e = -54;
        }
        long bits = Double.doubleToRawLongBits(x);
        e += (int) (bits >>> 52) - 1023;
        double m = Double.longBitsToDouble((bits & 0xFFFFFFFFFFFFFL) | 0x3FF0000000000000L);
        if (m > 1.4142135623730951) {
            m *= 0.5;
            e++;
        }
        double num = m - 1.0;                                         // exact
        double den = m + 1.0;
        double denLo = sumError(m, 1.0, den);
        double f = num / den;
        // The remainder of the division: num - f * (den + denLo), exactly enough.
        double fp = f * den;
        double rem = ((num - fp) - productError(f, den, fp)) - f * denLo;
        double fLo = rem / den;
        double f2 = f * f;
        double tail = 0;
        for (int k = 41; k >= 3; k -= 2) {
            tail = (tail + 1.0 / k) * f2;
        }
        // ln m = 2f + 2f * tail, and ln x = e ln 2 + ln m.
        double lnmHi = 2 * f;
        double lnmLo = 2 * fLo + 2 * f * tail;
        double eHi = e * LN2_HI;                                      // exact: LN2_HI has 32 bits
        double eLo = e * LN2_LO;
        double hi = eHi + lnmHi;
        double lo = sumError(eHi, lnmHi, hi) + (lnmLo + eLo);
        double sum = hi + lo;
        out[0] = sum;
        out[1] = lo - (sum - hi);
    }

    /** The natural logarithm: x = m 2^e with m in [sqrt(1/2), sqrt(2)), ln m = 2 atanh((m-1)/(m+1)). */
    public static double log(double x) {
        if (x != x || x < 0) {
            return Double.NaN;
        }
        if (x == 0) {
            return Double.NEGATIVE_INFINITY;
        }
        if (x == Double.POSITIVE_INFINITY) {
            return x;
        }
        if (x == 1.0) {
            return 0.0;
        }
        double[] dd = new double[2];
        logDD(x, dd);
        return dd[0];
    }

    public static double log10(double x) {
        return StrictMath.log10(x);
    }

    public static double log1p(double x) {
        return StrictMath.log1p(x);
    }

    public static double expm1(double x) {
        return StrictMath.expm1(x);
    }

    private static boolean isOddInteger(double y) {
        return abs(y) < 9007199254740992.0 && y == floor(y) && ((long) y & 1) != 0;
    }

    /** a^b with the special cases of the Java API; integral b by repeated squaring. */
    public static double pow(double a, double b) {
        if (b == 0) {
            return 1.0;
        }
        if (b == 1) {
            return a;
        }
        if (b != b || a != a) {
            return Double.NaN;
        }
        double absA = abs(a);
        if (b == Double.POSITIVE_INFINITY || b == Double.NEGATIVE_INFINITY) {
            if (absA == 1) {
                return Double.NaN;
            }
            return (absA > 1) == (b > 0) ? Double.POSITIVE_INFINITY : 0.0;
        }
        boolean integral = b == floor(b);
        if (a == 0 || absA == Double.POSITIVE_INFINITY) {
            boolean big = (a == 0) == (b < 0);          // the result is infinite rather than zero
            double r = big ? Double.POSITIVE_INFINITY : 0.0;
            boolean negative = Double.doubleToRawLongBits(a) < 0 && isOddInteger(b);
            return negative ? -r : r;
        }
        if (a < 0 && !integral) {
            return Double.NaN;
        }
        double sign = a < 0 && isOddInteger(b) ? -1.0 : 1.0;
        if (integral && abs(b) <= 1 << 20) {
            long n = (long) abs(b);
            double base = absA;
            double r = 1.0;
            while (n != 0) {
                if ((n & 1) != 0) {
                    r *= base;
                }
                n >>= 1;
                if (n != 0) {
                    base *= base;
                }
            }
            if (b < 0) {
                r = 1.0 / r;
            }
            // Repeated squaring is exact while every step is; otherwise the double-double path.
            if (r == Double.POSITIVE_INFINITY || r == 0 || !exactPower(absA, b, r)) {
                r = powGeneral(absA, b);
            }
            return sign * r;
        }
        if (b == 0.5) {
            return sqrt(absA);
        }
        return sign * powGeneral(absA, b);
    }

    /** a^b for positive finite a: e^(b ln a) with b ln a in double-double. */
    private static double powGeneral(double a, double b) {
        double[] dd = new double[2];
        logDD(a, dd);
        double t = b * dd[0];
        if (t > 709.79) {
            return Double.POSITIVE_INFINITY;
        }
        if (t < -745.2) {
            return 0.0;
        }
        double tLo = productError(b, dd[0], t) + b * dd[1];
        return expPlus(t, tLo);
    }

    /** Whether r, found by repeated squaring, is exactly absA^b (small integral absA and b > 0). */
    private static boolean exactPower(double absA, double b, double r) {
        if (b < 0 || absA != floor(absA) || absA >= 9007199254740992.0) {
            return false;
        }
        return r < 9007199254740992.0;        // every partial product of integers below 2^53 is exact
    }

    public static double cbrt(double a) {
        return StrictMath.cbrt(a);
    }

    public static double hypot(double x, double y) {
        return StrictMath.hypot(x, y);
    }

    // ---- trigonometry: reduction by multiples of pi/2 (pi/2 in three parts), then series

    private static final double PIO2_1 = 1.5707963267341256;            // first 33 bits of pi/2
    private static final double PIO2_2 = 6.077100506303966e-11;         // next 33 bits
    private static final double PIO2_3 = 2.0222662487959506e-21;        // the rest
    private static final double REDUCE_LIMIT = 1647099.0;               // 2^20 pi/2: k * PIO2_1 stays exact

    /** sin(r + rLo) for |r| <= pi/4 (a little more), rLo tiny; out[1] gets the rounding error. */
    private static double sinKernel(double r, double rLo, double[] err) {
        double r2 = r * r;
        double p = 0;
        for (int i = 25; i >= 3; i -= 2) {                          // -1/3! + r2/5! - ... by Horner
            p = ((i & 2) != 0 ? -1.0 : 1.0) / factorial(i) + r2 * p;
        }
        double tail = r * r2 * p + rLo * (1 - 0.5 * r2);
        double s = r + tail;
        err[0] = sumError(r, tail, s);
        return s;
    }

    /** cos(r + rLo) for |r| <= pi/4 (a little more), rLo tiny; out[0] gets the rounding error. */
    private static double cosKernel(double r, double rLo, double[] err) {
        double r2 = r * r;
        double r2Lo = productError(r, r, r2);
        double p = 0;
        for (int i = 26; i >= 4; i -= 2) {                          // 1/4! - r2/6! + ... by Horner
            p = ((i & 2) != 0 ? -1.0 : 1.0) / factorial(i) + r2 * p;
        }
        double hz = 0.5 * r2;
        double w = 1.0 - hz;
        double tail = (((1.0 - w) - hz) - 0.5 * r2Lo) + (r2 * r2 * p - r * rLo);
        double c = w + tail;
        err[0] = sumError(w, tail, c);
        return c;
    }

    private static final double[] FACTORIAL = new double[27];

    static {
        FACTORIAL[0] = 1;
        for (int i = 1; i < FACTORIAL.length; i++) {
            FACTORIAL[i] = FACTORIAL[i - 1] * i;
        }
    }

    private static double factorial(int n) {
        return FACTORIAL[n];
    }

    /**
     * sin (which 0) or cos (which 1) of a, with its low part in err[0]; |a| below REDUCE_LIMIT.
     */
    private static double sinCos(double a, int which, double[] err) {
        double k = rint(a * 0.6366197723675814);                     // a / (pi/2)
        int q = (int) ((long) k & 3);
        double t = a - k * PIO2_1;                                    // exact
        double w = k * PIO2_2;                                        // exact
        double r = t - w;
        double rLo = ((t - r) - w) - k * PIO2_3;
        int quadrant = (q + which) & 3;                               // cos x = sin(x + pi/2)
        double v;
        switch (quadrant) {
            case 0:
                return sinKernel(r, rLo, err);
            case 1:
                return cosKernel(r, rLo, err);
            case 2:
                v = sinKernel(r, rLo, err);
                err[0] = -err[0];
                return -v;
            default:
                v = cosKernel(r, rLo, err);
                err[0] = -err[0];
                return -v;
        }
    }

    public static double sin(double a) {
        if (a != a || abs(a) == Double.POSITIVE_INFINITY) {
            return Double.NaN;
        }
        if (a == 0 || abs(a) < 0x1.0p-27) {
            return a;
        }
        if (abs(a) > REDUCE_LIMIT) {
            return StrictMath.sin(a);                  // reduced through the bits of 2/pi
        }
        return sinCos(a, 0, new double[1]);
    }

    public static double cos(double a) {
        if (a != a || abs(a) == Double.POSITIVE_INFINITY) {
            return Double.NaN;
        }
        if (abs(a) > REDUCE_LIMIT) {
            return StrictMath.cos(a);                  // reduced through the bits of 2/pi
        }
        return sinCos(a, 1, new double[1]);
    }

    public static double tan(double a) {
        if (a != a || abs(a) == Double.POSITIVE_INFINITY) {
            return Double.NaN;
        }
        if (a == 0 || abs(a) < 0x1.0p-27) {
            return a;
        }
        if (abs(a) > REDUCE_LIMIT) {
            return StrictMath.tan(a);                  // reduced through the bits of 2/pi
        }
        double[] err = new double[1];
        double s = sinCos(a, 0, err);
        double sLo = err[0];
        double c = sinCos(a, 1, err);
        double cLo = err[0];
        // (s + sLo) / (c + cLo) with one correction step of the quotient.
        double q = s / c;
        double qc = q * c;
        double rem = ((s - qc) - productError(q, c, qc)) + sLo - q * cLo;
        return q + rem / c;
    }

    /** As in Java 8, the arc functions are StrictMath's, bit for bit. */
    public static double atan(double a) {
        return StrictMath.atan(a);
    }

    public static double atan2(double y, double x) {
        return StrictMath.atan2(y, x);
    }

    public static double asin(double a) {
        return StrictMath.asin(a);
    }

    public static double acos(double a) {
        return StrictMath.acos(a);
    }

    public static double sinh(double x) {
        return StrictMath.sinh(x);
    }

    public static double cosh(double x) {
        return StrictMath.cosh(x);
    }

    public static double tanh(double x) {
        return StrictMath.tanh(x);
    }

    private static java.util.Random randomGenerator;

    public static double random() {
        java.util.Random r = randomGenerator;
        if (r == null) {
            synchronized (Math.class) {
                r = randomGenerator;
                if (r == null) {
                    r = new java.util.Random();
                    randomGenerator = r;
                }
            }
        }
        return r.nextDouble();
    }
}
