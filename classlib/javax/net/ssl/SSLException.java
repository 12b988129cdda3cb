package javax.net.ssl;

/** An error detected by the secure-socket layer. */
public class SSLException extends java.io.IOException {
    private static final long serialVersionUID = 4511006460650708967L;

    public SSLException(String reason) {
        super(reason);
    }

    public SSLException(String message, Throwable cause) {
        super(message, cause);
    }

    public SSLException(Throwable cause) {
        super(cause == null ? null : cause.toString(), cause);
    }
}
