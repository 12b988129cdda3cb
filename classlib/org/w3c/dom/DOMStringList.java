package org.w3c.dom;

/** An ordered list of strings. */
public interface DOMStringList {
    String item(int index);
    int getLength();
    boolean contains(String str);
}
