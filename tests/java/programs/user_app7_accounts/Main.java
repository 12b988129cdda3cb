import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.FieldPosition;
import java.text.NumberFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * An accounting report: ledger entries in BigDecimal, VAT and interest with MathContext and rounding
 * modes, totals per account, formatted with DecimalFormat patterns and NumberFormat in Locale.US,
 * UK and GERMANY (plain numbers; currency of positive amounts and percent in US and UK), parsed
 * back with ParsePosition. Outputs where the locale data of releases differ (negative currency,
 * French grouping) are left out.
 */
public class Main {
    static final class Entry {
        final String account;
        final BigDecimal amount;
        final String memo;

        Entry(String account, String amount, String memo) {
            this.account = account;
            this.amount = new BigDecimal(amount);
            this.memo = memo;
        }
    }

    public static void main(String[] args) throws Exception {
        List<Entry> ledger = new ArrayList<Entry>();
        ledger.add(new Entry("sales", "1234.565", "invoice 17"));
        ledger.add(new Entry("sales", "99.995", "invoice 18"));
        ledger.add(new Entry("rent", "-1500.00", "march"));
        ledger.add(new Entry("sales", "0.005", "rounding"));
        ledger.add(new Entry("travel", "-312.4449", "train"));
        ledger.add(new Entry("sales", "1000000", "contract"));
        ledger.add(new Entry("travel", "-0.015", "fee"));
        ledger.add(new Entry("rent", "2.5E+2", "refund"));

        Map<String, BigDecimal> totals = new LinkedHashMap<String, BigDecimal>();
        for (Entry e : ledger) {
            BigDecimal t = totals.get(e.account);
            totals.put(e.account, t == null ? e.amount : t.add(e.amount));
        }
        RoundingMode[] modes = {RoundingMode.HALF_EVEN, RoundingMode.HALF_UP, RoundingMode.HALF_DOWN,
                                RoundingMode.UP, RoundingMode.DOWN, RoundingMode.CEILING, RoundingMode.FLOOR};
        for (Map.Entry<String, BigDecimal> t : totals.entrySet()) {
            StringBuilder sb = new StringBuilder(String.format("%-7s %16s scale %d precision %d |", t.getKey(),
                    t.getValue().toPlainString(), t.getValue().scale(), t.getValue().precision()));
            for (RoundingMode m : modes) {
                sb.append(' ').append(t.getValue().setScale(2, m));
            }
            System.out.println(sb);
        }
        for (Entry e : ledger) {
            BigDecimal vat = e.amount.multiply(new BigDecimal("0.19")).setScale(2, RoundingMode.HALF_EVEN);
            BigDecimal net = e.amount.divide(new BigDecimal("1.19"), MathContext.DECIMAL64);
            BigDecimal third = e.amount.divide(new BigDecimal(3), 4, RoundingMode.HALF_UP);
            System.out.printf("%-10s %12s vat %9s net %s third %s eng %s strip %s%n", e.memo, e.amount, vat, net, third,
                    e.amount.toEngineeringString(), e.amount.stripTrailingZeros());
        }
        BigDecimal principal = new BigDecimal("25000.00");
        BigDecimal rate = new BigDecimal("0.0425");
        MathContext mc = new MathContext(12, RoundingMode.HALF_EVEN);
        BigDecimal balance = principal;
        for (int year = 1; year <= 5; year++) {
            balance = balance.multiply(BigDecimal.ONE.add(rate.divide(new BigDecimal(12), mc)).pow(12, mc), mc);
            System.out.println("year " + year + " " + balance + " -> " + balance.setScale(2, RoundingMode.HALF_EVEN)
                    + " round(6) " + balance.round(new MathContext(6, RoundingMode.DOWN)));
        }
        System.out.println("compareTo/equals 2.50 vs 2.5: " + new BigDecimal("2.50").compareTo(new BigDecimal("2.5")) + " "
                + new BigDecimal("2.50").equals(new BigDecimal("2.5")) + " hash " + new BigDecimal("2.50").hashCode());
        System.out.println("movePointLeft " + new BigDecimal("123.45").movePointLeft(4) + " scaleByPowerOfTen "
                + new BigDecimal("123.45").scaleByPowerOfTen(5) + " remainder " + new BigDecimal("-7.5").remainder(new BigDecimal("2"))
                + " divideToIntegralValue " + new BigDecimal("-7.5").divideToIntegralValue(new BigDecimal("2")));
        System.out.println("ulp " + new BigDecimal("1.2300").ulp() + " unscaled " + new BigDecimal("1.2300").unscaledValue()
                + " from double " + new BigDecimal(0.1).round(MathContext.DECIMAL32) + " valueOf " + BigDecimal.valueOf(0.1)
                + " " + BigDecimal.valueOf(1e-7) + " " + BigDecimal.valueOf(12345678, -3));
        try {
            new BigDecimal("1").divide(new BigDecimal("3"));
        } catch (ArithmeticException e) {
            System.out.println("divide: " + e.getMessage());
        }
        try {
            new BigDecimal("1.25").setScale(1);
        } catch (ArithmeticException e) {
            System.out.println("setScale: " + e.getMessage());
        }
        BigInteger acct = new BigInteger("DE89370400440532013000".substring(4) + "131489", 10);
        System.out.println("iban check " + acct.mod(BigInteger.valueOf(97)) + " bits " + acct.bitLength() + " hex "
                + acct.toString(16) + " radix36 " + acct.toString(36));

        Locale[] locales = {Locale.US, Locale.UK, Locale.GERMANY};
        for (Locale loc : locales) {
            NumberFormat num = NumberFormat.getNumberInstance(loc);
            NumberFormat cur = NumberFormat.getCurrencyInstance(loc);
            NumberFormat pct = NumberFormat.getPercentInstance(loc);
            pct.setMinimumFractionDigits(1);
            pct.setGroupingUsed(false);
            StringBuilder sb = new StringBuilder(loc.toString()).append(':');
            for (Map.Entry<String, BigDecimal> t : totals.entrySet()) {
                BigDecimal v = t.getValue();
                sb.append(" [").append(num.format(v));
                if (v.signum() > 0 && !loc.equals(Locale.GERMANY)) {   // German currency spacing differs too
                    sb.append(" | ").append(cur.format(v));
                }
                sb.append(']');
            }
            if (!loc.equals(Locale.GERMANY)) {         // German percent spacing differs between releases' data
                sb.append(" pct ").append(pct.format(new BigDecimal("0.04255"))).append(' ').append(pct.format(0.125));
            }
            System.out.println(sb);
            NumberFormat intFmt = NumberFormat.getIntegerInstance(loc);
            System.out.println("  integer " + intFmt.format(2.5) + " " + intFmt.format(3.5) + " " + intFmt.format(-2.5)
                    + " " + intFmt.format(1234567.5));
            ParsePosition pos = new ParsePosition(0);
            String text = num.format(1234567.891) + " EUR";
            Number parsed = num.parse(text, pos);
            System.out.println("  parse '" + text + "' -> " + parsed + " (" + parsed.getClass().getSimpleName() + ") index "
                    + pos.getIndex() + " error " + pos.getErrorIndex());
            pos = new ParsePosition(0);
            System.out.println("  parse 'x12' -> " + num.parse("x12", pos) + " index " + pos.getIndex() + " error "
                    + pos.getErrorIndex());
            try {
                num.parse("--5");
            } catch (ParseException e) {
                System.out.println("  ParseException: " + e.getMessage() + " at " + e.getErrorOffset());
            }
        }

        DecimalFormatSymbols us = DecimalFormatSymbols.getInstance(Locale.US);
        String[] patterns = {"#,##0.00;(#,##0.00)", "0.###E0", "00.00E0", "##0.#####E0", "#,##,###", "0.00%",
                             "\u2030 0.0", "'#'0 'units'", "#.##", "000000", "$#,##0.00"};
        double[] values = {1234567.891, -0.000123456, 0.5, 2.5, -1234.5, 1e10, 0};
        for (String p : patterns) {
            DecimalFormat df = new DecimalFormat(p, us);
            StringBuilder sb = new StringBuilder(String.format("%-22s", p));
            for (double v : values) {
                sb.append(" | ").append(df.format(v));
            }
            System.out.println(sb + " | toPattern " + df.toPattern());
        }
        DecimalFormat accounting = new DecimalFormat("$#,##0.00;($#,##0.00)", us);
        StringBuilder failures = new StringBuilder("parse failures:");
        for (String text : new String[] {"--5", "-x", "($", "($.)", "$x", "($5", "($5)", "$.5", "5"}) {
            for (int start = 0; start < 2; start++) {
                ParsePosition pos = new ParsePosition(start);
                Number n = accounting.parse(text, pos);
                failures.append(" '").append(text).append("'@").append(start).append('=').append(n).append('/')
                        .append(pos.getIndex()).append('/').append(pos.getErrorIndex());
            }
        }
        System.out.println(failures);
        DecimalFormat money = new DecimalFormat("#,##0.00", us);
        for (RoundingMode m : new RoundingMode[] {RoundingMode.HALF_EVEN, RoundingMode.HALF_UP, RoundingMode.HALF_DOWN,
                                                   RoundingMode.CEILING}) {
            money.setRoundingMode(m);
            System.out.println(m + ": " + money.format(0.125) + " " + money.format(0.135) + " " + money.format(new BigDecimal("0.125"))
                    + " " + money.format(new BigDecimal("-0.125")) + " " + money.format(2.675) + " " + money.format(1.005));
        }
        money.setRoundingMode(RoundingMode.UNNECESSARY);
        try {
            money.format(1.001);
        } catch (ArithmeticException e) {
            System.out.println("UNNECESSARY: " + e.getMessage());
        }
        DecimalFormat big = new DecimalFormat("#,##0.###", us);
        big.setParseBigDecimal(true);
        System.out.println("parse BigDecimal " + big.parse("1,234,567.123456789") + " " + big.parse("-0.000") + " "
                + big.format(new BigInteger("123456789012345678901234567890")));
        StringBuffer out = new StringBuffer();
        FieldPosition fp = new FieldPosition(NumberFormat.INTEGER_FIELD);
        big.format(-98765.4321, out, fp);
        System.out.println("field " + out + " integer [" + fp.getBeginIndex() + "," + fp.getEndIndex() + ")");
        DecimalFormat de = new DecimalFormat("#,##0.00", DecimalFormatSymbols.getInstance(Locale.GERMANY));
        System.out.println("de " + de.format(-1234567.891) + " parse " + de.parse("1.234,5") + " " + de.parse("1,234.5"));
    }
}
