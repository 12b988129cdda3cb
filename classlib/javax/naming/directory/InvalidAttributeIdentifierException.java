package javax.naming.directory;

import javax.naming.NamingException;

/** An attribute's identifier is malformed or unknown. */
public class InvalidAttributeIdentifierException extends NamingException {
    private static final long serialVersionUID = -9036920266322999923L;

    public InvalidAttributeIdentifierException(String explanation) {
        super(explanation);
    }

    public InvalidAttributeIdentifierException() {
    }
}
