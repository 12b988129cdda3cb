import java.text.Collator;
import java.text.CollationKey;
import java.text.Normalizer;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Formatter;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Objects;
import java.util.Optional;
import java.util.OptionalInt;
import java.util.StringJoiner;

/**
 * A command-line tool: parses options, prints a usage table with Formatter, validates numbers in
 * several radixes and unsigned forms, sorts names with a collator and reports character classes.
 */
public class Main {
    static final class Option {
        final String name;
        final String help;
        final boolean takesValue;

        Option(String name, String help, boolean takesValue) {
            this.name = name;
            this.help = help;
            this.takesValue = takesValue;
        }
    }

    static final List<Option> OPTIONS = Arrays.asList(new Option("--count", "how many lines to print", true),
            new Option("-v", "verbose", false), new Option("--radix", "number base (2..36)", true),
            new Option("--locale", "locale tag", true));

    static Map<String, String> parse(String[] args, List<String> rest) {
        Map<String, String> opts = new LinkedHashMap<>();
        for (int i = 0; i < args.length; i++) {
            String a = args[i];
            if (a.equals("--")) {
                rest.addAll(Arrays.asList(args).subList(i + 1, args.length));
                break;
            }
            String value = null;
            int eq = a.indexOf('=');
            if (eq > 0) {
                value = a.substring(eq + 1);
                a = a.substring(0, eq);
            }
            Option found = null;
            for (Option o : OPTIONS) {
                if (o.name.equals(a)) {
                    found = o;
                }
            }
            if (found == null) {
                if (a.startsWith("-")) {
                    throw new IllegalArgumentException("unknown option " + a);
                }
                rest.add(a);
                continue;
            }
            if (found.takesValue && value == null) {
                if (i + 1 >= args.length) {
                    throw new IllegalArgumentException("missing value for " + a);
                }
                value = args[++i];
            }
            opts.put(found.name, value == null ? "true" : value);
        }
        return opts;
    }

    static void usage(Appendable out) {
        Formatter f = new Formatter(out, Locale.US);
        f.format("Usage: tool [options] files...%n");
        for (Option o : OPTIONS) {
            f.format("  %-10s %-5s %s%n", o.name, o.takesValue ? "<v>" : "", o.help);
        }
        f.format("%s%n", f.locale());
        f.flush();
    }

    public static void main(String[] unused) {
        StringBuilder sb = new StringBuilder();
        usage(sb);
        System.out.print(sb);
        String[][] runs = {
            {"--count", "3", "-v", "a.txt", "--radix=16", "--", "-x"},
            {"--count"},
            {"--bogus"},
            {"b.txt", "--locale", "de-DE"},
        };
        for (String[] run : runs) {
            List<String> rest = new ArrayList<>();
            try {
                System.out.println(parse(run, rest) + " rest=" + rest);
            } catch (IllegalArgumentException e) {
                System.out.println("error: " + e.getMessage());
            }
        }

        String[] numbers = {"ff", "-80000000", "7fffffff", "zz", "+12", "0x10", "", "\u0661\u0662", "FFFFFFFF"};
        for (String n : numbers) {
            StringJoiner j = new StringJoiner(", ", "[", "]").setEmptyValue("none");
            for (int radix : new int[] {10, 16, 36}) {
                try {
                    j.add(radix + ":" + Integer.parseInt(n, radix));
                } catch (NumberFormatException e) {
                    // Java 8 names no radix in the message; later versions do (user_app6_java8_texts pins it)
                    j.add(radix + ":" + (radix == 10 ? e.getMessage() : "NFE"));
                }
            }
            try {
                j.add("u16:" + Integer.parseUnsignedInt(n, 16));
            } catch (NumberFormatException e) {
                j.add("u16:NFE");
            }
            try {
                j.add("decode:" + Integer.decode(n));
            } catch (NumberFormatException e) {
                j.add("decode:" + e.getMessage());
            }
            System.out.println(n + " " + j);
        }
        System.out.println(Integer.toUnsignedString(-1) + " " + Long.toUnsignedString(-1L) + " " + Integer.divideUnsigned(-1, 3) + " "
                + Integer.remainderUnsigned(-1, 3) + " " + Long.divideUnsigned(-1L, 10) + " " + Long.remainderUnsigned(-1L, 10) + " "
                + Integer.compareUnsigned(-1, 1) + " " + Long.parseUnsignedLong("18446744073709551615") + " "
                + Integer.toUnsignedLong(-2) + " " + Long.toUnsignedString(-1L, 36) + " " + Integer.toString(-255, 16) + " "
                + Integer.toHexString(-255) + " " + Long.toBinaryString(5) + " " + Integer.toOctalString(-1));
        System.out.println(Integer.reverse(1) + " " + Integer.reverseBytes(0x12345678) + " " + Integer.rotateLeft(0x80000001, 1) + " "
                + Integer.highestOneBit(100) + " " + Integer.lowestOneBit(100) + " " + Integer.numberOfLeadingZeros(0) + " "
                + Long.numberOfTrailingZeros(0) + " " + Integer.bitCount(-1) + " " + Integer.signum(-9) + " " + Short.reverseBytes((short) 0x1234)
                + " " + Character.reverseBytes('\u1234') + " " + Byte.toUnsignedInt((byte) -1) + " " + Short.toUnsignedInt((short) -1));
        try {
            Long.parseUnsignedLong("18446744073709551616");
        } catch (NumberFormatException e) {
            System.out.println(e.getMessage());
        }
        String[] doubles = {"1e-5", "0x1.8p1", "-Infinity", "NaN", "1_000", "  7.5  ", "1e400", "4.9e-325", ".5", "5.", "0x1p-1074",
            "1d", "2f", "-0"};
        StringBuilder db = new StringBuilder();
        for (String d : doubles) {
            try {
                db.append(Double.parseDouble(d)).append(' ');
            } catch (NumberFormatException e) {
                db.append('!').append(e.getMessage()).append(' ');
            }
        }
        System.out.println(db);
        System.out.println(Double.toString(1e-5) + " " + 1e7 + " " + 1e-3 + " " + 123456789.0 + " " + 1.0E21 + " " + 100.0f + " "
                + 1.0e-4f + " " + Float.MIN_NORMAL + " " + (0.1 + 0.2) + " " + (float) 0.1 + " " + Double.MIN_NORMAL + " "
                + Float.toString(-0.0f) + " " + Double.toHexString(-0.0) + " " + Double.toHexString(Double.MIN_VALUE) + " "
                + Float.intBitsToFloat(0x7fc00001) + " " + Double.compare(0.0, -0.0) + " " + Double.valueOf(Double.NaN).equals(Double.NaN)
                + " " + Float.floatToIntBits(Float.NaN) + " " + Double.doubleToLongBits(-0.0) + " " + Double.hashCode(1.5)
                + " " + Double.sum(0.1, 0.2) + " " + Double.max(-0.0, 0.0) + " " + Double.isFinite(1e308 * 10));

        Collator collator = Collator.getInstance(Locale.US);
        List<String> names = new ArrayList<>(Arrays.asList("peach", "P\u00e9ch\u00e9", "p\u00each\u00e9", "Peach", "apple", "Apple", "\u00c5ngstr\u00f6m", "zebra", "a-b", "ab"));
        names.sort(collator);
        System.out.println(names);
        collator.setStrength(Collator.PRIMARY);
        System.out.println(collator.compare("peach", "P\u00c9ACH") + " " + collator.equals("a", "A"));
        collator.setStrength(Collator.SECONDARY);
        System.out.println(collator.compare("peach", "P\u00e9ach") + " " + collator.compare("peach", "Peach"));
        collator.setStrength(Collator.TERTIARY);
        CollationKey k1 = collator.getCollationKey("abc");
        CollationKey k2 = collator.getCollationKey("ABC");
        System.out.println(k1.compareTo(k2) + " " + k1.getSourceString() + " " + collator.compare("e\u0301", "\u00e9"));
        collator.setDecomposition(Collator.CANONICAL_DECOMPOSITION);
        System.out.println(collator.compare("e\u0301", "\u00e9") + " " + Normalizer.normalize("e\u0301", Normalizer.Form.NFC).equals("\u00e9"));

        StringBuilder cb = new StringBuilder();
        for (char c : "aZ5_ \t\u00e9\u0661\u00a0\u2028$\u20ac\u0000".toCharArray()) {
            cb.append(Integer.toHexString(c)).append(':').append(Character.getType(c)).append(Character.isLetter(c) ? "L" : "")
                    .append(Character.isDigit(c) ? "D" : "").append(Character.isWhitespace(c) ? "W" : "")
                    .append(Character.isSpaceChar(c) ? "S" : "").append(Character.isJavaIdentifierStart(c) ? "J" : "")
                    .append(Character.isJavaIdentifierPart(c) ? "j" : "").append(Character.isISOControl(c) ? "C" : "")
                    .append(Character.isIdentifierIgnorable(c) ? "I" : "").append(Character.digit(c, 16)).append(' ');
        }
        System.out.println(cb);
        System.out.println(Character.getNumericValue('\u216b') + " " + Character.getNumericValue('z') + " " + Character.toChars(0x1F600).length
                + " " + Character.codePointAt("\ud83d\ude00x", 0) + " " + "\ud83d\ude00x".codePointCount(0, 3) + " "
                + Character.isSurrogatePair('\ud83d', '\ude00') + " " + Character.toUpperCase('\u00df') + " " + "\u00df".toUpperCase()
                + " " + "I\u0130".toLowerCase(Locale.ROOT).length() + " " + "TITLE".toLowerCase(new Locale("tr")) + " "
                + Character.toTitleCase('\u01c6') + " " + Character.isMirrored('(') + " " + Character.forDigit(11, 16) + " "
                + Character.UnicodeBlock.of('\u00e9') + " " + Character.UnicodeScript.of(0x0661) + " " + Character.getName('a'));

        Optional<String> name = Optional.of("x").filter(s -> s.length() > 3);
        System.out.println(name + " " + Optional.ofNullable(null).map(Object::toString).orElse("dflt") + " " + Optional.of(5)
                + " " + OptionalInt.empty() + " " + Optional.empty().equals(Optional.empty()) + " " + Objects.toString(null, "nil")
                + " " + Objects.hash(1, "a", null));
        try {
            Objects.requireNonNull(null, "config must not be null");
        } catch (NullPointerException e) {
            System.out.println(e.getMessage());
        }
        try {
            Optional.empty().get();
        } catch (java.util.NoSuchElementException e) {
            System.out.println(e.getMessage());
        }
        System.out.println(String.join("/", "a", "b") + " " + String.join("-", new ArrayList<String>()) + "|" + "  x ".trim() + "|"
                + "abc".regionMatches(true, 1, "XBC", 1, 2) + " " + "a,b,,".split(",").length + " " + " "
                + "Hello".chars().sum() + " " + " " + String.valueOf((Object) null) + " "
                + "abcabc".lastIndexOf("bc", 3) + " " + "\u00e9".compareToIgnoreCase("\u00c9") + " " + "b".compareTo("abc") + " "
                + new StringBuilder("abc").reverse().insert(1, 2.5f).deleteCharAt(0) + " " + "a\ud83d\ude00b".length());
    }
}
