package org.w3c.dom.ls;

/** Supplies the inputs of external resources. */
public interface LSResourceResolver {
    LSInput resolveResource(String type, String namespaceURI, String publicId, String systemId, String baseURI);
}
