package javax.management;

/** An exception thrown by a bean's own code, wrapped. */
public class MBeanException extends JMException {
    private final Exception wrapped;

    public MBeanException(Exception e) {
        wrapped = e;
    }

    public MBeanException(Exception e, String message) {
        super(message);
        wrapped = e;
    }

    public Exception getTargetException() {
        return wrapped;
    }

    public Throwable getCause() {
        return wrapped;
    }
}
