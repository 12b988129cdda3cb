import java.util.*;
import java.util.function.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    public static void main(String[] args) {
        double[] ds = {0.0, -0.0, 1.0, 0.1, 1e7, 9999999.0, 1.0E-3, 0.001, 1.0E-4, 123456789.0, 1e21, 1e22, 1e23, 2e-323, Double.MIN_VALUE, Double.MIN_NORMAL, Double.MAX_VALUE,
            1.0 / 3, 2.0 / 3, 100.0 / 3, 5e-324 * 3, 4.35, 0.3 - 0.1, 1.1 * 1.1, Math.PI * 1e10, 9007199254740993.0, 1.7976931348623157E308 / 10, 8.41E21, 2.82879384806159E17, 1.0E23 / 7};
        for (double d : ds) {
            p(Double.toString(d) + " | " + Float.toString((float) d) + " | " + Double.toHexString(d) + " | " + String.format("%g|%a|%.3e|%s", d, d, d, new java.math.BigDecimal(d).round(java.math.MathContext.DECIMAL64)) + " | " + Math.ulp(d) + " " + Math.getExponent(d));
        }
        float[] fs = {1.0E-10f, 3.4028235E38f, 1.17549435E-38f, 1.4E-45f, 0.33333334f, 16777217f, 1.0E7f, 9999999f, 0.001f, 1.0E-4f};
        for (float f : fs) p(Float.toString(f) + " " + Float.toHexString(f) + " " + (double) f + " " + String.format("%g %a", f, f));
        String[] parse = {"1e400", "-1e-400", "0x1.8p1", "0x.8p0", "  12.5  ", "NaN", "-Infinity", "1d", "1f", "1.", ".5", "0x1p-1074", "0x1p-1075", "1_000", "", "+.e5", "4.9e-324", "2.4703282292062328e-324", "2.4703282292062327e-324"};
        for (String s : parse) {
            try { p("[" + s + "] " + Double.parseDouble(s) + " " + Float.parseFloat(s)); } catch (NumberFormatException e) { p("[" + s + "] NFE " + e.getMessage()); }
        }
        // exact arithmetic
        IntBinaryOperator[] ops = {Math::addExact, Math::subtractExact, Math::multiplyExact, Math::floorDiv, Math::floorMod};
        String[] names = {"add", "sub", "mul", "floorDiv", "floorMod"};
        int[][] pairs = {{Integer.MAX_VALUE, 1}, {Integer.MIN_VALUE, -1}, {-7, 2}, {7, -2}, {46341, 46341}, {Integer.MIN_VALUE, 1}, {5, 0}};
        for (int[] pr : pairs) {
            StringBuilder sb = new StringBuilder(Arrays.toString(pr));
            for (int k = 0; k < ops.length; k++) {
                try { sb.append(' ').append(names[k]).append('=').append(ops[k].applyAsInt(pr[0], pr[1])); } catch (ArithmeticException e) { sb.append(' ').append(names[k]).append('!').append(e.getMessage()); }
            }
            p(sb);
        }
        try { Math.negateExact(Integer.MIN_VALUE); } catch (ArithmeticException e) { p(e.getMessage()); }
        try { Math.toIntExact(1L << 31); } catch (ArithmeticException e) { p(e.getMessage()); }
        try { Math.incrementExact(Long.MAX_VALUE); } catch (ArithmeticException e) { p(e.getMessage()); }
        try { Math.multiplyExact(Long.MIN_VALUE, -1L); } catch (ArithmeticException e) { p(e.getMessage()); }
        p(Math.floorDiv(Long.MIN_VALUE, -1L) + " " + Math.floorMod(-7L, 3L) + " " + Math.abs(Integer.MIN_VALUE) + " " + Math.round(-2.5) + " " + Math.round(2.5f) + " " + Math.round(0.49999999999999994) + " " + Math.rint(-2.5) + " " + Math.round(Double.NaN) + " " + Math.round(1e20) + " " + Math.round(-1e20f));
        double[] xs = {0.5, -0.5, 1e-300, 100, -3, Math.PI / 2, 1e308, Double.NaN, -0.0};
        for (double x : xs) {
            p(x + ": " + StrictMath.sin(x) + " " + StrictMath.cos(x) + " " + StrictMath.tan(x) + " " + StrictMath.exp(x) + " " + StrictMath.log(x) + " " + StrictMath.log10(x) + " " + StrictMath.log1p(x) + " " + StrictMath.expm1(x) + " " + StrictMath.cbrt(x) + " " + StrictMath.sinh(x) + " " + StrictMath.atan2(x, -1) + " " + StrictMath.pow(x, 2.5) + " " + StrictMath.hypot(x, 3) + " " + Math.signum(x) + " " + Math.copySign(3, x) + " " + Math.nextUp(x) + " " + Math.nextAfter(x, Double.NEGATIVE_INFINITY) + " " + Math.scalb(x, 3) + " " + Math.IEEEremainder(x, 0.3));
        }
        // unsigned
        long[] ls = {-1L, Long.MIN_VALUE, 0L, 1234567890123L, -1234567890123L};
        for (long l : ls) p(Long.toUnsignedString(l) + " " + Long.toUnsignedString(l, 36) + " " + Long.toUnsignedString(l, 2).length() + " " + Long.toHexString(l) + " " + Long.toOctalString(l) + " " + Long.divideUnsigned(l, 7) + " " + Long.remainderUnsigned(l, 7) + " " + Long.compareUnsigned(l, 5) + " " + Long.hashCode(l) + " " + Long.bitCount(l) + " " + Long.numberOfLeadingZeros(l) + " " + Long.reverse(l) + " " + Long.highestOneBit(l) + " " + Long.lowestOneBit(l) + " " + Long.rotateLeft(l, 13));
        int[] is = {-1, Integer.MIN_VALUE, 0, 123456789, -123456789};
        for (int i : is) p(Integer.toUnsignedString(i) + " " + Integer.toUnsignedLong(i) + " " + Integer.toUnsignedString(i, 7) + " " + Integer.divideUnsigned(i, 10) + " " + Integer.remainderUnsigned(i, 10) + " " + Integer.reverseBytes(i) + " " + Integer.toBinaryString(i) + " " + Integer.signum(i) + " " + Integer.numberOfTrailingZeros(i));
        String[] us = {"4294967295", "4294967296", "-1", "+7", "0", "ffffffff", "18446744073709551615", "18446744073709551616", "", "+"};
        for (String s : us) {
            StringBuilder sb = new StringBuilder("[" + s + "]");
            try { sb.append(" int=").append(Integer.toUnsignedString(Integer.parseUnsignedInt(s))); } catch (NumberFormatException e) { sb.append(" int!").append(e.getMessage()); }
            try { sb.append(" hex=").append(Integer.parseUnsignedInt(s, 16)); } catch (NumberFormatException e) { sb.append(" hex!").append(e.getClass().getSimpleName()); }
            try { sb.append(" long=").append(Long.toUnsignedString(Long.parseUnsignedLong(s))); } catch (NumberFormatException e) { sb.append(" long!").append(e.getMessage()); }
            p(sb);
        }
        try { Integer.parseInt("99", 37); } catch (NumberFormatException e) { p(e.getMessage()); }
        try { Integer.valueOf("2147483648"); } catch (NumberFormatException e) { p(e.getMessage()); }
        try { Long.decode("0x"); } catch (NumberFormatException e) { p("decode " + e.getClass().getSimpleName()); }
        p(Integer.decode("-0x7f") + " " + Integer.decode("010") + " " + Long.decode("#ff") + " " + Short.parseShort("-32768") + " " + Byte.toUnsignedInt((byte) -1) + " " + Short.toUnsignedInt((short) -2) + " " + Integer.parseInt("+0") + " " + Integer.toString(-255, 16) + " " + Integer.toString(255, 99));
        // Character classes of code points
        int[] cps = {'A', 'z', '5', ' ', '\t', '\u00a0', '\u2007', '\u200b', '\u00df', '\u0130', '\u01c5', '\u0660', '\u2164', '\u3007', 0x1D7CE, 0x1F600, 0x10400, 0x10428, 0xE000, 0xD800, 0x10FFFF, '$', '_', '\u20ac', '\u00ad', '\u0301', 0xFEFF, '\u1680', '\u2028'};
        for (int cp : cps) {
            p(String.format("U+%04X %2d %-8s L%b D%b Ld%b LD%b W%b SW%b U%b Lo%b T%b A%b I%b JS%b JP%b UIS%b UIP%b IG%b DV%d NV%d up=%X lo=%X ti=%X %s %s mir%b def%b bmp%b sup%b cc%d",
                cp, Character.getType(cp), Character.UnicodeBlock.of(cp) == null ? "null" : Character.UnicodeBlock.of(cp).toString().substring(0, Math.min(8, Character.UnicodeBlock.of(cp).toString().length())),
                Character.isLetter(cp), Character.isDigit(cp), Character.isLetterOrDigit(cp), false, Character.isWhitespace(cp), Character.isSpaceChar(cp), Character.isUpperCase(cp), Character.isLowerCase(cp), Character.isTitleCase(cp), Character.isAlphabetic(cp), Character.isIdeographic(cp),
                Character.isJavaIdentifierStart(cp), Character.isJavaIdentifierPart(cp), Character.isUnicodeIdentifierStart(cp), Character.isUnicodeIdentifierPart(cp), Character.isIdentifierIgnorable(cp),
                Character.digit(cp, 36), Character.getNumericValue(cp), Character.toUpperCase(cp), Character.toLowerCase(cp), Character.toTitleCase(cp), Character.UnicodeScript.of(cp), Character.getName(cp),
                Character.isMirrored(cp), Character.isDefined(cp), Character.isBmpCodePoint(cp), Character.isSupplementaryCodePoint(cp), Character.charCount(cp)));
        }
        p(Character.getDirectionality('A') + " " + Character.getDirectionality('\u05d0') + " " + Character.getDirectionality('1') + " " + Character.getDirectionality(0x0600));
    }
}
