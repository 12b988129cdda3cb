package javax.management;

/** The requested service is not supported. */
public class ServiceNotFoundException extends OperationsException {
    public ServiceNotFoundException() {
    }

    public ServiceNotFoundException(String message) {
        super(message);
    }
}
