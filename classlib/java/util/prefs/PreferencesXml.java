package java.util.prefs;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * The XML forms of preferences: the export document (doctype "preferences") and the map file a
 * file-backed node keeps (doctype "map"), both of the preferences DTD:
 *
 *   preferences (root)              EXTERNAL_XML_VERSION
 *   root (map, node*)               type = system | user (required)
 *   node (map, node*)               name (required)
 *   map (entry*)                    MAP_XML_VERSION
 *   entry EMPTY                     key, value (required)
 *
 * Reading checks documents against these rules with a small parser of its own (elements,
 * attributes, character and predefined entity references, comments, processing instructions
 * and a DOCTYPE whose internal subset is skipped).
 */
final class PreferencesXml {
    private static final String DTD_URI = "http://java.sun.com/dtd/preferences.dtd";
    private static final String EXTERNAL_XML_VERSION = "1.0";
    private static final String MAP_XML_VERSION = "1.0";

    private PreferencesXml() {
    }

    // ---- writing ----

    static void export(OutputStream os, AbstractPreferences node, boolean subtree)
            throws IOException, BackingStoreException {
        List<AbstractPreferences> path = new ArrayList<AbstractPreferences>();
        for (AbstractPreferences p = node; p != null; p = p.parent) {
            path.add(0, p);
        }
        StringBuilder out = new StringBuilder();
        header(out, "preferences");
        out.append("<preferences EXTERNAL_XML_VERSION=\"").append(EXTERNAL_XML_VERSION).append("\">\n");
        out.append("  <root type=\"").append(node.isUserNode() ? "user" : "system").append("\">\n");
        int last = path.size() - 1;
        for (int i = 0; i <= last; i++) {
            int indent = 4 + 2 * i;
            AbstractPreferences p = path.get(i);
            if (i > 0) {
                indent(out, indent - 2).append("<node name=\"");
                escape(out, p.name()).append("\">\n");
            }
            if (i < last) {
                indent(out, indent).append("<map/>\n");
            } else {
                writeNode(out, p, indent, subtree);
            }
        }
        for (int i = last; i > 0; i--) {
            indent(out, 2 + 2 * i).append("</node>\n");
        }
        out.append("  </root>\n</preferences>\n");
        os.write(out.toString().getBytes(StandardCharsets.UTF_8));
        os.flush();
    }

    // The map of a node at the given indentation and, for a subtree, its children.
    private static void writeNode(StringBuilder out, AbstractPreferences node, int indent, boolean subtree)
            throws BackingStoreException {
        writeEntries(out, node.entriesForExport(), indent, "<map>", "<map/>");
        if (!subtree) {
            return;
        }
        for (String kid : node.childrenNames()) {
            AbstractPreferences child = (AbstractPreferences) node.node(kid);
            indent(out, indent).append("<node name=\"");
            escape(out, kid).append("\">\n");
            writeNode(out, child, indent + 2, true);
            indent(out, indent).append("</node>\n");
        }
    }

    private static void writeEntries(StringBuilder out, String[][] entries, int indent, String open, String empty) {
        if (entries.length == 0) {
            indent(out, indent).append(empty).append('\n');
            return;
        }
        indent(out, indent).append(open).append('\n');
        for (String[] entry : entries) {
            indent(out, indent + 2).append("<entry key=\"");
            escape(out, entry[0]).append("\" value=\"");
            escape(out, entry[1]).append("\"/>\n");
        }
        indent(out, indent).append("</map>\n");
    }

    /** Writes the map file of a node. */
    static void writeMap(OutputStream os, Map<String, String> map) throws IOException {
        StringBuilder out = new StringBuilder();
        header(out, "map");
        String[][] entries = new String[map.size()][];
        int i = 0;
        for (Map.Entry<String, String> e : map.entrySet()) {
            entries[i++] = new String[] {e.getKey(), e.getValue()};
        }
        String open = "<map MAP_XML_VERSION=\"" + MAP_XML_VERSION + "\"";
        writeEntries(out, entries, 0, open + ">", open + "/>");
        os.write(out.toString().getBytes(StandardCharsets.UTF_8));
    }

    private static void header(StringBuilder out, String doctype) {
        out.append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
        out.append("<!DOCTYPE ").append(doctype).append(" SYSTEM \"").append(DTD_URI).append("\">\n");
    }

    private static StringBuilder indent(StringBuilder out, int n) {
        for (int i = 0; i < n; i++) {
            out.append(' ');
        }
        return out;
    }

    private static StringBuilder escape(StringBuilder out, String s) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '&': out.append("&amp;"); break;
                case '<': out.append("&lt;"); break;
                case '>': out.append("&gt;"); break;
                case '"': out.append("&quot;"); break;
                default:
                    if (c < 0x20) {
                        out.append("&#").append((int) c).append(';');
                    } else {
                        out.append(c);
                    }
            }
        }
        return out;
    }

    // ---- reading ----

    /** Puts the preferences of an export document into the user or system tree it names. */
    static void importPreferences(InputStream is) throws IOException, InvalidPreferencesFormatException {
        Element doc = parse(is, "preferences");
        checkVersion(doc.attribute("EXTERNAL_XML_VERSION", "0.0"), EXTERNAL_XML_VERSION, "Exported preferences file");
        Element root = doc.children.get(0);
        Preferences prefs = root.attribute("type", "").equals("user") ? Preferences.userRoot() : Preferences.systemRoot();
        importNode(prefs, root);
    }

    private static void importNode(Preferences prefs, Element element) {
        for (Element entry : element.children.get(0).children) {
            prefs.put(entry.attribute("key", null), entry.attribute("value", null));
        }
        for (int i = 1; i < element.children.size(); i++) {
            Element kid = element.children.get(i);
            importNode(prefs.node(kid.attribute("name", null)), kid);
        }
    }

    /** The entries of a node's map file, sorted by key. */
    static TreeMap<String, String> readMap(InputStream is) throws IOException, InvalidPreferencesFormatException {
        Element map = parse(is, "map");
        checkVersion(map.attribute("MAP_XML_VERSION", "0.0"), MAP_XML_VERSION, "Preferences map file");
        TreeMap<String, String> entries = new TreeMap<String, String>();
        for (Element entry : map.children) {
            entries.put(entry.attribute("key", null), entry.attribute("value", null));
        }
        return entries;
    }

    private static void checkVersion(String version, String readable, String what)
            throws InvalidPreferencesFormatException {
        if (version.compareTo(readable) > 0) {
            throw new InvalidPreferencesFormatException(what + " format version " + version
                    + " is not supported. This java installation can read versions " + readable
                    + " or older. You may need to install a newer version of JDK.");
        }
    }

    static final class Element {
        final String name;
        final Map<String, String> attributes = new LinkedHashMap<String, String>();
        final List<Element> children = new ArrayList<Element>();

        Element(String name) {
            this.name = name;
        }

        String attribute(String key, String otherwise) {
            String value = attributes.get(key);
            return value == null ? otherwise : value;
        }
    }

    // The DTD's rules per element: its attributes (required ones marked with '!') and its children.
    private static final String[][] RULES = {
        // name, attributes, first child, further children
        {"preferences", "EXTERNAL_XML_VERSION", "root", null},
        {"root", "!type", "map", "node"},
        {"node", "!name", "map", "node"},
        {"map", "MAP_XML_VERSION", null, "entry"},
        {"entry", "!key !value", null, null},
    };

    private static Element parse(InputStream is, String doctype) throws IOException, InvalidPreferencesFormatException {
        Parser parser = new Parser(decode(is));
        Element element = parser.document(doctype);
        validate(element);
        return element;
    }

    private static void validate(Element element) throws InvalidPreferencesFormatException {
        String[] rule = null;
        for (String[] r : RULES) {
            if (r[0].equals(element.name)) {
                rule = r;
            }
        }
        if (rule == null) {
            throw new InvalidPreferencesFormatException("Element type \"" + element.name + "\" is not declared");
        }
        List<String> allowed = new ArrayList<String>();
        for (String a : rule[1].split(" ")) {
            String attribute = a.startsWith("!") ? a.substring(1) : a;
            allowed.add(attribute);
            if (a.startsWith("!") && !element.attributes.containsKey(attribute)) {
                throw new InvalidPreferencesFormatException("Attribute \"" + attribute
                        + "\" is required for element \"" + element.name + "\"");
            }
        }
        for (String attribute : element.attributes.keySet()) {
            if (!allowed.contains(attribute)) {
                throw new InvalidPreferencesFormatException("Attribute \"" + attribute
                        + "\" is not declared for element \"" + element.name + "\"");
            }
        }
        if (element.name.equals("root")) {
            String type = element.attributes.get("type");
            if (!type.equals("user") && !type.equals("system")) {
                throw new InvalidPreferencesFormatException("Attribute \"type\" of element \"root\" must be"
                        + " \"system\" or \"user\", not \"" + type + "\"");
            }
        }
        int i = 0;
        if (rule[2] != null) {
            if (element.children.isEmpty() || !element.children.get(0).name.equals(rule[2])) {
                throw new InvalidPreferencesFormatException("Element \"" + element.name + "\" must begin with \""
                        + rule[2] + "\"");
            }
            i = 1;
        }
        for (; i < element.children.size(); i++) {
            if (!element.children.get(i).name.equals(rule[3])) {
                throw new InvalidPreferencesFormatException("Element \"" + element.children.get(i).name
                        + "\" is not allowed in element \"" + element.name + "\"");
            }
        }
        for (Element kid : element.children) {
            validate(kid);
        }
    }

    // The document's text in the encoding its declaration names (UTF-8 without one).
    private static String decode(InputStream is) throws IOException, InvalidPreferencesFormatException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        byte[] buffer = new byte[8192];
        for (int n; (n = is.read(buffer)) > 0; ) {
            bytes.write(buffer, 0, n);
        }
        byte[] data = bytes.toByteArray();
        int start = data.length >= 3 && (data[0] & 0xff) == 0xef && (data[1] & 0xff) == 0xbb && (data[2] & 0xff) == 0xbf ? 3 : 0;
        String head = new String(data, start, Math.min(data.length - start, 200), StandardCharsets.ISO_8859_1);
        Charset charset = StandardCharsets.UTF_8;
        if (head.startsWith("<?xml")) {
            int end = head.indexOf("?>");
            int at = head.indexOf("encoding");
            if (end > 0 && at > 0 && at < end) {
                int quote = at + 8;
                while (quote < end && head.charAt(quote) != '"' && head.charAt(quote) != '\'') {
                    quote++;
                }
                int close = quote < end ? head.indexOf(head.charAt(quote), quote + 1) : -1;
                if (close < 0 || close > end) {
                    throw new InvalidPreferencesFormatException("Malformed encoding in the XML declaration");
                }
                try {
                    charset = Charset.forName(head.substring(quote + 1, close));
                } catch (IllegalArgumentException e) {
                    throw new InvalidPreferencesFormatException("Unsupported encoding " + head.substring(quote + 1, close));
                }
            }
        }
        return new String(data, start, data.length - start, charset);
    }

    /** A reader of one XML document over its text; errors name the line and column. */
    private static final class Parser {
        private final String text;
        private int pos;

        Parser(String text) {
            this.text = text;
        }

        private InvalidPreferencesFormatException error(String message) {
            int line = 1;
            int column = 1;
            for (int i = 0; i < pos && i < text.length(); i++) {
                if (text.charAt(i) == '\n') {
                    line++;
                    column = 1;
                } else {
                    column++;
                }
            }
            return new InvalidPreferencesFormatException("line " + line + ", column " + column + ": " + message);
        }

        private boolean at(String s) {
            return text.startsWith(s, pos);
        }

        private void expect(String s) throws InvalidPreferencesFormatException {
            if (!at(s)) {
                throw error("expected \"" + s + "\"");
            }
            pos += s.length();
        }

        private boolean space() {
            int from = pos;
            while (pos < text.length() && " \t\r\n".indexOf(text.charAt(pos)) >= 0) {
                pos++;
            }
            return pos > from;
        }

        private void skipPast(String end) throws InvalidPreferencesFormatException {
            int at = text.indexOf(end, pos);
            if (at < 0) {
                throw error("missing \"" + end + "\"");
            }
            pos = at + end.length();
        }

        // Comments, processing instructions and white space between markup.
        private void misc() throws InvalidPreferencesFormatException {
            while (true) {
                space();
                if (at("<!--")) {
                    skipPast("-->");
                } else if (at("<?")) {
                    skipPast("?>");
                } else {
                    return;
                }
            }
        }

        private String name() throws InvalidPreferencesFormatException {
            int from = pos;
            while (pos < text.length()) {
                char c = text.charAt(pos);
                if (Character.isLetterOrDigit(c) || c == '_' || c == ':' || c == '-' || c == '.' || c > 0x7f) {
                    pos++;
                } else {
                    break;
                }
            }
            if (pos == from || !(Character.isLetter(text.charAt(from)) || text.charAt(from) == '_' || text.charAt(from) == ':')) {
                throw error("a name is expected");
            }
            return text.substring(from, pos);
        }

        Element document(String doctype) throws InvalidPreferencesFormatException {
            if (at("<?xml")) {
                skipPast("?>");
            }
            misc();
            if (!at("<!DOCTYPE")) {
                throw error("the document has no DOCTYPE \"" + doctype + "\"");
            }
            pos += 9;
            if (!space()) {
                throw error("white space is expected after DOCTYPE");
            }
            String declared = name();
            skipDoctypeRest();
            misc();
            if (!at("<")) {
                throw error("the root element is missing");
            }
            Element root = element();
            misc();
            if (pos != text.length()) {
                throw error("content after the root element");
            }
            if (!root.name.equals(declared) || !declared.equals(doctype)) {
                throw error("document root element \"" + root.name + "\" must match DOCTYPE root \"" + doctype + "\"");
            }
            return root;
        }

        // The external identifier and the internal subset of a DOCTYPE, up to its '>'.
        private void skipDoctypeRest() throws InvalidPreferencesFormatException {
            while (pos < text.length()) {
                char c = text.charAt(pos);
                if (c == '>') {
                    pos++;
                    return;
                }
                if (c == '"' || c == '\'') {
                    int close = text.indexOf(c, pos + 1);
                    if (close < 0) {
                        throw error("unterminated literal");
                    }
                    pos = close + 1;
                } else if (c == '[') {
                    skipPast("]");
                } else {
                    pos++;
                }
            }
            throw error("unterminated DOCTYPE");
        }

        private Element element() throws InvalidPreferencesFormatException {
            expect("<");
            Element element = new Element(name());
            while (true) {
                boolean spaced = space();
                if (at("/>")) {
                    pos += 2;
                    return element;
                }
                if (at(">")) {
                    pos++;
                    break;
                }
                if (!spaced) {
                    throw error("white space is expected before an attribute");
                }
                String attribute = name();
                space();
                expect("=");
                space();
                if (element.attributes.put(attribute, attributeValue()) != null) {
                    throw error("attribute \"" + attribute + "\" appears twice");
                }
            }
            while (true) {
                if (at("</")) {
                    pos += 2;
                    if (!name().equals(element.name)) {
                        throw error("the end tag does not match \"" + element.name + "\"");
                    }
                    space();
                    expect(">");
                    return element;
                }
                if (at("<!--")) {
                    skipPast("-->");
                } else if (at("<?")) {
                    skipPast("?>");
                } else if (at("<![CDATA[")) {
                    throw error("character data is not allowed in element \"" + element.name + "\"");
                } else if (at("<")) {
                    element.children.add(element());
                } else if (pos >= text.length()) {
                    throw error("element \"" + element.name + "\" is not closed");
                } else if (!space()) {
                    throw error("character data is not allowed in element \"" + element.name + "\"");
                }
            }
        }

        // A quoted value with its references resolved; literal white space becomes a blank.
        private String attributeValue() throws InvalidPreferencesFormatException {
            if (!at("\"") && !at("'")) {
                throw error("a quoted value is expected");
            }
            char quote = text.charAt(pos++);
            StringBuilder value = new StringBuilder();
            while (true) {
                if (pos >= text.length()) {
                    throw error("unterminated attribute value");
                }
                char c = text.charAt(pos++);
                if (c == quote) {
                    return value.toString();
                }
                if (c == '<') {
                    throw error("'<' is not allowed in an attribute value");
                }
                if (c == '&') {
                    reference(value);
                } else if (c == '\t' || c == '\n' || c == '\r') {
                    if (c == '\r' && pos < text.length() && text.charAt(pos) == '\n') {
                        pos++;
                    }
                    value.append(' ');
                } else {
                    value.append(c);
                }
            }
        }

        private void reference(StringBuilder value) throws InvalidPreferencesFormatException {
            int end = text.indexOf(';', pos);
            if (end < 0 || end - pos > 12) {
                throw error("malformed reference");
            }
            String ref = text.substring(pos, end);
            pos = end + 1;
            if (ref.startsWith("#")) {
                try {
                    int code = ref.startsWith("#x") ? Integer.parseInt(ref.substring(2), 16) : Integer.parseInt(ref.substring(1));
                    value.appendCodePoint(code);
                    return;
                } catch (IllegalArgumentException e) {
                    throw error("malformed character reference &" + ref + ";");
                }
            }
            String[][] predefined = {{"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}};
            for (String[] p : predefined) {
                if (p[0].equals(ref)) {
                    value.append(p[1]);
                    return;
                }
            }
            throw error("the entity \"" + ref + "\" is not declared");
        }
    }
}
