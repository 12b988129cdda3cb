package java.nio.channels;

/** Thrown when finishConnect is called without a connect in progress. */
public class NoConnectionPendingException extends IllegalStateException {
    private static final long serialVersionUID = -8296561183633134743L;

    public NoConnectionPendingException() {
    }
}
