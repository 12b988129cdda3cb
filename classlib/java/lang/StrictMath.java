package java.lang;

/**
 * Mathematical functions with results defined bit for bit: those the IEEE 754 standard or their
 * own definition fixes exactly (square root, rounding, the exact integer operations, ...) are
 * Math's; the logarithms, the exponential, the cube root, hypot and the inverse trigonometric functions follow the published fdlibm algorithms step by step,
 * with their constants given as bit patterns or in full decimal; so do the trigonometric and
 * hyperbolic functions, expm1, log1p, pow and IEEEremainder.
 */
public final class StrictMath {
    public static final double E = 2.7182818284590452354;
    public static final double PI = 3.14159265358979323846;

    private StrictMath() {
    }

    public static int abs(int a) {
        return Math.abs(a);
    }

    public static long abs(long a) {
        return Math.abs(a);
    }

    public static float abs(float a) {
        return Math.abs(a);
    }

    public static double abs(double a) {
        return Math.abs(a);
    }

    public static int max(int a, int b) {
        return Math.max(a, b);
    }

    public static long max(long a, long b) {
        return Math.max(a, b);
    }

    public static float max(float a, float b) {
        return Math.max(a, b);
    }

    public static double max(double a, double b) {
        return Math.max(a, b);
    }

    public static int min(int a, int b) {
        return Math.min(a, b);
    }

    public static long min(long a, long b) {
        return Math.min(a, b);
    }

    public static float min(float a, float b) {
        return Math.min(a, b);
    }

    public static double min(double a, double b) {
        return Math.min(a, b);
    }

    public static int addExact(int x, int y) {
        return Math.addExact(x, y);
    }

    public static long addExact(long x, long y) {
        return Math.addExact(x, y);
    }

    public static int subtractExact(int x, int y) {
        return Math.subtractExact(x, y);
    }

    public static long subtractExact(long x, long y) {
        return Math.subtractExact(x, y);
    }

    public static int multiplyExact(int x, int y) {
        return Math.multiplyExact(x, y);
    }

    public static long multiplyExact(long x, long y) {
        return Math.multiplyExact(x, y);
    }

    public static int toIntExact(long value) {
        return Math.toIntExact(value);
    }

    public static int floorDiv(int x, int y) {
        return Math.floorDiv(x, y);
    }

    public static long floorDiv(long x, long y) {
        return Math.floorDiv(x, y);
    }

    public static int floorMod(int x, int y) {
        return Math.floorMod(x, y);
    }

    public static long floorMod(long x, long y) {
        return Math.floorMod(x, y);
    }

    public static double signum(double d) {
        return Math.signum(d);
    }

    public static float signum(float f) {
        return Math.signum(f);
    }

    public static double floor(double a) {
        return Math.floor(a);
    }

    public static double ceil(double a) {
        return Math.ceil(a);
    }

    public static double rint(double a) {
        return Math.rint(a);
    }

    public static long round(double a) {
        return Math.round(a);
    }

    public static int round(float a) {
        return Math.round(a);
    }

    public static double copySign(double magnitude, double sign) {
        return Math.copySign(magnitude, sign);
    }

    public static float copySign(float magnitude, float sign) {
        return Math.copySign(magnitude, sign);
    }

    public static double ulp(double d) {
        return Math.ulp(d);
    }

    public static double nextUp(double d) {
        return Math.nextUp(d);
    }

    public static float ulp(float f) {
        return Math.ulp(f);
    }

    public static float nextUp(float f) {
        return Math.nextUp(f);
    }

    public static double nextDown(double d) {
        return Math.nextDown(d);
    }

    public static float nextDown(float f) {
        return Math.nextDown(f);
    }

    public static double nextAfter(double start, double direction) {
        return Math.nextAfter(start, direction);
    }

    public static float nextAfter(float start, double direction) {
        return Math.nextAfter(start, direction);
    }

    public static int getExponent(float f) {
        return Math.getExponent(f);
    }

    public static float scalb(float f, int scaleFactor) {
        return Math.scalb(f, scaleFactor);
    }

    public static int incrementExact(int a) {
        return Math.incrementExact(a);
    }

    public static long incrementExact(long a) {
        return Math.incrementExact(a);
    }

    public static int decrementExact(int a) {
        return Math.decrementExact(a);
    }

    public static long decrementExact(long a) {
        return Math.decrementExact(a);
    }

    public static int getExponent(double d) {
        return Math.getExponent(d);
    }

    public static double scalb(double d, int scaleFactor) {
        return Math.scalb(d, scaleFactor);
    }

    public static double toRadians(double angdeg) {
        return Math.toRadians(angdeg);
    }

    public static double toDegrees(double angrad) {
        return Math.toDegrees(angrad);
    }

    public static double random() {
        return Math.random();
    }

    public static double sqrt(double a) {
        return Math.sqrt(a);
    }

    private static final double LN2_HI = bits(0x3fe62e42fee00000L);
    private static final double LN2_LO = bits(0x3dea39ef35793c76L);
    private static final double TWO54 = bits(0x4350000000000000L);
    private static final double LG1 = bits(0x3fe5555555555593L);
    private static final double LG2 = bits(0x3fd999999997fa04L);
    private static final double LG3 = bits(0x3fd2492494229359L);
    private static final double LG4 = bits(0x3fcc71c51d8e78afL);
    private static final double LG5 = bits(0x3fc7466496cb03deL);
    private static final double LG6 = bits(0x3fc39a09d078c69fL);
    private static final double LG7 = bits(0x3fc2f112df3e5244L);

    private static int high(double x) {
        return (int) (Double.doubleToRawLongBits(x) >>> 32);
    }

    private static int low(double x) {
        return (int) Double.doubleToRawLongBits(x);
    }

    private static double bits(long bits) {
        return Double.longBitsToDouble(bits);
    }

    private static double highOnly(int hi) {
        return Double.longBitsToDouble((long) hi << 32);
    }

    private static double withLowZero(double x) {
        return Double.longBitsToDouble(Double.doubleToRawLongBits(x) & 0xffffffff00000000L);
    }

    private static double withHigh(double x, int hi) {
        return Double.longBitsToDouble(((long) hi << 32) | (Double.doubleToRawLongBits(x) & 0xffffffffL));
    }

    /** The natural logarithm: x = 2^k * (1 + f) with 1 + f in [sqrt(2)/2, sqrt(2)), log(1 + f) from s = f / (2 + f). */
    public static double log(double x) {
        int hx = high(x);
        int lx = low(x);
        int k = 0;
        if (hx < 0x00100000) {
            if (((hx & 0x7fffffff) | lx) == 0) {
                return Double.NEGATIVE_INFINITY;
            }
            if (hx < 0) {
                return (x - x) / 0.0;
            }
            k -= 54;
            x *= TWO54;
            hx = high(x);
        }
        if (hx >= 0x7ff00000) {
            return x + x;
        }
        k += (hx >> 20) - 1023;
        hx &= 0x000fffff;
        int i = (hx + 0x95f64) & 0x100000;
        x = withHigh(x, hx | (i ^ 0x3ff00000));
        k += i >> 20;
        double f = x - 1.0;
        double dk;
        if ((0x000fffff & (2 + hx)) < 3) {
            if (f == 0.0) {
                if (k == 0) {
                    return 0.0;
                }
                dk = k;
                return dk * LN2_HI + dk * LN2_LO;
            }
            double r = f * f * (0.5 - 0.33333333333333333 * f);
            if (k == 0) {
                return f - r;
            }
            dk = k;
            return dk * LN2_HI - ((r - dk * LN2_LO) - f);
        }
        double s = f / (2.0 + f);
        dk = k;
        double z = s * s;
        i = hx - 0x6147a;
        double w = z * z;
        int j = 0x6b851 - hx;
        double t1 = w * (LG2 + w * (LG4 + w * LG6));
        double t2 = z * (LG1 + w * (LG3 + w * (LG5 + w * LG7)));
        i |= j;
        double r = t2 + t1;
        if (i > 0) {
            double hfsq = 0.5 * f * f;
            if (k == 0) {
                return f - (hfsq - s * (hfsq + r));
            }
            return dk * LN2_HI - ((hfsq - (s * (hfsq + r) + dk * LN2_LO)) - f);
        }
        if (k == 0) {
            return f - s * (f - r);
        }
        return dk * LN2_HI - ((s * (f - r) - dk * LN2_LO) - f);
    }

    private static final double HUGE = 1.0e+300;
    private static final double TWOM1000 = bits(0x0170000000000000L);
    private static final double O_THRESHOLD = bits(0x40862e42fefa39efL);
    private static final double U_THRESHOLD = bits(0xc0874910d52d3051L);
    private static final double INVLN2 = bits(0x3ff71547652b82feL);
    private static final double P1 = bits(0x3fc555555555553eL);
    private static final double P2 = bits(0xbf66c16c16bebd93L);
    private static final double P3 = bits(0x3f11566aaf25de2cL);
    private static final double P4 = bits(0xbebbbd41c5d26bf1L);
    private static final double P5 = bits(0x3e66376972bea4d0L);

    /** e^x: x = k * ln2 + r with |r| <= ln2 / 2, e^r by a rational approximation, then scaled by 2^k. */
    public static double exp(double x) {
        int hx = high(x);
        int xsb = (hx >> 31) & 1;
        hx &= 0x7fffffff;
        if (hx >= 0x40862e42) {
            if (hx >= 0x7ff00000) {
                if (((hx & 0xfffff) | low(x)) != 0) {
                    return x + x;
                }
                return xsb == 0 ? x : 0.0;
            }
            if (x > O_THRESHOLD) {
                return HUGE * HUGE;
            }
            if (x < U_THRESHOLD) {
                return TWOM1000 * TWOM1000;
            }
        }
        double hi = 0.0;
        double lo = 0.0;
        int k = 0;
        if (hx > 0x3fd62e42) {
            if (hx < 0x3ff0a2b2) {
                hi = xsb == 0 ? x - LN2_HI : x + LN2_HI;
                lo = xsb == 0 ? LN2_LO : -LN2_LO;
                k = 1 - xsb - xsb;
            } else {
                k = (int) (INVLN2 * x + (xsb == 0 ? 0.5 : -0.5));
                double t = k;
                hi = x - t * LN2_HI;
                lo = t * LN2_LO;
            }
            x = hi - lo;
        } else if (hx < 0x3e300000) {
            if (HUGE + x > 1.0) {
                return 1.0 + x;
            }
        }
        double t = x * x;
        double c = x - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
        if (k == 0) {
            return 1.0 - ((x * c) / (c - 2.0) - x);
        }
        double y = 1.0 - ((lo - (x * c) / (2.0 - c)) - hi);
        if (k >= -1021) {
            return withHigh(y, high(y) + (k << 20));
        }
        return withHigh(y, high(y) + ((k + 1000) << 20)) * TWOM1000;
    }

    private static final double IVLN10 = bits(0x3fdbcb7b1526e50eL);
    private static final double LOG10_2HI = bits(0x3fd34413509f6000L);
    private static final double LOG10_2LO = bits(0x3d59fef311f12b36L);

    /** log10(x) = n * log10(2) + log10(e) * log(x / 2^n). */
    public static double log10(double x) {
        int hx = high(x);
        int lx = low(x);
        int k = 0;
        if (hx < 0x00100000) {
            if (((hx & 0x7fffffff) | lx) == 0) {
                return Double.NEGATIVE_INFINITY;
            }
            if (hx < 0) {
                return (x - x) / 0.0;
            }
            k -= 54;
            x *= TWO54;
            hx = high(x);
        }
        if (hx >= 0x7ff00000) {
            return x + x;
        }
        k += (hx >> 20) - 1023;
        int i = (k & 0x80000000) >>> 31;
        hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
        double y = k + i;
        x = withHigh(x, hx);
        double z = y * LOG10_2LO + IVLN10 * log(x);
        return z + y * LOG10_2HI;
    }

    private static final int B1 = 715094163;
    private static final int B2 = 696219795;
    private static final double C_CBRT = bits(0x3fe15f15f15f15f1L);
    private static final double D_CBRT = bits(0xbfe691de2532c834L);
    private static final double E_CBRT = bits(0x3ff6a0ea0ea0ea0fL);
    private static final double F_CBRT = bits(0x3ff9b6db6db6db6eL);
    private static final double G_CBRT = bits(0x3fd6db6db6db6db7L);

    /** The cube root: a first guess from the exponent bits, a rational step to 23 bits, then one Newton step. */
    public static double cbrt(double x) {
        int hx = high(x);
        int sign = hx & 0x80000000;
        hx ^= sign;
        if (hx >= 0x7ff00000) {
            return x + x;
        }
        if ((hx | low(x)) == 0) {
            return x;
        }
        x = withHigh(x, hx);
        double t;
        if (hx < 0x00100000) {
            t = bits(0x4350000000000000L);
            t *= x;
            t = withHigh(t, high(t) / 3 + B2);
        } else {
            t = bits((long) (hx / 3 + B1) << 32);
        }
        double r = t * t / x;
        double s = C_CBRT + r * t;
        t *= G_CBRT + F_CBRT / (s + E_CBRT + D_CBRT / s);
        t = bits((long) (high(t) + 1) << 32);
        s = t * t;
        r = x / s;
        double w = t + t;
        r = (r - t) / (w + r);
        t = t + t * r;
        return withHigh(t, high(t) | sign);
    }

    private static final double[] ATANHI = {
        bits(0x3fddac670561bb4fL), bits(0x3fe921fb54442d18L), bits(0x3fef730bd281f69bL), bits(0x3ff921fb54442d18L),
    };
    private static final double[] ATANLO = {
        bits(0x3c7a2b7f222f65e2L), bits(0x3c81a62633145c07L), bits(0x3c7007887af0cbbdL), bits(0x3c91a62633145c07L),
    };
    private static final double[] AT = {
        bits(0x3fd555555555550dL), bits(0xbfc999999998ebc4L), bits(0x3fc24924920083ffL), bits(0xbfbc71c6fe231671L),
        bits(0x3fb745cdc54c206eL), bits(0xbfb3b0f2af749a6dL), bits(0x3fb10d66a0d03d51L), bits(0xbfadde2d52defd9aL),
        bits(0x3fa97b4b24760debL), bits(0xbfa2b4442c6a6c2fL), bits(0x3f90ad3ae322da11L),
    };

    /** The arc tangent: reduced to one of four intervals around atanhi[id], an odd polynomial on the rest. */
    public static double atan(double x) {
        int hx = high(x);
        int ix = hx & 0x7fffffff;
        int id;
        if (ix >= 0x44100000) {
            if (ix > 0x7ff00000 || (ix == 0x7ff00000 && low(x) != 0)) {
                return x + x;
            }
            return hx > 0 ? ATANHI[3] + ATANLO[3] : -ATANHI[3] - ATANLO[3];
        }
        if (ix < 0x3fdc0000) {
            if (ix < 0x3e200000) {
                if (1.0e300 + x > 1.0) {
                    return x;
                }
            }
            id = -1;
        } else {
            x = Math.abs(x);
            if (ix < 0x3ff30000) {
                if (ix < 0x3fe60000) {
                    id = 0;
                    x = (2.0 * x - 1.0) / (2.0 + x);
                } else {
                    id = 1;
                    x = (x - 1.0) / (x + 1.0);
                }
            } else if (ix < 0x40038000) {
                id = 2;
                x = (x - 1.5) / (1.0 + 1.5 * x);
            } else {
                id = 3;
                x = -1.0 / x;
            }
        }
        double z = x * x;
        double w = z * z;
        double s1 = z * (AT[0] + w * (AT[2] + w * (AT[4] + w * (AT[6] + w * (AT[8] + w * AT[10])))));
        double s2 = w * (AT[1] + w * (AT[3] + w * (AT[5] + w * (AT[7] + w * AT[9]))));
        if (id < 0) {
            return x - x * (s1 + s2);
        }
        z = ATANHI[id] - ((x * (s1 + s2) - ATANLO[id]) - x);
        return hx < 0 ? -z : z;
    }

    private static final double TINY = 1.0e-300;
    private static final double PI_O_4 = bits(0x3fe921fb54442d18L);
    private static final double PI_O_2 = bits(0x3ff921fb54442d18L);
    private static final double PI_LO = bits(0x3ca1a62633145c07L);

    /** The angle of (x, y): special cases by quadrant, else atan(|y / x|) moved into the quadrant. */
    public static double atan2(double y, double x) {
        int hx = high(x);
        int ix = hx & 0x7fffffff;
        int lx = low(x);
        int hy = high(y);
        int iy = hy & 0x7fffffff;
        int ly = low(y);
        if ((ix | ((lx | -lx) >>> 31)) > 0x7ff00000 || (iy | ((ly | -ly) >>> 31)) > 0x7ff00000) {
            return x + y;
        }
        if (((hx - 0x3ff00000) | lx) == 0) {
            return atan(y);
        }
        int m = ((hy >> 31) & 1) | ((hx >> 30) & 2);
        if ((iy | ly) == 0) {
            switch (m) {
                case 0:
                case 1:
                    return y;
                case 2:
                    return PI + TINY;
                default:
                    return -PI - TINY;
            }
        }
        if ((ix | lx) == 0) {
            return hy < 0 ? -PI_O_2 - TINY : PI_O_2 + TINY;
        }
        if (ix == 0x7ff00000) {
            if (iy == 0x7ff00000) {
                switch (m) {
                    case 0:
                        return PI_O_4 + TINY;
                    case 1:
                        return -PI_O_4 - TINY;
                    case 2:
                        return 3.0 * PI_O_4 + TINY;
                    default:
                        return -3.0 * PI_O_4 - TINY;
                }
            }
            switch (m) {
                case 0:
                    return 0.0;
                case 1:
                    return -0.0;
                case 2:
                    return PI + TINY;
                default:
                    return -PI - TINY;
            }
        }
        if (iy == 0x7ff00000) {
            return hy < 0 ? -PI_O_2 - TINY : PI_O_2 + TINY;
        }
        int k = (iy - ix) >> 20;
        double z;
        if (k > 60) {
            z = PI_O_2 + 0.5 * PI_LO;
        } else if (hx < 0 && k < -60) {
            z = 0.0;
        } else {
            z = atan(Math.abs(y / x));
        }
        switch (m) {
            case 0:
                return z;
            case 1:
                return -z;
            case 2:
                return PI - (z - PI_LO);
            default:
                return (z - PI_LO) - PI;
        }
    }

    private static final double PIO2_HI = bits(0x3ff921fb54442d18L);
    private static final double PIO2_LO = bits(0x3c91a62633145c07L);
    private static final double PIO4_HI = bits(0x3fe921fb54442d18L);
    private static final double PS0 = bits(0x3fc5555555555555L);
    private static final double PS1 = bits(0xbfd4d61203eb6f7dL);
    private static final double PS2 = bits(0x3fc9c1550e884455L);
    private static final double PS3 = bits(0xbfa48228b5688f3bL);
    private static final double PS4 = bits(0x3f49efe07501b288L);
    private static final double PS5 = bits(0x3f023de10dfdf709L);
    private static final double QS1 = bits(0xc0033a271c8a2d4bL);
    private static final double QS2 = bits(0x40002ae59c598ac8L);
    private static final double QS3 = bits(0xbfe6066c1b8d0159L);
    private static final double QS4 = bits(0x3fb3b8c5b12e9282L);

    /** The rational approximation shared by asin and acos: t * P(t) / Q(t). */
    private static double asinRatio(double t) {
        double p = t * (PS0 + t * (PS1 + t * (PS2 + t * (PS3 + t * (PS4 + t * PS5)))));
        double q = 1.0 + t * (QS1 + t * (QS2 + t * (QS3 + t * QS4)));
        return p / q;
    }

    /** The arc sine: a rational approximation below 0.5, above it through asin(x) = pi/2 - 2 asin(sqrt((1 - x) / 2)). */
    public static double asin(double x) {
        int hx = high(x);
        int ix = hx & 0x7fffffff;
        if (ix >= 0x3ff00000) {
            if (((ix - 0x3ff00000) | low(x)) == 0) {
                return x * PIO2_HI + x * PIO2_LO;
            }
            return (x - x) / (x - x);
        }
        if (ix < 0x3fe00000) {
            if (ix < 0x3e400000 && 1.0e300 + x > 1.0) {
                return x;
            }
            return x + x * asinRatio(x * x);
        }
        double w = 1.0 - Math.abs(x);
        double t = w * 0.5;
        double r = asinRatio(t);
        double s = Math.sqrt(t);
        if (ix >= 0x3fef3333) {
            t = PIO2_HI - (2.0 * (s + s * r) - PIO2_LO);
        } else {
            w = withLowZero(s);
            double c = (t - w * w) / (s + w);
            double p = 2.0 * s * r - (PIO2_LO - 2.0 * c);
            double q = PIO4_HI - 2.0 * w;
            t = PIO4_HI - (p - q);
        }
        return hx > 0 ? t : -t;
    }

    /** The arc cosine, by the same approximation as asin on the same reductions. */
    public static double acos(double x) {
        int hx = high(x);
        int ix = hx & 0x7fffffff;
        if (ix >= 0x3ff00000) {
            if (((ix - 0x3ff00000) | low(x)) == 0) {
                return hx > 0 ? 0.0 : Math.PI + 2.0 * PIO2_LO;
            }
            return (x - x) / (x - x);
        }
        if (ix < 0x3fe00000) {
            if (ix <= 0x3c600000) {
                return PIO2_HI + PIO2_LO;
            }
            return PIO2_HI - (x - (PIO2_LO - x * asinRatio(x * x)));
        }
        if (hx < 0) {
            double z = (1.0 + x) * 0.5;
            double s = Math.sqrt(z);
            double w = asinRatio(z) * s - PIO2_LO;
            return Math.PI - 2.0 * (s + w);
        }
        double z = (1.0 - x) * 0.5;
        double s = Math.sqrt(z);
        double df = withLowZero(s);
        double c = (z - df * df) / (s + df);
        double w = asinRatio(z) * s + c;
        return 2.0 * (df + w);
    }

    /**
     * sqrt(x^2 + y^2) without undue overflow or underflow: both scaled by 2^600 or 2^-600 (2^1022 for
     * subnormals) into a safe range, the sum of squares formed exactly from split halves.
     */
    public static double hypot(double x, double y) {
        int ha = high(x) & 0x7fffffff;
        int hb = high(y) & 0x7fffffff;
        double a;
        double b;
        if (hb > ha) {
            a = y;
            b = x;
            int j = ha;
            ha = hb;
            hb = j;
        } else {
            a = x;
            b = y;
        }
        a = withHigh(a, ha);
        b = withHigh(b, hb);
        if (ha - hb > 0x3c00000) {
            return a + b;
        }
        int k = 0;
        if (ha > 0x5f300000) {
            if (ha >= 0x7ff00000) {
                double w = a + b;
                if (((ha & 0xfffff) | low(a)) == 0) {
                    w = a;
                }
                if (((hb ^ 0x7ff00000) | low(b)) == 0) {
                    w = b;
                }
                return w;
            }
            ha -= 0x25800000;
            hb -= 0x25800000;
            k += 600;
            a = withHigh(a, ha);
            b = withHigh(b, hb);
        }
        if (hb < 0x20b00000) {
            if (hb <= 0x000fffff) {
                if ((hb | low(b)) == 0) {
                    return a;
                }
                double t1 = highOnly(0x7fd00000);
                b *= t1;
                a *= t1;
                k -= 1022;
            } else {
                ha += 0x25800000;
                hb += 0x25800000;
                k -= 600;
                a = withHigh(a, ha);
                b = withHigh(b, hb);
            }
        }
        double w = a - b;
        if (w > b) {
            double t1 = highOnly(ha);
            double t2 = a - t1;
            w = Math.sqrt(t1 * t1 - (b * (-b) - t2 * (a + t1)));
        } else {
            a = a + a;
            double y1 = highOnly(hb);
            double y2 = b - y1;
            double t1 = highOnly(ha + 0x00100000);
            double t2 = a - t1;
            w = Math.sqrt(t1 * y1 - (w * (-w) - (t1 * y2 + t2 * b)));
        }
        if (k != 0) {
            return highOnly(0x3ff00000 + (k << 20)) * w;
        }
        return w;
    }

    // ---- Trigonometric functions: reduction to [-pi/4, pi/4] and the kernels there. ----
    private static final double S1 = -1.66666666666666324348e-01;
    private static final double S2 = 8.33333333332248946124e-03;
    private static final double S3 = -1.98412698298579493134e-04;
    private static final double S4 = 2.75573137070700676789e-06;
    private static final double S5 = -2.50507602534068634195e-08;
    private static final double S6 = 1.58969099521155010221e-10;
    private static final double C1 = 4.16666666666666019037e-02;
    private static final double C2 = -1.38888888888741095749e-03;
    private static final double C3 = 2.48015872894767294178e-05;
    private static final double C4 = -2.75573143513906633035e-07;
    private static final double C5 = 2.08757232129817482790e-09;
    private static final double C6 = -1.13596475577881948265e-11;
    private static final double[] T = {
        3.33333333333334091986e-01, 1.33333333333201242699e-01, 5.39682539762260521377e-02,
        2.18694882948595424599e-02, 8.86323982359930005737e-03, 3.59207910759131235356e-03,
        1.45620945432529025516e-03, 5.88041240820264096874e-04, 2.46463134818469906812e-04,
        7.81794442939557092300e-05, 7.14072491382608190305e-05, -1.85586374855275456654e-05,
        2.59073051863633712884e-05,
    };
    private static final double PIO4 = 7.85398163397448278999e-01;
    private static final double PIO4_LO = 3.06161699786838301793e-17;
    private static final double INV_PIO2 = 6.36619772367581382433e-01;
    private static final double PIO2_1 = 1.57079632673412561417e+00;
    private static final double PIO2_1T = 6.07710050650619224932e-11;
    private static final double PIO2_2 = 6.07710050630396597660e-11;
    private static final double PIO2_2T = 2.02226624879595063154e-21;
    private static final double PIO2_3 = 2.02226624871116645580e-21;
    private static final double PIO2_3T = 8.47842766036889956997e-32;
    /** The bits of 2/pi after the binary point, 32 a word. */
    private static final int[] TWO_OVER_PI = {
        0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041,
        0xfe5163ab, 0xdebbc561, 0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c,
        0xfe1deb1c, 0xb129a73e, 0xe88235f5, 0x2ebb4484, 0xe99c7026, 0xb45f7e41,
        0x3991d639, 0x835339f4, 0x9c845f8b, 0xbdf9283b, 0x1ff897ff, 0xde05980f,
        0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7, 0x4f463f66, 0x9e5fea2d,
        0x7527bac7, 0xebe5f17b, 0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08,
        0x56033046, 0xfc7b6bab, 0xf0cfbc20, 0x9af4361d, 0xa9e39161, 0x5ee61b08,
        0x6599855f, 0x14a06840,
    };

    /** sin(x + y) for |x| <= pi/4, y the tail of x; iy 0 when y is zero. */
    private static double kernelSin(double x, double y, int iy) {
        int ix = high(x) & 0x7fffffff;
        if (ix < 0x3e400000 && (int) x == 0) {
            return x;                                  // |x| < 2^-27: sin x is x (inexact)
        }
        double z = x * x;
        double v = z * x;
        double r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
        if (iy == 0) {
            return x + v * (S1 + z * r);
        }
        return x - ((z * (0.5 * y - v * r) - y) - v * S1);
    }

    /** cos(x + y) for |x| <= pi/4, y the tail of x. */
    private static double kernelCos(double x, double y) {
        int ix = high(x) & 0x7fffffff;
        if (ix < 0x3e400000 && (int) x == 0) {
            return 1.0;
        }
        double z = x * x;
        double r = z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
        if (ix < 0x3fd33333) {                         // |x| < 0.3
            return 1.0 - (0.5 * z - (z * r - x * y));
        }
        double qx = ix > 0x3fe90000 ? 0.28125 : highOnly(ix - 0x00200000);   // x^2 / 8 rounded down
        double hz = 0.5 * z - qx;
        double a = 1.0 - qx;
        return a - (hz - (z * r - x * y));
    }

    /** tan(x + y) for |x| <= pi/4 (iy 1), or -1 / tan(x + y) (iy -1). */
    private static double kernelTan(double x, double y, int iy) {
        int hx = high(x);
        int ix = hx & 0x7fffffff;
        double z;
        double w;
        if (ix < 0x3e300000 && (int) x == 0) {         // |x| < 2^-28
            if (((ix | low(x)) | (iy + 1)) == 0) {
                return 1.0 / Math.abs(x);
            }
            if (iy == 1) {
                return x;
            }
            // -1 / (x + y), with the division's error corrected.
            w = x + y;
            z = withLowZero(w);
            double v = y - (z - x);
            double a = -1.0 / w;
            double t = withLowZero(a);
            double s = 1.0 + t * z;
            return t + a * (s + t * v);
        }
        if (ix >= 0x3fe59428) {                        // |x| >= 0.6744: tan(pi/4 - x') instead
            if (hx < 0) {
                x = -x;
                y = -y;
            }
            z = PIO4 - x;
            w = PIO4_LO - y;
            x = z + w;
            y = 0.0;
        }
        z = x * x;
        w = z * z;
        // The odd terms split into two polynomials in x^4 for accuracy.
        double r = T[1] + w * (T[3] + w * (T[5] + w * (T[7] + w * (T[9] + w * T[11]))));
        double v = z * (T[2] + w * (T[4] + w * (T[6] + w * (T[8] + w * (T[10] + w * T[12])))));
        double s = z * x;
        r = y + z * (s * (r + v) + y);
        r += T[0] * s;
        w = x + r;
        if (ix >= 0x3fe59428) {
            v = iy;
            return (1 - ((hx >> 30) & 2)) * (v - 2.0 * (x - (w * w / (w + v) - r)));
        }
        if (iy == 1) {
            return w;
        }
        z = withLowZero(w);
        v = r - (z - x);
        double a = -1.0 / w;
        double t = withLowZero(a);
        s = 1.0 + t * z;
        return t + a * (s + t * v);
    }

    /**
     * x reduced by the nearest multiple n of pi/2: y[0] + y[1] = x - n pi/2 with |y[0]| <= pi/4
     * (a little more); returns n. Moderate arguments subtract n pi/2 in up to three parts of 33
     * bits each, as many as the cancellation needs; huge ones go through the bits of 2/pi.
     */
    private static int reducePio2(double x, double[] y) {
        int hx = high(x);
        int ix = hx & 0x7fffffff;
        if (ix < 0x4002d97c) {                         // |x| < 3pi/4: n is +-1
            double z;
            if (hx > 0) {
                z = x - PIO2_1;
                if (ix != 0x3ff921fb) {
                    y[0] = z - PIO2_1T;
                    y[1] = (z - y[0]) - PIO2_1T;
                } else {                               // near pi/2: 33 more bits of pi/2
                    z -= PIO2_2;
                    y[0] = z - PIO2_2T;
                    y[1] = (z - y[0]) - PIO2_2T;
                }
                return 1;
            }
            z = x + PIO2_1;
            if (ix != 0x3ff921fb) {
                y[0] = z + PIO2_1T;
                y[1] = (z - y[0]) + PIO2_1T;
            } else {
                z += PIO2_2;
                y[0] = z + PIO2_2T;
                y[1] = (z - y[0]) + PIO2_2T;
            }
            return -1;
        }
        if (ix <= 0x413921fb) {                        // |x| <= 2^19 pi/2
            double t = Math.abs(x);
            int n = (int) (t * INV_PIO2 + 0.5);
            double fn = n;
            double r = t - fn * PIO2_1;
            double w = fn * PIO2_1T;                   // first 33 bits of pi/2 and their tail
            int j = ix >> 20;
            y[0] = r - w;
            int i = j - ((high(y[0]) >> 20) & 0x7ff);
            if (i > 16) {                              // cancellation: the next 33 bits
                t = r;
                w = fn * PIO2_2;
                r = t - w;
                w = fn * PIO2_2T - ((t - r) - w);
                y[0] = r - w;
                i = j - ((high(y[0]) >> 20) & 0x7ff);
                if (i > 49) {                          // and the third
                    t = r;
                    w = fn * PIO2_3;
                    r = t - w;
                    w = fn * PIO2_3T - ((t - r) - w);
                    y[0] = r - w;
                }
            }
            y[1] = (r - y[0]) - w;
            if (hx < 0) {
                y[0] = -y[0];
                y[1] = -y[1];
                return -n;
            }
            return n;
        }
        return reduceHuge(x, y);
    }

    /** pi/2 in pieces of 24 bits (their sum is pi/2 to about 190 bits). */
    private static final double[] PIO2_PIECES = {
        bits(0x3ff921fb40000000L), bits(0x3e74442d00000000L), bits(0x3cf8469880000000L), bits(0x3b78cc5160000000L),
        bits(0x39f01b8380000000L), bits(0x387a252040000000L), bits(0x36e3822280000000L), bits(0x3569f31d00000000L),
    };
    private static final double TWO24 = 16777216.0;
    private static final double TWOM24 = 1.0 / 16777216.0;

    /** Bits 24 i .. 24 i + 23 after the binary point of 2/pi. */
    private static int twoOverPi24(int i) {
        int bit = 24 * i;
        long pair = ((TWO_OVER_PI[bit >> 5] & 0xffffffffL) << 32)
                | (((bit >> 5) + 1 < TWO_OVER_PI.length ? TWO_OVER_PI[(bit >> 5) + 1] : 0) & 0xffffffffL);
        return (int) (pair >>> (40 - (bit & 31))) & 0xffffff;
    }

    /**
     * The reduction of a huge finite x (|x| > 2^19 pi/2), rounded as the reference algorithm
     * rounds, so that sin, cos and tan of such arguments are its results bit for bit: |x| is split
     * into three 24-bit pieces scaled by 2^e0, multiplied by 24-bit chunks of 2/pi in doubles (five
     * chunks a piece, more when the leading fraction bits vanish), the product's integer part taken
     * modulo 8 and its fraction (negated past one half) kept as 24-bit integers, which are then
     * multiplied by pi/2 in eight pieces and summed into y[0] + y[1].
     */
    private static int reduceHuge(double x, double[] y) {
        int hx = high(x);
        int ix = hx & 0x7fffffff;
        int e0 = (ix >> 20) - 1046;                   // |x| = z 2^e0 with z in [2^23, 2^24)
        double z = bits(((long) (ix - (e0 << 20)) << 32) | (low(x) & 0xffffffffL));
        double[] tx = new double[3];
        for (int i = 0; i < 2; i++) {
            tx[i] = (int) z;
            z = (z - tx[i]) * TWO24;
        }
        tx[2] = z;
        int nx = 3;
        while (tx[nx - 1] == 0) {
            nx--;
        }
        final int jk = 4;                              // chunks of 2/pi a piece at first
        int[] iq = new int[20];
        double[] f = new double[20];
        double[] q = new double[20];
        double[] fq = new double[20];
        int jx = nx - 1;
        int jv = Math.max((e0 - 3) / 24, 0);
        int q0 = e0 - 24 * (jv + 1);
        for (int i = 0, j = jv - jx; i <= jx + jk; i++, j++) {
            f[i] = j < 0 ? 0.0 : (double) twoOverPi24(j);
        }
        for (int i = 0; i <= jk; i++) {
            double fw = 0.0;
            for (int j = 0; j <= jx; j++) {
                fw += tx[j] * f[jx + i - j];
            }
            q[i] = fw;
        }
        int jz = jk;
        int n;
        int ih;
        while (true) {
            // the sum as 24-bit integers, least significant last
            z = q[jz];
            for (int i = 0, j = jz; j > 0; i++, j--) {
                double fw = (int) (TWOM24 * z);
                iq[i] = (int) (z - TWO24 * fw);
                z = q[j - 1] + fw;
            }
            z = Math.scalb(z, q0);
            z -= 8.0 * floor(z * 0.125);
            n = (int) z;
            z -= n;
            ih = 0;
            if (q0 > 0) {                              // the integer part's low bits sit in iq[jz-1]
                int i = iq[jz - 1] >> (24 - q0);
                n += i;
                iq[jz - 1] -= i << (24 - q0);
                ih = iq[jz - 1] >> (23 - q0);
            } else if (q0 == 0) {
                ih = iq[jz - 1] >> 23;
            } else if (z >= 0.5) {
                ih = 2;
            }
            if (ih > 0) {                              // fraction >= 1/2: take 1 - fraction and n + 1
                n += 1;
                int carry = 0;
                for (int i = 0; i < jz; i++) {
                    int j = iq[i];
                    if (carry == 0) {
                        if (j != 0) {
                            carry = 1;
                            iq[i] = 0x1000000 - j;
                        }
                    } else {
                        iq[i] = 0xffffff - j;
                    }
                }
                if (q0 == 1) {
                    iq[jz - 1] &= 0x7fffff;
                } else if (q0 == 2) {
                    iq[jz - 1] &= 0x3fffff;
                }
                if (ih == 2) {
                    z = 1.0 - z;
                    if (carry != 0) {
                        z -= Math.scalb(1.0, q0);
                    }
                }
            }
            if (z == 0) {                              // all leading fraction bits cancelled: more chunks
                int j = 0;
                for (int i = jz - 1; i >= jk; i--) {
                    j |= iq[i];
                }
                if (j == 0) {
                    int k = 1;
                    while (iq[jk - k] == 0) {
                        k++;
                    }
                    for (int i = jz + 1; i <= jz + k; i++) {
                        f[jx + i] = twoOverPi24(jv + i);
                        double fw = 0.0;
                        for (int jj = 0; jj <= jx; jj++) {
                            fw += tx[jj] * f[jx + i - jj];
                        }
                        q[i] = fw;
                    }
                    jz += k;
                    continue;
                }
            }
            break;
        }
        if (z == 0.0) {                                // drop zero chunks
            jz -= 1;
            q0 -= 24;
            while (iq[jz] == 0) {
                jz--;
                q0 -= 24;
            }
        } else {
            z = Math.scalb(z, -q0);
            if (z >= TWO24) {
                double fw = (int) (TWOM24 * z);
                iq[jz] = (int) (z - TWO24 * fw);
                jz += 1;
                q0 += 24;
                iq[jz] = (int) fw;
            } else {
                iq[jz] = (int) z;
            }
        }
        double fw = Math.scalb(1.0, q0);
        for (int i = jz; i >= 0; i--) {
            q[i] = fw * iq[i];
            fw *= TWOM24;
        }
        for (int i = jz; i >= 0; i--) {
            fw = 0.0;
            for (int k = 0; k <= jk && k <= jz - i; k++) {
                fw += PIO2_PIECES[k] * q[i + k];
            }
            fq[jz - i] = fw;
        }
        fw = 0.0;
        for (int i = jz; i >= 0; i--) {
            fw += fq[i];
        }
        y[0] = ih == 0 ? fw : -fw;
        fw = fq[0] - fw;
        for (int i = 1; i <= jz; i++) {
            fw += fq[i];
        }
        y[1] = ih == 0 ? fw : -fw;
        n &= 7;
        if (hx < 0) {
            y[0] = -y[0];
            y[1] = -y[1];
            return -n;
        }
        return n;
    }

    public static double sin(double a) {
        int ix = high(a) & 0x7fffffff;
        if (ix <= 0x3fe921fb) {
            return kernelSin(a, 0.0, 0);
        }
        if (ix >= 0x7ff00000) {
            return a - a;                              // NaN for NaN and the infinities
        }
        double[] y = new double[2];
        switch (reducePio2(a, y) & 3) {
            case 0:
                return kernelSin(y[0], y[1], 1);
            case 1:
                return kernelCos(y[0], y[1]);
            case 2:
                return -kernelSin(y[0], y[1], 1);
            default:
                return -kernelCos(y[0], y[1]);
        }
    }

    public static double cos(double a) {
        int ix = high(a) & 0x7fffffff;
        if (ix <= 0x3fe921fb) {
            return kernelCos(a, 0.0);
        }
        if (ix >= 0x7ff00000) {
            return a - a;
        }
        double[] y = new double[2];
        switch (reducePio2(a, y) & 3) {
            case 0:
                return kernelCos(y[0], y[1]);
            case 1:
                return -kernelSin(y[0], y[1], 1);
            case 2:
                return -kernelCos(y[0], y[1]);
            default:
                return kernelSin(y[0], y[1], 1);
        }
    }

    public static double tan(double a) {
        int ix = high(a) & 0x7fffffff;
        if (ix <= 0x3fe921fb) {
            return kernelTan(a, 0.0, 1);
        }
        if (ix >= 0x7ff00000) {
            return a - a;
        }
        double[] y = new double[2];
        int n = reducePio2(a, y);
        return kernelTan(y[0], y[1], 1 - ((n & 1) << 1));
    }

    // ---- expm1, log1p and the hyperbolic functions. ----
    private static final double INV_LN2 = 1.44269504088896338700e+00;
    private static final double Q1 = -3.33333333333331316428e-02;
    private static final double Q2 = 1.58730158725481460165e-03;
    private static final double Q3 = -7.93650757867487942473e-05;
    private static final double Q4 = 4.00821782732936239552e-06;
    private static final double Q5 = -2.01099218183624371326e-07;
    private static final double EXPM1_OVERFLOW = 7.09782712893383973096e+02;

    /**
     * log(1 + x): 1 + x = 2^k (1 + f) with 1 + f in [sqrt(2)/2, sqrt(2)), the rounding error of
     * 1 + x kept in c, and log(1 + f) as log does it.
     */
    public static double log1p(double x) {
        int hx = high(x);
        int ax = hx & 0x7fffffff;
        int k = 1;
        double f = 0;
        double c = 0;
        int hu = 0;
        if (hx < 0x3fda827a) {                         // x < 0.41422
            if (ax >= 0x3ff00000) {                    // x <= -1
                return x == -1.0 ? Double.NEGATIVE_INFINITY : Double.NaN;
            }
            if (ax < 0x3e200000) {                     // |x| < 2^-29
                if (TWO54 + x > 0 && ax < 0x3c900000) {
                    return x;
                }
                return x - x * x * 0.5;
            }
            if (hx > 0 || hx <= 0xbfd2bec3) {          // -0.2929 < x < 0.41422: f is x itself
                k = 0;
                f = x;
                hu = 1;
            }
        }
        if (hx >= 0x7ff00000) {
            return x + x;
        }
        if (k != 0) {
            double u;
            if (hx < 0x43400000) {
                u = 1.0 + x;
                hu = high(u);
                k = (hu >> 20) - 1023;
                c = k > 0 ? 1.0 - (u - x) : x - (u - 1.0);   // the error of 1 + x
                c /= u;
            } else {
                u = x;
                hu = high(u);
                k = (hu >> 20) - 1023;
                c = 0;
            }
            hu &= 0x000fffff;
            if (hu < 0x6a09e) {
                u = withHigh(u, hu | 0x3ff00000);     // u in [1, sqrt(2))
            } else {
                k += 1;
                u = withHigh(u, hu | 0x3fe00000);     // u in [sqrt(2)/2, 1)
                hu = (0x00100000 - hu) >> 2;
            }
            f = u - 1.0;
        }
        double hfsq = 0.5 * f * f;
        if (hu == 0) {                                 // |f| < 2^-20
            if (f == 0) {
                if (k == 0) {
                    return 0;
                }
                c += k * LN2_LO;
                return k * LN2_HI + c;
            }
            double r = hfsq * (1.0 - 0.66666666666666666 * f);
            if (k == 0) {
                return f - r;
            }
            return k * LN2_HI - ((r - (k * LN2_LO + c)) - f);
        }
        double s = f / (2.0 + f);
        double z = s * s;
        double r = z * (LG1 + z * (LG2 + z * (LG3 + z * (LG4 + z * (LG5 + z * (LG6 + z * LG7))))));
        if (k == 0) {
            return f - (hfsq - s * (hfsq + r));
        }
        return k * LN2_HI - ((hfsq - (s * (hfsq + r) + (k * LN2_LO + c))) - f);
    }

    /**
     * exp(x) - 1: x = k ln2 + r with |r| <= ln2 / 2 (its rounding error in c), expm1(r) from a
     * rational approximation in r^2, then scaled by 2^k in the form that loses least.
     */
    public static double expm1(double x) {
        int hx = high(x);
        boolean negative = hx < 0;
        hx &= 0x7fffffff;
        if (hx >= 0x4043687a) {                        // |x| >= 56 ln2
            if (hx >= 0x40862e42) {                    // |x| >= 709.78
                if (hx >= 0x7ff00000) {
                    if (((hx & 0xfffff) | low(x)) != 0) {
                        return x + x;                  // NaN
                    }
                    return negative ? -1.0 : x;
                }
                if (x > EXPM1_OVERFLOW) {
                    return Double.POSITIVE_INFINITY;
                }
            }
            if (negative) {
                return -1.0;                           // exp(x) is below half an ulp of 1
            }
        }
        int k;
        double c = 0;
        if (hx > 0x3fd62e42) {                         // |x| > ln2 / 2
            double hi;
            double lo;
            if (hx < 0x3ff0a2b2) {                     // and < 3 ln2 / 2
                if (!negative) {
                    hi = x - LN2_HI;
                    lo = LN2_LO;
                    k = 1;
                } else {
                    hi = x + LN2_HI;
                    lo = -LN2_LO;
                    k = -1;
                }
            } else {
                k = (int) (INV_LN2 * x + (negative ? -0.5 : 0.5));
                double t = k;
                hi = x - t * LN2_HI;
                lo = t * LN2_LO;
            }
            x = hi - lo;
            c = (hi - x) - lo;
        } else if (hx < 0x3c900000) {                  // |x| < 2^-54
            return x;
        } else {
            k = 0;
        }
        double hfx = 0.5 * x;
        double hxs = x * hfx;
        double r1 = 1.0 + hxs * (Q1 + hxs * (Q2 + hxs * (Q3 + hxs * (Q4 + hxs * Q5))));
        double t = 3.0 - r1 * hfx;
        double e = hxs * ((r1 - t) / (6.0 - x * t));
        if (k == 0) {
            return x - (x * e - hxs);
        }
        e = (x * (e - c) - c);
        e -= hxs;
        if (k == -1) {
            return 0.5 * (x - e) - 0.5;
        }
        if (k == 1) {
            if (x < -0.25) {
                return -2.0 * (e - (x + 0.5));
            }
            return 1.0 + 2.0 * (x - e);
        }
        double y;
        if (k <= -2 || k > 56) {                       // 2^k (1 + expm1 r) - 1
            y = 1.0 - (e - x);
            y = withHigh(y, high(y) + (k << 20));
            return y - 1.0;
        }
        if (k < 20) {
            t = highOnly(0x3ff00000 - (0x200000 >> k));   // 1 - 2^-k
            y = t - (e - x);
        } else {
            t = highOnly((0x3ff - k) << 20);              // 2^-k
            y = x - (e + t);
            y += 1.0;
        }
        return withHigh(y, high(y) + (k << 20));
    }

    public static double sinh(double x) {
        int jx = high(x);
        int ix = jx & 0x7fffffff;
        if (ix >= 0x7ff00000) {
            return x + x;
        }
        double h = jx < 0 ? -0.5 : 0.5;
        if (ix < 0x40360000) {                         // |x| < 22
            if (ix < 0x3e300000) {
                return x;                              // |x| < 2^-28
            }
            double t = expm1(Math.abs(x));
            if (ix < 0x3ff00000) {
                return h * (2.0 * t - t * t / (t + 1.0));
            }
            return h * (t + t / (t + 1.0));
        }
        if (ix < 0x40862e42) {                         // |x| < log(MAX_VALUE)
            return h * exp(Math.abs(x));
        }
        if (belowCoshOverflow(ix, low(x))) {
            double w = exp(0.5 * Math.abs(x));         // exp(|x|) overflows, its square root does not
            double t = h * w;
            return t * w;
        }
        return x * 1.0e307;
    }

    /** Whether |x| (high word ix, low word lx) is at most the overflow threshold of sinh and cosh. */
    private static boolean belowCoshOverflow(int ix, int lx) {
        return ix < 0x408633ce || (ix == 0x408633ce && Integer.compareUnsigned(lx, 0x8fb9f87d) <= 0);
    }

    public static double cosh(double x) {
        int ix = high(x) & 0x7fffffff;
        if (ix >= 0x7ff00000) {
            return x * x;
        }
        if (ix < 0x3fd62e43) {                         // |x| < ln2 / 2
            double t = expm1(Math.abs(x));
            double w = 1.0 + t;
            if (ix < 0x3c800000) {
                return w;
            }
            return 1.0 + (t * t) / (w + w);
        }
        if (ix < 0x40360000) {                         // |x| < 22
            double t = exp(Math.abs(x));
            return 0.5 * t + 0.5 / t;
        }
        if (ix < 0x40862e42) {
            return 0.5 * exp(Math.abs(x));
        }
        if (belowCoshOverflow(ix, low(x))) {
            double w = exp(0.5 * Math.abs(x));
            double t = 0.5 * w;
            return t * w;
        }
        return Double.POSITIVE_INFINITY;
    }

    public static double tanh(double x) {
        int jx = high(x);
        int ix = jx & 0x7fffffff;
        if (ix >= 0x7ff00000) {
            return jx >= 0 ? 1.0 / x + 1.0 : 1.0 / x - 1.0;   // +-1, NaN for NaN
        }
        double z;
        if (ix < 0x40360000) {                         // |x| < 22
            if (ix < 0x3c800000) {
                return x * (1.0 + x);                  // |x| < 2^-55
            }
            if (ix >= 0x3ff00000) {
                double t = expm1(2.0 * Math.abs(x));
                z = 1.0 - 2.0 / (t + 2.0);
            } else {
                double t = expm1(-2.0 * Math.abs(x));
                z = -t / (t + 2.0);
            }
        } else {
            z = 1.0;                                   // 1 - tiny rounds to 1
        }
        return jx >= 0 ? z : -z;
    }

    // ---- pow ----
    private static final double[] BP = {1.0, 1.5};
    private static final double[] DP_H = {0.0, 5.84962487220764160156e-01};   // log2(1.5) high part
    private static final double[] DP_L = {0.0, 1.35003920212974897128e-08};   // and its tail
    private static final double TWO53 = 9007199254740992.0;
    private static final double POW_HUGE = 1.0e300;
    private static final double POW_TINY = 1.0e-300;
    private static final double L1 = 5.99999999999994648725e-01;
    private static final double L2 = 4.28571428578550184252e-01;
    private static final double L3 = 3.33333329818377432918e-01;
    private static final double L4 = 2.72728123808534006489e-01;
    private static final double L5 = 2.30660745775561754067e-01;
    private static final double L6 = 2.06975017800338417784e-01;
    private static final double LN2 = 6.93147180559945286227e-01;
    private static final double LG2_H = 6.93147182464599609375e-01;
    private static final double LG2_L = -1.90465429995776804525e-09;
    private static final double OVT = 8.0085662595372944372e-17;        // -(1024 - log2(ovfl + .5ulp))
    private static final double CP = 9.61796693925975554329e-01;         // 2 / (3 ln2)
    private static final double CP_H = 9.61796700954437255859e-01;
    private static final double CP_L = -7.02846165095275826516e-09;
    private static final double IVLN2_H = 1.44269502162933349609e+00;
    private static final double IVLN2_L = 1.92596299112661746887e-08;

    /**
     * x^y = 2^(y log2 x): log2 |x| in extra precision as t1 + t2 (x = 2^n (1 + f) around 1 or
     * 1.5, log2 from a series in s = f / (2 + f)), times y split in two, then 2^z for the sum
     * z = n + r with |r| <= 1/2 and the scaling by 2^n; the special cases as the API lists them.
     */
    public static double pow(double x, double y) {
        int hx = high(x);
        int lx = low(x);
        int hy = high(y);
        int ly = low(y);
        int ix = hx & 0x7fffffff;
        int iy = hy & 0x7fffffff;
        if ((iy | ly) == 0) {
            return 1.0;
        }
        if (ix > 0x7ff00000 || (ix == 0x7ff00000 && lx != 0) || iy > 0x7ff00000 || (iy == 0x7ff00000 && ly != 0)) {
            return x + y;                              // NaN
        }
        // yIsInt: 0 when y is not an integer, 1 odd, 2 even (only needed for negative x).
        int yIsInt = 0;
        if (hx < 0) {
            if (iy >= 0x43400000) {
                yIsInt = 2;
            } else if (iy >= 0x3ff00000) {
                int k = (iy >> 20) - 0x3ff;
                if (k > 20) {
                    int j = ly >>> (52 - k);
                    if ((j << (52 - k)) == ly) {
                        yIsInt = 2 - (j & 1);
                    }
                } else if (ly == 0) {
                    int j = iy >> (20 - k);
                    if ((j << (20 - k)) == iy) {
                        yIsInt = 2 - (j & 1);
                    }
                }
            }
        }
        if (ly == 0) {
            if (iy == 0x7ff00000) {                    // y infinite
                if (((ix - 0x3ff00000) | lx) == 0) {
                    return y - y;                      // |x| == 1: NaN
                }
                if (ix >= 0x3ff00000) {
                    return hy >= 0 ? y : 0.0;
                }
                return hy < 0 ? -y : 0.0;
            }
            if (iy == 0x3ff00000) {
                return hy < 0 ? 1.0 / x : x;
            }
            if (hy == 0x40000000) {
                return x * x;
            }
            if (hy == 0x3fe00000 && hx >= 0) {
                return Math.sqrt(x);
            }
        }
        double ax = Math.abs(x);
        if (lx == 0 && (ix == 0x7ff00000 || ix == 0 || ix == 0x3ff00000)) {   // x +-0, +-inf, +-1
            double z = ax;
            if (hy < 0) {
                z = 1.0 / z;
            }
            if (hx < 0) {
                if (((ix - 0x3ff00000) | yIsInt) == 0) {
                    z = (z - z) / (z - z);             // (-1)^non-integer
                } else if (yIsInt == 1) {
                    z = -z;
                }
            }
            return z;
        }
        int n = (hx >>> 31) - 1;
        if ((n | yIsInt) == 0) {
            return (x - x) / (x - x);                  // negative x to a non-integer power
        }
        double s = (n | (yIsInt - 1)) == 0 ? -1.0 : 1.0;   // negative x to an odd power
        double t1;
        double t2;
        if (iy > 0x41e00000) {                         // |y| > 2^31
            if (iy > 0x43f00000) {                     // |y| > 2^64: over- or underflows
                if (ix <= 0x3fefffff) {
                    return hy < 0 ? POW_HUGE * POW_HUGE : POW_TINY * POW_TINY;
                }
                if (ix >= 0x3ff00000) {
                    return hy > 0 ? POW_HUGE * POW_HUGE : POW_TINY * POW_TINY;
                }
            }
            if (ix < 0x3fefffff) {
                return hy < 0 ? s * POW_HUGE * POW_HUGE : s * POW_TINY * POW_TINY;
            }
            if (ix > 0x3ff00000) {
                return hy > 0 ? s * POW_HUGE * POW_HUGE : s * POW_TINY * POW_TINY;
            }
            // |1 - x| <= 2^-20: log2(x) from the series of log(1 + t).
            double t = ax - 1.0;
            double w = (t * t) * (0.5 - t * (0.3333333333333333333333 - t * 0.25));
            double u = IVLN2_H * t;
            double v = t * IVLN2_L - w * INV_LN2;
            t1 = withLowZero(u + v);
            t2 = v - (t1 - u);
        } else {
            n = 0;
            if (ix < 0x00100000) {                     // subnormal x
                ax *= TWO53;
                n -= 53;
                ix = high(ax);
            }
            n += (ix >> 20) - 0x3ff;
            int j = ix & 0x000fffff;
            ix = j | 0x3ff00000;                       // the significand in [1, 2)
            int k;
            if (j <= 0x3988e) {
                k = 0;                                 // |x| < sqrt(3/2)
            } else if (j < 0xbb67a) {
                k = 1;                                 // |x| < sqrt(3)
            } else {
                k = 0;
                n += 1;
                ix -= 0x00100000;
            }
            ax = withHigh(ax, ix);
            // s = (x - bp) / (x + bp) in two parts.
            double u = ax - BP[k];
            double v = 1.0 / (ax + BP[k]);
            double ss = u * v;
            double sH = withLowZero(ss);
            double tH = highOnly(((ix >> 1) | 0x20000000) + 0x00080000 + (k << 18));
            double tL = ax - (tH - BP[k]);
            double sL = v * ((u - sH * tH) - sH * tL);
            // log(x) / (2 / (3 ln2)) ~ 3 s + s^3 (...)
            double s2 = ss * ss;
            double r = s2 * s2 * (L1 + s2 * (L2 + s2 * (L3 + s2 * (L4 + s2 * (L5 + s2 * L6)))));
            r += sL * (sH + ss);
            s2 = sH * sH;
            tH = withLowZero(3.0 + s2 + r);
            tL = r - ((tH - 3.0) - s2);
            u = sH * tH;
            v = sL * tH + tL * ss;
            double pH = withLowZero(u + v);
            double pL = v - (pH - u);
            double zH = CP_H * pH;
            double zL = CP_L * pH + pL * CP + DP_L[k];
            double t = n;
            t1 = withLowZero(((zH + zL) + DP_H[k]) + t);
            t2 = zL - (((t1 - t) - DP_H[k]) - zH);
        }
        // (y1 + y2) * (t1 + t2) with y1 the high part of y.
        double y1 = withLowZero(y);
        double pL = (y - y1) * t1 + y * t2;
        double pH = y1 * t1;
        double z = pL + pH;
        int j = high(z);
        int i = low(z);
        if (j >= 0x40900000) {                         // z >= 1024
            if (((j - 0x40900000) | i) != 0 || pL + OVT > z - pH) {
                return s * POW_HUGE * POW_HUGE;        // overflow
            }
        } else if ((j & 0x7fffffff) >= 0x4090cc00) {   // z <= -1075
            if (((j - 0xc090cc00) | i) != 0 || pL <= z - pH) {
                return s * POW_TINY * POW_TINY;        // underflow
            }
        }
        // 2^(pH + pL): the integer n nearest z split off.
        i = j & 0x7fffffff;
        int k = (i >> 20) - 0x3ff;
        n = 0;
        if (i > 0x3fe00000) {                          // |z| > 1/2
            n = j + (0x00100000 >> (k + 1));
            k = ((n & 0x7fffffff) >> 20) - 0x3ff;
            double t = highOnly(n & ~(0x000fffff >> k));
            n = ((n & 0x000fffff) | 0x00100000) >> (20 - k);
            if (j < 0) {
                n = -n;
            }
            pH -= t;
        }
        double t = withLowZero(pL + pH);
        double u = t * LG2_H;
        double v = (pL - (t - pH)) * LN2 + t * LG2_L;
        z = u + v;
        double w = v - (z - u);
        t = z * z;
        t1 = z - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
        double r = (z * t1) / (t1 - 2.0) - (w + z * w);
        z = 1.0 - (r - z);
        j = high(z) + (n << 20);
        if ((j >> 20) <= 0) {
            z = Math.scalb(z, n);                      // a subnormal result
        } else {
            z = withHigh(z, j);
        }
        return s * z;
    }

    /**
     * x - n p with n the integer nearest x / p (ties to even): the exact remainder of x modulo 2p,
     * then brought into [-p/2, p/2] by at most two exact subtractions.
     */
    public static double IEEEremainder(double x, double p) {
        int hx = high(x);
        int hp = high(p) & 0x7fffffff;
        int lp = low(p);
        boolean negative = hx < 0;
        hx &= 0x7fffffff;
        int lx = low(x);
        if ((hp | lp) == 0 || hx >= 0x7ff00000 || (hp >= 0x7ff00000 && ((hp - 0x7ff00000) | lp) != 0)) {
            return (x * p) / (x * p);                  // NaN: p zero or NaN, x infinite or NaN
        }
        if (hp <= 0x7fdfffff) {
            x = x % (p + p);                           // exact: |x| < 2|p|
        }
        if (((hx - hp) | (lx - lp)) == 0) {
            return 0.0 * x;
        }
        x = Math.abs(x);
        p = Math.abs(p);
        if (hp < 0x00200000) {                         // p tiny: halving it could round
            if (x + x > p) {
                x -= p;
                if (x + x >= p) {
                    x -= p;
                }
            }
        } else {
            double pHalf = 0.5 * p;
            if (x > pHalf) {
                x -= p;
                if (x >= pHalf) {
                    x -= p;
                }
            }
        }
        return negative ? -x : x;
    }
}
