package org.w3c.dom;

/** Where an error happened. */
public interface DOMLocator {
    int getLineNumber();
    int getColumnNumber();
    int getByteOffset();
    int getUtf16Offset();
    Node getRelatedNode();
    String getUri();
}
