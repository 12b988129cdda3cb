package javax.management;

/** The named attribute does not exist or cannot be read. */
public class AttributeNotFoundException extends OperationsException {
    public AttributeNotFoundException() {
    }

    public AttributeNotFoundException(String message) {
        super(message);
    }
}
