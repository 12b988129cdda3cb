package com.vantri.kelvra.xml;

import java.util.ArrayList;
import java.util.NoSuchElementException;
import javax.xml.stream.EventFilter;
import javax.xml.stream.XMLEventReader;
import javax.xml.stream.XMLStreamConstants;
import javax.xml.stream.XMLStreamException;
import javax.xml.stream.XMLStreamReader;
import javax.xml.stream.events.Attribute;
import javax.xml.stream.events.Namespace;
import javax.xml.stream.events.XMLEvent;

/** An event reader over a stream reader, optionally passing on only the events a filter accepts. */
final class StaxEventReader implements XMLEventReader {
    private final XMLStreamReader reader;
    private final EventFilter filter;
    private XMLEvent peeked;
    private boolean started;
    private boolean done;
    private XMLStreamException pending;

    StaxEventReader(XMLStreamReader reader, EventFilter filter) {
        this.reader = reader;
        this.filter = filter;
    }

    /** The event the stream reader is on. */
    static XMLEvent event(XMLStreamReader r) {
        StaxEvents.Base e;
        switch (r.getEventType()) {
            case XMLStreamConstants.START_ELEMENT: {
                ArrayList<Attribute> attrs = new ArrayList<Attribute>();
                for (int i = 0; i < r.getAttributeCount(); i++) {
                    attrs.add(new StaxEvents.AttributeEvent(XMLStreamConstants.ATTRIBUTE, r.getAttributeName(i),
                            r.getAttributeValue(i), r.getAttributeType(i), r.isAttributeSpecified(i)));
                }
                e = new StaxEvents.StartElementEvent(r.getName(), attrs, namespaces(r),
                        r instanceof StaxReader ? r.getNamespaceContext() : null);
                break;
            }
            case XMLStreamConstants.END_ELEMENT:
                e = new StaxEvents.EndElementEvent(r.getName(), namespaces(r));
                break;
            case XMLStreamConstants.CHARACTERS:
            case XMLStreamConstants.SPACE:
                e = new StaxEvents.CharactersEvent(r.getEventType(), r.getText(), false);
                break;
            case XMLStreamConstants.CDATA:
                e = new StaxEvents.CharactersEvent(XMLStreamConstants.CDATA, r.getText(), true);
                break;
            case XMLStreamConstants.COMMENT:
                e = new StaxEvents.CommentEvent(r.getText());
                break;
            case XMLStreamConstants.PROCESSING_INSTRUCTION:
                e = new StaxEvents.PiEvent(r.getPITarget(), r.getPIData());
                break;
            case XMLStreamConstants.START_DOCUMENT: {
                e = new StaxEvents.StartDocumentEvent(r.getLocation().getSystemId(), r.getEncoding(),
                        r.getCharacterEncodingScheme() != null, r.isStandalone(), r.standaloneSet(), r.getVersion());
                break;
            }
            case XMLStreamConstants.END_DOCUMENT:
                e = new StaxEvents.EndDocumentEvent();
                break;
            case XMLStreamConstants.DTD:
                e = new StaxEvents.DtdEvent(r.getText());
                break;
            case XMLStreamConstants.ENTITY_REFERENCE:
                e = new StaxEvents.EntityReferenceEvent(r.getLocalName(), null);
                break;
            default:
                throw new IllegalStateException("unknown event type " + r.getEventType());
        }
        e.location = r.getLocation();
        return e;
    }

    private static ArrayList<Namespace> namespaces(XMLStreamReader r) {
        ArrayList<Namespace> out = new ArrayList<Namespace>();
        for (int i = 0; i < r.getNamespaceCount(); i++) {
            String p = r.getNamespacePrefix(i);
            out.add(new StaxEvents.NamespaceEvent(p == null ? "" : p, r.getNamespaceURI(i)));
        }
        return out;
    }

    /** The next event from the stream reader, whatever the filter says, or null after the last. */
    private XMLEvent read() throws XMLStreamException {
        if (!started) {
            started = true;
            return event(reader);
        }
        if (done || !reader.hasNext()) {
            done = true;
            return null;
        }
        reader.next();
        return event(reader);
    }

    private XMLEvent fill() throws XMLStreamException {
        if (pending != null) {
            XMLStreamException e = pending;
            pending = null;
            throw e;
        }
        while (peeked == null) {
            XMLEvent e = read();
            if (e == null) {
                return null;
            }
            if (filter == null || filter.accept(e)) {
                peeked = e;
            }
        }
        return peeked;
    }

    public XMLEvent nextEvent() throws XMLStreamException {
        XMLEvent e = fill();
        if (e == null) {
            throw new NoSuchElementException();
        }
        peeked = null;
        return e;
    }

    public boolean hasNext() {
        try {
            return fill() != null;
        } catch (XMLStreamException e) {
            // The error is thrown by the next call that reads.
            pending = e;
            return true;
        }
    }

    public Object next() {
        try {
            return nextEvent();
        } catch (XMLStreamException e) {
            NoSuchElementException n = new NoSuchElementException(e.getMessage());
            n.initCause(e);
            throw n;
        }
    }

    public void remove() {
        throw new UnsupportedOperationException();
    }

    public XMLEvent peek() throws XMLStreamException {
        return fill();
    }

    public String getElementText() throws XMLStreamException {
        XMLEvent start = peeked;
        if (start != null) {
            peeked = null;
            if (!start.isStartElement()) {
                throw new XMLStreamException("parser must be on START_ELEMENT to read next text", start.getLocation());
            }
        }
        return elementText(this);
    }

    /** The text up to the end of the element the reader is in, for this reader and the filtered ones. */
    static String elementText(XMLEventReader r) throws XMLStreamException {
        StringBuilder b = new StringBuilder();
        while (true) {
            XMLEvent e = r.nextEvent();
            if (e.isEndElement()) {
                return b.toString();
            }
            if (e.isCharacters()) {
                b.append(e.asCharacters().getData());
            } else if (e.isStartElement()) {
                throw new XMLStreamException("elementGetText() function expects text only elment but START_ELEMENT was encountered.", e.getLocation());
            } else if (e.isEndDocument()) {
                throw new XMLStreamException("unexpected end of document when reading element text content");
            }
        }
    }

    public XMLEvent nextTag() throws XMLStreamException {
        return nextTag(this);
    }

    /** The next start or end tag, past white space, comments and processing instructions. */
    static XMLEvent nextTag(XMLEventReader r) throws XMLStreamException {
        while (true) {
            XMLEvent e = r.nextEvent();
            if (e.isStartElement() || e.isEndElement()) {
                return e;
            }
            int t = e.getEventType();
            if ((e.isCharacters() && e.asCharacters().isWhiteSpace()) || t == XMLStreamConstants.COMMENT
                    || t == XMLStreamConstants.PROCESSING_INSTRUCTION || t == XMLStreamConstants.START_DOCUMENT) {
                continue;
            }
            throw new XMLStreamException("expected start or end tag", e.getLocation());
        }
    }

    public Object getProperty(String name) {
        return reader.getProperty(name);
    }

    public void close() throws XMLStreamException {
        reader.close();
    }
}
