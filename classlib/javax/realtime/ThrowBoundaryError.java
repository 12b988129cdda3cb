package javax.realtime;

/** Stands for an exception that would have left the scope it was allocated in. */
public class ThrowBoundaryError extends Error {
    private static final long serialVersionUID = 1L;

    public ThrowBoundaryError() {
        super();
    }

    public ThrowBoundaryError(String description) {
        super(description);
    }
}
