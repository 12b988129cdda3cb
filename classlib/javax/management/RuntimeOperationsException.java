package javax.management;

/** A run-time exception of an operation on the server (a bad argument), wrapped. */
public class RuntimeOperationsException extends JMRuntimeException {
    private final RuntimeException wrapped;

    public RuntimeOperationsException(RuntimeException e) {
        wrapped = e;
    }

    public RuntimeOperationsException(RuntimeException e, String message) {
        super(message);
        wrapped = e;
    }

    public RuntimeException getTargetException() {
        return wrapped;
    }

    public Throwable getCause() {
        return wrapped;
    }
}
