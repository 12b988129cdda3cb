package java.text;

/**
 * The break iterator of every kind: the boundaries of the whole text are found when the text is
 * set, by scanning it forward unit by unit; moving, following, preceding and isBoundary then
 * search that list. Offsets are those of the CharacterIterator (they start at its begin index).
 *
 * <p>Units: a character is a code point with the combining marks after it, a CR LF pair or a run
 * of conjoining Hangul jamo (leading, vowel, trailing). A word is a run of letters and numbers
 * (letters joined by an apostrophe, a period or a hyphen; digits by a period or a comma; a
 * number may start with a currency sign, '#' or '.', and end with '%'), a run of Han, of
 * Hiragana or of Katakana, a run of spaces, a line end, or a single other character. A line
 * unit is a word (opening punctuation, then letters, a number or one ideograph, then either
 * hyphens or closing punctuation), joined to the next by no-break spaces, with the spaces and the
 * line end after it. A sentence ends after '?', '!' or an ideographic full stop (with closing
 * punctuation and spaces after them), after a period, closing punctuation and spaces that
 * neither a lowercase letter, a number nor closing punctuation follows, and after a paragraph
 * separator.
 */
final class BreakIteratorRules extends BreakIterator {
    static final int CHARACTER = 0;
    static final int WORD = 1;
    static final int LINE = 2;
    static final int SENTENCE = 3;

    private final int kind;
    private CharacterIterator text;
    private int[] bounds;
    private int pos;

    BreakIteratorRules(int kind) {
        this.kind = kind;
        setText(new StringCharacterIterator(""));
    }

    @Override
    public Object clone() {
        BreakIteratorRules copy = (BreakIteratorRules) super.clone();
        copy.text = (CharacterIterator) text.clone();
        return copy;
    }

    @Override
    public int first() {
        pos = 0;
        return bounds[0];
    }

    @Override
    public int last() {
        pos = bounds.length - 1;
        return bounds[pos];
    }

    @Override
    public int next(int n) {
        int result = current();
        for (; n > 0; n--) {
            result = next();
        }
        for (; n < 0; n++) {
            result = previous();
        }
        return result;
    }

    @Override
    public int next() {
        if (pos >= bounds.length - 1) {
            return DONE;
        }
        return bounds[++pos];
    }

    @Override
    public int previous() {
        if (pos <= 0) {
            return DONE;
        }
        return bounds[--pos];
    }

    private void check(int offset) {
        if (offset < text.getBeginIndex() || offset > text.getEndIndex()) {
            throw new IllegalArgumentException("offset out of bounds");
        }
    }

    /** The index of the first boundary at or after offset (the count when none is). */
    private int search(int offset) {
        int lo = 0;
        int hi = bounds.length;
        while (lo < hi) {
            int mid = (lo + hi) >>> 1;
            if (bounds[mid] < offset) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    }

    @Override
    public int following(int offset) {
        check(offset);
        int k = search(offset + 1);
        if (k >= bounds.length) {
            pos = bounds.length - 1;
            return DONE;
        }
        pos = k;
        return bounds[k];
    }

    @Override
    public int preceding(int offset) {
        check(offset);
        int k = search(offset) - 1;
        if (k < 0) {
            pos = 0;
            return DONE;
        }
        pos = k;
        return bounds[k];
    }

    @Override
    public boolean isBoundary(int offset) {
        check(offset);
        int k = search(offset);
        pos = Math.min(k, bounds.length - 1);
        return k < bounds.length && bounds[k] == offset;
    }

    @Override
    public int current() {
        return bounds[pos];
    }

    @Override
    public CharacterIterator getText() {
        return text;
    }

    @Override
    public void setText(CharacterIterator newText) {
        if (newText == null) {
            throw new NullPointerException();
        }
        text = newText;
        int begin = newText.getBeginIndex();
        StringBuilder b = new StringBuilder(newText.getEndIndex() - begin);
        for (char c = newText.first(); c != CharacterIterator.DONE; c = newText.next()) {
            b.append(c);
        }
        newText.first();
        String s = b.toString();
        CollationTable.IntList found = new CollationTable.IntList();
        found.add(0);
        int i = 0;
        if (kind == SENTENCE) {
            sentences(s, found);
        } else {
            while (i < s.length()) {
                i = kind == CHARACTER ? character(s, i) : kind == WORD ? word(s, i) : line(s, i);
                found.add(i);
            }
        }
        bounds = found.toArray();
        for (int k = 0; k < bounds.length; k++) {
            bounds[k] += begin;
        }
        pos = 0;
    }

    // ---- character classes

    private static int type(String s, int i) {
        return Character.getType(s.codePointAt(i));
    }

    private static boolean isMark(int type) {
        return type == Character.NON_SPACING_MARK || type == Character.ENCLOSING_MARK
                || type == Character.COMBINING_SPACING_MARK;
    }

    private static boolean isLineEnd(char c) {
        return c == '\n' || c == '\r' || c == '\u000b' || c == '\u000c' || c == '\u0085' || c == '\u2028' || c == '\u2029';
    }

    private static boolean isHan(int cp) {
        return Character.UnicodeScript.of(cp) == Character.UnicodeScript.HAN && Character.isLetter(cp);
    }

    private static boolean isKatakana(int cp) {
        return cp == 0x30fc || (Character.UnicodeScript.of(cp) == Character.UnicodeScript.KATAKANA && Character.isLetter(cp));
    }

    private static boolean isHiragana(int cp) {
        return cp == 0x30fc || (Character.UnicodeScript.of(cp) == Character.UnicodeScript.HIRAGANA && Character.isLetter(cp));
    }

    /** Skips the combining marks (and with format, the format characters) at i. */
    private static int marks(String s, int i, boolean format) {
        while (i < s.length()) {
            int t = type(s, i);
            if (!isMark(t) && !(format && t == Character.FORMAT && s.charAt(i) != '\u00ad' && s.charAt(i) != '\ufeff')) {
                break;
            }
            i += Character.charCount(s.codePointAt(i));
        }
        return i;
    }

    private static int after(String s, int i) {
        return i + Character.charCount(s.codePointAt(i));
    }

    // ---- characters

    private static final int JAMO_L = 1;
    private static final int JAMO_V = 2;
    private static final int JAMO_T = 3;

    private static int jamo(int cp) {
        if ((cp >= 0x1100 && cp <= 0x115f) || (cp >= 0xa960 && cp <= 0xa97c)) {
            return JAMO_L;
        }
        if ((cp >= 0x1160 && cp <= 0x11a7) || (cp >= 0xd7b0 && cp <= 0xd7c6)) {
            return JAMO_V;
        }
        if ((cp >= 0x11a8 && cp <= 0x11ff) || (cp >= 0xd7cb && cp <= 0xd7fb)) {
            return JAMO_T;
        }
        return 0;
    }

    private static int character(String s, int i) {
        char c = s.charAt(i);
        if (c == '\r' && i + 1 < s.length() && s.charAt(i + 1) == '\n') {
            return i + 2;
        }
        if (isLineEnd(c)) {
            return i + 1;
        }
        int j = after(s, i);
        int state = jamo(s.codePointAt(i));
        if (state != 0) {
            // Conjoining jamo: leading ones, then vowels, then trailing ones.
            while (j < s.length()) {
                int next = jamo(s.codePointAt(j));
                if (next == 0 || next < state) {
                    break;
                }
                state = next;
                j = after(s, j);
            }
        }
        return marks(s, j, false);
    }

    // ---- words

    private static boolean isWordSpace(int cp) {
        return cp == '\t' || Character.getType(cp) == Character.SPACE_SEPARATOR;
    }

    private static boolean isLetter(int cp) {
        int t = Character.getType(cp);
        if (t == Character.CONNECTOR_PUNCTUATION || t == Character.COMBINING_SPACING_MARK) {
            return true;
        }
        return Character.isLetter(cp) && !isHan(cp) && !isKatakana(cp) && !isHiragana(cp);
    }

    private static boolean isDigit(String s, int i) {
        return i < s.length() && Character.getType(s.codePointAt(i)) == Character.DECIMAL_DIGIT_NUMBER;
    }

    private static boolean isLetterAt(String s, int i) {
        return i < s.length() && isLetter(s.codePointAt(i));
    }

    private static boolean isMidLetter(char c) {
        return c == '\'' || c == '"' || c == '.' || c == '\u00ad' || c == '\u2027' || Character.getType(c) == Character.DASH_PUNCTUATION;
    }

    private static int word(String s, int i) {
        int n = s.length();
        char c = s.charAt(i);
        if (c == '\r' && i + 1 < n && s.charAt(i + 1) == '\n') {
            return i + 2;
        }
        if (isLineEnd(c)) {
            return i + 1;
        }
        int cp = s.codePointAt(i);
        int run = isWordSpace(cp) ? 1 : isKatakana(cp) ? 2 : isHiragana(cp) ? 3 : isHan(cp) ? 4 : 0;
        if (run != 0) {
            int j = marks(s, after(s, i), true);
            while (j < n) {
                int next = s.codePointAt(j);
                boolean same = run == 1 ? isWordSpace(next) : run == 2 ? isKatakana(next) : run == 3 ? isHiragana(next) : isHan(next);
                if (!same) {
                    break;
                }
                j = marks(s, after(s, j), true);
            }
            return j;
        }
        int j = i;
        if ((Character.getType(cp) == Character.CURRENCY_SYMBOL || c == '#' || c == '.') && isDigit(s, i + 1)) {
            j = i + 1;
        }
        // Letters and numbers alternate; a number may end the word with a percent sign.
        while (j < n) {
            if (isLetterAt(s, j)) {
                j = letters(s, j);
                while (j + 1 < n && isMidLetter(s.charAt(j)) && isLetterAt(s, j + 1)) {
                    j = letters(s, j + 1);
                }
            } else if (isDigit(s, j)) {
                j = digits(s, j);
                while (j + 1 < n && (s.charAt(j) == '.' || s.charAt(j) == ',') && isDigit(s, j + 1)) {
                    j = digits(s, j + 1);
                }
                if (j < n && (s.charAt(j) == '%' || s.charAt(j) == '\u2030' || s.charAt(j) == '\u2031')) {
                    return marks(s, j + 1, true);
                }
            } else {
                break;
            }
        }
        return j > i ? j : marks(s, after(s, i), true);
    }

    private static int letters(String s, int j) {
        while (isLetterAt(s, j)) {
            j = marks(s, after(s, j), true);
        }
        return j;
    }

    private static int digits(String s, int j) {
        while (isDigit(s, j)) {
            j = marks(s, after(s, j), true);
        }
        return j;
    }

    // ---- lines

    private static boolean isNoBreakSpace(int cp) {
        return cp == 0x00a0 || cp == 0x2007 || cp == 0x202f || cp == 0x2011 || cp == 0xfeff;
    }

    private static boolean isDash(int cp) {
        return !isNoBreakSpace(cp) && (cp == 0x00ad || Character.getType(cp) == Character.DASH_PUNCTUATION);
    }

    /** What ends a line unit: a line or paragraph end, or a tab (which takes no spaces after it). */
    private static boolean isLineBreak(int cp) {
        return cp == '\n' || cp == '\r' || cp == '\t' || cp == 0x2028 || cp == 0x2029;
    }

    private static boolean isLineSpace(int cp) {
        return !isNoBreakSpace(cp) && !isLineBreak(cp)
                && (Character.getType(cp) == Character.SPACE_SEPARATOR || Character.getType(cp) == Character.CONTROL);
    }

    private static boolean isOpening(int cp) {
        int t = Character.getType(cp);
        return t == Character.START_PUNCTUATION || t == Character.INITIAL_QUOTE_PUNCTUATION || cp == '"' || cp == '\'';
    }

    private static boolean isClosing(int cp) {
        int t = Character.getType(cp);
        if (t == Character.END_PUNCTUATION || t == Character.FINAL_QUOTE_PUNCTUATION) {
            return true;
        }
        switch (cp) {
            case '!': case '%': case '.': case ',': case ':': case ';': case '?': case '"': case '\'':
            case 0x3001: case 0x3002: case 0xff01: case 0xff0c: case 0xff0e: case 0xff1a: case 0xff1b: case 0xff1f:
            case 0x30fc: case 0x309b: case 0x309c: case 0x309d: case 0x309e: case 0x30fd: case 0x30fe:
                return true;
            default:
                return isSmallKana(cp);
        }
    }

    /** The small kana, which no line may start with. */
    private static boolean isSmallKana(int cp) {
        switch (cp) {
            case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x3063: case 0x3083: case 0x3085:
            case 0x3087: case 0x308e: case 0x30a1: case 0x30a3: case 0x30a5: case 0x30a7: case 0x30a9: case 0x30c3:
            case 0x30e3: case 0x30e5: case 0x30e7: case 0x30ee: case 0x30f5: case 0x30f6:
                return true;
            default:
                return false;
        }
    }

    /** Ideographs, kana and Hangul syllables: each may stand on a line by itself. */
    private static boolean isIdeograph(int cp) {
        if (isClosing(cp)) {
            return false;
        }
        return isHan(cp) || isKatakana(cp) || isHiragana(cp) || (cp >= 0xac00 && cp <= 0xd7a3);
    }

    /** Part of a line word: anything but spaces, dashes, ideographs and opening or closing punctuation. */
    private static boolean isWordChar(int cp) {
        return !isLineSpace(cp) && !isNoBreakSpace(cp) && !isLineBreak(cp) && !isDash(cp) && !isIdeograph(cp)
                && !isOpening(cp) && !isClosing(cp);
    }

    private static int lineChars(String s, int j) {
        int n = s.length();
        while (j < n) {
            int cp = s.codePointAt(j);
            if (isWordChar(cp)) {
                j = marks(s, after(s, j), true);
            } else if (cp == '\'' && j > 0 && j + 1 < n && isWordChar(s.codePointAt(j + 1))) {
                j++;   // an apostrophe inside a word
            } else {
                break;
            }
        }
        return j;
    }

    /** A number: signs, currency or opening punctuation, then digits joined by periods or commas; -1 if none. */
    private static int lineNumber(String s, int j) {
        int n = s.length();
        while (j < n && (isOpening(s.codePointAt(j)) || isDash(s.codePointAt(j))
                || Character.getType(s.codePointAt(j)) == Character.CURRENCY_SYMBOL)) {
            j = after(s, j);
        }
        if (!isDigit(s, j)) {
            return -1;
        }
        j = digits(s, j);
        while (j + 1 < n && (s.charAt(j) == '.' || s.charAt(j) == ',') && isDigit(s, j + 1)) {
            j = digits(s, j + 1);
        }
        return j;
    }

    private static int lineWord(String s, int i) {
        int n = s.length();
        int j = i;
        while (j < n && isOpening(s.codePointAt(j))) {
            j = marks(s, after(s, j), true);
        }
        int end = lineChars(s, j);
        if (end == j && j < n && isIdeograph(s.codePointAt(j))) {
            end = marks(s, after(s, j), true);
        }
        end = Math.max(end, lineNumber(s, i));
        if (end < n && isDash(s.codePointAt(end))) {
            while (end < n && isDash(s.codePointAt(end))) {
                end = marks(s, after(s, end), true);
            }
            return end;
        }
        while (end < n && isClosing(s.codePointAt(end))) {
            end = marks(s, after(s, end), true);
        }
        return end;
    }

    private static int line(String s, int i) {
        int n = s.length();
        int j = lineWord(s, i);
        while (true) {
            while (j < n && isNoBreakSpace(s.codePointAt(j))) {
                while (j < n && isNoBreakSpace(s.codePointAt(j))) {
                    j = marks(s, after(s, j), true);
                }
                j = lineWord(s, j);
            }
            while (j < n && isLineSpace(s.codePointAt(j))) {
                j = marks(s, after(s, j), true);
            }
            // No break before a no-break space, even after spaces.
            if (j >= n || !isNoBreakSpace(s.codePointAt(j))) {
                break;
            }
        }
        if (j < n) {
            if (s.charAt(j) == '\r' && j + 1 < n && s.charAt(j + 1) == '\n') {
                j += 2;
            } else if (isLineBreak(s.charAt(j))) {
                j++;
            }
        }
        return j > i ? j : marks(s, after(s, i), true);
    }

    // ---- sentences

    private static boolean isTerminator(int cp) {
        return cp == '!' || cp == '?' || cp == 0x3002 || cp == 0xff01 || cp == 0xff1f || cp == 0xff61;
    }

    private static boolean isSentenceSpace(int cp) {
        return cp != 0x2029 && (Character.isWhitespace(cp) || Character.isSpaceChar(cp));
    }

    private static boolean isSentenceClosing(int cp) {
        int t = Character.getType(cp);
        return t == Character.END_PUNCTUATION || t == Character.FINAL_QUOTE_PUNCTUATION || cp == '"' || cp == '\'';
    }

    private static void sentences(String s, CollationTable.IntList found) {
        int n = s.length();
        int i = 0;
        while (i < n) {
            int cp = s.codePointAt(i);
            int j = after(s, i);
            if (cp == 0x2029) {
                add(found, j, n);
            } else if (isTerminator(cp)) {
                while (j < n && (isTerminator(s.codePointAt(j)) || s.charAt(j) == '.' || isSentenceClosing(s.codePointAt(j)))) {
                    j = after(s, j);
                }
                while (j < n && isSentenceSpace(s.codePointAt(j))) {
                    j = after(s, j);
                }
                add(found, j, n);
            } else if (cp == '.') {
                while (j < n && (s.charAt(j) == '.' || isSentenceClosing(s.codePointAt(j)))) {
                    j = after(s, j);
                }
                if (j < n && isTerminator(s.codePointAt(j))) {
                    i = j;
                    continue;
                }
                int k = j;
                while (k < n && isSentenceSpace(s.codePointAt(k))) {
                    k = after(s, k);
                }
                if (k > j && k < n && startsSentence(s, k)) {
                    add(found, k, n);
                }
                j = k;
            }
            i = j;
        }
        add(found, n, n + 1);
    }

    /** After a period and spaces: anything but a lowercase letter, a number or closing punctuation starts a sentence. */
    private static boolean startsSentence(String s, int k) {
        int cp = s.codePointAt(k);
        int t = Character.getType(cp);
        if (Character.isLowerCase(cp) || isDigit(s, k) || t == Character.END_PUNCTUATION || t == Character.FINAL_QUOTE_PUNCTUATION) {
            return false;
        }
        boolean numberSign = cp == '#' || cp == '.' || Character.getType(cp) == Character.CURRENCY_SYMBOL;
        return !(numberSign && isDigit(s, k + 1));
    }

    private static void add(CollationTable.IntList found, int boundary, int limit) {
        if (boundary < limit && boundary > found.data[found.size - 1]) {
            found.add(boundary);
        }
    }
}
