package javax.naming.directory;

import javax.naming.NamingException;

/** An attribute being added is already there. */
public class AttributeInUseException extends NamingException {
    private static final long serialVersionUID = 4437710305529322564L;

    public AttributeInUseException(String explanation) {
        super(explanation);
    }

    public AttributeInUseException() {
    }
}
