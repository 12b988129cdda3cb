package javax.naming;

/** A link is malformed. */
public class MalformedLinkException extends LinkException {
    public MalformedLinkException(String explanation) {
        super(explanation);
    }

    public MalformedLinkException() {
    }
}
