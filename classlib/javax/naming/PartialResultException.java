package javax.naming;

/** Only part of the answer could be given. */
public class PartialResultException extends NamingException {
    public PartialResultException(String explanation) {
        super(explanation);
    }

    public PartialResultException() {
    }
}
