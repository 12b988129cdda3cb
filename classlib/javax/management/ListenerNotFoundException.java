package javax.management;

/** The listener is not registered with the bean. */
public class ListenerNotFoundException extends OperationsException {
    public ListenerNotFoundException() {
    }

    public ListenerNotFoundException(String message) {
        super(message);
    }
}
