package javax.naming;

/** The naming service is not available. */
public class ServiceUnavailableException extends NamingException {
    public ServiceUnavailableException(String explanation) {
        super(explanation);
    }

    public ServiceUnavailableException() {
    }
}
