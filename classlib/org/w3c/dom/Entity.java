package org.w3c.dom;

/** An entity declared in a document type. */
public interface Entity extends Node {
    String getPublicId();
    String getSystemId();
    String getNotationName();
    String getInputEncoding();
    String getXmlEncoding();
    String getXmlVersion();
}
