package javax.management.openmbean;

/** A name or index is not one of the composite or tabular type's. */
public class InvalidKeyException extends IllegalArgumentException {
    public InvalidKeyException() {
    }

    public InvalidKeyException(String message) {
        super(message);
    }
}
