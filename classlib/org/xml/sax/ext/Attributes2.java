package org.xml.sax.ext;

import org.xml.sax.Attributes;

/** Attributes that also tell whether each was declared and whether it was written in the tag. */
public interface Attributes2 extends Attributes {
    boolean isDeclared(int index);
    boolean isDeclared(String qName);
    boolean isDeclared(String uri, String localName);
    boolean isSpecified(int index);
    boolean isSpecified(String uri, String localName);
    boolean isSpecified(String qName);
}
