package javax.xml.parsers;

/** Thrown when a parser factory's class cannot be found or made. */
public class FactoryConfigurationError extends Error {
    private static final long serialVersionUID = -827108682472263355L;

    private Exception exception;

    public FactoryConfigurationError() {
        super();
    }

    public FactoryConfigurationError(String msg) {
        super(msg);
    }

    public FactoryConfigurationError(Exception e) {
        super(e.toString());
        this.exception = e;
    }

    public FactoryConfigurationError(Exception e, String msg) {
        super(msg);
        this.exception = e;
    }

    @Override
    public String getMessage() {
        String message = super.getMessage();
        if (message == null && exception != null) {
            return exception.getMessage();
        }
        return message;
    }

    public Exception getException() {
        return exception;
    }

    @Override
    public Throwable getCause() {
        return exception;
    }
}
