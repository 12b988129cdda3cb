package javax.xml.bind;

import java.beans.Introspector;
import java.io.File;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.Reader;
import java.io.Writer;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URL;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.namespace.QName;
import javax.xml.transform.Result;
import javax.xml.transform.Source;
import javax.xml.transform.stream.StreamResult;
import javax.xml.transform.stream.StreamSource;

/**
 * One-call marshalling and unmarshalling: a context for the one class involved, formatted output,
 * and every failure wrapped in a {@link DataBindingException}. An object whose class has no
 * {@link XmlRootElement} is written as the element named after its class.
 */
public final class JAXB {
    private JAXB() {
    }

    public static <T> T unmarshal(File xml, Class<T> type) {
        return unmarshal(new StreamSource(xml), type);
    }

    public static <T> T unmarshal(URL xml, Class<T> type) {
        return unmarshal(new StreamSource(xml.toExternalForm()), type);
    }

    public static <T> T unmarshal(URI xml, Class<T> type) {
        return unmarshal(new StreamSource(xml.toString()), type);
    }

    /** The string is a URI when it is an absolute one, else a file name. */
    public static <T> T unmarshal(String xml, Class<T> type) {
        return unmarshal(new StreamSource(systemId(xml)), type);
    }

    public static <T> T unmarshal(InputStream xml, Class<T> type) {
        return unmarshal(new StreamSource(xml), type);
    }

    public static <T> T unmarshal(Reader xml, Class<T> type) {
        return unmarshal(new StreamSource(xml), type);
    }

    public static <T> T unmarshal(Source xml, Class<T> type) {
        try {
            return JAXBContext.newInstance(type).createUnmarshaller().unmarshal(xml, type).getValue();
        } catch (JAXBException e) {
            throw new DataBindingException(e);
        }
    }

    private static String systemId(String xml) {
        try {
            URI uri = new URI(xml);
            if (uri.isAbsolute()) return xml;
        } catch (URISyntaxException e) {
            // not a URI: a file name
        }
        return new File(xml).toURI().toString();
    }

    public static void marshal(Object jaxbObject, File xml) {
        marshal(jaxbObject, new StreamResult(xml));
    }

    public static void marshal(Object jaxbObject, URL xml) {
        marshal(jaxbObject, new StreamResult(xml.toExternalForm()));
    }

    public static void marshal(Object jaxbObject, URI xml) {
        marshal(jaxbObject, new StreamResult(xml.toString()));
    }

    public static void marshal(Object jaxbObject, String xml) {
        marshal(jaxbObject, new StreamResult(systemId(xml)));
    }

    public static void marshal(Object jaxbObject, OutputStream xml) {
        marshal(jaxbObject, new StreamResult(xml));
    }

    public static void marshal(Object jaxbObject, Writer xml) {
        marshal(jaxbObject, new StreamResult(xml));
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    public static void marshal(Object jaxbObject, Result xml) {
        try {
            JAXBContext context;
            if (jaxbObject instanceof JAXBElement) {
                context = JAXBContext.newInstance(((JAXBElement<?>) jaxbObject).getDeclaredType());
            } else {
                Class<?> c = jaxbObject.getClass();
                context = JAXBContext.newInstance(c);
                if (c.getAnnotation(XmlRootElement.class) == null) {
                    jaxbObject = new JAXBElement(new QName(Introspector.decapitalize(c.getSimpleName())), c, jaxbObject);
                }
            }
            Marshaller m = context.createMarshaller();
            m.setProperty(Marshaller.JAXB_FORMATTED_OUTPUT, true);
            m.marshal(jaxbObject, xml);
        } catch (JAXBException e) {
            throw new DataBindingException(e);
        }
    }
}
