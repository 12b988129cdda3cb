package javax.realtime;

/** Thrown on a store of a reference that would break the memory-area assignment rules. */
public class IllegalAssignmentError extends Error {
    private static final long serialVersionUID = 1L;

    public IllegalAssignmentError() {
        super();
    }

    public IllegalAssignmentError(String message) {
        super(message);
    }
}
