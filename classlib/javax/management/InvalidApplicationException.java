package javax.management;

/** A query applied a class attribute to a bean of another class. */
public class InvalidApplicationException extends Exception {
    private final Object val;

    public InvalidApplicationException(Object val) {
        this.val = val;
    }
}
