import java.util.Random;

/**
 * Double and Float texts as Java prints them (which are not always the shortest digits), their
 * hexadecimal texts, and parsing back: a table of hard values, then pseudo-random bit patterns
 * hashed into one line per kind.
 */
public class Main {
    static final double[] DOUBLES = {
        0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.1 + 0.2, 0.3, 1.0 / 3, 2.0 / 3, 100.0, 1e7, 9999999.0, 1.0E-3, 9.99E-4,
        1e23, 9.999999999999999e22, 2e23, 1e21, 1e22, 1e-5, 123456.789, 12345678.9, 1e16, 1e17, 123456789012345678.0,
        Double.MIN_VALUE, 2 * Double.MIN_VALUE, 3 * Double.MIN_VALUE, 16 * Double.MIN_VALUE, Double.MIN_NORMAL,
        Math.nextDown(Double.MIN_NORMAL), Double.MAX_VALUE, -Double.MAX_VALUE, Double.NaN,
        Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, 0x1p-44, 0x1p62, 0x1p63, 0x1p60 + 0x1p10, 0x1p-1000,
        0x1p-1040, 4.35E-322, 9007199254740993.0, 9007199254740992.0, 4.9e-324 * 7, 1.5e300, 2.5e-300, 5e-310,
    };

    static final float[] FLOATS = {
        0.0f, -0.0f, 1.0f, 0.1f, 0.2f, 0.3f, 1.0f / 3, 1e10f, 1e-10f, Float.MIN_VALUE, 2 * Float.MIN_VALUE,
        6 * Float.MIN_VALUE, Float.MIN_NORMAL, Float.MAX_VALUE, Float.NaN, Float.NEGATIVE_INFINITY,
        (float) 0x1p-44, 2296599.25f, 2226779.75f, 1367.21875f, 9.3986541E11f, 3.3554432E7f, 16777217f,
    };

    static final String[] TEXTS = {
        "1e23", "9.999999999999999e22", "2.4703282292062327E-324", "2.4703282292062328E-324",
        "1.00000000000000011102230246251565404236316680908203125",
        "1.000000000000000111022302462515654042363166809082031250000000000000000000001",
        "2.2250738585072011E-308", "2.2250738585072012E-308", "123456789012345678901234567890e-10",
        "0x1.8p1", "0x.8p-1", "-0X1P-1074", "0x1.fffffffffffff8p1023", "0x1.0000000000000800000001p0",
        "0x1.00000100000000p0", "1.00000017881393432617187499", "1.000000178813934326171875",
        "3.4028235677973366E38", "1.4E-45", "7.0064923216240854e-46", "1e-46", "  42  ", "+.5", "7.", "1d", "2F",
        "NaN", "-Infinity", "1e400", "", "1e", "0x1.0", "--1", ". ", "1.5e+", "Infinityx",
        "1.2.3", "..5", " -1.. ", "00.0.", "1.5e3.2", "0x1.8.p1", "1.2.3x",
    };

    static String parsed(String t) {
        String d;
        String f;
        try {
            d = Long.toHexString(Double.doubleToRawLongBits(Double.parseDouble(t)));
        } catch (NumberFormatException e) {
            d = "NumberFormatException: " + e.getMessage();
        }
        try {
            f = Integer.toHexString(Float.floatToRawIntBits(Float.parseFloat(t)));
        } catch (NumberFormatException e) {
            f = "NumberFormatException: " + e.getMessage();
        }
        return "parse \"" + t + "\": double " + d + ", float " + f;
    }

    public static void main(String[] args) {
        for (double d : DOUBLES) {
            String text = Double.toString(d);
            System.out.println("double " + Long.toHexString(Double.doubleToRawLongBits(d)) + ": " + text + " "
                    + Double.toHexString(d) + " back " + (Double.compare(Double.parseDouble(text), d) == 0)
                    + " from hex " + (Double.compare(Double.parseDouble(Double.toHexString(d)), d) == 0));
        }
        for (float f : FLOATS) {
            String text = Float.toString(f);
            System.out.println("float " + Integer.toHexString(Float.floatToRawIntBits(f)) + ": " + text + " "
                    + Float.toHexString(f) + " back " + (Float.compare(Float.parseFloat(text), f) == 0));
        }
        for (float f : new float[] {0.0f, -0.0f, 1.0f, -1.0f, Float.MIN_VALUE, Float.MIN_NORMAL, Float.MAX_VALUE,
                                    Float.POSITIVE_INFINITY, Float.NaN, 3e-40f}) {
            System.out.println("float neighbours of " + f + ": " + Math.nextUp(f) + " " + Math.nextDown(f) + " "
                    + Math.nextAfter(f, 0.0) + " " + Math.nextAfter(f, Double.NEGATIVE_INFINITY) + " ulp " + Math.ulp(f)
                    + " exponent " + Math.getExponent(f) + " scalb " + Math.scalb(f, -130) + " " + Math.scalb(f, 3));
        }
        for (double d : new double[] {0.0, -0.0, 1.0, Double.MIN_VALUE, -Double.MIN_NORMAL, Double.MAX_VALUE,
                                      Double.NEGATIVE_INFINITY, Double.NaN}) {
            System.out.println("double neighbours of " + d + ": " + Math.nextUp(d) + " " + Math.nextDown(d) + " "
                    + Math.nextAfter(d, 1.0) + " " + StrictMath.nextAfter(d, -0.0));
        }
        for (String t : TEXTS) {
            System.out.println(parsed(t));
        }
        Random rnd = new Random(8);
        int doubleHash = 0;
        int floatHash = 0;
        int parseHash = 0;
        for (int i = 0; i < 1000; i++) {
            double d = i % 2 == 0 ? Double.longBitsToDouble(rnd.nextLong()) : rnd.nextDouble() * StrictMath.pow(10, rnd.nextInt(40) - 20);
            float f = Float.intBitsToFloat(rnd.nextInt());
            if (Double.isNaN(d) || Double.isInfinite(d)) {
                d = i;
            }
            String text = Double.toString(d);
            doubleHash = doubleHash * 31 + text.hashCode();
            floatHash = floatHash * 31 + Float.toString(f).hashCode() + Float.toHexString(f).hashCode();
            parseHash = parseHash * 31 + Double.toHexString(Double.parseDouble(text + "1")).hashCode()
                    + Float.floatToRawIntBits(Float.parseFloat(text));
        }
        System.out.println("1000 generated doubles: text hash " + doubleHash);
        System.out.println("1000 generated floats: text hash " + floatHash);
        System.out.println("1000 texts parsed: hash " + parseHash);
    }
}
