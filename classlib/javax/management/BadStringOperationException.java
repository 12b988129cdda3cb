package javax.management;

/** A query applied a string operation to something that is no string. */
public class BadStringOperationException extends Exception {
    private final String op;

    public BadStringOperationException(String op) {
        this.op = op;
    }

    public String toString() {
        return "BadStringOperationException: " + op;
    }
}
