package com.vantri.kelvra.xml;

import java.io.IOException;
import java.io.Writer;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Iterator;
import java.util.List;
import javax.xml.XMLConstants;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;
import javax.xml.stream.Location;
import javax.xml.stream.XMLStreamException;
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

/** The library's StAX event objects. */
final class StaxEvents {
    private StaxEvents() {
    }

    /** What all events share: their type and location. */
    abstract static class Base implements XMLEvent {
        private final int type;
        Location location;

        Base(int type) {
            this.type = type;
        }

        public int getEventType() { return type; }
        public Location getLocation() { return location; }
        public boolean isStartElement() { return type == START_ELEMENT; }
        public boolean isAttribute() { return type == ATTRIBUTE; }
        public boolean isNamespace() { return type == NAMESPACE; }
        public boolean isEndElement() { return type == END_ELEMENT; }
        public boolean isEntityReference() { return type == ENTITY_REFERENCE; }
        public boolean isProcessingInstruction() { return type == PROCESSING_INSTRUCTION; }
        public boolean isCharacters() { return type == CHARACTERS || type == CDATA || type == SPACE; }
        public boolean isStartDocument() { return type == START_DOCUMENT; }
        public boolean isEndDocument() { return type == END_DOCUMENT; }

        public StartElement asStartElement() {
            return (StartElement) this;
        }

        public EndElement asEndElement() {
            return (EndElement) this;
        }

        public Characters asCharacters() {
            return (Characters) this;
        }

        public QName getSchemaType() {
            return null;
        }

        public void writeAsEncodedUnicode(Writer writer) throws XMLStreamException {
            try {
                writer.write(encoded());
            } catch (IOException e) {
                throw new XMLStreamException(e);
            }
        }

        /** The event as XML text. */
        String encoded() {
            return toString();
        }
    }

    static String nameAsString(QName name) {
        String uri = name.getNamespaceURI();
        if (uri.isEmpty()) {
            return name.getLocalPart();
        }
        String prefix = name.getPrefix();
        return "['" + uri + "']:" + (prefix.isEmpty() ? ":" : prefix + ":") + name.getLocalPart();
    }

    static String qualified(QName name) {
        return name.getPrefix().isEmpty() ? name.getLocalPart() : name.getPrefix() + ":" + name.getLocalPart();
    }

    static String escape(String s, boolean attribute) {
        StringBuilder b = new StringBuilder(s.length());
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '<': b.append("&lt;"); break;
                case '>': b.append("&gt;"); break;
                case '&': b.append("&amp;"); break;
                case '"':
                    b.append(attribute ? "&quot;" : "\"");
                    break;
                default:
                    b.append(c);
            }
        }
        return b.toString();
    }

    static class AttributeEvent extends Base implements Attribute {
        final QName name;
        final String value;
        final String type;
        final boolean specified;

        AttributeEvent(int kind, QName name, String value, String type, boolean specified) {
            super(kind);
            this.name = name;
            this.value = value;
            this.type = type;
            this.specified = specified;
        }

        public QName getName() { return name; }
        public String getValue() { return value; }
        public String getDTDType() { return type; }
        public boolean isSpecified() { return specified; }

        @Override
        public String toString() {
            return qualified(name) + "='" + value + "'";
        }

        @Override
        String encoded() {
            return qualified(name) + "=\"" + escape(value, true) + "\"";
        }
    }

    static final class NamespaceEvent extends AttributeEvent implements Namespace {
        NamespaceEvent(String prefix, String uri) {
            super(NAMESPACE, prefix.isEmpty() ? new QName(XMLConstants.XMLNS_ATTRIBUTE_NS_URI, "xmlns", "")
                    : new QName(XMLConstants.XMLNS_ATTRIBUTE_NS_URI, prefix, "xmlns"), uri, "CDATA", true);
        }

        public String getPrefix() {
            return name.getPrefix().isEmpty() ? "" : name.getLocalPart();
        }

        public String getNamespaceURI() { return value; }
        public boolean isDefaultNamespaceDeclaration() { return name.getPrefix().isEmpty(); }

        @Override
        public String toString() {
            return "xmlns:" + getPrefix() + "='" + value + "'";
        }

        @Override
        String encoded() {
            return (getPrefix().isEmpty() ? "xmlns" : "xmlns:" + getPrefix()) + "=\"" + escape(value, true) + "\"";
        }
    }

    static final class StartElementEvent extends Base implements StartElement {
        final QName name;
        final List<Attribute> attributes;
        final List<Namespace> namespaces;
        final NamespaceContext context;

        StartElementEvent(QName name, List<Attribute> attributes, List<Namespace> namespaces, NamespaceContext context) {
            super(START_ELEMENT);
            this.name = name;
            this.attributes = attributes;
            this.namespaces = namespaces;
            this.context = context;
        }

        public QName getName() { return name; }
        public Iterator getAttributes() { return Collections.unmodifiableList(attributes).iterator(); }
        public Iterator getNamespaces() { return Collections.unmodifiableList(namespaces).iterator(); }

        public Attribute getAttributeByName(QName n) {
            for (Attribute a : attributes) {
                if (a.getName().equals(n)) {
                    return a;
                }
            }
            return null;
        }

        public NamespaceContext getNamespaceContext() { return context; }

        public String getNamespaceURI(String prefix) {
            if (name.getPrefix().equals(prefix) && !name.getNamespaceURI().isEmpty()) {
                return name.getNamespaceURI();
            }
            for (Namespace n : namespaces) {
                if (n.getPrefix().equals(prefix)) {
                    return n.getNamespaceURI();
                }
            }
            if (context != null) {
                String uri = context.getNamespaceURI(prefix);
                return uri == null || uri.isEmpty() ? null : uri;
            }
            return null;
        }

        @Override
        public String toString() {
            StringBuilder b = new StringBuilder("<").append(nameAsString(name));
            for (Attribute a : attributes) {
                b.append(' ').append(a);
            }
            for (Namespace n : namespaces) {
                b.append(' ').append(n);
            }
            return b.append('>').toString();
        }

        @Override
        String encoded() {
            StringBuilder b = new StringBuilder("<").append(qualified(name));
            for (Namespace n : namespaces) {
                b.append(' ').append(((Base) n).encoded());
            }
            for (Attribute a : attributes) {
                b.append(' ').append(((Base) a).encoded());
            }
            return b.append('>').toString();
        }
    }

    static final class EndElementEvent extends Base implements EndElement {
        final QName name;
        final List<Namespace> namespaces;

        EndElementEvent(QName name, List<Namespace> namespaces) {
            super(END_ELEMENT);
            this.name = name;
            this.namespaces = namespaces;
        }

        public QName getName() { return name; }
        public Iterator getNamespaces() { return Collections.unmodifiableList(namespaces).iterator(); }

        @Override
        public String toString() {
            return "</" + nameAsString(name) + ">";
        }

        @Override
        String encoded() {
            return "</" + qualified(name) + ">";
        }
    }

    static final class CharactersEvent extends Base implements Characters {
        final String data;
        final boolean cdata;

        CharactersEvent(int type, String data, boolean cdata) {
            super(type);
            this.data = data;
            this.cdata = cdata;
        }

        public String getData() { return data; }
        public boolean isCData() { return cdata; }
        public boolean isIgnorableWhiteSpace() { return getEventType() == SPACE; }

        public boolean isWhiteSpace() {
            for (int i = 0; i < data.length(); i++) {
                if (!XmlInput.isSpace(data.charAt(i))) {
                    return false;
                }
            }
            return true;
        }

        @Override
        public String toString() {
            return cdata ? "<![CDATA[" + data + "]]>" : data;
        }

        @Override
        String encoded() {
            return cdata ? toString() : escape(data, false);
        }
    }

    static final class CommentEvent extends Base implements Comment {
        final String text;

        CommentEvent(String text) {
            super(COMMENT);
            this.text = text;
        }

        public String getText() { return text; }

        @Override
        public String toString() {
            return "<!--" + text + "-->";
        }
    }

    static final class PiEvent extends Base implements ProcessingInstruction {
        final String target;
        final String data;

        PiEvent(String target, String data) {
            super(PROCESSING_INSTRUCTION);
            this.target = target;
            this.data = data;
        }

        public String getTarget() { return target; }
        public String getData() { return data; }

        @Override
        public String toString() {
            return data != null ? "<?" + target + " " + data + "?>" : "<?" + target + "?>";
        }
    }

    static final class StartDocumentEvent extends Base implements StartDocument {
        final String systemId;
        final String encoding;
        final boolean encodingSet;
        final boolean standalone;
        final boolean standaloneSet;
        final String version;

        StartDocumentEvent(String systemId, String encoding, boolean encodingSet, boolean standalone,
                boolean standaloneSet, String version) {
            super(START_DOCUMENT);
            this.systemId = systemId;
            this.encoding = encoding;
            this.encodingSet = encodingSet;
            this.standalone = standalone;
            this.standaloneSet = standaloneSet;
            this.version = version;
        }

        public String getSystemId() { return systemId == null ? "" : systemId; }
        public String getCharacterEncodingScheme() { return encoding; }
        public boolean encodingSet() { return encodingSet; }
        public boolean isStandalone() { return standalone; }
        public boolean standaloneSet() { return standaloneSet; }
        public String getVersion() { return version; }

        @Override
        public String toString() {
            String s = "<?xml version=\"" + version + "\"" + " encoding='" + encoding + "'";
            if (standaloneSet) {
                s += standalone ? " standalone='yes'" : " standalone='no'";
            }
            return s + "?>";
        }

        @Override
        String encoded() {
            String s = "<?xml version=\"" + version + "\"";
            if (encodingSet) {
                s += " encoding=\"" + encoding + "\"";
            }
            if (standaloneSet) {
                s += standalone ? " standalone=\"yes\"" : " standalone=\"no\"";
            }
            return s + "?>";
        }
    }

    static final class EndDocumentEvent extends Base implements EndDocument {
        EndDocumentEvent() {
            super(END_DOCUMENT);
        }

        @Override
        public String toString() {
            return "ENDDOCUMENT";
        }

        @Override
        String encoded() {
            return "";
        }
    }

    static final class DtdEvent extends Base implements DTD {
        final String text;

        DtdEvent(String text) {
            super(DTD);
            this.text = text;
        }

        public String getDocumentTypeDeclaration() { return text; }
        public Object getProcessedDTD() { return null; }
        public List getNotations() { return new ArrayList<Object>(); }
        public List getEntities() { return new ArrayList<Object>(); }

        @Override
        public String toString() {
            return text;
        }
    }

    static final class EntityReferenceEvent extends Base implements EntityReference {
        final String name;
        final EntityDeclaration declaration;

        EntityReferenceEvent(String name, EntityDeclaration declaration) {
            super(ENTITY_REFERENCE);
            this.name = name;
            this.declaration = declaration;
        }

        public EntityDeclaration getDeclaration() { return declaration; }
        public String getName() { return name; }

        @Override
        public String toString() {
            return "&" + name + ";";
        }
    }
}
