import java.util.ArrayList;
import java.util.Collections;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

// A small JSON reader and writer over a class hierarchy of values, the kind of code a user writes
// to read a configuration: parsing, printing (compact and indented), queries, errors with offsets.
public class Main {
    static abstract class Json {
        abstract void write(StringBuilder out, int indent, int depth);
        String compact() { StringBuilder b = new StringBuilder(); write(b, -1, 0); return b.toString(); }
        String pretty() { StringBuilder b = new StringBuilder(); write(b, 2, 0); return b.toString(); }
        Json get(String key) { throw new UnsupportedOperationException(getClass().getSimpleName() + " has no key " + key); }
        Json get(int index) { throw new UnsupportedOperationException(getClass().getSimpleName() + " has no index " + index); }
        @Override public String toString() { return compact(); }
    }

    static final class JNull extends Json {
        static final JNull INSTANCE = new JNull();
        void write(StringBuilder out, int indent, int depth) { out.append("null"); }
    }

    static final class JBool extends Json {
        final boolean value;
        JBool(boolean value) { this.value = value; }
        void write(StringBuilder out, int indent, int depth) { out.append(value); }
        @Override public boolean equals(Object o) { return o instanceof JBool && ((JBool) o).value == value; }
        @Override public int hashCode() { return Boolean.hashCode(value); }
    }

    static final class JNumber extends Json {
        final double value;
        final boolean integral;
        JNumber(double value, boolean integral) { this.value = value; this.integral = integral; }
        void write(StringBuilder out, int indent, int depth) {
            if (integral && Math.abs(value) < 1e15) out.append((long) value); else out.append(value);
        }
        @Override public boolean equals(Object o) { return o instanceof JNumber && Double.compare(((JNumber) o).value, value) == 0; }
        @Override public int hashCode() { return Double.hashCode(value); }
    }

    static final class JString extends Json implements Comparable<JString> {
        final String value;
        JString(String value) { this.value = value; }
        void write(StringBuilder out, int indent, int depth) { quote(value, out); }
        public int compareTo(JString o) { return value.compareTo(o.value); }
        @Override public boolean equals(Object o) { return o instanceof JString && ((JString) o).value.equals(value); }
        @Override public int hashCode() { return value.hashCode(); }
    }

    static abstract class Container<T> extends Json implements Iterable<T> {
        abstract int size();
        void newline(StringBuilder out, int indent, int depth) {
            if (indent < 0) return;
            out.append('\n');
            for (int i = 0; i < indent * depth; i++) out.append(' ');
        }
    }

    static final class JArray extends Container<Json> {
        final List<Json> items = new ArrayList<>();
        int size() { return items.size(); }
        public Iterator<Json> iterator() { return items.iterator(); }
        Json get(int index) { return items.get(index); }
        void write(StringBuilder out, int indent, int depth) {
            out.append('[');
            for (int i = 0; i < items.size(); i++) {
                if (i > 0) out.append(',');
                newline(out, indent, depth + 1);
                items.get(i).write(out, indent, depth + 1);
            }
            if (!items.isEmpty()) newline(out, indent, depth);
            out.append(']');
        }
    }

    static final class JObject extends Container<Map.Entry<String, Json>> {
        final Map<String, Json> members = new LinkedHashMap<>();
        int size() { return members.size(); }
        public Iterator<Map.Entry<String, Json>> iterator() { return members.entrySet().iterator(); }
        Json get(String key) {
            Json j = members.get(key);
            if (j == null) throw new IllegalArgumentException("no member \"" + key + "\"");
            return j;
        }
        void write(StringBuilder out, int indent, int depth) {
            out.append('{');
            boolean first = true;
            for (Map.Entry<String, Json> e : this) {
                if (!first) out.append(',');
                first = false;
                newline(out, indent, depth + 1);
                quote(e.getKey(), out);
                out.append(indent < 0 ? ":" : ": ");
                e.getValue().write(out, indent, depth + 1);
            }
            if (!first) newline(out, indent, depth);
            out.append('}');
        }
    }

    static void quote(String s, StringBuilder out) {
        out.append('"');
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '"': out.append("\\\""); break;
                case '\\': out.append("\\\\"); break;
                case '\n': out.append("\\n"); break;
                case '\t': out.append("\\t"); break;
                case '\r': out.append("\\r"); break;
                case '\b': out.append("\\b"); break;
                case '\f': out.append("\\f"); break;
                default:
                    if (c < 0x20 || c > 0x7e) out.append(String.format("\\u%04x", (int) c));
                    else out.append(c);
            }
        }
        out.append('"');
    }

    static final class ParseException extends Exception {
        final int offset;
        ParseException(String message, int offset) {
            super(message + " at offset " + offset);
            this.offset = offset;
        }
    }

    static final class Parser {
        private final String text;
        private int pos;
        Parser(String text) { this.text = text; }

        Json parseDocument() throws ParseException {
            Json v = value();
            skip();
            if (pos != text.length()) throw new ParseException("trailing text", pos);
            return v;
        }

        private void skip() {
            while (pos < text.length() && Character.isWhitespace(text.charAt(pos))) pos++;
        }

        private char peek() throws ParseException {
            skip();
            if (pos >= text.length()) throw new ParseException("unexpected end", pos);
            return text.charAt(pos);
        }

        private void expect(char c) throws ParseException {
            if (peek() != c) throw new ParseException("expected '" + c + "' but found '" + text.charAt(pos) + "'", pos);
            pos++;
        }

        private Json value() throws ParseException {
            char c = peek();
            switch (c) {
                case '{': return object();
                case '[': return array();
                case '"': return new JString(string());
                case 't': literal("true"); return new JBool(true);
                case 'f': literal("false"); return new JBool(false);
                case 'n': literal("null"); return JNull.INSTANCE;
                default:
                    if (c == '-' || (c >= '0' && c <= '9')) return number();
                    throw new ParseException("unexpected character '" + c + "'", pos);
            }
        }

        private void literal(String word) throws ParseException {
            if (!text.startsWith(word, pos)) throw new ParseException("bad literal", pos);
            pos += word.length();
        }

        private JNumber number() throws ParseException {
            int start = pos;
            boolean integral = true;
            if (text.charAt(pos) == '-') pos++;
            while (pos < text.length()) {
                char c = text.charAt(pos);
                if (c >= '0' && c <= '9') pos++;
                else if (c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') { integral = false; pos++; }
                else break;
            }
            String digits = text.substring(start, pos);
            try {
                return new JNumber(Double.parseDouble(digits), integral);
            } catch (NumberFormatException e) {
                ParseException p = new ParseException("bad number " + digits, start);
                p.initCause(e);
                throw p;
            }
        }

        private String string() throws ParseException {
            expect('"');
            StringBuilder b = new StringBuilder();
            while (true) {
                if (pos >= text.length()) throw new ParseException("unterminated string", pos);
                char c = text.charAt(pos++);
                if (c == '"') return b.toString();
                if (c != '\\') { b.append(c); continue; }
                char e = text.charAt(pos++);
                switch (e) {
                    case 'n': b.append('\n'); break;
                    case 't': b.append('\t'); break;
                    case 'r': b.append('\r'); break;
                    case 'b': b.append('\b'); break;
                    case 'f': b.append('\f'); break;
                    case 'u':
                        b.append((char) Integer.parseInt(text.substring(pos, pos + 4), 16));
                        pos += 4;
                        break;
                    default: b.append(e);
                }
            }
        }

        private JArray array() throws ParseException {
            expect('[');
            JArray a = new JArray();
            if (peek() == ']') { pos++; return a; }
            do {
                a.items.add(value());
            } while (tryConsume(','));
            expect(']');
            return a;
        }

        private JObject object() throws ParseException {
            expect('{');
            JObject o = new JObject();
            if (peek() == '}') { pos++; return o; }
            do {
                peek();
                String key = string();
                expect(':');
                if (o.members.put(key, value()) != null) throw new ParseException("duplicate key " + key, pos);
            } while (tryConsume(','));
            expect('}');
            return o;
        }

        private boolean tryConsume(char c) throws ParseException {
            if (peek() == c) { pos++; return true; }
            return false;
        }
    }

    static int depth(Json j) {
        int d = 0;
        if (j instanceof JArray) for (Json c : (JArray) j) d = Math.max(d, depth(c));
        else if (j instanceof JObject) for (Map.Entry<String, Json> e : (JObject) j) d = Math.max(d, depth(e.getValue()));
        else return 0;
        return d + 1;
    }

    static double sum(Json j) {
        if (j instanceof JNumber) return ((JNumber) j).value;
        double s = 0;
        if (j instanceof JArray) for (Json c : (JArray) j) s += sum(c);
        if (j instanceof JObject) for (Map.Entry<String, Json> e : (JObject) j) s += sum(e.getValue());
        return s;
    }

    public static void main(String[] args) throws Exception {
        String doc = "{\"name\": \"kettle\", \"price\": 19.99, \"stock\": 42, \"tags\": [\"kitchen\", \"steel\"],"
                + " \"dims\": {\"w\": 20, \"h\": 25.5, \"d\": -1.5e2}, \"ok\": true, \"note\": null,"
                + " \"text\": \"tab\\there \\\"q\\\" \\u00e9\\u4e2d\", \"big\": 12345678901234567890, \"nested\": [[[]], {}]}";
        Json j = new Parser(doc).parseDocument();
        System.out.println("compact: " + j.compact());
        System.out.println("pretty:\n" + j.pretty());
        System.out.println("name=" + j.get("name") + " tag1=" + j.get("tags").get(1) + " h=" + j.get("dims").get("h"));
        System.out.println("depth=" + depth(j) + " sum=" + sum(j));
        System.out.println("roundtrip equal: " + new Parser(j.pretty()).parseDocument().compact().equals(j.compact()));

        List<JString> names = new ArrayList<>();
        for (String s : new String[] {"pear", "apple", "Zebra", "mango", "apple"}) names.add(new JString(s));
        Collections.sort(names);
        System.out.println("sorted: " + names);

        String[] bad = {"", "{", "[1,2", "{\"a\" 1}", "[1,]", "tru", "\"abc", "{\"a\":1,\"a\":2}", "[1] x", "[--1]", "@"};
        for (String b : bad) {
            try {
                System.out.println("parsed?! " + new Parser(b).parseDocument());
            } catch (ParseException e) {
                System.out.println("error: " + e.getMessage() + (e.getCause() != null ? " cause " + e.getCause() : ""));
            }
        }
        try {
            j.get("tags").get("x");
        } catch (UnsupportedOperationException e) {
            System.out.println("query: " + e.getMessage());
        }
        try {
            j.get("missing");
        } catch (IllegalArgumentException e) {
            System.out.println("query: " + e.getMessage());
        }
        try {
            j.get("tags").get(5);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("query: " + e.getClass().getName());
        }
    }
}
