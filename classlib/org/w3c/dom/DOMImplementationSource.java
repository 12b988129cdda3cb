package org.w3c.dom;

/** A source of DOM implementations. */
public interface DOMImplementationSource {
    DOMImplementation getDOMImplementation(String features);
    DOMImplementationList getDOMImplementationList(String features);
}
