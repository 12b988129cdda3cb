import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.Formattable;
import java.util.FormattableFlags;
import java.util.Formatter;
import java.util.IllegalFormatException;
import java.util.Locale;

// Formatter: numbers in several locales (digits, decimal and grouping separators), the flags of
// each numeric conversion, %a, BigInteger and BigDecimal, Formattable arguments, and the errors of
// bad specifiers with their texts.
public class Main {
    static final Object[][] CASES = {
        {"%d|%,d|%+d|% d|%(d|%08d|%-8d|", new Object[] {1234567, 1234567, 42, 42, -42, -42, -42}},
        {"%,d|%(,d|%,015d|%(8d|%+,d", new Object[] {-1234567, -1234567, -1234567, -5, Long.MIN_VALUE}},
        {"%o|%x|%X|%#o|%#x|%#X|%08x|%#010x", new Object[] {-1, -1, 255, 8, 255, 255, (byte) -1, (short) 255}},
        {"%x|%o|%d|%,d|%(d|%+x|%#X|%010o", new Object[] {new BigInteger("-255"), new BigInteger("64"),
            new BigInteger("123456789012345678901234567890"), new BigInteger("-123456789012345"),
            new BigInteger("-77"), new BigInteger("255"), new BigInteger("-48879"), new BigInteger("-8")}},
        {"%f|%.2f|%.0f|%#.0f|%,.3f|%(.1f|%+f|%010.3f|%-10.1f|", new Object[] {Math.PI, 2.675, 2.5, 3.0, 1234567.891,
            -0.05, 0.0, -3.14159, 1.25}},
        {"%e|%.2e|%E|%#.0e|%12.4e|%-12.2e|%(e|%+e", new Object[] {123456.789, 0.000123, 1e-300, 5.0, -2.5e10,
            7e100, -1.5, 0.0}},
        {"%g|%.3g|%G|%g|%g|%.0g|%g|%,g", new Object[] {123456.789, 0.0001234, 1e-5, 100000.0, 1000000.0, 12.5,
            0.0, 12345.6789}},
        {"%a|%A|%.2a|%.1a|%a|%a|%.3a|%12a|%012a", new Object[] {1.0, 255.5, Math.PI, 1.96875, -0.0, Double.MIN_VALUE,
            Double.MIN_VALUE * 3, 1.5, 1.5}},
        {"%a|%.0a|%.13a|%.1a|%a", new Object[] {Double.MAX_VALUE, 0.1, 0.1, Double.MAX_VALUE, Float.MAX_VALUE}},
        {"%f|%e|%g|%a|%f|%.3f|%e", new Object[] {Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY,
            Double.NaN, 0.1f, 1.1f, 3.4e38f}},
        {"%(f|%+f|%010f|%-10f|%E|", new Object[] {Double.NEGATIVE_INFINITY, Double.POSITIVE_INFINITY,
            Double.NEGATIVE_INFINITY, Double.NaN, Double.NaN}},
        {"%f|%.2f|%.0f|%,.2f|%e|%.3e|%g|%.2g|%(,.2f", new Object[] {new BigDecimal("1234.5678"), new BigDecimal("2.675"),
            new BigDecimal("0.5"), new BigDecimal("9876543.215"), new BigDecimal("123456.789"), new BigDecimal("-0.00012345"),
            new BigDecimal("0.00001"), new BigDecimal("123"), new BigDecimal("-1234567.125")}},
        {"%e|%g|%f|%.1e|%g", new Object[] {BigDecimal.ZERO, BigDecimal.ZERO, new BigDecimal("1E+5"), new BigDecimal("9.96"),
            new BigDecimal("99999.95")}},
        {"%s|%S|%10s|%-10s|%.3s|%b|%B|%h|%c|%C|%c|%%|%5%|%-5%|%n", new Object[] {"text", "text", "right", "left",
            "truncate", null, "x", "hi", 'a', 'b', 0x1F600}},
        {"%2$s %1$s %<s %s %s", new Object[] {"a", "b"}},
    };

    static final String[] ERRORS = {"%", "%q", "%.f", "%-d", "%05s", "%+ d", "%-05d", "%#d", "%,x", "%(o", "%#b",
        "%.2d", "%.2c", "%--5d", "%,e", "%#g", "%(a", "%5n", "%-n", "%+%", "%3$s", "%<s", "%tq", "%.5tH", "%#c",
        "%D", "%t", "%-s", "%,c", "%0d", "%99999999999d", "%s %d"};

    static final Object[][] BAD_ARGUMENTS = {
        {"%d", "x"}, {"%d", 1.5}, {"%f", 1}, {"%a", new BigDecimal("1")}, {"%c", "s"}, {"%c", -1}, {"%c", 0x110000},
        {"%o", new BigDecimal("1")}, {"%x", 'c'}, {"%e", new BigInteger("5")},
    };

    /** Prints its name through the formatter, honouring the flags, width and precision. */
    static final class Named implements Formattable {
        public void formatTo(Formatter formatter, int flags, int width, int precision) {
            String s = "Named";
            if ((flags & FormattableFlags.ALTERNATE) != 0) {
                s = "#" + s;
            }
            if ((flags & FormattableFlags.UPPERCASE) != 0) {
                s = s.toUpperCase();
            }
            if (precision >= 0 && precision < s.length()) {
                s = s.substring(0, precision);
            }
            String pad = width > s.length() ? String.format("%" + (width - s.length()) + "s", "") : "";
            formatter.format("%s", (flags & FormattableFlags.LEFT_JUSTIFY) != 0 ? s + pad : pad + s);
            formatter.format("[%s]", formatter.locale());
        }
    }

    static void destinations() throws java.io.IOException {
        java.io.File file = java.io.File.createTempFile("formatter", ".txt");
        file.deleteOnExit();
        Formatter toFile = new Formatter(file, "UTF-8", Locale.GERMANY);
        toFile.format("%,.2f %s", 1234.5, "caf\u00e9");
        toFile.close();
        byte[] bytes = java.nio.file.Files.readAllBytes(file.toPath());
        System.out.println("file: " + new String(bytes, "UTF-8").replace("\u00e9", "e'") + " (" + bytes.length + " bytes)");
        Formatter byName = new Formatter(file.getPath());
        byName.format("%05d", 42).close();
        System.out.println("by name: " + new String(java.nio.file.Files.readAllBytes(file.toPath()), "UTF-8"));
        java.io.ByteArrayOutputStream bytesOut = new java.io.ByteArrayOutputStream();
        Formatter toStream = new Formatter(bytesOut, "ISO-8859-1", Locale.FRANCE);
        toStream.format("%.1f", 2.5).flush();
        System.out.println("stream: " + bytesOut + " " + toStream.locale());
        try {
            new Formatter(file, "no-such-charset");
        } catch (java.io.UnsupportedEncodingException e) {
            System.out.println("bad charset: UnsupportedEncodingException " + e.getMessage());
        }
        try {
            new Formatter((java.io.PrintStream) null);
        } catch (NullPointerException e) {
            System.out.println("null print stream: NullPointerException");
        }
        toStream.close();
        try {
            toStream.format("x");
        } catch (java.util.FormatterClosedException e) {
            System.out.println("closed: FormatterClosedException");
        }
    }

    public static void main(String[] args) throws java.io.IOException {
        Locale.setDefault(Locale.US);
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.FRANCE, new Locale("de", "CH"), new Locale("hi", "IN"),
                            new Locale("th", "TH", "TH"), new Locale("ar", "EG"), new Locale("es", "ES"), null};
        for (Locale l : locales) {
            // (th_TH_TH is named by its parts: the JDK adds the digits' extension to its name.)
            System.out.println("locale " + (l == null ? null : l.getLanguage() + "-" + l.getCountry() + "-"
                + l.getVariant()) + ":");
            for (Object[] c : CASES) {
                try {
                    System.out.println("  " + String.format(l, (String) c[0], (Object[]) c[1]).replace("\n", "\\n")
                        .replace('\u00a0', '_'));
                } catch (IllegalFormatException e) {
                    System.out.println("  " + c[0] + " -> " + e.getClass().getSimpleName() + ": " + e.getMessage());
                }
            }
        }
        for (String f : ERRORS) {
            try {
                System.out.println(f + " = " + String.format(f, 5));
            } catch (IllegalFormatException e) {
                System.out.println(f + " -> " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        for (Object[] c : BAD_ARGUMENTS) {
            try {
                System.out.println(c[0] + " of " + c[1] + " = " + String.format((String) c[0], c[1]));
            } catch (IllegalFormatException e) {
                System.out.println(c[0] + " of " + c[1] + " -> " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        Named named = new Named();
        System.out.println(String.format("<%s><%S><%10s><%-10s><%.3s><%#s>", named, named, named, named, named, named));
        System.out.println(String.format(Locale.FRANCE, "<%s>", named));
        StringBuilder out = new StringBuilder();
        Formatter f = new Formatter(out, Locale.GERMANY);
        try {
            f.format("%s then %d then %d", "kept", 1, "bad");
        } catch (IllegalFormatException e) {
            System.out.println("partial output: " + out + " (" + e.getClass().getSimpleName() + ")");
        }
        try {
            f.format("%s and %q", "nothing");
        } catch (IllegalFormatException e) {
            System.out.println("nothing written for a bad format: " + out);
        }
        f.format(Locale.US, "%,.2f ", 1234.5).format("%,.2f", 1234.5);
        System.out.println("locale per call: " + out + " " + f.locale());
        System.out.println(String.format("%s %s", (Object[]) null) + " " + String.format("%d%%", (Object) null));
        destinations();
    }
}
