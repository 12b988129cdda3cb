package java.nio.file;

public class ClosedFileSystemException extends IllegalStateException {
    private static final long serialVersionUID = 1L;

    public ClosedFileSystemException() {
    }
}
