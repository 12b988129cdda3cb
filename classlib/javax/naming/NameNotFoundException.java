package javax.naming;

/** A component of the name is not bound. */
public class NameNotFoundException extends NamingException {
    public NameNotFoundException(String explanation) {
        super(explanation);
    }

    public NameNotFoundException() {
    }
}
