package com.vantri.kelvra.xml;

import java.io.InputStream;
import java.io.Reader;
import java.util.HashMap;
import javax.xml.stream.EventFilter;
import javax.xml.stream.StreamFilter;
import javax.xml.stream.XMLEventReader;
import javax.xml.stream.XMLInputFactory;
import javax.xml.stream.XMLReporter;
import javax.xml.stream.XMLResolver;
import javax.xml.stream.XMLStreamException;
import javax.xml.stream.XMLStreamReader;
import javax.xml.stream.util.StreamReaderDelegate;
import javax.xml.stream.util.XMLEventAllocator;
import javax.xml.transform.Source;
import javax.xml.transform.stream.StreamSource;
import org.xml.sax.InputSource;

/**
 * The library's StAX input factory. External entities are never fetched: the property
 * IS_SUPPORTING_EXTERNAL_ENTITIES is false and cannot be made true.
 */
public final class StaxInputFactory extends XMLInputFactory {
    private final HashMap<String, Object> properties = new HashMap<String, Object>();

    public StaxInputFactory() {
        properties.put(IS_NAMESPACE_AWARE, Boolean.TRUE);
        properties.put(IS_VALIDATING, Boolean.FALSE);
        properties.put(IS_COALESCING, Boolean.FALSE);
        properties.put(IS_REPLACING_ENTITY_REFERENCES, Boolean.TRUE);
        properties.put(IS_SUPPORTING_EXTERNAL_ENTITIES, Boolean.FALSE);
        properties.put(SUPPORT_DTD, Boolean.TRUE);
        properties.put(REPORTER, null);
        properties.put(RESOLVER, null);
        properties.put(ALLOCATOR, null);
    }

    private boolean flag(String name) {
        return Boolean.TRUE.equals(properties.get(name));
    }

    private XMLStreamReader make(InputSource in) {
        return new StaxReader(in, flag(IS_NAMESPACE_AWARE), flag(IS_COALESCING), flag(SUPPORT_DTD));
    }

    public XMLStreamReader createXMLStreamReader(Reader reader) throws XMLStreamException {
        return make(new InputSource(reader));
    }

    public XMLStreamReader createXMLStreamReader(Source source) throws XMLStreamException {
        if (!(source instanceof StreamSource)) {
            throw new UnsupportedOperationException("Cannot create XMLStreamReader or XMLEventReader from a "
                    + (source == null ? "null" : source.getClass().getName()));
        }
        StreamSource s = (StreamSource) source;
        InputSource in = new InputSource(s.getSystemId());
        in.setPublicId(s.getPublicId());
        if (s.getReader() != null) {
            in.setCharacterStream(s.getReader());
        } else if (s.getInputStream() != null) {
            in.setByteStream(s.getInputStream());
        }
        return make(in);
    }

    public XMLStreamReader createXMLStreamReader(InputStream stream) throws XMLStreamException {
        return make(new InputSource(stream));
    }

    public XMLStreamReader createXMLStreamReader(InputStream stream, String encoding) throws XMLStreamException {
        InputSource in = new InputSource(stream);
        in.setEncoding(encoding);
        return make(in);
    }

    public XMLStreamReader createXMLStreamReader(String systemId, InputStream stream) throws XMLStreamException {
        InputSource in = new InputSource(stream);
        in.setSystemId(systemId);
        return make(in);
    }

    public XMLStreamReader createXMLStreamReader(String systemId, Reader reader) throws XMLStreamException {
        InputSource in = new InputSource(reader);
        in.setSystemId(systemId);
        return make(in);
    }

    public XMLEventReader createXMLEventReader(Reader reader) throws XMLStreamException {
        return new StaxEventReader(createXMLStreamReader(reader), null);
    }

    public XMLEventReader createXMLEventReader(String systemId, Reader reader) throws XMLStreamException {
        return new StaxEventReader(createXMLStreamReader(systemId, reader), null);
    }

    public XMLEventReader createXMLEventReader(XMLStreamReader reader) throws XMLStreamException {
        return new StaxEventReader(reader, null);
    }

    public XMLEventReader createXMLEventReader(Source source) throws XMLStreamException {
        return new StaxEventReader(createXMLStreamReader(source), null);
    }

    public XMLEventReader createXMLEventReader(InputStream stream) throws XMLStreamException {
        return new StaxEventReader(createXMLStreamReader(stream), null);
    }

    public XMLEventReader createXMLEventReader(InputStream stream, String encoding) throws XMLStreamException {
        return new StaxEventReader(createXMLStreamReader(stream, encoding), null);
    }

    public XMLEventReader createXMLEventReader(String systemId, InputStream stream) throws XMLStreamException {
        return new StaxEventReader(createXMLStreamReader(systemId, stream), null);
    }

    public XMLStreamReader createFilteredReader(XMLStreamReader reader, StreamFilter filter) throws XMLStreamException {
        return new Filtered(reader, filter);
    }

    public XMLEventReader createFilteredReader(XMLEventReader reader, EventFilter filter) throws XMLStreamException {
        return new StaxFilteredEvents(reader, filter);
    }

    /** A stream reader that stops only on the events a filter accepts. */
    static final class Filtered extends StreamReaderDelegate {
        private final StreamFilter filter;

        Filtered(XMLStreamReader reader, StreamFilter filter) throws XMLStreamException {
            super(reader);
            this.filter = filter;
            while (!filter.accept(reader) && reader.hasNext()) {
                reader.next();
            }
        }

        @Override
        public int next() throws XMLStreamException {
            XMLStreamReader r = getParent();
            int t = r.next();
            while (!filter.accept(r) && r.hasNext()) {
                t = r.next();
            }
            return t;
        }

        @Override
        public int nextTag() throws XMLStreamException {
            int t = next();
            while (t != START_ELEMENT && t != END_ELEMENT) {
                if (!((t == CHARACTERS || t == CDATA) && isWhiteSpace()) && t != SPACE && t != COMMENT
                        && t != PROCESSING_INSTRUCTION) {
                    throw new XMLStreamException("expected start or end tag", getLocation());
                }
                t = next();
            }
            return t;
        }
    }

    public XMLResolver getXMLResolver() { return (XMLResolver) properties.get(RESOLVER); }
    public void setXMLResolver(XMLResolver resolver) { properties.put(RESOLVER, resolver); }
    public XMLReporter getXMLReporter() { return (XMLReporter) properties.get(REPORTER); }
    public void setXMLReporter(XMLReporter reporter) { properties.put(REPORTER, reporter); }
    public void setEventAllocator(XMLEventAllocator allocator) { properties.put(ALLOCATOR, allocator); }
    public XMLEventAllocator getEventAllocator() { return (XMLEventAllocator) properties.get(ALLOCATOR); }

    public void setProperty(String name, Object value) {
        if (name == null || !properties.containsKey(name)) {
            throw new IllegalArgumentException("Property " + name + " is not supported");
        }
        if ((name.equals(IS_SUPPORTING_EXTERNAL_ENTITIES) || name.equals(IS_VALIDATING)) && Boolean.TRUE.equals(value)) {
            throw new IllegalArgumentException("Property " + name + " can not be set to true");
        }
        properties.put(name, value);
    }

    public Object getProperty(String name) {
        if (name == null || !properties.containsKey(name)) {
            throw new IllegalArgumentException("Property " + name + " is not supported");
        }
        return properties.get(name);
    }

    public boolean isPropertySupported(String name) {
        return name != null && properties.containsKey(name);
    }
}
