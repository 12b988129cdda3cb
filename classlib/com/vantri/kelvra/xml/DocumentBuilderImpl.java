package com.vantri.kelvra.xml;

import java.io.IOException;
import org.w3c.dom.DOMImplementation;
import org.w3c.dom.Document;
import org.xml.sax.EntityResolver;
import org.xml.sax.ErrorHandler;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;
import org.xml.sax.SAXParseException;

/** Parses documents with the library's reader into the library's DOM. */
final class DocumentBuilderImpl extends javax.xml.parsers.DocumentBuilder {
    private final boolean namespaceAware;
    private final boolean ignoreComments;
    private final boolean coalescing;
    private final boolean ignoreWhitespace;
    private EntityResolver resolver;
    private ErrorHandler errors;

    DocumentBuilderImpl(javax.xml.parsers.DocumentBuilderFactory factory) {
        namespaceAware = factory.isNamespaceAware();
        ignoreComments = factory.isIgnoringComments();
        coalescing = factory.isCoalescing();
        ignoreWhitespace = factory.isIgnoringElementContentWhitespace();
    }

    public Document parse(InputSource is) throws SAXException, IOException {
        if (is == null) {
            throw new IllegalArgumentException("InputSource cannot be null");
        }
        XmlReaderImpl reader = new XmlReaderImpl();
        reader.setFeature("http://xml.org/sax/features/namespaces", namespaceAware);
        reader.setFeature("http://xml.org/sax/features/namespace-prefixes", true);
        reader.setEntityResolver(resolver);
        reader.setErrorHandler(errors != null ? errors : new Report());
        DocumentImpl doc = new DocumentImpl();
        DomBuilder builder = new DomBuilder(doc, doc, null, namespaceAware);
        builder.ignoreComments = ignoreComments;
        builder.coalescing = coalescing;
        builder.ignoreWhitespace = ignoreWhitespace;
        builder.read(reader, is);
        return doc;
    }

    public boolean isNamespaceAware() { return namespaceAware; }
    public boolean isValidating() { return false; }
    public boolean isXIncludeAware() { return false; }
    public void setEntityResolver(EntityResolver er) { resolver = er; }
    public void setErrorHandler(ErrorHandler eh) { errors = eh; }
    public Document newDocument() { return new DocumentImpl(); }
    public DOMImplementation getDOMImplementation() { return DOMImplementationImpl.INSTANCE; }

    @Override
    public void reset() {
        resolver = null;
        errors = null;
    }

    /** Without an error handler of the program's, errors are printed to the standard error stream. */
    static final class Report implements ErrorHandler {
        private static void print(String kind, SAXParseException e) {
            String id = e.getSystemId();
            if (id != null) {
                id = id.substring(id.lastIndexOf('/') + 1);
            }
            System.err.println("[" + kind + "] " + (id == null ? "" : id) + ":" + e.getLineNumber() + ":"
                    + e.getColumnNumber() + ": " + e.getMessage());
        }

        public void warning(SAXParseException e) { print("Warning", e); }
        public void error(SAXParseException e) { print("Error", e); }

        public void fatalError(SAXParseException e) throws SAXException {
            print("Fatal Error", e);
            throw e;
        }
    }
}
