package javax.naming.directory;

import javax.naming.NamingException;

/** Search controls that make no sense together. */
public class InvalidSearchControlsException extends NamingException {
    private static final long serialVersionUID = -5124108943352665777L;

    public InvalidSearchControlsException(String explanation) {
        super(explanation);
    }

    public InvalidSearchControlsException() {
    }
}
