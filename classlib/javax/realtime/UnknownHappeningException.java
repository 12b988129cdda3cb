package javax.realtime;

/** Thrown when an event is bound to a happening that does not exist. */
public class UnknownHappeningException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public UnknownHappeningException() {
        super();
    }

    public UnknownHappeningException(String description) {
        super(description);
    }
}
