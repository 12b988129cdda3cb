package javax.management;

/** An error thrown by a bean's own code, wrapped. */
public class RuntimeErrorException extends JMRuntimeException {
    private final Error wrapped;

    public RuntimeErrorException(Error e) {
        wrapped = e;
    }

    public RuntimeErrorException(Error e, String message) {
        super(message);
        wrapped = e;
    }

    public Error getTargetError() {
        return wrapped;
    }

    public Throwable getCause() {
        return wrapped;
    }
}
