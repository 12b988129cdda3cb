package javax.naming;

/** The name does not follow the naming system's syntax. */
public class InvalidNameException extends NamingException {
    public InvalidNameException(String explanation) {
        super(explanation);
    }

    public InvalidNameException() {
    }
}
