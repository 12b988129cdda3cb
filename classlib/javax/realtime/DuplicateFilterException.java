package javax.realtime;

/** Thrown when a memory type filter is registered under a name that already has one. */
public class DuplicateFilterException extends Exception {
    private static final long serialVersionUID = 1L;

    public DuplicateFilterException() {
        super();
    }

    public DuplicateFilterException(String description) {
        super(description);
    }
}
