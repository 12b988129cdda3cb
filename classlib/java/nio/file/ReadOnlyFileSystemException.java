package java.nio.file;

public class ReadOnlyFileSystemException extends UnsupportedOperationException {
    private static final long serialVersionUID = 1L;

    public ReadOnlyFileSystemException() {
    }
}
