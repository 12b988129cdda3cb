package javax.naming;

/** An answer would have held too many entries. */
public class SizeLimitExceededException extends LimitExceededException {
    public SizeLimitExceededException(String explanation) {
        super(explanation);
    }

    public SizeLimitExceededException() {
    }
}
