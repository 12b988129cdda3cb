package java.util.concurrent;

/** Thrown when completing a result or task failed. */
public class CompletionException extends RuntimeException {
    protected CompletionException() {
        super();
    }

    protected CompletionException(String message) {
        super(message);
    }

    public CompletionException(String message, Throwable cause) {
        super(message, cause);
    }

    public CompletionException(Throwable cause) {
        super(cause);
    }
}
