package java.text;

/**
 * The bidirectional algorithm for one paragraph of text (or several, split at paragraph separators):
 * explicit embeddings and overrides (from the text's formatting characters or from an embeddings
 * array), weak and neutral types resolved per level run, implicit levels, and the line rules that reset
 * separators and trailing white space to the paragraph level. The formatting characters and boundary
 * neutrals take no part in the resolution; each gets the level of the character after it.
 */
public final class Bidi {
    public static final int DIRECTION_LEFT_TO_RIGHT = 0;
    public static final int DIRECTION_RIGHT_TO_LEFT = 1;
    public static final int DIRECTION_DEFAULT_LEFT_TO_RIGHT = -2;
    public static final int DIRECTION_DEFAULT_RIGHT_TO_LEFT = -1;

    private static final int MAX_DEPTH = 61;
    private static final int LTR = 0;
    private static final int RTL = 1;
    private static final int MIXED = 2;
    private static final int RIGHT_TYPED = 1;
    private static final int ARRAY_LEVELS = 2;

    // Bidirectional types, as Character.getDirectionality gives them.
    private static final byte L = Character.DIRECTIONALITY_LEFT_TO_RIGHT;
    private static final byte R = Character.DIRECTIONALITY_RIGHT_TO_LEFT;
    private static final byte AL = Character.DIRECTIONALITY_RIGHT_TO_LEFT_ARABIC;
    private static final byte EN = Character.DIRECTIONALITY_EUROPEAN_NUMBER;
    private static final byte ES = Character.DIRECTIONALITY_EUROPEAN_NUMBER_SEPARATOR;
    private static final byte ET = Character.DIRECTIONALITY_EUROPEAN_NUMBER_TERMINATOR;
    private static final byte AN = Character.DIRECTIONALITY_ARABIC_NUMBER;
    private static final byte CS = Character.DIRECTIONALITY_COMMON_NUMBER_SEPARATOR;
    private static final byte NSM = Character.DIRECTIONALITY_NONSPACING_MARK;
    private static final byte BN = Character.DIRECTIONALITY_BOUNDARY_NEUTRAL;
    private static final byte B = Character.DIRECTIONALITY_PARAGRAPH_SEPARATOR;
    private static final byte S = Character.DIRECTIONALITY_SEGMENT_SEPARATOR;
    private static final byte WS = Character.DIRECTIONALITY_WHITESPACE;
    private static final byte ON = Character.DIRECTIONALITY_OTHER_NEUTRALS;
    private static final byte LRE = Character.DIRECTIONALITY_LEFT_TO_RIGHT_EMBEDDING;
    private static final byte LRO = Character.DIRECTIONALITY_LEFT_TO_RIGHT_OVERRIDE;
    private static final byte RLE = Character.DIRECTIONALITY_RIGHT_TO_LEFT_EMBEDDING;
    private static final byte RLO = Character.DIRECTIONALITY_RIGHT_TO_LEFT_OVERRIDE;
    private static final byte PDF = Character.DIRECTIONALITY_POP_DIRECTIONAL_FORMAT;

    private final char[] text;
    private final byte[] types;        // each character's original type
    private final byte[] paraLevels;   // the level of the paragraph each character is in
    private final byte[] levels;       // the final levels
    private final int baseLevel;
    private final int direction;
    private final int[] runLimits;
    private final byte[] runLevels;
    private final boolean line;   // made by createLineBidi

    public Bidi(String paragraph, int flags) {
        this(chars(paragraph), 0, null, 0, paragraph.length(), flags);
    }

    private static char[] chars(String paragraph) {
        if (paragraph == null) {
            throw new IllegalArgumentException("paragraph is null");
        }
        return paragraph.toCharArray();
    }

    /**
     * The paragraph's direction comes from its first-character RUN_DIRECTION attribute (left to right
     * by default from the first strong character when absent), its embeddings from BIDI_EMBEDDING
     * values in -61..61 (0 and values outside that range mean none). A RUN_DIRECTION value that is not
     * a Boolean throws ClassCastException. Numeric shaping is not done.
     */
    public Bidi(AttributedCharacterIterator paragraph) {
        this(new Source(paragraph));
    }

    private Bidi(Source s) {
        this(s.text, 0, s.embeddings, 0, s.text.length, s.flags);
    }

    // What an attributed paragraph gives: its characters, embeddings and direction flags.
    private static final class Source {
        final char[] text;
        final byte[] embeddings;
        final int flags;

        Source(AttributedCharacterIterator it) {
            if (it == null) {
                throw new IllegalArgumentException("paragraph is null");
            }
            int begin = it.getBeginIndex();
            int n = it.getEndIndex() - begin;
            text = new char[n];
            byte[] emb = null;
            int f = DIRECTION_DEFAULT_LEFT_TO_RIGHT;
            AttributedCharacterIterator.Attribute runDirection = java.awt.font.TextAttribute.RUN_DIRECTION;
            AttributedCharacterIterator.Attribute embedding = java.awt.font.TextAttribute.BIDI_EMBEDDING;
            it.first();
            Object dir = it.getAttribute(runDirection);
            if (dir != null) {
                f = ((Boolean) dir).booleanValue() ? DIRECTION_RIGHT_TO_LEFT : DIRECTION_LEFT_TO_RIGHT;
            }
            for (int i = 0; i < n; i++) {
                text[i] = it.setIndex(begin + i);
                Object e = it.getAttribute(embedding);
                if (e instanceof Integer) {
                    // Present anywhere, the attribute stands in for the text's formatting characters.
                    if (emb == null) {
                        emb = new byte[n];
                    }
                    int v = ((Integer) e).intValue();
                    if (v >= -MAX_DEPTH && v <= MAX_DEPTH) {
                        emb[i] = (byte) v;
                    }
                }
            }
            embeddings = emb;
            flags = f;
        }
    }

    /**
     * Embedding values: 0 for none, 1..61 for an embedding at that level, -1..-61 for an override at
     * the level's absolute value. A value below the paragraph level or outside -61..61 is taken as 0.
     * With an embeddings array the formatting characters of the text itself are not applied.
     */
    public Bidi(char[] text, int textStart, byte[] embeddings, int embStart, int paragraphLength, int flags) {
        if (text == null) {
            throw new IllegalArgumentException("text is null");
        }
        if (paragraphLength < 0) {
            throw new IllegalArgumentException("bad length: " + paragraphLength);
        }
        if (textStart < 0 || paragraphLength > text.length - textStart) {
            throw new IllegalArgumentException("bad range: " + textStart + " length: " + paragraphLength
                                               + " for text of length: " + text.length);
        }
        if (embeddings != null && (embStart < 0 || paragraphLength > embeddings.length - embStart)) {
            throw new IllegalArgumentException("bad range: " + embStart + " length: " + paragraphLength
                                               + " for embeddings of length: " + embeddings.length);
        }
        int n = paragraphLength;
        this.text = new char[n];
        System.arraycopy(text, textStart, this.text, 0, n);
        types = new byte[n];
        for (int i = 0; i < n; i++) {
            types[i] = Character.getDirectionality(this.text[i]);
        }
        // Surrogate pairs take the type of their code point on both halves.
        for (int i = 0; i + 1 < n; i++) {
            if (Character.isHighSurrogate(this.text[i]) && Character.isLowSurrogate(this.text[i + 1])) {
                byte t = Character.getDirectionality(Character.toCodePoint(this.text[i], this.text[i + 1]));
                types[i] = t;
                types[i + 1] = t;
                i++;
            }
        }
        paraLevels = new byte[n];
        byte[] resolved = new byte[n];
        byte[] explicit = new byte[n];
        int kinds = 0;
        int first = -1;
        int start = 0;
        while (start < n || (n == 0 && first < 0)) {
            int end = start;
            while (end < n && types[end] != B) {
                end++;
            }
            if (end < n) {
                end++;   // the separator belongs to its paragraph
            }
            int level = paragraphLevel(start, end, flags);
            if (first < 0) {
                first = level;
            }
            for (int i = start; i < end; i++) {
                paraLevels[i] = (byte) level;
            }
            kinds |= resolveParagraph(start, end, level, embeddings, embStart, resolved, explicit);
            if (n == 0) {
                break;
            }
            start = end;
        }
        baseLevel = first;
        line = false;
        levels = new byte[n];
        direction = finishLine(resolved, explicit, kinds, 0, n, levels);
        runLimits = runLimits(levels);
        runLevels = runLevels(levels, runLimits);
    }

    // A line of a resolved paragraph.
    private Bidi(Bidi parent, int start, int limit) {
        int n = limit - start;
        text = new char[n];
        System.arraycopy(parent.text, start, text, 0, n);
        types = new byte[n];
        System.arraycopy(parent.types, start, types, 0, n);
        paraLevels = new byte[n];
        System.arraycopy(parent.paraLevels, start, paraLevels, 0, n);
        byte[] resolved = new byte[n];
        System.arraycopy(parent.levels, start, resolved, 0, n);
        baseLevel = parent.baseLevel;
        line = true;
        levels = new byte[n];
        direction = finishLine(resolved, null, 0, 0, n, levels);
        runLimits = runLimits(levels);
        runLevels = runLevels(levels, runLimits);
    }

    private int paragraphLevel(int start, int end, int flags) {
        if (flags == DIRECTION_LEFT_TO_RIGHT || flags == DIRECTION_RIGHT_TO_LEFT) {
            return flags;
        }
        for (int i = start; i < end; i++) {
            byte t = types[i];
            if (t == L) {
                return 0;
            }
            if (t == R || t == AL) {
                return 1;
            }
        }
        return flags == DIRECTION_DEFAULT_RIGHT_TO_LEFT ? 1 : 0;
    }

    private static boolean removed(byte t) {
        return t == BN || t == LRE || t == RLE || t == LRO || t == RLO || t == PDF;
    }

    // Explicit levels (into explicit, for the removed characters the level they leave in force), then
    // weak, neutral and implicit resolution for [start, end), into out. The characters the explicit step
    // removes keep level -1 in out. Returns RIGHT_TYPED when a character is of a right-to-left type or
    // an Arabic number after the overrides, ARRAY_LEVELS when the embeddings array sets a level other
    // than the paragraph's.
    private int resolveParagraph(int start, int end, int paraLevel, byte[] embeddings, int embStart, byte[] out,
                                  byte[] explicit) {
        byte[] t = new byte[end - start];
        for (int i = start; i < end; i++) {
            t[i - start] = types[i];
        }
        if (embeddings == null) {
            explicitFromText(t, start, paraLevel, out, explicit);
        } else {
            for (int i = start; i < end; i++) {
                int e = embeddings[embStart + i];
                int level = Math.abs(e);
                if (level < paraLevel || level > MAX_DEPTH || e == 0) {
                    level = paraLevel;
                    e = 0;
                }
                byte ti = t[i - start];
                explicit[i] = (byte) level;
                if (removed(ti)) {
                    t[i - start] = BN;
                    out[i] = -1;
                    continue;
                }
                out[i] = (byte) level;
                if (e < 0 && ti != B) {
                    t[i - start] = (level & 1) == 0 ? L : R;
                }
            }
        }
        // Level runs over the characters that remain, each resolved with its start and end types (from
        // the explicit levels of the characters around it).
        byte[] lv = java.util.Arrays.copyOfRange(out, start, end);
        int i = start;
        while (i < end) {
            if (lv[i - start] < 0) {
                i++;
                continue;
            }
            int level = lv[i - start];
            int runEnd = i;
            int count = 0;
            int j = i;
            while (j < end && (lv[j - start] < 0 || lv[j - start] == level)) {
                if (lv[j - start] >= 0) {
                    count++;
                    runEnd = j + 1;
                }
                j++;
            }
            int[] index = new int[count];
            int k = 0;
            for (int m = i; m < runEnd; m++) {
                if (lv[m - start] >= 0) {
                    index[k++] = m;
                }
            }
            int before = paraLevel;
            for (int m = i - 1; m >= start; m--) {
                if (lv[m - start] >= 0) {
                    before = lv[m - start];
                    break;
                }
            }
            int after = paraLevel;
            for (int m = runEnd; m < end; m++) {
                if (lv[m - start] >= 0) {
                    after = lv[m - start];
                    break;
                }
            }
            byte sos = (Math.max(before, level) & 1) == 0 ? L : R;
            byte eos = (Math.max(after, level) & 1) == 0 ? L : R;
            resolveRun(t, start, index, level, sos, eos, out);
            i = runEnd;
        }
        int kinds = 0;
        for (int k = 0; k < t.length; k++) {
            byte ti = t[k];
            if (ti == R || ti == AL || ti == AN) {
                kinds |= RIGHT_TYPED;
            }
            if (embeddings != null && explicit[start + k] != paraLevel) {
                kinds |= ARRAY_LEVELS;
            }
        }
        return kinds;
    }

    // The explicit embedding and override characters of the text.
    private void explicitFromText(byte[] t, int start, int paraLevel, byte[] out, byte[] explicit) {
        int[] stackLevel = new int[MAX_DEPTH + 2];
        byte[] stackOverride = new byte[MAX_DEPTH + 2];
        int depth = 0;
        int level = paraLevel;
        byte override = ON;   // ON: none
        int overflow = 0;
        for (int k = 0; k < t.length; k++) {
            byte ti = t[k];
            int i = start + k;
            if (ti == RLE || ti == LRE || ti == RLO || ti == LRO) {
                boolean odd = ti == RLE || ti == RLO;
                int next = odd ? ((level + 1) | 1) : ((level + 2) & ~1);
                if (next <= MAX_DEPTH && overflow == 0) {
                    stackLevel[depth] = level;
                    stackOverride[depth] = override;
                    depth++;
                    level = next;
                    override = ti == RLO ? R : ti == LRO ? L : ON;
                } else {
                    overflow++;
                }
                out[i] = -1;
            } else if (ti == PDF) {
                if (overflow > 0) {
                    overflow--;
                } else if (depth > 0) {
                    depth--;
                    level = stackLevel[depth];
                    override = stackOverride[depth];
                }
                out[i] = -1;
            } else if (ti == BN) {
                out[i] = -1;
            } else if (ti == B) {
                out[i] = (byte) paraLevel;
            } else {
                out[i] = (byte) level;
                if (override != ON) {
                    t[k] = override;
                }
            }
            explicit[i] = out[i] >= 0 ? out[i] : (byte) level;
        }
    }

    private static boolean strongR(byte t) {
        return t == R || t == EN || t == AN;
    }

    private static boolean neutral(byte t) {
        return t == B || t == S || t == WS || t == ON;
    }

    // Weak types, neutrals and implicit levels of one level run (index: its characters in order).
    private static void resolveRun(byte[] all, int start, int[] index, int level, byte sos, byte eos, byte[] out) {
        int n = index.length;
        byte[] t = new byte[n];
        for (int k = 0; k < n; k++) {
            t[k] = all[index[k] - start];
        }
        // W1: a non-spacing mark takes the type before it.
        byte prev = sos;
        for (int k = 0; k < n; k++) {
            if (t[k] == NSM) {
                t[k] = prev;
            }
            prev = t[k];
        }
        // W2: European numbers after Arabic letters are Arabic numbers; W3: Arabic letters are R.
        byte strong = sos;
        for (int k = 0; k < n; k++) {
            if (t[k] == EN && strong == AL) {
                t[k] = AN;
            } else if (t[k] == L || t[k] == R || t[k] == AL) {
                strong = t[k];
            }
        }
        for (int k = 0; k < n; k++) {
            if (t[k] == AL) {
                t[k] = R;
            }
        }
        // W4: one separator between two numbers of a kind joins them.
        for (int k = 1; k + 1 < n; k++) {
            if (t[k] == ES && t[k - 1] == EN && t[k + 1] == EN) {
                t[k] = EN;
            } else if (t[k] == CS && t[k - 1] == t[k + 1] && (t[k - 1] == EN || t[k - 1] == AN)) {
                t[k] = t[k - 1];
            }
        }
        // W5: terminators next to European numbers become European numbers.
        for (int k = 0; k < n; k++) {
            if (t[k] != ET) {
                continue;
            }
            int e = k;
            while (e < n && t[e] == ET) {
                e++;
            }
            boolean joins = (k > 0 && t[k - 1] == EN) || (e < n && t[e] == EN);
            if (joins) {
                for (int m = k; m < e; m++) {
                    t[m] = EN;
                }
            }
            k = e - 1;
        }
        // W6: the remaining separators and terminators are neutral.
        for (int k = 0; k < n; k++) {
            if (t[k] == ES || t[k] == ET || t[k] == CS) {
                t[k] = ON;
            }
        }
        // W7: European numbers after L are L.
        strong = sos;
        for (int k = 0; k < n; k++) {
            if (t[k] == EN && strong == L) {
                t[k] = L;
            } else if (t[k] == L || t[k] == R) {
                strong = t[k];
            }
        }
        // N1, N2: neutrals between strong types of one direction take it, others the embedding's.
        byte embedding = (level & 1) == 0 ? L : R;
        for (int k = 0; k < n; k++) {
            if (!neutral(t[k])) {
                continue;
            }
            int e = k;
            while (e < n && neutral(t[e])) {
                e++;
            }
            byte left = k == 0 ? sos : (strongR(t[k - 1]) ? R : L);
            byte right = e == n ? eos : (strongR(t[e]) ? R : L);
            byte resolvedType = left == right ? left : embedding;
            for (int m = k; m < e; m++) {
                t[m] = resolvedType;
            }
            k = e - 1;
        }
        // I1, I2.
        for (int k = 0; k < n; k++) {
            int lv = level;
            if ((level & 1) == 0) {
                if (t[k] == R) {
                    lv += 1;
                } else if (t[k] == AN || t[k] == EN) {
                    lv += 2;
                }
            } else if (t[k] == L || t[k] == EN || t[k] == AN) {
                lv += 1;
            }
            out[index[k]] = (byte) lv;
        }
    }

    // The line rules on resolved levels [start, limit) into dest (from 0): separators and the white
    // space before them or the line's end go to the paragraph level; a removed character takes the
    // level of the character after it. Returns the line's direction: one direction when the levels,
    // the paragraph levels and the explicit levels (when given) all have its parity, and for left to
    // right no character is of a right-to-left type or an Arabic number (kinds, from resolveParagraph);
    // levels set by an embeddings array make it mixed.
    private int finishLine(byte[] resolved, byte[] explicit, int kinds, int start, int limit, byte[] dest) {
        int n = limit - start;
        boolean trailing = true;   // in white space that runs to a separator or the end
        for (int k = n - 1; k >= 0; k--) {
            int i = start + k;
            byte t = types[i];
            int para = paraLevels[i];
            if (t == B || t == S) {
                dest[k] = (byte) para;
                trailing = true;
            } else if (trailing && (t == WS || removed(t))) {
                dest[k] = (byte) para;
            } else {
                trailing = false;
                if (resolved[i] < 0 || removed(t)) {
                    dest[k] = k + 1 < n ? dest[k + 1] : (byte) para;
                } else {
                    dest[k] = resolved[i];
                }
            }
        }
        boolean allEven = (kinds & (RIGHT_TYPED | ARRAY_LEVELS)) == 0;
        boolean allOdd = (kinds & ARRAY_LEVELS) == 0;
        for (int k = 0; k < n; k++) {
            if ((dest[k] & 1) == 0) {
                allOdd = false;
            } else {
                allEven = false;
            }
            if ((paraLevels[start + k] & 1) == 0) {
                allOdd = false;
            } else {
                allEven = false;
            }
            if (explicit != null) {
                if ((explicit[start + k] & 1) == 0) {
                    allOdd = false;
                } else {
                    allEven = false;
                }
            }
        }
        if ((baseLevel & 1) == 0) {
            allOdd = false;
        } else {
            allEven = false;
        }
        if (allEven || allOdd) {
            // A text of one direction sits at its paragraph levels.
            for (int k = 0; k < n; k++) {
                dest[k] = paraLevels[start + k];
            }
            return allEven ? LTR : RTL;
        }
        return MIXED;
    }

    private static int[] runLimits(byte[] levels) {
        int count = 0;
        for (int i = 0; i < levels.length; i++) {
            if (i + 1 == levels.length || levels[i + 1] != levels[i]) {
                count++;
            }
        }
        int[] limits = new int[count];
        int k = 0;
        for (int i = 0; i < levels.length; i++) {
            if (i + 1 == levels.length || levels[i + 1] != levels[i]) {
                limits[k++] = i + 1;
            }
        }
        return limits;
    }

    private byte[] runLevels(byte[] levels, int[] limits) {
        byte[] result = new byte[limits.length];
        for (int k = 0; k < limits.length; k++) {
            result[k] = levels[limits[k] - 1];
        }
        return result;
    }

    /**
     * The bidi object of a line: lineStart must be below lineLimit, both within the paragraph. A line's
     * own bidi object is not a paragraph and has no lines (IllegalStateException).
     */
    public Bidi createLineBidi(int lineStart, int lineLimit) {
        if (line) {
            throw new IllegalStateException();
        }
        checkRange(lineStart, 0, lineLimit);
        checkRange(lineLimit, 0, text.length + 1);
        return new Bidi(this, lineStart, lineLimit);
    }

    private static void checkRange(int value, int start, int limit) {
        if (value < start || value >= limit) {
            throw new IllegalArgumentException("Value " + value + " is out of range " + start + " to " + limit);
        }
    }

    public boolean isMixed() {
        return direction == MIXED;
    }

    public boolean isLeftToRight() {
        return direction == LTR;
    }

    public boolean isRightToLeft() {
        return direction == RTL;
    }

    public int getLength() {
        return text.length;
    }

    public boolean baseIsLeftToRight() {
        return (baseLevel & 1) == 0;
    }

    public int getBaseLevel() {
        return baseLevel;
    }

    /** The level of a character; the base level for an offset outside the text. */
    public int getLevelAt(int offset) {
        if (offset < 0 || offset >= levels.length) {
            return baseLevel;
        }
        return levels[offset];
    }

    public int getRunCount() {
        return runLimits.length;
    }

    public int getRunLevel(int run) {
        return run >= 0 && run < runLevels.length ? runLevels[run] : baseLevel;
    }

    public int getRunStart(int run) {
        if (run <= 0 || runLimits.length == 0) {
            return 0;
        }
        return runLimits[Math.min(run, runLimits.length) - 1];
    }

    public int getRunLimit(int run) {
        if (runLimits.length == 0) {
            return 0;
        }
        if (run < 0) {
            return runLimits[0];
        }
        return runLimits[Math.min(run, runLimits.length - 1)];
    }

    /** Whether any character of text[start, limit) is of a right-to-left or Arabic-number type. */
    public static boolean requiresBidi(char[] text, int start, int limit) {
        if (start < 0 || start > limit || limit > text.length) {
            throw new IllegalArgumentException("Value start " + start + " is out of range 0 to " + limit
                                               + ", or limit " + limit + " is beyond the text length " + text.length);
        }
        for (int i = start; i < limit; ) {
            int cp = Character.codePointAt(text, i, limit);
            byte t = Character.getDirectionality(cp);
            if (t == R || t == AL || t == AN || t == RLE || t == RLO) {
                return true;
            }
            i += Character.charCount(cp);
        }
        return false;
    }

    /**
     * Reorders objects[objectStart, objectStart + count) from logical to visual order after the
     * levels of levels[levelStart, levelStart + count): from the highest level down to the lowest odd
     * one, each maximal sequence at that level or above is reversed.
     */
    public static void reorderVisually(byte[] levels, int levelStart, Object[] objects, int objectStart, int count) {
        if (levelStart < 0 || levels.length <= levelStart) {
            throw new IllegalArgumentException("Value levelStart " + levelStart + " is out of range 0 to "
                                               + (levels.length - 1));
        }
        if (objectStart < 0 || objects.length <= objectStart) {
            throw new IllegalArgumentException("Value objectStart " + objectStart + " is out of range 0 to "
                                               + (objects.length - 1));
        }
        if (count < 0 || objects.length < objectStart + count) {
            throw new IllegalArgumentException("Value count " + count + " is out of range 0 to "
                                               + (objects.length - objectStart));
        }
        if (levels.length - levelStart < count) {
            throw new ArrayIndexOutOfBoundsException("levels " + levelStart + " + " + count + " beyond "
                                                     + levels.length);
        }
        int highest = 0;
        int lowestOdd = MAX_DEPTH + 2;
        for (int i = 0; i < count; i++) {
            int lv = levels[levelStart + i];
            highest = Math.max(highest, lv);
            if ((lv & 1) != 0) {
                lowestOdd = Math.min(lowestOdd, lv);
            }
        }
        for (int lv = highest; lv >= lowestOdd; lv--) {
            int i = 0;
            while (i < count) {
                if (levels[levelStart + i] < lv) {
                    i++;
                    continue;
                }
                int e = i;
                while (e < count && levels[levelStart + e] >= lv) {
                    e++;
                }
                for (int a = objectStart + i, b = objectStart + e - 1; a < b; a++, b--) {
                    Object tmp = objects[a];
                    objects[a] = objects[b];
                    objects[b] = tmp;
                }
                i = e;
            }
        }
    }

    /** The direction, base level, length, each character's level and the text in hexadecimal. */
    @Override
    public String toString() {
        StringBuilder sb = new StringBuilder("sun.text.bidi.BidiBase[dir: ");
        sb.append(direction).append(" baselevel: ").append(baseLevel).append(" length: ").append(text.length);
        sb.append(" runs: [");
        for (int i = 0; i < levels.length; i++) {
            if (i > 0) {
                sb.append(' ');
            }
            sb.append(levels[i]);
        }
        sb.append("] text: [");
        for (int i = 0; i < text.length; i++) {
            if (i > 0) {
                sb.append(' ');
            }
            sb.append("0x").append(Integer.toHexString(text[i]));
        }
        return sb.append("]]").toString();
    }
}
