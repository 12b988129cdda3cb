package javax.management.openmbean;

/** A value's open type is not the one expected. */
public class InvalidOpenTypeException extends IllegalArgumentException {
    public InvalidOpenTypeException() {
    }

    public InvalidOpenTypeException(String message) {
        super(message);
    }
}
