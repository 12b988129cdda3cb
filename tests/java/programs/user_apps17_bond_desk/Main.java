import java.math.*;
import java.text.*;
import java.util.*;

/** A bond desk: coupon schedules, yields and amortisation in BigDecimal, with printed reports. */
public class Main {
    public static void main(String[] args) {
        rounding();
        contexts();
        texts();
        amortise();
        integers();
        formats();
    }

    static void rounding() {
        String[] values = {"5.5", "2.5", "1.6", "1.1", "1.0", "-1.0", "-1.1", "-1.6", "-2.5", "-5.5", "0.125", "-0.135", "999.9995"};
        for (String v : values) {
            StringBuilder sb = new StringBuilder(String.format("%-9s", v));
            for (RoundingMode m : RoundingMode.values()) {
                if (m == RoundingMode.UNNECESSARY) continue;
                sb.append(' ').append(new BigDecimal(v).setScale(v.startsWith("0.1") || v.startsWith("-0.1") ? 2 : 0, m));
            }
            try {
                new BigDecimal(v).setScale(0, RoundingMode.UNNECESSARY);
                sb.append(" exact");
            } catch (ArithmeticException e) {
                sb.append(" ! ").append(e.getMessage());
            }
            System.out.println(sb);
        }
        BigDecimal p = new BigDecimal("123.4500");
        System.out.println("strip " + p.stripTrailingZeros() + " " + new BigDecimal("0.000").stripTrailingZeros()
                + " " + new BigDecimal("1200").stripTrailingZeros() + " " + new BigDecimal("1200").stripTrailingZeros().toPlainString());
        System.out.println("precision " + p.precision() + " scale " + p.scale() + " unscaled " + p.unscaledValue()
                + " signum " + p.negate().signum() + " ulp " + p.ulp());
        System.out.println("movePoint " + p.movePointLeft(3) + " " + p.movePointRight(6) + " " + p.scaleByPowerOfTen(-2)
                + " " + new BigDecimal("1E+3").movePointLeft(1) + " " + new BigDecimal("1E+3").movePointRight(-5));
    }

    static void contexts() {
        MathContext[] ctxs = {MathContext.DECIMAL32, MathContext.DECIMAL64, new MathContext(5, RoundingMode.HALF_EVEN),
                new MathContext(3, RoundingMode.DOWN), MathContext.UNLIMITED};
        BigDecimal a = new BigDecimal("10"), b = new BigDecimal("3");
        for (MathContext mc : ctxs) {
            String q;
            try {
                q = a.divide(b, mc).toString();
            } catch (ArithmeticException e) {
                q = "! " + e.getMessage();
            }
            System.out.println(mc + " div " + q + " sqrt2^2 " + new BigDecimal("1.41421356237").pow(2, mc)
                    + " pow-3 " + powOrError(new BigDecimal("2.5"), -3, mc) + " round " + new BigDecimal("98765.4321").round(mc)
                    + " plus " + new BigDecimal("-0.00012345678").plus(mc));
        }
        System.out.println("mc parse " + new MathContext("precision=7 roundingMode=CEILING") + " eq "
                + new MathContext(7, RoundingMode.CEILING).equals(new MathContext("precision=7 roundingMode=CEILING")));
        try { new MathContext("precision=7 rounding=UP"); } catch (IllegalArgumentException e) { System.out.println("mc bad: " + e.getMessage()); }
        try { new MathContext(-1); } catch (IllegalArgumentException e) { System.out.println("mc neg: " + e.getMessage()); }
        System.out.println("divide scale " + new BigDecimal("1").divide(new BigDecimal("8")) + " " + new BigDecimal("1.00").divide(new BigDecimal("4"))
                + " " + new BigDecimal("6E+2").divide(new BigDecimal("2E-1")) + " " + new BigDecimal("100").divide(new BigDecimal("0.25")));
        System.out.println("divideToIntegralValue " + new BigDecimal("17.5").divideToIntegralValue(new BigDecimal("0.4"))
                + " rem " + new BigDecimal("17.5").remainder(new BigDecimal("0.4")) + " dr " + Arrays.toString(new BigDecimal("-17.5").divideAndRemainder(new BigDecimal("4"))));
        System.out.println("divide rounded " + new BigDecimal("2").divide(new BigDecimal("3"), 4, RoundingMode.HALF_UP)
                + " " + new BigDecimal("2").divide(new BigDecimal("3"), RoundingMode.FLOOR) + " " + new BigDecimal("-2.00").divide(new BigDecimal("3"), RoundingMode.FLOOR));
        try { BigDecimal.ONE.divide(BigDecimal.ZERO); } catch (ArithmeticException e) { System.out.println("div0: " + e.getMessage()); }
        try { BigDecimal.ZERO.divide(BigDecimal.ZERO); } catch (ArithmeticException e) { System.out.println("0/0: " + e.getMessage()); }
        System.out.println("max/min " + new BigDecimal("2.0").max(new BigDecimal("2.00")) + " " + new BigDecimal("2.0").min(new BigDecimal("2.00"))
                + " cmp " + new BigDecimal("2.0").compareTo(new BigDecimal("2.00")) + " eq " + new BigDecimal("2.0").equals(new BigDecimal("2.00")));
    }

    static String powOrError(BigDecimal b, int n, MathContext mc) {
        try {
            return b.pow(n, mc).toString();
        } catch (ArithmeticException e) {
            return "! " + e.getMessage();
        }
    }

    static void texts() {
        String[] vs = {"0.00000012", "-1.2E-7", "1.2E+7", "123E-10", "12345678901234567890E+5", "0E-9", "0E+3", "0E+4", "-0.0", "1E+2",
                "7.5E-3", "1234.5E-4", "0.1E-6", "9E+100"};
        for (String v : vs) {
            BigDecimal d = new BigDecimal(v);
            System.out.println(String.format("%-24s %-24s %-24s %-30s %s", v, d, d.toEngineeringString(), d.toPlainString(), d.doubleValue()));
        }
        System.out.println("valueOf " + BigDecimal.valueOf(0.1) + " " + BigDecimal.valueOf(1e-7) + " " + BigDecimal.valueOf(123456789L, 4)
                + " " + BigDecimal.valueOf(100.0) + " " + new BigDecimal(0.1) + " " + new BigDecimal(0.1, MathContext.DECIMAL32));
        System.out.println("chars " + new BigDecimal("-.5e+2".toCharArray(), 0, 6) + " " + new BigDecimal(new char[] {'x', '1', '2', 'y'}, 1, 2)
                + " bigint " + new BigDecimal(new BigInteger("12345"), -3) + " int " + new BigDecimal(42, new MathContext(1)));
        String[] bad = {"1..2", "", "e5", "1e", "--1", "1e2147483648", "+"};
        for (String s : bad) {
            try {
                System.out.println("parse " + s + " -> " + new BigDecimal(s));
            } catch (NumberFormatException e) {
                System.out.println("parse '" + s + "' NumberFormatException " + e.getMessage());
            }
        }
        System.out.println("exact " + new BigDecimal("12.000").intValueExact() + " long " + new BigDecimal("1e18").longValueExact());
        for (String s : new String[] {"12.5", "3e10", "-129"}) {
            try {
                System.out.println("byteExact " + new BigDecimal(s).byteValueExact());
            } catch (ArithmeticException e) {
                System.out.println("exact " + s + ": " + e.getMessage());
            }
        }
        System.out.println("intValue wrap " + new BigDecimal("4294967297.9").intValue() + " toBigInteger " + new BigDecimal("-7.9").toBigInteger());
    }

    static void amortise() {
        BigDecimal principal = new BigDecimal("250000.00");
        BigDecimal annual = new BigDecimal("0.0475");
        int months = 12;
        MathContext mc = MathContext.DECIMAL128;
        BigDecimal r = annual.divide(BigDecimal.valueOf(12), mc);
        BigDecimal factor = BigDecimal.ONE.add(r).pow(360, mc);
        BigDecimal payment = principal.multiply(r).multiply(factor).divide(factor.subtract(BigDecimal.ONE), 2, RoundingMode.HALF_EVEN);
        System.out.println("payment " + payment + " rate " + r.round(new MathContext(10)));
        NumberFormat money = NumberFormat.getCurrencyInstance(Locale.US);
        BigDecimal bal = principal;
        BigDecimal totalInterest = BigDecimal.ZERO;
        for (int m = 1; m <= months; m++) {
            BigDecimal interest = bal.multiply(r).setScale(2, RoundingMode.HALF_EVEN);
            BigDecimal toPrincipal = payment.subtract(interest);
            bal = bal.subtract(toPrincipal);
            totalInterest = totalInterest.add(interest);
            if (m <= 3 || m == months) {
                System.out.println(String.format("%3d %12s %12s %14s", m, money.format(interest), money.format(toPrincipal), money.format(bal)));
            }
        }
        System.out.println("interest year 1 " + money.format(totalInterest) + " neg " + money.format(totalInterest.negate()));
        Locale[] locales = {Locale.US, Locale.UK, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN, new Locale("de", "CH"), Locale.ITALY, new Locale("pt", "BR")};
        for (Locale l : locales) {
            NumberFormat cf = NumberFormat.getCurrencyInstance(l);
            NumberFormat pf = NumberFormat.getPercentInstance(l);
            pf.setMaximumFractionDigits(2);
            System.out.println(l + " " + cf.format(new BigDecimal("-1234567.891")) + " | " + cf.format(0.005) + " | " + pf.format(annual)
                    + " | " + NumberFormat.getNumberInstance(l).format(new BigDecimal("1234567.8915")) + " | " + cf.getCurrency() + " " + cf.getMaximumFractionDigits());
        }
    }

    static void integers() {
        BigInteger p = new BigInteger("170141183460469231731687303715884105727");
        BigInteger q = BigInteger.valueOf(2).pow(89).subtract(BigInteger.ONE);
        System.out.println("probable " + p.isProbablePrime(50) + " " + q.isProbablePrime(50) + " " + q.add(BigInteger.valueOf(2)).isProbablePrime(50));
        BigInteger n = p.multiply(q);
        System.out.println("n " + n + " bits " + n.bitLength() + " count " + n.bitCount() + " low " + n.getLowestSetBit());
        BigInteger e = BigInteger.valueOf(65537);
        BigInteger phi = p.subtract(BigInteger.ONE).multiply(q.subtract(BigInteger.ONE));
        BigInteger d = e.modInverse(phi);
        BigInteger msg = new BigInteger(1, "bond coupon".getBytes());
        BigInteger c = msg.modPow(e, n);
        System.out.println("d " + d.toString(36) + " c " + c.toString(16) + " back " + new String(c.modPow(d, n).toByteArray()));
        System.out.println("gcd " + phi.gcd(BigInteger.valueOf(360)) + " mod " + BigInteger.valueOf(-17).mod(BigInteger.valueOf(5))
                + " rem " + BigInteger.valueOf(-17).remainder(BigInteger.valueOf(5)) + " dr " + Arrays.toString(BigInteger.valueOf(-17).divideAndRemainder(BigInteger.valueOf(-5))));
        BigInteger neg = new BigInteger("-123456789abcdef", 16);
        System.out.println("neg " + neg + " shr " + neg.shiftRight(7) + " shl " + neg.shiftLeft(3) + " not " + neg.not() + " and " + neg.and(BigInteger.valueOf(0xffff))
                + " or " + neg.or(BigInteger.valueOf(0xff)) + " xor " + neg.xor(BigInteger.ONE.shiftLeft(70)) + " andNot " + neg.andNot(BigInteger.valueOf(0xf0)));
        System.out.println("bits " + neg.testBit(0) + neg.testBit(200) + " set " + neg.setBit(1) + " clear " + neg.clearBit(0) + " flip " + neg.flipBit(100)
                + " bytes " + Arrays.toString(BigInteger.valueOf(-129).toByteArray()) + " " + Arrays.toString(BigInteger.valueOf(128).toByteArray()));
        System.out.println("radix " + neg.toString(2).length() + " " + neg.toString(7) + " " + neg.toString(40) + " " + new BigInteger("-zz", 36) + " sqrt? "
                + BigInteger.TEN.pow(40).subtract(BigInteger.ONE).toString(3));
        for (String s : new String[] {"12a", "", "-", "+-1", " 1"}) {
            try {
                System.out.println("bi " + new BigInteger(s));
            } catch (NumberFormatException ex) {
                System.out.println("bi '" + s + "' " + ex.getMessage());
            }
        }
        try { BigInteger.valueOf(4).modInverse(BigInteger.valueOf(8)); } catch (ArithmeticException ex) { System.out.println("modInverse: " + ex.getMessage()); }
        try { BigInteger.ONE.mod(BigInteger.valueOf(-3)); } catch (ArithmeticException ex) { System.out.println("mod: " + ex.getMessage()); }
        try { BigInteger.ONE.pow(-1); } catch (ArithmeticException ex) { System.out.println("pow: " + ex.getMessage()); }
        System.out.println("next prime " + BigInteger.valueOf(1000000).nextProbablePrime() + " long " + BigInteger.valueOf(Long.MIN_VALUE).negate()
                + " longValueExact? " + tryLongExact(BigInteger.valueOf(Long.MIN_VALUE).negate()));
    }

    static String tryLongExact(BigInteger b) {
        try {
            return String.valueOf(b.longValueExact());
        } catch (ArithmeticException e) {
            return e.getMessage();
        }
    }

    static void formats() {
        String[] patterns = {"#,##0.00;(#,##0.00)", "0.###E0", "##0.#####E0", "00.00%", "\u00a4#,##0.00", "\u00a4\u00a4 0.00", "#,##,###", "0.0\u2030", "'#'#;'-'#", "000000", "#.#"};
        double[] xs = {1234567.891, -0.000123456, 0.5, -2.5, 1e10, 0};
        DecimalFormatSymbols sym = DecimalFormatSymbols.getInstance(Locale.US);
        for (String pat : patterns) {
            DecimalFormat f = new DecimalFormat(pat, sym);
            StringBuilder sb = new StringBuilder(String.format("%-22s", pat));
            for (double x : xs) sb.append(" | ").append(f.format(x));
            sb.append(" | to ").append(f.toPattern());
            System.out.println(sb);
        }
        DecimalFormat f = new DecimalFormat("0.00", sym);
        for (RoundingMode m : new RoundingMode[] {RoundingMode.HALF_EVEN, RoundingMode.HALF_UP, RoundingMode.HALF_DOWN, RoundingMode.CEILING, RoundingMode.DOWN}) {
            f.setRoundingMode(m);
            System.out.println(m + " " + f.format(0.125) + " " + f.format(0.135) + " " + f.format(-0.125) + " " + f.format(new BigDecimal("0.125")) + " " + f.format(2.675));
        }
        f.setRoundingMode(RoundingMode.UNNECESSARY);
        try { f.format(0.126); } catch (ArithmeticException e) { System.out.println("unnecessary: " + e.getMessage()); }
        DecimalFormat parser = new DecimalFormat("#,##0.###", sym);
        parser.setParseBigDecimal(true);
        for (String s : new String[] {"1,234.5678", "-0.000", "12abc", "abc", "1,2,3.4", "\u221e"}) {
            ParsePosition pp = new ParsePosition(0);
            Number num = parser.parse(s, pp);
            System.out.println("parse " + s + " -> " + num + (num == null ? "" : " " + num.getClass().getSimpleName()) + " idx " + pp.getIndex() + " err " + pp.getErrorIndex());
        }
        ChoiceFormat cf = new ChoiceFormat("0#no bonds|1#one bond|1<{0,number,integer} bonds");
        for (int k : new int[] {0, 1, 2, 1000}) System.out.println(MessageFormat.format("{0,choice,0#no bonds|1#one bond|1<{0,number,integer} bonds}", k) + " / " + cf.format(k));
    }
}
