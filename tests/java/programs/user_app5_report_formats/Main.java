import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.ParsePosition;
import java.util.Locale;

// A report whose number columns come from user-supplied DecimalFormat patterns, each with an
// explicit negative subpattern: the negative part lends only its prefix and suffix (its digits,
// grouping, decimal point and exponent are skipped, even where they would be malformed alone),
// the positive part's number serves both; the patterns are shown, applied and read back.
public class Main {
    public static void main(String[] args) {
        String[] patterns = {"0.###E0;(0.###E0)", "0.0E0;(0.0)", "0.0;(0.0E0)", "0.0E0;(0.0E0E0)", "0.0;(#.#.#)",
            "0.0;(0.0E)", "0.0E00;-#", "##0.0E0;<#E0>", "0.0;(00.000E00)", "0.0;E", "0.0;(E0)", "0.0;(#,##0)",
            "#,##0;(#,#)", "0.0;(0%)", "0%;(0\u2030)", "0.0E0;(0.0E0", "#,##0.00;#,##0.00-", "0.00E0;'E'0.0'-'",
            "0.0E0;a0.0E0b;c", "0.0;(0.0", "0.0;0.0;"};
        double[] values = {-12345.678, -0.004, 0.5, 98765.4321};
        DecimalFormatSymbols us = DecimalFormatSymbols.getInstance(Locale.US);
        for (String p : patterns) {
            DecimalFormat f;
            try {
                f = new DecimalFormat(p, us);
            } catch (IllegalArgumentException e) {
                System.out.printf("%-22s error: %s%n", p, e.getMessage());
                continue;
            }
            StringBuilder row = new StringBuilder(String.format("%-22s %-24s", p, f.toPattern()));
            for (double v : values) {
                row.append(String.format(" %14s", f.format(v)));
            }
            row.append(String.format(" int %d..%d frac %d..%d group %d x%d", f.getMinimumIntegerDigits(),
                    Math.min(f.getMaximumIntegerDigits(), 99), f.getMinimumFractionDigits(), f.getMaximumFractionDigits(),
                    f.getGroupingSize(), f.getMultiplier()));
            System.out.println(row);
            String text = f.format(-1234.5);
            ParsePosition pos = new ParsePosition(0);
            Number back = f.parse(text, pos);
            System.out.println("    read back " + text + " -> " + back + " at " + pos.getIndex() + "/" + pos.getErrorIndex()
                    + "; prefixes [" + f.getPositivePrefix() + "|" + f.getNegativePrefix() + "] suffixes ["
                    + f.getPositiveSuffix() + "|" + f.getNegativeSuffix() + "]");
        }
    }
}
