package javax.naming;

/** The credentials were not accepted. */
public class AuthenticationException extends NamingSecurityException {
    public AuthenticationException(String explanation) {
        super(explanation);
    }

    public AuthenticationException() {
    }
}
