import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;
import java.text.BreakIterator;
import java.text.ChoiceFormat;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.MessageFormat;
import java.text.Normalizer;
import java.util.Date;
import java.util.Locale;

// A report generator's text and number work: messages with plural choices and nested formats,
// rounding of amounts in every mode, scientific patterns, word and sentence splitting, Unicode
// normalization, and the exact arithmetic behind the figures.
public class Main {
    public static void main(String[] args) {
        messages();
        choices();
        decimalRounding();
        decimalPatterns();
        breaks();
        normalization();
        bigDecimals();
        bigIntegers();
    }

    static void messages() {
        MessageFormat files = new MessageFormat(
            "The disk \"{1}\" contains {0,choice,0#no files|1#one file|1<{0,number,integer} files}, {2,number,percent} full.",
            Locale.US);
        for (int n : new int[] {0, 1, 2, 1273}) {
            System.out.println(files.format(new Object[] {n, "Data", n / 2000.0}));
        }
        MessageFormat dated = new MessageFormat("{0,date,long} at {0,time,short}: {1,number,#,##0.0#} {2}", Locale.UK);
        System.out.println(dated.format(new Object[] {new Date(1405166400000L), 12345.678, "units"}));
        System.out.println(dated.toPattern());
        MessageFormat quoted = new MessageFormat("'{0}' is ''{0}'' and '{'{1}'}'");
        System.out.println(quoted.format(new Object[] {"x", "y"}) + " | " + quoted.toPattern());
        System.out.println(MessageFormat.format("{1} before {0}, {2} missing", "a", "b"));
        try {
            Object[] parsed = new MessageFormat("{0,number} of {1}").parse("42 of total");
            System.out.println("parsed " + parsed[0] + " " + parsed[0].getClass().getSimpleName() + " " + parsed[1]);
            new MessageFormat("{0,number} of {1}").parse("x of y");
        } catch (java.text.ParseException e) {
            System.out.println("ParseException: " + e.getMessage() + " at " + e.getErrorOffset());
        }
        try {
            new MessageFormat("{0,nonsense}");
        } catch (IllegalArgumentException e) {
            System.out.println("IllegalArgumentException: " + e.getMessage());
        }
    }

    static void choices() {
        ChoiceFormat grade = new ChoiceFormat("0#fail|50#pass|70<good|90#excellent");
        for (double v : new double[] {-1, 0, 49.9, 50, 70, 70.0001, 89, 90, 100}) {
            System.out.println(v + " -> " + grade.format(v));
        }
        System.out.println(grade.toPattern());
        double[] limits = grade.getLimits();
        System.out.println(limits.length + " " + limits[2] + " " + (limits[2] == ChoiceFormat.nextDouble(70)));
        ChoiceFormat signs = new ChoiceFormat(new double[] {Double.NEGATIVE_INFINITY, 0, ChoiceFormat.nextDouble(0)},
                                              new String[] {"negative", "zero", "positive"});
        System.out.println(signs.format(-3) + " " + signs.format(0) + " " + signs.format(1e-300) + " | " + signs.toPattern());
        System.out.println(grade.parse("good", new java.text.ParsePosition(0)));
        System.out.println(ChoiceFormat.previousDouble(1.0) + " " + ChoiceFormat.nextDouble(1.0));
    }

    static void decimalRounding() {
        double[] values = {2.345, -2.345, 2.355, 0.125, -0.125, 1.005, 2.5, 3.5};
        for (RoundingMode mode : RoundingMode.values()) {
            DecimalFormat f = new DecimalFormat("0.00", DecimalFormatSymbols.getInstance(Locale.US));
            f.setRoundingMode(mode);
            StringBuilder sb = new StringBuilder(mode + ":");
            for (double v : values) {
                if (mode == RoundingMode.UNNECESSARY) {
                    try {
                        sb.append(' ').append(f.format(v));
                    } catch (ArithmeticException e) {
                        sb.append(" AE");
                    }
                } else {
                    sb.append(' ').append(f.format(v));
                }
            }
            DecimalFormat whole = new DecimalFormat("#", DecimalFormatSymbols.getInstance(Locale.US));
            whole.setRoundingMode(mode);
            if (mode != RoundingMode.UNNECESSARY) {
                sb.append(" | ").append(whole.format(2.5)).append(' ').append(whole.format(-2.5))
                  .append(' ').append(whole.format(new BigDecimal("1.5")));
            }
            System.out.println(sb);
        }
    }

    static void decimalPatterns() {
        DecimalFormatSymbols us = DecimalFormatSymbols.getInstance(Locale.US);
        String[] patterns = {"0.###E0", "00.###E0", "##0.#####E0", "0.0E00", "#,##0.00;(#,##0.00)", "#,####,##0.0",
                             "000000", "#.##%", "\u2030#", "0.00 \u00a4", "#E0"};
        double[] values = {0, 1234.5678, -0.000123456, 12345678901.0, 0.5};
        for (String p : patterns) {
            DecimalFormat f = new DecimalFormat(p, us);
            StringBuilder sb = new StringBuilder(p + " [" + f.toPattern() + "]:");
            for (double v : values) {
                sb.append(' ').append(f.format(v));
            }
            System.out.println(sb);
        }
        DecimalFormat de = new DecimalFormat("#,##0.00", DecimalFormatSymbols.getInstance(Locale.GERMANY));
        de.setGroupingSize(4);
        System.out.println(de.format(123456789.125) + " " + de.toLocalizedPattern());
        DecimalFormat big = new DecimalFormat("0.000E0", us);
        System.out.println(big.format(new BigDecimal("123456789012345678901234567890.5")) + " "
                           + big.format(new BigInteger("-98765432109876543210")));
        try {
            System.out.println(new DecimalFormat("0.0E0", us).parse("1.25E3") + " "
                               + new DecimalFormat("#,##0.0", us).parse("-1,234.5xyz"));
        } catch (java.text.ParseException e) {
            System.out.println("ParseException " + e.getErrorOffset());
        }
    }

    static void breaks() {
        String text = "Mr. Smith paid $3.50 for coffee. Was it worth it? \"Yes!\" he said... Then he left.\n"
                      + "New line: can't, won't, e-mail x@y.org 3,000.25 times.";
        for (String kind : new String[] {"word", "sentence", "line", "character"}) {
            BreakIterator it = kind.equals("word") ? BreakIterator.getWordInstance(Locale.US)
                : kind.equals("sentence") ? BreakIterator.getSentenceInstance(Locale.US)
                : kind.equals("line") ? BreakIterator.getLineInstance(Locale.US)
                : BreakIterator.getCharacterInstance(Locale.US);
            it.setText(kind.equals("character") ? "e\u0301a\uD83D\uDE00b\r\nc" : text);
            StringBuilder sb = new StringBuilder(kind + ":");
            int start = it.first();
            for (int end = it.next(); end != BreakIterator.DONE; start = end, end = it.next()) {
                String piece = (kind.equals("character") ? "e\u0301a\uD83D\uDE00b\r\nc" : text).substring(start, end);
                if (kind.equals("word") && piece.trim().isEmpty()) {
                    continue;
                }
                sb.append(" [").append(piece.replace("\n", "\\n").replace("\r", "\\r")).append(']');
            }
            System.out.println(sb);
        }
        BreakIterator words = BreakIterator.getWordInstance();
        words.setText(text);
        System.out.println(words.following(5) + " " + words.preceding(20) + " " + words.isBoundary(9) + " "
                           + words.last() + " " + words.previous());
    }

    static void normalization() {
        String[] inputs = {"e\u0301", "\u00e9", "\ufb01ance", "\u1e9b\u0323", "\uac00", "\u1100\u1161\u11a8",
                           "\u2460 \u00bd x\u00b2", "A\u030a\u212b"};
        for (String s : inputs) {
            StringBuilder sb = new StringBuilder();
            for (Normalizer.Form form : Normalizer.Form.values()) {
                String n = Normalizer.normalize(s, form);
                sb.append(form).append('=').append(hex(n)).append(Normalizer.isNormalized(s, form) ? "*" : "").append(' ');
            }
            System.out.println(hex(s) + ": " + sb);
        }
    }

    static String hex(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            sb.append(i == 0 ? "" : ".").append(Integer.toHexString(s.charAt(i)));
        }
        return sb.toString();
    }

    static void bigDecimals() {
        BigDecimal[] values = {new BigDecimal("123.456789"), new BigDecimal("-2.5"), new BigDecimal("0.000123450"),
                               new BigDecimal("9.9999"), new BigDecimal("1E+5"), new BigDecimal("-0.05")};
        int[] precisions = {1, 3, 5};
        for (BigDecimal v : values) {
            StringBuilder sb = new StringBuilder(v + ":");
            for (int p : precisions) {
                for (RoundingMode m : new RoundingMode[] {RoundingMode.HALF_EVEN, RoundingMode.HALF_UP, RoundingMode.DOWN,
                                                          RoundingMode.CEILING}) {
                    sb.append(' ').append(v.round(new MathContext(p, m)));
                }
            }
            System.out.println(sb);
            System.out.println("  eng=" + v.toEngineeringString() + " plain=" + v.toPlainString() + " strip="
                               + v.stripTrailingZeros() + " scale=" + v.scale() + " precision=" + v.precision()
                               + " ulp=" + v.ulp());
        }
        String[] eng = {"1E+7", "1.2E-7", "123E+10", "-5E-1", "0E+3", "0E-9", "12345E-12", "1E+0"};
        for (String s : eng) {
            BigDecimal d = new BigDecimal(s);
            System.out.println(s + " -> " + d + " / " + d.toEngineeringString() + " / " + d.stripTrailingZeros());
        }
        BigDecimal third = BigDecimal.ONE.divide(new BigDecimal(3), MathContext.DECIMAL64);
        System.out.println(third + " " + third.multiply(new BigDecimal(3), MathContext.DECIMAL32) + " "
                           + new BigDecimal("10").divide(new BigDecimal("4")) + " "
                           + new BigDecimal("1.1").pow(10, MathContext.DECIMAL32) + " " + new BigDecimal("1.1").pow(-2, MathContext.DECIMAL32));
        try {
            BigDecimal.ONE.divide(new BigDecimal(3));
        } catch (ArithmeticException e) {
            System.out.println("ArithmeticException: " + e.getMessage());
        }
        System.out.println(new BigDecimal("1234.5678").setScale(2, RoundingMode.HALF_DOWN) + " "
                           + new BigDecimal("1234.5650").setScale(2, RoundingMode.HALF_DOWN) + " "
                           + new BigDecimal("-7.5").divideToIntegralValue(new BigDecimal("2")) + " "
                           + new BigDecimal("-7.5").remainder(new BigDecimal("2")) + " "
                           + new BigDecimal("2.50").compareTo(new BigDecimal("2.5")) + " "
                           + new BigDecimal("2.50").equals(new BigDecimal("2.5")) + " "
                           + new BigDecimal("1e400").doubleValue() + " " + new BigDecimal(0.1) + " "
                           + BigDecimal.valueOf(0.1) + " " + new BigDecimal("123.45").movePointLeft(4) + " "
                           + new BigDecimal("123.45").scaleByPowerOfTen(3));
    }

    static void bigIntegers() {
        BigInteger p = new BigInteger("170141183460469231731687303715884105727");   // 2^127 - 1
        BigInteger g = BigInteger.valueOf(3);
        System.out.println(g.modPow(new BigInteger("1000000007"), p) + " " + g.modPow(BigInteger.valueOf(-5), BigInteger.valueOf(1009))
                           + " " + g.modInverse(BigInteger.valueOf(1009)) + " " + p.isProbablePrime(50)
                           + " " + p.nextProbablePrime().subtract(p) + " " + BigInteger.valueOf(-17).mod(BigInteger.valueOf(5))
                           + " " + BigInteger.valueOf(-17).remainder(BigInteger.valueOf(5)));
        try {
            BigInteger.valueOf(6).modInverse(BigInteger.valueOf(9));
        } catch (ArithmeticException e) {
            System.out.println("ArithmeticException: " + e.getMessage());
        }
        BigInteger n = new BigInteger("-123456789abcdef0123456789", 16);
        System.out.println(n.bitLength() + " " + n.bitCount() + " " + n.getLowestSetBit() + " " + n.testBit(3) + " "
                           + n.setBit(200).toString(16) + " " + n.clearBit(4).toString(16) + " " + n.flipBit(0).toString(36)
                           + " " + n.shiftRight(70) + " " + n.shiftLeft(3).toString(7) + " " + n.not().and(BigInteger.TEN.pow(20))
                           + " " + n.or(BigInteger.ONE.shiftLeft(90)).xor(BigInteger.valueOf(255)) + " " + n.andNot(BigInteger.valueOf(-256)));
        System.out.println(java.util.Arrays.toString(n.toByteArray()) + " " + new BigInteger(1, new byte[] {(byte) 0xff, 1})
                           + " " + n.signum() + " " + n.abs().pow(3).bitLength() + " " + BigInteger.valueOf(97).gcd(BigInteger.valueOf(-194)));
    }
}
