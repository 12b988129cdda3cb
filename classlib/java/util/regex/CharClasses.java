package java.util.regex;

/**
 * The named character classes of patterns: the predefined classes, the POSIX classes, the
 * java.lang.Character classes, Unicode categories, binary properties, blocks and scripts.
 *
 * A class is a kind (one of the constants below) with two arguments (a code-point range or a table
 * index); test answers whether a code point belongs to it. What the library's Character data
 * cannot tell (categories such as punctuation outside ASCII and Latin-1, the Common script) is
 * refused by name with UnsupportedOperationException.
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
    static final int U_LC = 40;          // Unicode categories and properties
    static final int U_WHITE_SPACE = 41;
    static final int U_WORD = 42;
    static final int U_HEX_DIGIT = 43;
    static final int U_ALNUM = 44;
    static final int U_BLANK = 45;
    static final int U_NONCHARACTER = 46;
    static final int U_JOIN_CONTROL = 47;
    static final int U_PUNCT_LATIN1 = 48;
    static final int U_ZS = 49;
    static final int SCRIPT = 50;        // a = index into SCRIPT_RANGES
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
            case U_LC:
                return Character.isUpperCase(ch) || Character.isLowerCase(ch) || test(J_TITLE, 0, 0, ch);
            case U_WHITE_SPACE:
                return (ch >= '\t' && ch <= '\r') || ch == ' ' || ch == 0x85 || ch == 0xA0 || ch == 0x1680
                        || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F
                        || ch == 0x205F || ch == 0x3000;
            case U_WORD:
                return Character.isAlphabetic(ch) || Character.isDigit(ch) || (ch >= 0x300 && ch <= 0x36F)
                        || ch == '_' || ch == 0x203F || ch == 0x2040 || ch == 0x2054 || ch == 0xFF3F
                        || ch == 0x200C || ch == 0x200D;
            case U_HEX_DIGIT:
                return test(XDIGIT, 0, 0, ch) || (ch >= 0xFF10 && ch <= 0xFF19) || (ch >= 0xFF21 && ch <= 0xFF26)
                        || (ch >= 0xFF41 && ch <= 0xFF46);
            case U_ALNUM:
                return Character.isAlphabetic(ch) || Character.isDigit(ch);
            case U_BLANK:
                return ch == '\t' || (Character.isSpaceChar(ch) && ch != 0x2028 && ch != 0x2029);
            case U_ZS:
                return Character.isSpaceChar(ch) && ch != 0x2028 && ch != 0x2029;
            case U_NONCHARACTER:
                return (ch >= 0xFDD0 && ch <= 0xFDEF) || (ch & 0xFFFE) == 0xFFFE;
            case U_JOIN_CONTROL:
                return ch == 0x200C || ch == 0x200D;
            case U_PUNCT_LATIN1:
                return (test(PUNCT, 0, 0, ch) && "$+<=>^`|~".indexOf(ch) < 0)
                        || ch == 0xA1 || ch == 0xA7 || ch == 0xAB || ch == 0xB6 || ch == 0xB7 || ch == 0xBB
                        || ch == 0xBF;
            case SCRIPT: {
                int[] ranges = SCRIPT_RANGES[a];
                for (int i = 0; i < ranges.length; i += 2) {
                    if (ch >= ranges[i] && ch <= ranges[i + 1]) {
                        return true;
                    }
                }
                return false;
            }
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
        // Unicode general categories the library's character data answers
        "L", J_LETTER, "Lu", J_UPPER, "Ll", J_LOWER, "Lt", J_TITLE, "LC", U_LC, "LD", J_LETTER_OR_DIGIT,
        "Nd", J_DIGIT, "Z", J_SPACE_CHAR, "Zs", U_ZS, "Cc", J_ISO_CONTROL, "all", ALL,
    };

    // Categories given by ranges: {name, low, high}.
    private static final Object[] CATEGORY_RANGES = {
        "Zl", 0x2028, 0x2028, "Zp", 0x2029, 0x2029, "Cs", 0xD800, 0xDFFF, "Co", 0xE000, 0xF8FF,
    };

    // Unicode binary properties (\p{IsX}), matched without regard to case, '_' and ' '.
    private static final Object[] BINARY = {
        "alphabetic", J_ALPHABETIC, "letter", J_LETTER, "lowercase", J_LOWER, "uppercase", J_UPPER,
        "titlecase", J_TITLE, "digit", J_DIGIT, "whitespace", U_WHITE_SPACE, "control", J_ISO_CONTROL,
        "hexdigit", U_HEX_DIGIT, "alnum", U_ALNUM, "blank", U_BLANK, "word", U_WORD,
        "noncharactercodepoint", U_NONCHARACTER, "joincontrol", U_JOIN_CONTROL,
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

    // Scripts: names (and ISO 15924 codes) with the ranges of their letters and marks.
    static final String[] SCRIPT_NAMES = {
        "latin", "latn", "greek", "grek", "cyrillic", "cyrl", "armenian", "armn", "hebrew", "hebr",
        "arabic", "arab", "devanagari", "deva", "thai", "thai", "georgian", "geor", "hangul", "hang",
        "hiragana", "hira", "katakana", "kana", "han", "hani",
    };

    static final int[][] SCRIPT_RANGES = {
        {0x41, 0x5A, 0x61, 0x7A, 0xAA, 0xAA, 0xBA, 0xBA, 0xC0, 0xD6, 0xD8, 0xF6, 0xF8, 0x2B8, 0x2E0, 0x2E4,
         0x1D00, 0x1D25, 0x1E00, 0x1EFF, 0x2071, 0x2071, 0x207F, 0x207F, 0x212A, 0x212B, 0x2132, 0x2132,
         0x214E, 0x214E, 0x2160, 0x2188, 0x2C60, 0x2C7F, 0xFB00, 0xFB06, 0xFF21, 0xFF3A, 0xFF41, 0xFF5A},
        {0x370, 0x373, 0x375, 0x377, 0x37A, 0x37D, 0x37F, 0x37F, 0x384, 0x384, 0x386, 0x386, 0x388, 0x38A,
         0x38C, 0x38C, 0x38E, 0x3A1, 0x3A3, 0x3E1, 0x3F0, 0x3FF, 0x1D26, 0x1D2A, 0x1F00, 0x1FFE, 0x2126, 0x2126},
        {0x400, 0x484, 0x487, 0x52F, 0x1D2B, 0x1D2B, 0x2DE0, 0x2DFF, 0xA640, 0xA69F},
        {0x531, 0x556, 0x559, 0x588, 0x58A, 0x58A, 0x58D, 0x58F, 0xFB13, 0xFB17},
        {0x591, 0x5C7, 0x5D0, 0x5EA, 0x5F0, 0x5F4, 0xFB1D, 0xFB4F},
        {0x600, 0x604, 0x606, 0x60B, 0x60D, 0x61A, 0x61E, 0x61E, 0x620, 0x63F, 0x641, 0x64A, 0x656, 0x66F,
         0x671, 0x6DC, 0x6DE, 0x6FF, 0x750, 0x77F, 0xFB50, 0xFDFF, 0xFE70, 0xFEFC},
        {0x900, 0x950, 0x953, 0x963, 0x966, 0x97F, 0xA8E0, 0xA8FF},
        {0xE01, 0xE3A, 0xE40, 0xE5B},
        {0x10A0, 0x10FF, 0x2D00, 0x2D2D},
        {0x1100, 0x11FF, 0x302E, 0x302F, 0x3131, 0x318E, 0x3200, 0x321E, 0x3260, 0x327E, 0xA960, 0xA97C,
         0xAC00, 0xD7A3, 0xD7B0, 0xD7FB, 0xFFA0, 0xFFDC},
        {0x3041, 0x3096, 0x309D, 0x309F},
        {0x30A1, 0x30FA, 0x30FD, 0x30FF, 0x31F0, 0x31FF, 0x32D0, 0x32FE, 0x3300, 0x3357, 0xFF66, 0xFF6F,
         0xFF71, 0xFF9D},
        {0x2E80, 0x2FD5, 0x3005, 0x3005, 0x3007, 0x3007, 0x3021, 0x3029, 0x3038, 0x303B, 0x3400, 0x4DBF,
         0x4E00, 0x9FFF, 0xF900, 0xFAFF, 0x20000, 0x2FA1F},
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
        for (int i = 0; i < CATEGORY_RANGES.length; i += 3) {
            if (CATEGORY_RANGES[i].equals(name)) {
                return new int[] {RANGE, (Integer) CATEGORY_RANGES[i + 1], (Integer) CATEGORY_RANGES[i + 2]};
            }
        }
        if (isUnsupportedCategory(name)) {
            throw new UnsupportedOperationException("Pattern: Unicode category " + name);
        }
        return null;
    }

    /** General categories the library's character data cannot answer. */
    static boolean isUnsupportedCategory(String name) {
        String[] names = {"Lm", "Lo", "M", "Mn", "Mc", "Me", "N", "Nl", "No", "P", "Pc", "Pd", "Ps", "Pe", "Pi",
                          "Pf", "Po", "S", "Sm", "Sc", "Sk", "So", "C", "Cf", "Cn"};
        for (String n : names) {
            if (n.equals(name)) {
                return true;
            }
        }
        return false;
    }

    /** {kind, a, b} of a binary property (\p{IsAlphabetic}), or null. */
    static int[] forProperty(String name) {
        String f = fold(name);
        if (f.equals("punctuation")) {
            return new int[] {U_PUNCT_LATIN1, 0, 0};
        }
        for (int i = 0; i < BINARY.length; i += 2) {
            if (BINARY[i].equals(f)) {
                return new int[] {(Integer) BINARY[i + 1], 0, 0};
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

    /** {SCRIPT, index, 0} of a script, or null; the scripts the table does not hold are refused. */
    static int[] forScript(String name) {
        String f = fold(name);
        for (int i = 0; i < SCRIPT_NAMES.length; i++) {
            if (SCRIPT_NAMES[i].equals(f)) {
                return new int[] {SCRIPT, i / 2, 0};
            }
        }
        if (f.equals("common") || f.equals("zyyy") || f.equals("inherited") || f.equals("zinh")) {
            throw new UnsupportedOperationException("Pattern: Unicode script " + name);
        }
        return null;
    }
}
