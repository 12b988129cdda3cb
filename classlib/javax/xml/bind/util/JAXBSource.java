package javax.xml.bind.util;

import javax.xml.bind.JAXBContext;
import javax.xml.bind.JAXBException;
import javax.xml.bind.Marshaller;
import javax.xml.transform.sax.SAXSource;
import org.xml.sax.ContentHandler;
import org.xml.sax.DTDHandler;
import org.xml.sax.EntityResolver;
import org.xml.sax.ErrorHandler;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;
import org.xml.sax.SAXNotRecognizedException;
import org.xml.sax.SAXParseException;
import org.xml.sax.XMLReader;
import org.xml.sax.helpers.DefaultHandler;

/**
 * A transformation source that marshals a content tree: its reader, when asked to parse, sends
 * the tree's SAX events to its content handler.
 */
public class JAXBSource extends SAXSource {
    private final Marshaller marshaller;
    private final Object contentObject;

    public JAXBSource(JAXBContext context, Object contentObject) throws JAXBException {
        this(context == null ? null : context.createMarshaller(), contentObject, context == null);
    }

    public JAXBSource(Marshaller marshaller, Object contentObject) throws JAXBException {
        this(marshaller, contentObject, false);
    }

    private JAXBSource(Marshaller marshaller, Object contentObject, boolean noContext) throws JAXBException {
        if (noContext) throw new JAXBException("JAXBContext parameter must not be null");
        if (marshaller == null) throw new JAXBException("Marshaller parameter must not be null");
        if (contentObject == null) throw new JAXBException("contentObject parameter must not be null");
        this.marshaller = marshaller;
        this.contentObject = contentObject;
        super.setXMLReader(new TreeReader());
        super.setInputSource(new InputSource());
    }

    /** The reader of the tree: the namespaces feature is on, namespace prefixes are off. */
    private final class TreeReader implements XMLReader {
        private boolean prefixes;
        private EntityResolver entityResolver;
        private DTDHandler dtdHandler;
        private ContentHandler contentHandler;
        private ErrorHandler errorHandler;

        @Override
        public boolean getFeature(String name) throws SAXNotRecognizedException {
            if (name.equals("http://xml.org/sax/features/namespaces")) return true;
            if (name.equals("http://xml.org/sax/features/namespace-prefixes")) return prefixes;
            throw new SAXNotRecognizedException(name);
        }

        @Override
        public void setFeature(String name, boolean value) throws SAXNotRecognizedException {
            if (name.equals("http://xml.org/sax/features/namespaces") && value) return;
            if (name.equals("http://xml.org/sax/features/namespace-prefixes")) {
                prefixes = value;
                return;
            }
            throw new SAXNotRecognizedException(name);
        }

        @Override
        public Object getProperty(String name) throws SAXNotRecognizedException {
            throw new SAXNotRecognizedException(name);
        }

        @Override
        public void setProperty(String name, Object value) throws SAXNotRecognizedException {
            throw new SAXNotRecognizedException(name);
        }

        @Override
        public void setEntityResolver(EntityResolver resolver) {
            entityResolver = resolver;
        }

        @Override
        public EntityResolver getEntityResolver() {
            return entityResolver;
        }

        @Override
        public void setDTDHandler(DTDHandler handler) {
            dtdHandler = handler;
        }

        @Override
        public DTDHandler getDTDHandler() {
            return dtdHandler;
        }

        @Override
        public void setContentHandler(ContentHandler handler) {
            contentHandler = handler;
        }

        @Override
        public ContentHandler getContentHandler() {
            return contentHandler;
        }

        @Override
        public void setErrorHandler(ErrorHandler handler) {
            errorHandler = handler;
        }

        @Override
        public ErrorHandler getErrorHandler() {
            return errorHandler;
        }

        @Override
        public void parse(InputSource input) throws SAXException {
            parse();
        }

        @Override
        public void parse(String systemId) throws SAXException {
            parse();
        }

        /** Marshals the tree to the content handler; a failure goes to the error handler, then is thrown. */
        private void parse() throws SAXException {
            try {
                marshaller.marshal(contentObject, contentHandler != null ? contentHandler : new DefaultHandler());
            } catch (JAXBException e) {
                SAXParseException se = new SAXParseException(e.getMessage(), null, null, -1, -1, e);
                if (errorHandler != null) errorHandler.fatalError(se);
                throw se;
            }
        }
    }
}
