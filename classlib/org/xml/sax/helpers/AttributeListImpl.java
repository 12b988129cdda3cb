package org.xml.sax.helpers;

import java.util.ArrayList;

/**
 * An editable SAX 1 attribute list; names may repeat, lookups by name find the first.
 *
 * @deprecated replaced by {@link AttributesImpl}.
 */
@Deprecated
@SuppressWarnings("deprecation")
public class AttributeListImpl implements org.xml.sax.AttributeList {
    private final ArrayList<String> names = new ArrayList<String>();
    private final ArrayList<String> types = new ArrayList<String>();
    private final ArrayList<String> values = new ArrayList<String>();

    public AttributeListImpl() {
    }

    public AttributeListImpl(org.xml.sax.AttributeList atts) {
        setAttributeList(atts);
    }

    public void setAttributeList(org.xml.sax.AttributeList atts) {
        clear();
        int count = atts.getLength();
        for (int i = 0; i < count; i++) {
            addAttribute(atts.getName(i), atts.getType(i), atts.getValue(i));
        }
    }

    public void addAttribute(String name, String type, String value) {
        names.add(name);
        types.add(type);
        values.add(value);
    }

    public void removeAttribute(String name) {
        int i = names.indexOf(name);
        if (i >= 0) {
            names.remove(i);
            types.remove(i);
            values.remove(i);
        }
    }

    public void clear() {
        names.clear();
        types.clear();
        values.clear();
    }

    public int getLength() {
        return names.size();
    }

    private static String at(ArrayList<String> list, int i) {
        return i >= 0 && i < list.size() ? list.get(i) : null;
    }

    public String getName(int i) {
        return at(names, i);
    }

    public String getType(int i) {
        return at(types, i);
    }

    public String getValue(int i) {
        return at(values, i);
    }

    public String getType(String name) {
        return getType(names.indexOf(name));
    }

    public String getValue(String name) {
        return getValue(names.indexOf(name));
    }
}
