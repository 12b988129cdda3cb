package javax.realtime;

/** Thrown on an access to an object of a memory area the thread may not access. */
public class MemoryAccessError extends Error {
    private static final long serialVersionUID = 1L;

    public MemoryAccessError() {
        super();
    }

    public MemoryAccessError(String message) {
        super(message);
    }
}
