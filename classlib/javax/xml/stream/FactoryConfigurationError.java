package javax.xml.stream;

/** A StAX factory that could not be found or made. */
public class FactoryConfigurationError extends Error {
    private static final long serialVersionUID = -2994412584589975744L;
    private Exception nested;

    public FactoryConfigurationError() {
    }

    public FactoryConfigurationError(Exception e) {
        nested = e;
    }

    public FactoryConfigurationError(Exception e, String msg) {
        super(msg);
        nested = e;
    }

    public FactoryConfigurationError(String msg, Exception e) {
        super(msg);
        nested = e;
    }

    public FactoryConfigurationError(String msg) {
        super(msg);
    }

    public Exception getException() {
        return nested;
    }

    @Override
    public Throwable getCause() {
        return nested;
    }

    @Override
    public String getMessage() {
        String msg = super.getMessage();
        if (msg != null) {
            return msg;
        }
        if (nested != null) {
            msg = nested.getMessage();
            if (msg == null) {
                msg = nested.getClass().toString();
            }
        }
        return msg;
    }
}
