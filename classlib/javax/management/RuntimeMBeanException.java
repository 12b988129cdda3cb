package javax.management;

/** A run-time exception thrown by a bean's own code, wrapped. */
public class RuntimeMBeanException extends JMRuntimeException {
    private final RuntimeException wrapped;

    public RuntimeMBeanException(RuntimeException e) {
        wrapped = e;
    }

    public RuntimeMBeanException(RuntimeException e, String message) {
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
