package org.xml.sax;

/** Thrown for a feature or property name a reader does not know. */
public class SAXNotRecognizedException extends SAXException {
    static final long serialVersionUID = 5440506620509557213L;

    public SAXNotRecognizedException() {
        super();
    }

    public SAXNotRecognizedException(String message) {
        super(message);
    }
}
