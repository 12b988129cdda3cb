package javax.naming;

/** Links led back to themselves, or too many links were followed. */
public class LinkLoopException extends LinkException {
    public LinkLoopException(String explanation) {
        super(explanation);
    }

    public LinkLoopException() {
    }
}
