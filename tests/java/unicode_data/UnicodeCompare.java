import java.io.BufferedReader;
import java.io.FileReader;
import java.io.IOException;
import java.io.PrintWriter;
import java.util.BitSet;

/**
 * Prints the Character properties of code points, for comparing two implementations whose Unicode
 * versions differ.
 *
 *   assigned OUT                        writes the ranges "first last" of the code points with a type
 *   digest COMMON SKIP_ID [K N]         per property and block of 4096 code points, a hash of the
 *                                       values of the code points COMMON lists (of the properties
 *                                       whose index is K modulo N)
 *   detail COMMON SKIP_ID PROP BLOCK    the values themselves, one code point a line
 *
 * COMMON holds ranges as written by assigned; SKIP_ID code points (one hex number a line) whose
 * identifier properties the two versions define differently. A case mapping to a code point
 * outside COMMON counts as no mapping. The names of the controls are left out: the JDK's later
 * versions give them their aliases rather than their Unicode 1 names.
 */
public class UnicodeCompare {
    static final String[] PROPS = {
        "type", "directionality", "mirrored", "digits", "numeric", "letter", "digit", "letterOrDigit",
        "alphabetic", "ideographic", "lowerCase", "upperCase", "titleCase", "spaceChar", "whitespace",
        "isoControl", "identifierIgnorable", "javaIdentifierStart", "javaIdentifierPart",
        "unicodeIdentifierStart", "unicodeIdentifierPart", "defined", "toUpperCase", "toLowerCase",
        "toTitleCase", "block", "script", "name", "charForms",
    };

    static BitSet common = new BitSet();
    static BitSet skipId = new BitSet();

    static int mapped(int cp, int r) {
        return r != cp && !common.get(r) ? cp : r;
    }

    static int bits(boolean... flags) {
        int v = 0;
        for (boolean f : flags) {
            v = v * 2 + (f ? 1 : 0);
        }
        return v;
    }

    /** The value of property p of cp: a number, or a text's hash (text gives the text itself). */
    static long value(int p, int cp) {
        switch (PROPS[p]) {
            case "type": return Character.getType(cp);
            case "directionality": return Character.getDirectionality(cp);
            case "mirrored": return bits(Character.isMirrored(cp));
            case "digits": {
                long v = 0;
                for (int radix = 1; radix <= 37; radix++) {
                    v = v * 37 + Character.digit(cp, radix) + 1;
                }
                return v;
            }
            case "numeric": return Character.getNumericValue(cp);
            case "letter": return bits(Character.isLetter(cp));
            case "digit": return bits(Character.isDigit(cp));
            case "letterOrDigit": return bits(Character.isLetterOrDigit(cp));
            case "alphabetic": return bits(Character.isAlphabetic(cp));
            case "ideographic": return bits(Character.isIdeographic(cp));
            case "lowerCase": return bits(Character.isLowerCase(cp));
            case "upperCase": return bits(Character.isUpperCase(cp));
            case "titleCase": return bits(Character.isTitleCase(cp));
            case "spaceChar": return bits(Character.isSpaceChar(cp));
            case "whitespace": return bits(Character.isWhitespace(cp));
            case "isoControl": return bits(Character.isISOControl(cp));
            case "identifierIgnorable": return bits(Character.isIdentifierIgnorable(cp));
            case "javaIdentifierStart": return bits(Character.isJavaIdentifierStart(cp));
            case "javaIdentifierPart": return bits(Character.isJavaIdentifierPart(cp));
            case "unicodeIdentifierStart": return skipId.get(cp) ? -1 : bits(Character.isUnicodeIdentifierStart(cp));
            case "unicodeIdentifierPart": return skipId.get(cp) ? -1 : bits(Character.isUnicodeIdentifierPart(cp));
            case "defined": return bits(Character.isDefined(cp));
            case "toUpperCase": return mapped(cp, Character.toUpperCase(cp));
            case "toLowerCase": return mapped(cp, Character.toLowerCase(cp));
            case "toTitleCase": return mapped(cp, Character.toTitleCase(cp));
            case "charForms": {
                if (cp > 0xFFFF) {
                    return 0;
                }
                char c = (char) cp;
                long v = bits(Character.isLetter(c), Character.isDigit(c), Character.isLowerCase(c),
                              Character.isUpperCase(c), Character.isTitleCase(c), Character.isWhitespace(c),
                              Character.isSpaceChar(c), Character.isMirrored(c), Character.isJavaIdentifierPart(c),
                              Character.isJavaIdentifierStart(c), Character.isDefined(c),
                              !skipId.get(cp) && Character.isUnicodeIdentifierPart(c));
                v = v * 32 + Character.getType(c);
                v = v * 37 + Character.digit(c, 16) + 1;
                v = v * 1000003 + Character.getNumericValue(c);
                v = v * 23 + Character.getDirectionality(c);
                v = v * 65537 + mapped(cp, Character.toUpperCase(c));
                v = v * 65537 + mapped(cp, Character.toLowerCase(c));
                v = v * 65537 + mapped(cp, Character.toTitleCase(c));
                return v * 31 + String.valueOf(Character.UnicodeBlock.of(c)).hashCode();
            }
            default: return String.valueOf(text(p, cp)).hashCode();
        }
    }

    /** The properties that are texts: the text; the others their value. */
    static String text(int p, int cp) {
        switch (PROPS[p]) {
            case "block": return String.valueOf(Character.UnicodeBlock.of(cp));
            case "script": return Character.UnicodeScript.of(cp).name();
            case "name":   // the JDK's later versions name the controls by their aliases
                return Character.getType(cp) == Character.CONTROL ? "-" : Character.getName(cp);
            default: return Long.toString(value(p, cp));
        }
    }

    static void readCommon(String commonFile, String skipFile) throws IOException {
        try (BufferedReader r = new BufferedReader(new FileReader(commonFile))) {
            for (String line; (line = r.readLine()) != null; ) {
                String[] f = line.split(" ");
                common.set(Integer.parseInt(f[0], 16), Integer.parseInt(f[1], 16) + 1);
            }
        }
        try (BufferedReader r = new BufferedReader(new FileReader(skipFile))) {
            for (String line; (line = r.readLine()) != null; ) {
                skipId.set(Integer.parseInt(line.trim(), 16));
            }
        }
    }

    public static void main(String[] args) throws IOException {
        switch (args[0]) {
            case "assigned": {
                try (PrintWriter out = new PrintWriter(args[1])) {
                    int cp = 0;
                    while (cp <= Character.MAX_CODE_POINT) {
                        if (Character.getType(cp) == Character.UNASSIGNED) {
                            cp++;
                            continue;
                        }
                        int first = cp;
                        while (cp + 1 <= Character.MAX_CODE_POINT && Character.getType(cp + 1) != Character.UNASSIGNED) {
                            cp++;
                        }
                        out.println(Integer.toHexString(first) + " " + Integer.toHexString(cp));
                        cp++;
                    }
                }
                break;
            }
            case "digest": {
                readCommon(args[1], args[2]);
                StringBuilder out = new StringBuilder();
                int k = args.length > 4 ? Integer.parseInt(args[3]) : 0;
                int n = args.length > 4 ? Integer.parseInt(args[4]) : 1;
                for (int p = k; p < PROPS.length; p += n) {
                    String prop = PROPS[p];
                    for (int block = 0; block <= Character.MAX_CODE_POINT >> 12; block++) {
                        long h = 0;
                        boolean any = false;
                        int end = (block + 1) << 12;
                        for (int cp = common.nextSetBit(block << 12); cp >= 0 && cp < end; cp = common.nextSetBit(cp + 1)) {
                            h = h * 1000003 + cp;
                            h = h * 31 + value(p, cp);
                            any = true;
                        }
                        if (any) {
                            out.append(prop).append(' ').append(Integer.toHexString(block)).append(' ')
                               .append(Long.toHexString(h)).append('\n');
                        }
                    }
                }
                System.out.print(out);
                break;
            }
            case "detail": {
                readCommon(args[1], args[2]);
                int block = Integer.parseInt(args[4], 16);
                int end = (block + 1) << 12;
                for (int cp = common.nextSetBit(block << 12); cp >= 0 && cp < end; cp = common.nextSetBit(cp + 1)) {
                    System.out.println(Integer.toHexString(cp) + " " + text(java.util.Arrays.asList(PROPS).indexOf(args[3]), cp));
                }
                break;
            }
            default:
                throw new IllegalArgumentException(args[0]);
        }
    }
}
