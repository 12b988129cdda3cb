package org.w3c.dom;

/** Receives the errors of DOM operations. */
public interface DOMErrorHandler {
    boolean handleError(DOMError error);
}
