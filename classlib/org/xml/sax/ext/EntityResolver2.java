package org.xml.sax.ext;

import java.io.IOException;
import org.xml.sax.EntityResolver;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;

/** An entity resolver that also supplies external subsets and sees base URIs. */
public interface EntityResolver2 extends EntityResolver {
    InputSource getExternalSubset(String name, String baseURI) throws SAXException, IOException;
    InputSource resolveEntity(String name, String publicId, String baseURI, String systemId)
            throws SAXException, IOException;
}
