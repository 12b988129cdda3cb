package javax.xml.bind;

import javax.xml.bind.annotation.adapters.XmlAdapter;
import javax.xml.bind.attachment.AttachmentUnmarshaller;

/** Reads XML into a content tree. */
public interface Unmarshaller {
    Object unmarshal(java.io.File f) throws JAXBException;

    Object unmarshal(java.io.InputStream is) throws JAXBException;

    Object unmarshal(java.io.Reader reader) throws JAXBException;

    Object unmarshal(java.net.URL url) throws JAXBException;

    Object unmarshal(org.xml.sax.InputSource source) throws JAXBException;

    Object unmarshal(org.w3c.dom.Node node) throws JAXBException;

    <T> JAXBElement<T> unmarshal(org.w3c.dom.Node node, Class<T> declaredType) throws JAXBException;

    Object unmarshal(javax.xml.transform.Source source) throws JAXBException;

    <T> JAXBElement<T> unmarshal(javax.xml.transform.Source source, Class<T> declaredType) throws JAXBException;

    Object unmarshal(javax.xml.stream.XMLStreamReader reader) throws JAXBException;

    <T> JAXBElement<T> unmarshal(javax.xml.stream.XMLStreamReader reader, Class<T> declaredType) throws JAXBException;

    Object unmarshal(javax.xml.stream.XMLEventReader reader) throws JAXBException;

    <T> JAXBElement<T> unmarshal(javax.xml.stream.XMLEventReader reader, Class<T> declaredType) throws JAXBException;

    UnmarshallerHandler getUnmarshallerHandler();

    @Deprecated
    void setValidating(boolean validating) throws JAXBException;

    @Deprecated
    boolean isValidating() throws JAXBException;

    void setEventHandler(ValidationEventHandler handler) throws JAXBException;

    ValidationEventHandler getEventHandler() throws JAXBException;

    void setProperty(String name, Object value) throws PropertyException;

    Object getProperty(String name) throws PropertyException;

    void setAdapter(XmlAdapter adapter);

    <A extends XmlAdapter> void setAdapter(Class<A> type, A adapter);

    <A extends XmlAdapter> A getAdapter(Class<A> type);

    void setAttachmentUnmarshaller(AttachmentUnmarshaller au);

    AttachmentUnmarshaller getAttachmentUnmarshaller();

    void setListener(Listener listener);

    Listener getListener();

    /** Told of each object before and after it is unmarshalled, with its parent. */
    abstract class Listener {
        public void beforeUnmarshal(Object target, Object parent) {
        }

        public void afterUnmarshal(Object target, Object parent) {
        }
    }
}
