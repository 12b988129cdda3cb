package com.vantri.kelvra.xml;

import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.UnsupportedEncodingException;
import java.io.Writer;
import javax.xml.stream.XMLEventWriter;
import javax.xml.stream.XMLOutputFactory;
import javax.xml.stream.XMLStreamException;
import javax.xml.stream.XMLStreamWriter;
import javax.xml.transform.Result;
import javax.xml.transform.stream.StreamResult;

/** The library's StAX output factory. */
public final class StaxOutputFactory extends XMLOutputFactory {
    private boolean repairing;

    public StaxOutputFactory() {
    }

    public XMLStreamWriter createXMLStreamWriter(Writer stream) throws XMLStreamException {
        if (stream == null) {
            throw new NullPointerException();
        }
        return new StaxWriter(stream, repairing);
    }

    public XMLStreamWriter createXMLStreamWriter(OutputStream stream) throws XMLStreamException {
        return createXMLStreamWriter(stream, "UTF-8");
    }

    public XMLStreamWriter createXMLStreamWriter(OutputStream stream, String encoding) throws XMLStreamException {
        if (stream == null) {
            throw new NullPointerException();
        }
        try {
            return new StaxWriter(new OutputStreamWriter(stream, encoding == null ? "UTF-8" : encoding), repairing);
        } catch (UnsupportedEncodingException e) {
            throw new XMLStreamException("Underlying stream encoding '" + encoding
                    + "' and input paramter for writeStartDocument() method 'null' do not match.", e);
        }
    }

    public XMLStreamWriter createXMLStreamWriter(Result result) throws XMLStreamException {
        if (result instanceof StreamResult) {
            StreamResult s = (StreamResult) result;
            if (s.getWriter() != null) {
                return createXMLStreamWriter(s.getWriter());
            }
            if (s.getOutputStream() != null) {
                return createXMLStreamWriter(s.getOutputStream());
            }
        }
        throw new UnsupportedOperationException("Result of type " + result + " is not supported");
    }

    public XMLEventWriter createXMLEventWriter(Result result) throws XMLStreamException {
        return new StaxEventWriter(createXMLStreamWriter(result));
    }

    public XMLEventWriter createXMLEventWriter(OutputStream stream) throws XMLStreamException {
        return new StaxEventWriter(createXMLStreamWriter(stream));
    }

    public XMLEventWriter createXMLEventWriter(OutputStream stream, String encoding) throws XMLStreamException {
        return new StaxEventWriter(createXMLStreamWriter(stream, encoding));
    }

    public XMLEventWriter createXMLEventWriter(Writer stream) throws XMLStreamException {
        return new StaxEventWriter(createXMLStreamWriter(stream));
    }

    public void setProperty(String name, Object value) {
        if (name == null || !name.equals(IS_REPAIRING_NAMESPACES)) {
            throw new IllegalArgumentException("Property " + name + "is not supported");
        }
        repairing = Boolean.TRUE.equals(value);
    }

    public Object getProperty(String name) {
        if (name == null || !name.equals(IS_REPAIRING_NAMESPACES)) {
            throw new IllegalArgumentException("Property " + name + "is not supported");
        }
        return repairing;
    }

    public boolean isPropertySupported(String name) {
        return IS_REPAIRING_NAMESPACES.equals(name);
    }
}
