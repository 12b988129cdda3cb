package java.net;

/** Thrown to indicate that the IP address of a host could not be determined. */
public class UnknownHostException extends java.io.IOException {
    private static final long serialVersionUID = -4639126076052875403L;

    public UnknownHostException(String msg) {
        super(msg);
    }

    public UnknownHostException() {
    }
}
