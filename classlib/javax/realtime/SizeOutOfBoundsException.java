package javax.realtime;

/** Thrown when an access would reach past the end of a raw or physical memory area. */
public class SizeOutOfBoundsException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public SizeOutOfBoundsException() {
        super();
    }

    public SizeOutOfBoundsException(String description) {
        super(description);
    }
}
