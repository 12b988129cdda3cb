package javax.management;

/** A query met an attribute value of the wrong kind. */
public class BadAttributeValueExpException extends Exception {
    private final Object val;

    public BadAttributeValueExpException(Object val) {
        this.val = val;
    }

    public String toString() {
        return "BadAttributeValueException: " + val;
    }
}
