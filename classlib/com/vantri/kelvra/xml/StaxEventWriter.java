package com.vantri.kelvra.xml;

import java.util.Iterator;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;
import javax.xml.stream.XMLEventReader;
import javax.xml.stream.XMLStreamException;
import javax.xml.stream.XMLStreamWriter;
import javax.xml.stream.events.Attribute;
import javax.xml.stream.events.Characters;
import javax.xml.stream.events.Namespace;
import javax.xml.stream.events.ProcessingInstruction;
import javax.xml.stream.events.StartDocument;
import javax.xml.stream.events.StartElement;
import javax.xml.stream.events.XMLEvent;

/** Writes events through a stream writer. */
final class StaxEventWriter implements javax.xml.stream.XMLEventWriter {
    private final XMLStreamWriter out;

    StaxEventWriter(XMLStreamWriter out) {
        this.out = out;
    }

    public void flush() throws XMLStreamException { out.flush(); }
    public void close() throws XMLStreamException { out.close(); }

    public void add(XMLEvent event) throws XMLStreamException {
        switch (event.getEventType()) {
            case XMLEvent.START_DOCUMENT: {
                StartDocument d = (StartDocument) event;
                if (d.getCharacterEncodingScheme() != null) {
                    out.writeStartDocument(d.getCharacterEncodingScheme(), d.getVersion());
                } else {
                    out.writeStartDocument(d.getVersion());
                }
                break;
            }
            case XMLEvent.END_DOCUMENT:
                out.writeEndDocument();
                break;
            case XMLEvent.START_ELEMENT: {
                StartElement s = event.asStartElement();
                QName n = s.getName();
                out.writeStartElement(n.getPrefix(), n.getLocalPart(), n.getNamespaceURI());
                for (Iterator i = s.getNamespaces(); i.hasNext();) {
                    Namespace ns = (Namespace) i.next();
                    out.writeNamespace(ns.getPrefix(), ns.getNamespaceURI());
                }
                for (Iterator i = s.getAttributes(); i.hasNext();) {
                    Attribute a = (Attribute) i.next();
                    QName q = a.getName();
                    out.writeAttribute(q.getPrefix(), q.getNamespaceURI(), q.getLocalPart(), a.getValue());
                }
                break;
            }
            case XMLEvent.END_ELEMENT:
                out.writeEndElement();
                break;
            case XMLEvent.CHARACTERS:
            case XMLEvent.SPACE:
            case XMLEvent.CDATA: {
                Characters c = event.asCharacters();
                if (c.isCData()) {
                    out.writeCData(c.getData());
                } else {
                    out.writeCharacters(c.getData());
                }
                break;
            }
            case XMLEvent.COMMENT:
                out.writeComment(((javax.xml.stream.events.Comment) event).getText());
                break;
            case XMLEvent.PROCESSING_INSTRUCTION: {
                ProcessingInstruction p = (ProcessingInstruction) event;
                out.writeProcessingInstruction(p.getTarget(), p.getData());
                break;
            }
            case XMLEvent.DTD:
                out.writeDTD(((javax.xml.stream.events.DTD) event).getDocumentTypeDeclaration());
                break;
            case XMLEvent.ENTITY_REFERENCE:
                out.writeEntityRef(((javax.xml.stream.events.EntityReference) event).getName());
                break;
            case XMLEvent.ATTRIBUTE: {
                Attribute a = (Attribute) event;
                QName q = a.getName();
                out.writeAttribute(q.getPrefix(), q.getNamespaceURI(), q.getLocalPart(), a.getValue());
                break;
            }
            case XMLEvent.NAMESPACE: {
                Namespace ns = (Namespace) event;
                out.writeNamespace(ns.getPrefix(), ns.getNamespaceURI());
                break;
            }
            default:
                throw new XMLStreamException("Unknown event type " + event.getEventType());
        }
    }

    public void add(XMLEventReader reader) throws XMLStreamException {
        if (reader == null) {
            throw new XMLStreamException("Event reader shouldn't be null");
        }
        while (reader.hasNext()) {
            add(reader.nextEvent());
        }
    }

    public String getPrefix(String uri) throws XMLStreamException { return out.getPrefix(uri); }
    public void setPrefix(String prefix, String uri) throws XMLStreamException { out.setPrefix(prefix, uri); }
    public void setDefaultNamespace(String uri) throws XMLStreamException { out.setDefaultNamespace(uri); }
    public void setNamespaceContext(NamespaceContext context) throws XMLStreamException { out.setNamespaceContext(context); }
    public NamespaceContext getNamespaceContext() { return out.getNamespaceContext(); }
}
