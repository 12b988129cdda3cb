package javax.naming;

/** The security failures of naming operations. */
public abstract class NamingSecurityException extends NamingException {
    public NamingSecurityException(String explanation) {
        super(explanation);
    }

    public NamingSecurityException() {
    }
}
