package org.xml.sax.ext;

import org.xml.sax.Locator;

/** A locator that also tells an entity's version and encoding. */
public interface Locator2 extends Locator {
    String getXMLVersion();
    String getEncoding();
}
