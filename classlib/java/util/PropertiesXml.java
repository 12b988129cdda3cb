package java.util;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.UnsupportedEncodingException;
import java.io.Writer;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.IllegalCharsetNameException;
import java.nio.charset.UnsupportedCharsetException;

/**
 * The XML form of a properties table: a writer and a small non-validating parser that checks the
 * document against the fixed properties grammar (root "properties", at most one "comment", any
 * number of "entry" elements with a "key" attribute). The document type must name the properties
 * system identifier; nothing outside the document is ever read (no external DTD or entity, no
 * internal subset).
 */
final class PropertiesXml {
    static final String SYSTEM_ID = "http://java.sun.com/dtd/properties.dtd";
    private static final String DOCTYPE = "<!DOCTYPE properties SYSTEM \"" + SYSTEM_ID + "\">";

    private PropertiesXml() {
    }

    // ---- writing ----

    static void store(Properties props, OutputStream os, String comment, String encoding) throws IOException {
        if (os == null || encoding == null) {
            throw new NullPointerException();
        }
        Charset cs;
        try {
            cs = Charset.forName(encoding);
        } catch (IllegalCharsetNameException | UnsupportedCharsetException e) {
            throw new UnsupportedEncodingException(encoding);
        }
        CharsetEncoder enc = cs.newEncoder();
        StringBuilder b = new StringBuilder();
        b.append("<?xml version=\"1.0\" encoding=\"").append(cs.name()).append("\"?>\n");
        b.append(DOCTYPE).append('\n');
        b.append("<properties>\n");
        if (comment != null && !comment.isEmpty()) {
            b.append("<comment>");
            appendEscaped(b, comment, false, enc);
            b.append("</comment>\n");
        }
        synchronized (props) {
            for (Map.Entry<Object, Object> e : props.entrySet()) {
                if (!(e.getKey() instanceof String) || !(e.getValue() instanceof String)) {
                    throw new ClassCastException("Keys and values in Properties must be Strings");
                }
                b.append("<entry key=\"");
                appendEscaped(b, (String) e.getKey(), true, enc);
                b.append("\">");
                appendEscaped(b, (String) e.getValue(), false, enc);
                b.append("</entry>\n");
            }
        }
        b.append("</properties>\n");
        Writer w = new OutputStreamWriter(os, cs);
        w.write(b.toString());
        w.flush();
    }

    /**
     * Markup characters as entity references, characters the encoding cannot carry as character
     * references. A carriage return, and in an attribute a tab or line feed, are written as
     * references too, since a parser would otherwise turn them into a line feed or a space.
     */
    private static void appendEscaped(StringBuilder b, String s, boolean attribute, CharsetEncoder enc) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '<': b.append("&lt;"); continue;
                case '>': b.append("&gt;"); continue;
                case '&': b.append("&amp;"); continue;
                case '"':
                    b.append(attribute ? "&quot;" : "\"");
                    continue;
                case '\r':
                    b.append("&#xd;");
                    continue;
                case '\t':
                case '\n':
                    if (attribute) {
                        b.append("&#x").append(Integer.toHexString(c)).append(';');
                        continue;
                    }
                    break;
                default:
                    break;
            }
            if (c > 0x7f && !enc.canEncode(c)) {
                b.append("&#x").append(Integer.toHexString(c)).append(';');
            } else {
                b.append(c);
            }
        }
    }

    // ---- reading ----

    /** Reads a whole document into props; the table is changed only when the document is valid. */
    static void load(Properties props, InputStream in) throws IOException {
        if (in == null) {
            throw new NullPointerException();
        }
        byte[] bytes;
        try {
            ByteArrayOutputStream all = new ByteArrayOutputStream();
            byte[] buf = new byte[8192];
            for (int n; (n = in.read(buf)) > 0;) {
                all.write(buf, 0, n);
            }
            bytes = all.toByteArray();
        } finally {
            in.close();
        }
        String text = decode(bytes);
        Parser p = new Parser(text);
        try {
            p.document();
        } catch (SyntaxError e) {
            throw new InvalidPropertiesFormatException(e);
        }
        synchronized (props) {
            for (int i = 0; i < p.entries.size(); i += 2) {
                props.put(p.entries.get(i), p.entries.get(i + 1));
            }
        }
    }

    /** The document's characters: the encoding from a byte order mark, the byte pattern of "<?", or the declaration. */
    private static String decode(byte[] b) throws IOException {
        int skip = 0;
        String charset = null;
        if (b.length >= 3 && (b[0] & 0xff) == 0xef && (b[1] & 0xff) == 0xbb && (b[2] & 0xff) == 0xbf) {
            charset = "UTF-8";
            skip = 3;
        } else if (b.length >= 2 && (b[0] & 0xff) == 0xfe && (b[1] & 0xff) == 0xff) {
            charset = "UTF-16BE";
            skip = 2;
        } else if (b.length >= 2 && (b[0] & 0xff) == 0xff && (b[1] & 0xff) == 0xfe) {
            charset = "UTF-16LE";
            skip = 2;
        } else if (b.length >= 4 && b[0] == 0 && b[1] == '<' && b[2] == 0 && b[3] == '?') {
            charset = "UTF-16BE";
        } else if (b.length >= 4 && b[0] == '<' && b[1] == 0 && b[2] == '?' && b[3] == 0) {
            charset = "UTF-16LE";
        }
        String declared = declaredEncoding(b, skip, charset);
        if (charset == null) {
            charset = declared == null ? "UTF-8" : declared;
        }
        Charset cs;
        try {
            cs = Charset.forName(charset);
        } catch (IllegalCharsetNameException | UnsupportedCharsetException e) {
            throw new UnsupportedEncodingException(charset);
        }
        try {
            return cs.newDecoder().onMalformedInput(CodingErrorAction.REPORT)
                    .onUnmappableCharacter(CodingErrorAction.REPORT)
                    .decode(ByteBuffer.wrap(b, skip, b.length - skip)).toString();
        } catch (CharacterCodingException e) {
            throw new InvalidPropertiesFormatException(new SyntaxError("bytes that are not " + cs.name(), 1, 1));
        }
    }

    /** The encoding named by the XML declaration, read in the ASCII-compatible encodings only. */
    private static String declaredEncoding(byte[] b, int from, String detected) {
        if (detected != null && detected.startsWith("UTF-16")) {
            return null;   // the declaration is re-read as characters by the parser
        }
        int end = Math.min(b.length, from + 200);
        StringBuilder head = new StringBuilder();
        for (int i = from; i < end; i++) {
            head.append((char) (b[i] & 0xff));
            if (b[i] == '>') {
                break;
            }
        }
        if (!head.toString().startsWith("<?xml") || head.length() < 6 || !Parser.isSpace(head.charAt(5))) {
            return null;
        }
        Parser p = new Parser(head.toString());
        try {
            p.pos = 5;
            Map<String, String> attrs = p.declarationPseudoAttributes();
            return attrs.get("encoding");
        } catch (SyntaxError e) {
            return null;   // the parser reports the broken declaration
        }
    }

    static final class SyntaxError extends Exception {
        private static final long serialVersionUID = 1L;

        SyntaxError(String message, int line, int column) {
            super("line " + line + ", column " + column + ": " + message);
        }
    }

    private static final class Parser {
        private final String s;
        int pos;
        final ArrayList<String> entries = new ArrayList<String>();
        private boolean sawDoctype;
        private boolean sawComment;

        Parser(String s) {
            this.s = normalizeLineEnds(s);
        }

        private static String normalizeLineEnds(String s) {
            if (s.indexOf('\r') < 0) {
                return s;
            }
            StringBuilder b = new StringBuilder(s.length());
            for (int i = 0; i < s.length(); i++) {
                char c = s.charAt(i);
                if (c == '\r') {
                    b.append('\n');
                    if (i + 1 < s.length() && s.charAt(i + 1) == '\n') {
                        i++;
                    }
                } else {
                    b.append(c);
                }
            }
            return b.toString();
        }

        static boolean isSpace(char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r';
        }

        private static boolean isNameStart(char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0xc0;
        }

        private static boolean isNameChar(char c) {
            return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xb7;
        }

        private SyntaxError error(String message) {
            int line = 1;
            int column = 1;
            for (int i = 0; i < pos && i < s.length(); i++) {
                if (s.charAt(i) == '\n') {
                    line++;
                    column = 1;
                } else {
                    column++;
                }
            }
            return new SyntaxError(message, line, column);
        }

        private boolean at(String t) {
            return s.startsWith(t, pos);
        }

        private void expect(String t) throws SyntaxError {
            if (!at(t)) {
                throw error("\"" + t + "\" expected");
            }
            pos += t.length();
        }

        private boolean skipSpace() {
            int start = pos;
            while (pos < s.length() && isSpace(s.charAt(pos))) {
                pos++;
            }
            return pos > start;
        }

        private void requireSpace() throws SyntaxError {
            if (!skipSpace()) {
                throw error("white space expected");
            }
        }

        private String name() throws SyntaxError {
            int start = pos;
            if (pos >= s.length() || !isNameStart(s.charAt(pos))) {
                throw error("a name expected");
            }
            while (pos < s.length() && isNameChar(s.charAt(pos))) {
                pos++;
            }
            return s.substring(start, pos);
        }

        /** A quoted literal taken as it stands (no references). */
        private String literal() throws SyntaxError {
            if (pos >= s.length() || (s.charAt(pos) != '"' && s.charAt(pos) != '\'')) {
                throw error("a quoted string expected");
            }
            char q = s.charAt(pos++);
            int end = s.indexOf(q, pos);
            if (end < 0) {
                throw error("unterminated string");
            }
            String v = s.substring(pos, end);
            pos = end + 1;
            return v;
        }

        void document() throws SyntaxError {
            if (at("\ufeff")) {
                pos++;
            }
            if (at("<?xml") && pos + 5 < s.length() && isSpace(s.charAt(pos + 5))) {
                pos += 5;
                Map<String, String> decl = declarationPseudoAttributes();
                expect("?>");
                if (!"1.0".equals(decl.get("version"))) {
                    throw error("XML version 1.0 expected");
                }
            }
            misc();
            if (at("<!DOCTYPE")) {
                doctype();
                misc();
                if (at("<!DOCTYPE")) {
                    throw error("a second document type declaration");
                }
            }
            if (!sawDoctype) {
                throw error("the document type <!DOCTYPE properties SYSTEM \"" + SYSTEM_ID + "\"> is required");
            }
            if (!at("<")) {
                throw error("the root element expected");
            }
            element(0, null);
            misc();
            if (pos < s.length()) {
                throw error("content after the root element");
            }
        }

        /** version, then optional encoding and standalone, in this order; pos after "<?xml". */
        Map<String, String> declarationPseudoAttributes() throws SyntaxError {
            Map<String, String> m = new HashMap<String, String>();
            String[] order = {"version", "encoding", "standalone"};
            int next = 0;
            while (true) {
                boolean space = skipSpace();
                if (at("?>") || pos >= s.length()) {
                    break;
                }
                if (!space) {
                    throw error("white space expected");
                }
                String n = name();
                int k = next;
                while (k < order.length && !order[k].equals(n)) {
                    k++;
                }
                if (k == order.length || (k == 0) != (next == 0)) {
                    throw error("unexpected \"" + n + "\" in the XML declaration");
                }
                next = k + 1;
                skipSpace();
                expect("=");
                skipSpace();
                m.put(n, literal());
            }
            if (!m.containsKey("version")) {
                throw error("the XML declaration needs a version");
            }
            String sa = m.get("standalone");
            if (sa != null && !sa.equals("yes") && !sa.equals("no")) {
                throw error("standalone must be yes or no");
            }
            return m;
        }

        private void doctype() throws SyntaxError {
            pos += "<!DOCTYPE".length();
            requireSpace();
            String root = name();
            String systemId = null;
            boolean space = skipSpace();
            if (space && at("SYSTEM")) {
                pos += 6;
                requireSpace();
                systemId = literal();
            } else if (space && at("PUBLIC")) {
                pos += 6;
                requireSpace();
                literal();
                requireSpace();
                systemId = literal();
            }
            skipSpace();
            if (at("[")) {
                throw error("an internal DTD subset is not allowed in a properties document");
            }
            expect(">");
            if (!root.equals("properties") || !SYSTEM_ID.equals(systemId)) {
                throw error("the document type <!DOCTYPE properties SYSTEM \"" + SYSTEM_ID + "\"> is required");
            }
            sawDoctype = true;
        }

        /** Comments, processing instructions and white space. */
        private void misc() throws SyntaxError {
            while (true) {
                skipSpace();
                if (at("<!--")) {
                    comment();
                } else if (at("<?")) {
                    processingInstruction();
                } else {
                    return;
                }
            }
        }

        private void comment() throws SyntaxError {
            pos += 4;
            int end = s.indexOf("--", pos);
            if (end < 0) {
                throw error("unterminated comment");
            }
            pos = end;
            if (!at("-->")) {
                throw error("\"--\" inside a comment");
            }
            pos += 3;
        }

        private void processingInstruction() throws SyntaxError {
            pos += 2;
            String target = name();
            if (target.equalsIgnoreCase("xml")) {
                throw error("a processing instruction may not be named " + target);
            }
            if (!at("?>")) {
                requireSpace();
            }
            int end = s.indexOf("?>", pos);
            if (end < 0) {
                throw error("unterminated processing instruction");
            }
            pos = end + 2;
        }

        /**
         * An element at depth (0: the root) inside the element named parent. The grammar: the root is
         * "properties"; it holds at most one "comment" and any "entry" elements (each with a "key");
         * those hold text only.
         */
        private void element(int depth, String parent) throws SyntaxError {
            pos++;   // '<'
            String name = name();
            if (depth == 0 && !name.equals("properties")) {
                throw error("the root element must be \"properties\", not \"" + name + "\"");
            }
            if (depth == 1 && !name.equals("entry") && !name.equals("comment")) {
                throw error("element \"" + name + "\" is not allowed in a properties document");
            }
            if (depth >= 2) {
                throw error("element \"" + name + "\" is not allowed inside \"" + parent + "\"");
            }
            if (name.equals("comment")) {
                if (sawComment) {
                    throw error("only one comment element is allowed");
                }
                sawComment = true;
            }
            Map<String, String> attrs = attributes();
            String key = attrs.get("key");
            if (name.equals("entry") && key == null) {
                throw error("element \"entry\" needs the attribute \"key\"");
            }
            if (at("/>")) {
                pos += 2;
                if (key != null && name.equals("entry")) {
                    entries.add(key);
                    entries.add("");
                }
                return;
            }
            expect(">");
            StringBuilder text = new StringBuilder();
            while (true) {
                if (pos >= s.length()) {
                    throw error("element \"" + name + "\" is not closed");
                }
                char c = s.charAt(pos);
                if (c == '&') {
                    reference(text);
                } else if (c != '<') {
                    int end = pos;
                    while (end < s.length() && s.charAt(end) != '<' && s.charAt(end) != '&') {
                        end++;
                    }
                    text.append(s, pos, end);
                    pos = end;
                } else if (at("</")) {
                    pos += 2;
                    String closing = name();
                    if (!closing.equals(name)) {
                        throw error("\"</" + name + ">\" expected");
                    }
                    skipSpace();
                    expect(">");
                    break;
                } else if (at("<!--")) {
                    comment();
                } else if (at("<?")) {
                    processingInstruction();
                } else if (at("<![CDATA[")) {
                    pos += 9;
                    int end = s.indexOf("]]>", pos);
                    if (end < 0) {
                        throw error("unterminated CDATA section");
                    }
                    text.append(s, pos, end);
                    pos = end + 3;
                } else {
                    element(depth + 1, name);
                }
            }
            if (name.equals("entry")) {
                entries.add(key);
                entries.add(text.toString());
            }
        }

        private Map<String, String> attributes() throws SyntaxError {
            Map<String, String> attrs = new HashMap<String, String>();
            while (true) {
                boolean space = skipSpace();
                if (at(">") || at("/>")) {
                    return attrs;
                }
                if (!space) {
                    throw error("white space expected before an attribute");
                }
                String n = name();
                skipSpace();
                expect("=");
                skipSpace();
                if (pos >= s.length() || (s.charAt(pos) != '"' && s.charAt(pos) != '\'')) {
                    throw error("a quoted attribute value expected");
                }
                char q = s.charAt(pos++);
                StringBuilder v = new StringBuilder();
                while (true) {
                    if (pos >= s.length()) {
                        throw error("unterminated attribute value");
                    }
                    char c = s.charAt(pos);
                    if (c == q) {
                        pos++;
                        break;
                    } else if (c == '<') {
                        throw error("\"<\" in an attribute value");
                    } else if (c == '&') {
                        reference(v);
                    } else {
                        v.append(isSpace(c) ? ' ' : c);
                        pos++;
                    }
                }
                if (attrs.put(n, v.toString()) != null) {
                    throw error("attribute \"" + n + "\" given twice");
                }
            }
        }

        /** A character reference or one of the five predefined entities; no other entity exists here. */
        private void reference(StringBuilder out) throws SyntaxError {
            int semi = s.indexOf(';', pos);
            if (semi < 0 || semi - pos > 12) {
                throw error("unterminated reference");
            }
            String ref = s.substring(pos + 1, semi);
            if (ref.startsWith("#")) {
                int radix = 10;
                String digits = ref.substring(1);
                if (digits.startsWith("x")) {
                    radix = 16;
                    digits = digits.substring(1);
                }
                int cp = -1;
                if (!digits.isEmpty() && Character.digit(digits.charAt(0), radix) >= 0) {
                    try {
                        cp = Integer.parseInt(digits, radix);
                    } catch (NumberFormatException e) {
                        cp = -1;
                    }
                }
                // Surrogates are accepted one by one: writers put a pair as two references.
                if (cp <= 0 || cp > Character.MAX_CODE_POINT) {
                    throw error("bad character reference &" + ref + ";");
                }
                out.appendCodePoint(cp);
            } else if (ref.equals("lt")) {
                out.append('<');
            } else if (ref.equals("gt")) {
                out.append('>');
            } else if (ref.equals("amp")) {
                out.append('&');
            } else if (ref.equals("quot")) {
                out.append('"');
            } else if (ref.equals("apos")) {
                out.append('\'');
            } else {
                throw error("undeclared entity &" + ref + ";");
            }
            pos = semi + 1;
        }
    }
}
