package java.net;

/** Thrown to indicate that there is an error creating or accessing a socket. */
public class SocketException extends java.io.IOException {
    private static final long serialVersionUID = -5852530257359228271L;

    public SocketException(String msg) {
        super(msg);
    }

    public SocketException() {
    }

    /** With a message and its cause. */
    public SocketException(String msg, Throwable cause) {
        super(msg, cause);
    }

    public SocketException(Throwable cause) {
        super(cause);
    }
}
