package javax.naming;

/** The context to destroy still has bindings. */
public class ContextNotEmptyException extends NamingException {
    public ContextNotEmptyException(String explanation) {
        super(explanation);
    }

    public ContextNotEmptyException() {
    }
}
