package java.util.concurrent;

/** Thrown when a blocking operation's time ran out. */
public class TimeoutException extends Exception {
    public TimeoutException() {
        super();
    }

    public TimeoutException(String message) {
        super(message);
    }
}
