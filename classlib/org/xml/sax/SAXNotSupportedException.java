package org.xml.sax;

/** Thrown for a feature or property value a reader cannot take. */
public class SAXNotSupportedException extends SAXException {
    static final long serialVersionUID = -1422818934641823846L;

    public SAXNotSupportedException() {
        super();
    }

    public SAXNotSupportedException(String message) {
        super(message);
    }
}
