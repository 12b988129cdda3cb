package org.xml.sax.ext;

import org.xml.sax.Attributes;
import org.xml.sax.helpers.AttributesImpl;

/** An editable list of attributes that also records whether each was declared and specified. */
public class Attributes2Impl extends AttributesImpl implements Attributes2 {
    // Not initialized here: the copying constructor fills them through setAttributes before initializers would run.
    private boolean[] declared;
    private boolean[] specified;

    public Attributes2Impl() {
        declared = new boolean[0];
        specified = new boolean[0];
    }

    public Attributes2Impl(Attributes atts) {
        super(atts);
    }

    private int checked(int index) {
        if (index < 0 || index >= getLength()) {
            throw new ArrayIndexOutOfBoundsException("No attribute at index: " + index);
        }
        return index;
    }

    private static int found(int index, String name) {
        if (index < 0) {
            throw new IllegalArgumentException("No such attribute: " + name);
        }
        return index;
    }

    public boolean isDeclared(int index) { return declared[checked(index)]; }
    public boolean isDeclared(String uri, String localName) { return declared[found(getIndex(uri, localName), localName)]; }
    public boolean isDeclared(String qName) { return declared[found(getIndex(qName), qName)]; }
    public boolean isSpecified(int index) { return specified[checked(index)]; }
    public boolean isSpecified(String uri, String localName) { return specified[found(getIndex(uri, localName), localName)]; }
    public boolean isSpecified(String qName) { return specified[found(getIndex(qName), qName)]; }

    @Override
    public void setAttributes(Attributes atts) {
        int length = atts.getLength();
        super.setAttributes(atts);
        declared = new boolean[length];
        specified = new boolean[length];
        if (atts instanceof Attributes2) {
            Attributes2 a2 = (Attributes2) atts;
            for (int i = 0; i < length; i++) {
                declared[i] = a2.isDeclared(i);
                specified[i] = a2.isSpecified(i);
            }
        } else {
            for (int i = 0; i < length; i++) {
                declared[i] = !"CDATA".equals(atts.getType(i));
                specified[i] = true;
            }
        }
    }

    @Override
    public void addAttribute(String uri, String localName, String qName, String type, String value) {
        super.addAttribute(uri, localName, qName, type, value);
        int length = getLength();
        if (length > specified.length) {
            boolean[] d = new boolean[length];
            boolean[] s = new boolean[length];
            System.arraycopy(declared, 0, d, 0, declared.length);
            System.arraycopy(specified, 0, s, 0, specified.length);
            declared = d;
            specified = s;
        }
        specified[length - 1] = true;
        declared[length - 1] = !"CDATA".equals(type);
    }

    @Override
    public void removeAttribute(int index) {
        int last = getLength() - 1;
        super.removeAttribute(index);
        if (index != last) {
            System.arraycopy(declared, index + 1, declared, index, last - index);
            System.arraycopy(specified, index + 1, specified, index, last - index);
        }
    }

    public void setDeclared(int index, boolean value) {
        declared[checked(index)] = value;
    }

    public void setSpecified(int index, boolean value) {
        specified[checked(index)] = value;
    }
}
