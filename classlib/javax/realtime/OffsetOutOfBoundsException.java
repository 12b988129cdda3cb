package javax.realtime;

/** Thrown when an offset lies outside a raw or physical memory area. */
public class OffsetOutOfBoundsException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public OffsetOutOfBoundsException() {
        super();
    }

    public OffsetOutOfBoundsException(String description) {
        super(description);
    }
}
