package java.util.concurrent;

/** Thrown when the result of a task that ended by throwing is asked for; the cause is what it threw. */
public class ExecutionException extends Exception {
    protected ExecutionException() {
        super();
    }

    protected ExecutionException(String message) {
        super(message);
    }

    public ExecutionException(String message, Throwable cause) {
        super(message, cause);
    }

    public ExecutionException(Throwable cause) {
        super(cause);
    }
}
