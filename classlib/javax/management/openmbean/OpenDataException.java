package javax.management.openmbean;

/** A value or type does not follow the rules of open data. */
public class OpenDataException extends javax.management.JMException {
    public OpenDataException() {
    }

    public OpenDataException(String message) {
        super(message);
    }
}
