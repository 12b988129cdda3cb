package javax.naming;

/** No initial context can be made. */
public class NoInitialContextException extends NamingException {
    public NoInitialContextException(String explanation) {
        super(explanation);
    }

    public NoInitialContextException() {
    }
}
