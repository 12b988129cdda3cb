package javax.naming.directory;

import javax.naming.NamingException;

/** An attribute asked for is not there. */
public class NoSuchAttributeException extends NamingException {
    private static final long serialVersionUID = 4836415647935888137L;

    public NoSuchAttributeException(String explanation) {
        super(explanation);
    }

    public NoSuchAttributeException() {
    }
}
