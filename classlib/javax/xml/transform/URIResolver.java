package javax.xml.transform;

/** Turns the URIs of included documents into sources. */
public interface URIResolver {
    Source resolve(String href, String base) throws TransformerException;
}
