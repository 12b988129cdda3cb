package javax.xml.stream;

import com.vantri.kelvra.xml.FactoryFinder;
import javax.xml.stream.util.XMLEventAllocator;
import javax.xml.transform.Source;

/**
 * Makes StAX readers. The factory is the class the system property javax.xml.stream.XMLInputFactory
 * names, else the first one of the class path's META-INF/services, else the library's own.
 */
public abstract class XMLInputFactory {
    public static final String IS_NAMESPACE_AWARE = "javax.xml.stream.isNamespaceAware";
    public static final String IS_VALIDATING = "javax.xml.stream.isValidating";
    public static final String IS_COALESCING = "javax.xml.stream.isCoalescing";
    public static final String IS_REPLACING_ENTITY_REFERENCES = "javax.xml.stream.isReplacingEntityReferences";
    public static final String IS_SUPPORTING_EXTERNAL_ENTITIES = "javax.xml.stream.isSupportingExternalEntities";
    public static final String SUPPORT_DTD = "javax.xml.stream.supportDTD";
    public static final String REPORTER = "javax.xml.stream.reporter";
    public static final String RESOLVER = "javax.xml.stream.resolver";
    public static final String ALLOCATOR = "javax.xml.stream.allocator";
    static final String OWN = "com.vantri.kelvra.xml.StaxInputFactory";

    protected XMLInputFactory() {
    }

    public static XMLInputFactory newInstance() throws FactoryConfigurationError {
        return find(XMLInputFactory.class, "javax.xml.stream.XMLInputFactory", null, OWN);
    }

    public static XMLInputFactory newFactory() throws FactoryConfigurationError {
        return newInstance();
    }

    @Deprecated
    public static XMLInputFactory newInstance(String factoryId, ClassLoader classLoader)
            throws FactoryConfigurationError {
        return find(XMLInputFactory.class, factoryId, classLoader, OWN);
    }

    public static XMLInputFactory newFactory(String factoryId, ClassLoader classLoader)
            throws FactoryConfigurationError {
        return find(XMLInputFactory.class, factoryId, classLoader, OWN);
    }

    /** The factory the property factoryId names, else the one of the services, else ours. */
    static <T> T find(Class<T> type, String factoryId, ClassLoader loader, String own) {
        try {
            String name;
            try {
                name = System.getProperty(factoryId);
            } catch (SecurityException e) {
                name = null;
            }
            if (name != null && !name.isEmpty()) {
                return FactoryFinder.newInstance(type, name, loader);
            }
            return FactoryFinder.find(type, own);
        } catch (FactoryFinder.Failure e) {
            Throwable cause = e.getCause();
            throw new FactoryConfigurationError(cause instanceof Exception ? (Exception) cause : e, e.getMessage());
        }
    }

    public abstract XMLStreamReader createXMLStreamReader(java.io.Reader reader) throws XMLStreamException;

    public abstract XMLStreamReader createXMLStreamReader(Source source) throws XMLStreamException;

    public abstract XMLStreamReader createXMLStreamReader(java.io.InputStream stream) throws XMLStreamException;

    public abstract XMLStreamReader createXMLStreamReader(java.io.InputStream stream, String encoding)
            throws XMLStreamException;

    public abstract XMLStreamReader createXMLStreamReader(String systemId, java.io.InputStream stream)
            throws XMLStreamException;

    public abstract XMLStreamReader createXMLStreamReader(String systemId, java.io.Reader reader)
            throws XMLStreamException;

    public abstract XMLEventReader createXMLEventReader(java.io.Reader reader) throws XMLStreamException;

    public abstract XMLEventReader createXMLEventReader(String systemId, java.io.Reader reader)
            throws XMLStreamException;

    public abstract XMLEventReader createXMLEventReader(XMLStreamReader reader) throws XMLStreamException;

    public abstract XMLEventReader createXMLEventReader(Source source) throws XMLStreamException;

    public abstract XMLEventReader createXMLEventReader(java.io.InputStream stream) throws XMLStreamException;

    public abstract XMLEventReader createXMLEventReader(java.io.InputStream stream, String encoding)
            throws XMLStreamException;

    public abstract XMLEventReader createXMLEventReader(String systemId, java.io.InputStream stream)
            throws XMLStreamException;

    public abstract XMLStreamReader createFilteredReader(XMLStreamReader reader, StreamFilter filter)
            throws XMLStreamException;

    public abstract XMLEventReader createFilteredReader(XMLEventReader reader, EventFilter filter)
            throws XMLStreamException;

    public abstract XMLResolver getXMLResolver();

    public abstract void setXMLResolver(XMLResolver resolver);

    public abstract XMLReporter getXMLReporter();

    public abstract void setXMLReporter(XMLReporter reporter);

    public abstract void setProperty(String name, Object value) throws IllegalArgumentException;

    public abstract Object getProperty(String name) throws IllegalArgumentException;

    public abstract boolean isPropertySupported(String name);

    public abstract void setEventAllocator(XMLEventAllocator allocator);

    public abstract XMLEventAllocator getEventAllocator();
}
