package org.xml.sax;

/**
 * The attributes of one element as SAX 1 reports them: qualified names, types and values, with no
 * namespace processing.
 *
 * @deprecated replaced by the namespace-aware {@link Attributes}.
 */
@Deprecated
public interface AttributeList {
    int getLength();

    String getName(int i);

    String getType(int i);

    String getValue(int i);

    String getType(String name);

    String getValue(String name);
}
