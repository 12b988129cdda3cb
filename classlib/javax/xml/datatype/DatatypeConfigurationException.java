package javax.xml.datatype;

/** Thrown when a datatype factory cannot be found or made. */
public class DatatypeConfigurationException extends Exception {
    private static final long serialVersionUID = -1699373159027047238L;

    public DatatypeConfigurationException() {
    }

    public DatatypeConfigurationException(String message) {
        super(message);
    }

    public DatatypeConfigurationException(String message, Throwable cause) {
        super(message, cause);
    }

    public DatatypeConfigurationException(Throwable cause) {
        super(cause == null ? null : cause.toString(), cause);
    }
}
