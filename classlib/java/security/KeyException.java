package java.security;

/** A failure with a key. */
public class KeyException extends GeneralSecurityException {
    private static final long serialVersionUID = -7483676942812432660L;

    public KeyException() {
    }

    public KeyException(String msg) {
        super(msg);
    }

    public KeyException(String message, Throwable cause) {
        super(message, cause);
    }

    public KeyException(Throwable cause) {
        super(cause);
    }
}
