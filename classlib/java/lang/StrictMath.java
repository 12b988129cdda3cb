package java.lang;

/**
 * Mathematical functions with results defined bit for bit: those the IEEE 754 standard or their
 * own definition fixes exactly (square root, rounding, the exact integer operations, ...) are
 * Math's; the logarithms, the exponential, the cube root, hypot and the inverse trigonometric functions follow the published fdlibm algorithms step by step,
 * with their constants given as bit patterns. The other transcendental functions are not written
 * yet and throw UnsupportedOperationException with their name.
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

    public static double sin(double a) {
        throw new UnsupportedOperationException("StrictMath.sin");
    }

    public static double cos(double a) {
        throw new UnsupportedOperationException("StrictMath.cos");
    }

    public static double tan(double a) {
        throw new UnsupportedOperationException("StrictMath.tan");
    }

    public static double log1p(double a) {
        throw new UnsupportedOperationException("StrictMath.log1p");
    }

    public static double expm1(double a) {
        throw new UnsupportedOperationException("StrictMath.expm1");
    }

    public static double sinh(double a) {
        throw new UnsupportedOperationException("StrictMath.sinh");
    }

    public static double cosh(double a) {
        throw new UnsupportedOperationException("StrictMath.cosh");
    }

    public static double tanh(double a) {
        throw new UnsupportedOperationException("StrictMath.tanh");
    }

    public static double pow(double a, double b) {
        throw new UnsupportedOperationException("StrictMath.pow");
    }

    public static double IEEEremainder(double f1, double f2) {
        throw new UnsupportedOperationException("StrictMath.IEEEremainder");
    }
}
