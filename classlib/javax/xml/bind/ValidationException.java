package javax.xml.bind;

/** A failure while validating. */
public class ValidationException extends JAXBException {
    public ValidationException(String message) {
        super(message);
    }

    public ValidationException(String message, String errorCode) {
        super(message, errorCode);
    }

    public ValidationException(Throwable exception) {
        super(exception);
    }

    public ValidationException(String message, Throwable exception) {
        super(message, exception);
    }

    public ValidationException(String message, String errorCode, Throwable exception) {
        super(message, errorCode, exception);
    }
}
