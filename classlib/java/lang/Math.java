package java.lang;

/**
 * Elementary arithmetic. The transcendental functions (sin, log, pow, ...) are not part of the
 * library yet and throw UnsupportedOperationException.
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

    /** The correctly rounded square root, by digit-by-digit integer square root of the mantissa. */
    public static double sqrt(double a) {
        if (a != a || a < 0) {
            return Double.NaN;
        }
        if (a == 0.0 || a == Double.POSITIVE_INFINITY) {
            return a;
        }
        long bits = Double.doubleToRawLongBits(a);
        int e = (int) (bits >>> 52) - 1075;
        long m = bits & 0xFFFFFFFFFFFFFL;
        if (e == -1075) {
            e = -1074;                          // subnormal: normalise the mantissa
            while (m < (1L << 52)) {
                m <<= 1;
                e--;
            }
        } else {
            m |= 1L << 52;
        }
        if ((e & 1) != 0) {
            m <<= 1;                            // make the exponent even
            e--;
        }
        // q = floor(sqrt(m * 2^54)), 54 bits; r is the remainder, which stays below 2^56.
        long q = 0;
        long r = 0;
        for (int i = 53; i >= 0; i--) {
            long pair = 2 * i >= 54 ? (m >>> (2 * i - 54)) & 3 : 0;
            r = (r << 2) | pair;
            long t = (q << 2) | 1;
            if (r >= t) {
                r -= t;
                q = (q << 1) | 1;
            } else {
                q <<= 1;
            }
        }
        long mant = q >>> 1;
        if ((q & 1) != 0 && (r != 0 || (mant & 1) != 0)) {
            mant++;
        }
        int exp = e / 2 - 26;                   // value = mant * 2^exp
        if (mant == (1L << 53)) {
            mant >>>= 1;
            exp++;
        }
        return Double.longBitsToDouble(((long) (exp + 52 + 1023) << 52) | (mant & 0xFFFFFFFFFFFFFL));
    }

    public static double pow(double a, double b) {
        throw new UnsupportedOperationException("Math.pow");
    }

    public static double random() {
        throw new UnsupportedOperationException("Math.random");
    }
}
