package javax.naming;

/** The caller may not perform the operation. */
public class NoPermissionException extends NamingSecurityException {
    public NoPermissionException(String explanation) {
        super(explanation);
    }

    public NoPermissionException() {
    }
}
