package javax.management;

/** An exception met while calling a bean's method by reflection, wrapped. */
public class ReflectionException extends JMException {
    private final Exception wrapped;

    public ReflectionException(Exception e) {
        wrapped = e;
    }

    public ReflectionException(Exception e, String message) {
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
