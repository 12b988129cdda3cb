package org.w3c.dom;

/** An ordered, live list of nodes. */
public interface NodeList {
    Node item(int index);
    int getLength();
}
