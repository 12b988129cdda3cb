import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;
import java.util.Arrays;
import java.util.Random;

/** BigInteger and BigDecimal: arithmetic, bits, text, scales, rounding modes, contexts, errors. */
public class Main {
    static BigInteger bi(String s) {
        return new BigInteger(s);
    }

    static BigDecimal bd(String s) {
        return new BigDecimal(s);
    }

    static String tryBi(String s, int radix) {
        try {
            return new BigInteger(s, radix).toString();
        } catch (NumberFormatException e) {
            return "NFE " + e.getMessage();
        }
    }

    static String tryBd(String s) {
        try {
            BigDecimal d = new BigDecimal(s);
            return d + " scale " + d.scale() + " precision " + d.precision();
        } catch (NumberFormatException e) {
            return "NFE " + e.getMessage();
        }
    }

    interface Op {
        Object apply();
    }

    static String attempt(Op op) {
        try {
            Object r = op.apply();
            return r instanceof Object[] ? Arrays.toString((Object[]) r) : String.valueOf(r);
        } catch (ArithmeticException e) {
            return "AE " + e.getMessage();
        }
    }

    public static void main(String[] args) {
        String[] ints = {"0", "1", "-1", "7", "-7", "4294967295", "4294967296", "-4294967296", "9223372036854775807",
                         "-9223372036854775808", "18446744073709551616", "123456789012345678901234567890",
                         "-98765432109876543210987654321098765432109876543210", "340282366920938463463374607431768211455"};
        // ---- BigInteger arithmetic table ----
        for (int i = 0; i < ints.length; i++) {
            final BigInteger a = bi(ints[i]);
            final BigInteger b = bi(ints[(i * 5 + 3) % ints.length]);
            System.out.println(a + " op " + b + ": + " + a.add(b) + " - " + a.subtract(b) + " * " + a.multiply(b)
                    + " / " + attempt(new Op() { public Object apply() { return a.divide(b); } })
                    + " % " + attempt(new Op() { public Object apply() { return a.remainder(b); } })
                    + " mod " + attempt(new Op() { public Object apply() { return a.mod(b); } })
                    + " gcd " + a.gcd(b) + " cmp " + a.compareTo(b) + " eq " + a.equals(b) + " min " + a.min(b));
            System.out.println(a + " unary: neg " + a.negate() + " abs " + a.abs() + " sig " + a.signum() + " hash " + a.hashCode()
                    + " bitLength " + a.bitLength() + " bitCount " + a.bitCount() + " lowest " + a.getLowestSetBit()
                    + " long " + a.longValue() + " int " + a.intValue() + " double " + Long.toHexString(Double.doubleToLongBits(a.doubleValue())) + " float " + Integer.toHexString(Float.floatToIntBits(a.floatValue()))
                    + " hex " + a.toString(16) + " b36 " + a.toString(36) + " b2len " + a.toString(2).length()
                    + " bytes " + Arrays.toString(a.toByteArray()) + " back " + new BigInteger(a.toByteArray())
                    + " pow3 " + a.pow(3) + " not " + a.not());
            System.out.println(a + " bits: shl5 " + a.shiftLeft(5) + " shr3 " + a.shiftRight(3) + " shr70 " + a.shiftRight(70)
                    + " shl-2 " + a.shiftLeft(-2) + " and " + a.and(b) + " or " + a.or(b) + " xor " + a.xor(b)
                    + " andNot " + a.andNot(b) + " test0 " + a.testBit(0) + " test40 " + a.testBit(40)
                    + " set40 " + a.setBit(40) + " clear0 " + a.clearBit(0) + " flip3 " + a.flipBit(3)
                    + " longExact " + attempt(new Op() { public Object apply() { return a.longValueExact(); } })
                    + " intExact " + attempt(new Op() { public Object apply() { return a.intValueExact(); } }));
        }
        BigInteger m = bi("1000000007");
        // odd moduli of one to many words, with the top word full (the final subtraction) and not
        for (int bits : new int[] {31, 32, 64, 65, 96, 255, 521, 1024}) {
            BigInteger one = BigInteger.ONE;
            BigInteger[] moduli = {one.shiftLeft(bits).subtract(one), one.shiftLeft(bits).add(one),
                one.shiftLeft(bits - 1).add(bi("12345678901234567")).setBit(0)};
            StringBuilder sb = new StringBuilder("modPow " + bits + ":");
            for (BigInteger mod : moduli) {
                BigInteger base = mod.subtract(one);
                BigInteger third = mod.divide(bi("3"));
                sb.append(' ').append(base.modPow(mod.shiftRight(1), mod).toString(36))
                        .append(' ').append(third.modPow(mod.add(bi("99")), mod).toString(36))
                        .append(' ').append(third.negate().modPow(bi("65537"), mod).toString(36));
            }
            System.out.println(sb);
        }
        System.out.println("modPow " + bi("123456789").modPow(bi("987654321"), m) + " " + bi("-5").modPow(bi("3"), bi("13"))
                + " " + bi("3").modPow(bi("-1"), bi("7")) + " modInverse " + bi("3").modInverse(bi("11")) + " "
                + attempt(new Op() { public Object apply() { return bi("2").modInverse(bi("4")); } }) + " "
                + attempt(new Op() { public Object apply() { return bi("2").mod(bi("-4")); } }) + " "
                + attempt(new Op() { public Object apply() { return bi("2").pow(-1); } }) + " "
                + attempt(new Op() { public Object apply() { return BigInteger.ONE.divide(BigInteger.ZERO); } }));
        BigInteger f = BigInteger.ONE;
        for (int i = 2; i <= 300; i++) {
            f = f.multiply(BigInteger.valueOf(i));
        }
        BigInteger f2 = f.multiply(f).add(BigInteger.ONE);
        System.out.println("300! " + f + " digits " + f.toString().length() + " hash " + f.hashCode());
        System.out.println("big div " + f2.divide(f.subtract(BigInteger.TEN)) + " rem " + f2.remainder(f.add(BigInteger.TEN))
                + " sq " + f2.multiply(f2).divide(f2).equals(f2) + " 2^4000 % 10^30 " + BigInteger.ONE.shiftLeft(4000).mod(BigInteger.TEN.pow(30)));
        System.out.println("primes " + bi("97").isProbablePrime(20) + " " + bi("561").isProbablePrime(20) + " "
                + bi("2305843009213693951").isProbablePrime(50) + " " + bi("2305843009213693953").isProbablePrime(50) + " "
                + bi("1000000").nextProbablePrime() + " " + bi("170141183460469231731687303715884105727").isProbablePrime(100)
                + " " + BigInteger.ONE.isProbablePrime(10) + " " + bi("2").isProbablePrime(10));
        Random rnd = new Random(42);
        BigInteger r1 = new BigInteger(100, rnd);
        BigInteger p = BigInteger.probablePrime(64, rnd);
        System.out.println("random " + r1 + " prime bits " + p.bitLength() + " " + p.isProbablePrime(50));
        // ---- BigInteger text ----
        String[][] texts = {{"0", "10"}, {"-0", "10"}, {"+12", "10"}, {"000123", "10"}, {"ff", "16"}, {"-zz", "36"},
                            {"1010", "2"}, {"", "10"}, {"-", "10"}, {"12a", "10"}, {"1-2", "10"}, {"+-1", "10"},
                            {"12", "1"}, {"1234567890123456789012345", "10"}, {"1 ", "10"}};
        for (String[] t : texts) {
            System.out.println("BigInteger(\"" + t[0] + "\", " + t[1] + ") = " + tryBi(t[0], Integer.parseInt(t[1])));
        }
        System.out.println("bytes " + new BigInteger(new byte[] {-1}) + " " + new BigInteger(new byte[] {0, -1}) + " "
                + new BigInteger(1, new byte[] {-1, -1}) + " " + new BigInteger(-1, new byte[] {1, 0}) + " "
                + Arrays.toString(BigInteger.valueOf(-129).toByteArray()) + " " + Arrays.toString(BigInteger.valueOf(128).toByteArray()));

        // ---- BigDecimal text ----
        String[] decs = {"0", "0.00", "-0", "1", "-1.5", "123.456", "1E+3", "1.23E-7", "-1.23e10", "0.000001", "0.0000001",
                         "123456789.123456789", "1E-10", "0E+3", "0E-8", "12345678901234567890.5", "+.5", "5.", "1e0",
                         "00012.3400", "-0.000"};
        for (String s : decs) {
            System.out.println("BigDecimal(\"" + s + "\") = " + tryBd(s));
        }
        String[] badDecs = {"4.5E+2147483647", "abc", "1.2.3", "-", "e5", ".", "1e99999999999", "1e2147483648", "+-1", "1 "};
        for (String s : badDecs) {
            System.out.println("BigDecimal(\"" + s + "\") = " + tryBd(s));
        }
        for (String s : decs) {
            BigDecimal d = bd(s);
            System.out.println(s + ": toString " + d + " eng " + d.toEngineeringString() + " plain " + (d.signum() == 0 && d.scale() < 0 ? "-" : d.toPlainString())
                    + " strip " + d.stripTrailingZeros() + " unscaled " + d.unscaledValue() + " hash " + d.hashCode()
                    + " double " + d.doubleValue());
        }
        String[] engs = {"1E+4", "1E+5", "1.5E-8", "12E+7", "-123E-10", "1E-7", "0E+4", "0E+5", "0E-10", "123456E+3"};
        for (String s : engs) {
            BigDecimal d = bd(s);
            System.out.println("eng " + s + " -> " + d.toEngineeringString() + " sci " + d);
        }
        double[] doubles = {0.1, 0.5, -2.75, 1e-5, 123456789.0, 1e20, 3.0e-10, 0.0, -0.0, Double.MIN_VALUE, 1.0 / 3};
        for (double x : doubles) {
            System.out.println("double " + x + ": new " + new BigDecimal(x) + " valueOf " + BigDecimal.valueOf(x)
                    + " mc " + new BigDecimal(x, MathContext.DECIMAL32));
        }

        // ---- rounding: every mode on a table of values ----
        String[] toRound = {"5.5", "2.5", "1.6", "1.1", "1.0", "-1.0", "-1.1", "-1.6", "-2.5", "-5.5", "0.05", "-0.0500001"};
        for (RoundingMode mode : RoundingMode.values()) {
            StringBuilder sb = new StringBuilder(mode + ":");
            for (String s : toRound) {
                final BigDecimal d = bd(s);
                final RoundingMode md = mode;
                sb.append(' ').append(attempt(new Op() { public Object apply() { return d.setScale(0, md); } }));
                sb.append('/').append(attempt(new Op() { public Object apply() { return d.round(new MathContext(1, md)); } }));
            }
            System.out.println(sb);
        }
        System.out.println("RoundingMode.valueOf " + RoundingMode.valueOf(BigDecimal.ROUND_HALF_EVEN) + " "
                + RoundingMode.valueOf("FLOOR").ordinal());

        // ---- BigDecimal arithmetic table ----
        String[][] pairs = {{"1", "3"}, {"10", "4"}, {"1.00", "0.25"}, {"-7.5", "2"}, {"123.456", "-0.001"}, {"0", "5.00"},
                            {"6", "2"}, {"1E+3", "3"}, {"19", "1E-2"}, {"2.50", "0.5"}, {"1", "0"}, {"0", "0"},
                            {"100", "8"}, {"1234567.891", "0.0003"}};
        MathContext[] ctxs = {MathContext.DECIMAL32, new MathContext(3, RoundingMode.HALF_DOWN), new MathContext(2, RoundingMode.UP)};
        for (String[] pr : pairs) {
            final BigDecimal a = bd(pr[0]);
            final BigDecimal b = bd(pr[1]);
            StringBuilder sb = new StringBuilder(pr[0] + " op " + pr[1] + ":");
            sb.append(" + ").append(a.add(b)).append(" - ").append(a.subtract(b)).append(" * ").append(a.multiply(b));
            sb.append(" / ").append(attempt(new Op() { public Object apply() { return a.divide(b); } }));
            sb.append(" /5HU ").append(attempt(new Op() { public Object apply() { return a.divide(b, 5, RoundingMode.HALF_UP); } }));
            sb.append(" /F ").append(attempt(new Op() { public Object apply() { return a.divide(b, RoundingMode.FLOOR); } }));
            sb.append(" //").append(attempt(new Op() { public Object apply() { return a.divideToIntegralValue(b); } }));
            sb.append(" % ").append(attempt(new Op() { public Object apply() { return a.remainder(b); } }));
            sb.append(" cmp ").append(a.compareTo(b)).append(" eq ").append(a.equals(b)).append(" max ").append(a.max(b));
            for (final MathContext mc : ctxs) {
                sb.append(" |").append(mc.getPrecision()).append(' ');
                sb.append(a.add(b, mc)).append(' ').append(a.subtract(b, mc)).append(' ').append(a.multiply(b, mc)).append(' ');
                sb.append(attempt(new Op() { public Object apply() { return a.divide(b, mc); } })).append(' ');
                sb.append(attempt(new Op() { public Object apply() { return a.divideToIntegralValue(b, mc); } })).append(' ');
                sb.append(attempt(new Op() { public Object apply() { return a.remainder(b, mc); } }));
            }
            System.out.println(sb);
        }
        System.out.println("pow " + bd("1.1").pow(10) + " " + bd("2").pow(0) + " " + bd("1.1").pow(10, MathContext.DECIMAL32) + " "
                + bd("3").pow(-2, MathContext.DECIMAL64) + " " + attempt(new Op() { public Object apply() { return bd("2").pow(-1); } }));
        System.out.println("zero adds " + bd("0.00").add(bd("123.45678"), new MathContext(3)) + " " + bd("0E+5").add(bd("12"), new MathContext(5))
                + " " + bd("0.000").add(bd("0.0"), MathContext.DECIMAL32) + " " + bd("1E+10").add(bd("1E-10"), MathContext.DECIMAL64));
        BigDecimal x = bd("123.4500");
        System.out.println("scale ops " + x.movePointLeft(2) + " " + x.movePointRight(7) + " " + x.movePointLeft(-10) + " "
                + x.scaleByPowerOfTen(5) + " " + x.scaleByPowerOfTen(-3) + " " + x.setScale(6) + " " + x.setScale(2)
                + " " + attempt(new Op() { public Object apply() { return bd("123.4500").setScale(1); } })
                + " " + x.setScale(1, BigDecimal.ROUND_HALF_EVEN) + " " + x.precision() + " " + x.ulp() + " " + x.plus() + " " + x.negate()
                + " " + x.abs(new MathContext(2)) + " " + x.toBigInteger() + " "
                + attempt(new Op() { public Object apply() { return bd("1.5").toBigIntegerExact(); } }));
        System.out.println("exact " + bd("12345").longValueExact() + " " + attempt(new Op() { public Object apply() { return bd("1.5").longValueExact(); } })
                + " " + attempt(new Op() { public Object apply() { return bd("1E+20").longValueExact(); } })
                + " " + attempt(new Op() { public Object apply() { return bd("3000000000").intValueExact(); } })
                + " " + attempt(new Op() { public Object apply() { return bd("300").byteValueExact(); } })
                + " " + bd("1E+20").longValue() + " " + bd("-123.9").intValue() + " " + bd("1.5").floatValue());
        System.out.println("contexts " + MathContext.DECIMAL32 + " | " + MathContext.DECIMAL64 + " | " + MathContext.DECIMAL128
                + " | " + MathContext.UNLIMITED + " | " + new MathContext("precision=5 roundingMode=FLOOR").getRoundingMode()
                + " " + new MathContext(4).equals(new MathContext(4, RoundingMode.HALF_UP)));
        try {
            new MathContext("precision=x");
        } catch (IllegalArgumentException e) {
            System.out.println("MathContext: " + e.getMessage());
        }
        try {
            new MathContext(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("MathContext: " + e.getMessage());
        }
        try {
            bd("1").divide(bd("3"));
        } catch (ArithmeticException e) {
            System.out.println("divide: " + e.getMessage());
        }
        BigDecimal sum = BigDecimal.ZERO;
        for (int i = 1; i <= 50; i++) {
            sum = sum.add(BigDecimal.ONE.divide(BigDecimal.valueOf(i), new MathContext(40, RoundingMode.HALF_EVEN)));
        }
        System.out.println("harmonic 50 " + sum + " " + sum.round(MathContext.DECIMAL64) + " strip " + bd("100.000").stripTrailingZeros()
                + " " + bd("1.2300E+5").stripTrailingZeros() + " compare " + bd("2.0").compareTo(bd("2.00")) + " equals " + bd("2.0").equals(bd("2.00")));
    }
}
