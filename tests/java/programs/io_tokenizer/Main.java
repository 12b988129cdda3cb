import java.io.*;

/** StreamTokenizer over a table of inputs and syntaxes; the console of a VM without a terminal. */
public class Main {
    interface Setup {
        void apply(StreamTokenizer st);
    }

    static void run(String label, String input, Setup setup) throws IOException {
        StreamTokenizer st = new StreamTokenizer(new StringReader(input));
        if (setup != null) {
            setup.apply(st);
        }
        StringBuilder out = new StringBuilder(label).append(":");
        int guard = 0;
        while (st.nextToken() != StreamTokenizer.TT_EOF && guard++ < 100) {
            out.append(' ').append(st.toString());
            if (st.ttype == StreamTokenizer.TT_WORD || st.ttype == '"' || st.ttype == '\'') {
                out.append("{").append(st.sval.replace("\n", "\\n").replace("\t", "\\t")
                        .replace("\u0007", "\\a").replace("\u000b", "\\v").replace("\uffff", "\\uffff")).append("}");
            }
        }
        System.out.println(out.append(" | ").append(st));
    }

    public static void main(String[] args) throws IOException {
        run("words and numbers", "alpha beta2 3.25 -7 -x . - 1.2.3 007", null);
        run("quotes and escapes", "\"a\\tb\\n\" 'c\\'d' \"\\101\\7\\0123\\9\" \"open\nnext", null);
        run("octal limits", "\"\\477\" \"\\3777\" \"\\8\"", null);
        run("comment char", "one / two\nthree", null);
        run("eol significant", "a\r\nb\rc\n\nd", st -> st.eolIsSignificant(true));
        run("eol ignored counts lines", "a\r\nb\rc\n\nd", null);
        run("slash-star", "x /* y \n z */ w /* unterminated", st -> st.slashStarComments(true));
        run("slash-slash", "x // y \n z / w", st -> {
            st.slashSlashComments(true);
            st.ordinaryChar('/');
        });
        run("slash-slash with comment char", "x // y \n z / w", st -> st.slashSlashComments(true));
        run("lower case", "Hello WORLD", st -> st.lowerCaseMode(true));
        run("reset syntax", "ab 12", StreamTokenizer::resetSyntax);
        run("ordinary digits", "a1b 2.5", st -> {
            st.ordinaryChars('0', '9');
            st.ordinaryChar('.');
        });
        run("word chars digits", "a1b 2.5", st -> st.wordChars('0', '9'));
        run("whitespace custom", "a,b;;c", st -> st.whitespaceChars(',', ','));
        run("beyond latin-1", "\u4e2d\u6587 x\u0101y", null);
        run("backslash at end", "\"abc\\", null);
        run("empty", "", null);

        StreamTokenizer st = new StreamTokenizer(new StringReader("a b"));
        System.out.println("before any token: " + st);
        st.pushBack();
        st.nextToken();
        st.pushBack();
        st.nextToken();
        System.out.println("pushed back: " + st + " line " + st.lineno());
        try {
            new StreamTokenizer((Reader) null);
        } catch (NullPointerException e) {
            System.out.println("null reader: NullPointerException");
        }
        System.out.println("console without a terminal: " + System.console());
    }
}
