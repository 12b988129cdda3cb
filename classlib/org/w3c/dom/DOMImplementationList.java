package org.w3c.dom;

/** An ordered list of DOM implementations. */
public interface DOMImplementationList {
    DOMImplementation item(int index);
    int getLength();
}
