package com.vantri.kelvra.xml;

import java.io.IOException;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Iterator;
import javax.xml.XMLConstants;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;
import javax.xml.stream.Location;
import javax.xml.stream.XMLStreamException;
import javax.xml.stream.XMLStreamReader;
import org.xml.sax.Attributes;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;
import org.xml.sax.SAXParseException;
import org.xml.sax.ext.DefaultHandler2;

/**
 * The library's StAX stream reader. The document is read by the library's SAX reader, whose events
 * are kept in order and handed out one by one; an error ends the list and is thrown when the
 * program reaches it, so every event before it is delivered as usual.
 *
 * Text is handed out in pieces as Java's reader splits it: a piece ends before each reference and
 * after a character or predefined entity reference, a CDATA section is a piece of its own, and the
 * coalescing property joins them all.
 */
final class StaxReader implements XMLStreamReader {
    /** One event and everything the reader answers about it. */
    static final class Event {
        int type;
        String text;
        String uri;
        String local;
        String prefix;
        String[] attributes = NONE;   // uri, local, prefix, type, value, specified ("" or null) per attribute
        String[] namespaces = NONE;   // prefix, uri per declaration
        String[] scope = NONE;        // prefix, uri for every binding in force, innermost last
        boolean cdata;
        int line = -1;
        int column = -1;
        int offset = -1;
        XMLStreamException error;
    }

    static final String[] NONE = new String[0];

    private final ArrayList<Event> events = new ArrayList<Event>();
    private int index;
    private final String systemId;
    private String version;
    private String encoding;
    private String declaredEncoding;
    private boolean standalone;
    private boolean standaloneSet;
    private boolean closed;

    StaxReader(InputSource input, boolean namespaceAware, boolean coalescing, boolean supportDtd) {
        systemId = input.getSystemId();
        Recorder r = new Recorder(namespaceAware, coalescing);
        XmlReaderImpl reader = r.reader;
        try {
            reader.setFeature("http://xml.org/sax/features/namespaces", namespaceAware);
            reader.setFeature("http://xml.org/sax/features/namespace-prefixes", true);
            reader.setContentHandler(r);
            reader.setErrorHandler(r);
            reader.setProperty("http://xml.org/sax/properties/lexical-handler", r);
            reader.parse(input);
        } catch (SAXParseException e) {
            r.flush();
            r.fail(e.getMessage(), e.getLineNumber(), e.getColumnNumber(), e);
        } catch (SAXException e) {
            r.flush();
            r.fail(e.getMessage(), -1, -1, e);
        } catch (IOException e) {
            r.flush();
            r.fail(e.toString(), -1, -1, e);
        }
        if (!supportDtd) {
            for (int i = events.size() - 1; i >= 0; i--) {
                if (events.get(i).type == DTD) {
                    events.remove(i);
                }
            }
        }
        version = reader.getXMLVersion();
        // A reader of characters has no encoding of its own.
        encoding = input.getCharacterStream() != null ? null : reader.getEncoding();
        declaredEncoding = reader.getDeclaredEncoding();
        standalone = reader.isStandalone();
        char[] text = reader.documentText();
        if (text != null) {
            String head = new String(text, 0, Math.min(text.length, 200));
            int close = head.indexOf("?>");
            if (head.startsWith("<?xml") && close > 0) {
                standaloneSet = head.substring(0, close).contains("standalone");
                if (!head.substring(0, close).contains("version")) {
                    version = null;
                }
            } else {
                version = null;
            }
        }
    }

    /** Turns the SAX reader's callbacks into events. */
    private final class Recorder extends DefaultHandler2 {
        final XmlReaderImpl reader = new XmlReaderImpl();
        private final boolean namespaceAware;
        private final boolean coalescing;
        private final StringBuilder text = new StringBuilder();
        private int textType;
        private final ArrayList<String> bindings = new ArrayList<String>();
        private final ArrayList<Integer> marks = new ArrayList<Integer>();
        private final ArrayList<String> pending = new ArrayList<String>();
        private int depth;
        private boolean inCdata;
        private boolean inDtd;
        private int dtdStart;
        private int entityLevel;
        private int textLine = -1;
        private int textColumn = -1;
        private int textOffset = -1;

        Recorder(boolean namespaceAware, boolean coalescing) {
            this.namespaceAware = namespaceAware;
            this.coalescing = coalescing;
        }

        private Event add(int type) {
            Event e = new Event();
            e.type = type;
            int at = reader.documentOffset();
            if (at >= 0) {
                e.line = reader.getLineNumber();
                e.column = reader.getColumnNumber();
                e.offset = at;
            } else if (!events.isEmpty()) {
                Event last = events.get(events.size() - 1);
                e.line = last.line;
                e.column = last.column;
                e.offset = last.offset;
            }
            events.add(e);
            return e;
        }

        void fail(String message, int line, int column, Exception cause) {
            Event e = new Event();
            e.type = -1;
            int at = reader.documentOffset();
            final int l = line;
            final int c = column;
            final int o = at;
            e.error = new XMLStreamException(message, location(l, c, o), cause);
            events.add(e);
        }

        /** Ends the text piece being gathered, if any. */
        void flush() {
            if (text.length() == 0) {
                return;
            }
            Event e = add(textType);
            if (textOffset >= 0) {
                e.line = textLine;
                e.column = textColumn;
                e.offset = textOffset;
            }
            e.text = text.toString();
            e.cdata = textType == CDATA;
            e.scope = scope();
            if (textType == CDATA) {
                e.type = CHARACTERS;
            }
            text.setLength(0);
        }

        private String[] scope() {
            return bindings.toArray(new String[bindings.size()]);
        }

        @Override
        public void startDocument() {
            add(START_DOCUMENT);
        }

        @Override
        public void endDocument() {
            flush();
            Event e = add(END_DOCUMENT);
            e.line = -1;
            e.column = -1;
            e.offset = -1;
        }

        @Override
        public void startPrefixMapping(String prefix, String uri) {
            pending.add(prefix);
            pending.add(uri);
        }

        @Override
        public void startElement(String uri, String localName, String qName, Attributes atts) {
            flush();
            marks.add(bindings.size());
            ArrayList<String> attrs = new ArrayList<String>();
            ArrayList<String> decls = new ArrayList<String>();
            for (int i = 0; i < atts.getLength(); i++) {
                String q = atts.getQName(i);
                if (namespaceAware && (q.equals("xmlns") || q.startsWith("xmlns:"))) {
                    continue;
                }
                int colon = q.indexOf(':');
                String aUri = atts.getURI(i);
                String aPrefix = colon > 0 ? q.substring(0, colon) : "";
                if (!namespaceAware) {
                    // Java's reader still splits the names of attributes when namespaces are off.
                    aUri = aPrefix.equals("xmlns") ? XMLConstants.XMLNS_ATTRIBUTE_NS_URI : null;
                }
                attrs.add(aUri != null && !aUri.isEmpty() ? aUri : null);
                attrs.add(colon < 0 ? q : q.substring(colon + 1));
                attrs.add(aPrefix);
                attrs.add(atts.getType(i));
                attrs.add(atts.getValue(i));
                boolean specified = !(atts instanceof org.xml.sax.ext.Attributes2)
                        || ((org.xml.sax.ext.Attributes2) atts).isSpecified(i);
                attrs.add(specified ? "" : null);
            }
            for (int i = 0; i < pending.size(); i += 2) {
                decls.add(pending.get(i));
                decls.add(pending.get(i + 1));
                bindings.add(pending.get(i));
                bindings.add(pending.get(i + 1));
            }
            pending.clear();
            Event e = add(START_ELEMENT);
            setName(e, uri, localName, qName);
            e.attributes = attrs.toArray(new String[attrs.size()]);
            e.namespaces = decls.toArray(new String[decls.size()]);
            e.scope = scope();
            depth++;
        }

        private void setName(Event e, String uri, String localName, String qName) {
            if (namespaceAware) {
                int colon = qName.indexOf(':');
                e.uri = uri == null || uri.isEmpty() ? null : uri;
                e.local = localName;
                e.prefix = colon < 0 ? "" : qName.substring(0, colon);
            } else {
                e.uri = null;
                e.local = qName;
                e.prefix = "";
            }
        }

        @Override
        public void endElement(String uri, String localName, String qName) {
            flush();
            Event e = add(END_ELEMENT);
            setName(e, uri, localName, qName);
            int mark = marks.remove(marks.size() - 1);
            e.namespaces = bindings.subList(mark, bindings.size()).toArray(new String[bindings.size() - mark]);
            e.scope = scope();
            while (bindings.size() > mark) {
                bindings.remove(bindings.size() - 1);
            }
            depth--;
        }

        private void characters(int type, char[] ch, int start, int length) {
            if (depth == 0) {
                return;
            }
            boolean reference = false;
            int at = reader.documentOffset();
            char[] source = reader.documentText();
            if (entityLevel == 0 && !inCdata && at >= length) {
                reference = !new String(source, at - length, length).equals(new String(ch, start, length));
            }
            if (coalescing) {
                if (text.length() == 0) {
                    textType = CHARACTERS;
                }
                if (type == SPACE) {
                    textType = CHARACTERS;
                }
            } else {
                if (reference || (text.length() > 0 && textType != type)) {
                    flush();
                }
                textType = type;
            }
            text.append(ch, start, length);
            if (at >= 0) {
                textLine = reader.getLineNumber();
                textColumn = reader.getColumnNumber();
                textOffset = at;
            }
            if (reference && !coalescing) {
                flush();
            }
        }

        @Override
        public void characters(char[] ch, int start, int length) {
            characters(inCdata ? CDATA : CHARACTERS, ch, start, length);
        }

        @Override
        public void ignorableWhitespace(char[] ch, int start, int length) {
            characters(SPACE, ch, start, length);
        }

        @Override
        public void processingInstruction(String target, String data) {
            flush();
            Event e = add(PROCESSING_INSTRUCTION);
            e.local = target;
            e.text = data;
            e.scope = scope();
        }

        @Override
        public void comment(char[] ch, int start, int length) {
            if (inDtd) {
                return;
            }
            flush();
            Event e = add(COMMENT);
            e.text = new String(ch, start, length);
            e.scope = scope();
        }

        @Override
        public void startCDATA() {
            if (!coalescing) {
                flush();
            }
            inCdata = true;
        }

        @Override
        public void endCDATA() {
            if (!coalescing) {
                flush();
            }
            inCdata = false;
        }

        @Override
        public void startDTD(String name, String publicId, String systemId) {
            inDtd = true;
            int at = reader.documentOffset();
            String doc = new String(reader.documentText(), 0, Math.max(at, 0));
            dtdStart = Math.max(doc.lastIndexOf("<!DOCTYPE"), 0);
        }

        @Override
        public void endDTD() {
            inDtd = false;
            int at = reader.documentOffset();
            Event e = add(DTD);
            e.text = new String(reader.documentText(), dtdStart, Math.max(at - dtdStart, 0));
        }

        @Override
        public void startEntity(String name) {
            if (inDtd || name.startsWith("%") || name.equals("[dtd]")) {
                return;
            }
            if (!coalescing) {
                flush();
            }
            entityLevel++;
        }

        @Override
        public void endEntity(String name) {
            if (inDtd || name.startsWith("%") || name.equals("[dtd]")) {
                return;
            }
            entityLevel--;
            boolean predefined = name.equals("amp") || name.equals("lt") || name.equals("gt") || name.equals("quot")
                    || name.equals("apos");
            if (predefined && !coalescing) {
                flush();
            }
        }

        @Override
        public void skippedEntity(String name) {
            flush();
            Event e = add(ENTITY_REFERENCE);
            e.local = name;
            e.text = "";
            e.scope = scope();
        }

        @Override
        public void fatalError(SAXParseException e) throws SAXException {
            throw e;
        }
    }

    private Location location(final int line, final int column, final int offset) {
        final String id = systemId;
        return new Location() {
            public int getLineNumber() { return line; }
            public int getColumnNumber() { return column; }
            public int getCharacterOffset() { return offset; }
            public String getPublicId() { return null; }
            public String getSystemId() { return id; }

            @Override
            public String toString() {
                return "Line number = " + line + "\nColumn number = " + column + "\nSystem Id = " + id
                        + "\nPublic Id = null\nLocation Uri= " + id + "\nCharacterOffset = " + offset + "\n";
            }
        };
    }

    private Event current() {
        return events.get(index);
    }

    static String typeName(int type) {
        switch (type) {
            case START_ELEMENT: return "START_ELEMENT";
            case END_ELEMENT: return "END_ELEMENT";
            case PROCESSING_INSTRUCTION: return "PROCESSING_INSTRUCTION";
            case CHARACTERS: return "CHARACTERS";
            case COMMENT: return "COMMENT";
            case START_DOCUMENT: return "START_DOCUMENT";
            case END_DOCUMENT: return "END_DOCUMENT";
            case ENTITY_REFERENCE: return "ENTITY_REFERENCE";
            case ATTRIBUTE: return "ATTRIBUTE";
            case DTD: return "DTD";
            case CDATA: return "CDATA";
            case SPACE: return "SPACE";
            default: return "UNKNOWN_EVENT_TYPE, " + type;
        }
    }

    private void require(String method, int... types) {
        int t = current().type;
        for (int k : types) {
            if (t == k) {
                return;
            }
        }
        StringBuilder b = new StringBuilder("Current state is not among the states ");
        for (int k : types) {
            b.append(typeName(k)).append(" , ");
        }
        b.setLength(b.length() - 3);
        throw new IllegalStateException(b + "valid for " + method);
    }

    // ---- XMLStreamReader ----

    public Object getProperty(String name) {
        if (name == null) {
            throw new IllegalArgumentException();
        }
        return null;
    }

    public int next() throws XMLStreamException {
        if (current().type == END_DOCUMENT) {
            throw new java.util.NoSuchElementException("END_DOCUMENT reached: no more elements on the stream.");
        }
        if (closed) {
            throw new XMLStreamException("Error in the reader: the reader is closed");
        }
        index++;
        Event e = current();
        if (e.error != null) {
            index--;
            throw e.error;
        }
        return e.type;
    }

    public void require(int type, String namespaceURI, String localName) throws XMLStreamException {
        Event e = current();
        if (type != e.type) {
            throw new XMLStreamException("Event type " + typeName(type) + " specified did not match with current parser event "
                    + typeName(e.type));
        }
        if (namespaceURI != null && !namespaceURI.equals(getNamespaceURI())) {
            throw new XMLStreamException("Namespace URI " + namespaceURI + " specified did not match with current namespace URI");
        }
        if (localName != null && !localName.equals(getLocalName())) {
            throw new XMLStreamException("LocalName " + localName + " specified did not match with current local name");
        }
    }

    public String getElementText() throws XMLStreamException {
        if (current().type != START_ELEMENT) {
            throw new XMLStreamException("parser must be on START_ELEMENT to read next text", getLocation());
        }
        int t = next();
        StringBuilder b = new StringBuilder();
        while (t != END_ELEMENT) {
            if (t == CHARACTERS || t == CDATA || t == SPACE || t == ENTITY_REFERENCE) {
                b.append(getText());
            } else if (t == PROCESSING_INSTRUCTION || t == COMMENT) {
                // skipped
            } else if (t == END_DOCUMENT) {
                throw new XMLStreamException("unexpected end of document when reading element text content");
            } else if (t == START_ELEMENT) {
                throw new XMLStreamException("elementGetText() function expects text only elment but START_ELEMENT was encountered.", getLocation());
            } else {
                throw new XMLStreamException("Unexpected event type " + t, getLocation());
            }
            t = next();
        }
        return b.toString();
    }

    public int nextTag() throws XMLStreamException {
        int t = next();
        while ((t == CHARACTERS && isWhiteSpace()) || (t == CDATA && isWhiteSpace()) || t == SPACE
                || t == PROCESSING_INSTRUCTION || t == COMMENT) {
            t = next();
        }
        if (t != START_ELEMENT && t != END_ELEMENT) {
            throw new XMLStreamException("found: " + typeName(t) + ", expected START_ELEMENT or END_ELEMENT",
                    getLocation());
        }
        return t;
    }

    public boolean hasNext() throws XMLStreamException {
        return !closed && current().type != END_DOCUMENT;
    }

    public void close() throws XMLStreamException {
        closed = true;
    }

    public String getNamespaceURI(String prefix) {
        if (prefix == null) {
            throw new IllegalArgumentException("prefix cannot be null.");
        }
        return lookup(current().scope, prefix);
    }

    static String lookup(String[] scope, String prefix) {
        if (prefix.equals(XMLConstants.XML_NS_PREFIX)) {
            return XMLConstants.XML_NS_URI;
        }
        if (prefix.equals(XMLConstants.XMLNS_ATTRIBUTE)) {
            return XMLConstants.XMLNS_ATTRIBUTE_NS_URI;
        }
        for (int i = scope.length - 2; i >= 0; i -= 2) {
            if (scope[i].equals(prefix)) {
                return scope[i + 1].isEmpty() ? null : scope[i + 1];
            }
        }
        return null;
    }

    public boolean isStartElement() { return current().type == START_ELEMENT; }
    public boolean isEndElement() { return current().type == END_ELEMENT; }
    public boolean isCharacters() { return current().type == CHARACTERS; }

    public boolean isWhiteSpace() {
        Event e = current();
        if (e.type == SPACE) {
            return true;
        }
        if (e.type != CHARACTERS && e.type != CDATA) {
            return false;
        }
        for (int i = 0; i < e.text.length(); i++) {
            if (!XmlInput.isSpace(e.text.charAt(i))) {
                return false;
            }
        }
        return true;
    }

    public String getAttributeValue(String namespaceURI, String localName) {
        require("getAttributeValue()", START_ELEMENT, ATTRIBUTE);
        String[] a = current().attributes;
        for (int i = 0; i < a.length; i += 6) {
            if (a[i + 1].equals(localName) && (namespaceURI == null
                    || namespaceURI.equals(a[i] == null ? "" : a[i]))) {
                return a[i + 4];
            }
        }
        return null;
    }

    public int getAttributeCount() {
        require("getAttributeCount()", START_ELEMENT, ATTRIBUTE);
        return current().attributes.length / 6;
    }

    private String attribute(String method, int index, int field) {
        require(method, START_ELEMENT, ATTRIBUTE);
        String[] a = current().attributes;
        if (index < 0 || index * 6 >= a.length) {
            throw new IndexOutOfBoundsException(Integer.toString(index));
        }
        return a[index * 6 + field];
    }

    public QName getAttributeName(int index) {
        String uri = attribute("getAttributeName()", index, 0);
        return new QName(uri == null ? "" : uri, attribute("getAttributeName()", index, 1),
                attribute("getAttributeName()", index, 2));
    }

    public String getAttributeNamespace(int index) { return attribute("getAttributeNamespace()", index, 0); }
    public String getAttributeLocalName(int index) { return attribute("getAttributeLocalName()", index, 1); }
    public String getAttributePrefix(int index) { return attribute("getAttributePrefix()", index, 2); }
    public String getAttributeType(int index) { return attribute("getAttributeType()", index, 3); }
    public String getAttributeValue(int index) { return attribute("getAttributeValue()", index, 4); }
    public boolean isAttributeSpecified(int index) { return attribute("isAttributeSpecified()", index, 5) != null; }

    public int getNamespaceCount() {
        require("getNamespaceCount()", START_ELEMENT, END_ELEMENT, NAMESPACE);
        return current().namespaces.length / 2;
    }

    private String namespace(String method, int index, int field) {
        require(method, START_ELEMENT, END_ELEMENT, NAMESPACE);
        String[] n = current().namespaces;
        if (index < 0 || index * 2 >= n.length) {
            throw new IndexOutOfBoundsException(Integer.toString(index));
        }
        return n[index * 2 + field];
    }

    public String getNamespacePrefix(int index) {
        String p = namespace("getNamespacePrefix()", index, 0);
        return p.isEmpty() ? null : p;
    }

    public String getNamespaceURI(int index) {
        return namespace("getNamespaceURI()", index, 1);
    }

    public NamespaceContext getNamespaceContext() {
        return new Scope(current().scope);
    }

    /** The bindings in force at one event. */
    static final class Scope implements NamespaceContext {
        private final String[] scope;

        Scope(String[] scope) {
            this.scope = scope;
        }

        public String getNamespaceURI(String prefix) {
            if (prefix == null) {
                throw new IllegalArgumentException("Prefix can't be null.");
            }
            String uri = lookup(scope, prefix);
            return uri == null ? XMLConstants.NULL_NS_URI : uri;
        }

        public String getPrefix(String uri) {
            Iterator<String> i = getPrefixes(uri);
            return i.hasNext() ? i.next() : null;
        }

        public Iterator<String> getPrefixes(String uri) {
            if (uri == null) {
                throw new IllegalArgumentException("URI can't be null.");
            }
            ArrayList<String> out = new ArrayList<String>();
            if (uri.equals(XMLConstants.XML_NS_URI)) {
                out.add(XMLConstants.XML_NS_PREFIX);
            } else if (uri.equals(XMLConstants.XMLNS_ATTRIBUTE_NS_URI)) {
                out.add(XMLConstants.XMLNS_ATTRIBUTE);
            } else {
                for (int i = scope.length - 2; i >= 0; i -= 2) {
                    if (scope[i + 1].equals(uri) && !out.contains(scope[i]) && uri.equals(lookup(scope, scope[i]))) {
                        out.add(scope[i]);
                    }
                }
            }
            return Collections.unmodifiableList(out).iterator();
        }
    }

    public int getEventType() {
        return current().type;
    }

    public String getText() {
        Event e = current();
        switch (e.type) {
            case CHARACTERS: case CDATA: case SPACE: case COMMENT: case DTD: case ENTITY_REFERENCE:
                return e.text;
            default:
                throw new IllegalStateException("Current state " + typeName(e.type) + " is not among the states"
                        + "CHARACTERS, COMMENT, CDATA, SPACE, ENTITY_REFERENCE, DTD valid for getText() ");
        }
    }

    public char[] getTextCharacters() {
        Event e = current();
        if (e.type != CHARACTERS && e.type != CDATA && e.type != SPACE && e.type != COMMENT) {
            throw new IllegalStateException("Current state = " + typeName(e.type) + " is not among the states"
                    + "CHARACTERS , COMMENT , CDATA , SPACE valid for getTextCharacters() ");
        }
        return e.text.toCharArray();
    }

    public int getTextCharacters(int sourceStart, char[] target, int targetStart, int length) throws XMLStreamException {
        if (target == null) {
            throw new NullPointerException("target char array can't be null");
        }
        if (targetStart < 0 || length < 0 || sourceStart < 0 || targetStart >= target.length
                || targetStart + length > target.length) {
            throw new IndexOutOfBoundsException();
        }
        char[] text = getTextCharacters();
        int n = Math.max(0, Math.min(length, text.length - sourceStart));
        if (n > 0) {
            System.arraycopy(text, sourceStart, target, targetStart, n);
        }
        return n;
    }

    public int getTextStart() {
        getTextCharacters();
        return 0;
    }

    public int getTextLength() {
        return getTextCharacters().length;
    }

    public String getEncoding() {
        return encoding;
    }

    public boolean hasText() {
        int t = current().type;
        return t == CHARACTERS || t == COMMENT || t == CDATA || t == SPACE || t == ENTITY_REFERENCE || t == DTD;
    }

    public Location getLocation() {
        Event e = current();
        return location(e.line, e.column, e.offset);
    }

    public QName getName() {
        Event e = current();
        if (e.type != START_ELEMENT && e.type != END_ELEMENT) {
            throw new IllegalStateException("Illegal to call getName() when event type is " + typeName(e.type) + "."
                    + " Valid states are " + typeName(START_ELEMENT) + ", " + typeName(END_ELEMENT));
        }
        return new QName(e.uri == null ? "" : e.uri, e.local, e.prefix);
    }

    public String getLocalName() {
        Event e = current();
        if (e.type == START_ELEMENT || e.type == END_ELEMENT || e.type == ENTITY_REFERENCE) {
            return e.local;
        }
        throw new IllegalStateException("Method getLocalName() cannot be called for " + typeName(e.type) + " event.");
    }

    public boolean hasName() {
        int t = current().type;
        return t == START_ELEMENT || t == END_ELEMENT;
    }

    public String getNamespaceURI() {
        Event e = current();
        return e.type == START_ELEMENT || e.type == END_ELEMENT ? e.uri : null;
    }

    public String getPrefix() {
        Event e = current();
        return e.type == START_ELEMENT || e.type == END_ELEMENT ? e.prefix : null;
    }

    public String getVersion() { return version; }
    public boolean isStandalone() { return standalone; }
    public boolean standaloneSet() { return standaloneSet; }
    public String getCharacterEncodingScheme() { return declaredEncoding; }

    public String getPITarget() {
        Event e = current();
        return e.type == PROCESSING_INSTRUCTION ? e.local : null;
    }

    public String getPIData() {
        Event e = current();
        return e.type == PROCESSING_INSTRUCTION ? e.text : null;
    }
}
