package javax.naming;

/** The naming service lacks the resources to answer. */
public class InsufficientResourcesException extends NamingException {
    public InsufficientResourcesException(String explanation) {
        super(explanation);
    }

    public InsufficientResourcesException() {
    }
}
