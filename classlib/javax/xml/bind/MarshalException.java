package javax.xml.bind;

/** A failure while marshalling. */
public class MarshalException extends JAXBException {
    public MarshalException(String message) {
        super(message);
    }

    public MarshalException(String message, String errorCode) {
        super(message, errorCode);
    }

    public MarshalException(Throwable exception) {
        super(exception);
    }

    public MarshalException(String message, Throwable exception) {
        super(message, exception);
    }

    public MarshalException(String message, String errorCode, Throwable exception) {
        super(message, errorCode, exception);
    }
}
