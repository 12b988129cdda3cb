package javax.xml.namespace;

import java.util.Iterator;

/** Maps namespace prefixes to URIs and back. */
public interface NamespaceContext {
    String getNamespaceURI(String prefix);
    String getPrefix(String namespaceURI);
    Iterator getPrefixes(String namespaceURI);
}
