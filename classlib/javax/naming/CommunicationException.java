package javax.naming;

/** The naming service could not be reached. */
public class CommunicationException extends NamingException {
    public CommunicationException(String explanation) {
        super(explanation);
    }

    public CommunicationException() {
    }
}
