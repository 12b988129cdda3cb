import java.math.*;
import java.text.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    public static void main(String[] args) throws Exception {
        String[] amounts = {"5.5", "2.5", "1.6", "1.1", "1.0", "-1.0", "-1.1", "-1.6", "-2.5", "-5.5", "0.125", "-0.135"};
        StringBuilder hdr = new StringBuilder(String.format("%-8s", "value"));
        for (RoundingMode rm : RoundingMode.values()) if (rm != RoundingMode.UNNECESSARY) hdr.append(String.format("%-10s", rm.name().substring(0, Math.min(9, rm.name().length()))));
        p(hdr);
        for (String a : amounts) {
            BigDecimal v = new BigDecimal(a);
            StringBuilder row = new StringBuilder(String.format("%-8s", a));
            for (RoundingMode rm : RoundingMode.values()) {
                if (rm == RoundingMode.UNNECESSARY) continue;
                row.append(String.format("%-10s", v.setScale(v.scale() > 1 ? 2 : 0, rm)));
            }
            try { v.setScale(0, RoundingMode.UNNECESSARY); row.append(" exact"); }
            catch (ArithmeticException e) { row.append(" ").append(e.getMessage()); }
            p(row);
        }
        MathContext[] mcs = {MathContext.DECIMAL32, MathContext.DECIMAL64, MathContext.DECIMAL128, new MathContext(3, RoundingMode.HALF_DOWN), new MathContext(1), new MathContext("precision=5 roundingMode=CEILING")};
        for (MathContext mc : mcs) {
            p(mc + " : " + BigDecimal.ONE.divide(new BigDecimal(7), mc) + " " + new BigDecimal("123456789.987654321").round(mc)
              + " " + new BigDecimal("-0.000987654321").round(mc) + " " + new BigDecimal("99999.5").round(mc) + " " + mc.equals(new MathContext(mc.toString())));
        }
        try { BigDecimal.ONE.divide(new BigDecimal(3)); } catch (ArithmeticException e) { p(e.getMessage()); }
        try { new MathContext("precision=5 roundingMode=ODD"); } catch (IllegalArgumentException e) { p(e.getClass().getName() + " " + e.getMessage()); }
        try { new MathContext(-1); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        String[] vals = {"0", "0.000", "100", "1E+3", "1.2300E-10", "-12345.6789000", "1E-7", "0.00000012", "123456789012345678901234567890.5", "-0E+5", "12E+2", "0.1E-2", "5E+1"};
        for (String s : vals) {
            BigDecimal d = new BigDecimal(s);
            BigDecimal st = d.stripTrailingZeros();
            p(String.format("%-34s str=%s plain=%s eng=%s strip=%s/%d prec=%d scale=%d unscaled=%s", s, d, d.toPlainString(), d.toEngineeringString(), st, st.scale(), d.precision(), d.scale(), d.unscaledValue()));
        }
        p(new BigDecimal(0.1) + " " + BigDecimal.valueOf(0.1) + " " + BigDecimal.valueOf(100, -3) + " " + BigDecimal.valueOf(1.0E10) + " " + new BigDecimal("1e400").doubleValue() + " " + new BigDecimal("1e-400").doubleValue());
        p(new BigDecimal("10.25").divide(new BigDecimal("4"), RoundingMode.HALF_EVEN) + " " + new BigDecimal("10").divideToIntegralValue(new BigDecimal("3.3"))
          + " " + Arrays.toString(new BigDecimal("-10.5").divideAndRemainder(new BigDecimal("3"))) + " " + new BigDecimal("1.50").equals(new BigDecimal("1.5")) + " " + new BigDecimal("1.50").compareTo(new BigDecimal("1.5")));
        p(new BigDecimal("2").pow(100, MathContext.DECIMAL64) + " " + new BigDecimal("1.1").pow(5) + " " + new BigDecimal("123.456").movePointLeft(5) + " " + new BigDecimal("123.456").movePointRight(5) + " " + new BigDecimal("123.456").scaleByPowerOfTen(-2));
        p(new BigDecimal("3.14159").remainder(BigDecimal.ONE) + " " + new BigDecimal("-7").abs(new MathContext(1)) + " " + new BigDecimal("9.99").plus(new MathContext(2)) + " " + new BigDecimal("1234.5678").ulp() + " " + new BigDecimal("12.3456").intValue());
        try { new BigDecimal("1e10").intValueExact(); } catch (ArithmeticException e) { p(e.getMessage()); }
        try { new BigDecimal("1.5").longValueExact(); } catch (ArithmeticException e) { p(e.getMessage()); }
        try { new BigDecimal("abc"); } catch (NumberFormatException e) { p("NFE " + e.getMessage()); }

        // DecimalFormat patterns
        String[] pats = {"#,##0.00;(#,##0.00)", "0.###E0", "##0.#####E0", "#,##0.0#;-#", "000.000", "#%", "\u00a4#,##0.00", "'#'#", "0.00 'units'", "#,####,###", "0.0##", "00.##E00"};
        double[] nums = {1234567.891, -0.5, 0.0, -1234.5, 0.00012345, 1e10};
        for (String pat : pats) {
            DecimalFormat df = new DecimalFormat(pat, DecimalFormatSymbols.getInstance(Locale.US));
            StringBuilder sb = new StringBuilder(String.format("%-22s", pat));
            for (double n : nums) sb.append(" [").append(df.format(n)).append("]");
            sb.append(" toPattern=").append(df.toPattern());
            p(sb);
        }
        DecimalFormat money = new DecimalFormat("#,##0.00;(#,##0.00)", DecimalFormatSymbols.getInstance(Locale.US));
        for (String s : new String[]{"(1,234.50)", "1,234.5", "abc", "12x", "(5)"}) {
            ParsePosition pp = new ParsePosition(0);
            Number n = money.parse(s, pp);
            p(s + " -> " + n + " idx=" + pp.getIndex() + " err=" + pp.getErrorIndex());
        }
        money.setParseBigDecimal(true);
        p(money.parse("(1,234.505)"));
        DecimalFormat half = new DecimalFormat("0.00", DecimalFormatSymbols.getInstance(Locale.US));
        for (RoundingMode rm : new RoundingMode[]{RoundingMode.HALF_EVEN, RoundingMode.HALF_UP, RoundingMode.DOWN, RoundingMode.CEILING}) {
            half.setRoundingMode(rm);
            p(rm + " " + half.format(0.125) + " " + half.format(0.135) + " " + half.format(-2.345) + " " + half.format(new BigDecimal("2.345")) + " " + half.format(1.005));
        }
        Locale[] locs = {Locale.US, Locale.UK, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN, new Locale("de", "CH"), Locale.ITALY, new Locale("en", "IN")};
        for (Locale l : locs) {
            NumberFormat cf = NumberFormat.getCurrencyInstance(l);
            NumberFormat nf = NumberFormat.getNumberInstance(l);
            NumberFormat pf = NumberFormat.getPercentInstance(l);
            p(String.format("%-6s %s | %s | %s | %s | %s", l, cf.format(1234567.891), cf.format(-42.5), nf.format(-1234567.891), pf.format(0.256), cf.getCurrency()));
        }
        NumberFormat de = NumberFormat.getNumberInstance(Locale.GERMANY);
        p(de.parse("1.234,56") + " " + de.parse("-0,5") + " " + NumberFormat.getIntegerInstance(Locale.US).format(2.5) + " " + NumberFormat.getIntegerInstance(Locale.US).format(3.5));
        p(NumberFormat.getCurrencyInstance(Locale.US).parse("$1,234.56") + " " + NumberFormat.getCurrencyInstance(Locale.US).parse("($3.00)"));
        try { NumberFormat.getCurrencyInstance(Locale.US).parse("1,234.56"); } catch (ParseException e) { p(e.getMessage() + " " + e.getErrorOffset()); }
    }
}
