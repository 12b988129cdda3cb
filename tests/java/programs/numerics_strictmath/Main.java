import java.util.Random;

/**
 * StrictMath bit for bit (NaN as one value): each function over a table of hard inputs (special values, boundaries of
 * its argument reductions) printed as bits, and over many generated inputs summed into a hash of
 * the result bits; Random.nextGaussian, which is defined through StrictMath, as a hash per seed.
 */
public class Main {
    interface Function {
        double apply(double x);
    }

    static final double[] HARD = {
        0.0, -0.0, 1.0, -1.0, 2.0, 0.5, 10.0, 100.0, 1e-300, 1e300, Double.MIN_VALUE, -Double.MIN_VALUE,
        Double.MIN_NORMAL, Double.MAX_VALUE, -Double.MAX_VALUE, Double.NaN, Double.POSITIVE_INFINITY,
        Double.NEGATIVE_INFINITY, Math.E, 0.7071067811865476, 1.4142135623730951, 1.0000000000000002,
        0.9999999999999999, 1 + 1e-7, 1 - 1e-7, 0.34657359027997264, 0.34657359027997270, 1.0397207708399179,
        709.782712893384, 709.7827128933841, -745.1332191019411, -745.1332191019412, -708.4, 3.725290298461914e-9,
        1e-22, 1e22, 123456.789, 0.1, 1e-5, 0.975, -0.975, 0.4375, 1.1875, 2.4375, -2.4375, 1e-17, 1e-8, 27.0,
    };

    static void check(String name, Function f, double scale, Random rnd) {
        StringBuilder sb = new StringBuilder(name).append(':');
        for (double x : HARD) {
            sb.append(' ').append(Long.toHexString(Double.doubleToLongBits(f.apply(x))));
        }
        System.out.println(sb);
        long hash = 0;
        for (int i = 0; i < 6000; i++) {
            double x;
            switch (i % 3) {
                case 0:
                    x = Double.longBitsToDouble(rnd.nextLong());
                    break;
                case 1:
                    x = (rnd.nextDouble() - 0.5) * scale;
                    break;
                default:
                    x = (rnd.nextDouble() - 0.5) * 4;
                    break;
            }
            hash = hash * 31 + Double.doubleToLongBits(f.apply(x));
        }
        System.out.println(name + " over 6000 generated inputs: hash " + hash);
    }

    public static void main(String[] args) {
        Random rnd = new Random(2026);
        check("log", new Function() {
            public double apply(double x) {
                return StrictMath.log(x);
            }
        }, 1e6, rnd);
        check("log10", new Function() {
            public double apply(double x) {
                return StrictMath.log10(x);
            }
        }, 1e9, rnd);
        check("exp", new Function() {
            public double apply(double x) {
                return StrictMath.exp(x);
            }
        }, 1500, rnd);
        check("sqrt", new Function() {
            public double apply(double x) {
                return StrictMath.sqrt(x);
            }
        }, 1e6, rnd);
        check("cbrt", new Function() {
            public double apply(double x) {
                return StrictMath.cbrt(x);
            }
        }, 1e9, rnd);
        check("atan", new Function() {
            public double apply(double x) {
                return StrictMath.atan(x);
            }
        }, 100, rnd);
        check("asin", new Function() {
            public double apply(double x) {
                return StrictMath.asin(x);
            }
        }, 2, rnd);
        check("acos", new Function() {
            public double apply(double x) {
                return StrictMath.acos(x);
            }
        }, 2, rnd);
        for (final double y : new double[] {0.0, -0.0, 1.0, -3.5, 1e300, Double.POSITIVE_INFINITY, Double.NaN}) {
            check("atan2 with y " + y, new Function() {
                public double apply(double x) {
                    return StrictMath.atan2(y, x);
                }
            }, 10, rnd);
        }
        for (final double y : new double[] {0.0, 3.0, -1e-310, 1e300, Double.NEGATIVE_INFINITY, Double.NaN}) {
            check("hypot with y " + y, new Function() {
                public double apply(double x) {
                    return StrictMath.hypot(x, y);
                }
            }, 1e6, rnd);
        }
        for (long seed : new long[] {0L, 42L, -7L, 123456789L}) {
            Random r = new Random(seed);
            long hash = 0;
            for (int i = 0; i < 5000; i++) {
                hash = hash * 31 + Double.doubleToLongBits(r.nextGaussian());
            }
            Random first = new Random(seed);
            System.out.println("nextGaussian seed " + seed + ": " + Long.toHexString(Double.doubleToLongBits(first.nextGaussian()))
                               + " " + Long.toHexString(Double.doubleToLongBits(first.nextGaussian())) + " hash of 5000 " + hash);
        }
    }
}
