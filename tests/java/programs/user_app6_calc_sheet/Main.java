import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.NumberFormat;
import java.text.ParsePosition;
import java.util.Locale;

/**
 * A small spreadsheet calculator: cells hold exact decimals and big integers, results are printed with
 * printf and DecimalFormat the way a report tool prints them, including the edges of float formatting.
 */
public class Main {
    static void row(String label, Object value) {
        System.out.printf("%-28s|%s%n", label, value);
    }

    public static void main(String[] args) {
        // ---- decimals with contexts and scales
        BigDecimal[] cells = {
            new BigDecimal("1234.5000"), new BigDecimal("-0.000123450"), new BigDecimal("1E+5"),
            new BigDecimal("12345678901234567890.125"), BigDecimal.valueOf(2.5), new BigDecimal("0E-10"),
        };
        MathContext[] contexts = {
            new MathContext(3, RoundingMode.HALF_EVEN), new MathContext(5, RoundingMode.HALF_UP),
            new MathContext(1, RoundingMode.CEILING), MathContext.DECIMAL32,
        };
        for (BigDecimal c : cells) {
            StringBuilder b = new StringBuilder();
            b.append(c).append(" plain=").append(c.toPlainString()).append(" eng=").append(c.toEngineeringString())
                    .append(" strip=").append(c.stripTrailingZeros()).append(" scale=").append(c.scale())
                    .append(" prec=").append(c.precision());
            for (MathContext mc : contexts) {
                b.append(" [").append(c.round(mc)).append(']');
            }
            row("cell " + c, b);
        }
        BigDecimal total = BigDecimal.ZERO;
        for (BigDecimal c : cells) {
            total = total.add(c);
        }
        row("sum", total + " " + total.setScale(2, RoundingMode.HALF_EVEN));
        row("divide 1/7 mc", BigDecimal.ONE.divide(new BigDecimal(7), MathContext.DECIMAL64));
        row("divide 10/4", BigDecimal.TEN.divide(new BigDecimal(4)));
        try {
            BigDecimal.ONE.divide(new BigDecimal(3));
        } catch (ArithmeticException e) {
            row("divide 1/3", e.getMessage());
        }
        row("remainder", new BigDecimal("-7.5").remainder(new BigDecimal("2")));
        row("divideAndRemainder", java.util.Arrays.toString(new BigDecimal("17.3").divideAndRemainder(new BigDecimal("4"))));
        row("pow", new BigDecimal("1.1").pow(10) + " " + new BigDecimal("2").pow(-2, MathContext.DECIMAL32));
        row("movePoint", new BigDecimal("123.45").movePointLeft(4) + " " + new BigDecimal("123.45").movePointRight(5)
                + " " + new BigDecimal("123.45").scaleByPowerOfTen(3));
        row("compare/equals", new BigDecimal("2.0").compareTo(new BigDecimal("2.00")) + " "
                + new BigDecimal("2.0").equals(new BigDecimal("2.00")) + " " + new BigDecimal("2.0").hashCode());
        row("double ctor", new BigDecimal(0.1).round(new MathContext(20)) + " " + BigDecimal.valueOf(0.1));
        row("ulp/signum", new BigDecimal("12.340").ulp() + " " + new BigDecimal("-0.0").signum());
        for (RoundingMode mode : RoundingMode.values()) {
            if (mode == RoundingMode.UNNECESSARY) {
                continue;
            }
            StringBuilder b = new StringBuilder();
            for (String v : new String[] {"5.5", "2.5", "1.6", "1.1", "-1.0", "-1.1", "-2.5", "-5.5"}) {
                b.append(new BigDecimal(v).setScale(0, mode)).append(' ');
            }
            row("round " + mode, b.toString().trim());
        }

        // ---- big integers
        BigInteger p = new BigInteger("170141183460469231731687303715884105727");
        BigInteger q = BigInteger.valueOf(-987654321987L);
        row("modPow", BigInteger.valueOf(4).modPow(BigInteger.valueOf(13), BigInteger.valueOf(497)) + " "
                + q.modPow(BigInteger.valueOf(3), p));
        row("modInverse", BigInteger.valueOf(3).modInverse(BigInteger.valueOf(11)) + " " + q.mod(BigInteger.valueOf(97)));
        row("gcd", p.multiply(BigInteger.valueOf(12)).gcd(q.multiply(BigInteger.valueOf(18))));
        row("radix", q.toString(2) + " " + q.toString(16) + " " + q.toString(36) + " " + new BigInteger("-zz", 36));
        row("bits", q.bitLength() + " " + q.bitCount() + " " + q.getLowestSetBit() + " " + q.testBit(3) + " "
                + q.setBit(70) + " " + q.clearBit(0) + " " + q.flipBit(2));
        row("shifts", q.shiftRight(5) + " " + q.shiftLeft(9) + " " + q.not() + " " + q.and(BigInteger.valueOf(0xFFFF))
                + " " + q.or(BigInteger.ONE) + " " + q.xor(p) + " " + q.andNot(BigInteger.TEN));
        row("sqrt-ish/probable", p.isProbablePrime(50) + " " + p.add(BigInteger.ONE).isProbablePrime(50) + " "
                + BigInteger.valueOf(1000).nextProbablePrime());
        row("toByteArray", java.util.Arrays.toString(q.toByteArray()) + " " + new BigInteger(new byte[] {(byte) 0x80, 1}));
        row("divideAndRemainder", java.util.Arrays.toString(q.divideAndRemainder(BigInteger.valueOf(1000))) + " "
                + q.remainder(BigInteger.valueOf(1000)) + " " + q.mod(BigInteger.valueOf(1000)));
        row("pow/abs/negate", BigInteger.valueOf(-3).pow(41) + " " + q.abs() + " " + q.negate().signum());
        try {
            q.mod(BigInteger.valueOf(-5));
        } catch (ArithmeticException e) {
            row("mod negative", e.getMessage());
        }
        try {
            BigInteger.valueOf(2).modInverse(BigInteger.valueOf(4));
        } catch (ArithmeticException e) {
            row("modInverse none", e.getMessage());
        }
        try {
            new BigInteger("12x");
        } catch (NumberFormatException e) {
            row("bad digits", e.getMessage());
        }

        // ---- printf edges
        double[] doubles = {0.0, -0.0, 1e-5, 1e7, 123456.789, 1.0 / 3, Double.MIN_VALUE, Double.MAX_VALUE,
            Double.NaN, Double.NEGATIVE_INFINITY, 0.5, 2.5, -1.25e-300, 9.999999e-5};
        for (double d : doubles) {
            row("double " + d, String.format("%e|%.2e|%g|%.3g|%a|%.1f|%10.3f|%-+10.1f|%(,.2f|%s", d, d, d, d, d, d, d, d, d,
                    Double.toString(d)));
        }
        float[] floats = {Float.MIN_VALUE, Float.MAX_VALUE, 1.0e-5f, 1.0e7f, 0.1f, -3.4028235e38f, 16777217f};
        for (float f : floats) {
            row("float " + f, String.format("%e|%g|%a|%.10f", f, f, f, f) + " " + Float.toHexString(f));
        }
        row("ints", String.format("%5d|%-5d|%05d|%+d|%x|%X|%o|%#x|%#o|%,d|%(d|% d", 42, 42, 42, 42, -42, 255, 8, 255, 8,
                -1234567, -5, 5));
        row("longs", String.format("%x|%o|%,d|%020d", Long.MIN_VALUE, -1L, Long.MAX_VALUE, -77L));
        row("big in printf", String.format("%,.3f|%.0f|%e|%x|%,d", new BigDecimal("-1234567.89"), new BigDecimal("2.5"),
                new BigDecimal("0.000123"), new BigInteger("-255"), new BigInteger("123456789012345678901")));
        row("b h c s", String.format("%b|%B|%b|%h|%H|%c|%C|%-6s|%6.2s|%S", null, "x", false, "hi", 255, 'x', 'y', "ab",
                "abcdef", "mixed"));
        row("index/relative", String.format("%2$s %1$s %<s %s %s", "a", "b"));
        row("locales", String.format(Locale.GERMANY, "%,.2f", 1234567.891) + " " + String.format(Locale.FRANCE, "%,d", 1234567)
                .replace('\u00a0', '_').replace('\u202f', '_') + " " + String.format(Locale.US, "%.3e", 1234567.891));
        String[] bad = {"%d", "%.2d", "%-d", "%q", "%#s", "%,x", "%+s", "%0s", "%3$s"};
        for (String f : bad) {
            try {
                String.format(f, f.equals("%d") ? "str" : 5);
                row("format " + f, "ok");
            } catch (java.util.IllegalFormatException e) {
                row("format " + f, e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }

        // ---- Math at the edges
        double[] inputs = {0.0, -0.0, 1.0, -1.5, 2.5, 1e300, Double.MIN_VALUE, Double.NaN, Double.POSITIVE_INFINITY, 0.1};
        for (double d : inputs) {
            row("math " + d, Math.round(d) + " " + Math.rint(d) + " " + Math.ulp(d) + " " + Math.nextUp(d) + " "
                    + Math.nextDown(d) + " " + Math.cbrt(d) + " " + Math.hypot(d, 3) + " " + Math.signum(d) + " "
                    + Math.getExponent(d) + " " + Math.copySign(2.0, d) + " " + Math.scalb(d, 3) + " " + Math.abs(d));
        }
        row("expm1/log1p", Math.expm1(1e-10) + " " + Math.log1p(1e-10) + " " + Math.expm1(0) + " " + Math.log1p(-1));
        row("floorDiv/Mod", Math.floorDiv(-7, 2) + " " + Math.floorMod(-7, 2) + " " + Math.floorDiv(7, -2) + " "
                + Math.floorMod(7, -2) + " " + Math.floorMod(Long.MIN_VALUE, 3L) + " " + Math.floorDiv(Integer.MIN_VALUE, -1));
        row("round floats", Math.round(0.49999997f) + " " + Math.round(-2.5f) + " " + Math.round(2.5f) + " "
                + Math.round(0.49999999999999994) + " " + Math.round(-0.5) + " " + Math.round(Float.NaN));
        try {
            Math.addExact(Integer.MAX_VALUE, 1);
        } catch (ArithmeticException e) {
            row("addExact", e.getMessage());
        }
        try {
            Math.toIntExact(1L << 40);
        } catch (ArithmeticException e) {
            row("toIntExact", e.getMessage());
        }
        row("float math", Math.ulp(1f) + " " + Math.nextUp(1f) + " " + Math.nextAfter(1f, 0) + " " + Math.scalb(1f, -149)
                + " " + StrictMath.cbrt(27.0) + " " + Math.IEEEremainder(10, 3) + " " + Math.atan2(-0.0, -1));

        // ---- DecimalFormat for the report
        DecimalFormatSymbols us = DecimalFormatSymbols.getInstance(Locale.US);
        String[] patterns = {"#,##0.00", "0.###E0", "00.#E0", "##0.##E0", "#%", "\u00a4#,##0.00;(\u00a4#)", "0.00\u2030",
            "'#'0", "#,##,###", "0.0##", "000"};
        double[] amounts = {0, 1234.565, -0.00049, 98765432.1, 0.125, 1e-9};
        for (String pat : patterns) {
            DecimalFormat df = new DecimalFormat(pat, us);
            StringBuilder b = new StringBuilder(df.toPattern()).append(" :");
            for (double v : amounts) {
                b.append(' ').append(df.format(v));
            }
            row("pattern " + pat, b);
        }
        DecimalFormat half = new DecimalFormat("0.0", us);
        StringBuilder hb = new StringBuilder();
        for (RoundingMode mode : new RoundingMode[] {RoundingMode.HALF_EVEN, RoundingMode.HALF_UP, RoundingMode.HALF_DOWN,
            RoundingMode.FLOOR}) {
            half.setRoundingMode(mode);
            hb.append(mode).append(':');
            for (double v : new double[] {0.05, 0.15, 0.25, 0.35, -0.25, 1.45}) {
                hb.append(' ').append(half.format(v));
            }
            hb.append("; ");
        }
        row("rounding", hb);
        DecimalFormat parser = new DecimalFormat("#,##0.###;(#,##0.###)", us);
        for (String text : new String[] {"1,234.5", "(12.25)", "12abc", "abc", "-7", "1,2,3", "1E3", "  5"}) {
            ParsePosition pos = new ParsePosition(0);
            Number n = parser.parse(text, pos);
            row("parse '" + text + "'", n + " " + (n == null ? "null" : n.getClass().getSimpleName()) + " index="
                    + pos.getIndex() + " error=" + pos.getErrorIndex());
        }
        parser.setParseBigDecimal(true);
        row("parse big", parser.parse("(1,234.5678901234567890)", new ParsePosition(0)));
        NumberFormat cur = NumberFormat.getCurrencyInstance(Locale.US);
        NumberFormat pct = NumberFormat.getPercentInstance(Locale.US);
        pct.setMinimumFractionDigits(1);
        NumberFormat integer = NumberFormat.getIntegerInstance(Locale.US);
        row("currency/percent/int", cur.format(1234.565) + " " + cur.format(0.125) + " " + pct.format(0.12345) + " "
                + pct.format(-1.5) + " " + integer.format(2.5) + " " + integer.format(3.5) + " " + integer.format(-2.5));
        NumberFormat compact = NumberFormat.getNumberInstance(Locale.UK);
        compact.setMaximumFractionDigits(1);
        compact.setMinimumIntegerDigits(3);
        compact.setGroupingUsed(false);
        row("limits", compact.format(1234.56) + " " + compact.format(0.05) + " " + compact.format(-7));
    }
}
