package java.beans;

/** Thrown when the properties, methods or events of a bean class cannot be worked out. */
public class IntrospectionException extends Exception {
    private static final long serialVersionUID = -3728150539969542619L;

    public IntrospectionException(String mess) {
        super(mess);
    }
}
