package javax.xml.bind.helpers;

import java.io.File;
import java.io.InputStream;
import java.io.Reader;
import java.net.URL;
import javax.xml.bind.JAXBElement;
import javax.xml.bind.JAXBException;
import javax.xml.bind.PropertyException;
import javax.xml.bind.UnmarshalException;
import javax.xml.bind.Unmarshaller;
import javax.xml.bind.ValidationEventHandler;
import javax.xml.bind.annotation.adapters.XmlAdapter;
import javax.xml.bind.attachment.AttachmentUnmarshaller;
import javax.xml.parsers.SAXParserFactory;
import javax.xml.stream.XMLEventReader;
import javax.xml.stream.XMLStreamReader;
import javax.xml.transform.Source;
import javax.xml.transform.dom.DOMSource;
import javax.xml.transform.sax.SAXSource;
import javax.xml.transform.stream.StreamSource;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;
import org.xml.sax.XMLReader;

/**
 * The part of an unmarshaller that does not depend on the binding: every source turned into an
 * {@link InputSource} read by a namespace-aware SAX reader, for {@link #unmarshal(XMLReader,
 * InputSource)}, and the DOM source for {@link #unmarshal(org.w3c.dom.Node)}.
 */
public abstract class AbstractUnmarshallerImpl implements Unmarshaller {
    private ValidationEventHandler eventHandler = new DefaultValidationEventHandler();
    protected boolean validating = false;
    private XMLReader reader;

    /** The SAX reader this unmarshaller keeps, made namespace aware on first use. */
    protected XMLReader getXMLReader() throws JAXBException {
        if (reader == null) {
            try {
                SAXParserFactory f = SAXParserFactory.newInstance();
                f.setNamespaceAware(true);
                f.setValidating(false);
                reader = f.newSAXParser().getXMLReader();
            } catch (Exception e) {
                throw new JAXBException(e);
            }
        }
        return reader;
    }

    public Object unmarshal(Source source) throws JAXBException {
        if (source == null) throw new IllegalArgumentException("source parameter must not be null");
        if (source instanceof SAXSource) return unmarshal((SAXSource) source);
        if (source instanceof StreamSource) return unmarshal(streamSourceToInputSource((StreamSource) source));
        if (source instanceof DOMSource) return unmarshal(((DOMSource) source).getNode());
        throw new IllegalArgumentException();
    }

    private Object unmarshal(SAXSource source) throws JAXBException {
        XMLReader r = source.getXMLReader();
        if (r == null) r = getXMLReader();
        return unmarshal(r, source.getInputSource());
    }

    /** Reads the document the reader parses from the source. */
    protected abstract Object unmarshal(XMLReader reader, InputSource source) throws JAXBException;

    public final Object unmarshal(InputSource source) throws JAXBException {
        if (source == null) throw new IllegalArgumentException("source parameter must not be null");
        return unmarshal(getXMLReader(), source);
    }

    public final Object unmarshal(URL url) throws JAXBException {
        if (url == null) throw new IllegalArgumentException("url parameter must not be null");
        return unmarshal(new InputSource(url.toExternalForm()));
    }

    public final Object unmarshal(File f) throws JAXBException {
        if (f == null) throw new IllegalArgumentException("file parameter must not be null");
        return unmarshal(new InputSource(f.toURI().toString()));
    }

    public final Object unmarshal(InputStream is) throws JAXBException {
        if (is == null) throw new IllegalArgumentException("is parameter must not be null");
        return unmarshal(new InputSource(is));
    }

    public final Object unmarshal(Reader reader) throws JAXBException {
        if (reader == null) throw new IllegalArgumentException("reader parameter must not be null");
        return unmarshal(new InputSource(reader));
    }

    private static InputSource streamSourceToInputSource(StreamSource ss) {
        InputSource is = new InputSource();
        is.setSystemId(ss.getSystemId());
        is.setByteStream(ss.getInputStream());
        is.setCharacterStream(ss.getReader());
        return is;
    }

    @Deprecated
    public boolean isValidating() throws JAXBException {
        return validating;
    }

    public void setEventHandler(ValidationEventHandler handler) throws JAXBException {
        eventHandler = handler == null ? new DefaultValidationEventHandler() : handler;
    }

    @Deprecated
    public void setValidating(boolean validating) throws JAXBException {
        this.validating = validating;
    }

    public ValidationEventHandler getEventHandler() throws JAXBException {
        return eventHandler;
    }

    /**
     * The exception to throw for a SAX failure: the unmarshal exception it carries, the runtime
     * exception it carries thrown as it is, or a new unmarshal exception linked to it.
     */
    protected UnmarshalException createUnmarshalException(SAXException e) {
        Exception nested = e.getException();
        if (nested instanceof UnmarshalException) return (UnmarshalException) nested;
        if (nested instanceof RuntimeException) throw (RuntimeException) nested;
        if (nested != null) return new UnmarshalException(nested);
        return new UnmarshalException(e);
    }

    public void setProperty(String name, Object value) throws PropertyException {
        if (name == null) throw new IllegalArgumentException("name parameter must not be null");
        throw new PropertyException(name, value);
    }

    public Object getProperty(String name) throws PropertyException {
        if (name == null) throw new IllegalArgumentException("name parameter must not be null");
        throw new PropertyException(name);
    }

    public Object unmarshal(XMLEventReader reader) throws JAXBException {
        throw new UnsupportedOperationException("unmarshal(XMLEventReader)");
    }

    public Object unmarshal(XMLStreamReader reader) throws JAXBException {
        throw new UnsupportedOperationException("unmarshal(XMLStreamReader)");
    }

    public <T> JAXBElement<T> unmarshal(org.w3c.dom.Node node, Class<T> expectedType) throws JAXBException {
        throw new UnsupportedOperationException("unmarshal(Node, Class)");
    }

    public <T> JAXBElement<T> unmarshal(Source source, Class<T> expectedType) throws JAXBException {
        throw new UnsupportedOperationException("unmarshal(Source, Class)");
    }

    public <T> JAXBElement<T> unmarshal(XMLStreamReader reader, Class<T> expectedType) throws JAXBException {
        throw new UnsupportedOperationException("unmarshal(XMLStreamReader, Class)");
    }

    public <T> JAXBElement<T> unmarshal(XMLEventReader reader, Class<T> expectedType) throws JAXBException {
        throw new UnsupportedOperationException("unmarshal(XMLEventReader, Class)");
    }

    @SuppressWarnings("unchecked")
    public void setAdapter(XmlAdapter adapter) {
        if (adapter == null) throw new IllegalArgumentException();
        setAdapter((Class) adapter.getClass(), adapter);
    }

    public <A extends XmlAdapter> void setAdapter(Class<A> type, A adapter) {
        throw new UnsupportedOperationException("setAdapter");
    }

    public <A extends XmlAdapter> A getAdapter(Class<A> type) {
        throw new UnsupportedOperationException("getAdapter");
    }

    public void setAttachmentUnmarshaller(AttachmentUnmarshaller au) {
        throw new UnsupportedOperationException("setAttachmentUnmarshaller");
    }

    public AttachmentUnmarshaller getAttachmentUnmarshaller() {
        throw new UnsupportedOperationException("getAttachmentUnmarshaller");
    }

    public void setListener(Listener listener) {
        throw new UnsupportedOperationException("setListener");
    }

    public Listener getListener() {
        throw new UnsupportedOperationException("getListener");
    }
}
