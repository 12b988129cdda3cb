package javax.net.ssl;

/** The peer's identity has not been verified. */
public class SSLPeerUnverifiedException extends SSLException {
    private static final long serialVersionUID = -8919512675000600547L;

    public SSLPeerUnverifiedException(String reason) {
        super(reason);
    }
}
