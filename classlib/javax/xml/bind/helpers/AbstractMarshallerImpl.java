package javax.xml.bind.helpers;

import java.io.BufferedOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.UnsupportedEncodingException;
import java.io.Writer;
import java.nio.charset.Charset;
import javax.xml.bind.JAXBException;
import javax.xml.bind.Marshaller;
import javax.xml.bind.PropertyException;
import javax.xml.bind.ValidationEventHandler;
import javax.xml.bind.annotation.adapters.XmlAdapter;
import javax.xml.bind.attachment.AttachmentMarshaller;
import javax.xml.stream.XMLEventWriter;
import javax.xml.stream.XMLStreamWriter;
import javax.xml.transform.dom.DOMResult;
import javax.xml.transform.sax.SAXResult;
import javax.xml.transform.stream.StreamResult;
import org.w3c.dom.Node;
import org.xml.sax.ContentHandler;

/**
 * The part of a marshaller that does not depend on the binding: the standard properties, the
 * event handler, and every target turned into a {@code Result} for {@link #marshal(Object,
 * javax.xml.transform.Result)}, the one method a subclass must supply.
 */
public abstract class AbstractMarshallerImpl implements Marshaller {
    private ValidationEventHandler eventHandler = new DefaultValidationEventHandler();
    private String encoding = "UTF-8";
    private String schemaLocation;
    private String noNSSchemaLocation;
    private boolean formattedOutput;
    private boolean fragment;

    public final void marshal(Object obj, OutputStream os) throws JAXBException {
        checkNotNull(obj, "obj", os, "os");
        marshal(obj, new StreamResult(os));
    }

    /** Writes to the file through a buffer, and closes it whatever happens. */
    public void marshal(Object jaxbElement, File output) throws JAXBException {
        checkNotNull(jaxbElement, "jaxbElement", output, "output");
        try {
            OutputStream os = new BufferedOutputStream(new FileOutputStream(output));
            try {
                marshal(jaxbElement, new StreamResult(os));
            } finally {
                os.close();
            }
        } catch (IOException e) {
            throw new JAXBException(e);
        }
    }

    public final void marshal(Object obj, Writer w) throws JAXBException {
        checkNotNull(obj, "obj", w, "writer");
        marshal(obj, new StreamResult(w));
    }

    public final void marshal(Object obj, ContentHandler handler) throws JAXBException {
        checkNotNull(obj, "obj", handler, "handler");
        marshal(obj, new SAXResult(handler));
    }

    public final void marshal(Object obj, Node node) throws JAXBException {
        checkNotNull(obj, "obj", node, "node");
        marshal(obj, new DOMResult(node));
    }

    public Node getNode(Object obj) throws JAXBException {
        if (obj == null) throw new IllegalArgumentException("obj parameter must not be null");
        throw new UnsupportedOperationException("getNode");
    }

    protected String getEncoding() {
        return encoding;
    }

    protected void setEncoding(String encoding) {
        this.encoding = encoding;
    }

    protected String getSchemaLocation() {
        return schemaLocation;
    }

    protected void setSchemaLocation(String location) {
        schemaLocation = location;
    }

    protected String getNoNSSchemaLocation() {
        return noNSSchemaLocation;
    }

    protected void setNoNSSchemaLocation(String location) {
        noNSSchemaLocation = location;
    }

    protected boolean isFormattedOutput() {
        return formattedOutput;
    }

    protected void setFormattedOutput(boolean v) {
        formattedOutput = v;
    }

    protected boolean isFragment() {
        return fragment;
    }

    protected void setFragment(boolean v) {
        fragment = v;
    }

    /** The Java name of an encoding the XML names; an encoding Java does not know is refused. */
    protected String getJavaEncoding(String encoding) throws UnsupportedEncodingException {
        try {
            return Charset.forName(encoding).name();
        } catch (IllegalArgumentException e) {
            throw new UnsupportedEncodingException(encoding);
        }
    }

    public void setProperty(String name, Object value) throws PropertyException {
        if (name == null) {
            throw new IllegalArgumentException("name parameter must not be null");
        }
        switch (name) {
            case JAXB_ENCODING:
                setEncoding(checkString(name, value));
                break;
            case JAXB_FORMATTED_OUTPUT:
                setFormattedOutput(checkBoolean(name, value));
                break;
            case JAXB_NO_NAMESPACE_SCHEMA_LOCATION:
                setNoNSSchemaLocation(checkString(name, value));
                break;
            case JAXB_SCHEMA_LOCATION:
                setSchemaLocation(checkString(name, value));
                break;
            case JAXB_FRAGMENT:
                setFragment(checkBoolean(name, value));
                break;
            default:
                throw new PropertyException(name, value);
        }
    }

    public Object getProperty(String name) throws PropertyException {
        if (name == null) {
            throw new IllegalArgumentException("name parameter must not be null");
        }
        switch (name) {
            case JAXB_ENCODING:
                return getEncoding();
            case JAXB_FORMATTED_OUTPUT:
                return isFormattedOutput() ? Boolean.TRUE : Boolean.FALSE;
            case JAXB_NO_NAMESPACE_SCHEMA_LOCATION:
                return getNoNSSchemaLocation();
            case JAXB_SCHEMA_LOCATION:
                return getSchemaLocation();
            case JAXB_FRAGMENT:
                return isFragment() ? Boolean.TRUE : Boolean.FALSE;
            default:
                throw new PropertyException(name);
        }
    }

    public ValidationEventHandler getEventHandler() throws JAXBException {
        return eventHandler;
    }

    /** A null handler puts the default one back. */
    public void setEventHandler(ValidationEventHandler handler) throws JAXBException {
        eventHandler = handler == null ? new DefaultValidationEventHandler() : handler;
    }

    private static boolean checkBoolean(String name, Object value) throws PropertyException {
        if (!(value instanceof Boolean)) {
            throw new PropertyException(name + " must be boolean");
        }
        return (Boolean) value;
    }

    private static String checkString(String name, Object value) throws PropertyException {
        if (!(value instanceof String)) {
            throw new PropertyException(name + " must be a String");
        }
        return (String) value;
    }

    private static void checkNotNull(Object o1, String o1Name, Object o2, String o2Name) {
        if (o1 == null) throw new IllegalArgumentException(o1Name + " parameter must not be null");
        if (o2 == null) throw new IllegalArgumentException(o2Name + " parameter must not be null");
    }

    public void marshal(Object obj, XMLEventWriter writer) throws JAXBException {
        throw new UnsupportedOperationException("marshal(Object, XMLEventWriter)");
    }

    public void marshal(Object obj, XMLStreamWriter writer) throws JAXBException {
        throw new UnsupportedOperationException("marshal(Object, XMLStreamWriter)");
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

    public void setAttachmentMarshaller(AttachmentMarshaller am) {
        throw new UnsupportedOperationException("setAttachmentMarshaller");
    }

    public AttachmentMarshaller getAttachmentMarshaller() {
        throw new UnsupportedOperationException("getAttachmentMarshaller");
    }

    public void setListener(Listener listener) {
        throw new UnsupportedOperationException("setListener");
    }

    public Listener getListener() {
        throw new UnsupportedOperationException("getListener");
    }
}
