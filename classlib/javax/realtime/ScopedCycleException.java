package javax.realtime;

/** Thrown on an entry into a scope that would give it a second parent (the single parent rule). */
public class ScopedCycleException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public ScopedCycleException() {
        super();
    }

    public ScopedCycleException(String description) {
        super(description);
    }
}
