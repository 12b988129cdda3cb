package java.nio.channels;

/** Thrown when a non-blocking connection is already in progress. */
public class ConnectionPendingException extends IllegalStateException {
    private static final long serialVersionUID = 2008393366501760879L;

    public ConnectionPendingException() {
    }
}
