package javax.crypto;

/** Decrypted data whose authentication tag does not match. */
public class AEADBadTagException extends BadPaddingException {
    private static final long serialVersionUID = -6686661955282914659L;

    public AEADBadTagException() {
    }

    public AEADBadTagException(String msg) {
        super(msg);
    }
}
