package javax.naming;

/** The name is bound to something that is not a context. */
public class NotContextException extends NamingException {
    public NotContextException(String explanation) {
        super(explanation);
    }

    public NotContextException() {
    }
}
