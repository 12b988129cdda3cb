package java.net;

/** Signals that an error occurred while attempting to bind a socket to a local address and port. */
public class BindException extends SocketException {
    private static final long serialVersionUID = -5945005768251722951L;

    public BindException(String msg) {
        super(msg);
    }

    public BindException() {
    }
}
