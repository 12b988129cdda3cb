package java.util;

import java.io.IOException;
import java.io.InputStream;
import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.Reader;

/** A table of string properties with an optional table of defaults. */
public class Properties extends Hashtable<Object, Object> {
    private static final long serialVersionUID = 4112578634029874840L;

    protected Properties defaults;

    public Properties() {
        this(null);
    }

    public Properties(Properties defaults) {
        this.defaults = defaults;
    }

    public synchronized Object setProperty(String key, String value) {
        return put(key, value);
    }

    public String getProperty(String key) {
        Object v = super.get(key);
        String s = (v instanceof String) ? (String) v : null;
        return (s == null && defaults != null) ? defaults.getProperty(key) : s;
    }

    public String getProperty(String key, String defaultValue) {
        String v = getProperty(key);
        return v == null ? defaultValue : v;
    }

    /**
     * Every key of this table and of its defaults, each once, in the order of a Hashtable that took
     * the defaults' keys first and then this table's; a key that is no String is a ClassCastException.
     */
    public Enumeration<?> propertyNames() {
        Hashtable<Object, Object> all = new Hashtable<Object, Object>();
        collect(all, false);
        return all.keys();
    }

    private synchronized void collect(Hashtable<Object, Object> all, boolean stringsOnly) {
        if (defaults != null) {
            defaults.collect(all, stringsOnly);
        }
        for (Enumeration<Object> e = keys(); e.hasMoreElements();) {
            Object key = e.nextElement();
            Object value = get(key);
            if (stringsOnly) {
                if (key instanceof String && value instanceof String) {
                    all.put(key, value);
                }
            } else {
                all.put((String) key, value);
            }
        }
    }

    /**
     * The keys of this table and of its defaults whose key and value are strings, in the order of a
     * Hashtable filled as propertyNames fills it. The set is the caller's own: it may be changed,
     * and neither it nor this table sees the other's changes.
     */
    @SuppressWarnings("unchecked")
    public Set<String> stringPropertyNames() {
        Hashtable<Object, Object> all = new Hashtable<Object, Object>();
        collect(all, true);
        return (Set<String>) (Set<?>) all.keySet();
    }

    /** Prints the properties, values longer than 40 characters cut to 37 and "...". */
    public void list(PrintStream out) {
        out.println("-- listing properties --");
        for (String line : listing()) {
            out.println(line);
        }
    }

    public void list(PrintWriter out) {
        out.println("-- listing properties --");
        for (String line : listing()) {
            out.println(line);
        }
    }

    private ArrayList<String> listing() {
        Hashtable<Object, Object> all = new Hashtable<Object, Object>();
        collect(all, false);
        ArrayList<String> lines = new ArrayList<String>();
        for (Enumeration<Object> e = all.keys(); e.hasMoreElements();) {
            Object key = e.nextElement();
            Object value = all.get(key);
            String text = value instanceof String ? (String) value : String.valueOf(value);
            if (text.length() > 40) {
                text = text.substring(0, 37) + "...";
            }
            lines.add(key + "=" + text);
        }
        return lines;
    }

    /**
     * Writes the comments (each line after a "#"), a "#" line with the date, then a line key=value
     * per entry of this table (not of its defaults), escaped so that load reads them back. Through a
     * Writer, characters outside ISO 8859-1 are written as they are; through a stream they are
     * written as \\uXXXX escapes.
     */
    public void store(java.io.Writer writer, String comments) throws IOException {
        store(writer instanceof java.io.BufferedWriter ? (java.io.BufferedWriter) writer : new java.io.BufferedWriter(writer),
              comments, false);
    }

    public void store(java.io.OutputStream out, String comments) throws IOException {
        store(new java.io.BufferedWriter(new java.io.OutputStreamWriter(out, "ISO-8859-1")),
              comments, true);
    }

    @Deprecated
    public void save(java.io.OutputStream out, String comments) {
        try {
            store(out, comments);
        } catch (IOException e) {
            // save reports no failure
        }
    }

    private void store(java.io.BufferedWriter w, String comments, boolean escapeUnicode) throws IOException {
        if (comments != null) {
            writeComments(w, comments);
        }
        w.write("#" + new java.util.Date().toString());
        w.newLine();
        synchronized (this) {
            for (Enumeration<Object> e = keys(); e.hasMoreElements();) {
                String key = (String) e.nextElement();
                String value = (String) get(key);
                w.write(escape(key, true, escapeUnicode));
                w.write('=');
                w.write(escape(value, false, escapeUnicode));
                w.newLine();
            }
        }
        w.flush();
    }

    private static void appendUnicodeEscape(StringBuilder b, char c) {
        b.append("\\u");
        for (int shift = 12; shift >= 0; shift -= 4) {
            b.append(Character.toUpperCase(Character.forDigit((c >> shift) & 0xf, 16)));
        }
    }

    /** Each line of the comments after a "#" (unless it starts with "#" or "!"); CR, LF and CR LF end a line. */
    private static void writeComments(java.io.BufferedWriter w, String comments) throws IOException {
        StringBuilder b = new StringBuilder("#");
        int n = comments.length();
        for (int i = 0; i < n; i++) {
            char c = comments.charAt(i);
            if (c > '\u00ff') {
                appendUnicodeEscape(b, c);
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && i + 1 < n && comments.charAt(i + 1) == '\n') {
                    i++;
                }
                w.write(b.toString());
                w.newLine();
                b.setLength(0);
                if (i + 1 == n || (comments.charAt(i + 1) != '#' && comments.charAt(i + 1) != '!')) {
                    b.append('#');
                }
            } else {
                b.append(c);
            }
        }
        w.write(b.toString());
        w.newLine();
    }

    /** A key or value as store writes it: a space escaped where load would drop it, specials escaped. */
    private static String escape(String s, boolean isKey, boolean escapeUnicode) {
        int n = s.length();
        StringBuilder b = new StringBuilder(n * 2);
        for (int i = 0; i < n; i++) {
            char c = s.charAt(i);
            switch (c) {
                case ' ':
                    b.append(i == 0 || isKey ? "\\ " : " ");
                    break;
                case '\t': b.append("\\t"); break;
                case '\n': b.append("\\n"); break;
                case '\r': b.append("\\r"); break;
                case '\f': b.append("\\f"); break;
                case '=': case ':': case '#': case '!': case '\\':
                    b.append('\\').append(c);
                    break;
                default:
                    if ((c < 0x20 || c > 0x7e) && escapeUnicode) {
                        appendUnicodeEscape(b, c);
                    } else {
                        b.append(c);
                    }
            }
        }
        return b.toString();
    }

    /** The table's own entries as an XML properties document in UTF-8; the stream is left open. */
    public void storeToXML(java.io.OutputStream os, String comment) throws IOException {
        storeToXML(os, comment, "UTF-8");
    }

    public void storeToXML(java.io.OutputStream os, String comment, String encoding) throws IOException {
        PropertiesXml.store(this, os, comment, encoding);
    }

    /** Adds the entries of an XML properties document; the stream is closed afterwards. */
    public synchronized void loadFromXML(InputStream in) throws IOException, InvalidPropertiesFormatException {
        PropertiesXml.load(this, in);
    }

    public synchronized void load(InputStream in) throws IOException {
        if (in == null) {
            throw new NullPointerException();
        }
        load(in, null);
    }

    /** Reads properties in the line-oriented format from characters. */
    public synchronized void load(Reader reader) throws IOException {
        if (reader == null) {
            throw new NullPointerException();
        }
        load(null, reader);
    }

    // Exactly one of the two sources is given.
    private void load(InputStream in, Reader reader) throws IOException {
        StringBuilder logical = new StringBuilder();
        StringBuilder physical = new StringBuilder();
        boolean more = true;
        boolean continued = false;
        boolean afterCr = false;
        while (more) {
            physical.setLength(0);
            int c = in != null ? in.read() : reader.read();
            if (afterCr && c == '\n') {
                c = in != null ? in.read() : reader.read();   // the LF of a CR LF pair
            }
            while (c >= 0 && c != '\n' && c != '\r') {
                physical.append((char) c);
                c = in != null ? in.read() : reader.read();
            }
            afterCr = c == '\r';
            more = c >= 0;
            int start = 0;
            while (start < physical.length() && isBlank(physical.charAt(start))) {
                start++;
            }
            if (!continued) {
                if (start == physical.length()) {
                    continue;
                }
                char first = physical.charAt(start);
                if (first == '#' || first == '!') {
                    continue;
                }
            }
            logical.append(physical, start, physical.length());
            int backslashes = 0;
            for (int i = logical.length() - 1; i >= 0 && logical.charAt(i) == '\\'; i--) {
                backslashes++;
            }
            if ((backslashes & 1) == 1) {
                logical.setLength(logical.length() - 1);
                continued = true;
                if (more) {
                    continue;
                }
            }
            continued = false;
            if (logical.length() > 0) {
                addLine(logical.toString());
            }
            logical.setLength(0);
        }
    }

    private static boolean isBlank(char c) {
        return c == ' ' || c == '\t' || c == '\f';
    }

    // key, then blanks and at most one '=' or ':' with blanks around it, then the value.
    private void addLine(String line) {
        int n = line.length();
        int i = 0;
        StringBuilder key = new StringBuilder();
        while (i < n) {
            char c = line.charAt(i);
            if (c == '\\' && i + 1 < n) {
                i = unescape(line, i + 1, key);
                continue;
            }
            if (c == '=' || c == ':' || isBlank(c)) {
                break;
            }
            key.append(c);
            i++;
        }
        while (i < n && isBlank(line.charAt(i))) {
            i++;
        }
        if (i < n && (line.charAt(i) == '=' || line.charAt(i) == ':')) {
            i++;
            while (i < n && isBlank(line.charAt(i))) {
                i++;
            }
        }
        StringBuilder value = new StringBuilder();
        while (i < n) {
            char c = line.charAt(i);
            if (c == '\\' && i + 1 < n) {
                i = unescape(line, i + 1, value);
                continue;
            }
            value.append(c);
            i++;
        }
        put(key.toString(), value.toString());
    }

    // The escape whose letter is at i, appended; the position after it.
    private static int unescape(String line, int i, StringBuilder out) {
        char c = line.charAt(i);
        switch (c) {
            case 't': out.append('\t'); return i + 1;
            case 'n': out.append('\n'); return i + 1;
            case 'r': out.append('\r'); return i + 1;
            case 'f': out.append('\f'); return i + 1;
            case 'u': {
                if (i + 4 >= line.length()) {
                    throw new IllegalArgumentException("Malformed \\uxxxx encoding.");
                }
                int value = 0;
                for (int k = 1; k <= 4; k++) {
                    int d = Character.digit(line.charAt(i + k), 16);
                    if (d < 0) {
                        throw new IllegalArgumentException("Malformed \\uxxxx encoding.");
                    }
                    value = value * 16 + d;
                }
                out.append((char) value);
                return i + 5;
            }
            default: out.append(c); return i + 1;
        }
    }
}
