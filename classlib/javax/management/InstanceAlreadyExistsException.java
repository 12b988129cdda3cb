package javax.management;

/** A bean is already registered under the name. */
public class InstanceAlreadyExistsException extends OperationsException {
    public InstanceAlreadyExistsException() {
    }

    public InstanceAlreadyExistsException(String message) {
        super(message);
    }
}
