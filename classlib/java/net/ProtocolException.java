package java.net;

/** Thrown to indicate that there is an error in the underlying protocol, such as a TCP error. */
public class ProtocolException extends java.io.IOException {
    private static final long serialVersionUID = -6098449442062388080L;

    public ProtocolException(String msg) {
        super(msg);
    }

    public ProtocolException() {
    }
}
