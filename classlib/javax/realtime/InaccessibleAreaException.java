package javax.realtime;

/** Thrown when a memory area is not on the current thread's scope stack. */
public class InaccessibleAreaException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public InaccessibleAreaException() {
        super();
    }

    public InaccessibleAreaException(String description) {
        super(description);
    }
}
