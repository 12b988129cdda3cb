package com.vantri.kelvra.xml;

import java.io.IOException;
import java.io.Writer;
import java.nio.charset.CharsetEncoder;
import java.util.ArrayList;
import org.xml.sax.Attributes;
import org.xml.sax.ContentHandler;
import org.xml.sax.Locator;
import org.xml.sax.SAXException;
import org.xml.sax.ext.LexicalHandler;

/**
 * Writes SAX events as XML text: the declaration, an optional document type line, escaped text and
 * attribute values, empty elements as "<a/>", and with indentation a new line (and the indent amount
 * of spaces per level) before each element, comment and processing instruction that does not follow
 * text.
 */
final class Serializer implements ContentHandler, LexicalHandler {
    private final Writer out;
    private final CharsetEncoder encoder;
    private final String encodingName;
    private final boolean declaration;
    private final String standalone;
    private final String version;
    private final boolean indent;
    private final int indentAmount;
    private final boolean textOnly;
    private String doctypeSystem;
    private String doctypePublic;
    private final String lineSeparator;

    private boolean started;
    private boolean tagOpen;
    private boolean previousText;
    private boolean inCdata;
    private boolean cdataOpen;
    private boolean rawText;
    private int depth;
    private boolean wroteDoctype;
    private final ArrayList<String> pending = new ArrayList<String>();    // prefix, uri pairs
    private final ArrayList<String> scope = new ArrayList<String>();      // prefix, uri pairs in scope
    private final ArrayList<Integer> scopeMarks = new ArrayList<Integer>();

    Serializer(Writer out, CharsetEncoder encoder, String encodingName, boolean declaration, String standalone,
               String version, boolean indent, int indentAmount, boolean textOnly, String doctypeSystem,
               String doctypePublic) {
        this.out = out;
        this.encoder = encoder;
        this.encodingName = encodingName;
        this.declaration = declaration;
        this.standalone = standalone;
        this.version = version;
        this.indent = indent;
        this.indentAmount = indentAmount;
        this.textOnly = textOnly;
        this.doctypeSystem = doctypeSystem;
        this.doctypePublic = doctypePublic;
        String sep = System.getProperty("line.separator");
        this.lineSeparator = sep == null ? "\n" : sep;
    }

    private SAXException wrap(IOException e) {
        return new SAXException(e);
    }

    private void write(String s) throws SAXException {
        try {
            out.write(s);
        } catch (IOException e) {
            throw wrap(e);
        }
    }

    private void begin() throws SAXException {
        if (started) {
            return;
        }
        started = true;
        if (declaration && !textOnly) {
            write("<?xml version=\"" + version + "\" encoding=\"" + encodingName + "\""
                    + (standalone != null ? " standalone=\"" + standalone + "\"" : "") + "?>");
        }
    }

    private void closeTag() throws SAXException {
        if (tagOpen) {
            write(">");
            tagOpen = false;
        }
    }

    private boolean shouldIndent() {
        return indent && !previousText && depth > 0;
    }

    private void newLine(int level) throws SAXException {
        StringBuilder b = new StringBuilder(lineSeparator);
        for (int i = 0; i < level * indentAmount; i++) {
            b.append(' ');
        }
        write(b.toString());
    }

    public void setDocumentLocator(Locator locator) {
    }

    public void startDocument() throws SAXException {
        begin();
    }

    public void endDocument() throws SAXException {
        begin();
        closeTag();
        if (indent && !previousText && !textOnly) {
            write(lineSeparator);
        }
        try {
            out.flush();
        } catch (IOException e) {
            throw wrap(e);
        }
    }

    public void startPrefixMapping(String prefix, String uri) {
        pending.add(prefix == null ? "" : prefix);
        pending.add(uri == null ? "" : uri);
    }

    public void endPrefixMapping(String prefix) {
    }

    public void startElement(String uri, String localName, String qName, Attributes atts) throws SAXException {
        begin();
        if (textOnly) {
            pending.clear();
            depth++;
            return;
        }
        closeTag();
        if (inCdata) {
            closeCdata();
        }
        String name = qName == null || qName.isEmpty() ? localName : qName;
        if (depth == 0 && !wroteDoctype) {
            wroteDoctype = true;
            if (doctypeSystem != null) {
                write("<!DOCTYPE " + name + (doctypePublic != null ? " PUBLIC \"" + doctypePublic + "\" \"" : " SYSTEM \"")
                        + doctypeSystem + "\">" + lineSeparator);
            }
        }
        if (shouldIndent()) {
            newLine(depth);
        }
        StringBuilder b = new StringBuilder();
        b.append('<').append(name);
        scopeMarks.add(Integer.valueOf(scope.size()));
        for (int i = 0; i < pending.size(); i += 2) {
            String prefix = pending.get(i);
            String u = pending.get(i + 1);
            scope.add(prefix);
            scope.add(u);
            b.append(prefix.isEmpty() ? " xmlns" : " xmlns:" + prefix).append("=\"");
            attributeText(b, u);
            b.append('"');
        }
        pending.clear();
        int mark = scopeMarks.get(scopeMarks.size() - 1).intValue();
        for (int i = 0; i < atts.getLength(); i++) {
            String a = atts.getQName(i);
            if (a == null || a.isEmpty()) {
                a = atts.getLocalName(i);
            }
            if (a.equals("xmlns") || a.startsWith("xmlns:")) {
                String prefix = a.length() == 5 ? "" : a.substring(6);
                boolean done = false;
                for (int k = mark; k < scope.size(); k += 2) {
                    done |= scope.get(k).equals(prefix);
                }
                if (done) {
                    continue;
                }
                scope.add(prefix);
                scope.add(atts.getValue(i));
            }
            b.append(' ').append(a).append("=\"");
            attributeText(b, atts.getValue(i));
            b.append('"');
        }
        write(b.toString());
        tagOpen = true;
        previousText = false;
        depth++;
    }

    public void endElement(String uri, String localName, String qName) throws SAXException {
        depth--;
        if (textOnly) {
            return;
        }
        if (inCdata) {
            closeCdata();
        }
        if (tagOpen) {
            write("/>");
            tagOpen = false;
        } else {
            if (indent && !previousText) {   // the element's own depth is above 0 even at the root
                newLine(depth);
            }
            write("</" + (qName == null || qName.isEmpty() ? localName : qName) + ">");
        }
        int mark = scopeMarks.remove(scopeMarks.size() - 1).intValue();
        while (scope.size() > mark) {
            scope.remove(scope.size() - 1);
        }
        previousText = false;
    }

    private boolean encodable(char c) {
        return c < 0x80 || encoder == null || encoder.canEncode(c);
    }

    private void attributeText(StringBuilder b, String s) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '<': b.append("&lt;"); break;
                case '>': b.append("&gt;"); break;
                case '&': b.append("&amp;"); break;
                case '"': b.append("&quot;"); break;
                case '\n': b.append("&#10;"); break;
                case '\r': b.append("&#13;"); break;
                case '\t': b.append("&#9;"); break;
                default: i = other(b, s, i); break;
            }
        }
    }

    /** Appends the character at i, as a character reference when the encoding cannot hold it; answers the last index used. */
    private int other(StringBuilder b, String s, int i) {
        char c = s.charAt(i);
        if (Character.isHighSurrogate(c) && i + 1 < s.length() && Character.isLowSurrogate(s.charAt(i + 1))) {
            // characters beyond the basic plane are always written as references
            b.append("&#").append(Character.toCodePoint(c, s.charAt(i + 1))).append(';');
            return i + 1;
        }
        if (encodable(c)) {
            b.append(c);
        } else {
            b.append("&#").append((int) c).append(';');
        }
        return i;
    }

    public void characters(char[] ch, int start, int length) throws SAXException {
        begin();
        if (length == 0) {
            return;
        }
        String s = new String(ch, start, length);
        if (textOnly) {
            write(s);
            return;
        }
        closeTag();
        StringBuilder b = new StringBuilder();
        if (inCdata) {
            if (!cdataOpen) {
                b.append("<![CDATA[");
                cdataOpen = true;
            }
            b.append(s.replace("]]>", "]]]]><![CDATA[>"));
        } else if (rawText) {
            b.append(s);
        } else {
            for (int i = 0; i < s.length(); i++) {
                char c = s.charAt(i);
                switch (c) {
                    case '<': b.append("&lt;"); break;
                    case '>': b.append("&gt;"); break;
                    case '&': b.append("&amp;"); break;
                    case '\r': b.append("&#13;"); break;
                    case '\n': b.append(lineSeparator); break;
                    default: i = other(b, s, i); break;
                }
            }
        }
        write(b.toString());
        previousText = true;
    }

    public void ignorableWhitespace(char[] ch, int start, int length) throws SAXException {
        characters(ch, start, length);
    }

    public void processingInstruction(String target, String data) throws SAXException {
        begin();
        if (target.equals(javax.xml.transform.Result.PI_DISABLE_OUTPUT_ESCAPING)) {
            rawText = true;
            return;
        }
        if (target.equals(javax.xml.transform.Result.PI_ENABLE_OUTPUT_ESCAPING)) {
            rawText = false;
            return;
        }
        if (textOnly) {
            return;
        }
        closeTag();
        if (shouldIndent()) {
            newLine(depth);
        }
        write("<?" + target + (data == null || data.isEmpty() ? "" : " " + data) + "?>");
        previousText = false;
    }

    public void skippedEntity(String name) {
    }

    public void startDTD(String name, String publicId, String systemId) {
        if (doctypeSystem == null && systemId != null) {
            doctypeSystem = systemId;
            if (doctypePublic == null) {
                doctypePublic = publicId;
            }
        }
    }

    public void endDTD() {
    }

    public void startEntity(String name) {
    }

    public void endEntity(String name) {
    }

    public void startCDATA() throws SAXException {
        closeTag();
        inCdata = true;
        cdataOpen = false;
    }

    private void closeCdata() throws SAXException {
        if (cdataOpen) {
            write("]]>");
        }
        cdataOpen = false;
        inCdata = false;
    }

    public void endCDATA() throws SAXException {
        closeCdata();
    }

    public void comment(char[] ch, int start, int length) throws SAXException {
        begin();
        if (textOnly) {
            return;
        }
        closeTag();
        if (shouldIndent()) {
            newLine(depth);
        }
        write("<!--" + new String(ch, start, length) + "-->");
        previousText = false;
    }
}
