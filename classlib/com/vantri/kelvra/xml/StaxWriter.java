package com.vantri.kelvra.xml;

import java.io.IOException;
import java.io.Writer;
import java.util.ArrayList;
import java.util.Iterator;
import javax.xml.XMLConstants;
import javax.xml.namespace.NamespaceContext;
import javax.xml.stream.XMLOutputFactory;
import javax.xml.stream.XMLStreamException;
import javax.xml.stream.XMLStreamWriter;

/**
 * The library's StAX stream writer. A start tag stays open until the next piece of content, so that
 * attributes and namespace declarations can still be added and an empty element ends with "/>".
 * Text is escaped as Java's writer does: &amp;, &lt; and &gt; everywhere, and the double quote in
 * attribute values.
 */
final class StaxWriter implements XMLStreamWriter {
    private final Writer out;
    private final boolean repairing;
    private final ArrayList<String> open = new ArrayList<String>();          // qualified names
    private final ArrayList<String> bindings = new ArrayList<String>();      // prefix, uri pairs
    private final ArrayList<Integer> marks = new ArrayList<Integer>();
    private NamespaceContext context;
    private boolean tagOpen;
    private boolean emptyOpen;
    private int generated;

    StaxWriter(Writer out, boolean repairing) {
        this.out = out;
        this.repairing = repairing;
        marks.add(0);
    }

    private void write(String s) throws XMLStreamException {
        try {
            out.write(s);
        } catch (IOException e) {
            throw new XMLStreamException(e);
        }
    }

    private void write(char c) throws XMLStreamException {
        try {
            out.write(c);
        } catch (IOException e) {
            throw new XMLStreamException(e);
        }
    }

    /** Ends an open start tag before other content. */
    private void closeTag() throws XMLStreamException {
        if (!tagOpen) {
            return;
        }
        if (emptyOpen) {
            write("/>");
            open.remove(open.size() - 1);
            popScope();
        } else {
            write('>');
        }
        tagOpen = false;
        emptyOpen = false;
    }

    private void popScope() {
        int mark = marks.remove(marks.size() - 1);
        while (bindings.size() > mark) {
            bindings.remove(bindings.size() - 1);
        }
    }

    private void escape(String s, boolean attribute) throws XMLStreamException {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '<': write("&lt;"); break;
                case '>': write("&gt;"); break;
                case '&': write("&amp;"); break;
                case '"':
                    write(attribute ? "&quot;" : "\"");
                    break;
                default:
                    write(c);
            }
        }
    }

    private String bound(String prefix) {
        for (int i = bindings.size() - 2; i >= 0; i -= 2) {
            if (bindings.get(i).equals(prefix)) {
                return bindings.get(i + 1);
            }
        }
        return context != null ? context.getNamespaceURI(prefix) : null;
    }

    private String prefixOf(String uri) {
        for (int i = bindings.size() - 2; i >= 0; i -= 2) {
            if (bindings.get(i + 1).equals(uri) && uri.equals(bound(bindings.get(i)))) {
                return bindings.get(i);
            }
        }
        if (context != null) {
            return context.getPrefix(uri);
        }
        return null;
    }

    private void start(String prefix, String local, String uri, boolean empty) throws XMLStreamException {
        if (local == null) {
            throw new XMLStreamException("Local Name cannot be null");
        }
        closeTag();
        String p = prefix;
        if (p == null) {
            if (uri == null) {
                p = "";
            } else {
                p = prefixOf(uri);
                if (p == null) {
                    if (!repairing) {
                        throw new XMLStreamException("Prefix cannot be null");
                    }
                    p = "";
                }
            }
        }
        String q = p.isEmpty() ? local : p + ":" + local;
        write('<');
        write(q);
        open.add(q);
        marks.add(bindings.size());
        tagOpen = true;
        emptyOpen = empty;
        if (repairing && uri != null && !uri.equals(bound(p) == null ? "" : bound(p))) {
            writeNamespace(p, uri);
        }
    }

    public void writeStartElement(String localName) throws XMLStreamException {
        start("", localName, null, false);
    }

    public void writeStartElement(String namespaceURI, String localName) throws XMLStreamException {
        if (namespaceURI == null) {
            throw new XMLStreamException("NamespaceURI cannot be null");
        }
        start(null, localName, namespaceURI, false);
    }

    public void writeStartElement(String prefix, String localName, String namespaceURI) throws XMLStreamException {
        if (prefix == null) {
            throw new XMLStreamException("Prefix cannot be null");
        }
        if (namespaceURI == null) {
            throw new XMLStreamException("NamespaceURI cannot be null");
        }
        start(prefix, localName, namespaceURI, false);
    }

    public void writeEmptyElement(String namespaceURI, String localName) throws XMLStreamException {
        if (namespaceURI == null) {
            throw new XMLStreamException("NamespaceURI cannot be null");
        }
        start(null, localName, namespaceURI, true);
    }

    public void writeEmptyElement(String prefix, String localName, String namespaceURI) throws XMLStreamException {
        if (prefix == null) {
            throw new XMLStreamException("Prefix cannot be null");
        }
        if (namespaceURI == null) {
            throw new XMLStreamException("NamespaceURI cannot be null");
        }
        start(prefix, localName, namespaceURI, true);
    }

    public void writeEmptyElement(String localName) throws XMLStreamException {
        start("", localName, null, true);
    }

    public void writeEndElement() throws XMLStreamException {
        closeTag();
        if (open.isEmpty()) {
            throw new XMLStreamException("No element was found to write: java.lang.ArrayIndexOutOfBoundsException: -1");
        }
        write("</");
        write(open.remove(open.size() - 1));
        write('>');
        popScope();
    }

    public void writeEndDocument() throws XMLStreamException {
        closeTag();
        while (!open.isEmpty()) {
            writeEndElement();
        }
    }

    public void close() throws XMLStreamException {
        flush();
    }

    public void flush() throws XMLStreamException {
        try {
            out.flush();
        } catch (IOException e) {
            throw new XMLStreamException(e);
        }
    }

    private void attribute(String q, String value) throws XMLStreamException {
        if (!tagOpen) {
            throw new XMLStreamException("Attribute not associated with any element");
        }
        write(' ');
        write(q);
        write("=\"");
        escape(value, true);
        write('"');
    }

    public void writeAttribute(String localName, String value) throws XMLStreamException {
        attribute(localName, value);
    }

    public void writeAttribute(String prefix, String namespaceURI, String localName, String value)
            throws XMLStreamException {
        if (!tagOpen) {
            throw new XMLStreamException("Attribute not associated with any element");
        }
        if (namespaceURI == null) {
            throw new XMLStreamException("NamespaceURI cannot be null");
        }
        if (prefix == null) {
            throw new XMLStreamException("prefix cannot be null");
        }
        if (repairing && !prefix.isEmpty() && !namespaceURI.equals(bound(prefix))) {
            writeNamespace(prefix, namespaceURI);
        }
        attribute(prefix.isEmpty() ? localName : prefix + ":" + localName, value);
    }

    public void writeAttribute(String namespaceURI, String localName, String value) throws XMLStreamException {
        if (!tagOpen) {
            throw new XMLStreamException("Attribute not associated with any element");
        }
        if (namespaceURI == null) {
            throw new XMLStreamException("NamespaceURI cannot be null");
        }
        String p = namespaceURI.isEmpty() ? "" : prefixOf(namespaceURI);
        if (p == null) {
            if (!repairing) {
                throw new XMLStreamException("Prefix cannot be null");
            }
            p = "zdef" + (++generated);
            writeNamespace(p, namespaceURI);
        }
        attribute(p.isEmpty() ? localName : p + ":" + localName, value);
    }

    public void writeNamespace(String prefix, String namespaceURI) throws XMLStreamException {
        if (namespaceURI == null) {
            throw new XMLStreamException("namespaceURI cannot be null");
        }
        if (prefix == null || prefix.isEmpty() || prefix.equals(XMLConstants.XMLNS_ATTRIBUTE)) {
            writeDefaultNamespace(namespaceURI);
            return;
        }
        if (!tagOpen) {
            throw new IllegalStateException("Namespace Attribute not associated with any element");
        }
        bindings.add(prefix);
        bindings.add(namespaceURI);
        attribute("xmlns:" + prefix, namespaceURI);
    }

    public void writeDefaultNamespace(String namespaceURI) throws XMLStreamException {
        if (namespaceURI == null) {
            throw new XMLStreamException("namespaceURI cannot be null");
        }
        if (!tagOpen) {
            throw new IllegalStateException("Namespace Attribute not associated with any element");
        }
        bindings.add("");
        bindings.add(namespaceURI);
        attribute("xmlns", namespaceURI);
    }

    public void writeComment(String data) throws XMLStreamException {
        closeTag();
        write("<!--");
        if (data != null) {
            write(data);
        }
        write("-->");
    }

    public void writeProcessingInstruction(String target) throws XMLStreamException {
        closeTag();
        if (target == null) {
            throw new XMLStreamException("PI target cannot be null");
        }
        write("<?");
        write(target);
        write("?>");
    }

    public void writeProcessingInstruction(String target, String data) throws XMLStreamException {
        closeTag();
        if (target == null || data == null) {
            throw new XMLStreamException("PI target cannot be null");
        }
        write("<?");
        write(target);
        write(' ');
        write(data);
        write("?>");
    }

    public void writeCData(String data) throws XMLStreamException {
        if (data == null) {
            throw new XMLStreamException("cdata cannot be null");
        }
        closeTag();
        write("<![CDATA[");
        write(data);
        write("]]>");
    }

    public void writeDTD(String dtd) throws XMLStreamException {
        closeTag();
        write(dtd);
    }

    public void writeEntityRef(String name) throws XMLStreamException {
        closeTag();
        write('&');
        write(name);
        write(';');
    }

    public void writeStartDocument() throws XMLStreamException {
        write("<?xml version=\"1.0\" ?>");
    }

    public void writeStartDocument(String version) throws XMLStreamException {
        write("<?xml version=\"" + (version == null || version.isEmpty() ? "1.0" : version) + "\"?>");
    }

    public void writeStartDocument(String encoding, String version) throws XMLStreamException {
        String v = version == null || version.isEmpty() ? "1.0" : version;
        if (encoding == null) {
            write("<?xml version=\"" + v + "\"?>");
        } else {
            write("<?xml version=\"" + v + "\" encoding=\"" + encoding + "\"?>");
        }
    }

    public void writeCharacters(String text) throws XMLStreamException {
        closeTag();
        escape(text, false);
    }

    public void writeCharacters(char[] text, int start, int len) throws XMLStreamException {
        writeCharacters(new String(text, start, len));
    }

    public String getPrefix(String uri) throws XMLStreamException {
        return prefixOf(uri);
    }

    public void setPrefix(String prefix, String uri) throws XMLStreamException {
        if (prefix == null) {
            throw new XMLStreamException("Prefix cannot be null");
        }
        if (uri == null) {
            throw new XMLStreamException("URI cannot be null");
        }
        bindings.add(prefix);
        bindings.add(uri);
    }

    public void setDefaultNamespace(String uri) throws XMLStreamException {
        setPrefix("", uri);
    }

    public void setNamespaceContext(NamespaceContext context) throws XMLStreamException {
        this.context = context;
    }

    public NamespaceContext getNamespaceContext() {
        final String[] scope = bindings.toArray(new String[bindings.size()]);
        final NamespaceContext outer = context;
        return new NamespaceContext() {
            public String getNamespaceURI(String prefix) {
                String uri = StaxReader.lookup(scope, prefix);
                if (uri == null && outer != null) {
                    return outer.getNamespaceURI(prefix);
                }
                return uri;
            }

            public String getPrefix(String uri) {
                Iterator<String> i = new StaxReader.Scope(scope).getPrefixes(uri);
                if (i.hasNext()) {
                    return i.next();
                }
                return outer == null ? null : outer.getPrefix(uri);
            }

            public Iterator<String> getPrefixes(String uri) {
                return new StaxReader.Scope(scope).getPrefixes(uri);
            }
        };
    }

    public Object getProperty(String name) {
        if (name == null) {
            throw new NullPointerException();
        }
        if (name.equals(XMLOutputFactory.IS_REPAIRING_NAMESPACES)) {
            return repairing;
        }
        throw new IllegalArgumentException("Property '" + name + "' is not supported");
    }
}
