package java.io;

public class StreamTokenizer {
    public static final int TT_EOF = -1;
    public static final int TT_EOL = '\n';
    public static final int TT_NUMBER = -2;
    public static final int TT_WORD = -3;
    private static final int TT_NOTHING = -4;

    // Character classes; a character may belong to several.
    private static final byte WHITESPACE = 1;
    private static final byte DIGIT = 2;
    private static final byte ALPHA = 4;
    private static final byte QUOTE = 8;
    private static final byte COMMENT = 16;

    /** No character is held back for the next read. */
    private static final int NEED_CHAR = Integer.MAX_VALUE;
    /** The last token ended a line whose line break is already counted and consumed. */
    private static final int SKIP_LF = Integer.MAX_VALUE - 1;

    public int ttype = TT_NOTHING;
    public String sval;
    public double nval;

    private final Reader reader;
    private final InputStream input;
    private final byte[] classes = new byte[256];
    private char[] buf = new char[20];
    private int peekc = NEED_CHAR;
    private boolean pushedBack;
    private boolean forceLower;
    private int lineno = 1;
    private boolean eolIsSignificant;
    private boolean slashSlashComments;
    private boolean slashStarComments;

    private StreamTokenizer(Reader reader, InputStream input) {
        this.reader = reader;
        this.input = input;
        wordChars('a', 'z');
        wordChars('A', 'Z');
        wordChars(128 + 32, 255);
        whitespaceChars(0, ' ');
        commentChar('/');
        quoteChar('"');
        quoteChar('\'');
        parseNumbers();
    }

    @Deprecated
    public StreamTokenizer(InputStream is) {
        this(null, checked(is));
    }

    public StreamTokenizer(Reader r) {
        this(checked(r), null);
    }

    private static <T> T checked(T source) {
        if (source == null) {
            throw new NullPointerException();
        }
        return source;
    }

    public void resetSyntax() {
        for (int i = classes.length; --i >= 0;) {
            classes[i] = 0;
        }
    }

    private void setClass(int low, int hi, byte cls, boolean add) {
        if (low < 0) {
            low = 0;
        }
        if (hi >= classes.length) {
            hi = classes.length - 1;
        }
        while (low <= hi) {
            classes[low] = add ? (byte) (classes[low] | cls) : cls;
            low++;
        }
    }

    public void wordChars(int low, int hi) {
        setClass(low, hi, ALPHA, true);
    }

    public void whitespaceChars(int low, int hi) {
        setClass(low, hi, WHITESPACE, false);
    }

    public void ordinaryChars(int low, int hi) {
        setClass(low, hi, (byte) 0, false);
    }

    public void ordinaryChar(int ch) {
        if (ch >= 0 && ch < classes.length) {
            classes[ch] = 0;
        }
    }

    public void commentChar(int ch) {
        if (ch >= 0 && ch < classes.length) {
            classes[ch] = COMMENT;
        }
    }

    public void quoteChar(int ch) {
        if (ch >= 0 && ch < classes.length) {
            classes[ch] = QUOTE;
        }
    }

    public void parseNumbers() {
        for (int i = '0'; i <= '9'; i++) {
            classes[i] |= DIGIT;
        }
        classes['.'] |= DIGIT;
        classes['-'] |= DIGIT;
    }

    public void eolIsSignificant(boolean flag) {
        eolIsSignificant = flag;
    }

    public void slashStarComments(boolean flag) {
        slashStarComments = flag;
    }

    public void slashSlashComments(boolean flag) {
        slashSlashComments = flag;
    }

    public void lowerCaseMode(boolean fl) {
        forceLower = fl;
    }

    private int read() throws IOException {
        return reader != null ? reader.read() : input.read();
    }

    private int classOf(int c) {
        return c < 256 ? classes[c] : ALPHA;
    }

    /** Reads up to the end of the line (or input) and leaves the line break to be read next. */
    private void skipLine() throws IOException {
        int c;
        do {
            c = read();
        } while (c != '\n' && c != '\r' && c >= 0);
        peekc = c;
    }

    public int nextToken() throws IOException {
        if (pushedBack) {
            pushedBack = false;
            return ttype;
        }
        sval = null;
        while (true) {
            int c = peekc;
            if (c < 0) {
                c = NEED_CHAR;
            }
            if (c == SKIP_LF) {
                c = read();
                if (c < 0) {
                    return ttype = TT_EOF;
                }
                if (c == '\n') {
                    c = NEED_CHAR;
                }
            }
            if (c == NEED_CHAR) {
                c = read();
                if (c < 0) {
                    return ttype = TT_EOF;
                }
            }
            ttype = c;
            peekc = NEED_CHAR;

            int cls = c < 256 ? classes[c] : ALPHA;
            // Whitespace, counting lines (a CR LF pair is one line break).
            while ((cls & WHITESPACE) != 0) {
                if (c == '\r') {
                    lineno++;
                    if (eolIsSignificant) {
                        peekc = SKIP_LF;
                        return ttype = TT_EOL;
                    }
                    c = read();
                    if (c == '\n') {
                        c = read();
                    }
                } else {
                    if (c == '\n') {
                        lineno++;
                        if (eolIsSignificant) {
                            return ttype = TT_EOL;
                        }
                    }
                    c = read();
                }
                if (c < 0) {
                    return ttype = TT_EOF;
                }
                cls = classOf(c);
            }

            if ((cls & DIGIT) != 0) {
                return number(c);
            }
            if ((cls & ALPHA) != 0) {
                return word(c);
            }
            if ((cls & QUOTE) != 0) {
                return quoted(c);
            }
            if (c == '/' && (slashSlashComments || slashStarComments)) {
                c = read();
                if (c == '*' && slashStarComments) {
                    if (!skipBlockComment()) {
                        return ttype = TT_EOF;
                    }
                    continue;
                } else if (c == '/' && slashSlashComments) {
                    skipLine();
                    continue;
                } else if ((classes['/'] & COMMENT) != 0) {
                    skipLine();
                    continue;
                } else {
                    peekc = c;
                    return ttype = '/';
                }
            }
            if ((cls & COMMENT) != 0) {
                skipLine();
                continue;
            }
            return ttype = c;
        }
    }

    private int number(int c) throws IOException {
        boolean negative = false;
        if (c == '-') {
            c = read();
            if (c != '.' && (c < '0' || c > '9')) {
                peekc = c;
                return ttype = '-';
            }
            negative = true;
        }
        double v = 0;
        int fractionDigits = 0;
        boolean seenDot = false;
        while (true) {
            if (c == '.' && !seenDot) {
                seenDot = true;
            } else if (c >= '0' && c <= '9') {
                v = v * 10 + (c - '0');
                if (seenDot) {
                    fractionDigits++;
                }
            } else {
                break;
            }
            c = read();
        }
        peekc = c;
        if (fractionDigits != 0) {
            double denom = 10;
            for (int i = 1; i < fractionDigits; i++) {
                denom *= 10;
            }
            v = v / denom;
        }
        nval = negative ? -v : v;
        return ttype = TT_NUMBER;
    }

    private int word(int c) throws IOException {
        int i = 0;
        int cls;
        do {
            if (i >= buf.length) {
                buf = java.util.Arrays.copyOf(buf, buf.length * 2);
            }
            buf[i++] = (char) c;
            c = read();
            cls = c < 0 ? WHITESPACE : classOf(c);
        } while ((cls & (ALPHA | DIGIT)) != 0);
        peekc = c;
        sval = String.copyValueOf(buf, 0, i);
        if (forceLower) {
            sval = sval.toLowerCase();
        }
        return ttype = TT_WORD;
    }

    private int quoted(int quote) throws IOException {
        ttype = quote;
        int i = 0;
        int d = read();
        while (d >= 0 && d != quote && d != '\n' && d != '\r') {
            int c;
            if (d == '\\') {
                c = read();
                int first = c;
                if (c >= '0' && c <= '7') {
                    c = c - '0';
                    int c2 = read();
                    if (c2 >= '0' && c2 <= '7') {
                        c = (c << 3) + (c2 - '0');
                        c2 = read();
                        if (c2 >= '0' && c2 <= '7' && first <= '3') {
                            c = (c << 3) + (c2 - '0');
                            d = read();
                        } else {
                            d = c2;
                        }
                    } else {
                        d = c2;
                    }
                } else {
                    switch (c) {
                        case 'a': c = 0x7; break;
                        case 'b': c = '\b'; break;
                        case 'f': c = 0xC; break;
                        case 'n': c = '\n'; break;
                        case 'r': c = '\r'; break;
                        case 't': c = '\t'; break;
                        case 'v': c = 0xB; break;
                        default: break;
                    }
                    d = read();
                }
            } else {
                c = d;
                d = read();
            }
            if (i >= buf.length) {
                buf = java.util.Arrays.copyOf(buf, buf.length * 2);
            }
            buf[i++] = (char) c;
        }
        // A closing quote is consumed; a line break or the end of input ends the string and stays.
        peekc = d == quote ? NEED_CHAR : d;
        sval = String.copyValueOf(buf, 0, i);
        return ttype;
    }

    /** Skips to the end of a block comment, counting its lines; false at the end of input. */
    private boolean skipBlockComment() throws IOException {
        int prev = 0;
        int c;
        while ((c = read()) != '/' || prev != '*') {
            if (c == '\r') {
                lineno++;
                c = read();
                if (c == '\n') {
                    c = read();
                }
            } else if (c == '\n') {
                lineno++;
                c = read();
            }
            if (c < 0) {
                return false;
            }
            prev = c;
        }
        return true;
    }

    public void pushBack() {
        if (ttype != TT_NOTHING) {
            pushedBack = true;
        }
    }

    public int lineno() {
        return lineno;
    }

    public String toString() {
        String text;
        switch (ttype) {
            case TT_EOF: text = "EOF"; break;
            case TT_EOL: text = "EOL"; break;
            case TT_WORD: text = sval; break;
            case TT_NUMBER: text = "n=" + nval; break;
            case TT_NOTHING: text = "NOTHING"; break;
            default:
                if (ttype < 256 && (classes[ttype] & QUOTE) != 0) {
                    text = sval;
                } else {
                    text = new String(new char[] {'\'', (char) ttype, '\''});
                }
                break;
        }
        return "Token[" + text + "], line " + lineno;
    }
}
