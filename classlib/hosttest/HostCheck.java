package hosttest;

import java.math.BigDecimal;
import java.util.Random;

/**
 * Runs pure-Java algorithms of the class library on the installed JDK, compiled into this package
 * from their java/lang sources (FloatingText, Math, Character, Integer, Long; inside this package
 * these names mean the library's classes, java.lang.* names the JDK's), and checks them against the
 * JDK and exact arithmetic. Decimal and hexadecimal formatting must give the JDK's texts; parsing
 * must give the correctly rounded result; integer conversions, bit operations, rounding and Latin-1 character
 * classification must agree with the JDK. Prints the first problems; exits with 1 when there is one.
 */
public class HostCheck {
    private static int problems;

    private static void problem(String what) {
        if (++problems <= 20) {
            System.out.println(what);
        }
    }

    /**
     * Ours and StrictMath are each within 1 ulp of the exact value, so they may differ by 2 ulps;
     * a larger difference is a fault.
     */
    private static void checkUlp(String what, double arg, double ours, double ref) {
        if (Double.isNaN(ref) || Double.isInfinite(ref) || ref == 0) {
            if (Double.doubleToLongBits(ours) != Double.doubleToLongBits(ref)
                    && !(ref == 0 && ours == 0) && !(ref == 0 && java.lang.Math.abs(ours) <= Double.MIN_VALUE)) {
                problem(what + " " + arg + " gives " + ours + ", StrictMath " + ref);
            }
            return;
        }
        if (java.lang.Math.abs(ours - ref) > 2 * java.lang.Math.ulp(ref)) {
            problem(what + " " + arg + " gives " + ours + ", StrictMath " + ref);
        }
    }

    /**
     * Java's own text sometimes rounds its last digit down where the remainder is over half a
     * digit: between 2^82 and 2^86 its fixed-width arithmetic overflows. Ours rounds there and so
     * may differ in the last digit only, towards the exact value. Every other text must be Java's.
     */
    private static boolean knownLastDigitDifference(double exact, String ours, String jdk) {
        double a = java.lang.Math.abs(exact);
        if (a < 0x1p82 || a >= 0x1p86 || ours.length() != jdk.length()) {
            return false;
        }
        BigDecimal x = new BigDecimal(exact);
        return new BigDecimal(ours).subtract(x).abs().compareTo(new BigDecimal(jdk).subtract(x).abs()) < 0;
    }

    private static void checkDouble(double d) {
        String ours = FloatingText.toJavaFormat(d);
        String jdk = Double.toString(d);
        if (!ours.equals(jdk) && !knownLastDigitDifference(d, ours, jdk)) {
            problem("double " + Long.toHexString(Double.doubleToRawLongBits(d)) + " formatted as " + ours
                    + ", Java " + jdk);
        }
        if (!Double.isNaN(d)) {
            double hexBack = FloatingText.parseDouble(Double.toHexString(d));
            if (Double.doubleToRawLongBits(hexBack) != Double.doubleToRawLongBits(d)) {
                problem("parse " + Double.toHexString(d) + " gives " + hexBack);
            }
            double back = FloatingText.parseDouble(jdk);
            if (Double.doubleToRawLongBits(back) != Double.doubleToRawLongBits(d)) {
                problem("parse " + jdk + " gives " + back);
            }
        }
        expect("hex text of " + jdk, FloatingText.toHexString(d), Double.toHexString(d));
    }

    private static void checkFloat(float f) {
        String ours = FloatingText.toJavaFormat(f);
        String jdk = Float.toString(f);
        if (!ours.equals(jdk) && !knownLastDigitDifference(f, ours, jdk)) {
            problem("float " + java.lang.Integer.toHexString(Float.floatToRawIntBits(f)) + " formatted as " + ours
                    + ", Java " + jdk);
        }
        if (!Float.isNaN(f)) {
            float back = FloatingText.parseFloat(jdk);
            if (Float.floatToRawIntBits(back) != Float.floatToRawIntBits(f)) {
                problem("parse float " + jdk + " gives " + back);
            }
            // Halfway between f and its upper neighbour, read as a float: one rounding, ties to even.
            if (!Float.isInfinite(f) && f != Float.MAX_VALUE && f != -Float.MAX_VALUE) {
                String half = new BigDecimal(f).add(new BigDecimal(java.lang.Math.ulp(f)).divide(BigDecimal.valueOf(2)))
                        .toString();
                expect("parse float " + half, FloatingText.parseFloat(half), Float.parseFloat(half));
            }
        }
        expect("hex text of " + jdk, FloatingText.toHexString(f), Float.toHexString(f));
    }

    private static void expect(String what, Object ours, Object jdk) {
        if (!ours.equals(jdk)) {
            problem(what + ": " + ours + ", JDK " + jdk);
        }
    }

    private static String intParse(String s, int radix) {
        try {
            return String.valueOf(Integer.parseInt(s, radix));
        } catch (NumberFormatException e) {
            return "NFE";
        }
    }

    private static String jdkIntParse(String s, int radix) {
        try {
            return String.valueOf(java.lang.Integer.parseInt(s, radix));
        } catch (NumberFormatException e) {
            return "NFE";
        }
    }

    private static String longParse(String s, int radix) {
        try {
            return String.valueOf(Long.parseLong(s, radix));
        } catch (NumberFormatException e) {
            return "NFE";
        }
    }

    private static String jdkLongParse(String s, int radix) {
        try {
            return String.valueOf(java.lang.Long.parseLong(s, radix));
        } catch (NumberFormatException e) {
            return "NFE";
        }
    }

    private static String decode(String s) {
        try {
            return String.valueOf(Integer.decode(s).intValue());
        } catch (NumberFormatException e) {
            return "NFE";
        }
    }

    private static String jdkDecode(String s) {
        try {
            return String.valueOf(java.lang.Integer.decode(s).intValue());
        } catch (NumberFormatException e) {
            return "NFE";
        }
    }

    private static void checkInt(int v) {
        for (int radix = 2; radix <= 36; radix += 7) {
            expect("Integer.toString(" + v + "," + radix + ")", Integer.toString(v, radix),
                   java.lang.Integer.toString(v, radix));
            expect("Integer.parseInt of " + v, intParse(java.lang.Integer.toString(v, radix), radix),
                   String.valueOf(v));
        }
        expect("toHexString " + v, Integer.toHexString(v), java.lang.Integer.toHexString(v));
        expect("toOctalString " + v, Integer.toOctalString(v), java.lang.Integer.toOctalString(v));
        expect("toBinaryString " + v, Integer.toBinaryString(v), java.lang.Integer.toBinaryString(v));
        expect("bitCount " + v, Integer.bitCount(v), java.lang.Integer.bitCount(v));
        expect("nlz " + v, Integer.numberOfLeadingZeros(v), java.lang.Integer.numberOfLeadingZeros(v));
        expect("ntz " + v, Integer.numberOfTrailingZeros(v), java.lang.Integer.numberOfTrailingZeros(v));
        expect("highestOneBit " + v, Integer.highestOneBit(v), java.lang.Integer.highestOneBit(v));
        expect("reverse " + v, Integer.reverse(v), java.lang.Integer.reverse(v));
        expect("reverseBytes " + v, Integer.reverseBytes(v), java.lang.Integer.reverseBytes(v));
        expect("rotateLeft " + v, Integer.rotateLeft(v, v), java.lang.Integer.rotateLeft(v, v));
        expect("signum " + v, Integer.signum(v), java.lang.Integer.signum(v));
        expect("toUnsignedString " + v, Integer.toUnsignedString(v), java.lang.Integer.toUnsignedString(v));
        expect("hashCode " + v, new Integer(v).hashCode(), java.lang.Integer.valueOf(v).hashCode());
        if (v != 0) {
            expect("divideUnsigned " + v, Integer.divideUnsigned(-7, v), java.lang.Integer.divideUnsigned(-7, v));
            expect("remainderUnsigned " + v, Integer.remainderUnsigned(-7, v),
                   java.lang.Integer.remainderUnsigned(-7, v));
        }
    }

    private static void checkLong(long v) {
        for (int radix = 2; radix <= 36; radix += 5) {
            expect("Long.toString(" + v + "," + radix + ")", Long.toString(v, radix), java.lang.Long.toString(v, radix));
            expect("Long.parseLong of " + v, longParse(java.lang.Long.toString(v, radix), radix), String.valueOf(v));
        }
        expect("Long.toHexString " + v, Long.toHexString(v), java.lang.Long.toHexString(v));
        expect("Long.toBinaryString " + v, Long.toBinaryString(v), java.lang.Long.toBinaryString(v));
        expect("Long.bitCount " + v, Long.bitCount(v), java.lang.Long.bitCount(v));
        expect("Long.nlz " + v, Long.numberOfLeadingZeros(v), java.lang.Long.numberOfLeadingZeros(v));
        expect("Long.ntz " + v, Long.numberOfTrailingZeros(v), java.lang.Long.numberOfTrailingZeros(v));
        expect("Long.reverse " + v, Long.reverse(v), java.lang.Long.reverse(v));
        expect("Long.reverseBytes " + v, Long.reverseBytes(v), java.lang.Long.reverseBytes(v));
        expect("Long.signum " + v, Long.signum(v), java.lang.Long.signum(v));
        expect("Long.toUnsignedString " + v, Long.toUnsignedString(v), java.lang.Long.toUnsignedString(v));
        expect("Long.hashCode " + v, Long.hashCode(v), java.lang.Long.hashCode(v));
        if (v != 0) {
            expect("Long.divideUnsigned " + v, Long.divideUnsigned(-7L, v), java.lang.Long.divideUnsigned(-7L, v));
            expect("Long.divideUnsigned2 " + v, Long.divideUnsigned(v, 3), java.lang.Long.divideUnsigned(v, 3));
            expect("Long.remainderUnsigned " + v, Long.remainderUnsigned(-7L, v),
                   java.lang.Long.remainderUnsigned(-7L, v));
        }
    }

    private static void checkIntegers(Random r) {
        int[] ints = {0, 1, -1, 7, -128, 127, java.lang.Integer.MIN_VALUE, java.lang.Integer.MAX_VALUE, 1 << 30};
        for (int v : ints) {
            checkInt(v);
        }
        long[] longs = {0, 1, -1, java.lang.Long.MIN_VALUE, java.lang.Long.MAX_VALUE, 1L << 62, -(1L << 33)};
        for (long v : longs) {
            checkLong(v);
        }
        for (int i = 0; i < 3000; i++) {
            checkInt(r.nextInt());
            checkInt(r.nextInt(2000) - 1000);
            checkLong(r.nextLong());
            checkLong(r.nextInt());
        }
        String[] texts = {"", "-", "+", "+5", "-0", "2147483647", "2147483648", "-2147483648", "-2147483649",
                          "99999999999", "12a", " 1", "1 ", "\u0661\u0662", "ff", "FF", "z", "-80000000",
                          "\uff11\uff12"};
        for (String t : texts) {
            for (int radix : new int[] {10, 16, 36}) {
                expect("parseInt \"" + t + "\" " + radix, intParse(t, radix), jdkIntParse(t, radix));
                expect("parseLong \"" + t + "\" " + radix, longParse(t, radix), jdkLongParse(t, radix));
            }
        }
        String[] decodes = {"0x1F", "-0x1F", "#10", "010", "0", "-0", "+7", "0x-1", "08", "-2147483648",
                            "0x80000000", "-0x80000000"};
        for (String t : decodes) {
            expect("decode \"" + t + "\"", decode(t), jdkDecode(t));
        }
    }

    private static void checkMath(Random r) {
        double[] fixed = {0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994, -0.0, 0.0,
                          1e300, -1e300, 4503599627370497.0, Double.NaN, Double.POSITIVE_INFINITY,
                          Double.NEGATIVE_INFINITY, Double.MIN_VALUE, -Double.MIN_VALUE, 9.223372036854776E18};
        for (int i = 0; i < fixed.length + 50000; i++) {
            double d = i < fixed.length ? fixed[i] : (i % 2 == 0 ? java.lang.Double.longBitsToDouble(r.nextLong())
                                                                 : (r.nextDouble() - 0.5) * (1 << r.nextInt(60)));
            expect("floor " + d, Math.floor(d), java.lang.Math.floor(d));
            expect("ceil " + d, Math.ceil(d), java.lang.Math.ceil(d));
            expect("round " + d, Math.round(d), java.lang.Math.round(d));
            expect("round(float) " + d, Math.round((float) d), java.lang.Math.round((float) d));
            expect("abs " + d, Math.abs(d), java.lang.Math.abs(d));
            expect("signum " + d, Math.signum(d), java.lang.Math.signum(d));
            checkUlp("exp", d, Math.exp(d), StrictMath.exp(d));
            checkUlp("log", d, Math.log(java.lang.Math.abs(d)), StrictMath.log(java.lang.Math.abs(d)));
            if (java.lang.Math.abs(d) < 1.6e6) {
                checkUlp("sin", d, Math.sin(d), StrictMath.sin(d));
                checkUlp("cos", d, Math.cos(d), StrictMath.cos(d));
                checkUlp("tan", d, Math.tan(d), StrictMath.tan(d));
            }
            checkUlp("atan", d, Math.atan(d), StrictMath.atan(d));
            checkUlp("pow 2.5 ^", d, Math.pow(2.5, d), StrictMath.pow(2.5, d));
            checkUlp("pow ^ 1.7", d, Math.pow(java.lang.Math.abs(d), 1.7), StrictMath.pow(java.lang.Math.abs(d), 1.7));
            double e = fixed[i % fixed.length];
            expect("max " + d + "," + e, Math.max(d, e), java.lang.Math.max(d, e));
            expect("min " + d + "," + e, Math.min(d, e), java.lang.Math.min(d, e));
            expect("max " + e + "," + d, Math.max(e, d), java.lang.Math.max(e, d));
            expect("min " + e + "," + d, Math.min(e, d), java.lang.Math.min(e, d));
        }
        int[] ints = {0, 1, -1, 7, -7, java.lang.Integer.MIN_VALUE, java.lang.Integer.MAX_VALUE};
        for (int a : ints) {
            for (int b : ints) {
                if (b != 0) {
                    expect("floorDiv " + a + "," + b, Math.floorDiv(a, b), java.lang.Math.floorDiv(a, b));
                    expect("floorMod " + a + "," + b, Math.floorMod(a, b), java.lang.Math.floorMod(a, b));
                }
                expect("addExact " + a + "," + b, exact(0, a, b), jdkExact(0, a, b));
                expect("subtractExact " + a + "," + b, exact(1, a, b), jdkExact(1, a, b));
                expect("multiplyExact " + a + "," + b, exact(2, a, b), jdkExact(2, a, b));
                expect("multiplyExact long " + a + "," + b, exact(3, a, b), jdkExact(3, a, b));
            }
        }
    }

    private static String exact(int op, long a, long b) {
        try {
            switch (op) {
                case 0: return String.valueOf(Math.addExact((int) a, (int) b));
                case 1: return String.valueOf(Math.subtractExact((int) a, (int) b));
                case 2: return String.valueOf(Math.multiplyExact((int) a, (int) b));
                default: return String.valueOf(Math.multiplyExact(a * 3037000500L, b));
            }
        } catch (ArithmeticException e) {
            return "overflow";
        }
    }

    private static String jdkExact(int op, long a, long b) {
        try {
            switch (op) {
                case 0: return String.valueOf(java.lang.Math.addExact((int) a, (int) b));
                case 1: return String.valueOf(java.lang.Math.subtractExact((int) a, (int) b));
                case 2: return String.valueOf(java.lang.Math.multiplyExact((int) a, (int) b));
                default: return String.valueOf(java.lang.Math.multiplyExact(a * 3037000500L, b));
            }
        } catch (ArithmeticException e) {
            return "overflow";
        }
    }

    private static int olderMapping(int c, int mapped) {
        return Character.isDefined(mapped) && Character.isDefined(c) ? mapped : c;
    }

    private static void checkCharacters() {
        for (int c = 0; c <= 0xFF; c++) {
            char ch = (char) c;
            String w = "U+" + java.lang.Integer.toHexString(c);
            expect("isDigit " + w, Character.isDigit(ch), java.lang.Character.isDigit(ch));
            expect("isLetter " + w, Character.isLetter(ch), java.lang.Character.isLetter(ch));
            expect("isLetterOrDigit " + w, Character.isLetterOrDigit(ch), java.lang.Character.isLetterOrDigit(ch));
            expect("isWhitespace " + w, Character.isWhitespace(ch), java.lang.Character.isWhitespace(ch));
            expect("isSpaceChar " + w, Character.isSpaceChar(ch), java.lang.Character.isSpaceChar(ch));
            expect("isUpperCase " + w, Character.isUpperCase(ch), java.lang.Character.isUpperCase(ch));
            expect("isLowerCase " + w, Character.isLowerCase(ch), java.lang.Character.isLowerCase(ch));
            expect("isISOControl " + w, Character.isISOControl(ch), java.lang.Character.isISOControl(ch));
            for (int radix = 2; radix <= 36; radix += 17) {
                expect("digit " + w, Character.digit(ch, radix), java.lang.Character.digit(ch, radix));
            }
        }
        // Case mappings of some blocks; a mapping of the JDK to a character the library's older
        // Unicode version does not have is no mapping there (U+03F3 and U+037F, new in 7.0).
        int[][] ranges = {{0, 0x17F}, {0x370, 0x3FF}, {0x400, 0x45F}, {0xFF00, 0xFF60}};
        for (int[] range : ranges) {
            for (int c = range[0]; c <= range[1]; c++) {
                String w = "U+" + java.lang.Integer.toHexString(c);
                expect("toUpperCase " + w, Character.toUpperCase(c), olderMapping(c, java.lang.Character.toUpperCase(c)));
                expect("toLowerCase " + w, Character.toLowerCase(c), olderMapping(c, java.lang.Character.toLowerCase(c)));
            }
        }
        int[] digits = {0x660, 0x669, 0x966, 0xFF10, 0xFF19, 0x0E50};
        for (int c : digits) {
            expect("digit U+" + java.lang.Integer.toHexString(c), Character.digit(c, 10),
                   java.lang.Character.digit(c, 10));
        }
    }

    public static void main(String[] args) {
        double[] fixed = {0.1, 1.0, 100.0, 1e7, 9999999.0, 1e-3, 0.001, 1.0E-4, 123456.789, Double.MIN_VALUE,
                          Double.MAX_VALUE, Double.MIN_NORMAL, 2e23, 1e23, 0.3, 2.0 / 3, -0.0, 0.0, 1e21, 1e22,
                          3.0E-5, 12345678.9, Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY,
                          java.lang.Math.nextDown(Double.MIN_NORMAL), 9007199254740993.0, 4.35E-322, 9007199254740992.0,
                          java.lang.Math.pow(2, 60), java.lang.Math.pow(2, -60), java.lang.Math.pow(2, 100), 1e-300 * 1e-10};
        for (int e = -1074; e <= 1023; e++) {
            checkDouble(java.lang.Math.scalb(1.0, e));
        }
        for (int e = -149; e <= 127; e++) {
            checkFloat(java.lang.Math.scalb(1.0f, e));
            checkFloat(java.lang.Math.scalb(1.5f, e));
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
                    d = r.nextDouble() * java.lang.Math.pow(10, r.nextInt(40) - 20);
                    break;
                default:
                    d = r.nextInt(100000) / 1000.0;
                    break;
            }
            checkDouble(d);
            checkFloat(Float.intBitsToFloat(r.nextInt()));
        }
        checkIntegers(r);
        checkMath(r);
        checkCharacters();
        System.out.println("host check: " + problems + " problems");
        System.exit(problems == 0 ? 0 : 1);
    }
}
