package javax.management;

/** The value given is not valid for the attribute. */
public class InvalidAttributeValueException extends OperationsException {
    public InvalidAttributeValueException() {
    }

    public InvalidAttributeValueException(String message) {
        super(message);
    }
}
