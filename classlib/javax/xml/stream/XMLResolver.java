package javax.xml.stream;

/** Supplies the external resources a reader asks for. */
public interface XMLResolver {
    Object resolveEntity(String publicID, String systemID, String baseURI, String namespace)
            throws XMLStreamException;
}
