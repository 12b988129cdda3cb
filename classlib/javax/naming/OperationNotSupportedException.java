package javax.naming;

/** The context does not support the operation. */
public class OperationNotSupportedException extends NamingException {
    public OperationNotSupportedException(String explanation) {
        super(explanation);
    }

    public OperationNotSupportedException() {
    }
}
