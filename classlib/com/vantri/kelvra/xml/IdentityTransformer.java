package com.vantri.kelvra.xml;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.Writer;
import java.net.URI;
import java.nio.charset.Charset;
import java.nio.charset.CharsetEncoder;
import java.util.HashMap;
import java.util.Properties;
import javax.xml.transform.ErrorListener;
import javax.xml.transform.OutputKeys;
import javax.xml.transform.Result;
import javax.xml.transform.Source;
import javax.xml.transform.Transformer;
import javax.xml.transform.TransformerException;
import javax.xml.transform.URIResolver;
import javax.xml.transform.dom.DOMResult;
import javax.xml.transform.dom.DOMSource;
import javax.xml.transform.sax.SAXResult;
import javax.xml.transform.sax.SAXSource;
import javax.xml.transform.stream.StreamResult;
import javax.xml.transform.stream.StreamSource;
import org.w3c.dom.Document;
import org.w3c.dom.Node;
import org.xml.sax.ContentHandler;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;
import org.xml.sax.XMLReader;
import org.xml.sax.ext.LexicalHandler;

/** Copies a source tree to a result unchanged, writing text by its output properties. */
final class IdentityTransformer extends Transformer {
    private static final String[] DEFAULTS = {
        OutputKeys.METHOD, "xml",
        OutputKeys.VERSION, "1.0",
        OutputKeys.ENCODING, "UTF-8",
        OutputKeys.INDENT, "no",
        OutputKeys.OMIT_XML_DECLARATION, "no",
        OutputKeys.STANDALONE, "no",
        OutputKeys.MEDIA_TYPE, "text/xml",
        "{http://xml.apache.org/xalan}indent-amount", "0",
        "{http://xml.apache.org/xslt}indent-amount", "0",
    };
    private static final String[] OTHER_KEYS = {
        OutputKeys.DOCTYPE_PUBLIC, OutputKeys.DOCTYPE_SYSTEM, OutputKeys.CDATA_SECTION_ELEMENTS,
    };

    private Properties output = new Properties(defaults());
    private final HashMap<String, Object> parameters = new HashMap<String, Object>();
    private URIResolver uriResolver;
    private ErrorListener errorListener = new DefaultListener();

    private static Properties defaults() {
        Properties p = new Properties();
        for (int i = 0; i < DEFAULTS.length; i += 2) {
            p.setProperty(DEFAULTS[i], DEFAULTS[i + 1]);
        }
        return p;
    }

    private static boolean known(String name) {
        if (name.startsWith("{")) {
            return true;
        }
        for (int i = 0; i < DEFAULTS.length; i += 2) {
            if (DEFAULTS[i].equals(name)) {
                return true;
            }
        }
        for (String k : OTHER_KEYS) {
            if (k.equals(name)) {
                return true;
            }
        }
        return false;
    }

    private static IllegalArgumentException unknown(String name) {
        return new IllegalArgumentException("The output property '" + name + "' is not recognized.");
    }

    public void setOutputProperty(String name, String value) {
        if (name == null || !known(name)) {
            throw unknown(name);
        }
        output.setProperty(name, value);
    }

    public String getOutputProperty(String name) {
        if (name == null || !known(name)) {
            throw unknown(name);
        }
        return output.getProperty(name);
    }

    public void setOutputProperties(Properties oformat) {
        if (oformat == null) {
            output = new Properties(defaults());
            return;
        }
        for (String name : oformat.stringPropertyNames()) {
            setOutputProperty(name, oformat.getProperty(name));
        }
    }

    public Properties getOutputProperties() {
        Properties copy = new Properties(defaults());
        for (String name : output.stringPropertyNames()) {
            if (output.containsKey(name)) {
                copy.setProperty(name, output.getProperty(name));
            }
        }
        return copy;
    }

    public void setParameter(String name, Object value) {
        if (value == null) {
            throw new IllegalArgumentException("Parameter value must not be null");
        }
        parameters.put(name, value);
    }

    public Object getParameter(String name) { return parameters.get(name); }
    public void clearParameters() { parameters.clear(); }
    public void setURIResolver(URIResolver resolver) { uriResolver = resolver; }
    public URIResolver getURIResolver() { return uriResolver; }

    public void setErrorListener(ErrorListener listener) {
        if (listener == null) {
            throw new IllegalArgumentException("Error listener passed to Transformer.setErrorListener() is null");
        }
        errorListener = listener;
    }

    public ErrorListener getErrorListener() { return errorListener; }

    @Override
    public void reset() {
        output = new Properties(defaults());
        parameters.clear();
        uriResolver = null;
        errorListener = new DefaultListener();
    }

    /** Where the events of a transformation go, and the stream opened for them, if any. */
    static final class Sink {
        ContentHandler content;
        LexicalHandler lexical;
        OutputStream opened;

        void close() {
            if (opened != null) {
                try {
                    opened.close();
                } catch (IOException e) {
                    // the transformation's own outcome is what counts
                }
                opened = null;
            }
        }
    }

    /** Makes the sink of a result; a DOM document source decides the standalone and version of the text. */
    Sink sink(Result outputTarget, Document sourceDocument) throws TransformerException, IOException {
        if (outputTarget == null) {
            throw new TransformerException("Result object passed to ''{0}'' is invalid.");
        }
        Sink sink = new Sink();
        if (outputTarget instanceof StreamResult) {
            StreamResult sr = (StreamResult) outputTarget;
            String encodingName = output.getProperty(OutputKeys.ENCODING);
            Charset charset;
            try {
                charset = Charset.forName(encodingName);
            } catch (RuntimeException e) {
                charset = Charset.forName("UTF-8");
            }
            Writer writer = sr.getWriter();
            if (writer == null) {
                OutputStream os = sr.getOutputStream();
                if (os == null) {
                    if (sr.getSystemId() == null) {
                        throw new TransformerException("Result object passed to ''{0}'' is invalid.");
                    }
                    sink.opened = openOutput(sr.getSystemId());
                    os = sink.opened;
                }
                writer = new OutputStreamWriter(os, charset);
            }
            CharsetEncoder encoder = charset.newEncoder();
            // A document that is not standalone says so whatever the property; one that is leaves it to the property.
            String standalone = output.containsKey(OutputKeys.STANDALONE) ? output.getProperty(OutputKeys.STANDALONE) : null;
            String version = output.getProperty(OutputKeys.VERSION);
            if (sourceDocument != null) {
                if (!sourceDocument.getXmlStandalone()) {
                    standalone = "no";
                }
                if (!output.containsKey(OutputKeys.VERSION) && sourceDocument.getXmlVersion() != null) {
                    version = sourceDocument.getXmlVersion();
                }
            }
            int amount;
            String amountText = output.getProperty("{http://xml.apache.org/xslt}indent-amount");
            if (output.containsKey("{http://xml.apache.org/xalan}indent-amount")) {
                amountText = output.getProperty("{http://xml.apache.org/xalan}indent-amount");
            }
            try {
                amount = Integer.parseInt(amountText.trim());
            } catch (NumberFormatException e) {
                amount = 0;
            }
            Serializer s = new Serializer(writer, encoder, encodingName,
                    !"yes".equals(output.getProperty(OutputKeys.OMIT_XML_DECLARATION)), standalone,
                    version, "yes".equals(output.getProperty(OutputKeys.INDENT)),
                    amount, "text".equals(output.getProperty(OutputKeys.METHOD)),
                    output.getProperty(OutputKeys.DOCTYPE_SYSTEM), output.getProperty(OutputKeys.DOCTYPE_PUBLIC));
            sink.content = s;
            sink.lexical = s;
        } else if (outputTarget instanceof DOMResult) {
            DOMResult dr = (DOMResult) outputTarget;
            Node target = dr.getNode();
            DocumentImpl doc;
            if (target == null) {
                doc = new DocumentImpl();
                dr.setNode(doc);
                target = doc;
            } else if (target instanceof DocumentImpl) {
                doc = (DocumentImpl) target;
            } else if (target instanceof ParentImpl) {
                doc = ((NodeImpl) target).owner;
            } else {
                throw new TransformerException("DOMResult node must be a Document, Element or DocumentFragment "
                        + "of this library's DOM");
            }
            DomBuilder b = new DomBuilder(doc, (ParentImpl) target, (NodeImpl) dr.getNextSibling(), true);
            sink.content = b;
            sink.lexical = b;
        } else if (outputTarget instanceof SAXResult) {
            SAXResult sr = (SAXResult) outputTarget;
            sink.content = sr.getHandler();
            sink.lexical = sr.getLexicalHandler();
            if (sink.lexical == null && sink.content instanceof LexicalHandler) {
                sink.lexical = (LexicalHandler) sink.content;
            }
            if (sink.content == null) {
                throw new TransformerException("Result object passed to ''{0}'' is invalid.");
            }
        } else {
            throw new TransformerException("Result object passed to ''{0}'' is invalid.");
        }
        return sink;
    }

    public void transform(Source xmlSource, Result outputTarget) throws TransformerException {
        Sink sink = null;
        try {
            Node node = xmlSource instanceof DOMSource ? ((DOMSource) xmlSource).getNode() : null;
            sink = sink(outputTarget, node instanceof Document ? (Document) node : null);
            copy(xmlSource, sink.content, sink.lexical);
        } catch (SAXException e) {
            TransformerException t = new TransformerException(e);
            errorListener.fatalError(t);
            throw t;
        } catch (IOException e) {
            TransformerException t = new TransformerException(e);
            errorListener.fatalError(t);
            throw t;
        } finally {
            if (sink != null) {
                sink.close();
            }
        }
    }

    private static OutputStream openOutput(String systemId) throws IOException {
        if (systemId.startsWith("file:")) {
            return new FileOutputStream(new java.io.File(URI.create(systemId)));
        }
        return new FileOutputStream(systemId);
    }

    private void copy(Source source, ContentHandler content, LexicalHandler lexical)
            throws SAXException, IOException, TransformerException {
        if (source == null || source instanceof DOMSource) {
            Node node = source == null ? null : ((DOMSource) source).getNode();
            new DomWalker(content, lexical).walkDocument(node);
            return;
        }
        XMLReader reader;
        InputSource input;
        if (source instanceof SAXSource) {
            reader = ((SAXSource) source).getXMLReader();
            input = ((SAXSource) source).getInputSource();
        } else if (source instanceof StreamSource) {
            reader = null;
            input = SAXSource.sourceToInputSource(source);
        } else {
            throw new TransformerException("Can't transform a Source of type " + source.getClass().getName());
        }
        if (input == null) {
            throw new TransformerException("Source object passed to ''{0}'' has no contents.");
        }
        if (reader == null) {
            reader = new XmlReaderImpl();
            reader.setFeature("http://xml.org/sax/features/namespaces", true);
            reader.setFeature("http://xml.org/sax/features/namespace-prefixes", false);
        }
        reader.setContentHandler(content);
        if (lexical != null) {
            try {
                reader.setProperty("http://xml.org/sax/properties/lexical-handler", lexical);
            } catch (SAXException e) {
                // a reader without lexical events: comments and CDATA sections are not copied
            }
        }
        if (content instanceof DomBuilder && reader instanceof XmlReaderImpl) {
            ((DomBuilder) content).setReader((XmlReaderImpl) reader);
        }
        reader.parse(input);
    }

    /** Reports warnings and errors on the standard error stream and stops at errors. */
    static final class DefaultListener implements ErrorListener {
        public void warning(TransformerException e) {
            System.err.println(e.getMessageAndLocation());
        }

        public void error(TransformerException e) throws TransformerException {
            throw e;
        }

        public void fatalError(TransformerException e) throws TransformerException {
            throw e;
        }
    }
}
