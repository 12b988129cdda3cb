package javax.management.openmbean;

/** A row with the same index is already in the table. */
public class KeyAlreadyExistsException extends IllegalArgumentException {
    public KeyAlreadyExistsException() {
    }

    public KeyAlreadyExistsException(String message) {
        super(message);
    }
}
