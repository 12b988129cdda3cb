package javax.xml.bind;

/** A failure while unmarshalling. */
public class UnmarshalException extends JAXBException {
    public UnmarshalException(String message) {
        super(message);
    }

    public UnmarshalException(String message, String errorCode) {
        super(message, errorCode);
    }

    public UnmarshalException(Throwable exception) {
        super(exception);
    }

    public UnmarshalException(String message, Throwable exception) {
        super(message, exception);
    }

    public UnmarshalException(String message, String errorCode, Throwable exception) {
        super(message, errorCode, exception);
    }
}
