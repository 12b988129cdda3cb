package javax.naming.directory;

import javax.naming.NamingException;

/** A set of attributes is incomplete or wrong for the operation. */
public class InvalidAttributesException extends NamingException {
    private static final long serialVersionUID = 2607612850539889765L;

    public InvalidAttributesException(String explanation) {
        super(explanation);
    }

    public InvalidAttributesException() {
    }
}
