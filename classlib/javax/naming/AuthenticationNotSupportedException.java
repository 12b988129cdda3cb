package javax.naming;

/** The kind of authentication asked for is not supported. */
public class AuthenticationNotSupportedException extends NamingSecurityException {
    public AuthenticationNotSupportedException(String explanation) {
        super(explanation);
    }

    public AuthenticationNotSupportedException() {
    }
}
