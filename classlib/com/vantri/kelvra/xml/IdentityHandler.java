package com.vantri.kelvra.xml;

import java.io.IOException;
import javax.xml.transform.Result;
import javax.xml.transform.Transformer;
import javax.xml.transform.TransformerException;
import javax.xml.transform.sax.TransformerHandler;
import org.xml.sax.Attributes;
import org.xml.sax.Locator;
import org.xml.sax.SAXException;

/** Passes the SAX events it receives unchanged to its result, written by its transformer's output properties. */
final class IdentityHandler implements TransformerHandler {
    private final IdentityTransformer transformer = new IdentityTransformer();
    private Result result;
    private String systemId;
    private IdentityTransformer.Sink sink;

    public void setResult(Result result) {
        if (result == null) {
            throw new IllegalArgumentException("Result should not be null");
        }
        this.result = result;
    }

    public void setSystemId(String systemID) { systemId = systemID; }
    public String getSystemId() { return systemId; }
    public Transformer getTransformer() { return transformer; }

    private IdentityTransformer.Sink sink() throws SAXException {
        if (sink == null) {
            if (result == null) {
                throw new SAXException("The result of the TransformerHandler has not been set");
            }
            try {
                sink = transformer.sink(result, null);
            } catch (TransformerException e) {
                throw new SAXException(e);
            } catch (IOException e) {
                throw new SAXException(e);
            }
        }
        return sink;
    }

    public void setDocumentLocator(Locator locator) {
    }

    public void startDocument() throws SAXException {
        sink().content.startDocument();
    }

    public void endDocument() throws SAXException {
        IdentityTransformer.Sink s = sink();
        try {
            s.content.endDocument();
        } finally {
            s.close();
            sink = null;
        }
    }

    public void startPrefixMapping(String prefix, String uri) throws SAXException {
        sink().content.startPrefixMapping(prefix, uri);
    }

    public void endPrefixMapping(String prefix) throws SAXException {
        sink().content.endPrefixMapping(prefix);
    }

    public void startElement(String uri, String localName, String qName, Attributes atts) throws SAXException {
        sink().content.startElement(uri, localName, qName, atts);
    }

    public void endElement(String uri, String localName, String qName) throws SAXException {
        sink().content.endElement(uri, localName, qName);
    }

    public void characters(char[] ch, int start, int length) throws SAXException {
        sink().content.characters(ch, start, length);
    }

    public void ignorableWhitespace(char[] ch, int start, int length) throws SAXException {
        sink().content.ignorableWhitespace(ch, start, length);
    }

    public void processingInstruction(String target, String data) throws SAXException {
        sink().content.processingInstruction(target, data);
    }

    public void skippedEntity(String name) throws SAXException {
        sink().content.skippedEntity(name);
    }

    public void startDTD(String name, String publicId, String systemId) throws SAXException {
        if (sink().lexical != null) {
            sink.lexical.startDTD(name, publicId, systemId);
        }
    }

    public void endDTD() throws SAXException {
        if (sink().lexical != null) {
            sink.lexical.endDTD();
        }
    }

    public void startEntity(String name) throws SAXException {
        if (sink().lexical != null) {
            sink.lexical.startEntity(name);
        }
    }

    public void endEntity(String name) throws SAXException {
        if (sink().lexical != null) {
            sink.lexical.endEntity(name);
        }
    }

    public void startCDATA() throws SAXException {
        if (sink().lexical != null) {
            sink.lexical.startCDATA();
        }
    }

    public void endCDATA() throws SAXException {
        if (sink().lexical != null) {
            sink.lexical.endCDATA();
        }
    }

    public void comment(char[] ch, int start, int length) throws SAXException {
        if (sink().lexical != null) {
            sink.lexical.comment(ch, start, length);
        }
    }

    public void notationDecl(String name, String publicId, String systemId) {
    }

    public void unparsedEntityDecl(String name, String publicId, String systemId, String notationName) {
    }
}
