package java.net;

/** Thrown to indicate that an unknown service exception has occurred. */
public class UnknownServiceException extends java.io.IOException {
    private static final long serialVersionUID = -4169033248853639508L;

    public UnknownServiceException(String msg) {
        super(msg);
    }

    public UnknownServiceException() {
    }
}
