package org.xml.sax.helpers;

import java.io.IOException;
import java.util.ArrayList;
import java.util.Enumeration;
import org.xml.sax.Attributes;
import org.xml.sax.ContentHandler;
import org.xml.sax.DTDHandler;
import org.xml.sax.EntityResolver;
import org.xml.sax.ErrorHandler;
import org.xml.sax.InputSource;
import org.xml.sax.Locator;
import org.xml.sax.SAXException;
import org.xml.sax.SAXNotRecognizedException;
import org.xml.sax.SAXNotSupportedException;
import org.xml.sax.SAXParseException;
import org.xml.sax.XMLReader;

/**
 * A SAX 1 parser that acts as a SAX 2 reader: the adapter does the namespace processing SAX 1 lacks,
 * turning qualified names into URI and local name and namespace declarations into prefix mappings.
 * Skipped entities cannot be reported, and duplicate attributes after namespace processing are not
 * detected.
 */
@SuppressWarnings("deprecation")
public class ParserAdapter implements XMLReader, org.xml.sax.DocumentHandler {
    private static final String FEATURES = "http://xml.org/sax/features/";
    private static final String NAMESPACES = FEATURES + "namespaces";
    private static final String NAMESPACE_PREFIXES = FEATURES + "namespace-prefixes";
    private static final String XMLNS_URIS = FEATURES + "xmlns-uris";

    private org.xml.sax.Parser parser;
    private final NamespaceSupport nsSupport = new NamespaceSupport();
    private final AttributeListAdapter attAdapter = new AttributeListAdapter();
    private final AttributesImpl atts = new AttributesImpl();
    private boolean parsing;
    private boolean namespaces = true;
    private boolean prefixes;
    private boolean uris;
    private Locator locator;
    private EntityResolver entityResolver;
    private DTDHandler dtdHandler;
    private ContentHandler contentHandler;
    private ErrorHandler errorHandler;

    public ParserAdapter() throws SAXException {
        String driver = System.getProperty("org.xml.sax.parser");
        try {
            setup(ParserFactory.makeParser());
        } catch (ClassNotFoundException e) {
            throw new SAXException("Cannot find SAX1 driver class " + driver, e);
        } catch (IllegalAccessException e) {
            throw new SAXException("SAX1 driver class " + driver + " found but cannot be loaded", e);
        } catch (InstantiationException e) {
            throw new SAXException("SAX1 driver class " + driver + " loaded but cannot be instantiated", e);
        } catch (ClassCastException e) {
            throw new SAXException("SAX1 driver class " + driver + " does not implement org.xml.sax.Parser");
        } catch (NullPointerException e) {
            throw new SAXException("System property org.xml.sax.parser not specified");
        }
    }

    public ParserAdapter(org.xml.sax.Parser parser) {
        setup(parser);
    }

    private void setup(org.xml.sax.Parser p) {
        if (p == null) {
            throw new NullPointerException("Parser argument must not be null");
        }
        parser = p;
    }

    public void setFeature(String name, boolean value) throws SAXNotRecognizedException, SAXNotSupportedException {
        if (NAMESPACES.equals(name)) {
            checkNotParsing("feature", name);
            namespaces = value;
            if (!namespaces && !prefixes) {
                prefixes = true;
            }
        } else if (NAMESPACE_PREFIXES.equals(name)) {
            checkNotParsing("feature", name);
            prefixes = value;
            if (!prefixes && !namespaces) {
                namespaces = true;
            }
        } else if (XMLNS_URIS.equals(name)) {
            checkNotParsing("feature", name);
            uris = value;
        } else {
            throw new SAXNotRecognizedException("Feature: " + name);
        }
    }

    public boolean getFeature(String name) throws SAXNotRecognizedException, SAXNotSupportedException {
        if (NAMESPACES.equals(name)) {
            return namespaces;
        } else if (NAMESPACE_PREFIXES.equals(name)) {
            return prefixes;
        } else if (XMLNS_URIS.equals(name)) {
            return uris;
        }
        throw new SAXNotRecognizedException("Feature: " + name);
    }

    public void setProperty(String name, Object value) throws SAXNotRecognizedException, SAXNotSupportedException {
        throw new SAXNotRecognizedException("Property: " + name);
    }

    public Object getProperty(String name) throws SAXNotRecognizedException, SAXNotSupportedException {
        throw new SAXNotRecognizedException("Property: " + name);
    }

    private void checkNotParsing(String type, String name) throws SAXNotSupportedException {
        if (parsing) {
            throw new SAXNotSupportedException("Cannot change " + type + ' ' + name + " while parsing");
        }
    }

    public void setEntityResolver(EntityResolver resolver) { entityResolver = resolver; }
    public EntityResolver getEntityResolver() { return entityResolver; }
    public void setDTDHandler(DTDHandler handler) { dtdHandler = handler; }
    public DTDHandler getDTDHandler() { return dtdHandler; }
    public void setContentHandler(ContentHandler handler) { contentHandler = handler; }
    public ContentHandler getContentHandler() { return contentHandler; }
    public void setErrorHandler(ErrorHandler handler) { errorHandler = handler; }
    public ErrorHandler getErrorHandler() { return errorHandler; }

    public void parse(String systemId) throws IOException, SAXException {
        parse(new InputSource(systemId));
    }

    public void parse(InputSource input) throws IOException, SAXException {
        if (parsing) {
            throw new SAXException("Parser is already in use");
        }
        nsSupport.reset();
        nsSupport.setNamespaceDeclUris(uris);
        if (entityResolver != null) {
            parser.setEntityResolver(entityResolver);
        }
        if (dtdHandler != null) {
            parser.setDTDHandler(dtdHandler);
        }
        if (errorHandler != null) {
            parser.setErrorHandler(errorHandler);
        }
        parser.setDocumentHandler(this);
        locator = null;
        parsing = true;
        try {
            parser.parse(input);
        } finally {
            parsing = false;
        }
    }

    public void setDocumentLocator(Locator locator) {
        this.locator = locator;
        if (contentHandler != null) {
            contentHandler.setDocumentLocator(locator);
        }
    }

    public void startDocument() throws SAXException {
        if (contentHandler != null) {
            contentHandler.startDocument();
        }
    }

    public void endDocument() throws SAXException {
        if (contentHandler != null) {
            contentHandler.endDocument();
        }
    }

    /** The prefix an attribute name declares ("" for the default namespace), or null. */
    private static String declaredPrefix(String attQName) {
        if (!attQName.startsWith("xmlns")) {
            return null;
        } else if (attQName.length() == 5) {
            return "";
        } else if (attQName.charAt(5) == ':') {
            return attQName.substring(6);
        }
        return null;
    }

    public void startElement(String qName, org.xml.sax.AttributeList qAtts) throws SAXException {
        if (!namespaces) {
            if (contentHandler != null) {
                attAdapter.list = qAtts;
                contentHandler.startElement("", "", qName.intern(), attAdapter);
            }
            return;
        }
        nsSupport.pushContext();
        int length = qAtts.getLength();
        for (int i = 0; i < length; i++) {
            String prefix = declaredPrefix(qAtts.getName(i));
            if (prefix == null) {
                continue;
            }
            String value = qAtts.getValue(i);
            if (!nsSupport.declarePrefix(prefix, value)) {
                reportError("Illegal Namespace prefix: " + prefix);
            } else if (contentHandler != null) {
                contentHandler.startPrefixMapping(prefix, value);
            }
        }
        atts.clear();
        ArrayList<SAXParseException> errors = null;
        for (int i = 0; i < length; i++) {
            String attQName = qAtts.getName(i);
            String type = qAtts.getType(i);
            String value = qAtts.getValue(i);
            String prefix = declaredPrefix(attQName);
            if (prefix != null) {
                if (prefixes) {
                    if (uris) {
                        atts.addAttribute(NamespaceSupport.XMLNS, prefix, attQName.intern(), type, value);
                    } else {
                        atts.addAttribute("", "", attQName.intern(), type, value);
                    }
                }
                continue;
            }
            String[] name = nsSupport.processName(attQName, new String[3], true);
            if (name == null) {
                if (errors == null) {
                    errors = new ArrayList<SAXParseException>();
                }
                errors.add(makeException("Undeclared prefix: " + attQName));
                atts.addAttribute("", attQName, attQName, type, value);
            } else {
                atts.addAttribute(name[0], name[1], name[2], type, value);
            }
        }
        if (errors != null && errorHandler != null) {
            for (SAXParseException e : errors) {
                errorHandler.error(e);
            }
        }
        if (contentHandler != null) {
            String[] name = elementName(qName);
            contentHandler.startElement(name[0], name[1], name[2], atts);
        }
    }

    public void endElement(String qName) throws SAXException {
        if (!namespaces) {
            if (contentHandler != null) {
                contentHandler.endElement("", "", qName.intern());
            }
            return;
        }
        String[] name = elementName(qName);
        if (contentHandler != null) {
            contentHandler.endElement(name[0], name[1], name[2]);
            Enumeration<?> declared = nsSupport.getDeclaredPrefixes();
            while (declared.hasMoreElements()) {
                contentHandler.endPrefixMapping((String) declared.nextElement());
            }
        }
        nsSupport.popContext();
    }

    private String[] elementName(String qName) throws SAXException {
        String[] name = nsSupport.processName(qName, new String[3], false);
        if (name == null) {
            reportError("Undeclared prefix: " + qName);
            name = new String[] {"", "", qName.intern()};
        }
        return name;
    }

    public void characters(char[] ch, int start, int length) throws SAXException {
        if (contentHandler != null) {
            contentHandler.characters(ch, start, length);
        }
    }

    public void ignorableWhitespace(char[] ch, int start, int length) throws SAXException {
        if (contentHandler != null) {
            contentHandler.ignorableWhitespace(ch, start, length);
        }
    }

    public void processingInstruction(String target, String data) throws SAXException {
        if (contentHandler != null) {
            contentHandler.processingInstruction(target, data);
        }
    }

    private void reportError(String message) throws SAXException {
        if (errorHandler != null) {
            errorHandler.error(makeException(message));
        }
    }

    private SAXParseException makeException(String message) {
        return locator != null ? new SAXParseException(message, locator)
                               : new SAXParseException(message, null, null, -1, -1);
    }

    /** A SAX 1 attribute list seen as SAX 2 attributes without namespace names. */
    static final class AttributeListAdapter implements Attributes {
        org.xml.sax.AttributeList list;

        public int getLength() { return list.getLength(); }
        public String getURI(int i) { return ""; }
        public String getLocalName(int i) { return ""; }
        public String getQName(int i) { return list.getName(i); }
        public String getType(int i) { return list.getType(i); }
        public String getValue(int i) { return list.getValue(i); }

        public int getIndex(String uri, String localName) {
            return -1;
        }

        public int getIndex(String qName) {
            int length = list.getLength();
            for (int i = 0; i < length; i++) {
                if (list.getName(i).equals(qName)) {
                    return i;
                }
            }
            return -1;
        }

        public String getType(String uri, String localName) { return null; }
        public String getType(String qName) { return list.getType(qName); }
        public String getValue(String uri, String localName) { return null; }
        public String getValue(String qName) { return list.getValue(qName); }
    }
}
