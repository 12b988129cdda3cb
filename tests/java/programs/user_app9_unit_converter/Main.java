import java.math.BigDecimal;
import java.math.RoundingMode;
import java.text.*;
import java.util.*;

/**
 * A unit converter that reads quantities typed the way each market writes numbers (German and
 * French decimal commas, grouping), converts them and prints results with the locale's formats,
 * rejecting malformed input with the parser's own position.
 */
public class Main {
    static final Map<String, BigDecimal> TO_METRES = new LinkedHashMap<>();

    static {
        TO_METRES.put("mm", new BigDecimal("0.001"));
        TO_METRES.put("cm", new BigDecimal("0.01"));
        TO_METRES.put("m", BigDecimal.ONE);
        TO_METRES.put("km", new BigDecimal("1000"));
        TO_METRES.put("in", new BigDecimal("0.0254"));
        TO_METRES.put("ft", new BigDecimal("0.3048"));
        TO_METRES.put("mi", new BigDecimal("1609.344"));
    }

    static String show(String s) {
        StringBuilder sb = new StringBuilder();
        for (char c : s.toCharArray()) sb.append(c > 0x7e ? String.format("<%04x>", (int) c) : String.valueOf(c));
        return sb.toString();
    }

    static void scanLines(Locale l, String input) {
        Scanner sc = new Scanner(input).useLocale(l);
        StringBuilder out = new StringBuilder(l + ":");
        while (sc.hasNext()) {
            if (sc.hasNextInt()) {
                out.append(" int ").append(sc.nextInt());
            } else if (sc.hasNextBigDecimal()) {
                out.append(" dec ").append(sc.nextBigDecimal());
            } else if (sc.hasNextDouble()) {
                out.append(" dbl ").append(sc.nextDouble());
            } else {
                out.append(" word ").append(sc.next());
            }
        }
        System.out.println(show(out.toString()));
    }

    static void convert(Locale l, String qty, String from, String to) {
        DecimalFormat parser = (DecimalFormat) NumberFormat.getNumberInstance(l);
        parser.setParseBigDecimal(true);
        ParsePosition pos = new ParsePosition(0);
        Number n = parser.parse(qty, pos);
        if (n == null || pos.getIndex() != qty.length()) {
            System.out.println(show(l + " [" + qty + "] rejected at " + (n == null ? pos.getErrorIndex() : pos.getIndex())));
            return;
        }
        BigDecimal metres = ((BigDecimal) n).multiply(TO_METRES.get(from));
        BigDecimal result = metres.divide(TO_METRES.get(to), 6, RoundingMode.HALF_EVEN).stripTrailingZeros();
        NumberFormat out = NumberFormat.getNumberInstance(l);
        out.setMaximumFractionDigits(4);
        System.out.println(show(l + " " + qty + " " + from + " = " + out.format(result) + " " + to + " | "
            + String.format(l, "%,.3f %s | %.2e | %s", result, to, result, result.toPlainString())));
    }

    public static void main(String[] args) {
        Locale[] ls = {Locale.US, Locale.GERMANY, Locale.FRANCE, new Locale("de", "CH"), Locale.ITALY};
        for (Locale l : ls) scanLines(l, "12 3,5 1.234,5 1,234.5 -7 4e3 1\u00a0234,5 1'234.5 NaN abc 0x1F +8");
        convert(Locale.US, "1,234.5", "ft", "m");
        convert(Locale.GERMANY, "1.234,5", "ft", "m");
        convert(Locale.FRANCE, "1\u00a0234,5", "km", "mi");
        convert(Locale.FRANCE, "1 234,5", "km", "mi");
        convert(new Locale("de", "CH"), "1'234.5", "in", "cm");
        convert(Locale.GERMANY, "12,5x", "m", "ft");
        convert(Locale.GERMANY, "x12", "m", "ft");
        convert(Locale.US, "-0.0", "mm", "in");
        convert(Locale.ITALY, "3,75", "mi", "km");
        for (Locale l : ls) {
            NumberFormat nf = NumberFormat.getInstance(l);
            StringBuilder sb = new StringBuilder(l + ":");
            for (String s : new String[] {"1.234", "1,234", "1.234,56", "-5", "(5)", "5-", "1E3", "\u221e", "\ufffd", ""}) {
                try {
                    Number parsed = nf.parse(s);
                    sb.append(" [").append(s).append("]=").append(parsed);
                } catch (ParseException e) {
                    sb.append(" [").append(s).append("]!").append(e.getErrorOffset());
                }
            }
            System.out.println(show(sb.toString()));
        }
        for (Locale l : ls) {
            System.out.println(show(l + ": " + String.format(l, "%,d %,.0f %010.2f %-8.1f| %+.1f %(d %x %,d", 1234567890L,
                1e10, -3.14159, 2.25, 0.05, -17, 255, new java.math.BigInteger("-123456789012345678901234567890"))));
            DecimalFormat sci = new DecimalFormat("0.###E0", DecimalFormatSymbols.getInstance(l));
            DecimalFormat grp = new DecimalFormat("#,##,###.##", DecimalFormatSymbols.getInstance(l));
            System.out.println(show("  " + sci.format(123456.789) + " " + sci.format(-0.000123) + " " + grp.format(1234567.891)
                + " " + grp.toPattern() + " " + grp.toLocalizedPattern()));
        }
        NumberFormat pct = NumberFormat.getPercentInstance(Locale.FRANCE);
        pct.setMinimumFractionDigits(1);
        System.out.println(show(pct.format(0.12345) + " " + pct.format(-1) + " " + NumberFormat.getIntegerInstance(Locale.GERMANY).format(2.5)
            + " " + NumberFormat.getIntegerInstance(Locale.GERMANY).format(3.5)));
        try {
            System.out.println(pct.parse("12,5 %") + " " + pct.parse("12,5%"));
        } catch (ParseException e) {
            System.out.println("percent parse failed at " + e.getErrorOffset());
        }
    }
}
