package java.nio.file;

public class ClosedWatchServiceException extends IllegalStateException {
    private static final long serialVersionUID = 1L;

    public ClosedWatchServiceException() {
    }
}
