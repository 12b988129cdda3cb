package java.nio.channels;

/** Thrown when a thread was interrupted while it waited for a file lock. */
public class FileLockInterruptionException extends java.io.IOException {
    private static final long serialVersionUID = 7104080643653532383L;

    public FileLockInterruptionException() {
    }
}
