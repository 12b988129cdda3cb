package javax.management;

/** A bean's description could not be built. */
public class IntrospectionException extends OperationsException {
    public IntrospectionException() {
    }

    public IntrospectionException(String message) {
        super(message);
    }
}
