package com.vantri.kelvra.xml;

import java.util.HashMap;
import javax.xml.parsers.ParserConfigurationException;
import javax.xml.parsers.SAXParser;
import javax.xml.parsers.SAXParserFactory;
import org.xml.sax.SAXException;
import org.xml.sax.SAXNotRecognizedException;
import org.xml.sax.SAXNotSupportedException;
import org.xml.sax.XMLReader;

/** The library's SAX parser factory. */
public final class SAXParserFactoryImpl extends SAXParserFactory {
    private final HashMap<String, Boolean> features = new HashMap<String, Boolean>();

    public SAXParserFactoryImpl() {
    }

    public SAXParser newSAXParser() throws ParserConfigurationException, SAXException {
        if (isValidating()) {
            throw new ParserConfigurationException("validating parsers are not supported");
        }
        XmlReaderImpl reader = new XmlReaderImpl();
        reader.setFeature("http://xml.org/sax/features/namespaces", isNamespaceAware());
        reader.setFeature("http://xml.org/sax/features/namespace-prefixes", !isNamespaceAware());
        for (String name : features.keySet()) {
            reader.setFeature(name, features.get(name).booleanValue());
        }
        return new Parser(reader, isNamespaceAware());
    }

    public void setFeature(String name, boolean value)
            throws ParserConfigurationException, SAXNotRecognizedException, SAXNotSupportedException {
        if (name == null) {
            throw new NullPointerException();
        }
        new XmlReaderImpl().setFeature(name, value);
        features.put(name, Boolean.valueOf(value));
    }

    public boolean getFeature(String name)
            throws ParserConfigurationException, SAXNotRecognizedException, SAXNotSupportedException {
        if (name == null) {
            throw new NullPointerException();
        }
        Boolean v = features.get(name);
        return v != null ? v.booleanValue() : new XmlReaderImpl().getFeature(name);
    }

    @Override
    public boolean isXIncludeAware() {
        return false;
    }

    /** A SAX parser over one of the library's readers. */
    static final class Parser extends SAXParser {
        private final XmlReaderImpl reader;
        private final boolean namespaceAware;

        Parser(XmlReaderImpl reader, boolean namespaceAware) {
            this.reader = reader;
            this.namespaceAware = namespaceAware;
        }

        public XMLReader getXMLReader() { return reader; }

        /** A SAX 1 view of a reader of its own, so the SAX 2 reader's features stay as they are. */
        @SuppressWarnings("deprecation")
        public org.xml.sax.Parser getParser() throws SAXException {
            return new org.xml.sax.helpers.XMLReaderAdapter(new XmlReaderImpl());
        }
        public boolean isNamespaceAware() { return namespaceAware; }
        public boolean isValidating() { return false; }
        public boolean isXIncludeAware() { return false; }

        public void setProperty(String name, Object value) throws SAXNotRecognizedException, SAXNotSupportedException {
            reader.setProperty(name, value);
        }

        public Object getProperty(String name) throws SAXNotRecognizedException, SAXNotSupportedException {
            return reader.getProperty(name);
        }
    }
}
