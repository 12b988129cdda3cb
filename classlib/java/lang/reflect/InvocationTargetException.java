package java.lang.reflect;

public class InvocationTargetException extends ReflectiveOperationException {
    private static final long serialVersionUID = 4085088731926701167L;

    protected InvocationTargetException() {
        super((Throwable) null);
    }

    /** Wraps the exception a reflectively called method threw; the VM calls this constructor. */
    public InvocationTargetException(Throwable target) {
        super((String) null, target);
    }

    public InvocationTargetException(Throwable target, String s) {
        super(s, target);
    }

    public Throwable getTargetException() {
        return getCause();
    }
}
