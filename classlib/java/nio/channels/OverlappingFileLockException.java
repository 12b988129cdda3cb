package java.nio.channels;

/** Thrown when a lock overlaps one this VM already holds or waits for. */
public class OverlappingFileLockException extends IllegalStateException {
    private static final long serialVersionUID = 2047812138163068433L;

    public OverlappingFileLockException() {
    }
}
