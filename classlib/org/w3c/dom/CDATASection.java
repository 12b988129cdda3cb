package org.w3c.dom;

/** A CDATA section. */
public interface CDATASection extends Text {
}
