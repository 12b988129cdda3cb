package javax.xml.stream;

import javax.xml.transform.Result;

/**
 * Makes StAX writers. The factory is the class the system property javax.xml.stream.XMLOutputFactory
 * names, else the first one of the class path's META-INF/services, else the library's own.
 */
public abstract class XMLOutputFactory {
    public static final String IS_REPAIRING_NAMESPACES = "javax.xml.stream.isRepairingNamespaces";
    static final String OWN = "com.vantri.kelvra.xml.StaxOutputFactory";

    protected XMLOutputFactory() {
    }

    public static XMLOutputFactory newInstance() throws FactoryConfigurationError {
        return XMLInputFactory.find(XMLOutputFactory.class, "javax.xml.stream.XMLOutputFactory", null, OWN);
    }

    public static XMLOutputFactory newFactory() throws FactoryConfigurationError {
        return newInstance();
    }

    /** As in Java 8, this one answers an input factory. */
    @Deprecated
    public static XMLInputFactory newInstance(String factoryId, ClassLoader classLoader)
            throws FactoryConfigurationError {
        return XMLInputFactory.find(XMLInputFactory.class, factoryId, classLoader, XMLInputFactory.OWN);
    }

    public static XMLOutputFactory newFactory(String factoryId, ClassLoader classLoader)
            throws FactoryConfigurationError {
        return XMLInputFactory.find(XMLOutputFactory.class, factoryId, classLoader, OWN);
    }

    public abstract XMLStreamWriter createXMLStreamWriter(java.io.Writer stream) throws XMLStreamException;

    public abstract XMLStreamWriter createXMLStreamWriter(java.io.OutputStream stream) throws XMLStreamException;

    public abstract XMLStreamWriter createXMLStreamWriter(java.io.OutputStream stream, String encoding)
            throws XMLStreamException;

    public abstract XMLStreamWriter createXMLStreamWriter(Result result) throws XMLStreamException;

    public abstract XMLEventWriter createXMLEventWriter(Result result) throws XMLStreamException;

    public abstract XMLEventWriter createXMLEventWriter(java.io.OutputStream stream) throws XMLStreamException;

    public abstract XMLEventWriter createXMLEventWriter(java.io.OutputStream stream, String encoding)
            throws XMLStreamException;

    public abstract XMLEventWriter createXMLEventWriter(java.io.Writer stream) throws XMLStreamException;

    public abstract void setProperty(String name, Object value) throws IllegalArgumentException;

    public abstract Object getProperty(String name) throws IllegalArgumentException;

    public abstract boolean isPropertySupported(String name);
}
