import java.util.Random;

/**
 * StrictMath's trigonometric and hyperbolic functions, expm1, log1p, pow and IEEEremainder bit for
 * bit (NaN as one value): each over a table of hard inputs printed as bits and over generated
 * inputs hashed. Generated arguments of the trigonometric functions stay below 2^19 pi/2; the
 * table holds huge ones. Math's sin, cos and tan of huge arguments must lie within one ulp of
 * StrictMath's.
 */
public class Main {
    interface Function {
        double apply(double x);
    }

    static final double[] HARD = {
        0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 3.0, 10.0, 22.0, 1e-300, Double.MIN_VALUE, Double.MIN_NORMAL, Double.MAX_VALUE,
        -Double.MAX_VALUE, Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Math.PI, Math.PI / 2,
        Math.PI / 4, -Math.PI / 4, 0.6744, 0.67434, 2.356194490192345, 3.9269908169872414, 1e-9, 3.7252902984e-9,
        1e-17, 0.34657359027997264, 1.0397207708399179, 38.98, 709.78, 710.4758600739439, 710.476, -745.2, 1e5,
        823549.6, 823550.1, 1e6, 1e9, 1e15, 1e22, 1e300, 6.3e156, 0x1p1023, 0x1.921fb54442d18p1, 0x1.921fb54442d18p9,
    };

    static void check(String name, Function f, double scale, Random rnd) {
        StringBuilder sb = new StringBuilder(name).append(':');
        for (double x : HARD) {
            sb.append(' ').append(Long.toHexString(Double.doubleToLongBits(f.apply(x))));
        }
        System.out.println(sb);
        long hash = 0;
        for (int i = 0; i < 3000; i++) {
            double x;
            switch (i % 3) {
                case 0:
                    x = Math.scalb(rnd.nextDouble(), rnd.nextInt(80) - 60);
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
        System.out.println(name + " over 3000 generated inputs: hash " + hash);
    }

    static String bits(double d) {
        return Long.toHexString(Double.doubleToLongBits(d));
    }

    public static void main(String[] args) {
        Random rnd = new Random(2027);
        check("sin", new Function() {
            public double apply(double x) {
                return StrictMath.sin(x);
            }
        }, 1.6e6, rnd);
        check("cos", new Function() {
            public double apply(double x) {
                return StrictMath.cos(x);
            }
        }, 1.6e6, rnd);
        check("tan", new Function() {
            public double apply(double x) {
                return StrictMath.tan(x);
            }
        }, 1.6e6, rnd);
        check("expm1", new Function() {
            public double apply(double x) {
                return StrictMath.expm1(x);
            }
        }, 1500, rnd);
        check("log1p", new Function() {
            public double apply(double x) {
                return StrictMath.log1p(x);
            }
        }, 1e6, rnd);
        check("sinh", new Function() {
            public double apply(double x) {
                return StrictMath.sinh(x);
            }
        }, 1500, rnd);
        check("cosh", new Function() {
            public double apply(double x) {
                return StrictMath.cosh(x);
            }
        }, 1500, rnd);
        check("tanh", new Function() {
            public double apply(double x) {
                return StrictMath.tanh(x);
            }
        }, 50, rnd);
        double[] bases = {0.0, -0.0, 1.0, -1.0, 2.0, -2.0, 0.5, 10.0, -8.0, 1.0000000001, 0.9999999999, Double.MIN_VALUE,
                          1e-310, Double.MAX_VALUE, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.NaN, Math.E};
        double[] powers = {0.0, -0.0, 1.0, -1.0, 2.0, 0.5, -0.5, 3.0, -3.0, 1.5, 1e10, -1e10, 0x1p64, 1023.5, -1074.5,
                           Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.NaN};
        for (double b : bases) {
            StringBuilder sb = new StringBuilder("pow ").append(b).append(':');
            for (double p : powers) {
                sb.append(' ').append(bits(StrictMath.pow(b, p)));
            }
            System.out.println(sb);
        }
        long hash = 0;
        for (int i = 0; i < 3000; i++) {
            double x = i % 2 == 0 ? rnd.nextDouble() * 20 : -(rnd.nextInt(9) + 1);
            double y = i % 2 == 0 ? (rnd.nextDouble() - 0.5) * 600 : rnd.nextInt(40) - 20;
            hash = hash * 31 + Double.doubleToLongBits(StrictMath.pow(x, y));
        }
        System.out.println("pow over 3000 generated inputs: hash " + hash);
        double[] divisors = {1.0, -1.0, 3.0, 0.25, 2.5, 1e-310, Double.MIN_VALUE, Double.MAX_VALUE, 0.0,
                             Double.POSITIVE_INFINITY, Double.NaN};
        for (double x : new double[] {0.0, -0.0, 5.0, -5.0, 7.5, 2.5, 3.5, -2.5, 1e300, Double.MIN_VALUE, 3e-310,
                                      Double.POSITIVE_INFINITY, Double.NaN}) {
            StringBuilder sb = new StringBuilder("IEEEremainder ").append(x).append(':');
            for (double p : divisors) {
                sb.append(' ').append(StrictMath.IEEEremainder(x, p));
            }
            System.out.println(sb);
        }
        int farther = 0;
        for (int i = 0; i < 300; i++) {
            double x = Math.scalb(1.0 + rnd.nextDouble(), 21 + rnd.nextInt(1000)) * (i % 2 == 0 ? 1 : -1);
            double[] ours = {Math.sin(x), Math.cos(x), Math.tan(x)};
            double[] strict = {StrictMath.sin(x), StrictMath.cos(x), StrictMath.tan(x)};
            for (int k = 0; k < 3; k++) {
                if (Math.abs(ours[k] - strict[k]) > Math.ulp(strict[k])) {
                    farther++;
                }
            }
        }
        System.out.println("Math sin, cos, tan of 300 huge arguments more than 1 ulp from StrictMath: " + farther);
    }
}
