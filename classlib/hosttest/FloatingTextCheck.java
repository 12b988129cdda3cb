package hosttest;

import java.math.BigDecimal;
import java.math.MathContext;
import java.math.RoundingMode;
import java.util.Random;

/**
 * Runs the class library's decimal conversions (compiled into this package from
 * java/lang/FloatingText.java) on the installed JDK and checks them against exact arithmetic:
 * formatting reads back as the same value, is never longer than the JDK's text and never farther
 * from the exact value; parsing gives the JDK's (correctly rounded) result. Prints the first
 * problems and exits with 1 when there is one.
 */
public class FloatingTextCheck {
    private static int problems;

    private static void problem(String what) {
        if (++problems <= 20) {
            System.out.println(what);
        }
    }

    private static int digitCount(String s) {
        String m = s.replace("-", "");
        int e = m.indexOf('E');
        if (e >= 0) {
            m = m.substring(0, e);
        }
        m = m.replace(".", "").replaceAll("^0+", "").replaceAll("0+$", "");
        return Math.max(1, m.length());
    }

    private static void checkDouble(double d) {
        String ours = FloatingText.toJavaFormat(d);
        String jdk = Double.toString(d);
        if (Double.isNaN(d) || Double.isInfinite(d) || d == 0) {
            if (!ours.equals(jdk)) {
                problem("special " + jdk + " formatted as " + ours);
            }
            return;
        }
        if (Double.parseDouble(ours) != d) {
            problem("double " + jdk + " formatted as " + ours + ", which reads back differently");
            return;
        }
        if (!ours.equals(jdk)) {
            if (digitCount(ours) > digitCount(jdk)) {
                problem("double " + jdk + " formatted longer: " + ours);
            } else if (digitCount(ours) == digitCount(jdk)) {
                BigDecimal x = new BigDecimal(d);
                if (new BigDecimal(ours).subtract(x).abs().compareTo(new BigDecimal(jdk).subtract(x).abs()) > 0) {
                    problem("double " + jdk + " formatted farther: " + ours);
                }
            }
        }
        int n = digitCount(ours);
        if (n > 1) {
            // No decimal of fewer digits may read back as d.
            BigDecimal x = new BigDecimal(d);
            BigDecimal down = x.round(new MathContext(n - 1, RoundingMode.DOWN));
            BigDecimal up = x.round(new MathContext(n - 1, RoundingMode.UP));
            if (down.doubleValue() == d || up.doubleValue() == d) {
                problem("double " + jdk + " formatted as " + ours + ", but " + n + " digits are not the fewest");
            }
        }
        double back = FloatingText.parseDouble(jdk);
        if (Double.doubleToRawLongBits(back) != Double.doubleToRawLongBits(d)) {
            problem("parse " + jdk + " gives " + back);
        }
    }

    private static void checkFloat(float f) {
        if (Float.isNaN(f) || Float.isInfinite(f) || f == 0) {
            return;
        }
        String ours = FloatingText.toJavaFormat(f);
        if (Float.parseFloat(ours) != f) {
            problem("float " + Float.toString(f) + " formatted as " + ours + ", which reads back differently");
        } else if (digitCount(ours) > digitCount(Float.toString(f))) {
            problem("float " + Float.toString(f) + " formatted longer: " + ours);
        }
    }

    public static void main(String[] args) {
        double[] fixed = {0.1, 1.0, 100.0, 1e7, 9999999.0, 1e-3, 0.001, 1.0E-4, 123456.789, Double.MIN_VALUE,
                          Double.MAX_VALUE, Double.MIN_NORMAL, 2e23, 1e23, 0.3, 2.0 / 3, -0.0, 0.0, 1e21, 1e22,
                          3.0E-5, 12345678.9, Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY,
                          Math.nextDown(Double.MIN_NORMAL), 9007199254740993.0, 4.35E-322, 9007199254740992.0,
                          Math.pow(2, 60), Math.pow(2, -60), Math.pow(2, 100), 1e-300 * 1e-10};
        for (int e = -1074; e <= 1023; e++) {
            checkDouble(Math.scalb(1.0, e));
        }
        for (double d : fixed) {
            checkDouble(d);
            checkFloat((float) d);
        }
        String[] texts = {"1e400", "-1e400", "1e-400", "2.4703282292062327E-324", "2.4703282292062328E-324",
                          "0.000000000000000000000000000001", "123456789012345678901234567890",
                          "1.7976931348623158E308", "  42  ", "+.5", "7.", "1d", "0x10",
                          "9007199254740993", "9007199254740995", "4.9406564584124654E-324",
                          "1.00000000000000011102230246251565404236316680908203125",
                          "1.00000000000000033306690738754696212708950042724609375",
                          "2.2250738585072011E-308", "2.2250738585072012E-308"};
        for (String t : texts) {
            double ours;
            double jdk;
            try {
                jdk = Double.parseDouble(t);
            } catch (NumberFormatException e) {
                jdk = Double.NaN;
            }
            try {
                ours = FloatingText.parseDouble(t);
            } catch (NumberFormatException e) {
                ours = Double.NaN;
            }
            if (Double.doubleToLongBits(ours) != Double.doubleToLongBits(jdk)) {
                problem("parse \"" + t + "\" gives " + ours + ", expected " + jdk);
            }
        }
        Random r = new Random(42);
        for (int i = 0; i < 200000; i++) {
            double d;
            switch (i % 3) {
                case 0:
                    d = Double.longBitsToDouble(r.nextLong());
                    break;
                case 1:
                    d = r.nextDouble() * Math.pow(10, r.nextInt(40) - 20);
                    break;
                default:
                    d = r.nextInt(100000) / 1000.0;
                    break;
            }
            checkDouble(d);
            checkFloat(Float.intBitsToFloat(r.nextInt()));
        }
        System.out.println("FloatingText: " + problems + " problems");
        System.exit(problems == 0 ? 0 : 1);
    }
}
