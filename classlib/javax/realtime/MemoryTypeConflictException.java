package javax.realtime;

/** Thrown when the requested kinds of physical memory cannot be combined. */
public class MemoryTypeConflictException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public MemoryTypeConflictException() {
        super();
    }

    public MemoryTypeConflictException(String description) {
        super(description);
    }
}
