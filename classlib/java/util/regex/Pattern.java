package java.util.regex;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.function.Predicate;

/**
 * A compiled regular expression.
 *
 * The pattern is parsed into a tree of nodes; each node matches its part at a position and then
 * calls the node after it (its continuation), so backtracking is the return of false through the
 * calls. A repetition of one character class is a loop over the input rather than a call per
 * character, which keeps the Java stack flat for the common cases (\d+, .*, [^,]*).
 */
public final class Pattern implements java.io.Serializable {
    private static final long serialVersionUID = 5073258162644648461L;

    public static final int UNIX_LINES = 0x01;
    public static final int CASE_INSENSITIVE = 0x02;
    public static final int COMMENTS = 0x04;
    public static final int MULTILINE = 0x08;
    public static final int LITERAL = 0x10;
    public static final int DOTALL = 0x20;
    public static final int UNICODE_CASE = 0x40;
    public static final int CANON_EQ = 0x80;
    public static final int UNICODE_CHARACTER_CLASS = 0x100;

    static final int GREEDY = 0;
    static final int LAZY = 1;
    static final int POSSESSIVE = 2;
    static final int UNBOUNDED = Integer.MAX_VALUE;

    private final String pattern;
    /** The flags given to compile, then (once compiled) those in force at the pattern's end. */
    private int flags;

    // Compiled form.
    transient Node root;              // tries every start position (find)
    transient Node matchRoot;         // matches at one position (matches, lookingAt)
    transient int capturingGroupCount; // including group 0
    transient int localCount;         // loop counters and group starts a matcher keeps
    transient HashMap<String, Integer> namedGroups;

    // Parser state.
    private transient int[] temp;
    private transient int cursor;
    private transient int patternLength;
    private transient int curFlags;
    private transient Node lastTail;  // the tail of what sequence() and group() built last
    private transient boolean escapedSupplementary;  // an escape gave a surrogate or a code point above it

    private Pattern(String p, int f) {
        pattern = p;
        flags = f;
        build();
    }

    /**
     * Compiles pattern with flags; flags then takes the flags the pattern's top level leaves in force
     * (its embedded "(?i)" and the like, UNICODE_CASE with UNICODE_CHARACTER_CLASS).
     */
    private void build() {
        curFlags = flags;
        if ((curFlags & UNICODE_CHARACTER_CLASS) != 0) {
            curFlags |= UNICODE_CASE;
        }
        capturingGroupCount = 1;
        localCount = 0;
        namedGroups = new HashMap<String, Integer>(4);
        compile();
        flags = curFlags;
        temp = null;
    }

    /** The serial form holds the pattern and its flags: the compiled form is built again. */
    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        build();
    }

    public static Pattern compile(String regex) {
        return new Pattern(regex, 0);
    }

    public static Pattern compile(String regex, int flags) {
        return new Pattern(regex, flags);
    }

    public String pattern() {
        return pattern;
    }

    @Override
    public String toString() {
        return pattern;
    }

    public int flags() {
        return flags;
    }

    public Matcher matcher(CharSequence input) {
        return new Matcher(this, input);
    }

    public static boolean matches(String regex, CharSequence input) {
        return compile(regex).matcher(input).matches();
    }

    public Predicate<String> asPredicate() {
        return new Predicate<String>() {
            @Override
            public boolean test(String s) {
                return matcher(s).find();
            }
        };
    }

    public String[] split(CharSequence input) {
        return split(input, 0);
    }

    /**
     * The pieces split(input) gives, as a stream; the input is split when the stream's terminal
     * operation starts.
     */
    public java.util.stream.Stream<String> splitAsStream(final CharSequence input) {
        final int characteristics = java.util.Spliterator.ORDERED | java.util.Spliterator.NONNULL;
        return java.util.stream.StreamSupport.stream(
            () -> java.util.Spliterators.spliteratorUnknownSize(java.util.Arrays.asList(split(input)).iterator(), characteristics),
            characteristics, false);
    }

    /**
     * The pieces of input between matches; a match of width zero at the very start gives no empty
     * leading piece. With a positive limit at most limit pieces, the last holding the rest; with
     * limit 0 the empty pieces at the end are dropped.
     */
    public String[] split(CharSequence input, int limit) {
        ArrayList<String> parts = new ArrayList<String>();
        Matcher m = matcher(input);
        int index = 0;
        while (m.find()) {
            if (limit > 0 && parts.size() >= limit - 1) {
                break;
            }
            if (m.end() == 0) {
                continue;              // a match of width zero at the start cuts nothing off
            }
            parts.add(input.subSequence(index, m.start()).toString());
            index = m.end();
        }
        if (index == 0) {
            return new String[] {input.toString()};
        }
        parts.add(input.subSequence(index, input.length()).toString());
        int size = parts.size();
        if (limit == 0) {
            while (size > 0 && parts.get(size - 1).length() == 0) {
                size--;
            }
        }
        return parts.subList(0, size).toArray(new String[size]);
    }

    /** A pattern that matches s literally. */
    public static String quote(String s) {
        int at = s.indexOf("\\E");
        if (at < 0) {
            return "\\Q" + s + "\\E";
        }
        StringBuilder sb = new StringBuilder(s.length() * 2);
        sb.append("\\Q");
        int from = 0;
        while (at >= 0) {
            sb.append(s, from, at).append("\\E\\\\E\\Q");
            from = at + 2;
            at = s.indexOf("\\E", from);
        }
        return sb.append(s, from, s.length()).append("\\E").toString();
    }

    // =============================================================================================
    // Parser

    private boolean has(int f) {
        return (curFlags & f) != 0;
    }

    private PatternSyntaxException error(String desc) {
        return new PatternSyntaxException(desc, pattern, cursor - 1);
    }

    private void compile() {
        LastNode accept = new LastNode();
        if ((flags & LITERAL) != 0) {
            temp = codePoints(pattern);
            patternLength = temp.length - 2;
            matchRoot = newSlice(temp, 0, patternLength);
            matchRoot.next = accept;
        } else {
            temp = removeQuoting((flags & CANON_EQ) != 0 ? canonicalAlternatives(pattern) : pattern);
            matchRoot = expr(accept);
            if (cursor != patternLength) {
                if (peek() == ')') {
                    throw error("Unmatched closing ')'");
                }
                throw error("Unexpected internal error");
            }
        }
        Info info = new Info();
        studyChain(matchRoot, null, info);
        // A pattern anchored at the beginning is only tried there.
        if (matchRoot instanceof Anchor && ((Anchor) matchRoot).anchorsBeginning()) {
            root = matchRoot;
        } else {
            root = new Start(matchRoot, info.min, escapedSupplementary || hasSupplementary(temp, patternLength));
        }
    }

    // =============================================================================================
    // Canonical equivalence (CANON_EQ)

    /**
     * The pattern with each character and the combining marks after it (outside character classes,
     * escapes and quoted text) written as a group of every spelling with the same canonical
     * decomposition: "\u00c5" becomes (?:\u00c5|A\u030a), so either spelling in the input matches. A
     * character with marks is a group even when it has one spelling, so a quantifier after it repeats
     * the whole.
     */
    static String canonicalAlternatives(String p) {
        StringBuilder out = new StringBuilder(p.length() + 16);
        int n = p.length();
        int i = 0;
        while (i < n) {
            char c = p.charAt(i);
            if (c == '\\') {
                int stop;
                if (i + 1 < n && p.charAt(i + 1) == 'Q') {
                    int e = p.indexOf("\\E", i + 2);
                    stop = e < 0 ? n : e + 2;
                } else {
                    stop = Math.min(n, i + 2);
                }
                out.append(p, i, stop);
                i = stop;
                continue;
            }
            if (c == '[') {
                int close = classEnd(p, i);
                if (close < 0) {
                    out.append(p, i, n);     // unclosed: the parser reports it
                    break;
                }
                canonicalClass(p.substring(i, close + 1), out);
                i = close + 1;
                continue;
            }
            if ("^$.|?*+(){}]".indexOf(c) >= 0) {
                out.append(c);
                i++;
                continue;
            }
            int end = i + Character.charCount(p.codePointAt(i));
            while (end < n && isMark(p.codePointAt(end))) {
                end += Character.charCount(p.codePointAt(end));
            }
            String cluster = p.substring(i, end);
            ArrayList<String> spellings = canonicalSpellings(cluster);
            if (spellings.size() == 1 && end - i == Character.charCount(p.codePointAt(i))) {
                out.append(cluster);
            } else {
                out.append("(?:");
                for (int k = 0; k < spellings.size(); k++) {
                    if (k > 0) {
                        out.append('|');
                    }
                    out.append(spellings.get(k));
                }
                out.append(')');
            }
            i = end;
        }
        return out.toString();
    }

    /** The index of the ']' that closes the class opened at start, or -1. */
    private static int classEnd(String p, int start) {
        int n = p.length();
        int j = start + 1;
        // a ']' first in a class (after an optional '^') stands for itself
        if (j < n && p.charAt(j) == '^') {
            j++;
        }
        if (j < n && p.charAt(j) == ']') {
            j++;
        }
        int depth = 1;
        while (j < n) {
            char c = p.charAt(j);
            if (c == '\\') {
                if (j + 1 < n && p.charAt(j + 1) == 'Q') {
                    int e = p.indexOf("\\E", j + 2);
                    if (e < 0) {
                        return -1;
                    }
                    j = e + 2;
                    continue;
                }
                j += 2;
                continue;
            }
            if (c == '[') {
                depth++;
            } else if (c == ']' && --depth == 0) {
                return j;
            }
            j++;
        }
        return -1;
    }

    /**
     * A simple class (not negated, neither nested nor an intersection) with the other spellings of its
     * members (the ends of a range among them) as alternatives: [\u00c5x] becomes (?:[\u00c5x]|A\u030a). Other classes stay as
     * they are.
     */
    private static void canonicalClass(String cls, StringBuilder out) {
        boolean simple = cls.length() > 2 && cls.charAt(1) != '^' && cls.indexOf('[', 1) < 0 && !cls.contains("&&");
        ArrayList<String> extra = new ArrayList<String>();
        if (simple) {
            int last = cls.length() - 1;
            for (int i = 1; i < last; ) {
                int cp = cls.codePointAt(i);
                int len = Character.charCount(cp);
                if (cp == '\\') {
                    i += 2;
                    continue;
                }
                ArrayList<String> spellings = canonicalSpellings(cls.substring(i, i + len));
                for (int k = 1; k < spellings.size(); k++) {
                    if (!extra.contains(spellings.get(k))) {
                        extra.add(spellings.get(k));
                    }
                }
                i += len;
            }
        }
        if (extra.isEmpty()) {
            out.append(cls);
            return;
        }
        out.append("(?:").append(cls);
        for (String e : extra) {
            out.append('|').append(e);
        }
        out.append(')');
    }

    private static boolean isMark(int cp) {
        int t = Character.getType(cp);
        return t == Character.NON_SPACING_MARK || t == Character.ENCLOSING_MARK || t == Character.COMBINING_SPACING_MARK;
    }

    /**
     * The spellings of cluster with its canonical decomposition: the leading character composed with
     * some of the marks (in any order that keeps the decomposition) and the other marks after it.
     */
    private static ArrayList<String> canonicalSpellings(String cluster) {
        String target = java.text.Normalizer.normalize(cluster, java.text.Normalizer.Form.NFD);
        ArrayList<String> result = new ArrayList<String>();
        result.add(cluster);
        int baseLength = Character.charCount(target.codePointAt(0));
        String base = target.substring(0, baseLength);
        ArrayList<String> marks = new ArrayList<String>();
        for (int i = baseLength; i < target.length(); ) {
            int len = Character.charCount(target.codePointAt(i));
            marks.add(target.substring(i, i + len));
            i += len;
        }
        ArrayList<ArrayList<String>> orders = new ArrayList<ArrayList<String>>();
        if (marks.size() <= 4) {
            permutations(marks, new ArrayList<String>(), new boolean[marks.size()], orders);
        } else {
            orders.add(marks);
        }
        for (ArrayList<String> order : orders) {
            StringBuilder head = new StringBuilder(base);
            for (int k = 0; k <= order.size(); k++) {
                if (k > 0) {
                    head.append(order.get(k - 1));
                }
                StringBuilder spelling = new StringBuilder(java.text.Normalizer.normalize(head, java.text.Normalizer.Form.NFC));
                for (int r = k; r < order.size(); r++) {
                    spelling.append(order.get(r));
                }
                String s = spelling.toString();
                if (!result.contains(s) && java.text.Normalizer.normalize(s, java.text.Normalizer.Form.NFD).equals(target)) {
                    result.add(s);
                }
            }
        }
        return result;
    }

    private static void permutations(ArrayList<String> items, ArrayList<String> prefix, boolean[] used, ArrayList<ArrayList<String>> out) {
        if (prefix.size() == items.size()) {
            out.add(new ArrayList<String>(prefix));
            return;
        }
        for (int i = 0; i < items.size(); i++) {
            if (!used[i]) {
                used[i] = true;
                prefix.add(items.get(i));
                permutations(items, prefix, used, out);
                prefix.remove(prefix.size() - 1);
                used[i] = false;
            }
        }
    }

    /** Whether the first length code points of the pattern hold a supplementary one or a surrogate. */
    private static boolean hasSupplementary(int[] codePoints, int length) {
        for (int i = 0; i < length; i++) {
            if (isSupplementary(codePoints[i])) {
                return true;
            }
        }
        return false;
    }

    /** The pattern's code points followed by two zeros. */
    private static int[] codePoints(String s) {
        int n = s.codePointCount(0, s.length());
        int[] cps = new int[n + 2];
        int j = 0;
        for (int i = 0; i < s.length(); ) {
            int cp = s.codePointAt(i);
            cps[j++] = cp;
            i += Character.charCount(cp);
        }
        return cps;
    }

    /** The pattern with every \Q...\E section turned into escaped characters. */
    private int[] removeQuoting(String s) {
        int[] cps = codePoints(s);
        int n = cps.length - 2;
        int q = 0;
        while (q < n - 1 && !(cps[q] == '\\' && cps[q + 1] == 'Q')) {
            q += cps[q] == '\\' ? 2 : 1;
        }
        if (q >= n - 1) {
            patternLength = n;
            return cps;
        }
        int[] out = new int[3 * n + 2];
        int j = 0;
        boolean inQuote = false;
        for (int i = 0; i < n; i++) {
            int c = cps[i];
            if (!inQuote) {
                if (c == '\\' && i + 1 < n && cps[i + 1] == 'Q') {
                    inQuote = true;
                    i++;
                } else {
                    out[j++] = c;
                    if (c == '\\' && i + 1 < n) {
                        out[j++] = cps[++i];
                    }
                }
            } else if (c == '\\' && i + 1 < n && cps[i + 1] == 'E') {
                inQuote = false;
                i++;
            } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                out[j++] = c;
            } else if (c >= '0' && c <= '9') {
                out[j++] = '\\';
                out[j++] = 'x';
                out[j++] = '3';
                out[j++] = c;
            } else {
                out[j++] = '\\';
                out[j++] = c;
            }
        }
        patternLength = j;
        int[] result = new int[j + 2];
        System.arraycopy(out, 0, result, 0, j);
        return result;
    }

    /** The character at the cursor; with COMMENTS white space and comments are passed over first. */
    private int peek() {
        int ch = temp[cursor];
        if (has(COMMENTS)) {
            ch = skipComments();
        }
        return ch;
    }

    private int skipComments() {
        for (;;) {
            int ch = temp[cursor];
            if (ch == ' ' || (ch >= '\t' && ch <= '\r')) {
                cursor++;
            } else if (ch == '#') {
                while (cursor < patternLength && !isLineTerminator(temp[cursor])) {
                    cursor++;
                }
            } else {
                return ch;
            }
        }
    }

    private static boolean isLineTerminator(int ch) {
        return ch == '\n' || ch == '\r' || (ch | 1) == 0x2029 || ch == 0x85;
    }

    private int read() {
        int ch = peek();
        cursor++;
        return ch;
    }

    private int next() {
        cursor++;
        return peek();
    }

    /** The character after a backslash, read as it stands (COMMENTS does not apply to it). */
    private int nextEscaped() {
        return temp[++cursor];
    }

    private void accept(int ch, String message) {
        int c = read();
        if (c != ch) {
            throw error(message);
        }
    }

    /** Alternatives separated by '|', each ending in end. */
    private Node expr(Node end) {
        Node first = sequence(end);
        if (peek() != '|') {
            return first;
        }
        ArrayList<Node> alternatives = new ArrayList<Node>();
        Node conn = new Node();
        conn.next = end;
        alternatives.add(retarget(first, end, conn));
        while (peek() == '|') {
            next();
            alternatives.add(retarget(sequence(end), end, conn));
        }
        return new Branch(alternatives.toArray(new Node[alternatives.size()]), conn);
    }

    /** An alternative built to end in end, made to end in conn; null for an empty one. */
    private Node retarget(Node head, Node end, Node conn) {
        if (head == end) {
            return null;
        }
        lastTail.next = conn;
        return head;
    }

    /** Atoms up to '|', ')' or the end; their chain ends in end, its last node in lastTail. */
    private Node sequence(Node end) {
        Node head = null;
        Node tail = null;
        for (;;) {
            int ch = peek();
            Node node;
            Node nodeTail;
            if (ch == '(') {
                node = group();
                if (node == null) {
                    continue;              // flags only
                }
                nodeTail = lastTail;
            } else if (ch == '|' || ch == ')' || (ch == 0 && cursor >= patternLength)) {
                break;
            } else if (ch == '?' || ch == '*' || ch == '+') {
                next();
                throw error("Dangling meta character '" + ((char) ch) + "'");
            } else {
                node = atom();
                int[] q = quantifier();
                if (q != null) {
                    node = quantify(node, node, q);
                    nodeTail = lastTail;
                } else {
                    nodeTail = node;
                }
            }
            if (head == null) {
                head = node;
            } else {
                tail.next = node;
            }
            tail = nodeTail;
        }
        if (head == null) {
            lastTail = null;
            return end;
        }
        tail.next = end;
        lastTail = tail;
        return head;
    }

    /** One atom: a run of literal characters (not the last one when a quantifier follows it), or one node. */
    private Node atom() {
        int ch = peek();
        switch (ch) {
            case '[':
                next();
                return charClass();
            case '^':
                next();
                return new Anchor(has(MULTILINE) ? (has(UNIX_LINES) ? Anchor.UNIX_CARET : Anchor.CARET) : Anchor.BEGIN);
            case '$':
                next();
                return new Anchor(has(UNIX_LINES) ? (has(MULTILINE) ? Anchor.UNIX_DOLLAR_M : Anchor.UNIX_DOLLAR)
                                                  : (has(MULTILINE) ? Anchor.DOLLAR_M : Anchor.DOLLAR));
            case '.':
                next();
                return new Prop(has(DOTALL) ? CharClasses.ALL : has(UNIX_LINES) ? CharClasses.UNIX_DOT : CharClasses.DOT, 0, 0);
            default:
                break;
        }
        int[] buf = new int[8];
        int count = 0;
        int prev = -1;
        for (;;) {
            if (ch == '*' || ch == '+' || ch == '?' || ch == '{') {
                if (count > 1) {
                    cursor = prev;         // the last character belongs to the quantifier
                    count--;
                }
                break;
            }
            if (ch == '$' || ch == '.' || ch == '^' || ch == '(' || ch == '[' || ch == '|' || ch == ')') {
                break;
            }
            if (ch == 0 && cursor >= patternLength) {
                break;
            }
            int c;
            if (ch == '\\') {
                int e = temp[cursor + 1];
                if (e == 'p' || e == 'P') {
                    if (count > 0) {
                        break;
                    }
                    cursor++;
                    return property(e == 'P');
                }
                prev = cursor;
                c = escape(false, count == 0);
                if (c < 0) {
                    if (count == 0) {
                        return escapeNode;
                    }
                    cursor = prev;
                    break;
                }
            } else {
                prev = cursor;
                c = ch;
                cursor++;
            }
            if (count == buf.length) {
                int[] nb = new int[count * 2];
                System.arraycopy(buf, 0, nb, 0, count);
                buf = nb;
            }
            buf[count++] = c;
            ch = peek();
        }
        if (count == 1) {
            return single(buf[0]);
        }
        return newSlice(buf, 0, count);
    }

    private Node newSlice(int[] buf, int from, int count) {
        StringBuilder sb = new StringBuilder(count);
        for (int i = from; i < from + count; i++) {
            sb.appendCodePoint(buf[i]);
        }
        int mode = !has(CASE_INSENSITIVE) ? Slice.EXACT : has(UNICODE_CASE) ? Slice.UNICODE : Slice.ASCII;
        return new Slice(sb.toString().toCharArray(), mode);
    }

    // Set by escape() when an escape stands for a node rather than a character.
    private transient Node escapeNode;

    /**
     * The escape at the cursor (a backslash): its character, or -1 with escapeNode set to the node
     * it stands for (classes, boundaries, back references). In a class, boundaries and references
     * are errors.
     */
    private int escape(boolean inClass, boolean create) {
        int ch = escapeValue(inClass, create);
        if (isSupplementary(ch)) {
            escapedSupplementary = true;
        }
        return ch;
    }

    /** A code point outside the basic plane or a surrogate (alone, it is a code point of its own). */
    private static boolean isSupplementary(int ch) {
        return ch >= Character.MIN_SUPPLEMENTARY_CODE_POINT
                || (ch >= Character.MIN_SURROGATE && ch <= Character.MAX_SURROGATE);
    }

    private int escapeValue(boolean inClass, boolean create) {
        int ch = nextEscaped();
        cursor++;
        escapeNode = null;
        switch (ch) {
            case '0':
                return octal();
            case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
                if (inClass) {
                    break;
                }
                if (create) {
                    escapeNode = backReference(ch - '0');
                }
                return -1;
            case 'A':
                if (inClass) {
                    break;
                }
                escapeNode = new Anchor(Anchor.BEGIN_INPUT);
                return -1;
            case 'B':
                if (inClass) {
                    break;
                }
                escapeNode = new Anchor(has(UNICODE_CHARACTER_CLASS) ? Anchor.NOT_BOUND_U : Anchor.NOT_BOUND);
                return -1;
            case 'D':
                escapeNode = new Not(predefined(CharClasses.DIGIT, CharClasses.J_DIGIT));
                return -1;
            case 'G':
                if (inClass) {
                    break;
                }
                escapeNode = new Anchor(Anchor.LAST_MATCH);
                return -1;
            case 'H':
                escapeNode = new Not(new Prop(CharClasses.HSPACE, 0, 0));
                return -1;
            case 'R':
                if (inClass) {
                    break;
                }
                escapeNode = new LineEnding();
                return -1;
            case 'S':
                escapeNode = new Not(predefined(CharClasses.SPACE, CharClasses.U_WHITE_SPACE));
                return -1;
            case 'V':
                escapeNode = new Not(new Prop(CharClasses.VSPACE, 0, 0));
                return -1;
            case 'W':
                escapeNode = new Not(predefined(CharClasses.WORD, CharClasses.U_WORD));
                return -1;
            case 'Z':
                if (inClass) {
                    break;
                }
                escapeNode = new Anchor(has(UNIX_LINES) ? Anchor.UNIX_DOLLAR : Anchor.DOLLAR);
                return -1;
            case 'a':
                return 7;
            case 'b':
                if (inClass) {
                    break;
                }
                escapeNode = new Anchor(has(UNICODE_CHARACTER_CLASS) ? Anchor.BOUND_U : Anchor.BOUND);
                return -1;
            case 'c':
                return control();
            case 'd':
                escapeNode = predefined(CharClasses.DIGIT, CharClasses.J_DIGIT);
                return -1;
            case 'e':
                return 0x1B;
            case 'f':
                return '\f';
            case 'h':
                escapeNode = new Prop(CharClasses.HSPACE, 0, 0);
                return -1;
            case 'k':
                if (inClass) {
                    break;
                }
                if (read() != '<') {
                    throw error("\\k is not followed by '<' for named capturing group");
                }
                String name = groupName(read());
                Integer group = namedGroups.get(name);
                if (group == null) {
                    throw error("named capturing group <" + name + "> does not exist");
                }
                if (create) {
                    escapeNode = new BackRef(group, backRefMode());
                }
                return -1;
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 's':
                escapeNode = predefined(CharClasses.SPACE, CharClasses.U_WHITE_SPACE);
                return -1;
            case 't':
                return '\t';
            case 'u':
                return unicodeEscape();
            case 'v':
                escapeNode = new Prop(CharClasses.VSPACE, 0, 0);
                return -1;
            case 'w':
                escapeNode = predefined(CharClasses.WORD, CharClasses.U_WORD);
                return -1;
            case 'x':
                return hexEscape();
            case 'z':
                if (inClass) {
                    break;
                }
                escapeNode = new Anchor(Anchor.END_INPUT);
                return -1;
            default:
                if (ch == 0 && cursor > patternLength) {
                    cursor = patternLength + 1;
                    throw error("Unexpected internal error");
                }
                if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) {
                    break;
                }
                return ch;
        }
        throw error("Illegal/unsupported escape sequence");
    }

    private Prop predefined(int asciiKind, int unicodeKind) {
        return new Prop(has(UNICODE_CHARACTER_CLASS) ? unicodeKind : asciiKind, 0, 0);
    }

    private int backRefMode() {
        return !has(CASE_INSENSITIVE) ? Slice.EXACT : has(UNICODE_CASE) ? Slice.UNICODE : Slice.ASCII;
    }

    /** \n...: the longest reference to a group defined so far (at least the first digit). */
    private Node backReference(int group) {
        for (;;) {
            int ch = peek();
            if (ch < '0' || ch > '9') {
                break;
            }
            int longer = group * 10 + (ch - '0');
            if (longer >= capturingGroupCount) {
                break;
            }
            group = longer;
            read();
        }
        return new BackRef(group, backRefMode());
    }

    private int octal() {
        int n = temp[cursor] - '0';
        if (n >= 0 && n <= 7) {
            cursor++;
            int m = temp[cursor] - '0';
            if (m >= 0 && m <= 7) {
                cursor++;
                int o = temp[cursor] - '0';
                if (o >= 0 && o <= 7 && n <= 3) {
                    cursor++;
                    return n * 64 + m * 8 + o;
                }
                return n * 8 + m;
            }
            return n;
        }
        throw error("Illegal octal escape sequence");
    }

    private int control() {
        if (cursor < patternLength) {
            return temp[cursor++] ^ 64;
        }
        throw error("Illegal control escape sequence");
    }

    private static int hexValue(int ch) {
        if (ch >= '0' && ch <= '9') {
            return ch - '0';
        }
        if (ch >= 'a' && ch <= 'f') {
            return ch - 'a' + 10;
        }
        if (ch >= 'A' && ch <= 'F') {
            return ch - 'A' + 10;
        }
        return -1;
    }

    private int hexEscape() {
        int n = hexValue(temp[cursor]);
        if (n >= 0) {
            int m = hexValue(temp[cursor + 1]);
            if (m >= 0) {
                cursor += 2;
                return n * 16 + m;
            }
        } else if (temp[cursor] == '{') {
            cursor++;
            int value = 0;
            int digits = 0;
            int d;
            while ((d = hexValue(temp[cursor])) >= 0) {
                cursor++;
                value = Math.min(value * 16 + d, Character.MAX_CODE_POINT + 1);
                digits++;
            }
            if (digits == 0 || temp[cursor] != '}') {
                cursor++;
                throw error("Unclosed hexadecimal escape sequence");
            }
            if (value > Character.MAX_CODE_POINT) {
                throw error("Hexadecimal codepoint is too big");
            }
            cursor++;
            return value;
        }
        cursor++;
        throw error("Illegal hexadecimal escape sequence");
    }

    private int unicodeEscape() {
        int value = 0;
        for (int i = 0; i < 4; i++) {
            int d = hexValue(temp[cursor]);
            if (d < 0) {
                cursor++;
                throw error("Illegal Unicode escape sequence");
            }
            cursor++;
            value = value * 16 + d;
        }
        // An escaped surrogate pair stands for one code point.
        if (Character.isHighSurrogate((char) value) && temp[cursor] == '\\' && temp[cursor + 1] == 'u') {
            int save = cursor;
            cursor += 2;
            int low = 0;
            for (int i = 0; i < 4; i++) {
                int d = hexValue(temp[cursor]);
                if (d < 0) {
                    low = -1;
                    break;
                }
                cursor++;
                low = low * 16 + d;
            }
            if (low >= 0 && Character.isLowSurrogate((char) low)) {
                return Character.toCodePoint((char) value, (char) low);
            }
            cursor = save;
        }
        return value;
    }

    /** \p{name}, \pL, \P{...}: cursor at the 'p'. */
    private CharProperty property(boolean complement) {
        int ch = temp[++cursor];
        String name;
        if (ch != '{') {
            cursor++;
            name = new String(Character.toChars(ch));
        } else {
            int start = ++cursor;
            while (cursor < patternLength && temp[cursor] != '}') {
                cursor++;
            }
            if (cursor >= patternLength) {
                cursor = patternLength + 1;
                throw error("Unclosed character family");
            }
            StringBuilder sb = new StringBuilder();
            for (int i = start; i < cursor; i++) {
                sb.appendCodePoint(temp[i]);
            }
            name = sb.toString();
            cursor++;
        }
        CharProperty p = propertyFor(name);
        if (has(CASE_INSENSITIVE) && p instanceof Prop) {
            int kind = ((Prop) p).kind;
            if (kind == CharClasses.LOWER || kind == CharClasses.UPPER) {
                p = new Prop(CharClasses.ALPHA, 0, 0);
            } else if (kind == CharClasses.J_LOWER || kind == CharClasses.J_UPPER || kind == CharClasses.J_TITLE
                    || (kind == CharClasses.CATEGORY && CharClasses.isCaseCategory(((Prop) p).a))) {
                p = new Prop(CharClasses.CATEGORY, CharClasses.categoryMask("LC"), 0);
            }
        }
        return complement ? new Not(p) : p;
    }

    private CharProperty propertyFor(String name) {
        int[] k;
        int eq = name.indexOf('=');
        if (eq >= 0) {
            String key = name.substring(0, eq);
            String value = name.substring(eq + 1);
            String lk = key.toLowerCase();
            if (lk.equals("sc") || lk.equals("script")) {
                k = CharClasses.forScript(value);
            } else if (lk.equals("blk") || lk.equals("block")) {
                k = CharClasses.forBlock(value);
            } else if (lk.equals("gc") || lk.equals("general_category")) {
                k = CharClasses.forName(value);
            } else {
                k = null;
            }
            if (k == null) {
                throw error("Unknown Unicode property {name=<" + key + ">, value=<" + value + ">}");
            }
        } else if (name.startsWith("In")) {
            k = CharClasses.forBlock(name.substring(2));
            if (k == null) {
                throw error("Unknown character block name {" + name.substring(2) + "}");
            }
        } else if (name.startsWith("Is")) {
            String rest = name.substring(2);
            k = CharClasses.forProperty(rest);
            if (k == null) {
                k = CharClasses.forName(rest);
            }
            if (k == null) {
                k = CharClasses.forScript(rest);
            }
            if (k == null) {
                throw error("Unknown character script name {" + rest + "}");
            }
        } else {
            k = null;
            if (has(UNICODE_CHARACTER_CLASS)) {
                k = CharClasses.forPosixUnicode(name);
            }
            if (k == null) {
                k = CharClasses.forName(name);
            }
            if (k == null) {
                throw error("Unknown character property name {" + name + "}");
            }
        }
        return new Prop(k[0], k[1], k[2]);
    }

    private CharProperty single(int ch) {
        if (has(CASE_INSENSITIVE)) {
            if (has(UNICODE_CASE)) {
                if (Character.toUpperCase(ch) != ch || Character.toLowerCase(ch) != ch) {
                    return new SingleCase(ch, true);
                }
            } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) {
                return new SingleCase(ch, false);
            }
        }
        return new Prop(CharClasses.RANGE, ch, ch);
    }

    /**
     * A class [...]; the cursor is after its '['. A '^' at the start excludes the members that
     * follow it directly; nested classes and the right side of '&&' are taken as they are.
     */
    private CharProperty charClass() {
        boolean negate = false;
        int ch = peek();
        if (ch == '^' && temp[cursor - 1] == '[') {
            negate = true;
            next();
        }
        return classBody(true, !negate);
    }

    /**
     * Members up to ']' (consumed when closing is true) or, for the right side of an intersection,
     * up to ']' or "&&" (left in place); unions of members, '&&' intersections, nested classes.
     * Without include, each direct member is taken out of the class instead of added.
     */
    private CharProperty classBody(boolean closing, boolean include) {
        CharProperty result = null;
        boolean first = true;
        for (;;) {
            int ch = peek();
            if (ch == '[') {
                next();
                CharProperty nested = charClass();
                result = result == null ? nested : new Union(result, nested);
                first = false;
                continue;
            }
            if (ch == '&' && temp[cursor + 1] == '&') {
                if (!closing) {
                    return result;
                }
                cursor += 2;
                CharProperty right = null;
                for (;;) {
                    ch = peek();
                    if (ch == ']' || (ch == '&' && temp[cursor + 1] == '&')) {
                        break;
                    }
                    if (ch == 0 && cursor >= patternLength) {
                        throw error("Unclosed character class");
                    }
                    CharProperty part = classBody(false, true);
                    right = right == null ? part : new Union(right, part);
                }
                if (result == null && right == null) {
                    throw error("Bad class syntax");
                }
                if (right != null) {
                    result = result == null ? right : new Intersect(result, right);
                }
                first = false;
                continue;
            }
            if (ch == 0 && cursor >= patternLength) {
                throw error("Unclosed character class");
            }
            if (ch == ']' && (!first || result != null)) {
                if (closing) {
                    next();
                }
                return result == null ? new Not(new Prop(CharClasses.ALL, 0, 0)) : result;
            }
            CharProperty member = classMember();
            if (include) {
                result = result == null ? member : new Union(result, member);
            } else {
                result = result == null ? new Not(member) : new Intersect(result, new Not(member));
            }
            first = false;
        }
    }

    /** One member of a class: a character, a range, an escape class or \p{...}. */
    private CharProperty classMember() {
        int ch = peek();
        int c;
        if (ch == '\\') {
            int e = temp[cursor + 1];
            if (e == 'p' || e == 'P') {
                cursor++;
                return property(e == 'P');
            }
            c = escape(true, true);
            if (c < 0) {
                return (CharProperty) escapeNode;
            }
        } else {
            c = ch;
            cursor++;
        }
        if (peek() == '-') {
            int after = temp[cursor + 1];
            if (after != '[' && after != ']') {        // a '-' at the pattern's end makes a range up to 0
                next();
                int hi;
                if (peek() == '\\') {
                    hi = escape(true, false);
                    if (hi < 0) {
                        throw error("Illegal character range");
                    }
                } else {
                    hi = read();
                }
                if (hi < c) {
                    throw error("Illegal character range");
                }
                if (has(CASE_INSENSITIVE)) {
                    return new RangeCase(c, hi, has(UNICODE_CASE));
                }
                return new Prop(CharClasses.RANGE, c, hi);
            }
        }
        return single(c);
    }

    /** {min, max, type} of the quantifier at the cursor, or null. */
    private int[] quantifier() {
        int ch = peek();
        int min;
        int max;
        if (ch == '?') {
            min = 0;
            max = 1;
        } else if (ch == '*') {
            min = 0;
            max = UNBOUNDED;
        } else if (ch == '+') {
            min = 1;
            max = UNBOUNDED;
        } else if (ch == '{') {
            ch = temp[cursor + 1];
            if (ch < '0' || ch > '9') {
                cursor += 2;
                throw error("Illegal repetition");
            }
            cursor++;
            min = 0;
            while ((ch = read()) >= '0' && ch <= '9') {
                min = min * 10 + (ch - '0');
                if (min < 0) {
                    throw error("Illegal repetition range");
                }
            }
            max = min;
            if (ch == ',') {
                ch = read();
                max = UNBOUNDED;
                if (ch != '}') {
                    max = 0;
                    while (ch >= '0' && ch <= '9') {
                        max = max * 10 + (ch - '0');
                        if (max < 0) {
                            throw error("Illegal repetition range");
                        }
                        ch = read();
                    }
                }
            }
            if (ch != '}') {
                throw error("Unclosed counted closure");
            }
            if (max < min) {
                throw error("Illegal repetition range");
            }
            cursor--;
        } else {
            return null;
        }
        ch = next();
        int type = GREEDY;
        if (ch == '?') {
            next();
            type = LAZY;
        } else if (ch == '+') {
            next();
            type = POSSESSIVE;
        }
        return new int[] {min, max, type};
    }

    /** The repetition of the chain head..tail; lastTail is the node to link on from. */
    private Node quantify(Node head, Node tail, int[] q) {
        if (head == tail && head instanceof CharProperty) {
            Node n = new CharLoop((CharProperty) head, q[0], q[1], q[2]);
            lastTail = n;
            return n;
        }
        Loop loop = new Loop(head, q[0], q[1], q[2] == LAZY, localCount, localCount + 1);
        localCount += 2;
        tail.next = loop;
        Node start = new LoopStart(loop);
        if (q[2] == POSSESSIVE) {
            Node end = new AtomEnd();
            loop.next = end;
            Node n = new Atomic(start);
            lastTail = n;
            return n;
        }
        lastTail = loop;
        return start;
    }

    /** A group at '(' with its quantifier; null for flags alone "(?i)". Sets lastTail. */
    private Node group() {
        int saveFlags = curFlags;
        Node head;
        Node tail;
        int ch = next();
        if (ch == '?') {
            ch = temp[++cursor];
            cursor++;
            switch (ch) {
                case ':': {
                    tail = new Node();
                    head = expr(tail);
                    break;
                }
                case '=':
                case '!': {
                    Node end = new AtomEnd();
                    Node cond = expr(end);
                    head = tail = new Look(cond, ch == '=');
                    break;
                }
                case '>': {
                    Node end = new AtomEnd();
                    head = tail = new Atomic(expr(end));
                    break;
                }
                case '<': {
                    ch = read();
                    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) {
                        String name = groupName(ch);
                        if (namedGroups.containsKey(name)) {
                            throw error("Named capturing group <" + name + "> is already defined");
                        }
                        namedGroups.put(name, capturingGroupCount);
                        head = captureGroup();
                        tail = lastTail;
                        break;
                    }
                    if (ch != '=' && ch != '!') {
                        throw error("Unknown look-behind group");
                    }
                    Node end = new BehindEnd();
                    Node cond = expr(end);
                    Info info = new Info();
                    studyChain(cond, end, info);
                    if (!info.maxValid) {
                        throw error("Look-behind group does not have an obvious maximum length");
                    }
                    head = tail = new Behind(cond, info.min, info.max, ch == '=');
                    break;
                }
                case '$':
                case '@':
                    throw error("Unknown group type");
                default: {
                    cursor--;
                    inlineFlags();
                    ch = read();
                    if (ch == ')') {
                        return null;       // the flags hold to the end of the enclosing group
                    }
                    if (ch != ':') {
                        throw error("Unknown inline modifier");
                    }
                    tail = new Node();
                    head = expr(tail);
                    break;
                }
            }
        } else {
            head = captureGroup();
            tail = lastTail;
        }
        accept(')', "Unclosed group");
        curFlags = saveFlags;
        int[] q = quantifier();
        if (q == null) {
            lastTail = tail;
            return head;
        }
        return quantify(head, tail, q);
    }

    /** A capturing group's head and tail around its expression; the cursor is after its '(' or name. */
    private Node captureGroup() {
        int group = capturingGroupCount++;
        GroupTail tail = new GroupTail(localCount, group);
        GroupHead head = new GroupHead(localCount);
        localCount++;
        head.next = expr(tail);
        lastTail = tail;
        return head;
    }

    private String groupName(int ch) {
        StringBuilder sb = new StringBuilder();
        while ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) {
            sb.append((char) ch);
            ch = read();
        }
        if (sb.length() == 0) {
            throw error("named capturing group has 0 length name");
        }
        if (ch != '>') {
            throw error("named capturing group is missing trailing '>'");
        }
        return sb.toString();
    }

    private static int flagOf(int ch) {
        switch (ch) {
            case 'i':
                return CASE_INSENSITIVE;
            case 'm':
                return MULTILINE;
            case 's':
                return DOTALL;
            case 'd':
                return UNIX_LINES;
            case 'u':
                return UNICODE_CASE;
            case 'c':
                return CANON_EQ;
            case 'x':
                return COMMENTS;
            case 'U':
                return UNICODE_CHARACTER_CLASS | UNICODE_CASE;
            default:
                return 0;
        }
    }

    private void inlineFlags() {
        boolean clear = false;
        for (;;) {
            int ch = peek();
            if (ch == '-' && !clear) {
                clear = true;
                next();
                continue;
            }
            int f = flagOf(ch);
            if (f == 0) {
                return;
            }
            if (clear) {
                curFlags &= ~f;
            } else {
                curFlags |= f;
            }
            next();
        }
    }

    // =============================================================================================
    // Lengths (for look-behind and the shortest match)

    static final class Info {
        int min;
        int max;
        boolean maxValid = true;

        void add(int lo, int hi) {
            min = saturate((long) min + lo);
            max = saturate((long) max + hi);
        }
    }

    static int saturate(long v) {
        return v > UNBOUNDED ? UNBOUNDED : (int) v;
    }

    /** Adds the lengths of the chain from n up to (not including) stop. */
    static void studyChain(Node n, Node stop, Info info) {
        while (n != null && n != stop) {
            n = n.study(info);
        }
    }

    // =============================================================================================
    // Nodes

    /** A node of width zero that passes on; also the base of all nodes. */
    static class Node {
        Node next;

        boolean match(Matcher m, int i, CharSequence seq) {
            return next.match(m, i, seq);
        }

        /** Adds this node's lengths and returns the node after it, or null at the end of a chain. */
        Node study(Info info) {
            return next;
        }
    }

    /** Accepts the match: in matches() only at the end of the region. */
    static final class LastNode extends Node {
        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            if (m.acceptMode == Matcher.ENDANCHOR && i != m.to) {
                return false;
            }
            m.last = i;
            m.groups[0] = m.first;
            m.groups[1] = i;
            return true;
        }

        @Override
        Node study(Info info) {
            return null;
        }
    }

    /**
     * Tries the pattern at every position of the region from the given one on (find): at every char
     * index, or, for a pattern that holds a code point outside the basic plane, at every code point
     * (the positions inside a surrogate pair after the first one tried are passed over).
     */
    static final class Start extends Node {
        private final int minLength;
        private final boolean byCodePoint;

        Start(Node next, int minLength, boolean byCodePoint) {
            this.next = next;
            this.minLength = minLength;
            this.byCodePoint = byCodePoint;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            int guard = m.to - minLength;
            int start = i;
            for (; i <= guard; i++) {
                if (byCodePoint && i > start && i < m.to && Character.isLowSurrogate(seq.charAt(i))
                        && Character.isHighSurrogate(seq.charAt(i - 1))) {
                    continue;
                }
                m.first = i;
                if (next.match(m, i, seq)) {
                    m.first = i;
                    m.groups[0] = i;
                    m.groups[1] = m.last;
                    return true;
                }
            }
            m.hitEnd = true;
            return false;
        }
    }

    /** One code point of a class. */
    abstract static class CharProperty extends Node {
        abstract boolean is(int ch);

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            if (i < m.to) {
                int ch = codePointAt(seq, i, m.to);
                return is(ch) && next.match(m, i + Character.charCount(ch), seq);
            }
            m.hitEnd = true;
            return false;
        }

        @Override
        Node study(Info info) {
            info.add(1, 2);
            return next;
        }
    }

    static int codePointAt(CharSequence seq, int i, int limit) {
        char c = seq.charAt(i);
        if (Character.isHighSurrogate(c) && i + 1 < limit) {
            char d = seq.charAt(i + 1);
            if (Character.isLowSurrogate(d)) {
                return Character.toCodePoint(c, d);
            }
        }
        return c;
    }

    static final class Prop extends CharProperty {
        final int kind;
        private final int a;
        private final int b;

        Prop(int kind, int a, int b) {
            this.kind = kind;
            this.a = a;
            this.b = b;
        }

        @Override
        boolean is(int ch) {
            return CharClasses.test(kind, a, b, ch);
        }
    }

    /** A character matched without regard to case (ASCII letters, or every letter). */
    static final class SingleCase extends CharProperty {
        private final int lower;
        private final int upper;
        private final boolean unicode;

        SingleCase(int ch, boolean unicode) {
            this.unicode = unicode;
            this.lower = unicode ? Character.toLowerCase(Character.toUpperCase(ch)) : asciiLower(ch);
            this.upper = unicode ? Character.toUpperCase(ch) : asciiUpper(ch);
        }

        @Override
        boolean is(int ch) {
            if (unicode) {
                int u = Character.toUpperCase(ch);
                return u == upper || Character.toLowerCase(u) == lower;
            }
            return ch == lower || ch == upper;
        }
    }

    static int asciiLower(int ch) {
        return ch >= 'A' && ch <= 'Z' ? ch + 32 : ch;
    }

    static int asciiUpper(int ch) {
        return ch >= 'a' && ch <= 'z' ? ch - 32 : ch;
    }

    static final class RangeCase extends CharProperty {
        private final int lo;
        private final int hi;
        private final boolean unicode;

        RangeCase(int lo, int hi, boolean unicode) {
            this.lo = lo;
            this.hi = hi;
            this.unicode = unicode;
        }

        private boolean in(int ch) {
            return ch >= lo && ch <= hi;
        }

        @Override
        boolean is(int ch) {
            if (in(ch)) {
                return true;
            }
            if (unicode) {
                int u = Character.toUpperCase(ch);
                return in(u) || in(Character.toLowerCase(u));
            }
            return in(asciiLower(ch)) || in(asciiUpper(ch));
        }
    }

    static final class Union extends CharProperty {
        private final CharProperty a;
        private final CharProperty b;

        Union(CharProperty a, CharProperty b) {
            this.a = a;
            this.b = b;
        }

        @Override
        boolean is(int ch) {
            return a.is(ch) || b.is(ch);
        }
    }

    static final class Intersect extends CharProperty {
        private final CharProperty a;
        private final CharProperty b;

        Intersect(CharProperty a, CharProperty b) {
            this.a = a;
            this.b = b;
        }

        @Override
        boolean is(int ch) {
            return a.is(ch) && b.is(ch);
        }
    }

    static final class Not extends CharProperty {
        private final CharProperty a;

        Not(CharProperty a) {
            this.a = a;
        }

        @Override
        boolean is(int ch) {
            return !a.is(ch);
        }
    }

    /** A repetition of one class, run as a loop over the input. */
    static final class CharLoop extends Node {
        private final CharProperty p;
        private final int min;
        private final int max;
        private final int type;

        CharLoop(CharProperty p, int min, int max, int type) {
            this.p = p;
            this.min = min;
            this.max = max;
            this.type = type;
        }

        /** The position after one more code point of the class at i, or -1. */
        private int step(Matcher m, int i, CharSequence seq) {
            if (i >= m.to) {
                m.hitEnd = true;
                return -1;
            }
            int ch = codePointAt(seq, i, m.to);
            return p.is(ch) ? i + Character.charCount(ch) : -1;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            int j = 0;
            for (; j < min; j++) {
                i = step(m, i, seq);
                if (i < 0) {
                    return false;
                }
            }
            if (type == LAZY) {
                for (;;) {
                    if (next.match(m, i, seq)) {
                        return true;
                    }
                    if (j >= max) {
                        return false;
                    }
                    i = step(m, i, seq);
                    if (i < 0) {
                        return false;
                    }
                    j++;
                }
            }
            int start = i;
            for (; j < max; j++) {
                int n = step(m, i, seq);
                if (n < 0) {
                    break;
                }
                i = n;
            }
            if (type == POSSESSIVE) {
                return next.match(m, i, seq);
            }
            for (;;) {
                if (next.match(m, i, seq)) {
                    return true;
                }
                if (i == start) {
                    return false;
                }
                i--;
                if (i > start && Character.isLowSurrogate(seq.charAt(i)) && Character.isHighSurrogate(seq.charAt(i - 1))) {
                    i--;
                }
            }
        }

        @Override
        Node study(Info info) {
            if (max == UNBOUNDED) {
                info.maxValid = false;
            }
            info.add(min, saturate((long) max * 2));
            return next;
        }
    }

    /** A literal run of characters, exactly or without regard to case. */
    static final class Slice extends Node {
        static final int EXACT = 0;
        static final int ASCII = 1;
        static final int UNICODE = 2;

        private final char[] chars;
        private final int mode;

        Slice(char[] chars, int mode) {
            this.mode = mode;
            if (mode == EXACT) {
                this.chars = chars;
            } else {
                char[] folded = new char[chars.length];
                for (int k = 0; k < chars.length; k++) {
                    folded[k] = fold(chars[k], mode);
                }
                this.chars = folded;
            }
        }

        static char fold(char c, int mode) {
            if (mode == ASCII) {
                return (char) asciiLower(c);
            }
            return Character.toLowerCase(Character.toUpperCase(c));
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            return matchText(m, i, seq, chars, 0, chars.length, mode) && next.match(m, i + chars.length, seq);
        }

        @Override
        Node study(Info info) {
            info.add(chars.length, chars.length);
            return next;
        }
    }

    /** Whether text[from, from+len) is at i of seq (text already folded when mode is not EXACT). */
    static boolean matchText(Matcher m, int i, CharSequence seq, char[] text, int from, int len, int mode) {
        for (int k = 0; k < len; k++) {
            if (i + k >= m.to) {
                m.hitEnd = true;
                return false;
            }
            char c = seq.charAt(i + k);
            if (mode != Slice.EXACT) {
                c = Slice.fold(c, mode);
            }
            if (c != text[from + k]) {
                return false;
            }
        }
        return true;
    }

    /** A back reference to a group's last match. */
    static final class BackRef extends Node {
        private final int group;
        private final int mode;

        BackRef(int group, int mode) {
            this.group = group;
            this.mode = mode;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            if (2 * group + 1 >= m.groups.length) {
                return false;
            }
            int s = m.groups[2 * group];
            int e = m.groups[2 * group + 1];
            if (s < 0) {
                return false;
            }
            int len = e - s;
            if (i + len > m.to) {
                m.hitEnd = true;
                return false;
            }
            for (int k = 0; k < len; k++) {
                char a = seq.charAt(i + k);
                char b = seq.charAt(s + k);
                if (a != b && (mode == Slice.EXACT || Slice.fold(a, mode) != Slice.fold(b, mode))) {
                    return false;
                }
            }
            return next.match(m, i + len, seq);
        }

        @Override
        Node study(Info info) {
            info.maxValid = false;
            return next;
        }
    }

    /** Anchors and boundaries. */
    static final class Anchor extends Node {
        static final int BEGIN = 0;          // ^ (single line)
        static final int BEGIN_INPUT = 1;    // \A
        static final int CARET = 2;          // ^ (MULTILINE)
        static final int UNIX_CARET = 3;
        static final int DOLLAR = 4;         // $ and \Z
        static final int DOLLAR_M = 5;
        static final int UNIX_DOLLAR = 6;
        static final int UNIX_DOLLAR_M = 7;
        static final int END_INPUT = 8;      // \z
        static final int LAST_MATCH = 9;     // \G
        static final int BOUND = 10;         // \b
        static final int NOT_BOUND = 11;     // \B
        static final int BOUND_U = 12;
        static final int NOT_BOUND_U = 13;

        private final int kind;

        Anchor(int kind) {
            this.kind = kind;
        }

        boolean anchorsBeginning() {
            return kind == BEGIN || kind == BEGIN_INPUT;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            return test(m, i, seq) && next.match(m, i, seq);
        }

        private boolean test(Matcher m, int i, CharSequence seq) {
            int startIndex = m.anchoringBounds ? m.from : 0;
            int endIndex = m.anchoringBounds ? m.to : m.getTextLength();
            switch (kind) {
                case BEGIN:
                case BEGIN_INPUT:
                    return i == startIndex;
                case CARET:
                case UNIX_CARET: {
                    if (i == endIndex) {
                        m.hitEnd = true;
                        return false;
                    }
                    if (i > startIndex) {
                        char ch = seq.charAt(i - 1);
                        if (kind == UNIX_CARET) {
                            return ch == '\n';
                        }
                        if (ch != '\n' && ch != '\r' && (ch | 1) != 0x2029 && ch != 0x85) {
                            return false;
                        }
                        return !(ch == '\r' && seq.charAt(i) == '\n');
                    }
                    return true;
                }
                case DOLLAR:
                case DOLLAR_M:
                case UNIX_DOLLAR:
                case UNIX_DOLLAR_M:
                    return dollar(m, i, seq, endIndex);
                case END_INPUT:
                    if (i == endIndex) {
                        m.hitEnd = true;
                        return true;
                    }
                    return false;
                case LAST_MATCH:
                    return i == m.oldLast;
                default:
                    return bound(m, i, seq);
            }
        }

        private boolean dollar(Matcher m, int i, CharSequence seq, int endIndex) {
            boolean multiline = kind == DOLLAR_M || kind == UNIX_DOLLAR_M;
            boolean unix = kind == UNIX_DOLLAR || kind == UNIX_DOLLAR_M;
            if (i < endIndex) {
                char ch = seq.charAt(i);
                if (unix) {
                    if (ch != '\n') {
                        return false;
                    }
                    if (multiline) {
                        return true;
                    }
                    if (i != endIndex - 1) {
                        return false;
                    }
                } else {
                    if (!multiline) {
                        // only before the final line terminator
                        if (i < endIndex - 2) {
                            return false;
                        }
                        if (i == endIndex - 2 && !(ch == '\r' && seq.charAt(i + 1) == '\n')) {
                            return false;
                        }
                    }
                    if (ch == '\n') {
                        if (i > 0 && seq.charAt(i - 1) == '\r') {
                            return false;
                        }
                    } else if (ch != '\r' && ch != 0x85 && (ch | 1) != 0x2029) {
                        return false;
                    }
                    if (multiline) {
                        return true;
                    }
                }
            }
            m.hitEnd = true;
            m.requireEnd = true;
            return true;
        }

        private boolean isWord(int ch) {
            if (kind == BOUND_U || kind == NOT_BOUND_U) {
                return CharClasses.test(CharClasses.U_WORD, 0, 0, ch);
            }
            return ch == '_' || Character.isLetterOrDigit(ch);
        }

        private boolean bound(Matcher m, int i, CharSequence seq) {
            int startIndex = m.transparentBounds ? 0 : m.from;
            int endIndex = m.transparentBounds ? m.getTextLength() : m.to;
            boolean left = false;
            boolean right = false;
            if (i > startIndex) {
                int ch = seq.charAt(i - 1);
                if (Character.isLowSurrogate((char) ch) && i - 2 >= startIndex
                        && Character.isHighSurrogate(seq.charAt(i - 2))) {
                    ch = Character.toCodePoint(seq.charAt(i - 2), (char) ch);
                }
                left = isWord(ch);
            }
            if (i < endIndex) {
                right = isWord(codePointAt(seq, i, endIndex));
            } else {
                m.hitEnd = true;
                m.requireEnd = true;
            }
            boolean atBound = left != right;
            return (kind == BOUND || kind == BOUND_U) == atBound;
        }
    }

    /** \R: a line break, \r\n taken whole. */
    static final class LineEnding extends Node {
        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            if (i >= m.to) {
                m.hitEnd = true;
                return false;
            }
            char ch = seq.charAt(i);
            if (ch == '\r') {
                i++;
                if (i < m.to && seq.charAt(i) == '\n') {
                    i++;
                }
                return next.match(m, i, seq);
            }
            if ((ch >= '\n' && ch <= '\f') || ch == 0x85 || (ch | 1) == 0x2029) {
                return next.match(m, i + 1, seq);
            }
            return false;
        }

        @Override
        Node study(Info info) {
            info.add(1, 2);
            return next;
        }
    }

    static final class GroupHead extends Node {
        private final int local;

        GroupHead(int local) {
            this.local = local;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            int save = m.locals[local];
            m.locals[local] = i;
            boolean r = next.match(m, i, seq);
            m.locals[local] = save;
            return r;
        }
    }

    static final class GroupTail extends Node {
        private final int local;
        private final int group;

        GroupTail(int local, int group) {
            this.local = local;
            this.group = group;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            int s = m.groups[2 * group];
            int e = m.groups[2 * group + 1];
            m.groups[2 * group] = m.locals[local];
            m.groups[2 * group + 1] = i;
            if (next.match(m, i, seq)) {
                return true;
            }
            m.groups[2 * group] = s;
            m.groups[2 * group + 1] = e;
            return false;
        }
    }

    /** Alternatives; each ends in conn, whose next is what follows the alternation. */
    static final class Branch extends Node {
        private final Node[] alternatives;
        private final Node conn;

        Branch(Node[] alternatives, Node conn) {
            this.alternatives = alternatives;
            this.conn = conn;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            for (Node a : alternatives) {
                if (a == null ? conn.next.match(m, i, seq) : a.match(m, i, seq)) {
                    return true;
                }
            }
            return false;
        }

        @Override
        Node study(Info info) {
            int min = UNBOUNDED;
            int max = 0;
            boolean valid = true;
            for (Node a : alternatives) {
                Info sub = new Info();
                studyChain(a, conn, sub);
                min = Math.min(min, sub.min);
                max = Math.max(max, sub.max);
                valid &= sub.maxValid;
            }
            info.add(min, max);
            info.maxValid &= valid;
            return conn.next;
        }
    }

    /** The entry of a repeated group or node: starts its loop. */
    static final class LoopStart extends Node {
        private final Loop loop;

        LoopStart(Loop loop) {
            this.loop = loop;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            return loop.start(m, i, seq);
        }

        @Override
        Node study(Info info) {
            Info sub = new Info();
            studyChain(loop.body, loop, sub);
            info.add(saturate((long) sub.min * loop.min),
                     loop.max == UNBOUNDED ? UNBOUNDED : saturate((long) sub.max * loop.max));
            if (loop.max == UNBOUNDED || !sub.maxValid) {
                info.maxValid = false;
            }
            return loop.next;
        }
    }

    /**
     * The end of one pass of a repeated body: counts the passes (in the matcher's locals) and
     * decides between another pass and what follows. A pass that consumed nothing ends the loop.
     */
    static final class Loop extends Node {
        final Node body;
        final int min;
        final int max;
        private final boolean lazy;
        private final int countLocal;
        private final int beginLocal;

        Loop(Node body, int min, int max, boolean lazy, int countLocal, int beginLocal) {
            this.body = body;
            this.min = min;
            this.max = max;
            this.lazy = lazy;
            this.countLocal = countLocal;
            this.beginLocal = beginLocal;
        }

        boolean start(Matcher m, int i, CharSequence seq) {
            int saveCount = m.locals[countLocal];
            int saveBegin = m.locals[beginLocal];
            m.locals[countLocal] = 0;
            m.locals[beginLocal] = -1;
            boolean r = proceed(m, i, seq, 0);
            m.locals[countLocal] = saveCount;
            m.locals[beginLocal] = saveBegin;
            return r;
        }

        private boolean pass(Matcher m, int i, CharSequence seq, int count) {
            int saveCount = m.locals[countLocal];
            int saveBegin = m.locals[beginLocal];
            m.locals[countLocal] = count + 1;
            m.locals[beginLocal] = i;
            boolean r = body.match(m, i, seq);
            m.locals[countLocal] = saveCount;
            m.locals[beginLocal] = saveBegin;
            return r;
        }

        private boolean proceed(Matcher m, int i, CharSequence seq, int count) {
            if (count < min) {
                return pass(m, i, seq, count);
            }
            if (lazy) {
                return next.match(m, i, seq) || (count < max && pass(m, i, seq, count));
            }
            return (count < max && pass(m, i, seq, count)) || next.match(m, i, seq);
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            int count = m.locals[countLocal];
            if (i == m.locals[beginLocal]) {
                // an empty pass: further passes would be empty too
                return next.match(m, i, seq);
            }
            return proceed(m, i, seq, count);
        }

        @Override
        Node study(Info info) {
            return null;
        }
    }

    /** The end of a look-ahead or atomic group's expression: notes where it ended. */
    static final class AtomEnd extends Node {
        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            m.innerEnd = i;
            return true;
        }

        @Override
        Node study(Info info) {
            return null;
        }
    }

    /** (?>X): X matched once, its choices dropped. */
    static final class Atomic extends Node {
        private final Node cond;

        Atomic(Node cond) {
            this.cond = cond;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            if (!cond.match(m, i, seq)) {
                return false;
            }
            return next.match(m, m.innerEnd, seq);
        }

        @Override
        Node study(Info info) {
            Info sub = new Info();
            studyChain(cond, null, sub);
            info.add(sub.min, sub.max);
            info.maxValid &= sub.maxValid;
            return next;
        }
    }

    /** (?=X) and (?!X). */
    static final class Look extends Node {
        private final Node cond;
        private final boolean positive;

        Look(Node cond, boolean positive) {
            this.cond = cond;
            this.positive = positive;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            int savedTo = m.to;
            if (m.transparentBounds) {
                m.to = m.getTextLength();
            }
            boolean found;
            try {
                if (!positive && i >= m.to) {
                    m.requireEnd = true;
                }
                found = cond.match(m, i, seq);
            } finally {
                m.to = savedTo;
            }
            return found == positive && next.match(m, i, seq);
        }
    }

    /** The end of a look-behind's expression: it must end where the look-behind stands. */
    static final class BehindEnd extends Node {
        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            return i == m.lookbehindTo;
        }

        @Override
        Node study(Info info) {
            return null;
        }
    }

    /** (?<=X) and (?<!X): X tried from each start that leaves it between its shortest and longest length. */
    static final class Behind extends Node {
        private final Node cond;
        private final int min;
        private final int max;
        private final boolean positive;

        Behind(Node cond, int min, int max, boolean positive) {
            this.cond = cond;
            this.min = min;
            this.max = max;
            this.positive = positive;
        }

        @Override
        boolean match(Matcher m, int i, CharSequence seq) {
            int savedFrom = m.from;
            int savedLookbehind = m.lookbehindTo;
            int lowest = m.transparentBounds ? 0 : m.from;
            int from = Math.max(i - max, lowest);
            boolean found = false;
            try {
                m.lookbehindTo = i;
                if (m.transparentBounds) {
                    m.from = 0;
                }
                for (int j = i - min; !found && j >= from; j--) {
                    found = cond.match(m, j, seq);
                }
            } finally {
                m.from = savedFrom;
                m.lookbehindTo = savedLookbehind;
            }
            return found == positive && next.match(m, i, seq);
        }
    }
}
