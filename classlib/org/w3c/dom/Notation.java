package org.w3c.dom;

/** A notation declared in a document type. */
public interface Notation extends Node {
    String getPublicId();
    String getSystemId();
}
