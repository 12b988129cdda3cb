package com.vantri.kelvra.xml;

import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;
import javax.xml.stream.Location;
import javax.xml.stream.XMLEventFactory;
import javax.xml.stream.events.Attribute;
import javax.xml.stream.events.Characters;
import javax.xml.stream.events.Comment;
import javax.xml.stream.events.DTD;
import javax.xml.stream.events.EndDocument;
import javax.xml.stream.events.EndElement;
import javax.xml.stream.events.EntityDeclaration;
import javax.xml.stream.events.EntityReference;
import javax.xml.stream.events.Namespace;
import javax.xml.stream.events.ProcessingInstruction;
import javax.xml.stream.events.StartDocument;
import javax.xml.stream.events.StartElement;
import javax.xml.stream.events.XMLEvent;

/** The library's event factory. */
public final class StaxEventFactory extends XMLEventFactory {
    private Location location;

    public StaxEventFactory() {
    }

    private <T extends StaxEvents.Base> T located(T e) {
        e.location = location;
        return e;
    }

    public void setLocation(Location location) {
        this.location = location;
    }

    public Attribute createAttribute(String prefix, String namespaceURI, String localName, String value) {
        return createAttribute(new QName(namespaceURI, localName, prefix), value);
    }

    public Attribute createAttribute(String localName, String value) {
        return createAttribute(new QName(localName), value);
    }

    public Attribute createAttribute(QName name, String value) {
        return located(new StaxEvents.AttributeEvent(XMLEvent.ATTRIBUTE, name, value, "CDATA", true));
    }

    public Namespace createNamespace(String namespaceURI) {
        return createNamespace("", namespaceURI);
    }

    public Namespace createNamespace(String prefix, String namespaceUri) {
        return located(new StaxEvents.NamespaceEvent(prefix, namespaceUri));
    }

    @SuppressWarnings("unchecked")
    private static <T> List<T> list(Iterator i) {
        ArrayList<T> out = new ArrayList<T>();
        while (i != null && i.hasNext()) {
            out.add((T) i.next());
        }
        return out;
    }

    public StartElement createStartElement(QName name, Iterator attributes, Iterator namespaces) {
        return createStartElement(name.getPrefix(), name.getNamespaceURI(), name.getLocalPart(), attributes,
                namespaces, null);
    }

    public StartElement createStartElement(String prefix, String namespaceUri, String localName) {
        return createStartElement(prefix, namespaceUri, localName, null, null, null);
    }

    public StartElement createStartElement(String prefix, String namespaceUri, String localName, Iterator attributes,
            Iterator namespaces) {
        return createStartElement(prefix, namespaceUri, localName, attributes, namespaces, null);
    }

    public StartElement createStartElement(String prefix, String namespaceUri, String localName, Iterator attributes,
            Iterator namespaces, NamespaceContext context) {
        return located(new StaxEvents.StartElementEvent(new QName(namespaceUri, localName, prefix),
                StaxEventFactory.<Attribute>list(attributes), StaxEventFactory.<Namespace>list(namespaces), context));
    }

    public EndElement createEndElement(QName name, Iterator namespaces) {
        return located(new StaxEvents.EndElementEvent(name, StaxEventFactory.<Namespace>list(namespaces)));
    }

    public EndElement createEndElement(String prefix, String namespaceUri, String localName) {
        return createEndElement(new QName(namespaceUri, localName, prefix), null);
    }

    public EndElement createEndElement(String prefix, String namespaceUri, String localName, Iterator namespaces) {
        return createEndElement(new QName(namespaceUri, localName, prefix), namespaces);
    }

    public Characters createCharacters(String content) {
        return located(new StaxEvents.CharactersEvent(XMLEvent.CHARACTERS, content, false));
    }

    public Characters createCData(String content) {
        return located(new StaxEvents.CharactersEvent(XMLEvent.CHARACTERS, content, true));
    }

    public Characters createSpace(String content) {
        return located(new StaxEvents.CharactersEvent(XMLEvent.CHARACTERS, content, false));
    }

    public Characters createIgnorableSpace(String content) {
        return located(new StaxEvents.CharactersEvent(XMLEvent.SPACE, content, false));
    }

    public StartDocument createStartDocument() {
        return located(new StaxEvents.StartDocumentEvent(null, "UTF-8", false, false, false, "1.0"));
    }

    public StartDocument createStartDocument(String encoding, String version, boolean standalone) {
        return located(new StaxEvents.StartDocumentEvent(null, encoding, true, standalone, true, version));
    }

    public StartDocument createStartDocument(String encoding, String version) {
        return located(new StaxEvents.StartDocumentEvent(null, encoding, true, false, false, version));
    }

    public StartDocument createStartDocument(String encoding) {
        return located(new StaxEvents.StartDocumentEvent(null, encoding, true, false, false, "1.0"));
    }

    public EndDocument createEndDocument() {
        return located(new StaxEvents.EndDocumentEvent());
    }

    public EntityReference createEntityReference(String name, EntityDeclaration declaration) {
        return located(new StaxEvents.EntityReferenceEvent(name, declaration));
    }

    public Comment createComment(String text) {
        return located(new StaxEvents.CommentEvent(text));
    }

    public ProcessingInstruction createProcessingInstruction(String target, String data) {
        return located(new StaxEvents.PiEvent(target, data));
    }

    public DTD createDTD(String dtd) {
        return located(new StaxEvents.DtdEvent(dtd));
    }
}
