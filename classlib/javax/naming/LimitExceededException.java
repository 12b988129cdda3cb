package javax.naming;

/** A limit of the naming operation was exceeded. */
public class LimitExceededException extends NamingException {
    public LimitExceededException(String explanation) {
        super(explanation);
    }

    public LimitExceededException() {
    }
}
