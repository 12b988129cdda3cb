package com.vantri.kelvra.xml.bind;

import javax.xml.bind.JAXBException;
import javax.xml.bind.UnmarshallerHandler;
import javax.xml.transform.dom.DOMResult;
import javax.xml.transform.sax.SAXTransformerFactory;
import javax.xml.transform.sax.TransformerHandler;
import javax.xml.transform.TransformerFactory;
import org.xml.sax.Attributes;
import org.xml.sax.Locator;
import org.xml.sax.SAXException;

/**
 * Collects the SAX events it is given into the library's DOM (through the identity transformer's
 * handler) and unmarshals that DOM when the result is asked for, after the document's end.
 */
final class UnmarshallerHandlerImpl implements UnmarshallerHandler {
    private final UnmarshallerImpl unmarshaller;
    private final DOMResult dom = new DOMResult();
    private final TransformerHandler handler;
    private boolean ended;

    UnmarshallerHandlerImpl(UnmarshallerImpl unmarshaller) {
        this.unmarshaller = unmarshaller;
        try {
            handler = ((SAXTransformerFactory) TransformerFactory.newInstance()).newTransformerHandler();
        } catch (Exception e) {
            throw new IllegalStateException(e);
        }
        handler.setResult(dom);
    }

    @Override
    public Object getResult() throws JAXBException {
        if (!ended) {
            throw new IllegalStateException("the document has not ended");
        }
        return unmarshaller.unmarshal(dom.getNode());
    }

    @Override
    public void setDocumentLocator(Locator locator) {
        handler.setDocumentLocator(locator);
    }

    @Override
    public void startDocument() throws SAXException {
        ended = false;
        handler.startDocument();
    }

    @Override
    public void endDocument() throws SAXException {
        handler.endDocument();
        ended = true;
    }

    @Override
    public void startPrefixMapping(String prefix, String uri) throws SAXException {
        handler.startPrefixMapping(prefix, uri);
    }

    @Override
    public void endPrefixMapping(String prefix) throws SAXException {
        handler.endPrefixMapping(prefix);
    }

    @Override
    public void startElement(String uri, String localName, String qName, Attributes atts) throws SAXException {
        handler.startElement(uri, localName, qName, atts);
    }

    @Override
    public void endElement(String uri, String localName, String qName) throws SAXException {
        handler.endElement(uri, localName, qName);
    }

    @Override
    public void characters(char[] ch, int start, int length) throws SAXException {
        handler.characters(ch, start, length);
    }

    @Override
    public void ignorableWhitespace(char[] ch, int start, int length) throws SAXException {
        handler.ignorableWhitespace(ch, start, length);
    }

    @Override
    public void processingInstruction(String target, String data) throws SAXException {
        handler.processingInstruction(target, data);
    }

    @Override
    public void skippedEntity(String name) throws SAXException {
        handler.skippedEntity(name);
    }
}
