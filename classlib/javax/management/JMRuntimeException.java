package javax.management;

/** The run-time exceptions of the management interface. */
public class JMRuntimeException extends RuntimeException {
    public JMRuntimeException() {
    }

    public JMRuntimeException(String message) {
        super(message);
    }
}
