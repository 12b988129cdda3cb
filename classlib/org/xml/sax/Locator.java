package org.xml.sax;

/** Where in its input a parse event happened. */
public interface Locator {
    String getPublicId();
    String getSystemId();
    int getLineNumber();
    int getColumnNumber();
}
