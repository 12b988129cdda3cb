package javax.management;

/** No bean is registered under the name. */
public class InstanceNotFoundException extends OperationsException {
    public InstanceNotFoundException() {
    }

    public InstanceNotFoundException(String message) {
        super(message);
    }
}
