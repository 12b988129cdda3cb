package java.util.regex;

/**
 * Matches a pattern against a character sequence: whole (matches), at the start (lookingAt) or
 * anywhere (find), within a region, and builds replacements from the matches.
 */
public final class Matcher implements MatchResult {
    static final int ENDANCHOR = 1;
    static final int NOANCHOR = 0;

    private Pattern parentPattern;
    private CharSequence text;

    // State the pattern's nodes read and write.
    int[] groups;
    int[] locals;
    int from;
    int to;
    int first = -1;
    int last;
    int oldLast = -1;
    int acceptMode;
    int lookbehindTo;
    int innerEnd;
    boolean hitEnd;
    boolean requireEnd;
    boolean transparentBounds;
    boolean anchoringBounds = true;

    private int lastAppendPosition;

    Matcher(Pattern parent, CharSequence text) {
        this.parentPattern = parent;
        this.text = text;
        allocate();
        reset();
    }

    private void allocate() {
        groups = new int[Math.max(parentPattern.capturingGroupCount, 10) * 2];
        locals = new int[parentPattern.localCount];
    }

    int getTextLength() {
        return text.length();
    }

    public Pattern pattern() {
        return parentPattern;
    }

    public MatchResult toMatchResult() {
        return new Result(first, last, groupCount(), groups.clone(), first >= 0 ? text.toString() : null);
    }

    public Matcher usePattern(Pattern newPattern) {
        if (newPattern == null) {
            throw new IllegalArgumentException("Pattern cannot be null");
        }
        parentPattern = newPattern;
        allocate();
        for (int i = 0; i < groups.length; i++) {
            groups[i] = -1;
        }
        for (int i = 0; i < locals.length; i++) {
            locals[i] = -1;
        }
        return this;
    }

    public Matcher reset() {
        first = -1;
        last = 0;
        oldLast = -1;
        for (int i = 0; i < groups.length; i++) {
            groups[i] = -1;
        }
        for (int i = 0; i < locals.length; i++) {
            locals[i] = -1;
        }
        lastAppendPosition = 0;
        from = 0;
        to = getTextLength();
        return this;
    }

    public Matcher reset(CharSequence input) {
        text = input;
        return reset();
    }

    // ---- Results ----
    private void checkMatch(String message) {
        if (first < 0) {
            throw new IllegalStateException(message);
        }
    }

    private void checkGroup(int group) {
        if (group < 0 || group > groupCount()) {
            throw new IndexOutOfBoundsException("No group " + group);
        }
    }

    @Override
    public int start() {
        checkMatch("No match available");
        return first;
    }

    @Override
    public int start(int group) {
        checkMatch("No match available");
        checkGroup(group);
        return groups[group * 2];
    }

    public int start(String name) {
        return groups[namedGroup(name) * 2];
    }

    @Override
    public int end() {
        checkMatch("No match available");
        return last;
    }

    @Override
    public int end(int group) {
        checkMatch("No match available");
        checkGroup(group);
        return groups[group * 2 + 1];
    }

    public int end(String name) {
        return groups[namedGroup(name) * 2 + 1];
    }

    @Override
    public String group() {
        return group(0);
    }

    @Override
    public String group(int group) {
        checkMatch("No match found");
        checkGroup(group);
        int s = groups[group * 2];
        int e = groups[group * 2 + 1];
        if (s == -1 || e == -1) {
            return null;
        }
        return text.subSequence(s, e).toString();
    }

    public String group(String name) {
        int g = namedGroup(name);
        int s = groups[g * 2];
        int e = groups[g * 2 + 1];
        if (s == -1 || e == -1) {
            return null;
        }
        return text.subSequence(s, e).toString();
    }

    private int namedGroup(String name) {
        if (name == null) {
            throw new NullPointerException("Null group name");
        }
        checkMatch("No match found");
        Integer g = parentPattern.namedGroups.get(name);
        if (g == null) {
            throw new IllegalArgumentException("No group with name <" + name + ">");
        }
        return g;
    }

    @Override
    public int groupCount() {
        return parentPattern.capturingGroupCount - 1;
    }

    // ---- Matching ----
    public boolean matches() {
        return match(from, ENDANCHOR);
    }

    public boolean lookingAt() {
        return match(from, NOANCHOR);
    }

    public boolean find() {
        int next = last;
        if (next == first) {
            next++;                        // after an empty match, go on one further
        }
        if (next < from) {
            next = from;
        }
        if (next > to) {
            for (int i = 0; i < groups.length; i++) {
                groups[i] = -1;
            }
            return false;
        }
        return search(next);
    }

    public boolean find(int start) {
        if (start < 0 || start > getTextLength()) {
            throw new IndexOutOfBoundsException("Illegal start index");
        }
        reset();
        return search(start);
    }

    private void begin(int start) {
        hitEnd = false;
        requireEnd = false;
        first = start;
        oldLast = oldLast < 0 ? start : oldLast;
        for (int i = 0; i < groups.length; i++) {
            groups[i] = -1;
        }
        for (int i = 0; i < locals.length; i++) {
            locals[i] = -1;
        }
    }

    private boolean search(int start) {
        begin(start);
        acceptMode = NOANCHOR;
        boolean result = parentPattern.root.match(this, start, text);
        if (!result) {
            first = -1;
        }
        oldLast = last;
        return result;
    }

    private boolean match(int start, int anchor) {
        begin(start);
        acceptMode = anchor;
        boolean result = parentPattern.matchRoot.match(this, start, text);
        if (!result) {
            first = -1;
        }
        oldLast = last;
        return result;
    }

    // ---- Regions and bounds ----
    public Matcher region(int start, int end) {
        if (start < 0 || start > getTextLength()) {
            throw new IndexOutOfBoundsException("start");
        }
        if (end < 0 || end > getTextLength()) {
            throw new IndexOutOfBoundsException("end");
        }
        if (start > end) {
            throw new IndexOutOfBoundsException("start > end");
        }
        reset();
        from = start;
        to = end;
        return this;
    }

    public int regionStart() {
        return from;
    }

    public int regionEnd() {
        return to;
    }

    public boolean hasTransparentBounds() {
        return transparentBounds;
    }

    public Matcher useTransparentBounds(boolean b) {
        transparentBounds = b;
        return this;
    }

    public boolean hasAnchoringBounds() {
        return anchoringBounds;
    }

    public Matcher useAnchoringBounds(boolean b) {
        anchoringBounds = b;
        return this;
    }

    public boolean hitEnd() {
        return hitEnd;
    }

    public boolean requireEnd() {
        return requireEnd;
    }

    // ---- Replacement ----
    public static String quoteReplacement(String s) {
        if (s.indexOf('\\') < 0 && s.indexOf('$') < 0) {
            return s;
        }
        StringBuilder sb = new StringBuilder(s.length() + 8);
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c == '\\' || c == '$') {
                sb.append('\\');
            }
            sb.append(c);
        }
        return sb.toString();
    }

    /**
     * Appends the text from the last append position up to this match and the replacement, in
     * which $n and ${name} stand for groups and a backslash takes the next character literally.
     */
    public Matcher appendReplacement(StringBuffer sb, String replacement) {
        checkMatch("No match available");
        StringBuilder result = new StringBuilder();
        int cursor = 0;
        int n = replacement.length();
        while (cursor < n) {
            char c = replacement.charAt(cursor);
            if (c == '\\') {
                cursor++;
                if (cursor == n) {
                    throw new IllegalArgumentException("character to be escaped is missing");
                }
                result.append(replacement.charAt(cursor++));
            } else if (c == '$') {
                cursor++;
                if (cursor == n) {
                    throw new IllegalArgumentException("Illegal group reference: group index is missing");
                }
                int group;
                c = replacement.charAt(cursor);
                if (c == '{') {
                    cursor++;
                    int start = cursor;
                    while (cursor < n && isAsciiAlnum(replacement.charAt(cursor))) {
                        cursor++;
                    }
                    if (cursor == start) {
                        throw new IllegalArgumentException("named capturing group has 0 length name");
                    }
                    if (cursor == n || replacement.charAt(cursor) != '}') {
                        throw new IllegalArgumentException("named capturing group is missing trailing '}'");
                    }
                    String name = replacement.substring(start, cursor);
                    if (name.charAt(0) >= '0' && name.charAt(0) <= '9') {
                        throw new IllegalArgumentException("capturing group name {" + name + "} starts with digit character");
                    }
                    Integer g = parentPattern.namedGroups.get(name);
                    if (g == null) {
                        throw new IllegalArgumentException("No group with name {" + name + "}");
                    }
                    group = g;
                    cursor++;
                } else {
                    group = c - '0';
                    if (group < 0 || group > 9) {
                        throw new IllegalArgumentException("Illegal group reference");
                    }
                    cursor++;
                    while (cursor < n) {
                        int d = replacement.charAt(cursor) - '0';
                        if (d < 0 || d > 9) {
                            break;
                        }
                        int longer = group * 10 + d;
                        if (longer > groupCount()) {
                            break;
                        }
                        group = longer;
                        cursor++;
                    }
                }
                if (start(group) != -1 && end(group) != -1) {
                    result.append(text, start(group), end(group));
                }
            } else {
                result.append(c);
                cursor++;
            }
        }
        sb.append(text, lastAppendPosition, first);
        sb.append(result);
        lastAppendPosition = last;
        return this;
    }

    private static boolean isAsciiAlnum(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }

    public StringBuffer appendTail(StringBuffer sb) {
        sb.append(text, lastAppendPosition, getTextLength());
        return sb;
    }

    public String replaceAll(String replacement) {
        reset();
        if (!find()) {
            return text.toString();
        }
        StringBuffer sb = new StringBuffer();
        do {
            appendReplacement(sb, replacement);
        } while (find());
        return appendTail(sb).toString();
    }

    public String replaceFirst(String replacement) {
        if (replacement == null) {
            throw new NullPointerException("replacement");
        }
        reset();
        if (!find()) {
            return text.toString();
        }
        StringBuffer sb = new StringBuffer();
        appendReplacement(sb, replacement);
        return appendTail(sb).toString();
    }

    @Override
    public String toString() {
        return "java.util.regex.Matcher[pattern=" + pattern() + " region=" + regionStart() + "," + regionEnd()
                + " lastmatch=" + ((first >= 0 && group() != null) ? group() : "") + "]";
    }

    /** A match frozen: its positions and the text they index. */
    private static final class Result implements MatchResult {
        private final int first;
        private final int last;
        private final int groupCount;
        private final int[] groups;
        private final String text;

        Result(int first, int last, int groupCount, int[] groups, String text) {
            this.first = first;
            this.last = last;
            this.groupCount = groupCount;
            this.groups = groups;
            this.text = text;
        }

        private void check(int group, String message) {
            if (first < 0) {
                throw new IllegalStateException(message);
            }
            if (group < 0 || group > groupCount) {
                throw new IndexOutOfBoundsException("No group " + group);
            }
        }

        @Override
        public int start() {
            return start(0);
        }

        @Override
        public int start(int group) {
            check(group, "No match available");
            return groups[group * 2];
        }

        @Override
        public int end() {
            return end(0);
        }

        @Override
        public int end(int group) {
            check(group, "No match available");
            return groups[group * 2 + 1];
        }

        @Override
        public String group() {
            return group(0);
        }

        @Override
        public String group(int group) {
            check(group, "No match found");
            int s = groups[group * 2];
            return s < 0 ? null : text.substring(s, groups[group * 2 + 1]);
        }

        @Override
        public int groupCount() {
            return groupCount;
        }
    }
}
