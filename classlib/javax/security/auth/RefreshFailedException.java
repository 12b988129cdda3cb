package javax.security.auth;

/** A Refreshable could not be renewed. */
public class RefreshFailedException extends Exception {
    private static final long serialVersionUID = 5058444488565265840L;

    public RefreshFailedException() {
    }

    public RefreshFailedException(String msg) {
        super(msg);
    }
}
