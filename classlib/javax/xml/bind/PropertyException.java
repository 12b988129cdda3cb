package javax.xml.bind;

/** A property of a marshaller or unmarshaller that is unknown or has a wrong value. */
public class PropertyException extends JAXBException {
    public PropertyException(String message) {
        super(message);
    }

    public PropertyException(String message, String errorCode) {
        super(message, errorCode);
    }

    public PropertyException(Throwable exception) {
        super(exception);
    }

    public PropertyException(String message, Throwable exception) {
        super(message, exception);
    }

    public PropertyException(String message, String errorCode, Throwable exception) {
        super(message, errorCode, exception);
    }

    /** The text "name: NAME value: VALUE". */
    public PropertyException(String name, Object value) {
        super("name: " + name + " value: " + value.toString());
    }
}
