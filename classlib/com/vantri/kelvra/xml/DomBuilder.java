package com.vantri.kelvra.xml;

import org.w3c.dom.Node;
import org.xml.sax.Attributes;
import org.xml.sax.ContentHandler;
import org.xml.sax.DTDHandler;
import org.xml.sax.Locator;
import org.xml.sax.SAXException;
import org.xml.sax.ext.Attributes2;
import org.xml.sax.ext.DeclHandler;
import org.xml.sax.ext.LexicalHandler;

/** Builds DOM nodes from the events of a SAX reader, below a document or any other parent node. */
final class DomBuilder implements ContentHandler, LexicalHandler, DeclHandler, DTDHandler {
    private final DocumentImpl document;
    private ParentImpl current;
    private final NodeImpl before;
    private final boolean namespaceAware;
    boolean ignoreComments;
    boolean coalescing;
    boolean ignoreWhitespace;
    private boolean inCdata;
    private boolean inDtd;
    private DocumentTypeImpl doctype;
    private XmlReaderImpl reader;

    DomBuilder(DocumentImpl document, ParentImpl parent, NodeImpl before, boolean namespaceAware) {
        this.document = document;
        this.current = parent;
        this.before = before;
        this.namespaceAware = namespaceAware;
    }

    void setReader(XmlReaderImpl reader) {
        this.reader = reader;
    }

    private void add(NodeImpl n) {
        if (before != null && current == before.parent) {
            current.insertBefore(n, before);
        } else if (current == document) {
            document.insertBefore(n, null);
        } else {
            current.append(n);
        }
    }

    public void setDocumentLocator(Locator locator) {
    }

    public void startDocument() {
    }

    public void endDocument() {
        if (reader != null && current == document) {
            document.xmlEncoding = reader.getDeclaredEncoding();
            document.inputEncoding = reader.getEncoding();
            document.standalone = reader.isStandalone();
            if (reader.getXMLVersion() != null) {
                document.version = reader.getXMLVersion();
            }
            document.documentURI = reader.getSystemId();
        }
    }

    private final java.util.ArrayList<String> mappings = new java.util.ArrayList<String>();

    public void startPrefixMapping(String prefix, String uri) {
        mappings.add(prefix == null ? "" : prefix);
        mappings.add(uri == null ? "" : uri);
    }

    public void endPrefixMapping(String prefix) {
    }

    public void startElement(String uri, String localName, String qName, Attributes atts) {
        ElementImpl e;
        if (namespaceAware) {
            e = new ElementImpl(document, qName, uri == null || uri.isEmpty() ? null : uri, local(qName));
        } else {
            e = new ElementImpl(document, qName, null, null);
        }
        for (int i = 0; i < atts.getLength(); i++) {
            String name = atts.getQName(i);
            AttrImpl a;
            if (!namespaceAware) {
                a = new AttrImpl(document, name, null, null);
            } else if (name.equals("xmlns") || name.startsWith("xmlns:")) {
                a = new AttrImpl(document, name, NodeImpl.XMLNS_URI, local(name));
            } else {
                String u = atts.getURI(i);
                a = new AttrImpl(document, name, u == null || u.isEmpty() ? null : u, local(name));
            }
            a.value = atts.getValue(i);
            a.type = atts.getType(i);
            a.id = "ID".equals(a.type);
            a.specified = !(atts instanceof Attributes2) || ((Attributes2) atts).isSpecified(i);
            a.element = e;
            e.attributes.add(a);
        }
        if (namespaceAware) {
            for (int i = 0; i < mappings.size(); i += 2) {
                String name = mappings.get(i).isEmpty() ? "xmlns" : "xmlns:" + mappings.get(i);
                if (e.attributes.indexOf(name) < 0) {
                    AttrImpl a = new AttrImpl(document, name, NodeImpl.XMLNS_URI, local(name));
                    a.value = mappings.get(i + 1);
                    a.element = e;
                    e.attributes.add(a);
                }
            }
        }
        mappings.clear();
        add(e);
        current = e;
    }

    private static String local(String qName) {
        int colon = qName.indexOf(':');
        return colon < 0 ? qName : qName.substring(colon + 1);
    }

    public void endElement(String uri, String localName, String qName) {
        current = current.parent;
    }

    public void characters(char[] ch, int start, int length) {
        text(new String(ch, start, length), false);
    }

    private void text(String s, boolean ignorable) {
        NodeImpl last = before != null && current == before.parent ? before.previous : current.last;
        if (inCdata && !coalescing) {
            if (last instanceof CDATASectionImpl && cdataOpen) {
                ((CDATASectionImpl) last).data += s;
            } else {
                add(new CDATASectionImpl(document, s));
                cdataOpen = true;
            }
            return;
        }
        if (last != null && last.getNodeType() == Node.TEXT_NODE && ((TextImpl) last).ignorable == ignorable) {
            ((TextImpl) last).data += s;
            return;
        }
        if (current == document) {
            return;
        }
        TextImpl t = new TextImpl(document, s);
        t.ignorable = ignorable;
        add(t);
    }

    private boolean cdataOpen;

    public void ignorableWhitespace(char[] ch, int start, int length) {
        if (!ignoreWhitespace) {
            text(new String(ch, start, length), true);
        }
    }

    public void processingInstruction(String target, String data) {
        if (!inDtd) {
            add(new ProcessingInstructionImpl(document, target, data));
        }
    }

    public void skippedEntity(String name) {
    }

    public void startDTD(String name, String publicId, String systemId) {
        inDtd = true;
        doctype = new DocumentTypeImpl(document, name, publicId, systemId);
        add(doctype);
    }

    public void endDTD() {
        inDtd = false;
        if (reader != null && doctype != null) {
            doctype.internalSubset = reader.getInternalSubset();
        }
    }

    public void startEntity(String name) {
    }

    public void endEntity(String name) {
    }

    public void startCDATA() {
        inCdata = true;
        cdataOpen = false;
    }

    public void endCDATA() {
        inCdata = false;
        cdataOpen = false;
    }

    public void comment(char[] ch, int start, int length) {
        if (!inDtd && !ignoreComments) {
            add(new CommentImpl(document, new String(ch, start, length)));
        }
    }

    public void elementDecl(String name, String model) {
    }

    public void attributeDecl(String eName, String aName, String type, String mode, String value) {
    }

    public void internalEntityDecl(String name, String value) {
        if (doctype != null && !name.startsWith("%")) {
            SimpleParent entity = new SimpleParent(document, Node.ENTITY_NODE, name);
            if (!value.isEmpty()) {
                entity.append(new TextImpl(document, value));
            }
            doctype.entities.add(entity);
        }
    }

    public void externalEntityDecl(String name, String publicId, String systemId) {
        if (doctype != null && !name.startsWith("%")) {
            declareEntity(name, publicId, systemId, null);
        }
    }

    private void declareEntity(String name, String publicId, String systemId, String notation) {
        SimpleParent entity = new SimpleParent(document, Node.ENTITY_NODE, name);
        entity.publicId = publicId;
        entity.systemId = systemId;
        entity.notationName = notation;
        doctype.entities.add(entity);
    }

    public void notationDecl(String name, String publicId, String systemId) {
        if (doctype != null) {
            SimpleParent notation = new SimpleParent(document, Node.NOTATION_NODE, name);
            notation.publicId = publicId;
            notation.systemId = systemId;
            doctype.notations.add(notation);
        }
    }

    public void unparsedEntityDecl(String name, String publicId, String systemId, String notationName) {
        if (doctype != null) {
            declareEntity(name, publicId, systemId, notationName);
        }
    }

    /** Reads a document into this builder's parent. */
    void read(XmlReaderImpl r, org.xml.sax.InputSource in) throws SAXException, java.io.IOException {
        setReader(r);
        r.setContentHandler(this);
        r.setDTDHandler(this);
        r.setProperty("http://xml.org/sax/properties/lexical-handler", this);
        r.setProperty("http://xml.org/sax/properties/declaration-handler", this);
        r.parse(in);
    }
}
