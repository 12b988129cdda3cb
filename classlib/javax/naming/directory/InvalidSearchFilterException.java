package javax.naming.directory;

import javax.naming.NamingException;

/** A search filter that does not parse. */
public class InvalidSearchFilterException extends NamingException {
    private static final long serialVersionUID = 2902700940682875441L;

    public InvalidSearchFilterException(String explanation) {
        super(explanation);
    }

    public InvalidSearchFilterException() {
    }
}
