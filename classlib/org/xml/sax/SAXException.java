package org.xml.sax;

/** An error or warning of a SAX parse or application. */
public class SAXException extends Exception {
    static final long serialVersionUID = -1820578597437071620L;

    private Exception exception;

    public SAXException() {
        super();
    }

    public SAXException(String message) {
        super(message);
    }

    public SAXException(Exception e) {
        super();
        this.exception = e;
    }

    public SAXException(String message, Exception e) {
        super(message);
        this.exception = e;
    }

    @Override
    public String getMessage() {
        String message = super.getMessage();
        if (message == null && exception != null) {
            return exception.getMessage();
        }
        return message;
    }

    public Exception getException() {
        return exception;
    }

    @Override
    public Throwable getCause() {
        return exception;
    }

    @Override
    public String toString() {
        if (exception != null) {
            return super.toString() + "\n" + exception.toString();
        }
        return super.toString();
    }
}
