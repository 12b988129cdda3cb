package javax.naming.directory;

import javax.naming.NamingException;

/** An operation that would break the directory's schema. */
public class SchemaViolationException extends NamingException {
    private static final long serialVersionUID = -3041762429525049663L;

    public SchemaViolationException(String explanation) {
        super(explanation);
    }

    public SchemaViolationException() {
    }
}
