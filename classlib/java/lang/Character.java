package java.lang;

/**
 * The char box and character classification. Classification and case mapping are exact for
 * Latin-1 and cover the cased letters of Latin Extended-A, Greek and Cyrillic and the main letter
 * blocks of other scripts; other characters are classified by block.
 */
public final class Character implements java.io.Serializable, Comparable<Character> {
    private static final long serialVersionUID = 3786198910865385080L;

    public static final int MIN_RADIX = 2;
    public static final int MAX_RADIX = 36;
    public static final char MIN_VALUE = '\u0000';
    public static final char MAX_VALUE = '\uFFFF';
    public static final char MIN_HIGH_SURROGATE = '\uD800';
    public static final char MAX_HIGH_SURROGATE = '\uDBFF';
    public static final char MIN_LOW_SURROGATE = '\uDC00';
    public static final char MAX_LOW_SURROGATE = '\uDFFF';
    public static final char MIN_SURROGATE = MIN_HIGH_SURROGATE;
    public static final char MAX_SURROGATE = MAX_LOW_SURROGATE;
    public static final int MIN_SUPPLEMENTARY_CODE_POINT = 0x010000;
    public static final int MIN_CODE_POINT = 0x000000;
    public static final int MAX_CODE_POINT = 0x10FFFF;
    public static final int SIZE = 16;
    public static final int BYTES = 2;
    @SuppressWarnings("unchecked")
    public static final Class<Character> TYPE = (Class<Character>) Class.getPrimitiveClass('C');

    private final char value;

    // Boxes of U+0000 to U+007F, made once: valueOf returns the same object for each of these.
    private static final Character[] cache = new Character[128];

    static {
        for (int i = 0; i < cache.length; i++) {
            cache[i] = new Character((char) i);
        }
    }

    public Character(char value) {
        this.value = value;
    }

    public static Character valueOf(char c) {
        if (c < 128) {
            return cache[c];
        }
        return new Character(c);
    }

    public char charValue() {
        return value;
    }

    public int hashCode() {
        return value;
    }

    public static int hashCode(char value) {
        return value;
    }

    public boolean equals(Object obj) {
        return obj instanceof Character && value == ((Character) obj).charValue();
    }

    public String toString() {
        return String.valueOf(value);
    }

    public static String toString(char c) {
        return String.valueOf(c);
    }

    public int compareTo(Character another) {
        return compare(value, another.value);
    }

    public static int compare(char x, char y) {
        return x - y;
    }

    public static char reverseBytes(char ch) {
        return (char) (((ch & 0xFF00) >> 8) | (ch << 8));
    }

    // ---- Code points and surrogates ----
    public static boolean isValidCodePoint(int codePoint) {
        return codePoint >= MIN_CODE_POINT && codePoint <= MAX_CODE_POINT;
    }

    public static boolean isBmpCodePoint(int codePoint) {
        return (codePoint >>> 16) == 0;
    }

    public static boolean isSupplementaryCodePoint(int codePoint) {
        return codePoint >= MIN_SUPPLEMENTARY_CODE_POINT && codePoint <= MAX_CODE_POINT;
    }

    public static boolean isHighSurrogate(char ch) {
        return ch >= MIN_HIGH_SURROGATE && ch <= MAX_HIGH_SURROGATE;
    }

    public static boolean isLowSurrogate(char ch) {
        return ch >= MIN_LOW_SURROGATE && ch <= MAX_LOW_SURROGATE;
    }

    public static boolean isSurrogate(char ch) {
        return ch >= MIN_SURROGATE && ch <= MAX_SURROGATE;
    }

    public static boolean isSurrogatePair(char high, char low) {
        return isHighSurrogate(high) && isLowSurrogate(low);
    }

    public static int charCount(int codePoint) {
        return codePoint >= MIN_SUPPLEMENTARY_CODE_POINT ? 2 : 1;
    }

    public static int toCodePoint(char high, char low) {
        return ((high - MIN_HIGH_SURROGATE) << 10) + (low - MIN_LOW_SURROGATE) + MIN_SUPPLEMENTARY_CODE_POINT;
    }

    public static char highSurrogate(int codePoint) {
        return (char) ((codePoint >>> 10) + (MIN_HIGH_SURROGATE - (MIN_SUPPLEMENTARY_CODE_POINT >>> 10)));
    }

    public static char lowSurrogate(int codePoint) {
        return (char) ((codePoint & 0x3ff) + MIN_LOW_SURROGATE);
    }

    public static char[] toChars(int codePoint) {
        if (!isValidCodePoint(codePoint)) {
            throw new IllegalArgumentException();
        }
        if (isBmpCodePoint(codePoint)) {
            return new char[] {(char) codePoint};
        }
        return new char[] {highSurrogate(codePoint), lowSurrogate(codePoint)};
    }

    public static int codePointAt(CharSequence seq, int index) {
        char c = seq.charAt(index);
        if (isHighSurrogate(c) && index + 1 < seq.length() && isLowSurrogate(seq.charAt(index + 1))) {
            return toCodePoint(c, seq.charAt(index + 1));
        }
        return c;
    }

    public static int codePointAt(char[] a, int index) {
        char c = a[index];
        if (isHighSurrogate(c) && index + 1 < a.length && isLowSurrogate(a[index + 1])) {
            return toCodePoint(c, a[index + 1]);
        }
        return c;
    }

    // ---- Digits ----
    public static int digit(char ch, int radix) {
        return digit((int) ch, radix);
    }

    public static int digit(int codePoint, int radix) {
        if (radix < MIN_RADIX || radix > MAX_RADIX) {
            return -1;
        }
        int d;
        if (codePoint >= '0' && codePoint <= '9') {
            d = codePoint - '0';
        } else if (codePoint >= 'a' && codePoint <= 'z') {
            d = codePoint - 'a' + 10;
        } else if (codePoint >= 'A' && codePoint <= 'Z') {
            d = codePoint - 'A' + 10;
        } else if (codePoint >= 0xFF21 && codePoint <= 0xFF3A) {
            d = codePoint - 0xFF21 + 10;
        } else if (codePoint >= 0xFF41 && codePoint <= 0xFF5A) {
            d = codePoint - 0xFF41 + 10;
        } else {
            d = decimalDigitValue(codePoint);
        }
        return d >= 0 && d < radix ? d : -1;
    }

    /** The value of a decimal digit of the common digit blocks, or -1. */
    private static int decimalDigitValue(int cp) {
        int[] zeros = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                       0x0C66, 0x0CE6, 0x0D66, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x17E0, 0x1810, 0xFF10};
        for (int i = 0; i < zeros.length; i++) {
            if (cp >= zeros[i] && cp <= zeros[i] + 9) {
                return cp - zeros[i];
            }
        }
        return -1;
    }

    public static char forDigit(int digit, int radix) {
        if (digit >= radix || digit < 0 || radix < MIN_RADIX || radix > MAX_RADIX) {
            return '\0';
        }
        return digit < 10 ? (char) ('0' + digit) : (char) ('a' - 10 + digit);
    }

    public static int getNumericValue(char ch) {
        return getNumericValue((int) ch);
    }

    public static int getNumericValue(int codePoint) {
        int d = digit(codePoint, MAX_RADIX);
        return d;
    }

    public static boolean isDigit(char ch) {
        return isDigit((int) ch);
    }

    public static boolean isDigit(int codePoint) {
        return decimalDigitValue(codePoint) >= 0;
    }

    // ---- Letters and case ----
    public static boolean isLetter(char ch) {
        return isLetter((int) ch);
    }

    public static boolean isLetter(int cp) {
        if (cp < 0x80) {
            return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
        }
        if (cp < 0x100) {
            return cp == 0xAA || cp == 0xB5 || cp == 0xBA || (cp >= 0xC0 && cp != 0xD7 && cp != 0xF7);
        }
        if (cp <= 0x24F) {
            return true;                                  // Latin Extended-A and -B
        }
        if (cp >= 0x370 && cp <= 0x3FF) {
            return cp != 0x375 && cp != 0x37E && cp != 0x384 && cp != 0x385 && cp != 0x387 && cp != 0x3F6;
        }
        if (cp >= 0x400 && cp <= 0x52F) {
            return !(cp >= 0x482 && cp <= 0x489);         // Cyrillic
        }
        if ((cp >= 0x5D0 && cp <= 0x5EA) || (cp >= 0x620 && cp <= 0x64A)) {
            return true;                                  // Hebrew, Arabic letters
        }
        if ((cp >= 0x3041 && cp <= 0x3096) || (cp >= 0x30A1 && cp <= 0x30FA)) {
            return true;                                  // Hiragana, Katakana
        }
        if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xAC00 && cp <= 0xD7A3)) {
            return true;                                  // CJK ideographs, Hangul syllables
        }
        if (cp >= 0x1E00 && cp <= 0x1FFF) {
            return true;                                  // Latin Extended Additional, Greek Extended
        }
        if ((cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A)) {
            return true;
        }
        return false;
    }

    public static boolean isLetterOrDigit(char ch) {
        return isLetter(ch) || isDigit(ch);
    }

    public static boolean isLetterOrDigit(int codePoint) {
        return isLetter(codePoint) || isDigit(codePoint);
    }

    public static boolean isAlphabetic(int codePoint) {
        return isLetter(codePoint);
    }

    public static boolean isLowerCase(char ch) {
        return isLowerCase((int) ch);
    }

    public static boolean isLowerCase(int cp) {
        if (cp == 0xAA || cp == 0xBA) {
            return true;
        }
        return toUpperCase(cp) != cp || cp == 0xDF || cp == 0x138 || cp == 0x149;
    }

    public static boolean isUpperCase(char ch) {
        return isUpperCase((int) ch);
    }

    public static boolean isUpperCase(int cp) {
        return toLowerCase(cp) != cp;
    }

    public static boolean isTitleCase(char ch) {
        return ch == 0x1C5 || ch == 0x1C8 || ch == 0x1CB || ch == 0x1F2;
    }

    // Greek letters whose case pairs follow no block rule: {upper case, lower case}.
    private static final int[] GREEK_CASE_PAIRS = {
        0x370, 0x371, 0x372, 0x373, 0x376, 0x377, 0x37F, 0x3F3, 0x3CF, 0x3D7, 0x3D8, 0x3D9, 0x3DA, 0x3DB,
        0x3DC, 0x3DD, 0x3DE, 0x3DF, 0x3E0, 0x3E1, 0x3E2, 0x3E3, 0x3E4, 0x3E5, 0x3E6, 0x3E7, 0x3E8, 0x3E9,
        0x3EA, 0x3EB, 0x3EC, 0x3ED, 0x3EE, 0x3EF, 0x3F7, 0x3F8, 0x3FA, 0x3FB, 0x3F9, 0x3F2, 0x3FD, 0x37B,
        0x3FE, 0x37C, 0x3FF, 0x37D
    };

    // Greek lower-case variants that map to a letter of the main alphabet: {lower case, upper case}.
    private static final int[] GREEK_UPPER_ONLY = {
        0x3D0, 0x392, 0x3D1, 0x398, 0x3D5, 0x3A6, 0x3D6, 0x3A0, 0x3F0, 0x39A, 0x3F1, 0x3A1, 0x3F5, 0x395
    };

    /** The case partner of a Greek letter of the tables above, or -1. */
    private static int greekCase(int cp, boolean toUpper) {
        for (int i = 0; i < GREEK_CASE_PAIRS.length; i += 2) {
            if (GREEK_CASE_PAIRS[i + (toUpper ? 1 : 0)] == cp) {
                return GREEK_CASE_PAIRS[i + (toUpper ? 0 : 1)];
            }
        }
        if (toUpper) {
            for (int i = 0; i < GREEK_UPPER_ONLY.length; i += 2) {
                if (GREEK_UPPER_ONLY[i] == cp) {
                    return GREEK_UPPER_ONLY[i + 1];
                }
            }
        } else if (cp == 0x3F4) {
            return 0x3B8;
        }
        return -1;
    }

    public static char toLowerCase(char ch) {
        return (char) toLowerCase((int) ch);
    }

    public static int toLowerCase(int cp) {
        if (cp < 0x80) {
            return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
        }
        if (cp < 0x100) {
            return (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) ? cp + 32 : cp;
        }
        if (cp <= 0x17F) {
            if (cp == 0x130) {
                return 'i';
            }
            if (cp == 0x178) {
                return 0xFF;
            }
            if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) {
                return (cp & 1) == 1 ? cp + 1 : cp;
            }
            if (cp == 0x131 || cp == 0x138 || cp == 0x149 || cp == 0x17F) {
                return cp;
            }
            return (cp & 1) == 0 ? cp + 1 : cp;
        }
        if (cp >= 0x370 && cp <= 0x3FF) {
            int partner = greekCase(cp, false);
            if (partner >= 0) {
                return partner;
            }
        }
        if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) {
            return cp + 32;
        }
        if (cp == 0x386) {
            return 0x3AC;
        }
        if (cp >= 0x388 && cp <= 0x38A) {
            return cp + 37;
        }
        if (cp == 0x38C) {
            return 0x3CC;
        }
        if (cp == 0x38E || cp == 0x38F) {
            return cp + 63;
        }
        if (cp >= 0x410 && cp <= 0x42F) {
            return cp + 32;
        }
        if (cp >= 0x400 && cp <= 0x40F) {
            return cp + 80;
        }
        if ((cp >= 0x460 && cp <= 0x481) || (cp >= 0x48A && cp <= 0x4BF) || (cp >= 0x4D0 && cp <= 0x52F)) {
            return (cp & 1) == 0 ? cp + 1 : cp;
        }
        if (cp >= 0xFF21 && cp <= 0xFF3A) {
            return cp + 32;
        }
        return cp;
    }

    public static char toUpperCase(char ch) {
        return (char) toUpperCase((int) ch);
    }

    public static int toUpperCase(int cp) {
        if (cp < 0x80) {
            return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
        }
        if (cp < 0x100) {
            if (cp == 0xB5) {
                return 0x39C;
            }
            if (cp == 0xFF) {
                return 0x178;
            }
            return (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) ? cp - 32 : cp;
        }
        if (cp <= 0x17F) {
            if (cp == 0x131) {
                return 'I';
            }
            if (cp == 0x17F) {
                return 'S';
            }
            if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) {
                return (cp & 1) == 0 ? cp - 1 : cp;
            }
            if (cp == 0x130 || cp == 0x138 || cp == 0x149 || cp == 0x178) {
                return cp;
            }
            return (cp & 1) == 1 ? cp - 1 : cp;
        }
        if (cp >= 0x370 && cp <= 0x3FF) {
            int partner = greekCase(cp, true);
            if (partner >= 0) {
                return partner;
            }
        }
        if (cp >= 0x3B1 && cp <= 0x3CB && cp != 0x3C2) {
            return cp - 32;
        }
        if (cp == 0x3C2) {
            return 0x3A3;
        }
        if (cp == 0x3AC) {
            return 0x386;
        }
        if (cp >= 0x3AD && cp <= 0x3AF) {
            return cp - 37;
        }
        if (cp == 0x3CC) {
            return 0x38C;
        }
        if (cp == 0x3CD || cp == 0x3CE) {
            return cp - 63;
        }
        if (cp >= 0x430 && cp <= 0x44F) {
            return cp - 32;
        }
        if (cp >= 0x450 && cp <= 0x45F) {
            return cp - 80;
        }
        if ((cp >= 0x460 && cp <= 0x481) || (cp >= 0x48A && cp <= 0x4BF) || (cp >= 0x4D0 && cp <= 0x52F)) {
            return (cp & 1) == 1 ? cp - 1 : cp;
        }
        if (cp >= 0xFF41 && cp <= 0xFF5A) {
            return cp - 32;
        }
        return cp;
    }

    public static char toTitleCase(char ch) {
        return toUpperCase(ch);
    }

    // ---- Spaces and controls ----
    public static boolean isWhitespace(char ch) {
        return isWhitespace((int) ch);
    }

    public static boolean isWhitespace(int cp) {
        if ((cp >= 0x09 && cp <= 0x0D) || (cp >= 0x1C && cp <= 0x20)) {
            return true;
        }
        if (cp == 0xA0 || cp == 0x2007 || cp == 0x202F) {
            return false;                                 // no-break spaces are not white space
        }
        return isSpaceChar(cp);
    }

    public static boolean isSpaceChar(char ch) {
        return isSpaceChar((int) ch);
    }

    public static boolean isSpaceChar(int cp) {
        return cp == 0x20 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A)
                || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
    }

    public static boolean isISOControl(char ch) {
        return isISOControl((int) ch);
    }

    public static boolean isISOControl(int cp) {
        return (cp >= 0 && cp <= 0x1F) || (cp >= 0x7F && cp <= 0x9F);
    }

    public static boolean isJavaIdentifierStart(char ch) {
        return isLetter(ch) || ch == '$' || ch == '_';
    }

    public static boolean isJavaIdentifierPart(char ch) {
        return isLetterOrDigit(ch) || ch == '$' || ch == '_';
    }

    public static boolean isDefined(char ch) {
        return !isSurrogate(ch) && ch != 0xFFFE && ch != 0xFFFF;
    }
}
