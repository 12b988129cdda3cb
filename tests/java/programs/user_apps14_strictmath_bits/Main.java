import java.util.Random;
import java.util.function.DoubleBinaryOperator;
import java.util.function.DoubleUnaryOperator;

/**
 * StrictMath's results bit for bit over ordinary, small, huge and random-bit arguments, shown as one
 * hash a function; huge arguments of sin, cos and tan (reduced through the bits of 2/pi) near and
 * far from multiples of pi/2; Math's arc functions, which are StrictMath's.
 */
public class Main {
    static double arg(Random r, int i) {
        switch (i % 5) {
            case 0: return (r.nextDouble() - 0.5) * 4;
            case 1: return (r.nextDouble() - 0.5) * 2000;
            case 2: return r.nextDouble() * 1e-5;
            case 3: return Math.scalb(1 + r.nextDouble(), 20 + r.nextInt(1004)) * (r.nextBoolean() ? 1 : -1);
            default: return Double.longBitsToDouble(r.nextLong() & 0x7fefffffffffffffL) * (r.nextBoolean() ? 1 : -1);
        }
    }

    static String hash(DoubleUnaryOperator f, int seed, int count) {
        Random r = new Random(seed);
        long h = 0;
        for (int i = 0; i < count; i++) h = h * 31 + Double.doubleToLongBits(f.applyAsDouble(arg(r, i)));
        return Long.toHexString(h);
    }

    static String hash2(DoubleBinaryOperator f, int seed, int count) {
        Random r = new Random(seed);
        long h = 0;
        for (int i = 0; i < count; i++) {
            double a = i % 2 == 0 ? r.nextDouble() * 10 : (r.nextDouble() - 0.5) * 200;
            double b = i % 3 == 0 ? (double) (r.nextInt(40) - 20) : (r.nextDouble() - 0.5) * 60;
            h = h * 31 + Double.doubleToLongBits(f.applyAsDouble(a, b));
        }
        return Long.toHexString(h);
    }

    public static void main(String[] args) {
        String[] names = { "sin", "cos", "tan", "asin", "acos", "atan", "exp", "log", "log10", "sqrt", "cbrt", "sinh", "cosh", "tanh", "expm1", "log1p" };
        DoubleUnaryOperator[] fs = { StrictMath::sin, StrictMath::cos, StrictMath::tan, StrictMath::asin, StrictMath::acos, StrictMath::atan, StrictMath::exp,
                StrictMath::log, StrictMath::log10, StrictMath::sqrt, StrictMath::cbrt, StrictMath::sinh, StrictMath::cosh, StrictMath::tanh, StrictMath::expm1, StrictMath::log1p };
        for (int f = 0; f < names.length; f++) System.out.println("StrictMath." + names[f] + " " + hash(fs[f], f, 6000));
        System.out.println("StrictMath.pow " + hash2(StrictMath::pow, 1, 6000) + " atan2 " + hash2(StrictMath::atan2, 2, 6000) + " hypot " + hash2(StrictMath::hypot, 3, 6000)
                + " IEEEremainder " + hash2(StrictMath::IEEEremainder, 4, 6000));

        // multiples of pi/2 scaled far up: the reduction must keep the bits that survive the cancellation
        Random r = new Random(77);
        long h = 0;
        for (int i = 0; i < 3000; i++) {
            double x = Math.scalb(Math.PI / 2 * (1 + r.nextInt(1000)), r.nextInt(1000));
            h = h * 31 + (Double.doubleToLongBits(StrictMath.sin(x)) ^ Double.doubleToLongBits(StrictMath.cos(x)) * 31 ^ Double.doubleToLongBits(StrictMath.tan(x)) * 17);
        }
        System.out.println("multiples of pi/2 " + Long.toHexString(h));
        double[] special = { Double.MAX_VALUE, -Double.MAX_VALUE, 1e22, 0x1.0p1023, 0x1.921fb54442d18p1000, 1647100.0, 1e300, 2.0e6, 6.5e9, -0x1.451cd89ad0369p789, 0x1.0p20 * Math.PI };
        for (double x : special) System.out.println(x + " sin " + StrictMath.sin(x) + " cos " + StrictMath.cos(x) + " tan " + StrictMath.tan(x));

        DoubleUnaryOperator[][] arcs = { { Math::asin, StrictMath::asin }, { Math::acos, StrictMath::acos }, { Math::atan, StrictMath::atan } };
        String[] arcNames = { "asin", "acos", "atan" };
        for (int k = 0; k < arcs.length; k++) {
            Random a = new Random(k);
            int differ = 0;
            for (int i = 0; i < 6000; i++) {
                double x = arg(a, i);
                if (Double.doubleToLongBits(arcs[k][0].applyAsDouble(x)) != Double.doubleToLongBits(arcs[k][1].applyAsDouble(x))) differ++;
            }
            System.out.println("Math." + arcNames[k] + " differs from StrictMath " + differ + " times");
        }
        Random b = new Random(9);
        int differ = 0;
        for (int i = 0; i < 6000; i++) {
            double y = arg(b, i), x = arg(b, i + 1);
            if (Double.doubleToLongBits(Math.atan2(y, x)) != Double.doubleToLongBits(StrictMath.atan2(y, x))) differ++;
        }
        System.out.println("Math.atan2 differs from StrictMath " + differ + " times; " + Math.atan2(1, 1) + " " + Math.atan2(-0.0, -1) + " " + Math.asin(1) + " " + Math.acos(-1) + " " + Math.atan(1e300));
    }
}
