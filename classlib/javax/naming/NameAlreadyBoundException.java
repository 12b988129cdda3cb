package javax.naming;

/** The name is already bound. */
public class NameAlreadyBoundException extends NamingException {
    public NameAlreadyBoundException(String explanation) {
        super(explanation);
    }

    public NameAlreadyBoundException() {
    }
}
