package javax.management;

/** The object is not a management bean of a form the server knows. */
public class NotCompliantMBeanException extends OperationsException {
    public NotCompliantMBeanException() {
    }

    public NotCompliantMBeanException(String message) {
        super(message);
    }
}
