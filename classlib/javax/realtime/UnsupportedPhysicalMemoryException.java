package javax.realtime;

/** Thrown when physical memory cannot be had (none configured, or it cannot be mapped). */
public class UnsupportedPhysicalMemoryException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public UnsupportedPhysicalMemoryException() {
        super();
    }

    public UnsupportedPhysicalMemoryException(String description) {
        super(description);
    }
}
