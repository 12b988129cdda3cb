import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.RoundingMode;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.FieldPosition;
import java.text.NumberFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.util.Currency;
import java.util.Locale;

// Number formatting and parsing: patterns against values, rounding modes, scientific notation, the
// locales' symbols and patterns, parse results with their positions, and pattern errors.
public class Main {
    static final DecimalFormatSymbols US = DecimalFormatSymbols.getInstance(Locale.US);

    // Shows non-ASCII characters as escapes so that the output does not depend on the console.
    static String esc(Object o) {
        String s = String.valueOf(o);
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 32 || c > 126) {
                b.append(String.format("\\u%04x", (int) c));
            } else {
                b.append(c);
            }
        }
        return b.toString();
    }

    static void patterns() {
        String[] patterns = {"#,##0.###", "0.00", "#", ".##", "#.", "000000", "#,##0.00;(#,##0.00)", "'#'#", "a''b#",
                             "#%", "#\u2030", "\u00a4#,##0.00", "\u00a4\u00a4 #", "-#", "#;#-", "##,#,##0.00", "#,####",
                             "0.0##", "00.00", "#,##0.###;-#"};
        Object[] values = {0, 0.0, -0.0, 1, -1234.5, 1234567.891, 0.125, 0.0015, 1e-7, 123456789012345L,
                           Long.MIN_VALUE, 1.0e19, Double.NaN, Double.NEGATIVE_INFINITY, new BigDecimal("12345.6789"),
                           new BigInteger("123456789012345678901234567890"), (short) -7, 9.995};
        for (String p : patterns) {
            DecimalFormat f = new DecimalFormat(p, US);
            StringBuilder b = new StringBuilder(esc(p)).append(" -> ").append(esc(f.toPattern()));
            b.append(" [").append(f.getMinimumIntegerDigits()).append('/').append(f.getMaximumIntegerDigits())
             .append(' ').append(f.getMinimumFractionDigits()).append('/').append(f.getMaximumFractionDigits())
             .append(" g").append(f.isGroupingUsed() ? f.getGroupingSize() : 0).append(" m").append(f.getMultiplier())
             .append("]:");
            for (Object v : values) {
                b.append(' ').append(esc(f.format(v)));
            }
            System.out.println(b);
        }
    }

    static void scientific() {
        String[] patterns = {"##0.##E0", "0.###E0", "00.###E0", "0E0", "#E0", "#.#E0", "0.0E00", "000E0",
                             "#,##0.##E0", ".##E0", "#0.0##E0"};
        double[] values = {12345, 0.00012345, 1234567.89, 0, 1, -9.99999, 123456789, 0.5, 1e-10, 100, 9.9999e99};
        for (String p : patterns) {
            DecimalFormat f = new DecimalFormat(p, US);
            StringBuilder b = new StringBuilder(p).append(" -> ").append(f.toPattern()).append(':');
            for (double v : values) {
                b.append(' ').append(f.format(v));
            }
            b.append(' ').append(f.format(123456789L)).append(' ').append(f.format(new BigDecimal("-0.000123456789")));
            System.out.println(b);
        }
    }

    static void rounding() {
        double[] values = {0.125, 0.135, 0.015, 0.025, 1.005, 2.675, -2.5, -1.5, 2.5, 0.5, -0.001, 1e-5, 99.995};
        for (RoundingMode mode : RoundingMode.values()) {
            DecimalFormat f = new DecimalFormat("0.00", US);
            f.setRoundingMode(mode);
            StringBuilder b = new StringBuilder(mode.toString()).append(':');
            for (double v : values) {
                try {
                    b.append(' ').append(f.format(v));
                } catch (ArithmeticException e) {
                    b.append(" !").append(e.getMessage());
                }
            }
            DecimalFormat g = new DecimalFormat("0", US);
            g.setRoundingMode(mode);
            for (String v : new String[] {"2.5", "-2.5", "3.5", "0.49999999999999999999", "7"}) {
                try {
                    b.append(' ').append(g.format(new BigDecimal(v)));
                } catch (ArithmeticException e) {
                    b.append(" !").append(e.getMessage());
                }
            }
            System.out.println(b);
        }
    }

    static void locales() {
        Locale[] locales = {Locale.ROOT, Locale.ENGLISH, Locale.US, Locale.UK, Locale.GERMAN, Locale.GERMANY,
                            Locale.FRANCE, Locale.ITALY, Locale.JAPAN, Locale.CHINA, Locale.TAIWAN, Locale.KOREA,
                            Locale.CANADA_FRENCH, new Locale("de", "CH"), new Locale("nl", "NL"), new Locale("ru", "RU"),
                            new Locale("es", "ES"), new Locale("cs", "CZ"), new Locale("xx", "YY")};
        for (Locale l : locales) {
            DecimalFormatSymbols s = DecimalFormatSymbols.getInstance(l);
            StringBuilder b = new StringBuilder("[").append(l).append("] ");
            b.append(esc("" + s.getDecimalSeparator() + s.getGroupingSeparator() + s.getMinusSign() + s.getPercent()
                         + s.getPerMill() + s.getZeroDigit() + s.getInfinity() + s.getNaN() + " " + s.getCurrencySymbol()
                         + " " + s.getInternationalCurrencySymbol() + " " + s.getMonetaryDecimalSeparator()));
            NumberFormat n = NumberFormat.getNumberInstance(l);
            NumberFormat i = NumberFormat.getIntegerInstance(l);
            NumberFormat c = NumberFormat.getCurrencyInstance(l);
            NumberFormat p = NumberFormat.getPercentInstance(l);
            b.append(" | ").append(esc(((DecimalFormat) n).toPattern())).append(' ').append(esc(((DecimalFormat) c).toPattern()))
             .append(' ').append(esc(((DecimalFormat) p).toPattern()));
            b.append(" | ").append(esc(n.format(-1234567.8915))).append(' ').append(esc(i.format(2.5))).append(' ')
             .append(esc(i.format(3.5))).append(' ').append(esc(c.format(-1234.567))).append(' ')
             .append(esc(c.format(0.5))).append(' ').append(esc(p.format(0.12345))).append(' ').append(esc(p.format(-1)));
            System.out.println(b);
        }
    }

    static void parse() {
        String[][] cases = {
            {"#,##0.###", "1,234.5"}, {"#,##0.###", "-1,234"}, {"#,##0.###", "1,234,"}, {"#,##0.###", "12abc"},
            {"#,##0.###", "abc"}, {"#,##0.###", "-0"}, {"#,##0.###", "0.000"}, {"#,##0.###", "9223372036854775807"},
            {"#,##0.###", "9223372036854775808"}, {"#,##0.###", "-9223372036854775808"}, {"#,##0.###", "1.5E3"},
            {"#,##0.###", "1E-3"}, {"#,##0.###", "1E"}, {"#,##0.###", "\u221e"}, {"#,##0.###", "-\u221e"},
            {"#,##0.###", "\ufffd"}, {"#,##0.###", ".5"}, {"#,##0.###", "1.2.3"}, {"#%", "50%"}, {"#%", "100%"},
            {"#%", "-3%"}, {"#%", "50"}, {"#,##0.00;(#,##0.00)", "(12.50)"}, {"#,##0.00;(#,##0.00)", "(12.50"},
            {"\u00a4#,##0.00", "$1,000.25"}, {"#;#-", "12-"}, {"0.###E0", "1.234E5"}, {"#,##0.###", "\u0661\u0662"},
            {"#,##0.###", "00012.3400"}, {"#,##0.###", "1,,2"},
        };
        for (String[] c : cases) {
            DecimalFormat f = new DecimalFormat(c[0], US);
            ParsePosition pos = new ParsePosition(0);
            Number n = f.parse(c[1], pos);
            String type = n == null ? "" : n.getClass().getSimpleName();
            StringBuilder b = new StringBuilder(esc(c[0])).append(" \"").append(esc(c[1])).append("\" -> ").append(n)
                .append(' ').append(type).append(" index ").append(pos.getIndex()).append(" error ").append(pos.getErrorIndex());
            f.setParseBigDecimal(true);
            b.append(" big ").append(f.parse(c[1], new ParsePosition(0)));
            f.setParseBigDecimal(false);
            f.setParseIntegerOnly(true);
            b.append(" int ").append(f.parse(c[1], new ParsePosition(0)));
            System.out.println(b);
        }
        NumberFormat de = NumberFormat.getInstance(Locale.GERMANY);
        for (String s : new String[] {"1.234,56", "1,5", "x"}) {
            try {
                System.out.println("de " + s + " -> " + de.parse(s));
            } catch (ParseException e) {
                System.out.println("de " + s + " -> " + e.getMessage() + " at " + e.getErrorOffset());
            }
        }
    }

    static void errors() {
        String[] bad = {"#.#.#", "0#", "0E", "#,", "#%%", "'abc", "0.0#0", ";#", "#,##0;;x", "#\u2030%",
                        "#'"};
        for (String p : bad) {
            try {
                System.out.println(esc(p) + " -> " + new DecimalFormat(p, US).toPattern());
            } catch (IllegalArgumentException e) {
                System.out.println(esc(p) + " -> " + e.getMessage());
            }
        }
        try {
            NumberFormat.getInstance(Locale.US).format("text");
        } catch (IllegalArgumentException e) {
            System.out.println("format(String): " + e.getMessage());
        }
    }

    static void properties() {
        DecimalFormat f = new DecimalFormat("#,##0.00", US);
        f.setPositivePrefix("+'");
        f.setNegativeSuffix(" neg");
        f.setGroupingSize(2);
        f.setMultiplier(-10);
        System.out.println(f.toPattern() + " " + f.format(12345.678) + " " + f.format(-5) + " " + f.format(12345678L));
        f.setDecimalSeparatorAlwaysShown(true);
        f.setMaximumFractionDigits(0);
        f.setMinimumIntegerDigits(6);
        System.out.println(f.toPattern() + " " + f.format(1.5) + " " + f.getMinimumFractionDigits());
        DecimalFormat g = new DecimalFormat("0.00", US);
        g.setMaximumIntegerDigits(2);
        System.out.println(g.format(12345.678) + " " + g.format(7) + " " + g.toPattern());
        DecimalFormatSymbols s = new DecimalFormatSymbols(Locale.US);
        s.setZeroDigit('\u0660');
        s.setExponentSeparator("x10^");
        s.setMinusSign('~');
        DecimalFormat h = new DecimalFormat("0.00E0", s);
        System.out.println(esc(h.format(-0.000123)) + " " + esc(h.toLocalizedPattern()) + " "
                           + h.parse("~\u0661.\u0662x10^~\u0663", new ParsePosition(0)));
        DecimalFormat cur = (DecimalFormat) NumberFormat.getCurrencyInstance(Locale.US);
        cur.setCurrency(Currency.getInstance("EUR"));
        System.out.println(cur.format(3.5) + " " + cur.getCurrency() + " " + esc(cur.toPattern()));
        FieldPosition ip = new FieldPosition(NumberFormat.INTEGER_FIELD);
        FieldPosition fp = new FieldPosition(NumberFormat.FRACTION_FIELD);
        FieldPosition ep = new FieldPosition(NumberFormat.Field.EXPONENT);
        String a = new DecimalFormat("$#,##0.00", US).format(-1234.5, new StringBuffer(), ip).toString();
        new DecimalFormat("$#,##0.00", US).format(-1234.5, new StringBuffer(), fp);
        String e = new DecimalFormat("0.0E0", US).format(12345, new StringBuffer(), ep).toString();
        System.out.println(a + " " + ip.getBeginIndex() + "-" + ip.getEndIndex() + " " + fp.getBeginIndex() + "-"
                           + fp.getEndIndex() + " " + e + " " + ep.getBeginIndex() + "-" + ep.getEndIndex());
        NumberFormat nf = NumberFormat.getInstance(Locale.US);
        nf.setMinimumFractionDigits(5);
        System.out.println(nf.getMaximumFractionDigits() + " " + nf.format(1) + " " + nf.equals(nf.clone()) + " "
                           + nf.format(new java.util.concurrent.atomic.AtomicLong(99)));
        System.out.println(new ParsePosition(3) + " " + new FieldPosition(1));
    }

    public static void main(String[] args) {
        Locale.setDefault(Locale.US);
        patterns();
        scientific();
        rounding();
        locales();
        parse();
        errors();
        properties();
    }
}
