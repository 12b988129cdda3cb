package java.util.regex;

/**
 * The named character classes of patterns: the predefined classes, the POSIX classes, the
 * java.lang.Character classes, Unicode categories, binary properties, blocks and scripts.
 *
 * A class is a kind (one of the constants below) with two arguments (a code-point range or a table
 * index); test answers whether a code point belongs to it. General categories, scripts and the
 * category-based properties ask java.lang.Character's tables.
 */
final class CharClasses {
    private CharClasses() {
    }

    static final int RANGE = 0;          // a..b
    static final int LOWER = 1;          // the ASCII classes
    static final int UPPER = 2;
    static final int ASCII = 3;
    static final int ALPHA = 4;
    static final int DIGIT = 5;
    static final int ALNUM = 6;
    static final int PUNCT = 7;
    static final int GRAPH = 8;
    static final int PRINT = 9;
    static final int BLANK = 10;
    static final int CNTRL = 11;
    static final int XDIGIT = 12;
    static final int SPACE = 13;
    static final int WORD = 14;
    static final int HSPACE = 15;        // \h
    static final int VSPACE = 16;        // \v
    static final int J_LOWER = 20;       // java.lang.Character's classes
    static final int J_UPPER = 21;
    static final int J_WHITESPACE = 22;
    static final int J_LETTER = 23;
    static final int J_DIGIT = 24;
    static final int J_LETTER_OR_DIGIT = 25;
    static final int J_ALPHABETIC = 26;
    static final int J_TITLE = 27;
    static final int J_SPACE_CHAR = 28;
    static final int J_ISO_CONTROL = 29;
    static final int J_DEFINED = 30;
    static final int J_ID_START = 31;
    static final int J_ID_PART = 32;
    static final int U_WHITE_SPACE = 41; // Unicode properties
    static final int U_WORD = 42;
    static final int U_HEX_DIGIT = 43;
    static final int U_ALNUM = 44;
    static final int U_BLANK = 45;
    static final int U_NONCHARACTER = 46;
    static final int U_JOIN_CONTROL = 47;
    static final int U_GRAPH = 51;
    static final int U_PRINT = 52;
    static final int U_IDEOGRAPHIC = 53;
    static final int U_ASSIGNED = 54;
    static final int CATEGORY = 49;      // a = mask of general categories (1 << Character.getType)
    static final int SCRIPT = 50;        // a = ordinal of a Character.UnicodeScript
    static final int DOT = 60;           // any but a line terminator
    static final int UNIX_DOT = 61;      // any but '\n'
    static final int ALL = 62;

    static boolean test(int kind, int a, int b, int ch) {
        switch (kind) {
            case RANGE:
                return ch >= a && ch <= b;
            case LOWER:
                return ch >= 'a' && ch <= 'z';
            case UPPER:
                return ch >= 'A' && ch <= 'Z';
            case ASCII:
                return ch >= 0 && ch < 0x80;
            case ALPHA:
                return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
            case DIGIT:
                return ch >= '0' && ch <= '9';
            case ALNUM:
                return test(ALPHA, 0, 0, ch) || test(DIGIT, 0, 0, ch);
            case PUNCT:
                return ch < 0x80 && ch > 0x20 && ch != 0x7F && !test(ALNUM, 0, 0, ch);
            case GRAPH:
                return ch > 0x20 && ch < 0x7F;
            case PRINT:
                return ch >= 0x20 && ch < 0x7F;
            case BLANK:
                return ch == ' ' || ch == '\t';
            case CNTRL:
                return (ch >= 0 && ch < 0x20) || ch == 0x7F;
            case XDIGIT:
                return test(DIGIT, 0, 0, ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
            case SPACE:
                return ch == ' ' || (ch >= '\t' && ch <= '\r');
            case WORD:
                return test(ALNUM, 0, 0, ch) || ch == '_';
            case HSPACE:
                return ch == ' ' || ch == '\t' || ch == 0xA0 || ch == 0x1680 || ch == 0x180E
                        || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x202F || ch == 0x205F || ch == 0x3000;
            case VSPACE:
                return (ch >= '\n' && ch <= '\r') || ch == 0x85 || ch == 0x2028 || ch == 0x2029;
            case J_LOWER:
                return Character.isLowerCase(ch);
            case J_UPPER:
                return Character.isUpperCase(ch);
            case J_WHITESPACE:
                return Character.isWhitespace(ch);
            case J_LETTER:
                return Character.isLetter(ch);
            case J_DIGIT:
                return Character.isDigit(ch);
            case J_LETTER_OR_DIGIT:
                return Character.isLetterOrDigit(ch);
            case J_ALPHABETIC:
                return Character.isAlphabetic(ch);
            case J_TITLE:
                return ch < 0x10000 && Character.isTitleCase((char) ch);
            case J_SPACE_CHAR:
                return Character.isSpaceChar(ch);
            case J_ISO_CONTROL:
                return Character.isISOControl(ch);
            case J_DEFINED:
                return ch >= 0x10000 ? ch <= Character.MAX_CODE_POINT : Character.isDefined((char) ch);
            case J_ID_START:
                return ch < 0x10000 && Character.isJavaIdentifierStart((char) ch);
            case J_ID_PART:
                return ch < 0x10000 && Character.isJavaIdentifierPart((char) ch);
            case U_WHITE_SPACE:
                return (ch >= '\t' && ch <= '\r') || ch == ' ' || ch == 0x85 || ch == 0xA0 || ch == 0x1680
                        || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F
                        || ch == 0x205F || ch == 0x3000;
            case U_WORD:
                return Character.isAlphabetic(ch) || Character.isDigit(ch) || (ch >= 0x300 && ch <= 0x36F)
                        || ch == '_' || ch == 0x203F || ch == 0x2040 || ch == 0x2054 || ch == 0xFF3F
                        || ch == 0x200C || ch == 0x200D;
            case U_HEX_DIGIT:
                return Character.isDigit(ch) || test(XDIGIT, 0, 0, ch) || (ch >= 0xFF10 && ch <= 0xFF19) || (ch >= 0xFF21 && ch <= 0xFF26)
                        || (ch >= 0xFF41 && ch <= 0xFF46);
            case U_ALNUM:
                return Character.isAlphabetic(ch) || Character.isDigit(ch);
            case U_BLANK:
                return ch == '\t' || (Character.isSpaceChar(ch) && ch != 0x2028 && ch != 0x2029);
            case U_NONCHARACTER:
                return (ch >= 0xFDD0 && ch <= 0xFDEF) || (ch & 0xFFFE) == 0xFFFE;
            case U_JOIN_CONTROL:
                return ch == 0x200C || ch == 0x200D;
            case U_GRAPH:
                return ((NOT_GRAPH >>> Character.getType(ch)) & 1) == 0;
            case U_PRINT:
                return (test(U_GRAPH, 0, 0, ch) || test(U_BLANK, 0, 0, ch))
                        && Character.getType(ch) != Character.CONTROL;
            case U_IDEOGRAPHIC:
                return Character.isIdeographic(ch);
            case U_ASSIGNED:
                return Character.getType(ch) != Character.UNASSIGNED;
            case CATEGORY:
                return ((a >>> Character.getType(ch)) & 1) != 0;
            case SCRIPT:
                return Character.UnicodeScript.of(ch).ordinal() == a;
            case DOT:
                return ch != '\n' && ch != '\r' && (ch | 1) != 0x2029 && ch != 0x85;
            case UNIX_DOT:
                return ch != '\n';
            case ALL:
                return true;
            default:
                return false;
        }
    }

    // ---- Names ----
    // {name, kind, a, b} rows; the names of \p{...} without a prefix.
    private static final Object[] POSIX_AND_JAVA = {
        "Lower", LOWER, "Upper", UPPER, "ASCII", ASCII, "Alpha", ALPHA, "Digit", DIGIT, "Alnum", ALNUM,
        "Punct", PUNCT, "Graph", GRAPH, "Print", PRINT, "Blank", BLANK, "Cntrl", CNTRL, "XDigit", XDIGIT,
        "Space", SPACE, "javaLowerCase", J_LOWER, "javaUpperCase", J_UPPER, "javaWhitespace", J_WHITESPACE,
        "javaLetter", J_LETTER, "javaDigit", J_DIGIT, "javaLetterOrDigit", J_LETTER_OR_DIGIT,
        "javaAlphabetic", J_ALPHABETIC, "javaTitleCase", J_TITLE, "javaSpaceChar", J_SPACE_CHAR,
        "javaISOControl", J_ISO_CONTROL, "javaDefined", J_DEFINED, "javaJavaIdentifierStart", J_ID_START,
        "javaJavaIdentifierPart", J_ID_PART,
        "all", ALL,
    };

    // Unicode general categories: each two-letter name is the category of its Character.getType
    // value (the index in this string, two characters a type; "Cn" is UNASSIGNED, "--" unused).
    private static final String TYPE_NAMES = "CnLuLlLtLmLoMnMeMcNdNlNoZsZlZpCcCf--CoCsPdPsPePcPoSmScSkSoPiPf";

    /** The mask of the general category whose name is name ("Lu") or of a group of them ("L"). */
    static int categoryMask(String name) {
        if (name.length() == 2) {
            for (int t = 0; t < TYPE_NAMES.length(); t += 2) {
                if (TYPE_NAMES.startsWith(name, t)) {
                    return 1 << (t / 2);
                }
            }
            if (name.equals("LC")) {
                return categoryMask("Lu") | categoryMask("Ll") | categoryMask("Lt");
            }
            if (name.equals("LD")) {
                return categoryMask("L") | categoryMask("Nd");
            }
        } else if (name.length() == 1 && "LMNZCPS".indexOf(name.charAt(0)) >= 0) {
            int mask = 0;
            for (int t = 0; t < TYPE_NAMES.length(); t += 2) {
                if (TYPE_NAMES.charAt(t) == name.charAt(0)) {
                    mask |= 1 << (t / 2);
                }
            }
            return mask;
        }
        return 0;
    }

    /** Categories that fold to one another when a pattern ignores case: Lu, Ll and Lt fold to LC. */
    static boolean isCaseCategory(int mask) {
        return mask == categoryMask("Lu") || mask == categoryMask("Ll") || mask == categoryMask("Lt");
    }

    // The general categories that are not graphic: separators, controls, surrogates, unassigned.
    private static final int NOT_GRAPH = (1 << Character.SPACE_SEPARATOR) | (1 << Character.LINE_SEPARATOR)
            | (1 << Character.PARAGRAPH_SEPARATOR) | (1 << Character.CONTROL) | (1 << Character.SURROGATE)
            | (1 << Character.UNASSIGNED);

    // Unicode binary properties (\p{IsX}), matched without regard to case; the names with '_' also
    // without it.
    private static final Object[] BINARY = {
        "alphabetic", J_ALPHABETIC, "letter", J_LETTER, "lowercase", J_LOWER, "uppercase", J_UPPER,
        "titlecase", J_TITLE, "digit", J_DIGIT, "white_space", U_WHITE_SPACE, "whitespace", U_WHITE_SPACE,
        "control", J_ISO_CONTROL, "hex_digit", U_HEX_DIGIT, "hexdigit", U_HEX_DIGIT, "alnum", U_ALNUM,
        "blank", U_BLANK, "word", U_WORD, "graph", U_GRAPH, "print", U_PRINT, "ideographic", U_IDEOGRAPHIC,
        "assigned", U_ASSIGNED, "noncharacter_code_point", U_NONCHARACTER,
        "noncharactercodepoint", U_NONCHARACTER, "join_control", U_JOIN_CONTROL, "joincontrol", U_JOIN_CONTROL,
    };

    // The POSIX names that stand for Unicode properties when a pattern has UNICODE_CHARACTER_CLASS
    // (matched without regard to case): {POSIX name, property name}.
    private static final String[] POSIX_UNICODE = {
        "alpha", "alphabetic", "lower", "lowercase", "upper", "uppercase", "space", "white_space",
        "punct", "punctuation", "xdigit", "hex_digit", "alnum", "alnum", "cntrl", "control",
        "digit", "digit", "blank", "blank", "graph", "graph", "print", "print",
    };

    static final String[] BLOCK_NAMES = {
        "Basic Latin", "Latin-1 Supplement", "Latin Extended-A", "Latin Extended-B", "IPA Extensions",
        "Spacing Modifier Letters", "Combining Diacritical Marks", "Greek and Coptic", "Cyrillic",
        "Cyrillic Supplement", "Armenian", "Hebrew", "Arabic", "Syriac", "Thaana", "Devanagari", "Bengali",
        "Thai", "Lao", "Tibetan", "Georgian", "Hangul Jamo", "Ethiopic", "Cherokee", "Mongolian",
        "Latin Extended Additional", "Greek Extended", "General Punctuation", "Superscripts and Subscripts",
        "Currency Symbols", "Letterlike Symbols", "Number Forms", "Arrows", "Mathematical Operators",
        "Miscellaneous Technical", "Control Pictures", "Box Drawing", "Block Elements", "Geometric Shapes",
        "Miscellaneous Symbols", "Dingbats", "CJK Symbols and Punctuation", "Hiragana", "Katakana", "Bopomofo",
        "Hangul Compatibility Jamo", "CJK Unified Ideographs Extension A", "CJK Unified Ideographs",
        "Hangul Syllables", "High Surrogates", "High Private Use Surrogates", "Low Surrogates",
        "Private Use Area", "CJK Compatibility Ideographs", "Alphabetic Presentation Forms",
        "Arabic Presentation Forms-A", "Combining Half Marks", "CJK Compatibility Forms", "Small Form Variants",
        "Arabic Presentation Forms-B", "Halfwidth and Fullwidth Forms", "Specials",
        "Mathematical Alphanumeric Symbols", "Emoticons", "CJK Unified Ideographs Extension B",
        "Supplementary Private Use Area-A", "Supplementary Private Use Area-B", "Greek",
    };

    static final int[] BLOCK_RANGES = {
        0x0000, 0x007F, 0x0080, 0x00FF, 0x0100, 0x017F, 0x0180, 0x024F, 0x0250, 0x02AF,
        0x02B0, 0x02FF, 0x0300, 0x036F, 0x0370, 0x03FF, 0x0400, 0x04FF,
        0x0500, 0x052F, 0x0530, 0x058F, 0x0590, 0x05FF, 0x0600, 0x06FF, 0x0700, 0x074F, 0x0780, 0x07BF,
        0x0900, 0x097F, 0x0980, 0x09FF,
        0x0E00, 0x0E7F, 0x0E80, 0x0EFF, 0x0F00, 0x0FFF, 0x10A0, 0x10FF, 0x1100, 0x11FF, 0x1200, 0x137F,
        0x13A0, 0x13FF, 0x1800, 0x18AF,
        0x1E00, 0x1EFF, 0x1F00, 0x1FFF, 0x2000, 0x206F, 0x2070, 0x209F,
        0x20A0, 0x20CF, 0x2100, 0x214F, 0x2150, 0x218F, 0x2190, 0x21FF, 0x2200, 0x22FF,
        0x2300, 0x23FF, 0x2400, 0x243F, 0x2500, 0x257F, 0x2580, 0x259F, 0x25A0, 0x25FF,
        0x2600, 0x26FF, 0x2700, 0x27BF, 0x3000, 0x303F, 0x3040, 0x309F, 0x30A0, 0x30FF, 0x3100, 0x312F,
        0x3130, 0x318F, 0x3400, 0x4DBF, 0x4E00, 0x9FFF,
        0xAC00, 0xD7AF, 0xD800, 0xDB7F, 0xDB80, 0xDBFF, 0xDC00, 0xDFFF,
        0xE000, 0xF8FF, 0xF900, 0xFAFF, 0xFB00, 0xFB4F,
        0xFB50, 0xFDFF, 0xFE20, 0xFE2F, 0xFE30, 0xFE4F, 0xFE50, 0xFE6F,
        0xFE70, 0xFEFF, 0xFF00, 0xFFEF, 0xFFF0, 0xFFFF,
        0x1D400, 0x1D7FF, 0x1F600, 0x1F64F, 0x20000, 0x2A6DF,
        0xF0000, 0xFFFFF, 0x100000, 0x10FFFF, 0x0370, 0x03FF,
    };

    /** Lower case without spaces, '_' and '-': how block, script and property names compare. */
    static String fold(String name) {
        StringBuilder sb = new StringBuilder(name.length());
        for (int i = 0; i < name.length(); i++) {
            char c = name.charAt(i);
            if (c != ' ' && c != '_' && c != '-') {
                sb.append(Character.toLowerCase(c));
            }
        }
        return sb.toString();
    }

    /** {kind, a, b} of a name without prefix (\p{Lower}, \p{L}), or null. */
    static int[] forName(String name) {
        for (int i = 0; i < POSIX_AND_JAVA.length; i += 2) {
            if (POSIX_AND_JAVA[i].equals(name)) {
                return new int[] {(Integer) POSIX_AND_JAVA[i + 1], 0, 0};
            }
        }
        if (name.equals("L1")) {
            return new int[] {RANGE, 0, 0xFF};
        }
        int mask = categoryMask(name);
        return mask == 0 ? null : new int[] {CATEGORY, mask, 0};
    }

    /** {kind, a, b} of a binary property (\p{IsAlphabetic}), or null. */
    static int[] forProperty(String name) {
        String f = name.toLowerCase(java.util.Locale.ROOT);
        if (f.equals("punctuation")) {
            return new int[] {CATEGORY, categoryMask("P"), 0};
        }
        for (int i = 0; i < BINARY.length; i += 2) {
            if (BINARY[i].equals(f)) {
                return new int[] {(Integer) BINARY[i + 1], 0, 0};
            }
        }
        return null;
    }

    /** {kind, a, b} of the Unicode property a POSIX name stands for (\p{Alpha}: Alphabetic), or null. */
    static int[] forPosixUnicode(String name) {
        String f = name.toLowerCase(java.util.Locale.ROOT);
        for (int i = 0; i < POSIX_UNICODE.length; i += 2) {
            if (POSIX_UNICODE[i].equals(f)) {
                return forProperty(POSIX_UNICODE[i + 1]);
            }
        }
        return null;
    }

    /** {RANGE, low, high} of a Unicode block, or null. */
    static int[] forBlock(String name) {
        String f = fold(name);
        for (int i = 0; i < BLOCK_NAMES.length; i++) {
            if (fold(BLOCK_NAMES[i]).equals(f)) {
                return new int[] {RANGE, BLOCK_RANGES[2 * i], BLOCK_RANGES[2 * i + 1]};
            }
        }
        return null;
    }

    /** {SCRIPT, ordinal, 0} of a script named by its name or alias (Latin, Latn), or null. */
    static int[] forScript(String name) {
        try {
            return new int[] {SCRIPT, Character.UnicodeScript.forName(name).ordinal(), 0};
        } catch (IllegalArgumentException e) {
            return null;
        }
    }
}
