package javax.naming;

/** The naming operation was interrupted. */
public class InterruptedNamingException extends NamingException {
    public InterruptedNamingException(String explanation) {
        super(explanation);
    }

    public InterruptedNamingException() {
    }
}
