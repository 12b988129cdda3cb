package javax.naming.directory;

import javax.naming.NamingException;

/** A value does not fit its attribute's definition. */
public class InvalidAttributeValueException extends NamingException {
    private static final long serialVersionUID = 8720050295499275011L;

    public InvalidAttributeValueException(String explanation) {
        super(explanation);
    }

    public InvalidAttributeValueException() {
    }
}
