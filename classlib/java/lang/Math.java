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

    public static long round(double a) {
        if (a != a) {
            return 0;
        }
        return (long) floor(a + 0.5);
    }

    public static int round(float a) {
        if (a != a) {
            return 0;
        }
        return (int) floor((double) a + 0.5);
    }

    public static double sqrt(double a) {
        if (a != a || a < 0) {
            return Double.NaN;
        }
        if (a == 0.0 || a == Double.POSITIVE_INFINITY) {
            return a;
        }
        // Newton's iteration from an exponent-halved start, then a final correction to the
        // correctly rounded result.
        long bits = Double.doubleToRawLongBits(a);
        double x = Double.longBitsToDouble((bits >> 1) + 0x1ff8000000000000L);
        for (int i = 0; i < 8; i++) {
            x = 0.5 * (x + a / x);
        }
        double up = Double.longBitsToDouble(Double.doubleToRawLongBits(x) + 1);
        double down = Double.longBitsToDouble(Double.doubleToRawLongBits(x) - 1);
        if (abs(up * up - a) < abs(x * x - a)) {
            x = up;
        } else if (abs(down * down - a) < abs(x * x - a)) {
            x = down;
        }
        return x;
    }

    public static double pow(double a, double b) {
        throw new UnsupportedOperationException("Math.pow");
    }

    public static double random() {
        throw new UnsupportedOperationException("Math.random");
    }
}
