package javax.naming;

/** The operation did not finish in the time allowed. */
public class TimeLimitExceededException extends LimitExceededException {
    public TimeLimitExceededException(String explanation) {
        super(explanation);
    }

    public TimeLimitExceededException() {
    }
}
