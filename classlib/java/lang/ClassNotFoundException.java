package java.lang;

public class ClassNotFoundException extends ReflectiveOperationException {
    private static final long serialVersionUID = 9176873029745254542L;

    public ClassNotFoundException() {
        super((String) null, (Throwable) null);
    }

    public ClassNotFoundException(String message) {
        super(message, (Throwable) null);
    }

    public ClassNotFoundException(String message, Throwable ex) {
        super(message, ex);
    }

    /** The exception raised while loading the class, or null: the same as getCause(). */
    public Throwable getException() {
        return getCause();
    }
}
