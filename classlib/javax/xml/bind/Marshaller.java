package javax.xml.bind;

import javax.xml.bind.annotation.adapters.XmlAdapter;
import javax.xml.bind.attachment.AttachmentMarshaller;

/** Writes a content tree as XML. */
public interface Marshaller {
    String JAXB_ENCODING = "jaxb.encoding";
    String JAXB_FORMATTED_OUTPUT = "jaxb.formatted.output";
    String JAXB_SCHEMA_LOCATION = "jaxb.schemaLocation";
    String JAXB_NO_NAMESPACE_SCHEMA_LOCATION = "jaxb.noNamespaceSchemaLocation";
    String JAXB_FRAGMENT = "jaxb.fragment";

    void marshal(Object jaxbElement, javax.xml.transform.Result result) throws JAXBException;

    void marshal(Object jaxbElement, java.io.OutputStream os) throws JAXBException;

    void marshal(Object jaxbElement, java.io.File output) throws JAXBException;

    void marshal(Object jaxbElement, java.io.Writer writer) throws JAXBException;

    void marshal(Object jaxbElement, org.xml.sax.ContentHandler handler) throws JAXBException;

    void marshal(Object jaxbElement, org.w3c.dom.Node node) throws JAXBException;

    void marshal(Object jaxbElement, javax.xml.stream.XMLStreamWriter writer) throws JAXBException;

    void marshal(Object jaxbElement, javax.xml.stream.XMLEventWriter writer) throws JAXBException;

    org.w3c.dom.Node getNode(Object contentTree) throws JAXBException;

    void setProperty(String name, Object value) throws PropertyException;

    Object getProperty(String name) throws PropertyException;

    void setEventHandler(ValidationEventHandler handler) throws JAXBException;

    ValidationEventHandler getEventHandler() throws JAXBException;

    void setAdapter(XmlAdapter adapter);

    <A extends XmlAdapter> void setAdapter(Class<A> type, A adapter);

    <A extends XmlAdapter> A getAdapter(Class<A> type);

    void setAttachmentMarshaller(AttachmentMarshaller am);

    AttachmentMarshaller getAttachmentMarshaller();

    void setListener(Listener listener);

    Listener getListener();

    /** Told of each object before and after it is marshalled. */
    abstract class Listener {
        public void beforeMarshal(Object source) {
        }

        public void afterMarshal(Object source) {
        }
    }
}
