package java.net;

/** Signals that an error occurred while attempting to connect a socket to a remote address and port. */
public class ConnectException extends SocketException {
    private static final long serialVersionUID = 3831404271622369215L;

    public ConnectException(String msg) {
        super(msg);
    }

    public ConnectException() {
    }
}
